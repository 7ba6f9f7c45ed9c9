#include "core/views/pairs/paircolumns.h"

#include "core/model/windowtext.h"
#include "core/views/frequency/frequencyview.h"

namespace kw::views {

namespace {

ViewCell wholeCell(int value)
{
    return numberCell(std::to_string(value), value);
}

ViewCell decimalCell(double value)
{
    return numberCell(fourDecimals(value), value);
}

/// How the grid heads a column (of pairs) and how wide, and how the file names it.
struct ColumnFacts {
    std::string_view heading;
    int width;
    std::string_view fileName;
};

ColumnFacts factsOf(PairColumn column)
{
    switch (column) {
    case PairColumn::Numbers:
        return {KW_TRANSLATE_NOOP("Analysis", "Pair").english, 60, "numbers"};
    case PairColumn::Amount:
        return {KW_TRANSLATE_NOOP("Analysis", "Amount").english, 53, "amount"};
    case PairColumn::Expected:
        return {KW_TRANSLATE_NOOP("Analysis", "Expected").english, 66, "expected"};
    case PairColumn::Difference:
        return {KW_TRANSLATE_NOOP("Analysis", "Difference").english, 69, "difference"};
    case PairColumn::NowMiss:
        return {KW_TRANSLATE_NOOP("Analysis", "NowMiss").english, 57, "nowmiss"};
    case PairColumn::MaxMiss:
        break;
    }
    return {KW_TRANSLATE_NOOP("Analysis", "MaxMiss").english, 58, "maxmiss"};
}

} // namespace

std::string_view pairFileName(PairColumn column)
{
    return factsOf(column).fileName;
}

ViewColumn pairGridColumn(PairColumn column, int size)
{
    const ColumnFacts facts = factsOf(column);
    if (column == PairColumn::Numbers && size == 3) {
        return {KW_TRANSLATE_NOOP("Analysis", "Triple").english, 74};
    }
    return {std::string(facts.heading), facts.width};
}

ViewCell pairCell(const PairRow& row, PairColumn column)
{
    switch (column) {
    case PairColumn::Numbers:
        return textCell(pairText(row));
    case PairColumn::Amount:
        return wholeCell(row.amount);
    case PairColumn::Expected:
        return decimalCell(row.expected);
    case PairColumn::Difference: {
        ViewCell cell = decimalCell(row.difference());
        cell.font = row.difference() < 0 ? kNegativeDifference : kBlack;
        return cell;
    }
    case PairColumn::NowMiss:
        return wholeCell(row.nowMiss);
    case PairColumn::MaxMiss:
        break;
    }
    return wholeCell(row.maxMiss);
}

std::string pairsCsv(const std::vector<PairRow>& rows)
{
    std::string csv;
    // A row of a triple is some 40 characters.
    csv.reserve(64 + rows.size() * 48);
    for (const PairColumn column : kPairColumns) {
        if (column != kPairColumns.front()) {
            csv += ',';
        }
        csv += pairFileName(column);
    }
    csv += '\n';
    for (const PairRow& row : rows) {
        for (const PairColumn column : kPairColumns) {
            if (column != kPairColumns.front()) {
                csv += ',';
            }
            csv += pairCell(row, column).text;
        }
        csv += '\n';
    }
    return csv;
}

} // namespace kw::views
