#include "app/common/infooptions.h"

#include "workspace/programversion.h"

#include <cstdio>
#include <string_view>

namespace kw::app {

std::optional<int> answerInfoOption(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg(argv[i]);
        if (arg == "--version") {
            std::printf("kestrelwing %s\n", workspace::kProgramVersion);
            return 0;
        }
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: kestrelwing [--app-dir DIR]\n\n"
                        "Starts the Kestrelwing desktop program.\n\n"
                        "  --app-dir DIR  the application folder (by default the program's own folder when\n"
                        "                 it holds a writable data folder, else ~/.local/share/Kestrelwing)\n"
                        "  --version      prints the version\n");
            return 0;
        }
    }
    return std::nullopt;
}

} // namespace kw::app
