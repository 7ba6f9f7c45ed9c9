#include "workspace/filtration/resultfile.h"

namespace kw::workspace {

bool isTextResult(const QString& path)
{
    return path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

} // namespace kw::workspace
