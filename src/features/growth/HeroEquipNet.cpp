/*
 * Sends the requests to put on and take off a hero's equipment and applies the server's answers.
 * Both requests go through Send, which takes the shared LogicCommonNet lock, and the answer
 * handlers release it, so a second request can't go out while the first is pending. ProcessMsg
 * picks the handler by message type. An accepted answer updates the equipment window and closes
 * the item popup; other results end in a tip.
 */
#include "features/growth/HeroEquipNet.h"

#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "features/growth/HeroEquipLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/ItemTips.h"
#include "frame/GameMain.h"
#include "messages/HeroMessages.h"
#include "messages/ItemRequests.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// A request made while the lock is held is dropped silently, not queued. The fill callback runs
// before this function returns, so callers may capture their arguments by reference.
template <class Msg, class Fill>
void Send(Fill fill) {
    if (LogicCommonNet::IsLock()) return;
    LogicCommonNet::IsLock(true);
    auto msg = NetworkUtility::CreateMsg<Msg>(Msg::kCode);
    if (!msg) return;
    fill(*msg);
    MsgMgr::InsertMsg(msg, 0, true);
}

// The range is half-open: eShoePart is accepted and eMaxPart is not.
bool ValidPart(int32_t nPart) { return nPart >= eShoePart && nPart < eMaxPart; }

// The hero unit an accepted answer names, when the main role holds it.
CHero* AnsweredHero(int64_t lHeroOnlyID) {
    if (!GameMain::MainRole()) return nullptr;
    // The pointer carries no ownership, so callers use it within the handler and don't keep it.
    return GameHeroMgr::GetInstance().FindHero(lHeroOnlyID, true).get();
}

void HideItemInfo() {
    if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>(); tips && tips->IsShow()) tips->SetVisible(false);
}

}  // namespace

HeroEquipNet& HeroEquipNet::Instance() {
    static HeroEquipNet instance;
    return instance;
}

void HeroEquipNet::ReqAddHeroEquip(int64_t lOnlyID, int32_t nPartId, int64_t lItemOnlyID) {
    Send<Msg_C_S_ReqAddHeroEquip>([&](Msg_C_S_ReqAddHeroEquip& msg) {
        msg.m_lHeroOnlyID = lOnlyID;
        msg.m_ePartId = nPartId;
        msg.m_lItemOnlyID = lItemOnlyID;
    });
}

void HeroEquipNet::ReqRemoveHeroEquip(int64_t lOnlyID, int32_t nPartId) {
    Send<Msg_C_S_ReqRemoveHeroEquip>([&](Msg_C_S_ReqRemoveHeroEquip& msg) {
        msg.m_lHeroOnlyID = lOnlyID;
        // The part isn't range-checked before sending; ValidPart guards only the answers.
        msg.m_ePartId = static_cast<enumPartId>(nPartId);
    });
}

void HeroEquipNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("HeroEquipNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

bool HeroEquipNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case MSG_S_C_AckRemoveHeroEquip::kCode: AckRemoveHeroEquip(*msg); break;
        case MSG_S_C_AckAddHeroEquip::kCode: AckAddHeroEquip(*msg); break;
        default: break;
    }
    // True means only that a message was given: types without a case here return true as well.
    return true;
}

void HeroEquipNet::AckAddHeroEquip(MsgBase& msg) {
    // A message whose class doesn't match its type code is skipped here, but the lock is still
    // released at the end.
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckAddHeroEquip*>(&msg)) {
        const int32_t nPart = ack->m_nPartID;
        switch (ack->m_nResult) {
            case 0:
                // The part comes from the wire: only the six parts are applied.
                if (!ValidPart(nPart)) {
                    DebugCustom::LogError(FormatComposite("AckAddHeroEquip: part {0} out of range", {nPart}));
                    break;
                }
                if (CHero* hero = AnsweredHero(ack->m_lHeroOnlyID)) {
                    if (HeroEquipLogic* window = Window<HeroEquipLogic>())
                        window->AddHeroEquip(hero, nPart, ack->m_lItemID);
                    HideItemInfo();
                }
                break;
            case 5: ItemTips::Show(282); break;
            case 6:
                // Result 6 takes one of the named item out of the local bag and flags the UI for
                // an update; the equipment window isn't touched.
                if (CMainRole* role = GameMain::MainRole())
                    role->RemoveItemByOnlyID(ack->m_lItemID, 1, ePackType::eType_Pack);
                UIUpdate::Instance().m_bNeedUpdateUI = true;
                ItemTips::Show(309);
                break;
            case 22: ItemTips::Show(1327); break;
            default: ItemTips::Show(299); break;
        }
    }
    // Every path ends here, including the rejected part number. If an early return skipped it,
    // Send would go on dropping requests.
    LogicCommonNet::IsLock(false);
}

void HeroEquipNet::AckRemoveHeroEquip(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const MSG_S_C_AckRemoveHeroEquip*>(&msg)) {
        const int32_t nPart = ack->m_ePartId;
        switch (ack->m_nResult) {
            case 0:
                if (!ValidPart(nPart)) {
                    DebugCustom::LogError(FormatComposite("AckRemoveHeroEquip: part {0} out of range", {nPart}));
                    break;
                }
                if (CHero* hero = AnsweredHero(ack->m_lHeroOnlyID)) {
                    if (HeroEquipLogic* window = Window<HeroEquipLogic>()) window->RemoveHeroEquip(hero, nPart);
                    HideItemInfo();
                }
                break;
            // The codes are read per answer: 6 shows only a tip here, while for wearing it also
            // changes the bag.
            case 6: ItemTips::Show(140); break;
            case 5: ItemTips::Show(282); break;
            default: ItemTips::Show(299); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

}  // namespace tolvane
