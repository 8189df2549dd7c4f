// The common logic's fight values of a skill at a level, which the hero
// unit's attack extras use.

#include <optional>

#include "character/LogicCommon.h"
#include "core/Rounding.h"
#include "fight/CFormula.h"

namespace tolvane {

int32_t LogicCommon::GetExtraAtt(int32_t nLevel, int32_t nBase, float fWeiLiMod, int32_t bNext,
                                 const DictionaryView<int32_t, float>* dicStrengthenMe) {
    const int32_t level = nLevel + bNext;
    float value = CFormula::Formular_SkillAttack(nBase, level, fWeiLiMod);
    // The entries are kept in ascending level order; the walk stops at the
    // first level not yet reached.
    std::optional<float> factor;
    if (dicStrengthenMe) {
        for (const auto& [fromLevel, f] : *dicStrengthenMe) {
            if (fromLevel > level) break;
            factor = f;
        }
    }
    if (factor && *factor > 0.0f) value *= *factor;
    return SaturatingFloatToInt32(value);
}

int32_t LogicCommon::GetExtraDam_New(int32_t nLevel, int32_t nBase, float fWeiLiMod) {
    if (nLevel > 1 && fWeiLiMod > 0.0f)
        return SaturatingFloatToInt32(CFormula::Formular_SkillDamageNew(nBase, nLevel, fWeiLiMod));
    return nBase;
}

}  // namespace tolvane
