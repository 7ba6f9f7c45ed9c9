#include "core/filtration/filters/filterfile.h"

#include "core/filtration/filters/filterrows.h"
#include "core/filtration/selection/selectionfile.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <string>

namespace kw::filtration {

namespace {

constexpr std::string_view kFirstLine = "Falconridge";
constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kTicked = "True";
constexpr std::string_view kToleranceCheck = "chkSTTWrong";
constexpr std::string_view kToleranceEdit = "txtSTTWrong";
constexpr std::string_view kShapeGroup = "[Shape]";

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

/// A control of a filter row, as a line of the file names it.
struct RowControl {
    enum class Part { Check, Wrong, Edit, Combo };
    const FilterRowInfo* row = nullptr;
    Part part = Part::Check;
};

/// The control a line names: of a row of filterRows() or, in a game with a second drum, of the Second
/// Drum row.
std::optional<RowControl> controlNamed(std::string_view name, bool secondDrum)
{
    using Part = RowControl::Part;
    if (const FilterRowInfo& row = secondDrumRow(); secondDrum) {
        if (name == row.checkName()) {
            return RowControl{&row, Part::Check};
        }
        if (name == row.wrongName()) {
            return RowControl{&row, Part::Wrong};
        }
        if (name == row.editName()) {
            return RowControl{&row, Part::Edit};
        }
    }
    for (const FilterRowInfo& row : filterRows()) {
        if (name == row.checkName()) {
            return RowControl{&row, Part::Check};
        }
        if (row.hasWrongBox() && name == row.wrongName()) {
            return RowControl{&row, Part::Wrong};
        }
        if (row.kind == FilterRowKind::PastDraws ? name == row.comboName() : name == row.editName()) {
            return RowControl{&row, row.kind == FilterRowKind::PastDraws ? Part::Combo : Part::Edit};
        }
    }
    return std::nullopt;
}

std::optional<int> parseInteger(std::string_view text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

/// The combo's index of a window; the default window's when it offers no such entry.
int windowIndex(int match, int window)
{
    const std::span<const int> entries = pastWindowEntries(match);
    auto at = std::find(entries.begin(), entries.end(), window);
    if (at == entries.end()) {
        at = std::find(entries.begin(), entries.end(), defaultPastWindow(match));
    }
    return static_cast<int>(at - entries.begin());
}

void writeLine(std::string& text, std::string_view name, std::string_view value)
{
    text += name;
    text += ':';
    text += value;
    text += kLineEnd;
}

void writeControl(std::string& text, std::string_view name, const FilterOptions& options)
{
    const std::optional<RowControl> control = controlNamed(name, true);
    if (!control) {
        return;
    }
    const FilterRowOptions& row = options[*control->row];
    switch (control->part) {
    case RowControl::Part::Check:
        if (row.on) {
            writeLine(text, name, kTicked);
        }
        break;
    case RowControl::Part::Wrong:
        if (row.wrong) {
            writeLine(text, name, kTicked);
        }
        break;
    case RowControl::Part::Edit:
        writeLine(text, name, row.text);
        break;
    case RowControl::Part::Combo:
        writeLine(text, name, std::to_string(windowIndex(control->row->pastMatch, row.window)));
        break;
    }
}

void readControl(std::string_view name, std::string_view value, bool secondDrum, FilterOptions& options)
{
    if (name == kToleranceCheck) {
        options.toleranceOn = true;
        return;
    }
    if (name == kToleranceEdit) {
        // The spin edit holds only numbers of its range.
        if (const std::optional<int> tolerance = parseInteger(value)) {
            options.tolerance = std::clamp(*tolerance, kToleranceMinimum, kToleranceMaximum);
        }
        return;
    }
    const std::optional<RowControl> control = controlNamed(name, secondDrum);
    if (!control) {
        return;
    }
    FilterRowOptions& row = options[*control->row];
    switch (control->part) {
    case RowControl::Part::Check:
        row.on = true;
        break;
    case RowControl::Part::Wrong:
        row.wrong = true;
        break;
    case RowControl::Part::Edit:
        row.text = value;
        break;
    case RowControl::Part::Combo: {
        const std::span<const int> entries = pastWindowEntries(control->row->pastMatch);
        const std::optional<int> index = parseInteger(value);
        if (index && *index >= 0 && static_cast<std::size_t>(*index) < entries.size()) {
            row.window = entries[static_cast<std::size_t>(*index)];
        }
        break;
    }
    }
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

/// The shape of a game as a filter file knows it: its main numbers and second drum; the bonus numbers
/// take part in no filter.
GameShape filterShapeOf(const GameShape& shape)
{
    GameShape filtered = shape;
    filtered.bonusCount = 0;
    if (!filtered.hasSecondDrum()) {
        filtered.secondBallCount = 0;
    }
    return filtered;
}

/// Six numbers of at most 60 without a second drum: the files of these have no [Shape] group.
bool hasShapeGroup(const GameShape& shape)
{
    return shape.mainCount != 6 || shape.ballCount > kMaxBallCount || shape.hasSecondDrum();
}

void writeShapeGroup(std::string& text, const GameShape& shape)
{
    text += kShapeGroup;
    text += kLineEnd;
    text += "Main=" + std::to_string(shape.mainCount);
    text += kLineEnd;
    text += "Balls=" + std::to_string(shape.ballCount);
    text += kLineEnd;
    if (shape.hasSecondDrum()) {
        text += "Second=" + std::to_string(shape.secondCount) + '/' + std::to_string(shape.secondBallCount);
        text += kLineEnd;
    }
}

/// Reads a "Key=Value" line of the [Shape] group into the file's shape; a value that cannot be read
/// leaves the shape as it was.
void readShapeLine(std::string_view key, std::string_view value, GameShape& shape)
{
    if (key == "Main") {
        shape.mainCount = parseInteger(value).value_or(shape.mainCount);
    } else if (key == "Balls") {
        shape.ballCount = parseInteger(value).value_or(shape.ballCount);
    } else if (key == "Second") {
        const std::size_t slash = value.find('/');
        const std::optional<int> count = parseInteger(value.substr(0, slash));
        const std::optional<int> balls =
            slash == std::string_view::npos ? std::nullopt : parseInteger(value.substr(slash + 1));
        if (count && balls) {
            shape.secondCount = *count;
            shape.secondBallCount = *count > 0 ? *balls : 0;
        }
    }
}

} // namespace

std::string shapeText(const GameShape& shape)
{
    std::string text = std::to_string(shape.mainCount) + '/' + std::to_string(shape.ballCount);
    if (shape.hasSecondDrum()) {
        text += " + " + std::to_string(shape.secondCount) + '/' + std::to_string(shape.secondBallCount);
    }
    return text;
}

WindowText wrongShapeText(const GameShape& file, const GameShape& game)
{
    return {KW_TRANSLATE_NOOP("OptionFiles", "This filter file is for a game of %1; the current game is %2."),
            {shapeText(file), shapeText(game)}};
}

std::string wrongShapeMessage(const GameShape& file, const GameShape& game)
{
    return wrongShapeText(file, game).english();
}

std::string FilterFile::text(int ballCount, const FilterOptions& options)
{
    return text(GameShape{6, ballCount, 0, 0, 0}, options);
}

std::string FilterFile::text(const GameShape& shape, const FilterOptions& options)
{
    std::string text;
    text += kFirstLine;
    text += kLineEnd;
    text += std::to_string(shape.ballCount);
    text += kLineEnd;
    if (hasShapeGroup(shape)) {
        writeShapeGroup(text, shape);
    }
    if (options.toleranceOn) {
        writeLine(text, kToleranceCheck, kTicked);
        writeLine(text, kToleranceEdit, std::to_string(options.tolerance));
    }
    for (const auto& tab :
         {std::span<const std::string_view>(kTab1), std::span<const std::string_view>(kTab2),
          std::span<const std::string_view>(kTab3)}) {
        for (const std::string_view name : tab) {
            writeControl(text, name, options);
        }
    }
    if (shape.hasSecondDrum()) {
        const FilterRowInfo& row = secondDrumRow();
        for (const std::string& name : {row.checkName(), row.editName(), row.wrongName()}) {
            writeControl(text, name, options);
        }
    }
    return text;
}

Expected<FilterOptions> FilterFile::read(std::string_view text, int ballCount, FilterOptions options)
{
    return read(text, GameShape{6, ballCount, 0, 0, 0}, std::move(options));
}

Expected<FilterOptions> FilterFile::read(std::string_view text, const GameShape& shape, FilterOptions options)
{
    nextLine(text);
    if (const std::string_view secondLine = nextLine(text); secondLine != std::to_string(shape.ballCount)) {
        return Failure(wrongGameFileText(secondLine, shape.ballCount));
    }
    // Without a [Shape] group the file is one of six numbers without a second drum.
    GameShape fileShape{6, shape.ballCount, 0, 0, 0};
    bool inShapeGroup = false;
    while (!text.empty()) {
        const std::string_view line = nextLine(text);
        if (line == kShapeGroup) {
            inShapeGroup = true;
            continue;
        }
        const std::size_t colon = line.find(':');
        const std::size_t equals = line.find('=');
        // The group holds "Key=Value" lines up to the next "[...]" line or control line.
        if (inShapeGroup && equals != std::string_view::npos && equals < colon) {
            readShapeLine(line.substr(0, equals), line.substr(equals + 1), fileShape);
            continue;
        }
        inShapeGroup = false;
        // A line without ":" names nothing.
        if (colon != std::string_view::npos) {
            readControl(line.substr(0, colon), line.substr(colon + 1), shape.hasSecondDrum(), options);
        }
    }
    if (filterShapeOf(fileShape) != filterShapeOf(shape)) {
        return Failure(wrongShapeText(filterShapeOf(fileShape), filterShapeOf(shape)));
    }
    return options;
}

} // namespace kw::filtration
