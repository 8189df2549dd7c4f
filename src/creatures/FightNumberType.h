#pragma once

#include <cstdint>

namespace tolvane {

// The kinds of floating fight numbers; each picks an operation sprite, a
// digit sprite prefix and whether the number is shown large.
enum FightNumberType : int32_t {
    FNT_NULL = 0,
    FNT_NormalAttack = 1,
    FNT_NormalHeal = 2,
    FNT_ParryAttack = 3,
    FNT_Crit = 4,
    FNT_Miss = 5,
    FNT_Restore = 6,
    FNT_MonsterAttackPlayerNormal = 7,
    FNT_CritMonsterAttackPlayer = 8,
    FNT_MonsterAttackPetNormal = 9,
    FNT_CritMonsterAttackPet = 10,
    FNT_PetAttackMonsterNormal = 11,
    FNT_CritPetAttackMonster = 12,
    FNT_Immunity = 13,
    FNT_Status = 14,
    FNT_DoubleHit = 15,
    FNT_FanJi = 16,
    FNT_ZhongDu = 17,
};

}  // namespace tolvane
