/*
 * Gives HeroStateSelectLogic access to the picker's widgets without owning them. The logic builds
 * one view from its root object in InitLogic and asks a getter each time it needs a widget. A
 * getter locks a weak handle and returns null once the widget is gone, so callers test the result
 * before use.
 */
#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The material picker's widgets, found under the tag "UI/HeroStateSelect":
// the hero-unit page and the trick page, each with its list grid, its cell
// template and its confirm and close buttons. The labels that carry a key of
// the interface text table take its text.
class HeroStateSelectUI {
public:
    // The lookups and Layout share this constant, so both refer to the same window.
    static constexpr const char* kWindow = "HeroStateSelect";
    // The root is used only during construction and is not stored.
    explicit HeroStateSelectUI(platform::GameObject& root);
    // Static, so the widget tree can be had before any view or root object exists.
    static UIWindowLayout Layout();

    // The returned pointer keeps the widget alive while it is held. Take it for the length of one
    // operation and do not store it, or the weak handles below lose their purpose.
    std::shared_ptr<platform::GameObject> GetHeroStateSelectObject() const { return m_HeroStateSelect.lock(); }
    std::shared_ptr<platform::GameObject> GetPanel_StateSelectObject() const { return m_Panel_StateSelect.lock(); }
    std::shared_ptr<platform::GameObject> GetPanel_TrickSelectObject() const { return m_Panel_TrickSelect.lock(); }
    std::shared_ptr<platform::GameObject> Getobj_StateObject() const { return m_obj_State.lock(); }
    std::shared_ptr<platform::GameObject> Getobj_TrickObject() const { return m_obj_Trick.lock(); }
    std::shared_ptr<platform::GameObject> GetGrid_StateSelectObject() const { return m_Grid_StateSelect.lock(); }
    std::shared_ptr<platform::GameObject> GetGrid_TrickSelectObject() const { return m_Grid_TrickSelect.lock(); }
    // The two Info objects are templates: the logic switches them off and shows copies, so text or
    // state set on them is not what the player sees.
    std::shared_ptr<platform::GameObject> GetHeroInfoObject() const { return m_HeroInfo.lock(); }
    std::shared_ptr<platform::GameObject> GetTrickInfoObject() const { return m_TrickInfo.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_SelectObject() const { return m_Button_Select.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_SelectTrickObject() const { return m_Button_SelectTrick.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseTrickObject() const { return m_Button_CloseTrick.lock(); }

private:
    // Weak handles, so this view never prolongs a widget's life after its window is destroyed.
    std::weak_ptr<platform::GameObject> m_HeroStateSelect;
    std::weak_ptr<platform::GameObject> m_Panel_StateSelect;
    std::weak_ptr<platform::GameObject> m_Panel_TrickSelect;
    std::weak_ptr<platform::GameObject> m_obj_State;
    std::weak_ptr<platform::GameObject> m_obj_Trick;
    std::weak_ptr<platform::GameObject> m_Grid_StateSelect;
    std::weak_ptr<platform::GameObject> m_Grid_TrickSelect;
    std::weak_ptr<platform::GameObject> m_HeroInfo;
    std::weak_ptr<platform::GameObject> m_TrickInfo;
    std::weak_ptr<platform::GameObject> m_Button_Select;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_Button_SelectTrick;
    std::weak_ptr<platform::GameObject> m_Button_CloseTrick;
};

}  // namespace tolvane
