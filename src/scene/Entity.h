#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/DictionaryView.h"
#include "core/RecycledBlocks.h"
#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Quaternion.h"
#include "platform/Vector3.h"
#include "resources/Resource.h"
#include "scene/EntityBaseInfo.h"
#include "scene/EntityDefines.h"
#include "scene/GameObjectHelper.h"

namespace tolvane {

namespace platform {
class Animator;
class AnimatorFSMSync;
class BoxColliderComponent;
class CapsuleColliderComponent;
class AnimatorMoveProxy;
class CharacterController;
class NavMeshAgent;
class StateMachineComponent;
class Material;
}  // namespace platform

class BiologyObjectHelper;

// The base of every entity: one scene object instantiated from one loaded
// resource. The registry (EntityManager) makes, revives, ticks and deletes
// entities; they are shared objects so that late resource callbacks and
// objects hold them weakly and find a destroyed entity gone.
//
// Life cycle: made (resource not asked) -> loading (after the first Update)
// -> set up (object exists, init notifications sent) -> cached (inactive in
// its factory's bucket) or destroyed. A destroyed entity is never used again.
class Entity : public std::enable_shared_from_this<Entity> {
public:
    Entity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType, std::shared_ptr<EntityBaseInfo> info);
    virtual ~Entity() = default;
    Entity(const Entity&) = delete;
    Entity& operator=(const Entity&) = delete;

    // ---- Virtual operations --------------------------------------------------
    // Takes the entity out of the cache under a new handle and record: active
    // again, its object set up again. Init notifications are not sent here;
    // the registry sends them once the entity is registered.
    virtual void ReAlive(uint32_t newHandle, std::shared_ptr<EntityBaseInfo> info);
    virtual void SetActive(bool bActive);
    virtual void SetReceShadow(bool bRece);
    virtual void SetCastShadow(bool bCast);
    virtual platform::Vector3 GetBindPos(const std::string& boneName) const;
    virtual platform::Transform* GetBind(const std::string& boneName) const;
    virtual platform::Vector3 GetScale() const;
    virtual void SetPos(float x, float y, float z) = 0;
    virtual void SetDirection(float eulerX, float eulerY, float eulerZ, float upAngle, float verifyHeight) = 0;
    virtual void SetRot(float x, float y, float z, float w) = 0;
    virtual void SetScale(float x, float y, float z) = 0;
    virtual bool IsStaticEntity() const;
    virtual bool PreUpdate(float fTime, float fDTime);
    // The first call asks for the resource; while it loads, the download
    // progress is followed. Returns the requested active state.
    virtual bool Update(float fTime, float fDTime);
    virtual bool LateUpdate(float fTime, float fDTime);
    virtual void OnDestroy();
    virtual void Destroy();
    virtual void LoadGameObjectByRes(const std::shared_ptr<Resource>& res);
    virtual void UpdateEntityInfo(const std::shared_ptr<Resource>& res);
    virtual void OnInited();
    virtual void RestoreMaterial(ShaderType shaderType);
    virtual void ApplyMaterial(ShaderType shaderType);

    // ---- Notifications -------------------------------------------------------
    // Ids for removal; 0 when no callback was given.
    uint32_t AddInitNotify(EntityInitNotify notify);
    void RemoveInitNotify(uint32_t id);
    // Drops every init notification.
    void RemoveNotify() { m_InitNotifyInvoker.clear(); }
    uint32_t AddDestroyNofity(EntityDestroyNotify notify);
    void RemoveDestroyNofity(uint32_t id);
    // Sends the init notifications (over a copy: a callback may change them).
    void CallInitNotify();
    // Drops both lists: the entity goes into the cache, and whoever asked for
    // it before must not be called when someone else revives it.
    void ForgetOwners();

    // ---- Queries -------------------------------------------------------------
    bool IsInited() const { return static_cast<bool>(m_Object); }
    bool IsActive() const { return m_bActive; }
    bool IsNotified() const { return m_bNotified; }
    bool IsDestroyed() const { return m_bDestroyed; }
    uint32_t GetEntityHandle() const { return m_uHandle; }
    eEntityType GetEntityType() const { return m_EntityType; }
    const std::shared_ptr<EntityBaseInfo>& GetEntityBaseInfo() const { return m_EntityBaseInfo; }
    const std::shared_ptr<Resource>& GetRes() const { return m_res; }
    ResType GetResType() const { return m_EntityBaseInfo ? m_EntityBaseInfo->m_eResType : eRT_UnKnown; }
    const std::shared_ptr<platform::GameObject>& GetObject() const { return m_Object; }
    GameObjectHelper* GetObjectHelper() const { return m_GameObjectHelper; }
    platform::CharacterController* GetCharacterCtrl() const { return m_CharacterController; }
    platform::Animator* GetAnimator() const { return m_pAnimator; }
    float GetDownLoadProcess() const { return m_fEntityInitProcess; }
    int32_t GetMemorySize() const;
    const std::string& GetName() const { return m_strName; }
    bool IsAlwaysCached() const { return m_bAlwaysCached; }
    void SetAlwaysCached(bool b) { m_bAlwaysCached = b; }
    float GetCacheTime() const { return m_fCache; }
    void SetCacheTime(float f) { m_fCache = f; }
    // Counts the cache time down; true once it is below 0.
    bool UpdatingCacheTime(float dt) {
        m_fCache -= dt;
        return m_fCache < 0.0f;
    }
    platform::Vector3 GetPos() const;
    platform::Quaternion GetRotate() const;
    platform::Vector3 GetForward() const;
    const std::string* GetUserString(const std::string& key) const { return m_UserString.Find(key); }
    bool IsUserStringDefined(const std::string& key) const { return m_UserString.ContainsKey(key); }
    void SetUserString(const std::string& key, std::string value) { m_UserString.Set(key, std::move(value)); }

    // The resource arrived (the resource service's tick, main thread): the
    // object is set up unless the entity was destroyed or already has one.
    void OnResourceLoaded(const std::shared_ptr<Resource>& res);
    // Puts recorded child objects back under their former parents.
    void ReParent();
    void AddChildRecord(const std::shared_ptr<platform::GameObject>& child,
                        const std::shared_ptr<platform::GameObject>& formerParent, const std::shared_ptr<Entity>& ent);
    // A new object from the resource, nothing else.
    static std::shared_ptr<platform::GameObject> InstantiateGameObj(const std::shared_ptr<Resource>& res);

    // ---- Scene-object services -------------------------------------------------
    // Sets the layer of the object and everything below it, except objects
    // named "FogOfWarMask"; the record keeps the layer.
    void SetLayer(int32_t layer);
    void SetRenderQueue(int32_t queue);
    void SetColor(platform::Color color) { m_color = color; }
    void SetAlpha(float alpha) { m_fAlpha = alpha; }
    // The world box of the box collider, else of the capsule; empty without.
    platform::Bounds GetBoxBound() const;
    std::vector<platform::Vector3> GetBoundCenters() const;
    void SetBoxBoundCenter(platform::Vector3 center);
    // The mesh draws recorded by DrawMesh: one per mesh filter.
    struct MeshDraw {
        std::string mesh;
        platform::Vector3 position;
        platform::Quaternion rotation;
        platform::Vector3 scale;
    };
    std::vector<MeshDraw> DrawMesh(const std::string& renderTexture) const;
    void LoadFsmData();
    platform::StateMachineComponent* AddFSMComponent(bool bAdd);
    platform::StateMachineComponent* AddFSMComponent(const std::string& path, bool bAdd);
    void LoadFsmAsset(const std::string& path, platform::StateMachineComponent* stateMachine, bool bAdd);
    BiologyObjectHelper* AddStateObjectHelper(bool bAdd);
    platform::AnimatorFSMSync* AddAnimatorFSMSync(bool bAdd);
    platform::AnimatorMoveProxy* AddAnimatorFSMMoveProxy(bool bAdd);
    // The cooked-mesh step after set-up and revival.
    void PrepareMeshData(const std::shared_ptr<Resource>& res);
    // Stamps the rendered-frame count.
    void WillDraw();
    // Drawn in this rendered frame or the one before.
    bool IsStillSee() const;
    uint32_t GetLastRenderTimer() const { return m_uLastRenderTimes; }

    // ---- Fields ----------------------------------------------------------------
    // What the frame reads of every model of a crowd comes first: its object,
    // the object's helper, whether it was notified, and (below) the collider
    // that gives its bounds.
    std::shared_ptr<platform::GameObject> m_Object;
    GameObjectHelper* m_GameObjectHelper = nullptr;
    bool m_bActive = true;
    bool m_bNotified = false;

private:
    // The collider that gives the bounds, found again only when the object
    // is another one or its components changed: the head-up placement asks
    // for every creature's bounds every frame.
    struct BoundSource {
        const platform::GameObject* object = nullptr;
        int32_t nObjectId = 0;
        uint32_t uComponentChanges = 0;
        const platform::BoxColliderComponent* box = nullptr;
        const platform::CapsuleColliderComponent* capsule = nullptr;
    };
    mutable BoundSource m_boundSource;

public:
    std::function<void(platform::GameObject&)> evtIn;
    std::function<void(platform::GameObject&)> evtOut;
    float m_fEntityInitProcess = 0.0f;
    bool m_bNeedLoadResource = true;
    uint32_t m_uLastRenderTimes = 0;
    eEntityType m_EntityType;
    uint32_t m_uHandle;
    std::string m_strName;
    platform::Transform* m_RootNode = nullptr;
    DictionaryView<std::string, std::string> m_UserString;
    std::shared_ptr<Resource> m_res;
    std::shared_ptr<EntityBaseInfo> m_EntityBaseInfo;
    struct childRecord {
        std::weak_ptr<platform::GameObject> child;
        std::weak_ptr<platform::GameObject> parent;
        std::weak_ptr<Entity> ent;
    };
    std::vector<childRecord> m_ChildEntity;
    std::shared_ptr<platform::Material> m_curMatRequest;
    ShaderType m_curMatTypeRequest = ST_MAX;
    ShaderType m_curMatType = ST_MAX;
    bool m_bMeshOptimized = false;
    platform::CharacterController* m_CharacterController = nullptr;
    platform::Animator* m_pAnimator = nullptr;
    platform::NavMeshAgent* NavAgent = nullptr;
    bool m_bNeedUpdatePosLoaded = false;
    bool m_bNeedUpdateScaleLoaded = false;
    bool m_bNeedUpdateRotLoaded = false;
    bool m_bAlwaysCached = false;
    float m_fCache = 0.0f;
    float RotateUpAngel = 0.0f;
    float VerifyHeight = 0.0f;
    platform::StateMachineComponent* m_StateFSM = nullptr;
    platform::StateMachineComponent* m_AnimatorFSM = nullptr;
    BiologyObjectHelper* m_pBiologyObjectStateHelper = nullptr;
    platform::AnimatorFSMSync* m_pAnimatorFSMSync = nullptr;
    platform::Color m_color{0.5f, 0.5f, 0.5f, 1.0f};
    float m_fAlpha = 1.0f;

protected:
    // Forgets the components found on the object (it is gone).
    void ForgetObject();
    // Placement of the record and, when it exists, the object.
    void PlaceAt(platform::Vector3 pos);
    void RotateTo(platform::Quaternion rotation);
    void ScaleTo(platform::Vector3 scale);

private:
    // An entity mostly has one init notification, and each one sent goes
    // over a copy: both lists of one take kept blocks.
    using InitNotify = std::pair<uint32_t, EntityInitNotify>;
    std::vector<InitNotify, RecycledBlocks<InitNotify, 1, kCrowdKeep>> m_InitNotifyInvoker;
    std::vector<std::pair<uint32_t, EntityDestroyNotify>> m_DestroyNotifyInvoker;
    uint32_t m_uNextNotifyId = 1;
    bool m_bDestroyed = false;
};

}  // namespace tolvane
