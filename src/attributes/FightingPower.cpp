/*
 * Answers the three fighting-power queries with 0, whatever profession or attribute set is passed,
 * and holds the StaticInstance instantiation that the header declares extern.
 */
#include "attributes/FightingPower.h"

namespace tolvane {

uint32_t FightingPower::ProcessFightingPower(int32_t nProfession, const CFightingLV2& lv2) const {
    (void)nProfession;
    (void)lv2;
    return 0;
}

uint32_t FightingPower::ProcessFightingPowerByAll(int32_t nProfession, const CFightingLV2& lv2) const {
    (void)nProfession;
    (void)lv2;
    return 0;
}

uint32_t FightingPower::ProcessFightingPowerByEquip(int32_t nProfession, const CFightingLV2& lv2) const {
    (void)nProfession;
    (void)lv2;
    return 0;
}

template class StaticInstance<FightingPower>;

}  // namespace tolvane
