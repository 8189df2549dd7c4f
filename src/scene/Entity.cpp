/*
 * Carries an entity from its resource request to its destruction and offers services on the scene
 * object in between. The first Update with a record asks for the resource; its arrival leads
 * through OnResourceLoaded to instantiation, parenting, the init notifications and the cooked-mesh
 * step, and ReAlive repeats the set-up for a cached entity. Placement is written both to the
 * record and to the object, so it can be set and queried before the object exists. Destroy undoes
 * this in a fixed order, because the cook data and the spawn pool are reached through the
 * resource, which is released last.
 */
#include "scene/Entity.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "platform/Animator.h"
#include "platform/ComponentWalk.h"
#include "platform/SceneComponents.h"
#include "platform/StateMachine.h"
#include "platform/Time.h"
#include "resources/ResourceManagerFactory.h"
#include "scene/AnimationEventRelay.h"
#include "scene/BiologyObjectHelper.h"
#include "scene/CachInfo.h"
#include "scene/CookData.h"
#include "scene/EntityParentSingleton.h"
#include "scene/SceneManager.h"
#include "scene/ShaderManager.h"
#include "scene/StateMachinesResouceManager.h"

namespace tolvane {

namespace {

// Null stands for "not cooked" and covers each missing link: no resource, no resource info, cook
// data of another type, or cook data without a baker. Callers can thus test one pointer.
CookData* CookedDataOf(const std::shared_ptr<Resource>& res) {
    if (!res || !res->m_resInfo) return nullptr;
    auto* cook = dynamic_cast<CookData*>(res->m_resInfo->m_cookData.get());
    return cook && cook->multiMeshBaker ? cook : nullptr;
}

}  // namespace

// The name is read from the member because info has already been moved from when the body runs.
Entity::Entity(uint32_t uHandle, EntityInitNotify notify, eEntityType eType, std::shared_ptr<EntityBaseInfo> info)
    : m_EntityType(eType), m_uHandle(uHandle), m_EntityBaseInfo(std::move(info)) {
    AddInitNotify(std::move(notify));
    if (m_EntityBaseInfo) m_strName = m_EntityBaseInfo->m_strName;
}

// ---- Notifications -----------------------------------------------------------

uint32_t Entity::AddInitNotify(EntityInitNotify notify) {
    if (!notify) return 0;
    // Both notification lists draw from one counter that starts at 1, so an id names one entry
    // across the two lists and 0 stays free for "nothing registered".
    m_InitNotifyInvoker.emplace_back(m_uNextNotifyId, std::move(notify));
    return m_uNextNotifyId++;
}

void Entity::RemoveInitNotify(uint32_t id) {
    std::erase_if(m_InitNotifyInvoker, [id](const auto& entry) { return entry.first == id; });
}

uint32_t Entity::AddDestroyNofity(EntityDestroyNotify notify) {
    if (!notify) return 0;
    m_DestroyNotifyInvoker.emplace_back(m_uNextNotifyId, std::move(notify));
    return m_uNextNotifyId++;
}

void Entity::RemoveDestroyNofity(uint32_t id) {
    std::erase_if(m_DestroyNotifyInvoker, [id](const auto& entry) { return entry.first == id; });
}

void Entity::CallInitNotify() {
    const auto notifies = m_InitNotifyInvoker;
    static const std::any kNone;
    for (const auto& [id, notify] : notifies) notify(*this, m_EntityBaseInfo ? m_EntityBaseInfo->m_UserObject : kNone);
}

void Entity::ForgetOwners() {
    m_InitNotifyInvoker.clear();
    m_DestroyNotifyInvoker.clear();
}

// Destroy empties the destroy list before anything else, so these callbacks are reached only if
// this runs first.
void Entity::OnDestroy() {
    const auto notifies = m_DestroyNotifyInvoker;
    for (const auto& [id, notify] : notifies) notify(*this);
}

// ---- Life cycle ----------------------------------------------------------------

void Entity::ReAlive(uint32_t newHandle, std::shared_ptr<EntityBaseInfo> info) {
    // Handle and record are swapped before the set-up, so callbacks that ask for them get the new
    // ones. OnInited sends whatever init notifications are in the list at that moment; the list is
    // empty here only if ForgetOwners ran when the entity was cached.
    m_uHandle = newHandle;
    m_EntityBaseInfo = std::move(info);
    SetActive(true);
    // An entity that holds its resource but has no object gets one now; otherwise the existing
    // object is reused.
    if (m_res && !m_Object) LoadGameObjectByRes(m_res);
    UpdateEntityInfo(m_res);
    OnInited();
    PrepareMeshData(m_res);
}

bool Entity::Update(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    if (m_bNeedLoadResource && m_EntityBaseInfo) {
        const uint32_t resId = m_EntityBaseInfo->m_nResID;
        // The resource service may answer after this entity is gone: the
        // callback holds it weakly.
        std::weak_ptr<Entity> self = weak_from_this();
        m_res = ResourceManagerFactory::LoadResource(resId, [self](Resource& res) {
            if (auto entity = self.lock()) entity->OnResourceLoaded(res.shared_from_this());
        });
        // The request flag is cleared below even when no resource came back, so a failure is
        // logged once and not retried on the next tick.
        if (!m_res)
            DebugCustom::LogError(m_EntityBaseInfo->m_strName + " cannot find res ,ID：" + IntToString(resId) +
                                  ",Type：" + ResTypeName(m_EntityBaseInfo->m_eResType));
        m_bNeedLoadResource = false;
    }
    // Progress is polled only until the object exists; from then on the 1.0 set by
    // UpdateEntityInfo stands.
    if (!m_Object && m_res) m_fEntityInitProcess = m_res->GetDownLoadProcess();
    return m_bActive;
}

void Entity::OnResourceLoaded(const std::shared_ptr<Resource>& res) {
    // The answer can arrive after Destroy or when an object is already there; either way a second
    // set-up must not start.
    if (m_Object || !m_EntityBaseInfo || m_bDestroyed) return;
    LoadGameObjectByRes(res);
    // If instantiation fails, the entity stays without an object and no init notification goes
    // out.
    if (!m_Object) return;
    // This comes before OnInited so that callbacks already see the finished load progress.
    UpdateEntityInfo(res);
    OnInited();
    PrepareMeshData(res);
}

std::shared_ptr<platform::GameObject> Entity::InstantiateGameObj(const std::shared_ptr<Resource>& res) {
    return res ? InstantiateResource(*res) : nullptr;
}

void Entity::LoadGameObjectByRes(const std::shared_ptr<Resource>& res) {
    if (m_Object) {
        DebugCustom::LogError(m_strName + " already has its object");
        return;
    }
    m_Object = InstantiateGameObj(res);
    if (!m_Object) return;
    const auto& groups = EntityParentSingleton::GetInstance();
    switch (m_EntityType) {
        case eStaticEntity:
        case eComponentEntity:
        case eSoundEntity:
        case eTerrainEntity:
        // These types are moved under their group in any case, whatever parent the new object came
        // with.
        case eShatterEntity: m_Object->transform().SetParent(&groups.GroupOf(m_EntityType)); break;
        case eDynamicEntity:
        case eBoneEntity:
        case eEffectEntity:
            // These types keep a parent that instantiation has already given them; the group is
            // only the fallback.
            if (!m_Object->transform().parent()) m_Object->transform().SetParent(&groups.GroupOf(m_EntityType));
            break;
        default: m_Object->transform().SetParent(&groups.SceneObjParent->transform()); break;
    }
}

void Entity::UpdateEntityInfo(const std::shared_ptr<Resource>& res) {
    (void)res;
    m_fEntityInitProcess = 1.0f;
}

void Entity::OnInited() {
    if (m_Object) {
        // The agent is switched off before the notifications, so a callback can place the object
        // or enable the agent again without this method undoing it.
        NavAgent = m_Object->GetComponent<platform::NavMeshAgent>();
        if (NavAgent) NavAgent->enabled = false;
    }
    // The callbacks run before the lookups below. On a first set-up they can use the object, but
    // m_GameObjectHelper, m_CharacterController and m_RootNode have not been filled in by this
    // method yet.
    CallInitNotify();
    // Tested again because a callback may have destroyed the entity, which drops the object.
    if (m_Object) {
        // An effect's object comes without the two parts every entity adds.
        const bool bHasHelper = m_Object->GetComponent<GameObjectHelper>() != nullptr;
        const bool bHasRelay = m_Object->GetComponent<AnimationEventRelay>() != nullptr;
        // Room is asked for just the parts still to be added: 2 when neither is present, 0 when a
        // revived object already has both.
        m_Object->ReserveComponents((bHasHelper ? 0 : 1) + (bHasRelay ? 0 : 1));
        m_GameObjectHelper = &m_Object->GetOrAddComponent<GameObjectHelper>();
        m_GameObjectHelper->m_HelpObject = weak_from_this();
        // The object's clips call the helper's event functions through it.
        m_Object->GetOrAddComponent<AnimationEventRelay>();
        m_CharacterController = m_Object->GetComponent<platform::CharacterController>();
        m_RootNode = m_Object->transform().Find("Root_node");
    }
    m_bNotified = true;
}

void Entity::SetActive(bool bActive) {
    m_bActive = bActive;
    // Without an object the request is only noted in m_bActive, which Update reports.
    if (!m_Object || m_Object->activeSelf() == bActive) return;
    if (CookData* cook = CookedDataOf(m_res); cook && m_EntityBaseInfo) {
        // A cooked object stays switched on (its mesh is part of the shared
        // one); it is parked far below the map instead.
        m_EntityBaseInfo->m_vPos.y = bActive ? SceneManager::GetTerrainHeight(m_EntityBaseInfo->m_vPos)
                                             : static_cast<float>(GlobleConfig::m_iInActiveHeight);
        m_Object->transform().position = m_EntityBaseInfo->m_vPos;
        cook->UpdateBoundBox();
        if (NavAgent) NavAgent->enabled = true;
        return;
    }
    m_Object->SetActive(bActive);
}

// The raw pointers lead to parts of the object and would dangle or reach into a pooled object if
// they outlived the reference. m_boundSource may stay, since GetBoxBound returns early without an
// object and checks its key against a new one.
void Entity::ForgetObject() {
    m_Object.reset();
    m_GameObjectHelper = nullptr;
    m_CharacterController = nullptr;
    m_pAnimator = nullptr;
    NavAgent = nullptr;
    m_RootNode = nullptr;
    m_StateFSM = nullptr;
    m_AnimatorFSM = nullptr;
    m_pBiologyObjectStateHelper = nullptr;
    m_pAnimatorFSMSync = nullptr;
}

void Entity::Destroy() {
    // Both lists go first so that nothing done below can call back into former owners.
    ForgetOwners();
    m_bDestroyed = true;
    // Until the resource has been asked for there is nothing to hand back. The destroyed mark set
    // above is enough to turn away set-up through OnResourceLoaded.
    if (m_bNeedLoadResource) return;
    // Recorded children must leave before the object is pooled or destroyed, or they would share
    // its fate.
    ReParent();
    m_EntityBaseInfo.reset();
    if (m_Object) {
        // The object is taken out of the shared cooked mesh while both it and m_res, through which
        // the cook data is found, still exist.
        if (m_bMeshOptimized)
            if (CookData* cook = CookedDataOf(m_res)) cook->DestroyGameObject(*m_Object);
        auto* cache =
            m_res && m_res->m_resInfo ? dynamic_cast<CachInfo*>(m_res->m_resInfo->m_CacheInfo.get()) : nullptr;
        // A pooled object lives on after this entity, so its helper must stop referring to it.
        if (m_GameObjectHelper) m_GameObjectHelper->m_HelpObject.reset();
        // The object goes back to the pool only if the resource has one, optimised loading is on
        // and the pool accepts it; if one of these fails, it is destroyed.
        if (!(cache && cache->m_spawnPool && GlobleConfig::m_bOptimzieLoad &&
              cache->DestroyInstance(m_Object->transform())))
            platform::GameObject::Destroy(m_Object);
        ForgetObject();
    }
    // Released last: the cook data and the cache info used above belong to this resource.
    ResourceManagerFactory::UnLoadResource(m_res);
    m_res.reset();
    m_GameObjectHelper = nullptr;
    m_fEntityInitProcess = 0.0f;
    m_bActive = false;
}

void Entity::ReParent() {
    if (!GlobleConfig::m_bOptimzieLoad) return;
    for (const auto& record : m_ChildEntity) {
        auto child = record.child.lock();
        auto parent = record.parent.lock();
        // A child whose former parent is gone stays where it is.
        if (!child || !parent) continue;
        child->transform().SetParent(&parent->transform());
        // Effects are also stopped, inactive systems included, so that they do not go on emitting
        // at the former parent.
        if (auto ent = record.ent.lock(); ent && ent->GetEntityType() == eEffectEntity && ent->GetObject())
            for (auto* particles : ent->GetObject()->GetComponentsInChildren<platform::ParticleSystem>(true))
                particles->Stop();
    }
}

void Entity::AddChildRecord(const std::shared_ptr<platform::GameObject>& child,
                            const std::shared_ptr<platform::GameObject>& formerParent,
                            const std::shared_ptr<Entity>& ent) {
    if (!child) return;
    // The first record of a child wins. If it moves from A to B and then to C, the record still
    // names A, and ReParent returns it there.
    for (const auto& record : m_ChildEntity)
        if (record.child.lock() == child) return;
    m_ChildEntity.push_back({child, formerParent, ent});
}

// ---- Simple virtuals -------------------------------------------------------------

platform::Vector3 Entity::GetBindPos(const std::string& boneName) const {
    (void)boneName;
    if (!m_EntityBaseInfo) return {0.0f, 0.0f, 0.0f};
    // The middle of the entity's height, whatever bone is asked for: a position of y = 2 and a
    // size of y = 1.8 give y = 2.9.
    return m_EntityBaseInfo->m_vPos + platform::Vector3{0.0f, m_EntityBaseInfo->m_vSize.y * 0.5f, 0.0f};
}

platform::Transform* Entity::GetBind(const std::string& boneName) const {
    (void)boneName;
    return m_Object ? &m_Object->transform() : nullptr;
}

// Read from the record alone, unlike position and rotation: a scale set directly on the object
// does not show here.
platform::Vector3 Entity::GetScale() const {
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vScale : platform::Vector3{0.0f, 0.0f, 0.0f};
}

bool Entity::IsStaticEntity() const { return m_EntityBaseInfo && m_EntityBaseInfo->m_bStatic; }

bool Entity::PreUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    return true;
}

bool Entity::LateUpdate(float fTime, float fDTime) {
    (void)fTime;
    (void)fDTime;
    return true;
}

int32_t Entity::GetMemorySize() const { return m_res && m_res->m_resInfo ? m_res->m_resInfo->iSize : 0; }

platform::Vector3 Entity::GetPos() const {
    // The object comes first because it can be moved without the record being told; the record
    // answers while there is no object.
    if (m_Object) return m_Object->transform().position;
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vPos : platform::Vector3{0.0f, 0.0f, 0.0f};
}

platform::Quaternion Entity::GetRotate() const {
    if (m_Object) return m_Object->transform().rotation;
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vRotate : platform::Quaternion::identity;
}

platform::Vector3 Entity::GetForward() const {
    if (m_Object) return m_Object->transform().forward();
    // Turns the +Z axis by the recorded rotation, so an identity rotation gives (0, 0, 1). Without
    // a record the result is the zero vector, which has no direction.
    return m_EntityBaseInfo ? m_EntityBaseInfo->m_vRotate * platform::Vector3{0.0f, 0.0f, 1.0f}
                            : platform::Vector3{0.0f, 0.0f, 0.0f};
}

void Entity::PlaceAt(platform::Vector3 pos) {
    // The record takes the value even when no object exists, so a placement made during loading is
    // not lost to later queries.
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vPos = pos;
    if (m_Object) m_Object->transform().position = pos;
}

void Entity::RotateTo(platform::Quaternion rotation) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vRotate = rotation;
    if (m_Object) m_Object->transform().rotation = rotation;
}

void Entity::ScaleTo(platform::Vector3 scale) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->m_vScale = scale;
    // Scale is relative to the parent, while PlaceAt and RotateTo set world values.
    if (m_Object) m_Object->transform().localScale = scale;
}

// ---- Scene-object services -----------------------------------------------------

void Entity::SetLayer(int32_t layer) {
    if (m_EntityBaseInfo) m_EntityBaseInfo->ilayer = layer;
    if (!m_Object) return;
    m_Object->ForEachInHierarchy([layer](platform::GameObject& object) {
        if (object.name != "FogOfWarMask") object.layer = layer;
    });
}

void Entity::SetReceShadow(bool bRece) {
    // Without a record nothing happens, even if there is an object; SetLayer differs and still
    // changes the object.
    if (!m_EntityBaseInfo) return;
    if (m_Object)
        for (auto* renderer : m_Object->GetComponentsInChildren<platform::Renderer>(true))
            renderer->receiveShadows = bRece;
    m_EntityBaseInfo->m_bReceShadow = bRece;
}

void Entity::SetCastShadow(bool bCast) {
    if (!m_EntityBaseInfo) return;
    if (m_Object) {
        for (auto* renderer : m_Object->GetComponentsInChildren<platform::Renderer>(true))
            renderer->shadowCastingMode = bCast ? platform::ShadowCastingMode::On : platform::ShadowCastingMode::Off;
        // The cooked mesh is shared and not among the renderers found below this object, so its
        // shadow is switched separately.
        if (CookData* cook = CookedDataOf(m_res)) cook->SetShadow(bCast);
    }
    m_EntityBaseInfo->m_bCastShadow = bCast;
}

void Entity::SetRenderQueue(int32_t queue) {
    // The queue is not kept anywhere, so a call made before the object exists has no later effect.
    if (!m_EntityBaseInfo || !m_Object) return;
    for (auto* renderer : m_Object->GetComponentsInChildren<platform::Renderer>(true))
        renderer->material().renderQueue = queue;
}

void Entity::ApplyMaterial(ShaderType shaderType) {
    // Only notes the wanted material and its type; no renderer is touched here. RestoreMaterial
    // withdraws the request, with ST_MAX standing for "none".
    m_curMatRequest = ShaderManager::GetInstance().GetMaterial(shaderType);
    m_curMatTypeRequest = shaderType;
}

void Entity::RestoreMaterial(ShaderType shaderType) {
    (void)shaderType;
    m_curMatRequest.reset();
    m_curMatTypeRequest = ST_MAX;
}

platform::Bounds Entity::GetBoxBound() const {
    if (!m_Object) return {};
    const platform::GameObject& object = *m_Object;
    BoundSource& found = m_boundSource;
    // Three values form the key: the address alone could be reused by a new object, which the
    // instance id reveals, and the change count tells of added or removed components. A search
    // that found no collider is remembered too, as two null pointers.
    if (found.object != &object || found.nObjectId != object.GetInstanceID() ||
        found.uComponentChanges != object.ComponentChanges()) {
        // The box, else the first capsule.
        found = {&object, object.GetInstanceID(), object.ComponentChanges(), nullptr, nullptr};
        object.ForEachComponentKind([&](platform::Component& component, const platform::ComponentKind& kind) {
            // Leaves this one visit, not the walk. A box beats a capsule wherever it stands: with
            // capsule, capsule, box, the first capsule is noted and the box is still the one used.
            if (found.box) return;
            found.box = platform::ComponentAs<platform::BoxColliderComponent>(component, kind);
            if (!found.box && !found.capsule)
                found.capsule = platform::ComponentAs<platform::CapsuleColliderComponent>(component, kind);
        });
    }
    // Only the collider is remembered; its bounds are read anew on each call and so follow
    // movement.
    if (found.box) return found.box->bounds();
    if (found.capsule) return found.capsule->bounds();
    return {};
}

std::vector<platform::Vector3> Entity::GetBoundCenters() const {
    std::vector<platform::Vector3> centers;
    if (!m_Object) return centers;
    // The centers are in each renderer's local space, and inactive renderers count as well.
    for (auto* renderer : m_Object->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
        centers.push_back(renderer->localBounds().center);
    return centers;
}

void Entity::SetBoxBoundCenter(platform::Vector3 center) {
    if (!m_Object) return;
    if (auto* box = m_Object->GetComponent<platform::BoxColliderComponent>()) box->center = center;
    // Each renderer gets the same center but keeps its own size.
    for (auto* renderer : m_Object->GetComponentsInChildren<platform::SkinnedMeshRenderer>(true))
        renderer->setLocalBounds(platform::Bounds(center, renderer->localBounds().size()));
}

std::vector<Entity::MeshDraw> Entity::DrawMesh(const std::string& renderTexture) const {
    (void)renderTexture;
    std::vector<MeshDraw> draws;
    if (!m_Object) return draws;
    const platform::Transform& t = m_Object->transform();
    // Placement is that of the entity's root object, not of the filter's own node, so filters on
    // child nodes all report the same one. A filter without a mesh gives an empty name.
    for (auto* filter : m_Object->GetComponentsInChildren<platform::MeshFilter>(true))
        draws.push_back({filter->mesh ? filter->mesh->name : std::string(), t.position, t.rotation, t.localScale});
    return draws;
}

platform::StateMachineComponent* Entity::AddFSMComponent(bool bAdd) {
    if (!m_Object) return nullptr;
    // An existing component is returned whatever bAdd says; the flag only decides whether a
    // missing one is created.
    if (auto* held = m_Object->GetComponent<platform::StateMachineComponent>()) return held;
    return bAdd ? &m_Object->AddComponent<platform::StateMachineComponent>() : nullptr;
}

platform::StateMachineComponent* Entity::AddFSMComponent(const std::string& path, bool bAdd) {
    auto* component = AddFSMComponent(bAdd);
    if (component) LoadFsmAsset(path, component, bAdd);
    return component;
}

void Entity::LoadFsmAsset(const std::string& path, platform::StateMachineComponent* stateMachine, bool bAdd) {
    // A state machine that is already assigned is never replaced, and with bAdd false nothing is
    // loaded.
    if (path.empty() || !stateMachine || stateMachine->stateMachine || !bAdd) return;
    if (GlobleConfig::m_bLocalVersion) {
        if (auto asset = Resource::LoadAssetAtPath(path))
            if (auto* held = asset->GetComponent<platform::StateMachineComponent>())
                stateMachine->stateMachine = held->stateMachine;
        // The local version does not fall back to the lookup by name when the asset yields
        // nothing.
        return;
    }
    // The template's name is the file name without its extension.
    std::string name = path.substr(path.find_last_of("/\\") == std::string::npos ? 0 : path.find_last_of("/\\") + 1);
    // Only the last extension is cut: "fsm/boss.v2.asset" becomes "boss.v2.asset" above and
    // "boss.v2" here.
    if (const auto dot = name.rfind('.'); dot != std::string::npos) name.erase(dot);
    if (auto found = StateMachinesResouceManager::GetInstance().GetStateMachineByName(name))
        stateMachine->stateMachine = found;
}

BiologyObjectHelper* Entity::AddStateObjectHelper(bool bAdd) {
    BiologyObjectHelper* helper = BiologyObjectHelper::AddBilogyHelperObject(m_Object.get(), bAdd);
    // A helper that was already there is prepared again as well. Its absence is logged only when
    // creation was asked for, so the plain lookup in LoadFsmData stays silent.
    if (helper)
        helper->PrepareGameNeedData(m_Object.get(), platform::StringToHash(GlobleConfig::g_strCameraShakeParamName),
                                    platform::StringToHash(GlobleConfig::g_strTimeScaleParamName));
    else if (bAdd && m_Object && !m_Object->name.empty())
        DebugCustom::LogError(m_Object->name + " failed to add state helper ");
    return helper;
}

platform::AnimatorFSMSync* Entity::AddAnimatorFSMSync(bool bAdd) {
    if (!m_Object) return nullptr;
    if (auto* held = m_Object->GetComponent<platform::AnimatorFSMSync>()) return held;
    return bAdd ? &m_Object->AddComponent<platform::AnimatorFSMSync>() : nullptr;
}

platform::AnimatorMoveProxy* Entity::AddAnimatorFSMMoveProxy(bool bAdd) {
    if (!m_Object) return nullptr;
    if (auto* held = m_Object->GetComponent<platform::AnimatorMoveProxy>()) return held;
    return bAdd ? &m_Object->AddComponent<platform::AnimatorMoveProxy>() : nullptr;
}

void Entity::LoadFsmData() {
    // The range test depends on the order of the eEntityType values; a type added between these
    // two bounds is included automatically.
    if (m_EntityType < eDynamicEntity || m_EntityType > eComponentEntity) return;
    // The three calls pass false and so only look up what the object already carries; each pointer
    // may be null.
    m_AnimatorFSM = AddFSMComponent(false);
    m_pBiologyObjectStateHelper = AddStateObjectHelper(false);
    m_pAnimatorFSMSync = AddAnimatorFSMSync(false);
    if (m_pAnimatorFSMSync && m_AnimatorFSM) m_pAnimatorFSMSync->fsm = m_AnimatorFSM;
}

// Objects without MeshCookingData pass through unchanged. The mark set on success is what later
// makes Destroy take the object out of the cooked mesh.
void Entity::PrepareMeshData(const std::shared_ptr<Resource>& res) {
    if (!m_Object) return;
    auto* cooking = m_Object->GetComponent<MeshCookingData>();
    if (GlobleConfig::m_bOptimeshSkinMesh && cooking && res && res->m_resInfo) {
        auto* renderer = m_Object->GetComponent<platform::SkinnedMeshRenderer>();
        if (CookData::BuildCookData(res->m_resInfo->m_cookData, res->m_resInfo->strName, cooking, renderer,
                                    &EntityParentSingleton::GetInstance().BoneEntityObjParent->transform()))
            m_bMeshOptimized = true;
    }
    // Applies whether or not the cooking above took place. Only AlwaysAnimate is replaced; another
    // culling mode is left as it is.
    if (cooking)
        if (auto* animator = m_Object->GetComponent<platform::Animator>();
            animator && animator->cullingMode == platform::AnimatorCullingMode::AlwaysAnimate)
            animator->cullingMode = platform::AnimatorCullingMode::CullUpdateTransforms;
}

void Entity::WillDraw() { m_uLastRenderTimes = static_cast<uint32_t>(GlobleConfig::GetCurRenderTimes()); }

bool Entity::IsStillSee() const {
    // Unsigned subtraction stays right when the counter wraps: a stamp of 4294967295 and a count
    // of 0 differ by 1. With a stamp of 10, counts 10 and 11 pass and 12 does not. An entity never
    // stamped holds 0 and so passes at counts 0 and 1.
    return static_cast<uint32_t>(GlobleConfig::GetCurRenderTimes()) - m_uLastRenderTimes < 2u;
}

}  // namespace tolvane
