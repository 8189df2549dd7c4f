/*
 * Looks up a cart's attackers and instantiates the solo-arena and cart records once, matching the
 * header's extern declarations.
 */
#include "messages/SoloArenaCartRecords.h"

#include <algorithm>

namespace tolvane {

bool SCartDataServer::IsHaveFightDBID(int64_t dbID) const {
    // Unused attacker slots hold 0, so 0 must not match.
    if (dbID <= 0) return false;
    const std::vector<int64_t>& ids = sDataBase.m_lstFightDBID;
    return std::any_of(ids.begin(), ids.end(), [dbID](int64_t id) { return id > 0 && id == dbID; });
}

template class WireRecord<SSoloArenaDataServer>;
template class WireRecord<SCartDataBase>;
template class WireRecord<SCartHistoryInfo>;
template class WireRecord<SCartHistory>;
template class WireRecord<SCartDataServer>;

}  // namespace tolvane
