#include "environment/SceneTriggers.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "character/TableCommon.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "environment/AreaColliderCtrl.h"
#include "environment/FogOfWar3D.h"
#include "environment/GameTime.h"
#include "environment/ManWangColliderCtrl.h"
#include "environment/SmallBehaviours.h"
#include "environment/Toys.h"
#include "environment/Weather.h"
#include "features/exploration/GuideData.h"
#include "frame/GameMain.h"
#include "net/NetworkUtility.h"
#include "platform/AnimationEvents.h"
#include "platform/Animator.h"
#include "platform/BundleComponentKinds.h"
#include "platform/Camera.h"
#include "platform/Physics.h"
#include "platform/Quaternion.h"
#include "platform/SkyRenderer.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "tables/CStringTable.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"
#include "ui/WoodEffCtrl.h"
#include "world/Window.h"

namespace tolvane {

namespace {

const char* const kEnter = "进入碰撞";
const char* const kLeave = "离开碰撞";

const char* BoolText(bool b) { return b ? "True" : "False"; }

// The main screen window's logic exists (the city's triggers wait for it).
bool MainScreenExists() { return Window<GameMainLogic>() != nullptr; }

}  // namespace

bool IsMainRoleCollider(const platform::GameObject& other) {
    CMainRole* const role = GameMain::MainRole();
    return other.tag == "Player" && role && role->IsMainRoleObj(&other);
}

void LogTriggerLine(const platform::GameObject& other, const char* text, const platform::GameObject& trigger) {
    DebugCustom::Log(other.name + text + trigger.name);
}

std::shared_ptr<platform::Collider> AddTriggerBoxToPhysics(platform::GameObject& object) {
    const auto* box = object.GetComponent<platform::BoxColliderComponent>();
    if (!box || !box->isTrigger) return nullptr;
    auto trigger = std::make_shared<platform::BoxCollider>();
    trigger->box = box->bounds();
    trigger->enabled = box->enabled;
    trigger->isTrigger = true;
    trigger->name = object.name;
    trigger->tag = object.tag;
    trigger->layer = object.layer;
    trigger->gameObject = object.weak_from_this();
    // Held weakly: the trigger may go with its scene before the physics
    // scene lets its box go.
    const std::weak_ptr<platform::GameObject> self = object.weak_from_this();
    trigger->onTriggerEnter = [self](platform::GameObject& entering) {
        if (const auto held = self.lock()) platform::BehaviourLoop::TriggerEnter(*held, entering);
    };
    trigger->onTriggerExit = [self](platform::GameObject& leaving) {
        if (const auto held = self.lock()) platform::BehaviourLoop::TriggerExit(*held, leaving);
    };
    platform::Physics::AddCollider(trigger);
    return trigger;
}

SceneTriggerBox::~SceneTriggerBox() {
    if (m_trigger) platform::Physics::RemoveCollider(m_trigger.get());
}

void SceneTriggerBox::Add(platform::GameObject& object) {
    if (!m_trigger) m_trigger = AddTriggerBoxToPhysics(object);
}

// ---- TriggerController ----

bool TriggerController::Check(std::string& strDesc) const {
    if (m_fnCheck) return m_fnCheck(m_nMapColliderID, strDesc);
    return TableCommon::IsCanPassCollider(m_nMapColliderID, strDesc);
}

std::unique_ptr<platform::Component> TriggerController::Clone() const {
    auto copy = std::make_unique<TriggerController>();
    copy->enabled = enabled;
    copy->m_vecReturnPos = m_vecReturnPos;
    copy->m_nMapColliderID = m_nMapColliderID;
    copy->m_bAutoHide = m_bAutoHide;
    copy->m_fnCheck = m_fnCheck;
    copy->m_nAppliianceChild = m_nAppliianceChild;
    return copy;
}

void TriggerController::Update() {
    if (m_nAppliianceChild >= 0 && Appliiance.expired()) {
        platform::Transform& self = gameObject().transform();
        if (m_nAppliianceChild < self.childCount())
            Appliiance = self.GetChild(m_nAppliianceChild).gameObject().weak_from_this();
    }
    if (m_bAutoHide && !m_bCanPass) {
        std::string ignored;
        m_bCanPass = Check(ignored);
    }
    CMainRole* const role = GameMain::MainRole();
    if (IsIn && role) {
        std::string strDesc;
        UIUpdate& ui = UIUpdate::Instance();
        if (m_bShowTips || ui.m_bNeedMapCollider) {
            m_bCanPass = Check(strDesc);
            ui.m_bNeedMapCollider = false;
        }
        if (!m_bCanPass && m_bShowTips) {
            MessageTipsLogic::ShowTips(strDesc);
            role->SetColliderStopMove(true);
            m_bShowTips = false;
        }
    }
    if (const auto barrier = Appliiance.lock()) barrier->SetActive(!m_bCanPass);
}

void TriggerController::OnTriggerEnter(platform::GameObject& other) {
    LogTriggerLine(other, kEnter, gameObject());
    if (!IsMainRoleCollider(other)) return;
    IsIn = true;
    m_bShowTips = true;
}

void TriggerController::OnTriggerExit(platform::GameObject& other) {
    LogTriggerLine(other, kLeave, gameObject());
    if (!IsMainRoleCollider(other)) return;
    IsIn = false;
    m_bShowTips = false;
}

// ---- BuildColliderCtrl ----

std::unique_ptr<platform::Component> BuildColliderCtrl::Clone() const {
    auto copy = std::make_unique<BuildColliderCtrl>();
    copy->enabled = enabled;
    copy->m_nBuildID = m_nBuildID;
    return copy;
}

void BuildColliderCtrl::Update() {
    if (!gameObject().activeInHierarchy()) return;
    if (CMainRole* const role = GameMain::MainRole()) role->AddBuildName(this);
}

void BuildColliderCtrl::OnTriggerEnter(platform::GameObject& other) { LogTriggerLine(other, kEnter, gameObject()); }

void BuildColliderCtrl::OnTriggerExit(platform::GameObject& other) { LogTriggerLine(other, kLeave, gameObject()); }

namespace {

// The environment's other scene-placed kinds (after the triggers' 39 to 47):
//     48 Weather: float time of day
//     49 Delay: float delay; 50 MyBillBoard: uint8 look at the camera
//     51 UVAnimCtrl: uint8 loop, float speed, columns, rows, offset x, y,
//        uint8 offset, float scroll step x, y
//     toys, each with string name, int32 toy id, uint8 trigger, int32 index,
//     uint8 rigid body, then (collider toys) uint8 collider enabled:
//     52 TyTrap: int32 script id; 53 TyBomb_Landmine: int32 hurt, string
//     active clip, string bomb clip; 54 TySpiked: uint8 sustained, float
//     interval, int32 hurt; 55 TyBroken (no collider setting): uint8 collider
//     enabled; 56 TyColliderKinematic: uint8 on entry, uint8 on exit
//     57 a scene's camera (SceneCamera): uint8 orthographic, float size,
//        float background r, g, b, a, int32 culling mask, float depth
//     58 AutoClearRT: uint8 no clear after start
//     59 TyBomb_Bomb (a collider toy): int32 hurt, string bomb clip
//     60 TySlidingRoute (a collider toy): int32 legs, per leg string marker,
//        float speed, uint8 turn, float turn x, y, z, float turn speed; then
//        uint8 back to origin, float back speed
//     61 FollowObject: string target (a sibling), float offset x, y, z
//     62 a scene object's own Animator: int32 states, per state string full
//        path, float length, uint8 loops, int32 events, per event float
//        time, string function, string text
//     63 TySliding: string target (a sibling), float speed, string turn
//        marker (a sibling), float turn speed
//     72 TyMovePlatforms: uint8 move the collider object too, uint8 arrival
//        disables the collider object's boxes, string collider object (a
//        sibling)
//     73 the sky renderer the weather finds by name (no record)
//     74 FogOfWarPlayer: int32 number
//     75 AdjusFogOfWar: string camera (a child), string mask plane (a
//        child), int32 n, n x string terrain model (a sibling), float
//        offset x, y, z
//     78 WoodEffCtrl (a wooden stake): string stand effect object, string
//        fight effect object (children of the stake)
//     79 UIEffectCtrl placed by a scene, under its own object: uint8
//        enabled, string effect resource
constexpr uint8_t kWeatherBundleKind = 48;
constexpr uint8_t kDelayBundleKind = 49;
constexpr uint8_t kBillBoardBundleKind = 50;
constexpr uint8_t kUVAnimBundleKind = 51;
constexpr uint8_t kTrapBundleKind = 52;
constexpr uint8_t kLandmineBundleKind = 53;
constexpr uint8_t kSpikedBundleKind = 54;
constexpr uint8_t kBrokenBundleKind = 55;
constexpr uint8_t kKinematicBundleKind = 56;
constexpr uint8_t kSceneCameraBundleKind = 57;
constexpr uint8_t kAutoClearRTBundleKind = 58;
constexpr uint8_t kBombBundleKind = 59;
constexpr uint8_t kSlidingRouteBundleKind = 60;
constexpr uint8_t kFollowObjectBundleKind = 61;
constexpr uint8_t kAnimatorBundleKind = 62;
constexpr uint8_t kSlidingBundleKind = 63;
// 64 to 71 are the scene's holders (SceneBundleKinds).
constexpr uint8_t kMovePlatformsBundleKind = 72;
constexpr uint8_t kSkyBundleKind = 73;
constexpr uint8_t kFogOfWarPlayerBundleKind = 74;
constexpr uint8_t kAdjusFogOfWarBundleKind = 75;
constexpr uint8_t kWoodEffBundleKind = 78;
constexpr uint8_t kSceneEffectBundleKind = 79;
// Far above any route a scene draws: a forged count is refused before room
// is made for it.
constexpr int32_t kMaxRouteLegs = 64;
constexpr int32_t kMaxAnimatorStates = 256;
constexpr int32_t kMaxClipEvents = 256;
constexpr int32_t kMaxFogModels = 64;

// A kind whose record is the component's fields, written and read in one
// order by `fields` (a reader or a writer, and the component).
template <class T, class Fields>
platform::BundleComponentKind TriggerKind(uint8_t kind, Fields fields) {
    return {
        kind,
        [fields](platform::BundleReader& in, platform::GameObject& object) { fields(in, object.AddComponent<T>()); },
        [fields](const platform::GameObject& object, platform::BundleOut& out) {
            const T* trigger = object.GetComponent<T>();
            if (!trigger) return false;
            fields(out, const_cast<T&>(*trigger));
            return true;
        }};
}

// One field each way: read into it, or write it.
void Field(platform::BundleReader& in, int32_t& v, const char* what) { v = in.I32(what); }
void Field(platform::BundleOut& out, int32_t& v, const char*) { out.I32(v); }
void Field(platform::BundleReader& in, bool& v, const char* what) { v = in.Bool(what); }
void Field(platform::BundleOut& out, bool& v, const char*) { out.Bool(v); }
void Field(platform::BundleReader& in, float& v, const char* what) { v = in.F32(what); }
void Field(platform::BundleOut& out, float& v, const char*) { out.F32(v); }
void Field(platform::BundleReader& in, std::string& v, const char* what) { v = in.String(what); }
void Field(platform::BundleOut& out, std::string& v, const char*) { out.String(v); }
template <class IO>
void Field(IO& io, platform::Vector3& v, const char* what) {
    Field(io, v.x, what);
    Field(io, v.y, what);
    Field(io, v.z, what);
}

// A count of the items that follow, at most `most`: read (one out of range
// fails the record) or written. False when the record failed.
bool Count(platform::BundleReader& in, size_t& n, int32_t most, const char* what) {
    const int32_t v = in.I32(what);
    if (v < 0 || v > most) {
        in.Fail(std::string(what) + " out of range");
        return false;
    }
    n = static_cast<size_t>(v);
    return true;
}
bool Count(platform::BundleOut& out, size_t& n, int32_t, const char*) {
    out.I32(static_cast<int32_t>(n));
    return true;
}

// A route's legs: the count, then each leg.
template <class IO>
void Legs(IO& io, std::vector<STySDRoute>& legs) {
    size_t n = legs.size();
    if (!Count(io, n, kMaxRouteLegs, "route legs")) return;
    legs.resize(n);
    for (STySDRoute& leg : legs) {
        Field(io, leg.strPosName, "leg marker");
        Field(io, leg.fMoveSpeed, "leg speed");
        Field(io, leg.IsRotation, "leg turns");
        Field(io, leg.veR, "leg turn");
        Field(io, leg.fRotaSpeed, "leg turn speed");
    }
}
// A list of names: the count, then each.
template <class IO>
void Names(IO& io, std::vector<std::string>& names, int32_t most, const char* what) {
    size_t n = names.size();
    if (!Count(io, n, most, what)) return;
    names.resize(n);
    for (std::string& name : names) Field(io, name, what);
}

// An animator's states: the count, then each state's full path, length,
// loop flag and its clip's timed events.
template <class IO>
bool AnimatorStates(IO& io, std::vector<platform::AnimatorControllerState>& states) {
    size_t n = states.size();
    if (!Count(io, n, kMaxAnimatorStates, "animator states")) return false;
    states.resize(n);
    for (platform::AnimatorControllerState& state : states) {
        Field(io, state.fullPath, "animator state");
        Field(io, state.length, "animator state length");
        Field(io, state.loop, "animator state loops");
        size_t nEvents = state.events.size();
        if (!Count(io, nEvents, kMaxClipEvents, "animator state events")) return false;
        state.events.resize(nEvents);
        for (platform::AnimationEvent& event : state.events) {
            Field(io, event.time, "animator event time");
            Field(io, event.functionName, "animator event function");
            Field(io, event.stringParameter, "animator event text");
        }
    }
    return true;
}
// Each state read plays one layer-0 clip as long as the state, whose events
// the animator raises in time order.
void ReadAnimator(platform::BundleReader& in, platform::GameObject& object) {
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    controller->name = object.name;
    if (!AnimatorStates(in, controller->states) || !in.Ok()) return;
    for (platform::AnimatorControllerState& state : controller->states) {
        std::stable_sort(
            state.events.begin(), state.events.end(),
            [](const platform::AnimationEvent& a, const platform::AnimationEvent& b) { return a.time < b.time; });
        state.clips.push_back({state.fullPath, state.length});
    }
    object.AddComponent<platform::Animator>().runtimeAnimatorController = std::move(controller);
}
bool WriteAnimator(const platform::GameObject& object, platform::BundleOut& out) {
    const platform::Animator* animator = object.GetComponent<platform::Animator>();
    if (!animator) return false;
    std::vector<platform::AnimatorControllerState> none;
    const auto& controller = animator->runtimeAnimatorController;
    AnimatorStates(out, controller ? controller->states : none);
    return true;
}

// A toy's record: what every toy carries, then its collider setting (the
// collider toys' and the breakable's own), then the kind's own fields.
template <class T, class Fields>
platform::BundleComponentKind ToyKind(uint8_t kind, Fields fields) {
    return TriggerKind<T>(kind, [fields](auto& io, T& toy) {
        Field(io, toy.m_ToyName, "toy name");
        Field(io, toy.m_TID, "toy id");
        Field(io, toy.m_IsTrigger, "toy trigger");
        Field(io, toy.m_Index, "toy index");
        Field(io, toy.m_bContralRigid, "toy rigid body");
        Field(io, toy.m_EnableCollider, "toy collider enabled");
        fields(io, toy);
    });
}

}  // namespace

void RegisterSceneTriggerBundleKinds() {
    using platform::RegisterBundleComponentKind;
    RegisterBundleComponentKind(TriggerKind<BuildColliderCtrl>(
        kBuildColliderBundleKind, [](auto& io, BuildColliderCtrl& c) { Field(io, c.m_nBuildID, "building id"); }));
    RegisterBundleComponentKind(
        TriggerKind<TriggerController>(kTriggerControllerBundleKind, [](auto& io, TriggerController& c) {
            Field(io, c.m_nMapColliderID, "map collider id");
            Field(io, c.m_bAutoHide, "auto hide");
            Field(io, c.m_nAppliianceChild, "barrier child");
        }));
    RegisterBundleComponentKind(TriggerKind<FlyColliderCtrl>(kFlyColliderBundleKind, [](auto& io, FlyColliderCtrl& c) {
        Field(io, c.m_vecPos.x, "fly point x");
        Field(io, c.m_vecPos.y, "fly point y");
        Field(io, c.m_vecPos.z, "fly point z");
        Field(io, c.m_FlyMapID, "fly map id");
    }));
    RegisterBundleComponentKind(TriggerKind<FishColliderCtrl>(
        kFishColliderBundleKind, [](auto& io, FishColliderCtrl& c) { Field(io, c.m_nFishID, "fish id"); }));
    RegisterBundleComponentKind(
        TriggerKind<GrowColliderCtrl>(kGrowColliderBundleKind, [](auto&, GrowColliderCtrl&) {}));
    RegisterBundleComponentKind(TriggerKind<AreaColliderCtrl>(
        kAreaColliderBundleKind, [](auto& io, AreaColliderCtrl& c) { Field(io, c.AreaEventID, "area event id"); }));
    RegisterBundleComponentKind(
        TriggerKind<ManWangColliderCtrl>(kManWangColliderBundleKind, [](auto&, ManWangColliderCtrl&) {}));
    RegisterBundleComponentKind(TriggerKind<BridgeController>(kBridgeBundleKind, [](auto&, BridgeController&) {}));
    RegisterBundleComponentKind(TriggerKind<FadeOut>(kFadeOutBundleKind, [](auto& io, FadeOut& c) {
        Field(io, c.fNormalAlpha, "normal alpha");
        Field(io, c.fTransAlpha, "transparent alpha");
        Field(io, c.fTranTime, "fade time");
    }));
    // The weather, the small behaviours and the toys.
    RegisterBundleComponentKind(
        TriggerKind<Weather>(kWeatherBundleKind, [](auto& io, Weather& c) { Field(io, c.timeOfDay, "time of day"); }));
    RegisterBundleComponentKind(TriggerKind<platform::SkyRendererApi>(kSkyBundleKind, [](auto&, auto&) {}));
    RegisterBundleComponentKind(
        TriggerKind<Delay>(kDelayBundleKind, [](auto& io, Delay& c) { Field(io, c.delayTime, "delay"); }));
    RegisterBundleComponentKind(TriggerKind<MyBillBoard>(
        kBillBoardBundleKind, [](auto& io, MyBillBoard& c) { Field(io, c.isLookAtCamera, "look at camera"); }));
    RegisterBundleComponentKind(TriggerKind<UVAnimCtrl>(kUVAnimBundleKind, [](auto& io, UVAnimCtrl& c) {
        Field(io, c.loop, "uv loop");
        Field(io, c.scrollSpeed, "uv speed");
        Field(io, c.countX, "uv columns");
        Field(io, c.countY, "uv rows");
        Field(io, c.offsetX, "uv offset x");
        Field(io, c.offsetY, "uv offset y");
        Field(io, c.isOffset, "uv offset");
        Field(io, c.ox, "uv scroll x");
        Field(io, c.oy, "uv scroll y");
    }));
    RegisterBundleComponentKind(
        ToyKind<TyTrap>(kTrapBundleKind, [](auto& io, TyTrap& c) { Field(io, c.m_nScriptID, "trap script"); }));
    RegisterBundleComponentKind(ToyKind<TyBomb_Landmine>(kLandmineBundleKind, [](auto& io, TyBomb_Landmine& c) {
        Field(io, c.nHurtValue, "landmine hurt");
        Field(io, c.ActiveAnimName, "landmine active clip");
        Field(io, c.BombAnimName, "landmine bomb clip");
    }));
    RegisterBundleComponentKind(ToyKind<TySpiked>(kSpikedBundleKind, [](auto& io, TySpiked& c) {
        Field(io, c.bSustainedHurt, "spikes sustained");
        Field(io, c.fHurtInterval, "spikes interval");
        Field(io, c.nHurtValue, "spikes hurt");
    }));
    RegisterBundleComponentKind(ToyKind<TyBroken>(kBrokenBundleKind, [](auto&, TyBroken&) {}));
    RegisterBundleComponentKind(
        ToyKind<TyColliderKinematic>(kKinematicBundleKind, [](auto& io, TyColliderKinematic& c) {
            Field(io, c.bEnter_PlayerIsKinematic, "kinematic on entry");
            Field(io, c.bExit_PlayerIsKinematic, "kinematic on exit");
        }));
    // The scenes' own cameras (a fog camera, say) and what rides on them.
    RegisterBundleComponentKind(
        TriggerKind<platform::SceneCamera>(kSceneCameraBundleKind, [](auto& io, platform::SceneCamera& c) {
            Field(io, c.orthographic, "camera orthographic");
            Field(io, c.orthographicSize, "camera size");
            Field(io, c.backgroundColor.r, "camera background");
            Field(io, c.backgroundColor.g, "camera background");
            Field(io, c.backgroundColor.b, "camera background");
            Field(io, c.backgroundColor.a, "camera background");
            Field(io, c.cullingMask, "camera culling mask");
            Field(io, c.depth, "camera depth");
        }));
    RegisterBundleComponentKind(TriggerKind<AutoClearRT>(kAutoClearRTBundleKind, [](auto& io, AutoClearRT& c) {
        Field(io, c.NoClearAfterStart, "no clear after start");
    }));
    RegisterBundleComponentKind(TriggerKind<FogOfWarPlayer>(
        kFogOfWarPlayerBundleKind, [](auto& io, FogOfWarPlayer& c) { Field(io, c.Number, "fog lifter number"); }));
    RegisterBundleComponentKind(TriggerKind<AdjusFogOfWar>(kAdjusFogOfWarBundleKind, [](auto& io, AdjusFogOfWar& c) {
        Field(io, c.m_strCamera, "fog fit camera");
        Field(io, c.m_strMaskPlane, "fog fit plane");
        Names(io, c.m_strSceneModels, kMaxFogModels, "fog fit models");
        Field(io, c.m_vecOffset, "fog fit offset");
    }));
    RegisterBundleComponentKind(ToyKind<TyBomb_Bomb>(kBombBundleKind, [](auto& io, TyBomb_Bomb& c) {
        Field(io, c.nHurtValue, "bomb hurt");
        Field(io, c.BombAnimName, "bomb clip");
    }));
    RegisterBundleComponentKind(ToyKind<TySlidingRoute>(kSlidingRouteBundleKind, [](auto& io, TySlidingRoute& c) {
        Legs(io, c.m_SDRoute);
        Field(io, c.m_IsBackToOrigin, "route back to origin");
        Field(io, c.m_fBackToOriginSpeed, "route back speed");
    }));
    RegisterBundleComponentKind(TriggerKind<FollowObject>(kFollowObjectBundleKind, [](auto& io, FollowObject& c) {
        Field(io, c.m_strTargetName, "follow target");
        Field(io, c.offset, "follow offset");
    }));
    RegisterBundleComponentKind({kAnimatorBundleKind, &ReadAnimator, &WriteAnimator});
    RegisterBundleComponentKind(TriggerKind<TySliding>(kSlidingBundleKind, [](auto& io, TySliding& c) {
        Field(io, c.m_strTargetName, "slider target");
        Field(io, c.m_fSpeed, "slider speed");
        Field(io, c.m_strRotaionName, "slider turn marker");
        Field(io, c.m_fRotaionSpeed, "slider turn speed");
    }));
    RegisterBundleComponentKind(
        TriggerKind<TyMovePlatforms>(kMovePlatformsBundleKind, [](auto& io, TyMovePlatforms& c) {
            Field(io, c.m_bSyncMoveCollider, "platform moves its collider");
            Field(io, c.m_bArrivalCancelCollider, "platform arrival disables its collider");
            Field(io, c.m_strBoxColliderName, "platform collider object");
        }));
    // The gym's wooden stakes and their standing and fighting effects.
    RegisterBundleComponentKind(TriggerKind<WoodEffCtrl>(kWoodEffBundleKind, [](auto& io, WoodEffCtrl& c) {
        Field(io, c.m_strStandName, "stake stand effect");
        Field(io, c.m_strFightName, "stake fight effect");
    }));
    RegisterBundleComponentKind(TriggerKind<UIEffectCtrl>(kSceneEffectBundleKind, [](auto& io, UIEffectCtrl& c) {
        c.m_bHolderIsOwnObject = true;
        Field(io, c.enabled, "effect enabled");
        Field(io, c.strResName, "effect resource");
    }));
}

// ---- FlyColliderCtrl ----

void FlyColliderCtrl::Update() {
    if (!gameObject().activeInHierarchy()) return;
    if (m_vecPos.y < kMinHeight) m_vecPos.y = kMinHeight;
    if (CMainRole* const role = GameMain::MainRole()) role->AddFlyName(this);
}

void FlyColliderCtrl::OnTriggerEnter(platform::GameObject& other) {
    LogTriggerLine(other, kEnter, gameObject());
    if (!MainScreenExists() || !IsMainRoleCollider(other)) return;
    CMainRole* const role = GameMain::MainRole();
    LogicCommonNet& net = LogicCommonNet::Instance();
    net.ReqChangeMainRolePos(std::string("FlyColliderCtrl-OnTriggerEnter-m_FlyMapID:") + IntToString(m_FlyMapID) +
                                 " m_bFlyStopMove:" + BoolText(role->FlyStopMove()) +
                                 " m_bIsLoadingMap:" + BoolText(role->IsLoadingMap()),
                             m_vecPos);
    if (!LogicCommon::NetIsOk() || !NetworkUtility::IsConnected(0)) {
        const CStringTable* strings = CStringTable::Instance();
        MessageTipsLogic::ShowTips(strings ? strings->GetString(eEnumType_NoNetConnected) : std::string());
        return;
    }
    if (role->TrigMonsterID() != 0) {
        DebugCustom::Log("FlyColliderCtrl-------TrigMonsterID > 0");
        return;
    }
    if (role->IsLoadingMap() || role->FlyStopMove()) return;
    GuideData& guide = GuideData::GetInstance();
    if (guide.IsGuiding()) guide.ClearGuild();
    net.ReqChangeMainRolePos("FlyColliderCtrl-OnTriggerEnter-EnterBuildID:" + IntToString(m_FlyMapID), m_vecPos);
}

void FlyColliderCtrl::OnTriggerExit(platform::GameObject& other) {
    LogTriggerLine(other, kLeave, gameObject());
    if (!MainScreenExists() || !IsMainRoleCollider(other)) return;
    GameTime::Instance().UpdateView();
}

// ---- markers ----

void FishColliderCtrl::OnTriggerEnter(platform::GameObject& other) { LogTriggerLine(other, kEnter, gameObject()); }
void FishColliderCtrl::OnTriggerExit(platform::GameObject& other) { LogTriggerLine(other, kLeave, gameObject()); }
void GrowColliderCtrl::OnTriggerEnter(platform::GameObject& other) { LogTriggerLine(other, kEnter, gameObject()); }
void GrowColliderCtrl::OnTriggerExit(platform::GameObject& other) { LogTriggerLine(other, kLeave, gameObject()); }

platform::GameObject* GrowColliderCtrl::GetChildObjByIndex(int32_t nIndex) const {
    if (!hasGameObject()) return nullptr;
    const platform::Transform& t = gameObject().transform();
    if (nIndex < 0 || nIndex >= t.childCount()) return nullptr;
    return &t.GetChild(nIndex).gameObject();
}

std::unique_ptr<platform::Component> FadeOut::Clone() const {
    auto copy = std::make_unique<FadeOut>();
    copy->enabled = enabled;
    copy->fNormalAlpha = fNormalAlpha;
    copy->fTransAlpha = fTransAlpha;
    copy->fTranTime = fTranTime;
    return copy;
}

void FadeOut::Start() {
    m_cli = gameObject().GetComponent<platform::BoxColliderComponent>();
    if (auto* renderer = gameObject().GetComponent<platform::MeshRenderer>()) m_mat = &renderer->material();
}

void FadeOut::Update() {
    if (!m_cli || !m_mat) return;
    CMainRole* const role = GameMain::MainRole();
    const auto model = role ? role->GetModelObj() : nullptr;
    const auto camera = platform::Camera::main();
    if (!model || !camera) return;
    const platform::Vector3 from = model->transform().position;
    const platform::Vector3 direction = platform::Vector3::Normalize(camera->position - from);
    platform::BoxCollider box(m_cli->bounds().center, m_cli->bounds().size());
    platform::RaycastHit hit;
    const bool bOccluding = box.Raycast(platform::Ray(from, direction), 100.0f, hit);
    // While the object hides the role it fades to its see-through alpha,
    // afterwards back to solid, a full swing taking fTranTime seconds. A
    // material that never needed a fade is left as it was made.
    const auto found = m_mat->colors.find("_Color");
    platform::Color color = found != m_mat->colors.end() ? found->second : platform::Color::white;
    const float target = bOccluding ? fTransAlpha : fNormalAlpha;
    if (color.a == target) return;
    const float step = fTranTime > 0.0f
                           ? std::fabs(fNormalAlpha - fTransAlpha) / fTranTime * platform::Time::GetInstance().deltaTime
                           : std::fabs(target - color.a);
    color.a = color.a < target ? std::min(color.a + step, target) : std::max(color.a - step, target);
    m_mat->SetColor("_Color", color);
}

void BridgeController::IsOn() {
    platform::Transform& t = gameObject().transform();
    t.rotation = platform::Quaternion::Euler(0.0f, 0.0f, 0.0f);
    t.position = platform::Vector3{1.0f, 0.0f, 0.0f};
}

void BridgeController::IsOff() {
    platform::Transform& t = gameObject().transform();
    t.rotation = platform::Quaternion::Euler(0.0f, 0.0f, -90.0f);
    t.position = platform::Vector3{1.98f, -0.83f, 0.0f};
}

}  // namespace tolvane
