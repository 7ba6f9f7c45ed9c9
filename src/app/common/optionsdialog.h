#pragma once

#include <QDialog>

class QComboBox;

namespace kw::data {
class Settings;
}

namespace kw::app {

/// Tools > Options: the language of the window, one of the shipped languages, English or the
/// system's language. The choice is kept in the settings file when OK is pressed and is taken at the
/// next start, as the dialog says: the texts of a running window are set once.
class OptionsDialog : public QDialog {
    Q_OBJECT

public:
    OptionsDialog(data::Settings& settings, QWidget* parent);

    QComboBox* languageChoice() const { return m_languageChoice; }

private:
    /// OK: the choice goes into the settings file; one that cannot be written is said, and the dialog
    /// stays open.
    void keepChoice();

    data::Settings& m_settings;
    QComboBox* m_languageChoice;
};

} // namespace kw::app
