/*
 * Holds weak handles to the hero list's widgets and hands them out through getters. The
 * constructor fills the handles from a root object, while the static Layout describes the same
 * widgets and needs no instance. A getter returns null once its widget is gone, so a caller has to
 * test the result.
 */
#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The hero list's widgets, found under the tag "UI/Hero" by name; the
// labels that carry a key of the interface text table take its text.
class HeroUI {
public:
    // The root is needed only for the lookups and is not kept.
    explicit HeroUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetHeroObject() const { return m_Hero.lock(); }
    std::shared_ptr<platform::GameObject> GetHeroHeadInfoObject() const { return m_HeroHeadInfo.lock(); }
    std::shared_ptr<platform::GameObject> GetButton_CloseObject() const { return m_Button_Close.lock(); }
    std::shared_ptr<platform::GameObject> GetScrollView_HeroInfoObject() const { return m_ScrollView_HeroInfo.lock(); }
    std::shared_ptr<platform::GameObject> GetGrid_HeroInfoObject() const { return m_Grid_HeroInfo.lock(); }
    // The cell template that is copied for the pool, not a cell of the list itself.
    std::shared_ptr<platform::GameObject> GetHeroInfoObject() const { return m_HeroInfo.lock(); }
    // The spelling Lable_Size is also the widget's name in the lookup and in Layout, so a rename
    // has to cover both.
    std::shared_ptr<platform::GameObject> GetLable_SizeObject() const { return m_Lable_Size.lock(); }
    std::shared_ptr<platform::GameObject> GetSprite_HeroItemBgObject() const { return m_Sprite_HeroItemBg.lock(); }
    std::shared_ptr<platform::GameObject> GetSprite_HeroItemViewBgObject() const {
        return m_Sprite_HeroItemViewBg.lock();
    }

private:
    // Weak, so the view does not keep widgets alive after the window's objects are destroyed.
    std::weak_ptr<platform::GameObject> m_Hero;
    std::weak_ptr<platform::GameObject> m_HeroHeadInfo;
    std::weak_ptr<platform::GameObject> m_Button_Close;
    std::weak_ptr<platform::GameObject> m_ScrollView_HeroInfo;
    std::weak_ptr<platform::GameObject> m_Grid_HeroInfo;
    std::weak_ptr<platform::GameObject> m_HeroInfo;
    std::weak_ptr<platform::GameObject> m_Lable_Size;
    std::weak_ptr<platform::GameObject> m_Sprite_HeroItemBg;
    std::weak_ptr<platform::GameObject> m_Sprite_HeroItemViewBg;
};

}  // namespace tolvane
