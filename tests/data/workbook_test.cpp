/*
 * Checks how official Mega-Sena results are recognised and read when they come as an .xlsx
 * workbook, an HTML page or a zip archive around that page. Bytes come from stored fixtures or are
 * built in memory, so that a single cell, part or size can be varied. They are then taken along
 * two routes: through ZipArchive and readWorkbookSheet to a plain table of texts, or through
 * detectOfficialFormat and readOfficialResults to finished draws. Refusals are compared by their
 * wording, so changing a message in the readers means changing it here too.
 */
#include "../core/maintenance/officialfixtures.h"
#include "data/officialresults.h"
#include "data/workbooksheet.h"
#include "data/zipentry.h"
#include "ziparchive.h"

#include <QDate>
#include <gtest/gtest.h>

using kw::data::detectOfficialFormat;
using kw::data::readOfficialResults;
using kw::maintenance::OfficialFormat;
using kw::maintenance::OfficialReading;
using kw::maintenance::ResultsTable;

namespace {

// The day handed to the reader as today. It is fixed, and later than the newest draw expected here
// (2025-12-20), so the outcome does not depend on the clock of the machine.
const QDate kToday(2027, 1, 1);

QByteArray fixture(const std::string& name)
{
    return QByteArray::fromStdString(officialtest::fixture(name));
}

// Reads with the shape of Mega-Sena, six numbers up to 60, so that the tests differ only in the
// format and the bytes they give. A refusal comes back inside the Expected, and its message is
// what several tests compare.
kw::Expected<OfficialReading> readMegaSena(OfficialFormat format, const QByteArray& bytes)
{
    return readOfficialResults(format, bytes, {6, 60, 0}, kToday);
}

// The header row of CAIXA's workbook, its texts shared.
const QByteArray kHeaderRow = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
                              "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c>"
                              "<c r=\"E1\" t=\"s\"><v>4</v></c><c r=\"F1\" t=\"s\"><v>5</v></c>"
                              "<c r=\"G1\" t=\"s\"><v>6</v></c><c r=\"H1\" t=\"s\"><v>7</v></c></row>";
// A cell with t="s" holds an index into this list, counted from 0: 0 to 7 are the header's texts
// and 8 is the date of the first draw. Changing the order breaks the indexes in the rows. Entry 1
// is split into two runs that must be joined to "Data do Sorteio", with the space at the end of
// the first run kept and the phonetic text in rPh left out.
const QByteArray kHeaderTexts = "<si><t>Concurso</t></si><si><r><rPr><b/></rPr><t>Data do </t></r><r><t "
                                "xml:space=\"preserve\">Sorteio</t></r><rPh><t>furigana</t></rPh></si>"
                                "<si><t>Bola1</t></si><si><t>Bola2</t></si><si><t>Bola3</t></si>"
                                "<si><t>Bola4</t></si><si><t>Bola5</t></si><si><t>Bola6</t></si>"
                                "<si><t>11/03/1996</t></si>";

// Keeps only the texts, so that a whole table can be compared in one expectation; the rows'
// positions are dropped here and need a check of their own.
std::vector<std::vector<std::string>> cellsOf(const ResultsTable& table)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& row : table.rows) {
        rows.push_back(row.cells);
    }
    return rows;
}

} // namespace

// CAIXA's download of the whole history: every concurso of it is the seed's.
TEST(CaixaWorkbook, TheDownloadGivesTheSeedsHistory)
{
    const QByteArray workbook = fixture("BRMEGASENA.xlsx");
    EXPECT_EQ(detectOfficialFormat(workbook), OfficialFormat::CaixaWorkbook);
    const kw::Expected<OfficialReading> reading = readMegaSena(OfficialFormat::CaixaWorkbook, workbook);
    ASSERT_TRUE(reading.ok()) << reading.message();
    // Must stop the test when it fails, since front() and back() below need a list that is not
    // empty.
    ASSERT_EQ(reading->draws.size(), 2954u);
    officialtest::expectDraw(reading->draws.front(), {"1996-03-11", 1, {4, 5, 30, 33, 41, 52}, {}, 1},
                             "first");
    // The newest row gives its numbers in the order drawn, and leaves its prizes out.
    officialtest::expectDraw(reading->draws.back(), {"2025-12-20", 1, {37, 1, 42, 44, 39, 9}, {}, 2954},
                             "last");
    officialtest::expectSeedsMegaSena(*reading);
    // The one row left out is row 1, where the header stands; a further entry here would mean that
    // a row of results was lost.
    ASSERT_EQ(reading->skipped.size(), 1u);
    EXPECT_EQ(reading->skipped.front().position, 1);
}

// The cells of a sheet as the format allows them: shared texts (rich ones too), inline texts, numbers
// however written, a formula's value, a day number; cells and rows without their reference follow
// the ones before them.
TEST(CaixaWorkbook, ReadsEveryKindOfCell)
{
    // Row 2 walks through the kinds of cell. The two cells after C2 have no reference, so they
    // fall into D and E, and F2 then goes on without a gap. The texts 4.0 and 5E0 must come out as
    // "4" and "5", and the formula gives its stored value 30. I2 has a style but no value and must
    // not add a ninth text. The next row has no number and so becomes row 3, while the empty row 9
    // gives no row at all.
    const QByteArray rows =
        kHeaderRow +
        "<row r=\"2\"><c r=\"A2\"><v>1</v></c><c r=\"B2\" t=\"s\"><v>8</v></c>"
        "<c r=\"C2\" t=\"n\"><v>4.0</v></c><c><v>5E0</v></c><c t=\"str\"><f>10*3</f><v>30</v></c>"
        "<c r=\"F2\" t=\"inlineStr\"><is><t>33</t></is></c><c r=\"G2\"><v>41</v></c>"
        "<c r=\"H2\"><v>52</v></c><c r=\"I2\" s=\"3\"/></row>"
        "<row><c r=\"A3\"><v>2</v></c><c r=\"B3\"><v>35142</v></c><c r=\"C3\"><v>9</v></c>"
        "<c r=\"D3\"><v>37</v></c><c r=\"E3\"><v>39</v></c><c r=\"F3\"><v>41</v></c>"
        "<c r=\"G3\"><v>43</v></c><c r=\"H3\"><v>49</v></c></row><row r=\"9\"/>";
    const QByteArray workbook = kw::testing::workbookOf(rows, kHeaderTexts);
    const kw::Expected<kw::data::ZipArchive> archive = kw::data::ZipArchive::open(workbook);
    ASSERT_TRUE(archive.ok()) << archive.message();
    ASSERT_TRUE(kw::data::isWorkbook(*archive));
    const kw::Expected<ResultsTable> table = kw::data::readWorkbookSheet(*archive, 1 << 20);
    ASSERT_TRUE(table.ok()) << table.message();
    // At this stage a cell is still only text: the day number 35142 stays as it is, because
    // turning it into a date is left to the reading of the draws.
    EXPECT_EQ(cellsOf(*table),
              (std::vector<std::vector<std::string>>{
                  {"Concurso", "Data do Sorteio", "Bola1", "Bola2", "Bola3", "Bola4", "Bola5", "Bola6"},
                  {"1", "11/03/1996", "4", "5", "30", "33", "41", "52"},
                  {"2", "35142", "9", "37", "39", "41", "43", "49"}}));
    // The position is the row's number in the sheet, counted from 1, not its index in the table:
    // index 2 is row 3, though the XML never states that number.
    EXPECT_EQ(table->rows[2].position, 3);
    EXPECT_FALSE(table->dates1904);

    // The same bytes now take the full route, where the written date of row 2 and the day number
    // of row 3 must both end as dates of draws.
    EXPECT_EQ(detectOfficialFormat(workbook), OfficialFormat::CaixaWorkbook);
    const kw::Expected<OfficialReading> reading = readMegaSena(OfficialFormat::CaixaWorkbook, workbook);
    ASSERT_TRUE(reading.ok()) << reading.message();
    ASSERT_EQ(reading->draws.size(), 2u);
    officialtest::expectSeedsMegaSena(*reading);

    // Day numbers of the 1904 system.
    const QByteArray in1904 =
        kw::testing::workbookOf(QByteArray(rows).replace("35142", "33680"), kHeaderTexts, true);
    // The two date systems start 1462 days apart, so 35142 - 1462 = 33680 names the same day in
    // the 1904 system. Read with the usual start, 33680 would give a date about four years too
    // early.
    const kw::Expected<OfficialReading> read1904 = readMegaSena(OfficialFormat::CaixaWorkbook, in1904);
    ASSERT_TRUE(read1904.ok()) << read1904.message();
    EXPECT_EQ(read1904->draws[1].date, "1996-03-18");
}

// What cannot be a sheet of results is refused, saying why; nothing is unpacked beyond the bytes
// allowed.
TEST(CaixaWorkbook, RefusesWhatIsNoSheetOfResults)
{
    // Cells far to the right, of few bytes each: the cells they leave empty before them count.
    QByteArray wide;
    // XFD is column 16384, the last of a sheet, so each row counts as 16384 cells although it
    // stores one. 250 rows make 4,096,000, just over the limit of 4,000,000; 244 rows would still
    // be under it.
    for (int row = 1; row <= 250; ++row) {
        wide += "<row><c r=\"XFD" + QByteArray::number(row) + "\"><v>1</v></c></row>";
    }
    struct Case {
        const char* name;
        QByteArray workbook;
        std::string message;
    };
    // Each case breaks one rule. The shared texts end at index 8, so 99 names none; XFE is the
    // column right after the last one, XFD; the broken XML leaves its v element open; and the last
    // workbook part lists no sheets.
    const Case cases[] = {
        {"a text the workbook lacks",
         kw::testing::workbookOf(kHeaderRow + "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>99</v></c></row>",
                                 kHeaderTexts),
         "row 2 of the sheet names the text 99, which the workbook lacks"},
        {"a cell beyond the sheet",
         kw::testing::workbookOf(kHeaderRow + "<row r=\"2\"><c r=\"XFE2\"><v>1</v></c></row>", kHeaderTexts),
         "row 2 of the sheet has a cell XFE2, which is no cell of a sheet"},
        {"too many cells", kw::testing::workbookOf(wide),
         "the sheet holds more than 4000000 cells, more than any results table"},
        {"broken XML",
         kw::testing::workbookOf(kHeaderRow + "<row r=\"2\"><c r=\"A2\"><v>1</c></row>", kHeaderTexts),
         "the workbook's part xl/worksheets/results.xml is damaged"},
        {"no sheet",
         kw::testing::zipArchiveOf({{"[Content_Types].xml", "<Types/>"}, {"xl/workbook.xml", "<workbook/>"}}),
         "the workbook holds no sheet"},
    };
    for (const Case& c : cases) {
        // The archive itself must open in each case, so that the refusal below can only come from
        // reading the sheet.
        const kw::Expected<kw::data::ZipArchive> archive = kw::data::ZipArchive::open(c.workbook);
        ASSERT_TRUE(archive.ok()) << c.name << ": " << archive.message();
        const kw::Expected<ResultsTable> table = kw::data::readWorkbookSheet(*archive, 1 << 20);
        EXPECT_FALSE(table.ok()) << c.name;
        // Only the beginning is compared, which lets a message go on with further detail after the
        // expected words.
        EXPECT_EQ(table.message().substr(0, c.message.size()), c.message)
            << c.name << ": " << table.message();
    }
    // XML that declares a document type, as an attack by entities does; the package gives no
    // relationships of its own, and its workbook part is taken where every program puts it.
    const QByteArray withType = kw::testing::zipArchiveOf(
        {{"xl/workbook.xml",
          "<workbook xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
          "<sheets><sheet r:id=\"rId1\"/></sheets></workbook>"},
         {"xl/_rels/workbook.xml.rels", "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" "
                                        "Target=\"sheet.xml\"/></Relationships>"},
         {"xl/sheet.xml", "<!DOCTYPE worksheet [<!ENTITY a \"aaaaaaaaaa\">]><worksheet/>"}});
    // The sheet is reached through the relationship: rId1 in the workbook part leads to the target
    // sheet.xml, which is taken relative to xl/ and so becomes xl/sheet.xml, the name the message
    // gives.
    const kw::Expected<kw::data::ZipArchive> typed = kw::data::ZipArchive::open(withType);
    ASSERT_TRUE(typed.ok());
    EXPECT_EQ(kw::data::readWorkbookSheet(*typed, 1 << 20).message(),
              "the workbook's part xl/sheet.xml declares a document type, which no workbook does");

    // The parts together within the bytes allowed.
    const QByteArray large = kw::testing::workbookOf(kHeaderRow + QByteArray(1 << 20, ' '), kHeaderTexts);
    const kw::Expected<kw::data::ZipArchive> archive = kw::data::ZipArchive::open(large);
    ASSERT_TRUE(archive.ok());
    // The padding alone fills 1 MB, and the header row and the other parts push the sum over it.
    // Reading the same archive with 2 MB allowed shows that the size is the only reason for the
    // refusal that follows.
    EXPECT_TRUE(kw::data::readWorkbookSheet(*archive, 2 << 20).ok());
    EXPECT_EQ(kw::data::readWorkbookSheet(*archive, 1 << 20).message(),
              "the workbook's parts are larger than 1 MB once unpacked, more than any results workbook");
}

// A workbook of other tables, one of another kind of spreadsheet, and a workbook given for a format
// that never comes as one, are refused saying what they are.
TEST(CaixaWorkbook, OtherWorkbooksAreToldForWhatTheyAre)
{
    const QByteArray other =
        kw::testing::workbookOf("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Sales</t></is></c></row>");
    // Being a workbook is not enough to be recognised: the content of the first sheet decides, and
    // here it holds only "Sales".
    EXPECT_EQ(detectOfficialFormat(other), std::nullopt);
    EXPECT_EQ(kw::data::OfficialResults(other).otherKindProblem(),
              "the workbook's first sheet holds none of the results the program reads: give the workbook as "
              "the operator's site offers it");
    // With the format given by the caller, detection no longer stands in the way, so the header
    // check has to refuse the sheet, quoting the row and what was found there.
    EXPECT_EQ(readMegaSena(OfficialFormat::CaixaWorkbook, other).message(),
              "row 1: this is not CAIXA's header \"Concurso\", \"Data do Sorteio\", \"Bola1\" .. \"Bola6\": "
              "\"Sales\"");
    const QByteArray workbook = fixture("BRMEGASENA.xlsx");
    // These bytes are read without trouble as CaixaWorkbook in the first test, so the refusal here
    // is about the format asked for. The next check is the reverse: a workbook is asked for and
    // JSON is given.
    EXPECT_EQ(
        readMegaSena(OfficialFormat::Caixa, workbook).message(),
        "this is an .xlsx workbook, and caixa results never come as one: leave the format to the file's "
        "content");
    EXPECT_EQ(readMegaSena(OfficialFormat::CaixaWorkbook, fixture("BRMEGASENA_api_3083.json")).message(),
              "this is no workbook, and caixa-xlsx results are an .xlsx workbook: give the workbook as the "
              "operator's site offers it");
    // An OpenDocument spreadsheet is a zip archive too, so opening as one does not make a file an
    // .xlsx workbook.
    const QByteArray openDocument =
        kw::testing::zipArchiveOf({{"mimetype", "application/vnd.oasis.opendocument.spreadsheet"},
                                   {"content.xml", "<office:document-content/>"}});
    EXPECT_EQ(detectOfficialFormat(openDocument), std::nullopt);
    const std::string refused =
        "this is an OpenDocument spreadsheet, which the program does not read: give the "
        "operator's own results file, or update from its site";
    // Both routes must give the same words, whether the format is left open or named by the
    // caller.
    EXPECT_EQ(kw::data::OfficialResults(openDocument).otherKindProblem(), refused);
    EXPECT_EQ(readMegaSena(OfficialFormat::CaixaWorkbook, openDocument).message(), refused);
}

// CAIXA's old download: the zip archive D_megase.zip holding the page D_MEGA.HTM and its picture.
TEST(CaixaPage, TheZippedOldPageIsReadAsThePageInsideIt)
{
    const QByteArray page = fixture("BRMEGASENA_legacy_D_MEGA.HTM");
    // The picture next to the page must not keep the archive from being recognised by the page in
    // it.
    const QByteArray zip = kw::testing::zipArchiveOf({{"D_MEGA.HTM", page}, {"T2.GIF", "GIF89a"}});
    EXPECT_EQ(detectOfficialFormat(page), OfficialFormat::CaixaPage);
    EXPECT_EQ(detectOfficialFormat(zip), OfficialFormat::CaixaPage);
    // Page and archive go through the same checks, so zipping may change neither the number of
    // draws nor their content.
    for (const QByteArray& bytes : {page, zip}) {
        const kw::Expected<OfficialReading> reading = readMegaSena(OfficialFormat::CaixaPage, bytes);
        ASSERT_TRUE(reading.ok()) << reading.message();
        EXPECT_EQ(reading->draws.size(), 5u);
        officialtest::expectSeedsMegaSena(*reading);
    }
    // A zip archive of none of the files a format keeps zipped is no format's.
    const QByteArray other = kw::testing::zipArchiveOf({{"megasena.json", "[]"}});
    EXPECT_EQ(detectOfficialFormat(other), std::nullopt);
    EXPECT_EQ(
        kw::data::OfficialResults(other).otherKindProblem(),
        "the zip archive holds none of the results files the program reads: unpack it and give the file "
        "inside");
    // When the format is named, the message tells which kind of file was looked for in the
    // archive; the general advice above is for when no format was recognised.
    EXPECT_EQ(readMegaSena(OfficialFormat::CaixaPage, other).message(), "the zip archive holds no .htm file");
}
