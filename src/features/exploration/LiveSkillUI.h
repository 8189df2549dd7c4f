/*
 * A macro list names each widget and its kind, and helper macros turn that list into weak fields
 * and typed getters. Binding stores a weak reference per name through the slot table's member
 * pointers; a getter later locks it and lets LiveSkillWidget choose, at compile time, between the
 * object itself and a component on it. Bindings are made in the constructor only, so objects
 * created afterwards aren't found. The slot type, the kind mapping and both macros are shared with
 * the LiveSkillEx view.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "ui/UILayout.h"

namespace tolvane {

// What a bound widget of a life-skill view gives back: the object itself for
// a plain object, else its toolkit component of the widget's kind; none
// while nothing is bound under the name.
template <UIWidgetKind K>
struct LiveSkillWidget {
    using Ptr = std::shared_ptr<platform::GameObject>;
    // The caller gets a strong reference here, unlike the component kinds below, so the object
    // stays alive while the result is held.
    static Ptr Of(const std::weak_ptr<platform::GameObject>& obj) { return obj.lock(); }
};
// Common base of the specialisations below; each one only supplies the component type.
template <class T>
struct LiveSkillComponent {
    using Ptr = T*;
    // Null has two causes: the object is unbound or gone, or it lacks the component. The lock ends
    // on return, so the raw pointer is good only while something else keeps the object alive;
    // fetch it again rather than storing it.
    static Ptr Of(const std::weak_ptr<platform::GameObject>& obj) {
        const auto held = obj.lock();
        return held ? held->GetComponent<T>() : nullptr;
    }
};
// A kind without a specialisation still compiles but falls back to the primary template, and its
// getter returns the plain object. A new component kind therefore needs an entry here, ahead of
// the views that expand the getters.
template <>
struct LiveSkillWidget<UIWidgetKind::Button> : LiveSkillComponent<platform::UIButton> {};
template <>
struct LiveSkillWidget<UIWidgetKind::Toggle> : LiveSkillComponent<platform::UIToggle> {};
template <>
struct LiveSkillWidget<UIWidgetKind::Label> : LiveSkillComponent<platform::UILabel> {};
template <>
struct LiveSkillWidget<UIWidgetKind::Sprite> : LiveSkillComponent<platform::UISprite> {};
template <>
struct LiveSkillWidget<UIWidgetKind::Slider> : LiveSkillComponent<platform::UISlider> {};
template <>
struct LiveSkillWidget<UIWidgetKind::Grid> : LiveSkillComponent<platform::UIGrid> {};
template <>
struct LiveSkillWidget<UIWidgetKind::ScrollView> : LiveSkillComponent<platform::UIScrollView> {};

// One widget a life-skill view knows: its name, kind and where the view
// keeps it.
template <class View>
struct LiveSkillWidgetSlot {
    // Points at a string literal made by the macro's # operator, so it needs no owner.
    const char* name;
    // Serves the layout; the getters take their kind straight from the macro list.
    UIWidgetKind kind;
    // Names the field without an instance; Bind joins the two with view.*field.
    std::weak_ptr<platform::GameObject> View::*field;
};

// clang-format off
#define TOLVANE_LIVESKILL_WIDGETS(X) \
    X(LiveSkill, Object) \
    X(Panel_LiveSkill, Object) \
    X(Panel_DragDropRootLiveSkill, Object) \
    X(Panel_ShuoHuoAnim, Object) \
    X(Button_Close, Button) \
    X(Label_Desc, Label) \
    X(Sprite_Left, Sprite) \
    X(GrowInfo, Object) \
    X(Grid_GrowList, Grid) \
    X(ScrollView_GrowList, ScrollView) \
    X(GrowItem, Button) \
    X(GrowList1, Object) \
    X(GrowList2, Object) \
    X(GrowList3, Object) \
    X(GrowList4, Object) \
    X(GrowList5, Object) \
    X(GrowList6, Object) \
    X(GrowList7, Object) \
    X(GrowList8, Object) \
    X(LiveSkillOpeBtn1, Object) \
    X(LiveSkillOpeBtn2, Object) \
    X(LiveSkillOpeBtn3, Object) \
    X(LiveSkillOpeBtn4, Object) \
    X(LiveSkillOpeBtn5, Object) \
    X(LiveSkillOpeBtn6, Object) \
    X(LiveSkillOpeBtn7, Object) \
    X(LiveSkillOpeBtn8, Object) \
    X(Button_ZhongZi, Toggle) \
    X(Button_Other, Toggle) \
    X(Button_AllGet, Button) \
    X(Label_GrowLv, Label) \
    X(Label_GrowExp, Label) \
    X(Slider_GrowExp, Slider) \
    X(FishInfo, Object) \
    X(FishAnim, Object) \
    X(Sprite_FishBg, Sprite) \
    X(Button_StartFish, Button) \
    X(Button_EndFish, Button) \
    X(Label_StartFish, Label) \
    X(Slider_BalanceFish, Slider) \
    X(Label_FishTitle, Label) \
    X(Label_FishDescTitle, Label) \
    X(Label_FishLv, Label) \
    X(Label_FishExp, Label) \
    X(Slider_FishExp, Slider) \
    X(Label_FishItemCount, Label) \
    X(BookInfo, Object) \
    X(BookItem, Button) \
    X(Button_StartBook, Button) \
    X(Button_StopBook, Button) \
    X(Label_BookTitle, Label) \
    X(Label_BookType, Label) \
    X(Label_BookDescTitle, Label) \
    X(Label_BookLv, Label) \
    X(Label_BookExp, Label) \
    X(Label_BookExpDesc, Label) \
    X(Slider_BookExp, Slider) \
    X(Label_BookTime, Label) \
    X(Label_BookTimeDesc, Label) \
    X(Slider_BookTime, Slider) \
    X(Slider_Book, Slider) \
    X(Label_BookProValue, Label) \
    X(Sprite_BookEff, Sprite) \
    X(Panel_TuDiLvUpInfo, Object) \
    X(Label_TuDiLv, Label) \
    X(Label_TuDiDesc, Label) \
    X(Button_TuDiLvUp, Button) \
    X(Button_TuDiLevelUp, Button) \
    X(Button_CloseTuDi, Button) \
    X(Label_CurLv, Label) \
    X(Label_CurDesc, Label) \
    X(Label_NextLv, Label) \
    X(Label_NextDesc, Label) \
    X(Label_Need1, Label) \
    X(Label_Need2, Label) \
    X(Sprite_Need1, Sprite) \
    X(Sprite_Need2, Sprite)
// clang-format on

#define TOLVANE_LIVESKILL_FIELD(name, kind) std::weak_ptr<platform::GameObject> m_##name;
// X(Slider_Book, Slider) becomes GetSlider_BookObject() const, which returns a UISlider pointer
// read from m_Slider_Book. The kind must be spelled exactly as a UIWidgetKind enumerator.
#define TOLVANE_LIVESKILL_GETTER(name, kind)                             \
    LiveSkillWidget<UIWidgetKind::kind>::Ptr Get##name##Object() const { \
        return LiveSkillWidget<UIWidgetKind::kind>::Of(m_##name);        \
    }

// The views of the life-skill screen (growing, fishing, books and the TuDi
// level-up). No window of this client drives it; the view binds and
// localises its widgets and offers them.
class LiveSkillUI {
public:
    // Gives both the layout's window name and the tag "UI/LiveSkill" that Bind filters by.
    static constexpr const char* kWindow = "LiveSkill";
    explicit LiveSkillUI(platform::GameObject& root);
    static UIWindowLayout Layout();
    static const std::vector<LiveSkillWidgetSlot<LiveSkillUI>>& Widgets();

    // Adding an entry to the list is enough to get its getter, field and slot; no second place has
    // to be edited.
    TOLVANE_LIVESKILL_WIDGETS(TOLVANE_LIVESKILL_GETTER)

private:
    TOLVANE_LIVESKILL_WIDGETS(TOLVANE_LIVESKILL_FIELD)
};

}  // namespace tolvane
