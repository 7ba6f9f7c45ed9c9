/*
 * Drives the game catalogue dialog and the draw editor through their widgets, for games whose
 * draws differ in count, range, bonus numbers and second drum. Each test builds its own
 * application folder with a small database, opens a dialog on it and works it by clicks, key
 * presses and set values. A modal dialog blocks the click that opens it, so the steps to take
 * inside are queued first and the click follows. Results are then read from three places: the
 * messages the folder collected, the rows on screen and the stored data.
 */
#include "app/common/appcontext.h"
#include "app/common/datefield.h"
#include "app/maintenance/lotterysetdialog.h"
#include "app/maintenance/numberentrydialog.h"
#include "app/maintenance/winningnumberdialog.h"
#include "data/drawstore.h"
#include "guitest.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <functional>
#include <memory>

using kw::app::AppContext;
using kw::app::LotterySetDialog;
using kw::app::WinningNumberDialog;
using kw::testing::child;
using kw::testing::GuiTestFolder;
using kw::testing::makeDraw;
using kw::testing::makeGame;

namespace {

// The fields are, in order, the count of main numbers, their highest number, the bonus numbers
// from the same drum, the count from a second drum and its highest number. {5, 69, 0, 1, 26} is
// therefore shown as 5/69 + 1/26.
const kw::GameShape kPowerball{5, 69, 0, 1, 26};
const kw::GameShape kEuroMillions{5, 50, 0, 2, 12};
const kw::GameShape kLottoMax{7, 50, 1, 0, 0};

/// A six-number game with draws, a Powerball game with one draw, an empty EuroMillions and Lotto Max.
std::vector<kw::testing::GameFixture> catalogue()
{
    // Which games have draws matters: TEST49 and POWER have one each, and a game with draws may
    // not change its shape. EURO and MAX start empty. The last list of the POWER draw holds its
    // second-drum number, 25, and the list before it, for bonus numbers, stays empty.
    return {
        {makeGame(1, "TEST49", "Test Lotto 6/49", 49, 1), {makeDraw("2024-01-03", {1, 6, 12, 20, 31, 41})}},
        {makeGame(2, "POWER", "Power Ball", kPowerball), {{"2026-08-05", {14, 20, 59, 60, 61}, {}, {25}}}},
        {makeGame(3, "EURO", "Euro Millions", kEuroMillions), {}},
        {makeGame(4, "MAX", "Lotto Max", kLottoMax), {}}};
}

/// An application folder whose current game is `game`, and its workspace: the editor and the Lottery
/// Set need no window.
struct Folder {
    // Declared before the context, so that the context, destroyed in reverse order, goes first and
    // never outlives the folder object it was built on.
    GuiTestFolder folder;
    std::unique_ptr<AppContext> context;

    explicit Folder(const char* game)
    {
        // The database and the settings are written before the context is built on their folder,
        // and the current game is loaded last. The CPType entry selects that game by its short
        // name, such as MAX.
        folder.writeDatabase(catalogue());
        folder.writeSettings("[ProgramState]\nCPType=" + QByteArray(game) + "\n");
        context = std::make_unique<AppContext>(folder.path());
        context->workspace().loadCurrentGame();
    }
    kw::data::DrawStore store() const
    {
        // Built anew on each call for the current game, so a test can look up a draw after the
        // editor has saved it.
        return kw::data::DrawStore(context->workspace().database(), context->game());
    }
};

/// Runs `act` on the modal dialog that the next call opens, and closes the dialog when `act` leaves it
/// open, also when one of its checks fails.
void onModal(const std::function<void(QDialog*)>& act)
{
    // The timer fires once an event loop runs, which is the loop of the modal dialog, so this must
    // be called before the click that opens it. The callback is copied because this function
    // returns first; whatever it captured by reference must live until that click returns.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        act(dialog);
        // A failed check inside the callback returns from the callback alone, so control still
        // arrives here. A dialog left open would keep the opening click blocked and hang the test.
        if (dialog->isVisible()) {
            dialog->reject();
        }
    });
}

void click(QWidget* parent, const char* name)
{
    QTest::mouseClick(child<QPushButton>(parent, QLatin1String(name)), Qt::LeftButton);
}

// Fills boxes named by the prefix and a count from 1, so numbers[0] goes to addNumber1. Boxes
// beyond the list keep their text, which lets a test change one number or leave the last one
// blank. Real key presses are sent so that the limits on typing apply, as they would not with
// setText.
void type(QWidget* boxes, const QString& prefix, const std::vector<int>& numbers)
{
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        QLineEdit* box = child<QLineEdit>(boxes, prefix + QString::number(i + 1));
        // Without this the digits would be added to the text already there, as when 24 replaces
        // 25.
        box->clear();
        QTest::keyClicks(box, QString::number(numbers[i]));
    }
}

// Finds a top-level row by the exact game name in column 1, and returns null if there is none.
// After a rename the row is found under the new name.
QTreeWidgetItem* rowOf(QTreeWidget* list, const QString& name)
{
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        if (list->topLevelItem(i)->text(1) == name) {
            return list->topLevelItem(i);
        }
    }
    return nullptr;
}

} // namespace

// Qt Test runs each private slot as a test of its own. They share no members, so a change to the
// catalogue in one is not seen by the next.
class GameShapesTest : public QObject {
    Q_OBJECT

private slots:
    void theLotterySetShowsEachGamesShape();
    void theLotterySetAddsAGameOfAnyShapeAndRefusesAnImpossibleOne();
    void aGameWithDrawsKeepsItsShapeButMayBeRenamed();
    void theEditorTakesEachDrumInBoxesOfItsOwnRange();
    void theEditorChangesEveryNumberOfADrawInBoxes();
    void aSixNumberGameKeepsItsTextEntry();
};

void GameShapesTest::theLotterySetShowsEachGamesShape()
{
    Folder f("TEST49");
    LotterySetDialog dialog(*f.context, nullptr);
    dialog.show();
    auto* list = child<QTreeWidget>(&dialog, QStringLiteral("List1"));
    // A six-number game with one bonus number shows its highest number alone, while the other
    // shapes are spelt out. The tooltip gives the full wording for both kinds.
    QCOMPARE(rowOf(list, QStringLiteral("Test Lotto 6/49"))->text(2), QStringLiteral("49"));
    QCOMPARE(rowOf(list, QStringLiteral("Power Ball"))->text(2), QStringLiteral("5/69 + 1/26"));
    QCOMPARE(rowOf(list, QStringLiteral("Euro Millions"))->text(2), QStringLiteral("5/50 + 2/12"));
    QCOMPARE(rowOf(list, QStringLiteral("Lotto Max"))->text(2), QStringLiteral("7/50 + 1 bonus"));
    QCOMPARE(rowOf(list, QStringLiteral("Power Ball"))->toolTip(2),
             QStringLiteral("5 numbers of 1 to 69, 1 of a second drum of 1 to 26"));
    QCOMPARE(rowOf(list, QStringLiteral("Test Lotto 6/49"))->toolTip(2),
             QStringLiteral("6 numbers of 1 to 49, 1 bonus number from the same drum"));
}

void GameShapesTest::theLotterySetAddsAGameOfAnyShapeAndRefusesAnImpossibleOne()
{
    Folder f("TEST49");
    LotterySetDialog dialog(*f.context, nullptr);
    dialog.show();
    QStringList seen;
    onModal([&](QDialog* game) {
        QCOMPARE(game->windowTitle(), QStringLiteral("Add Game"));
        child<QLineEdit>(game, QStringLiteral("shortNameEdit"))->setText(QStringLiteral("OZLOTTO"));
        child<QLineEdit>(game, QStringLiteral("gameNameEdit"))->setText(QStringLiteral("Oz Lotto"));
        child<QComboBox>(game, QStringLiteral("countryBox"))->setCurrentText(QStringLiteral("Australia"));
        child<QSpinBox>(game, QStringLiteral("mainCountBox"))->setValue(7);
        child<QSpinBox>(game, QStringLiteral("ballCountBox"))->setValue(47);
        child<QSpinBox>(game, QStringLiteral("bonusCountBox"))->setValue(3);
        // A second drum of one number of 1 to 0 is none a game can have.
        child<QSpinBox>(game, QStringLiteral("secondCountBox"))->setValue(1);
        click(game, "okButton");
        // Copied between the two OK clicks, so that the later comparison covers the refusal alone.
        seen = f.folder.messages();
        QVERIFY(game->isVisible());
        // With no second drum the shape becomes {7, 47, 3, 0, 0}, which is accepted, and the same
        // dialog closes on the second click.
        child<QSpinBox>(game, QStringLiteral("secondCountBox"))->setValue(0);
        click(game, "okButton");
        QVERIFY(!game->isVisible());
    });
    click(&dialog, "addGameButton");
    QCOMPARE(seen, QStringList{QStringLiteral(
                       "No game can have this shape: its second-drum BallCount 0 is outside 2..90.")});
    auto* list = child<QTreeWidget>(&dialog, QStringLiteral("List1"));
    QTreeWidgetItem* added = rowOf(list, QStringLiteral("Oz Lotto"));
    QVERIFY(added);
    QCOMPARE(added->text(0), QStringLiteral("Australia"));
    QCOMPARE(added->text(2), QStringLiteral("7/47 + 3 bonus"));
    QCOMPARE(added->checkState(0), Qt::Checked);
    const auto stored = f.context->workspace().findGame(QStringLiteral("OZLOTTO"));
    QVERIFY(stored.has_value());
    QCOMPARE(stored->shape(), (kw::GameShape{7, 47, 3, 0, 0}));

    // The short name of a game in the catalogue is refused.
    f.folder.clearMessages();
    onModal([&](QDialog* game) {
        // The catalogue holds POWER, so the refusal shows that short names are compared without
        // regard to case. The message repeats the name as it was typed.
        child<QLineEdit>(game, QStringLiteral("shortNameEdit"))->setText(QStringLiteral("power"));
        child<QLineEdit>(game, QStringLiteral("gameNameEdit"))->setText(QStringLiteral("Another"));
        click(game, "okButton");
        QVERIFY(game->isVisible());
        game->reject();
    });
    click(&dialog, "addGameButton");
    QCOMPARE(f.folder.messages(),
             QStringList{QStringLiteral("The short name power is taken: Power Ball has it.")});
}

void GameShapesTest::aGameWithDrawsKeepsItsShapeButMayBeRenamed()
{
    Folder f("TEST49");
    LotterySetDialog dialog(*f.context, nullptr);
    dialog.show();
    auto* list = child<QTreeWidget>(&dialog, QStringLiteral("List1"));
    // The edit button works on the current row, so the row is chosen before the click.
    list->setCurrentItem(rowOf(list, QStringLiteral("Power Ball")));
    onModal([&](QDialog* game) {
        QCOMPARE(game->windowTitle(), QStringLiteral("Edit Game"));
        QVERIFY(!child<QLineEdit>(game, QStringLiteral("shortNameEdit"))->isEnabled());
        QCOMPARE(child<QSpinBox>(game, QStringLiteral("secondBallCountBox"))->value(), 26);
        // One more ball, 70 for 69, is already another shape, and the dialog stays open after
        // refusing it. Putting 69 back lets the new name through in the same dialog.
        child<QSpinBox>(game, QStringLiteral("ballCountBox"))->setValue(70);
        click(game, "okButton");
        QVERIFY(game->isVisible());
        child<QSpinBox>(game, QStringLiteral("ballCountBox"))->setValue(69);
        child<QLineEdit>(game, QStringLiteral("gameNameEdit"))->setText(QStringLiteral("Powerball"));
        click(game, "okButton");
    });
    click(&dialog, "editGameButton");
    // The refusal is the only message expected: the accepted rename reports nothing.
    QCOMPARE(
        f.folder.messages(),
        QStringList{QStringLiteral("Power Ball has draws, so it keeps its shape: a game that draws another "
                                   "shape is a new game, to be added beside it.")});
    QVERIFY(rowOf(list, QStringLiteral("Powerball")));
    QCOMPARE(f.context->workspace().findGame(QStringLiteral("POWER"))->shape(), kPowerball);

    // A game without draws takes another shape, and a draw table of its columns.
    list->setCurrentItem(rowOf(list, QStringLiteral("Euro Millions")));
    onModal([&](QDialog* game) {
        child<QSpinBox>(game, QStringLiteral("secondBallCountBox"))->setValue(10);
        click(game, "okButton");
    });
    click(&dialog, "editGameButton");
    QCOMPARE(rowOf(list, QStringLiteral("Euro Millions"))->text(2), QStringLiteral("5/50 + 2/10"));
    QCOMPARE(f.context->workspace().findGame(QStringLiteral("EURO"))->secondBallCount, 10);
}

void GameShapesTest::theEditorTakesEachDrumInBoxesOfItsOwnRange()
{
    Folder f("MAX");
    WinningNumberDialog editor(*f.context, nullptr);
    editor.show();
    // Each entry must give exactly one message. The first leaves addNumber7 blank, the second
    // repeats 42, the third has 50 as both main and bonus number, and the fourth has no bonus. The
    // last is valid but out of order, to show that the numbers are sorted when saved.
    const struct {
        std::vector<int> main;
        std::vector<int> bonus;
        QString message;
    } entries[] = {
        {{1, 4, 8, 18, 27, 42}, {19}, QStringLiteral("Please enter the number.")},
        {{1, 4, 8, 18, 27, 42, 42},
         {19},
         QStringLiteral("The main numbers must be seven different numbers of 1 to 50.")},
        {{1, 4, 8, 18, 27, 42, 50},
         {50},
         QStringLiteral("A bonus number is one of 01 to 50 that is not among the seven numbers.")},
        // The bonus box is required, as in a six-number game.
        {{1, 4, 8, 18, 27, 42, 50}, {}, QStringLiteral("Please enter the bonus number of the draw.")},
        {{50, 4, 8, 18, 27, 42, 1}, {19}, QStringLiteral("The draw of 2026-02-24 was added.")},
    };
    for (const auto& entry : entries) {
        f.folder.clearMessages();
        onModal([&](QDialog* dialog) {
            QVERIFY(child<kw::app::NumberEntryDialog>(&editor, QStringLiteral("TfrmNumEdit"))->takesBoxes());
            QVERIFY(!child<QLineEdit>(dialog, QStringLiteral("txtNumber"))->isVisible());
            auto* boxes = child<QWidget>(dialog, QStringLiteral("addNumberBoxes"));
            QVERIFY(boxes->isVisible());
            QVERIFY(!child<QLineEdit>(boxes, QStringLiteral("addSecond1"))->isVisible());
            // A number above the drum's own range cannot be typed.
            auto* bonus = child<QLineEdit>(boxes, QStringLiteral("addBonus1"));
            bonus->clear();
            // The 5 is accepted, but the 1 would make 51, above the highest number 50, so the box
            // keeps 5.
            QTest::keyClicks(bonus, QStringLiteral("51"));
            QCOMPARE(bonus->text(), QStringLiteral("5"));
            child<kw::app::DateField>(dialog, QStringLiteral("timDate"))->setDate(QDate(2026, 2, 24));
            type(boxes, QStringLiteral("addNumber"), entry.main);
            // The trial above left a 5 here, and the entry without a bonus number types nothing
            // that would replace it.
            bonus->clear();
            type(boxes, QStringLiteral("addBonus"), entry.bonus);
            click(dialog, "cmdOK");
        });
        // Returns once the dialog has closed. After a refused entry the dialog is still open, and
        // the queued callback rejects it.
        click(&editor, "cmdAdd");
        QCOMPARE(f.folder.messages(), QStringList{entry.message});
    }
    const auto added = f.store().find(QStringLiteral("2026-02-24"));
    QVERIFY(added.has_value());
    // 50 was typed first and 1 last, yet the draw is stored in ascending order.
    QCOMPARE(added->numbers, (kw::MainNumbers{1, 4, 8, 18, 27, 42, 50}));
    QCOMPARE(added->bonus, kw::BonusNumbers{19});
    auto* grid = child<QTableView>(&editor, QStringLiteral("tsGD"));
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("01,04,08,18,27,42,50 + 19"));
}

void GameShapesTest::theEditorChangesEveryNumberOfADrawInBoxes()
{
    Folder f("POWER");
    WinningNumberDialog editor(*f.context, nullptr);
    editor.show();
    f.folder.clearMessages();
    onModal([&](QDialog* dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Edit Number"));
        auto* boxes = child<QWidget>(dialog, QStringLiteral("changeNumberBoxes"));
        // The boxes hold the numbers of the draw being changed.
        QCOMPARE(child<QLineEdit>(boxes, QStringLiteral("changeNumber5"))->text(), QStringLiteral("61"));
        QCOMPARE(child<QLineEdit>(boxes, QStringLiteral("changeSecond1"))->text(), QStringLiteral("25"));
        // A blank second-drum box is refused with the first of the two messages expected below,
        // and the dialog stays open for the correction.
        child<QLineEdit>(boxes, QStringLiteral("changeSecond1"))->clear();
        click(dialog, "cmdOKEdit");
        QVERIFY(dialog->isVisible());
        type(boxes, QStringLiteral("changeSecond"), {24});
        // Only the first box is retyped, so 14 becomes 13 and the other four numbers stay as they
        // were.
        type(boxes, QStringLiteral("changeNumber"), {13});
        click(dialog, "cmdOKEdit");
    });
    click(&editor, "cmdEdit");
    QCOMPARE(f.folder.messages(), (QStringList{QStringLiteral("Please enter the draws."),
                                               QStringLiteral("The draw of 2026-08-05 was changed.")}));
    const auto changed = f.store().find(QStringLiteral("2026-08-05"));
    QCOMPARE(changed->numbers, (kw::MainNumbers{13, 20, 59, 60, 61}));
    QCOMPARE(changed->second, kw::SecondNumbers{24});
    auto* grid = child<QTableView>(&editor, QStringLiteral("tsGD"));
    QCOMPARE(grid->model()->index(0, 1).data().toString(), QStringLiteral("13,20,59,60,61 + 24"));

    // Two numbers of a second drum must differ.
    Folder euro("EURO");
    WinningNumberDialog euroEditor(*euro.context, nullptr);
    euroEditor.show();
    euro.folder.clearMessages();
    onModal([&](QDialog* dialog) {
        auto* boxes = child<QWidget>(dialog, QStringLiteral("addNumberBoxes"));
        child<kw::app::DateField>(dialog, QStringLiteral("timDate"))->setDate(QDate(2026, 5, 22));
        // These five are valid, which leaves the repeated 7 of the second drum as the one thing to
        // refuse.
        type(boxes, QStringLiteral("addNumber"), {6, 11, 25, 28, 50});
        type(boxes, QStringLiteral("addSecond"), {7, 7});
        click(dialog, "cmdOK");
        dialog->reject();
    });
    click(&euroEditor, "cmdAdd");
    QCOMPARE(euro.folder.messages(),
             QStringList{
                 QStringLiteral("The numbers of the second drum must be two different numbers of 1 to 12.")});
}

void GameShapesTest::aSixNumberGameKeepsItsTextEntry()
{
    Folder f("TEST49");
    WinningNumberDialog editor(*f.context, nullptr);
    editor.show();
    onModal([&](QDialog* dialog) {
        // The six numbers as text, and the game's bonus number in the one box of the bonus row.
        QCOMPARE(dialog->size(), QSize(357, 215));
        QVERIFY(child<QLineEdit>(dialog, QStringLiteral("txtNumber"))->isVisible());
        QVERIFY(child<QLineEdit>(dialog, QStringLiteral("addBonus1"))->isVisible());
        for (const char* hidden : {"addNumber1", "addBonus2", "addSecond1"}) {
            // The boxes exist for this game too but stay hidden; the name is passed on so that a
            // failure tells which one was visible.
            QVERIFY2(!child<QLineEdit>(dialog, QLatin1String(hidden))->isVisible(), hidden);
        }
        dialog->reject();
    });
    click(&editor, "cmdAdd");
}

// Supplies the main function with a QApplication, which widgets need. The moc file is included
// below because a Q_OBJECT class declared in a source file needs its generated code in the same
// file.
QTEST_MAIN(GameShapesTest)
#include "gameshapes_test.moc"
