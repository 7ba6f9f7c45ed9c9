#include "core/filtration/combinations/fileerror.h"

#include "core/model/failure.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

namespace kw::filtration {

void throwFileError(const std::string& action, const std::filesystem::path& path, int error)
{
    throw Failure(action + " " + path.string() + ": " +
                  std::generic_category().message(error != 0 ? error : EIO));
}

} // namespace kw::filtration
