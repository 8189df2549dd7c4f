#pragma once

#include <memory>
#include <string>
#include <utility>

#include "resources/Resource.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManager.h"

namespace tolvane {

// The asset types whose bundles are read the plain way: the bundle arrives,
// its main asset (named by the entry) is kept, the bundle is let go, and the
// resource is valid while the asset is there. Each class only fixes its load
// priority; each manager its type, cache time and whether it may unload.

// Model-like resources take the entry's priority.
class ModelResource : public Resource {
public:
    explicit ModelResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        if (m_resInfo) m_ResLoadPriority = m_resInfo->resLoadPriority;
    }
};

class EffectResource : public ModelResource {
public:
    explicit EffectResource(std::shared_ptr<ResInfo> resInfo) : ModelResource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_High;
    }
};

class MaterialResource : public ModelResource {
public:
    explicit MaterialResource(std::shared_ptr<ResInfo> resInfo) : ModelResource(std::move(resInfo)) {
        m_ResLoadPriority = eRLP_High;
    }
};

class SceneAnimationResource : public ModelResource {
public:
    using ModelResource::ModelResource;
};

// A plain resource of a fixed priority.
template <ResLoadPriority kPriority>
class PlainAssetResource : public Resource {
public:
    explicit PlainAssetResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
        m_ResLoadPriority = kPriority;
    }
};

class BoneResource : public PlainAssetResource<eRLP_High> {
    using PlainAssetResource::PlainAssetResource;
};
class TerrainResource : public PlainAssetResource<eRLP_High> {
    using PlainAssetResource::PlainAssetResource;
};
class AttachCompenontResource : public PlainAssetResource<eRLP_High> {
    using PlainAssetResource::PlainAssetResource;
};
class SoundResource : public PlainAssetResource<eRLP_Highest> {
    using PlainAssetResource::PlainAssetResource;
};
class UIResource : public PlainAssetResource<eRLP_High> {
public:
    using PlainAssetResource::PlainAssetResource;
    // A new scene object of the window's layout once it is loaded; none
    // before.
    std::shared_ptr<platform::GameObject> GetGameObject() const {
        return IsLoaded() ? ResourceHooks::Instantiate(*this) : nullptr;
    }
};
class AnimationResource : public PlainAssetResource<eRLP_Normal> {
    using PlainAssetResource::PlainAssetResource;
};
class AnimatorControllerHelperResource : public PlainAssetResource<eRLP_Highest> {
    using PlainAssetResource::PlainAssetResource;
};
class StateMachineResource : public PlainAssetResource<eRLP_Highest> {
    using PlainAssetResource::PlainAssetResource;
};
class MeshCookResource : public PlainAssetResource<eRLP_Highest> {
    using PlainAssetResource::PlainAssetResource;
};
class CutSceneResource : public PlainAssetResource<eRLP_Highest> {
    using PlainAssetResource::PlainAssetResource;
};

// The manager of one asset type: creates TResource for an entry.
template <class TResource>
class AssetResourceManager : public ResourceManager {
public:
    AssetResourceManager(ResType type, float cacheTime, bool canUnload, std::string typeName)
        : ResourceManager(type), m_typeName(std::move(typeName)) {
        m_fCacheTime = cacheTime;
        m_bCanUnload = canUnload;
    }
    std::shared_ptr<Resource> CreateResource(const std::shared_ptr<ResInfo>& resInfo) override {
        return std::make_shared<TResource>(resInfo);
    }
    std::string GetTypeName() const override { return m_typeName; }

private:
    std::string m_typeName;
};

// Types that may not unload keep everything they loaded for the whole run;
// their cache time plays no part.
#define TOLVANE_ASSET_MANAGER(Manager, Res, Type, CacheTime, CanUnload)                \
    class Manager final : public AssetResourceManager<Res> {                           \
    public:                                                                            \
        Manager() : AssetResourceManager<Res>(Type, CacheTime, CanUnload, #Manager) {} \
    };

TOLVANE_ASSET_MANAGER(ModelResourceManager, ModelResource, eRT_Model, 30.0f, true)
TOLVANE_ASSET_MANAGER(EffectResourceManager, EffectResource, eRT_Effect, 180.0f, true)
TOLVANE_ASSET_MANAGER(TerrainResourceManager, TerrainResource, eRT_Terrain, 180.0f, true)
TOLVANE_ASSET_MANAGER(MaterialResourceManager, MaterialResource, eRT_Material, 30.0f, false)
TOLVANE_ASSET_MANAGER(AttachCompenontResourceManager, AttachCompenontResource, eRT_AttachCompenont, 60.0f, true)
TOLVANE_ASSET_MANAGER(SoundResourceManager, SoundResource, eRT_Sound, 60.0f, true)
TOLVANE_ASSET_MANAGER(UIResourceManager, UIResource, eRT_UI, 60.0f, true)
TOLVANE_ASSET_MANAGER(AnimationResourceManager, AnimationResource, eRT_AnimationClip, 60.0f, true)
TOLVANE_ASSET_MANAGER(SceneAnimationResourceManager, SceneAnimationResource, eRT_SceneAnim, 30.0f, false)
TOLVANE_ASSET_MANAGER(AnimatorControllerHelperResourceManager, AnimatorControllerHelperResource,
                      eRT_AnimatorControlHelper, 30.0f, false)
TOLVANE_ASSET_MANAGER(StateMachineResourceManager, StateMachineResource, eRT_StateMachineRes, 30.0f, false)
TOLVANE_ASSET_MANAGER(MeshCookResourceManager, MeshCookResource, eRT_MeshCookData, 30.0f, true)
TOLVANE_ASSET_MANAGER(CutSceneResourceManager, CutSceneResource, eRT_CutScene, 30.0f, false)

#undef TOLVANE_ASSET_MANAGER

// Bone sets deliver their callbacks on the asynchronous pump, not in the
// manager's update.
class BoneResourceManager final : public AssetResourceManager<BoneResource> {
public:
    BoneResourceManager() : AssetResourceManager<BoneResource>(eRT_Bone, 60.0f, true, "BoneResourceManager") {
        m_bLoadAsync = true;
    }
};

}  // namespace tolvane
