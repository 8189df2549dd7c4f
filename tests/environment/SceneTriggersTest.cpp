/*
 * Exercises the components placed on scene objects: barriers, fly points, building triggers,
 * occluders that fade, and the toys and animators shipped in scene bundles. Trigger contacts are
 * sent by hand or computed from the model's position, and most components react only when the next
 * Frame runs, so tests alternate between a contact and a frame. The barrier tests share a check
 * function whose answer and call count live in the fixture. The bundle tests write objects to
 * bytes, load them again and compare, and one of them pins the exact bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "EnvTestSupport.h"
#include "attributes/DataWeight.h"
#include "environment/GameTime.h"
#include "environment/SceneTriggers.h"
#include "environment/Toys.h"
#include "frame/GameModules.h"
#include "platform/Animator.h"
#include "platform/AssetBundle.h"
#include "platform/Camera.h"
#include "platform/TriggerContacts.h"
#include "settings/CommonXML.h"
#include "testsupport/CapturedLog.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"
#include "ui/UiDriver.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// The trigger sits on the gate and the object it shows or hides is the separate barrier, so hiding
// the barrier leaves the trigger running.
class SceneTriggersTest : public EnvFixture {
protected:
    // A barrier whose check answers from `passable` and counts its calls.
    TriggerController& Barrier() {
        gate = Root("gate");
        barrier = Root("barrier");
        auto& trigger = gate->AddComponent<TriggerController>();
        trigger.Appliiance = barrier;
        trigger.m_nMapColliderID = 12;
        // Captures the fixture and not a copy of the answer, so a test can change `passable` while
        // the trigger is in use.
        trigger.m_fnCheck = [this](int32_t id, std::string& desc) {
            ++checks;
            desc = "closed " + std::to_string(id);
            return passable;
        };
        return trigger;
    }

    std::shared_ptr<platform::GameObject> gate;
    std::shared_ptr<platform::GameObject> barrier;
    bool passable = false;
    int checks = 0;
};

TEST_F(SceneTriggersTest, ARefusingBarrierShowsItsTextOncePerEntryStopsTheRoleAndStaysUp) {
    TriggerController& trigger = Barrier();
    Frame(0.1f);
    // Without auto-hide nothing is checked until the role walks in.
    EXPECT_EQ(checks, 0);
    EXPECT_TRUE(barrier->activeSelf());

    // The contact alone does not run the check; that happens in the next frame. Three frames
    // inside still give one check and one tip, because a refused entry is not asked about again.
    platform::BehaviourLoop::TriggerEnter(*gate, *model);
    for (int i = 0; i < 3; ++i) Frame(0.1f);
    EXPECT_EQ(MessageTipsLogic::Tips(), (std::vector<std::string>{"closed 12"}));
    EXPECT_TRUE(role->ColliderStopMove());
    EXPECT_TRUE(barrier->activeSelf());
    EXPECT_EQ(checks, 1);

    platform::BehaviourLoop::TriggerExit(*gate, *model);
    EXPECT_FALSE(trigger.IsIn);
    // Leaving has reset the entry, so walking in again checks anew and shows a second tip.
    platform::BehaviourLoop::TriggerEnter(*gate, *model);
    Frame(0.1f);
    EXPECT_EQ(MessageTipsLogic::Tips().size(), 2u);
}

TEST_F(SceneTriggersTest, OnlyTheMainRolesModelTaggedPlayerCountsButEveryColliderIsLogged) {
    Barrier();
    auto wolf = platform::GameObject::Create("wolf");
    wolf->tag = "Player";  // another creature's model
    CapturedLog log;
    platform::BehaviourLoop::TriggerEnter(*gate, *wolf);
    // The wolf has the tag but is not the role's model, and now the model lacks the tag. Each
    // fails one of the two conditions, so neither leads to a check, though both contacts are
    // logged.
    model->tag = "Untagged";
    platform::BehaviourLoop::TriggerEnter(*gate, *model);
    Frame(0.1f);
    EXPECT_EQ(checks, 0);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"wolf进入碰撞gate", model->name + "进入碰撞gate"}));
}

TEST_F(SceneTriggersTest, AFullGameHourInsideRechecksOnceAndAPassingCheckDropsTheBarrier) {
    Barrier();
    platform::BehaviourLoop::TriggerEnter(*gate, *model);
    Frame(0.1f);
    ASSERT_EQ(checks, 1);
    // The answer changes while the role stands inside. Nothing happens yet, since the one check
    // for this entry is already spent.
    passable = true;
    Frame(0.1f);
    EXPECT_EQ(checks, 1);
    EXPECT_TRUE(barrier->activeSelf());

    // The clock reaches a full hour.
    role->SetTime(GameTime::eRT_GameTime, 2699, false);
    // Takes the light map requests that binding and stepping the clock can make; this test has no
    // interest in them.
    GameTime::Instance().m_fnTranslateLightMap = [](int32_t, int32_t, int32_t, int32_t) {};
    GameTime::Instance().InitGameTime();
    GameTime::Instance().AddTime(1.0f, true);
    ASSERT_TRUE(UIUpdate::Instance().m_bNeedMapCollider);
    // Two frames, but only one more check: the first one uses up the flag.
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(checks, 2);
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedMapCollider);
    EXPECT_FALSE(barrier->activeSelf());
}

TEST_F(SceneTriggersTest, AnAutoHidingBarrierIsCheckedFromTheFirstFrameWithoutTheRole) {
    TriggerController& trigger = Barrier();
    trigger.m_bAutoHide = true;
    passable = true;
    Frame(0.1f);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(barrier->activeSelf());
    // The shared check lets every collider pass.
    trigger.m_fnCheck = nullptr;
    // Set to false so that the true read below has to come from the check made in the frame.
    trigger.m_bCanPass = false;
    Frame(0.1f);
    EXPECT_TRUE(trigger.m_bCanPass);
}

TEST_F(SceneTriggersTest, AFlyPointConfiguredAtHeightThreeIsUsedAtTen) {
    auto point = Root("fly");
    auto& fly = point->AddComponent<FlyColliderCtrl>();
    // Height 3 is lifted to 10 in the next frame, while x and z stay as configured. A height of 12
    // is left alone, so the lift is not a plain assignment made every frame.
    fly.m_vecPos = platform::Vector3{4.0f, 3.0f, 5.0f};
    Frame(0.1f);
    EXPECT_EQ(fly.m_vecPos, (platform::Vector3{4.0f, 10.0f, 5.0f}));
    fly.m_vecPos.y = 12.0f;
    Frame(0.1f);
    EXPECT_EQ(fly.m_vecPos.y, 12.0f);
}

TEST_F(SceneTriggersTest, LeavingAFlyPointRecomputesTheViewEvenAfterARefusedEntry) {
    CommonXML::Instance().m_dicAttr.Add(eCharAttr_View, {10.0f, 14.0f});
    // The fly points wait for the main-city screen of the window table.
    RegisterGameWindows();
    UiDriver().StartUI();
    ASSERT_NE(Window<GameMainLogic>(), nullptr);
    // Base 10 plus 2 gives the view of 12 expected after leaving, below the cap of 14.
    role->SetMainHeroGeniusViewRange(2);
    auto point = TriggerAt("fly", {4.0f, 0.0f, 5.0f});
    point->AddComponent<FlyColliderCtrl>();
    Frame(0.1f);
    CapturedLog log;
    // No network: the entry is refused with the no-connection tip.
    platform::TriggerContacts::Update(*model, {4.0f, 0.0f, 5.0f});
    EXPECT_EQ(MessageTipsLogic::Tips().size(), 1u);
    platform::TriggerContacts::Update(*model, {10.0f, 0.0f, 5.0f});
    // The refused entry does not cancel the leave step, which works the view out again.
    EXPECT_FLOAT_EQ(DataWeight::SingleUnion{role->GetCharAttr(eCharAttr_View)}._fVal(), 12.0f);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{model->name + "进入碰撞fly", model->name + "离开碰撞fly"}));
}

TEST_F(SceneTriggersTest, BuildingTriggersRegisterWithTheMainScreenInTheGameStateOnly) {
    RegisterGameWindows();
    UiDriver().StartUI();
    const auto screen = Window<GameMainLogic>();
    ASSERT_NE(screen, nullptr);
    auto building = Root("smithy");
    auto& build = building->AddComponent<BuildColliderCtrl>();
    build.m_nBuildID = 4;
    // Before the game state is reached the component registers nothing but keeps trying, so the
    // frame after the switch is enough and no new component is needed.
    Frame(0.1f);
    EXPECT_EQ(screen->m_dicBuildObj.Count(), 0);
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    Frame(0.1f);
    EXPECT_EQ(screen->GetBuildColliderObj(4), building);
}

TEST_F(SceneTriggersTest, ABuildingShippedInASceneBundleKeepsItsIDWhenTheSceneInstantiatesIt) {
    // The kinds are registered before a bundle is written or read; the bundle tests below keep the
    // same order.
    RegisterSceneTriggerBundleKinds();
    auto block = platform::GameObject::Create("city_buildings");
    auto building = platform::GameObject::Create("fate_house");
    building->AddComponent<BuildColliderCtrl>().m_nBuildID = 4;
    building->transform().SetParent(&block->transform());
    const std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*block).Finish();

    std::string why;
    const auto bundle = platform::AssetBundle::LoadFromMemory(bytes, &why);
    ASSERT_TRUE(bundle) << why;
    ASSERT_TRUE(bundle->mainAsset() && bundle->mainAsset()->gameObject);
    // The bundle's object serves as a template. The scene works on an instance, so the ID has to
    // survive both the bytes and the copy.
    const auto placed = platform::GameObject::Instantiate(*bundle->mainAsset()->gameObject);
    const platform::Transform* house = placed->transform().Find("fate_house");
    ASSERT_TRUE(house);
    const auto* trigger = house->gameObject().GetComponent<BuildColliderCtrl>();
    ASSERT_TRUE(trigger);
    EXPECT_EQ(trigger->m_nBuildID, 4);
}

// A scene object's animator travels with its clips' lengths, loop flags and
// timed events (kept in time order); a forged event count is refused.
TEST_F(SceneTriggersTest, AnAnimatorShippedInASceneBundleKeepsItsClipsLoopsAndEvents) {
    RegisterSceneTriggerBundleKinds();
    auto block = platform::GameObject::Create("field_ground");
    auto mine = platform::GameObject::Create("mine");
    mine->transform().SetParent(&block->transform());
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    platform::AnimatorControllerState blink{"Base Layer.arm", 0, {{"Base Layer.arm", 0.5f}}, 0.5f};
    blink.loop = true;
    platform::AnimatorControllerState blast{"Base Layer.boom", 0, {{"Base Layer.boom", 1.0f}}, 1.0f};
    // Given out of time order on purpose: 0.8 comes first here, and 0.1 is expected first after
    // loading.
    blast.events = {{0.8f, "Smoke", "grey"}, {0.1f, "Flash", "white"}};
    controller->states = {blink, blast};
    mine->AddComponent<platform::Animator>().runtimeAnimatorController = controller;
    const std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*block).Finish();

    std::string why;
    const auto bundle = platform::AssetBundle::LoadFromMemory(bytes, &why);
    ASSERT_TRUE(bundle) << why;
    const auto placed = platform::GameObject::Instantiate(*bundle->mainAsset()->gameObject);
    const platform::Transform* found = placed->transform().Find("mine");
    ASSERT_TRUE(found);
    const auto* animator = found->gameObject().GetComponent<platform::Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController);
    const auto& states = animator->runtimeAnimatorController->states;
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].fullPath, "Base Layer.arm");
    EXPECT_FLOAT_EQ(states[0].length, 0.5f);
    EXPECT_TRUE(states[0].loop);
    EXPECT_TRUE(states[0].events.empty());
    EXPECT_FALSE(states[1].loop);
    ASSERT_EQ(states[1].events.size(), 2u);
    EXPECT_EQ(states[1].events[0].functionName, "Flash");
    EXPECT_FLOAT_EQ(states[1].events[0].time, 0.1f);
    EXPECT_EQ(states[1].events[1].stringParameter, "grey");

    // The second state's event count forged far past any clip's.
    std::vector<uint8_t> forged = bytes;
    // The event count as it lies in the bytes: four bytes, lowest first, for the value 2.
    const std::vector<uint8_t> two = {2, 0, 0, 0};
    const std::string path = "Base Layer.boom";
    // The path text is the landmark from which the count's position is worked out.
    auto at = std::search(forged.begin(), forged.end(), path.begin(), path.end());
    ASSERT_NE(at, forged.end());
    // After the path come four bytes of length and one loop flag, so the count starts five bytes
    // past its end. A change to the state record's layout must be followed here.
    at += static_cast<std::ptrdiff_t>(path.size() + 4 + 1);  // past the length and the loop flag
    // Makes sure the offset really points at the count, so that the refusal below is not caused by
    // damage to some other field.
    ASSERT_TRUE(std::equal(two.begin(), two.end(), at));
    // Sets the highest byte, which turns 2 into 0x40000002, over a billion events. The loader has
    // to refuse such a count instead of acting on it.
    at[3] = 0x40;
    EXPECT_FALSE(platform::AssetBundle::LoadFromMemory(forged, &why));
    // The reason is compared too, because a load that failed for another cause would pass the line
    // above.
    EXPECT_NE(why.find("animator state events out of range"), std::string::npos) << why;
}

TEST_F(SceneTriggersTest, ChildLookUpsStopAtTheChildCountAndTheBridgeHasTwoPoses) {
    auto grow = Root("grow");
    auto& ctrl = grow->AddComponent<GrowColliderCtrl>();
    auto child = platform::GameObject::Create("seed");
    child->transform().SetParent(&grow->transform());
    EXPECT_EQ(ctrl.GetChildObjByIndex(0), child.get());
    // One child means index 0 is the only valid one. The index equal to the count and a negative
    // one both give null.
    EXPECT_EQ(ctrl.GetChildObjByIndex(1), nullptr);
    EXPECT_EQ(ctrl.GetChildObjByIndex(-1), nullptr);

    auto bridge = Root("bridge");
    auto& pose = bridge->AddComponent<BridgeController>();
    // Both poses are fixed values, not steps from the current place. Off turns the bridge a
    // quarter about z and shifts it.
    pose.IsOff();
    EXPECT_EQ(bridge->transform().position, (platform::Vector3{1.98f, -0.83f, 0.0f}));
    EXPECT_EQ(bridge->transform().rotation, platform::Quaternion::Euler(0.0f, 0.0f, -90.0f));
    pose.IsOn();
    EXPECT_EQ(bridge->transform().position, (platform::Vector3{1.0f, 0.0f, 0.0f}));
}

TEST_F(SceneTriggersTest, AnOccluderFadesWhileItStandsBetweenTheRoleAndTheCamera) {
    auto camera = std::make_shared<platform::Camera>();
    camera->position = platform::Vector3{0.0f, 0.0f, -10.0f};
    platform::Camera::SetMain(camera);
    auto wall = Root("wall");
    // Halfway between the camera at z -10 and the origin, so the box crosses the line of sight.
    wall->transform().position = platform::Vector3{0.0f, 0.0f, -5.0f};
    wall->AddComponent<platform::BoxColliderComponent>().size = platform::Vector3{4.0f, 4.0f, 1.0f};
    platform::Material& material = wall->AddComponent<platform::MeshRenderer>().material();
    material.SetColor("_Color", platform::Color{0.5f, 0.25f, 1.0f, 1.0f});
    wall->AddComponent<FadeOut>();
    const auto alpha = [&material] { return material.colors.at("_Color").a; };
    // In the way: the wall fades to its see-through alpha over a second and
    // keeps its colour.
    Frame(0.25f);
    // The way from solid to see-through is 0.8 and takes one second, so a quarter second removes
    // 0.2 and leaves 0.8.
    EXPECT_FLOAT_EQ(alpha(), 0.8f);
    EXPECT_FLOAT_EQ(material.colors.at("_Color").r, 0.5f);
    // Another 1.5 seconds, more than the fade needs, which shows that the alpha stops at 0.2.
    for (int32_t i = 0; i < 6; ++i) Frame(0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.2f);
    // Out of the way: back to solid at the same pace.
    camera->position = platform::Vector3{0.0f, 0.0f, 10.0f};
    Frame(0.5f);
    // 0.2 plus half of 0.8 is 0.6. The full second after that would overshoot and is held at 1.
    EXPECT_FLOAT_EQ(alpha(), 0.6f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(alpha(), 1.0f);
    // A wall never in the way keeps its material as it was made.
    auto open = Root("open");
    open->transform().position = platform::Vector3{20.0f, 0.0f, 0.0f};
    open->AddComponent<platform::BoxColliderComponent>();
    platform::Material& untouched = open->AddComponent<platform::MeshRenderer>().material();
    open->AddComponent<FadeOut>();
    Frame(0.25f);
    // An empty colour table shows that the component writes nothing until the object first gets in
    // the way.
    EXPECT_TRUE(untouched.colors.empty());
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// Every toy kind, and an animator, with fields set away from their
// defaults, in one block as a scene ships them.
std::shared_ptr<platform::GameObject> ToysBlock() {
    auto block = platform::GameObject::Create("toys");
    int32_t n = 0;
    // Gives the shared fields values derived from the counter. The trigger and collider flags are
    // always opposite and the rigid flag follows threes, so two flags swapped in a record would
    // show. The jar is the fourth toy, with n = 3: TID 103, trigger off, rigid and collider on.
    const auto toy = [&n]<class T>(T& c) -> T& {
        c.m_ToyName = "toy" + std::to_string(n);
        c.m_TID = 100 + n;
        c.m_IsTrigger = n % 2 == 0;
        c.m_Index = n;
        c.m_bContralRigid = n % 3 == 0;
        c.m_EnableCollider = n % 2 == 1;
        ++n;
        return c;
    };
    const auto child = [&block](const char* name) {
        auto obj = platform::GameObject::Create(name);
        obj->transform().SetParent(&block->transform());
        return obj;
    };
    toy(child("trap")->AddComponent<TyTrap>()).m_nScriptID = 7;
    auto& mine = toy(child("mine")->AddComponent<TyBomb_Landmine>());
    mine.nHurtValue = 40;
    mine.ActiveAnimName = "arm";
    mine.BombAnimName = "blow";
    auto& spikes = toy(child("spikes")->AddComponent<TySpiked>());
    spikes.bSustainedHurt = true;
    spikes.fHurtInterval = 0.75f;
    spikes.nHurtValue = 9;
    toy(child("jar")->AddComponent<TyBroken>());
    auto& kinematic = toy(child("plate")->AddComponent<TyColliderKinematic>());
    kinematic.bEnter_PlayerIsKinematic = false;
    kinematic.bExit_PlayerIsKinematic = true;
    auto& bomb = toy(child("bomb")->AddComponent<TyBomb_Bomb>());
    bomb.nHurtValue = 12;
    bomb.BombAnimName = "boom";
    auto& route = toy(child("raft")->AddComponent<TySlidingRoute>());
    // Two legs with different values in each, so a reader that repeats or mixes up entries is
    // noticed. The first member of both is left at its default.
    route.m_SDRoute.resize(2);
    route.m_SDRoute[0] = {{}, 2.5f, true, {0.0f, 90.0f, 0.0f}, 30.0f, "leg_a"};
    route.m_SDRoute[1] = {{}, 4.0f, false, {}, 1.0f, "leg_b"};
    route.m_IsBackToOrigin = false;
    route.m_fBackToOriginSpeed = 3.0f;
    auto controller = std::make_shared<platform::RuntimeAnimatorController>();
    for (const auto& [path, length] : {std::pair{"Base Layer.Idle", 1.5f}, std::pair{"Base Layer.Blow", 0.25f}}) {
        // Only path and length are set; the state is given no clips of its own.
        platform::AnimatorControllerState state;
        state.fullPath = path;
        state.length = length;
        controller->states.push_back(std::move(state));
    }
    child("mine_model")->AddComponent<platform::Animator>().runtimeAnimatorController = controller;
    return block;
}

// 64-bit FNV-1a: each byte is mixed in by XOR before the multiplication, and swapping the two
// steps would give a different hash. The unsigned product wraps by design. Empty input returns the
// starting value.
uint64_t Fnv1a(const std::vector<uint8_t>& bytes) {
    uint64_t h = 14695981039346656037ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
}

// The toys' records keep their bytes, and what is read back writes the
// same bytes again.
TEST(SceneTriggerRecordsTest, TheToysRecordsKeepTheirBytesAndReadBackWhole) {
    RegisterSceneTriggerBundleKinds();
    const std::vector<uint8_t> bytes = platform::AssetBundleWriter().AddObject(*ToysBlock()).Finish();
    // Size and hash pin the format. A field added, dropped, resized or reordered changes at least
    // one of them, so a change meant for the format has to bring new numbers. The size comes first
    // because it tells more when it fails.
    EXPECT_EQ(bytes.size(), 498u);
    EXPECT_EQ(Fnv1a(bytes), 17780056389176574168ull);

    std::string why;
    const auto bundle = platform::AssetBundle::LoadFromMemory(bytes, &why);
    ASSERT_TRUE(bundle) << why;
    const auto placed = bundle->mainAsset()->gameObject;
    ASSERT_TRUE(placed);
    // Writing the loaded object again must give identical bytes, so every recorded field was read
    // back, including those not checked one by one below.
    EXPECT_EQ(platform::AssetBundleWriter().AddObject(*placed).Finish(), bytes);
    const auto* route = placed->transform().Find("raft")->gameObject().GetComponent<TySlidingRoute>();
    ASSERT_TRUE(route);
    ASSERT_EQ(route->m_SDRoute.size(), 2u);
    EXPECT_EQ(route->m_SDRoute[0].strPosName, "leg_a");
    EXPECT_EQ(route->m_SDRoute[0].veR.y, 90.0f);
    EXPECT_EQ(route->m_SDRoute[1].fMoveSpeed, 4.0f);
    const auto* jar = placed->transform().Find("jar")->gameObject().GetComponent<TyBroken>();
    ASSERT_TRUE(jar);
    // The jar was the fourth toy numbered, so 100 + 3.
    EXPECT_EQ(jar->m_TID, 103);
    EXPECT_TRUE(jar->m_EnableCollider);
    const auto* animator = placed->transform().Find("mine_model")->gameObject().GetComponent<platform::Animator>();
    ASSERT_TRUE(animator && animator->runtimeAnimatorController);
    ASSERT_EQ(animator->runtimeAnimatorController->states.size(), 2u);
    EXPECT_EQ(animator->runtimeAnimatorController->states[1].fullPath, "Base Layer.Blow");
    // The state was built without clips, and loading supplies one with the state's own length,
    // 0.25.
    ASSERT_EQ(animator->runtimeAnimatorController->states[1].clips.size(), 1u);
    EXPECT_EQ(animator->runtimeAnimatorController->states[1].clips[0].length, 0.25f);
}

}  // namespace
}  // namespace tolvane::test
