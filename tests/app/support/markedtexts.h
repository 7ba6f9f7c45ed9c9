#pragma once

#include <QList>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <QTranslator>

class QWidget;

namespace kw::testing {

/// A catalogue for every context, Qt's own included, that gives each text back between two marks:
/// "§Save¶". Under it, a text of the window that shows without the marks never went through tr().
class MarkingTranslator : public QTranslator {
public:
    static constexpr char16_t kOpen = u'\u00a7';  // §
    static constexpr char16_t kClose = u'\u00b6'; // ¶

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
};

/// The marking catalogue installed for as long as it lives.
class MarkingInstalled {
public:
    MarkingInstalled();
    ~MarkingInstalled();
    MarkingInstalled(const MarkingInstalled&) = delete;
    MarkingInstalled& operator=(const MarkingInstalled&) = delete;

private:
    MarkingTranslator m_translator;
};

/// Walks windows for the texts they show a person and keeps those that came through no translation:
/// window titles, menus and their entries, buttons, labels, group and tab titles, tooltips, combo box
/// entries, spin box affixes, grid headings, chart titles and axes, read-only text, the status bar.
/// What is data is skipped: texts without a letter (numbers, dates), what the user types, and the texts
/// and widgets named as data (game names, the manual's pages ...). Grids are read for their headings
/// and their first rows. Only what is visible is walked, menus excepted: they show when opened.
class MarkedTextWalk {
public:
    /// Texts that are names or data wherever they show (a game's name, an address).
    void addDataTexts(const QStringList& texts);
    /// Widgets, by object name, whose texts are data (the date in the status bar).
    void addDataWidgets(const QStringList& objectNames);
    /// Forms of text that are data wherever they show, each matched by the whole text (a number in
    /// scientific notation, a grid's odd/even mark).
    void addDataForms(const QList<QRegularExpression>& forms);

    /// Walks a window and all it holds.
    void walk(const QWidget* window);
    /// Checks one text seen elsewhere (a message, a file dialog's title).
    void check(const QString& where, const QString& text);

    /// "where: text" for each unmarked text, each once, in the order found.
    const QStringList& unmarked() const { return m_unmarked; }
    /// The object names of the windows walked, in the order walked.
    const QStringList& windows() const { return m_windows; }
    /// Whether the text, with its marked parts and data taken out, has a letter left.
    bool isUnmarked(const QString& text) const;

private:
    void walkWidget(const QWidget* widget, const QString& window);

    QStringList m_dataTexts;
    QSet<QString> m_dataWidgets;
    QList<QRegularExpression> m_dataForms;
    QStringList m_unmarked;
    QSet<QString> m_seen;
    QStringList m_windows;
};

} // namespace kw::testing
