#include "core/views/pairs/paircolumns.h"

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

} // namespace

std::string_view pairFileName(PairColumn column)
{
    switch (column) {
    case PairColumn::Numbers:
        return "numbers";
    case PairColumn::Amount:
        return "amount";
    case PairColumn::Expected:
        return "expected";
    case PairColumn::Difference:
        return "difference";
    case PairColumn::NowMiss:
        return "nowmiss";
    case PairColumn::MaxMiss:
        break;
    }
    return "maxmiss";
}

ViewColumn pairGridColumn(PairColumn column, int size)
{
    switch (column) {
    case PairColumn::Numbers:
        return size == 3 ? ViewColumn{"Triple", 74} : ViewColumn{"Pair", 60};
    case PairColumn::Amount:
        return {"Amount", 53};
    case PairColumn::Expected:
        return {"Expected", 66};
    case PairColumn::Difference:
        return {"Difference", 69};
    case PairColumn::NowMiss:
        return {"NowMiss", 57};
    case PairColumn::MaxMiss:
        break;
    }
    return {"MaxMiss", 58};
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
    for (const PairColumn column : kPairColumns) {
        csv += (column == kPairColumns.front() ? "" : ",") + std::string(pairFileName(column));
    }
    csv += '\n';
    for (const PairRow& row : rows) {
        for (const PairColumn column : kPairColumns) {
            csv += (column == kPairColumns.front() ? "" : ",") + pairCell(row, column).text;
        }
        csv += '\n';
    }
    return csv;
}

} // namespace kw::views
