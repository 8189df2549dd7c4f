#pragma once

#include <cstdint>
#include <memory>

#include "creatures/CMonster.h"
#include "platform/GameObject.h"

namespace tolvane {

// A hero unit shown as a fighting creature: a monster of the hero-monster
// kind that stands for one unit of the roster. So far what its creation
// sets; the model and fight behaviour grow here.
class CHeroMonster : public CMonster {
public:
    CHeroMonster(int32_t nHeroID, int64_t lHeroOnlyID, uint64_t uId,
                 const std::shared_ptr<platform::GameObject>& pParent)
        : CMonster(tEntity_Class_HeroMonster, uId, false), m_nHeroID(nHeroID), m_pParent(pParent) {
        m_lHeroMonsterID = lHeroOnlyID;
    }

    int32_t m_nHeroID = 0;
    // The main-city stake position (1 to 5) the model stands on; 0 for none.
    int32_t m_nPosition = 0;
    // The scene object the unit's model is put under; the scene owns it.
    std::weak_ptr<platform::GameObject> m_pParent;

    // Whether a hero trains on the stake; the stake's effects follow it.
    bool m_bIsStrain = false;
    void IsStrain(bool bValue) {
        m_bIsStrain = bValue;
        UpdateWoodEff();
    }
    // Tells the stake effect of the parent object, when it has one.
    void UpdateWoodEff();
};

}  // namespace tolvane
