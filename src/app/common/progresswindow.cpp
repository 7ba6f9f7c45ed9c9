#include "app/common/progresswindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kw::app {

ProgressWindow::ProgressWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_captionLabel(new QLabel(tr("Selecting..."), this)), m_progressBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TfrmProcess"));
    setModal(false);
    setFixedSize(409, 73);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(0, 0, 409, 73);
    m_captionLabel->setObjectName(QStringLiteral("labState"));
    m_progressBar->setObjectName(QStringLiteral("prgBar"));
    m_progressBar->setRange(0, 100);
    m_progressBar->setValue(0);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(m_captionLabel);
    layout->addWidget(m_progressBar);
}

void ProgressWindow::begin(const QString& caption)
{
    m_progressBar->setValue(0);
    m_captionLabel->setText(caption);
    if (QWidget* owner = parentWidget()) {
        move(owner->geometry().center() - rect().center());
        owner->setEnabled(false);
    }
    // The owner is disabled, the window itself must stay enabled to repaint.
    setEnabled(true);
    show();
}

void ProgressWindow::setPercent(int percent)
{
    m_progressBar->setValue(qBound(0, percent, 100));
}

void ProgressWindow::end()
{
    m_progressBar->setValue(100);
    if (QWidget* owner = parentWidget()) {
        owner->setEnabled(true);
    }
    close();
}

QString ProgressWindow::caption() const
{
    return m_captionLabel->text();
}

int ProgressWindow::percent() const
{
    return m_progressBar->value();
}

} // namespace kw::app
