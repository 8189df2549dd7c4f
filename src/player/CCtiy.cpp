/*
 * Keeps a player's buildings in the city record, looked up by building id, and raises their levels
 * on request, flagging the UI for a refresh after each raise.
 */
#include "player/CCtiy.h"

#include "ui/UIUpdate.h"

namespace tolvane {

CCtiy::CCtiy() : m_CityInfo(std::make_unique<CityInfo>()) {}

void CCtiy::Clear() {
    m_CityInfo->Clear();
    m_nCurWorkerCount = 0;
}

std::shared_ptr<CBuild> CCtiy::GetBuild(int32_t nBuildID) const {
    const std::shared_ptr<CBuild>* build = m_CityInfo->m_dicBuild.Find(nBuildID);
    return build ? *build : nullptr;
}

void CCtiy::BuildLevelUp(int32_t nBuildID, bool bAutoLv) {
    if (const std::shared_ptr<CBuild> build = GetBuild(nBuildID)) {
        ++build->m_nLevel;
    } else {
        auto made = std::make_shared<CBuild>();
        // The building's own id is cut to 16 bits while the dictionary key keeps the full int, so
        // the two agree only for ids from 0 to 65535.
        made->m_nBuildID = static_cast<uint16_t>(nBuildID);
        made->m_nLevel = bAutoLv ? 1 : 0;
        m_CityInfo->m_dicBuild.Set(nBuildID, std::move(made));
    }
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

int32_t CCtiy::GetWorkerByIndex(int32_t nIndex) const {
    const std::shared_ptr<CBuild> build = GetBuild(nIndex);
    return build ? build->m_nWorkerCnt : 0;
}

}  // namespace tolvane
