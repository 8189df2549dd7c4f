/*
 * Converts scene components to bundle records and back, one read function and one write function
 * per component type, which Register hands to the platform's bundle code. Records carry no field
 * names, so each pair has to agree on the order and type of its fields, and a change on one side
 * needs the same change on the other. A writer returns false without output when the object lacks
 * its component; a reader adds the component and fills it. Lists are stored as a count followed by
 * the entries, and the reading loops stop once the shared reader is no longer Ok, so a failed read
 * can leave a component partly filled.
 */
#include "scene/SceneBundleKinds.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/BundleComponentKinds.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Material.h"
#include "platform/MeshCombiner.h"
#include "platform/Quaternion.h"
#include "platform/SceneComponents.h"
#include "platform/StateMachine.h"
#include "platform/Terrain.h"
#include "scene/AnimationClipManager.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/AreaSearch.h"
#include "scene/CookData.h"
#include "scene/PrefabLightMapData.h"
#include "scene/ShaderManager.h"

namespace tolvane {

namespace {

using platform::BundleOut;
using platform::BundleReader;
using platform::GameObject;

// The smallest record of a list entry: its counts and empty strings.
constexpr size_t kMinMaterialBytes = 12;
// An empty name and a zero byte count, four bytes each. These minimums go to Count, so one must
// shrink or grow with its record: set too high, it would turn away valid short lists.
constexpr size_t kMinTextBytes = 8;
// An empty name and a material count of zero, 4 + 4 bytes.
constexpr size_t kMinCookBytes = 8;
// An empty name and the length as a 32-bit float, 4 + 4 bytes.
constexpr size_t kMinClipBytes = 8;
// Three integers and four floats of four bytes each: 7 * 4 = 28. The record has no strings, so
// this is also its exact size.
constexpr size_t kMinRendererBytes = 28;
// Layer index, empty name, build id and kind: 4 * 4 = 16.
constexpr size_t kMinLayerBytes = 16;
// A state machine is stored as its name alone, so an empty string's length is the whole minimum.
constexpr size_t kMinNameBytes = 4;
// Far above any map: a forged resolution is refused before room is made.
constexpr int32_t kMaxHeightmapResolution = 8193;

// Makes a new material for each record, so a material shared by several lists when written comes
// back as separate objects.
std::shared_ptr<platform::Material> ReadMaterial(BundleReader& in) {
    auto material = std::make_shared<platform::Material>();
    material->name = in.String("material name");
    material->shaderName = in.String("shader name");
    material->renderQueue = in.I32("render queue");
    return material;
}

// A null entry still takes its place in the list, as two empty names and queue -1, which keeps the
// indices of the later entries. It reads back as a material with those values, not as null.
void WriteMaterial(const std::shared_ptr<platform::Material>& material, BundleOut& out) {
    out.String(material ? material->name : std::string());
    out.String(material ? material->shaderName : std::string());
    out.I32(material ? material->renderQueue : -1);
}

// The list format shared by the material holder and the bake results. After a failure the result
// holds the entries read so far, the last of which may be incomplete, so the reader's Ok state
// decides whether it is usable.
std::vector<std::shared_ptr<platform::Material>> ReadMaterials(BundleReader& in) {
    std::vector<std::shared_ptr<platform::Material>> materials;
    const int32_t n = in.Count(kMinMaterialBytes, "material count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) materials.push_back(ReadMaterial(in));
    return materials;
}

void WriteMaterials(const std::vector<std::shared_ptr<platform::Material>>& materials, BundleOut& out) {
    out.I32(static_cast<int32_t>(materials.size()));
    for (const auto& material : materials) WriteMaterial(material, out);
}

void ReadMaterialHolder(BundleReader& in, GameObject& object) {
    object.AddComponent<MaterialHolder>().arrMaterials = ReadMaterials(in);
}

// The false return tells the caller that the object has no such component; an existing component
// with an empty list returns true and writes a count of zero. The other writers keep the same
// distinction.
bool WriteMaterialHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<MaterialHolder>();
    if (!holder) return false;
    WriteMaterials(holder->arrMaterials, out);
    return true;
}

void ReadControllerHolder(BundleReader& in, GameObject& object) {
    auto& holder = object.AddComponent<AnimatorControllerHolder>();
    const int32_t n = in.Count(kMinTextBytes, "controller count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto text = std::make_shared<platform::TextAsset>();
        text->name = in.String("controller name");
        // One byte is the smallest entry here, so the count is measured against the remaining data
        // directly, before the reserve below uses it.
        const int32_t bytes = in.Count(1, "description byte count");
        text->bytes.reserve(static_cast<size_t>(bytes));
        for (int32_t b = 0; b < bytes && in.Ok(); ++b) text->bytes.push_back(in.U8("description byte"));
        holder.m_animatorCtrls.push_back(std::move(text));
    }
}

bool WriteControllerHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<AnimatorControllerHolder>();
    if (!holder) return false;
    out.I32(static_cast<int32_t>(holder->m_animatorCtrls.size()));
    for (const auto& text : holder->m_animatorCtrls) {
        out.String(text ? text->name : std::string());
        // Stands in for the bytes of a null text. It has to be a named object that lives as long
        // as the reference below, which then binds to either vector without copying the bytes.
        const std::vector<uint8_t> none;
        const std::vector<uint8_t>& bytes = text ? text->bytes : none;
        out.I32(static_cast<int32_t>(bytes.size()));
        for (const uint8_t b : bytes) out.U8(b);
    }
    return true;
}

// Each bake result nests a full material list, so its size varies with that list's own count and
// only the minimum can be checked up front.
void ReadCookHolder(BundleReader& in, GameObject& object) {
    auto& holder = object.AddComponent<MeshCookingDataHolder>();
    const int32_t n = in.Count(kMinCookBytes, "bake result count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto result = std::make_shared<platform::MeshBakeResult>();
        result->name = in.String("bake result name");
        result->materials = ReadMaterials(in);
        holder.m_meshCookCtrl.push_back(std::move(result));
    }
}

bool WriteCookHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<MeshCookingDataHolder>();
    if (!holder) return false;
    out.I32(static_cast<int32_t>(holder->m_meshCookCtrl.size()));
    for (const auto& result : holder->m_meshCookCtrl) {
        out.String(result ? result->name : std::string());
        // A null result writes an empty list here, so together with its empty name it takes 8
        // bytes and reads back as a result without materials.
        WriteMaterials(result ? result->materials : std::vector<std::shared_ptr<platform::Material>>{}, out);
    }
    return true;
}

void ReadClipHolder(BundleReader& in, GameObject& object) {
    auto& holder = object.AddComponent<AnimationClipHolder>();
    const int32_t n = in.Count(kMinClipBytes, "clip count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto clip = std::make_shared<AnimationClip>();
        clip->name = in.String("clip name");
        clip->length = in.F32("clip length");
        holder.arrAnimationClips.push_back(std::move(clip));
    }
}

// Null clips are written as an empty name with length 0, so the count above the entries stays
// equal to the number of entries that follow.
bool WriteClipHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<AnimationClipHolder>();
    if (!holder) return false;
    out.I32(static_cast<int32_t>(holder->arrAnimationClips.size()));
    for (const auto& clip : holder->arrAnimationClips) {
        out.String(clip ? clip->name : std::string());
        out.F32(clip ? clip->length : 0.0f);
    }
    return true;
}

void ReadTerrain(BundleReader& in, GameObject& object) {
    platform::Vector3 size;
    size.x = in.F32("terrain width");
    size.y = in.F32("terrain height");
    size.z = in.F32("terrain length");
    const int32_t resolution = in.I32("height-map resolution");
    // Tested only while the reader is still Ok, so a value left by an earlier failed read is not
    // judged. Zero is allowed and stands for a terrain without heights.
    if (in.Ok() && (resolution < 0 || resolution > kMaxHeightmapResolution)) in.Fail("height-map resolution");
    // The map is square, so resolution 3 needs 9 samples and the largest allowed, 8193, needs
    // 67,125,249. A failed read gives 0, which skips the height block.
    const int64_t samples = in.Ok() ? int64_t{resolution} * resolution : 0;
    std::vector<float> heights;
    if (samples > 0) {
        // Checked against the bytes left before anything is made room for.
        const int32_t n = in.Count(4, "height samples");
        // The count is stored although the resolution already implies it, and the two have to
        // agree: resolution 3 with a count of 8 fails the read.
        if (in.Ok() && n != samples) in.Fail("height samples");
        heights.reserve(static_cast<size_t>(in.Ok() ? n : 0));
        for (int32_t i = 0; i < n && in.Ok(); ++i) heights.push_back(in.F32("height"));
    }
    auto data = std::make_shared<platform::TerrainData>(size, 0, 0, 0, 0);
    // The heights are handed over only after a complete read, so the data does not get a
    // resolution with fewer samples than it calls for. For resolution 0 the list is empty.
    if (in.Ok()) data->SetHeights(resolution, std::move(heights));
    object.AddComponent<platform::Terrain>().terrainData = std::move(data);
}

// Missing terrain data is written as a zero size and resolution 0, and comes back as a terrain
// with empty data rather than a null pointer.
bool WriteTerrain(const GameObject& object, BundleOut& out) {
    const auto* terrain = object.GetComponent<platform::Terrain>();
    if (!terrain) return false;
    const platform::TerrainData* data = terrain->terrainData.get();
    out.F32(data ? data->size.x : 0.0f);
    out.F32(data ? data->size.y : 0.0f);
    out.F32(data ? data->size.z : 0.0f);
    const int32_t resolution = data ? data->heightmapResolution() : 0;
    out.I32(resolution);
    // The sample count is left out for resolution 0, matching the reader, which looks for it only
    // when the square of the resolution is above zero. Writing a lone zero count would shift every
    // field after it.
    if (resolution > 0) {
        out.I32(static_cast<int32_t>(data->heights().size()));
        for (const float h : data->heights()) out.F32(h);
    }
    return true;
}

// Restores the blend settings, the renderer records and one optional light per time slot.
// Renderers and terrains are stored as ordinals, not pointers, which is what lets a record point
// at an object inside whichever copy of the block it belongs to.
void ReadLightMapData(BundleReader& in, GameObject& object) {
    auto& data = object.AddComponent<PrefabLightMapData>();
    data.LightTransTime = in.F32("light time");
    data.ShadowMaskTransTime = in.F32("shadow rise time");
    data.ShadowMaskTransTime1 = in.F32("shadow fall time");
    data.ShadowDistanceMax = in.F32("shadow distance");
    data.LightMapLerpTimes = in.I32("blend steps");
    data.LightMapLerpInterval = in.F32("blend interval");
    const int32_t n = in.Count(kMinRendererBytes, "renderer count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        PrefabLightMapData::RendererInfo info;
        info.rendererOrdinal = in.I32("renderer ordinal");
        info.terrainOrdinal = in.I32("terrain ordinal");
        info.lightmapIndex = in.I32("light-map index");
        info.lightmapOffsetScale.x = in.F32("light-map scale x");
        info.lightmapOffsetScale.y = in.F32("light-map scale y");
        info.lightmapOffsetScale.z = in.F32("light-map offset x");
        info.lightmapOffsetScale.w = in.F32("light-map offset y");
        data.m_RendererInfo.push_back(info);
    }
    // The number of slots is not in the data; both sides take it from TimeTransConfigs. Changing
    // that size changes the record layout, so existing data would no longer line up.
    for (int32_t i = 0; i < static_cast<int32_t>(data.TimeTransConfigs.size()) && in.Ok(); ++i) {
        // A slot without a light is this one flag and nothing more, so reading goes straight on to
        // the next slot's flag.
        if (!in.Bool("has light")) continue;
        const std::string name = in.String("light name");
        platform::Color color;
        color.r = in.F32("light colour r");
        color.g = in.F32("light colour g");
        color.b = in.F32("light colour b");
        color.a = in.F32("light colour a");
        const float intensity = in.F32("light intensity");
        const int32_t mask = in.I32("light culling mask");
        platform::Quaternion rotation;
        rotation.x = in.F32("light rotation x");
        rotation.y = in.F32("light rotation y");
        rotation.z = in.F32("light rotation z");
        rotation.w = in.F32("light rotation w");
        // The light is made only once its whole record is in, so a record cut short does not leave
        // a light with half-read values.
        if (!in.Ok()) break;
        // Name and rotation go in at creation because they belong to the object carrying the
        // light; colour, intensity and mask are set on the light component itself.
        platform::Light& light = data.SetConfiguredLight(i, name, rotation);
        light.color = color;
        light.intensity = intensity;
        light.cullingMask = mask;
    }
}

bool WriteLightMapData(const GameObject& object, BundleOut& out) {
    const auto* data = object.GetComponent<PrefabLightMapData>();
    if (!data) return false;
    out.F32(data->LightTransTime);
    out.F32(data->ShadowMaskTransTime);
    out.F32(data->ShadowMaskTransTime1);
    out.F32(data->ShadowDistanceMax);
    out.I32(data->LightMapLerpTimes);
    out.F32(data->LightMapLerpInterval);
    // A record of a terrain outside the block has nothing in the block to
    // point at, and no copy could find it: it is left out (the scene gives
    // its own terrain its index).
    const auto inBlock = [](const PrefabLightMapData::RendererInfo& info) {
        return info.rendererOrdinal >= 0 || info.terrainOrdinal >= 0;
    };
    // The count precedes the records, so they are passed over twice with the same test. With
    // ordinals (0, -1), (-1, -1) and (-1, 2), the middle one is skipped and the count is 2.
    int32_t n = 0;
    for (const auto& info : data->m_RendererInfo) n += inBlock(info) ? 1 : 0;
    out.I32(n);
    for (const auto& info : data->m_RendererInfo) {
        if (!inBlock(info)) continue;
        out.I32(info.rendererOrdinal);
        out.I32(info.terrainOrdinal);
        out.I32(info.lightmapIndex);
        out.F32(info.lightmapOffsetScale.x);
        out.F32(info.lightmapOffsetScale.y);
        out.F32(info.lightmapOffsetScale.z);
        out.F32(info.lightmapOffsetScale.w);
    }
    for (int32_t i = 0; i < static_cast<int32_t>(data->TimeTransConfigs.size()); ++i) {
        // Null means that the slot has no configured light. The flag is written in either case,
        // which keeps the slots in step with the reader's loop.
        const platform::Light* light = data->ConfiguredLight(i);
        out.Bool(light != nullptr);
        if (!light) continue;
        const GameObject& holder = light->gameObject();
        out.String(holder.name);
        out.F32(light->color.r);
        out.F32(light->color.g);
        out.F32(light->color.b);
        out.F32(light->color.a);
        out.F32(light->intensity);
        out.I32(light->cullingMask);
        // Taken from the light's object, as the name is, since the reader passes both to
        // SetConfiguredLight.
        const platform::Quaternion rotation = holder.transform().rotation;
        out.F32(rotation.x);
        out.F32(rotation.y);
        out.F32(rotation.z);
        out.F32(rotation.w);
    }
    return true;
}

// Serves both layer lists of the area search. Their records match except for the name of the kind
// member, so the caller passes a pointer to that member, and what names the list being counted.
template <class Layer>
void ReadLayerNames(BundleReader& in, std::vector<Layer>& layers, ColliderType Layer::*kind, const char* what) {
    const int32_t n = in.Count(kMinLayerBytes, what);
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        Layer layer;
        layer.LayerIndex = in.I32("layer index");
        layer.LayerName = in.String("layer name");
        layer.BuildID = in.I32("layer build id");
        const int32_t type = in.I32("layer kind");
        // Checked as an integer before the cast, so a number outside UnSet to Guide, both ends
        // included, fails the read instead of passing as a ColliderType.
        if (in.Ok() && (type < UnSet || type > Guide)) in.Fail("layer kind");
        layer.*kind = static_cast<ColliderType>(type);
        layers.push_back(std::move(layer));
    }
}

// The field order mirrors ReadLayerNames: index, name, build id, kind. The same member pointer
// must be used for a list on both sides.
template <class Layer>
void WriteLayerNames(const std::vector<Layer>& layers, ColliderType Layer::*kind, BundleOut& out) {
    out.I32(static_cast<int32_t>(layers.size()));
    for (const Layer& layer : layers) {
        out.I32(layer.LayerIndex);
        out.String(layer.LayerName);
        out.I32(layer.BuildID);
        out.I32(layer.*kind);
    }
}

void ReadAreaSearch(BundleReader& in, GameObject& object) {
    auto& search = object.AddComponent<AreaSearch>();
    search.Width = in.I32("area width");
    platform::Vector3 center, extents;
    center.x = in.F32("area centre x");
    center.y = in.F32("area centre y");
    center.z = in.F32("area centre z");
    extents.x = in.F32("area extents x");
    extents.y = in.F32("area extents y");
    extents.z = in.F32("area extents z");
    // The data holds half sizes while the constructor takes the full size, hence the doubling: a
    // stored extent of 5 gives a size of 10 and an extent of 5 again.
    search.Bound = platform::Bounds(center, extents * 2.0f);
    // This flag is not part of the record, so the reader sets it itself for the bounds just
    // restored.
    search.bUpdateBound = true;
    ReadLayerNames(in, search.TerrainLayerNames, &TerrainLayerInfo::EventType, "terrain layer count");
    ReadLayerNames(in, search.ColliderLayerNames, &ColliderAreaData::ContrlType, "area count");
    // Each index is optional on its own. A false flag leaves it unset, while true followed by a
    // count of 0 gives an index that is present but empty, and the writer keeps these two cases
    // apart.
    if (in.Bool("has single-layer index")) {
        const int32_t squares = in.Count(4, "square count");
        std::vector<int32_t> layers;
        layers.reserve(static_cast<size_t>(squares));
        for (int32_t i = 0; i < squares && in.Ok(); ++i) layers.push_back(in.I32("square layer"));
        search.LayerIndex = std::move(layers);
    }
    if (in.Bool("has multi-layer index")) {
        const int32_t lists = in.Count(4, "square list count");
        // One list per square, created up front so that a square without ids keeps its position.
        // The minimum of four bytes per list is that list's own id count.
        std::vector<LayerData> datas(static_cast<size_t>(lists));
        for (LayerData& data : datas) {
            // Leaves the remaining lists empty after a failure instead of asking the reader for
            // further counts.
            if (!in.Ok()) break;
            const int32_t k = in.Count(4, "square id count");
            for (int32_t i = 0; i < k && in.Ok(); ++i) data.Ids.push_back(in.I32("square id"));
        }
        search.LayerDatas = std::move(datas);
    }
}

bool WriteAreaSearch(const GameObject& object, BundleOut& out) {
    const auto* search = object.GetComponent<AreaSearch>();
    if (!search) return false;
    out.I32(search->Width);
    const platform::Bounds& b = search->Bound;
    out.F32(b.center.x);
    out.F32(b.center.y);
    out.F32(b.center.z);
    out.F32(b.extents.x);
    out.F32(b.extents.y);
    out.F32(b.extents.z);
    WriteLayerNames(search->TerrainLayerNames, &TerrainLayerInfo::EventType, out);
    WriteLayerNames(search->ColliderLayerNames, &ColliderAreaData::ContrlType, out);
    out.Bool(search->LayerIndex.has_value());
    if (search->LayerIndex) {
        out.I32(static_cast<int32_t>(search->LayerIndex->size()));
        for (const int32_t layer : *search->LayerIndex) out.I32(layer);
    }
    // Has to follow the single-layer block even when that one is absent, because the reader asks
    // for the two flags in this fixed order.
    out.Bool(search->LayerDatas.has_value());
    if (search->LayerDatas) {
        out.I32(static_cast<int32_t>(search->LayerDatas->size()));
        for (const LayerData& data : *search->LayerDatas) {
            out.I32(static_cast<int32_t>(data.Ids.size()));
            for (const int32_t id : data.Ids) out.I32(id);
        }
    }
    return true;
}

// Only names are stored, so the templates made here carry a name and otherwise their default
// state.
void ReadStateMachinesHolder(BundleReader& in, GameObject& object) {
    auto& holder = object.AddComponent<platform::StateMachinesHolder>();
    const int32_t n = in.Count(kMinNameBytes, "state machine count");
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto machine = std::make_shared<platform::StateMachineTemplate>();
        machine->name = in.String("state machine name");
        holder.m_stateMachines.push_back(std::move(machine));
    }
}

bool WriteStateMachinesHolder(const GameObject& object, BundleOut& out) {
    const auto* holder = object.GetComponent<platform::StateMachinesHolder>();
    if (!holder) return false;
    out.I32(static_cast<int32_t>(holder->m_stateMachines.size()));
    for (const auto& machine : holder->m_stateMachines) out.String(machine ? machine->name : std::string());
    return true;
}

}  // namespace

// Ties each kind constant to its reader and writer. A new component type needs its own constant
// and a pair of functions with these signatures; pairing a reader with another type's writer would
// compile, since the signatures are alike, but the data would not read back.
void SceneBundleKinds::Register() {
    platform::RegisterBundleComponentKind({kMaterialHolder, &ReadMaterialHolder, &WriteMaterialHolder});
    platform::RegisterBundleComponentKind({kAnimatorControllerHolder, &ReadControllerHolder, &WriteControllerHolder});
    platform::RegisterBundleComponentKind({kMeshCookingDataHolder, &ReadCookHolder, &WriteCookHolder});
    platform::RegisterBundleComponentKind({kAnimationClipHolder, &ReadClipHolder, &WriteClipHolder});
    platform::RegisterBundleComponentKind({kTerrain, &ReadTerrain, &WriteTerrain});
    platform::RegisterBundleComponentKind({kPrefabLightMapData, &ReadLightMapData, &WriteLightMapData});
    platform::RegisterBundleComponentKind({kAreaSearch, &ReadAreaSearch, &WriteAreaSearch});
    platform::RegisterBundleComponentKind({kStateMachinesHolder, &ReadStateMachinesHolder, &WriteStateMachinesHolder});
}

}  // namespace tolvane
