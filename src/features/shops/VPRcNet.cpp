/*
 * Sends payment receipts and reward claims to the server and turns the replies into notices and
 * redraws. The receipt methods pack what the platform payment returned into a message, queue it
 * through MsgMgr and take down the waiting panel. Replies enter through the handler set by
 * InstallMsgHandlers, and ProcessMsg picks the Ack method by message code. The reward claims stay
 * silent while the LogicCommonNet lock is held, and their replies release it. Successful recharge
 * and claim replies set the flag in UIUpdate instead of redrawing windows here.
 */
#include "features/shops/VPRcNet.h"

#include <memory>

#include "character/LogicCommonNet.h"
#include "core/CompositeFormat.h"
#include "features/hero/HeroData.h"
#include "features/shops/ShopTexts.h"
#include "features/shops/VPRcLogic.h"
#include "features/shops/WaitingVPLogic.h"
#include "frame/GameMain.h"
#include "messages/BinaryMessages.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "player/CMainRole.h"
#include "tables/CDiamondTable.h"
#include "tables/CItemTable.h"
#include "tables/TableRows.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UIUpdate.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

void HideWaiting() {
    if (WaitingVPLogic* waiting = Window<WaitingVPLogic>()) waiting->ShowWaitInfo(false, "");
}

// A text that comes out empty opens no box, so callers can pass the result of a table lookup
// without testing it first.
void WarnBox(const std::string& strText) {
    if (!strText.empty()) MessageBoxLogic::Show(ShopTexts::Text(eEnumType_WarmAlarm), strText, {}, eTypeConfirm);
}

}  // namespace

// The lambda captures nothing and asks for Instance() on each message, so the handler holds no
// pointer of its own to this object.
void VPRcNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("VPRcNet.ProcessMsg",
                                                  [](MsgBase& msg) { return Instance().ProcessMsg(&msg); });
}

// Nothing is queued when SetTransactionID refuses the id, yet the waiting panel still closes, so
// the player isn't left behind it.
void VPRcNet::ReqRc(const std::string& strReceipt, int32_t nServerID, const std::string& strTransactionID,
                    bool bRestore) {
    auto msg = std::make_shared<MsgC_PM_ComCoreB>();
    if (msg->SetTransactionID(strTransactionID)) {
        msg->Init(0);
        msg->m_sMsgHead.m_nServerID = nServerID;
        if (const CMainRole* role = GameMain::MainRole()) msg->m_n64CharacterID = role->OnlyID();
        msg->m_szComCore = strReceipt;
        // The flag is the inverse of the argument: a restore (bRestore true) is sent as false, a
        // fresh purchase as true.
        msg->m_bBy = !bRestore;
        MsgMgr::InsertMsg(msg, 0, true);
    }
    HideWaiting();
}

// Identifies the buyer by account name, where ReqRc uses the character's id. Without a main role
// the name keeps its default and the receipt is still sent.
void VPRcNet::ReqHWRc(const std::string& strReceipt, const std::string& strSign, int32_t nServerID,
                      const std::string& strTransactionID, bool bRestore) {
    auto msg = std::make_shared<Msg_C_S_HWP_ResultData>();
    msg->Init(0);
    msg->m_sMsgHead.m_nServerID = nServerID;
    msg->m_szData = strReceipt;
    msg->m_szSign = strSign;
    msg->m_szHWOrderID = strTransactionID;
    if (const CMainRole* role = GameMain::MainRole()) msg->m_szAccountName = role->AccountName();
    msg->m_bBy = !bRestore;
    MsgMgr::InsertMsg(msg, 0, true);
    HideWaiting();
}

// Carries the product, currency and price, but unlike ReqHWRc sets no server id and no buy flag.
// If CreateMsg gives no message, only the waiting panel is closed.
void VPRcNet::ReqHWRestoreRc(const std::string& strToken, const std::string& strProductId,
                             const std::string& strCurrency, int32_t nPrice, const std::string& strTransactionID,
                             const std::string& strSign) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_P_HWP_Restore>(Msg_C_P_HWP_Restore::kCode);
    if (msg) {
        msg->m_szToken = strToken;
        msg->m_szProductId = strProductId;
        msg->m_szCurrency = strCurrency;
        msg->m_nPrice = nPrice;
        msg->m_szHWOrderID = strTransactionID;
        if (const CMainRole* role = GameMain::MainRole()) msg->m_szAccountName = role->AccountName();
        msg->m_szSign = strSign;
        MsgMgr::InsertMsg(msg, 0, true);
    }
    HideWaiting();
}

void VPRcNet::ReqDoneFund(int32_t nStepID) {
    if (LogicCommonNet::IsLock()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_ReqDoneFund>(Msg_C_S_ReqDoneFund::kCode);
    if (!msg) return;
    msg->nAchiID = nStepID;
    MsgMgr::InsertMsg(msg, 0, true);
}

void VPRcNet::ReqFirstChReward() {
    if (LogicCommonNet::IsLock()) return;
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_FirstChReward>(Msg_C_S_FirstChReward::kCode);
    if (!msg) return;
    // Taken only once the message exists: a lock set before a failed creation would have no reply
    // to release it. OnMsgAckFirstChReward clears it.
    LogicCommonNet::IsLock(true);
    MsgMgr::InsertMsg(msg, 0, true);
}

// True means only that the message was not null; codes without a case here also return true.
bool VPRcNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case Msg_S_C_Rc::kCode: AckRc(*msg); break;
        case Msg_S_C_VIPReward::kCode: AckVIPReward(*msg); break;
        case Msg_S_C_FirstChReward::kCode: OnMsgAckFirstChReward(*msg); break;
        case Msg_S_C_Ack_ReqDoneFund::kCode: AckReqDoneFund(*msg); break;
        default: break;
    }
    return true;
}

void VPRcNet::AckRc(MsgBase& msg) {
    // Comes before the cast and the result check, so the panel goes away whatever the reply holds.
    HideWaiting();
    const auto* ack = dynamic_cast<const Msg_S_C_Rc*>(&msg);
    if (!ack) return;
    if (ack->m_nResult == 0) {
        // The return value is dropped, so the redraw flag is set even when ByResult reports a pack
        // the table lacks.
        VPRcLogic::ByResult(*ack);
        UIUpdate::Instance().m_bNeedUpdateUI = true;
        return;
    }
    const auto format = [](int32_t nID) -> const std::string& { return ShopTexts::Text(nID); };
    // Result numbers don't follow the text names: 3 shows BuyError1. Results 4 to 7 also pass the
    // count, so result 5 with pair 12 and count 3 fills {0} with 12 and {1} with 3. Other results
    // show nothing.
    switch (ack->m_nResult) {
        case 1: WarnBox(FormatComposite(format(eEnumType_BuyError), {ack->m_nPairID})); break;
        case 2: WarnBox(format(eEnumType_BuyError2)); break;
        case 3: WarnBox(FormatComposite(format(eEnumType_BuyError1), {ack->m_nPairID})); break;
        case 4: WarnBox(FormatComposite(format(eEnumType_BuyError4), {ack->m_nPairID, ack->m_nGetItemCount})); break;
        case 5: WarnBox(FormatComposite(format(eEnumType_BuyError5), {ack->m_nPairID, ack->m_nGetItemCount})); break;
        case 6: WarnBox(FormatComposite(format(eEnumType_BuyError6), {ack->m_nPairID, ack->m_nGetItemCount})); break;
        case 7: WarnBox(FormatComposite(format(eEnumType_BuyError7), {ack->m_nPairID, ack->m_nGetItemCount})); break;
        default: break;
    }
}

// Builds one line from the pack's name and each reward. With silver 0 and money 30 it reads
// "[name]", the daily reward text, a space, then item 1's name and "x30". A reward whose item has
// no table row is left out.
void VPRcNet::AckVIPReward(MsgBase& msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_VIPReward*>(&msg);
    const CDiamondTable* table = CDiamondTable::Instance();
    const CDiamondPair* pack = ack && table ? table->GetDiamondPair(ack->m_nPairID) : nullptr;
    // Covers a wrong message type, an unloaded table and an unknown pack in one test, since each
    // leaves the pointer null.
    if (!pack) return;
    std::string strText = FormatComposite("[{0}]{1}", {pack->m_strName, ShopTexts::Text(eEnumType_EveryDayReward)});
    if (ack->m_nGetSilver > 0)
        if (const CItemPair* row = ItemRow(2))
            strText += FormatComposite("{0}x{1}", {row->GetItemName(), ack->m_nGetSilver});
    if (ack->m_nGetMoney > 0)
        if (const CItemPair* row = ItemRow(1))
            strText += FormatComposite(" {0}x{1}", {row->GetItemName(), ack->m_nGetMoney});
    for (const auto& entry : pack->m_lstOnceDayGetItem)
        if (const CItemPair* row = ItemRow(entry.nItemID))
            strText += FormatComposite(" {0}x{1}", {row->GetItemName(), entry.nCnt});
    WarnBox(strText);
}

void VPRcNet::OnMsgAckFirstChReward(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_FirstChReward*>(&msg)) {
        switch (ack->nResult) {
            case 0:
                GameLogicManager::GetInstance().SetUIVisable(eAllUIs::eUI_FirstCh, false);
                HeroData::GetInstance().m_bIsFirstRewardHero = true;
                UIUpdate::Instance().m_bNeedUpdateUI = true;
                break;
            case 4: ShopTexts::Tip(eEnumType_HasGeted); break;
            case 5: ShopTexts::Tip(eEnumType_HeroMax); break;
            case 6: ShopTexts::Tip(eEnumType_PackIsFull); break;
            default: break;
        }
    }
    // Outside the type check, so the lock is released for failed results and for a message of the
    // wrong type too; otherwise later claims would stay blocked.
    LogicCommonNet::IsLock(false);
}

void VPRcNet::AckReqDoneFund(MsgBase& msg) {
    if (const auto* ack = dynamic_cast<const Msg_S_C_Ack_ReqDoneFund*>(&msg)) {
        switch (ack->nResult) {
            case 0: UIUpdate::Instance().m_bNeedUpdateUI = true; break;
            case 1:
            case 2:
            case 3: ShopTexts::Tip(eEnumType_NoMeetCond); break;
            case 4: ShopTexts::Tip(eEnumType_NoLevel); break;
            case 8: ShopTexts::Tip(eEnumType_HasGeted); break;
            // Results without a case, such as 5, show the data error tip, whereas the first-charge
            // reply ignores unknown results.
            default: ShopTexts::Tip(eEnumType_DataError_ReLogin); break;
        }
    }
    LogicCommonNet::IsLock(false);
}

// Explicit instantiation: the template's members for VPRcNet are emitted in this translation unit,
// so their definitions must be visible here.
template class StaticInstance<VPRcNet>;

}  // namespace tolvane
