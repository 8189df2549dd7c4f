#include "account/LoginNet.h"

#include <vector>

#include "core/GlobleConfig.h"

namespace tolvane {

void LoginNet::SetLoginParameter(const std::string& strParameter) {
    std::vector<std::string> fields(1);
    for (const char c : strParameter) {
        if (c == GlobleConfig::m_cSplitSymbol_Part) fields.emplace_back();
        else fields.back().push_back(c);
    }
    if (fields.size() != 5) return;
    m_Parameter = {fields[0], fields[1], fields[2], fields[3], fields[4]};
    m_bHasParameter = true;
}

}  // namespace tolvane
