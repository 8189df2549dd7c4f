#include "features/hero/HeroInfoBigCtrl.h"

#include <string>

#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CHeroTable.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using namespace hero_cells;

void HeroInfoBigCtrl::DeclareParts(std::vector<UIWidgetDecl>& widgets, const char* parent) {
    using K = UIWidgetKind;
    for (const char* sprite : {"Sprite_HeroHead", "Sprite_HeroHeadQuality", "Sprite_BattleState", "Sprite_DeadState",
                               "Sprite_WSState", "tishi"})
        widgets.push_back(DeclWidget(sprite, K::Sprite, parent));
    for (const char* label : {"Label_HeroLevel", "Label_HeroStarLevel"})
        widgets.push_back(DeclWidget(label, K::Label, parent));
    widgets.push_back(DeclWidget("Grid_Star", K::Grid, parent));
    for (int32_t k = 1; k <= 9; ++k) {
        // The stars show the star level and take no click.
        UIWidgetDecl star = NoClick(DeclWidget("", K::Toggle, "Grid_Star"));
        star.name = "Star" + std::to_string(k);
        widgets.push_back(star);
    }
    widgets.push_back(DeclWidget("obj_Sel", K::Object, parent, false));
    widgets.push_back(DeclWidget("obj_Lock", K::Object, parent));
    widgets.push_back(DeclWidget("Sprite_Lock", K::Sprite, "obj_Lock"));
    widgets.push_back(DeclWidget("Sprite_UnLock", K::Sprite, "obj_Lock"));
}

void HeroInfoBigCtrl::Awake() {
    if (!hasGameObject()) return;
    platform::GameObject& cell = gameObject();
    m_Sprite_HeroHead = platform::FindDirectChildShared(cell, "Sprite_HeroHead");
    m_Sprite_HeroHeadQuality = platform::FindDirectChildShared(cell, "Sprite_HeroHeadQuality");
    m_Label_HeroLevel = platform::FindDirectChildShared(cell, "Label_HeroLevel");
    m_Label_HeroStarLevel = platform::FindDirectChildShared(cell, "Label_HeroStarLevel");
    m_Grid_Star = platform::FindDirectChildShared(cell, "Grid_Star");
    m_Sprite_BattleState = platform::FindDirectChildShared(cell, "Sprite_BattleState");
    m_Sprite_DeadState = platform::FindDirectChildShared(cell, "Sprite_DeadState");
    m_Sprite_WSState = platform::FindDirectChildShared(cell, "Sprite_WSState");
    m_tishi = platform::FindDirectChildShared(cell, "tishi");
    m_obj_Sel = platform::FindDirectChildShared(cell, "obj_Sel");
    m_obj_Lock = platform::FindDirectChildShared(cell, "obj_Lock");
    m_Sprite = platform::FindDirectChildShared(cell, "Sprite");
}

void HeroInfoBigCtrl::InitHeroData(const CHero* pHero, bool bSelect) {
    if (!pHero) {
        ClearData(true);
        return;
    }
    m_lOnlyID = pHero->OnlyID();
    const CHeroTable* table = CHeroTable::Instance();
    const CHeroPair* row = table ? table->GetHeroPair(pHero->ID()) : nullptr;
    if (!row) {
        ClearData(false);
        return;
    }
    SetShown(m_Sprite_HeroHead, true);
    if (auto* head = Widget<platform::UISprite>(m_Sprite_HeroHead)) SetHeadSprite(*head, row->m_strSmallIconName, true);
    SetShown(m_Sprite_HeroHeadQuality, true);
    SetSpriteName(m_Sprite_HeroHeadQuality, UICommon::GetIconQualityName(pHero->GetQuality()));
    SetText(m_Label_HeroLevel, IntToString(pHero->GetLevel()));
    const int32_t nState = pHero->GetStateLevel();
    SetShown(m_Label_HeroStarLevel, nState > 0);
    if (nState > 0) SetText(m_Label_HeroStarLevel, StepsText(nState));
    SetShown(m_Sprite_BattleState, pHero->State() == eHS_Fight);
    CMainRole* role = GameMain::MainRole();
    SetShown(m_Sprite_WSState, role && role->IsWsWoodHero(pHero->OnlyID()));
    SetShown(m_Sprite_DeadState, pHero->State() == eHS_Dead || pHero->Die());
    SetCurSelect(bSelect);
    // The badge check renews the unit's own badge flags.
    ShowAtlasTips(HasSomethingToDo(const_cast<CHero&>(*pHero)));
    SetStar(pHero->GetStarLevel());
    ShowLock(m_obj_Lock, pHero->IsLock());
}

void HeroInfoBigCtrl::InitHeroDataWS(const CHero* pHero, bool bSelect, bool bExercise) {
    InitHeroData(pHero, bSelect);
    SetShown(m_Sprite_WSState, bExercise);
}

void HeroInfoBigCtrl::ClearData(bool bResetID) {
    if (bResetID) m_lOnlyID = 0;
    SetShown(m_Sprite_HeroHead, false);
    SetShown(m_Sprite_HeroHeadQuality, false);
    SetText(m_Label_HeroLevel, "0");
    SetShown(m_Sprite_BattleState, false);
    SetShown(m_Sprite_DeadState, false);
    SetShown(m_tishi, false);
}

void HeroInfoBigCtrl::SetCurSelect(bool bSelect) { SetShown(m_obj_Sel, bSelect); }

void HeroInfoBigCtrl::SetStar(int32_t nStar) { SetStars(m_Grid_Star, nStar); }

std::shared_ptr<platform::GameObject> HeroInfoBigCtrl::GetHeroInfoBtnObj() const {
    return hasGameObject() ? gameObject().shared_from_this() : nullptr;
}

void HeroInfoBigCtrl::Button_HeroInfoOnClick(platform::GameObject& obj) {
    if (!OpenHeroDetail(obj, m_lOnlyID)) return;
    // The detail window takes the whole screen.
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.SetUIVisable(eAllUIs::eUI_Hero, false);
    hub.SetUIVisable(eAllUIs::eUI_GameMainHome, false);
}

}  // namespace tolvane
