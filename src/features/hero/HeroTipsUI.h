#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The attribute tooltip's widgets, found under the tag "UI/HeroTips"; the
// labels that carry a key of the interface text table take its text.
class HeroTipsUI {
public:
    static constexpr const char* kWindow = "HeroTips";
    explicit HeroTipsUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetHeroTipsObject() const { return m_HeroTips.lock(); }
    std::shared_ptr<platform::GameObject> GetPanel_HeroTipsObject() const { return m_Panel_HeroTips.lock(); }
    std::shared_ptr<platform::GameObject> GetLabel_TipsObject() const { return m_Label_Tips.lock(); }
    std::shared_ptr<platform::GameObject> GetSprite_TipsBgObject() const { return m_Sprite_TipsBg.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_HeroTips;
    std::weak_ptr<platform::GameObject> m_Panel_HeroTips;
    std::weak_ptr<platform::GameObject> m_Label_Tips;
    std::weak_ptr<platform::GameObject> m_Sprite_TipsBg;
};

}  // namespace tolvane
