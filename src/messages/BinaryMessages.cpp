/*
 * Gives the binary messages their behaviour where reading or writing fields is not enough, and
 * makes the classes known to the program. Outgoing fight checks write their fight record through a
 * custom step that fails the cursor when the record is absent. Incoming control messages turn
 * their decoded fields into flags in ControlMsgState and CommonDefine, then call MessagesHooks;
 * the advert and parameter messages pass text straight to a hook. Each ProcessMsg here returns
 * false on a failed decode before touching any state. 2666 and 2674 share one latch, so only the
 * first to decode in a run takes effect.
 */
#include "messages/BinaryMessages.h"

#include "core/CommonDefine.h"
#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/MsgPingMsg.h"
#include "messages/Msg_S_C_Ack_ServerList.h"
#include "platform/ProcessState.h"

namespace tolvane {

// Clearing m_bRecvedLoginInfo reopens the latch, so the next 2666 or 2674 acts again. The flags
// these messages set in CommonDefine are not touched here.
void ControlMsgState::Reset() {
    m_bRecvedLoginInfo = false;
    m_bVerifyResource = false;
    bAlwaysSkin = false;
}

namespace {
// The constant exists for its initialiser, which registers Reset during static initialisation,
// with no explicit call needed.
const bool kResetBinaryMessages = platform::RegisterProcessReset(&ControlMsgState::Reset);
}  // namespace

void Msg_C_S_ReqFightVersify::WriteData(const Msg_C_S_ReqFightVersify& m, NativeCursor& p) {
    // Failing the cursor reports the absent record to the writer; without the return the next step
    // would dereference null.
    if (!m.sData) {
        p.Fail();
        return;
    }
    m.sData->Write(p);
}

// Dereferences sData unchecked, as does the 223 override; WriteData tests it before calling
// either.
void Msg_C_S_ReqFightVersifyEx::WriteFightData(NativeCursor& p) const { sData->Write(p); }

void Msg_C_S_ReqFightVersifyEx::WriteData(const Msg_C_S_ReqFightVersifyEx& m, NativeCursor& p) {
    if (!m.sData) {
        p.Fail();
        return;
    }
    // Virtual call: a 207 object writes the full form through Write, a 223 object the compact one
    // through WriteEx. One WriteData therefore serves both, and the layout adds the two times
    // after the record.
    m.WriteFightData(p);
}

void Msg_C_S_ReqFightVersifyEx1::WriteFightData(NativeCursor& p) const { sData->WriteEx(p); }

// Has no latch, and nothing here clears m_bComCore. After a 0 has set it, a later message with 5
// still calls the hook; a 5 arriving while it is false does nothing.
bool Msg_S_C_Control_CDCode::ProcessMsg() {
    if (DecodeFailed()) return false;
    if (stWorkType == 0) CommonDefine::m_bComCore = true;
    if (CommonDefine::m_bComCore) MessagesHooks::ComCore();
    return true;
}

bool Msg_S_C_Control_CDCodeEx::ProcessMsg() {
    // Tested before the latch, so a damaged message does not use up the run's single chance.
    if (DecodeFailed()) return false;
    if (ControlMsgState::m_bRecvedLoginInfo) return true;
    ControlMsgState::m_bRecvedLoginInfo = true;
    if (stWorkType == 0 || ControlMsgState::bAlwaysSkin) CommonDefine::m_bComCore = true;
    // Called whatever the work type, unlike in 2642, where m_bComCore must be set.
    MessagesHooks::ComCore();
    return true;
}

// stWorkType comes from the 2666 base class. With 999, stOpenResServer 1 and bAlwaysSkin false,
// m_bTestServer and m_bVerifyResource become true and m_bComCore keeps its value.
bool Msg_S_C_Control_CDCodeEx1::ProcessMsg() {
    if (DecodeFailed()) return false;
    if (ControlMsgState::m_bRecvedLoginInfo) return true;
    ControlMsgState::m_bRecvedLoginInfo = true;
    if (stWorkType == 999) {
        CommonDefine::m_bTestServer = true;
    } else if (stWorkType == 0) {
        CommonDefine::m_bComCore = true;
    }
    // Kept outside the chain above so that the forced skin also applies to 999 and other work
    // types.
    if (ControlMsgState::bAlwaysSkin) CommonDefine::m_bComCore = true;
    ControlMsgState::m_bVerifyResource = stOpenResServer == 1;
    // Comes last so that the hook sees all the flags already updated.
    MessagesHooks::ComCore();
    return true;
}

bool Msg_S_C_Ads_ParameterEx::ProcessMsg() {
    if (DecodeFailed()) return false;
    // The first two texts are inherited from the 2710 class; szDataEx2 and szDataEx3 are decoded
    // but not passed on.
    MessagesHooks::AdsData(szData, szDataEx, szDataEx1);
    return true;
}

bool Msg_S_C_Versify_Parameter::ProcessMsg() {
    if (DecodeFailed()) return false;
    MessagesHooks::VerifyParameter(szPara);
    return true;
}

// Each name passed here repeats its class name, so renaming a class means changing both.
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

// These definitions match the extern template declarations in the header, which stop other units
// from instantiating the bases implicitly. A new message needs both lines with identical
// arguments, including the parent class where there is one, as for 223.
template class BinaryMsg<Msg_C_S_ReqMove, 122>;
template class BinaryMsg<Msg_C_S_HWP_ResultData, 155>;
template class BinaryMsg<Msg_C_S_ReqFightVersify, 202>;
template class BinaryMsg<Msg_C_S_ReqFightVersifyEx, 207>;
template class BinaryMsg<Msg_C_S_ReqFightVersifyEx1, 223, Msg_C_S_ReqFightVersifyEx>;
template class BinaryMsg<Msg_C_S_Send_AdsDataInfo, 303>;
template class BinaryMsg<Msg_C_S_ComCore_StepsEx1, 1632>;
template class BinaryMsg<Msg_S_C_Ack_CharInfo, 1002>;
template class BinaryMsg<Msg_S_C_Ack_CharInfo_Pz, 2120>;
template class BinaryMsg<MSG_S_C_AckTryUpdateHero, 1032>;
template class BinaryMsg<MSG_S_C_AckTryHeroRecruit, 1033>;
template class BinaryMsg<MSG_S_C_AckAddHero, 1046>;
template class BinaryMsg<Msg_S_C_AckCustomSkill, 1122>;
template class BinaryMsg<MSG_S_C_AckAddQuest, 1207>;
template class BinaryMsg<MSG_S_C_AckSetRequire, 1208>;
template class BinaryMsg<MSG_S_C_AckMapPointNpcShow, 1213>;
template class BinaryMsg<Msg_S_C_AckFightDataEx, 1233>;
template class BinaryMsg<Msg_S_C_VerifyMovePos, 1234>;
template class BinaryMsg<Msg_S_C_Ack_SoloArenaFightData, 1315>;
template class BinaryMsg<Msg_S_C_Ack_TournData, 1541>;
template class BinaryMsg<Msg_S_C_Ack_TournFightData, 1545>;
template class BinaryMsg<Msg_S_C_Ack_CartDataEx, 2327>;
template class BinaryMsg<Msg_S_C_Ack_CartListEx, 2330>;
template class BinaryMsg<Msg_S_C_Ack_CartFightData, 2331>;
template class BinaryMsg<Msg_S_C_Control_CDCode, 2642>;
template class BinaryMsg<Msg_S_C_Control_CDCodeEx, 2666>;
template class BinaryMsg<Msg_S_C_Control_CDCodeEx1, 2674, Msg_S_C_Control_CDCodeEx>;
template class BinaryMsg<Msg_S_C_Control_Version, 2677>;
template class BinaryMsg<Msg_S_C_Ads_Parameter, 2710>;
template class BinaryMsg<Msg_S_C_Ads_ParameterEx, 2715, Msg_S_C_Ads_Parameter>;
template class BinaryMsg<Msg_S_C_Versify_Parameter, 2720>;

}  // namespace tolvane
