/*
 * Checks how the two life-skill views bind their widgets to an object tree, and that one server
 * answer ends up without a handler. UILayouts supplies the declared window layouts and builds a
 * tree from them; a view is then constructed over the root of that tree and read back through its
 * getters. Where a test alters the tree, it does so before it constructs the view, so the getters
 * show what was found at that moment.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "ExplorationFixture.h"
#include "features/exploration/LiveSkillExUI.h"
#include "features/exploration/LiveSkillUI.h"
#include "ui/UILayout.h"

namespace tolvane {
namespace {

class LiveSkillViewTest : public test::ExplorationTest {
protected:
    // A second object of that name, tagged for the window, after all others.
    static std::shared_ptr<platform::GameObject> Twin(platform::GameObject& root, const std::string& window,
                                                      const std::string& name) {
        // Tag and button are set before the twin joins the tree. The tag is "UI/" plus the window
        // name, and a twin carrying another window's tag must not be bound.
        auto twin = platform::GameObject::Create(name);
        twin->tag = "UI/" + window;
        twin->AddComponent<platform::UIButton>();
        twin->transform().SetParent(&root.transform());
        return twin;
    }
};

TEST_F(LiveSkillViewTest, TheDeclaredScreensHoldEveryWidgetOnceAndTheViewsBindThemAll) {
    const struct {
        const char* window;
        std::size_t count;
    } screens[] = {{LiveSkillUI::kWindow, 77}, {LiveSkillExUI::kWindow, 68}};
    for (const auto& screen : screens) {
        SCOPED_TRACE(screen.window);
        const UIWindowLayout* layout = UILayouts::Find(screen.window);
        // Stops the test here, because the layout is dereferenced right below.
        ASSERT_NE(layout, nullptr) << "declared by the module";
        std::set<std::string> names;
        // The set drops repeated names, so both sizes must match: 77 declarations with one name
        // used twice would leave 76 names.
        for (const UIWidgetDecl& decl : layout->widgets) names.insert(decl.name);
        EXPECT_EQ(names.size(), screen.count);
        EXPECT_EQ(layout->widgets.size(), screen.count);
    }

    // The view is given a reference to the tree, so the root stays in a local that outlives it.
    const auto root = UILayouts::Build(LiveSkillUI::kWindow);
    const LiveSkillUI view(*root);
    ASSERT_NE(view.GetButton_StartFishObject(), nullptr);
    EXPECT_EQ(view.GetButton_StartFishObject()->gameObject().name, "Button_StartFish");
    ASSERT_NE(view.GetGrowList3Object(), nullptr);
    EXPECT_EQ(view.GetGrowList3Object()->name, "GrowList3") << "an object widget is the object itself";
    EXPECT_NE(view.GetButton_ZhongZiObject(), nullptr) << "a toggle";
    EXPECT_NE(view.GetSlider_BookTimeObject(), nullptr);
    EXPECT_NE(view.GetGrid_GrowListObject(), nullptr);
    EXPECT_NE(view.GetScrollView_GrowListObject(), nullptr);
    EXPECT_NE(view.GetSprite_Need2Object(), nullptr);

    const auto exRoot = UILayouts::Build(LiveSkillExUI::kWindow);
    const LiveSkillExUI ex(*exRoot);
    ASSERT_NE(ex.GetSprite_DanluDragBgObject(), nullptr) << "a button in spite of its name";
    EXPECT_NE(ex.GetLabel_NextQualityRate5Object(), nullptr);
    EXPECT_NE(ex.GetButton_MaterialObject(), nullptr);
    EXPECT_EQ(ex.GetLiveSkillExObject()->name, "LiveSkillEx");
}

TEST_F(LiveSkillViewTest, TheLaterOfTwoNamesakesWinsAndOtherTagsOrAbsentNamesBindNothing) {
    const auto root = UILayouts::Build(LiveSkillExUI::kWindow);
    const auto twin = Twin(*root, LiveSkillExUI::kWindow, "Button_Close");
    // An object of the other screen's tag is not this view's.
    const auto stranger = Twin(*root, LiveSkillUI::kWindow, "Button_Start");
    for (const char* name : {"Label_CurPage", "Grid_DanFang"}) {
        const auto gone = root->transform().Find(name);
        ASSERT_NE(gone, nullptr);
        gone->SetParent(nullptr);
    }
    const LiveSkillExUI view(*root);
    EXPECT_EQ(view.GetButton_CloseObject(), twin->GetComponent<platform::UIButton>());
    // This check alone would also pass on a null button; the next one shows that the view still
    // bound its own Button_Start.
    EXPECT_NE(view.GetButton_StartObject(), stranger->GetComponent<platform::UIButton>());
    EXPECT_NE(view.GetButton_StartObject(), nullptr);
    EXPECT_EQ(view.GetLabel_CurPageObject(), nullptr);
    EXPECT_EQ(view.GetGrid_DanFangObject(), nullptr);
}

TEST_F(LiveSkillViewTest, TheLifeSkillAnswerStaysUnrouted) {
    ASSERT_TRUE(Connected());
    ServerSendsText(1193, R"({"1RT":"0"})");
    ASSERT_TRUE(Fence());
    // The text means "unhandled message: 1193". It is looked for only after the fence, when the
    // answer has had its turn.
    EXPECT_TRUE(log.Contains("未处理的消息：1193"));
}

}  // namespace
}  // namespace tolvane
