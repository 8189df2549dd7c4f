/*
 * Draws a head picture and its quality frame into a cell whose child sprites are bound in Awake,
 * which has to run before the Init methods can show anything. Each Init method looks up a table
 * row for the icon name and passes it with the quality to Draw; a missing row either clears the
 * head or leaves it, depending on the method. The selection frame is switched separately and is
 * not touched by drawing or clearing.
 */
#include "features/hero/HeroHeadCtrl.h"

#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "ui/UICommon.h"

namespace tolvane {

using hero_cells::BindParts;
using hero_cells::CellPart;
using hero_cells::SetHeadSprite;
using hero_cells::SetShown;
using hero_cells::SetSpriteName;
using hero_cells::Widget;

namespace {

const CHeroPair* HeroRow(int32_t nHeroID) {
    const CHeroTable* heroes = CHeroTable::Instance();
    return heroes ? heroes->GetHeroPair(nHeroID) : nullptr;
}

constexpr platform::Color kLit{1.0f, 1.0f, 1.0f, 1.0f};
constexpr platform::Color kDark{0.0f, 0.0f, 0.0f, 1.0f};

}  // namespace

std::span<const CellPart<HeroHeadCtrl>> HeroHeadCtrl::Parts() {
    using K = UIWidgetKind;
    using C = HeroHeadCtrl;
    // Static because the returned span does not own its elements; a local array would be gone when
    // the function returns.
    static const CellPart<C> parts[] = {
        {"Sprite_HeroHeadBg", K::Sprite, &C::m_Sprite_HeroHeadBg},
        {"Sprite_HeroHead", K::Sprite, &C::m_Sprite_HeroHead},
        {"Sprite_HeroHeadQuality", K::Sprite, &C::m_Sprite_HeroHeadQuality},
        {"Sprite_SelBg", K::Sprite, &C::m_Sprite_SelBg, false},
    };
    return parts;
}

void HeroHeadCtrl::DeclareParts(std::vector<UIWidgetDecl>& widgets, const std::string& cell) {
    hero_cells::DeclareParts(widgets, cell, Parts());
}

void HeroHeadCtrl::Awake() {
    if (hasGameObject()) BindParts(*this, gameObject(), Parts());
}

void HeroHeadCtrl::InitHeroHead(const CHero* pHero) {
    if (!pHero) {
        ClearHeroHead();
        return;
    }
    if (const CHeroPair* row = HeroRow(pHero->ID())) Draw(row->m_strSmallIconName, pHero->GetQuality(), true);
}

void HeroHeadCtrl::InitHeroHead(int32_t nHeroID, int32_t nQuality) {
    if (const CHeroPair* row = HeroRow(nHeroID)) Draw(row->m_strSmallIconName, nQuality, false);
}

void HeroHeadCtrl::InitMonsterHead(int32_t nMonsterID, int32_t nQuality) {
    const CMonsterTable* monsters = CMonsterTable::Instance();
    const CMonsterPair* row = monsters ? monsters->GetMonsterPair(nMonsterID) : nullptr;
    if (!row) {
        ClearHeroHead();
        return;
    }
    Draw(row->m_strIcon, nQuality, false);
}

void HeroHeadCtrl::InitHeroHeadEx(int32_t nHeroID, int32_t nQuality, bool bActive) {
    // Stored before the lookup, so GetHeroID() returns the requested id even when no row exists
    // and the head is cleared.
    m_nHeroID = nHeroID;
    const CHeroPair* row = HeroRow(nHeroID);
    if (!row) {
        ClearHeroHead();
        return;
    }
    // Draw comes first and the tint second. The picture and the frame take the same colour, so the
    // cell lights or darkens as a whole.
    Draw(row->m_strSmallIconName, nQuality, false);
    const platform::Color tint = bActive ? kLit : kDark;
    if (auto* head = Widget<platform::UISprite>(m_Sprite_HeroHead)) head->color = tint;
    if (auto* frame = Widget<platform::UISprite>(m_Sprite_HeroHeadQuality)) frame->color = tint;
}

void HeroHeadCtrl::ClearHeroHead() {
    SetShown(m_Sprite_HeroHead, false);
    SetShown(m_Sprite_HeroHeadQuality, false);
}

void HeroHeadCtrl::SetSelHero(bool bSel) { SetShown(m_Sprite_SelBg, bSel); }

void HeroHeadCtrl::Draw(const std::string& strIcon, int32_t nQuality, bool bAtlasHook) {
    // Shown again on each draw, because an earlier ClearHeroHead may have hidden the sprite.
    SetShown(m_Sprite_HeroHead, true);
    if (auto* head = Widget<platform::UISprite>(m_Sprite_HeroHead)) SetHeadSprite(*head, strIcon, bAtlasHook);
    SetShown(m_Sprite_HeroHeadQuality, true);
    SetSpriteName(m_Sprite_HeroHeadQuality, UICommon::GetIconQualityName(nQuality));
}

}  // namespace tolvane
