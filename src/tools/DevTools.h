#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane {

// The developer-tool components the desktop editor can place on a scene
// object, by class name. Only a build with the developer tools has them:
// the tools register themselves here at module registration, and nothing
// in the client names them.
class EditorComponents {
public:
    using AddFn = std::function<platform::Component&(platform::GameObject&)>;

    // A second registration of a name keeps the first.
    static void Register(std::string name, AddFn add);
    // Adds the named component to the object; null for a name not registered.
    static platform::Component* AddTo(std::string_view name, platform::GameObject& object);
    // The registered names, in registration order.
    static std::vector<std::string> Names();
    static void Reset();
};

// Registers every developer tool of this folder.
void RegisterDevTools();

}  // namespace tolvane
