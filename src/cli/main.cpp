#include "cli/cliapp.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    return kw::cli::runCli(QCoreApplication::arguments().mid(1), QCoreApplication::applicationDirPath());
}
