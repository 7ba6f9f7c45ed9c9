#include "cli/commandtable.h"

#include "cli/commands/checkcommand.h"
#include "cli/commands/coveragecommand.h"
#include "cli/commands/downloadcommand.h"
#include "cli/commands/drawcommands.h"
#include "cli/commands/filtercommand.h"
#include "cli/commands/gamecommands.h"
#include "cli/commands/metricscommands.h"
#include "cli/commands/oddscommand.h"
#include "cli/commands/pairscommand.h"
#include "cli/commands/printresultcommand.h"
#include "cli/commands/selectcommand.h"
#include "cli/commands/statscommand.h"
#include "cli/commands/ticketcommands.h"
#include "cli/commands/updatecommand.h"
#include "cli/commands/viewcommand.h"
#include "cli/commands/wheelcommand.h"

namespace kw::cli {

const std::vector<Command>& commandTable()
{
    static const std::vector<Command> table = {
        gamesCommand(),         gamesAddCommand(), currentCommand(),    drawsCommand(),
        importCommand(),        downloadCommand(), metricsCommand(),    countsCommand(),
        viewCommand(),          selectCommand(),   filterCommand(),     checkCommand(),
        backtestCommand(),      coverageCommand(), wheelCommand(),      printResultCommand(),
        pairsCommand(),         updateCommand(),   ticketsAddCommand(), ticketsReportCommand(),
        ticketsPrizesCommand(), statsCommand(),    oddsCommand(),
    };
    return table;
}

std::vector<const Command*> commandsOf(const QString& word)
{
    std::vector<const Command*> found;
    for (const Command& command : commandTable()) {
        if (command.name.startsWith(word + QLatin1Char(' '))) {
            found.push_back(&command);
        }
    }
    return found;
}

const Command* findCommand(const QString& name)
{
    for (const Command& command : commandTable()) {
        if (command.name == name) {
            return &command;
        }
    }
    return nullptr;
}

} // namespace kw::cli
