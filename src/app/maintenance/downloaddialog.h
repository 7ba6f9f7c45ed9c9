#pragma once

#include "core/model/expected.h"
#include "workspace/operations/drawdownload.h"

#include <QDialog>
#include <memory>

class QLabel;

namespace kw::app {

class AppContext;
class JobRunner;

/// The Data Download window `TfrmDataDown`: asks the download service for the current game's draws
/// newer than the newest stored one and adds them, waiting for the feed on a worker thread. Made for
/// each use; when it closes after the draws changed, the main window reloads.
class DownloadDialog : public QDialog {
    Q_OBJECT

public:
    DownloadDialog(AppContext& context, QWidget* parent);
    ~DownloadDialog() override;

    bool drawsChanged() const { return m_drawsChanged; }
    bool isDownloading() const;
    /// The feed is waited for 13 ticks of this many milliseconds (1500 unless set); shorter ticks let
    /// tests reach the time limit quickly.
    void setTickInterval(int milliseconds) { m_tickInterval = milliseconds; }

    /// Ends a download under way: nothing more is written.
    void done(int result) override;

signals:
    /// The window closed after a reply of the feed: `added` draws were added (perhaps none).
    void closedAfterChange(int added);

protected:
    void showEvent(QShowEvent* event) override;

private:
    /// OK: a new request, which ends the one under way.
    void startDownload();
    /// The feed replied: its draws are being stored, which changes the draws as far as the main window
    /// is concerned, even for a reply without draws.
    void showStoring();
    void showOutcome(const Expected<workspace::FeedDownload>& download);
    void giveUp(const QString& message);

    AppContext& m_context;
    QLabel* m_statusLabel;
    QLabel* m_bonusCountLabel;
    std::unique_ptr<JobRunner> m_runner;
    int m_tickInterval = 1500;
    int m_added = 0;
    bool m_drawsChanged = false;
};

} // namespace kw::app
