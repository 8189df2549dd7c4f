#pragma once

#include <memory>

#include "platform/GameObject.h"
#include "ui/UILayout.h"

namespace tolvane {

// The monster-burst alert's widgets, found among the objects tagged
// "UI/BoomBirthTips" by name.
class BoomBirthTipsUI {
public:
    explicit BoomBirthTipsUI(platform::GameObject& root);
    static UIWindowLayout Layout();

    std::shared_ptr<platform::GameObject> GetBoomBirthTipsObject() const { return m_BoomBirthTips.lock(); }
    std::shared_ptr<platform::GameObject> GetSprite_StartObject() const { return m_Sprite_Start.lock(); }

private:
    std::weak_ptr<platform::GameObject> m_BoomBirthTips;
    std::weak_ptr<platform::GameObject> m_Sprite_Start;
};

}  // namespace tolvane
