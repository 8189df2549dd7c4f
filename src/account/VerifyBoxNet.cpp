/*
 * Moves the verification messages between the server and the two puzzle windows. ProcessMsg sorts
 * incoming messages by number, and a challenge goes to the count puzzle or the path puzzle by its
 * type. A new challenge is handed over in two calls whose order matters: the window's Show method
 * resets its state, then AckRePlay sets the buttons and the end time on top of that. The Req
 * methods build the player's answers and start or replay requests, which the count window calls
 * from its buttons.
 */
#include "account/VerifyBoxNet.h"

#include <string>

#include "account/LoginLogic.h"
#include "account/VerifyBoxLogic.h"
#include "account/VerifySoundBoxLogic.h"
#include "character/LogicCommonNetSend.h"
#include "core/GlobleConfig.h"
#include "messages/AccountMessages.h"
#include "net/JasonMsgProcess.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "world/Window.h"

namespace tolvane {

void VerifyBoxNet::InstallMsgHandlers() {
    JasonMsgProcess::GetInstance().InstallHandler("VerifyBoxNet.ProcessMsg",
                                                  [](MsgBase& msg) { return GetInstance().ProcessMsg(&msg); });
}

// The number picks the case and the cast confirms the class, so a message whose class does not fit
// its number is ignored. The result is true even then, and for unknown numbers too.
bool VerifyBoxNet::ProcessMsg(MsgBase* msg) {
    if (!msg) return false;
    switch (msg->m_sMsgHead.m_stMsgType) {
        case 1403:
            if (const auto* show = dynamic_cast<const Msg_S_C_ShowVCode*>(msg)) AckVerifyCode(*show);
            break;
        case 1404:
            if (const auto* verdict = dynamic_cast<const Msg_S_C_Ack_VCodeResult*>(msg)) AckVCodeResult(*verdict);
            break;
        case 1406:
            if (const auto* look = dynamic_cast<const Msg_S_C_Ack_VCode_LookTips*>(msg)) AckVCodeLookTipsResult(*look);
            break;
        default: break;
    }
    return true;
}

void VerifyBoxNet::AckVerifyCode(const Msg_S_C_ShowVCode& msg) {
    if (msg.nShowVCodeType == eSVCT_sound) {
        // The title carries the sound style's title and the vibration style's
        // title joined by the part separator.
        const char cSplit = GlobleConfig::m_cSplitSymbol_Part;
        // With '|' standing for the separator, "Beeps|Buzzes|x" gives "Beeps" and "Buzzes", and
        // the rest is dropped. Without a separator the whole title is the sound title and the
        // vibration title stays empty.
        std::string strSound = msg.szTitle;
        std::string strShake;
        if (const size_t at = msg.szTitle.find(cSplit); at != std::string::npos) {
            strSound = msg.szTitle.substr(0, at);
            const size_t next = msg.szTitle.find(cSplit, at + 1);
            strShake = msg.szTitle.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1);
        }
        VerifySoundBoxLogic* window = Window<VerifySoundBoxLogic>();
        if (!window) return;
        window->ShowVersifySoundBox(msg.sSCodeData ? &*msg.sSCodeData : nullptr, msg.szText, strSound, strShake,
                                    msg.bCanSelShock);
        // The final true marks the opening of a challenge: if the replay button is allowed, typing
        // stays closed until the server answers a start request.
        window->AckRePlay(false, msg.bShowBtn, msg.n64EndTime, true);
        if (!msg.bShowBtn) window->m_bIsCanInput = true;
        return;
    }
    VerifyBoxLogic* window = Window<VerifyBoxLogic>();
    if (!window) return;
    // Static, so that the reference and the pointer passed on still have a living object behind
    // them when the challenge carries no data.
    static const std::vector<int32_t> kNoPath;
    const std::vector<int32_t>& path = msg.sData ? msg.sData->vResult : kNoPath;
    // The blink time arrives in milliseconds and the window takes seconds: 150 becomes 0.15.
    window->ShowVerfityBox(msg.szTitle, msg.szText, &path, nullptr, msg.nPlayCnt, msg.sData ? msg.sData->nRows : 0,
                           eShowVerifyType_Finger, static_cast<float>(msg.nBlinkTime) / 1000.0f);
    window->AckRePlay(false, msg.bShowBtn, msg.n64EndTime);
}

// The handler does not look at which puzzle was answered, so it closes both windows.
void VerifyBoxNet::AckVCodeResult(const Msg_S_C_Ack_VCodeResult& msg) {
    ShowWarmBox(msg.bSucc ? eEnumType_VCodeSucc : eEnumType_VCodeFail);
    if (VerifyBoxLogic* window = Window<VerifyBoxLogic>()) window->CloseVerfityBox();
    if (VerifySoundBoxLogic* window = Window<VerifySoundBoxLogic>()) window->CloseVerfityBox();
}

void VerifyBoxNet::AckVCodeLookTipsResult(const Msg_S_C_Ack_VCode_LookTips& msg) {
    if (msg.nType == eSVCT_sound) {
        if (VerifySoundBoxLogic* window = Window<VerifySoundBoxLogic>())
            window->AckRePlay(msg.bCanLook, msg.bShowButton, msg.n64EndTime, false);
        return;
    }
    if (VerifyBoxLogic* window = Window<VerifyBoxLogic>())
        window->AckRePlay(msg.bCanLook, msg.bShowButton, msg.n64EndTime);
}

// The count window passes its signal kind as nType (1 sound, 2 vibration), not an eShowVCodeType
// value.
void VerifyBoxNet::ReqVerifyCode(const std::vector<int32_t>* lstResult, int32_t nType, bool bUseShake) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_VCodeResult>(186);
    if (!msg) return;
    if (lstResult) msg->lstResult = *lstResult;
    msg->nType = nType;
    msg->bUseShock = bUseShake;
    MsgMgr::InsertMsg(msg, 0, true);
}

void VerifyBoxNet::ReqVCodeLookTips(bool bStart, int32_t nType, int32_t nIndex) {
    auto msg = NetworkUtility::CreateMsg<Msg_C_S_Req_VCode_LookTips>(188);
    if (!msg) return;
    msg->bStart = bStart;
    msg->nType = nType;
    msg->nIndex = nIndex;
    MsgMgr::InsertMsg(msg, 0, true);
}

void VerifyBoxNet::SendActiveLog(int32_t nType, int32_t nValue1, int32_t nValue2, int32_t nValue3, int32_t nValue4,
                                 int32_t nValue5, int32_t nValue6) {
    auto msg = common_net::Create<Msg_C_S_Send_Action>();
    if (!msg) return;
    msg->nActiveType = nType;
    msg->nValue1 = nValue1;
    msg->nValue2 = nValue2;
    msg->nValue3 = nValue3;
    msg->nValue4 = nValue4;
    msg->nValue5 = nValue5;
    msg->nValue6 = nValue6;
    common_net::Send(msg);
}

// Pairs with the extern template declaration in the header, which stops other sources from
// instantiating the class themselves.
template class StaticInstance<VerifyBoxNet>;

}  // namespace tolvane
