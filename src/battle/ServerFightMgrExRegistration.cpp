/*
 * Keeps one record per battle id, filled in by the creature when it is first added, and hands it
 * out shared on lookup.
 */
#include "battle/ServerFightMgrEx.h"

namespace tolvane {

void ServerFightMgrEx::AddFightMonsterInfo(const IBattleCreature* pCreature) {
    if (!pCreature) return;
    const uint64_t uId = pCreature->GetBattleID();
    // A model that loads again keeps the record it gave first.
    if (m_dicFightMonsterInfo.contains(uId)) return;
    auto info = std::make_shared<CFightMonsterInfo>();
    pCreature->GetFightMonsterInfo(info.get());
    m_dicFightMonsterInfo.emplace(uId, std::move(info));
}

std::shared_ptr<CFightMonsterInfo> ServerFightMgrEx::GetFightMonsterInfo(uint64_t uId) const {
    // An id of 0 is answered with null without a search, and an unknown id gets null too.
    if (uId == 0 || m_dicFightMonsterInfo.empty()) return nullptr;
    const auto hit = m_dicFightMonsterInfo.find(uId);
    return hit == m_dicFightMonsterInfo.end() ? nullptr : hit->second;
}

}  // namespace tolvane
