#include "app/common/helpwindow.h"

#include "app/common/screenfit.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kw::app {

HelpWindow::HelpWindow(const QString& indexPage, QWidget* parent)
    : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("TfrmHelp"));
    setWindowTitle(QStringLiteral("Kestrelwing Help"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links to other pages of the manual open here; a web address opens in the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({QFileInfo(indexPage).absolutePath()});
    m_browser->setSource(QUrl::fromLocalFile(indexPage));
    auto* back = new QPushButton(QStringLiteral("Back"), this);
    back->setObjectName(QStringLiteral("cmdHelpBack"));
    back->setAutoDefault(false);
    auto* home = new QPushButton(QStringLiteral("Contents"), this);
    home->setObjectName(QStringLiteral("cmdHelpHome"));
    home->setAutoDefault(false);
    connect(back, &QPushButton::clicked, m_browser, &QTextBrowser::backward);
    connect(home, &QPushButton::clicked, m_browser, &QTextBrowser::home);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QPushButton::setEnabled);
    back->setEnabled(false);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(home);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(m_browser, 1);
    resizeToFit(*this, {760, 620});
}

} // namespace kw::app
