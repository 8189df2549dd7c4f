/*
 * Keeps the extension blocks by name, first one stored winning, for the loader that fills it and
 * the verifier that reads it.
 */
#include "resources/UtilitesExtendData.h"

#include "core/DebugCustom.h"

namespace tolvane {

bool UtilitesExtendData::AddBytes(const std::string& name, std::vector<uint8_t> bytes) {
    if (s_assetDatas.Find(name)) return false;
    s_assetDatas.Add(name, std::move(bytes));
    return true;
}

// Returns a copy, so the caller's block outlives a later RemoveBytes, unlike the pointer from
// FindBytes.
std::optional<std::vector<uint8_t>> UtilitesExtendData::ReadBytes(const std::string& name) const {
    if (const auto* found = s_assetDatas.Find(name)) return *found;
    DebugCustom::LogError("Not Find " + name);
    return std::nullopt;
}

const std::vector<uint8_t>* UtilitesExtendData::FindBytes(const std::string& name) const {
    return s_assetDatas.Find(name);
}

void UtilitesExtendData::RemoveBytes(const std::string& name) {
    if (s_assetDatas.Find(name)) s_assetDatas.Remove(name);
}

template class StaticInstance<UtilitesExtendData>;

}  // namespace tolvane
