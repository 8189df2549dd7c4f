#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace tolvane {

// The floating-number display over creatures (damage, healing, misses).
// There is one while a scene with a head-up layer is shown, none otherwise;
// so far it keeps which creatures had their numbers removed.
class GameHUDMgr {
public:
    // Null while no display exists.
    static GameHUDMgr* Instance();
    static void Create();
    static void Reset();

    // Removes the floating numbers of that creature.
    void DeleteHUDEffect(uint64_t uId) { m_lstDeleted.push_back(uId); }

    std::vector<uint64_t> m_lstDeleted;
};

}  // namespace tolvane
