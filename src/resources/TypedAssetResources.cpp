/*
 * Turns a delivered asset bundle, or a loose object in raw mode, into typed content: a texture,
 * light maps, a navigation mesh or a skinned part. Each of these classes picks its content out of
 * the bundle or object, hands that to the Resource base and adds its size to the shared
 * Resource::ms_uTotalSize; the bundle path then ends with LoadAsset. Destroying runs the base
 * first and then drops the typed content. Scene configurations differ: they parse their bytes
 * through an installed hook when LoadResourceWhenDownloaded is called.
 */
#include "resources/TypedAssetResources.h"

#include "core/DebugCustom.h"
#include "platform/AssetBundle.h"
#include "resources/ResourceHooks.h"

namespace tolvane {

namespace {

// A resource without its info record adds nothing to the total.
void AddSize(const Resource& res) {
    if (res.m_resInfo) Resource::ms_uTotalSize += static_cast<uint32_t>(res.m_resInfo->iSize);
}

std::shared_ptr<platform::GameObject> LoadRawObject(Resource& res) {
    // A full URL of "ui/a.png" is looked up as "Assets/ui/a.png". A failure is logged here, so
    // callers just return on null, with their fields unchanged and no size added.
    const std::string path = "Assets/" + res.GetFullUrl();
    auto object = Resource::LoadAssetAtPath(path);
    if (!object) DebugCustom::LogError("failed to load " + path);
    return object;
}

}  // namespace

// ---- Texture -----------------------------------------------------------------

void TextureResource::ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) {
    // The parameter is given away here, so the main asset is read through m_AssertBundle below.
    SetAsset(std::move(bundle));
    AddSize(*this);
    const platform::BundleAsset* main = m_AssertBundle ? m_AssertBundle->mainAsset() : nullptr;
    if (main && main->texture) {
        m_tex = main->texture;
    } else if (m_resInfo) {
        // Only logged, and only when there is a record to take the name from; LoadAsset still runs
        // for a bundle of the wrong type.
        DebugCustom::LogError(m_resInfo->strName + "error type can't load");
    }
    LoadAsset();
}

void TextureResource::ReadSetResourceLocalRaw() {
    auto object = LoadRawObject(*this);
    if (!object) return;
    // A loose texture reaches the raw-mode loader as an object holding it.
    if (const auto* holder = object->GetComponent<platform::Texture2DHolder>(); holder && !holder->texs.empty())
        m_tex = holder->texs.front();
    // Handed over last, because holder points into the object.
    SetAsset_LocalRaw(std::move(object));
    AddSize(*this);
}

bool TextureResource::LoadResourceWhenDownloaded() {
    // Called before m_tex is looked at, so the base does its work even when the texture is already
    // there.
    const bool base = Resource::LoadResourceWhenDownloaded();
    return base || m_tex != nullptr;
}

bool TextureResource::IsValildResource() const { return m_tex != nullptr || Resource::IsValildResource(); }

void TextureResource::DestroyResource() {
    Resource::DestroyResource();
    m_tex.reset();
}

// ---- Light maps --------------------------------------------------------------

void LightMapResource::ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) {
    DebugCustom::Log("Load LightMap Step1");
    // The textures are taken before SetAsset, since the bundle pointer is moved away there. Only
    // the first asset is searched, and m_Tex stays absent when it has no holder.
    if (bundle) {
        const auto& assets = bundle->LoadAllAssets();
        if (!assets.empty() && assets.front().gameObject)
            if (const auto* holder = assets.front().gameObject->GetComponent<platform::Texture2DHolder>())
                m_Tex = holder->texs;
    }
    DebugCustom::Log("Load LightMap Step3");
    SetAsset(std::move(bundle));
    DebugCustom::Log("Load LightMap Step4");
    AddSize(*this);
    LoadAsset();
    DebugCustom::Log("Load LightMap Step5");
}

void LightMapResource::ReadSetResourceLocalRaw() {
    auto object = LoadRawObject(*this);
    if (!object) return;
    if (const auto* holder = object->GetComponent<platform::Texture2DHolder>()) m_Tex = holder->texs;
    SetAsset_LocalRaw(std::move(object));
    AddSize(*this);
}

bool LightMapResource::LoadResourceWhenDownloaded() {
    // Any one of the four is enough. m_Tex is tested for presence, not for content, so an empty
    // texture list passes.
    if (m_LoadedAsset || m_AssertBundle || m_Tex || m_ObjectNoPack) return true;
    DebugCustom::LogError("failed to load " + (m_resInfo ? m_resInfo->strUrl : std::string()));
    return false;
}

// Stricter than LoadResourceWhenDownloaded: a bundle without a holder counts as loaded there but
// is not valid here.
bool LightMapResource::IsValildResource() const { return m_Tex.has_value(); }

void LightMapResource::DestroyResource() {
    Resource::DestroyResource();
    m_Tex.reset();
}

// ---- Navigation mesh ---------------------------------------------------------

void NavMeshResource::ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) {
    // Read before the bundle is moved into SetAsset; without a holder on the first asset
    // navMeshData stays null.
    if (bundle) {
        const auto& assets = bundle->LoadAllAssets();
        if (!assets.empty() && assets.front().gameObject)
            if (const auto* holder = assets.front().gameObject->GetComponent<platform::NavMeshDataHolder>())
                navMeshData = holder->navMeshData;
    }
    SetAsset(std::move(bundle));
    AddSize(*this);
    LoadAsset();
}

void NavMeshResource::ReadSetResourceLocalRaw() {
    auto object = LoadRawObject(*this);
    if (!object) return;
    if (const auto* holder = object->GetComponent<platform::NavMeshDataHolder>()) navMeshData = holder->navMeshData;
    SetAsset_LocalRaw(std::move(object));
    AddSize(*this);
}

bool NavMeshResource::LoadResourceWhenDownloaded() {
    if (m_LoadedAsset || m_AssertBundle || navMeshData || m_ObjectNoPack) return true;
    DebugCustom::LogError("failed to load " + (m_resInfo ? m_resInfo->strUrl : std::string()));
    return false;
}

// Asks for the mesh data itself; a bundle or loose object alone does not make the resource valid.
bool NavMeshResource::IsValildResource() const { return navMeshData != nullptr; }

void NavMeshResource::DestroyResource() {
    Resource::DestroyResource();
    navMeshData.reset();
}

// ---- Skinned part ------------------------------------------------------------

void SkinnedCompenontResource::ReadSetResource(std::shared_ptr<platform::AssetBundle> bundle) {
    SetAsset(std::move(bundle));
    if (m_AssertBundle) {
        std::shared_ptr<platform::GameObject> owner;
        platform::SkinnedMeshRenderer* renderer = nullptr;
        // Counted over all assets of the bundle, because the pointers keep only the last match and
        // cannot show whether it was the only one.
        int renderers = 0;
        const platform::IndexHolder* indices = nullptr;
        int holders = 0;
        for (const auto& asset : m_AssertBundle->LoadAllAssets()) {
            if (!asset.gameObject) continue;
            for (auto* r : asset.gameObject->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true)) {
                renderer = r;
                owner = asset.gameObject;
                ++renderers;
            }
            for (auto* h : asset.gameObject->GetComponentsInChildren<platform::IndexHolder>(true)) {
                indices = h;
                ++holders;
            }
        }
        // With two renderers m_MeshRenderer stays null rather than pointing at an arbitrary one.
        // The bone indices follow the same rule on their own count, so either can be set without
        // the other.
        if (renderers == 1) {
            m_MeshRenderer = renderer;
            // m_MeshRenderer is a raw pointer; holding the owning object keeps it from dangling.
            m_rendererOwner = owner;
        }
        if (holders == 1) m_boneIndics = indices->boneIndics;
    }
    AddSize(*this);
    LoadAsset();
}

void SkinnedCompenontResource::ReadSetResourceLocalRaw() {
    auto object = LoadRawObject(*this);
    if (!object) return;
    const auto renderers = object->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true);
    // Unlike the bundle path, this takes the first renderer even when there are several.
    if (!renderers.empty()) {
        m_MeshRenderer = renderers.front();
        m_rendererOwner = object;
    }
    if (const auto* holder = object->GetComponent<platform::IndexHolder>()) m_boneIndics = holder->boneIndics;
    SetAsset_LocalRaw(std::move(object));
    AddSize(*this);
}

// The renderer is not consulted, so a valid part can still return null from GetMeshRenderer.
bool SkinnedCompenontResource::IsValildResource() const {
    if (IsLoadLocalRes()) return m_ObjectNoPack != nullptr;
    return m_AssertBundle != nullptr || m_LoadedAsset != nullptr;
}

void SkinnedCompenontResource::DestroyResource() {
    Resource::DestroyResource();
    // Cleared before the owner is released, so the pointer never outlives the object it points
    // into.
    m_MeshRenderer = nullptr;
    m_rendererOwner.reset();
    m_boneIndics.clear();
}

}  // namespace tolvane

namespace tolvane {

// ---- Scene configuration -----------------------------------------------------

bool SceneCfgResource::LoadResourceWhenDownloaded() {
    // A configuration that was already read is kept, which makes repeated calls cheap and parses
    // the bytes once.
    if (m_scenecfg) return true;
    if (m_byte.empty()) return false;
    const auto& reader = ResourceHooks::Get().ReadSceneCfg;
    if (!reader) {
        DebugCustom::LogError(GetFullUrl() + " has no scene configuration reader");
        return false;
    }
    // What the block reader reports is not consulted: a configuration with
    // missing blocks answers what it has.
    m_scenecfg = reader(m_byte);
    // Must follow the reader call, which takes its input from m_byte.
    UnloadParesedResource();
    return true;
}

float SceneCfgResource::InterpolTerrainHeight(float x, float z) const {
    // The fallback of 0 looks the same as a real height of 0; callers that need to tell them apart
    // must check GetSceneCfg.
    return m_scenecfg ? m_scenecfg->InterpolTerrainHeight(x, z) : 0.0f;
}

void SceneCfgResource::ReadSetResourceLocalRaw() {
    // Needed only as an argument; nothing here reads it after the call.
    std::string path;
    ReadRawTextAsset(".bytes", path);
}

}  // namespace tolvane
