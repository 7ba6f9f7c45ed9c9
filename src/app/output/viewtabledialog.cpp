#include "app/output/viewtabledialog.h"

#include "app/common/filedialogs.h"
#include "app/common/userfiles.h"
#include "app/output/gridreports.h"
#include "app/output/printpreview.h"
#include "app/views/gridlayout.h"
#include "app/views/viewtablemodel.h"
#include "core/output/gridtext.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace kw::app {

ViewTableDialog::ViewTableDialog(const QString& title, views::ViewTable table, QWidget* parent)
    : QDialog(parent), m_grid(new QTableView(this)), m_model(new ViewTableModel(this))
{
    setWindowTitle(title);
    m_grid->setObjectName(QStringLiteral("tsReport"));
    setUpViewGrid(*m_grid, 36, 18);
    m_model->setBaseFont(m_grid->font());
    m_model->setTable(std::move(table));
    m_grid->setModel(m_model);
    m_grid->verticalHeader()->hide();
    applyColumnLayout(*m_grid, m_model->table());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    QPushButton* save = buttons->addButton(QStringLiteral("Save"), QDialogButtonBox::ActionRole);
    save->setObjectName(QStringLiteral("cmdReportSave"));
    connect(save, &QPushButton::clicked, this, &ViewTableDialog::save);
    QPushButton* print = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("cmdReportPrint"));
    connect(print, &QPushButton::clicked, this, &ViewTableDialog::print);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_grid, 1);
    layout->addWidget(buttons);

    int width = 0;
    for (const views::ViewColumn& column : m_model->table().columns()) {
        width += column.visible ? column.width : 0;
    }
    const int rows = std::min(m_model->table().rowCount(), 24);
    resize(width + 40, 36 + 18 * rows + 90);
}

const views::ViewTable& ViewTableDialog::table() const
{
    return m_model->table();
}

void ViewTableDialog::save()
{
    const QString name = FileDialogs::saveFileName(this, QStringLiteral("Save"), QStringLiteral("*.csv"),
                                                   QStringLiteral("csv"));
    if (!name.isEmpty()) {
        UserFiles::write(this, name, output::gridText(m_model->table()));
    }
}

void ViewTableDialog::print()
{
    PrintPreview::show(this, output::layoutGridReport(GridReports::allRows(*m_grid, windowTitle(), false)));
}

} // namespace kw::app
