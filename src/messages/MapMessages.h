#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/LifeSkillRecords.h"
#include "messages/MiscRecords.h"
#include "messages/TrapRecords.h"
#include "messages/WireMessage.h"
#include "messages/WorldRecords.h"

// The state of the world around the main role: travel to maps and buildings,
// the elements placed on a map, monster refreshes, the return to the main
// city, the key value of generated maps, quest and counter values, buffs and
// the reward buffs chosen per map. Nearly every answer goes to the common
// logic hub; the return to the main city waits while a map loads.

namespace tolvane {

// A position report of the main role, sent only while its position log is on.
class Msg_C_S_ReqChangeMainRolePos : public ClientJsonMsg<Msg_C_S_ReqChangeMainRolePos, 205> {
public:
    std::string strInfo;  // the occasion of the report
    float fPosX = 0;
    float fPosY = 0;
    float fPosZ = 0;
    float fCamView = 0;  // far clipping distance of the main camera, 0 without one

    static constexpr auto Wire() {
        using S = Msg_C_S_ReqChangeMainRolePos;
        using namespace wire;
        return Fields(Text("1IO", &S::strInfo), Text("2PX", &S::fPosX), Text("3PY", &S::fPosY), Text("4PZ", &S::fPosZ),
                      Text("5CV", &S::fCamView));
    }
};

// The key value the client holds for a generated map.
class Msg_C_S_SendMapKey : public ClientJsonMsg<Msg_C_S_SendMapKey, 401> {
public:
    int32_t nMapID = 0;
    int64_t lMapKey = 0;

    static constexpr auto Wire() {
        using S = Msg_C_S_SendMapKey;
        return wire::Fields(wire::Text("1MD", &S::nMapID), wire::Text("2MY", &S::lMapKey));
    }
};

// Travel to a map granted.
class Msg_S_C_AckFlyToMap : public ServerJsonMsg<Msg_S_C_AckFlyToMap, 1076> {
public:
    int32_t nMapID = 0;
    bool bNewExploreMap = false;  // a newly generated exploration map

    static constexpr auto Wire() {
        using S = Msg_S_C_AckFlyToMap;
        return wire::Fields(wire::Text("1MD", &S::nMapID), wire::Text("2NP", &S::bNewExploreMap));
    }
};

// The elements of a map, in wire order; unset when not sent.
class Msg_S_C_AckMapElement : public ServerJsonMsg<Msg_S_C_AckMapElement, 1077> {
public:
    bool bRecover = false;  // the elements restore a stored map
    std::optional<std::vector<S_SceneItemPoint>> vecElement;
    int32_t nMapID = 0;
    int32_t nElementMaxCount = 0;  // the map's element total

    static constexpr auto Wire() {
        using S = Msg_S_C_AckMapElement;
        using namespace wire;
        return Fields(Text("1RR", &S::bRecover), Records("2ET", &S::vecElement).OnNull(NullEntries::Fail),
                      Text("3MD", &S::nMapID), Text("4ET", &S::nElementMaxCount));
    }
};

// The map elements were saved. No body.
class Msg_S_C_AckSaveMapElement : public ServerJsonMsg<Msg_S_C_AckSaveMapElement, 1078> {};

// Answer to removing a map element.
class Msg_S_C_AckDelMapElement : public ServerJsonMsg<Msg_S_C_AckDelMapElement, 1079> {
public:
    int64_t lOnlyID = 0;  // the element's creature or drop
    int32_t nMapPointID = 0;
    bool bSucceed = false;
    int32_t nNpcID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckDelMapElement;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2MD", &S::nMapPointID), Text("3SD", &S::bSucceed),
                      Text("4ND", &S::nNpcID));
    }
};

// One quest or counter value set by the server.
class Msg_S_C_AckQuest : public ServerJsonMsg<Msg_S_C_AckQuest, 1080> {
public:
    int16_t stType = 0;  // the kind of counter, an eQuestType number
    int32_t nTaskID = 0;
    int64_t lValue = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckQuest;
        using namespace wire;
        return Fields(Text("1TE", &S::stType), Text("2TD", &S::nTaskID), Text("3VE", &S::lValue));
    }
};

// Boss drop boxes to place, every one in wire order.
class Msg_S_C_AckBossBox : public ServerJsonMsg<Msg_S_C_AckBossBox, 1081> {
public:
    std::vector<SBossBoxPoint> lstBoxInfo;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckBossBox;
        using namespace wire;
        return Fields(Records("1BO", &S::lstBoxInfo).OnNull(NullEntries::Fail));
    }
};

// A buff (status) given to the main role.
class Msg_S_C_AddBuffer : public ServerJsonMsg<Msg_S_C_AddBuffer, 1082> {
public:
    int32_t nBufferID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AddBuffer;
        return wire::Fields(wire::Text("1BD", &S::nBufferID));
    }
};

// Answer to returning to the main city.
class Msg_S_C_AckReturnMainCity : public ServerJsonMsg<Msg_S_C_AckReturnMainCity, 1084> {
public:
    bool bCanReturn = false;
    std::optional<std::vector<int64_t>> nDelItemOnlyID;  // removed items; unset when not sent
    bool bReturnBindPos = false;  // true: the city's arrival point; false: the last stored position

    static constexpr auto Wire() {
        using S = Msg_S_C_AckReturnMainCity;
        using namespace wire;
        return Fields(Text("1CN", &S::bCanReturn), Numbers("2DD", &S::nDelItemOnlyID), Text("3RS", &S::bReturnBindPos));
    }
};

// Gathering points set; points of id 0 or less are left out.
class Msg_S_C_Ack_SetCollect : public ServerJsonMsg<Msg_S_C_Ack_SetCollect, 1185> {
public:
    int32_t nResult = 0;
    std::vector<S_CollectMat> lstCollectMat;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_SetCollect;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult),
                      Records("2CT", &S::lstCollectMat).OnNull(NullEntries::Fail).KeepIf([](const S_CollectMat& mat) {
                          return mat.nCollectID > 0;
                      }));
    }
};

// Answer to a trap operation; a message without its trap is refused.
class Msg_S_C_AckTrap : public ServerJsonMsg<Msg_S_C_AckTrap, 1192> {
public:
    int32_t m_nResult = 0;
    std::optional<S_TrapInfo> pInfo;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTrap;
        return wire::Fields(wire::Text("1RT", &S::m_nResult), wire::Record("2IO", &S::pInfo).Required());
    }
};

// Monsters to refresh. Each id must be a whole number; ids of 0 or less are left out.
class Msg_S_C_AckUpdateMonster : public ServerJsonMsg<Msg_S_C_AckUpdateMonster, 1218> {
public:
    int32_t nResult = 0;
    std::vector<int64_t> lstMonsterID;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckUpdateMonster;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Texts("2MD", &S::lstMonsterID).Strict().KeepPositive());
    }
};

// Travel to a building granted.
class Msg_S_C_AckFlyBuild : public ServerJsonMsg<Msg_S_C_AckFlyBuild, 1219> {
public:
    int32_t nResult = 0;
    int32_t nFlyMapID = 0;  // the building's travel target
    float fPosX = 0;
    float fPosY = 0;
    float fPosZ = 0;
    bool bReLoginCheck = false;
    int32_t nMapID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckFlyBuild;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2FD", &S::nFlyMapID), Text("3PX", &S::fPosX),
                      Text("4PY", &S::fPosY), Text("5PZ", &S::fPosZ), Text("6RC", &S::bReLoginCheck),
                      Text("7MD", &S::nMapID));
    }
};

// The monsters and NPCs of a building; ids of 0 or less are left out.
class Msg_S_C_InitBuildInfo : public ServerJsonMsg<Msg_S_C_InitBuildInfo, 1220> {
public:
    std::vector<int32_t> lstMonsetIDs;
    int32_t nFlyMapID = 0;
    std::vector<int32_t> lstNpcIDs;

    static constexpr auto Wire() {
        using S = Msg_S_C_InitBuildInfo;
        using namespace wire;
        return Fields(Numbers("1MS", &S::lstMonsetIDs).KeepPositive(), Text("2FD", &S::nFlyMapID),
                      Numbers("3NS", &S::lstNpcIDs).KeepPositive());
    }
};

// The server offers a market NPC (0 or less: none).
class Msg_S_C_AckTryAddMarketNpc : public ServerJsonMsg<Msg_S_C_AckTryAddMarketNpc, 1250> {
public:
    int32_t nNpcID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTryAddMarketNpc;
        return wire::Fields(wire::Text("1ND", &S::nNpcID));
    }
};

// A market NPC placed; the receiver always gets a point (all zeros when not sent).
class Msg_S_C_AckAddMarketNpc : public ServerJsonMsg<Msg_S_C_AckAddMarketNpc, 1251> {
public:
    std::optional<S_SceneItemPoint> scenePoint;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckAddMarketNpc;
        return wire::Fields(wire::Record("1PT", &S::scenePoint).CreateWhenAbsent());
    }
};

// The server offers a quest NPC.
class Msg_S_C_AckTryAddQuestNpc : public ServerJsonMsg<Msg_S_C_AckTryAddQuestNpc, 1257> {
public:
    int32_t nNpcID = 0;
    int32_t nTypeID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_AckTryAddQuestNpc;
        return wire::Fields(wire::Text("1ND", &S::nNpcID), wire::Text("2TD", &S::nTypeID));
    }
};

// The main role's buffs, one page of them. The list exists only when the
// array has entries; statuses of id 0 or less are left out.
class Msg_S_C_AckBuffList : public ServerJsonMsg<Msg_S_C_AckBuffList, 1302> {
public:
    std::optional<std::vector<CMRStatusInfo>> lstBuffList;
    int32_t nIndex = 0;  // page, 0 for the first

    static constexpr auto Wire() {
        using S = Msg_S_C_AckBuffList;
        using namespace wire;
        return Fields(Records("1BT", &S::lstBuffList)
                          .AbsentIfEmptyArray()
                          .OnNull(NullEntries::Fail)
                          .KeepIf([](const CMRStatusInfo& status) { return status.nStatusID > 0; }),
                      Text("2IX", &S::nIndex));
    }
};

// The server's key value of a generated map.
class Msg_S_C_SendMapKey : public ServerJsonMsg<Msg_S_C_SendMapKey, 1501> {
public:
    int32_t nMapID = 0;
    int64_t lMapKey = 0;
    bool bReset = false;  // the generated map is to be made anew

    static constexpr auto Wire() {
        using S = Msg_S_C_SendMapKey;
        using namespace wire;
        return Fields(Text("1MD", &S::nMapID), Text("2MY", &S::lMapKey), Text("3RT", &S::bReset));
    }
};

// The three reward buffs offered for a map.
class Msg_S_C_Ack_WuLiangRewardBuff : public ServerJsonMsg<Msg_S_C_Ack_WuLiangRewardBuff, 1556> {
public:
    int32_t nMapID = 0;
    int32_t nRewardBuff1 = 0;
    int32_t nRewardBuff2 = 0;
    int32_t nRewardBuff3 = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_WuLiangRewardBuff;
        using namespace wire;
        return Fields(Text("1MD", &S::nMapID), Text("2RF", &S::nRewardBuff1), Text("3RF", &S::nRewardBuff2),
                      Text("4RF", &S::nRewardBuff3));
    }
};

// Answer to choosing a reward buff (result 0: success).
class Msg_S_C_Ack_WuLiangRewardBuffResult : public ServerJsonMsg<Msg_S_C_Ack_WuLiangRewardBuffResult, 1557> {
public:
    int32_t nResult = 0;
    int32_t nMapID = 0;
    int32_t nBuffID = 0;

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_WuLiangRewardBuffResult;
        using namespace wire;
        return Fields(Text("1RT", &S::nResult), Text("2MD", &S::nMapID), Text("3BD", &S::nBuffID));
    }
};

// The reward buff held per map. The buffs travel as one flat array of map
// id and buff id; only the first nBuffCount whole pairs count, and a map id
// may occur once among them.
class Msg_S_C_Ack_WuLiangData : public ServerJsonMsg<Msg_S_C_Ack_WuLiangData, 1564> {
public:
    int32_t nMaxMapID = 0;  // highest map reached
    int32_t nBuffCount = 0;
    std::vector<int32_t> vBuffPairs;             // the flat array as received
    DictionaryView<int32_t, int32_t> dicBuffID;  // map id -> buff id

    static constexpr auto Wire() {
        using S = Msg_S_C_Ack_WuLiangData;
        using namespace wire;
        return Fields(Text("1MD", &S::nMaxMapID), Text("2BT", &S::nBuffCount), Numbers("3BF", &S::vBuffPairs));
    }
    // The pair count comes from another member, so the pairs are taken once
    // every member is in.
    bool AfterInitJson(DecodeError& error);
};

void RegisterMapMessages();

extern template class JsonMsg<Msg_C_S_ReqChangeMainRolePos, 205>;
extern template class JsonMsg<Msg_C_S_SendMapKey, 401>;
extern template class JsonMsg<Msg_S_C_AckFlyToMap, 1076>;
extern template class JsonMsg<Msg_S_C_AckMapElement, 1077>;
extern template class JsonMsg<Msg_S_C_AckSaveMapElement, 1078>;
extern template class JsonMsg<Msg_S_C_AckDelMapElement, 1079>;
extern template class JsonMsg<Msg_S_C_AckQuest, 1080>;
extern template class JsonMsg<Msg_S_C_AckBossBox, 1081>;
extern template class JsonMsg<Msg_S_C_AddBuffer, 1082>;
extern template class JsonMsg<Msg_S_C_AckReturnMainCity, 1084>;
extern template class JsonMsg<Msg_S_C_Ack_SetCollect, 1185>;
extern template class JsonMsg<Msg_S_C_AckTrap, 1192>;
extern template class JsonMsg<Msg_S_C_AckUpdateMonster, 1218>;
extern template class JsonMsg<Msg_S_C_AckFlyBuild, 1219>;
extern template class JsonMsg<Msg_S_C_InitBuildInfo, 1220>;
extern template class JsonMsg<Msg_S_C_AckTryAddMarketNpc, 1250>;
extern template class JsonMsg<Msg_S_C_AckAddMarketNpc, 1251>;
extern template class JsonMsg<Msg_S_C_AckTryAddQuestNpc, 1257>;
extern template class JsonMsg<Msg_S_C_AckBuffList, 1302>;
extern template class JsonMsg<Msg_S_C_SendMapKey, 1501>;
extern template class JsonMsg<Msg_S_C_Ack_WuLiangRewardBuff, 1556>;
extern template class JsonMsg<Msg_S_C_Ack_WuLiangRewardBuffResult, 1557>;
extern template class JsonMsg<Msg_S_C_Ack_WuLiangData, 1564>;

}  // namespace tolvane
