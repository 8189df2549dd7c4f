#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// One cached store receipt: what the server has not confirmed yet.
struct CheckInfo {
    std::string m_strDetail;  // the receipt
    int32_t m_iServerID = 0;  // the server the receipt belongs to
    std::string m_PlayerName;
};

}  // namespace tolvane
