#pragma once

#include <QByteArray>
#include <string>

namespace kw::cli {

/// A CSV cell: quoted, with doubled quotes, only when it holds a comma, a quote or a line break.
QByteArray csvField(const std::string& text);

} // namespace kw::cli
