#include "app/common/helpwindow.h"

#include "app/common/screenfit.h"

#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace kw::app {

HelpWindow::HelpWindow(const QString& indexPage, QWidget* parent, const QString& whyMissing)
    : QDialog(parent), m_browser(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("TfrmHelp"));
    setWindowTitle(tr("Kestrelwing Help"));
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_browser->setObjectName(QStringLiteral("helpBrowser"));
    // Links to other pages of the manual open here; a web address opens in the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    m_browser->setSearchPaths({QFileInfo(indexPage).absolutePath()});
    if (QFileInfo(indexPage).isFile()) {
        m_browser->setSource(QUrl::fromLocalFile(indexPage));
    } else {
        // Never a blank window: without its pages the window says where they should be.
        m_browser->setHtml(
            tr("<h2>The manual is missing</h2><p>Its pages belong in the folder <b>%1</b>, "
               "which has no <b>%2</b>.</p><p>%3</p>")
                .arg(QDir::toNativeSeparators(QFileInfo(indexPage).absolutePath()).toHtmlEscaped(),
                     QFileInfo(indexPage).fileName().toHtmlEscaped(), whyMissing.toHtmlEscaped()));
    }
    auto* back = new QPushButton(tr("Back"), this);
    back->setObjectName(QStringLiteral("cmdHelpBack"));
    back->setAutoDefault(false);
    auto* home = new QPushButton(tr("Contents"), this);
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
