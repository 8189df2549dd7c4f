/*
 * Frames and switches the overview of a generated map, and keeps the map records in step with the
 * map key. ShowAutoGenMapFogOfWar finds the fog camera and remembers it weakly;
 * CreateAutoGenerateMapTex and CaptureBigMiniMap only read that pointer and do nothing while it is
 * empty. CreateAutoGenerateMapTex measures the ground through GetCamAdjusPosition and hands side
 * and position to CaptureBigMiniMap, which sets the camera. Apart from this, CheckMapKey stores a
 * map's key and, on a reset, places the role and the map points anew.
 */
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "character/LogicCommon.h"
#include "character/WarOfFogDataInfo.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "platform/TransformPlacement.h"
#include "platform/WidgetLookup.h"
#include "player/CMainRole.h"
#include "player/GameMainNet.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "world/CAdjustSceneInfo.h"
#include "world/GameLogicManager.h"

// The overview of a generated map (its fog camera and fog plane), the map
// keys of generated maps and the reset of their explored points.

namespace tolvane {

void LogicCommon::ShowAutoGenMapFogOfWar(bool bShow, bool bExpMap) {
    const auto generator = SceneManager::GetInstance().GetProducalMapGeneratorObject();
    if (!generator) return;
    // The weak pointers do not keep the objects of an old map alive. Once such an object is gone,
    // lock gives null and the child is looked up again under the present generator.
    auto camera = m_FogOfWarCamera_AutoGenMap.lock();
    if (!camera) {
        camera = platform::FindDirectChildShared(*generator, "FogOfWarCamera");
        // A child of that name without a camera component counts as missing, so it is not
        // remembered.
        if (camera && !camera->GetComponent<platform::SceneCamera>()) camera.reset();
        m_FogOfWarCamera_AutoGenMap = camera;
    }
    auto plane = m_FogOfWarPlane_AutoGenMap.lock();
    if (!plane) {
        plane = platform::FindDirectChildShared(*generator, "FogOfWarPlane");
        m_FogOfWarPlane_AutoGenMap = plane;
    }
    // Both must be there before either is switched. The camera and the plane then follow separate
    // flags.
    if (!camera || !plane) return;
    camera->SetActive(bShow);
    plane->SetActive(bExpMap);
}

platform::Vector3 LogicCommon::GetCamAdjusPosition(const platform::GameObject* pCamera, float& w, float& h) const {
    const auto generator = SceneManager::GetInstance().GetProducalMapGeneratorObject();
    const auto layer = generator ? platform::FindDirectChildShared(*generator, "Layer0") : nullptr;
    const platform::MeshRenderer* renderer = layer ? layer->GetComponent<platform::MeshRenderer>() : nullptr;
    // Without a rendered ground, w and h keep the values the caller put in and the position is the
    // zero vector.
    if (!renderer) return {};
    const platform::Bounds& bounds = renderer->bounds();
    const platform::Vector3 size = bounds.size();
    // The overview is square: the longer side of the ground decides.
    const float fSide = std::max(size.x, size.z);
    w = fSide;
    h = fSide;
    // For a ground centred at x 50, z 30 that measures 100 by 60, the side is 100 and the corner
    // lies at x 0, z -20. The return value adds half the side again and so ends above the centre.
    const platform::Vector3 corner{bounds.center.x - w / 2.0f, bounds.center.y, bounds.center.z - h / 2.0f};
    if (const auto& info = GameLogicManager::GetInstance().m_curAdjustSceneInfo) {
        info->m_vecSceneSize = platform::Vector3{w, 0.0f, h};
        info->m_vecSceneMin = corner;
    }
    // Only x and z come from the ground; the camera keeps its own local height, or 0 when none is
    // passed.
    const float fHeight = pCamera ? platform::TransformPlacement::LocalPosition(pCamera->transform()).y : 0.0f;
    return {corner.x + w / 2.0f, fHeight, corner.z + h / 2.0f};
}

void LogicCommon::CaptureBigMiniMap(float w, float h, bool /*bLight*/, platform::Vector3 vecPos, int32_t /*nScene*/) {
    const auto object = m_FogOfWarCamera_AutoGenMap.lock();
    platform::SceneCamera* camera = object ? object->GetComponent<platform::SceneCamera>() : nullptr;
    if (!camera) return;
    // An orthographic size is half the visible height, so a side of 100 needs 50.
    camera->orthographicSize = std::max(w, h) / 2.0f;
    platform::TransformPlacement::SetLocalPosition(object->transform(), vecPos);
    camera->orthographic = true;
}

void LogicCommon::CreateAutoGenerateMapTex() {
    SceneManager& scenes = SceneManager::GetInstance();
    const auto camera = m_FogOfWarCamera_AutoGenMap.lock();
    if (!scenes.GetCurScene() || !camera || !GameData::GetInstance().GetGameMainLight()) return;
    // These sizes stay in force when GetCamAdjusPosition finds no ground to measure.
    float w = 1024.0f;
    float h = 1024.0f;
    const platform::Vector3 vecPos = GetCamAdjusPosition(camera.get(), w, h);
    CaptureBigMiniMap(w, h, true, vecPos, static_cast<int32_t>(scenes.GetCurSceneID()));
}

void LogicCommon::CheckMapKey(int32_t nMapID, int64_t lMapKey, bool bReset) {
    CMainRole* role = GameMain::MainRole();
    // The key is brought up to date for any map that has a record, generated or not, and also
    // without a reset. A missing record is not created.
    if (nMapID > 0 && role)
        if (const auto record = role->GetMapInfoByID(nMapID); record && record->m_lMapKey != lMapKey)
            record->m_lMapKey = lMapKey;
    if (!GameMain::IsAutoGenMap(nMapID) || !bReset) return;
    // A new key means a new layout: the role and every map point move to
    // fresh walkable tiles.
    GameLogicManager& hub = GameLogicManager::GetInstance();
    // Without a walkable tile or a role the move is left out, but the map points are still placed
    // again below.
    if (const auto tile = hub.RandomGetWalkableTile(true); tile && role) {
        // The position is set before it is saved and before the move request goes out, so both
        // come after the change.
        role->SetPos(tile->m_vLowerRight.x, tile->m_vLowerRight.z, 0.0f);
        role->SavePos();
        GameMainNet::GetInstance().SendReqMovePos(false, "LogicCommonNet-CheckMapKey");
    }
    hub.FillSceneMapPointRandom_Server(true);
    GameMain::GetInstance().UpdateAutoGenMap();
}

void LogicCommon::CheckClearAutoGenMapByte() {
    // Does nothing unless the present scene is a generated map, so the records of fixed maps are
    // kept.
    if (SceneManager::GetInstance().IsAutoGenMap()) ClearMapPointInfo(GameLogicManager::GetInstance().CurMapID());
}

void LogicCommon::ClearMapPointInfo(int32_t nMapID) {
    CMainRole* role = GameMain::MainRole();
    if (!role) return;
    if (const auto record = role->GetMapInfoByID(nMapID)) record->ClearResetMapPointInfo();
}

std::string LogicCommon::GetAreaName(const platform::Vector3& vPos, std::shared_ptr<platform::GameObject>& go,
                                     int32_t& nBuildID, int32_t& nControlType) const {
    // Without a current scene the name is empty and the three output arguments keep what the
    // caller put in.
    Scene* scene = SceneManager::GetInstance().GetCurScene();
    return scene ? scene->GetTerrainLayer(vPos, go, nBuildID, nControlType) : std::string();
}

}  // namespace tolvane
