/*
 * Sends the player's item requests to the server and applies the answers to the bag, the heroes
 * and the open windows. Most requests first take a lock shared through LogicCommonNet and are
 * silently dropped while it is held; the quick sale goes without it. ProcessMsg picks the answer's
 * handler by message code. In general, result 0 carries out the change locally and other results
 * show a numbered tip, and the handler then frees the lock, except after a pill.
 * InstallMsgHandlers has to run before answers can arrive here.
 */
#include "features/items/ItemInfoNet.h"

#include <memory>

#include "character/LogicCommonNet.h"
#include "features/growth/HeroEquipLogic.h"
#include "features/items/EquipLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "features/items/StoreLogic.h"
#include "frame/GameMain.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "messages/MainRoleMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// The sound of an item sold or destroyed.
constexpr int32_t kSoundSell = 8;

// Only sets a flag; nothing is redrawn within this call.
void RaiseRefresh() { UIUpdate::Instance().m_bNeedUpdateUI = true; }

// Silent when there is no GameLogicManager, so answers can be handled without one.
void PlaySound(int32_t nSound) {
    if (GameLogicManager::HasInstance()) GameLogicManager::GetInstance().PlaySound(nSound, nullptr, false, 1.0f);
}

// The item leaves the main bag, as the server has dropped it.
void RemoveFromBag(int64_t lOnlyID) {
    if (CMainRole* role = GameMain::MainRole()) role->RemoveItemByOnlyID(lOnlyID, 1, ePackType::eType_Pack);
}

// The windows that show an intensified piece play their effect; the forge
// redraws its costs.
void ShowIntensified() {
    // The effect plays in one window only: the hero's equipment window if it is shown, otherwise
    // the forge. The forge is refreshed in both cases, as its costs have changed.
    HeroEquipLogic* heroEquip = Window<HeroEquipLogic>();
    const bool bHeroEquipShown = heroEquip && heroEquip->IsShow();
    if (bHeroEquipShown) heroEquip->ShowIntensifyEff(true);
    if (EquipLogic* forge = Window<EquipLogic>(); forge && forge->IsShow()) {
        forge->Refresh(false);
        if (!bHeroEquipShown) forge->ShowIntensifyEff(true);
    }
}

// Null for a hidden bag window as well as a missing one, so callers touch its cells only while it
// is on screen.
StoreLogic* ShownBag() {
    StoreLogic* bag = Window<StoreLogic>();
    return bag && bag->IsShow() ? bag : nullptr;
}

// Creates the message by its type's own code, lets fill set the fields, then queues it. The fill
// function runs before Send returns, so the callers' lambdas may capture their parameters by
// reference.
template <class Msg, class Fill>
void Send(Fill fill) {
    auto msg = NetworkUtility::CreateMsg<Msg>(Msg::kCode);
    // Nothing is sent when no message could be created.
    if (!msg) return;
    fill(*msg);
    MsgMgr::InsertMsg(msg, 0, true);
}

}  // namespace

// False means another request is still waiting for its answer, and the caller then gives up
// without a tip. On true the lock is held until an answer handler or its time-out frees it.
bool ItemInfoNet::TakeLock() {
    if (LogicCommonNet::IsLock()) return false;
    LogicCommonNet::IsLock(true);
    return true;
}

void ItemInfoNet::ReqSellItem(int64_t lOnlyID, int32_t nSellCnt) {
    if (!TakeLock()) return;
    Send<Msg_C_S_ReqItemSell>([&](Msg_C_S_ReqItemSell& msg) {
        msg.m_lOnlyID = lOnlyID;
        msg.m_nSellCount = nSellCnt;
    });
}

void ItemInfoNet::ReqUseItem(int64_t lOnlyID) {
    if (!TakeLock()) return;
    Send<Msg_C_S_ReqTryUseItem>([&](Msg_C_S_ReqTryUseItem& msg) { msg.m_lOnlyID = lOnlyID; });
}

// Both ids are 64-bit integers, so the compiler will not notice a swap: the hero comes first, then
// the item.
void ItemInfoNet::ReqIntrensifyItem(int64_t lOnlyHeroID, int64_t lOnlyItemID) {
    if (!TakeLock()) return;
    Send<Msg_C_S_ReqIntensifyEquip>([&](Msg_C_S_ReqIntensifyEquip& msg) {
        msg.m_lOnlyHeroID = lOnlyHeroID;
        msg.m_lOnlyItemID = lOnlyItemID;
    });
}

void ItemInfoNet::ReqDestroyItem(int64_t lOnlyID) {
    if (!TakeLock()) return;
    Send<Msg_C_S_ReqItemDestroy>([&](Msg_C_S_ReqItemDestroy& msg) { msg.m_lOnlyID = lOnlyID; });
}

void ItemInfoNet::ReqUseItemEx(int64_t lItemOnlyID, int64_t lHeroOnlyID, bool bUseAll) {
    if (!TakeLock()) return;
    Send<Msg_C_S_ReqTryUseItemEx>([&](Msg_C_S_ReqTryUseItemEx& msg) {
        msg.lItemOnlyID = lItemOnlyID;
        msg.lHeroOnlyID = lHeroOnlyID;
        msg.bUseAll = bUseAll;
    });
}

// Takes no lock, so it is sent even while another request is waiting.
void ItemInfoNet::ReqQuickSellItem(const std::vector<int32_t>& lstQuility, int32_t nItemType) {
    Send<Msg_C_S_ReqQuickSellItem>([&](Msg_C_S_ReqQuickSellItem& msg) {
        // Emptied first, so the message carries exactly the given qualities.
        msg.lstQuility.clear();
        msg.lstQuility.insert(msg.lstQuility.end(), lstQuility.begin(), lstQuility.end());
        msg.nItemType = nItemType;
    });
}

// The handler captures nothing and goes through Instance(), so it does not depend on the object
// that installed it.
void ItemInfoNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("ItemInfoNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

// False only for a null message. A code that is not listed is ignored but still gives true.
bool ItemInfoNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case MSG_S_C_AckItemSell::kCode: AckItemSell(*msg); break;
        case MSG_S_C_AckTryUseItem::kCode: AckUseItem(*msg); break;
        case MSG_S_C_AckIntensifyEquip::kCode: AckIntrensifyItem(*msg); break;
        case Msg_S_C_AckItemDestroy::kCode: AckItemDestroy(*msg); break;
        case Msg_S_C_AckUseDanYao::kCode: AckUseDanYao(*msg); break;
        case Msg_S_C_Ack_QuickSellItem::kCode: AckQuickSellItem(*msg); break;
        default: break;
    }
    return true;
}

// Shared by the sale and destroy answers. Takes the item out of each place that knows it: the bag
// window's cells, the custom skills, the list of new items, the bag itself and last the tips
// window, which would otherwise go on showing an item that is gone.
void ItemInfoNet::RemoveSoldItem(int64_t lOnlyID) {
    ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
    // Works on a copy that is written back after DeleteItem, so a change made to the index there
    // reaches the tips window. Without that window it is -1.
    int32_t nIndex = tips ? tips->m_nRefreshIndex : -1;
    if (StoreLogic* bag = ShownBag()) bag->DeleteItem(lOnlyID, nIndex);
    if (tips) tips->m_nRefreshIndex = nIndex;
    GameCustomSkillMgr::GetInstance().DeleteCustomSkill(lOnlyID);
    if (CMainRole* role = GameMain::MainRole()) role->RemoveNewAddItem(lOnlyID);
    RemoveFromBag(lOnlyID);
    if (tips) {
        tips->CurICharItem(nullptr);
        tips->SetVisible(false);
    }
}

void ItemInfoNet::AckItemSell(MsgBase& msg) {
    // An answer of another type is not applied, but the lock below is still freed.
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckItemSell*>(&msg)) {
        switch (ack->m_nResult) {
            case 0:
                RemoveSoldItem(ack->m_lOnlyID);
                // The amount is what the sale brought, passed on only when above 0.
                if (CMainRole* role = GameMain::MainRole(); role && ack->m_nGetMoney > 0)
                    role->SetMoney(ack->m_nGetMoney, EScriptKeyWord::SKW_SETADD, true);
                RaiseRefresh();
                PlaySound(kSoundSell);
                break;
            case 3: ItemTips::Show(775); break;
            case 6:
                // The item is dropped from the bag here although the sale failed, and the refresh
                // flag is raised so the windows follow.
                ItemTips::Show(309);
                RemoveFromBag(ack->m_lOnlyID);
                RaiseRefresh();
                break;
            case 7: ItemTips::Show(318); break;
            default: ItemTips::Show(299); break;
        }
    }
    // Reached for success, failure and unknown results alike; otherwise a failed sale would block
    // further requests until the time-out.
    LogicCommonNet::IsLock(false);
}

void ItemInfoNet::AckUseItem(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckTryUseItem*>(&msg)) {
        switch (ack->m_nResult) {
            case 0:
                // Success is left to the tips window, which knows the item in use; without that
                // window nothing happens here.
                if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>()) tips->AckUseItem();
                break;
            // The one failure that shows no tip.
            case 1: break;
            // Text 122 is filled into text 776.
            case 3: ItemTips::Show(ItemTips::Format(776, {ItemTips::Text(122)})); break;
            case 4: ItemTips::Show(306); break;
            case 5: ItemTips::Show(1104); break;
            case 6: ItemTips::Show(309); break;
            case 7: ItemTips::Show(318); break;
            case 9: ItemTips::Show(368); break;
            case 13: ItemTips::Show(314); break;
            case 16: ItemTips::Show(66); break;
            case 21: ItemTips::Show(740); break;
            case 29: ItemTips::Show(1256); break;
            default: ItemTips::Show(299); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

void ItemInfoNet::AckIntrensifyItem(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckIntensifyEquip*>(&msg)) {
        switch (ack->m_nResult) {
            case 0:
                // The tips window gets the new level first; the effects and the forge's costs
                // follow.
                if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>())
                    tips->AckIntensifyItem(ack->m_lHeroOnlyID, ack->m_lEquipOnlyID, ack->m_nCurIntensifyLv);
                ShowIntensified();
                break;
            case 1:
                // Treated like result 6 of a sale: tip, removal from the bag, refresh.
                ItemTips::Show(309);
                RemoveFromBag(ack->m_lEquipOnlyID);
                RaiseRefresh();
                break;
            case 4: ItemTips::Show(306); break;
            case 8: ItemTips::Show(78); break;
            case 9: ItemTips::Show(856); break;
            case 14: ItemTips::Show(317); break;
            case 17: ItemTips::Show(307); break;
            default: ItemTips::Show(299); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

void ItemInfoNet::AckItemDestroy(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_AckItemDestroy*>(&msg)) {
        switch (ack->m_nResult) {
            case 0:
                RemoveSoldItem(ack->m_lOnlyID);
                // Destroying may give an item in return; both its id and its count must be above 0
                // for it to be added to the bag.
                if (CMainRole* role = GameMain::MainRole(); role && ack->m_nGetItemID > 0 && ack->m_nGetItemCnt > 0)
                    role->AddItemByID(static_cast<uint16_t>(ack->m_nGetItemID), ack->m_nGetItemCnt,
                                      ePackType::eType_Pack, true, 7);
                RaiseRefresh();
                PlaySound(kSoundSell);
                break;
            case 3: ItemTips::Show(774); break;
            case 6:
                ItemTips::Show(309);
                RemoveFromBag(ack->m_lOnlyID);
                RaiseRefresh();
                break;
            case 7: ItemTips::Show(318); break;
            default: ItemTips::Show(299); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

// The lock stays until its own time-out: the pill answer does not free it.
void ItemInfoNet::AckUseDanYao(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckUseDanYao*>(&msg);
    if (!ack) return;
    const auto hero = GameHeroMgr::GetInstance().FindHero(ack->lHeroOnlyID, true);
    const CItemTable* items = CItemTable::Instance();
    const CItemPair* row = items && ack->nItemID > 0 ? items->GetItemPair(ack->nItemID) : nullptr;
    // Without the hero or the item row the answer is dropped whole, with no refresh either.
    if (!hero || !row) return;
    // Done before the IsDanYaoPro test, so the bag index is updated for other items too.
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>()) tips->UpdateBagIndex(tips->CurICharItem().get());
    if (!row->IsDanYaoPro()) return;
    // The count goes up before Update, so the update already works with the new pills.
    hero->AddDanYaoCount(row, ack->nUseCount, false);
    hero->Update();
    const CHeroTable* heroes = CHeroTable::Instance();
    if (const CHeroPair* heroRow = heroes ? heroes->GetHeroPair(hero->ID()) : nullptr) {
        std::string strName = heroRow->GetHeroName();
        // The main hero goes by the player's own name once that is set; other heroes keep the name
        // from the hero table.
        if (const CMainRole* role = GameMain::MainRole(); role && hero->IsMainHero() && !role->Name().empty())
            strName = role->Name();
        std::string strAttr;
        // The text id is a base plus the property type: type 3 gives text 17 when m_nAttrPro is 2
        // and text 186 when it is 1. With other values no tip is shown, but the refresh below
        // still happens.
        if (row->m_nAttrPro == 2) strAttr = ItemTips::Text(14 + row->m_nAddProType);
        else if (row->m_nAttrPro == 1) strAttr = ItemTips::Text(183 + row->m_nAddProType);
        if (row->m_nAttrPro == 1 || row->m_nAttrPro == 2)
            ItemTips::Show(ItemTips::Format(565, {strName, strAttr, row->m_nAddProValue}));
    }
    RaiseRefresh();
}

void ItemInfoNet::AckQuickSellItem(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_QuickSellItem*>(&msg)) {
        switch (ack->nResult) {
            case 0: {
                // A missing id list counts as empty. The empty vector is a named local because
                // sold is a reference and needs an object that outlives the choice.
                const std::vector<int64_t> none;
                const std::vector<int64_t>& sold = ack->lstSellEquipID ? *ack->lstSellEquipID : none;
                // The sold items leave the bag whether or not the bag window
                // is shown; a shown one also drops their cells.
                if (StoreLogic* bag = ShownBag()) bag->DeleteItemList(&sold);
                else StoreLogic::RemoveItemList(&sold);
                RaiseRefresh();
                PlaySound(kSoundSell);
                break;
            }
            case 1: ItemTips::Show(1200); break;
            case 2: ItemTips::Show(1198); break;
            case 3: ItemTips::Show(1199); break;
            case 16: ItemTips::Show(66); break;
            // Unlike the other answers, an unknown result shows no general tip here.
            default: break;
        }
    }
    LogicCommonNet::IsLock(false);
}

// Explicit instantiation, so the members of the singleton template for this class are generated in
// this source file.
template class StaticInstance<ItemInfoNet>;

}  // namespace tolvane
