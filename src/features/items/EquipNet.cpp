/*
 * Builds the forge's requests and acts on the answers to making and resolving. The request methods
 * fill a message through SendLocked, which refuses while the common lock is held, or through
 * SendFree, which ignores the lock. Answers come in through the handler that InstallMsgHandlers
 * registers, and ProcessMsg passes them on by message code. The two answer methods update the
 * forge window or show a tip, then release the lock so that the next request can go out.
 */
#include "features/items/EquipNet.h"

#include <algorithm>

#include "character/LogicCommonNet.h"
#include "features/items/EquipLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "player/MainBag.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// A request under the common lock: refused while it is held.
template <class Msg, class Fill>
bool SendLocked(Fill fill) {
    // The lock is tested and taken before the message is built, so a second click before the
    // answer sends nothing. fill runs before this returns, which lets the callers' lambdas capture
    // their arguments by reference.
    if (LogicCommonNet::IsLock()) return false;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg>(Msg::kCode);
    if (!msg) return false;
    fill(*msg);
    MsgMgr::InsertMsg(msg, 0, true);
    return true;
}

template <class Msg, class Fill>
void SendFree(Fill fill) {
    auto msg = NetworkUtility::CreateMsg<Msg>(Msg::kCode);
    if (!msg) return;
    fill(*msg);
    MsgMgr::InsertMsg(msg, 0, true);
}

}  // namespace

bool EquipNet::ReqMakeEquip(int32_t nNpcID, int32_t nNewEquipID, const std::array<int64_t, 2>& vSpeMaterial) {
    return SendLocked<Msg_C_S_ReqMakeEquip>([&](Msg_C_S_ReqMakeEquip& msg) {
        msg.nNpcID = nNpcID;
        msg.nNewEquipID = nNewEquipID;
        msg.vSpeMaterial = vSpeMaterial;
    });
}

bool EquipNet::ReqResolveEquip(const std::vector<int64_t>& lstSelEquip) {
    // An empty choice returns before SendLocked, so it does not take the lock.
    if (lstSelEquip.empty()) return false;
    // The wire writer keeps the first 500 ids.
    return SendLocked<Msg_C_S_ReqrResolveEquip>(
        [&](Msg_C_S_ReqrResolveEquip& msg) { msg.lstSelEquipOnlyID = lstSelEquip; });
}

void EquipNet::ReqCompoundGem(int32_t nDstGemID, int32_t nCount) {
    SendLocked<Msg_C_S_ReqCompoundGem>([&](Msg_C_S_ReqCompoundGem& msg) {
        msg.nDstGemID = nDstGemID;
        msg.nCount = nCount;
    });
}

void EquipNet::ReqInlayGem(int64_t lItemOnlyID, int64_t lHeroOnlyID, const std::vector<int32_t>& vGem) {
    SendLocked<Msg_C_S_ReqInlayGem>([&](Msg_C_S_ReqInlayGem& msg) {
        msg.lItemOnlyID = lItemOnlyID;
        msg.lHeroOnlyID = lHeroOnlyID;
        // Copies no more than the message has slots for. Three gems fill the first three slots and
        // leave the others as the message was created.
        std::copy_n(vGem.begin(), std::min(vGem.size(), msg.vGem.size()), msg.vGem.begin());
    });
}

void EquipNet::ReqRemoveGem(int64_t lItemOnlyID, int64_t lHeroOnlyID, int32_t nIndex, bool bRemoveAll) {
    SendLocked<Msg_C_S_ReqRemoveGem>([&](Msg_C_S_ReqRemoveGem& msg) {
        msg.lItemOnlyID = lItemOnlyID;
        msg.lHeroOnlyID = lHeroOnlyID;
        msg.nIndex = nIndex;
        msg.bRemoveAll = bRemoveAll;
    });
}

void EquipNet::ReqSuitEquipLevelUp(int64_t lHeroOnlyID, int32_t ePartId, const CCharItem* pCharItem) {
    // The item's only id is read while the message is filled, so a null item has to be turned away
    // first.
    if (ePartId > 5 || !pCharItem) return;
    SendFree<Msg_C_S_ReqSuitEquipLevelUp>([&](Msg_C_S_ReqSuitEquipLevelUp& msg) {
        msg.lHeroOnlyID = lHeroOnlyID;
        msg.nPartId = ePartId;
        msg.lItemOnlyID = pCharItem->nOnlyInt();
    });
    m_bEuipLevelUping = true;
}

void EquipNet::ReqSuitEquipUpgrade(int64_t lHeroOnlyID, int64_t lItemOnlyID,
                                   const std::vector<int64_t>& lstItemEquipMat) {
    // A hero id below 1 means the item is looked for in the main bag, otherwise among that hero's
    // worn equipment. An unknown hero leaves bHeld false and nothing is sent.
    bool bHeld = false;
    if (lHeroOnlyID < 1) {
        const CPack* bag = MainBag();
        bHeld = bag && bag->GetItemByOnlyeID(lItemOnlyID) != nullptr;
    } else if (const auto hero = GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, false)) {
        bHeld = hero->GetEquipByOnlyID(lItemOnlyID) != nullptr;
    }
    if (!bHeld) return;
    SendFree<Msg_C_S_ReqSuitEquipUpgrade>([&](Msg_C_S_ReqSuitEquipUpgrade& msg) {
        msg.lHeroOnlyID = lHeroOnlyID;
        msg.lItemOnlyID = lItemOnlyID;
        msg.m_lstDelItemOnlyID.insert(msg.m_lstDelItemOnlyID.end(), lstItemEquipMat.begin(), lstItemEquipMat.end());
    });
    m_bEquipUpgrade = true;
}

void EquipNet::InstallMsgHandlers() {
    // The lambda fetches the instance when a message arrives, so the registration holds no pointer
    // to it.
    JasonMsgProcess::GetInstance().InstallHandler("EquipNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

// Codes without a case still return true.
bool EquipNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case Msg_S_C_AckResolveEquip::kCode: OnMsgAckResolveEquip(*msg); break;
        case Msg_S_C_AckMakeEquip::kCode: OnMsgAckMakeEquip(*msg); break;
        default: break;  // the gem and set-equipment answers change nothing
    }
    return true;
}

void EquipNet::OnMsgAckMakeEquip(MsgBase& msg) {
    // A message of another type skips the result handling but still reaches the unlock at the end.
    if (const auto* ack = dynamic_cast<const Msg_S_C_AckMakeEquip*>(&msg)) {
        switch (ack->nResult) {
            case 0: {
                const CPack* bag = MainBag();
                // Without an id, or with the item not in the bag, made is null: the item window is
                // not opened, but the forge is still reset.
                const auto made = bag && ack->lItemOnlyID > 0 ? bag->GetItemByOnlyeID(ack->lItemOnlyID) : nullptr;
                if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>(); tips && made) {
                    tips->ShowItemInfo(made, ItemShowType::eType_SpoilPack, nullptr, true, true, false);
                    tips->ShowItemEff(true);
                }
                if (EquipLogic* forge = Window<EquipLogic>()) {
                    // The slots are emptied before the redraw, which would otherwise still work
                    // from the old materials. Recipe 0 then clears the costs and disables the make
                    // button.
                    forge->ClearSpeMaterial();
                    forge->RefeashEquipMake(0, true);
                }
                UIUpdate::Instance().m_bNeedUpdateUI = true;
                break;
            }
            // On a refusal only a tip is shown; the slots and the recipe stay as they were.
            case 1: ItemTips::Show(309); break;
            case 4: ItemTips::Show(306); break;
            case 14: ItemTips::Show(317); break;
            default: ItemTips::Show(299); break;
        }
    }
    // Released whatever the result was, as later locked requests are refused until then.
    LogicCommonNet::IsLock(false);
}

void EquipNet::OnMsgAckResolveEquip(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_AckResolveEquip*>(&msg)) {
        switch (ack->nResult) {
            case 0:
                if (EquipLogic* forge = Window<EquipLogic>()) {
                    // The answer may carry no list. These empty ones stand in for it by reference,
                    // so neither list is copied.
                    static const std::vector<int64_t> kNoIDs;
                    static const std::vector<SReward> kNoRewards;
                    forge->ShowResolveGetItem(ack->lstSelEquipOnlyID ? *ack->lstSelEquipOnlyID : kNoIDs,
                                              ack->lstGetItem ? *ack->lstGetItem : kNoRewards);
                }
                break;
            case 35: ItemTips::Show(1328); break;
            default: ItemTips::Show(299); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

// The one instantiation that matches the extern template declaration in the header.
template class StaticInstance<EquipNet>;

}  // namespace tolvane
