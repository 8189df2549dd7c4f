#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DataBlockFile.h"
#include "platform/Camera.h"
#include "platform/Light.h"
#include "resources/ResourceHooks.h"
#include "scene/SceneCfgBlocks.h"
#include "scene/TerrainBlocks.h"

namespace tolvane {

// The configuration of a scene loaded from resources: a block file of kind
// 0x7FFFFFFF with the scene's light, shadow, camera and shading colours,
// static entities, render settings, map points and, where a writer made them,
// terrain heights and walkability.
//
// Block data carries no length, so a reader must hold every block the file
// holds: the six default blocks, plus heights and block when the reader has
// made them beforehand (CreateDataBlock with the grid size).
class SceneCfg : public DataBlockFile, public ISceneCfg {
public:
    static constexpr int32_t kFileType = 0x7FFFFFFF;
    // The culling mask of the main light: layers 0, 4, 8 to 13, 15, 19, 29,
    // 30 and 31.
    static constexpr int32_t kMainLightCullingMask = static_cast<int32_t>(0xE008BF11u);

    // Makes the default blocks lights, shadow, cameradata, entityList,
    // rendersetting and mapPoint through the registered factories.
    explicit SceneCfg(std::string strName = std::string());

    bool CheckType(int32_t iType) override { return iType == kFileType; }

    // A configuration read from a downloaded file's bytes with an empty name.
    // What the block reader reports is not consulted: a file with missing
    // blocks answers what it has. The resources reach it through
    // ResourceHooks::ReadSceneCfg.
    static std::shared_ptr<SceneCfg> ReadFromBytes(const std::vector<uint8_t>& bytes);

    // The heights block's interpolated height; 0 without that block.
    float InterpolTerrainHeight(float x, float z) const override;

    DirectionLightData* GetDirLightData() const;
    ShadowData* GetShadowData() const;
    CamBlendSkyBoxData* GetCamBlendSkyBoxData() const;
    EntityInfoListData* GetEntityInfoListModel() const;
    RenderSettingData* GetRenderSettingBoxData() const;
    TerrainHeightData* GetTerrainHeightData() const;
    TerrainBlockData* GetBlockData() const;
    MapPointData* GetMapPointDataBlock() const;

    // Applies camera, shadow and light settings to the given camera (its
    // background) and the main camera (its clip distances; the given one
    // when there is no main camera) and to the main light. Nothing without a
    // camera or a light.
    void ApplyData(platform::Camera* camera, platform::Light* light) const;
    // The global fog, ambient, flare and halo settings.
    void ApplyRenderSetting() const;
    // The caller's list becomes this configuration's list (shared, not copied).
    void ApplyMapPoint(std::shared_ptr<std::vector<MapPoint>>& points) const;

    // The block factories, as the scene manager registers them: two integer
    // extras (the grid size in units for heights and block).
    static std::shared_ptr<DataBlock> CreateDLightDataBlock(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateShadowDataBlock(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateCameraDataBlock(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateEntityListDataBlock(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateRenderSettingDataBlock(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateBlockDataBlock(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateHeightsDataBlock(int32_t uExr1, int32_t uExr2);
    static std::shared_ptr<DataBlock> CreateMapPointBlock(int32_t uExr1, int32_t uExr2);

    // Registers the eight factories with the shared factory manager, in the
    // order lights, shadow, cameradata, entityList, rendersetting, block,
    // heights, mapPoint; and takes them away again.
    static void RegBlockFactories();
    static void UnRegBlockFactories();

private:
    template <class T>
    T* Block(int32_t code) const {
        return dynamic_cast<T*>(GetDataBlock(code));
    }
};

}  // namespace tolvane
