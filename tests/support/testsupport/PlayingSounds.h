#pragma once

#include <cstdint>

#include "scene/EntityManager.h"

namespace tolvane::test {

// How many sound entities of that resource the scene holds: what a player
// hears start.
inline int32_t PlayingSounds(uint32_t uResID) {
    int32_t n = 0;
    for (const auto& entry : EntityManager::_GetEntityMap(false)) {
        const auto& info = entry.Value ? entry.Value->GetEntityBaseInfo() : nullptr;
        n += entry.Value && entry.Value->GetEntityType() == eSoundEntity && info && info->m_nResID == uResID;
    }
    return n;
}

}  // namespace tolvane::test
