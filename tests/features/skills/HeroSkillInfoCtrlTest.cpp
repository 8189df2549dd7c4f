/*
 * Checks the controller of a skill cell on a cell built by hand, with no window around it. SetUp
 * creates the named parts, a test attaches the controller and binds a skill with InitSkillData,
 * and Text, Sprite and Shown read the result back from the same parts. One cell is bound several
 * times in a row, so the later checks also show what a new binding replaces and what it leaves
 * standing.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "SkillsFixture.h"
#include "features/skills/HeroSkillInfoCtrl.h"
#include "platform/UIWidgets.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

// The alternate skill cell as a view that carries it would show it: a cell
// with its parts as direct children.
class HeroSkillInfoCtrlTest : public SkillsTest {
protected:
    void SetUp() override {
        SkillsTest::SetUp();
        cell = platform::GameObject::Create("cell");
        for (const char* sprite :
             {"Sprite_Bg", "Sprite_SkillIcon", "Sprite_Quality", "Sprite_SkillType", "Sprite_Select", "Sprite_UseBg"})
            Child(sprite).AddComponent<platform::UISprite>();
        for (const char* label : {"Label_SkillLevel", "Label_SkillName"})
            Child(label).AddComponent<platform::UILabel>();
        for (const char* button : {"Button_LevelUp", "Button_Select"}) Child(button).AddComponent<platform::UIButton>();
    }
    platform::GameObject& Child(const std::string& name) {
        // The local pointer ends with this function, so the returned reference is good only while
        // the parent transform keeps the child alive.
        auto child = platform::GameObject::Create(name);
        child->transform().SetParent(&cell->transform());
        return *child;
    }
    // The name must be one that SetUp created, because the result of Find is used without a check.
    platform::GameObject& Part(const std::string& name) const { return cell->transform().Find(name)->gameObject(); }
    std::string Text(const std::string& name) const { return Part(name).GetComponent<platform::UILabel>()->text; }
    std::string Sprite(const std::string& name) const {
        return Part(name).GetComponent<platform::UISprite>()->spriteName;
    }
    bool Shown(const std::string& name) const { return Part(name).activeSelf(); }

    std::shared_ptr<platform::GameObject> cell;
};

TEST_F(HeroSkillInfoCtrlTest, ASkillShowsItsKindBadgeAndMarksAndAClickMakesItTheCurrentSkill) {
    unit->AddSkill(kSwordArt, 4, 10);
    unit->AddSkill(kInnerArt, 2, 10);
    HeroSkillInfoCtrl& ctrl = HeroSkillInfoCtrl::Attach(*cell);
    EXPECT_EQ(&HeroSkillInfoCtrl::Attach(*cell), &ctrl) << "one cell per object";
    EXPECT_EQ(ctrl.GetSelectBtnObj().get(), &Part("Button_Select"));
    EXPECT_EQ(ctrl.GetLevelUpBtnObj().get(), &Part("Button_LevelUp"));

    // The current skill is set before binding because the select mark is worked out in
    // InitSkillData.
    HeroData::GetInstance().m_nCurSelSkillID = kSwordArt;
    ctrl.InitSkillData(unit->GetSkillByID(kSwordArt), kBlade, unit.get());
    EXPECT_EQ(ctrl.m_ustSkillID, kSwordArt);
    EXPECT_EQ(Text("Label_SkillName"), "Skill302");
    EXPECT_EQ(Text("Label_SkillLevel"), "Lv.4");
    EXPECT_EQ(Sprite("Sprite_Quality"), "Icon_quality3");
    EXPECT_EQ(Sprite("Sprite_SkillType"), "WaiGongBg");
    EXPECT_TRUE(Shown("Sprite_Select")) << "the hero windows' current skill";
    EXPECT_FALSE(Shown("Sprite_UseBg"));
    EXPECT_TRUE(Shown("Button_Select")) << "an outer skill other than the one in use";

    // The second argument is the skill in use. It now equals the bound skill, so the use mark
    // appears and the select button goes; the current skill is still the sword art, so the select
    // mark goes too.
    ctrl.InitSkillData(unit->GetSkillByID(kInnerArt), kInnerArt, unit.get());
    EXPECT_EQ(Sprite("Sprite_SkillType"), "XinFaBg");
    EXPECT_FALSE(Shown("Sprite_Select"));
    EXPECT_TRUE(Shown("Sprite_UseBg"));
    EXPECT_FALSE(Shown("Button_Select"));

    UIUpdate::Instance().m_bNeedUpdateUI = false;
    ctrl.SkillInfoOnClick(*cell);
    EXPECT_EQ(HeroData::GetInstance().m_nCurSelSkillID, kInnerArt);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
}

TEST_F(HeroSkillInfoCtrlTest, ASkillWithoutATableRowKeepsOnlyItsId) {
    unit->AddSkill(kBlade, 1, 10);
    HeroSkillInfoCtrl& ctrl = HeroSkillInfoCtrl::Attach(*cell);
    ctrl.InitSkillData(unit->GetSkillByID(kBlade), 0, unit.get());
    // Puts a known name on the label, so that the checks below can tell an untouched label from a
    // rewritten one.
    ASSERT_EQ(Text("Label_SkillName"), "Skill301");
    ctrl.InitSkillData(nullptr, 0, unit.get());
    EXPECT_EQ(ctrl.m_ustSkillID, kBlade) << "no record: nothing changes";

    HoldCustom(kCustom);
    unit->AddSkill(kCustom, 1, 10);
    ctrl.InitSkillData(unit->GetSkillByID(kCustom), 0, unit.get());
    // The cell now carries the custom skill's id under the blade's name: the id is taken over even
    // when no row is found to fill the labels.
    EXPECT_EQ(ctrl.m_ustSkillID, kCustom);
    EXPECT_EQ(Text("Label_SkillName"), "Skill301") << "a custom skill has no row of its own id";
}

}  // namespace
}  // namespace tolvane::test
