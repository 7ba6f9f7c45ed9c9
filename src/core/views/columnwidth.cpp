#include "core/views/columnwidth.h"

namespace kw::views {

int widthForHeading(std::string_view heading)
{
    switch (heading.size()) {
    case 2:
        return 25;
    case 3:
        return 28;
    case 4:
        return 36;
    case 5:
        return 40;
    case 6:
        return 44;
    case 7:
        return 52;
    case 8:
        return 56;
    case 9:
        return 60;
    case 10:
        return 66;
    case 11:
        return 74;
    case 12:
        return 96;
    case 13:
        return 100;
    case 15:
        return 120;
    default:
        return 96;
    }
}

} // namespace kw::views
