#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "environment/TGrpSliding.h"
#include "platform/Animator.h"
#include "platform/Behaviour.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"
#include "platform/Vector3.h"

namespace tolvane {

// Interactive props of exploration scenes. Each is placed and configured by
// a scene; a class that handles an event replaces its base's handling of
// that event and inherits the others.

enum emColliderType : int32_t { CLD_Cube = 0 };

class ToyPlf : public platform::Behaviour {
public:
    // Rigid-body constraints: everything frozen, rotation frozen.
    static constexpr int32_t kFreezeAll = 126;
    static constexpr int32_t kFreezeRotation = 112;

    // While the collider holds a body: on entry its constraints are saved
    // and become freeze-rotation, on exit they are restored.
    void Process_Rigidbody(bool Enter, platform::GameObject& other);
    // A "Player" collider hands this object to the map-point collider
    // handling: on entry only on the explore maps (probe, treasure house,
    // pet probe), on exit in any state.
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;

    std::string m_ToyName;
    int32_t m_TID = 0;
    bool m_IsTrigger = false;
    int32_t m_Index = 0;
    bool m_bContralRigid = false;
    int32_t tempRDC = kFreezeAll;

    // The scene settings of a toy into a copy (what it finds at start, it
    // finds again on its own object).
    void CopySettingsTo(ToyPlf& copy) const;

    ~ToyPlf() override;

protected:
    // The object's trigger box joins the physics scene, which reports the
    // role walking in and out of it; called once the toy's own start has
    // set its collider up. Held until the toy goes.
    void AddTriggerToPhysics();
    std::shared_ptr<platform::Collider> m_trigger;
};

class TyCollider : public ToyPlf {
public:
    void Start() override {
        StartInit();
        AddTriggerToPhysics();
    }
    // Finds the object's collider, enables it and makes it a trigger as the
    // settings say, and renames the object to m_ToyName when set.
    void StartInit();
    void SetActiveAndCollider(bool b);
    void SetActive(bool b) { gameObject().SetActive(b); }
    void SetColliderEnable(bool b);
    bool ReceiveMessage(std::string_view name, bool value) override;

    emColliderType m_ColliderType = CLD_Cube;
    bool m_EnableCollider = false;
    platform::BoxColliderComponent* m_collider = nullptr;
};

class TGBomb : public TyCollider {
public:
    // Damage is not dealt by bombs.
    void Hurt() {}
    int32_t nHurtValue = 1;
    bool bIsTrigger = false;
    platform::Animator* pAnimObj = nullptr;
};

// Goes off when the role touches it; vanishes once its animation has run.
class TyBomb_Bomb : public TGBomb {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override { (void)other; }
    void Update() override;

    std::string BombAnimName;
    bool bIsPlayAnim = false;
};

// Arms when the role steps on it and goes off when the role steps off.
class TyBomb_Landmine : public TGBomb {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    void Update() override;

    std::string ActiveAnimName;
    std::string BombAnimName;
    bool bIsPlayAnim = false;
};

class TyBomb_Missile : public TGBomb {};
class TyBomb_TimeBomb : public TGBomb {};

// A breakable object is broken by the fight, not by walking into it: an
// entry is no map-point collider (it would log one as unknown each time).
class TyBroken : public ToyPlf {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void OnTriggerEnter(platform::GameObject& other) override { (void)other; }
    bool m_EnableCollider = true;
};

// Sets the kinematic flag of the role's body on entry and on exit.
class TyColliderKinematic : public TyCollider {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    bool bEnter_PlayerIsKinematic = true;
    bool bExit_PlayerIsKinematic = false;
};

class TySpiked : public TyCollider {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void OnTriggerEnter(platform::GameObject& other) override { (void)other; }
    void OnTriggerExit(platform::GameObject& other) override;
    // Spikes deal no damage.
    void Hurt() {}

    bool bSustainedHurt = false;
    float fHurtInterval = 1.0f;
    int32_t nHurtValue = 1;
    bool m_bRoleInColliderRace = false;
};

// Deactivates itself on any entry and sends the trap event.
class TyTrap : public TyCollider {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    // The trap sets nothing up: its box only joins the physics scene.
    void Start() override { AddTriggerToPhysics(); }
    void Update() override {}
    void OnTriggerEnter(platform::GameObject& other) override;
    int32_t m_nScriptID = 0;
};

// Moves its move object (its own by default) to a target and back.
class TySliding : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void GoOriginPos(float speed);
    void GoMove(float speed, platform::Vector3 position);
    void GoRotaion(float speed, platform::Quaternion rotation);
    void GoMove();
    void GoRotaion();
    void SetFunArrivalTarget(TGrpSliding::OnArrivalTargetPos fn);

    std::weak_ptr<platform::GameObject> m_pMoveObj;
    std::weak_ptr<platform::GameObject> m_vTargetPos;
    float m_fSpeed = 0.5f;
    std::weak_ptr<platform::GameObject> m_vRotaionPos;
    float m_fRotaionSpeed = 0.5f;
    TGrpSliding* m_pTGrpSliding = nullptr;
    platform::Vector3 m_veOriginPos;
    // A scene names the target and the rotation marker among the slider's
    // siblings; the slider finds them when it starts.
    std::string m_strTargetName;
    std::string m_strRotaionName;
};

class TyMovePlatforms : public platform::Behaviour {
public:
    ~TyMovePlatforms() override;
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void OnTriggerEnter(platform::GameObject& other) override;
    void ArrivalTarget(int32_t type);

    TySliding* m_pSliding = nullptr;
    TySliding* m_pSlidingCollider = nullptr;
    bool m_bSyncMoveCollider = false;
    bool m_bArrivalCancelCollider = true;
    std::weak_ptr<platform::GameObject> m_pBoxCollider;
    // A scene names the collider object among the platform's siblings.
    std::string m_strBoxColliderName;

private:
    std::shared_ptr<platform::Collider> m_trigger;
};

// One leg of a sliding route.
struct STySDRoute {
    std::weak_ptr<platform::GameObject> vePos;
    float fMoveSpeed = 1.0f;
    bool IsRotation = false;
    platform::Vector3 veR;  // Euler angles, degrees
    float fRotaSpeed = 1.0f;
    // A scene names the leg's marker among the route's siblings; the route
    // finds it when it starts.
    std::string strPosName{};
};

// Runs its legs in order forever, returning to the start after the last
// one when m_IsBackToOrigin.
class TySlidingRoute : public TyCollider {
public:
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void Update() override { LoopRun(); }
    void LoopRun();

    std::vector<STySDRoute> m_SDRoute;
    int32_t m_nRouteIndex = 0;
    bool m_IsBackToOrigin = true;
    float m_fBackToOriginSpeed = 1.0f;
    TGrpSliding* m_pTGrpSliding = nullptr;
    platform::Vector3 m_veOriginPos;
};

class TControlObjState : public platform::Behaviour {};
class TyHitchMoving : public platform::Behaviour {
public:
    bool m_bHitchMoving = false;
};

}  // namespace tolvane
