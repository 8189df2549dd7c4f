/*
 * Ties attribute, fight value and cultivation kinds to the widget names and tip types of one
 * window through three constexpr tables. A row is plain data, a kind plus string literals, so the
 * tables need no set-up and own nothing. The window's layout is built by walking these same
 * tables, so a name changed here changes the declared widget with it. Row order is also the order
 * in which the widgets are declared.
 */
#pragma once

#include <array>

#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"
#include "features/hero/HeroTipsLogic.h"

namespace tolvane {

// The widgets of the attribute point window, by row.
namespace HeroAddPointRows {

// One attribute's widgets: the plus, minus and name buttons, the value label and the effect
// sprite. The layout also uses the plus button's name as the parent of a "tishi" sprite, so
// renaming it moves that child too.
struct Attr {
    enumFightingLV1 eType;
    const char* add;
    const char* sub;
    const char* name;
    const char* value;
    const char* effect;
    eTipsType eTip;  // the explanation its name button shows
};
// The size is written out, so a sixth row needs the 5 raised or the table does not compile. A
// count above the rows given would leave rows with null names, which the layout would turn into
// std::string, and that is undefined. The names cannot be built from the enum's name: the
// eFightingLV1_JiMing row uses "Button_Add_JiMin" and "Sprite_AddShenFaEff".
inline constexpr std::array<Attr, 5> kAttrs = {{
    {eFightingLV1_GenGu, "Button_Add_Gengu", "Button_Sub_Gengu", "btn_F1_GenGu", "Label_F1_GenGu", "Sprite_AddGenGuEff",
     eTips_F1_GenGu},
    {eFightingLV1_BiLi, "Button_Add_BiLi", "Button_Sub_BiLi", "btn_F1_BiLi", "Label_F1_BiLi", "Sprite_AddBiLiEff",
     eTips_F1_BiLi},
    {eFightingLV1_DingLi, "Button_Add_DingLi", "Button_Sub_DingLi", "btn_F1_DingLi", "Label_F1_DingLi",
     "Sprite_AddNeiLiEff", eTips_F1_DingLi},
    {eFightingLV1_YunQi, "Button_Add_YunQi", "Button_Sub_YunQi", "btn_F1_YunQi", "Label_F1_YunQi", "Sprite_AddQiYunEff",
     eTips_F1_YunQi},
    {eFightingLV1_JiMing, "Button_Add_JiMin", "Button_Sub_JiMin", "btn_F1_JiMin", "Label_F1_JiMin",
     "Sprite_AddShenFaEff", eTips_F1_JiMin},
}};

// The fight values in the order they are drawn.
struct Lv2 {
    // The kind joins two labels, value and gain, and the button that carries the tip.
    enumFightingLV2 eType;
    const char* value;
    const char* gain;
    const char* tip;
    eTipsType eTip;
};
inline constexpr std::array<Lv2, 13> kLv2 = {{
    {eFightingLV2_HPMax, "Label_AddPoint_HP", "Label_AddHp", "btn_add_hp", eTips_Add_HP},
    {eFightingLV2_Attack, "Label_AddPoint_Attack", "Label_AddAttack", "btn_add_attack", eTips_Add_Attack},
    {eFightingLV2_Def, "Label_AddPoint_Def", "Label_AddDef", "btn_add_def", eTips_Add_Def},
    {eFightingLV2_Hit, "Label_AddPoint_Hit", "Label_AddHit", "btn_add_hit", eTips_Add_Hit},
    {eFightingLV2_Dodge, "Label_AddPoint_Dodge", "Label_AddDodge", "btn_add_dodge", eTips_Add_Dodge},
    {eFightingLV2_DamDeepen, "Label_AddPoint_DamDeepen", "Label_AddDamDeepen", "btn_add_DamDeepen",
     eTips_Add_DamDeepen},
    {eFightingLV2_DamCut, "Label_AddPoint_DamCut", "Label_AddDamCut", "btn_add_DamCut", eTips_Add_DamCut},
    {eFightingLV2_Crit, "Label_AddPoint_Crit", "Label_AddCrit", "btn_add_Crit", eTips_Add_Crit},
    {eFightingLV2_CritDef, "Label_AddPoint_CritDef", "Label_AddCritDef", "btn_add_CritDef", eTips_Add_CritDef},
    {eFightingLV2_Speed, "Label_AddPoint_Speed", "Label_AddSpeed", "btn_add_Speed", eTips_Add_Speed},
    {eFightingLV2_Toughness, "Label_AddPoint_Toughness", "Label_AddToughness", "btn_add_Toughness",
     eTips_Add_Toughness},
    {eFightingLV2_DoubleHit, "Label_AddPoint_DoubleHit", "Label_AddDoubleHit", "btn_add_DoubleHit",
     eTips_Add_DoubleHit},
    {eFightingLV2_StrickBack, "Label_AddPoint_StrickBack", "Label_AddStrickBack", "btn_add_StrickBack",
     eTips_Add_FanJi},
}};

// The skill cultivation values, by skill child type.
struct XiuWei {
    const char* value;
    const char* tip;
    // The skill child type this row stands for, not its place in the table: the first row holds 2
    // and the third holds 1. Read a value through this field and not through the loop index.
    int32_t nIndex;
    eTipsType eTip;
};
// The seven rows use each child type from 1 to 7 once.
inline constexpr std::array<XiuWei, 7> kXiuWei = {{
    {"Label_XiuWei_Dao", "btn_XiuWei_Dao", 2, eTips_Genius_Knife},
    {"Label_XiuWei_Jian", "btn_XiuWei_Jian", 4, eTips_Genius_Sword},
    {"Label_XiuWei_Quan", "btn_XiuWei_Quan", 1, eTips_Genius_Boxing},
    {"Label_XiuWei_Gun", "btn_XiuWei_Gun", 3, eTips_Genius_Gun},
    {"Label_XiuWei_QingGong", "btn_XiuWei_QingGong", 5, eTips_Genius_QiGong},
    {"Label_XiuWei_NeiGong", "btn_XiuWei_NeiGong", 6, eTips_Genius_NeiGong},
    {"Label_XiuWeit_Bian", "btn_XiuWei_Bian", 7, eTips_Genius_QiMen},
}};

}  // namespace HeroAddPointRows

}  // namespace tolvane
