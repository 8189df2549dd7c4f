/*
 * Checks how child widgets are looked up by name and how a miss is logged. The fixture builds a
 * small window tree, and each test opens a CapturedLog before its lookups, so the log lines can be
 * compared with the results. A miss gives null and one warning naming window, cell and widget;
 * repeats of the same three stay silent until the process state is reset. Probes miss without a
 * warning.
 */
#include "platform/WidgetLookup.h"

#include <gtest/gtest.h>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::platform {
namespace {

using test::CapturedLog;

class WidgetLookupTest : public test::ProcessStateTest {
protected:
    // A window "Bag" with a cell "Cell1" holding "Icon", which holds "Glow".
    void SetUp() override {
        ProcessStateTest::SetUp();
        root = GameObject::Create("Bag");
        root->tag = "UI/Bag";
        cell = GameObject::Create("Cell1");
        cell->tag = "UI/Bag";
        cell->transform().SetParent(&root->transform());
        icon = GameObject::Create("Icon");
        icon->transform().SetParent(&cell->transform());
        glow = GameObject::Create("Glow");
        glow->transform().SetParent(&icon->transform());
        // Inactive, so that a lookup which passed over hidden objects would fail to find it.
        glow->SetActive(false);
    }
    std::shared_ptr<GameObject> root, cell, icon, glow;
};

TEST_F(WidgetLookupTest, AFoundWidgetSaysNothing) {
    const CapturedLog log;
    EXPECT_EQ(FindDirectChild(*cell, "Icon"), icon.get());
    EXPECT_EQ(FindDescendant(*root, "Glow"), glow.get()) << "inactive ones too";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WidgetLookupTest, AMissSaysOnceWhichWindowCellAndWidgetLackIt) {
    const CapturedLog log;
    // Glow sits one level lower, under Icon, so the direct lookup misses it although
    // FindDescendant from the root finds it.
    EXPECT_EQ(FindDirectChild(*cell, "Glow"), nullptr) << "not a direct child";
    EXPECT_EQ(FindDirectChild(*cell, "Glow"), nullptr);
    EXPECT_EQ(FindDescendant(*cell, "Label_Count"), nullptr);
    EXPECT_EQ(FindDescendant(*cell, "Label_Count"), nullptr);
    // Four misses give two lines, since each repeat matches a window, cell and widget already
    // reported.
    ASSERT_EQ(log.Lines().size(), 2u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "UI widget missing: window Bag, cell Cell1, widget Glow");
    EXPECT_EQ(log.Lines()[1].text, "UI widget missing: window Bag, cell Cell1, widget Label_Count");
}

TEST_F(WidgetLookupTest, EachCellAndWindowHasItsOwnOnce) {
    const CapturedLog log;
    FindDirectChild(*cell, "Name");
    // The searched object itself stands as the cell, so a search of the root reports Bag as both
    // window and cell.
    FindDirectChild(*root, "Name");
    // An untagged object is named after its hierarchy's root.
    FindDirectChild(*icon, "Name");
    // A direct report is also made once. Its cell and widget match the first miss, yet Shop is
    // another window, so it still gets a line.
    ReportMissingWidget("Shop", "Cell1", "Name");
    ReportMissingWidget("Shop", "Cell1", "Name");
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "UI widget missing: window Bag, cell Cell1, widget Name",
                               "UI widget missing: window Bag, cell Bag, widget Name",
                               "UI widget missing: window Bag, cell Icon, widget Name",
                               "UI widget missing: window Shop, cell Cell1, widget Name",
                           }));
}

TEST_F(WidgetLookupTest, TheHeldComponentAndOwnerFormsFindAndReportAsThePlainOne) {
    icon->AddComponent<UISprite>();
    const CapturedLog log;
    EXPECT_EQ(FindDirectChildShared(*cell, "Icon"), icon);
    EXPECT_EQ(FindDirectChildComponent<UISprite>(*cell, "Icon"), icon->GetComponent<UISprite>());
    EXPECT_EQ(FindDirectChildComponent<UILabel>(*cell, "Icon"), nullptr) << "the child is there, without a label";
    UISprite& owner = cell->AddComponent<UISprite>();
    EXPECT_EQ(FindOwnChild(owner, "Icon"), icon.get());
    EXPECT_TRUE(log.Lines().empty());

    EXPECT_EQ(FindDirectChildShared(*cell, "Frame"), nullptr);
    // A missing child is reported here, while the missing label on a child that exists was not.
    EXPECT_EQ(FindDirectChildComponent<UISprite>(*cell, "Count"), nullptr);
    EXPECT_EQ(FindOwnChild(owner, "Name"), nullptr);
    // Attached to no object, so there is no cell to name: the lookup gives null and adds no fourth
    // line.
    const UISprite outside;
    EXPECT_EQ(FindOwnChild(outside, "Name"), nullptr) << "a component outside any object has no children";
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "UI widget missing: window Bag, cell Cell1, widget Frame",
                               "UI widget missing: window Bag, cell Cell1, widget Count",
                               "UI widget missing: window Bag, cell Cell1, widget Name",
                           }));
}

TEST_F(WidgetLookupTest, AProbeForAnOptionalChildSaysNothing) {
    const CapturedLog log;
    EXPECT_EQ(ProbeDirectChild(*cell, "Icon"), icon.get());
    // FindDirectChild would log this same miss.
    EXPECT_EQ(ProbeDirectChild(*cell, "Glow"), nullptr);
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(WidgetLookupTest, AResetProcessSaysItAgain) {
    const CapturedLog log;
    FindDirectChild(*cell, "Name");
    test::ResetProcessState();
    FindDirectChild(*cell, "Name");
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace tolvane::platform
