#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace tolvane {

// A payload that the server sends in numbered chunks: the character data
// before it is decompressed, and the server list. The announced length is
// outside input: one of 0 or less, or above the caller's limit, is refused
// before anything is allocated.
class CClientData {
public:
    // The longest character data accepted (what the decompressor takes).
    static constexpr int64_t kMaxLength = 4 * 1024 * 1024;

    // Drops the bytes; index -1, both lengths 0.
    void Clear();
    // Stores chunk nIndex of data announced as nTotal bytes long (nTotal is
    // read from chunk 0 only). Chunk 0 starts the transfer over: it allocates
    // the buffer and fixes the length, when that is 1 to nLimit bytes (else
    // logged, and the buffer stays as it was). A later chunk is taken only
    // when it follows the last one stored (a repeated or out-of-order chunk
    // is dropped) and fits what is left (else logged). True when the chunk
    // was stored.
    bool AddChunk(int32_t nIndex, int64_t nTotal, std::span<const uint8_t> bytes, int64_t nLimit = kMaxLength);
    bool IsComplete() const { return byServerData && nCurLength == nMaxLength; }
    bool HasData() const { return byServerData.has_value() && !byServerData->empty(); }

    int64_t nMaxLength = 0;  // announced by chunk 0
    int64_t nCurLength = 0;  // stored so far
    int32_t m_nIndex = -1;   // the last chunk stored; -1 for none
    std::optional<std::vector<uint8_t>> byServerData;
};

}  // namespace tolvane
