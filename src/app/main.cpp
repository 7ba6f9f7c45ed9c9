#include "app/common/appcontext.h"
#include "app/common/splashwindow.h"
#include "app/mainwindow/mainwindow.h"
#include "data/apppaths.h"

#include <QApplication>
#include <QTimer>
#include <memory>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QString folder =
        kw::data::AppPaths::rootFromArguments(QApplication::arguments(), QApplication::applicationDirPath());
    const kw::data::AppPaths paths(folder);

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
