/*
 * Binds the objects of the hero detail window once and hands them out by index, by generated
 * getter or by name. One list drives it: each entry becomes an enumerator and a getter, and the
 * enumerator doubles as the slot in an array of weak references. The constructor takes the window
 * root to fill that array, and no other member declared here can write to it, since the lookups
 * are const or static. A lookup returns the game object, not its label or button component, and
 * the result has to be checked for null. Entry order fixes the indices, so numbered runs depend on
 * their entries standing next to each other.
 */
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The hero detail window's widgets, each with its kind and the object it
// sits under in the standard layout, in the view's declaration order by
// group: frame and model area, tab toggles, effects, then the panels of the
// base, meridian, skill, genius, hero-state and fate tabs. A fourth entry
// NoClick marks a widget that takes no click: a picture with a collider or
// a trick slot past the sixth.
#define TOLVANE_HERO_DETAIL_WIDGETS(X)                   \
    X(HeroDetail, Object, "")                            \
    X(Label_HeroName, Label, "HeroDetail")               \
    X(Button_CloseAll, Button, "HeroDetail")             \
    X(Button_ShowLast, Button, "HeroDetail")             \
    X(Button_ShowNext, Button, "HeroDetail")             \
    X(HeroModelInfo, Object, "HeroDetail")               \
    X(Sprite_HeroPicBg, Sprite, "HeroModelInfo")         \
    X(Sprite_HeroEff, Sprite, "HeroModelInfo")           \
    X(HeroView, Object, "HeroModelInfo")                 \
    X(Sprite_TouchMove, Sprite, "HeroModelInfo")         \
    X(Label_StateLv, Label, "HeroDetail")                \
    X(btn_StateLv, Button, "HeroDetail", NoClick)        \
    X(Button_BaseProperty, Toggle, "Grid_PageBtn")       \
    X(Button_Skill, Toggle, "Grid_PageBtn")              \
    X(Button_JingMai, Toggle, "Grid_PageBtn")            \
    X(Button_Genius, Toggle, "Grid_PageBtn")             \
    X(Button_HeroState, Toggle, "Grid_PageBtn")          \
    X(Button_Fate, Toggle, "Grid_PageBtn")               \
    X(Sprite_SkillLvEff, Sprite, "HeroDetail")           \
    X(GeniusSkillEff, Object, "HeroDetail")              \
    X(Sprite_GeniusEff, Sprite, "GeniusSkillEff")        \
    X(Sprite_AddBiLiEff, Sprite, "HeroDetail")           \
    X(Sprite_AddGenGuEff, Sprite, "HeroDetail")          \
    X(Sprite_AddShenFaEff, Sprite, "HeroDetail")         \
    X(Sprite_AddNeiLiEff, Sprite, "HeroDetail")          \
    X(Sprite_AddQiYunEff, Sprite, "HeroDetail")          \
    X(Sprite_JingMaiEff, Sprite, "HeroDetail")           \
    X(JingMaiFinishEff, Object, "HeroDetail")            \
    X(Sprite_JingMaiEff1, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff2, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff3, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff4, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff5, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff6, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff7, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff8, Sprite, "JingMaiFinishEff")    \
    X(Sprite_JingMaiEff9, Sprite, "JingMaiFinishEff")    \
    X(HeroBaseProperty, Object, "HeroDetail")            \
    X(Sprite_BaseQualityBg, Sprite, "HeroBaseProperty")  \
    X(HeroEquip_Armour, Button, "HeroBaseProperty")      \
    X(HeroEquip_Shoe, Button, "HeroBaseProperty")        \
    X(HeroEquip_Necklace, Button, "HeroBaseProperty")    \
    X(HeroEquip_Access, Button, "HeroBaseProperty")      \
    X(HeroEquip_Ring, Button, "HeroBaseProperty")        \
    X(HeroEquip_Weapon, Button, "HeroBaseProperty")      \
    X(HeroBaseStar, Grid, "HeroBaseProperty")            \
    X(Button_HeroUpgrade, Button, "HeroBaseProperty")    \
    X(Label_ZhiZhi, Label, "HeroBaseProperty")           \
    X(btn_ZhiZhiTips, Button, "HeroBaseProperty")        \
    X(Button_AddZhiZhi, Button, "HeroBaseProperty")      \
    X(Label_WuXin, Label, "HeroBaseProperty")            \
    X(btn_WuXingTips, Button, "HeroBaseProperty")        \
    X(Button_AddWuXing, Button, "HeroBaseProperty")      \
    X(Label_Lv, Label, "HeroBaseProperty")               \
    X(btn_Lv, Button, "HeroBaseProperty")                \
    X(Slider_HeroLevelUp, Slider, "HeroBaseProperty")    \
    X(Label_Value, Label, "HeroBaseProperty")            \
    X(btn_ExpTips, Button, "HeroBaseProperty")           \
    X(Button_QuickLvUp, Button, "HeroBaseProperty")      \
    X(Label_FP, Label, "HeroBaseProperty")               \
    X(btn_FP, Button, "HeroBaseProperty")                \
    X(Button_ShowBaseAttr, Button, "HeroBaseProperty")   \
    X(Label_Base_Attack, Label, "HeroBaseProperty")      \
    X(btn_attack, Button, "HeroBaseProperty")            \
    X(Label_Base_Def, Label, "HeroBaseProperty")         \
    X(btn_def, Button, "HeroBaseProperty")               \
    X(Label_Base_HP, Label, "HeroBaseProperty")          \
    X(btn_hp, Button, "HeroBaseProperty")                \
    X(Button_Delete, Button, "HeroBaseProperty")         \
    X(Button_Lock, Toggle, "HeroBaseProperty")           \
    X(Sprite_LockBtnBg, Sprite, "HeroBaseProperty")      \
    X(HeroJingMai, Object, "HeroDetail")                 \
    X(JingMaiInfo, Object, "HeroJingMai")                \
    X(Sprite_HeroJingMainPicBg, Button, "JingMaiInfo")   \
    X(XueWeiBtn, Button, "JingMaiInfo")                  \
    X(Sprite_Line, Sprite, "JingMaiInfo")                \
    X(Grid_JingMaiList, Grid, "HeroJingMai")             \
    X(JingMaiCell, Button, "Grid_JingMaiList")           \
    X(Label_XueWeiName, Label, "HeroJingMai")            \
    X(Label_JingMaiProperty, Label, "HeroJingMai")       \
    X(OpeXueWeiInfo, Object, "HeroJingMai")              \
    X(Label_JingMaiTime, Label, "OpeXueWeiInfo")         \
    X(Label_JingMaiMoney, Label, "OpeXueWeiInfo")        \
    X(Button_Finish, Button, "OpeXueWeiInfo")            \
    X(Button_ChongJiXueWei, Button, "OpeXueWeiInfo")     \
    X(Button_Cover, Button, "OpeXueWeiInfo")             \
    X(Label_ChongXueNeed1, Label, "OpeXueWeiInfo")       \
    X(Label_ChongXueNeed2, Label, "OpeXueWeiInfo")       \
    X(Label_CoverNeed, Label, "OpeXueWeiInfo")           \
    X(Label_CoverProperty, Label, "OpeXueWeiInfo")       \
    X(Label_Complete, Label, "HeroJingMai")              \
    X(Button_AllJingMain, Button, "HeroJingMai")         \
    X(HeroDetailSkill, Object, "HeroDetail")             \
    X(Button_SkillHelp, Button, "HeroDetailSkill")       \
    X(UseSkill_Nei, Button, "HeroDetailSkill")           \
    X(UseSkill_Qing, Button, "HeroDetailSkill")          \
    X(UseSkill_Wai1, Button, "HeroDetailSkill")          \
    X(UseSkill_Wai2, Button, "HeroDetailSkill")          \
    X(Label_Lock2, Label, "UseSkill_Wai2")               \
    X(UseSkill_Wai3, Button, "HeroDetailSkill")          \
    X(Label_Lock3, Label, "UseSkill_Wai3")               \
    X(Button_MySkill, Button, "HeroDetailSkill")         \
    X(Label_SkillName, Label, "HeroDetailSkill")         \
    X(Label_SkillLevel, Label, "HeroDetailSkill")        \
    X(Label_SkillSpeed, Label, "HeroDetailSkill")        \
    X(Table_SkillDetail, Table, "HeroDetailSkill")       \
    X(Label_SkillDesc, Label, "Table_SkillDetail")       \
    X(Label_CurProperty1, Label, "Table_SkillDetail")    \
    X(Label_CurProperty2, Label, "Table_SkillDetail")    \
    X(Label_CurProperty3, Label, "Table_SkillDetail")    \
    X(Label_CurProperty4, Label, "Table_SkillDetail")    \
    X(Label_TrickDesc, Label, "Table_SkillDetail")       \
    X(Label_TrickName, Label, "HeroDetailSkill")         \
    X(Button_TrickLevelUp, Button, "HeroDetailSkill")    \
    X(Button_TrickChange, Button, "HeroDetailSkill")     \
    X(Grid_trick, Grid, "HeroDetailSkill")               \
    X(TrickInfo1, Button, "Grid_trick")                  \
    X(TrickInfo2, Button, "Grid_trick")                  \
    X(TrickInfo3, Button, "Grid_trick")                  \
    X(TrickInfo4, Button, "Grid_trick")                  \
    X(TrickInfo5, Button, "Grid_trick")                  \
    X(TrickInfo6, Button, "Grid_trick")                  \
    X(TrickInfo7, Button, "Grid_trick", NoClick)         \
    X(TrickInfo8, Button, "Grid_trick", NoClick)         \
    X(TrickInfo9, Button, "Grid_trick", NoClick)         \
    X(TrickInfo10, Button, "Grid_trick", NoClick)        \
    X(Label_TuPoTime, Label, "HeroDetailSkill")          \
    X(Label_MaxLevel, Label, "HeroDetailSkill")          \
    X(Button_SkillLevelUp, Button, "HeroDetailSkill")    \
    X(Label_SkillConsume, Label, "HeroDetailSkill")      \
    X(Button_TuPo, Button, "HeroDetailSkill")            \
    X(Button_TuPoSpeed, Button, "HeroDetailSkill")       \
    X(Button_LearnNewSkill, Button, "HeroDetailSkill")   \
    X(Label_TotalSkillConsume, Label, "HeroDetailSkill") \
    X(HeroGenius, Object, "HeroDetail")                  \
    X(Label_GeniusLv, Label, "HeroGenius")               \
    X(GeniusSkill1, Button, "HeroGenius")                \
    X(GeniusSkill2, Button, "HeroGenius")                \
    X(GeniusSkill3, Button, "HeroGenius")                \
    X(GeniusSkill4, Button, "HeroGenius")                \
    X(GeniusSkill5, Button, "HeroGenius")                \
    X(GeniusSkill6, Button, "HeroGenius")                \
    X(GeniusSkill7, Button, "HeroGenius")                \
    X(GeniusSkill8, Button, "HeroGenius")                \
    X(GeniusSkill9, Button, "HeroGenius")                \
    X(GeniusSkill10, Button, "HeroGenius")               \
    X(Label_CurGeniusInfo, Label, "HeroGenius")          \
    X(Label_CurGeniusName, Label, "HeroGenius")          \
    X(Label_ReGeniusNeed, Label, "HeroGenius")           \
    X(Sprite_ReGeniusIcon, Sprite, "HeroGenius")         \
    X(Button_ResetGenius, Button, "HeroGenius")          \
    X(Label_GeniusWarm, Label, "HeroGenius")             \
    X(Sprite_Bg, Button, "HeroGenius", NoClick)          \
    X(HeroState, Object, "HeroDetail")                   \
    X(CurStateInfo, Object, "HeroState")                 \
    X(Label_CurStateName, Label, "CurStateInfo")         \
    X(Label_CurStatrPro1, Label, "CurStateInfo")         \
    X(Label_CurStatrPro2, Label, "CurStateInfo")         \
    X(Label_CurStatrPro3, Label, "CurStateInfo")         \
    X(Label_CurStatrPro4, Label, "CurStateInfo")         \
    X(Label_CurStatrPro5, Label, "CurStateInfo")         \
    X(NextStateInfo, Object, "HeroState")                \
    X(Label_NextStateName, Label, "NextStateInfo")       \
    X(Label_NextStatrPro1, Label, "NextStateInfo")       \
    X(Label_NextStatrPro2, Label, "NextStateInfo")       \
    X(Label_NextStatrPro3, Label, "NextStateInfo")       \
    X(Label_NextStatrPro4, Label, "NextStateInfo")       \
    X(Label_NextStatrPro5, Label, "NextStateInfo")       \
    X(Label_UpStateNeedMoney, Label, "HeroState")        \
    X(Button_LvUpState, Button, "HeroState")             \
    X(Label_MaxUpdateLv, Label, "HeroState")             \
    X(Grid_StateMat, Grid, "HeroState")                  \
    X(Icon_HeroStateMaterial1, Button, "Grid_StateMat")  \
    X(Icon_HeroStateMaterial2, Button, "Grid_StateMat")  \
    X(Icon_HeroStateMaterial3, Button, "Grid_StateMat")  \
    X(HeroFate, Object, "HeroDetail")                    \
    X(Button_FateHelp, Button, "HeroFate")               \
    X(FateItem1, Button, "HeroFate")                     \
    X(FateItem2, Button, "HeroFate")                     \
    X(FateItem3, Button, "HeroFate")                     \
    X(FateItem4, Button, "HeroFate")                     \
    X(FateItem5, Button, "HeroFate")                     \
    X(FateItem6, Button, "HeroFate")                     \
    X(HeroFateInfo, Object, "HeroFate")                  \
    X(ScrollView_FatePro, ScrollView, "HeroFateInfo")    \
    X(Grid_FatePro, Grid, "ScrollView_FatePro")          \
    X(FateProInfo, Object, "Grid_FatePro")               \
    X(Label_FateName, Label, "HeroFateInfo")             \
    X(Label_FateLevel, Label, "HeroFateInfo")            \
    X(Label_FateValue, Label, "HeroFateInfo")            \
    X(Label_FatePro, Label, "HeroFateInfo")              \
    X(Button_FateLevelUp, Button, "HeroFateInfo")        \
    X(Button_ChangeFate, Button, "HeroFateInfo")         \
    X(Button_FateBag, Button, "HeroFateInfo")

// The view of the hero detail window: when it is made on the window root it
// keeps every object tagged "UI/HeroDetail" and active at that moment whose
// name is one of its widgets and which carries that widget's kind (a later
// object of the same name wins; a cell's part that only shares a widget's
// name, a genius cell's lock button, is not that widget), wherever it sits
// in the tree. The active labels whose text is a key of the interface text
// table take that row's text. A getter answers none once the object behind
// it is gone.
class HeroDetailUI {
public:
    // The same text is the first entry of the widget list and the parent written by hand in the
    // entries directly below the window, and it is the last part of the tag "UI/HeroDetail". None
    // of those are derived from this constant, so a rename has to change them together. As this is
    // a plain character pointer, compare it by content, for instance through a string_view, and
    // not with == between two pointers.
    static constexpr const char* kWindow = "HeroDetail";

    // The widgets by index, in declaration order.
    enum class eWidget : int32_t {
// Keeps the name of an entry and drops the rest. The trailing ... takes the optional NoClick, so
// entries with three and with four arguments both expand. Values count up from 0 in list order:
// HeroDetail is 0, Label_HeroName is 1, Button_BaseProperty is 12. An entry inserted in the middle
// shifts every later value, so code should use the enumerators and not stored numbers. A name has
// to be a valid identifier and unique in the list, or the enum does not compile.
#define TOLVANE_HERO_DETAIL_ENUM(w_, kind, parent, ...) w_,
        TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_ENUM)
#undef TOLVANE_HERO_DETAIL_ENUM
            eCount
    };
    // eCount comes after the last entry, so its value equals the number of entries, and the array
    // below grows with the list without a second edit. It is a count and not a widget: valid
    // indices run from 0 to kWidgetCount - 1. Objects that serve just as a parent in the list,
    // such as "Grid_PageBtn", have no entry and so no enumerator, getter or slot here.
    static constexpr int32_t kWidgetCount = static_cast<int32_t>(eWidget::eCount);

    // Takes the root by reference, and the class has no field that holds on to it. The search
    // happens at this one moment: a panel that is inactive now, or an object added later, leaves
    // its slot empty, and there is no method to bind again. Build the view while the tab panels
    // are still active and hide them afterwards; to pick up a rebuilt tree, make a new view. Being
    // explicit, the constructor does not let a GameObject turn into a view by accident, which
    // would start a whole new search.
    explicit HeroDetailUI(platform::GameObject& root);
    // The standard layout: the widgets above, the tab bar's grid, and the
    // marks, item parts and badges of the slots and toggles.
    static UIWindowLayout Layout();
    // The widget names in declaration order.
    static const std::vector<std::string>& WidgetNames();
    // The index of a widget name, or none.
    static std::optional<eWidget> Find(std::string_view name);

// Pastes the entry's name between Get and Object, so Label_HeroName gives
// GetLabel_HeroNameObject(), which reads slot 1. The kind and the parent are not used, so the
// getter for a label and the one for a toggle have the same return type, and the caller fetches
// the component it needs. The returned shared pointer keeps the object's memory alive while it is
// held, so use it briefly instead of storing it.
#define TOLVANE_HERO_DETAIL_GETTER(w_, kind, parent, ...) \
    std::shared_ptr<platform::GameObject> Get##w_##Object() const { return Get(eWidget::w_); }
    // Expands to one getter per entry, so adding a widget to the list is enough to get its
    // enumerator, slot and getter together. Renaming an entry breaks callers of the old getter at
    // compile time, whereas a caller that passes the old name as a string still compiles and gets
    // none at run time. The helper macro is undefined right after, but the list macro stays
    // defined for code that includes this header.
    TOLVANE_HERO_DETAIL_WIDGETS(TOLVANE_HERO_DETAIL_GETTER)
#undef TOLVANE_HERO_DETAIL_GETTER

    std::shared_ptr<platform::GameObject> Get(eWidget eIndex) const {
        // The index must name a real widget: operator[] does not check its range, so eCount or a
        // number cast from elsewhere must not get here. lock() tests and takes the reference in
        // one step, which is why the result is either a usable pointer or null, with no gap in
        // which the object could go between a test and its use. A widget that was not found at
        // construction gives null in the same way as one that has been destroyed.
        return m_widgets[static_cast<size_t>(eIndex)].lock();
    }
    // The nth (from 0) of a numbered run of widgets that starts at first
    // ("TrickInfo1" .. "TrickInfo10"), or none past the run's count.
    std::shared_ptr<platform::GameObject> Get(eWidget first, int32_t n, int32_t count) const {
        // Adds n to the index of the first widget, so Get(eWidget::TrickInfo1, 3, 10) returns
        // TrickInfo4, while n = 10 or n = -1 returns null. The range test trusts count, which must
        // not exceed the length of the run. The run must also be unbroken in the list:
        // GeniusSkill1 to GeniusSkill10 and FateItem1 to FateItem6 are, but Label_Lock2 stands
        // between UseSkill_Wai2 and UseSkill_Wai3, so stepping 2 from UseSkill_Wai1 would reach
        // the lock label instead of the third skill.
        return n >= 0 && n < count ? Get(static_cast<eWidget>(static_cast<int32_t>(first) + n)) : nullptr;
    }
    // The widget of that name, or none.
    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    // One slot per widget, at the position given by its eWidget value. The references are weak
    // because the window tree owns the objects: the view does not keep a closed window's widgets
    // alive, and it may outlive them. A slot starts out empty and stays so if no matching object
    // was found. Once its object is destroyed the slot has expired for good, even if a new object
    // of the same name appears.
    std::array<std::weak_ptr<platform::GameObject>, kWidgetCount> m_widgets;
};

}  // namespace tolvane
