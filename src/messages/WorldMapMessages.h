#pragma once

#include <cstdint>

#include "messages/WireMessage.h"

// World-map travel (stations, the relive station, the unlock state of a map,
// the peach map, the fate dungeon), NPC interaction (inn rest, travel through
// an NPC operation, operation results, a quest talk opened by the server),
// the tower and prayer. A result code is 0 for success; the receiving hub
// turns other values into tips.

namespace tolvane {

// The prayer operations.
enum eQiFuOpeType : int32_t {
    eQiFuOpeType_QiYuan = 1,  // pray
    eQiFuOpeType_Reward = 2,  // take the reward
};

// How a prayer turned out.
enum eQiFuOpeResult : int32_t {
    eQiFuOpeResult_None = 0,
    eQiFuOpeResult_Up = 1,
    eQiFuOpeResult_NoChange = 2,
    eQiFuOpeResult_Down = 3,
};

// Asks to travel to the map position of an NPC operation.
class Msg_C_S_ReqFlyMap : public ClientJsonMsg<Msg_C_S_ReqFlyMap, 211> {
public:
    int32_t nOprateID = 0;  // a row of the NPC operation table

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqFlyMap;
        return wire::Fields(wire::Text("1OD", &S::nOprateID));
    }
};

// The tower answers and the fate dungeon share one member: the result code.
class Msg_S_C_Ack_PaTaFightWin : public ServerJsonMsg<Msg_S_C_Ack_PaTaFightWin, 1127> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_PaTaFightWin;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

class Msg_S_C_Ack_SaoDang : public ServerJsonMsg<Msg_S_C_Ack_SaoDang, 1128> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SaoDang;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Result of flying to a station; the arrival point is in whole map units.
class Msg_S_C_AckFlyToMapEx : public ServerJsonMsg<Msg_S_C_AckFlyToMapEx, 1216> {
public:
    int32_t nResult = 0;
    int32_t nStationID = 0;
    int32_t nPosX = 0;
    int32_t nPosY = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckFlyToMapEx;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2SD", &S::nStationID), Text("3PX", &S::nPosX),
                      Text("4PY", &S::nPosY));
    }
};

// Result of binding the relive station.
class Msg_S_C_AckBindRelive : public ServerJsonMsg<Msg_S_C_AckBindRelive, 1217> {
public:
    int32_t nResult = 0;
    int32_t nStationID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckBindRelive;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Text("2SD", &S::nStationID));
    }
};

// Result of resting at an inn.
class Msg_S_C_AckSleep : public ServerJsonMsg<Msg_S_C_AckSleep, 1222> {
public:
    int32_t nResult = 0;
    int32_t nCurGameTime = 0;  // the in-game clock after the rest

    static constexpr auto Wire() {
        using S = Msg_S_C_AckSleep;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Text("2CE", &S::nCurGameTime));
    }
};

// Result of travelling through an NPC operation. Its own header code is the
// inn's 1222, as it always was; the server sends it as 1270, which the
// factory makes as this class, and the received header keeps 1270 for the
// router. A message arriving as 1222 is always the inn's answer.
class Msg_S_C_AckFlyMap : public ServerJsonMsg<Msg_S_C_AckFlyMap, 1222> {
public:
    static constexpr int32_t kWireCode = 1270;

    int32_t nResult = 0;
    int32_t nOprateID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckFlyMap;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Text("2OD", &S::nOprateID));
    }
};

// The server asks the client to open the talk of a quest.
class Msg_S_C_AckShowDialog : public ServerJsonMsg<Msg_S_C_AckShowDialog, 1325> {
public:
    int32_t nTaskID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckShowDialog;
        return wire::Fields(wire::Text("1TD", &S::nTaskID));
    }
};

// The unlock and exploration state of one map.
class Msg_S_C_Ack_UnLock : public ServerJsonMsg<Msg_S_C_Ack_UnLock, 1331> {
public:
    int32_t nResult = 0;
    int32_t nMapID = 0;
    bool bUnLock = false;
    int32_t nDoneCount = 0;
    int32_t nMaxCount = 0;
    bool bDoneFirstFullExplore = false;
    bool bDoneFullExplore = false;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_UnLock;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2MD", &S::nMapID), Text("3IK", &S::bUnLock),
                      Text("4DT", &S::nDoneCount), Text("5MT", &S::nMaxCount), Text("6DP", &S::bDoneFirstFullExplore),
                      Text("7DP", &S::bDoneFullExplore));
    }
};

// Result of an NPC operation.
class Msg_S_C_Ack_NpcOperation : public ServerJsonMsg<Msg_S_C_Ack_NpcOperation, 1333> {
public:
    int32_t nResult = 0;
    int32_t nNpcOpeID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_NpcOperation;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Text("2ND", &S::nNpcOpeID));
    }
};

class Msg_S_C_Ack_PaTaGiftReward : public ServerJsonMsg<Msg_S_C_Ack_PaTaGiftReward, 1565> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_PaTaGiftReward;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Result of a prayer operation. The two kinds are kept as the numbers that
// came, without a range check.
class Msg_S_C_Ack_QiFuOpe : public ServerJsonMsg<Msg_S_C_Ack_QiFuOpe, 1567> {
public:
    int32_t nResult = 0;
    int32_t nOpeType = 0;    // an eQiFuOpeType
    int32_t nSuccType = 0;   // an eQiFuOpeResult
    int32_t nOldQiFuID = 0;  // the prayer before the operation

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_QiFuOpe;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2OE", &S::nOpeType), Text("3SE", &S::nSuccType),
                      Text("4OD", &S::nOldQiFuID));
    }
};

class Msg_S_C_Ack_FlyToFateCopy : public ServerJsonMsg<Msg_S_C_Ack_FlyToFateCopy, 1576> {
public:
    int32_t nResult = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_FlyToFateCopy;
        return wire::Fields(wire::Text("1RT", &S::nResult));
    }
};

// Result of travelling to the peach map.
class Msg_S_C_Ack_FlyToPeachMap : public ServerJsonMsg<Msg_S_C_Ack_FlyToPeachMap, 2334> {
public:
    int32_t nResult = 0;
    int32_t nMapID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_FlyToPeachMap;
        return wire::Fields(wire::Text("1RT", &S::nResult), wire::Text("2MD", &S::nMapID));
    }
};

void RegisterWorldMapMessages();

extern template class JsonMsg<Msg_C_S_ReqFlyMap, 211>;
extern template class JsonMsg<Msg_S_C_Ack_PaTaFightWin, 1127>;
extern template class JsonMsg<Msg_S_C_Ack_SaoDang, 1128>;
extern template class JsonMsg<Msg_S_C_AckFlyToMapEx, 1216>;
extern template class JsonMsg<Msg_S_C_AckBindRelive, 1217>;
extern template class JsonMsg<Msg_S_C_AckSleep, 1222>;
extern template class JsonMsg<Msg_S_C_AckFlyMap, 1222>;
extern template class JsonMsg<Msg_S_C_AckShowDialog, 1325>;
extern template class JsonMsg<Msg_S_C_Ack_UnLock, 1331>;
extern template class JsonMsg<Msg_S_C_Ack_NpcOperation, 1333>;
extern template class JsonMsg<Msg_S_C_Ack_PaTaGiftReward, 1565>;
extern template class JsonMsg<Msg_S_C_Ack_QiFuOpe, 1567>;
extern template class JsonMsg<Msg_S_C_Ack_FlyToFateCopy, 1576>;
extern template class JsonMsg<Msg_S_C_Ack_FlyToPeachMap, 2334>;

}  // namespace tolvane
