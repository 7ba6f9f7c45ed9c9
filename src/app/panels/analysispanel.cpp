#include "app/panels/analysispanel.h"

#include "app/common/appcontext.h"
#include "app/common/messageboxes.h"
#include "app/panels/rangeselector.h"
#include "core/model/failure.h"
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

QRadioButton* AnalysisPanel::makeRadio(const views::ViewInfo& view, QWidget* parent)
{
    auto* radio = new QRadioButton(workspace::qtext(view.caption), parent);
    radio->setObjectName(workspace::qtext(view.radioName));
    radio->setChecked(view.code == views::defaultViewCode(m_family));
    const int code = view.code;
    connect(radio, &QRadioButton::clicked, this, [this, code] { buildView(code); });
    m_radios[code] = radio;
    return radio;
}

QWidget* AnalysisPanel::makeRadioGroup(const QString& objectName, const QString& title)
{
    auto* group = new QGroupBox(title, this);
    group->setObjectName(objectName);
    auto* layout = new QVBoxLayout(group);
    auto* buttons = new QButtonGroup(group);
    for (const views::ViewInfo& view : views::viewsOf(m_family)) {
        QRadioButton* radio = makeRadio(view, group);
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
    for (const views::ViewInfo& view : views::viewsOf(m_family)) {
        auto [entry, isNew] = pages.try_emplace(view.tab);
        Page& page = entry->second;
        if (isNew) {
            page.widget = new QWidget(tabs);
            page.widget->setObjectName(pagePrefix + QString::number(view.tab));
            page.layout = new QVBoxLayout(page.widget);
            page.buttons = new QButtonGroup(page.widget);
            tabs->addTab(page.widget, QString::number(view.tab));
            m_tabPages[view.tab] = page.widget;
        }
        QRadioButton* radio = makeRadio(view, page.widget);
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

int AnalysisPanel::selectedViewCode() const
{
    for (int code : views::toolbarTestOrder(m_family)) {
        const auto it = m_radios.find(code);
        if (it != m_radios.end() && it->second->isChecked()) {
            return code;
        }
    }
    return -1;
}

QRadioButton* AnalysisPanel::radioButton(int code) const
{
    const auto it = m_radios.find(code);
    return it == m_radios.end() ? nullptr : it->second;
}

workspace::ViewRequest AnalysisPanel::viewRequest(int code) const
{
    workspace::ViewRequest request;
    request.viewCode = code;
    request.game = m_context.game();
    if (m_range) {
        request.from = m_range->from();
        request.to = m_range->to();
    }
    return request;
}

workspace::BuiltView AnalysisPanel::builtView(const workspace::ViewRequest& request)
{
    return workspace::buildView(m_context.workspace(), request);
}

void AnalysisPanel::buildView(int code)
{
    for (auto& [otherCode, radio] : m_radios) {
        if (otherCode != code && radio->isChecked()) {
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
    if (QRadioButton* radio = radioButton(code)) {
        radio->setChecked(true);
    }
    m_context.setViewCode(code);
    try {
        build(code);
    } catch (const Failure& error) {
        MessageBoxes::error(this, QString::fromStdString(error.message()));
    }
}

} // namespace kw::app
