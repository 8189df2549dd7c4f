#pragma once

#include <cstdint>
#include <vector>

#include "messages/WireMessage.h"

// The turn-based fights between client and server: starting a fight with the
// line-up's attributes, the fight key, the monster line-ups of encounters,
// fights computed or decided by the server, the client's report of its
// replay of a server-decided fight, hit points after a fight, battle results
// with experience and drops, and the use of a fight item.

namespace tolvane {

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

// Answer to using an item in a fight.
class Msg_S_C_UseFightItem : public ServerJsonMsg<Msg_S_C_UseFightItem, 1087> {
public:
    int32_t nItemID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_UseFightItem;
        return wire::Fields(wire::Text("1ID", &S::nItemID));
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

}  // namespace tolvane
