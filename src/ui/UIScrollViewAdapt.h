#pragma once

#include "platform/Behaviour.h"
#include "platform/ComponentRef.h"
#include "platform/UIWidgets.h"

namespace tolvane {

// Keeps the clipping size of the scroll view on its object equal to a
// sprite's size (the sprite is fitted to the screen, the list follows it).
class UIScrollViewAdapt : public platform::Behaviour {
public:
    platform::ComponentRef<platform::UISprite> m_pSprite;
    void Update() override;
};

}  // namespace tolvane
