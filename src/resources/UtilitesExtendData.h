#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// The plain blocks of the extension package, by entry name, for the process.
class UtilitesExtendData : public StaticInstance<UtilitesExtendData> {
public:
    // The first block of a name stays; false when the name was stored already.
    bool AddBytes(const std::string& name, std::vector<uint8_t> bytes);
    // The stored block, or nothing after the error "Not Find " + name.
    std::optional<std::vector<uint8_t>> ReadBytes(const std::string& name) const;
    // The same without the error, for optional blocks.
    const std::vector<uint8_t>* FindBytes(const std::string& name) const;
    void RemoveBytes(const std::string& name);

    DictionaryView<std::string, std::vector<uint8_t>> s_assetDatas;
};

extern template class StaticInstance<UtilitesExtendData>;

}  // namespace tolvane
