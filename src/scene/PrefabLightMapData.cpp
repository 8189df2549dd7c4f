/*
 * Moves a scene block from one baked lighting to another. TranslateLightMap notes the target light
 * and index, then sets the end state at once or starts tweens for colour, rotation, intensity and
 * shadow distance. A full change also blends two light maps on the CPU, step by step in a
 * scheduled routine, and shows the mix as the scene's only light map. Renderers are recorded by
 * their place in the hierarchy, so a copied block can find its own. A second class does a single
 * blend on a worker thread.
 */
#include "scene/PrefabLightMapData.h"

#include <algorithm>
#include <thread>
#include <utility>

#include "core/DebugCustom.h"
#include "platform/Lightmapping.h"
#include "platform/Mathf.h"
#include "platform/ProcessState.h"
#include "platform/RenderSettings.h"
#include "platform/Screen.h"
#include "platform/Time.h"
#include "platform/Tween.h"
#include "scene/EntityBaseInfo.h"

namespace tolvane {

namespace {

ChangeLightMapCallBack& ChangeCallback() {
    static ChangeLightMapCallBack callback;
    return callback;
}

const bool kResetPrefabLightMapData = platform::RegisterProcessReset(&PrefabLightMapData::Reset);

void CallChangeCallback() {
    // A copy: the handler may install another.
    ChangeLightMapCallBack callback = ChangeCallback();
    if (callback) callback();
}

float RealNow() { return platform::Time::GetInstance().realtimeSinceStartup; }

void Blend(const std::vector<platform::Color>& from, const std::vector<platform::Color>& to,
           std::vector<platform::Color>& mixed, float t) {
    const size_t n = std::min(mixed.size(), from.size());
    for (size_t i = 0; i < n; ++i) {
        // A target shorter than the source leaves the rest as it was.
        const platform::Color target = i < to.size() ? to[i] : from[i];
        // Mixes from the untouched source and not from the last mix, so rounding does not build
        // up. With from 0.2, to 0.8 and t 0.5 a channel becomes 0.5.
        mixed[i] = from[i] + (target - from[i]) * t;
    }
}

void ShowSingleLightMap(std::shared_ptr<platform::Texture2D> color, std::shared_ptr<platform::Texture2D> mask) {
    platform::LightmapSettings::lightmapsMode = platform::LightmapsMode::NonDirectional;
    // Replaces the whole table with one entry, so index 0 is the only one that still has a map.
    platform::LightmapSettings::lightmaps = {{std::move(color), nullptr, std::move(mask)}};
}

}  // namespace

PrefabLightMapData::~PrefabLightMapData() {
    // The blend routine and the value tweens hold this pointer, so they are stopped before the
    // members they use are destroyed.
    StopBlend();
    if (lerpingInvoke) platform::RoutineScheduler::GetInstance().Stop(lerpingInvoke);
    platform::Tweens::Stop(this);
}

void PrefabLightMapData::SetChangeLightMapCallBack(ChangeLightMapCallBack callback) {
    ChangeCallback() = std::move(callback);
}

const ChangeLightMapCallBack& PrefabLightMapData::GetChangeLightMapCallBack() { return ChangeCallback(); }

void PrefabLightMapData::Reset() { ChangeCallback() = nullptr; }

void PrefabLightMapData::SaveLightmap(const EntityBaseInfo& info, int32_t staticFlags,
                                      const std::vector<platform::Terrain*>& terrains) {
    (void)staticFlags;
    m_RendererInfo.clear();
    if (hasGameObject()) {
        auto renderers = gameObject().GetComponentsInChildren<platform::MeshRenderer>(true);
        const size_t count = renderers.size();
        // Renderers and light-map entries are paired by position alone, so a missing entry would
        // shift the later pairs. With 3 renderers and a count of 2 no renderer is recorded; the
        // terrains below still are.
        if (info.m_nLmCount > 0 && static_cast<size_t>(info.m_nLmCount) == count && info.m_nLm.size() >= count &&
            info.m_vLmScale.size() >= count) {
            for (size_t i = 0; i < count; ++i)
                m_RendererInfo.push_back(
                    {renderers[i], info.m_nLm[i], info.m_vLmScale[i], nullptr, static_cast<int32_t>(i)});
        }
    }
    std::vector<platform::Terrain*> own;
    if (hasGameObject()) own = gameObject().GetComponentsInChildren<platform::Terrain>(true);
    for (platform::Terrain* terrain : terrains) {
        if (!terrain) continue;
        const auto at = std::find(own.begin(), own.end(), terrain);
        const int32_t ordinal = at == own.end() ? -1 : static_cast<int32_t>(at - own.begin());
        m_RendererInfo.push_back({nullptr, terrain->lightmapIndex, terrain->lightmapScaleOffset, terrain, -1, ordinal});
    }
}

// The copied records carry no pointers, since those would lead to the source block's components;
// BindRenderers fills them in from the ordinals. Pixels, routine handles and a blend in progress
// are not carried over.
std::unique_ptr<platform::Component> PrefabLightMapData::Clone() const {
    auto copy = std::make_unique<PrefabLightMapData>();
    for (const RendererInfo& info : m_RendererInfo)
        if (info.rendererOrdinal >= 0 || info.terrainOrdinal >= 0)
            copy->m_RendererInfo.push_back({nullptr, info.lightmapIndex, info.lightmapOffsetScale, nullptr,
                                            info.rendererOrdinal, info.terrainOrdinal});
    copy->enabled = enabled;
    copy->LightTransTime = LightTransTime;
    copy->ShadowMaskTransTime = ShadowMaskTransTime;
    copy->ShadowMaskTransTime1 = ShadowMaskTransTime1;
    copy->ShadowDistanceMax = ShadowDistanceMax;
    copy->LightMapLerpTimes = LightMapLerpTimes;
    copy->LightMapLerpInterval = LightMapLerpInterval;
    for (size_t i = 0; i < TimeTransConfigs.size(); ++i) {
        const platform::Light* light = TimeTransConfigs[i].DirectLight.Get();
        if (!light) continue;
        const platform::GameObject& object = light->gameObject();
        platform::Light& made =
            copy->SetConfiguredLight(static_cast<int32_t>(i), object.name, object.transform().rotation);
        made.color = light->color;
        made.intensity = light->intensity;
        made.cullingMask = light->cullingMask;
        made.type = light->type;
    }
    return copy;
}

platform::Light& PrefabLightMapData::SetConfiguredLight(int32_t index, const std::string& name,
                                                        platform::Quaternion rotation) {
    auto object = platform::GameObject::Create(name);
    object->transform().rotation = rotation;
    platform::Light& light = object->AddComponent<platform::Light>();
    if (index >= 0 && index < static_cast<int32_t>(TimeTransConfigs.size()))
        TimeTransConfigs[static_cast<size_t>(index)].DirectLight = platform::LightHandle(light);
    // Holding the object here keeps the light alive with the component; an index outside the table
    // just leaves it without a slot.
    m_ownLights.push_back(std::move(object));
    return light;
}

// Each hierarchy search runs at most once per call, and only when a record of that kind lacks its
// pointer. It must use the same argument as SaveLightmap, or the ordinals would count a different
// list.
void PrefabLightMapData::BindRenderers() {
    if (!hasGameObject()) return;
    std::vector<platform::MeshRenderer*> renderers;
    std::vector<platform::Terrain*> terrains;
    bool lookedRenderers = false;
    bool lookedTerrains = false;
    for (RendererInfo& info : m_RendererInfo) {
        if (info.renderer || info.terrain) continue;
        if (info.rendererOrdinal >= 0) {
            if (!lookedRenderers) {
                renderers = gameObject().GetComponentsInChildren<platform::MeshRenderer>(true);
                lookedRenderers = true;
            }
            if (static_cast<size_t>(info.rendererOrdinal) < renderers.size())
                info.renderer = renderers[static_cast<size_t>(info.rendererOrdinal)];
        } else if (info.terrainOrdinal >= 0) {
            if (!lookedTerrains) {
                terrains = gameObject().GetComponentsInChildren<platform::Terrain>(true);
                lookedTerrains = true;
            }
            if (static_cast<size_t>(info.terrainOrdinal) < terrains.size())
                info.terrain = terrains[static_cast<size_t>(info.terrainOrdinal)];
        }
    }
}

// Gives every bound record the same index but its own scale and offset, which select its part of
// the map. Records still without a component are skipped.
void PrefabLightMapData::SetMeshLightmapInfo(int32_t iIndex) {
    BindRenderers();
    for (const RendererInfo& info : m_RendererInfo) {
        if (info.renderer) {
            info.renderer->setLightmapIndex(iIndex);
            info.renderer->setLightmapScaleOffset(info.lightmapOffsetScale);
        } else if (info.terrain) {
            info.terrain->lightmapIndex = iIndex;
            info.terrain->lightmapScaleOffset = info.lightmapOffsetScale;
        }
    }
}

platform::Light* PrefabLightMapData::ConfiguredLight(int32_t index) const {
    if (index < 0 || index >= static_cast<int32_t>(TimeTransConfigs.size())) return nullptr;
    return TimeTransConfigs[static_cast<size_t>(index)].DirectLight.Get();
}

void PrefabLightMapData::TranslateLightMap(int32_t iTo, platform::Transform* light, int32_t type,
                                           std::shared_ptr<platform::Texture2D> fromLightMap,
                                           std::shared_ptr<platform::Texture2D> toLightMap,
                                           std::shared_ptr<platform::Texture2D> shadowMask, int32_t time,
                                           float startTime) {
    if (!light) {
        DebugCustom::LogError("BakeLightsForRender null");
        return;
    }
    TargetTransDirLight = light->gameObject().weak_from_this();
    LerpLightMap = false;
    // Set before the switch, since StartTransLight takes its target index from this field.
    ToLightMapIdx = iTo;
    switch (type) {
        case eTransType_TransAll:
            // The rise in StartTransShadowDistance begins at the current distance, so this has to
            // be set first. With the default settings the distance goes from 20 to 65 in 5
            // seconds, then to 0 in another 10.
            platform::QualitySettings::shadowDistance = 20.0f;
            platform::QualitySettings::shadowmaskMode = platform::ShadowmaskMode::DistanceShadowmask;
            StartTransLight(time, startTime);
            StartTransShadowDistance();
            LerpLightmap(std::move(fromLightMap), std::move(toLightMap), std::move(shadowMask));
            break;
        case eTransType_TransLight:
            StartTransLight(time, startTime);
            CallChangeCallback();
            break;
        case eTransType_DirectSetLightMap: {
            platform::QualitySettings::shadowDistance = 0.0f;
            platform::QualitySettings::shadowmaskMode = platform::ShadowmaskMode::Shadowmask;
            platform::GameObject& baked = light->gameObject();
            if (platform::Light* configured = ConfiguredLight(iTo)) {
                baked.transform().rotation = configured->gameObject().transform().rotation;
                if (auto* bakedLight = baked.GetComponent<platform::Light>()) {
                    bakedLight->color = configured->color;
                    bakedLight->intensity = configured->intensity;
                    bakedLight->cullingMask = configured->cullingMask & ~kUiLayersMask;
                }
            } else {
                DebugCustom::LogError("TimeTransConfigs dirLight null,没有配置光照转换!!!!");
            }
            CallChangeCallback();
            // Colour and rotation tweens from an earlier change run on this object and would go on
            // moving it away from the values just set.
            platform::Tweens::Stop(&baked);
            break;
        }
        default: break;
    }
}

void PrefabLightMapData::StartTransLight(int32_t time, float startTime) {
    auto baked = TargetTransDirLight.lock();
    platform::Light* configured = ConfiguredLight(ToLightMapIdx);
    platform::Light* bakedLight = baked ? baked->GetComponent<platform::Light>() : nullptr;
    if (!configured || !bakedLight) return;
    // A bit mask has no in-between values, so it changes at once. A configured mask of -1 becomes
    // 0xFBEFFFFF, with bits 20 and 26 off.
    bakedLight->cullingMask = configured->cullingMask & ~kUiLayersMask;
    const platform::Quaternion targetRotation = configured->gameObject().transform().rotation;
    float duration = LightTransTime;
    if (time != -1) {
        // A transition already under way goes on from where it stands now.
        platform::Light* origin = ConfiguredLight(ToLightMapIdx == 0 ? 1 : 0);
        const float elapsed = RealNow() - startTime;
        const float total = static_cast<float>(time);
        // With time 10, startTime 100 and now 104, elapsed is 4 and t is 0.4: an intensity going
        // from 1 to 2 is set to 1.4 and the tweens get the remaining 6 seconds. Once elapsed
        // reaches total, or with no origin light, they start from the present values and last
        // LightTransTime.
        if (origin && elapsed < total) {
            const float t = platform::Mathf::Clamp01(elapsed / total);
            bakedLight->color = origin->color + (configured->color - origin->color) * t;
            baked->transform().rotation =
                platform::Quaternion::Slerp(origin->gameObject().transform().rotation, targetRotation, t);
            bakedLight->intensity = origin->intensity + t * (configured->intensity - origin->intensity);
            duration = total - elapsed;
        }
    }
    platform::Tweens::ColorTo(*baked, COLOR_TRANS, configured->color, duration);
    platform::Tweens::RotateTo(*baked, ROTATE_TRANS, targetRotation.eulerAngles(), duration);
    // Starts from the light's own intensity, so the catch-up above must be written first. The
    // tween belongs to the component and ends with it.
    platform::Tweens::ValueTo(this, INTENSITY_TRANS, bakedLight->intensity, configured->intensity, duration,
                              [this](float value) { IntensityValueUpdate(value); });
}

void PrefabLightMapData::StartTransShadowDistance() {
    platform::Tweens::ValueTo(
        this, SHADOWDISTANCE_TRANS, platform::QualitySettings::shadowDistance, ShadowDistanceMax, ShadowMaskTransTime,
        [this](float value) { ShadowDistanceValueUpdate(value); }, [this] { ShadowDistanceComplete(); });
}

void PrefabLightMapData::IntensityValueUpdate(float value) {
    auto baked = TargetTransDirLight.lock();
    if (auto* light = baked ? baked->GetComponent<platform::Light>() : nullptr) light->intensity = value;
}

void PrefabLightMapData::ShadowDistanceValueUpdate(float value) { platform::QualitySettings::shadowDistance = value; }

void PrefabLightMapData::ShadowDistanceComplete() {
    // A blend tells the scene itself when its last step is shown.
    if (!LerpLightMap) CallChangeCallback();
    platform::Tweens::ValueTo(
        this, SHADOWDISTANCE_TRANS_TOZERO, platform::QualitySettings::shadowDistance, 0.0f, ShadowMaskTransTime1,
        [this](float value) { ShadowDistanceValueUpdateToZero(value); }, [this] { ShadowDistanceCompleteToZero(); });
}

void PrefabLightMapData::ShadowDistanceValueUpdateToZero(float value) {
    platform::QualitySettings::shadowDistance = value;
}

void PrefabLightMapData::ShadowDistanceCompleteToZero() {
    // Sets exact zero whatever value the tween last reported, then undoes the DistanceShadowmask
    // mode that TranslateLightMap set for the change.
    platform::QualitySettings::shadowDistance = 0.0f;
    platform::QualitySettings::shadowmaskMode = platform::ShadowmaskMode::Shadowmask;
}

void PrefabLightMapData::LerpLightmap(std::shared_ptr<platform::Texture2D> fromLightMap,
                                      std::shared_ptr<platform::Texture2D> toLightMap,
                                      std::shared_ptr<platform::Texture2D> shadowMask) {
    // With either map missing nothing is touched: the map on show stays, and so does a running
    // blend.
    if (!fromLightMap || !toLightMap) return;
    LerpLightMap = true;
    // GetPixels needs the pixel data in CPU memory, which a texture that is not readable lacks.
    // Such a pair goes straight to the target map without a blend.
    if (fromLightMap->isReadable && toLightMap->isReadable) {
        SetLightMapTransation(fromLightMap->GetPixels(), toLightMap->GetPixels());
        if (!MixedLightMap || MixedLightMap->width() != fromLightMap->width() ||
            MixedLightMap->height() != fromLightMap->height())
            MixedLightMap = std::make_shared<platform::Texture2D>(fromLightMap->width(), fromLightMap->height(),
                                                                  platform::TextureFormat::RGBA32, true);
        ShadowMask = std::move(shadowMask);
        StartLerpLightmap();
        return;
    }
    ShowSingleLightMap(std::move(toLightMap), std::move(shadowMask));
    DebugCustom::LogError((hasGameObject() ? gameObject().name : std::string()) +
                          " lightmap textures are not readable!!!");
}

void PrefabLightMapData::SetLightMapTransation(std::vector<platform::Color> from, std::vector<platform::Color> to) {
    fromPixels = std::move(from);
    toPixels = std::move(to);
    // The mixed array of a light map is large: kept while the size holds.
    if (mixedPixels.size() != fromPixels.size()) mixedPixels.assign(fromPixels.size(), platform::Color{});
}

void PrefabLightMapData::StopBlend() {
    if (transEnum) platform::RoutineScheduler::GetInstance().Stop(transEnum);
    transEnum = {};
}

void PrefabLightMapData::StartLerpLightmap() {
    // Two routines at once would both advance iCurTime and skip steps of the blend.
    StopBlend();
    iCurTime = 0;
    transEnum = platform::RoutineScheduler::GetInstance().Start(LerpRoutine());
}

void PrefabLightMapData::DoWork() {
    // The casts prevent an integer division, which would give 0 until the last step. At step 3 of
    // 10 t is 0.3, so a channel going from 0.2 to 0.8 reaches 0.38; at step 10 the mix equals the
    // target.
    const float t = platform::Mathf::Clamp01(static_cast<float>(iCurTime) / static_cast<float>(LightMapLerpTimes));
    Blend(fromPixels, toPixels, mixedPixels, t);
}

void PrefabLightMapData::ShowMixed() {
    if (!MixedLightMap) return;
    MixedLightMap->SetPixels(mixedPixels);
    MixedLightMap->Apply();
    ShowSingleLightMap(MixedLightMap, ShadowMask);
}

// The step is counted before the blend, so by default the first mix shown has t 0.1 and the tenth
// has t 1. In the frame after the last step Update may end the blend first; both go through
// FinishBlend.
platform::Routine PrefabLightMapData::LerpRoutine() {
    for (;;) {
        co_await platform::WaitSeconds{LightMapLerpInterval};
        ++iCurTime;
        DoWork();
        ShowMixed();
        co_await platform::NextFrame{};
        // Ends itself even on a disabled block, which would otherwise keep
        // writing its mixed map over the scene's table.
        if (iCurTime >= LightMapLerpTimes) {
            FinishBlend();
            co_return;
        }
    }
}

// With ten steps, calls 1 to 10 blend and show; the eleventh finds iCurTime at 10 and stops the
// repeating call.
void PrefabLightMapData::Lerping() {
    if (iCurTime >= LightMapLerpTimes) {
        if (lerpingInvoke) platform::RoutineScheduler::GetInstance().Stop(lerpingInvoke);
        lerpingInvoke = {};
        return;
    }
    ++iCurTime;
    DoWork();
    ShowMixed();
}

void PrefabLightMapData::Update() {
    // The handle test keeps this from firing again once the blend has been ended.
    if (enabled && iCurTime >= LightMapLerpTimes && transEnum) FinishBlend();
}

// The mixed pixels stay for the next blend of the same size, and the mixed texture stays because
// it was the last map put on show.
void PrefabLightMapData::FinishBlend() {
    StopBlend();
    fromPixels = {};
    toPixels = {};
}

bool PrefabLightMapData::isLerpingLightMap() const {
    return transEnum && platform::RoutineScheduler::GetInstance().IsRunning(transEnum);
}

// Defined here so that the header needs no thread include. The destructor must follow it, as
// unique_ptr needs the complete type to delete.
struct LightMapTransation::Worker {
    std::thread thread;
};

// mixedPixels takes its size from the member fromPixels, not from the emptied parameter. That
// relies on fromPixels being declared before it in the class.
LightMapTransation::LightMapTransation(std::vector<platform::Color> from, std::vector<platform::Color> to)
    : fromPixels(std::move(from)), toPixels(std::move(to)), mixedPixels(fromPixels.size()) {}

LightMapTransation::~LightMapTransation() {
    // Destroying a std::thread that is still joinable ends the process, and the worker uses this
    // object's vectors until it returns.
    if (m_worker && m_worker->thread.joinable()) m_worker->thread.join();
}

void LightMapTransation::DoWork() {
    Blend(fromPixels, toPixels, mixedPixels, platform::Mathf::Clamp01(LerpValue));
    // Has to come last: from here on the main thread may read mixedPixels.
    Finished.store(true, std::memory_order_release);
}

// The textures are taken by value, so the coroutine's frame keeps them alive while it waits for
// the worker.
platform::Routine LightMapTransation::LightMapSet(float value, std::shared_ptr<platform::Texture2D> mixed,
                                                  std::shared_ptr<platform::Texture2D> shadowMask, int32_t index) {
    (void)index;
    LerpValue = value;
    Finished.store(false, std::memory_order_relaxed);
    // The next assignment destroys the old Worker, which would terminate the process if its thread
    // were still joinable.
    if (m_worker && m_worker->thread.joinable()) m_worker->thread.join();
    m_worker = std::make_unique<Worker>();
    m_worker->thread = std::thread([this] { DoWork(); });
    while (!IsFinished()) co_await platform::NextFrame{};
    // The worker sets Finished as its last act, so this hardly waits. Afterwards the destructor
    // has nothing left to join.
    m_worker->thread.join();
    if (!mixed) co_return;
    mixed->SetPixels(mixedPixels);
    mixed->Apply();
    ShowSingleLightMap(std::move(mixed), std::move(shadowMask));
}

}  // namespace tolvane
