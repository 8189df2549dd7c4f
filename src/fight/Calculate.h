#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// The evaluator of the fight formulas of the formula table, and the three
// suppression tables (skill against skill, school against school, faction
// against faction).
//
// Formula texts come from the downloaded table pack, so Run accepts nothing
// but numbers, the four operators "+ - * /", round brackets and the square
// brackets it writes around negative intermediate results. Any other text (an
// unreplaced term, a letter, a stray sign) fails that formula with a log line
// and gives 0; nothing in a formula can do more than arithmetic.
//
// Evaluation works on text, as the server's formula checks do: every
// intermediate result is written as the 7-significant-digit text of a float
// and read back, so 1/3*3 gives 0.9999999, and a negative intermediate is
// written "[-x]" so that its sign is not taken for an operator.
class Calculate : public StaticInstance<Calculate> {
public:
    using SkillValues = DictionaryView<int64_t, float>;
    using SchoolMap = DictionaryView<int32_t, int32_t>;

    // 0 for an empty text and for a text the evaluator refuses (logged).
    float Run(std::string_view text) const;
    // The same, telling a refused text apart from a result of 0.
    static bool TryRun(std::string_view text, float& result);

    // The first map stored for a skill stays.
    void InitSkillKeZhi(int64_t nSkillID, SkillValues values);
    void InitGongFaKeZhi(SchoolMap map) { m_dicGongFaKeZhi = std::move(map); }
    void InitShiLiKeZhi(SchoolMap map) { m_dicShiLiKeZhi = std::move(map); }
    // 0 when either id is not stored.
    float GetSkillYaZhiValue(int64_t nAttackSkillID, int64_t nTargetSkillID) const;
    // The target's school is the one the attacking school suppresses; an
    // attacking school without an entry suppresses school -1.
    bool IsGongFaYaZhi(int32_t nAttackGongFa, int32_t nTargetGongFa) const;
    bool IsShiLiYaZhi(int32_t nAttackShiLi, int32_t nTargetShiLi) const;

private:
    friend class StaticInstance<Calculate>;
    Calculate() = default;

    DictionaryView<int64_t, SkillValues> m_dicJiNengKeZhi;
    SchoolMap m_dicGongFaKeZhi;
    SchoolMap m_dicShiLiKeZhi;
};

// A stand-alone set of normal-attack formulas on the evaluator. Each takes
// the coefficient vector; a missing one (empty) logs and gives 0.
class NormalAttackBuffer {
public:
    // The 26 coefficients of a coefficient-table row; empty for none.
    using Coefficients = std::span<const float>;

    // The fixed expression "1/2+3" times 100, at most 10000: 350.
    static int32_t BalanceMiss(int32_t nAccuracy, int32_t nDodge, bool bNormalAttack, Coefficients mods);
    static int32_t BalanceDamage_Physic(int32_t nAttack, int32_t nDefence, Coefficients mods);
    static int32_t BalanceDamage_Magic(int32_t nAttack, int32_t nDefence, Coefficients mods);
    static int32_t BalanceDamage() { return 0; }
    // A critical hit only for a negative random number whose remainder by
    // 10000 is not 0: then damage times the critical factor.
    static int32_t BalanceCriticalDamage(int32_t nDamage, int32_t nRandom, int32_t nLuck, int32_t nCritical,
                                         int32_t nLevelDef, int32_t nProfession, float fCriticalTimes, int32_t nIndex,
                                         bool& bCritical, Coefficients mods);
};

extern template class StaticInstance<Calculate>;

}  // namespace tolvane
