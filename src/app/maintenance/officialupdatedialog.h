#pragma once

#include "app/common/jobrunner.h"
#include "core/model/expected.h"
#include "workspace/operations/officialupdate.h"

#include <QDialog>
#include <QStringList>
#include <atomic>
#include <memory>
#include <vector>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace kw::app {

class AppContext;

/// Tools > Update from Official Results: fetches the results of the current game, or of every game
/// with a source, from the lottery operators' sites on a worker thread, stores the draws the games
/// lack, and says per game what it did ("Lotto 6/49: added 52 draws"), and the gap an update leaves.
/// "From a file..." reads a results file saved from the operator's site instead, which the dialog
/// offers when a site cannot be reached. While it runs, the bar shows how far it is (for CAIXA's
/// service, the share of the concursos read), Stop ends it storing what it has read, and Cancel ends
/// it storing nothing. Made for each use.
class OfficialUpdateDialog : public QDialog {
    Q_OBJECT

public:
    OfficialUpdateDialog(AppContext& context, QWidget* parent);

    /// Starts the update of the chosen games; the summary follows when it is over.
    void startUpdate();
    /// "From a file...": imports a results file saved from the operator's site into the current game,
    /// the way when the site cannot be reached.
    void importFromFile();
    bool isUpdating() const { return m_runner.isBusy(); }
    /// One line per game, as shown.
    QString summary() const;

    void reject() override;

signals:
    /// An update is over; `summary` joins its lines with "; ". `drawsAdded` when any game got draws.
    void updated(const QString& summary, bool drawsAdded);

private:
    /// One line per game: what its update stored, or why it stored nothing.
    void showOutcome(const Expected<std::vector<workspace::GameUpdate>>& updates);
    void finish(const QStringList& lines, bool drawsAdded);
    /// How to update the game from a file when its site gave no results.
    QString fileRouteFor(const Game& game, const QString& sourceUrl) const;
    void setBusy(bool busy);

    AppContext& m_context;
    JobRunner m_runner;
    QRadioButton* m_currentGame;
    QRadioButton* m_allGames;
    QProgressBar* m_progress;
    QPlainTextEdit* m_summary;
    QPushButton* m_update;
    QPushButton* m_fromFile;
    QPushButton* m_stop;
    QPushButton* m_close;
    /// Set by Stop: the update under way stores what it has read and says what it left.
    std::shared_ptr<std::atomic<bool>> m_stopWanted = std::make_shared<std::atomic<bool>>(false);
    bool m_currentHasSource = false;
};

} // namespace kw::app
