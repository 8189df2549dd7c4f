/*
 * Turns the scene blocks into bytes and back, as a bare run of fields without tags. Each reader
 * therefore has to mirror its writer in order and width, and a field added to a fixed-size block
 * also changes its kSize. Fixed-size blocks test the bytes left before touching a field, while the
 * two list blocks read a checked count and append their records. The writers here answer true in
 * every case.
 */
#include "scene/SceneCfgBlocks.h"

#include <string>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

// Whether the fixed-size data of a block is all there.
bool HasBytes(StreamWrapper& stream, int32_t size, const DataBlock& block) {
    if (stream.GetRest() >= size) return true;
    DebugCustom::LogError("SceneCfg: block " + block.m_strBlockType + " needs " + IntToString(size) +
                          " bytes, the data ends first");
    return false;
}

}  // namespace

// Does no length check itself: each caller has tested its own kSize first. The 36 bytes are a
// colour of 16 and five fields of 4.
void LightData::ReadLight(StreamWrapper& stream) {
    stream.ReadColor(m_Color);
    stream.ReadFloat(m_fIntensity);
    stream.ReadUInt(m_uCookie);
    stream.ReadUInt(m_uCookieSize);
    stream.ReadInt(m_uCullMask);
    stream.ReadUInt(m_uLightMode);
}

void LightData::WriteLight(StreamWrapper& stream) const {
    stream.WriteColor(m_Color);
    stream.WriteFloat(m_fIntensity);
    stream.WriteUInt(m_uCookie);
    stream.WriteUInt(m_uCookieSize);
    stream.WriteInt(m_uCullMask);
    stream.WriteUInt(m_uLightMode);
}

bool LightData::ReadBlockData(StreamWrapper& stream) {
    if (!HasBytes(stream, kSize, *this)) return false;
    ReadLight(stream);
    return true;
}

bool LightData::WriteBlockData(StreamWrapper& stream) {
    WriteLight(stream);
    return true;
}

bool DirectionLightData::ReadBlockData(StreamWrapper& stream) {
    // kSize is this class's 52, which hides the base's 36. Testing the whole record up front
    // matters: with 40 bytes left the light part would fit and the rotation would not, and the
    // block would end up half read.
    if (!HasBytes(stream, kSize, *this)) return false;
    ReadLight(stream);
    stream.ReadVector4(m_quat);
    return true;
}

bool DirectionLightData::WriteBlockData(StreamWrapper& stream) {
    WriteLight(stream);
    stream.WriteVector4(m_quat);
    return true;
}

bool PointLightData::ReadBlockData(StreamWrapper& stream) {
    if (!HasBytes(stream, kSize, *this)) return false;
    ReadLight(stream);
    // The tail is 4 bytes of range and 12 of position, as long as the directional light's
    // rotation, so the size does not tell the two records apart.
    stream.ReadFloat(m_fRance);
    stream.ReadVector3(m_vPos);
    return true;
}

bool PointLightData::WriteBlockData(StreamWrapper& stream) {
    WriteLight(stream);
    stream.WriteFloat(m_fRance);
    stream.WriteVector3(m_vPos);
    return true;
}

bool ShadowData::ReadBlockData(StreamWrapper& stream) {
    if (!HasBytes(stream, kSize, *this)) return false;
    stream.ReadUShort(m_uShadowMode);
    stream.ReadFloat(m_fShadowStrength);
    stream.ReadFloat(m_fShadowBias);
    stream.ReadFloat(m_fSoftness);
    stream.ReadFloat(m_fSoftnessFade);
    return true;
}

bool ShadowData::WriteBlockData(StreamWrapper& stream) {
    stream.WriteUShort(m_uShadowMode);
    stream.WriteFloat(m_fShadowStrength);
    stream.WriteFloat(m_fShadowBias);
    stream.WriteFloat(m_fSoftness);
    stream.WriteFloat(m_fSoftnessFade);
    return true;
}

bool CamBlendSkyBoxData::ReadBlockData(StreamWrapper& stream) {
    // The 125 bytes are nine 4-byte fields, one byte for the bool, five colours of 16 and the two
    // floats fPower and fCutOff: 36 + 1 + 80 + 8.
    if (!HasBytes(stream, kSize, *this)) return false;
    stream.ReadFloat(m_fFov);
    stream.ReadFloat(m_fFar);
    stream.ReadFloat(m_fNear);
    stream.ReadInt(m_nCullingMask);
    stream.ReadFloat(m_fBlurSepred);
    stream.ReadFloat(m_fUseAlphaMask);
    stream.ReadFloat(m_fBloomIntensity);
    stream.ReadFloat(m_fBloomThreshhold);
    stream.ReadInt(m_nBlurInterations);
    stream.ReadBool(m_bBlendMode);
    stream.ReadColor(m_colBGColor);
    stream.ReadColor(MainColor);
    stream.ReadColor(RimColor);
    stream.ReadFloat(fPower);
    stream.ReadColor(ShadowColor);
    stream.ReadColor(HighLightColor);
    stream.ReadFloat(fCutOff);
    return true;
}

bool CamBlendSkyBoxData::WriteBlockData(StreamWrapper& stream) {
    stream.WriteFloat(m_fFov);
    stream.WriteFloat(m_fFar);
    stream.WriteFloat(m_fNear);
    stream.WriteInt(m_nCullingMask);
    stream.WriteFloat(m_fBlurSepred);
    stream.WriteFloat(m_fUseAlphaMask);
    stream.WriteFloat(m_fBloomIntensity);
    stream.WriteFloat(m_fBloomThreshhold);
    stream.WriteInt(m_nBlurInterations);
    stream.WriteBool(m_bBlendMode);
    stream.WriteColor(m_colBGColor);
    stream.WriteColor(MainColor);
    stream.WriteColor(RimColor);
    stream.WriteFloat(fPower);
    stream.WriteColor(ShadowColor);
    stream.WriteColor(HighLightColor);
    stream.WriteFloat(fCutOff);
    return true;
}

bool EntityInfoListData::ReadBlockData(StreamWrapper& stream) {
    int32_t count = 0;
    // The count is tested against the smallest record, so a count that passes can still run out of
    // data; that is why each Load is checked too.
    if (!ReadCount(stream, EntityBaseInfo::kMinStreamSize, count)) return false;
    for (int32_t i = 0; i < count; ++i) {
        auto info = std::make_shared<EntityBaseInfo>();
        if (!info->Load(stream)) return false;
        // The type is known only after Load, so the list is chosen here. Order within each list is
        // that of the file.
        auto& list =
            info->m_eResType == EntityBaseInfo::kResTypeBone ? m_ListAllBoneEntityBaseInfo : m_ListAllEntityBaseInfo;
        list.push_back(std::move(info));
    }
    return true;
}

// Records of the two kinds that were mixed in the file come out grouped: main A, bone B, main C is
// written as A, C, B.
bool EntityInfoListData::WriteBlockData(StreamWrapper& stream) {
    const size_t count = m_ListAllEntityBaseInfo.size() + m_ListAllBoneEntityBaseInfo.size();
    stream.WriteInt(static_cast<int32_t>(count));
    // Written for a null entry, which the count includes. Skipping the entry would leave fewer
    // records than announced, and a reader would take the bytes that follow for a record.
    const EntityBaseInfo empty;
    for (const EntityList* list : {&m_ListAllEntityBaseInfo, &m_ListAllBoneEntityBaseInfo})
        for (const auto& info : *list) (info ? *info : empty).Save(stream);
    return true;
}

bool RenderSettingData::ReadBlockData(StreamWrapper& stream) {
    if (!HasBytes(stream, kSize, *this)) return false;
    stream.ReadInt(m_nTerrainLightIndex);
    stream.ReadColor(m_colorAmbientLight);
    stream.ReadFloat(m_fFlareStrength);
    stream.ReadBool(m_bFog);
    stream.ReadColor(m_FogColor);
    stream.ReadFloat(m_fFogDensity);
    stream.ReadFloat(m_fFogEndDistance);
    stream.ReadUShort(m_fogMode);
    stream.ReadFloat(m_fFogStartDistance);
    stream.ReadFloat(m_fHaloStrength);
    return true;
}

bool RenderSettingData::WriteBlockData(StreamWrapper& stream) {
    stream.WriteInt(m_nTerrainLightIndex);
    stream.WriteColor(m_colorAmbientLight);
    stream.WriteFloat(m_fFlareStrength);
    stream.WriteBool(m_bFog);
    stream.WriteColor(m_FogColor);
    stream.WriteFloat(m_fFogDensity);
    stream.WriteFloat(m_fFogEndDistance);
    stream.WriteUShort(m_fogMode);
    stream.WriteFloat(m_fFogStartDistance);
    stream.WriteFloat(m_fHaloStrength);
    return true;
}

bool MapPointData::ReadBlockData(StreamWrapper& stream) {
    int32_t count = 0;
    // Each point takes exactly 13 bytes (8 + 1 + 4), so a count that passes covers the whole loop:
    // three points need 39 bytes.
    if (!ReadCount(stream, MapPoint::kSize, count)) return false;
    // An existing list is kept rather than replaced, since others may hold it through
    // ApplyMapPoint.
    if (!ListPoints) ListPoints = std::make_shared<std::vector<MapPoint>>();
    ListPoints->reserve(ListPoints->size() + static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        MapPoint point;
        stream.ReadVector2(point.vCenter);
        stream.ReadByte(point.type);
        stream.ReadInt(point.index);
        ListPoints->push_back(point);
    }
    return true;
}

bool MapPointData::WriteBlockData(StreamWrapper& stream) {
    // A null list is written like an empty one: a count of 0 and nothing after it.
    const size_t count = ListPoints ? ListPoints->size() : 0;
    stream.WriteInt(static_cast<int32_t>(count));
    if (!ListPoints) return true;
    for (const MapPoint& point : *ListPoints) {
        stream.WriteVector2(point.vCenter);
        stream.WriteByte(point.type);
        stream.WriteInt(point.index);
    }
    return true;
}

}  // namespace tolvane
