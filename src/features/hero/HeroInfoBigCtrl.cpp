/*
 * Fills one roster cell from a hero unit and opens the detail window when the cell is clicked. One
 * table of named parts serves both sides: DeclareParts puts the parts into a cell template, and
 * Awake binds the same names to the members, so Awake has to run before a fill. InitHeroData
 * copies the unit's values into the widgets and keeps its only-id, which the click handler later
 * hands to OpenHeroDetail.
 */
#include "features/hero/HeroInfoBigCtrl.h"

#include <string>

#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CHeroTable.h"
#include "ui/UICommon.h"
#include "world/GameLogicManager.h"

namespace tolvane {

using hero_cells::BindParts;
using hero_cells::CellPart;
using hero_cells::DeclarePart;
using hero_cells::DeclareStarRow;
using hero_cells::HasSomethingToDo;
using hero_cells::OpenHeroDetail;
using hero_cells::SetHeadSprite;
using hero_cells::SetShown;
using hero_cells::SetSpriteName;
using hero_cells::SetStars;
using hero_cells::SetText;
using hero_cells::ShowLock;
using hero_cells::StepsText;
using hero_cells::Widget;

std::span<const CellPart<HeroInfoBigCtrl>> HeroInfoBigCtrl::Parts() {
    using K = UIWidgetKind;
    using C = HeroInfoBigCtrl;
    // Static storage is needed because the returned span does not own the array; a plain local
    // would leave callers with a dangling span. A new part needs an entry here and a Ref member,
    // and then both DeclareParts and Awake pick it up.
    static const CellPart<C> parts[] = {
        {"Sprite_HeroHead", K::Sprite, &C::m_Sprite_HeroHead},
        {"Sprite_HeroHeadQuality", K::Sprite, &C::m_Sprite_HeroHeadQuality},
        {"Label_HeroLevel", K::Label, &C::m_Label_HeroLevel},
        {"Label_HeroStarLevel", K::Label, &C::m_Label_HeroStarLevel},
        {"Grid_Star", K::Grid, &C::m_Grid_Star},
        {"Sprite_BattleState", K::Sprite, &C::m_Sprite_BattleState},
        {"Sprite_DeadState", K::Sprite, &C::m_Sprite_DeadState},
        {"Sprite_WSState", K::Sprite, &C::m_Sprite_WSState},
        {"tishi", K::Sprite, &C::m_tishi},
        {"obj_Sel", K::Object, &C::m_obj_Sel, false},
        {"obj_Lock", K::Object, &C::m_obj_Lock},
        {"Sprite", K::Sprite, &C::m_Sprite},
    };
    return parts;
}

void HeroInfoBigCtrl::DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell) {
    hero_cells::DeclareParts(widgets, cell, Parts());
    DeclareStarRow(widgets, cell + "/Grid_Star");
    // The table covers direct children, so the two lock marks, one level lower, are declared by
    // hand. For the cell path "A/B" they go under "A/B/obj_Lock".
    for (const char* mark : {"Sprite_Lock", "Sprite_UnLock"})
        DeclarePart(widgets, cell + "/obj_Lock", mark, UIWidgetKind::Sprite);
}

void HeroInfoBigCtrl::Awake() {
    if (hasGameObject()) BindParts(*this, gameObject(), Parts());
}

void HeroInfoBigCtrl::InitHeroData(const CHero* pHero, bool bSelect) {
    if (!pHero) {
        ClearData(true);
        return;
    }
    m_lOnlyID = pHero->OnlyID();
    const CHeroTable* table = CHeroTable::Instance();
    const CHeroPair* row = table ? table->GetHeroPair(pHero->ID()) : nullptr;
    // A unit whose table id has no row keeps the only-id set above, so GetHeroOnlyID still names
    // it. A null unit resets the id to 0.
    if (!row) {
        ClearData(false);
        return;
    }
    // An earlier ClearData may have hidden the head and its frame, so each fill turns them on
    // again.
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
    // Has to follow InitHeroData, which sets this mark from the main role and would otherwise
    // overwrite bExercise.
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

// The whole cell serves as the button. A component that is not on an object gives null.
std::shared_ptr<platform::GameObject> HeroInfoBigCtrl::GetHeroInfoBtnObj() const {
    return hasGameObject() ? gameObject().shared_from_this() : nullptr;
}

void HeroInfoBigCtrl::Button_HeroInfoOnClick(platform::GameObject& obj) {
    // When OpenHeroDetail returns false, the list and home windows must stay visible, so the
    // hiding below is skipped.
    if (!OpenHeroDetail(obj, m_lOnlyID)) return;
    // The detail window takes the whole screen.
    GameLogicManager& hub = GameLogicManager::GetInstance();
    hub.SetUIVisable(eAllUIs::eUI_Hero, false);
    hub.SetUIVisable(eAllUIs::eUI_GameMainHome, false);
}

}  // namespace tolvane
