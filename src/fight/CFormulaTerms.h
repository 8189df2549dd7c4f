#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tolvane {

// A coefficient term of the formula texts: its term id, its name in
// simplified and in traditional characters, and the position of the
// coefficient in a coefficient-table row.
struct FormulaCoefficientTerm {
    int32_t id;
    std::string_view simplified;
    std::string_view traditional;
    size_t index;
};

inline constexpr std::array<FormulaCoefficientTerm, 16> kFormulaCoefficientTerms = {{
    {1001, "防御系数", "防禦係數", 0},
    {1002, "攻击系数1", "攻擊係數1", 1},
    {1003, "破击系数1", "破擊係數1", 2},
    {1004, "暴击系数1", "暴擊係數1", 3},
    {1005, "功法压制系数", "功法壓制係數", 4},
    {1006, "扣血系数1", "扣血係數1", 5},
    {1007, "速度系数", "速度係數", 6},
    {1008, "移动速度系数", "移動速度係數", 7},
    {1009, "技能伤害系数", "技能傷害係數", 8},
    {1010, "群体攻击系数", "群體攻擊係數", 9},
    {1011, "命中公式中的命中系数1", "命中公式中的命中係數1", 10},
    {1012, "命中公式中的系数2", "命中公式中的係數2", 11},
    {1013, "暴击公式中的暴击系数1", "暴擊公式中的暴擊係數1", 12},
    {1014, "暴击公式中的系数2", "暴擊公式中的係數2", 13},
    {1015, "格挡公式中的系数1", "格擋公式中的係數1", 14},
    {1016, "格挡公式中的系数2", "格擋公式中的係數2", 15},
}};

// Term ids up to this one name a level-2 attribute of the attacker (odd) or
// the target (even); the ids above name coefficients.
inline constexpr int32_t kLastAttributeTermId = 999;

}  // namespace tolvane
