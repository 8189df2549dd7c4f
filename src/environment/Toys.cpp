/*
 * Implements the props of a scene: bombs, spikes, traps, platforms and routes. In general, Start
 * finds components and registers a trigger box with the physics scene, whose enter and exit events
 * then set flags, play animations or start slides. Update finishes what takes time, such as hiding
 * a bomb after its animation. Sliding toys leave the motion to a TGrpSliding they add, so their
 * Start must run before any Go call has an effect. Clone carries over settings and leaves most
 * runtime state at its defaults.
 */
#include "environment/Toys.h"

#include <memory>
#include <string>

#include "character/TableCommon.h"
#include "core/DebugCustom.h"
#include "environment/CToyMgr.h"
#include "environment/SceneTriggers.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"

namespace tolvane {

namespace {

bool IsPlayer(const platform::GameObject& other) { return other.tag == "Player"; }

// The current layer-0 state has run past its end and is the named one.
bool AnimationDone(const platform::Animator& animator, const std::string& name) {
    const platform::AnimatorStateInfo info = animator.GetCurrentAnimatorStateInfo(0);
    // The name check keeps the end of some other state from counting as the end of this animation.
    return info.normalizedTime > 1.0f && info.IsName(name);
}

}  // namespace

// ---- base and collider ----

void ToyPlf::CopySettingsTo(ToyPlf& copy) const {
    // m_trigger is not copied: the destructor removes that box from physics, so each toy must
    // register its own.
    copy.enabled = enabled;
    copy.m_ToyName = m_ToyName;
    copy.m_TID = m_TID;
    copy.m_IsTrigger = m_IsTrigger;
    copy.m_Index = m_Index;
    copy.m_bContralRigid = m_bContralRigid;
}

namespace {

// A copy of a collider toy with the settings of both levels.
template <class T>
std::unique_ptr<T> ColliderCopy(const T& toy) {
    // Built fresh rather than copy-constructed, so m_collider and m_trigger start null and are
    // filled by the copy's own Start. T has to derive from TyCollider, whose two settings are
    // copied below.
    auto copy = std::make_unique<T>();
    toy.CopySettingsTo(*copy);
    copy->m_ColliderType = toy.m_ColliderType;
    copy->m_EnableCollider = toy.m_EnableCollider;
    return copy;
}

}  // namespace

std::unique_ptr<platform::Component> TyBomb_Landmine::Clone() const {
    // bIsTrigger and bIsPlayAnim are not carried over, so a copy of a mine that is going off
    // starts unarmed.
    auto copy = ColliderCopy(*this);
    copy->nHurtValue = nHurtValue;
    copy->ActiveAnimName = ActiveAnimName;
    copy->BombAnimName = BombAnimName;
    return copy;
}

std::unique_ptr<platform::Component> TyBroken::Clone() const {
    // TyBroken derives from ToyPlf directly and has no m_ColliderType, so ColliderCopy does not
    // fit it.
    auto copy = std::make_unique<TyBroken>();
    CopySettingsTo(*copy);
    copy->m_EnableCollider = m_EnableCollider;
    return copy;
}

std::unique_ptr<platform::Component> TyColliderKinematic::Clone() const {
    auto copy = ColliderCopy(*this);
    copy->bEnter_PlayerIsKinematic = bEnter_PlayerIsKinematic;
    copy->bExit_PlayerIsKinematic = bExit_PlayerIsKinematic;
    return copy;
}

std::unique_ptr<platform::Component> TySpiked::Clone() const {
    auto copy = ColliderCopy(*this);
    copy->bSustainedHurt = bSustainedHurt;
    copy->fHurtInterval = fHurtInterval;
    copy->nHurtValue = nHurtValue;
    return copy;
}

std::unique_ptr<platform::Component> TyTrap::Clone() const {
    auto copy = ColliderCopy(*this);
    copy->m_nScriptID = m_nScriptID;
    return copy;
}

ToyPlf::~ToyPlf() {
    if (m_trigger) platform::Physics::RemoveCollider(m_trigger.get());
}

void ToyPlf::AddTriggerToPhysics() {
    // A repeated call keeps the box already registered, so the destructor has just one to remove.
    if (!m_trigger) m_trigger = AddTriggerBoxToPhysics(gameObject());
}

void ToyPlf::Process_Rigidbody(bool Enter, platform::GameObject& other) {
    if (!m_bContralRigid) return;
    auto* body = other.GetComponent<platform::Rigidbody>();
    if (!body) return;
    if (Enter) {
        // There is one slot for the saved constraints, so an entry must be followed by the exit of
        // the same body before another body enters.
        tempRDC = body->constraints;
        body->constraints = kFreezeRotation;
    } else {
        body->constraints = tempRDC;
    }
}

void ToyPlf::OnTriggerEnter(platform::GameObject& other) {
    if (!GameMain::HasInstance() || !IsPlayer(other)) return;
    const eGameState state = GameMain::GetInstance().GetGameState();
    if (state != eGameState::eProbe && state != eGameState::eTreasureHouse && state != eGameState::ePetProbe) return;
    // The object's name goes along with it; StartInit may have replaced that name with m_ToyName.
    TableCommon::Instance().ProcessCollider(&gameObject(), gameObject().name);
}

void ToyPlf::OnTriggerExit(platform::GameObject& other) {
    if (!IsPlayer(other)) return;
    TableCommon::Instance().ProcessColliderExit(&gameObject(), gameObject().name);
}

void TyCollider::StartInit() {
    // Stays null when the object has no box collider; SetColliderEnable then does nothing.
    m_collider = gameObject().GetComponent<platform::BoxColliderComponent>();
    if (m_collider) {
        m_collider->enabled = m_EnableCollider;
        m_collider->isTrigger = m_IsTrigger;
    }
    if (!m_ToyName.empty()) gameObject().name = m_ToyName;
}

void TyCollider::SetActiveAndCollider(bool b) {
    gameObject().SetActive(b);
    SetColliderEnable(b);
}

void TyCollider::SetColliderEnable(bool b) {
    if (!m_collider) return;
    m_collider->enabled = b;
    // The box in the physics scene is a separate object from the component, so both are switched
    // together.
    if (m_trigger) m_trigger->enabled = b;
}

bool TyCollider::ReceiveMessage(std::string_view name, bool value) {
    // The result tells the sender whether the message was handled; any other name changes nothing.
    if (name != "SetActiveAndCollider") return false;
    SetActiveAndCollider(value);
    return true;
}

// ---- bombs ----

std::unique_ptr<platform::Component> TyBomb_Bomb::Clone() const {
    auto copy = ColliderCopy(*this);
    copy->nHurtValue = nHurtValue;
    copy->BombAnimName = BombAnimName;
    return copy;
}

void TyBomb_Bomb::Start() {
    pAnimObj = gameObject().GetComponent<platform::Animator>();
    AddTriggerToPhysics();
}

void TyBomb_Landmine::Start() {
    pAnimObj = gameObject().GetComponent<platform::Animator>();
    AddTriggerToPhysics();
}

void TyBomb_Bomb::OnTriggerEnter(platform::GameObject& other) {
    if (!IsPlayer(other)) return;
    // Without an animation name bIsPlayAnim stays false, and Update hides the bomb without
    // waiting.
    if (!BombAnimName.empty() && pAnimObj) {
        pAnimObj->Play(BombAnimName);
        bIsPlayAnim = true;
    }
    bIsTrigger = true;
}

void TyBomb_Bomb::Update() {
    if (!bIsTrigger || !pAnimObj) return;
    if (bIsPlayAnim && !AnimationDone(*pAnimObj, BombAnimName)) return;
    // Both flags are reset before hiding, so a bomb that is activated again waits for a new touch.
    bIsPlayAnim = false;
    bIsTrigger = false;
    gameObject().SetActive(false);
}

void TyBomb_Landmine::OnTriggerEnter(platform::GameObject& other) {
    if (!IsPlayer(other)) return;
    // Entry only plays the arming animation. bIsTrigger stays false, so Update does not hide the
    // mine while the role stands on it.
    if (!ActiveAnimName.empty() && pAnimObj) pAnimObj->Play(ActiveAnimName);
}

void TyBomb_Landmine::OnTriggerExit(platform::GameObject& other) {
    if (!IsPlayer(other)) return;
    if (!BombAnimName.empty() && pAnimObj) {
        pAnimObj->Play(BombAnimName);
        bIsPlayAnim = true;
    }
    bIsTrigger = true;
}

void TyBomb_Landmine::Update() {
    if (!bIsTrigger || !pAnimObj) return;
    if (bIsPlayAnim && !AnimationDone(*pAnimObj, BombAnimName)) return;
    bIsTrigger = false;
    gameObject().SetActive(false);
}

// ---- other toys ----

void TyBroken::Start() {
    gameObject().tag = "BrokenMonster";
    // With m_EnableCollider off the object keeps the layer it already had.
    if (m_EnableCollider) gameObject().layer = 8;
    AddTriggerToPhysics();
}

void TyColliderKinematic::OnTriggerEnter(platform::GameObject& other) {
    if (!IsPlayer(other)) return;
    // This replaces the base handling, so the entry is not passed on to TableCommon.
    if (auto* body = other.GetComponent<platform::Rigidbody>()) body->isKinematic = bEnter_PlayerIsKinematic;
}

void TyColliderKinematic::OnTriggerExit(platform::GameObject& other) {
    if (!IsPlayer(other)) return;
    // Exit writes the configured value; it does not restore what the body had before entry.
    if (auto* body = other.GetComponent<platform::Rigidbody>()) body->isKinematic = bExit_PlayerIsKinematic;
}

void TySpiked::Start() {
    gameObject().GetOrAddComponent<platform::Rigidbody>();
    // StartInit comes before the box is registered, so the collider's enabled and trigger settings
    // are already in place by then.
    StartInit();
    AddTriggerToPhysics();
    if (bSustainedHurt) InvokeRepeating([this] { Hurt(); }, 2.0f, fHurtInterval);
}

void TySpiked::OnTriggerExit(platform::GameObject& other) {
    if (!IsPlayer(other)) return;
    CMainRole* const role = GameMain::MainRole();
    if (role && role->IsMainRoleObj(&other)) m_bRoleInColliderRace = false;
}

void TyTrap::OnTriggerEnter(platform::GameObject& other) {
    (void)other;
    // Switched off before the event goes out, so whatever the event starts finds the trap already
    // inactive.
    gameObject().SetActive(false);
    CToyMgr::Instance().Trap_SendEvent(m_nScriptID);
}

// ---- sliders ----

namespace {

// The object of that name beside `self` (under the same parent), as a scene
// names the objects a toy works with.
void FindBeside(const platform::GameObject& self, const std::string& name, std::weak_ptr<platform::GameObject>& field) {
    // A reference that is already set and alive wins over the name. With no name, no parent or no
    // match the field is left as it was.
    if (name.empty() || !field.expired()) return;
    if (const platform::Transform* parent = self.transform().parent())
        if (const platform::Transform* found = parent->Find(name)) field = found->gameObject().weak_from_this();
}

}  // namespace

std::unique_ptr<platform::Component> TySliding::Clone() const {
    // The object references and m_veOriginPos are left out: the copy resolves the names among its
    // own siblings and records its own origin in Start.
    auto copy = std::make_unique<TySliding>();
    copy->enabled = enabled;
    copy->m_fSpeed = m_fSpeed;
    copy->m_fRotaionSpeed = m_fRotaionSpeed;
    copy->m_strTargetName = m_strTargetName;
    copy->m_strRotaionName = m_strRotaionName;
    return copy;
}

void TySliding::Start() {
    FindBeside(gameObject(), m_strTargetName, m_vTargetPos);
    FindBeside(gameObject(), m_strRotaionName, m_vRotaionPos);
    if (!m_pMoveObj.lock()) m_pMoveObj = gameObject().weak_from_this();
    const auto moveObj = m_pMoveObj.lock();
    m_pTGrpSliding = &moveObj->AddComponent<TGrpSliding>();
    // Recorded before this slider has started any move, as the place GoOriginPos returns to.
    m_veOriginPos = moveObj->transform().position;
    // A missing target is only logged; GoMove() then does nothing, while GoOriginPos and explicit
    // positions still work.
    if (!m_vTargetPos.lock()) DebugCustom::LogError("m_vTargetPos == null");
}

void TySliding::GoOriginPos(float speed) { GoMove(speed, m_veOriginPos); }

void TySliding::GoMove(float speed, platform::Vector3 position) {
    if (!m_pTGrpSliding) return;
    // The speed is set first because MoveTo takes its first step at once. One call is enough, as
    // TGrpSliding's Update carries the move on.
    m_pTGrpSliding->SetMoveToSpeed(speed);
    m_pTGrpSliding->MoveTo(position);
}

void TySliding::GoRotaion(float speed, platform::Quaternion rotation) {
    if (!m_pTGrpSliding) return;
    m_pTGrpSliding->SetRotationToSpeed(speed);
    m_pTGrpSliding->RotationTo(rotation);
}

void TySliding::GoMove() {
    if (const auto target = m_vTargetPos.lock()) GoMove(m_fSpeed, target->transform().position);
}

void TySliding::GoRotaion() {
    if (const auto marker = m_vRotaionPos.lock())
        GoRotaion(m_fRotaionSpeed, platform::Quaternion::Euler(marker->transform().position));
}

void TySliding::SetFunArrivalTarget(TGrpSliding::OnArrivalTargetPos fn) {
    // The slider exists only after Start; a callback given earlier is dropped.
    if (m_pTGrpSliding) m_pTGrpSliding->SetFunArrivalTarget(std::move(fn));
}

TyMovePlatforms::~TyMovePlatforms() {
    if (m_trigger) platform::Physics::RemoveCollider(m_trigger.get());
}

std::unique_ptr<platform::Component> TyMovePlatforms::Clone() const {
    auto copy = std::make_unique<TyMovePlatforms>();
    copy->enabled = enabled;
    copy->m_bSyncMoveCollider = m_bSyncMoveCollider;
    copy->m_bArrivalCancelCollider = m_bArrivalCancelCollider;
    copy->m_strBoxColliderName = m_strBoxColliderName;
    return copy;
}

void TyMovePlatforms::Start() {
    FindBeside(gameObject(), m_strBoxColliderName, m_pBoxCollider);
    // The role's step onto the platform reaches it through the physics scene.
    if (!m_trigger) m_trigger = AddTriggerBoxToPhysics(gameObject());
    m_pSliding = gameObject().GetComponent<TySliding>();
    if (!m_pSliding) DebugCustom::LogError("m_pSliding == null");
    const auto colliderObj = m_pBoxCollider.lock();
    if (m_bSyncMoveCollider && colliderObj && m_pSliding) {
        // A second slider gives the separate collider object the same target and speeds, so it
        // travels along with the platform. Target and marker are copied as references, not names,
        // so m_pSliding must have resolved them by now.
        TySliding& copy = colliderObj->AddComponent<TySliding>();
        copy.m_fRotaionSpeed = m_pSliding->m_fRotaionSpeed;
        copy.m_vRotaionPos = m_pSliding->m_vRotaionPos;
        copy.m_fSpeed = m_pSliding->m_fSpeed;
        copy.m_vTargetPos = m_pSliding->m_vTargetPos;
        // Set explicitly so that this slider moves the collider object.
        copy.m_pMoveObj = colliderObj;
        m_pSlidingCollider = &copy;
    }
}

void TyMovePlatforms::OnTriggerEnter(platform::GameObject& other) {
    if (other.tag != "Player" && other.tag != "Pet") return;
    auto arrival = [this](int32_t type) { ArrivalTarget(type); };
    if (m_pSliding) {
        // The callback goes in before the move, because GoMove can arrive within its first step
        // and report at once.
        m_pSliding->SetFunArrivalTarget(arrival);
        m_pSliding->GoMove();
        m_pSliding->GoRotaion();
    }
    if (m_bSyncMoveCollider && m_pSlidingCollider) {
        m_pSlidingCollider->SetFunArrivalTarget(arrival);
        m_pSlidingCollider->GoMove();
        m_pSlidingCollider->GoRotaion();
    }
}

void TyMovePlatforms::ArrivalTarget(int32_t type) {
    (void)type;
    // Both sliders report here, for position and for rotation alike, so the first arrival of
    // either kind disables the boxes; later ones repeat it without further effect.
    if (!m_bArrivalCancelCollider) return;
    if (const auto colliderObj = m_pBoxCollider.lock())
        for (auto* box : colliderObj->GetComponentsInChildren<platform::BoxColliderComponent>(true))
            box->enabled = false;
}

std::unique_ptr<platform::Component> TySlidingRoute::Clone() const {
    // m_nRouteIndex is not copied, so the copy begins at its first leg wherever the source was.
    auto copy = ColliderCopy(*this);
    copy->m_SDRoute = m_SDRoute;
    copy->m_IsBackToOrigin = m_IsBackToOrigin;
    copy->m_fBackToOriginSpeed = m_fBackToOriginSpeed;
    return copy;
}

void TySlidingRoute::Start() {
    // The legs' markers stand beside the route (under it they would move
    // with it).
    for (STySDRoute& leg : m_SDRoute) FindBeside(gameObject(), leg.strPosName, leg.vePos);
    StartInit();
    AddTriggerToPhysics();
    m_pTGrpSliding = &gameObject().AddComponent<TGrpSliding>();
    // The origin is taken before the first LoopRun moves the object; the return leg ends here.
    m_veOriginPos = gameObject().transform().position;
}

void TySlidingRoute::LoopRun() {
    // Only the position holds back the next leg. A rotation still in progress goes on into it,
    // until a later leg with IsRotation replaces its target.
    if (!m_pTGrpSliding || m_pTGrpSliding->isMovingToTarget) return;
    // With two legs and the return, the index goes 0, 1, 2; the 2 becomes -1, which sends the
    // object to its origin and resets the index to 0. Without the return, 2 becomes 0 directly.
    if (m_nRouteIndex >= static_cast<int32_t>(m_SDRoute.size())) m_nRouteIndex = m_IsBackToOrigin ? -1 : 0;
    if (m_nRouteIndex == -1) {
        m_pTGrpSliding->SetMoveToSpeed(m_fBackToOriginSpeed);
        m_pTGrpSliding->MoveTo(m_veOriginPos);
        m_nRouteIndex = 0;
        return;
    }
    // An empty route without the return stays still.
    if (m_SDRoute.empty()) return;
    const STySDRoute& leg = m_SDRoute[static_cast<size_t>(m_nRouteIndex)];
    if (leg.IsRotation) {
        m_pTGrpSliding->SetRotationToSpeed(leg.fRotaSpeed);
        m_pTGrpSliding->RotationTo(platform::Quaternion::Euler(leg.veR));
    }
    // A leg whose marker was not found starts no move, so the next call goes straight on to the
    // following leg.
    if (const auto target = leg.vePos.lock()) {
        m_pTGrpSliding->SetMoveToSpeed(leg.fMoveSpeed);
        m_pTGrpSliding->MoveTo(target->transform().position);
    }
    m_nRouteIndex += 1;
}

}  // namespace tolvane
