#include "features/activities/GymLogic.h"

#include <cstdint>
#include <memory>

#include "character/CWSInfo.h"
#include "creatures/CHeroMonster.h"
#include "player/GameHeroMgr.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

void GymLogic::UpdateGymHeroIdleState() {
    const GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    const GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    for (int32_t nIndex = 0; nIndex < GameHeroMgr::kWoodenStakeSlots; ++nIndex) {
        const CWSInfo* stake = heroes.GetWSData(nIndex);
        if (!stake || stake->n64HeroOnlyID <= 0) continue;
        // The stake's model is registered under the hero unit's id.
        const auto model =
            std::dynamic_pointer_cast<CHeroMonster>(monsters.Get(static_cast<uint64_t>(stake->n64HeroOnlyID)));
        if (model) model->IsStrain(stake->GetIdleLeftTime() > 0);
    }
}

}  // namespace tolvane
