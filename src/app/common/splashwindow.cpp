#include "app/common/splashwindow.h"

#include "app/common/brandpictures.h"
#include "workspace/programversion.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

namespace kw::app {

bool SplashFade::tick()
{
    if (m_ticks >= kHoldTicks) {
        m_opacity -= kStep;
    }
    ++m_ticks;
    return m_ticks >= kLastTick;
}

SplashWindow::SplashWindow(const QString& picturePath)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_pictureLabel(new QLabel(this)), m_fadeTimer(new QTimer(this))
{
    setObjectName(QStringLiteral("TfrmFlash"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(350, 210);
    m_pictureLabel->setObjectName(QStringLiteral("imgLogo"));
    m_pictureLabel->setGeometry(0, 0, 350, 210);
    const QImage picture = loadOrCreatePicture(picturePath, drawSplashPicture);
    if (!picture.isNull()) {
        m_pictureLabel->setPixmap(QPixmap::fromImage(picture));
        m_pictureLabel->resize(picture.size());
    }
    auto* version = new QLabel(tr("Version: %1").arg(QLatin1String(workspace::kProgramVersion)), this);
    version->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
    version->move(8, 210 - version->sizeHint().height() - 6);

    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        move(screen->geometry().center() - rect().center());
    }
    m_fadeTimer->setObjectName(QStringLiteral("timInit"));
    m_fadeTimer->setInterval(40);
    connect(m_fadeTimer, &QTimer::timeout, this, &SplashWindow::timInitTimer);
}

void SplashWindow::startFading()
{
    m_fade = SplashFade();
    m_fadeTimer->start();
}

void SplashWindow::timInitTimer()
{
    const bool last = m_fade.tick();
    setWindowOpacity(m_fade.opacity() / 255.0);
    if (last) {
        m_fadeTimer->stop();
        hide();
        close();
    }
}

} // namespace kw::app
