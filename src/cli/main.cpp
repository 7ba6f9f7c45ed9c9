#include "cli/cliapp.h"
#include "cli/paintingapplication.h"

int main(int argc, char** argv)
{
    const auto application = kw::cli::makeApplication(argc, argv);
    return kw::cli::runCli(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
}
