/*
 * Binds the battle display's widgets to slots and declares the window's built-in layout. Awake
 * looks up each entry of kNames under the root and stores the result at the same index, which the
 * getters then read through eWidget. The slots hold weak references, so a getter gives null once
 * its widget is destroyed as well as when it was not found. Layout works apart from the slots, but
 * the two share widget names, so a rename has to be made in both.
 */
#include "battle/MainBattleUI.h"

#include <string>
#include <vector>

#include "platform/UIWidgets.h"
#include "ui/UIView.h"
#include "ui/WindowWidgets.h"

namespace tolvane {

namespace {

using enum MainBattleUI::eWidget;

// The order must match eWidget, because the position in this table is the only link between a name
// and its enumerator: "Grid" stands at 2 and eWidget::Grid is 2.
constexpr const char* kNames[] = {
    "MainBattle",
    "FightHero",
    "Grid",
    "Btn_buff",
    "Label_Name",
    "Label_Level",
    "Sprite_HeroHead",
    "Slider_Exp",
    "CountDown",
    "CountDown_LiLian",
    "CountDown_Speed",
    "Button_speed",
    "Label_speed",
    "Button_GiveUp",
    "Lable_CountDown",
    "BattleHero1",
    "BattleHero2",
    "BattleHero3",
    "BattleHero4",
    "BattleHero5",
    "BattleMonsterInfo",
    "Skill_Wai1",
    "Skill_Wai2",
    "Skill_Wai3",
    "Icon_CurBattleHero",
    "Icon_BattleHero1",
    "Icon_BattleHero2",
    "Icon_BattleHero3",
    "Icon_BattleMonster1",
    "Icon_BattleMonster2",
    "Icon_BattleMonster3",
    "Btn_buffLiLian",
    "Sprite_LiLianQuality",
};
// Catches an entry added on one side only. Two swapped names keep the count equal and pass, and
// each getter would then return the other's widget.
static_assert(std::size(kNames) == static_cast<size_t>(MainBattleUI::eWidget::Count));

}  // namespace

void MainBattleUI::Awake() {
    // Leaving here keeps the slots empty, so the getters return null.
    if (!hasGameObject()) return;
    platform::GameObject& root = gameObject();
    for (size_t i = 0; i < m_widgets.size(); ++i) m_widgets[i] = UIView::FindTagged(root, kWindow, kNames[i]);
    WindowWidgets::LocaliseLabels(root);
}

// Relies on the numbered enumerators being consecutive. BattleHero1 is 15, so index 4 gives 19,
// which is BattleHero5; index 5 would land on BattleMonsterInfo, and the count of 5 stops it.
std::shared_ptr<platform::GameObject> MainBattleUI::Indexed(eWidget first, int32_t nIndex, int32_t nCount) const {
    if (nIndex < 0 || nIndex >= nCount) return nullptr;
    return Get(static_cast<eWidget>(static_cast<size_t>(first) + static_cast<size_t>(nIndex)));
}

std::shared_ptr<platform::GameObject> MainBattleUI::GetBattleHero(int32_t nIndex) const {
    return Indexed(BattleHero1, nIndex, 5);
}
std::shared_ptr<platform::GameObject> MainBattleUI::GetSkillWai(int32_t nIndex) const {
    return Indexed(Skill_Wai1, nIndex, 3);
}
std::shared_ptr<platform::GameObject> MainBattleUI::GetIconBattleHero(int32_t nIndex) const {
    return Indexed(Icon_BattleHero1, nIndex, 3);
}
std::shared_ptr<platform::GameObject> MainBattleUI::GetIconBattleMonster(int32_t nIndex) const {
    return Indexed(Icon_BattleMonster1, nIndex, 3);
}

UIWindowLayout MainBattleUI::Layout() {
    using K = UIWidgetKind;
    // The third string of a row names the parent widget. Child names such as Item_Bg and
    // Sprite_HeroHead occur more than once in this list, and the parent tells them apart.
    std::vector<UIWidgetDecl> w = {
        {"FightHero", K::Label, "", "", false},
        {"Grid", K::Grid, "", ""},
        NoClick({"Btn_buff", K::Button, "", ""}),  // the buff buttons' template
        {"Item_Bg", K::Sprite, "Btn_buff", ""},
        {"Item_Icon", K::Sprite, "Btn_buff", ""},
        {"Label_Time", K::Label, "Btn_buff", ""},
        {"Label_Name", K::Label, "", ""},
        {"Label_Level", K::Label, "", ""},
        {"Sprite_HeroHead", K::Sprite, "", ""},
        {"Slider_Exp", K::Slider, "", ""},
        // Count-down blocks the display does not drive.
        NoClick({"CountDown", K::Button, "", ""}),
        NoClick({"CountDown_LiLian", K::Button, "", ""}),
        NoClick({"CountDown_Speed", K::Button, "", ""}),
        {"Button_speed", K::Button, "", ""},
        {"Label_speed", K::Label, "Button_speed", ""},
        {"Button_GiveUp", K::Button, "", ""},
        {"Lable_CountDown", K::Label, "", ""},
        {"Btn_buffLiLian", K::Button, "", ""},
        {"Sprite_LiLianQuality", K::Sprite, "Btn_buffLiLian", ""},
        {"BattleMonsterInfo", K::Animated, "", ""},
    };
    for (int32_t i = 1; i <= 5; ++i) {
        // Builds the number from one character, which holds for 1 to 9 only; a tenth cell would
        // need a real number conversion.
        const std::string cell = "BattleHero" + std::string(1, static_cast<char>('0' + i));
        w.push_back(NoClick({cell, K::Button, "", ""}));  // a hero cell shows; it takes no click
        for (const char* child : {"Sprite_BattleHeroLock", "Sprite_BattleHeroEmptyBg", "Sprite_HeroHeadIcon",
                                  "Sprite_HeroBattleQuality", "Sprite_BattleHeroLevelBg"})
            w.push_back({child, K::Sprite, cell, ""});
        w.push_back({"Slider_SoliderCount", K::Slider, cell, ""});
        for (const char* child :
             {"Label_BattleHeroLevel", "Label_Done", "Label_Dead", "Label_ShangZhen", "Label_Kaiqi"})
            w.push_back({child, K::Label, cell, ""});
    }
    for (int32_t i = 1; i <= 3; ++i) {
        const std::string skill = "Skill_Wai" + std::string(1, static_cast<char>('0' + i));
        // The parent is declared in the list above, before the rows that hang from it; the same
        // order is kept for the cells and heads.
        w.push_back({skill, K::Object, "BattleMonsterInfo", ""});
        for (const char* child : {"Item_Bg", "Item_Icon", "Item_Quality", "Item_SelectBg"})
            w.push_back({child, K::Sprite, skill, ""});
        DeclareItemSlotParts(w, skill);
    }
    // Collects seven heads, the current hero plus three heroes and three monsters, so that one
    // loop can give them all the same four sprites.
    std::vector<std::string> heads = {"Icon_CurBattleHero"};
    for (int32_t i = 1; i <= 3; ++i) {
        heads.push_back("Icon_BattleHero" + std::string(1, static_cast<char>('0' + i)));
        heads.push_back("Icon_BattleMonster" + std::string(1, static_cast<char>('0' + i)));
    }
    for (const std::string& head : heads) {
        w.push_back({head, K::Object, "BattleMonsterInfo", ""});
        for (const char* child : {"Sprite_HeroHeadBg", "Sprite_HeroHead", "Sprite_HeroHeadQuality", "Sprite_SelBg"})
            w.push_back({child, K::Sprite, head, ""});
    }
    return {kWindow, std::move(w)};
}

}  // namespace tolvane
