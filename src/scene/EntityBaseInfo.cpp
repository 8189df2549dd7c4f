/*
 * Turns an entity record into a flat run of bytes and back. Nothing in the stream names a field,
 * so Save and Load must go through the same fields in the same order; a new field means changing
 * both, and kMinStreamSize with them.
 */
#include "scene/EntityBaseInfo.h"

#include <optional>

#include "core/DataBlock.h"
#include "core/DebugCustom.h"

namespace tolvane {

void EntityBaseInfo::Save(StreamWrapper& stream) const {
    stream.WriteVector3(m_vPos);
    stream.WriteVector3(m_vScale);
    stream.WriteVector4(m_vRotate);
    stream.WriteInt(m_nLmCount);
    for (int32_t i = 0; i < m_nLmCount; ++i) {
        const auto at = static_cast<size_t>(i);
        stream.WriteString(at < m_strLmName.size() ? std::string_view(m_strLmName[at]) : std::string_view());
        stream.WriteVector4(at < m_vLmScale.size() ? m_vLmScale[at] : platform::Vector4{});
        stream.WriteInt(at < m_nLm.size() ? m_nLm[at] : 0);
    }
    stream.WriteBool(m_bStatic);
    stream.WriteBool(m_bLightMap);
    stream.WriteBool(m_bCastShadow);
    stream.WriteBool(m_bReceShadow);
    stream.WriteUInt(m_nResID);
    stream.WriteString(m_strName);
    stream.WriteInt(m_eResType);
    stream.WriteInt(ilayer);
    stream.WriteVector3(m_vSize);
    stream.WriteVector3(m_vCenter);
}

bool EntityBaseInfo::Load(StreamWrapper& stream) {
    // The 88 bytes are 12 + 12 + 16 + 4 up to the light-map count, 4 flags of 1 byte, 4 each for
    // resource id, empty name, type and layer, then 12 + 12. A shorter rest fails here, before any
    // field is changed.
    if (stream.GetRest() < kMinStreamSize) {
        DebugCustom::LogError("EntityBaseInfo: the data ends inside a record");
        return false;
    }
    stream.ReadVector3(m_vPos);
    stream.ReadVector3(m_vScale);
    stream.ReadVector4(m_vRotate);
    int32_t count = 0;
    if (!DataBlock::ReadCount(stream, kMinLightMapEntrySize, count)) return false;
    m_nLmCount = count;
    // Old entries are wiped and the three arrays get the same length, so the loop can index them
    // all by i.
    m_strLmName.assign(static_cast<size_t>(count), std::string());
    m_vLmScale.assign(static_cast<size_t>(count), platform::Vector4{});
    m_nLm.assign(static_cast<size_t>(count), 0);
    std::optional<std::string> text;
    for (size_t i = 0; i < static_cast<size_t>(count); ++i) {
        if (!stream.ReadString(text)) return false;
        m_strLmName[i] = text.value_or(std::string());
        stream.ReadVector4(m_vLmScale[i]);
        stream.ReadInt(m_nLm[i]);
    }
    stream.ReadBool(m_bStatic);
    stream.ReadBool(m_bLightMap);
    stream.ReadBool(m_bCastShadow);
    stream.ReadBool(m_bReceShadow);
    stream.ReadUInt(m_nResID);
    if (!stream.ReadString(text)) return false;
    m_strName = text.value_or(std::string());
    int32_t resType = eRT_UnKnown;
    stream.ReadInt(resType);
    m_eResType = static_cast<ResType>(resType);
    stream.ReadInt(ilayer);
    stream.ReadVector3(m_vSize);
    // Names and light-map entries can make a record longer than the minimum checked above. The
    // result of this last read therefore stands for the earlier fixed-size reads, whose results
    // are not looked at.
    const bool complete = stream.ReadVector3(m_vCenter) == StreamWrapper::s_FloatSize;
    m_bound = platform::Bounds(m_vCenter, m_vSize);
    if (!complete) {
        DebugCustom::LogError("EntityBaseInfo: the data ends inside a record");
        return false;
    }
    return true;
}

}  // namespace tolvane
