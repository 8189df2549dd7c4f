#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "environment/SceneTriggerBox.h"
#include "platform/Behaviour.h"
#include "platform/Color.h"
#include "platform/Material.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"
#include "platform/Vector3.h"

namespace tolvane {

class CMainRole;

// Scene triggers: components that scenes place on objects with trigger
// colliders. Each reacts to the main role only: an object tagged "Player"
// that is the main role's model. Some log every entry and exit first, as
// the collider's name, the text and the trigger's own name run together.

// A door or barrier whose passability is the map-collider check of its id.
// The barrier object (Appliiance) is shown exactly while passing is refused;
// a refusal shows the check's text once per entry and stops the role.
class TriggerController : public platform::Behaviour {
public:
    // A scene instantiates its objects from their loaded templates.
    std::unique_ptr<platform::Component> Clone() const override;
    // The map-collider check: may the role pass, and the text shown when
    // not. The shared table check when unset.
    using ColliderCheck = std::function<bool(int32_t nMapColliderID, std::string& strDesc)>;

    void Start() override { m_box.Add(gameObject()); }
    void Update() override;
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;

    std::weak_ptr<platform::GameObject> Appliiance;
    bool IsIn = false;
    platform::Vector3 m_vecReturnPos;
    int32_t m_nMapColliderID = 0;
    bool m_bCanPass = false;
    bool m_bShowTips = false;
    bool m_bAutoHide = false;
    ColliderCheck m_fnCheck;
    // Where a loaded scene's barrier stands among the trigger's children
    // (-1: none): the reference is taken once the children are there.
    int32_t m_nAppliianceChild = -1;

private:
    bool Check(std::string& strDesc) const;
    SceneTriggerBox m_box;
};

// A building of the main city: registers itself with the main screen every
// frame while active.
class BuildColliderCtrl : public platform::Behaviour {
public:
    // A scene instantiates its objects from their loaded templates.
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override { m_box.Add(gameObject()); }
    void Update() override;
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    int32_t m_nBuildID = 0;

private:
    SceneTriggerBox m_box;
};

// The scene's buildings in the asset-bundle format, kind 39
// (platform/BundleComponentKinds.h): int32 building id. Registering is
// idempotent; the game registers the scene triggers' kinds (this one and
// those below) at start-up and the content tool before it writes a scene's
// objects.
constexpr uint8_t kBuildColliderBundleKind = 39;
void RegisterSceneTriggerBundleKinds();

// The other scene-placed triggers in the asset-bundle format
// (platform/BundleComponentKinds.h), each registered with the building's:
//     40 TriggerController: int32 map-collider id, uint8 auto-hide, int32
//        the barrier's child index (-1 none)
//     41 FlyColliderCtrl: float position x, y, z, int32 fly map id
//     42 FishColliderCtrl: int32 fish id
//     43 GrowColliderCtrl, 45 ManWangColliderCtrl, 46 BridgeController:
//        no fields
//     44 AreaColliderCtrl: int32 area event id
//     47 FadeOut: float normal alpha, transparent alpha, fade time
constexpr uint8_t kTriggerControllerBundleKind = 40;
constexpr uint8_t kFlyColliderBundleKind = 41;
constexpr uint8_t kFishColliderBundleKind = 42;
constexpr uint8_t kGrowColliderBundleKind = 43;
constexpr uint8_t kAreaColliderBundleKind = 44;
constexpr uint8_t kManWangColliderBundleKind = 45;
constexpr uint8_t kBridgeBundleKind = 46;
constexpr uint8_t kFadeOutBundleKind = 47;

// A fly point of the main city. Its position is used at least 10 high.
class FlyColliderCtrl : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<FlyColliderCtrl>(*this); }
    static constexpr float kMinHeight = 10.0f;

    void Start() override { m_box.Add(gameObject()); }
    void Update() override;
    void OnTriggerEnter(platform::GameObject& other) override;
    // Leaving always recomputes the view and the hero light.
    void OnTriggerExit(platform::GameObject& other) override;

    platform::Vector3 m_vecPos;
    int32_t m_FlyMapID = 0;

private:
    SceneTriggerBox m_box;
};

// Markers that only log the main role's entries and exits.
class FishColliderCtrl : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<FishColliderCtrl>(*this); }
    void Start() override { m_box.Add(gameObject()); }
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    int32_t m_nFishID = 0;

private:
    SceneTriggerBox m_box;
};

class GrowColliderCtrl : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<GrowColliderCtrl>(*this); }
    void Start() override { m_box.Add(gameObject()); }
    void OnTriggerEnter(platform::GameObject& other) override;
    void OnTriggerExit(platform::GameObject& other) override;
    // The trigger's child at that index; null outside 0 to count - 1.
    platform::GameObject* GetChildObjByIndex(int32_t nIndex) const;

private:
    SceneTriggerBox m_box;
};

// Two fixed poses of a bridge, called by scene bindings.
class BridgeController : public platform::Behaviour {
public:
    std::unique_ptr<platform::Component> Clone() const override { return std::make_unique<BridgeController>(*this); }
    void IsOn();
    void IsOff();
};

// An object that may stand between the main role and the camera: every
// frame it tests the ray from the role's model towards the main camera
// against its own box. The material is left as it is.
class FadeOut : public platform::Behaviour {
public:
    // A copy finds its own collider and material when it starts.
    std::unique_ptr<platform::Component> Clone() const override;
    void Start() override;
    void Update() override;

    platform::BoxColliderComponent* m_cli = nullptr;
    platform::Material* m_mat = nullptr;
    float fNormalAlpha = 1.0f;
    float fTransAlpha = 0.2f;
    float fTranTime = 1.0f;
};

// True when `other` is the main role's model, tagged "Player".
bool IsMainRoleCollider(const platform::GameObject& other);
// "<collider name><text><trigger name>", written to the log.
void LogTriggerLine(const platform::GameObject& other, const char* text, const platform::GameObject& trigger);
// Puts the object's trigger box into the physics scene, so that the main
// role's moves reach the object's behaviours; null when the object has no
// trigger box. The caller holds the collider and removes it when it goes.
std::shared_ptr<platform::Collider> AddTriggerBoxToPhysics(platform::GameObject& object);

}  // namespace tolvane
