#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "resources/AssetResources.h"

namespace tolvane {

namespace platform {
class Texture2D;
struct NavMeshData;
class SkinnedMeshRenderer;
}  // namespace platform

// A texture bundle: the main asset is the texture.
class TextureResource : public Resource {
public:
    explicit TextureResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Normal;
    }
    void ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) override;
    void ReadSetResourceLocalRaw() override;
    bool LoadResourceWhenDownloaded() override;
    bool IsValildResource() const override;
    void DestroyResource() override;
    const std::shared_ptr<platform::Texture2D>& GetTexture() const { return m_tex; }

    std::shared_ptr<platform::Texture2D> m_tex;
};

// Light maps: the textures of the first asset's Texture2DHolder, in order.
class LightMapResource : public Resource {
public:
    explicit LightMapResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Normal;
    }
    void ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) override;
    void ReadSetResourceLocalRaw() override;
    bool LoadResourceWhenDownloaded() override;
    bool IsValildResource() const override;
    void DestroyResource() override;
    const std::optional<std::vector<std::shared_ptr<platform::Texture2D>>>& GetTex() const { return m_Tex; }

    // Absent until a holder was read; a holder's empty array still counts.
    std::optional<std::vector<std::shared_ptr<platform::Texture2D>>> m_Tex;
};

// A navigation mesh: the data of the first asset's NavMeshDataHolder.
class NavMeshResource : public Resource {
public:
    explicit NavMeshResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_Normal;
    }
    void ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) override;
    void ReadSetResourceLocalRaw() override;
    bool LoadResourceWhenDownloaded() override;
    bool IsValildResource() const override;
    void DestroyResource() override;
    const std::shared_ptr<platform::NavMeshData>& GetNavMeshData() const { return navMeshData; }

    std::shared_ptr<platform::NavMeshData> navMeshData;
};

// A skinned part: its one skinned mesh renderer and its bone indices.
class SkinnedCompenontResource : public Resource {
public:
    explicit SkinnedCompenontResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_High;
    }
    void ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) override;
    void ReadSetResourceLocalRaw() override;
    bool IsValildResource() const override;
    void DestroyResource() override;
    platform::SkinnedMeshRenderer* GetMeshRenderer() const { return m_MeshRenderer; }

    platform::SkinnedMeshRenderer* m_MeshRenderer = nullptr;
    std::vector<int32_t> m_boneIndics;

private:
    // The object the renderer lives on, kept while the renderer is used.
    std::shared_ptr<platform::GameObject> m_rendererOwner;
};

class TextureResourceManager final : public AssetResourceManager<TextureResource> {
public:
    TextureResourceManager() : AssetResourceManager(eRT_Tex, 60.0f, true, "TextureResourceManager") {}
};
class LightMapResourceManager final : public AssetResourceManager<LightMapResource> {
public:
    LightMapResourceManager() : AssetResourceManager(eRT_LightMap, 15.0f, true, "LightMapResourceManager") {}
};
class NavMeshDataResourceManager final : public AssetResourceManager<NavMeshResource> {
public:
    NavMeshDataResourceManager() : AssetResourceManager(eRT_NavMeshData, 1.0f, true, "NavMeshDataResourceManager") {}
};
class SkinnedCompenontResourceManager final : public AssetResourceManager<SkinnedCompenontResource> {
public:
    SkinnedCompenontResourceManager()
        : AssetResourceManager(eRT_SkinnedCompenont, 60.0f, true, "SkinnedCompenontResourceManager") {}
};

}  // namespace tolvane

namespace tolvane {

class ISceneCfg;

// A scene configuration: a text pack whose bytes are the scene's block file,
// read by the scene layer (ResourceHooks::ReadSceneCfg) once.
class SceneCfgResource : public Resource {
public:
    explicit SceneCfgResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_High;
    }
    // Raw-resource mode: the raw text asset of the address (".bytes").
    void ReadSetResourceLocalRaw() override;
    // True once read; false without bytes or without a reader installed.
    bool LoadResourceWhenDownloaded() override;
    const std::shared_ptr<ISceneCfg>& GetSceneCfg() const { return m_scenecfg; }
    // 0 without a configuration.
    float InterpolTerrainHeight(float x, float z) const;

    std::shared_ptr<ISceneCfg> m_scenecfg;
};

class SceneCfgResourceManager final : public AssetResourceManager<SceneCfgResource> {
public:
    SceneCfgResourceManager() : AssetResourceManager(eRT_SceneCfg, 180.0f, true, "SceneCfgResourceManager") {}
};

}  // namespace tolvane
