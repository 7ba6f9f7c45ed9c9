#include "cli/commands/selectcommand.h"

#include "cli/commandcontext.h"
#include "cli/commands/poolarguments.h"
#include "core/filtration/selection/clockseededengine.h"
#include "core/filtration/selection/generation.h"
#include "core/filtration/selection/randompool.h"
#include "core/model/combination.h"
#include "workspace/filtration/selection.h"
#include "workspace/text.h"

#include <numeric>
#include <span>

namespace kw::cli {

namespace {

constexpr int kMaxDraws = 10'000'000;

std::optional<filtration::SelectionMode> modeNamed(const QString& name)
{
    using filtration::SelectionMode;
    if (name == QLatin1String("all")) {
        return SelectionMode::All;
    }
    if (name == QLatin1String("golden")) {
        return SelectionMode::GoldenNum;
    }
    if (name == QLatin1String("random")) {
        return SelectionMode::Random;
    }
    if (name == QLatin1String("random-draws")) {
        return SelectionMode::RandomDraws;
    }
    if (name == QLatin1String("wheel")) {
        return SelectionMode::Wheel;
    }
    return std::nullopt;
}

std::vector<int> choosePool(const Arguments& arguments, filtration::SelectionMode mode, int ballCount)
{
    const bool list = arguments.has(QStringLiteral("--pool"));
    const bool file = arguments.has(QStringLiteral("--pool-file"));
    const bool all = arguments.has(QStringLiteral("--all"));
    const bool make = arguments.has(QStringLiteral("--make"));
    if (int(list) + int(file) + int(all) + int(make) > 1) {
        throw UsageError(QStringLiteral("give only one of --pool, --pool-file, --all and --make"));
    }
    if (make) {
        if (mode != filtration::SelectionMode::Random) {
            throw UsageError(QStringLiteral("--make goes with --mode random"));
        }
        const int count = arguments.intValue(QStringLiteral("--make"), 12, 7, 30);
        filtration::RandomEngine engine = filtration::clockSeededEngine();
        return filtration::randomPool(ballCount, count, engine);
    }
    if (list) {
        return poolFromList(arguments.value(QStringLiteral("--pool")), ballCount);
    }
    if (file) {
        return poolFromFile(arguments.value(QStringLiteral("--pool-file")), ballCount);
    }
    if (all) {
        std::vector<int> pool(static_cast<std::size_t>(ballCount));
        std::iota(pool.begin(), pool.end(), 1);
        return pool;
    }
    if (mode != filtration::SelectionMode::RandomDraws) {
        throw UsageError(QStringLiteral("the pool is missing: give --pool, --pool-file or --all"));
    }
    return {};
}

std::optional<filtration::SecondDrumMode> secondModeNamed(const QString& name)
{
    using filtration::SecondDrumMode;
    if (name == QLatin1String("every")) {
        return SecondDrumMode::Every;
    }
    if (name == QLatin1String("cycle")) {
        return SecondDrumMode::Cycle;
    }
    if (name == QLatin1String("random")) {
        return SecondDrumMode::Random;
    }
    return std::nullopt;
}

/// The game of `--game SHORT`, or with `--n N` a six-number game of 1..N as select has always made.
Game selectedGame(CommandContext& context, const Arguments& arguments)
{
    const bool game = arguments.has(QStringLiteral("--game"));
    if (game == arguments.has(QStringLiteral("--n"))) {
        throw UsageError(QStringLiteral("give one of --n and --game"));
    }
    if (game) {
        return context.game(arguments);
    }
    Game six;
    six.ballCount = arguments.intValue(QStringLiteral("--n"), 0, 6, kMaxBallCount);
    return six;
}

/// The second drum's pool and mode of a game that has one; refuses them for a game that has none.
void chooseSecondDrum(const Arguments& arguments, const Game& game, workspace::SelectionRequest& request)
{
    const bool pool = arguments.has(QStringLiteral("--second-pool"));
    const bool mode = arguments.has(QStringLiteral("--second-mode"));
    if (!game.shape().hasSecondDrum()) {
        if (pool || mode) {
            throw UsageError(
                QStringLiteral("--second-pool and --second-mode go with a game of a second drum"));
        }
        return;
    }
    if (pool) {
        request.secondPool = poolFromList(arguments.value(QStringLiteral("--second-pool")),
                                          game.secondBallCount, QStringLiteral("--second-pool"));
    }
    if (mode) {
        const std::optional<filtration::SecondDrumMode> named =
            secondModeNamed(arguments.value(QStringLiteral("--second-mode")));
        if (!named) {
            throw UsageError(QStringLiteral("--second-mode takes every, cycle or random"));
        }
        request.secondMode = *named;
    }
}

/// "--wheel takes 65, 64 or 63: the \"5 In 6\", \"4 In 6\" or \"3 In 6\" wheel": the wheels of the game's
/// numbers.
QString wheelChoiceText(std::span<const filtration::WheelType> types)
{
    QStringList suffixes;
    QStringList captions;
    for (const filtration::WheelType& type : types) {
        suffixes.push_back(workspace::qtext(type.suffix));
        captions.push_back(QLatin1Char('"') + workspace::qtext(type.caption) + QLatin1Char('"'));
    }
    const auto joined = [](QStringList items) {
        const QString last = items.takeLast();
        return items.isEmpty() ? last : items.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
    };
    return QStringLiteral("--wheel takes %1: the %2 wheel").arg(joined(suffixes), joined(captions));
}

int runSelect(CommandContext& context, const Arguments& arguments)
{
    if (!arguments.has(QStringLiteral("--mode")) || !arguments.has(QStringLiteral("--out")) ||
        (!arguments.has(QStringLiteral("--n")) && !arguments.has(QStringLiteral("--game")))) {
        throw UsageError(QStringLiteral("--n (or --game), --mode and --out are required"));
    }
    const Game game = selectedGame(context, arguments);
    const int ballCount = game.ballCount;
    const std::optional<filtration::SelectionMode> mode =
        modeNamed(arguments.value(QStringLiteral("--mode")));
    if (!mode) {
        throw UsageError(QStringLiteral("--mode takes all, golden, random, random-draws or wheel"));
    }
    const bool golden = arguments.has(QStringLiteral("--golden"));
    const bool draws = arguments.has(QStringLiteral("--draws"));
    const bool inResults = arguments.has(QStringLiteral("--in-results"));
    const bool wheel = arguments.has(QStringLiteral("--wheel"));
    if (golden && *mode != filtration::SelectionMode::GoldenNum) {
        throw UsageError(QStringLiteral("--golden goes with --mode golden"));
    }
    if ((draws || inResults) && *mode != filtration::SelectionMode::RandomDraws) {
        throw UsageError(QStringLiteral("--draws and --in-results go with --mode random-draws"));
    }
    if (wheel && *mode != filtration::SelectionMode::Wheel) {
        throw UsageError(QStringLiteral("--wheel goes with --mode wheel"));
    }
    const std::span<const filtration::WheelType> wheelTypes = filtration::wheelTypesOf(game.mainCount);
    const std::optional<filtration::WheelType> wheelType = filtration::wheelTypeOfSuffix(
        arguments.value(QStringLiteral("--wheel"), workspace::qtext(wheelTypes.front().suffix))
            .toStdString());
    if (!wheelType || wheelType->ticketSize != game.mainCount) {
        throw UsageError(wheelChoiceText(wheelTypes));
    }

    workspace::SelectionRequest request;
    request.game = game;
    request.mode = *mode;
    request.pool = choosePool(arguments, *mode, ballCount);
    chooseSecondDrum(arguments, game, request);
    if (golden) {
        std::optional<filtration::GoldenCondition> condition =
            filtration::GoldenCondition::parse(arguments.value(QStringLiteral("--golden")).toStdString());
        if (!condition) {
            throw Failure(std::string(filtration::kBadGoldenConditionMessage));
        }
        request.golden = std::move(*condition);
    }
    request.drawCount = arguments.intValue(QStringLiteral("--draws"), 20, 1, kMaxDraws);
    if (inResults) {
        request.sampled = workspace::ResultFile::named(arguments.value(QStringLiteral("--in-results")));
    }
    request.wheel = *wheelType;
    request.target = workspace::ResultFile::named(arguments.value(QStringLiteral("--out")));
    // The messages of Select >> end in a blank; a line on stderr does not.
    const auto trimmed = [](const Failure& failure) {
        return Failure(QString::fromStdString(failure.message()).trimmed());
    };
    const Expected<workspace::Task<std::uint64_t>> task =
        workspace::prepareSelection(context.workspace(), request);
    if (!task) {
        throw trimmed(task.failure());
    }
    if (const Expected<std::uint64_t> written = task->run(); !written) {
        throw trimmed(written.failure());
    }
    return 0;
}

} // namespace

Command selectCommand()
{
    return {
        QStringLiteral("select"),
        QStringLiteral("generates combinations of a pool, as Select >> does"),
        QStringLiteral("select (--n N | --game SHORT) (--pool LIST | --pool-file F.sfs | --all) --mode MODE "
                       "[--golden COND] [--make M] [--draws M] [--in-results FILE] [--wheel 65|64|63] "
                       "[--second-pool LIST] [--second-mode every|cycle|random] --out FILE"),
        {{QStringLiteral("--n"), QStringLiteral("--game"), QStringLiteral("--second-pool"),
          QStringLiteral("--second-mode"), QStringLiteral("--pool"), QStringLiteral("--pool-file"),
          QStringLiteral("--mode"), QStringLiteral("--golden"), QStringLiteral("--make"),
          QStringLiteral("--draws"), QStringLiteral("--in-results"), QStringLiteral("--wheel"),
          QStringLiteral("--out")},
         {QStringLiteral("--all")},
         0,
         0},
        runSelect};
}

} // namespace kw::cli
