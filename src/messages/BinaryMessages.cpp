#include "messages/BinaryMessages.h"

#include "core/CommonDefine.h"
#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/MsgPingMsg.h"
#include "messages/Msg_S_C_Ack_ServerList.h"
#include "platform/ProcessState.h"

namespace tolvane {

void ControlMsgState::Reset() {
    m_bRecvedLoginInfo = false;
    m_bVerifyResource = false;
    bAlwaysSkin = false;
}

namespace {
const bool kReset = platform::RegisterProcessReset(&ControlMsgState::Reset);
}  // namespace

void Msg_C_S_ReqFightVersify::WriteData(const Msg_C_S_ReqFightVersify& m, NativeCursor& p) {
    if (!m.sData) {
        p.Fail();
        return;
    }
    m.sData->Write(p);
}

void Msg_C_S_ReqFightVersifyEx::WriteFightData(NativeCursor& p) const { sData->Write(p); }

void Msg_C_S_ReqFightVersifyEx::WriteData(const Msg_C_S_ReqFightVersifyEx& m, NativeCursor& p) {
    if (!m.sData) {
        p.Fail();
        return;
    }
    m.WriteFightData(p);
}

void Msg_C_S_ReqFightVersifyEx1::WriteFightData(NativeCursor& p) const { sData->WriteEx(p); }

bool Msg_S_C_Control_CDCode::ProcessMsg() {
    if (DecodeFailed()) return false;
    if (stWorkType == 0) CommonDefine::m_bComCore = true;
    if (CommonDefine::m_bComCore) MessagesHooks::ComCore();
    return true;
}

bool Msg_S_C_Control_CDCodeEx::ProcessMsg() {
    if (DecodeFailed()) return false;
    if (ControlMsgState::m_bRecvedLoginInfo) return true;
    ControlMsgState::m_bRecvedLoginInfo = true;
    if (stWorkType == 0 || ControlMsgState::bAlwaysSkin) CommonDefine::m_bComCore = true;
    MessagesHooks::ComCore();
    return true;
}

bool Msg_S_C_Control_CDCodeEx1::ProcessMsg() {
    if (DecodeFailed()) return false;
    if (ControlMsgState::m_bRecvedLoginInfo) return true;
    ControlMsgState::m_bRecvedLoginInfo = true;
    if (stWorkType == 999) {
        CommonDefine::m_bTestServer = true;
    } else if (stWorkType == 0) {
        CommonDefine::m_bComCore = true;
    }
    if (ControlMsgState::bAlwaysSkin) CommonDefine::m_bComCore = true;
    ControlMsgState::m_bVerifyResource = stOpenResServer == 1;
    MessagesHooks::ComCore();
    return true;
}

bool Msg_S_C_Ads_ParameterEx::ProcessMsg() {
    if (DecodeFailed()) return false;
    MessagesHooks::AdsData(szData, szDataEx, szDataEx1);
    return true;
}

bool Msg_S_C_Versify_Parameter::ProcessMsg() {
    if (DecodeFailed()) return false;
    MessagesHooks::VerifyParameter(szPara);
    return true;
}

void RegisterBinaryMessages() {
    MsgPingMsg::Register();
    AddMessage<Msg_C_S_ReqMove>("Msg_C_S_ReqMove");
    AddMessage<Msg_C_S_HWP_ResultData>("Msg_C_S_HWP_ResultData");
    AddMessage<Msg_C_S_ReqFightVersify>("Msg_C_S_ReqFightVersify");
    AddMessage<Msg_C_S_ReqFightVersifyEx>("Msg_C_S_ReqFightVersifyEx");
    AddMessage<Msg_C_S_ReqFightVersifyEx1>("Msg_C_S_ReqFightVersifyEx1");
    AddMessage<Msg_C_S_Send_AdsDataInfo>("Msg_C_S_Send_AdsDataInfo");
    AddMessage<Msg_C_S_ComCore_StepsEx1>("Msg_C_S_ComCore_StepsEx1");
    AddMessage<Msg_S_C_Ack_CharInfo>("Msg_S_C_Ack_CharInfo");
    AddMessage<Msg_S_C_Ack_CharInfo_Pz>("Msg_S_C_Ack_CharInfo_Pz");
    AddMessage<MSG_S_C_AckTryUpdateHero>("MSG_S_C_AckTryUpdateHero");
    AddMessage<MSG_S_C_AckTryHeroRecruit>("MSG_S_C_AckTryHeroRecruit");
    AddMessage<MSG_S_C_AckAddHero>("MSG_S_C_AckAddHero");
    AddMessage<Msg_S_C_AckCustomSkill>("Msg_S_C_AckCustomSkill");
    AddMessage<MSG_S_C_AckAddQuest>("MSG_S_C_AckAddQuest");
    AddMessage<MSG_S_C_AckSetRequire>("MSG_S_C_AckSetRequire");
    AddMessage<MSG_S_C_AckMapPointNpcShow>("MSG_S_C_AckMapPointNpcShow");
    AddMessage<Msg_S_C_AckFightDataEx>("Msg_S_C_AckFightDataEx");
    AddMessage<Msg_S_C_VerifyMovePos>("Msg_S_C_VerifyMovePos");
    AddMessage<Msg_S_C_Ack_SoloArenaFightData>("Msg_S_C_Ack_SoloArenaFightData");
    AddMessage<Msg_S_C_Ack_TournData>("Msg_S_C_Ack_TournData");
    AddMessage<Msg_S_C_Ack_TournFightData>("Msg_S_C_Ack_TournFightData");
    AddMessage<Msg_S_C_Ack_CartDataEx>("Msg_S_C_Ack_CartDataEx");
    AddMessage<Msg_S_C_Ack_CartListEx>("Msg_S_C_Ack_CartListEx");
    AddMessage<Msg_S_C_Ack_CartFightData>("Msg_S_C_Ack_CartFightData");
    AddMessage<Msg_S_C_Control_CDCode>("Msg_S_C_Control_CDCode");
    AddMessage<Msg_S_C_Control_CDCodeEx>("Msg_S_C_Control_CDCodeEx");
    AddMessage<Msg_S_C_Control_CDCodeEx1>("Msg_S_C_Control_CDCodeEx1");
    AddMessage<Msg_S_C_Control_Version>("Msg_S_C_Control_Version");
    AddMessage<Msg_S_C_Ads_Parameter>("Msg_S_C_Ads_Parameter");
    AddMessage<Msg_S_C_Ads_ParameterEx>("Msg_S_C_Ads_ParameterEx");
    AddMessage<Msg_S_C_Versify_Parameter>("Msg_S_C_Versify_Parameter");
    Msg_S_C_Ack_ServerList::Register();
}

}  // namespace tolvane
