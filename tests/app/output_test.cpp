// Save and the two Print entries of the main window on every family of views, and the Print
// button of the report dialogs: the files written, the messages, and the reports printed to PDF.

#include "app/output/gridreports.h"
#include "app/output/printpreview.h"
#include "app/output/viewtabledialog.h"
#include "app/panels/basepanel.h"
#include "app/panels/statisticspanel.h"
#include "app/panels/trendlinepanel.h"
#include "core/output/gridtext.h"
#include "core/views/statistical/statisticalview.h"
#include "filtrationprogram.h"
#include "render/viewchart.h"

#include <QAbstractButton>
#include <QAction>
#include <QChartView>
#include <QDate>
#include <QHeaderView>
#include <QImage>
#include <QImageReader>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>

using kw::Combination;
using kw::app::PrintPreview;
using kw::output::ReportDocument;
using kw::testing::child;
using kw::testing::Program;
using kw::testing::records;

namespace {

// What Save and Print say on the Filtration panel without a result.
const QString kNoResult = QStringLiteral("The result is empty: make combinations with Select >> first.");

// 120 daily draws from 2005-12-01: the Base view starts at the last draw of 2005.
kw::DrawList dailyDraws()
{
    kw::DrawList draws;
    for (int i = 0; i < 120; ++i) {
        const auto low = static_cast<std::uint8_t>(i % 7 + 1);
        draws.push_back(
            kw::testing::makeDraw(QDate(2005, 12, 1).addDays(i).toString(Qt::ISODate).toUtf8().constData(),
                                  {low, 11, 20, 31, 40, static_cast<std::uint8_t>(i % 9 + 41)}));
    }
    return draws;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<std::string> textsOf(const ReportDocument& document)
{
    std::vector<std::string> texts;
    for (const auto& page : document.pages) {
        for (const auto& text : page.texts)
            texts.push_back(text.text);
    }
    return texts;
}

bool contains(const std::vector<std::string>& texts, const std::string& text)
{
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

} // namespace

class OutputTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void savingAGridWritesItsGridText();
    void theNumbersFiguresOfChanceAreSavedAndPrintedWithTheirLine();
    void anExistingFileIsReplacedOnlyWhenConfirmed();
    void aFileThatCannotBeWrittenIsReported();
    void filtrationSavesThePageOnShowOrRefuses();
    void chartsAreSavedAsPicturesAtTheirSize();
    void printEntriesFollowThePanel();
    void printCurrentViewPrintsTheRowsOnShow();
    void printAllPrintsTheWholeGridToPdf();
    void printAllLaysTheResultOutFiveToALine();
    void chartsPrintInLandscapeAndTheOrientationComesBack();
    void reportDialogsPrintTheirGrid();

private:
    void start();
    QAction* action(const char* name) const
    {
        return child<QAction>(m_program->window.get(), QLatin1String(name));
    }
    template <typename T> T* find(const char* name) const { return child<T>(m_program->window.get(), name); }
    void clickRadio(const char* name) const
    {
        auto* radio = find<QWidget>(name);
        QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(6, radio->height() / 2));
    }
    /// The text pdftotext reads from the PDF printed last; skips the test without pdftotext.
    QString printedText();

    std::unique_ptr<QTemporaryDir> m_out;
    std::unique_ptr<Program> m_program;
    std::vector<ReportDocument> m_printed;
    std::vector<QPageLayout::Orientation> m_orientations;
    QString m_pdf;
};

void OutputTest::init()
{
    m_out = std::make_unique<QTemporaryDir>();
    m_printed.clear();
    m_orientations.clear();
    m_pdf = m_out->filePath(QStringLiteral("printed.pdf"));
    // The preview prints at once onto a PDF file.
    PrintPreview::setHook(
        [this](QPrinter& printer, const ReportDocument& document, const PrintPreview::Paint& paint) {
            m_printed.push_back(document);
            m_orientations.push_back(printer.pageLayout().orientation());
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(m_pdf);
            paint(printer);
        });
}

void OutputTest::cleanup()
{
    m_program.reset();
    PrintPreview::setHook({});
}

void OutputTest::start()
{
    m_program = std::make_unique<Program>(dailyDraws());
    m_program->window->resize(1000, 700);
    m_program->folder.clearMessages();
}

QString OutputTest::printedText()
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {m_pdf, QStringLiteral("-")});
    if (!process.waitForFinished(20000))
        return {};
    return QString::fromUtf8(process.readAllStandardOutput());
}

void OutputTest::savingAGridWritesItsGridText()
{
    start();
    action("xpmnuBaseAnalysis")->trigger();
    QVERIFY(action("xpmnuSave")->isEnabled());
    const QString name = m_out->filePath(QStringLiteral("base"));
    m_program->folder.chooseFiles({name});
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.fileDialogTitles().last(), QStringLiteral("Save Base Analysis"));

    // The name gets its extension; the file is the grid's text, the heading line first.
    const QByteArray saved = fileBytes(name + QStringLiteral(".csv"));
    const auto& table = kw::app::GridReports::tableOf(*find<QTableView>("tsGD"));
    QCOMPARE(saved, QByteArray::fromStdString(kw::output::gridText(table)));
    QVERIFY(saved.startsWith("\"Date\",\"Numbers\","));
    QCOMPARE(saved.count("\r\n"), table.rowCount() + 1);

    action("xpmnuFrequenceAnalysis")->trigger();
    m_program->folder.chooseFiles({m_out->filePath(QStringLiteral("frequency.csv"))});
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.fileDialogTitles().last(), QStringLiteral("Save Frequency Analysis"));
    QVERIFY(fileBytes(m_out->filePath(QStringLiteral("frequency.csv"))).size() > 100);

    // The pair table of the Pairs tab is saved as the table on show, ordered as it is shown.
    find<QAbstractButton>("pairsChoice")->click();
    action("xpmnuSave")->trigger(); // no name left: cancelled
    m_program->folder.chooseFiles({m_out->filePath(QStringLiteral("pairs.csv"))});
    action("xpmnuSave")->trigger();
    const QByteArray pairs = fileBytes(m_out->filePath(QStringLiteral("pairs.csv")));
    QCOMPARE(pairs, QByteArray::fromStdString(
                        kw::output::gridText(kw::app::GridReports::tableOf(*find<QTableView>("tsYL")))));
    QVERIFY2(pairs.startsWith("\"Pair\",\"Amount\",\"Expected\",\"Difference\",\"NowMiss\",\"MaxMiss\","),
             pairs.left(120).constData());
}

void OutputTest::theNumbersFiguresOfChanceAreSavedAndPrintedWithTheirLine()
{
    start();
    action("xpmnuFrequenceAnalysis")->trigger();
    const auto& table = kw::app::GridReports::tableOf(*find<QTableView>("tsYL"));
    const QString name = m_out->filePath(QStringLiteral("numbers.csv"));
    m_program->folder.chooseFiles({name});
    action("xpmnuSave")->trigger();
    const QByteArray saved = fileBytes(name);
    QCOMPARE(saved, QByteArray::fromStdString(kw::output::gridText(table)));
    QVERIFY(
        saved.startsWith("\"Numbers\",\"Amount\",\"Percent\",\"Probability\",\"Difference\",\"AverageMiss\","
                         "\"MaxMiss\",\"LastMiss\",\"NowMiss\",\"z\",\"p\",\"Adjusted p\",\r\n"));
    QVERIFY(table.note().starts_with("Over 120 draws the counts are "));
    QVERIFY(saved.endsWith("\r\n\r\n\"" + QByteArray::fromStdString(table.note()) + "\",\r\n"));

    // Both prints end with the line under the grid, the new columns with the others.
    action("xpmnuPrintAll")->trigger();
    action("xpmnuPrintCurrentView")->trigger();
    QCOMPARE(m_printed.size(), std::size_t(2));
    for (const ReportDocument& printed : m_printed) {
        const auto texts = textsOf(printed);
        QVERIFY(contains(texts, table.note()));
        QVERIFY(contains(texts, "Adjusted p"));
        QVERIFY(contains(texts, table.cell(0, 11).text));
    }
}

void OutputTest::anExistingFileIsReplacedOnlyWhenConfirmed()
{
    start();
    action("xpmnuAdvancedAnalysis")->trigger();
    const QString name = m_out->filePath(QStringLiteral("advanced.csv"));
    QFile old(name);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();

    m_program->folder.answerConfirmations(false);
    m_program->folder.chooseFiles({name});
    action("xpmnuSave")->trigger();
    QCOMPARE(
        m_program->folder.messages(),
        QStringList{QStringLiteral("A file already exists there. \nDo you really want to replace it?  ")});
    QCOMPARE(fileBytes(name), QByteArray("old"));

    m_program->folder.answerConfirmations(true);
    m_program->folder.chooseFiles({name});
    action("xpmnuSave")->trigger();
    QVERIFY(fileBytes(name).startsWith("\""));
    QCOMPARE(m_program->folder.fileDialogTitles().last(), QStringLiteral("Save Advanced Analysis"));
}

void OutputTest::aFileThatCannotBeWrittenIsReported()
{
    start();
    action("xpmnuBaseAnalysis")->trigger();
    m_program->folder.chooseFiles({m_out->filePath(QStringLiteral("missing/base.csv"))});
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.messages().size(), 1);
    QVERIFY(m_program->folder.messages().front().startsWith(QStringLiteral("Cannot write")));

    action("xpmnuTrendlineAnalysis")->trigger();
    m_program->folder.clearMessages();
    m_program->folder.chooseFiles({m_out->filePath(QStringLiteral("missing/chart.bmp"))});
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.messages().size(), 1);
    QVERIFY(!QFile::exists(m_out->filePath(QStringLiteral("missing"))));
}

void OutputTest::filtrationSavesThePageOnShowOrRefuses()
{
    start();
    action("xpmnuFiltration")->trigger();
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.messages(), QStringList{kNoResult});
    QVERIFY(m_program->folder.fileDialogTitles().isEmpty());

    m_program->writeResult(records(450));
    m_program->panel->publishResult(450);
    m_program->click("cmdSNxtPage");
    const QString name = m_out->filePath(QStringLiteral("page2"));
    m_program->folder.chooseFiles({name});
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.fileDialogTitles().last(), QStringLiteral("Save Filter Result"));
    const QList<QByteArray> lines = fileBytes(name + QStringLiteral(".csv")).split('\n');
    QCOMPARE(lines.size(), 202); // headings, 200 rows, nothing after the last line end
    QCOMPARE(lines[0], QByteArray("\"Serial\",\"Drawings\",\r"));
    QCOMPARE(lines[1], QByteArray("\"201\",\"" + m_program->cell(0, 1).toUtf8() + "\",\r"));
    QCOMPARE(lines[200], QByteArray("\"400\",\"" + m_program->cell(199, 1).toUtf8() + "\",\r"));
}

void OutputTest::chartsAreSavedAsPicturesAtTheirSize()
{
    start();
    action("xpmnuTrendlineAnalysis")->trigger();
    const QSize size = find<kw::app::TrendlinePanel>("panelFuture")->chartOnShow()->size().toSize();
    QVERIFY(size.width() > 300 && size.height() > 200);
    const QString name = m_out->filePath(QStringLiteral("trend"));
    m_program->folder.chooseFiles({name});
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.fileDialogTitles().last(), QStringLiteral("Save Trendline Analysis"));
    QImageReader bmp(name + QStringLiteral(".bmp"));
    QCOMPARE(bmp.format(), QByteArray("bmp"));
    const QImage picture = bmp.read();
    QCOMPARE(picture.size(), size);
    QCOMPARE(picture.pixelColor(1, 1), QColor(Qt::white));

    // The statistical panel writes the chart of the view on show; a .png name gets a PNG picture.
    action("xpmnuStatisticalAnalysis")->trigger();
    clickRadio("rdoTJJiOu");
    m_program->folder.chooseFiles({m_out->filePath(QStringLiteral("odd.png"))});
    action("xpmnuSave")->trigger();
    clickRadio("rdoTJRed");
    m_program->folder.chooseFiles({m_out->filePath(QStringLiteral("numbers.bmp"))});
    action("xpmnuSave")->trigger();
    QCOMPARE(m_program->folder.fileDialogTitles().last(), QStringLiteral("Save Statistical Analysis"));
    QImageReader png(m_out->filePath(QStringLiteral("odd.png")));
    QCOMPARE(png.format(), QByteArray("png"));
    const QImage odd = png.read();
    const QImage numbers(m_out->filePath(QStringLiteral("numbers.bmp")));
    QCOMPARE(odd.size(), find<QChartView>("ChartTJ")->chart()->size().toSize());
    QCOMPARE(numbers.size(), find<QChartView>("ChartTJS1")->chart()->size().toSize());
    QVERIFY(odd != numbers);
    // The legend the window shows beside the chart is in the picture, along its bottom.
    const auto stripHolds = [](const QImage& image, kw::views::Rgb colour) {
        for (int y = image.height() - 24; y < image.height(); ++y) {
            for (int x = 0; x < image.width() / 2; ++x) {
                if (image.pixelColor(x, y) == QColor(colour.red, colour.green, colour.blue))
                    return true;
            }
        }
        return false;
    };
    QVERIFY(stripHolds(numbers, kw::views::kRealColour));

    // The type chosen in the dialog names the picture typed without an extension.
    QCOMPARE(m_program->folder.fileDialogFilters().last(), QStringLiteral("*.bmp;;*.png"));
    m_program->folder.chooseFiles({m_out->filePath(QStringLiteral("stat2"))});
    m_program->folder.chooseFileTypes({QStringLiteral("*.png")});
    action("xpmnuSave")->trigger();
    QVERIFY(!QFile::exists(m_out->filePath(QStringLiteral("stat2.bmp"))));
    QCOMPARE(QImageReader(m_out->filePath(QStringLiteral("stat2.png"))).format(), QByteArray("png"));
}

void OutputTest::printEntriesFollowThePanel()
{
    start();
    const struct {
        const char* panel;
        bool all;
        bool current;
    } expected[] = {
        {"xpmnuBaseAnalysis", true, true},       {"xpmnuStatisticalAnalysis", false, true},
        {"xpmnuTrendlineAnalysis", false, true}, {"xpmnuFrequenceAnalysis", true, true},
        {"xpmnuFiltration", true, false},        {"xpmnuAdvancedAnalysis", true, true},
    };
    for (const auto& panel : expected) {
        action(panel.panel)->trigger();
        QCOMPARE(action("xpmnuPrintAll")->isEnabled(), panel.all);
        QCOMPARE(action("xpmnuPrintCurrentView")->isEnabled(), panel.current);
        QVERIFY(action("xpmnuSave")->isEnabled());
    }
}

void OutputTest::printCurrentViewPrintsTheRowsOnShow()
{
    start();
    action("xpmnuBaseAnalysis")->trigger();
    auto* grid = find<QTableView>("tsGD");
    grid->verticalScrollBar()->setValue(grid->verticalScrollBar()->maximum() / 2);
    const int top = grid->rowAt(0);
    int whole = 0;
    while (grid->rowViewportPosition(top + whole) + grid->rowHeight(top + whole) <=
           grid->viewport()->height())
        ++whole;
    QVERIFY(top > 0 && whole > 5);
    const auto& table = kw::app::GridReports::tableOf(*grid);

    action("xpmnuPrintCurrentView")->trigger();
    QCOMPARE(m_printed.size(), std::size_t(1));
    const auto texts = textsOf(m_printed.front());
    QVERIFY(contains(texts, table.cell(top, 0).text));
    QVERIFY(contains(texts, table.cell(top + whole - 1, 0).text));
    QVERIFY(!contains(texts, table.cell(top - 1, 0).text));
    QVERIFY(!contains(texts, table.cell(top + whole, 0).text));
    QVERIFY(contains(texts, std::to_string(whole) + " Records"));
    QVERIFY(contains(texts, "Test Lotto 6/49 - Base Analysis"));
}

void OutputTest::printAllPrintsTheWholeGridToPdf()
{
    start();
    action("xpmnuBaseAnalysis")->trigger();
    const auto& table = kw::app::GridReports::tableOf(*find<QTableView>("tsGD"));
    action("xpmnuPrintAll")->trigger();
    QCOMPARE(m_printed.size(), std::size_t(1));
    QCOMPARE(m_orientations.front(), QPageLayout::Portrait);
    const QString text = printedText();
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the PDF");
    for (const char* label :
         {"Print Time : ", "Page: 1 of 2", "Page: 2 of 2", "Kestrelwing", "Base Analysis"})
        QVERIFY2(text.contains(QLatin1String(label)), label);
    QVERIFY(!text.contains(QLatin1String("Falconridge"))); // the report ends with the program's own name
    QVERIFY(text.contains(QStringLiteral("%1 Records").arg(table.rowCount())));
    QVERIFY(text.contains(QString::fromStdString(table.cell(0, 0).text)));
    QVERIFY(text.contains(QString::fromStdString(table.cell(table.rowCount() - 1, 0).text)));
}

void OutputTest::printAllLaysTheResultOutFiveToALine()
{
    start();
    action("xpmnuFiltration")->trigger();
    action("xpmnuPrintAll")->trigger();
    QCOMPARE(m_program->folder.messages(), QStringList{kNoResult});
    QVERIFY(m_printed.empty());

    m_program->writeResult(records(11));
    m_program->panel->publishResult(11);
    action("xpmnuPrintAll")->trigger();
    QCOMPARE(m_printed.size(), std::size_t(1));
    const auto texts = textsOf(m_printed.front());
    QVERIFY(contains(texts, "Group   3 : "));
    QVERIFY(!contains(texts, "Group   4 : "));
    QVERIFY(contains(texts, "Total: 11"));
    QVERIFY(contains(texts, "11 Records")); // the combinations, not the rows of five
    QVERIFY(contains(texts, "Test Lotto 6/49 - Filter Result - Records 1 to 11 of 11"));
    const QString text = printedText();
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the PDF");
    QVERIFY(text.contains(QStringLiteral("Total: 11")));
    QVERIFY(text.contains(m_program->cell(10, 1).trimmed()));
    QVERIFY(text.contains(QStringLiteral("Kestrelwing")));
}

void OutputTest::chartsPrintInLandscapeAndTheOrientationComesBack()
{
    start();
    PrintPreview::printer().setPageOrientation(QPageLayout::Portrait);
    action("xpmnuTrendlineAnalysis")->trigger();
    action("xpmnuPrintCurrentView")->trigger();
    QCOMPARE(m_printed.size(), std::size_t(1));
    QCOMPARE(m_orientations.front(), QPageLayout::Landscape);
    QVERIFY(m_printed.front().pages.front().chart.has_value());
    QCOMPARE(PrintPreview::printer().pageLayout().orientation(), QPageLayout::Portrait);
    QVERIFY(QFileInfo(m_pdf).size() > 1000);

    action("xpmnuStatisticalAnalysis")->trigger();
    action("xpmnuPrintCurrentView")->trigger();
    QCOMPARE(m_orientations.back(), QPageLayout::Landscape);
    const QString text = printedText();
    if (text.isEmpty())
        QSKIP("pdftotext (poppler-utils) is needed to read the PDF");
    QVERIFY(text.contains(QStringLiteral("Real Count")));
}

void OutputTest::reportDialogsPrintTheirGrid()
{
    start();
    kw::views::ViewTable table({{"date", 80}, {"match6", 60}});
    table.setRowCount(1);
    table.cell(0, 0).text = "2006-01-04";
    table.cell(0, 1).text = "7";
    kw::app::ViewTableDialog dialog(QStringLiteral("Check of 210 tickets"), table, m_program->window.get());
    QTest::mouseClick(child<QPushButton>(&dialog, QStringLiteral("cmdReportPrint")), Qt::LeftButton);
    QCOMPARE(m_printed.size(), std::size_t(1));
    const auto texts = textsOf(m_printed.front());
    for (const char* expected : {"Check of 210 tickets", "date", "match6", "2006-01-04", "7", "1 Records"})
        QVERIFY2(contains(texts, expected), expected);
}

QTEST_MAIN(OutputTest)
#include "output_test.moc"
