/*
 * Draws one sign-in day and opens the details of its reward on a click. UpdateSignItemInfo must
 * run first, as it stores the row id that the click uses to find the row again. In both methods
 * m_bIsRewardHero decides whether the reward is treated as a hero or as an item.
 */
#include "features/shops/Icon_SigninCtrl.h"

#include "features/hero/HeroCommonLogic.h"
#include "features/hero/HeroHeadCtrl.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/shops/ShopTexts.h"
#include "platform/WidgetLookup.h"
#include "tables/CFundGiftSigninTables.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

void Icon_SigninCtrl::UpdateSignItemInfo(const CSigninPair& row, bool bFinishReward, bool bCurSign, bool bCanSign) {
    (void)bCurSign;
    (void)bCanSign;
    m_nID = row.m_nID;
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_FinishBg"), bFinishReward);
    ShopTexts::SetSprite(platform::FindOwnChild(*this, "Sprite_Bg"), row.m_strIconBg);
    ShopTexts::SetLabel(platform::FindOwnChild(*this, "Label_Day"), row.m_strDesc);
    platform::GameObject* head = GetIcon_HeroHeadObject();
    platform::GameObject* item = GetIcon_ItemObject();
    if (row.m_bIsRewardHero) {
        // The head and the item slot share the cell, so each branch shows one and hides the other,
        // which matters when a cell is redrawn with another kind of reward.
        if (head) {
            head->SetActive(true);
            HeroHeadCtrl* ctrl = head->GetComponent<HeroHeadCtrl>();
            // The controller is added on first use and Awake is called by hand before
            // InitHeroHead; later updates reuse it.
            if (!ctrl) {
                ctrl = &head->AddComponent<HeroHeadCtrl>();
                ctrl->Awake();
            }
            ctrl->InitHeroHead(row.m_nRewardItemID, row.m_nQuality);
        }
        ShopTexts::SetActive(item, false);
        return;
    }
    ShopTexts::SetActive(head, false);
    if (!item) return;
    item->SetActive(true);
    UICommon::SetItemBaseIcon(item, static_cast<uint16_t>(row.m_nRewardItemID), row.m_nQuality, row.m_nRewardItemCount,
                              false, false, false, true);
}

void Icon_SigninCtrl::Button_SigninItemOnBtnClick() {
    const CSigninTable* table = CSigninTable::Instance();
    const CSigninPair* row = table ? table->GetSigninPair(m_nID) : nullptr;
    // An id without a table row makes the click do nothing.
    if (!row) return;
    if (row->m_bIsRewardHero) {
        if (HeroCommonLogic* card = Window<HeroCommonLogic>()) card->ShowHeroInfo(row->m_nRewardItemID, false, nullptr);
        return;
    }
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>())
        tips->ShowItemDetail(row->m_nRewardItemID, row->m_nQuality, row->m_nRewardItemCount);
}

}  // namespace tolvane
