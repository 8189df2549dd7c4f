#pragma once

#include <functional>
#include <memory>

#include "core/DictionaryView.h"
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

    // The building triggers of the current map, one per build id (the
    // latest wins); the screen places each building's button over its own.
    void AddBuildName(int32_t nBuildID, std::weak_ptr<platform::GameObject> trigger) {
        if (auto* held = m_dicBuildTrigger.Find(nBuildID)) *held = std::move(trigger);
        else m_dicBuildTrigger.Add(nBuildID, std::move(trigger));
    }
    DictionaryView<int32_t, std::weak_ptr<platform::GameObject>> m_dicBuildTrigger;
};

}  // namespace tolvane
