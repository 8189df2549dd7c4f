// The light maps of a scene's blocks: one set per block object, the current
// block first in the engine's table, and the changes of the time of day.
#include <utility>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "platform/Light.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TypedAssetResources.h"
#include "scene/EntityManager.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"

namespace tolvane {

namespace {

// Loads the light maps of the scene's blocks for the current time of day and writes them into the
// engine's table. UpdateLightMaps registers blocks and starts loads; once the sets for
// CurTimeLightMapIdx are in, OnLightmapLoadedByTime calls DoTranslateLightMap, which sets or
// blends the current block through its PrefabLightMapData. The change callback installed there
// leads to ChangeLightMap, which fills the table, while LightMapLerping refills it during a blend.
// LoadedLightMap, keyed by block name, is the state they share, and CurSceneBlockName decides
// which block gets slot 0.
const std::vector<std::shared_ptr<platform::Texture2D>>* TexturesOf(const std::shared_ptr<Resource>& res) {
    auto* lightMap = dynamic_cast<LightMapResource*>(res.get());
    return lightMap && lightMap->m_Tex ? &*lightMap->m_Tex : nullptr;
}

// Guards the fixed array of sets: a time index is checked here before it is used on LightMapRes.
bool ValidIndex(int32_t index) { return index >= 0 && index < Scene::LightMapSuitCount; }

void ReplaceFirst(std::string& text, const std::string& from, const std::string& to) {
    if (const size_t at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
}

float RealNow() { return platform::Time::GetInstance().realtimeSinceStartup; }

}  // namespace

// Derives the resource name from the block's name. Block mdl_Scene_Town with index 0 gives
// ltm_Town_time1: indices count from zero, names from one. A name with neither prefix is kept
// whole and only gets the ending.
std::string Scene::LightMapResName(const std::string& blockName, int32_t index) {
    std::string name = blockName;
    ReplaceFirst(name, "mdl_Scene_", "ltm_");
    ReplaceFirst(name, "mdl_Scene-", "ltm_");
    return name + "_time" + IntToString(index + 1);
}

// Picks the textures for a blend: the colour map of the old time, and the colour map and shadow
// mask of the new one. If an index is out of range or a set is missing, the three outputs stay as
// the caller passed them, so they should start empty.
void Scene::LightMapSettingData::GetLerpLightMap(int32_t iFrom, int32_t iTo, std::shared_ptr<platform::Texture2D>& from,
                                                 std::shared_ptr<platform::Texture2D>& to,
                                                 std::shared_ptr<platform::Texture2D>& shadowMask) const {
    if (!ValidIndex(iFrom) || !ValidIndex(iTo)) {
        DebugCustom::LogError("out bound blend lightmap");
        return;
    }
    const auto* source = TexturesOf(LightMapRes[static_cast<size_t>(iFrom)]);
    const auto* target = TexturesOf(LightMapRes[static_cast<size_t>(iTo)]);
    if (!source || !target || source->empty() || target->size() < 2) return;
    from = source->front();
    to = (*target)[0];
    shadowMask = (*target)[1];
}

// Looks the entity up by its handle on each call, because a block can be unloaded while its
// light-map record remains. Null means there is no record, entity or object.
platform::GameObject* Scene::BlockObject(const LightMapSettingData& data) const {
    if (!data.EntityInfo) return nullptr;
    Entity* entity = EntityManager::GetEntity(data.EntityInfo->entity, true);
    return entity ? entity->GetObject().get() : nullptr;
}

void Scene::InstallChangeCallback() {
    // The callback is set on the class and can outlive this scene, so it holds the scene weakly
    // and does nothing once the scene is gone.
    std::weak_ptr<Scene> self = weak_from_this();
    PrefabLightMapData::SetChangeLightMapCallBack([self] {
        if (auto scene = self.lock()) scene->ChangeLightMap();
    });
}

// Finds the AreaSearch in the current block's hierarchy and remembers the outcome.
// UpdateCurSceneBlock resets the memory when the block name changes.
AreaSearch* Scene::CurrentAreaSearch() {
    Entity* block = EntityManager::GetEntity(CurSceneModel, true);
    if (!block || !block->GetObject()) return nullptr;
    // A look that found nothing is remembered too, so blocks without the component are not walked
    // on every query. A found component is reused only while its object lives; otherwise the
    // hierarchy is searched again.
    if (m_bSearchLooked && (!search || !m_searchObject.expired())) return search;
    m_bSearchLooked = true;
    search = nullptr;
    m_searchObject.reset();
    block->GetObject()->ForEachInHierarchy([this](platform::GameObject& object) {
        // The walk cannot be stopped from here, so visits after the first hit return at once and
        // the first component found is kept.
        if (search) return;
        if (auto* found = object.GetComponent<AreaSearch>()) {
            search = found;
            m_searchObject = object.weak_from_this();
        }
    });
    return search;
}

// Without an area search it returns an empty name and leaves the output arguments untouched, so
// callers should set them beforehand.
std::string Scene::GetTerrainLayer(const platform::Vector3& vPos, std::shared_ptr<platform::GameObject>& go,
                                   int32_t& iBuildID, int32_t& contrlType) {
    AreaSearch* area = CurrentAreaSearch();
    if (!area) return "";
    ColliderType kind = UnSet;
    std::string name = area->GetTerrainLayerName(vPos, go, iBuildID, kind);
    contrlType = kind;
    return name;
}

void Scene::GetTerrainLayerInfos(const platform::Vector3& vPos, std::vector<ColliderAreaData>& areas,
                                 std::optional<TerrainLayerInfo>& info) {
    if (AreaSearch* area = CurrentAreaSearch()) area->GetTerrainLayerInfos(vPos, areas, info);
}

// Finds the block under a position by its bounds on x and z; height is ignored, and a point
// exactly on an edge is outside. The loop goes on after a hit, so of overlapping blocks the last
// one listed wins. Outside all blocks the earlier name stays.
const std::string& Scene::UpdateCurSceneBlock(const platform::Vector3& vPos) {
    for (const auto& mono : Quadtree::GetmScenEntitiesObjs()) {
        if (!mono || !mono->info) continue;
        Entity* entity = EntityManager::GetEntity(mono->entity, true);
        if (!entity || !entity->GetObject()) continue;
        const platform::Vector3 lo = mono->info->m_bound.min(), hi = mono->info->m_bound.max();
        if (!(lo.x < vPos.x && vPos.x < hi.x && lo.z < vPos.z && vPos.z < hi.z)) continue;
        // Taken on every hit, not only on a change of name, so the handle follows a block whose
        // entity was created again.
        CurSceneModel = mono->entity;
        if (mono->info->m_strName != CurSceneBlockName) {
            CurSceneBlockName = mono->info->m_strName;
            search = nullptr;
            m_searchObject.reset();
            m_bSearchLooked = false;
            // A block whose sets are not registered yet is left to UpdateLightMaps, which starts
            // their load.
            if (LoadedLightMap.ContainsKey(CurSceneBlockName)) DoTranslateLightMap(true);
        }
    }
    return CurSceneBlockName;
}

// Brings LoadedLightMap in line with the blocks that have an object now. It can be called
// repeatedly: a registered block is not loaded again, and one whose object is gone gives its sets
// back.
void Scene::UpdateLightMaps() {
    const int32_t index = CurTimeLightMapIdx;
    for (const auto& mono : Quadtree::GetmScenEntitiesObjs()) {
        if (!mono || !mono->info) continue;
        const std::string& name = mono->info->m_strName;
        Entity* entity = EntityManager::GetEntity(mono->entity, true);
        if (!entity || !entity->GetObject()) {
            if (LightMapSettingData* gone = LoadedLightMap.Find(name)) {
                UnLoadLightMaps(*gone);
                LoadedLightMap.Remove(name);
                // Removing a block shifts the slots of those after it, so the table and the slot
                // numbers on the meshes are written again.
                ChangeLightMap();
            }
            continue;
        }
        SetText("加载光照图");
        if (!LoadedLightMap.ContainsKey(name) && ValidIndex(index)) {
            const std::string resName = LightMapResName(name, index);
            auto entry = ResInfosResource::GetResInfo(resName, false);
            InstallChangeCallback();
            LightMapSettingData data;
            if (entry) {
                std::weak_ptr<Scene> self = weak_from_this();
                data.LightMapRes[static_cast<size_t>(index)] =
                    ResourceManagerFactory::LoadResource(entry, [self](Resource& res) {
                        if (auto scene = self.lock()) scene->OnLightmapLoadedByTime(res);
                    });
            }
            data.CurLightMapIdx = index;
            data.EntityInfo = mono;
            // A block without a light-map resource is registered as well, with an empty set, so it
            // is not looked up again on the next call.
            LoadedLightMap.Add(name, std::move(data));
            if (!entry && name == CurSceneBlockName) {
                DebugCustom::LogError(resName + " must be found!!!");
                DoTranslateLightMap(false);
            }
        }
        if (platform::Transform* lights = entity->GetObject()->transform().Find(GlobleConfig::LightMapLights))
            lights->gameObject().SetActive(false);
    }
    // With nothing on its way no arrival would ever apply the sets (a scene
    // without blocks, or blocks without light maps): apply them now, so the
    // scene can count as done.
    if (!LightMapLoaded && !AnyLightMapLoading()) ChangeLightMap();
}

// Looks only at the sets of the current time; blocks without a resource do not count as loading.
bool Scene::AnyLightMapLoading() const {
    if (!ValidIndex(CurTimeLightMapIdx)) return false;
    for (const auto& pair : LoadedLightMap) {
        const auto& res = pair.Value.LightMapRes[static_cast<size_t>(CurTimeLightMapIdx)];
        if (res && res->IsLoading()) return true;
    }
    return false;
}

// Builds a whole table and hands it to the engine in one go at the end, so a block with an
// incomplete set leaves the engine's earlier table in place and gives false. With bMixed, blocks
// in a blend contribute their mixed texture instead of the loaded colour map.
bool Scene::FillLightMapTable(bool bMixed) {
    const int32_t count = LoadedLightMap.Count();
    std::vector<platform::LightmapData> table(static_cast<size_t>(count));
    bool filled = false;
    int32_t nextSlot = 1;
    std::vector<std::string> names;
    for (const auto& pair : LoadedLightMap) names.push_back(pair.Key);
    for (const std::string& name : names) {
        LightMapSettingData& data = *LoadedLightMap.Find(name);
        // The current block takes slot 0 and the others count up from 1: for A, B, C with B
        // current the slots are 1, 0, 2. If the current block is not registered, slot 0 stays
        // empty and the last block's slot equals count, which the range test below rejects.
        const int32_t slot = name == CurSceneBlockName ? 0 : nextSlot++;
        const auto* textures = ValidIndex(CurTimeLightMapIdx)
                                   ? TexturesOf(data.LightMapRes[static_cast<size_t>(CurTimeLightMapIdx)])
                                   : nullptr;
        if (!textures || textures->size() != static_cast<size_t>(lightmapCount)) {
            DebugCustom::LogWarning("failed to change lightmap");
            // Counts the light maps as done despite the failure, so the scene does not wait for a
            // set that may not come.
            LightMapLoaded = true;
            return false;
        }
        platform::GameObject* object = BlockObject(data);
        auto* component = object ? object->GetComponent<PrefabLightMapData>() : nullptr;
        if (slot < count) {
            std::shared_ptr<platform::Texture2D> color = (*textures)[0];
            if (bMixed && component && component->isLerpingLightMap() && component->MixedLightMap)
                color = component->MixedLightMap;
            table[static_cast<size_t>(slot)] = {color, nullptr, (*textures)[1]};
            filled = true;
        } else {
            DebugCustom::LogError("iIdx > lmDataSet.Length");
        }
        // Refills during a blend leave slots and loaded sets alone. Only the plain fill assigns
        // the slots to the meshes and gives back the sets of other times, among them the one a
        // blend starts from.
        if (!bMixed) {
            if (component) component->SetMeshLightmapInfo(slot);
            UnLoadOtherLayerMapRes(data);
        }
    }
    // Reached, for example, when no block is registered: the engine's table is left alone, and
    // this is not a failure.
    if (!filled) {
        DebugCustom::LogWarning("failed to change lightmap");
        return true;
    }
    platform::LightmapSettings::lightmapsMode = platform::LightmapsMode::NonDirectional;
    if (table.size() > 1 && !table[1].lightmapColor) DebugCustom::LogWarning("element 2 == null ");
    platform::LightmapSettings::lightmaps = std::move(table);
    return true;
}

// Sets the flag whatever the fill returned, because scene loading must be able to end without
// complete light maps.
void Scene::ChangeLightMap() {
    FillLightMapTable(false);
    LightMapLoaded = true;
}

// Refreshes the table while a blend runs, so the engine gets the current mixed texture. It works
// only inside the transition's time: with a start at 100 and a length of 5, from 105 on it does
// nothing.
void Scene::LightMapLerping() {
    const auto& manager = SceneManager::GetInstance();
    if (RealNow() - manager.LightTransStartTime >= static_cast<float>(manager.LightTransTime)) return;
    bool blending = false;
    for (const auto& pair : LoadedLightMap) {
        platform::GameObject* object = BlockObject(pair.Value);
        auto* component = object ? object->GetComponent<PrefabLightMapData>() : nullptr;
        if (component && component->isLerpingLightMap()) blending = true;
    }
    if (!blending) return;
    FillLightMapTable(true);
    LightMapLoaded = true;
}

// Switches the scene to another time of day and loads that set for the registered blocks. A
// request for the time already current, or for an index out of range, starts nothing. The visible
// change follows in OnLightmapLoadedByTime.
void Scene::TranslateLightMap(int32_t iFrom, int32_t iTransToLightMapIdx, int32_t transType, int32_t iLightTransTime) {
    (void)iLightTransTime;  // the manager keeps the transition's time
    InstallChangeCallback();
    const int32_t iTo = iTransToLightMapIdx;
    if (iTo == CurTimeLightMapIdx || !ValidIndex(iTo)) return;
    // Set before the loads start, because the arrival checks and the table fill read the set at
    // this index.
    CurTimeLightMapIdx = iTo;
    CurTransType = static_cast<PrefabLightMapData::TransType>(transType);
    FromTimeLightMapIdx = iFrom;
    // The names are copied first, so the loop holds no position inside LoadedLightMap while
    // resources are being loaded.
    std::vector<std::string> names;
    for (const auto& pair : LoadedLightMap) names.push_back(pair.Key);
    for (const std::string& name : names) {
        LightMapSettingData& data = *LoadedLightMap.Find(name);
        if (!data.EntityInfo) continue;
        auto entry = ResInfosResource::GetResInfo(LightMapResName(name, iTo), false);
        // A block with no set for this time is skipped; its empty slot does not hold up
        // AllLightMapLoaded.
        if (!entry) continue;
        std::weak_ptr<Scene> self = weak_from_this();
        auto res = ResourceManagerFactory::LoadResource(entry, [self](Resource& loaded) {
            if (auto scene = self.lock()) scene->OnLightmapLoadedByTime(loaded);
        });
        auto& slot = data.LightMapRes[static_cast<size_t>(iTo)];
        if (!slot) {
            slot = std::move(res);
            data.CurLightMapIdx = iTo;
        } else {
            DebugCustom::LogWarning("已经存在对应的光照:" + IntToString(iTo));
            // The slot keeps its own reference; the extra one would never
            // be given back.
            if (res) ResourceManagerFactory::UnLoadResource(res);
        }
    }
}

// Called for each arriving set, but goes on only when the sets of the current time are all in, so
// blocks change together and not one by one.
void Scene::OnLightmapLoadedByTime(Resource& res) {
    const auto* lightMap = dynamic_cast<const LightMapResource*>(&res);
    if (!lightMap || !lightMap->m_Tex || !AllLightMapLoaded()) return;
    InstallChangeCallback();
    DoTranslateLightMap(false);
    LightMapLoaded = true;
}

// Blocks without a resource count as loaded, and so does the whole scene when the time index is
// out of range; otherwise the change would wait for something that was never requested.
bool Scene::AllLightMapLoaded() const {
    if (!ValidIndex(CurTimeLightMapIdx)) return true;
    for (const auto& pair : LoadedLightMap) {
        const auto& res = pair.Value.LightMapRes[static_cast<size_t>(CurTimeLightMapIdx)];
        if (res && !res->IsLoaded()) return false;
    }
    return true;
}

// Chooses between blending and setting directly, then applies the choice to the current block. In
// a room it sets directly. Outside it blends while a transition runs, or when TransLight asks for
// it and the previous call was not in a room, so stepping out of a room normally switches without
// a blend.
void Scene::DoTranslateLightMap(bool TransLight) {
    const auto& manager = SceneManager::GetInstance();
    bool room = false;
    if (manager.InRoom) {
        CurTransType = PrefabLightMapData::eTransType_DirectSetLightMap;
        room = true;
    } else {
        const bool running = RealNow() - manager.LightTransStartTime < static_cast<float>(manager.LightTransTime);
        CurTransType = running || (TransLight && !bLastInRoom) ? PrefabLightMapData::eTransType_TransLight
                                                               : PrefabLightMapData::eTransType_DirectSetLightMap;
    }
    // Stored only now, because the choice above needs the value from the previous call.
    bLastInRoom = room;
    for (const auto& pair : LoadedLightMap) {
        platform::GameObject* object = BlockObject(pair.Value);
        auto* component = object ? object->GetComponent<PrefabLightMapData>() : nullptr;
        if (!component) continue;
        // Switched off for every block first and on again for the current one alone, so a block
        // that was just left stops driving a blend.
        component->enabled = false;
        if (pair.Key != CurSceneBlockName) continue;
        component->enabled = true;
        platform::Transform* light = SceneManager::FindBakeDirLight();
        // Rooms use set 0 at any time of day. CurTimeLightMapIdx itself is not changed, so the
        // outdoor time is still known on leaving.
        const int32_t target = room ? 0 : CurTimeLightMapIdx;
        // These start empty for each call and stay so when GetLerpLightMap finds no complete pair.
        std::shared_ptr<platform::Texture2D> from, to, mask;
        pair.Value.GetLerpLightMap(FromTimeLightMapIdx, target, from, to, mask);
        component->TranslateLightMap(target, light, CurTransType, from, to, mask, manager.LightTransTime,
                                     manager.LightTransStartTime);
    }
}

// Each slot is emptied after its release, so a second call does not give the same resource back
// twice.
void Scene::UnLoadLightMaps(LightMapSettingData& data) {
    for (auto& res : data.LightMapRes) {
        if (res) ResourceManagerFactory::UnLoadResource(res);
        res.reset();
    }
}

void Scene::UnLoadOtherLayerMapRes(LightMapSettingData& data) const {
    if (!ValidIndex(CurTimeLightMapIdx)) return;
    const auto* kept = TexturesOf(data.LightMapRes[static_cast<size_t>(CurTimeLightMapIdx)]);
    // While the current set has no textures the others are kept, so a block does not lose its
    // older light maps before the new ones are there.
    if (!kept || kept->empty()) return;
    for (int32_t i = 0; i < LightMapSuitCount; ++i) {
        if (i == CurTimeLightMapIdx) continue;
        auto& res = data.LightMapRes[static_cast<size_t>(i)];
        if (res) ResourceManagerFactory::UnLoadResource(res);
        res.reset();
    }
}

// The sets are released one by one before the list is cleared: clearing alone would drop the
// pointers without giving the resources back to the resource manager.
void Scene::UnLoadAllLightMaps() {
    std::vector<std::string> names;
    for (const auto& pair : LoadedLightMap) names.push_back(pair.Key);
    for (const std::string& name : names) UnLoadLightMaps(*LoadedLightMap.Find(name));
    LoadedLightMap.Clear();
}

}  // namespace tolvane
