#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/CsvExWrapper.h"
#include "platform/KeyedHash.h"
#include "resources/ResInfo.h"

namespace tolvane {

// The catalogue as a CSV table ("Assets/Config/ResInfo.csv"), read and
// written by the map-generation and editor tools. Columns: id, name, size,
// version, url, type word, cache flags, extra, fake url.
class CsvAllResInfo : public CsvExWrapper {
public:
    static constexpr const char* kFileName = "Assets/Config/ResInfo.csv";

    // Empties the rows, the name map and the list.
    void Clear() override;

    std::unordered_map<std::string, std::shared_ptr<ResInfo>, platform::TextHash> m_mapNameResInfo;
    std::vector<std::shared_ptr<ResInfo>> m_lstResinfo;

    std::string GetTypeName() const override { return "tolvane.CsvAllResInfo"; }

protected:
    void _Load() override;
    void _Save() override;
};

}  // namespace tolvane
