#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/DataBlock.h"
#include "platform/Color.h"
#include "platform/Quaternion.h"
#include "platform/Vector2.h"
#include "platform/Vector3.h"
#include "scene/EntityBaseInfo.h"

namespace tolvane {

// The blocks of a scene configuration other than the terrain grids. Each
// writes and reads its fields in declaration order. A fixed-size block whose
// data is cut short reads nothing and answers false (logged), so a damaged
// file stops at that block instead of reading zeros into the following ones.

// Base of the light records: 36 bytes.
class LightData : public DataBlock {
public:
    static constexpr int32_t kSize = 36;
    using DataBlock::DataBlock;

    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    platform::Color m_Color = platform::Color::clear;
    float m_fIntensity = 0.0f;
    uint32_t m_uCookie = 0;
    uint32_t m_uCookieSize = 10;
    int32_t m_uCullMask = 0;
    uint32_t m_uLightMode = 2;  // the engine's light render mode number

protected:
    void ReadLight(StreamWrapper& stream);
    void WriteLight(StreamWrapper& stream) const;
};

// Block "lights": the scene's directional light, with its local rotation.
// 52 bytes.
class DirectionLightData : public LightData {
public:
    static constexpr int32_t kSize = 52;
    using LightData::LightData;

    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    platform::Quaternion m_quat{0.0f, 0.0f, 0.0f, 0.0f};
};

// A point light's record (no block of its own): range and position. 52 bytes.
class PointLightData : public LightData {
public:
    static constexpr int32_t kSize = 52;
    using LightData::LightData;

    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    float m_fRance = 10.0f;
    platform::Vector3 m_vPos;
};

// Block "shadow": 18 bytes.
class ShadowData : public DataBlock {
public:
    static constexpr int32_t kSize = 18;
    using DataBlock::DataBlock;

    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    uint16_t m_uShadowMode = 1;  // the engine's shadow kind number
    float m_fShadowStrength = 0.3f;
    float m_fShadowBias = 0.05f;
    float m_fSoftness = 4.0f;
    float m_fSoftnessFade = 1.0f;
};

// Block "cameradata": the camera, post effects and the character shading
// colours that the material registry copies into character materials.
// 125 bytes.
class CamBlendSkyBoxData : public DataBlock {
public:
    static constexpr int32_t kSize = 125;
    using DataBlock::DataBlock;

    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    float m_fFov = 45.0f;
    float m_fFar = 60.0f;
    float m_fNear = 1.0f;
    int32_t m_nCullingMask = 0;
    float m_fBlurSepred = 1.5f;
    float m_fUseAlphaMask = 0.5f;
    float m_fBloomIntensity = 1.0f;
    float m_fBloomThreshhold = 0.5f;
    int32_t m_nBlurInterations = 2;
    bool m_bBlendMode = false;
    platform::Color m_colBGColor{0.0f, 0.0f, 0.0f, 1.0f};
    platform::Color MainColor{0.0f, 0.0f, 0.0f, 1.0f};
    platform::Color RimColor{0.0f, 0.0f, 0.0f, 1.0f};
    float fPower = 0.0f;
    platform::Color ShadowColor{0.0f, 0.0f, 0.0f, 1.0f};
    platform::Color HighLightColor{0.0f, 0.0f, 0.0f, 1.0f};
    float fCutOff = 0.0f;
};

// Block "entityList": the scene's static entities, with the bone-model ones
// in a list of their own.
//
// The writer stores both lists, the main list first: the reader sorts every
// bone-typed record into the bone list, so a configuration read and written
// again keeps all its records (the bone list is not lost on rewrite).
class EntityInfoListData : public DataBlock {
public:
    using EntityList = std::vector<std::shared_ptr<EntityBaseInfo>>;
    using DataBlock::DataBlock;

    // Appends to what the lists hold. False (logged) for a count the data
    // cannot hold or a damaged record; the records before it stay.
    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    EntityList& GetListEntity() { return m_ListAllEntityBaseInfo; }
    EntityList& GetListBoneEntity() { return m_ListAllBoneEntityBaseInfo; }

    EntityList m_ListAllEntityBaseInfo;
    EntityList m_ListAllBoneEntityBaseInfo;
};

// Block "rendersetting": fog and ambient light. 59 bytes.
class RenderSettingData : public DataBlock {
public:
    static constexpr int32_t kSize = 59;
    using DataBlock::DataBlock;

    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    int32_t m_nTerrainLightIndex = -1;  // stored, not applied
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

// One map point of a scene: 13 bytes.
struct MapPoint {
    static constexpr int32_t kSize = 13;
    platform::Vector2 vCenter;
    uint8_t type = 0;
    int32_t index = 0;
};

// Block "mapPoint": the scene's map points, in order. The list is shared
// with whoever the configuration applied it to.
class MapPointData : public DataBlock {
public:
    using DataBlock::DataBlock;

    // Appends the points read. False (logged) for a count the data cannot
    // hold.
    bool ReadBlockData(StreamWrapper& stream) override;
    bool WriteBlockData(StreamWrapper& stream) override;

    std::shared_ptr<std::vector<MapPoint>> ListPoints = std::make_shared<std::vector<MapPoint>>();
};

}  // namespace tolvane
