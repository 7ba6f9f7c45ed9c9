#pragma once

#include "core/metrics/metrictable.h"
#include "core/model/windowtext.h"

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace kw::filtration {

/// The metric a value-list filter row tests; FilterMetric(0) .. FilterMetric(kFilterMetricCount - 1)
/// are those of the rows, in the order the engine applies them. Everything else about a metric (its
/// value range, the value list's label, its fast function) is in its entry of metrics::metricTable().
using FilterMetric = metrics::Metric;
using metrics::kFilterMetricCount;

/// The context the rows' captions, tooltips and dialog captions are filed under in the window's
/// catalogues.
inline constexpr const char* kFilterRowsContext = "FilterRows";

enum class FilterRowKind {
    ValueList,   ///< a metric value tested against a list of values
    AdvNumbers,  ///< a golden-number condition
    NumberUnits, ///< number-units entries
    PastDraws,   ///< numbers in common with the newest draws
    SecondDrum,  ///< the numbers of the second drum tested against a list of values
};

/// One row of the filter column: what is the row's own (its controls, caption, place and dialog); a
/// value-list row names its metric for the rest. Its controls are named after the mnemonic X: the check box
/// chkX, the value edit txtX, the Set button cmdX and the Wrong box chkXWrong; a past-draws row has the
/// window combo cmbX instead of edit and button, and the number-units row has no Wrong box.
struct FilterRowInfo {
    std::string_view mnemonic; ///< "SJSS"
    std::string_view caption;  ///< "Odd Count"; of a game of six numbers (see rowCaption)
    int tab = 1;               ///< 1..3: "Filter1" .. "Filter3"
    FilterRowKind kind = FilterRowKind::ValueList;
    FilterMetric metric{};          ///< value-list rows
    int optionCode = 0;             ///< value-list rows: the option code of the value-list dialog
    std::string_view dialogCaption; ///< the caption of the row's option dialog
    std::string_view tip; ///< what the row tests, in plain words: the caption's tooltip (see rowTip)
    /// past-draws rows: 6 (equal), 5, 4 or 3 (at least that many in common) in a game of six numbers;
    /// in a game of k numbers k - (6 - pastMatch) (see pastMatchFor)
    int pastMatch = 0;
    bool readOnlyEdit = false; ///< the edit is filled only by the row's dialog

    std::string checkName() const { return "chk" + std::string(mnemonic); }
    std::string editName() const { return "txt" + std::string(mnemonic); }
    std::string buttonName() const { return "cmd" + std::string(mnemonic); }
    std::string wrongName() const { return "chk" + std::string(mnemonic) + "Wrong"; }
    std::string comboName() const { return "cmb" + std::string(mnemonic); }
    bool hasWrongBox() const { return kind != FilterRowKind::NumberUnits; }

    /// The caption, tip and dialog caption as the window's catalogues hold them.
    /// Each is a whole literal of the rows' table, so its data ends where the text does.
    TextSource captionText() const { return marked(caption); }
    TextSource tipText() const { return marked(tip); }
    TextSource dialogCaptionText() const { return marked(dialogCaption); }

private:
    static TextSource marked(std::string_view text)
    {
        return {kFilterRowsContext, text.empty() ? "" : text.data()};
    }
};

inline constexpr std::size_t kFilterRowCount = 34;

/// The 34 rows, tab by tab, each tab's rows in the order they are shown.
std::span<const FilterRowInfo> filterRows();

/// The place of a row of filterRows() in that list, from 0.
std::size_t rowIndex(const FilterRowInfo& row);

/// The row with this mnemonic ("SJSS"); nullptr when there is none.
const FilterRowInfo* findFilterRow(std::string_view mnemonic);

/// The value-list row of a metric.
const FilterRowInfo& rowOfMetric(FilterMetric metric);

/// The "Second Drum" row of a game with a second drum: the numbers its tickets may hold of it, a value
/// list ("3,17"); a ticket is kept when all its numbers of that drum are listed. Not one of the 34
/// rows of filterRows(): a game without a second drum has no such row.
const FilterRowInfo& secondDrumRow();

/// The numbers in common a past-draws row deletes in a game of k main numbers: k, k - 1, k - 2 and
/// k - 3 for the rows of 6, 5, 4 and 3.
constexpr int pastMatchFor(const FilterRowInfo& row, int mainCount)
{
    return mainCount - (6 - row.pastMatch);
}

/// A row's caption in a game of k main numbers: the caption, but for the Delete Past Num rows
/// "Delete Past Num(=k)", "Delete Past Num(>=k-1)" ... with the numbers written out.
WindowText rowCaptionText(const FilterRowInfo& row, int mainCount);
/// Its English.
std::string rowCaption(const FilterRowInfo& row, int mainCount);
/// A row's tooltip in a game of k main numbers: a Delete Past Num row's with its numbers in common.
WindowText rowTip(const FilterRowInfo& row, int mainCount);

} // namespace kw::filtration
