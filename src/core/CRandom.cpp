/*
 * Keeps the deck in one vector and deals by moving an index through it, so dealing removes no
 * card.
 */
#include "core/CRandom.h"

#include <utility>

#include "core/Errors.h"
#include "platform/Random.h"

namespace tolvane {

void CRandom::Create(int32_t nSize) {
    Init(nSize);
    for (int32_t i = 0; i < nSize; ++i) listRandom.push_back(i);
    Reset();
}

void CRandom::Init(int32_t nSize) {
    listRandom = {};
    m_nCurr = 0;
    m_nSize = nSize;
}

void CRandom::Reset() {
    const int32_t n = static_cast<int32_t>(listRandom.size());
    auto& random = platform::GetRandomSource();
    for (int32_t index = 0; index < n; ++index) {
        const int32_t j = random.Range(0, n);
        std::swap(listRandom[static_cast<size_t>(index)], listRandom[static_cast<size_t>(j)]);
    }
    m_nCurr = 0;
}

int32_t CRandom::GetRandom() {
    // After Init alone the size is set but the list is empty, which the second test catches.
    if (m_nSize < 1 || static_cast<int32_t>(listRandom.size()) < m_nSize)
        throw InvalidOperationError("CRandom: the deck has no cards to deal");
    // With 3 cards the fourth call reshuffles, so a number can come twice running across passes.
    if (m_nCurr >= m_nSize) Reset();
    return listRandom[static_cast<size_t>(m_nCurr++)];
}

}  // namespace tolvane
