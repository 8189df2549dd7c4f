#pragma once

#include <array>

#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"

namespace tolvane {

// The widgets of the attribute point window, by row.
namespace HeroAddPointRows {

struct Attr {
    enumFightingLV1 eType;
    const char* add;
    const char* sub;
    const char* name;
    const char* value;
    const char* effect;
};
inline constexpr std::array<Attr, 5> kAttrs = {{
    {eFightingLV1_GenGu, "Button_Add_Gengu", "Button_Sub_Gengu", "btn_F1_GenGu", "Label_F1_GenGu",
     "Sprite_AddGenGuEff"},
    {eFightingLV1_BiLi, "Button_Add_BiLi", "Button_Sub_BiLi", "btn_F1_BiLi", "Label_F1_BiLi", "Sprite_AddBiLiEff"},
    {eFightingLV1_DingLi, "Button_Add_DingLi", "Button_Sub_DingLi", "btn_F1_DingLi", "Label_F1_DingLi",
     "Sprite_AddNeiLiEff"},
    {eFightingLV1_YunQi, "Button_Add_YunQi", "Button_Sub_YunQi", "btn_F1_YunQi", "Label_F1_YunQi",
     "Sprite_AddQiYunEff"},
    {eFightingLV1_JiMing, "Button_Add_JiMin", "Button_Sub_JiMin", "btn_F1_JiMin", "Label_F1_JiMin",
     "Sprite_AddShenFaEff"},
}};

// The fight values in the order they are drawn.
struct Lv2 {
    enumFightingLV2 eType;
    const char* value;
    const char* gain;
    const char* tip;
};
inline constexpr std::array<Lv2, 13> kLv2 = {{
    {eFightingLV2_HPMax, "Label_AddPoint_HP", "Label_AddHp", "btn_add_hp"},
    {eFightingLV2_Attack, "Label_AddPoint_Attack", "Label_AddAttack", "btn_add_attack"},
    {eFightingLV2_Def, "Label_AddPoint_Def", "Label_AddDef", "btn_add_def"},
    {eFightingLV2_Hit, "Label_AddPoint_Hit", "Label_AddHit", "btn_add_hit"},
    {eFightingLV2_Dodge, "Label_AddPoint_Dodge", "Label_AddDodge", "btn_add_dodge"},
    {eFightingLV2_DamDeepen, "Label_AddPoint_DamDeepen", "Label_AddDamDeepen", "btn_add_DamDeepen"},
    {eFightingLV2_DamCut, "Label_AddPoint_DamCut", "Label_AddDamCut", "btn_add_DamCut"},
    {eFightingLV2_Crit, "Label_AddPoint_Crit", "Label_AddCrit", "btn_add_Crit"},
    {eFightingLV2_CritDef, "Label_AddPoint_CritDef", "Label_AddCritDef", "btn_add_CritDef"},
    {eFightingLV2_Speed, "Label_AddPoint_Speed", "Label_AddSpeed", "btn_add_Speed"},
    {eFightingLV2_Toughness, "Label_AddPoint_Toughness", "Label_AddToughness", "btn_add_Toughness"},
    {eFightingLV2_DoubleHit, "Label_AddPoint_DoubleHit", "Label_AddDoubleHit", "btn_add_DoubleHit"},
    {eFightingLV2_StrickBack, "Label_AddPoint_StrickBack", "Label_AddStrickBack", "btn_add_StrickBack"},
}};

// The skill cultivation values, by skill child type.
struct XiuWei {
    const char* value;
    const char* tip;
    int32_t nIndex;
};
inline constexpr std::array<XiuWei, 7> kXiuWei = {{
    {"Label_XiuWei_Dao", "btn_XiuWei_Dao", 2},
    {"Label_XiuWei_Jian", "btn_XiuWei_Jian", 4},
    {"Label_XiuWei_Quan", "btn_XiuWei_Quan", 1},
    {"Label_XiuWei_Gun", "btn_XiuWei_Gun", 3},
    {"Label_XiuWei_QingGong", "btn_XiuWei_QingGong", 5},
    {"Label_XiuWei_NeiGong", "btn_XiuWei_NeiGong", 6},
    {"Label_XiuWeit_Bian", "btn_XiuWei_Bian", 7},
}};

}  // namespace HeroAddPointRows

}  // namespace tolvane
