#include "features/activities/TournData.h"

namespace tolvane {

void TournData::SetMyTournData(const STournDataServer* pData) {
    if (pData) m_sMyData = *pData;
}

const SArenaHeroInfo* TournData::GetArenaHeroInfoByOnlyID(int64_t lOnlyID) const {
    if (!m_sMyData) return nullptr;
    // An empty slot holds no snapshot to match; a snapshot without a unit
    // (only id 0) matches 0 like any other id.
    for (const auto& slot : m_sMyData->sHeros.sHeroData)
        if (slot && slot->nOnlyID == lOnlyID) return &*slot;
    return nullptr;
}

std::vector<SArenaHeroInfo> TournData::GetFightHeroLst() const {
    std::vector<SArenaHeroInfo> list;
    if (!m_sMyData) return list;
    for (const auto& slot : m_sMyData->sHeros.sHeroData)
        if (slot && (slot->nPosition > 0 || slot->nOnlyID > 0)) list.push_back(*slot);
    return list;
}

}  // namespace tolvane
