#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tolvane {

class CBiology;

// Kinds of floating fight number.
enum FightNumberType : int32_t {
    FNT_None = 0,
    FNT_NormalAttack = 1,
    FNT_ParryAttack = 3,
    FNT_Crit = 4,
    FNT_Miss = 5,
    FNT_Restore = 6,
    FNT_PetAttackMonsterNormal = 11,
    FNT_CritPetAttackMonster = 12,
    FNT_Immunity = 13,
    FNT_Status = 14,
    FNT_DoubleHit = 15,
    FNT_FanJi = 16,
    FNT_ZhongDu = 17,
};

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

    // ---- Floating fight numbers as the fighters ask for them (kept as
    // records until the number layer draws them) ----
    struct ShownNumber {
        uint64_t uTargetID = 0;
        uint64_t uAttackerID = 0;  // 0 without attacker
        FightNumberType eType = FNT_None;
        int32_t nNumber = 0;
        int32_t nColor = 0;
        int32_t nPosition = 0;
        std::string strPrefix;
        float fHeight = 0.0f;
    };
    // The number type of a result's status bits and numbers.
    static FightNumberType GetFightNumberType(int16_t ucStatus, int32_t nTagNum, int32_t nSrcNum);
    // Nothing shows while no display exists.
    static void ShowFightNumber(const CBiology& target, const CBiology* attacker, FightNumberType eType,
                                int32_t nNumber, int32_t nColor, int32_t nPosition);
    static void ShowFightNumberEx(const CBiology& target, const CBiology* attacker, const std::string& strPrefix,
                                  FightNumberType eType, int32_t nNumber, float fHeight);
    std::vector<ShownNumber> m_lstShown;
};

}  // namespace tolvane
