#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "messages/MiscRecords.h"
#include "messages/WireMessage.h"
#include "messages/WorldRecords.h"

// The requests with which the client, which lays out and runs the
// exploration maps itself, keeps the server's copy of a map in step: scene
// points, removed elements, monsters, boss boxes and the small map events.

namespace tolvane {

// Saves the scene points of the current map, with the map's maximum element
// count. Points not set go out as null.
class Msg_C_S_ReqSaveMapElement : public ClientJsonMsg<Msg_C_S_ReqSaveMapElement, 45> {
public:
    std::optional<std::vector<S_SceneItemPoint>> vecElement;
    int32_t nElementMaxCount = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSaveMapElement;
        using namespace wire;
        return Fields(Records("1ET", &S::vecElement), Text("2ET", &S::nElementMaxCount));
    }
};

// Saves one NPC scene point. Never made for a point without a tile.
class Msg_C_S_ReqSaveMapElementNpc : public ClientJsonMsg<Msg_C_S_ReqSaveMapElementNpc, 125> {
public:
    std::optional<S_SceneItemPoint> scenePoint;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSaveMapElementNpc;
        return wire::Fields(wire::Record("1PT", &S::scenePoint));
    }
};

// Saves one quest-NPC scene point, in answer to the server's offer of a quest NPC.
class Msg_C_S_ReqSaveMapElementTaskNpc : public ClientJsonMsg<Msg_C_S_ReqSaveMapElementTaskNpc, 204> {
public:
    std::optional<S_SceneItemPoint> scenePoint;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqSaveMapElementTaskNpc;
        return wire::Fields(wire::Record("1PT", &S::scenePoint));
    }
};

// Removes a map element (its unique id) at an element point, or cancels
// (bCancel). Never made for a negative element point.
class Msg_C_S_ReqDelMapElement : public ClientJsonMsg<Msg_C_S_ReqDelMapElement, 46> {
public:
    int64_t lOnlyID = 0;
    int32_t nMapPointID = 0;
    bool bCancel = false;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqDelMapElement;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2MD", &S::nMapPointID), Text("3CL", &S::bCancel));
    }
};

// Asks the server to update map monsters. The server reads ten slots, as
// numbers: the first ten unique ids, then zeros. Never sent without a monster.
class Msg_C_S_ReqUpdateMonster : public ClientJsonMsg<Msg_C_S_ReqUpdateMonster, 112> {
public:
    static constexpr std::size_t kMonsterSlots = 10;

    std::vector<int64_t> lstMonsterID;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqUpdateMonster;
        return wire::Fields(wire::Numbers("1MD", &S::lstMonsterID).WriteCount(kMonsterSlots));
    }
};

// Creates boss drop boxes at a map point (0 on the plain exploration maps).
class Msg_C_S_CreateBossBox : public ClientJsonMsg<Msg_C_S_CreateBossBox, 49> {
public:
    std::vector<SBossBoxPoint> lstBoxInfo;
    int32_t nMapPointID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_CreateBossBox;
        using namespace wire;
        return Fields(Records("1BO", &S::lstBoxInfo), Text("2MD", &S::nMapPointID));
    }
};

// Asks the server to check the boss treasure-box points of the current map,
// at most 30.
class Msg_C_S_ReqCheckBossBoxPos : public ClientJsonMsg<Msg_C_S_ReqCheckBossBoxPos, 322> {
public:
    std::vector<SBossBoxPoint> m_vBossBoxs;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqCheckBossBoxPos;
        return wire::Fields(wire::Records("1BB", &S::m_vBossBoxs));
    }
};

// Picks a map reward buff: map id and buff id.
class Msg_C_S_ReqMapRewardBuff : public ClientJsonMsg<Msg_C_S_ReqMapRewardBuff, 338> {
public:
    int32_t nMapID = 0;
    int32_t nBuffID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqMapRewardBuff;
        using namespace wire;
        return Fields(Text("1MD", &S::nMapID), Text("2BD", &S::nBuffID));
    }
};

// Performs an NPC operation, as the NPC window gives it.
class Msg_C_S_ReqNpcOperation : public ClientJsonMsg<Msg_C_S_ReqNpcOperation, 218> {
public:
    int32_t nOpeID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqNpcOperation;
        return wire::Fields(wire::Text("1OD", &S::nOpeID));
    }
};

// Draws water: count.
class Msg_C_S_ReqGetWater : public ClientJsonMsg<Msg_C_S_ReqGetWater, 219> {
public:
    int32_t nCount = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqGetWater;
        return wire::Fields(wire::Text("1CT", &S::nCount));
    }
};

// Claims a treasure reward: pair id.
class Msg_C_S_TreasureReward : public ClientJsonMsg<Msg_C_S_TreasureReward, 56> {
public:
    int32_t nPairID = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_TreasureReward;
        return wire::Fields(wire::Text("1PD", &S::nPairID));
    }
};

void RegisterMapElementRequests();

extern template class JsonMsg<Msg_C_S_ReqSaveMapElement, 45>;
extern template class JsonMsg<Msg_C_S_ReqSaveMapElementNpc, 125>;
extern template class JsonMsg<Msg_C_S_ReqSaveMapElementTaskNpc, 204>;
extern template class JsonMsg<Msg_C_S_ReqDelMapElement, 46>;
extern template class JsonMsg<Msg_C_S_ReqUpdateMonster, 112>;
extern template class JsonMsg<Msg_C_S_CreateBossBox, 49>;
extern template class JsonMsg<Msg_C_S_ReqCheckBossBoxPos, 322>;
extern template class JsonMsg<Msg_C_S_ReqMapRewardBuff, 338>;
extern template class JsonMsg<Msg_C_S_ReqNpcOperation, 218>;
extern template class JsonMsg<Msg_C_S_ReqGetWater, 219>;
extern template class JsonMsg<Msg_C_S_TreasureReward, 56>;

}  // namespace tolvane
