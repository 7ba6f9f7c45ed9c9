#include "app/common/optionsdialog.h"

#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/common/windowlanguage.h"
#include "workspace/workspace.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace kw::app {

OptionsDialog::OptionsDialog(data::Settings& settings, QWidget* parent)
    : QDialog(parent), m_settings(settings), m_languageChoice(new QComboBox(this))
{
    setObjectName(QStringLiteral("optionsDialog"));
    setWindowTitle(tr("Options"));
    m_languageChoice->setObjectName(QStringLiteral("languageChoice"));
    // Each language under its own name, so that its readers find it whatever the window speaks now.
    m_languageChoice->addItem(tr("The system's language"), QString());
    m_languageChoice->addItem(QStringLiteral("English"), QString::fromLatin1(kEnglish));
    for (const ShippedLanguage& language : shippedLanguages()) {
        m_languageChoice->addItem(language.name, language.code);
    }
    m_languageChoice->setCurrentIndex(std::max(0, m_languageChoice->findData(settings.language())));

    auto* note = new QLabel(tr("A new language shows from the next start of the program."), this);
    note->setObjectName(QStringLiteral("languageNote"));
    note->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &OptionsDialog::keepChoice);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("Language:"), m_languageChoice);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addStretch(1);
    layout->addWidget(buttons);
}

void OptionsDialog::keepChoice()
{
    try {
        m_settings.setLanguage(m_languageChoice->currentData().toString());
    } catch (const Failure& error) {
        MessageBoxes::error(this, shownText(error));
        return;
    }
    accept();
}

} // namespace kw::app
