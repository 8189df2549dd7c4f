#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/Quaternion.h"
#include "platform/Routine.h"
#include "platform/SceneComponents.h"
#include "platform/Texture2D.h"
#include "platform/Vector4.h"

namespace tolvane {

class EntityBaseInfo;

using ChangeLightMapCallBack = std::function<void()>;

// On a scene block's object: the block's light-mapped renderers and
// terrains, and the move from one time-of-day lighting to another. The
// scene's baked directional light is turned toward the configured light of
// the target time with timed tweens, the shadow distance rises and falls
// again, and the two light maps are blended into a mixed light map in ten
// steps. The component lives on the block's object; destroying it stops
// its tweens and its blend.
class PrefabLightMapData : public platform::Component {
public:
    enum TransType : int32_t {
        eTransType_DirectSetLightMap = 0,
        eTransType_TransLight = 1,
        eTransType_TransAll = 2,
    };

    struct RendererInfo {
        // Components below the block's own object, which lives as long as
        // this component.
        platform::Renderer* renderer = nullptr;
        int32_t lightmapIndex = 0;
        platform::Vector4 lightmapOffsetScale;
        platform::Terrain* terrain = nullptr;
        // The renderer's place among the mesh renderers below the block
        // (hierarchy order), -1 for none: what a copy or a loaded block
        // finds its own renderer by.
        int32_t rendererOrdinal = -1;
        // The same for a terrain of the block, among its terrains. A terrain
        // outside the block has none: a copy or a loaded block cannot find
        // it, so its record goes with neither.
        int32_t terrainOrdinal = -1;
    };

    // The light that defines one light-map index: colour, intensity,
    // culling mask and rotation.
    struct TransConfig {
        platform::LightHandle DirectLight;
    };

    static constexpr const char* ROTATE_TRANS = "ROTATE_TRANS";
    static constexpr const char* COLOR_TRANS = "COLOR_TRANS";
    static constexpr const char* INTENSITY_TRANS = "INTENSITY_TRANS";
    static constexpr const char* SHADOWDISTANCE_TRANS = "SHADOWDISTANCE_TRANS";
    static constexpr const char* SHADOWDISTANCE_TRANS_TOZERO = "SHADOWDISTANCE_TRANS_TOZERO";
    // The UI layers (20 and 26) never reach the baked light.
    static constexpr int32_t kUiLayersMask = (1 << 20) | (1 << 26);

    PrefabLightMapData() = default;
    PrefabLightMapData(const PrefabLightMapData&) = delete;
    PrefabLightMapData& operator=(const PrefabLightMapData&) = delete;
    ~PrefabLightMapData() override;

    // A copy carries the authored part: the renderer records (found again
    // among the copy's own renderers), the timings and the configured lights
    // (lights of its own with the same settings).
    std::unique_ptr<platform::Component> Clone() const override;

    // Makes the configured light of one index a light of the component's
    // own, on an object of that name turned to `rotation`.
    platform::Light& SetConfiguredLight(int32_t index, const std::string& name, platform::Quaternion rotation);

    // One handler for every block; the scene installs its own.
    static void SetChangeLightMapCallBack(ChangeLightMapCallBack callback);
    static const ChangeLightMapCallBack& GetChangeLightMapCallBack();
    static void Reset();

    // Records the block's mesh renderers (when the record lists exactly one
    // light-map entry per renderer) and then the given terrains (those of
    // the block with their place among its terrains).
    void SaveLightmap(const EntityBaseInfo& info, int32_t staticFlags, const std::vector<platform::Terrain*>& terrains);
    void SetMeshLightmapInfo(int32_t iIndex);
    // Shows the change to index iTo in the way `type` says; time is the
    // running transition's length in seconds (-1: none), startTime its
    // start in real seconds since start-up.
    void TranslateLightMap(int32_t iTo, platform::Transform* light, int32_t type,
                           std::shared_ptr<platform::Texture2D> fromLightMap,
                           std::shared_ptr<platform::Texture2D> toLightMap,
                           std::shared_ptr<platform::Texture2D> shadowMask, int32_t time, float startTime);
    void StartTransLight(int32_t time, float startTime);
    void StartTransShadowDistance();
    void LerpLightmap(std::shared_ptr<platform::Texture2D> fromLightMap,
                      std::shared_ptr<platform::Texture2D> toLightMap, std::shared_ptr<platform::Texture2D> shadowMask);
    void SetLightMapTransation(std::vector<platform::Color> from, std::vector<platform::Color> to);
    void StartLerpLightmap();
    void DoWork();
    // One blend step without the waits; stops its repeating call once the
    // last step is done.
    void Lerping();
    // The per-frame check: a finished blend is stopped and its pixels let go.
    void Update();

    void IntensityValueUpdate(float value);
    void ShadowDistanceValueUpdate(float value);
    void ShadowDistanceComplete();
    void ShadowDistanceValueUpdateToZero(float value);
    void ShadowDistanceCompleteToZero();

    bool isLerpingLightMap() const;
    const std::shared_ptr<platform::Texture2D>& GetMixedLightMapTex() const { return MixedLightMap; }

    bool enabled = true;
    std::vector<RendererInfo> m_RendererInfo;
    float LightTransTime = 5.0f;
    float ShadowMaskTransTime = 5.0f;
    float ShadowMaskTransTime1 = 10.0f;
    std::array<TransConfig, 4> TimeTransConfigs;
    float ShadowDistanceMax = 65.0f;
    int32_t ToLightMapIdx = 0;
    std::weak_ptr<platform::GameObject> TargetTransDirLight;
    std::vector<platform::Color> fromPixels;
    std::vector<platform::Color> toPixels;
    std::vector<platform::Color> mixedPixels;
    bool LerpLightMap = false;
    platform::RoutineHandle transEnum;
    platform::RoutineHandle lerpingInvoke;
    std::shared_ptr<platform::Texture2D> MixedLightMap;
    std::shared_ptr<platform::Texture2D> ShadowMask;
    int32_t LightMapLerpTimes = 10;
    float LightMapLerpInterval = 0.1f;
    int32_t iCurTime = 0;

    platform::Light* ConfiguredLight(int32_t index) const;

private:
    // Points records that know their renderer only by its place at the
    // renderers below the block.
    void BindRenderers();

    std::vector<std::shared_ptr<platform::GameObject>> m_ownLights;
    void ShowMixed();
    void StopBlend();
    void FinishBlend();
    platform::Routine LerpRoutine();
};

// The pixel blend done on a worker thread: the worker reads the source and
// target pixels and the blend value and writes the mixed pixels, then sets
// Finished (release); the main thread reads nothing of them before it sees
// Finished (acquire). The object must outlive the routine LightMapSet
// returns.
class LightMapTransation {
public:
    LightMapTransation(std::vector<platform::Color> from, std::vector<platform::Color> to);
    ~LightMapTransation();
    LightMapTransation(const LightMapTransation&) = delete;
    LightMapTransation& operator=(const LightMapTransation&) = delete;

    void DoWork();
    // Blends on a worker, waits for it frame by frame, then shows the mixed
    // texture as the only light-map entry. Only entry index 0 is supported.
    platform::Routine LightMapSet(float value, std::shared_ptr<platform::Texture2D> mixed,
                                  std::shared_ptr<platform::Texture2D> shadowMask, int32_t index);
    bool IsFinished() const { return Finished.load(std::memory_order_acquire); }

    std::vector<platform::Color> fromPixels;
    std::vector<platform::Color> toPixels;
    std::vector<platform::Color> mixedPixels;
    float LerpValue = 0.0f;

private:
    std::atomic<bool> Finished{false};
    struct Worker;
    std::unique_ptr<Worker> m_worker;
};

}  // namespace tolvane
