#pragma once

#include "platform/Behaviour.h"

namespace tolvane {

namespace platform {
class UISprite;
}

// Gives the sprite on its object a masking material of its own and keeps
// the mask's cell parameters in step with the sprite's atlas page.
class UISpriteMask : public platform::Behaviour {
public:
    platform::UISprite* s = nullptr;
    bool m_bInitMaterial = false;

    void Update() override;
};

}  // namespace tolvane
