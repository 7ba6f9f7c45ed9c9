#include "app/common/appcontext.h"
#include "app/common/bundledhelp.h"
#include "app/common/infooptions.h"
#include "app/common/instancelock.h"
#include "app/common/messageboxes.h"
#include "app/common/splashwindow.h"
#include "app/common/windowlanguage.h"
#include "app/mainwindow/mainwindow.h"
#include "core/filtration/combinations/scratchfile.h"
#include "core/model/failure.h"
#include "workspace/appfolder.h"
#include "workspace/workspace.h"

#include <QApplication>
#include <QFileInfo>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <memory>

int main(int argc, char** argv)
{
    if (const std::optional<int> status = kw::app::answerInfoOption(argc, argv)) {
        return *status;
    }
    kw::filtration::removeScratchFilesOnSignals();
    QApplication application(argc, argv);
    // The name of the installed menu entry and icon, so that the desktop shows the window as theirs.
    QGuiApplication::setDesktopFileName(QStringLiteral("org.kestrelwing.Kestrelwing"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("org.kestrelwing.Kestrelwing")));

    const auto choice = kw::workspace::AppFolderChoice::choose(
        kw::workspace::AppPaths::appDirArgument(QApplication::arguments()),
        QApplication::applicationDirPath());
    const QString folder = choice.folder();
    const kw::workspace::AppPaths paths(folder);
    // The language is set before the first text is: the choice of the settings file, else the system's.
    const kw::app::WindowLanguage language(
        kw::app::chooseLanguage(kw::data::Settings(paths.settingsFile()).language(),
                                QLocale::system().uiLanguages()),
        kw::app::catalogueFolders(QApplication::applicationDirPath()));
    // The lock is held before anything else in the folder is read or written.
    kw::app::InstanceLock lock(paths);
    if (!lock.claim()) {
        return 1;
    }
    const auto sayFailure = [](const kw::Failure& error) {
        kw::app::MessageBoxes::error(nullptr, QString::fromStdString(error.message()));
    };
    try {
        choice.prepare();
    } catch (const kw::Failure& error) {
        sayFailure(error);
    }
    try {
        // Every folder, a new one too, gets the manual the Help menu opens.
        kw::app::installBundledHelp(QFileInfo(paths.helpIndex()).absolutePath());
    } catch (const kw::Failure& error) {
        sayFailure(error);
    }

    auto* splash = new kw::app::SplashWindow(paths.splashPicture());
    splash->show();
    splash->repaint();

    std::unique_ptr<kw::app::AppContext> context;
    std::unique_ptr<kw::app::MainWindow> window;
    // The splash stays alone on screen for half a second; a timer keeps it painted meanwhile.
    QTimer::singleShot(500, [&] {
        QApplication::setApplicationName(QStringLiteral("Kestrelwing"));
        context = std::make_unique<kw::app::AppContext>(folder);
        window = std::make_unique<kw::app::MainWindow>(*context);
        window->show();
        splash->raise();
        splash->startFading();
    });
    const int result = QApplication::exec();
    window.reset();
    return result;
}
