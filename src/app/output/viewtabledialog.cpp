#include "app/output/viewtabledialog.h"

#include "app/common/filedialogs.h"
#include "app/common/userfiles.h"
#include "app/output/gridreports.h"
#include "app/output/printpreview.h"
#include "app/views/gridlayout.h"
#include "app/views/viewtablemodel.h"
#include "app/views/viewtexts.h"
#include "core/output/gridtext.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kw::app {

ViewTableDialog::ViewTableDialog(const QString& title, views::ViewTable table, QWidget* parent)
    : QDialog(parent), m_grid(new QTableView(this)), m_model(new ViewTableModel(this)),
      m_note(new QLabel(this)), m_buttons(new QDialogButtonBox(QDialogButtonBox::Close, this)),
      m_column(new QVBoxLayout(this))
{
    setWindowTitle(title);
    m_grid->setObjectName(QStringLiteral("tsReport"));
    setUpViewGrid(*m_grid, 36, 18);
    m_model->setBaseFont(m_grid->font());
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    m_note->setObjectName(QStringLiteral("reportNote"));
    m_note->setWordWrap(true);
    setTable(std::move(table));

    m_save = addButton(tr("Save"), QStringLiteral("cmdReportSave"));
    connect(m_save, &QPushButton::clicked, this, &ViewTableDialog::save);
    m_print = addButton(tr("Print"), QStringLiteral("cmdReportPrint"));
    connect(m_print, &QPushButton::clicked, this, &ViewTableDialog::print);
    connect(m_buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_column->addWidget(m_grid, 1);
    m_column->addWidget(m_note);
    m_column->addWidget(m_buttons);

    int width = 0;
    for (const views::ViewColumn& column : m_model->table().columns()) {
        width += column.visible ? column.width : 0;
    }
    const int rows = std::min(m_model->table().rowCount(), 24);
    const int note = m_note->isHidden() ? 0 : m_note->heightForWidth(width) + m_column->spacing();
    resize(width + 40, 36 + 18 * rows + 90 + note);
}

const views::ViewTable& ViewTableDialog::table() const
{
    return m_table;
}

void ViewTableDialog::setTable(views::ViewTable table)
{
    views::ViewTable shown = table;
    setTable(std::move(table), std::move(shown));
}

void ViewTableDialog::setTable(views::ViewTable table, views::ViewTable shown)
{
    m_table = std::move(table);
    m_note->setText(shownNote(shown));
    m_note->setVisible(!shown.note().empty());
    m_model->setTable(std::move(shown));
    applyColumnLayout(*m_grid, m_model->table());
}

QPushButton* ViewTableDialog::addButton(const QString& text, const QString& objectName)
{
    QPushButton* button = m_buttons->addButton(text, QDialogButtonBox::ActionRole);
    button->setObjectName(objectName);
    return button;
}

void ViewTableDialog::setOutputEnabled(bool enabled)
{
    m_save->setEnabled(enabled);
    m_print->setEnabled(enabled);
}

void ViewTableDialog::save()
{
    const QString name =
        FileDialogs::saveFileName(this, tr("Save"), QStringLiteral("*.csv"), QStringLiteral("csv"));
    if (!name.isEmpty()) {
        UserFiles::write(this, name, output::gridText(m_table));
    }
}

void ViewTableDialog::print()
{
    PrintPreview::show(this, output::layoutGridReport(GridReports::allRows(*m_grid, windowTitle(), false)));
}

} // namespace kw::app
