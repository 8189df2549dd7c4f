/*
 * Fills one icon cell in four different ways: as a hero, as a counted bag item, as a material with
 * an owned and needed count, or as a slot that a chosen hero may fill. Each Init method records
 * the id it was given or read from the hero, then writes the sprites and labels bound in Awake.
 * The cell is reused between modes, so a mode hides the marks it does not want. ShowEffect is a
 * separate last step: it relies on the quality stored by InitData or InitItemData, and both of
 * those hide the glow.
 */
#include "features/hero/HeroIconCtrl.h"

#include <string>

#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "core/NumberText.h"
#include "features/hero/HeroStarCtrl.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CStringTable.h"
#include "ui/UICommon.h"
#include "ui/UIEffectCtrl.h"

namespace tolvane {

using hero_cells::BindParts;
using hero_cells::CellPart;
using hero_cells::DeclareStarRow;
using hero_cells::SetHeadSprite;
using hero_cells::SetShown;
using hero_cells::SetSpriteName;
using hero_cells::SetStars;
using hero_cells::SetText;
using hero_cells::StepsText;
using hero_cells::Widget;

namespace {

const CHeroPair* HeroRow(int32_t nHeroID) {
    const CHeroTable* table = CHeroTable::Instance();
    return table ? table->GetHeroPair(nHeroID) : nullptr;
}

constexpr int32_t kStateHeroQuality = 6;
constexpr int32_t kGlowQuality = 5;

}  // namespace

std::span<const CellPart<HeroIconCtrl>> HeroIconCtrl::Parts() {
    using K = UIWidgetKind;
    using C = HeroIconCtrl;
    static const CellPart<C> parts[] = {
        {"Sprite_Bg", K::Sprite, &C::m_Sprite_Bg},
        {"Sprite_HeroHead", K::Sprite, &C::m_Sprite_HeroHead},
        {"Sprite_HeroHeadQuality", K::Sprite, &C::m_Sprite_HeroHeadQuality},
        {"Label_HeroLevel", K::Label, &C::m_Label_HeroLevel},
        {"Label_HeroName", K::Label, &C::m_Label_HeroName},
        {"Label_HeroStarLevel", K::Label, &C::m_Label_HeroStarLevel},
        {"Sprite_Title", K::Sprite, &C::m_Sprite_Title},
        {"Sprite_suipian", K::Sprite, &C::m_Sprite_suipian, false},
        {"Sprite_Effect", K::Sprite, &C::m_Sprite_Effect, false, true},
        {"Sprite_Add", K::Sprite, &C::m_Sprite_Add, false},
        {"Grid_Star", K::Grid, &C::m_Grid_Star},
        {"Sprite_StarBg", K::Sprite, &C::m_Sprite_StarBg},
    };
    return parts;
}

void HeroIconCtrl::DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell) {
    hero_cells::DeclareParts(widgets, cell, Parts());
    DeclareStarRow(widgets, cell + "/Grid_Star");
}

void HeroIconCtrl::Awake() {
    if (hasGameObject()) BindParts(*this, gameObject(), Parts());
}

void HeroIconCtrl::ShowHead(const std::string& strIcon) {
    SetShown(m_Sprite_HeroHead, true);
    if (auto* head = Widget<platform::UISprite>(m_Sprite_HeroHead)) SetHeadSprite(*head, strIcon, true);
}

void HeroIconCtrl::ShowQuality(int32_t nQuality) {
    SetShown(m_Sprite_HeroHeadQuality, true);
    SetSpriteName(m_Sprite_HeroHeadQuality, UICommon::GetIconQualityName(nQuality));
}

void HeroIconCtrl::InitData(const CHero* pHero) {
    m_nStarItemCount = 0;
    if (!pHero) {
        // With no hero just the stored id and count are reset; the widgets keep what they last
        // showed.
        m_lHeroOnlyID = 0;
        return;
    }
    // The id is taken before the row is looked up, so a hero without a table row still updates it
    // while the picture stays.
    m_lHeroOnlyID = pHero->OnlyID();
    const CHeroPair* row = HeroRow(pHero->ID());
    if (!row) return;
    ShowHead(row->m_strSmallIconName);
    m_nQuality = pHero->GetQuality();
    ShowQuality(m_nQuality);
    SetText(m_Label_HeroLevel, IntToString(pHero->GetLevel()));
    SetText(m_Label_HeroName, LogicCommon::GetHeroColorName(pHero->ID(), m_nQuality, false));
    const int32_t nState = pHero->GetStateLevel();
    // State 0 gives an empty label and state 3 gives "+3".
    SetText(m_Label_HeroStarLevel, nState >= 1 ? FormatComposite("+{0}", {nState}) : std::string());
    SetSpriteName(m_Sprite_Title, "Good_" + IntToString(row->m_nGoodHeroIndex));
    SetShown(m_Sprite_Title, row->m_nGoodHeroIndex > 0);
    SetShown(m_Sprite_suipian, false);
    SetShown(m_Sprite_Effect, false);
}

void HeroIconCtrl::InitItemData(int64_t lItemOnlyID, int32_t nCount) {
    m_nStarItemCount = nCount;
    // The hero id field holds the item's unique id in this mode, so readers of it must know which
    // Init method ran last.
    m_lHeroOnlyID = lItemOnlyID;
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    const auto item = bag ? bag->GetItemByOnlyeID(lItemOnlyID) : nullptr;
    const CItemTable* items = CItemTable::Instance();
    // The tests run left to right, so a row can be found just when item is set; that is why item
    // is used below without another check.
    const CItemPair* row = item && item->GetItemID() >= 1 && items ? items->GetItemPair(item->GetItemID()) : nullptr;
    if (!row) {
        ClearCtrl();
        return;
    }
    ShowHead(row->m_strIconFile);
    m_nQuality = item->GetQuality();
    ShowQuality(m_nQuality);
    // A count of 0 hides the label instead of showing "0".
    SetShown(m_Label_HeroLevel, nCount > 0);
    if (nCount > 0) SetText(m_Label_HeroLevel, IntToString(nCount));
    SetText(m_Label_HeroName, LogicCommon::GetItemColorName(item->GetItemID(), m_nQuality));
    SetText(m_Label_HeroStarLevel, std::string());
    SetShown(m_Sprite_Title, false);
    SetShown(m_Sprite_suipian, true);
    SetShown(m_Sprite_Effect, false);
}

void HeroIconCtrl::InitStateData(const CHero* pHero, int32_t nCount, int32_t nNeedCount, bool bStateHero) {
    m_nStarItemCount = 0;
    if (!pHero) {
        m_lHeroOnlyID = 0;
        return;
    }
    const bool bState = pHero->IsMainHero() || bStateHero;
    const CHeroTable* table = CHeroTable::Instance();
    const int32_t nShownID = bState ? (table ? table->m_nStateLvUpHeroID : 0) : pHero->ID();
    m_lHeroOnlyID = pHero->OnlyID();
    const CHeroPair* row = HeroRow(nShownID);
    if (!row) return;
    ShowHead(row->m_strSmallIconName);
    const int32_t nQuality = bState ? kStateHeroQuality : pHero->GetQuality();
    ShowQuality(nQuality);
    // Owning 2 of 3 reads "2/3" in the not-met colour; 3 of 3 already counts as met, since the
    // test is a strict less-than.
    SetText(m_Label_HeroLevel, FormatComposite("{0}/{1}", {nCount, nNeedCount}));
    if (auto* level = Widget<platform::UILabel>(m_Label_HeroLevel))
        level->color = CColor_Configure::Instance().getColorex(nCount < nNeedCount ? CC_NotMeet_Color : CC_Meet_Color);
    SetText(m_Label_HeroName, LogicCommon::GetHeroColorName(nShownID, nQuality, false));
    SetText(m_Label_HeroStarLevel, std::string());
    SetStar(pHero->GetStarLevel());
}

void HeroIconCtrl::InitStateNeed(int64_t lHeroID, int32_t nNeedQuality, int32_t nNeedState) {
    m_lHeroOnlyID = lHeroID;
    // An id of 0 or below skips the search and counts as an empty slot. An id that finds no hero
    // ends up in the same place, though the field above keeps it.
    const auto hero = lHeroID > 0 ? GameHeroMgr::GetInstance().FindHero(lHeroID, true) : nullptr;
    if (hero) {
        const CHeroPair* row = HeroRow(hero->ID());
        if (!row) return;
        SetShown(m_Grid_Star, true);
        SetShown(m_Sprite_StarBg, true);
        ShowHead(row->m_strSmallIconName);
        ShowQuality(hero->GetQuality());
        SetText(m_Label_HeroLevel, IntToString(hero->GetLevel()));
        SetText(m_Label_HeroName, LogicCommon::GetHeroColorName(hero->ID(), hero->GetQuality(), false));
        const int32_t nState = hero->GetStateLevel();
        SetShown(m_Label_HeroStarLevel, nState > 0);
        if (nState > 0) SetText(m_Label_HeroStarLevel, StepsText(nState));
        SetShown(m_Sprite_Add, false);
        SetStar(hero->GetStarLevel());
        return;
    }
    // The empty slot shows what is required instead of a hero. Needing quality 4 and state 2 draws
    // the frame of quality 4, the add mark and the steps text for 2; with both at 0, the add mark
    // and the state label are hidden.
    SetShown(m_Sprite_HeroHead, false);
    ShowQuality(nNeedQuality);
    SetText(m_Label_HeroLevel, std::string());
    SetText(m_Label_HeroName, std::string());
    SetShown(m_Label_HeroStarLevel, nNeedState > 0);
    if (nNeedState > 0) SetText(m_Label_HeroStarLevel, StepsText(nNeedState));
    SetShown(m_Sprite_Add, nNeedQuality > 0);
    SetShown(m_Sprite_StarBg, false);
    SetShown(m_Grid_Star, false);
}

void HeroIconCtrl::ClearCtrl() {
    SetShown(m_Sprite_HeroHead, false);
    // The frame stays visible at quality 1, so a cleared cell still looks like a slot. The stored
    // id, count and quality are left alone.
    ShowQuality(1);
    SetText(m_Label_HeroLevel, std::string());
    SetText(m_Label_HeroName, std::string());
    SetShown(m_Sprite_suipian, false);
    SetShown(m_Sprite_Effect, false);
    SetStar(0);
}

void HeroIconCtrl::SetStar(int32_t nStar) { SetStars(m_Grid_Star, nStar); }

void HeroIconCtrl::ShowEffect() {
    const auto glow = m_Sprite_Effect.lock();
    if (!glow) return;
    UIEffectCtrl* effect = glow->GetComponent<UIEffectCtrl>();
    if (!effect) {
        glow->SetActive(false);
        return;
    }
    // Switched off first so that enabling it below is a real change from off to on, even when the
    // glow was already running. The object is made active before its effect is enabled. Qualities
    // 5 and up glow; at 4 the object is hidden and the effect stays off.
    effect->SetEnabled(false);
    if (m_nQuality >= kGlowQuality) {
        glow->SetActive(true);
        effect->SetEnabled(true);
    } else {
        glow->SetActive(false);
    }
}

}  // namespace tolvane
