/*
 * Checks the table of view buttons against the list of views, one family at a time. The first test
 * goes through the buttons of the five families and counts the views they open, the second
 * compares the toolbar's test order with the same buttons, and the third pins single names, tabs
 * and default views. The tests share no state and build no widgets.
 */
#include "app/panels/viewbuttons.h"

#include <QTest>
#include <map>
#include <set>

using kw::app::ViewButton;
using kw::views::ViewCode;
using kw::views::ViewFamily;

class ViewButtonsTest : public QObject {
    Q_OBJECT

private slots:
    void everyViewHasOneButtonOnItsFamilysPanel();
    void theToolbarTestsExactlyTheFamilysButtons();
    void buttonsKeepTheirNamesAndPlaces();
};

void ViewButtonsTest::everyViewHasOneButtonOnItsFamilysPanel()
{
    std::map<ViewCode, int> buttons;
    std::set<std::string_view> names;
    for (const ViewFamily family : {ViewFamily::Trendline, ViewFamily::Statistical, ViewFamily::Base,
                                    ViewFamily::Frequency, ViewFamily::Advanced}) {
        for (const ViewButton& button : kw::app::viewButtonsOf(family)) {
            QCOMPARE(kw::views::familyOf(button.view), family);
            ++buttons[button.view];
            // The set spans all the families, so a name used on two panels fails as surely as one
            // used twice on the same panel.
            QVERIFY2(names.insert(button.objectName).second, button.objectName.data());
        }
    }
    for (const ViewCode view : kw::views::allViewCodes()) {
        // A view without a button gets a fresh 0 from the map here and fails the comparison.
        QCOMPARE(buttons[view], 1);
    }
    // After the loop above, a differing size means a button opens a view that the list of codes
    // lacks.
    QCOMPARE(buttons.size(), kw::views::allViewCodes().size());
}

void ViewButtonsTest::theToolbarTestsExactlyTheFamilysButtons()
{
    for (const ViewFamily family : {ViewFamily::Trendline, ViewFamily::Statistical, ViewFamily::Base,
                                    ViewFamily::Frequency, ViewFamily::Advanced}) {
        std::set<ViewCode> shown;
        for (const ViewButton& button : kw::app::viewButtonsOf(family)) {
            shown.insert(button.view);
        }
        const std::vector<ViewCode> order = kw::app::toolbarTestOrder(family);
        // The sizes are compared first because the sets below would hide a repeat: an order of 30,
        // 30, 31 makes the same set as 30, 31, but 3 is not 2.
        QCOMPARE(order.size(), shown.size());
        QVERIFY(std::set<ViewCode>(order.begin(), order.end()) == shown);
        QVERIFY(shown.count(kw::app::defaultViewOf(family)));
    }
    // By code, but the Advanced family: AC Value after the Average.
    const std::vector<ViewCode> base = kw::app::toolbarTestOrder(ViewFamily::Base);
    QCOMPARE(kw::views::numberOf(base.front()), 30);
    QCOMPARE(kw::views::numberOf(base.back()), 42);
    const std::vector<ViewCode> advanced = kw::app::toolbarTestOrder(ViewFamily::Advanced);
    // Code 69 stands before 65 here, so sorting this family by code would break the order.
    QCOMPARE(kw::views::numberOf(advanced[5]), 69);
    QCOMPARE(kw::views::numberOf(advanced[6]), 65);
}

void ViewButtonsTest::buttonsKeepTheirNamesAndPlaces()
{
    const auto base = kw::app::viewButtonsOf(ViewFamily::Base);
    QCOMPARE(base.front().view, ViewCode::BaseAnalysis);
    QCOMPARE(base.front().objectName, std::string_view("rdoZongHe"));
    // The nine of the Advanced panel keep their places; the second drum's view follows them.
    QCOMPARE(kw::app::viewButtonsOf(ViewFamily::Advanced)[8].view, ViewCode::AdvancedNumberUnits);
    QCOMPARE(kw::app::viewButtonsOf(ViewFamily::Advanced).back().view, ViewCode::AdvancedSecondDrum);
    for (const ViewButton& button : kw::app::viewButtonsOf(ViewFamily::Frequency)) {
        if (button.view == ViewCode::FrequencySumUnits) {
            QCOMPARE(button.tab, 2);
            QCOMPARE(button.objectName, std::string_view("rdoYLHW"));
        }
        if (kw::views::isPairView(button.view)) {
            QCOMPARE(button.tab, kw::app::kPairsTab);
        }
    }
    QCOMPARE(kw::app::defaultViewOf(ViewFamily::Trendline), ViewCode::TrendlineNumbers);
    QCOMPARE(kw::app::defaultViewOf(ViewFamily::Statistical), ViewCode::StatisticalNumbers);
}

QTEST_GUILESS_MAIN(ViewButtonsTest)
#include "viewbuttons_test.moc"
