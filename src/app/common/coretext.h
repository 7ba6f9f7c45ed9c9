#pragma once

#include "core/model/failure.h"
#include "core/model/windowtext.h"

#include <QString>

namespace kw::app {

/// The one place where a text of the core is put into the user's language to be shown: a marked
/// source under its context, then its values in place of %1, %2 ...; a value that is a number as the
/// core writes it for a person ("4,256", "0.75") in the form of the user's locale, where that is not
/// English.
QString shownText(const TextSource& source);
QString shownText(const WindowText& text);
/// A number as the core writes it for a person ("4,256", "41.2", "12.24%"), in the form of the user's
/// locale where that is not English ("4.256", "41,2", "12,24%" in German); any other text as it is.
/// Plain whole numbers without a group separator stay as they are: they may be years or draw numbers.
std::string shownNumber(const std::string& value);
/// A failure's message as the window shows it: translated where the core made it as a WindowText,
/// else its English as it stands.
QString shownText(const Failure& failure);

} // namespace kw::app
