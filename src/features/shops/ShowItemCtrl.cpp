/*
 * Draws a reward cell as an item or as a hero, and opens the preview card for a reward hero. Both
 * update methods store what the cell shows before drawing, and both fall back to ClearShowItem for
 * an id they cannot show.
 */
#include "features/shops/ShowItemCtrl.h"

#include <memory>

#include "core/DebugCustom.h"
#include "features/hero/HeroCommonLogic.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "ui/ComAtlasLogic.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

int32_t RewardItemQuality(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    const CItemPair* row = table ? table->GetItemPair(nItemID) : nullptr;
    return row ? row->GetFirstQuality() : 1;
}

// The card shows the display unit built here, at the table hero's start
// values; a failed build is logged and the card still opens on it.
void ShowRewardHero(int32_t nHeroID) {
    // A unit made for display; the raw pointer given to RandHero is only lent, and the shared one
    // goes on to the card.
    auto hero = std::make_shared<CHero>();
    if (!GameHeroMgr::GetInstance().RandHero(hero.get(), false, true, nHeroID))
        DebugCustom::Log("create shop hero error");
    // Skills and values are prepared before the card gets the unit, also after a failed build.
    hero->InitManulSkill();
    hero->Update();
    if (HeroCommonLogic* card = Window<HeroCommonLogic>()) card->ShowHeroInfo(hero, false, false, nullptr);
}

void ShowItemCtrl::UpdateHeroData(int32_t nHeroID) {
    m_nItemID = nHeroID;
    m_nItemCnt = 1;
    const CHeroTable* heroes = CHeroTable::Instance();
    // An id of 0 or less skips the table and ends in the same clearing as an unknown hero.
    const CHeroPair* row = heroes && nHeroID > 0 ? heroes->GetHeroPair(nHeroID) : nullptr;
    if (!row) {
        ClearShowItem();
        return;
    }
    platform::GameObject* icon = platform::FindOwnChild(*this, "Item_Icon");
    if (auto* sprite = icon ? icon->GetComponent<platform::UISprite>() : nullptr) {
        // Without the atlas window the sprite keeps its old atlas and only its name changes.
        if (const ComAtlasLogic* atlases = Window<ComAtlasLogic>())
            sprite->atlas = atlases->GetItemAtlas(row->m_strSmallIconName, eAtlasShowType::eShowType_HeroHead);
        sprite->spriteName = row->m_strSmallIconName;
    }
    platform::GameObject* quality = platform::FindOwnChild(*this, "Item_Quality");
    if (auto* sprite = quality ? quality->GetComponent<platform::UISprite>() : nullptr)
        sprite->spriteName = UICommon::GetIconQualityName(row->GetQuality());
}

void ShowItemCtrl::UpdateData(int32_t nItemID, int32_t nCount) {
    m_nItemID = nItemID;
    m_nItemCnt = nCount;
    // With id -5 and count 3 the fields briefly hold those values, then ClearShowItem sets both to
    // 0.
    if (nItemID < 1) {
        ClearShowItem();
        return;
    }
    // The fields are already set, so the getters answer even for a cell without an object.
    if (!hasGameObject()) return;
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(nItemID), RewardItemQuality(nItemID), nCount, false,
                              false, false, true);
}

void ShowItemCtrl::ClearShowItem() {
    m_nItemID = 0;
    m_nItemCnt = 0;
    if (!hasGameObject()) return;
    UICommon::ClearItemIcon(&gameObject(), true, false);
    // UpdateHeroData has no call that switches the object on again, so reusing a cleared cell for
    // a hero also takes an activation.
    gameObject().SetActive(false);
}

}  // namespace tolvane
