#include "cli/userfiles.h"

#include "cli/commandcontext.h"
#include "core/filtration/filters/filterfile.h"

namespace kw::cli {

filtration::FilterOptions filterOptionsOf(const QString& path, const GameShape& shape)
{
    const QByteArray text = CommandContext::readFile(path);
    Expected<filtration::FilterOptions> options = filtration::FilterFile::read(
        std::string_view(text.constData(), std::size_t(text.size())), shape, filtration::FilterOptions());
    if (!options) {
        throw Failure(QStringLiteral("%1: %2").arg(path, QString::fromStdString(options.message())));
    }
    return std::move(*options);
}

} // namespace kw::cli
