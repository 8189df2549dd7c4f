#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "battle/IBattleCreature.h"
#include "core/Singleton.h"

namespace tolvane {

// The registry of the monsters of the current map. Empty until creatures are made; the game main
// driver ticks it every frame while a main role exists.
class GameMonsterMgr : public StaticInstance<GameMonsterMgr> {
public:
    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    void UpdateAfter(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }

    // ---- the creatures by unique id, as the battle flow looks them up ----
    using CreaturePtr = std::shared_ptr<IBattleCreature>;

    // Registers a creature under its unique id (a second one with the same
    // id replaces the first).
    void Add(CreaturePtr pCreature) {
        if (pCreature) m_dicCreature[pCreature->GetBattleID()] = std::move(pCreature);
    }
    void Remove(uint64_t uId) { m_dicCreature.erase(uId); }
    // The creature with that id, or none.
    CreaturePtr Get(uint64_t uId) const {
        const auto hit = m_dicCreature.find(uId);
        return hit == m_dicCreature.end() ? nullptr : hit->second;
    }

private:
    std::map<uint64_t, CreaturePtr> m_dicCreature;
};

}  // namespace tolvane
