// A grid that the window shows in the user's language and numbers is saved as data in its English.
#include "app/output/gridreports.h"
#include "core/output/gridtext.h"
#include "filtrationprogram.h"
#include "markedtexts.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QTableView>
#include <QTemporaryDir>

using kw::testing::child;
using kw::testing::MarkingTranslator;
using kw::testing::Program;

class GridTextsTest : public QObject {
    Q_OBJECT

private slots:
    void aTranslatedGridIsSavedInItsEnglish();
};

void GridTextsTest::aTranslatedGridIsSavedInItsEnglish()
{
    MarkingTranslator marking;
    QCoreApplication::installTranslator(&marking);
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Program p(kw::testing::weeklyDraws({1, 5, 12, 23, 34, 45}));
    QWidget* window = p.window.get();
    child<QAction>(window, QStringLiteral("xpmnuFrequenceAnalysis"))->trigger();
    const auto* grid = child<QTableView>(window, QStringLiteral("tsYL"));

    // The window shows the headings and the line under the rows through the catalogue ...
    QCOMPARE(grid->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("\u00a7Amount\u00b6"));
    QVERIFY(child<QLabel>(window, QStringLiteral("frequencyNote"))
                ->text()
                .startsWith(QStringLiteral("\u00a7Over ")));

    // ... and its numbers in the locale's form,
    const std::string percent = kw::app::GridReports::tableOf(*grid).cell(0, 2).text;
    QVERIFY2(percent.find('.') != std::string::npos, percent.c_str());
    QCOMPARE(grid->model()->index(0, 2).data().toString(),
             QString::fromStdString(percent).replace(QLatin1Char('.'), QLatin1Char(',')));

    // ... and the file holds the table's English, its line under the rows included.
    QTemporaryDir out;
    const QString name = out.filePath(QStringLiteral("frequency.csv"));
    p.folder.chooseFiles({name});
    child<QAction>(window, QStringLiteral("xpmnuSave"))->trigger();
    QFile file(name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    const kw::views::ViewTable& table = kw::app::GridReports::tableOf(*grid);
    QCOMPARE(saved, QByteArray::fromStdString(kw::output::gridText(table)));
    QVERIFY2(saved.startsWith("\"Numbers\",\"Amount\",\"Percent\","), saved.left(80).constData());
    QVERIFY(saved.contains("\"Over "));
    QVERIFY(saved.contains(QByteArray::fromStdString(percent)));
    QVERIFY(!saved.contains("\xc2\xa7"));
    QCoreApplication::removeTranslator(&marking);
    QLocale::setDefault(before);
}

QTEST_MAIN(GridTextsTest)
#include "gridtexts_test.moc"
