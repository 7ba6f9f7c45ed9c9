#pragma once

#include <QWidget>
#include <cstdint>

class QThread;

namespace kw::app {

class AppContext;
class ProgressWindow;
class ResultColumn;
class SelectColumn;

/// The Filtration panel `panelSelect`, worked from left to right: the number pool and selection
/// modes with Select >>, the filters, and the result page by page.
class FiltrationPanel : public QWidget {
    Q_OBJECT

public:
    FiltrationPanel(AppContext& context, QWidget* parent);
    ~FiltrationPanel() override;

    /// Lays the pool out for a newly loaded game: numbers 1..N shown and not selected.
    void resetPool(int ballCount);

    /// Every operation that replaced the combination file ends here: labels, page 1, paging controls.
    void publishResult(std::uint64_t count);
    void ShowResultPage();
    std::uint64_t resultCount() const;

    SelectColumn* selectColumn() const { return m_select; }
    /// The "2) Filter" column, empty until the filter rows move in.
    QWidget* filterColumn() const { return m_filter; }
    ResultColumn* resultColumn() const { return m_result; }
    /// True while Select >> is at work.
    bool isSelecting() const { return m_thread != nullptr; }

signals:
    /// Select >> has ended, with a new result or with a message.
    void selectionEnded();

private:
    void cmdSelectClick();
    void selectionDone(quint64 count);
    void selectionFailed(const QString& message);
    void finishSelection();
    ProgressWindow* progressWindow();

    AppContext& m_context;
    SelectColumn* m_select;
    QWidget* m_filter;
    ResultColumn* m_result;
    ProgressWindow* m_ownProgress = nullptr;
    QThread* m_thread = nullptr;
};

} // namespace kw::app
