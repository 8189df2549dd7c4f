#pragma once

#include <array>
#include <memory>
#include <string_view>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The view of the quick level-up window: the widgets tagged
// "UI/HeroQuickLvUp" that it knows by name; a missing one gives none.
class HeroQuickLvUpUI {
public:
    static constexpr std::array<std::string_view, 12> kNames = {
        "HeroQuickLvUp", "CurHeroHead",      "Button_Close",   "Button_Use", "LvUpItem",       "Toggle_SelAll",
        "Grid_LvUp",     "Label_HeroLvInfo", "Label_ExpValue", "Slider_Exp", "Slider_TempExp", "Sprite_LvUpEffect"};

    explicit HeroQuickLvUpUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> Get(std::string_view name) const;

private:
    std::array<std::weak_ptr<platform::GameObject>, kNames.size()> m_widgets;
};

}  // namespace tolvane
