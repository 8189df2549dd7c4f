// The common request hub's flights, map elements, map keys and boss drop
// boxes: they keep the server's copy of the current map in step with the
// world the client lays out.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "attributes/DataWeight.h"
#include "battle/DoneBattleLogic.h"
#include "battle/DoneBattleNet.h"
#include "character/AutoSceneDataInfo.h"
#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/LogicCommonNetSend.h"
#include "character/TableCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "creatures/CMonster.h"
#include "creatures/CNpc.h"
#include "environment/GameTime.h"
#include "environment/WeatherInstance.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "features/exploration/NpcChatDialogLogic.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/TravelRequests.h"
#include "platform/Camera.h"
#include "player/CMainRole.h"
#include "player/GameMainNet.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scripted/MapPlotMgr.h"
#include "tables/CMapPointTable.h"
#include "tables/CNpcTable.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/UIUpdate.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/GameNpcMgr.h"
#include "world/SceneItemPoint.h"
#include "world/Window.h"

namespace tolvane {

using common_net::AddServerPoint;
using common_net::Create;
using common_net::MakeRecord;
using common_net::Send;

namespace {

// Boss drop boxes take their tile index and point id from here upwards.
constexpr int32_t kFirstBossBoxID = 40001;
// Boxes land within this radius of the role's last flight position.
constexpr float kBossBoxRadius = 4.0f;
// One request carries at most this many boxes.
constexpr std::size_t kMaxBossBoxes = 30;
// The main city's map id.
constexpr int32_t kMainCityMapID = 1;
// Seconds the city's scene stays cached while the role is in a building.
constexpr float kCityCacheSeconds = 180.0f;

// Null both when the table is not there and when it gives no row for the id, so callers have a
// single pointer to check.
const CWorldMapCfgPair* MapRow(int32_t nMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    return maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
}

const char* BoolText(bool b) { return b ? "True" : "False"; }

// The scene now loaded is a generated one.
bool IsGeneratedScene() { return SceneManager::GetInstance().IsAutoGenMap(); }

// The map's scene is a generated one.
bool IsAutoGenMap(const CWorldMapCfgPair& row) {
    // A negative scene id would turn into a huge unsigned number in the cast below, so it is
    // answered first. This test works from the table row and does not depend on which scene is
    // loaded, unlike IsGeneratedScene.
    if (row.m_nSceneID < 0) return false;
    const auto data = SceneManager::GetInstance().GetMapData(static_cast<uint32_t>(row.m_nSceneID));
    return data && data->m_bAutoGenerateMap;
}

// A client map point from a server record.
std::shared_ptr<SceneItemPoint> MakePoint(const S_SceneItemPoint& record) {
    // The counterpart of MakeRecord: a field carried by only one of the two is lost when a point
    // goes to the server and comes back.
    auto point = std::make_shared<SceneItemPoint>();
    point->m_type = eMatchType_Max;
    point->m_nCnt = 1;
    point->m_vTileCenter = platform::Vector3{record.m_fPosX, record.m_fPosY, record.m_fPosZ};
    point->m_iTileIndex = record.m_iTileIndex;
    point->m_type = record.m_itype;
    point->m_state = record.m_iState;
    point->m_iID = record.m_iID;
    point->m_nCnt = record.m_nCnt;
    point->m_iRotate = record.m_iRotate;
    return point;
}

// Adds the point under its tile unless the tile already has one: the first
// element of a tile wins.
// The hub's point table of the current map (made when the hub has none).
SceneItemPointTable& HubPoints(GameLogicManager& hub) {
    // Made on demand, so the callers can clear or fill the table through the reference without a
    // null check. The hub keeps ownership.
    if (!hub.m_DicSceneItemPoint) hub.m_DicSceneItemPoint = std::make_shared<SceneItemPointTable>();
    return *hub.m_DicSceneItemPoint;
}

void AddPoint(SceneItemPointTable& table, const std::shared_ptr<SceneItemPoint>& point) {
    // A duplicate is dropped without a log: of two records for tile 57 only the first one's type,
    // id and count survive. Code that wants new elements to replace old ones must clear the table
    // first.
    if (!table.ContainsKey(point->m_iTileIndex)) table.Add(point->m_iTileIndex, point);
}

// A random ground position around the centre, at least fMin and at most
// fMax away.
platform::Vector3 RandomPosInRange(const platform::Vector3& vCenter, float fMax, float fMin) {
    // A whole number of degrees, turned into radians for the sine and cosine below.
    const float fAngle = static_cast<float>(UnManagedHelper::rand(360)) * 0.017453292f;
    // The random source is asked for whole numbers, so distances are rolled in hundredths: limits
    // of 1.5 and 4.0 become 150 and 400, and a roll of 275 gives 2.75.
    const int32_t nMin = static_cast<int32_t>(fMin * 100.0f);
    const int32_t nMax = static_cast<int32_t>(fMax * 100.0f);
    // With no room between the limits nothing is rolled and the minimum is taken: limits of 4 and
    // 4 give exactly 4.
    const float fDist = static_cast<float>(nMax > nMin ? UnManagedHelper::rand(nMin, nMax) : nMin) / 100.0f;
    // The offset lies in the ground plane of x and z. The height is copied from the centre, not
    // looked up at the new place.
    return platform::Vector3{vCenter.x + std::cos(fAngle) * fDist, vCenter.y, vCenter.z + std::sin(fAngle) * fDist};
}

std::shared_ptr<CMapInfo> FogRecord(CMainRole& role, int32_t nMapID) {
    // Null when the role has no fog data. The callers then skip the exploration bookkeeping and
    // carry on with the rest.
    WarOfFogDataInfo* fog = role.GetCharInfo().m_waroffoginfo;
    return fog ? fog->GetMapInfoPair(nMapID) : nullptr;
}

}  // namespace

namespace common_net {

// Both save requests build their records here, so the map's list and a single NPC point reach the
// server in the same form.
S_SceneItemPoint MakeRecord(const SceneItemPoint& point) {
    S_SceneItemPoint record;
    record.m_fPosX = point.m_vTileCenter.x;
    record.m_fPosY = point.m_vTileCenter.y;
    record.m_fPosZ = point.m_vTileCenter.z;
    record.m_iTileIndex = point.m_iTileIndex;
    record.m_itype = point.m_type;
    record.m_iState = point.m_state;
    record.m_iID = point.m_iID;
    record.m_nCnt = point.m_nCnt;
    record.m_iRotate = point.m_iRotate;
    return record;
}

// Adds to the current table without clearing it, so a tile that is already taken keeps its
// element.
void AddServerPoint(const S_SceneItemPoint& record) {
    AddPoint(HubPoints(GameLogicManager::GetInstance()), MakePoint(record));
}

}  // namespace common_net

// ---- position log and flights ----------------------------------------------------------

void LogicCommonNet::ReqChangeMainRolePos(const std::string& strInfo, const platform::Vector3& vecPos) {
    CMainRole* role = GameMain::MainRole();
    // Checked before the message is made, so with the switch off the many trace calls in this file
    // send nothing.
    if (!role || !role->IsOpenRolePosLog()) return;
    auto msg = Create<Msg_C_S_ReqChangeMainRolePos>();
    if (!msg) return;
    msg->strInfo = strInfo;
    msg->fPosX = vecPos.x;
    msg->fPosY = vecPos.y;
    msg->fPosZ = vecPos.z;
    const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
    // The view value is the camera's far clipping distance, or 0 while there is no main camera.
    msg->fCamView = camera ? camera->farClipPlane : 0.0f;
    Send(msg);
}

void LogicCommonNet::ReqFlyToMap(int32_t nMapID, bool bNewExploreMap) {
    // The flying mark goes up before the server has answered. It comes down in ReqSendMapLoader
    // once the map has loaded, or in OnMsgAckFlyBuild; until then a relogin check from the latter
    // is ignored.
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFlyMap(true);
    // The boxes of a boss beaten here are not awaited on the next map.
    GameLogicManager::GetInstance().ClearBossScenePoint();
    auto msg = Create<Msg_C_S_ReqFlyToMap>();
    if (!msg) return;
    msg->nMapID = nMapID;
    msg->bNewExploreMap = bNewExploreMap;
    Send(msg);
}

void LogicCommonNet::ReqFlyToFateMap(int32_t nElementPointID) {
    // The same preparation as in ReqFlyToMap; only the destination differs, being named by an
    // element point instead of a map id.
    if (CMainRole* role = GameMain::MainRole()) role->SetIsFlyMap(true);
    // The boxes of a boss beaten here are not awaited on the next map.
    GameLogicManager::GetInstance().ClearBossScenePoint();
    auto msg = Create<Msg_C_S_ReqFlyToFateMap>();
    if (!msg) return;
    msg->nElementPointID = nElementPointID;
    Send(msg);
}

bool LogicCommonNet::OnMsgAckFlyToMap(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckFlyToMap*>(msg);
    if (!ack) return false;
    // Freed before the checks below, so an answer that leads nowhere does not hold up the next
    // request.
    IsLock(false);
    CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    ReqChangeMainRolePos(std::string("LogicCommonNet-OnMsgAckFlyToMap-m_bNewExploreMap:") +
                             BoolText(ack->bNewExploreMap) + "  :nMapID=" + IntToString(ack->nMapID),
                         role->GetPos());
    // Kept on the role because it is needed again after the scene change, when ReqSendMapLoader
    // reads it and clears it.
    role->m_bNewExploreMap = ack->bNewExploreMap;
    if (ack->nMapID < 1) {
        // No map to load: the report goes out at once.
        ReqSendMapLoader(ack->nMapID);
        return true;
    }
    const CWorldMapCfgPair* row = MapRow(ack->nMapID);
    if (!row) return false;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // The city takes a short way: generated scene data is dropped and a pending fight result is
    // cleared, but neither the current map id nor the scene is changed here.
    if (row->IsMainCity()) {
        hub.ClearAllAutoSceneData();
        if (hub.m_nCurMapPointID > 0) DoneBattleNet::Instance().ClearStartFightResult(false);
        return true;
    }
    // A view of its own in the map's row wins; a row with 0 or less falls back to the role's view
    // attribute.
    role->UpdateView(row->m_fDefineView > 0.0f ? row->m_fDefineView
                                               : DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal());
    // The hub still holds the id of the map being left. The comparisons from here on depend on
    // that, so they must stay above SetCurMapID.
    const CWorldMapCfgPair* cur = MapRow(hub.CurMapID());
    // Only a trip from the city to an explore or build map records the place the role left from.
    if (cur && cur->IsMainCity() && (row->IsExploreMap() || row->IsBuildMap())) role->SetLastPos();
    if (ack->nMapID != hub.CurMapID() && !hub.IsAdventureMap()) LogicCommon::Instance().CheckClearAutoGenMapByte();
    // A new exploration must not start with the points of the last one. Extended explore maps are
    // excepted and keep theirs.
    if (ack->bNewExploreMap && row->IsExploreMap() && !row->IsExploreMapEx())
        LogicCommon::Instance().ClearMapPointInfo(ack->nMapID);
    hub.SetCurAutoSceneData(row, ack->bNewExploreMap);
    // Called while the old map id is still set. Answers that arrive during a fight read
    // m_nLastFlyMapID to find the map behind it.
    hub.SetLastFlyMapID();
    hub.SetCurMapID(ack->nMapID);
    BigMapData::GetInstance().m_nCurSelWorldMapID = -1;
    // The row's second birth coordinate is the world's z, as the position logged below shows.
    GameMain::GetInstance().ChangeLand(static_cast<uint32_t>(hub.GetEnterMapSceneID(row)), row->m_fBronPointX,
                                       row->m_fBronPointY, 0.0f, 0, true, true, false, ack->nMapID, 0, 0.0f);
    ReqChangeMainRolePos("LogicCommonNet-OnMsgAckFlyToMap-ChangeLand",
                         platform::Vector3{row->m_fBronPointX, 0.0f, row->m_fBronPointY});
    return true;
}

void LogicCommonNet::ReqSendMapLoader(int32_t nMapID) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    UIUpdate::Instance().m_bNowSave = true;
    const CWorldMapCfgPair* row = MapRow(nMapID);
    // A missing row is allowed: an answer with a map id below 1 comes here too, counts as no
    // exploration and is still reported.
    const bool bExplore = row && row->IsExploreMap();
    const bool bGenerated = IsGeneratedScene();
    // Both conditions count: a generated scene outside an explore map saves no layout here, nor
    // does an explore map with a fixed scene.
    if (bExplore && bGenerated)
        if (AutoSceneDataInfo* scenes = role->GetCharInfo().m_autoSceneinfo) scenes->SavedMapInfo(nMapID);
    bool bNewExp = false;
    // The mark serves one load only. It is cleared even when the map turns out to be no explore
    // map, so that it cannot leak into a later one.
    if (role->m_bNewExploreMap) {
        role->m_bNewExploreMap = false;
        bNewExp = bExplore;
    }
    platform::Vector3 vecPos = role->GetPos();
    // Reached when the flight did not announce a new exploration. With the birth point at 120.7
    // and 85.2, a role at 120.1 and 85.9 counts as standing on it, while one at 121.0 does not.
    // The row can be used here because bExplore is only true with one.
    if (bExplore && !bNewExp) {
        // Standing on the birth point counts as a fresh entry: the whole
        // parts of the ground coordinates are compared.
        bNewExp = static_cast<int32_t>(vecPos.x) == static_cast<int32_t>(row->m_fBronPointX) &&
                  static_cast<int32_t>(vecPos.z) == static_cast<int32_t>(row->m_fBronPointY);
    }
    const bool bNeedPlayerPos = bNewExp && bGenerated;
    if (bNeedPlayerPos) {
        // A fresh exploration of a generated map starts on a random tile of
        // it, not on the fixed birth point every visit shares.
        GameMain::GetInstance().RandomExploreMapPos();
        // Read again because the call above moves the role; the old value would report the shared
        // birth point to the server.
        vecPos = role->GetPos();
    }
    auto msg = Create<Msg_C_S_MapLoaded>();
    // Without a message only the report is skipped. The steps below still run, so the role does
    // not stay marked as flying or loading.
    if (msg) {
        msg->nMapID = nMapID;
        msg->fPosX = vecPos.x;
        msg->fPosY = vecPos.y;
        msg->fPosZ = vecPos.z;
        Send(msg);
    }
    // Lowered before the position goes out, so the move request is made with the role no longer in
    // flight.
    role->SetIsFlyMap(false);
    const std::string strNeed = bNeedPlayerPos ? "NeedPlayerPos:true" : "NeedPlayerPos:false";
    GameMainNet::GetInstance().SendReqMovePos(false, "ReqSendMapLoader-" + strNeed);
    ReqChangeMainRolePos(
        "LogicCommonNet-ReqSendMapLoader-" + strNeed + " :" + (bNewExp ? "bNewExp: true" : "bNewExp: false"), vecPos);
    // Last, so the role counts as loading until its position has been reported.
    role->SetIsLoadingMap(false);
}

// ---- map elements -----------------------------------------------------------------------

bool LogicCommonNet::OnMsgAckMapElement(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckMapElement*>(msg);
    if (!ack) return false;
    CMainRole* role = GameMain::MainRole();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // An answer for a map the role has already left is dropped: with map 12 current, elements for
    // map 9 change nothing, not even m_nMapElementsID.
    if (!role || ack->nMapID != hub.CurMapID()) return false;
    m_nMapElementsID = ack->nMapID;
    AutoSceneDataInfo* scenes = role->GetCharInfo().m_autoSceneinfo;
    // The saved layout still fits unless it belongs to another explore map.
    bool bFits = false;
    if (const auto saved = scenes ? scenes->CurAutoSceneData : nullptr) {
        const CWorldMapCfgPair* savedRow = saved->m_nMapID == -1 ? nullptr : MapRow(saved->m_nMapID);
        // For an answer about map 12, a saved layout of map 12, one with the id -1 and one of a
        // fight map all fit; a layout of explore map 15 does not. With no saved layout the value
        // stays false, and RecoverLayout places everything anew.
        bFits = saved->m_nMapID == ack->nMapID || saved->m_nMapID == -1 || (savedRow && savedRow->IsFightMap());
    }
    const CWorldMapCfgPair* row = MapRow(ack->nMapID);
    if (!row) return false;
    // The elements of a fight map are not laid out. The answer is accepted with only its map id
    // noted.
    if (row->IsFightMap()) return true;
    hub.RecoverSceneMap(ack->bRecover);
    // Taken from the map's row, so the choice follows the answer's map and not whatever scene
    // happens to be loaded.
    const bool bGenerated = IsAutoGenMap(*row);
    BaseDataInfo* base = role->GetBaseInfo();
    const std::shared_ptr<CMapInfo> fog = FogRecord(*role, ack->nMapID);
    // Stands in for a missing list, so the loops below need no null check. It must live as long as
    // the reference bound to it on the next line.
    const std::vector<S_SceneItemPoint> noElements;
    const std::vector<S_SceneItemPoint>& elements = ack->vecElement ? *ack->vecElement : noElements;
    // Maps with a fixed scene do not use the hub's point table: their elements are kept as
    // materials in the role's base data, from where OnMsgAckDelMapElement removes them again.
    const auto rememberMaterials = [&] {
        if (scenes) scenes->ClearMapInfo();
        // The saved map info is already cleared at this point, but an empty answer leaves the
        // remembered materials as they were.
        if (elements.empty() || !base) return;
        base->ClearFateMat();
        for (const S_SceneItemPoint& record : elements) {
            base->AddMat(record.m_iTileIndex, record.m_iID, record.m_nCnt);
            base->AddFateCopyMat(&record);
        }
    };
    // Three ways lead on from here: a recovery rebuilds what was saved, a role on server monsters
    // takes the elements as sent, and in the remaining case nothing is laid out and only the
    // common steps at the end run.
    if (ack->bRecover) {
        if (bGenerated) {
            // Without a free tile the layout is incomplete, so the map is not refreshed and no key
            // is sent.
            if (!RecoverLayout(*ack, bFits)) return false;
        } else {
            rememberMaterials();
        }
    } else if (role->UseServerMonster()) {
        if (bGenerated) {
            SceneItemPointTable& table = HubPoints(hub);
            // Needed because AddPoint keeps the first element of a tile: leftovers of the last
            // answer would block the new ones.
            table.Clear();
            for (const S_SceneItemPoint& record : elements) AddPoint(table, MakePoint(record));
            // An empty answer does not overwrite the maximum that the exploration record already
            // holds.
            if (!elements.empty() && fog) fog->m_nMaxCount = ack->nElementMaxCount;
            // Saved after the table is filled, so that the layout is complete when it is stored.
            if (scenes) scenes->SavedMapInfo(ack->nMapID);
            ReqChangeMainRolePos("LogicCommonNet-OnMsgAckMapElement-UpdateSceneItemPoint-NewServer,bAutoGenMap: true",
                                 role->GetPos());
        } else {
            rememberMaterials();
            if (!elements.empty())
                ReqChangeMainRolePos(
                    "LogicCommonNet-OnMsgAckMapElement-UpdateSceneItemPoint-NewServer,bAutoGenMap: false",
                    role->GetPos());
        }
    }
    // The refresh comes after the branches above because it has to see the new points or
    // materials.
    GameMain::GetInstance().UpdateAutoGenMap();
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->ShowDropTips();
    // A recovery is left out here; RecoverLayout sends the position itself when it has moved the
    // role.
    if (!ack->bRecover) GameMainNet::GetInstance().SendReqMovePos(false, "OnMsgAckMapElement");
    // A recovery sends the key whatever its value, to have it checked. Otherwise only a key of 0
    // is sent: a map that already holds key 81 sends nothing. The reply arrives in
    // OnMsgSendMapKey.
    if (bGenerated && fog && (ack->bRecover || fog->m_lMapKey == 0)) ReqSendMapKey(ack->nMapID, fog->m_lMapKey);
    return true;
}

bool LogicCommonNet::RecoverLayout(const Msg_S_C_AckMapElement& ack, bool bFits) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    SceneItemPointTable& table = HubPoints(hub);
    table.Clear();
    // The role can also be moved when the layout itself fits, if it needs its position reset on
    // this map. The elements then keep their places.
    if (!bFits || role->IsNeedReResetPos(ack.nMapID)) {
        // A layout made for another map: the role starts anew on a free tile.
        hub.m_lstTmpScenePoint.clear();
        const auto tile = hub.RandomGetWalkableTile(true);
        // A failure here comes after the table was cleared, so the map is left without points.
        if (!tile) {
            ReqChangeMainRolePos("LogicCommonNet-OnMsgAckMapElement-RandomGetWalkableTile:null", role->GetPos());
            return false;
        }
        // The second argument is the world's z, not the height.
        role->SetPos(tile->m_vLowerRight.x, tile->m_vLowerRight.z, 0.0f);
        role->SavePos();
        // Sent at once, before the elements are placed, so the server learns the new position even
        // if a later tile search fails.
        GameMainNet::GetInstance().SendReqMovePos(false, "LogicCommonNet-OnMsgAckMapElement-Recover");
    }
    bool bMadePos = false;
    if (ack.vecElement) {
        for (const S_SceneItemPoint& record : *ack.vecElement) {
            std::shared_ptr<SceneItemPoint> point = MakePoint(record);
            // Each element takes one of three ways. In a layout that does not fit it gets a new
            // tile and position, in a fitting one without a position it gets only a position, and
            // otherwise it stays as the server sent it.
            if (!bFits) {
                const auto tile = hub.RandomGetWalkableTile(false);
                if (!tile) {
                    ReqChangeMainRolePos("LogicCommonNet-OnMsgAckMapElement-RandomGetWalkableTile_1:null",
                                         role->GetPos());
                    return false;
                }
                // Index and position change together: the table is keyed by the index, and the old
                // one belongs to another map's grid.
                point->m_iTileIndex = tile->m_iTileIndex;
                point->m_vTileCenter = tile->m_vLowerRight;
                hub.m_lstTmpScenePoint.push_back(tile->vCenter);
            } else if (LogicCommon::CheckFloatZero(record.m_fPosX) && LogicCommon::CheckFloatZero(record.m_fPosY) &&
                       LogicCommon::CheckFloatZero(record.m_fPosZ)) {
                // An element stored without a position gets one on a free
                // tile; its tile index stays the server's.
                if (const auto tile = hub.RandomGetWalkableTile(false)) point->m_vTileCenter = tile->m_vLowerRight;
                // The rotation is rolled even when no free tile was found for the position.
                point->m_iRotate = UnManagedHelper::rand(0, 180);
                ReqChangeMainRolePos("LogicCommonNet-OnMsgAckMapElement-bNeedSysPos:true", role->GetPos());
                // Remembered so that the invented positions go back to the server below; without
                // that the next recovery would place these elements somewhere else.
                bMadePos = true;
            }
            // Added only now because the tile index, which is the key, may have been replaced
            // above.
            AddPoint(table, point);
        }
    }
    if (AutoSceneDataInfo* scenes = role->GetCharInfo().m_autoSceneinfo) scenes->SavedMapInfo(ack.nMapID);
    // The layout goes back only when the client changed it. If it fits and every record came with
    // a position, nothing is sent.
    if ((!bFits || bMadePos) && table.Count() > 0) {
        std::vector<std::shared_ptr<SceneItemPoint>> lstPoint;
        // Taken from the table and not from the answer, so duplicates dropped by AddPoint are not
        // saved again.
        for (const auto& entry : table) lstPoint.push_back(entry.Value);
        const auto fog = FogRecord(*role, ack.nMapID);
        // Without an exploration record the maximum is sent as -1. The scene check is switched off
        // for this list.
        ReqSaveMapElement(lstPoint, fog ? fog->MaxCount() : -1, false);
        ReqChangeMainRolePos("LogicCommonNet-OnMsgAckMapElement-UpdateSceneItemPoint", role->GetPos());
    }
    return true;
}

void LogicCommonNet::ReqSaveMapElement(const std::vector<std::shared_ptr<SceneItemPoint>>& lstPoint, int32_t nMaxCount,
                                       bool bCheck) {
    // An empty list sends nothing, so this request cannot be used to clear the server's copy of
    // the map.
    if (lstPoint.empty()) return;
    if (bCheck && !GameLogicManager::GetInstance().CheckScenePoint(lstPoint)) return;
    auto msg = Create<Msg_C_S_ReqSaveMapElement>();
    if (!msg) return;
    // The list is optional in the message and has to be created before anything can be added to
    // it.
    msg->vecElement.emplace();
    // Null entries are skipped, so the message may carry fewer records than the caller passed.
    for (const auto& point : lstPoint)
        if (point) msg->vecElement->push_back(MakeRecord(*point));
    msg->nElementMaxCount = nMaxCount;
    Send(msg);
}

void LogicCommonNet::ReqSaveMapNpcElement(const SceneItemPoint* pPoint) {
    const CMainRole* role = GameMain::MainRole();
    // Besides the role's switch, the point must stand on a tile: an index of 0 or less is turned
    // down without a log.
    if (!pPoint || !role || !role->IsOpenDuBoNPC() || pPoint->m_iTileIndex <= 0) return;
    auto msg = Create<Msg_C_S_ReqSaveMapElementNpc>();
    if (!msg) return;
    msg->scenePoint = MakeRecord(*pPoint);
    Send(msg);
}

// Only judges the answer and changes no state. During a fight the save belongs to the map flown to
// before it, so the answer is accepted as long as that map has a row.
bool LogicCommonNet::OnMsgAckSaveMapElement(MsgBase* msg) {
    if (!msg) return false;
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    const CWorldMapCfgPair* row = MapRow(hub.CurMapID());
    if (row && row->IsFightMap() && MapRow(hub.m_nLastFlyMapID)) {
        DebugCustom::Log("OnMsgAckSaveMapElement, is fight map");
        return true;
    }
    // A fight map gets this far only when the map behind it has no row.
    if (!row || row->IsFightMap()) {
        DebugCustom::LogError("OnMsgAckSaveMapElement, pTmpPair is null, map=" + IntToString(hub.CurMapID()));
        return false;
    }
    return true;
}

void LogicCommonNet::ReqDelElement(uint64_t lOnlyID, int32_t nMapPointID, bool bCancel, bool bSend) {
    if (nMapPointID < 0) return;
    // The local removal does not wait for the server and happens whatever bSend says. A creature
    // that is not found is no obstacle to the request.
    if (const auto creature = GameMain::FindBiology(lOnlyID)) {
        // Marked here; each registry destroys it at its next pass.
        if (creature->IsDropItem()) {
            // A dropped item may be held by either of two registries, so both are asked to remove
            // it.
            GameItemMgr::GetInstance().RemoveItem(lOnlyID);
            GameDropItemMgr::GetInstance().RemoveItem(lOnlyID);
        } else if (creature->IsNpc()) {
            GameNpcMgr::GetInstance().RemoveNpc(lOnlyID);
        } else if (creature->IsBaseMonster()) {
            GameMonsterMgr::GetInstance().RemoveMonster(lOnlyID);
        }
    }
    // With bSend false the call ends as a purely local removal.
    if (!bSend) return;
    auto msg = Create<Msg_C_S_ReqDelMapElement>();
    if (!msg) return;
    // The message carries the id as a signed number. OnMsgAckDelMapElement casts it back, and the
    // two casts together give the same 64 bits.
    msg->lOnlyID = static_cast<int64_t>(lOnlyID);
    msg->nMapPointID = nMapPointID;
    msg->bCancel = bCancel;
    Send(msg);
}

bool LogicCommonNet::OnMsgAckDelMapElement(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckDelMapElement*>(msg);
    if (!ack) return false;
    IsLock(false);
    // Like the lock, the result window's wait ends before the success check; a refused removal
    // would otherwise leave it waiting.
    if (DoneBattleLogic* result = Window<DoneBattleLogic>()) result->m_bWaitServerResult = false;
    CMainRole* role = GameMain::MainRole();
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const CWorldMapCfgPair* row = MapRow(hub.CurMapID());
    if (!ack->bSucceed || !row || !role) return false;
    const uint64_t uOnlyID = static_cast<uint64_t>(ack->lOnlyID);
    // Leave talks belong to the extended explore maps while exploring.
    const eGameState eState = GameMain::GetInstance().GetGameState();
    const bool bTalkState =
        row->GetMapShowType() == eMapShowType::eMapType_ExploreEx &&
        (eState == eGameState::eProbe || eState == eGameState::eTreasureHouse || eState == eGameState::ePetProbe);
    const CMapPointTable* pointRows = CMapPointTable::Instance();
    // Gives 0 when the table or the row is missing, so callers need only test for a talk above 0.
    const auto leaveTalkOf = [pointRows](int32_t nPointID) {
        const CMapPointPair* pointRow = pointRows ? pointRows->GetMapPointPair(nPointID) : nullptr;
        return pointRow ? pointRow->m_nLeaveTalkID : 0;
    };
    bool bShowLeave = false;
    // The search goes from the exact id to looser matches: first the unique id, then the map point
    // id used as a unique id, then the creature that belongs to the map point.
    std::shared_ptr<CBiology> creature = GameMain::FindBiology(uOnlyID);
    // A negative point id is kept out because the cast would turn it into a huge unsigned id.
    if (!creature && ack->nMapPointID >= 0) creature = GameMain::FindBiology(static_cast<uint64_t>(ack->nMapPointID));
    if (!creature) creature = GameMain::FindBiologyByMapPointID(ack->nMapPointID);
    if (creature) {
        // The removals below use the id of the creature found. After one of the fallback searches
        // it can differ from the id in the answer.
        const uint64_t uFound = creature->GetUId();
        if (creature->IsDropItem()) {
            GameItemMgr::GetInstance().RemoveItem(uFound);
            GameDropItemMgr::GetInstance().RemoveItem(uFound);
        } else if (creature->IsNpc()) {
            if (bTalkState) {
                const CNpcTable* npcs = CNpcTable::Instance();
                const auto* npc = dynamic_cast<const CNpc*>(creature.get());
                const CNpcPair* npcRow = npcs && npc ? npcs->GetNpcPair(npc->m_nNpcID) : nullptr;
                // The map point's own talk comes first; the NPC row's talk is used only when the
                // point has none.
                if (const int32_t nTalk = leaveTalkOf(ack->nMapPointID); nTalk > 0) {
                    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->ShowLeaveTask(nTalk);
                    // Set even when the dialog window is absent, so the fallback further down does
                    // not try the same talk again.
                    bShowLeave = true;
                } else if (npcRow && npcRow->m_nLeaveTaskID >= 1) {
                    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>())
                        dialog->ShowLeaveTask(npcRow->m_nLeaveTaskID);
                    bShowLeave = true;
                }
            }
            GameNpcMgr::GetInstance().RemoveNpc(uFound);
        } else if (creature->IsBaseMonster()) {
            const auto* monster = dynamic_cast<const CMonster*>(creature.get());
            // A monster is looked up by the point index it carries itself, not by the one in the
            // answer, and it has no second source for a talk as NPCs have.
            if (bTalkState && monster && monster->m_nPointIndex >= 1) {
                if (const int32_t nTalk = leaveTalkOf(monster->m_nPointIndex); nTalk > 0) {
                    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->ShowLeaveTask(nTalk);
                    bShowLeave = true;
                }
            }
            GameMonsterMgr::GetInstance().RemoveMonster(uFound);
        }
    }
    // During a fight the element belongs to the map behind it: with fight map 900 current and map
    // 12 last flown to, the exploration record of map 12 is updated.
    int32_t nMapID = hub.CurMapID();
    if (row->IsFightMap()) {
        // By now the creature is already marked for removal; only the bookkeeping is left out.
        if (!MapRow(hub.m_nLastFlyMapID)) return false;
        nMapID = hub.m_nLastFlyMapID;
    }
    // An opened boss box leaves the hub's box list, every other element its
    // map point and its remembered material.
    bool bFound = false;
    if (hub.IsBossDropPoint(uOnlyID)) {
        bFound = hub.RemoveSceneDropPoint(uOnlyID);
    } else {
        // The point and the material are removed in separate statements. Joined in one condition,
        // a hit on the first would skip the second and leave the material behind.
        const bool bPoint = hub.RemoveScenePoint(ack->nMapPointID);
        BaseDataInfo* base = role->GetBaseInfo();
        const bool bMat = base && base->DelMat(ack->nMapPointID);
        bFound = bPoint || bMat;
    }
    // Only an element that was really held moves the exploration on, so a repeated answer for the
    // same point does not count twice.
    if (const auto fog = FogRecord(*role, nMapID); fog && bFound) {
        // An altar is used up without counting towards the exploration.
        const CNpcTable* npcs = CNpcTable::Instance();
        const CNpcPair* npcRow = npcs ? npcs->GetNpcPair(ack->nNpcID) : nullptr;
        // An NPC id without a row is not an altar, so it counts.
        fog->Done(ack->nMapPointID,
                  !(npcRow && CNpcTable::GetNPCType(NullableText(npcRow->m_strNPCType)) == CNpcTable::eNPCType_JiTan));
        if (bTalkState) {
            // Reached for elements that had no creature in the world, or whose creature showed no
            // talk. The flag keeps one removal from showing two.
            if (!bShowLeave)
                if (const int32_t nTalk = leaveTalkOf(ack->nMapPointID); nTalk > 0)
                    if (NpcChatDialogLogic* dialog = Window<NpcChatDialogLogic>()) dialog->ShowLeaveTask(nTalk);
            if (BigMinimapLogic* minimap = Window<BigMinimapLogic>()) {
                minimap->m_bFristShowMap = true;
                minimap->InitWeightInfo();
            }
        }
    }
    MapPlotMgr::GetInstance().Clear();
    // Looks at the map the element belonged to, which during a fight is not the current one.
    if (const CWorldMapCfgPair* used = MapRow(nMapID); used && used->IsFateMap())
        GameMain::GetInstance().UpdateAutoGenMap();
    return true;
}

bool LogicCommonNet::OnMsgAckFlyBuild(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_AckFlyBuild*>(msg);
    if (!ack) return false;
    CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    // A check after a new login must not interrupt a flight that is already under way.
    if (ack->bReLoginCheck && role->IsFlyMap()) return false;
    const eGameState eState = GameMain::GetInstance().GetGameState();
    if (!IsWorldState(eState)) return false;
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // This row describes the map the role is still on. The city test below relies on it being read
    // before the map id changes.
    const CWorldMapCfgPair* row = MapRow(hub.CurMapID());
    if (!row || row->IsFightMap()) return false;
    // Any other result skips the whole move but not the two steps at the end, so a refused flight
    // does not leave the role stuck.
    if (ack->nResult == 0) {
        // A guide step timed to the old place, or aimed at something there,
        // no longer applies.
        if (GuideLogic* overlay = Window<GuideLogic>()) overlay->ClearShowTime();
        SceneManager& scenes = SceneManager::GetInstance();
        // A fly map id below 1 stands for the way out of a building, any other for the way in.
        if (ack->nFlyMapID < 1) {
            // Out of the building: the sky runs again over the open map.
            WeatherInstance::GetInstance().PauseWeather(false);
            scenes.SetIsInRoom(false);
        } else {
            WeatherInstance::GetInstance().PauseWeather(true);
            scenes.SetIsInRoom(true);
            // The city's scene stays loaded while the role is inside, so that
            // stepping out does not load it again.
            if (row->IsMainCity())
                if (Scene* scene = scenes.GetCurScene()) scene->SetSceneCacheTime(true, kCityCacheSeconds);
        }
        bool bEnterCity = false;
        // Entering the city counts only when the map changes: a jump from map 1 to map 1 is no
        // entry, one from map 5 to map 1 is.
        if (ack->nMapID != hub.CurMapID()) {
            // Set before FlyToMap, because the jump stores the map together with the position.
            hub.SetCurMapID(ack->nMapID);
            bEnterCity = ack->nMapID == kMainCityMapID;
        }
        // The jump also stores the map and position the next login starts at.
        role->FlyToMap(ack->fPosX, ack->fPosY, ack->fPosZ);
        GameTime::Instance().UpdateView();
        GuideData::GetInstance().ClearGuideCollider();
        // Comes after the jump, so the position sent is the new one.
        GameMainNet::GetInstance().SendReqMovePos(false, "OnMsgAckFlyBuild");
        role->CheckShowTournTopOneEffect();
        // Last of the move, when the map id and the position are already those of the city.
        if (bEnterCity) GameMain::GetInstance().EnterMainCity(false, false);
    }
    // Reached after a move and after a refusal alike; the early returns above leave both marks
    // untouched.
    role->SetFlyStopMove(false);
    role->SetIsFlyMap(false);
    return true;
}

// ---- map keys and boss drop boxes --------------------------------------------------------

void LogicCommonNet::ReqSendMapKey(int32_t nMapID, int64_t lMapKey) {
    // A key of 0 is sent like any other. OnMsgAckMapElement uses it for a map that has no key yet.
    auto msg = Create<Msg_C_S_SendMapKey>();
    if (!msg) return;
    msg->nMapID = nMapID;
    msg->lMapKey = lMapKey;
    Send(msg);
}

bool LogicCommonNet::OnMsgSendMapKey(MsgBase* msg) {
    const auto* ack = dynamic_cast<const Msg_S_C_SendMapKey*>(msg);
    if (!ack) return false;
    // The key is compared in LogicCommon; this handler only passes the values on, with the
    // server's reset mark.
    LogicCommon::Instance().CheckMapKey(ack->nMapID, ack->lMapKey, ack->bReset);
    return true;
}

namespace {

// The first rolled item of a boss drop id, or 0 when the roll gives none.
int32_t RollBossDrop(int32_t nDropID) {
    // Only the first entry of the roll counts. No list, an empty one, a null first entry and an
    // item id of 0 or less all give 0, so the callers have one value to test.
    const std::optional<TableCommon::DropList> drop = TableCommon::Instance().GetRandDropItem(nDropID);
    if (!drop || drop->empty() || !drop->front() || drop->front()->m_nItemID <= 0) return 0;
    return drop->front()->m_nItemID;
}

SBossBoxPoint MakeBox(int32_t nPointID, const platform::Vector3& vPos, int32_t nItemID) {
    SBossBoxPoint box;
    // Tile index and point id get the same number, so a box numbered 40001 can be found by either.
    box.nTileIndex = nPointID;
    box.nPointID = nPointID;
    box.fPosX = vPos.x;
    box.fPosY = vPos.y;
    box.fPosZ = vPos.z;
    box.nID = nItemID;
    return box;
}

// Boxes are not dropped where the role would pick them up at once.
float BossBoxMinRadius() { return static_cast<float>(GameDropItemMgr::GetInstance().nAutoPickDis); }

}  // namespace

void LogicCommonNet::ReqCreateBossDropBox(int32_t nMapPointIndex, int32_t nMapID) {
    const CWorldMapCfgPair* row = MapRow(nMapID);
    const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
    if (!row || !points) return;
    // The map's random-monster level doubles as its scene map point key.
    const CSceneMapPointPair* pointRow = points->GetSceneMapPointPair(row->m_nRandMonsterMaxLevel);
    // A boss without a drop list sends no request at all, unlike one whose rolls all fail.
    if (!pointRow || pointRow->m_lstBossDrop.empty()) return;
    auto msg = Create<Msg_C_S_CreateBossBox>();
    if (!msg) return;
    // Copied once, so all boxes of a request scatter around the same spot.
    const platform::Vector3 vCenter = GameLogicManager::GetInstance().m_vLastFlyPos;
    // The number moves on only when a box is made. With drop ids 11, 0, 12 and 13, where 12 gives
    // no item, drop 11 gets 40001 and drop 13 gets 40002, without a gap.
    int32_t nNext = kFirstBossBoxID;
    for (const int32_t nDropID : pointRow->m_lstBossDrop) {
        if (nDropID <= 0) continue;
        const int32_t nItemID = RollBossDrop(nDropID);
        if (nItemID <= 0) continue;
        const platform::Vector3 vPos = RandomPosInRange(vCenter, kBossBoxRadius, BossBoxMinRadius());
        msg->lstBoxInfo.push_back(MakeBox(nNext, vPos, nItemID));
        ++nNext;
    }
    msg->nMapPointID = nMapPointIndex;
    // Sent even when no roll gave an item; the message then names the map point with an empty box
    // list.
    Send(msg);
}

void LogicCommonNet::ReqCreateBossDropBoxEx(int32_t nMapPointIndex, int32_t nMapID) {
    const CWorldMapCfgPair* row = MapRow(nMapID);
    const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
    if (!row || !points) return;
    const bool bExtended = row->IsExploreMapEx();
    // The key for maps that are not extended, the same as in ReqCreateBossDropBox.
    int32_t nKey = row->m_nRandMonsterMaxLevel;
    if (bExtended) {
        // An extended explore map keys its boss drops by the map point's NPC.
        const CMapPointTable* mapPoints = CMapPointTable::Instance();
        const CMapPointPair* mapPoint = mapPoints ? mapPoints->GetMapPointPair(nMapPointIndex) : nullptr;
        // Without the point's row there is no NPC to key the drops by, and the map's own key is
        // not used in its place.
        if (!mapPoint) return;
        nKey = mapPoint->m_nNpcID;
    }
    const CSceneMapPointPair* pointRow = points->GetSceneMapPointPair(nKey);
    if (!pointRow || pointRow->m_lstBossDrop.empty()) return;
    auto msg = Create<Msg_C_S_CreateBossBox>();
    if (!msg) return;
    // The tile numbers of boxes already standing. New boxes have to avoid them, or two boxes would
    // share one number.
    std::vector<int32_t> reserved;
    if (bExtended) {
        // The boxes already standing keep their numbers and go first.
        for (const auto& held : GameLogicManager::GetInstance().m_DicBossDropItemPoint) {
            // Standing boxes count towards the limit: 28 of them leave room for 2 new ones.
            if (msg->lstBoxInfo.size() >= kMaxBossBoxes) break;
            // Only boss boxes with a valid tile and item are passed on. The rest are neither sent
            // nor reserved.
            if (!held || held->m_type != eMatchType_TreasureBoxBoss || held->m_iTileIndex <= 0 || held->m_iID <= 0)
                continue;
            msg->lstBoxInfo.push_back(MakeBox(held->m_iTileIndex, held->m_vTileCenter, held->m_iID));
            reserved.push_back(held->m_iTileIndex);
        }
    }
    const platform::Vector3 vCenter = GameLogicManager::GetInstance().m_vLastFlyPos;
    int32_t nNext = kFirstBossBoxID;
    for (const int32_t nDropID : pointRow->m_lstBossDrop) {
        // Tested before each roll, so once the request is full the remaining drop ids are not
        // rolled.
        if (msg->lstBoxInfo.size() >= kMaxBossBoxes) break;
        if (nDropID <= 0) continue;
        const int32_t nItemID = RollBossDrop(nDropID);
        if (nItemID <= 0) continue;
        const platform::Vector3 vPos =
            bExtended ? GameLogicManager::RandomPosInRangeEx(vCenter, kBossBoxRadius, BossBoxMinRadius())
                      : RandomPosInRange(vCenter, kBossBoxRadius, BossBoxMinRadius());
        // A position of exactly zero on all three axes is taken as no place found. The box is left
        // out and its number stays free for the next.
        if (vPos.x == 0.0f && vPos.y == 0.0f && vPos.z == 0.0f) continue;
        while (std::find(reserved.begin(), reserved.end(), nNext) != reserved.end()) ++nNext;
        // With 40001 and 40003 reserved, the first new box gets 40002 and the second 40004.
        msg->lstBoxInfo.push_back(MakeBox(nNext, vPos, nItemID));
        ++nNext;
    }
    msg->nMapPointID = nMapPointIndex;
    Send(msg);
}

}  // namespace tolvane
