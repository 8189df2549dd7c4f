/*
 * Writes and reads the header ahead of a block's data, copies block identity and checks element
 * counts. The header's writer and reader must keep one order, name then version, since the stream
 * marks no fields.
 */
#include "core/DataBlock.h"

#include <algorithm>
#include <optional>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

bool DataBlock::WriteBlockHeader(StreamWrapper& stream) {
    stream.WriteString(m_strBlockType);
    stream.WriteUInt(m_uVersion);
    return true;
}

void DataBlock::CloneTo(const DataBlock* k) {
    if (!k) return;
    m_strBlockType = k->m_strBlockType;
    m_eBlockType = k->m_eBlockType;
    m_uVersion = k->m_uVersion;
    m_pCreate = k->m_pCreate;
}

bool DataBlock::ReadBlockHeader(StreamWrapper& stream, DataBlock& header) {
    // DataBlockFile reuses one header for all blocks, so a failed read must not leave the previous
    // name.
    header.m_strBlockType.clear();
    if (stream.GetRest() < StreamWrapper::s_IntSize) return false;
    std::optional<std::string> name;
    if (!stream.ReadString(name)) return false;
    // Returns before the int that DataBlockFile writes after "end"; the header keeps its earlier
    // version.
    if (!name || *name == "end") {
        if (name) header.m_strBlockType = *name;
        return true;
    }
    header.m_strBlockType = std::move(*name);
    uint32_t version = 0;
    if (stream.ReadUInt(version) < StreamWrapper::s_UIntSize) return false;
    header.m_uVersion = version;
    return true;
}

bool DataBlock::ReadCount(StreamWrapper& stream, int32_t elementBytes, int32_t& count) {
    // Stays zero unless the check passes.
    count = 0;
    int32_t value = 0;
    if (stream.ReadInt(value) < StreamWrapper::s_IntSize) {
        DebugCustom::LogError("DataBlock: the data ends inside a count");
        return false;
    }
    const int64_t rest = stream.GetRest();
    // Multiplied in 64 bits so a huge count cannot wrap: 5 elements of 8 bytes need 40, so 36 left
    // fails.
    if (value < 0 || static_cast<int64_t>(value) * std::max(elementBytes, 1) > rest) {
        DebugCustom::LogError("DataBlock: count " + IntToString(value) + " does not fit the " + IntToString(rest) +
                              " bytes left");
        return false;
    }
    count = value;
    return true;
}

}  // namespace tolvane
