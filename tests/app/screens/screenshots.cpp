// Takes the pictures of the window that the manual and the software centres show: the window at a
// given size on each of its panels, as PNG files. Run it on a real display (xvfb-run) so that the
// pictures are drawn as a desktop draws them:
//   xvfb-run -s '-screen 0 1920x1200x24' build/tests/kw_screenshots APPDIR OUTDIR 1600 1000
// With --first-start APPDIR is a new folder: the window as it first opens there, and its Lottery Set.
// With --game SHORT NAME the Base, Advanced, Frequency and Filtration panels of that game of the folder, as
// NAME-base-WxH.png and so on, and the frequency table of its second drum where it has one.
// With --language CODE first (de, pt_BR ...) the window speaks that language, as the build's
// catalogues have it, and each picture's name carries the code: base-de-1600x1000.png.

#include "app/common/appcontext.h"
#include "app/common/windowlanguage.h"
#include "app/filtration/wheeldesigndialog.h"
#include "app/mainwindow/mainwindow.h"
#include "app/panels/filtrationpanel.h"
#include "app/tickets/ticketswindow.h"
#include "workspace/operations/ticketbook.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

// "-de" when the pictures show the window in a language other than English.
QString languageTag;

void settle()
{
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(20);
    }
}

void showAt(QWidget& window, int width, int height)
{
    window.show();
    window.resize(width, height);
    settle();
}

// The window as drawn, with a dialog open over it painted where it stands.
bool save(QWidget& window, const QString& folder, const QString& name, int width, int height,
          QWidget* dialog = nullptr)
{
    const QString file =
        QStringLiteral("%1/%2%3-%4x%5.png").arg(folder, name, languageTag).arg(width).arg(height);
    QPixmap picture = window.grab();
    if (dialog) {
        QPainter painter(&picture);
        painter.drawPixmap(dialog->geometry().topLeft() - window.geometry().topLeft(), dialog->grab());
    }
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s\n", qPrintable(file));
    return true;
}

void recordSampleTickets(kw::app::AppContext& context)
{
    kw::workspace::Workspace& workspace = context.workspace();
    const kw::Game& game = context.game();
    if (!kw::workspace::readTicketBook(workspace, {game, {}, {}}).value().sets.empty()) {
        return; // recorded by the run for the other size
    }
    const kw::DrawList latest = workspace.latestDraws(game, 40);
    kw::tickets::TicketSet played;
    played.firstDate = latest.back().date;
    played.drawCount = 40;
    played.tickets = {{{3, 7, 11, 15, 19, 24}},  {{3, 7, 11, 30, 33, 38}},   {{3, 15, 19, 42, 45, 49}},
                      {{7, 11, 24, 30, 42, 45}}, {{11, 15, 24, 33, 38, 49}}, {{3, 19, 30, 33, 42, 49}},
                      {{7, 15, 19, 30, 38, 45}}, {{3, 11, 24, 38, 45, 49}},  {{7, 19, 24, 33, 42, 49}},
                      {{11, 15, 30, 38, 42, 45}}};
    kw::tickets::TicketSet next;
    next.firstDate = latest.front().date;
    next.drawCount = 3;
    next.tickets = {{{5, 12, 18, 27, 36, 41}}, {{2, 9, 17, 28, 34, 46}}};
    for (const kw::tickets::TicketSet& set : {played, next}) {
        if (!kw::workspace::recordTickets(workspace, game, set).ok()) {
            std::fprintf(stderr, "the sample tickets were not recorded\n");
        }
    }
    kw::tickets::PrizeTable prizes("lotto649");
    prizes.price = 300;
    prizes.prizes = {500000000, 25000000, 250000, 9000, 1000, 500, 300};
    if (!kw::workspace::setTicketPrizes(workspace, game, prizes).ok()) {
        std::fprintf(stderr, "the sample prizes were not set\n");
    }
}

// My Tickets of Powerball alone, at the operator's fixed prizes: ten tickets played for the last 40
// draws. The game is made current for the window and the folder's own made current again after.
int powerballTickets(kw::app::AppContext& context, const QString& out, int width, int height)
{
    kw::workspace::Workspace& workspace = context.workspace();
    const kw::Game before = context.game();
    const kw::Game game = workspace.game(QStringLiteral("USPOWERBALL"));
    workspace.switchGame(game);
    if (kw::workspace::readTicketBook(workspace, {game, {}, {}}).value().sets.empty()) {
        kw::tickets::TicketSet played;
        played.firstDate = workspace.latestDraws(game, 40).back().date;
        played.drawCount = 40;
        played.tickets = {{{3, 11, 24, 40, 62}, {17}},  {{5, 14, 27, 33, 61}, {4}},
                          {{8, 20, 36, 48, 59}, {25}},  {{1, 12, 30, 41, 54}, {9}},
                          {{7, 19, 28, 45, 66}, {12}},  {{10, 22, 35, 52, 69}, {1}},
                          {{2, 16, 31, 47, 60}, {21}},  {{6, 18, 39, 50, 64}, {6}},
                          {{13, 23, 37, 44, 58}, {14}}, {{9, 21, 32, 53, 67}, {26}}};
        if (!kw::workspace::recordTickets(workspace, game, played).ok()) {
            std::fprintf(stderr, "the sample Powerball tickets were not recorded\n");
        }
    }
    int failed = 0;
    {
        kw::app::TicketsWindow tickets(context, QString(), 0, nullptr);
        tickets.show();
        tickets.resize(std::min(width - 40, 1100), std::min(height - 40, 760));
        settle();
        const QString file = QStringLiteral("%1/tickets-powerball-%2x%3.png").arg(out).arg(width).arg(height);
        if (!tickets.grab().save(file)) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
            failed = 1;
        } else {
            std::printf("%s\n", qPrintable(file));
        }
    }
    workspace.switchGame(before);
    return failed;
}

// The first start in a new folder: the window as it opens, and the Lottery Set over it.
int firstStart(const QString& folder, const QString& out, int width, int height)
{
    kw::app::AppContext context(folder);
    kw::app::MainWindow window(context);
    showAt(window, width, height);
    if (!save(window, out, QStringLiteral("first-start"), width, height)) {
        return 1;
    }
    QDialog* lotterySet = nullptr;
    QTimer::singleShot(0, [&] {
        lotterySet = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (lotterySet) {
            lotterySet->move(window.geometry().center() - lotterySet->rect().center());
            settle();
            save(window, out, QStringLiteral("first-start-lottery-set"), width, height, lotterySet);
            lotterySet->reject();
        }
    });
    window.actions().lotterySet->trigger();
    return lotterySet ? 0 : 1;
}

// A result on show on the Filtration panel: every combination of the pool.
void selectPool(QWidget& window, const std::vector<int>& pool)
{
    for (const int number : pool) {
        QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("pnSRed%1").arg(number)), Qt::LeftButton);
    }
    auto* panel = window.findChild<kw::app::FiltrationPanel*>(QStringLiteral("panelSelect"));
    QSignalSpy ended(panel, &kw::app::FiltrationPanel::jobEnded);
    QTest::mouseClick(window.findChild<QWidget*>(QStringLiteral("cmdSelect")), Qt::LeftButton);
    ended.wait(20000);
    settle();
}

// The Base, Advanced, Frequency and Filtration panels of one game, which the window opens on.
int gamePanels(const QString& folder, const QString& shortName, const QString& name, const QString& out,
               int width, int height)
{
    kw::app::AppContext context(folder);
    kw::workspace::Workspace& workspace = context.workspace();
    if (!kw::attempt([&] { workspace.switchGame(workspace.game(shortName)); }).ok()) {
        std::fprintf(stderr, "no game %s\n", qPrintable(shortName));
        return 1;
    }
    kw::app::MainWindow window(context);
    showAt(window, width, height);
    const kw::app::MainActions& actions = window.actions();
    for (QAction* action : {actions.baseAnalysis, actions.advancedAnalysis, actions.frequencyAnalysis}) {
        action->trigger();
        settle();
        const QString panel = action == actions.baseAnalysis       ? QStringLiteral("base")
                              : action == actions.advancedAnalysis ? QStringLiteral("advanced")
                                                                   : QStringLiteral("frequency");
        if (!save(window, out, name + QLatin1Char('-') + panel, width, height)) {
            return 1;
        }
    }
    // A game with a second drum: the frequency table of its numbers, on the Frequency panel's tab 2.
    auto* secondDrum = window.findChild<QAbstractButton*>(QStringLiteral("frequencySecondDrumChoice"));
    if (!secondDrum->isHidden()) {
        window.findChild<QTabWidget*>(QStringLiteral("pageYL"))
            ->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("pnYLRDO2")));
        secondDrum->click();
        settle();
        if (!save(window, out, name + QStringLiteral("-second-drum"), width, height)) {
            return 1;
        }
    }
    // The Filtration panel with every combination of twelve numbers spread over the game's, the second
    // drum's numbers going onto them in turn.
    actions.filtration->trigger();
    settle();
    std::vector<int> pool;
    for (int i = 0; i < 12; ++i) {
        pool.push_back((2 * i + 1) * context.game().ballCount / 24 + 1);
    }
    selectPool(window, pool);
    return save(window, out, name + QStringLiteral("-filtration"), width, height) ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList arguments = QApplication::arguments();
    std::optional<kw::app::WindowLanguage> language;
    if (arguments.size() > 2 && arguments.at(1) == QLatin1String("--language")) {
        language.emplace(arguments.at(2), QStringList{QStringLiteral(KW_BUILT_TRANSLATIONS)});
        if (language->language().isEmpty()) {
            std::fprintf(stderr, "no catalogue for %s\n", qPrintable(arguments.at(2)));
            return 2;
        }
        languageTag = QLatin1Char('-') + language->language();
        arguments.remove(1, 2);
    }
    const bool first = arguments.size() == 6 && arguments.at(1) == QLatin1String("--first-start");
    if (first) {
        arguments.removeAt(1);
    }
    QString gameShortName;
    QString gameName;
    if (arguments.size() == 8 && arguments.at(1) == QLatin1String("--game")) {
        gameShortName = arguments.at(2);
        gameName = arguments.at(3);
        arguments.remove(1, 3);
    }
    if (arguments.size() != 5) {
        std::fprintf(
            stderr,
            "usage: kw_screenshots [--language CODE] [--first-start | --game SHORT NAME] APPDIR OUTDIR "
            "WIDTH HEIGHT\n");
        return 2;
    }
    const QString out = arguments.at(2);
    const int width = arguments.at(3).toInt();
    const int height = arguments.at(4).toInt();
    QDir().mkpath(out);
    if (first) {
        return firstStart(arguments.at(1), out, width, height);
    }
    if (!gameShortName.isEmpty()) {
        return gamePanels(arguments.at(1), gameShortName, gameName, out, width, height);
    }

    kw::app::AppContext context(arguments.at(1));
    kw::app::MainWindow window(context);
    showAt(window, width, height);
    const kw::app::MainActions& actions = window.actions();
    const std::pair<const char*, QAction*> panels[] = {
        {"base", actions.baseAnalysis},
        {"advanced", actions.advancedAnalysis},
        {"statistics", actions.statisticalAnalysis},
        {"trendline", actions.trendlineAnalysis},
        {"frequency", actions.frequencyAnalysis},
        {"filtration", actions.filtration},
    };
    for (const auto& [name, action] : panels) {
        action->trigger();
        settle();
        if (action == actions.filtration) {
            selectPool(window, {3, 7, 11, 15, 19, 24, 30, 33, 38, 42, 45, 49});
        }
        if (!save(window, out, QLatin1String(name), width, height)) {
            return 1;
        }
    }
    // The Frequency panel's Pairs tab, with the heat map beside the table.
    actions.frequencyAnalysis->trigger();
    auto* tabs = window.findChild<QTabWidget*>(QStringLiteral("pageYL"));
    tabs->setCurrentWidget(window.findChild<QWidget*>(QStringLiteral("pnYLRDO3")));
    settle();
    window.findChild<QAbstractButton*>(QStringLiteral("pairsChoice"))->click();
    settle();
    if (!save(window, out, QStringLiteral("pairs"), width, height)) {
        return 1;
    }
    // The wheel designer over the Filtration panel, on its Select2 page, after a short design.
    actions.filtration->trigger();
    window.findChild<QTabWidget*>(QStringLiteral("pgeS1"))->setCurrentIndex(1);
    settle();
    window.findChild<QAbstractButton*>(QStringLiteral("designWheelButton"))->click();
    auto* designer = window.findChild<kw::app::WheelDesignDialog*>(QStringLiteral("wheelDesignDialog"));
    designer->findChild<QSpinBox*>(QStringLiteral("timeBudget"))->setValue(3);
    designer->startDesign();
    while (designer->isDesigning()) {
        settle();
    }
    settle();
    if (!save(window, out, QStringLiteral("wheel-design"), width, height, designer)) {
        return 1;
    }
    designer->close();
    // My Tickets: ten tickets of the pool above played for the last 40 draws, and two for the next
    // draws to come, at the game's usual price and prizes.
    recordSampleTickets(context);
    kw::app::TicketsWindow tickets(context, QString(), 0, &window);
    tickets.show();
    tickets.resize(std::min(width - 40, 1100), std::min(height - 40, 760));
    tickets.move(window.geometry().topLeft() + QPoint(20, 20));
    settle();
    if (!save(window, out, QStringLiteral("tickets"), width, height, &tickets)) {
        return 1;
    }
    tickets.close();
    return powerballTickets(context, out, width, height);
}
