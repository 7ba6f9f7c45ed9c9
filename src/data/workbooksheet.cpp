#include "data/workbooksheet.h"

#include <QXmlStreamReader>
#include <cmath>
#include <optional>
#include <vector>

namespace kw::data {

namespace {

const QString kWorkbookPart = QStringLiteral("xl/workbook.xml");

// The most columns of a sheet ("XFD").
constexpr int kSheetColumns = 16384;

/// A relationship of a part of the package: what it is and which part it points to.
struct Relationship {
    QString id;
    QString type;   ///< ends with "/worksheet", "/sharedStrings", "/officeDocument" ...
    QString target; ///< the path of the part inside the archive
};

/// The parts of the package read so far, within the bytes they may take together.
class Parts {
public:
    Parts(const ZipArchive& archive, qint64 largest) : m_archive(archive), m_largest(largest), m_left(largest)
    {
    }

    bool holds(const QString& name) const { return m_archive.holds(name); }

    Expected<QByteArray> read(const QString& name)
    {
        if (m_archive.unpackedSize(name) > m_left) {
            return Failure(
                QStringLiteral("the workbook's parts are larger than %1 MB once unpacked, more than "
                               "any results workbook")
                    .arg(m_largest >> 20));
        }
        Expected<QByteArray> bytes = m_archive.file(name, m_left);
        if (!bytes) {
            return Failure(QStringLiteral("the workbook's part %1 cannot be read: %2")
                               .arg(name, QString::fromStdString(bytes.message())));
        }
        m_left -= bytes->size();
        return bytes;
    }

private:
    const ZipArchive& m_archive;
    qint64 m_largest;
    qint64 m_left;
};

Failure xmlFailure(const QString& part, const QXmlStreamReader& xml)
{
    return Failure(QStringLiteral("the workbook's part %1 is damaged: %2 (line %3)")
                       .arg(part, xml.errorString())
                       .arg(xml.lineNumber()));
}

// Reads the next token; false at the end of the part or on a failure, which `failure` then holds.
bool next(QXmlStreamReader& xml, const QString& part, std::optional<Failure>& failure)
{
    if (xml.atEnd()) {
        if (xml.hasError()) {
            failure = xmlFailure(part, xml);
        }
        return false;
    }
    xml.readNext();
    if (xml.tokenType() == QXmlStreamReader::DTD) {
        failure =
            Failure(QStringLiteral("the workbook's part %1 declares a document type, which no workbook does")
                        .arg(part));
        return false;
    }
    if (xml.hasError()) {
        failure = xmlFailure(part, xml);
        return false;
    }
    return true;
}

// The folder of a part, with its slash: "xl/" for "xl/workbook.xml".
QString folderOf(const QString& part)
{
    const qsizetype slash = part.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : part.left(slash + 1);
}

// The path inside the archive of a relationship's target, read from the folder of its source part.
QString resolved(const QString& folder, const QString& target)
{
    QStringList path = target.startsWith(QLatin1Char('/'))
                           ? QStringList()
                           : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (const QString& step : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("..")) {
            if (!path.isEmpty()) {
                path.removeLast();
            }
        } else if (step != QLatin1String(".")) {
            path << step;
        }
    }
    return path.join(QLatin1Char('/'));
}

// The relationships of `part` (none when it has no relationships part).
Expected<std::vector<Relationship>> relationshipsOf(Parts& parts, const QString& part)
{
    const QString folder = folderOf(part);
    const QString name =
        folder + QStringLiteral("_rels/") + part.mid(folder.size()) + QStringLiteral(".rels");
    std::vector<Relationship> found;
    if (!parts.holds(name)) {
        return found;
    }
    const Expected<QByteArray> bytes = parts.read(name);
    if (!bytes) {
        return bytes.failure();
    }
    QXmlStreamReader xml(*bytes);
    std::optional<Failure> failure;
    while (next(xml, name, failure)) {
        if (xml.isStartElement() && xml.name() == u"Relationship" &&
            xml.attributes().value(QLatin1String("TargetMode")) != u"External") {
            const QXmlStreamAttributes attributes = xml.attributes();
            found.push_back({attributes.value(QLatin1String("Id")).toString(),
                             attributes.value(QLatin1String("Type")).toString(),
                             resolved(folder, attributes.value(QLatin1String("Target")).toString())});
        }
    }
    if (failure) {
        return *failure;
    }
    return found;
}

const Relationship* find(const std::vector<Relationship>& relationships, QStringView type,
                         const QString& id = {})
{
    for (const Relationship& relationship : relationships) {
        if (relationship.type.endsWith(type) && (id.isEmpty() || relationship.id == id)) {
            return &relationship;
        }
    }
    return nullptr;
}

// The workbook's first sheet: the id of its relationship, and whether days count from 1904.
struct WorkbookFacts {
    QString firstSheet;
    bool dates1904 = false;
};

Expected<WorkbookFacts> readWorkbookPart(Parts& parts, const QString& part)
{
    const Expected<QByteArray> bytes = parts.read(part);
    if (!bytes) {
        return bytes.failure();
    }
    WorkbookFacts facts;
    QXmlStreamReader xml(*bytes);
    std::optional<Failure> failure;
    while (next(xml, part, failure)) {
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"workbookPr") {
            const QStringView date1904 = xml.attributes().value(QLatin1String("date1904"));
            facts.dates1904 = date1904 == u"1" || date1904 == u"true";
        } else if (xml.name() == u"sheet" && facts.firstSheet.isEmpty()) {
            // The relationship's id is the attribute "id" of the relationships' namespace.
            for (const QXmlStreamAttribute& attribute : xml.attributes()) {
                if (attribute.name() == u"id" && attribute.namespaceUri().endsWith(u"/relationships")) {
                    facts.firstSheet = attribute.value().toString();
                }
            }
        }
    }
    if (failure) {
        return *failure;
    }
    if (facts.firstSheet.isEmpty()) {
        return Failure(QStringLiteral("the workbook holds no sheet"));
    }
    return facts;
}

// The text of the <t> elements inside the element the reader is on (<si> or <is>), phonetic runs
// (<rPh>) left out; the reader ends on its end.
bool readRichText(QXmlStreamReader& xml, const QString& part, std::optional<Failure>& failure, QString& text)
{
    int depth = 1;
    while (next(xml, part, failure)) {
        if (xml.isStartElement()) {
            if (xml.name() == u"t") {
                text += xml.readElementText();
                if (xml.hasError()) {
                    failure = xmlFailure(part, xml);
                    return false;
                }
            } else if (xml.name() == u"rPh") {
                xml.skipCurrentElement();
            } else {
                ++depth;
            }
        } else if (xml.isEndElement() && --depth == 0) {
            return true;
        }
    }
    return false;
}

Expected<std::vector<std::string>> readSharedStrings(Parts& parts, const QString& part)
{
    const Expected<QByteArray> bytes = parts.read(part);
    if (!bytes) {
        return bytes.failure();
    }
    std::vector<std::string> strings;
    QXmlStreamReader xml(*bytes);
    std::optional<Failure> failure;
    while (next(xml, part, failure)) {
        if (xml.isStartElement() && xml.name() == u"si") {
            QString text;
            if (!readRichText(xml, part, failure, text)) {
                break;
            }
            if (strings.size() >= maintenance::kMostTableCells) {
                return Failure(QStringLiteral("the workbook holds more than %1 texts, more than any results "
                                              "workbook")
                                   .arg(qulonglong(maintenance::kMostTableCells)));
            }
            strings.push_back(text.toStdString());
        }
    }
    if (failure) {
        return *failure;
    }
    return strings;
}

// The column of a cell reference ("B12" -> 1); nothing when it is none.
std::optional<int> columnOf(QStringView reference)
{
    int column = 0;
    qsizetype i = 0;
    for (; i < reference.size() && reference[i].isLetter(); ++i) {
        const char16_t c = reference[i].toUpper().unicode();
        if (c < u'A' || c > u'Z') {
            return std::nullopt;
        }
        column = column * 26 + (c - u'A' + 1);
        if (column > kSheetColumns) {
            return std::nullopt;
        }
    }
    return i == 0 ? std::nullopt : std::optional<int>(column - 1);
}

// A number of a cell as text: a whole number without a fraction or exponent.
QString numberText(const QString& value)
{
    bool ok = false;
    const double number = value.trimmed().toDouble(&ok);
    if (ok && std::isfinite(number) && number == std::floor(number) && std::fabs(number) < 1e15) {
        return QString::number(qint64(number));
    }
    return value.trimmed();
}

/// Builds the rows of the sheet as its cells come.
class SheetRows {
public:
    SheetRows(const std::vector<std::string>& strings, bool dates1904) : m_strings(strings)
    {
        m_table.dates1904 = dates1904;
    }

    void startRow(QStringView number)
    {
        bool ok = false;
        const int position = number.toInt(&ok);
        m_position = ok && position > 0 ? position : m_position + 1;
        m_cells.clear();
        m_column = 0;
    }

    /// Puts a cell of `type` ("s", "inlineStr", "n" ...) and its value at its reference (or after the
    /// last cell, without one). Fails for a shared string the workbook lacks, a reference that is no
    /// cell, and too many cells.
    Expected<void> putCell(QStringView reference, QStringView type, const QString& value)
    {
        int column = m_column;
        if (!reference.isEmpty()) {
            const std::optional<int> read = columnOf(reference);
            if (!read) {
                return Failure(
                    QStringLiteral("row %1 of the sheet has a cell %2, which is no cell of a sheet")
                        .arg(m_position)
                        .arg(reference.toString()));
            }
            column = *read;
        }
        m_column = column + 1;
        std::string text;
        if (type == u"s") {
            bool ok = false;
            const qulonglong index = value.trimmed().toULongLong(&ok);
            if (!ok || index >= m_strings.size()) {
                return Failure(
                    QStringLiteral("row %1 of the sheet names the text %2, which the workbook lacks")
                        .arg(m_position)
                        .arg(value.trimmed()));
            }
            text = m_strings[std::size_t(index)];
        } else if (type.isEmpty() || type == u"n") {
            text = numberText(value).toStdString();
        } else if (type == u"d") {
            // An ISO 8601 date and time: its date is the cell's.
            text = value.trimmed().left(10).toStdString();
        } else {
            text = value.toStdString();
        }
        if (text.empty()) {
            return {};
        }
        const std::size_t at = std::size_t(column);
        if (at >= m_cells.size()) {
            m_total += at + 1 - m_cells.size();
            if (m_total > maintenance::kMostTableCells) {
                return Failure(
                    QStringLiteral("the sheet holds more than %1 cells, more than any results table")
                        .arg(qulonglong(maintenance::kMostTableCells)));
            }
            m_cells.resize(at + 1);
        }
        m_cells[at] = std::move(text);
        return {};
    }

    void endRow()
    {
        if (!m_cells.empty()) {
            m_table.rows.push_back({m_position, std::move(m_cells)});
            m_cells.clear();
        }
    }

    maintenance::ResultsTable take() { return std::move(m_table); }

private:
    const std::vector<std::string>& m_strings;
    maintenance::ResultsTable m_table;
    std::vector<std::string> m_cells;
    int m_position = 0;
    int m_column = 0;
    std::size_t m_total = 0;
};

Expected<maintenance::ResultsTable> readSheet(Parts& parts, const QString& part,
                                              const std::vector<std::string>& strings, bool dates1904)
{
    const Expected<QByteArray> bytes = parts.read(part);
    if (!bytes) {
        return bytes.failure();
    }
    SheetRows rows(strings, dates1904);
    QXmlStreamReader xml(*bytes);
    std::optional<Failure> failure;
    while (next(xml, part, failure)) {
        if (xml.isEndElement() && xml.name() == u"row") {
            rows.endRow();
            continue;
        }
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == u"row") {
            rows.startRow(xml.attributes().value(QLatin1String("r")));
            continue;
        }
        if (xml.name() != u"c") {
            continue;
        }
        const QString reference = xml.attributes().value(QLatin1String("r")).toString();
        const QString type = xml.attributes().value(QLatin1String("t")).toString();
        QString value;
        // The cell's value: <v>, or the text of an inline string <is>; a formula <f> is passed over.
        int depth = 1;
        while (depth > 0 && next(xml, part, failure)) {
            if (xml.isStartElement()) {
                if (xml.name() == u"v") {
                    value = xml.readElementText();
                } else if (xml.name() == u"is") {
                    readRichText(xml, part, failure, value);
                } else {
                    xml.skipCurrentElement();
                }
            } else if (xml.isEndElement()) {
                --depth;
            }
        }
        if (failure) {
            break;
        }
        if (const Expected<void> put = rows.putCell(reference, type, value); !put) {
            return put.failure();
        }
    }
    if (failure) {
        return *failure;
    }
    return rows.take();
}

} // namespace

bool isWorkbook(const ZipArchive& archive)
{
    return archive.holds(kWorkbookPart);
}

Expected<maintenance::ResultsTable> readWorkbookSheet(const ZipArchive& archive, qint64 largest)
{
    Parts parts(archive, largest);
    // The package names its workbook part; xl/workbook.xml is where every program puts it.
    const Expected<std::vector<Relationship>> package = relationshipsOf(parts, QString());
    if (!package) {
        return package.failure();
    }
    const Relationship* document = find(*package, u"/officeDocument");
    const QString workbookPart = document != nullptr ? document->target : kWorkbookPart;
    const Expected<WorkbookFacts> workbook = readWorkbookPart(parts, workbookPart);
    if (!workbook) {
        return workbook.failure();
    }
    const Expected<std::vector<Relationship>> relationships = relationshipsOf(parts, workbookPart);
    if (!relationships) {
        return relationships.failure();
    }
    const Relationship* sheet = find(*relationships, u"/worksheet", workbook->firstSheet);
    if (sheet == nullptr) {
        return Failure(QStringLiteral("the workbook's first sheet is missing"));
    }
    std::vector<std::string> strings;
    if (const Relationship* shared = find(*relationships, u"/sharedStrings"); shared != nullptr) {
        Expected<std::vector<std::string>> read = readSharedStrings(parts, shared->target);
        if (!read) {
            return read.failure();
        }
        strings = std::move(*read);
    }
    return readSheet(parts, sheet->target, strings, workbook->dates1904);
}

} // namespace kw::data
