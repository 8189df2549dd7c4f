#pragma once

#include <cstdint>
#include <memory>

#include "core/Singleton.h"

namespace tolvane {

class CHero;

// The hero roster. Empty until the main role enters the world; the game main
// driver ticks it every frame while a main role exists.
class GameHeroMgr : public StaticInstance<GameHeroMgr> {
public:
    static GameHeroMgr& Instance() { return GetInstance(); }

    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }

    // ---- what the main role asks of the roster ----

    // The pseudo-random mode of the rolls, set by the server's switch 3.
    bool m_bUsePseudoRandPlus = false;
    // The roster's main hero; null while the roster holds none.
    std::shared_ptr<CHero> GetMainHero() const { return m_pMainHero; }
    void ClearAll() { m_pMainHero.reset(); }
    // Recomputes the fight values of every hero unit (counted until the hero
    // units exist).
    void UpdateAllHeroValue() { ++m_nAllHeroUpdates; }
    int32_t m_nAllHeroUpdates = 0;
    // The slow-down of injured heroes on the move speed.
    float MoveSpeedInjury() const { return 0.0f; }

private:
    std::shared_ptr<CHero> m_pMainHero;
};

}  // namespace tolvane
