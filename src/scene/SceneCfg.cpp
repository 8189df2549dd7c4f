/*
 * Builds a scene configuration from typed data blocks and copies their values into the engine's
 * camera, light and global render settings. RegBlockFactories has to run first, because the
 * constructor makes its default blocks through the shared factory manager. ReadFromBytes then
 * fills the blocks, and the Apply methods fetch them through the typed getters and skip a block
 * that is not there.
 */
#include "scene/SceneCfg.h"

#include <span>

#include "core/DataBlockFactoryManager.h"
#include "core/DebugCustom.h"
#include "core/StreamWrapper.h"
#include "platform/RenderSettings.h"

namespace tolvane {

namespace {

DataBlockFactoryManager* Creator() { return &DataBlockFactoryManager::GetInstance(); }

template <class T>
std::shared_ptr<DataBlock> MakeBlock(int32_t code) {
    return std::make_shared<T>(strDBType::Name(code), code, Creator());
}

// The registration order of the scene manager.
constexpr int32_t kFactoryCodes[] = {eDB_Lights,        eDB_Shadow, eDB_CameraData, eDB_EntityList,
                                     eDB_RenderSetting, eDB_Block,  eDB_Heights,    eDB_MapPoint};

// Each code in kFactoryCodes has a case here, so registration does not pass a null factory. A new
// block kind needs both an entry in that list and a case.
CreateBlock FactoryOf(int32_t code) {
    switch (code) {
        case eDB_Lights: return &SceneCfg::CreateDLightDataBlock;
        case eDB_Shadow: return &SceneCfg::CreateShadowDataBlock;
        case eDB_CameraData: return &SceneCfg::CreateCameraDataBlock;
        case eDB_EntityList: return &SceneCfg::CreateEntityListDataBlock;
        case eDB_RenderSetting: return &SceneCfg::CreateRenderSettingDataBlock;
        case eDB_Block: return &SceneCfg::CreateBlockDataBlock;
        case eDB_Heights: return &SceneCfg::CreateHeightsDataBlock;
        case eDB_MapPoint: return &SceneCfg::CreateMapPointBlock;
        default: return nullptr;
    }
}

}  // namespace

SceneCfg::SceneCfg(std::string strName) : DataBlockFile(std::move(strName), kFileType, eDB_MaxData, Creator()) {
    // The two zeros are the grid extras, which these six factories ignore. Heights and block are
    // left to the caller, who knows their size.
    for (int32_t code : {eDB_CameraData, eDB_Shadow, eDB_Lights, eDB_EntityList, eDB_RenderSetting, eDB_MapPoint})
        CreateDataBlock(code, 0, 0);
}

std::shared_ptr<SceneCfg> SceneCfg::ReadFromBytes(const std::vector<uint8_t>& bytes) {
    auto cfg = std::make_shared<SceneCfg>();
    // The stream takes a span of writable bytes, so the const input is copied. The copy is
    // declared before the stream and so outlives it.
    std::vector<uint8_t> copy = bytes;
    StreamWrapper stream{std::span<uint8_t>(copy)};
    cfg->Initialize(stream);
    return cfg;
}

float SceneCfg::InterpolTerrainHeight(float x, float z) const {
    const TerrainHeightData* heights = GetTerrainHeightData();
    return heights ? heights->InterpolTerrainHeight(x, z) : 0.0f;
}

// In these getters the dynamic_cast gives null both for a null block and for one of another class,
// so callers test the result before use.
DirectionLightData* SceneCfg::GetDirLightData() const { return Block<DirectionLightData>(eDB_Lights); }
ShadowData* SceneCfg::GetShadowData() const { return Block<ShadowData>(eDB_Shadow); }
CamBlendSkyBoxData* SceneCfg::GetCamBlendSkyBoxData() const { return Block<CamBlendSkyBoxData>(eDB_CameraData); }
EntityInfoListData* SceneCfg::GetEntityInfoListModel() const { return Block<EntityInfoListData>(eDB_EntityList); }
RenderSettingData* SceneCfg::GetRenderSettingBoxData() const { return Block<RenderSettingData>(eDB_RenderSetting); }
TerrainHeightData* SceneCfg::GetTerrainHeightData() const { return Block<TerrainHeightData>(eDB_Heights); }
TerrainBlockData* SceneCfg::GetBlockData() const { return Block<TerrainBlockData>(eDB_Block); }
MapPointData* SceneCfg::GetMapPointDataBlock() const { return Block<MapPointData>(eDB_MapPoint); }

void SceneCfg::ApplyData(platform::Camera* camera, platform::Light* light) const {
    if (!camera || !light) return;
    if (const CamBlendSkyBoxData* cam = GetCamBlendSkyBoxData()) {
        const auto main = platform::Camera::main();
        platform::Camera& clip = main ? *main : *camera;
        clip.nearClipPlane = cam->m_fNear;
        clip.farClipPlane = cam->m_fFar;
        // The planes are already set at this point; a narrow range is reported, not corrected.
        // Near 1 and far 60 differ by 59 and pass, near 1 and far 1.05 log the error, and so does
        // a far plane below the near one.
        if (cam->m_fFar - cam->m_fNear < 0.1f) DebugCustom::LogError("Camera Far - Near < 0.1f");
        camera->backgroundColor = platform::Color{0.0f, 0.0f, 0.0f, 1.0f};
    }
    if (const ShadowData* shadow = GetShadowData()) {
        light->shadowBias = shadow->m_fShadowBias;
        // The block holds the engine's own number, so a cast is the whole conversion. The two
        // softness fields are not applied here.
        light->shadows = static_cast<platform::LightShadows>(shadow->m_uShadowMode);
        light->shadowStrength = shadow->m_fShadowStrength;
    }
    if (const DirectionLightData* dir = GetDirLightData()) {
        light->intensity = dir->m_fIntensity;
        light->renderMode = static_cast<platform::LightRenderMode>(dir->m_uLightMode);
        light->gameObject().transform().rotation = dir->m_quat;  // the light is a root object
        light->color = dir->m_Color;
        // A fixed mask for the main light; the block's own m_uCullMask does not reach the light.
        light->cullingMask = kMainLightCullingMask;
    }
}

void SceneCfg::ApplyRenderSetting() const {
    const RenderSettingData* rs = GetRenderSettingBoxData();
    // RenderSettings is global state, so without the block the values set earlier stay in force.
    if (!rs) return;
    using platform::RenderSettings;
    RenderSettings::fog = rs->m_bFog;
    RenderSettings::ambientLight = rs->m_colorAmbientLight;
    RenderSettings::fogColor = rs->m_FogColor;
    RenderSettings::fogDensity = rs->m_fFogDensity;
    RenderSettings::fogEndDistance = rs->m_fFogEndDistance;
    RenderSettings::fogStartDistance = rs->m_fFogStartDistance;
    RenderSettings::flareStrength = rs->m_fFlareStrength;
    RenderSettings::haloStrength = rs->m_fHaloStrength;
    RenderSettings::fogMode = static_cast<platform::FogMode>(rs->m_fogMode);
}

void SceneCfg::ApplyMapPoint(std::shared_ptr<std::vector<MapPoint>>& points) const {
    // Without the block the caller's pointer is left as it was. With it, points a later read
    // appends show up in the caller's list too.
    if (const MapPointData* block = GetMapPointDataBlock()) points = block->ListPoints;
}

std::shared_ptr<DataBlock> SceneCfg::CreateDLightDataBlock(int32_t, int32_t) {
    return MakeBlock<DirectionLightData>(eDB_Lights);
}
std::shared_ptr<DataBlock> SceneCfg::CreateShadowDataBlock(int32_t, int32_t) {
    return MakeBlock<ShadowData>(eDB_Shadow);
}
std::shared_ptr<DataBlock> SceneCfg::CreateCameraDataBlock(int32_t, int32_t) {
    return MakeBlock<CamBlendSkyBoxData>(eDB_CameraData);
}
std::shared_ptr<DataBlock> SceneCfg::CreateEntityListDataBlock(int32_t, int32_t) {
    return MakeBlock<EntityInfoListData>(eDB_EntityList);
}
std::shared_ptr<DataBlock> SceneCfg::CreateRenderSettingDataBlock(int32_t, int32_t) {
    return MakeBlock<RenderSettingData>(eDB_RenderSetting);
}
std::shared_ptr<DataBlock> SceneCfg::CreateBlockDataBlock(int32_t uExr1, int32_t uExr2) {
    return std::make_shared<TerrainBlockData>(Creator(), uExr1, uExr2);
}
std::shared_ptr<DataBlock> SceneCfg::CreateHeightsDataBlock(int32_t uExr1, int32_t uExr2) {
    return std::make_shared<TerrainHeightData>(Creator(), uExr1, uExr2);
}
std::shared_ptr<DataBlock> SceneCfg::CreateMapPointBlock(int32_t, int32_t) {
    return MakeBlock<MapPointData>(eDB_MapPoint);
}

void SceneCfg::RegBlockFactories() {
    auto& mgr = DataBlockFactoryManager::GetInstance();
    for (int32_t code : kFactoryCodes) mgr.RegEntityFactory(strDBType::Name(code), code, FactoryOf(code));
}

void SceneCfg::UnRegBlockFactories() {
    auto& mgr = DataBlockFactoryManager::GetInstance();
    // Walks the same list with the same names and codes as RegBlockFactories, so a kind added
    // there is also taken away here.
    for (int32_t code : kFactoryCodes) mgr.UnRegEntityFactory(strDBType::Name(code), code);
}

}  // namespace tolvane
