#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "messages/ArenaRecords.h"
#include "messages/FightRecords.h"
#include "messages/MailRecords.h"
#include "messages/MiscRecords.h"
#include "messages/SoloArenaCartRecords.h"
#include "messages/WireMessage.h"

// The ranking arena (reward, ranking, top list, opponents, fight), the solo
// arena with its mails, the gym's wooden stakes and one wine-house answer.
// The router hands the arena answers to ArenaNet, the wooden-stake answer to
// GymNet and the recruiting answer to WineHouseNet; it drops the solo-arena
// answers, and no feature sends the solo-arena requests, but their wire forms
// are complete for a feature built on them. A result code is 0 for success.

namespace tolvane {

// The operations of the wooden-stake request and answer.
enum class eWSOpeType : int32_t {
    eWSOT_ReqData = 0,
    eWSOT_GetAll = 1,
    eWSOT_Start = 2,
    eWSOT_Stop = 3,
    eWSOT_LvUp = 4,
    eWSOT_Teach = 5,
    eWSOT_QuickGet = 6,
    eWSOT_ReqCalc = 7,
    eWSOT_GetAllTrick = 8,
    eWSOT_max = 9,
};

// ---- Requests ----

// Asks for the solo-arena data. No body.
class Msg_C_S_ReqSoloArenaData : public ClientJsonMsg<Msg_C_S_ReqSoloArenaData, 212> {};

// Asks for the solo-arena reward. No body.
class Msg_C_S_ReqSoloArenaReward : public ClientJsonMsg<Msg_C_S_ReqSoloArenaReward, 213> {};

// Asks for a solo-arena fight against the holder of a seat.
class Msg_C_S_ReqSoloArenaFight : public ClientJsonMsg<Msg_C_S_ReqSoloArenaFight, 214> {
public:
    int32_t nSoloID = 0;
    int64_t nDstDBID = 0;  // the opponent's character id
    int32_t nStationID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSoloArenaFight;
        using namespace wire;
        return Fields(Text("1SD", &S::nSoloID), Text("2DD", &S::nDstDBID), Text("3SD", &S::nStationID));
    }
};

// Marks a solo-arena mail as read.
class Msg_C_S_ReqReadSoloMail : public ClientJsonMsg<Msg_C_S_ReqReadSoloMail, 215> {
public:
    int64_t nGMailID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqReadSoloMail;
        return wire::Fields(wire::Text("1GD", &S::nGMailID));
    }
};

// One wooden-stake operation of the gym (sent by GymNet.ReqWSOpe).
class Msg_C_S_ReqWoodenStakeOpe : public ClientJsonMsg<Msg_C_S_ReqWoodenStakeOpe, 335> {
public:
    int32_t nOpe = 0;         // an eWSOpeType value
    int32_t nWSIndex = 0;     // -1 for an operation on the whole gym
    int64_t lHeroOnlyID = 0;  // 0 when the operation names no hero unit

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqWoodenStakeOpe;
        using namespace wire;
        return Fields(Text("1OE", &S::nOpe), Text("2WX", &S::nWSIndex), Text("3HD", &S::lHeroOnlyID));
    }
};

// ---- Answers ----

// Result of claiming the arena reward (answers request 78).
class Msg_S_C_Ack_ArenaReward : public ServerJsonMsg<Msg_S_C_Ack_ArenaReward, 1153> {
public:
    int32_t nResult = 0;
    bool bSendReward = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ArenaReward;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SD", &S::bSendReward));
    }
};

// The player's arena ranking today and yesterday.
class Msg_S_C_Ack_ArenaRanking : public ServerJsonMsg<Msg_S_C_Ack_ArenaRanking, 1154> {
public:
    int32_t nTodayRanking = 0;
    int32_t nYesterdayRanding = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ArenaRanking;
        using namespace wire;
        return Fields(Text("1TG", &S::nTodayRanking), Text("2YG", &S::nYesterdayRanding));
    }
};

// The top list of the arena: one entry per place. Without the member there
// is no list at all; a null entry fails the whole answer, so every slot holds
// an entry.
class Msg_S_C_Ack_ArenaTopData : public ServerJsonMsg<Msg_S_C_Ack_ArenaTopData, 1155> {
public:
    std::optional<RecordSlots<SArenaDataServer>> sData;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ArenaTopData;
        using namespace wire;
        return Fields(Records("1DA", &S::sData).OnNull(NullEntries::Fail));
    }
};

// The player's arena opponents, as the top list.
class Msg_S_C_Ack_ArenaEnemyData : public ServerJsonMsg<Msg_S_C_Ack_ArenaEnemyData, 1156> {
public:
    std::optional<RecordSlots<SArenaDataServer>> sData;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ArenaEnemyData;
        using namespace wire;
        return Fields(Records("1DA", &S::sData).OnNull(NullEntries::Fail));
    }
};

// The data of an arena fight (answers request 81). Without material values
// the answer carries five zeros; the dropped items fill five slots from the
// first, and more than five fail the whole answer.
class Msg_S_C_Ack_ArenaFightData : public ServerJsonMsg<Msg_S_C_Ack_ArenaFightData, 1157> {
public:
    static constexpr std::size_t kDropSlots = 5;

    int32_t nResult = 0;
    int32_t nFightRanking = 0;  // the ranking the fight concerns
    std::optional<SArenaFightData> sData;
    std::optional<std::vector<int32_t>> nMaterial;
    std::array<int64_t, kDropSlots> nDropItemID{};

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_ArenaFightData;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2FG", &S::nFightRanking), Record("3DA", &S::sData),
                      Numbers("4ML", &S::nMaterial).CreateWhenAbsent(5),
                      Numbers("5DD", &S::nDropItemID).FailWhenLonger().Fresh());
    }
};

// Result of a wine-house recruiting try; WineHouseNet takes no action on it.
class Msg_S_C_AckTryHeroRecruitEx : public ServerJsonMsg<Msg_S_C_AckTryHeroRecruitEx, 1221> {
public:
    int32_t nResult = 0;
    int32_t nIndex = 0;
    int64_t lOnlyID = 0;  // the hero unit's only-id

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTryHeroRecruitEx;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2IX", &S::nIndex), Text("3OD", &S::lOnlyID));
    }
};

// The solo-arena reward (answers request 213).
class Msg_S_C_Ack_SoloArenaReward : public ServerJsonMsg<Msg_S_C_Ack_SoloArenaReward, 1313> {
public:
    int32_t nResult = 0;
    int32_t nMySoloID = 0;
    int32_t nGetExp = 0;
    int32_t nGetLiLian = 0;  // practice points gained
    bool bGet = false;
    int64_t nLastRewardTime = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SoloArenaReward;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2MD", &S::nMySoloID), Text("3GP", &S::nGetExp),
                      Text("4GN", &S::nGetLiLian), Text("5GT", &S::bGet), Text("6LE", &S::nLastRewardTime));
    }
};

// The solo-arena opponents: only seats with an id of 1 or more are kept; a
// null entry fails the whole answer.
class Msg_S_C_Ack_SoloArenaEnemyData : public ServerJsonMsg<Msg_S_C_Ack_SoloArenaEnemyData, 1314> {
public:
    std::vector<SSoloArenaDataServer> sData;

    static bool IsSeat(const SSoloArenaDataServer& seat) { return seat.nSoloID >= 1; }

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SoloArenaEnemyData;
        using namespace wire;
        return Fields(Records("1DA", &S::sData).OnNull(NullEntries::Fail).KeepIf(&S::IsSeat));
    }
};

// A solo-arena mail: the seat change and the mail itself, when sent.
class Msg_S_C_Ack_SoloArenaMail : public ServerJsonMsg<Msg_S_C_Ack_SoloArenaMail, 1316> {
public:
    int64_t lGMailID = 0;
    int32_t nOldSoloID = 0;  // seat before the change
    int32_t nSoloID = 0;     // seat after it
    std::optional<S_GMailData> sGMail;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SoloArenaMail;
        using namespace wire;
        return Fields(Text("1GD", &S::lGMailID), Text("2OD", &S::nOldSoloID), Text("3SD", &S::nSoloID),
                      Record("4GL", &S::sGMail));
    }
};

// Result of reading a solo-arena mail (answers request 215).
class Msg_S_C_AckReadSoloMail : public ServerJsonMsg<Msg_S_C_AckReadSoloMail, 1317> {
public:
    int32_t nResult = 0;
    int64_t lGMailID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckReadSoloMail;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2GD", &S::lGMailID));
    }
};

// Result of a wooden-stake operation (answers request 335), with the state of
// every stake. A null stake entry fails the whole answer.
class Msg_S_C_AckWoodenStakeOpe : public ServerJsonMsg<Msg_S_C_AckWoodenStakeOpe, 1553> {
public:
    int32_t nResult = 0;
    int32_t nOpe = 0;  // an eWSOpeType value
    int32_t nWSIndex = 0;
    int64_t lHeroOnlyID = 0;
    std::vector<S_WSInfo> lstWSInfo;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckWoodenStakeOpe;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OE", &S::nOpe), Text("3WX", &S::nWSIndex),
                      Text("4HD", &S::lHeroOnlyID), Records("5WO", &S::lstWSInfo).OnNull(NullEntries::Fail));
    }
};

void RegisterArenaMessages();

extern template class JsonMsg<Msg_C_S_ReqSoloArenaData, 212>;
extern template class JsonMsg<Msg_C_S_ReqSoloArenaReward, 213>;
extern template class JsonMsg<Msg_C_S_ReqSoloArenaFight, 214>;
extern template class JsonMsg<Msg_C_S_ReqReadSoloMail, 215>;
extern template class JsonMsg<Msg_C_S_ReqWoodenStakeOpe, 335>;
extern template class JsonMsg<Msg_S_C_Ack_ArenaReward, 1153>;
extern template class JsonMsg<Msg_S_C_Ack_ArenaRanking, 1154>;
extern template class JsonMsg<Msg_S_C_Ack_ArenaTopData, 1155>;
extern template class JsonMsg<Msg_S_C_Ack_ArenaEnemyData, 1156>;
extern template class JsonMsg<Msg_S_C_Ack_ArenaFightData, 1157>;
extern template class JsonMsg<Msg_S_C_AckTryHeroRecruitEx, 1221>;
extern template class JsonMsg<Msg_S_C_Ack_SoloArenaReward, 1313>;
extern template class JsonMsg<Msg_S_C_Ack_SoloArenaEnemyData, 1314>;
extern template class JsonMsg<Msg_S_C_Ack_SoloArenaMail, 1316>;
extern template class JsonMsg<Msg_S_C_AckReadSoloMail, 1317>;
extern template class JsonMsg<Msg_S_C_AckWoodenStakeOpe, 1553>;

}  // namespace tolvane
