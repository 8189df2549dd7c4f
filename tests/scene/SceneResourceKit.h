#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/Texture2D.h"
#include "resources/ResourceManager.h"
#include "resources/TypedAssetResources.h"

namespace tolvane::test {

// Textures named after their role, for light-map sets.
inline std::shared_ptr<platform::Texture2D> NamedTexture(const std::string& name, int32_t w = 0, int32_t h = 0) {
    auto texture = std::make_shared<platform::Texture2D>(w, h);
    texture->name = name;
    return texture;
}

// A light-map manager whose resources carry the textures the test gave for
// their name, as an arrived light-map pack does.
class PresetLightMapManager : public ResourceManager {
public:
    PresetLightMapManager() : ResourceManager(eRT_LightMap) {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<LightMapResource>(resInfo);
        if (auto it = textures.find(resInfo->strName); it != textures.end()) res->m_Tex = it->second;
        return res;
    }
    std::map<std::string, std::vector<std::shared_ptr<platform::Texture2D>>> textures;
};

// A navigation-mesh manager whose resources carry the data given by name.
class PresetNavMeshManager : public ResourceManager {
public:
    PresetNavMeshManager() : ResourceManager(eRT_NavMeshData) {}
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        auto res = std::make_shared<NavMeshResource>(resInfo);
        if (auto it = meshes.find(resInfo->strName); it != meshes.end()) res->navMeshData = it->second;
        return res;
    }
    std::map<std::string, std::shared_ptr<platform::NavMeshData>> meshes;
};

}  // namespace tolvane::test
