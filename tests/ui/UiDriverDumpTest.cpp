#include <gtest/gtest.h>

#include <string>

#include "platform/UITweens.h"
#include "platform/UIWidgets.h"
#include "testsupport/game/UiFixture.h"
#include "ui/UILayout.h"
#include "ui/UIMessageManager.h"
#include "ui/UIView.h"
#include "ui/UiDump.h"

namespace tolvane::test {
namespace {

using platform::GameObject;

// A small window as a feature declares it: a title label, a counter label,
// a button that counts, a password input and a toggle, in a group.
const UIWindowLayout kBullLayout{
    "Bull",
    {
        {"Label_Title", UIWidgetKind::Label, "", "notice"},
        {"Group", UIWidgetKind::Object, "", ""},
        {"Label_Count", UIWidgetKind::Label, "Group", "0"},
        {"Btn_Add", UIWidgetKind::Button, "Group", "btn_normal"},
        {"Input_Pass", UIWidgetKind::Input, "Group", ""},
        {"Toggle_Remember", UIWidgetKind::Toggle, "Group", ""},
        {"Sprite_Hidden", UIWidgetKind::Sprite, "", "hidden_icon", false},
    },
};

// The window's controller: binds its root, finds its widgets by the
// window's tag and name, and counts the button's clicks into the label.
class BullLogic : public Logic {
public:
    BullLogic() : Logic(eAllUIs::eUI_Bull) {}
    void InitLogic(const std::string& rootName) override {
        Logic::InitLogic(rootName);
        if (!m_RootObj) return;
        m_RootObj->ForEachInHierarchy([this](GameObject& obj) {
            if (obj.tag != "UI/Bull") return;
            if (obj.name == "Btn_Add") m_button = obj.weak_from_this();
            if (obj.name == "Label_Count") m_count = obj.weak_from_this();
            if (obj.name == "Input_Pass") obj.GetComponent<platform::UIInput>()->isPassword = true;
        });
        if (const auto button = m_button.lock()) {
            RegisterEventClick(*button);
            UIMessageManager::GetInstance().AddClickNotify(*button, [this](GameObject&) { OnAdd(); });
            UIMessageManager::GetInstance().AddPressNotify(
                *button, [this](GameObject& obj, bool down) { OnBtnPress(obj, down); });
        }
    }

private:
    void OnAdd() {
        ++m_nClicks;
        if (const auto count = m_count.lock())
            count->GetComponent<platform::UILabel>()->text = std::to_string(m_nClicks);
    }

    std::weak_ptr<GameObject> m_button;
    std::weak_ptr<GameObject> m_count;
    int m_nClicks = 0;
};

class UiDriverDumpTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        UILayouts::Declare(kBullLayout);
        AllUIDefines::SetLogicMaker(eAllUIs::eUI_Bull, [] { return std::make_shared<BullLogic>(); });
        StartUI();
    }
};

TEST_F(UiDriverDumpTest, AClickThroughTheDriverReachesTheHandlerThatChangesTheLabel) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Bull));
    EXPECT_TRUE(driver.IsActive("Bull/Btn_Add"));
    EXPECT_EQ(driver.LabelText("Bull/Label_Count"), "0");
    EXPECT_TRUE(driver.Click("Bull/Btn_Add"));
    EXPECT_TRUE(driver.Click("Bull/Group/Btn_Add"));
    EXPECT_EQ(driver.LabelText("Bull/Label_Count"), "2");
    EXPECT_EQ(driver.SpriteName("Bull/Btn_Add"), "btn_normal");
    EXPECT_EQ(driver.ChildCount("Bull/Group"), 4);
    EXPECT_FALSE(driver.IsActive("Bull/Sprite_Hidden"));

    EXPECT_TRUE(driver.Type("Bull/Input_Pass", "s3cret"));
    EXPECT_EQ(driver.InputText("Bull/Input_Pass"), "s3cret");
    EXPECT_TRUE(driver.SetToggle("Bull/Toggle_Remember", true));
    EXPECT_TRUE(driver.ToggleValue("Bull/Toggle_Remember"));

    // A closed window takes no touches.
    ASSERT_TRUE(driver.Close("Bull"));
    EXPECT_FALSE(driver.Click("Bull/Btn_Add"));
    EXPECT_EQ(driver.LabelText("Bull/Label_Count"), "2");
    // A widget that does not exist.
    EXPECT_FALSE(driver.Click("Bull/Btn_Nothing"));
    EXPECT_EQ(driver.ChildCount("Nowhere/Group"), -1);
}

TEST_F(UiDriverDumpTest, ADisabledButtonIgnoresClicksAndShowsAsDisabled) {
    driver.Open("Bull");
    driver.Find("Bull/Btn_Add")->GetComponent<platform::UIButton>()->isEnabled = false;
    EXPECT_FALSE(driver.IsEnabled("Bull/Btn_Add"));
    EXPECT_FALSE(driver.Click("Bull/Btn_Add"));
    EXPECT_EQ(driver.LabelText("Bull/Label_Count"), "0");
    EXPECT_NE(UiDump::Dump().find("Button Btn_Add btn_normal disabled\n"), std::string::npos);
}

TEST_F(UiDriverDumpTest, TheDumpOfTheOpenWindowsMatchesTheGolden) {
    driver.Open(eAllUIs::eUI_FirstCh);
    driver.Open(eAllUIs::eUI_Bull);
    driver.Click("Bull/Btn_Add");
    driver.Type("Bull/Input_Pass", "hunter2");
    driver.SetToggle("Bull/Toggle_Remember", true);
    driver.Find("Bull/Label_Title")->GetComponent<platform::UILabel>()->text = "Say \"hi\"\nnow";
    const std::string golden =
        "window 45 FirstCh\n"
        "  Object FirstCh\n"
        "    Button Button_Close\n"
        "    Button Button_FirstCh\n"
        "    Label Label_RewardItem \"\"\n"
        "    Button FirstHeroInfo\n"
        "      Label Label_FirstHeroName \"\"\n"
        "      Button Icon_HeroInfo\n"
        "        Sprite Sprite_HeroHeadBg \n"
        "        Sprite Sprite_HeroHead \n"
        "        Sprite Sprite_HeroHeadQuality \n"
        "    Table Table_Show\n"
        "window 19 Bull\n"
        "  Object Bull\n"
        "    Label Label_Title \"Say \\\"hi\\\"\\nnow\"\n"
        "    Object Group\n"
        "      Label Label_Count \"1\"\n"
        "      Button Btn_Add btn_normal\n"
        "      Input Input_Pass ******\n"
        "      Toggle Toggle_Remember on\n";
    EXPECT_EQ(UiDump::Dump(), golden);
    EXPECT_EQ(UiDump::Dump().find("hunter2"), std::string::npos);
}

TEST_F(UiDriverDumpTest, AViewFindsTheActiveWidgetsOfItsWindowByTag) {
    driver.Open("Bull");
    const auto widgets = UIView::CollectWidgets("Bull");
    std::vector<std::string> names;
    for (const auto& w : widgets) names.push_back(w->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Bull", "Label_Title", "Group", "Label_Count", "Btn_Add", "Input_Pass",
                                               "Toggle_Remember"}))
        << "the hidden sprite is not found";
    EXPECT_EQ(UIView::FindWidget(widgets, "Btn_Add"), driver.Find("Bull/Btn_Add"));
    EXPECT_FALSE(UIView::FindWidget(widgets, "Sprite_Hidden"));
    driver.Close("Bull");
    EXPECT_TRUE(UIView::CollectWidgets("Bull").empty()) << "a closed window's widgets are inactive";
}

TEST_F(UiDriverDumpTest, WidgetTweensRunWithTheFramesTheDriverAdvances) {
    driver.Open("Bull");
    auto title = driver.Find("Bull/Label_Title");
    auto group = driver.Find("Bull/Group");
    int done = 0;
    platform::UITweens::PositionTo(*title, platform::Vector3{100.0f, -40.0f, 0.0f}, 1.0f, [&done] { ++done; });
    platform::UITweens::AlphaTo(*title, 0.0f, 1.0f);
    platform::UITweens::ScaleTo(*group, platform::Vector3{2.0f, 2.0f, 2.0f}, 0.5f);
    UiDriver eighths(0.125f);
    eighths.Seconds(0.5f);
    EXPECT_FLOAT_EQ(title->transform().position.x, 50.0f);
    EXPECT_FLOAT_EQ(title->transform().position.y, -20.0f);
    EXPECT_FLOAT_EQ(platform::UITweens::Alpha(*title), 0.5f);
    EXPECT_FLOAT_EQ(group->transform().localScale.x, 2.0f);
    EXPECT_EQ(done, 0);
    eighths.Seconds(0.5f);
    EXPECT_FLOAT_EQ(title->transform().position.x, 100.0f);
    EXPECT_FLOAT_EQ(platform::UITweens::Alpha(*title), 0.0f);
    EXPECT_EQ(done, 1);
    eighths.Seconds(0.5f);
    EXPECT_EQ(done, 1);
}

TEST_F(UiDriverDumpTest, WithNothingOpenTheDumpSaysSo) { EXPECT_EQ(UiDump::Dump(), "no window open\n"); }

TEST_F(UiDriverDumpTest, APressHeldThroughTheDriverRunsTheFramesOfItsLength) {
    driver.Open("Bull");
    auto button = driver.Find("Bull/Btn_Add");
    std::vector<bool> holds;
    UIMessageManager::GetInstance().AddHoldNotify(*button, [&holds](GameObject&, bool held) { holds.push_back(held); });
    UiDriver eighths(0.125f);
    EXPECT_TRUE(eighths.Press("Bull/Btn_Add", 1.0f));
    EXPECT_EQ(holds, (std::vector<bool>{true, false}));
    EXPECT_EQ(eighths.LabelText("Bull/Label_Count"), "1") << "the touch still clicks";
    holds.clear();
    EXPECT_TRUE(eighths.Press("Bull/Btn_Add", 0.5f));
    EXPECT_TRUE(holds.empty());
}

}  // namespace
}  // namespace tolvane::test
