#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "battle/FightVerifyRecords.h"
#include "battle/IBattleCreature.h"
#include "core/Singleton.h"

namespace tolvane {

// The manager of version-2 server fights: the client simulates a map fight
// from the server's random values and replays it. So far the part the
// recorder and the replays call: the server's fight version, the fighters
// the recorder hands over, clearing, and the start once every fighter has
// loaded.
class ServerFightMgrEx : public StaticInstance<ServerFightMgrEx> {
public:
    using CharPtr = std::shared_ptr<SVersifyFightCharData>;

    static ServerFightMgrEx& Instance() { return GetInstance(); }

    void ClearData();
    // A fighter the recorder has just recorded, with its creature.
    void AddMonster(const CharPtr& pFighter, bool bMy, const std::shared_ptr<IBattleCreature>& pCreature);
    // Every fighter has loaded: the arena replay may show.
    void SetStartFight();

    // The server's fight version: 1 or lower sends the fight record 223.
    int32_t m_nFightServerVer = 1;
    std::vector<CharPtr> m_lstHero;
    std::vector<CharPtr> m_lstMonster;
};

}  // namespace tolvane
