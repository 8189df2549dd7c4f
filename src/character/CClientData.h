#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolvane {

// The receive buffer of character data that the server sends in numbered
// chunks before it is decompressed. The announced length is outside input:
// one of 0 or less, or above kMaxLength, is refused before anything is
// allocated.
class CClientData {
public:
    static constexpr int64_t kMaxLength = 4 * 1024 * 1024;

    // Drops the bytes; index -1, both lengths 0.
    void Clear();
    // Stores chunk nIndex of data announced as nTotal bytes long. Only the
    // chunk after the last one stored is taken (chunk 0 allocates the buffer
    // and fixes the length), and only when it fits what is left; false
    // (logged) otherwise, with the buffer as it was.
    bool AddChunk(int32_t nIndex, int64_t nTotal, std::span<const uint8_t> bytes);
    bool IsComplete() const { return byServerData && nCurLength == nMaxLength; }
    bool HasData() const { return byServerData.has_value() && !byServerData->empty(); }

    int64_t nMaxLength = 0;
    int64_t nCurLength = 0;
    int32_t m_nIndex = -1;
    std::optional<std::vector<uint8_t>> byServerData;
};

}  // namespace tolvane
