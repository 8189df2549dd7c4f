#pragma once

#include <functional>
#include <memory>
#include <string>

namespace tolvane {

namespace platform {
class GameObject;
}

// What the resources reach outside the engine: in raw-resource mode (a
// development build reading the project folder), the host's loader of an
// object by its project path. The client itself never installs it; while it
// is not installed nothing loads by path.
struct ResourceHooks {
    std::function<std::shared_ptr<platform::GameObject>(const std::string& path)> ReadSetLocalResource;

    static ResourceHooks& Get();
    static void Reset();

    static std::shared_ptr<platform::GameObject> LoadAssetAtPath(const std::string& path) {
        auto& h = Get();
        return h.ReadSetLocalResource ? h.ReadSetLocalResource(path) : nullptr;
    }
};

}  // namespace tolvane
