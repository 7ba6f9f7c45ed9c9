#pragma once

#include "core/filtration/filters/filterfile.h"

#include <initializer_list>
#include <string>
#include <utility>

namespace kw::filtration::test {

/// Filter options set by the object names of their controls, as a filter file sets them:
/// {"chkSJSS", "True"}, {"txtSJSS", "2,3"}, {"cmbSHisR3", "2"} (the third window, 3 draws).
inline FilterOptions optionsWith(std::initializer_list<std::pair<std::string, std::string>> controls)
{
    std::string text = "Falconridge\r\n0\r\n";
    for (const auto& [name, value] : controls) {
        text += name + ":" + value + "\r\n";
    }
    return FilterFile::read(text, 0, FilterOptions()).value();
}

} // namespace kw::filtration::test
