#pragma once

#include "app/common/appcontext.h"
#include "app/filtration/numberpanel.h"
#include "app/mainwindow/mainwindow.h"
#include "app/panels/filtrationpanel.h"
#include "guitest.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableView>
#include <QTest>
#include <cstring>
#include <memory>
#include <vector>

namespace kw::testing {

using app::AppContext;
using app::FiltrationPanel;
using app::MainWindow;
using app::NumberPanel;

inline QByteArray recordBytes(const std::vector<Combination>& records)
{
    QByteArray bytes;
    for (const Combination& record : records) {
        bytes.append(reinterpret_cast<const char*>(record.data()), static_cast<qsizetype>(record.size()));
    }
    return bytes;
}

/// The main window on a game of 49 numbers (with these draws), on the Filtration panel; the other
/// games are in the catalogue besides it.
struct Program {
    GuiTestFolder folder;
    std::unique_ptr<AppContext> context;
    std::unique_ptr<MainWindow> window;
    FiltrationPanel* panel = nullptr;

    explicit Program(const DrawList& draws = {}, std::vector<GameFixture> otherGames = {})
    {
        otherGames.insert(otherGames.begin(), {makeGame(1, "TEST49", "Test Lotto 6/49", 49), draws});
        folder.writeDatabase(otherGames);
        folder.writeSettings("[ProgramState]\nCPType=TEST49\n");
        context = std::make_unique<AppContext>(folder.path());
        window = std::make_unique<MainWindow>(*context);
        window->show();
        window->actions().filtration->trigger();
        panel = child<FiltrationPanel>(window.get(), QStringLiteral("panelSelect"));
        folder.clearMessages();
    }

    /// Makes another game current, as the Lottery Set does.
    void switchTo(const char* shortName) const
    {
        context->workspace().switchGame(context->workspace().game(QLatin1String(shortName)));
        window->reloadAfterGameSwitch();
    }

    template <typename T> T* find(const QString& name) const { return child<T>(panel, name); }
    QWidget* poolArea() const { return find<QWidget>(QStringLiteral("pnSPool")); }
    NumberPanel* number(int n) const
    {
        return child<NumberPanel>(poolArea(), QStringLiteral("pnSRed%1").arg(n));
    }
    QString text(const char* label) const { return find<QLabel>(QLatin1String(label))->text(); }
    QTableView* grid() const { return find<QTableView>(QStringLiteral("gdSResult")); }
    QString cell(int row, int column) const { return grid()->model()->index(row, column).data().toString(); }
    QString combinationFile() const { return context->paths().combinationFile(); }

    void click(const char* name) const
    {
        QTest::mouseClick(find<QWidget>(QLatin1String(name)), Qt::LeftButton);
    }
    void clickNumber(int n) const { QTest::mouseClick(number(n), Qt::LeftButton); }
    void choosePool(int from, int to) const
    {
        click("cmdSRedReset");
        for (int n = from; n <= to; ++n) {
            clickNumber(n);
        }
    }
    /// Presses Select >> and waits for it to end; false when it never started.
    bool select() const
    {
        QSignalSpy ended(panel, &FiltrationPanel::jobEnded);
        click("cmdSelect");
        if (!panel->isBusy()) {
            return false;
        }
        return ended.wait(20000);
    }
    /// Waits for the job a click or call started; false when none started or it did not end.
    template <typename Start> bool runJob(Start&& start) const
    {
        QSignalSpy ended(panel, &FiltrationPanel::jobEnded);
        start();
        if (!panel->isBusy()) {
            return false;
        }
        return ended.wait(20000);
    }
    std::vector<Combination> resultRecords() const
    {
        const QByteArray bytes = resultBytes();
        std::vector<Combination> made(static_cast<std::size_t>(bytes.size()) / 6);
        std::memcpy(made.data(), bytes.constData(), made.size() * 6);
        return made;
    }
    void writeResult(const std::vector<Combination>& records) const
    {
        QDir().mkpath(context->paths().dataDir());
        QFile file(combinationFile());
        file.open(QIODevice::WriteOnly);
        file.write(recordBytes(records));
    }
    QByteArray resultBytes() const
    {
        QFile file(combinationFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void writeWheelTables(const std::vector<std::pair<QString, QStringList>>& tables) const
    {
        QDir(folder.path()).mkpath(QStringLiteral("RollMatrix"));
        {
            QSqlDatabase db =
                QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("wheel-fixture"));
            db.setDatabaseName(context->paths().wheelDatabase());
            QVERIFY(db.open());
            QSqlQuery query(db);
            for (const auto& [table, items] : tables) {
                QVERIFY(query.exec(QStringLiteral("CREATE TABLE \"%1\" (item TEXT)").arg(table)));
                for (const QString& item : items) {
                    QVERIFY(query.exec(QStringLiteral("INSERT INTO \"%1\" VALUES ('%2')").arg(table, item)));
                }
            }
            db.close();
        }
        QSqlDatabase::removeDatabase(QStringLiteral("wheel-fixture"));
    }
};

inline std::vector<Combination> records(int count)
{
    std::vector<Combination> made;
    for (int i = 0; i < count; ++i) {
        made.push_back({static_cast<std::uint8_t>(1 + i / 49 % 40), 42, 43, 44, 45,
                        static_cast<std::uint8_t>(46 + i % 3)});
    }
    return made;
}

} // namespace kw::testing
