// The refresh of the current map's points after the server's element
// answers: a generated map places, saves and spawns its points, a fixed map
// spawns its table points; both put the boss drop boxes that have no place
// yet near the main role.

#include "character/AutoSceneDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "features/exploration/BigMinimapLogic.h"
#include "features/exploration/MainProbeLogic.h"
#include "frame/GameMain.h"
#include "platform/SceneComponents.h"
#include "player/CMainRole.h"
#include "player/GameMainNet.h"
#include "scene/SceneManager.h"
#include "scripted/MapPlotMgr.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Gives null when there is no main role or the role has no record, so each caller tests the result
// before using it.
AutoSceneDataInfo* AutoSceneRecord() {
    CMainRole* role = GameMain::MainRole();
    return role ? role->GetCharInfo().m_autoSceneinfo : nullptr;
}

}  // namespace

// A map counts as generated only if its row, its scene id and its scene data are all there;
// anything absent gives false.
bool GameMain::IsAutoGenMap(int32_t iMapID) {
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(iMapID) : nullptr;
    // The negative test must come before the cast below, which would turn -1 into a huge scene
    // number.
    if (!row || row->m_nSceneID < 0) return false;
    // The scene manager's data, as every other reader of the flag uses.
    const auto scene = SceneManager::GetInstance().GetMapData(static_cast<uint32_t>(row->m_nSceneID));
    return scene && scene->m_bAutoGenerateMap;
}

// Decides whether the points must be placed anew. Map id -1 always asks for it, even though it is
// not checked for being generated. Otherwise the map must be generated and differ from
// m_nLastFlyMapID: with both at 12 the points already placed are kept.
bool GameMain::NeedUpdateGenMap() {
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    if (hub.m_nCurMapID == -1) return true;
    if (!IsAutoGenMap(hub.m_nCurMapID)) return false;
    return hub.m_nCurMapID != hub.m_nLastFlyMapID;
}

void GameMain::UpdateAutoGenMap() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    const int32_t nMapID = hub.m_nCurMapID;
    const bool bGenerated = IsAutoGenMap(nMapID);
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* row = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (bGenerated) {
        // The points are filled before SavedMapInfo runs, so the record is written for the map as
        // it stands after the refresh.
        RandomFillSceneMapItem();
        hub.RecoverSceneMap(false);
        if (AutoSceneDataInfo* record = AutoSceneRecord()) record->SavedMapInfo(nMapID);
        if (!row) {
            DebugCustom::LogError("No Find The WorldMapCfgPair! MapID=" + IntToString(nMapID));
            return;
        }
        // Only an explore map goes on to the minimap below; other generated maps place their boxes
        // and are done.
        if (!row->IsExploreMap()) {
            LoadBossDropBoxPoint(true);
            return;
        }
    } else {
        hub.LoadOtherModel();
        // A fight map gets its models only: no boxes are placed, and the saved map record survives
        // the fight.
        if (row && row->IsFightMap()) return;
        // An adventure map also returns before ClearMapInfo, so the record of the generated map is
        // kept.
        if (hub.IsAdventureMap()) {
            MapPlotMgr::GetInstance().Clear();
            return;
        }
        if (AutoSceneDataInfo* record = AutoSceneRecord()) record->ClearMapInfo();
        // A map without a row is treated like a plain fixed map: boxes, but no minimap.
        if (!row || (!row->IsExploreMapEx() && !row->IsTournMap() && !row->IsPetSearchMap())) {
            LoadBossDropBoxPoint(false);
            return;
        }
    }
    // The window may be absent; the boxes below are placed all the same.
    if (BigMinimapLogic* minimap = Window<BigMinimapLogic>()) {
        minimap->m_bFristShowMap = true;
        minimap->InitWeightInfo();
    }
    LoadBossDropBoxPoint(bGenerated);
}

void GameMain::RandomFillSceneMapItem() {
    GameLogicManager& hub = GameLogicManager::GetInstance();
    CMainRole* role = MainRole();
    // When no new placement is needed, this whole block is skipped and only the resources of the
    // existing points are loaded.
    if (NeedUpdateGenMap()) {
        std::string strTag;
        // While a map is being recovered, the points are filled again only if the role's position
        // on this map has to be reset; without a role nothing is filled.
        if (hub.m_bRecoverSceneMap) {
            if (role && role->IsNeedReResetPos(hub.m_nCurMapID)) hub.FillSceneMapPointRandom_Server(true);
            strTag = "RecoverSceneMap:true";
        } else {
            // The flag works once: it updates the old map's points instead of drawing new ones,
            // and is then cleared so the next new map is filled at random.
            if (hub.m_bInOldAutoMap) {
                hub.UpdateSceneMapPoint(true);
                hub.m_bInOldAutoMap = false;
            } else {
                hub.FillSceneMapPointRandom_Server(false);
            }
            strTag = "RecoverSceneMap:false";
        }
        if (role) GameMainNet::GetInstance().SendReqMovePos(false, "RandomFillSceneMapItem-" + strTag);
        // Saved after the branches above, so the stored map has the points they placed.
        hub.SaveAutoMapInfo();
    }
    hub.LoadSceneMapPointResource();
    if (role) {
        role->SetIsFristMoveing(true);
        // Cleared only at the end, because the recovery branch above still asks for this mark.
        role->ClearNeedReResetPos();
    }
}

void GameMain::LoadBossDropBoxPoint(bool bAutoGenMap) {
    GameLogicManager::GetInstance().PlaceBossDropBoxes(bAutoGenMap);
}

void GameMain::RandomExploreMapPos() {
    platform::Vector3 pos;
    // If no walkable tile is found, pos keeps its default value and the role is still moved there.
    if (const auto tile = GameLogicManager::GetInstance().RandomGetWalkableTile(true)) pos = tile->m_vLowerRight;
    CMainRole* role = MainRole();
    if (!role) return;
    // SetPos takes the two ground coordinates first and the height last, hence z in second place.
    role->SetPos(pos.x, pos.z, 0.0f);
    role->SavePos();
    LogicCommonNet::Instance().ReqChangeMainRolePos("GameMain-RandomExploreMapPos", pos);
    // The navigation agent keeps a position of its own and must jump along with the role, or it
    // would go on from the old place.
    if (auto* agent = role->GetNav()) agent->Warp(pos);
}

}  // namespace tolvane
