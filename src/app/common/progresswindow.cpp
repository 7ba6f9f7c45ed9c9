#include "app/common/progresswindow.h"

#include <QLabel>
#include <QProgressBar>
#include <QVBoxLayout>

namespace kw::app {

ProgressWindow::ProgressWindow(QWidget* owner)
    : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_labState(new QLabel(QStringLiteral("Selecting..."), this)), m_prgBar(new QProgressBar(this))
{
    setObjectName(QStringLiteral("TfrmProcess"));
    setModal(false);
    setFixedSize(409, 73);
    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setGeometry(0, 0, 409, 73);
    m_labState->setObjectName(QStringLiteral("labState"));
    m_prgBar->setObjectName(QStringLiteral("prgBar"));
    m_prgBar->setRange(0, 100);
    m_prgBar->setValue(0);
    auto* layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 8, 12, 10);
    layout->addWidget(m_labState);
    layout->addWidget(m_prgBar);
}

void ProgressWindow::begin(const QString& caption)
{
    m_prgBar->setValue(0);
    m_labState->setText(caption);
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
    m_prgBar->setValue(qBound(0, percent, 100));
}

void ProgressWindow::end()
{
    m_prgBar->setValue(100);
    if (QWidget* owner = parentWidget()) {
        owner->setEnabled(true);
    }
    close();
}

QString ProgressWindow::caption() const
{
    return m_labState->text();
}

int ProgressWindow::percent() const
{
    return m_prgBar->value();
}

} // namespace kw::app
