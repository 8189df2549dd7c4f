// Generated maps in scenes: the scene side of the cave and room-dungeon
// generators, their saved state, the border decorations and spawn tiles.
#include <algorithm>
#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/SceneObjects.h"
#include "resources/ResInfosResource.h"
#include "resources/Resource.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/EntityManager.h"
#include "scene/SceneManager.h"

namespace tolvane {

namespace {

// Runs the generated map of the current scene through its whole life: settings, creation or
// rebuild, decorations, spawn tiles, saving, hiding and release. CreateGeneratedMap waits for the
// generator's settings, then either shows the map still standing or has the config load its
// assets; their arrival enters CallbackAutoSceneCfgLoaded, which builds the map, measures the
// decoration models and saves the result. Planting starts only after that measurement, as
// UpdateAutoMapBorderGameObjects is called with new positions. Both generators live on scene
// objects held weakly, so a missing object shows up as a null component. The planted marks on the
// shared border records tie planting, destroying and saving together.
constexpr uint32_t kNone = 0xFFFFFFFFu;
constexpr int32_t kBorderDecorationLayer = 14;
constexpr const char* kBorderObjectsFolder = "BorderObjectsFolder";

// The lock ends when this returns, so the pointer does not keep the object alive. Callers fetch it
// again for each piece of work and must not store it.
template <class T>
T* ComponentOf(const std::weak_ptr<platform::GameObject>& object) {
    auto held = object.lock();
    return held ? held->GetComponent<T>() : nullptr;
}

}  // namespace

// Takes a snapshot from whichever generators are present. Without the cave generator the earlier
// grid stays, and without the mesh builder the earlier brush values stay, but the border list and
// the dungeon data are replaced in either case, by empty ones if there is no source.
void SavedMapInfo::Save(const std::string& strAutoSceneCfgName) {
    m_strAutoSceneCfgName = strAutoSceneCfgName;
    const SceneManager& manager = SceneManager::GetInstance();
    if (ICaveMapGenerator* cave = manager.GetAutoMapGenerator()) m_map = cave->GetSavedGrid();
    ICaveMapDecorations* mesh = manager.GetMeshGenerator();
    if (mesh) {
        m_brushNoiseMap = mesh->GetBrushNoiseMap();
        m_iBaseBrushBlock = mesh->GetBaseBrushBlock();
    }
    // The same records: planting marks show in both lists.
    auto records = mesh ? mesh->GetBorderGameObjects() : nullptr;
    // The list is a new one while its elements are shared, so records added to or removed from the
    // mesh builder's list later do not change the saved list.
    m_lstBorderGameObjects =
        records ? std::make_shared<MapGameObjeInfoList>(*records) : std::make_shared<MapGameObjeInfoList>();
    Recover2DData = std::make_shared<DungeonRecoverData>();
    if (IRoomDungeonGenerator* dungeon = manager.GetAutoMapGenerator2D())
        if (auto saved = dungeon->GetSavedRecoverData()) saved->CopyTo(Recover2DData.get());
}

// Empties the existing list and dungeon data in place, so other holders of the same pointers see
// them emptied too. Afterwards both pointers are non-null, while the grid and brush values are
// unset.
void SavedMapInfo::Clear() {
    m_strAutoSceneCfgName.clear();
    m_map.reset();
    m_brushNoiseMap.reset();
    m_iBaseBrushBlock.reset();
    if (m_lstBorderGameObjects) m_lstBorderGameObjects->clear();
    else m_lstBorderGameObjects = std::make_shared<MapGameObjeInfoList>();
    if (Recover2DData) Recover2DData->Clear();
    else Recover2DData = std::make_shared<DungeonRecoverData>();
}

void SceneManager::InitMeshGenrator() {
    // Without the objects (no start-up scene yet) the generated-map paths
    // find no generator and say so when a generated map is asked for.
    m_ProducalMapGenerator = platform::SceneObjects::Find(kCaveGeneratorObject);
    m_ProducalMapGenerator2D = platform::SceneObjects::Find(kDungeonGeneratorObject);
}

ICaveMapGenerator* SceneManager::GetAutoMapGenerator() const {
    return ComponentOf<ICaveMapGenerator>(m_ProducalMapGenerator);
}
ICaveMapDecorations* SceneManager::GetMeshGenerator() const {
    return ComponentOf<ICaveMapDecorations>(m_ProducalMapGenerator);
}
AutoSceneMapInfos* SceneManager::GetAutoSceneMapInfos() const {
    return ComponentOf<AutoSceneMapInfos>(m_ProducalMapGenerator);
}
IRoomDungeonGenerator* SceneManager::GetAutoMapGenerator2D() const {
    return ComponentOf<IRoomDungeonGenerator>(m_ProducalMapGenerator2D);
}

bool SceneManager::IsAutoGenMap() const {
    return m_curScene && m_curScene->GetSceneData() && m_curScene->GetSceneData()->m_bAutoGenerateMap;
}

// Hides the outputs of both generators without asking which one made the map. CreateGeneratedMap
// switches on only the side it needs, so it relies on this having run when the last map was left.
void SceneManager::HideGeneratedMapOutputs() const {
    if (ICaveMapDecorations* mesh = GetMeshGenerator()) {
        if (auto walls = mesh->GetWalls()) walls->SetActive(false);
        if (auto cave = m_ProducalMapGenerator.lock())
            if (platform::Transform* folder = cave->transform().Find(kBorderObjectsFolder))
                folder->gameObject().SetActive(false);
    }
    if (auto dungeon = m_ProducalMapGenerator2D.lock())
        if (platform::Transform* parent = dungeon->transform().parent()) parent->gameObject().SetActive(false);
}

// When another generated scene follows and no re-creation is asked for, the map is only hidden:
// its grid and planted models stay, and CreateGeneratedMap can show them again without building.
// Otherwise the models are destroyed and the grid is released.
void SceneManager::LeaveGeneratedMap(bool bNextIsGenerated) {
    HideGeneratedMapOutputs();
    if (bNextIsGenerated && !m_bReCreateMap) return;
    // Planted decorations are models of the map; their records stay with
    // the save, unmarked, and are planted again after a rebuild.
    DestroyBorderGameObjects();
    if (ICaveMapGenerator* cave = GetAutoMapGenerator()) cave->ReleaseMap();
}

// Returns true when the map can be made now, and false when a load is on its way that will call
// CreateGeneratedMap itself. The settings are loaded once; after eDone each call passes straight
// through.
bool SceneManager::GeneratorSettingsReady(Scene& scene) {
    if (m_eGeneratorSettings == SettingsLoad::eDone) return true;
    // Stored before the loading test, so a scene that asks during a running load takes the place
    // of the one that asked earlier.
    m_GeneratorSettingsWaiting = scene.weak_from_this();
    if (m_eGeneratorSettings == SettingsLoad::eLoading) return false;
    // A package without the object resource leaves the object as the
    // start-up made it.
    const auto entry = ResInfosResource::GetResInfo(kCaveGeneratorObject, true);
    if (!entry || !GetAutoSceneMapInfos()) {
        m_eGeneratorSettings = SettingsLoad::eDone;
        return true;
    }
    // Set before LoadResource because the completion may run inside that call, and
    // OnGeneratorSettingsLoaded ignores a completion that arrives in any other state.
    m_eGeneratorSettings = SettingsLoad::eLoading;
    const auto res = ResourceManagerFactory::LoadResource(
        entry, [](Resource& loaded) { SceneManager::GetInstance().OnGeneratorSettingsLoaded(loaded); });
    // Its completion (failed or not) runs the waiting scene's step.
    if (res) return false;
    m_eGeneratorSettings = SettingsLoad::eDone;
    return true;
}

// Merges the loaded settings into the generator object and resumes the waiting scene. A failed
// load is only logged: the map step still runs, with whatever settings the object has.
void SceneManager::OnGeneratorSettingsLoaded(Resource& res) {
    if (m_eGeneratorSettings != SettingsLoad::eLoading) return;
    m_eGeneratorSettings = SettingsLoad::eDone;
    const AutoSceneMapInfos* carried =
        res.IsLoaded() && res.m_LoadedAsset ? res.m_LoadedAsset->GetComponent<AutoSceneMapInfos>() : nullptr;
    AutoSceneMapInfos* infos = GetAutoSceneMapInfos();
    if (!carried) {
        // Built in place: GCC 12's bounds check at -O2 takes the temporary of
        // a literal plus a name for an overrun.
        std::string message = "no generated-map settings on ";
        message += kCaveGeneratorObject;
        DebugCustom::LogError(message);
    } else if (infos) {
        // Settings the object has already keep their place.
        for (const auto& info : carried->m_AutoGenMapInfo)
            if (info && !infos->GetAutoGenMapInfo(info->name)) infos->m_AutoGenMapInfo.push_back(info);
    }
    // The assets live on the object from now on.
    if (res.GetResInfo()) ResourceManagerFactory::UnLoadResource(*res.GetResInfo());
    // The member is cleared before the map step, which may run far into other code. The local
    // pointer keeps the scene alive meanwhile, and a scene that is no longer the current one is
    // dropped.
    const auto waiting = m_GeneratorSettingsWaiting.lock();
    m_GeneratorSettingsWaiting.reset();
    if (waiting && waiting.get() == m_curScene.get()) CreateGeneratedMap(*waiting);
}

// Every path returns true, also when the map is still to come; the scene learns of the finished
// map through CallbackGenMapCreated. The scene must already have its data row.
bool SceneManager::CreateGeneratedMap(Scene& scene) {
    if (!GeneratorSettingsReady(scene)) return true;
    scene.LightMapLoaded = true;  // generated maps have no block light maps
    const SceneData& row = *scene.GetSceneData();
    AutoSceneMapInfos* infos = GetAutoSceneMapInfos();
    std::shared_ptr<AutoGenMapInfo> info = infos ? infos->GetAutoGenMapInfo(row.m_strAutoSceneCfgName) : nullptr;
    // A config that is missing or has no scene info counts as a cave map, so the cave's walls and
    // border folder are the ones shown.
    const bool is2D = info && info->m_autoSceneCfgInfo && info->m_autoSceneCfgInfo->Is2DDungeon;
    if (is2D) {
        if (auto dungeon = m_ProducalMapGenerator2D.lock())
            if (platform::Transform* parent = dungeon->transform().parent()) parent->gameObject().SetActive(true);
    } else if (ICaveMapDecorations* mesh = GetMeshGenerator()) {
        if (auto walls = mesh->GetWalls()) walls->SetActive(true);
        if (auto cave = m_ProducalMapGenerator.lock())
            if (platform::Transform* folder = cave->transform().Find(kBorderObjectsFolder))
                folder->gameObject().SetActive(true);
    }

    ICaveMapGenerator* cave = GetAutoMapGenerator();
    // The cave grid answers for dungeon maps too, because CallbackAutoSceneCfgLoaded runs the cave
    // generator after the dungeon generator.
    const bool bStanding = cave && cave->GetSavedGrid();
    if (!m_bReCreateMap && bStanding) {
        // The map of the last visit still stands.
        if (info) {
            info->ApplyLight();
            info->ApplyRenderring();
        }
        scene.CallbackGenMapCreated();
        return true;
    }
    if (!info) {
        // An unknown config still gives the cave generator an empty request and reports the map as
        // created, so the scene is not left waiting for it.
        if (cave) cave->CreateMap(nullptr);
        scene.CallbackGenMapCreated();
        DebugCustom::LogError("Not Found MapInfo");
        return true;
    }
    // Left and let go since: it is rebuilt from its save (a new one is made
    // when there is none).
    m_bRebuildLeftMap = !m_bReCreateMap && m_savedMapInfo && m_savedMapInfo->m_map;
    // Models still planted belong to the map being replaced. This also unmarks their records, so a
    // recovered map can plant them again.
    DestroyBorderGameObjects();
    // The completion reaches only the scene that asked: a scene replaced
    // meanwhile is gone, and its map is not built over the new one.
    std::weak_ptr<Scene> asking = scene.weak_from_this();
    info->ApplyMapMeshData(
        [asking](AutoGenMapInfo* mapInfo, const std::vector<std::shared_ptr<platform::Texture2D>>* textures) {
            auto scene = asking.lock();
            SceneManager& manager = SceneManager::GetInstance();
            if (scene && scene.get() == manager.GetCurScene()) manager.CallbackAutoSceneCfgLoaded(mapInfo, textures);
        });
    if (!info->m_resLightMap) {
        // Without a ground texture the asset would never call back and the
        // scene would never load: the map is made without it.
        DebugCustom::LogError("ground texture " + IntToString(info->m_iLayerTextureResID) + " of " + info->name +
                              " not found");
        info->ApplyLight();
        info->ApplyRenderring();
        // Runs the build at once, inside this call. The null textures are passed on to
        // SetLayerData.
        CallbackAutoSceneCfgLoaded(info.get(), nullptr);
    }
    return true;
}

// Builds the map in a fixed order. The dungeon comes first because its terrain size goes back into
// the config that the cave generator and the border layout then use; the save and the notice to
// the scene come last, when the map exists.
void SceneManager::CallbackAutoSceneCfgLoaded(AutoGenMapInfo* mapInfo,
                                              const std::vector<std::shared_ptr<platform::Texture2D>>* textures) {
    if (!mapInfo) {
        DebugCustom::LogError("MapInfo NULL ");
        return;
    }
    ICaveMapGenerator* cave = GetAutoMapGenerator();
    if (!cave) return;
    std::shared_ptr<AutoSceneCfgInfo> cfg = mapInfo->m_autoSceneCfgInfo;
    if (!cfg) return;
    // The exchange reads the one-time mark and clears it, so it serves a single build. With
    // m_bReCoverMap set the mark is not looked at, and CreateGeneratedMap assigns it again before
    // its next asset load.
    const bool bRecover = m_bReCoverMap || std::exchange(m_bRebuildLeftMap, false);
    if (cfg->Is2DDungeon) {
        if (IRoomDungeonGenerator* dungeon = GetAutoMapGenerator2D()) {
            const Vector2Int size{cfg->MapSize.x, cfg->MapSize.y};
            if (bRecover)
                dungeon->RecoverMap(m_savedMapInfo->Recover2DData, cfg->DungeonMapCfgIndex, size, cfg->RoomCount,
                                    cfg->HallwaysRate);
            else dungeon->CreateMap(cfg->DungeonMapCfgIndex, size, cfg->RoomCount, cfg->HallwaysRate);
            int32_t width = cfg->m_iWidth;
            int32_t height = cfg->m_iWidth;
            dungeon->CalcTerrainSize(width, height, cfg->m_fSquareWidth);
            // The config has one width for both directions, so the larger side is kept: a terrain
            // of 60 by 45 squares gives 60.
            cfg->m_iWidth = std::max(width, height);
        }
    }
    // Must come before LoadAndGetBorderResBound, which can finish at once and lay out the
    // decorations from m_CurAutoMapSceneCfg.
    LoadAutoMapBorderGameObjects(*mapInfo);
    cave->SetMapMeshCfg(cfg);
    if (ICaveMapDecorations* mesh = GetMeshGenerator()) mesh->SetLayerData(textures, cfg->m_lstHeightCmp);
    if (bRecover)
        cave->RecoverMap(cfg->m_iBorderWidth, cfg->WalkableGridExpandWidth, m_savedMapInfo->m_map,
                         m_savedMapInfo->m_iBaseBrushBlock, m_savedMapInfo->m_brushNoiseMap,
                         m_savedMapInfo->m_lstBorderGameObjects);
    else cave->CreateMap(cfg);
    LoadAndGetBorderResBound(cfg);
    // Saved after a recovery as well as after a new map, so the next rebuild starts from the state
    // that was just built.
    m_savedMapInfo->Save(mapInfo->name);
    if (m_curScene) m_curScene->CallbackGenMapCreated();
}

void SceneManager::LoadAutoMapBorderGameObjects(const AutoGenMapInfo& mapInfo) {
    if (mapInfo.m_autoSceneCfgInfo) m_CurAutoMapSceneCfg = mapInfo.m_autoSceneCfgInfo;
}

// Finds the bounds of each decoration model before the layout needs them. Bounds are kept by
// resource id, so only unmeasured models are created as templates: with 101, 102 and 103 wanted
// and 102 known, two are loaded. The flag stays false until the end, which holds back planting.
void SceneManager::LoadAndGetBorderResBound(const std::shared_ptr<AutoSceneCfgInfo>& cfg) {
    bOnAllBorderResLoaded = false;
    if (!cfg || !GetMeshGenerator()) return;
    const std::vector<int32_t> ids = CollectDecorationResIDs(*cfg);
    WillLoadBorderResIDs.clear();
    // Templates of a measurement that never finished are deleted, not lost.
    ClearBorderRes();
    platform::Bounds bound;
    for (int32_t id : ids)
        if (!DecorationResBounds::GetResBounds(id, bound)) WillLoadBorderResIDs.push_back(id);
    // With nothing to measure no template callback would come, so the layout is started from here.
    if (WillLoadBorderResIDs.empty()) {
        OnAllBorderResLoaded();
        return;
    }
    for (int32_t id : WillLoadBorderResIDs) {
        if (DecorationResBounds::GetResBounds(id, bound)) continue;
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = static_cast<uint32_t>(id);
        // The user object has to hold exactly a uint32_t: std::any_cast does not convert, and
        // OnBorderResLoaded tells a template from a border record by the held type.
        info->m_UserObject = static_cast<uint32_t>(id);
        info->m_eResType = eRT_Model;
        info->m_bStatic = true;
        EntityManager::CreateEntity(
            eStaticEntity,
            [](Entity& entity, const std::any& user) { SceneManager::GetInstance().OnBorderResLoaded(entity, user); },
            info, false);
    }
}

// The pointer form of any_cast gives null for another type, so one callback can serve two kinds of
// user object. An id means a template to measure; a border record only has its resource id logged.
void SceneManager::OnBorderResLoaded(Entity& entity, const std::any& userObject) {
    if (const auto* id = std::any_cast<uint32_t>(&userObject)) {
        if (!entity.GetObject()) return;
        DecorationResBounds::SetResBounds(entity.GetObject()->transform(), static_cast<int32_t>(*id));
        // The template is needed only for its size, so once measured it is parked far away from
        // the map until ClearBorderRes deletes it.
        entity.SetPos(-10000.0f, -10000.0f, 0.0f);
        m_BoarderGo.push_back(entity.GetEntityHandle());
        // Callbacks may come in any order; the number of templates collected shows when the last
        // one is in.
        if (m_BoarderGo.size() == WillLoadBorderResIDs.size()) OnAllBorderResLoaded();
    } else if (const auto* record = std::any_cast<std::shared_ptr<MapGameObjeInfo>>(&userObject)) {
        if (*record) DebugCustom::LogError(IntToString((*record)->m_iResID));
    }
}

// The templates can go because their bounds are already stored in DecorationResBounds. Sorting
// precedes the layout, which receives the sorted config.
void SceneManager::OnAllBorderResLoaded() {
    bOnAllBorderResLoaded = true;
    ClearBorderRes();
    if (!m_CurAutoMapSceneCfg) return;
    m_CurAutoMapSceneCfg->SortBorderRes();
    if (ICaveMapDecorations* mesh = GetMeshGenerator()) mesh->LayOutBorderGameObjects(*m_CurAutoMapSceneCfg);
}

void SceneManager::ClearBorderRes() {
    // The handles move to a local list first, so the member is already empty if a deletion leads
    // back here. The clear is needed because a moved-from vector has no guaranteed content.
    const std::vector<uint32_t> templates = std::move(m_BoarderGo);
    m_BoarderGo.clear();
    for (uint32_t handle : templates) {
        if (Entity* entity = EntityManager::GetEntity(handle, true)) entity->SetCacheTime(0.0f);
        EntityManager::DeleteEntity(handle, true, false);
    }
}

// Plants the border models near the given position, or in a much wider circle with bPlanAll. It
// can be called repeatedly: records already marked are skipped, and nothing happens until the
// measurement has finished.
void SceneManager::UpdateAutoMapBorderGameObjects(const platform::Vector3& vPos, bool bPlanAll) {
    if (!IsAutoGenMap() || !m_CurAutoMapSceneCfg || !bOnAllBorderResLoaded || m_CurAutoMapSceneCfg->m_lstResIDs.empty())
        return;
    ICaveMapDecorations* mesh = GetMeshGenerator();
    ICaveMapGenerator* cave = GetAutoMapGenerator();
    if (!mesh || !cave) return;
    // The reach is counted in map squares. With a square size of 2 it is 10 units normally and 200
    // with bPlanAll.
    const float reach = (bPlanAll ? 100.0f : 5.0f) * cave->GetSquareSize();
    auto records = mesh->GetBorderGameObjects();
    if (!records) return;
    // Walks a copy of the list, so a change to the mesh builder's list during entity creation
    // cannot break the loop. The copy holds the same records, so the marks set here are seen
    // everywhere.
    for (const auto& record : MapGameObjeInfoList(*records)) {
        if (!record || record->m_bPlanted || platform::Vector3::Distance(record->m_vPos, vPos) > reach) continue;
        // Marked before the model is requested, so a further call during loading does not plant
        // the same record twice.
        record->m_bPlanted = true;
        auto info = std::make_shared<EntityBaseInfo>();
        info->m_nResID = static_cast<uint32_t>(record->m_iResID);
        info->m_UserObject = record;
        info->m_eResType = eRT_Bone;
        info->m_bStatic = true;
        const uint32_t handle = EntityManager::CreateEntity(
            eStaticEntity,
            [](Entity& entity, const std::any& user) {
                SceneManager::GetInstance().OnBorderEntityLoaded(entity, user);
            },
            info, false);
        if (handle == kNone) continue;
        // Only handles kept here are deleted by DestroyBorderGameObjects.
        if (Entity* entity = EntityManager::GetEntity(handle, true); entity && entity->IsStaticEntity())
            m_LstBorderGo.push_back(handle);
    }
}

// Places a planted model from its record: parent, scale, position, rotation, then the final turn
// and shift. Without a record or a loaded object it changes nothing.
void SceneManager::OnBorderEntityLoaded(Entity& entity, const std::any& userObject) {
    const auto* record = std::any_cast<std::shared_ptr<MapGameObjeInfo>>(&userObject);
    const auto& object = entity.GetObject();
    if (!record || !*record || !object) return;
    const MapGameObjeInfo& info = **record;
    platform::Transform& transform = object->transform();
    if (auto parent = info.parent.lock()) transform.SetParent(&parent->transform());
    // Multiplies the scale the model came with instead of replacing it: a model at 2 with a record
    // scale of 0.5 ends at 1.
    transform.localScale = transform.localScale * info.m_fScale;
    entity.SetPos(info.m_vPos.x, info.m_vPos.y, info.m_vPos.z);
    // The open-ground records carry no rotation (all four parts zero), which
    // turns nothing: such a model stands unturned before its quarter turn.
    const platform::Quaternion& rot = info.m_Rot;
    if (rot.x == 0.0f && rot.y == 0.0f && rot.z == 0.0f && rot.w == 0.0f) entity.SetRot(0.0f, 0.0f, 0.0f, 1.0f);
    else entity.SetRot(rot.x, rot.y, rot.z, rot.w);
    // Multiplying on the right turns the model about its own up axis, on top of the record's
    // rotation. The shift of 2 units below follows the facing after this turn, so the two steps
    // cannot change places.
    transform.rotation = transform.rotation * platform::Quaternion::AngleAxis(90.0f, platform::Vector3::up);
    transform.position = transform.position + transform.forward() * 2.0f;
    entity.SetLayer(kBorderDecorationLayer);
}

// Deletes the planted models and makes their records plantable again. The handles are taken out of
// the member first, so a nested call finds nothing left to delete.
void SceneManager::DestroyBorderGameObjects() {
    const std::vector<uint32_t> planted = std::move(m_LstBorderGo);
    m_LstBorderGo.clear();
    for (uint32_t handle : planted) EntityManager::DeleteEntity(handle, true, false);
    // No decoration stands any more: a rebuilt map plants its records again
    // as the role walks (the saved list shares them with the mesh builder).
    const auto unmark = [](const std::shared_ptr<MapGameObjeInfoList>& records) {
        if (!records) return;
        for (const auto& record : *records)
            if (record) record->m_bPlanted = false;
    };
    if (ICaveMapDecorations* mesh = GetMeshGenerator()) unmark(mesh->GetBorderGameObjects());
    // The saved list can hold records that the mesh builder no longer lists, so it is unmarked
    // separately; a record in both is simply cleared twice.
    if (m_savedMapInfo) unmark(m_savedMapInfo->m_lstBorderGameObjects);
}

// Draws up to 20 tiles and returns the first that is not within 4 units of a given point. If all
// draws are too close, the last candidate is returned anyway, so callers must not rely on the
// distance. The result is empty only when no draw gave a tile.
std::optional<GeneratedMapSpawnTile> SceneManager::RandomGetWalkableTile(
    const std::vector<platform::Vector3>& lstIndex) {
    const auto row = m_curScene ? m_curScene->GetSceneData() : nullptr;
    const bool is2D = row && SceneInfo::Is2DMap(*row);
    std::optional<GeneratedMapSpawnTile> candidate;
    for (int32_t attempt = 0; attempt < 20; ++attempt) {
        if (is2D) {
            if (IRoomDungeonGenerator* dungeon = GetAutoMapGenerator2D())
                if (auto spot = dungeon->RandomGetSpawnSpot(true)) {
                    GeneratedMapSpawnTile tile;
                    // The dungeon's flat spot becomes a ground position, its y turning into z: (3,
                    // 7) gives (3, 0, 7). The same point serves as corner and centre.
                    tile.m_vLowerRight = {spot->x, 0.0f, spot->y};
                    tile.vCenter = tile.m_vLowerRight;
                    tile.m_iTileIndex = spot->tileIdx;
                    candidate = tile;
                }
        } else if (ICaveMapGenerator* cave = GetAutoMapGenerator()) {
            // A draw without a tile keeps the previous candidate.
            if (auto tile = cave->RandomGetSpawnTile(true)) candidate = tile;
        }
        // With no points to avoid, the first draw decides, even when it gave no tile.
        if (lstIndex.empty()) return candidate;
        if (!candidate) continue;
        const bool close = std::any_of(lstIndex.begin(), lstIndex.end(), [&](const platform::Vector3& p) {
            return IsInValidRadius(candidate->m_vLowerRight, p, 4.0f);
        });
        if (!close) return candidate;
    }
    return candidate;
}

// Creates the holder on first use and refills the same one later, so pointers to it stay valid
// across saves.
void SceneManager::SaveAutoMapInfo(const std::string& strAutoSceneCfgName) {
    if (!m_savedMapInfo) m_savedMapInfo = std::make_shared<SavedMapInfo>();
    m_savedMapInfo->Save(strAutoSceneCfgName);
}

}  // namespace tolvane
