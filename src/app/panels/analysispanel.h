#pragma once

#include "app/output/shownview.h"
#include "core/model/expected.h"
#include "core/views/viewcodes.h"
#include "workspace/viewbuilder.h"

#include <QWidget>
#include <map>
#include <optional>

class QAbstractButton;
class QRadioButton;
class QTabWidget;
class QVBoxLayout;

namespace kw::app {

class AppContext;
class RangeSelector;
struct ViewButton;

/// A panel of one family of analysis views: the view itself on the left, and a column of options
/// on the right with one radio button per view and, for most families, a date range.
class AnalysisPanel : public QWidget, public ShownView {
    Q_OBJECT

public:
    AnalysisPanel(AppContext& context, views::ViewFamily family, QWidget* parent);

    views::ViewFamily family() const { return m_family; }

    /// The view of the first selected radio button in the toolbar's fixed test order; nothing when
    /// none is selected.
    std::optional<views::ViewCode> selectedView() const;
    QRadioButton* radioButton(views::ViewCode view) const;
    /// Null for the families without a date range.
    RangeSelector* rangeSelector() const { return m_range; }

    /// What a view's radio button does when clicked: it becomes the only selected button of the
    /// family, the view code is set and the view is built. A failure is reported and leaves the codes set.
    /// Only the buttons of the views the current game has show; a view it has not (a second drum's,
    /// after a switch to a game without one) gives way to the family's first view.
    void buildView(views::ViewCode view);

signals:
    /// The user picked another date in the panel's range.
    void rangeEdited();

protected:
    /// Builds the view into the panel's grid or chart; a failure leaves what is on show.
    virtual Expected<void> build(views::ViewCode view) = 0;

    AppContext& context() { return m_context; }
    const AppContext& context() const { return m_context; }

    /// The request for the view on the current game, over the panel's date range.
    workspace::ViewRequest viewRequest(views::ViewCode view) const;
    /// The grid or the chart the request asks for, from the one view builder.
    Expected<views::ViewTable> builtTable(const workspace::ViewRequest& request);
    Expected<views::ChartSpec> builtChart(const workspace::ViewRequest& request);

    /// Puts the view (grid or chart) on the left; it takes all the room the option column leaves.
    void setViewArea(QWidget* area);
    /// The right-hand option column, to which a panel adds its groups from top to bottom.
    QVBoxLayout* optionColumn() const { return m_options; }

    /// The radio buttons of the family in one group box (families without tabs).
    QWidget* makeRadioGroup(const QString& objectName, const QString& title);
    /// The radio buttons of the family on tabs "1", "2" ... whose pages are named `pagePrefix` + n.
    QTabWidget* makeRadioTabs(const QString& objectName, const QString& pagePrefix);
    /// The page of tab n (from 1) that makeRadioTabs made; null for none.
    QWidget* radioTabPage(int tab) const;
    /// The family's date range, pair `pairNumber`, in a group box of this name.
    RangeSelector* makeRangeSelector(int pairNumber, const QString& groupName);

private:
    QRadioButton* makeRadio(const ViewButton& button, QWidget* parent);
    /// Shows the buttons of the views the current game has and hides the others.
    void showButtonsOfGame();

    AppContext& m_context;
    views::ViewFamily m_family;
    std::map<views::ViewCode, QRadioButton*> m_radios;
    std::map<int, QWidget*> m_tabPages;
    RangeSelector* m_range = nullptr;
    QVBoxLayout* m_options;
    QWidget* m_viewArea = nullptr;
};

} // namespace kw::app
