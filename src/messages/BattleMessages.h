#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "core/DictionaryView.h"

#include "messages/FightRecords.h"
#include "messages/GeniusFateRecords.h"
#include "messages/WireMessage.h"

// The turn-based fights between client and server: starting a fight with the
// line-up's attributes, the fight key, the monster line-ups of encounters,
// fights computed or decided by the server, the client's report of its
// replay of a server-decided fight, hit points after a fight, battle results
// with experience and drops, and the use of a fight item.

namespace tolvane {

// Asks to start a fight, with one attribute record per fighting hero unit
// (none travel for an empty line-up).
class Msg_C_S_ReqStartFight : public ClientJsonMsg<Msg_C_S_ReqStartFight, 201> {
public:
    int32_t nElementPointID = 0;  // map point of the encounter
    int32_t nHardLv = 0;          // difficulty
    int32_t nMonsterID = 0;
    int32_t nNpcID = 0;
    int32_t nNpcType = 0;
    bool bNeedMonster = false;  // the server is to supply the monsters
    std::vector<S_HeroProData> lstHeroProData;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqStartFight;
        using namespace wire;
        return Fields(Text("1ED", &S::nElementPointID), Text("2HV", &S::nHardLv), Text("3MD", &S::nMonsterID),
                      Text("4ND", &S::nNpcID), Text("5NE", &S::nNpcType), Text("6NR", &S::bNeedMonster),
                      Records("7HD", &S::lstHeroProData));
    }
};

// The client's report of a replayed server-decided fight. The two item lists
// always travel, empty when no item was used, one round per item.
class Msg_C_S_ReqFightVersify1 : public ClientJsonMsg<Msg_C_S_ReqFightVersify1, 320> {
public:
    int64_t lKey = 0;  // fight key
    bool bWin = false;
    int32_t nRounds = 0;
    int32_t nFightRealTime = 0;
    int32_t nFightTime = 0;  // by the fight clock
    bool bUseItem = false;
    std::vector<int32_t> lstUseItemID;
    std::vector<int32_t> lstUseItemRound;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFightVersify1;
        using namespace wire;
        return Fields(Text("1KY", &S::lKey), Text("2WN", &S::bWin), Text("3RS", &S::nRounds),
                      Text("4FE", &S::nFightRealTime), Text("5FE", &S::nFightTime), Text("6UM", &S::bUseItem),
                      Numbers("7UD", &S::lstUseItemID).WriteEmpty(), Numbers("8UD", &S::lstUseItemRound).WriteEmpty());
    }
};

// The result of a reported battle: experience and hit points per hero unit,
// material values as received and the ids of at most five dropped items.
// The drop slots are made anew at every conversion; a sixth id fails the
// message.
class MSG_S_C_AckBattleResult : public ServerJsonMsg<MSG_S_C_AckBattleResult, 1050> {
public:
    static constexpr std::size_t kDropSlots = 5;

    std::optional<std::vector<CDoneBattleHeroLevelUp>> sBattleHeroExp;
    std::optional<std::vector<int32_t>> nMaterial;
    std::optional<std::array<int64_t, kDropSlots>> nDropItemID;
    int32_t nElementPointID = 0;  // map point of the encounter
    std::optional<std::vector<CUpdateHeroHP>> vHeroHP;

    static constexpr auto Wire() {
        using S = MSG_S_C_AckBattleResult;
        using namespace wire;
        return Fields(Records("1BP", &S::sBattleHeroExp).OnNull(NullEntries::Fail), Numbers("2ML", &S::nMaterial),
                      Numbers("3DD", &S::nDropItemID).CreateWhenAbsent().Fresh().FailWhenLonger(),
                      Text("4ED", &S::nElementPointID), Records("5HP", &S::vHeroHP).OnNull(NullEntries::Fail));
    }
};

// Answer to using an item in a fight.
class Msg_S_C_UseFightItem : public ServerJsonMsg<Msg_S_C_UseFightItem, 1087> {
public:
    int32_t nItemID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_UseFightItem;
        return wire::Fields(wire::Text("1ID", &S::nItemID));
    }
};

// A fight computed by the server; the fight is unset when not sent.
class Msg_S_C_AckFightData : public ServerJsonMsg<Msg_S_C_AckFightData, 1224> {
public:
    int32_t nResult = 0;
    std::optional<SServerFightData_Json> sFightData;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckFightData;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Record("2FA", &S::sFightData));
    }
};

// The result of a server-computed fight. The drop ids travel as texts that
// must be whole numbers; at most five of them, in slots made anew each time.
class Msg_S_C_AckFightResult : public ServerJsonMsg<Msg_S_C_AckFightResult, 1225> {
public:
    static constexpr std::size_t kDropSlots = 5;

    int32_t nResult = 0;
    std::optional<std::vector<CDoneBattleHeroLevelUp>> sBattleHeroExp;
    std::optional<std::vector<int32_t>> nMaterial;
    std::optional<std::array<int64_t, kDropSlots>> nDropItemID;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckFightResult;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Records("2BP", &S::sBattleHeroExp).OnNull(NullEntries::Fail),
                      Numbers("3ML", &S::nMaterial),
                      Texts("4DD", &S::nDropItemID).Strict().CreateWhenAbsent().Fresh().FailWhenLonger());
    }
};

// Answer to the fight start: the fight key.
class Msg_S_C_Ack_StartFight : public ServerJsonMsg<Msg_S_C_Ack_StartFight, 1252> {
public:
    int64_t lFightKey = 0;
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_StartFight;
        return wire::Fields(wire::Text("1FY", &S::lFightKey), wire::Text("2RT", &S::nResult));
    }
};

// Answer to the fight record check.
class Msg_S_C_Ack_FightVerify : public ServerJsonMsg<Msg_S_C_Ack_FightVerify, 1253> {
public:
    int32_t nResult = 0;
    bool bShowTip = false;
    bool bKill = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_FightVerify;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SP", &S::bShowTip), Text("3KL", &S::bKill));
    }
};

// Answer to the replay report (320); the same members as 1253.
class Msg_S_C_Ack_FightVerify1 : public ServerJsonMsg<Msg_S_C_Ack_FightVerify1, 1394> {
public:
    int32_t nResult = 0;
    bool bShowTip = false;
    bool bKill = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_FightVerify1;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SP", &S::bShowTip), Text("3KL", &S::bKill));
    }
};

// The monster line-ups of fight encounters by element id: the first 100
// records count, and an element id may occur once among them.
class Msg_S_C_FightMonsterID : public ServerJsonMsg<Msg_S_C_FightMonsterID, 1303> {
public:
    static constexpr std::size_t kMaxLineUps = 100;

    DictionaryView<int32_t, SFightMonsterID> dicMonsterID;

    static constexpr auto Wire() {
        using S = Msg_S_C_FightMonsterID;
        using namespace wire;
        return Fields(Records("1MD", &S::dicMonsterID)
                          .KeyedBy(&SFightMonsterID::nElementID)
                          .Cap(kMaxLineUps)
                          .OnNull(NullEntries::Fail));
    }
};

// The monster line-up of one encounter; a message without it is refused.
class Msg_S_C_FightMonsterID_Single : public ServerJsonMsg<Msg_S_C_FightMonsterID_Single, 1304> {
public:
    std::optional<SFightMonsterID> sMonsterID;

    static constexpr auto Wire() {
        using S = Msg_S_C_FightMonsterID_Single;
        return wire::Fields(wire::Record("1MD", &S::sMonsterID).Required());
    }
};

// A server-decided fight for the client to replay. The random modifiers fill
// 100 slots from the start (the rest stay 0; a shorter list ends with -1);
// the slots exist only once a body has been converted.
class Msg_S_C_Send_ServerFightResult : public ServerJsonMsg<Msg_S_C_Send_ServerFightResult, 1393> {
public:
    static constexpr std::size_t kRandModSlots = 100;

    std::optional<std::array<int32_t, kRandModSlots>> vFightRandMod;
    std::optional<SServerFightData_v2> sData;

    // A verdict that could not be read leaves the fight undecided
    // (DoneBattleNet).
    bool TakesUnreadBodyAsNone() const override { return true; }

    static constexpr auto Wire() {
        using S = Msg_S_C_Send_ServerFightResult;
        using namespace wire;
        return Fields(Numbers("1FD", &S::vFightRandMod).CreateWhenAbsent().Fresh(), Record("2DA", &S::sData));
    }
};

// Hit points of hero units after a fight, every record in wire order.
class Msg_S_C_SendFightHeroHP : public ServerJsonMsg<Msg_S_C_SendFightHeroHP, 1395> {
public:
    std::vector<CUpdateHeroHP> vHeroHP;

    static constexpr auto Wire() {
        using S = Msg_S_C_SendFightHeroHP;
        using namespace wire;
        return Fields(Records("1HP", &S::vHeroHP).OnNull(NullEntries::Fail));
    }
};

// The server refused the line-up's attributes at a fight start; the receiver
// refreshes its fighting hero units and asks again.
class Msg_S_C_Ack_VersifyHeroAttr : public ServerJsonMsg<Msg_S_C_Ack_VersifyHeroAttr, 2338> {
public:
    int32_t nResult = 0;
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_VersifyHeroAttr;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Text("2CT", &S::nCount));
    }
};

void RegisterBattleMessages();

extern template class JsonMsg<Msg_C_S_ReqStartFight, 201>;
extern template class JsonMsg<Msg_C_S_ReqFightVersify1, 320>;
extern template class JsonMsg<MSG_S_C_AckBattleResult, 1050>;
extern template class JsonMsg<Msg_S_C_UseFightItem, 1087>;
extern template class JsonMsg<Msg_S_C_AckFightData, 1224>;
extern template class JsonMsg<Msg_S_C_AckFightResult, 1225>;
extern template class JsonMsg<Msg_S_C_Ack_StartFight, 1252>;
extern template class JsonMsg<Msg_S_C_Ack_FightVerify, 1253>;
extern template class JsonMsg<Msg_S_C_Ack_FightVerify1, 1394>;
extern template class JsonMsg<Msg_S_C_FightMonsterID, 1303>;
extern template class JsonMsg<Msg_S_C_FightMonsterID_Single, 1304>;
extern template class JsonMsg<Msg_S_C_Send_ServerFightResult, 1393>;
extern template class JsonMsg<Msg_S_C_SendFightHeroHP, 1395>;
extern template class JsonMsg<Msg_S_C_Ack_VersifyHeroAttr, 2338>;

}  // namespace tolvane
