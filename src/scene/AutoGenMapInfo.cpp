/*
 * Captures, applies and stores the settings of generated maps. Applying hangs on the ground
 * texture: ApplyMapMeshData starts the load, and its arrival runs OnTextureLoaded, which sets the
 * main light and the global render settings before it calls the scene back. For storage,
 * AssetFields walks the fields once for either direction, with In or Out deciding whether they are
 * read or written. RegisterBundleKind ties that walk to the bundle format, so it has to run before
 * such a record is handled.
 */
#include "scene/AutoGenMapInfo.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/GlobleConfig.h"
#include "platform/BundleComponentKinds.h"
#include "platform/RenderSettings.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TypedAssetResources.h"

namespace tolvane {

bool LightInfo::SaveLight(const platform::Light& light) {
    if (light.type != platform::LightType::Directional) return false;
    // Fresh parts are built instead of changing the old ones, because copies of a LightInfo share
    // their parts through the pointers. Cookie and softness values are not taken from the light
    // and keep their defaults.
    auto data = std::make_shared<LightData>();
    data->m_Color = light.color;
    data->m_quat = light.hasGameObject() ? light.gameObject().transform().rotation : platform::Quaternion::identity;
    data->m_uLightMode = static_cast<uint32_t>(light.renderMode);
    data->m_uCullMask = light.cullingMask;
    data->m_fIntensity = light.intensity;
    auto shadow = std::make_shared<ShadowData>();
    shadow->m_fShadowBias = light.shadowBias;
    shadow->m_fShadowStrength = light.shadowStrength;
    shadow->m_uShadowMode = static_cast<uint16_t>(light.shadows);
    lightData = std::move(data);
    shadowData = std::move(shadow);
    return true;
}

// When the manager or the resource entry is missing, no load starts: the callback is stored but
// this call does not lead to it, and light and render settings stay unapplied.
void AutoGenMapInfo::ApplyMapMeshData(CallbackMapinfoLoade callback) {
    ApplyTexture();
    // The texture always arrives in a later tick, so the callback is in place.
    m_callback = std::move(callback);
}

void AutoGenMapInfo::ApplyTexture() {
    // The old texture is released first, and the pointer is cleared before the early returns, so a
    // failed start does not leave a handle to an unloaded resource.
    if (m_resLightMap) ResourceManagerFactory::UnLoadResource(m_resLightMap);
    m_resLightMap.reset();
    if (!ResourceManagerFactory::GetManager(eRT_LightMap)) return;
    // The cast through uint32_t keeps a negative id from being sign-extended: -1 is looked up as
    // 4294967295.
    auto entry = ResInfosResource::GetResInfo(static_cast<int64_t>(static_cast<uint32_t>(m_iLayerTextureResID)));
    if (!entry) return;
    // The load holds the asset weakly, so a pending load doesn't keep it alive and a late arrival
    // after its end does nothing. This needs the asset to be owned by a shared_ptr; otherwise the
    // weak pointer is empty from the start.
    std::weak_ptr<AutoGenMapInfo> self = weak_from_this();
    m_resLightMap = ResourceManagerFactory::LoadResource(entry, [self](Resource& res) {
        if (auto info = self.lock()) info->OnTextureLoaded(res);
    });
}

void AutoGenMapInfo::OnTextureLoaded(Resource& res) {
    ApplyLight();
    ApplyRenderring();
    if (!m_callback) return;
    // Stays null when the resource is not a light map or has no textures. The callback is called
    // all the same and has to handle null.
    const std::vector<std::shared_ptr<platform::Texture2D>>* textures = nullptr;
    // Points into the resource's own list, so the callback must not keep the pointer beyond the
    // life of that resource.
    if (auto* lightMap = dynamic_cast<LightMapResource*>(&res); lightMap && lightMap->m_Tex)
        textures = &*lightMap->m_Tex;
    // A copy: the callback may start another load of this asset.
    CallbackMapinfoLoade callback = m_callback;
    callback(this, textures);
}

void AutoGenMapInfo::ApplyLight() const {
    platform::Light* light = GlobleConfig::s_MainLight.Get();
    if (!light || m_lightData.empty()) return;
    // Further saved lights are ignored here. A light that lacks one part leaves the matching
    // values of the main light unchanged.
    const LightInfo& saved = m_lightData.front();
    if (const auto& shadow = saved.shadowData) {
        light->shadowBias = shadow->m_fShadowBias;
        light->shadows = static_cast<platform::LightShadows>(shadow->m_uShadowMode);
        light->shadowStrength = shadow->m_fShadowStrength;
    }
    if (const auto& data = saved.lightData) {
        light->intensity = data->m_fIntensity;
        light->renderMode = static_cast<platform::LightRenderMode>(data->m_uLightMode);
        light->gameObject().transform().rotation = data->m_quat;
        light->color = data->m_Color;
    }
    // The fixed mask applies even when the saved light has its own m_uCullMask, which is stored in
    // the record but not used here.
    light->cullingMask = kMainLightCullingMask;
}

void AutoGenMapInfo::ApplyRenderring() const {
    if (!m_RenderInfo) return;
    const RenderSettingInfo& rs = *m_RenderInfo;
    using platform::RenderSettings;
    // These are static settings shared by the whole game, so they outlive this asset until
    // something else sets them. m_nTerrainLightIndex is not applied here.
    RenderSettings::fog = rs.m_bFog;
    RenderSettings::ambientLight = rs.m_colorAmbientLight;
    RenderSettings::fogColor = rs.m_FogColor;
    RenderSettings::fogDensity = rs.m_fFogDensity;
    RenderSettings::fogEndDistance = rs.m_fFogEndDistance;
    RenderSettings::fogStartDistance = rs.m_fFogStartDistance;
    RenderSettings::flareStrength = rs.m_fFlareStrength;
    RenderSettings::haloStrength = rs.m_fHaloStrength;
    RenderSettings::fogMode = static_cast<platform::FogMode>(rs.m_fogMode);
}

std::unique_ptr<platform::Component> AutoSceneMapInfos::Clone() const {
    auto copy = std::make_unique<AutoSceneMapInfos>();
    // Copies the list of pointers: adding an asset to one component doesn't show in the other, but
    // editing a shared asset shows in both.
    copy->m_AutoGenMapInfo = m_AutoGenMapInfo;
    return copy;
}

namespace {

using platform::BundleOut;
using platform::BundleReader;

// One walk over the record serves both directions, so that reading and
// writing cannot drift apart: In fills the fields, Out appends them.
struct In {
    BundleReader& r;
    void I32(int32_t& v, const char* what) { v = r.I32(what); }
    void U32(uint32_t& v, const char* what) { v = r.U32(what); }
    // Takes a full int32 from the record, matching Out::U16, which widens the value; reading two
    // bytes here would shift every field after it.
    void U16(uint16_t& v, const char* what) { v = static_cast<uint16_t>(r.I32(what)); }
    void F32(float& v, const char* what) { v = r.F32(what); }
    void Bool(bool& v, const char* what) { v = r.Bool(what); }
    void Str(std::string& v, const char* what) { v = r.String(what); }
    // Braces fix the evaluation order from left to right, so the four reads land in r, g, b, a.
    // Function-call parentheses would not guarantee that order.
    void Col(platform::Color& v, const char* what) { v = {r.F32(what), r.F32(what), r.F32(what), r.F32(what)}; }
    void Q(platform::Quaternion& v, const char* what) {
        v.x = r.F32(what);
        v.y = r.F32(what);
        v.z = r.F32(what);
        v.w = r.F32(what);
    }
    template <class T, class F>
    void List(std::vector<T>& v, size_t minBytes, const char* what, F&& item) {
        // minBytes is the least space one item takes in the record. A negative count gives an
        // empty list instead of a huge size after the cast.
        const int32_t n = r.Count(minBytes, what);
        v.assign(static_cast<size_t>(std::max(n, 0)), T{});
        for (T& x : v) item(x);
    }
};
// Has the same method names and parameters as In so that the templates below compile with either;
// the field labels and minimum sizes matter to reading alone and are ignored here.
struct Out {
    BundleOut& o;
    void I32(const int32_t& v, const char*) { o.I32(v); }
    void U32(const uint32_t& v, const char*) { o.U32(v); }
    void U16(const uint16_t& v, const char*) { o.I32(v); }
    void F32(const float& v, const char*) { o.F32(v); }
    void Bool(const bool& v, const char*) { o.Bool(v); }
    void Str(const std::string& v, const char*) { o.String(v); }
    void Col(const platform::Color& v, const char*) {
        o.F32(v.r);
        o.F32(v.g);
        o.F32(v.b);
        o.F32(v.a);
    }
    void Q(const platform::Quaternion& v, const char*) {
        o.F32(v.x);
        o.F32(v.y);
        o.F32(v.z);
        o.F32(v.w);
    }
    template <class T, class F>
    void List(const std::vector<T>& v, size_t, const char*, F&& item) {
        o.I32(static_cast<int32_t>(v.size()));
        for (const T& x : v) item(x);
    }
};

template <class Io, class Ids>
void IdList(Io& io, Ids& ids, const char* what) {
    io.List(ids, 4, what, [&](auto& id) { io.I32(id, what); });
}

// The order of these calls is the record's layout: moving, adding or removing one changes what is
// read and written together, and records written before no longer fit. The caller must make sure
// that m_RenderInfo and m_autoSceneCfgInfo are not null.
template <class Io, class Asset>
void AssetFields(Io& io, Asset& a) {
    io.Str(a.name, "settings name");
    io.I32(a.m_iLayerTextureResID, "ground texture");
    auto& rs = *a.m_RenderInfo;
    io.I32(rs.m_nTerrainLightIndex, "terrain light index");
    io.Col(rs.m_colorAmbientLight, "ambient colour");
    io.F32(rs.m_fFlareStrength, "flare strength");
    io.Bool(rs.m_bFog, "fog");
    io.Col(rs.m_FogColor, "fog colour");
    io.F32(rs.m_fFogDensity, "fog density");
    io.F32(rs.m_fFogEndDistance, "fog end");
    io.U16(rs.m_fogMode, "fog mode");
    io.F32(rs.m_fFogStartDistance, "fog start");
    io.F32(rs.m_fHaloStrength, "halo strength");
    // 72 bytes is the exact size of one light: rotation and colour take 32, the five values up to
    // the light mode 20, and the five shadow values 20, as the 16-bit shadow kind is stored in
    // four bytes.
    io.List(a.m_lightData, 72, "lights", [&](auto& light) {
        // List creates lights with null parts, so reading must allocate them before the fields are
        // filled. The check has to be if constexpr, since Out passes the lights as const and the
        // assignments would not compile.
        if constexpr (std::is_same_v<Io, In>) {
            light.lightData = std::make_shared<LightInfo::LightData>();
            light.shadowData = std::make_shared<LightInfo::ShadowData>();
        }
        // A record missing a part is written with that part's defaults.
        LightInfo::LightData noLight;
        LightInfo::ShadowData noShadow;
        // Both branches are lvalues of one type, so this binds to the real part without a copy;
        // with a copy, values read into it would be lost.
        auto& l = light.lightData ? *light.lightData : noLight;
        auto& sh = light.shadowData ? *light.shadowData : noShadow;
        io.Q(l.m_quat, "light rotation");
        io.Col(l.m_Color, "light colour");
        io.F32(l.m_fIntensity, "light intensity");
        io.U32(l.m_uCookie, "light cookie");
        io.U32(l.m_uCookieSize, "light cookie size");
        io.I32(l.m_uCullMask, "light culling mask");
        io.U32(l.m_uLightMode, "light mode");
        io.U16(sh.m_uShadowMode, "shadow kind");
        io.F32(sh.m_fShadowStrength, "shadow strength");
        io.F32(sh.m_fShadowBias, "shadow bias");
        io.F32(sh.m_fSoftness, "shadow softness");
        io.F32(sh.m_fSoftnessFade, "shadow softness fade");
    });
    auto& c = *a.m_autoSceneCfgInfo;
    io.I32(c.m_iWidth, "width");
    io.I32(c.m_iBorderWidth, "border width");
    io.F32(c.m_fSquareWidth, "square width");
    io.F32(c.m_fRandomFillPercent, "fill percent");
    io.I32(c.WalkableGridExpandWidth, "walkable expansion");
    IdList(io, c.m_lstResIDs, "model ids");
    IdList(io, c.GroundResIDs, "ground decoration ids");
    // The minimum is 4 because an empty group still stores its own count.
    io.List(c.BorderGroupResIDs, 4, "decoration groups", [&](auto& group) { IdList(io, group.ResIDs, "group ids"); });
    io.List(c.m_lstHeightCmp, 4, "height thresholds", [&](auto& h) { io.F32(h, "height threshold"); });
    io.Bool(c.Is2DDungeon, "room dungeon");
    io.I32(c.DungeonMapCfgIndex, "wall set");
    io.Str(c.DungeonMapWallResName, "wall resource");
    io.I32(c.MapSize.x, "dungeon size x");
    io.I32(c.MapSize.y, "dungeon size y");
    io.I32(c.RoomCount, "room count");
    io.F32(c.HallwaysRate, "hallway rate");
}

}  // namespace

void AutoSceneMapInfos::RegisterBundleKind() {
    platform::RegisterBundleComponentKind({kBundleKind,
                                           [](BundleReader& r, platform::GameObject& object) {
                                               In in{r};
                                               std::vector<std::shared_ptr<AutoGenMapInfo>> assets;
                                               // An asset is at least its name's count and the fixed fields.
                                               const int32_t n = r.Count(100, "settings assets");
                                               // Reading stops at the first failure, but the
                                               // component is still added with what was gathered,
                                               // including the asset during which the reader
                                               // failed.
                                               for (int32_t i = 0; i < n && r.Ok(); ++i) {
                                                   auto asset = std::make_shared<AutoGenMapInfo>();
                                                   AssetFields(in, *asset);
                                                   assets.push_back(std::move(asset));
                                               }
                                               object.AddComponent<AutoSceneMapInfos>().m_AutoGenMapInfo =
                                                   std::move(assets);
                                           },
                                           [](const platform::GameObject& object, BundleOut& o) {
                                               const auto* infos = object.GetComponent<AutoSceneMapInfos>();
                                               if (!infos) return false;
                                               Out out{o};
                                               // The count includes null entries, so the loop below
                                               // must write one asset for each entry, or the reader
                                               // would run out of step.
                                               o.I32(static_cast<int32_t>(infos->m_AutoGenMapInfo.size()));
                                               for (const auto& asset : infos->m_AutoGenMapInfo) {
                                                   if (asset && asset->m_RenderInfo && asset->m_autoSceneCfgInfo) {
                                                       AssetFields(out, *asset);
                                                       continue;
                                                   }
                                                   // A hollow asset is written as a fresh one of its name.
                                                   AutoGenMapInfo fresh;
                                                   // Keeping the name lets the asset still be found
                                                   // after loading. Its lights, texture id and any part
                                                   // it did have are replaced by defaults; a null entry
                                                   // gets an empty name.
                                                   if (asset) fresh.name = asset->name;
                                                   AssetFields(out, fresh);
                                               }
                                               return true;
                                           }});
}

std::shared_ptr<AutoGenMapInfo> AutoSceneMapInfos::GetAutoGenMapInfo(const std::string& strName) const {
    // Names are compared exactly. With duplicate names, the earlier entry hides the later ones.
    for (const auto& info : m_AutoGenMapInfo)
        if (info && info->name == strName) return info;
    return nullptr;
}

}  // namespace tolvane
