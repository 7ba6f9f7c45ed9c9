#pragma once

#include <QDialog>

class QTextBrowser;

namespace kw::app {

/// The manual inside the program, "Kestrelwing Help": the help folder's pages in a browser of its
/// own, whose links are followed inside it, so that help needs no web browser. Without its first
/// page the window says which folder lacks the manual, and `whyMissing` when it is given.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    HelpWindow(const QString& indexPage, QWidget* parent, const QString& whyMissing = QString());

    QTextBrowser* browser() const { return m_browser; }

private:
    QTextBrowser* m_browser;
};

} // namespace kw::app
