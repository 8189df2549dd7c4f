#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/HookHolder.h"

namespace tolvane {

namespace platform {
class GameObject;
}
class Resource;

// A scene configuration as the resources hold it; the scene layer reads the
// block file and answers the terrain heights.
class ISceneCfg {
public:
    virtual ~ISceneCfg() = default;
    virtual float InterpolTerrainHeight(float x, float z) const = 0;
};

// What the resources reach outside the engine: in raw-resource mode (a
// development build reading the project folder), the host's loader of an
// object by its project path. The client itself never installs it; while it
// is not installed nothing loads by path.
//
// For the background downloads, the game's state: whether the logic hub has
// finished its set-up and the main role exists, whether the device is on a
// local-area network, and the scene name of a world map. Not installed: not
// ready, no local network, no scene, so nothing is fetched.
struct ResourceHooks : HookHolder<ResourceHooks> {
    std::function<std::shared_ptr<platform::GameObject>(const std::string& path)> ReadSetLocalResource;
    std::function<bool()> IsGameReady;
    std::function<bool()> InWifi;
    std::function<std::string(int32_t mapId)> SceneNameOfMap;
    // Reads a scene configuration block file from its bytes; the scene layer
    // installs it.
    std::function<std::shared_ptr<ISceneCfg>(const std::vector<uint8_t>& bytes)> ReadSceneCfg;
    // A new scene object from a loaded resource (through its object pool
    // when it has one); the scene layer installs it.
    std::function<std::shared_ptr<platform::GameObject>(const Resource& res)> InstantiateResource;

    static std::shared_ptr<platform::GameObject> LoadAssetAtPath(const std::string& path) {
        auto& h = Get();
        return h.ReadSetLocalResource ? h.ReadSetLocalResource(path) : nullptr;
    }
    static std::shared_ptr<platform::GameObject> Instantiate(const Resource& res) {
        return Get().InstantiateResource ? Get().InstantiateResource(res) : nullptr;
    }
    static bool GameReady() { return Get().IsGameReady && Get().IsGameReady(); }
    static bool OnWifi() { return Get().InWifi && Get().InWifi(); }
    static std::string SceneOfMap(int32_t mapId) {
        return Get().SceneNameOfMap ? Get().SceneNameOfMap(mapId) : std::string();
    }
};

}  // namespace tolvane
