#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "messages/BinaryRecords.h"
#include "messages/FightRecords.h"
#include "messages/MiscRecords.h"
#include "messages/SoloArenaCartRecords.h"
#include "messages/TournamentRecords.h"
#include "messages/WireMessage.h"

// The messages with a fixed binary body (the ping, 4, and the server list,
// 2678, have files of their own): positions, purchase receipts, fight checks,
// advert data and step reports from the client; snapshot chunks, compressed
// payloads, server-decided fights, carts, the tournament, the content-mode
// switches and parameters from the server.

namespace tolvane {

// The switches the content-mode messages set. They belong to the common
// logic (LogicCommon refers to them) and live here because the messages set
// them; what the messages call above the catalogue is in MessagesHooks.
struct ControlMsgState {
    static inline bool m_bRecvedLoginInfo = false;  // set by the first 2666 or 2674 of a run
    static inline bool m_bVerifyResource = false;   // the resource server is on
    static inline bool bAlwaysSkin = false;         // forces the alternate content mode on

    // Flags cleared (registered with the process state).
    static void Reset();
};

// ---- Client to server ----

// The main role's position on a field map.
class Msg_C_S_ReqMove : public ClientBinaryMsg<Msg_C_S_ReqMove, 122> {
public:
    int32_t nMapID = 0;
    float fPosX = 0;
    float fPosY = 0;
    float fPosZ = 0;
    int64_t lServerTime = 0;  // server clock at sending, ms
    int64_t lClientTime = 0;  // device clock at sending, ms
    bool bMove = false;
    float fSpeed = 0;      // of the role's navigation agent; 0 without one
    std::string m_szInfo;  // names the cause of the report

    static constexpr auto Binary() {
        using S = Msg_C_S_ReqMove;
        using namespace wire::bin;
        return Layout(Field(&S::nMapID), Field(&S::fPosX), Field(&S::fPosY), Field(&S::fPosZ), Field(&S::lServerTime),
                      Field(&S::lClientTime), Field(&S::bMove), Field(&S::fSpeed), Text<64>(&S::m_szInfo));
    }
};

// A store purchase for the server to check and credit.
class Msg_C_S_HWP_ResultData : public ClientBinaryMsg<Msg_C_S_HWP_ResultData, 155> {
public:
    std::string m_szData;         // the store's receipt
    std::string m_szSign;         // its signature
    std::string m_szHWOrderID;    // the store's transaction id
    std::string m_szAccountName;  // the main role's account
    bool m_bBy = false;           // a new purchase, not a restored one
    int64_t m_nTmp1 = 0;
    int64_t m_nTmp2 = 0;
    int64_t m_nTmp3 = 0;
    int64_t m_nTmp4 = 0;

    static constexpr auto Binary() {
        using S = Msg_C_S_HWP_ResultData;
        using namespace wire::bin;
        return Layout(Text<2048>(&S::m_szData), Text<1024>(&S::m_szSign), Text<64>(&S::m_szHWOrderID),
                      Text<33>(&S::m_szAccountName), Field(&S::m_bBy), Field(&S::m_nTmp1), Field(&S::m_nTmp2),
                      Field(&S::m_nTmp3), Field(&S::m_nTmp4));
    }
};

// The record of a fight the client computed (SVersifyFightData, kept by the
// battle flow), as the fight-check requests write it.
class IVersifyFightData {
public:
    virtual ~IVersifyFightData() = default;
    // The full form: every fighter slot and every step.
    virtual void Write(NativeCursor& p) const = 0;
    // The compact form: counted fighters and steps.
    virtual void WriteEx(NativeCursor& p) const = 0;
};

// A locally computed fight for the server to check, full form. A request
// without its fight record cannot be written.
class Msg_C_S_ReqFightVersify : public ClientBinaryMsg<Msg_C_S_ReqFightVersify, 202> {
public:
    std::shared_ptr<const IVersifyFightData> sData;

    static void WriteData(const Msg_C_S_ReqFightVersify& m, NativeCursor& p);
    static constexpr auto Binary() {
        using S = Msg_C_S_ReqFightVersify;
        return wire::bin::Layout(wire::bin::Custom<S>(nullptr, &S::WriteData));
    }
};

// As 202, with the fight's real elapsed time and its fight time.
class Msg_C_S_ReqFightVersifyEx : public ClientBinaryMsg<Msg_C_S_ReqFightVersifyEx, 207> {
public:
    std::shared_ptr<const IVersifyFightData> sData;
    int32_t nFightRealTime = 0;
    int32_t nFightTime = 0;

    // The form of the fight record this request carries.
    virtual void WriteFightData(NativeCursor& p) const;

    static void WriteData(const Msg_C_S_ReqFightVersifyEx& m, NativeCursor& p);
    static constexpr auto Binary() {
        using S = Msg_C_S_ReqFightVersifyEx;
        using namespace wire::bin;
        return Layout(Custom<S>(nullptr, &S::WriteData), Field(&S::nFightRealTime), Field(&S::nFightTime));
    }
};

// The fight check the battle flow sends: the same fields, the record in its
// compact form.
class Msg_C_S_ReqFightVersifyEx1 : public ClientBinaryMsg<Msg_C_S_ReqFightVersifyEx1, 223, Msg_C_S_ReqFightVersifyEx> {
public:
    void WriteFightData(NativeCursor& p) const override;
};

// Advertising data (application identifier and data text).
class Msg_C_S_Send_AdsDataInfo : public ClientBinaryMsg<Msg_C_S_Send_AdsDataInfo, 303> {
public:
    std::string szGameName;
    std::string szInfo;

    static constexpr auto Binary() {
        using S = Msg_C_S_Send_AdsDataInfo;
        using namespace wire::bin;
        return Layout(Text<64>(&S::szGameName), Text<2048>(&S::szInfo));
    }
};

// A progress step of the alternate content mode, for the auxiliary server;
// the random filler takes as many bytes as it has letters.
class Msg_C_S_ComCore_StepsEx1 : public ClientBinaryMsg<Msg_C_S_ComCore_StepsEx1, 1632> {
public:
    std::string szSteps;
    std::string szRand;

    static constexpr auto Binary() {
        using S = Msg_C_S_ComCore_StepsEx1;
        using namespace wire::bin;
        return Layout(Text<64>(&S::szSteps), RestText(&S::szRand));
    }
};

// ---- Server to client: handed to the router ----

// One chunk of the compressed character snapshot (the login feature joins them).
class Msg_S_C_Ack_CharInfo : public ServerBinaryMsg<Msg_S_C_Ack_CharInfo, 1002> {
public:
    SLoadRoleData m_data;

    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Field(&Msg_S_C_Ack_CharInfo::m_data)); }
};

// One chunk of a snapshot sent in two parts: nDataType 0 the first, 1 the second.
class Msg_S_C_Ack_CharInfo_Pz : public ServerBinaryMsg<Msg_S_C_Ack_CharInfo_Pz, 2120> {
public:
    int32_t nDataType = 0;
    SLoadRoleData m_data;

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_CharInfo_Pz;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nDataType), Field(&S::m_data));
    }
};

// Answer to a recruit refresh; accepted and ignored.
class MSG_S_C_AckTryUpdateHero : public ServerBinaryMsg<MSG_S_C_AckTryUpdateHero, 1032> {
public:
    int32_t m_nQuestCnt = 0;
    int32_t m_nResult = 0;
    std::array<int32_t, 4> vDataIndex{};
    SCompressData sData;

    static constexpr auto Binary() {
        using S = MSG_S_C_AckTryUpdateHero;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::m_nQuestCnt), Field(&S::m_nResult), Field(&S::vDataIndex), Field(&S::sData));
    }
};

// Answer to a recruit attempt; accepted and ignored.
class MSG_S_C_AckTryHeroRecruit : public ServerBinaryMsg<MSG_S_C_AckTryHeroRecruit, 1033> {
public:
    int32_t m_nIndex = 0;
    int32_t m_nResult = 0;
    int64_t m_lOnlyID = 0;
    SCompressData sData;

    static constexpr auto Binary() {
        using S = MSG_S_C_AckTryHeroRecruit;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::m_nIndex), Field(&S::m_nResult), Field(&S::m_lOnlyID), Field(&S::sData));
    }
};

// A hero unit added or changed: its S_Hero, compressed.
class MSG_S_C_AckAddHero : public ServerBinaryMsg<MSG_S_C_AckAddHero, 1046> {
public:
    SCompressData sData;

    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Field(&MSG_S_C_AckAddHero::sData)); }
};

// Result of a custom-skill operation; 0 carries the new S_CustomSkill, compressed.
class Msg_S_C_AckCustomSkill : public ServerBinaryMsg<Msg_S_C_AckCustomSkill, 1122> {
public:
    int32_t m_nResult = 0;
    SCompressData sData;

    static constexpr auto Binary() {
        using S = Msg_S_C_AckCustomSkill;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::m_nResult), Field(&S::sData));
    }
};

// Answer to a quest request; only releases the request lock.
class MSG_S_C_AckAddQuest : public ServerBinaryMsg<MSG_S_C_AckAddQuest, 1207> {
public:
    SCompressData sData;

    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Field(&MSG_S_C_AckAddQuest::sData)); }
};

// Answer to a quest condition request; only releases the request lock.
class MSG_S_C_AckSetRequire : public ServerBinaryMsg<MSG_S_C_AckSetRequire, 1208> {
public:
    SCompressData sData;

    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Field(&MSG_S_C_AckSetRequire::sData)); }
};

// Which map-point NPCs are shown: an S_MapPointNpcShowInfo, compressed.
class MSG_S_C_AckMapPointNpcShow : public ServerBinaryMsg<MSG_S_C_AckMapPointNpcShow, 1213> {
public:
    SCompressData sData;

    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Field(&MSG_S_C_AckMapPointNpcShow::sData)); }
};

// A server-decided fight with up to 300 steps; nResult above 1 is an error.
class Msg_S_C_AckFightDataEx : public ServerBinaryMsg<Msg_S_C_AckFightDataEx, 1233> {
public:
    int32_t nResult = 0;
    SServerFightData_NoJson sFightData;

    static constexpr auto Binary() {
        using S = Msg_S_C_AckFightDataEx;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nResult), Field(&S::sFightData));
    }
};

// The server's correction of the main role's position.
class Msg_S_C_VerifyMovePos : public ServerBinaryMsg<Msg_S_C_VerifyMovePos, 1234> {
public:
    float fPosX = 0;
    float fPosY = 0;
    float fPosZ = 0;

    static constexpr auto Binary() {
        using S = Msg_S_C_VerifyMovePos;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::fPosX), Field(&S::fPosY), Field(&S::fPosZ));
    }
};

// A solo-arena fight decided by the server, with the materials and items won.
class Msg_S_C_Ack_SoloArenaFightData : public ServerBinaryMsg<Msg_S_C_Ack_SoloArenaFightData, 1315> {
public:
    int32_t nResult = 0;
    int32_t nFightSoloID = 0;
    SArenaFightData sData;
    std::array<int32_t, 5> nMaterial{};
    std::array<int64_t, 5> nDropItemID{};

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_SoloArenaFightData;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nResult), Field(&S::nFightSoloID), Field(&S::sData), Field(&S::nMaterial),
                                 Field(&S::nDropItemID));
    }
};

// The tournament state and its leader.
class Msg_S_C_Ack_TournData : public ServerBinaryMsg<Msg_S_C_Ack_TournData, 1541> {
public:
    int32_t nResult = 0;
    STournDataServer sData;
    STournMemberInfo sTopOne;

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_TournData;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nResult), Field(&S::sData), Field(&S::sTopOne));
    }
};

// A tournament fight decided by the server.
class Msg_S_C_Ack_TournFightData : public ServerBinaryMsg<Msg_S_C_Ack_TournFightData, 1545> {
public:
    int32_t nResult = 0;
    int64_t nDBID = 0;
    int64_t nAccountID = 0;
    int64_t nDstAccountID = 0;
    int64_t nDstDBID = 0;
    bool bBeFight = false;  // the player was the one attacked
    SArenaFightDataEx sData;

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_TournFightData;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nResult), Field(&S::nDBID), Field(&S::nAccountID), Field(&S::nDstAccountID),
                                 Field(&S::nDstDBID), Field(&S::bBeFight), Field(&S::sData));
    }
};

// One escort cart with its latest event.
class Msg_S_C_Ack_CartDataEx : public ServerBinaryMsg<Msg_S_C_Ack_CartDataEx, 2327> {
public:
    int32_t nResult = 0;
    SCartDataServer sCartData;
    bool bIsMine = false;
    int16_t sHisType = 0;
    int32_t nAddMoney = 0;
    int64_t lTargetDBID = 0;

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_CartDataEx;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nResult), Field(&S::sCartData), Field(&S::bIsMine), Field(&S::sHisType),
                                 Field(&S::nAddMoney), Field(&S::lTargetDBID));
    }
};

// The list of escort carts, always ten.
class Msg_S_C_Ack_CartListEx : public ServerBinaryMsg<Msg_S_C_Ack_CartListEx, 2330> {
public:
    int32_t m_nResult = 0;
    int64_t nDBID = 0;
    std::vector<SCartDataServer> m_lstData;

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_CartListEx;
        using namespace wire::bin;
        return Layout(Field(&S::m_nResult), Field(&S::nDBID), Array<10>(&S::m_lstData));
    }
};

// A fight against an escort cart decided by the server.
class Msg_S_C_Ack_CartFightData : public ServerBinaryMsg<Msg_S_C_Ack_CartFightData, 2331> {
public:
    int32_t nResult = 0;
    int64_t nDstDBID = 0;  // owner of the attacked cart
    SArenaFightData sData;
    std::array<int32_t, 5> nMaterial{};
    std::array<int64_t, 5> nDropItemID{};

    static constexpr auto Binary() {
        using S = Msg_S_C_Ack_CartFightData;
        using wire::bin::Field;
        return wire::bin::Layout(Field(&S::nResult), Field(&S::nDstDBID), Field(&S::sData), Field(&S::nMaterial),
                                 Field(&S::nDropItemID));
    }
};

// ---- Server to client: acting themselves ----

// Switch of the alternate content mode: 0 turns it on. Acts every time.
class Msg_S_C_Control_CDCode : public ServerBinaryMsg<Msg_S_C_Control_CDCode, 2642> {
public:
    int16_t stWorkType = 0;

    bool ProcessMsg() override;
    static constexpr auto Binary() { return wire::bin::Layout(wire::bin::Field(&Msg_S_C_Control_CDCode::stWorkType)); }
};

// Switch of the alternate content mode, once per run: 0 (or the forced
// skin) turns it on.
class Msg_S_C_Control_CDCodeEx : public ServerBinaryMsg<Msg_S_C_Control_CDCodeEx, 2666> {
public:
    int16_t stWorkType = 0;

    bool ProcessMsg() override;
    static constexpr auto Binary() {
        return wire::bin::Layout(wire::bin::Field(&Msg_S_C_Control_CDCodeEx::stWorkType));
    }
};

// Switch of the content mode and of the resource server, once per run: 999
// marks a test server, 0 turns the mode on; the filler after the fixed
// twelve bytes is read when there is one and ignored.
class Msg_S_C_Control_CDCodeEx1 : public ServerBinaryMsg<Msg_S_C_Control_CDCodeEx1, 2674, Msg_S_C_Control_CDCodeEx> {
public:
    int16_t stOpenResServer = 0;  // 1 turns the resource server on
    int32_t nRand1 = 0;
    bool bNotChinaIP = false;
    bool bTmp1 = false;
    bool bTmp2 = false;
    bool bTmp3 = false;
    std::string strRand;

    bool ProcessMsg() override;
    static constexpr auto Binary() {
        using S = Msg_S_C_Control_CDCodeEx1;
        using namespace wire::bin;
        return Layout(Field(&S::stOpenResServer), Field(&S::nRand1), Field(&S::bNotChinaIP), Field(&S::bTmp1),
                      Field(&S::bTmp2), Field(&S::bTmp3), RestText(&S::strRand));
    }
};

// A version notice; no effect.
class Msg_S_C_Control_Version : public ServerBinaryMsg<Msg_S_C_Control_Version, 2677> {
public:
    int32_t nVersion = 0;
    int32_t nRand1 = 0;
    int32_t nRand2 = 0;
    std::string szNonch;
    std::string szRand;

    bool ProcessMsg() override { return true; }
    static constexpr auto Binary() {
        using S = Msg_S_C_Control_Version;
        using namespace wire::bin;
        return Layout(Field(&S::nVersion), Field(&S::nRand1), Field(&S::nRand2), Text<128>(&S::szNonch),
                      Text<128>(&S::szRand));
    }
};

// Advertising parameters; no effect.
class Msg_S_C_Ads_Parameter : public ServerBinaryMsg<Msg_S_C_Ads_Parameter, 2710> {
public:
    std::string szData;
    int32_t nRand1 = 0;
    int32_t nRand2 = 0;
    std::string szDataEx;

    bool ProcessMsg() override { return true; }
    static constexpr auto Binary() {
        using S = Msg_S_C_Ads_Parameter;
        using namespace wire::bin;
        return Layout(Text<256>(&S::szData), Field(&S::nRand1), Field(&S::nRand2), Text<256>(&S::szDataEx));
    }
};

// Advertising parameters handed to the settings feature's advert handler.
class Msg_S_C_Ads_ParameterEx : public ServerBinaryMsg<Msg_S_C_Ads_ParameterEx, 2715, Msg_S_C_Ads_Parameter> {
public:
    std::string szDataEx1;
    std::string szDataEx2;
    std::string szDataEx3;

    bool ProcessMsg() override;
    static constexpr auto Binary() {
        using S = Msg_S_C_Ads_ParameterEx;
        using namespace wire::bin;
        return Layout(Text<256>(&S::szDataEx1), Text<256>(&S::szDataEx2), Text<256>(&S::szDataEx3));
    }
};

// The client parameter list, for the common logic's parameter set-up.
class Msg_S_C_Versify_Parameter : public ServerBinaryMsg<Msg_S_C_Versify_Parameter, 2720> {
public:
    std::string szPara;
    std::string szSpare;
    int32_t nSpare1 = 0;
    int32_t nSpare2 = 0;
    int32_t nRand1 = 0;
    int32_t nRand2 = 0;
    std::string szRand;
    std::string strRand;  // filler up to the message's end

    bool ProcessMsg() override;
    static constexpr auto Binary() {
        using S = Msg_S_C_Versify_Parameter;
        using namespace wire::bin;
        return Layout(Text<256>(&S::szPara), Text<256>(&S::szSpare), Field(&S::nSpare1), Field(&S::nSpare2),
                      Field(&S::nRand1), Field(&S::nRand2), Text<16>(&S::szRand), RestText(&S::strRand));
    }
};

// Adds every class of this file, the ping and the server list to the message factory.
void RegisterBinaryMessages();

extern template class BinaryMsg<Msg_C_S_ReqMove, 122>;
extern template class BinaryMsg<Msg_C_S_HWP_ResultData, 155>;
extern template class BinaryMsg<Msg_C_S_ReqFightVersify, 202>;
extern template class BinaryMsg<Msg_C_S_ReqFightVersifyEx, 207>;
extern template class BinaryMsg<Msg_C_S_ReqFightVersifyEx1, 223, Msg_C_S_ReqFightVersifyEx>;
extern template class BinaryMsg<Msg_C_S_Send_AdsDataInfo, 303>;
extern template class BinaryMsg<Msg_C_S_ComCore_StepsEx1, 1632>;
extern template class BinaryMsg<Msg_S_C_Ack_CharInfo, 1002>;
extern template class BinaryMsg<Msg_S_C_Ack_CharInfo_Pz, 2120>;
extern template class BinaryMsg<MSG_S_C_AckTryUpdateHero, 1032>;
extern template class BinaryMsg<MSG_S_C_AckTryHeroRecruit, 1033>;
extern template class BinaryMsg<MSG_S_C_AckAddHero, 1046>;
extern template class BinaryMsg<Msg_S_C_AckCustomSkill, 1122>;
extern template class BinaryMsg<MSG_S_C_AckAddQuest, 1207>;
extern template class BinaryMsg<MSG_S_C_AckSetRequire, 1208>;
extern template class BinaryMsg<MSG_S_C_AckMapPointNpcShow, 1213>;
extern template class BinaryMsg<Msg_S_C_AckFightDataEx, 1233>;
extern template class BinaryMsg<Msg_S_C_VerifyMovePos, 1234>;
extern template class BinaryMsg<Msg_S_C_Ack_SoloArenaFightData, 1315>;
extern template class BinaryMsg<Msg_S_C_Ack_TournData, 1541>;
extern template class BinaryMsg<Msg_S_C_Ack_TournFightData, 1545>;
extern template class BinaryMsg<Msg_S_C_Ack_CartDataEx, 2327>;
extern template class BinaryMsg<Msg_S_C_Ack_CartListEx, 2330>;
extern template class BinaryMsg<Msg_S_C_Ack_CartFightData, 2331>;
extern template class BinaryMsg<Msg_S_C_Control_CDCode, 2642>;
extern template class BinaryMsg<Msg_S_C_Control_CDCodeEx, 2666>;
extern template class BinaryMsg<Msg_S_C_Control_CDCodeEx1, 2674, Msg_S_C_Control_CDCodeEx>;
extern template class BinaryMsg<Msg_S_C_Control_Version, 2677>;
extern template class BinaryMsg<Msg_S_C_Ads_Parameter, 2710>;
extern template class BinaryMsg<Msg_S_C_Ads_ParameterEx, 2715, Msg_S_C_Ads_Parameter>;
extern template class BinaryMsg<Msg_S_C_Versify_Parameter, 2720>;

}  // namespace tolvane
