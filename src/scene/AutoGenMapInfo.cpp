#include "scene/AutoGenMapInfo.h"

#include <utility>

#include "core/GlobleConfig.h"
#include "platform/RenderSettings.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceManagerFactory.h"
#include "resources/TypedAssetResources.h"

namespace tolvane {

bool LightInfo::SaveLight(const platform::Light& light) {
    if (light.type != platform::LightType::Directional) return false;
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

void AutoGenMapInfo::ApplyMapMeshData(CallbackMapinfoLoade callback) {
    ApplyTexture();
    // The texture always arrives in a later tick, so the callback is in place.
    m_callback = std::move(callback);
}

void AutoGenMapInfo::ApplyTexture() {
    if (m_resLightMap) ResourceManagerFactory::UnLoadResource(m_resLightMap);
    m_resLightMap.reset();
    if (!ResourceManagerFactory::GetManager(eRT_LightMap)) return;
    auto entry = ResInfosResource::GetResInfo(static_cast<int64_t>(static_cast<uint32_t>(m_iLayerTextureResID)));
    if (!entry) return;
    std::weak_ptr<AutoGenMapInfo> self = weak_from_this();
    m_resLightMap = ResourceManagerFactory::LoadResource(entry, [self](Resource& res) {
        if (auto info = self.lock()) info->OnTextureLoaded(res);
    });
}

void AutoGenMapInfo::OnTextureLoaded(Resource& res) {
    ApplyLight();
    ApplyRenderring();
    if (!m_callback) return;
    const std::vector<std::shared_ptr<platform::Texture2D>>* textures = nullptr;
    if (auto* lightMap = dynamic_cast<LightMapResource*>(&res); lightMap && lightMap->m_Tex)
        textures = &*lightMap->m_Tex;
    // A copy: the callback may start another load of this asset.
    CallbackMapinfoLoade callback = m_callback;
    callback(this, textures);
}

void AutoGenMapInfo::ApplyLight() const {
    platform::Light* light = GlobleConfig::s_MainLight.Get();
    if (!light || m_lightData.empty()) return;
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
    light->cullingMask = kMainLightCullingMask;
}

void AutoGenMapInfo::ApplyRenderring() const {
    if (!m_RenderInfo) return;
    const RenderSettingInfo& rs = *m_RenderInfo;
    using platform::RenderSettings;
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

std::shared_ptr<AutoGenMapInfo> AutoSceneMapInfos::GetAutoGenMapInfo(const std::string& strName) const {
    for (const auto& info : m_AutoGenMapInfo)
        if (info && info->name == strName) return info;
    return nullptr;
}

}  // namespace tolvane
