#pragma once

#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace tolvane {

// The pairs of a server switch list "index*value|index*value": pieces apart
// at GlobleConfig::m_cSplitSymbol_Part, the two numbers of a piece at
// m_cSplitSymbol_VarLink. A piece without exactly two fields is skipped. A
// field that is not a decimal integer ends the list there (logged with
// strWho): the pairs before it are kept.
std::vector<std::pair<int32_t, int32_t>> SplitControlPairs(std::string_view strText, std::string_view strWho);

}  // namespace tolvane
