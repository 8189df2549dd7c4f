/*
 * Assembles numbered chunks into one buffer of the announced length. Chunk 0 sizes the buffer,
 * later chunks are appended at nCurLength, and Clear has to run before a new transfer can start.
 */
#include "character/CClientData.h"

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

bool CClientData::AddChunk(int32_t nIndex, int64_t nTotal, std::span<const uint8_t> bytes) {
    // After Clear m_nIndex is -1, so only chunk 0 fits; a repeated or skipped chunk is refused.
    if (nIndex != m_nIndex + 1) {
        DebugCustom::LogError("CClientData: chunk " + IntToString(nIndex) + " does not follow chunk " +
                              IntToString(m_nIndex));
        return false;
    }
    if (nIndex == 0) {
        if (nTotal <= 0 || nTotal > kMaxLength) {
            DebugCustom::LogError("CClientData: announced length " + IntToString(nTotal) + " is outside 1 to " +
                                  IntToString(kMaxLength));
            return false;
        }
        nMaxLength = nTotal;
        nCurLength = 0;
        byServerData.emplace(static_cast<size_t>(nTotal));
    }
    // With 100 bytes announced and 60 stored, a chunk of 40 completes the data and one of 41 is
    // refused.
    if (!byServerData || static_cast<int64_t>(bytes.size()) > nMaxLength - nCurLength) {
        DebugCustom::LogError("CClientData: chunk " + IntToString(nIndex) + " of " + IntToString(bytes.size()) +
                              " bytes does not fit the " + IntToString(nMaxLength - nCurLength) + " bytes left");
        // The buffer was allocated just above for this refused chunk, so it is dropped again.
        if (nIndex == 0) Clear();
        return false;
    }
    std::copy(bytes.begin(), bytes.end(), byServerData->begin() + nCurLength);
    nCurLength += static_cast<int64_t>(bytes.size());
    m_nIndex = nIndex;
    return true;
}

}  // namespace tolvane
