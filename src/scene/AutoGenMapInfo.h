#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Quaternion.h"
#include "platform/Texture2D.h"
#include "scene/GeneratedMapSettings.h"

namespace tolvane {

class Resource;

// The fog and ambient settings of a generated map; the same fields and
// defaults as a scene file's render settings.
struct RenderSettingInfo {
    int32_t m_nTerrainLightIndex = -1;
    platform::Color m_colorAmbientLight = platform::Color::clear;
    float m_fFlareStrength = 0.0f;
    bool m_bFog = false;
    platform::Color m_FogColor = platform::Color::clear;
    float m_fFogDensity = 0.0f;
    float m_fFogEndDistance = 0.0f;
    uint16_t m_fogMode = 0;  // the engine's fog mode number
    float m_fFogStartDistance = 0.0f;
    float m_fHaloStrength = 0.0f;
};

// A saved light with its shadow settings, as a scene file's lights and
// shadow blocks hold them.
struct LightInfo {
    struct LightData {
        platform::Quaternion m_quat{0.0f, 0.0f, 0.0f, 0.0f};
        platform::Color m_Color = platform::Color::clear;
        float m_fIntensity = 0.0f;
        uint32_t m_uCookie = 0;
        uint32_t m_uCookieSize = 10;
        int32_t m_uCullMask = 0;
        uint32_t m_uLightMode = 2;  // the engine's light render mode number
    };
    struct ShadowData {
        uint16_t m_uShadowMode = 1;  // the engine's shadow kind number
        float m_fShadowStrength = 0.3f;
        float m_fShadowBias = 0.05f;
        float m_fSoftness = 4.0f;
        float m_fSoftnessFade = 1.0f;
    };

    std::shared_ptr<LightData> lightData;
    std::shared_ptr<ShadowData> shadowData;

    // Keeps a directional light's settings (false for any other kind, and
    // nothing changes).
    bool SaveLight(const platform::Light& light);
};

class AutoGenMapInfo;
using CallbackMapinfoLoade =
    std::function<void(AutoGenMapInfo* info, const std::vector<std::shared_ptr<platform::Texture2D>>* textures)>;

// The settings of one generated-map kind (its name): the generator
// settings, the lights, fog and ambient, and the ground texture, which the
// asset loads before it calls the scene back.
class AutoGenMapInfo : public std::enable_shared_from_this<AutoGenMapInfo> {
public:
    // The main light's layers on a generated map: 0, 4, 8 to 13, 15, 19, 29
    // and 30.
    static constexpr int32_t kMainLightCullingMask = 0x6008BF11;

    AutoGenMapInfo() = default;
    AutoGenMapInfo(const AutoGenMapInfo&) = delete;
    AutoGenMapInfo& operator=(const AutoGenMapInfo&) = delete;

    // Loads the ground texture; the callback is called with it once it has
    // arrived, after the lights and render settings were applied.
    void ApplyMapMeshData(CallbackMapinfoLoade callback);
    void ApplyTexture();
    void OnTextureLoaded(Resource& res);
    // The first saved light onto the game's main light.
    void ApplyLight() const;
    void ApplyRenderring() const;

    std::string name;
    std::shared_ptr<RenderSettingInfo> m_RenderInfo = std::make_shared<RenderSettingInfo>();
    int32_t m_iLayerTextureResID = -1;
    std::vector<LightInfo> m_lightData;
    std::shared_ptr<AutoSceneCfgInfo> m_autoSceneCfgInfo = std::make_shared<AutoSceneCfgInfo>();
    CallbackMapinfoLoade m_callback;
    std::shared_ptr<Resource> m_resLightMap;
};

// On the cave generator's object: the settings of every generated-map kind.
// The package carries them on its generator object (the object resource
// named like the object), as a bundle record of their own kind:
//
//   90 AutoSceneMapInfos: int32 n, n x asset: string name, int32 ground
//      texture resource id; render settings: int32 terrain light index,
//      colour ambient, float flare, uint8 fog, colour fog, float density,
//      float end, int32 mode, float start, float halo; int32 lights, per
//      light: rotation, colour, float intensity, uint32 cookie, uint32
//      cookie size, int32 culling mask, uint32 render mode, int32 shadow
//      kind, float strength, bias, softness, softness fade; the generator
//      settings: int32 width, int32 border, float square, float fill,
//      int32 walkable expansion, id lists of the models and of the ground
//      decorations, int32 groups and an id list each, a float list of
//      height thresholds, uint8 room dungeon, int32 wall set, string wall
//      resource, int32 size x, y, int32 rooms, float hallway rate
//
// A colour or rotation is four floats, a list an int32 count and its items.
class AutoSceneMapInfos : public platform::Component {
public:
    static constexpr uint8_t kBundleKind = 90;
    // Adds the record kind to the bundle format (idempotent): the game at
    // start-up, the content tool before it writes the package.
    static void RegisterBundleKind();

    // The assets are shared, not copied: they are the same settings.
    std::unique_ptr<platform::Component> Clone() const override;

    // The first asset of that name, or null.
    std::shared_ptr<AutoGenMapInfo> GetAutoGenMapInfo(const std::string& strName) const;

    std::vector<std::shared_ptr<AutoGenMapInfo>> m_AutoGenMapInfo;
};

}  // namespace tolvane
