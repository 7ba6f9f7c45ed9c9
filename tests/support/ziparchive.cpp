#include "ziparchive.h"

#include <QString>
#include <zip.h>

namespace kw::testing {

QByteArray zipArchiveOf(const std::vector<std::pair<const char*, QByteArray>>& files)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : files) {
        zip_source_t* file =
            zip_source_buffer_create(bytes.constData(), zip_uint64_t(bytes.size()), 0, &error);
        zip_file_add(archive, name, file, ZIP_FL_OVERWRITE);
    }
    zip_close(archive);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    zip_source_seek(buffer, 0, SEEK_SET);
    QByteArray out(qsizetype(size), '\0');
    zip_source_read(buffer, out.data(), zip_uint64_t(size));
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return out;
}

QByteArray workbookOf(const QByteArray& sheetData, const QByteArray& sharedStrings, bool dates1904)
{
    const QByteArray main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const QByteArray relationships = "xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\"";
    const QByteArray type = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    const QByteArray declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n";
    return zipArchiveOf(
        {{"[Content_Types].xml",
          declaration + "<Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
         {"_rels/.rels", declaration + "<Relationships " + relationships +
                             "><Relationship Id=\"rId1\" Type=\"" + type +
                             "officeDocument\" Target=\"xl/workbook.xml\"/></Relationships>"},
         {"xl/workbook.xml", declaration + "<workbook " + main + " xmlns:r=\"" + type.chopped(1) +
                                 "\"><workbookPr date1904=\"" + (dates1904 ? "1" : "0") +
                                 "\"/><sheets><sheet name=\"MEGA SENA\" sheetId=\"2\" r:id=\"rId7\"/>"
                                 "<sheet name=\"Other\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
         {"xl/_rels/workbook.xml.rels",
          declaration + "<Relationships " + relationships + "><Relationship Id=\"rId1\" Type=\"" + type +
              "worksheet\" Target=\"worksheets/sheet1.xml\"/><Relationship Id=\"rId7\" Type=\"" + type +
              "worksheet\" Target=\"worksheets/../worksheets/results.xml\"/><Relationship Id=\"rId8\" "
              "Type=\"" +
              type + "sharedStrings\" Target=\"/xl/texts.xml\"/></Relationships>"},
         {"xl/worksheets/results.xml",
          declaration + "<worksheet " + main + "><sheetData>" + sheetData + "</sheetData></worksheet>"},
         {"xl/worksheets/sheet1.xml", declaration + "<worksheet " + main +
                                          "><sheetData><row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>Other"
                                          "</t></is></c></row></sheetData></worksheet>"},
         {"xl/texts.xml", declaration + "<sst " + main + ">" + sharedStrings + "</sst>"}});
}

QByteArray inlineRowsOf(const std::vector<std::vector<std::string>>& rows)
{
    QByteArray xml;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        xml += "<row r=\"" + QByteArray::number(qulonglong(r + 1)) + "\">";
        for (const std::string& cell : rows[r]) {
            xml += "<c t=\"inlineStr\"><is><t>" + QString::fromStdString(cell).toHtmlEscaped().toUtf8() +
                   "</t></is></c>";
        }
        xml += "</row>";
    }
    return xml;
}

} // namespace kw::testing
