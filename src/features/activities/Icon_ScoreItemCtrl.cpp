/*
 * Shows one score gift and handles the click on it. Attach adds the component and binds its child
 * widgets, UpdateItem then stores the gift row and sets the look, and the click works from that
 * stored row. The click tests score and claim state again on the main role instead of relying on
 * the flags last shown.
 */
#include "features/activities/Icon_ScoreItemCtrl.h"

#include "character/LogicCommonNetSend.h"
#include "core/DictionaryView.h"
#include "features/activities/TaskPoolNet.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "tables/CTaskPoolTables.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

Icon_ScoreItemCtrl& Icon_ScoreItemCtrl::Attach(platform::GameObject& obj) {
    Icon_ScoreItemCtrl& ctrl = obj.AddComponent<Icon_ScoreItemCtrl>();
    ctrl.Bind();
    return ctrl;
}

void Icon_ScoreItemCtrl::Bind() {
    platform::GameObject& obj = gameObject();
    m_Item_Bg = platform::FindDirectChild(obj, "Item_Bg");
    m_Item_Icon = platform::FindDirectChild(obj, "Item_Icon");
    m_Item_Quality = platform::FindDirectChild(obj, "Item_Quality");
    m_Label_Count = platform::FindDirectChild(obj, "Label_Count");
    m_Sprite = platform::FindDirectChild(obj, "Sprite");
    m_Sprite_FinishBg = platform::FindDirectChild(obj, "Sprite_FinishBg");
    m_Sprite_Eff = platform::FindDirectChild(obj, "Sprite_Eff");
}

void Icon_ScoreItemCtrl::UpdateItem(const CTaskScoreGiftPair* pPair, bool bCanReward, bool bFinish) {
    // Only the pointer is kept, so the row must outlive its use here. Null is stored as well,
    // which makes a later click do nothing.
    m_pPair = pPair;
    if (!pPair) {
        gameObject().SetActive(false);
        return;
    }
    // Grey follows bCanReward alone: a claimed gift passed with bCanReward true keeps its colours
    // and shows the finish mark without the glow.
    UICommon::SetItemBaseIcon(&gameObject(), static_cast<uint16_t>(pPair->m_nItemID), 0, pPair->m_nItemCount, false,
                              !bCanReward);
    if (m_Sprite_FinishBg) m_Sprite_FinishBg->SetActive(bFinish);
    if (m_Sprite_Eff) {
        // The glow restarts each time it comes on.
        const bool bGlow = bCanReward && !bFinish;
        if (auto* tween = m_Sprite_Eff->GetComponent<platform::UISprite>()) tween->enabled = bGlow;
        m_Sprite_Eff->SetActive(bGlow);
    }
}

void Icon_ScoreItemCtrl::ButtonScoreItemOnButtonClick() {
    if (!m_pPair) return;
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    // Claim marks are asked for by ID minus one: for gift 3 needing 60 points, a score of 50 opens
    // the detail, while 60 goes on to the claim only if mark 2 is unset.
    if (role->GetTaskScore() < m_pPair->m_nNeedScore || role->IsFinishTaskScore(m_pPair->m_nID - 1)) {
        // Nothing to take: the gift's detail instead.
        if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>())
            tips->ShowItemDetail(m_pPair->m_nItemID, 0, m_pPair->m_nItemCount);
        return;
    }
    // The bag check takes a dictionary of item to count, so the single gift is wrapped in one.
    DictionaryView<int32_t, int32_t> gift;
    gift.Set(m_pPair->m_nItemID, m_pPair->m_nItemCount);
    if (role->HaveNullBagCount(&gift)) TaskPoolNet::Instance().ReqTaskScoreReward(m_pPair->m_nID);
    else common_net::ShowTip(eEnumType_PackIsFull);
}

}  // namespace tolvane
