#include "core/filtration/filters/filterfile.h"

#include "core/filtration/filters/filterrows.h"
#include "core/filtration/selection/selectionfile.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kw::filtration {

namespace {

constexpr std::string_view kFirstLine = "Falconridge";
constexpr std::string_view kLineEnd = "\r\n";

// The order in which each tab's controls are written.
constexpr std::array<std::string_view, 39> kTab1{
    "chkSJSS",    "txtSJSS",         "chkSJSSWrong",   "chkSDSS",    "txtSDSS",         "chkSDSSWrong",
    "chkSZSS",    "txtSZSS",         "chkSZSSWrong",   "chkSZDM",    "txtSZDM",         "chkSZDMWrong",
    "chkSZXM",    "txtSZXM",         "chkSZXMWrong",   "chkSSum",    "chkSSumWrong",    "chkSLianHS",
    "txtSLianHS", "chkSLianHSWrong", "chkSTongWS",     "txtSTongWS", "chkSTongWSWrong", "chkSLianZS",
    "txtSLianZS", "chkSLianZSWrong", "chkSTongZS",     "txtSTongZS", "chkSTongZSWrong", "txtSSum",
    "chkSKuaDu",  "txtSKuaDu",       "chkSKuaDuWrong", "chkSRedAvr", "txtSRedAvr",      "chkSRedAvrWrong",
    "chkSAC",     "txtSAC",          "chkSACWrong",
};
constexpr std::array<std::string_view, 33> kTab2{
    "chkSC3Y0",   "txtSC3Y0",   "chkSC3Y0Wrong",   "chkSC3Y1Wrong", "txtSC3Y1",  "chkSC3Y1",
    "chkSC3Y2",   "txtSC3Y2",   "chkSC3Y2Wrong",   "chkSC3YSH",     "txtSC3YSH", "chkSC3YSHWrong",
    "chkSC4YSH",  "txtSC4YSH",  "chkSC4YSHWrong",  "chkSZDLWJ",     "txtSZDLWJ", "chkSZDLWJWrong",
    "chkSLJJShu", "txtSLJJShu", "chkSLJJShuWrong", "chkSZXLWJ",     "txtSZXLWJ", "chkSZXLWJWrong",
    "chkSC5YSH",  "txtSC5YSH",  "chkSC5YSHWrong",  "chkSC6YSH",     "txtSC6YSH", "chkSC6YSHWrong",
    "chkSWHe",    "txtSWHe",    "chkSWHeWrong",
};
constexpr std::array<std::string_view, 29> kTab3{
    "chkSRedN",      "txtSRedN",      "chkSRedNWrong", "chkSHW",         "txtSHW",         "chkSHWWrong",
    "chkSHisR3",     "chkSHisR5",     "chkSHisR4",     "chkSHisR4Wrong", "chkSHisR5Wrong", "chkSHisR3Wrong",
    "chkSDZXD",      "chkSDZXZ",      "chkSDZXX",      "txtSDZXX",       "txtSDZXZ",       "txtSDZXD",
    "chkSDZXXWrong", "chkSDZXZWrong", "chkSDZXDWrong", "chkSRedW",       "txtSRedW",       "cmbSHisR5",
    "cmbSHisR4",     "cmbSHisR3",     "chkSHisR6",     "cmbSHisR6",      "chkSHisR6Wrong",
};

void writeLine(std::string& text, std::string_view name, std::string_view value)
{
    text += name;
    text += ':';
    text += value;
    text += kLineEnd;
}

std::string_view nextLine(std::string_view& text)
{
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    return line;
}

/// The number of entries of the combo with this name; 0 for a name that is no combo.
std::size_t comboEntries(std::string_view name)
{
    for (const FilterRowInfo& row : filterRows()) {
        if (row.kind == FilterRowKind::PastDraws && row.comboName() == name) {
            return pastWindowEntries(row.pastMatch).size();
        }
    }
    return 0;
}

} // namespace

std::string FilterFile::text(int ballCount, const FilterControls& controls)
{
    std::string text;
    text += kFirstLine;
    text += kLineEnd;
    text += std::to_string(ballCount);
    text += kLineEnd;
    if (isTicked(controls, kToleranceCheck)) {
        writeLine(text, kToleranceCheck, kTrue);
        writeLine(text, kToleranceEdit, textOf(controls, kToleranceEdit));
    }
    for (const auto& tab :
         {std::span<const std::string_view>(kTab1), std::span<const std::string_view>(kTab2),
          std::span<const std::string_view>(kTab3)}) {
        for (const std::string_view name : tab) {
            if (name.starts_with("chk")) {
                if (isTicked(controls, name)) {
                    writeLine(text, name, kTrue);
                }
            } else {
                writeLine(text, name, textOf(controls, name));
            }
        }
    }
    return text;
}

FilterFile::Reading FilterFile::read(std::string_view text, int ballCount)
{
    Reading reading;
    nextLine(text);
    if (nextLine(text) != std::to_string(ballCount)) {
        reading.message = kWrongGameFileMessage;
        return reading;
    }
    while (!text.empty()) {
        const std::string_view line = nextLine(text);
        const std::size_t colon = line.find(':');
        // A line without ":" names nothing.
        if (colon != std::string_view::npos) {
            reading.lines.emplace_back(std::string(line.substr(0, colon)),
                                       std::string(line.substr(colon + 1)));
        }
    }
    reading.ok = true;
    return reading;
}

void FilterFile::apply(const Reading& reading, FilterControls& controls)
{
    for (const auto& [name, value] : reading.lines) {
        if (!isFilterControl(name)) {
            continue;
        }
        if (name == kToleranceEdit) {
            // The spin edit holds only numbers of its range.
            if (const std::optional<int> tolerance = parseInteger(value)) {
                controls[name] = std::to_string(std::clamp(*tolerance, kToleranceMinimum, kToleranceMaximum));
            }
        } else if (name.find("txt") != std::string::npos) {
            controls[name] = value;
        } else if (name.find("chk") != std::string::npos) {
            controls[name] = kTrue;
        } else if (name.find("cmb") != std::string::npos) {
            const std::optional<int> index = parseInteger(value);
            if (index && *index >= 0 && static_cast<std::size_t>(*index) < comboEntries(name)) {
                controls[name] = std::to_string(*index);
            }
        }
    }
}

} // namespace kw::filtration
