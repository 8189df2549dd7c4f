#pragma once

#include <functional>
#include <memory>

#include "core/Singleton.h"
#include "platform/GameObject.h"

namespace tolvane {

// The main-screen window's logic. So far the two callbacks the skin
// installs: the server-controlled visibility of an object, and the window
// becoming visible.
class GameMainLogic : public StaticInstance<GameMainLogic> {
public:
    std::function<void(const std::shared_ptr<platform::GameObject>&, bool)> m_CallbackVersionByServerControl;
    std::function<void()> m_CallbackCallbackUIVisible;
};

}  // namespace tolvane
