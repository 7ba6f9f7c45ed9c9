#include "app/panels/analysispanel.h"

#include "app/common/appcontext.h"
#include "app/common/coretext.h"
#include "app/common/messageboxes.h"
#include "app/panels/rangeselector.h"
#include "app/panels/viewbuttons.h"
#include "workspace/text.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace kw::app {

namespace {

constexpr int kOptionColumnWidth = 184;

/// The grid or the chart that the family of the request's view builds.
template <class View>
Expected<View> builtAs(workspace::Workspace& workspace, const workspace::ViewRequest& request)
{
    Expected<workspace::BuiltView> built = workspace::buildView(workspace, request);
    if (!built)
        return built.failure();
    return std::get<View>(std::move(*built));
}

} // namespace

AnalysisPanel::AnalysisPanel(AppContext& context, views::ViewFamily family, QWidget* parent)
    : QWidget(parent), m_context(context), m_family(family), m_options(new QVBoxLayout)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(8, 8, 6, 6);
    layout->setSpacing(10);
    auto* column = new QWidget(this);
    column->setFixedWidth(kOptionColumnWidth);
    column->setLayout(m_options);
    m_options->setContentsMargins(0, 0, 0, 0);
    layout->addStretch(1);
    layout->addWidget(column);
}

void AnalysisPanel::setViewArea(QWidget* area)
{
    auto* layout = static_cast<QHBoxLayout*>(this->layout());
    if (m_viewArea) {
        layout->removeWidget(m_viewArea);
    } else {
        delete layout->takeAt(0); // the stretch that held the place
    }
    m_viewArea = area;
    layout->insertWidget(0, area, 1);
}

QRadioButton* AnalysisPanel::makeRadio(const ViewButton& button, QWidget* parent)
{
    const views::ViewCode view = button.view;
    auto* radio = new QRadioButton(shownText(views::viewNameText(view)), parent);
    radio->setObjectName(workspace::qtext(button.objectName));
    radio->setChecked(view == defaultViewOf(m_family));
    radio->setVisible(views::hasView(m_context.game().shape(), view));
    connect(radio, &QRadioButton::clicked, this, [this, view] { buildView(view); });
    m_radios[view] = radio;
    return radio;
}

void AnalysisPanel::showButtonsOfGame()
{
    const GameShape shape = m_context.game().shape();
    for (auto& [view, radio] : m_radios) {
        radio->setVisible(views::hasView(shape, view));
    }
}

QWidget* AnalysisPanel::makeRadioGroup(const QString& objectName, const QString& title)
{
    auto* group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (const ViewButton& button : viewButtonsOf(m_family)) {
        QRadioButton* radio = makeRadio(button, group);
        buttons->addButton(radio);
        layout->addWidget(radio);
    }
    layout->addStretch(1);
    return group;
}

QTabWidget* AnalysisPanel::makeRadioTabs(const QString& objectName, const QString& pagePrefix)
{
    auto* tabs = new QTabWidget(this);
    tabs->setObjectName(objectName);
    struct Page {
        QWidget* widget;
        QVBoxLayout* layout;
        QButtonGroup* buttons; ///< buttons on one tab exclude one another; across tabs buildView keeps one
    };
    std::map<int, Page> pages;
    for (const ViewButton& button : viewButtonsOf(m_family)) {
        auto [entry, isNew] = pages.try_emplace(button.tab);
        Page& page = entry->second;
        if (isNew) {
            page.widget = new QWidget(tabs);
            page.widget->setObjectName(pagePrefix + QString::number(button.tab));
            page.layout = new QVBoxLayout(page.widget);
            page.buttons = new QButtonGroup(page.widget);
            tabs->addTab(page.widget, QString::number(button.tab));
            m_tabPages[button.tab] = page.widget;
        }
        QRadioButton* radio = makeRadio(button, page.widget);
        page.buttons->addButton(radio);
        page.layout->addWidget(radio);
    }
    for (auto& [tab, page] : pages) {
        page.layout->addStretch(1);
    }
    return tabs;
}

QWidget* AnalysisPanel::radioTabPage(int tab) const
{
    const auto it = m_tabPages.find(tab);
    return it == m_tabPages.end() ? nullptr : it->second;
}

RangeSelector* AnalysisPanel::makeRangeSelector(int pairNumber, const QString& groupName)
{
    m_range = new RangeSelector(pairNumber, this);
    m_range->setObjectName(groupName);
    connect(m_range, &RangeSelector::rangeChanged, this, &AnalysisPanel::rangeEdited);
    return m_range;
}

std::optional<views::ViewCode> AnalysisPanel::selectedView() const
{
    for (const views::ViewCode view : toolbarTestOrder(m_family)) {
        const auto it = m_radios.find(view);
        if (it != m_radios.end() && it->second->isChecked()) {
            return view;
        }
    }
    return std::nullopt;
}

QRadioButton* AnalysisPanel::radioButton(views::ViewCode view) const
{
    const auto it = m_radios.find(view);
    return it == m_radios.end() ? nullptr : it->second;
}

workspace::ViewRequest AnalysisPanel::viewRequest(views::ViewCode view) const
{
    workspace::ViewRequest request;
    request.view = view;
    request.game = m_context.game();
    if (m_range) {
        request.from = m_range->from();
        request.to = m_range->to();
    }
    return request;
}

Expected<views::ViewTable> AnalysisPanel::builtTable(const workspace::ViewRequest& request)
{
    return builtAs<views::ViewTable>(m_context.workspace(), request);
}

Expected<views::ChartSpec> AnalysisPanel::builtChart(const workspace::ViewRequest& request)
{
    return builtAs<views::ChartSpec>(m_context.workspace(), request);
}

void AnalysisPanel::buildView(views::ViewCode view)
{
    // A game without a second drum has none of its views: the family's first view stands for them.
    showButtonsOfGame();
    if (!views::hasView(m_context.game().shape(), view)) {
        view = defaultViewOf(m_family);
    }
    for (auto& [other, radio] : m_radios) {
        if (other != view && radio->isChecked()) {
            // A button of another tab has its own exclusive group; uncheck it by hand.
            auto* group = radio->group();
            const bool exclusive = group && group->exclusive();
            if (group) {
                group->setExclusive(false);
            }
            radio->setChecked(false);
            if (group) {
                group->setExclusive(exclusive);
            }
        }
    }
    if (QRadioButton* radio = radioButton(view)) {
        radio->setChecked(true);
    }
    m_context.setViewCode(view);
    if (const Expected<void> built = build(view); !built) {
        MessageBoxes::error(this, shownText(built.failure()));
    }
}

} // namespace kw::app
