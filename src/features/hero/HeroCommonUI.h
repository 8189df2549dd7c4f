/*
 * Turns one widget list into a window view: each row yields a weak handle, a getter that locks it,
 * a binding by object name and a layout entry. The constructor fills the handles in one walk over
 * the hierarchy, and the getters read them afterwards. The static layout needs no live object and
 * shares only the list and the window name with the instances.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The preview card's widgets with their kinds and the objects they sit
// under in the standard layout. The info buttons beside the lines are found
// but never given a click: NoClick marks them.
#define TOLVANE_HERO_COMMON_WIDGETS(X)               \
    X(HeroCommon, Object, "")                        \
    X(HeroFrom, Object, "HeroCommon")                \
    X(Label_From, Label, "HeroFrom")                 \
    X(HeroBuy, Object, "HeroCommon")                 \
    X(Label_BuyGold, Label, "HeroBuy")               \
    X(Button_BuyHero, Button, "HeroBuy")             \
    X(HeroRecruit, Object, "HeroCommon")             \
    X(Label_Recruit, Label, "HeroRecruit")           \
    X(Sprite_SliverIcon, Sprite, "HeroRecruit")      \
    X(Sprite_MoneyIcon, Sprite, "HeroRecruit")       \
    X(Button_Recruit, Button, "HeroRecruit")         \
    X(HeroModelInfo, Object, "HeroCommon")           \
    X(Sprite_HeroPicBg, Sprite, "HeroModelInfo")     \
    X(Sprite_HeroEff, Sprite, "HeroModelInfo")       \
    X(Sprite_TouchMove, Sprite, "HeroModelInfo")     \
    X(Button_Close, Button, "HeroCommon")            \
    X(btn_ZhiZhiTips, Button, "HeroCommon", NoClick) \
    X(btn_WuXingTips, Button, "HeroCommon", NoClick) \
    X(btn_Lv, Button, "HeroCommon", NoClick)         \
    X(btn_attack, Button, "HeroCommon", NoClick)     \
    X(btn_def, Button, "HeroCommon", NoClick)        \
    X(btn_hp, Button, "HeroCommon", NoClick)         \
    X(btn_hit, Button, "HeroCommon", NoClick)        \
    X(btn_dodge, Button, "HeroCommon", NoClick)      \
    X(btn_speed, Button, "HeroCommon", NoClick)      \
    X(btn_crit, Button, "HeroCommon", NoClick)       \
    X(btn_CritDef, Button, "HeroCommon", NoClick)    \
    X(btn_DamDeepen, Button, "HeroCommon", NoClick)  \
    X(btn_DamCut, Button, "HeroCommon", NoClick)     \
    X(btn_FanJi, Button, "HeroCommon", NoClick)      \
    X(SkillItem1, Button, "HeroCommon")              \
    X(SkillItem2, Button, "HeroCommon")              \
    X(SkillItem3, Button, "HeroCommon")              \
    X(HeroBaseStar, Grid, "HeroCommon")              \
    X(Label_Name, Label, "HeroCommon")               \
    X(Label_ZhiZhi, Label, "HeroCommon")             \
    X(Label_WuXin, Label, "HeroCommon")              \
    X(Label_Lv, Label, "HeroCommon")                 \
    X(Label_Attack, Label, "HeroCommon")             \
    X(Label_Def, Label, "HeroCommon")                \
    X(Label_HP, Label, "HeroCommon")                 \
    X(Label_Hit, Label, "HeroCommon")                \
    X(Label_Dodge, Label, "HeroCommon")              \
    X(Label_Speed, Label, "HeroCommon")              \
    X(Label_Crit, Label, "HeroCommon")               \
    X(Label_CritDef, Label, "HeroCommon")            \
    X(Label_DamDeepen, Label, "HeroCommon")          \
    X(Label_DamCut, Label, "HeroCommon")             \
    X(Label_FanJi, Label, "HeroCommon")              \
    X(Label_ExpertSkill, Label, "HeroCommon")

namespace TolvaneUtil {

// The preview card's view: the objects tagged "UI/HeroCommon" by name, with
// the labels' design keys replaced by their interface texts.
class HeroCommonUI {
public:
    // Serves both as the layout's name and as the end of the tag the constructor compares, so
    // changing it also changes which objects are bound.
    static constexpr const char* kWindow = "HeroCommon";
    // Binding happens once, here. An object added, renamed or tagged later is not picked up, and
    // its getter answers null.
    explicit HeroCommonUI(platform::GameObject& root);
    // The parts of the three skill cells and of the star row are declared after the list's own
    // rows, which already hold their parents.
    static UIWindowLayout Layout();

// The row Label_Name gives GetLabel_NameObject(). The result is null when no object matched or the
// object has since been destroyed, so test it on each use.
#define TOLVANE_HERO_COMMON_GETTER(w_, kind, parent, ...) \
    std::shared_ptr<platform::GameObject> Get##w_##Object() const { return m_##w_.lock(); }
    TOLVANE_HERO_COMMON_WIDGETS(TOLVANE_HERO_COMMON_GETTER)
#undef TOLVANE_HERO_COMMON_GETTER

private:
// Weak handles leave the lifetime of the widgets to the hierarchy. The row's name is also the text
// compared with the object's name, so renaming a row changes what it binds to.
#define TOLVANE_HERO_COMMON_FIELD(w_, kind, parent, ...) std::weak_ptr<platform::GameObject> m_##w_;
    TOLVANE_HERO_COMMON_WIDGETS(TOLVANE_HERO_COMMON_FIELD)
#undef TOLVANE_HERO_COMMON_FIELD
};

}  // namespace TolvaneUtil

}  // namespace tolvane
