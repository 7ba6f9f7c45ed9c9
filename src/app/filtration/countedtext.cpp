#include "app/filtration/countedtext.h"

namespace kw::app {

QString countedText(std::uint64_t count, const QString& one, const QString& many)
{
    return QStringLiteral("%L1 %2").arg(count).arg(count == 1 ? one : many);
}

} // namespace kw::app
