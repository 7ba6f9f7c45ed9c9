#include "core/output/reportpage.h"

#include <utility>

namespace kw::output {

namespace {

constexpr double kUnitsPerInch = 96;
constexpr double kMillimetresPerInch = 25.4;
constexpr double kA4Width = 210;
constexpr double kA4Height = 297;
constexpr double kSideMargin = 7;
constexpr double kTopMargin = 7;
constexpr double kBottomMargin = 15;

double millimetres(double mm)
{
    return mm * kUnitsPerInch / kMillimetresPerInch;
}

} // namespace

Paper a4Paper(bool landscape)
{
    Paper paper;
    paper.width = millimetres(kA4Width);
    paper.height = millimetres(kA4Height);
    if (landscape)
        std::swap(paper.width, paper.height);
    // The margins stay where the report puts them whichever way the paper is turned.
    paper.left = millimetres(kSideMargin);
    paper.right = millimetres(kSideMargin);
    paper.top = millimetres(kTopMargin);
    paper.bottom = millimetres(kBottomMargin);
    paper.landscape = landscape;
    return paper;
}

} // namespace kw::output
