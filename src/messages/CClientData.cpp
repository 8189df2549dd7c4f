/*
 * Assembles a payload from numbered chunks: chunk 0 allocates the whole buffer, and each later
 * chunk is copied in directly behind the bytes already stored.
 */
#include "messages/CClientData.h"

#include <algorithm>
#include <string>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

void CClientData::Clear() {
    byServerData.reset();
    m_nIndex = -1;
    nMaxLength = 0;
    nCurLength = 0;
}

bool CClientData::AddChunk(int32_t nIndex, int64_t nTotal, std::span<const uint8_t> bytes, int64_t nLimit) {
    if (nIndex == 0) {
        if (nTotal <= 0 || nTotal > nLimit) {
            DebugCustom::LogError("CClientData: announced length " + IntToString(nTotal) + " is outside 1 to " +
                                  IntToString(nLimit));
            return false;
        }
        // Resets nCurLength too, so the copy below starts at offset 0 of the new buffer.
        Clear();
        nMaxLength = nTotal;
        byServerData.emplace(static_cast<size_t>(nTotal));
    } else if (!byServerData || nIndex != m_nIndex + 1) {
        return false;  // repeated, out of order, or no transfer under way
    }
    // With 100 bytes announced and 60 stored, a chunk of 50 exceeds the 40 left and is refused.
    if (static_cast<int64_t>(bytes.size()) > nMaxLength - nCurLength) {
        DebugCustom::LogError("CClientData: chunk " + IntToString(nIndex) + " of " + IntToString(bytes.size()) +
                              " bytes does not fit the " + IntToString(nMaxLength - nCurLength) + " bytes left");
        // A refused later chunk keeps the stored bytes and m_nIndex, so the same index can still
        // be taken.
        if (nIndex == 0) Clear();
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), byServerData->begin() + nCurLength);
    nCurLength += static_cast<int64_t>(bytes.size());
    m_nIndex = nIndex;
    return true;
}

}  // namespace tolvane
