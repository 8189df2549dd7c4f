/*
 * Fills one level-fund cell from its table row and answers its clicks. Between the two it keeps
 * just the step's id: drawing stores it, and the tip handlers look the row up again by it. Drawing
 * and the paid-reward tips both resolve a position through FundRewardAt, so a tip describes the
 * reward its icon shows. Purchase and claim states are read from the quest counters at each draw,
 * so the cell must be redrawn after they change.
 */
#include "features/shops/LvGiftRcItemCtrl.h"

#include "core/CompositeFormat.h"
#include "features/activities/GameQuestMgr.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/VPRcNet.h"
#include "frame/GameMain.h"
#include "platform/UIWidgets.h"
#include "platform/WidgetLookup.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "tables/CDiamondTable.h"
#include "tables/CFundGiftSigninTables.h"
#include "tables/CItemTable.h"
#include "tables/eString_EnumType.h"
#include "ui/UICommon.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Yields 1 when the table is not there, the id is below 1 or the item has no row, so callers can
// pass the result on without a test.
int32_t QualityOf(int32_t nItemID) {
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items && nItemID >= 1 ? items->GetItemPair(nItemID) : nullptr;
    return row ? row->GetFirstQuality() : 1;
}

void ShowTip(int32_t nItemID, int32_t nCount) {
    if (ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>())
        tips->ShowItemDetail(nItemID, QualityOf(nItemID), nCount);
}

}  // namespace

// With 500 silver and two entries, position 0 gives item 2 with count 500, positions 1 and 2 give
// entries 0 and 1, and position 3 is refused. Without silver, position 0 gives entry 0. On false
// both outputs keep the values they came in with.
bool FundRewardAt(const CFundPair& step, int32_t nPosition, int32_t& nItemID, int32_t& nCount) {
    int32_t nEntry = nPosition;
    if (step.m_nSliver > 0) {
        if (nPosition == 0) {
            nItemID = 2;
            nCount = step.m_nSliver;
            return true;
        }
        nEntry = nPosition - 1;
    }
    if (nEntry < 0 || static_cast<size_t>(nEntry) >= step.m_lstReward.size()) return false;
    nItemID = step.m_lstReward[static_cast<size_t>(nEntry)].nItemID;
    nCount = step.m_lstReward[static_cast<size_t>(nEntry)].nCnt;
    return true;
}

// The widget numbers run two ahead of the positions because Item_Icon1 belongs to the free reward.
platform::GameObject* LvGiftRcItemCtrl::GetRewardItemByIndex(int32_t nPosition) const {
    switch (nPosition) {
        case 0: return platform::FindOwnChild(*this, "Item_Icon2");
        case 1: return platform::FindOwnChild(*this, "Item_Icon3");
        case 2: return platform::FindOwnChild(*this, "Item_Icon4");
        default: return nullptr;
    }
}

void LvGiftRcItemCtrl::Init(VPRcLogic& window) {
    // Skips a widget the cell lacks and drops the clicked object, which these handlers do not
    // need.
    const auto wire = [&window](platform::GameObject* obj, std::function<void()> onClick) {
        if (!obj) return;
        RegisterButton(
            *obj, [onClick = std::move(onClick)](platform::GameObject&) { onClick(); }, window);
    };
    wire(GetButton_RewardObj(), [this] { Button_RewardOnBtnClick(); });
    wire(GetFreeItem_IconObj(), [this] { Item_Icon1OnBtnClick(); });
    // The position is captured by value, so each icon keeps its own number after the loop ends.
    for (int32_t i = 0; i < 3; ++i) wire(GetRewardItemByIndex(i), [this, i] { ShowItemTips(i); });
}

void LvGiftRcItemCtrl::UpdateItemInfo(const CFundPair* step) {
    // Without a step the cell keeps its previous id and drawing.
    if (!step) return;
    m_nID = step->m_nID;
    const CMainRole* role = GameMain::MainRole();
    const auto hero = role ? role->GetMainHero() : nullptr;
    const int32_t nLevel = hero ? hero->GetLevel() : 0;
    const GameQuestMgr& quests = GameQuestMgr::GetInstance();
    const CDiamondTable* table = CDiamondTable::Instance();
    const CDiamondPair* pack = table ? table->GetDiamondPair(step->m_nDiamondID) : nullptr;
    // Bought means the quest tied to the step's diamond pack has been counted at least once; a
    // missing pack row reads as not bought.
    const bool bBought = pack && quests.GetQuestCount(pack->m_nQuestID, eQT_Diamond) > 0;
    const bool bClaimed = quests.IsDone(step->m_nFinishQuestID, eQT_Fund);
    platform::GameObject* free = GetFreeItem_IconObj();
    const FullExplore& freeReward = step->m_pFreeReward;
    ShopTexts::SetActive(free, freeReward.nItemID >= 1);
    if (free && freeReward.nItemID >= 1)
        UICommon::SetItemBaseIcon(free, static_cast<uint16_t>(freeReward.nItemID), QualityOf(freeReward.nItemID),
                                  freeReward.nCnt);
    // A free-finish quest below 1 means there is none, and the mark stays hidden.
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_FinishFree"),
                         step->m_nFreeFinishQuest >= 1 && quests.IsDone(step->m_nFreeFinishQuest, eQT_Fund));
    for (int32_t i = 0; i < 3; ++i) {
        platform::GameObject* icon = GetRewardItemByIndex(i);
        int32_t nItemID = 0;
        int32_t nCount = 0;
        const bool bHas = FundRewardAt(*step, i, nItemID, nCount);
        ShopTexts::SetActive(icon, bHas);
        if (icon && bHas) {
            UICommon::SetItemBaseIcon(icon, static_cast<uint16_t>(nItemID), QualityOf(nItemID), nCount);
        }
    }
    ShopTexts::SetActive(platform::FindOwnChild(*this, "Sprite_Finish"), bBought && bClaimed);
    platform::GameObject* desc = platform::FindOwnChild(*this, "Label_LevelDesc");
    ShopTexts::SetActive(desc, true);
    // For a step at level 30, a hero at 25 sees the level text and a hero at 30 without the pack
    // sees the inactive text. Once the pack is bought, the level text returns at whatever level.
    ShopTexts::SetLabel(desc, nLevel < step->m_nLevel || bBought
                                  ? FormatComposite(ShopTexts::Text(eEnumType_CanRewardLevel), {step->m_nLevel})
                                  : ShopTexts::Text(eEnumType_CanRewardNoActive));
    platform::GameObject* claim = GetButton_RewardObj();
    ShopTexts::SetActive(claim, !bClaimed);
    // Until the pack is bought the claim button is visible but disabled; after the claim it is
    // hidden, and its enabled state no longer matters.
    if (!bClaimed) ShopTexts::SetButtonEnabled(claim, bBought);
}

void LvGiftRcItemCtrl::Button_RewardOnBtnClick() {
    // The id is 0 until a step has been drawn, and nothing is requested then.
    if (m_nID > 0) VPRcNet::Instance().ReqDoneFund(m_nID);
}

void LvGiftRcItemCtrl::Item_Icon1OnBtnClick() {
    const CFundTable* funds = CFundTable::Instance();
    const CFundPair* step = funds ? funds->GetFundPair(m_nID) : nullptr;
    if (!step || step->m_pFreeReward.nItemID < 1 || step->m_pFreeReward.nCnt <= 0) return;
    ShowTip(step->m_pFreeReward.nItemID, step->m_pFreeReward.nCnt);
}

void LvGiftRcItemCtrl::ShowItemTips(int32_t nPosition) {
    const CFundTable* funds = CFundTable::Instance();
    const CFundPair* step = funds ? funds->GetFundPair(m_nID) : nullptr;
    int32_t nItemID = 0;
    int32_t nCount = 0;
    if (!step || !FundRewardAt(*step, nPosition, nItemID, nCount) || nItemID < 1) return;
    ShowTip(nItemID, nCount);
}

}  // namespace tolvane
