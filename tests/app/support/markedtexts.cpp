/*
 * Finds texts on screen that never passed through the translation catalogue. MarkingTranslator
 * wraps each source text in two marks, so whatever a widget shows outside the marks was not looked
 * up. walk() goes through a window's widgets, walkWidget() picks the texts by widget type, and
 * check() asks isUnmarked() and records what fails. Data texts, widgets and forms must be added
 * before a walk, because check() judges a text at once and does not come back to it. The catalogue
 * must be installed before the texts are fetched, or they carry no marks.
 */
#include "markedtexts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QCalendarWidget>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>

namespace kw::testing {

namespace {

// Enough rows of a grid to meet every kind of cell it has, without reading thousands of draws.
constexpr int kRowsRead = 50;

// A nameless object gives its class alone; a QLabel named "plain" gives "QLabel plain".
QString nameOf(const QObject* object)
{
    const QString name = object->objectName();
    return QLatin1String(object->metaObject()->className()) +
           (name.isEmpty() ? QString() : QLatin1Char(' ') + name);
}

// Takes the tags out of rich text. Otherwise the b of "<b>§Result¶</b>" would count as an unmarked
// letter.
QString plainText(const QString& text)
{
    return Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

} // namespace

// Context and disambiguation are ignored, so a lookup gets its marks whichever class it comes
// from.
QString MarkingTranslator::translate(const char*, const char* sourceText, const char*, int) const
{
    // A null string tells Qt that this catalogue has no translation.
    if (!sourceText) {
        return {};
    }
    // Placeholders stay in the text, so values filled in later land between the marks: "§Kept %1
    // of %2¶" becomes "§Kept 5 of 7¶".
    return QChar(kOpen) + QString::fromUtf8(sourceText) + QChar(kClose);
}

MarkingInstalled::MarkingInstalled()
{
    // Qt asks the translator installed last before the others, so the marks win over catalogues
    // installed earlier.
    QCoreApplication::installTranslator(&m_translator);
}

MarkingInstalled::~MarkingInstalled()
{
    // m_translator is destroyed after this body, so the application lets go of it while it is
    // still whole.
    QCoreApplication::removeTranslator(&m_translator);
}

// May be called repeatedly, as the whole list is sorted again each time. Were "Lotto" taken out
// before "Lotto Plus", the letters of "Plus" would remain and be reported.
void MarkedTextWalk::addDataTexts(const QStringList& texts)
{
    for (const QString& text : texts) {
        if (!text.isEmpty() && !m_dataTexts.contains(text)) {
            m_dataTexts << text;
        }
    }
    // The longest first, so that a name that holds a shorter one goes whole.
    std::sort(m_dataTexts.begin(), m_dataTexts.end(),
              [](const QString& a, const QString& b) { return a.size() > b.size(); });
}

void MarkedTextWalk::addDataWidgets(const QStringList& objectNames)
{
    for (const QString& name : objectNames) {
        m_dataWidgets.insert(name);
    }
}

void MarkedTextWalk::addDataForms(const QList<QRegularExpression>& forms)
{
    for (const QRegularExpression& form : forms) {
        // Anchoring makes a form cover the whole text: "2O/4E" is data, "Odd 2O/4E" is not. Only
        // the pattern string is carried over, so an option has to be written inside it.
        m_dataForms << QRegularExpression(QRegularExpression::anchoredPattern(form.pattern()));
    }
}

bool MarkedTextWalk::isUnmarked(const QString& text) const
{
    // The forms are tried on the text before tags and marks are taken out; only the blanks around
    // it are dropped.
    const QString trimmed = text.trimmed();
    if (std::any_of(m_dataForms.begin(), m_dataForms.end(),
                    [&](const QRegularExpression& form) { return form.match(trimmed).hasMatch(); })) {
        return false;
    }
    // Gathers what lies outside the marks. "§Kept¶ 5 of 7" leaves " 5 of 7", and the letters of
    // "of" make it unmarked. Depth is counted because a marked text may be filled into another
    // marked one.
    QString rest;
    int depth = 0;
    for (const QChar c : plainText(text)) {
        if (c == QChar(MarkingTranslator::kOpen)) {
            ++depth;
        } else if (c == QChar(MarkingTranslator::kClose) && depth > 0) {
            // A closing mark with none open goes to the rest instead of making the depth negative;
            // it is no letter, so it does not change the answer.
            --depth;
        } else if (depth == 0) {
            rest += c;
        }
    }
    for (const QString& data : m_dataTexts) {
        // A space keeps the pieces on either side from joining into another data text.
        rest.replace(data, QStringLiteral(" "));
    }
    return std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

void MarkedTextWalk::check(const QString& where, const QString& text)
{
    if (text.isEmpty() || !isUnmarked(text)) {
        return;
    }
    // Line breaks and runs of blanks become single spaces, so an entry stays on one line.
    QString shown = plainText(text).simplified();
    if (shown.size() > 120) {
        // 117 characters and three dots make 120.
        shown = shown.left(117) + QStringLiteral("...");
    }
    // The place is part of the entry: one text in two widgets is listed twice, while walking the
    // same window again adds nothing.
    const QString entry = where + QStringLiteral(": \"") + shown + QLatin1Char('"');
    if (!m_seen.contains(entry)) {
        m_seen.insert(entry);
        m_unmarked << entry;
    }
}

void MarkedTextWalk::walk(const QWidget* window)
{
    const QString name = window->objectName().isEmpty() ? nameOf(window) : window->objectName();
    m_windows << name;
    check(name + QStringLiteral(" window title"), window->windowTitle());
    // findChildren() does not return the window itself, so its own texts are read here.
    walkWidget(window, name);
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        bool data = false;
        // The parents are tried as well, so naming a container as data leaves out what it holds.
        // The window itself is not tried.
        for (const QWidget* up = widget; up && up != window && !data; up = up->parentWidget()) {
            // A calendar's month and day names are the locale's.
            data = m_dataWidgets.contains(up->objectName()) || qobject_cast<const QCalendarWidget*>(up);
        }
        if (data) {
            continue;
        }
        // A menu shows when it is opened; a window of its own (a dialog made once) is walked when shown.
        if (const auto* menu = qobject_cast<const QMenu*>(widget)) {
            check(name + QLatin1Char(' ') + nameOf(menu), menu->title());
            for (const QAction* action : menu->actions()) {
                check(name + QLatin1Char(' ') + nameOf(menu) + QStringLiteral(" entry"), action->text());
            }
            continue;
        }
        // isVisibleTo() tells whether the widget would show if the window did. A window not yet
        // shown can therefore be walked, while tab pages that are not in front are passed over.
        if (!widget->isWindow() && widget->isVisibleTo(window)) {
            walkWidget(widget, name);
        }
    }
}

// The tooltip is read for any widget; after that the first type that fits decides which other
// texts are read.
void MarkedTextWalk::walkWidget(const QWidget* widget, const QString& window)
{
    const QString where = window + QLatin1Char(' ') + nameOf(widget);
    check(where + QStringLiteral(" tooltip"), widget->toolTip());
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        check(where, label->text());
    } else if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
        check(where, button->text());
    } else if (const auto* group = qobject_cast<const QGroupBox*>(widget)) {
        check(where, group->title());
    } else if (const auto* tabs = qobject_cast<const QTabBar*>(widget)) {
        for (int i = 0; i < tabs->count(); ++i) {
            check(where, tabs->tabText(i));
            check(where + QStringLiteral(" tooltip"), tabs->tabToolTip(i));
        }
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
        // What is typed is the user's; what the field says while empty is the program's.
        check(where + QStringLiteral(" placeholder"), edit->placeholderText());
    } else if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
        // The entries of an editable box may be the user's own, so only fixed lists are read.
        if (!combo->isEditable()) {
            for (int i = 0; i < combo->count(); ++i) {
                check(where, combo->itemText(i));
            }
        }
    } else if (const auto* spin = qobject_cast<const QSpinBox*>(widget)) {
        // The number between prefix and suffix is data and stays out.
        check(where, spin->prefix() + spin->suffix());
        check(where, spin->specialValueText());
    } else if (const auto* doubleSpin = qobject_cast<const QDoubleSpinBox*>(widget)) {
        check(where, doubleSpin->prefix() + doubleSpin->suffix());
    } else if (const auto* text = qobject_cast<const QTextEdit*>(widget)) {
        // A report in a read-only field is the program's; what an editable one holds, the user's.
        if (text->isReadOnly()) {
            check(where, text->toPlainText());
        }
    } else if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) {
        if (plain->isReadOnly()) {
            check(where, plain->toPlainText());
        }
    } else if (const auto* view = qobject_cast<const QAbstractItemView*>(widget);
               view && !qobject_cast<const QHeaderView*>(widget)) {
        // A grid's headings are read with its cells.
        const QAbstractItemModel* model = view->model();
        // Null for lists and trees, which then have no hidden columns to skip and have their
        // headings read without asking whether a header shows.
        const auto* table = qobject_cast<const QTableView*>(view);
        if (model) {
            // Limits cells and row headings alike; the columns are not limited.
            const int rows = std::min(model->rowCount(), kRowsRead);
            for (int column = 0; column < model->columnCount(); ++column) {
                if (table && table->isColumnHidden(column)) {
                    continue;
                }
                if (!table || table->horizontalHeader()->isVisible()) {
                    check(where + QStringLiteral(" heading"),
                          model->headerData(column, Qt::Horizontal).toString());
                    check(where + QStringLiteral(" heading tooltip"),
                          model->headerData(column, Qt::Horizontal, Qt::ToolTipRole).toString());
                }
                for (int row = 0; row < rows; ++row) {
                    check(where + QStringLiteral(" cell"), model->index(row, column).data().toString());
                }
            }
            if (table && table->verticalHeader()->isVisible()) {
                for (int row = 0; row < rows; ++row) {
                    check(where + QStringLiteral(" row heading"),
                          model->headerData(row, Qt::Vertical).toString());
                }
            }
        }
    } else if (const auto* chartView = qobject_cast<const QChartView*>(widget)) {
        const QChart* chart = chartView->chart();
        check(where + QStringLiteral(" title"), chart->title());
        for (const QAbstractAxis* axis : chart->axes()) {
            check(where + QStringLiteral(" axis"), axis->titleText());
        }
        // A hidden legend still has markers, whose labels nobody sees.
        if (chart->legend()->isVisible()) {
            for (const QLegendMarker* marker : chart->legend()->markers()) {
                check(where + QStringLiteral(" legend"), marker->label());
            }
        }
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(widget)) {
        // Only the titles on the bar; the entries are read where walk() meets the menus.
        for (const QAction* action : bar->actions()) {
            check(where, action->text());
        }
    } else if (const auto* toolbar = qobject_cast<const QToolBar*>(widget)) {
        // Its name shows in the window's own menu of toolbars.
        check(where, toolbar->windowTitle());
    } else if (const auto* status = qobject_cast<const QStatusBar*>(widget)) {
        check(where, status->currentMessage());
    } else if (const auto* progress = qobject_cast<const QProgressBar*>(widget)) {
        check(where, progress->text());
    }
}

} // namespace kw::testing
