#include "platform/BundleComponentKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/Physics.h"
#include "platform/SceneComponents.h"
#include "platform/TriggerContacts.h"
#include "testsupport/ProcessReset.h"

namespace tolvane::platform {
namespace {

// A component of a folder above, with the record it registers: a label and
// a nested template object.
class Signpost final : public CloneableComponent<Signpost> {
public:
    std::string text;
    std::shared_ptr<GameObject> marker;
};
constexpr uint8_t kSignpost = 200;

void RegisterSignpost() {
    RegisterBundleComponentKind({kSignpost,
                                 [](BundleReader& in, GameObject& object) {
                                     auto& sign = object.AddComponent<Signpost>();
                                     sign.text = in.String("sign text");
                                     if (in.Bool("sign marker flag")) sign.marker = in.Object();
                                 },
                                 [](const GameObject& object, BundleOut& out) {
                                     const auto* sign = object.GetComponent<Signpost>();
                                     if (!sign) return false;
                                     out.String(sign->text);
                                     out.Bool(sign->marker != nullptr);
                                     if (sign->marker) out.Object(*sign->marker);
                                     return true;
                                 }});
}

class BundleComponentKindsTest : public test::ProcessStateTest {};

TEST_F(BundleComponentKindsTest, BoxesAgentsAndRegisteredKindsReadBack) {
    RegisterSignpost();
    auto root = GameObject::Create("road");
    auto& box = root->AddComponent<BoxColliderComponent>();
    box.isTrigger = true;
    box.enabled = false;
    box.center = {1.0f, 2.0f, 3.0f};
    box.size = {4.0f, 5.0f, 6.0f};
    auto& agent = root->AddComponent<NavMeshAgent>();
    agent.speed = 2.0f;
    agent.radius = 0.3f;
    agent.stoppingDistance = 0.6f;
    auto& sign = root->AddComponent<Signpost>();
    sign.text = "青竹林";
    sign.marker = GameObject::Create("arrow");
    sign.marker->AddComponent<Signpost>().text = "inner";

    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(AssetBundleWriter().AddObject(*root).Finish(), &error);
    ASSERT_TRUE(bundle) << error;
    const GameObject& back = *bundle->mainAsset()->gameObject;
    const auto* backBox = back.GetComponent<BoxColliderComponent>();
    ASSERT_TRUE(backBox);
    EXPECT_TRUE(backBox->isTrigger);
    EXPECT_FALSE(backBox->enabled);
    EXPECT_FLOAT_EQ(backBox->center.z, 3.0f);
    EXPECT_FLOAT_EQ(backBox->size.x, 4.0f);
    const auto* backAgent = back.GetComponent<NavMeshAgent>();
    ASSERT_TRUE(backAgent);
    EXPECT_FLOAT_EQ(backAgent->speed, 2.0f);
    EXPECT_FLOAT_EQ(backAgent->radius, 0.3f);
    EXPECT_FLOAT_EQ(backAgent->stoppingDistance, 0.6f);
    const auto* backSign = back.GetComponent<Signpost>();
    ASSERT_TRUE(backSign && backSign->marker);
    EXPECT_EQ(backSign->text, "青竹林");
    EXPECT_EQ(backSign->marker->name, "arrow");
    EXPECT_EQ(backSign->marker->GetComponent<Signpost>()->text, "inner");
}

TEST_F(BundleComponentKindsTest, TheNumbersBelowThirtyTwoStayThePlatformsAndAnUnknownKindRefusesTheBundle) {
    const auto none = [](BundleReader&, GameObject&) {};
    const auto never = [](const GameObject&, BundleOut&) { return false; };
    EXPECT_FALSE(RegisterBundleComponentKind({9, none, never}));
    EXPECT_FALSE(RegisterBundleComponentKind({31, none, never}));
    EXPECT_FALSE(RegisterBundleComponentKind({40, nullptr, never}));
    EXPECT_TRUE(RegisterBundleComponentKind({201, none, never}));

    // The same bytes as a registered kind's, under a number nothing knows.
    RegisterSignpost();
    auto root = GameObject::Create("road");
    root->AddComponent<Signpost>().text = "x";
    std::vector<uint8_t> bytes = AssetBundleWriter().AddObject(*root).Finish();
    const auto at = std::find(bytes.begin(), bytes.end(), kSignpost);
    ASSERT_NE(at, bytes.end());
    *at = 202;
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, &error));
    EXPECT_NE(error.find("unknown component kind 202"), std::string::npos) << error;
}

TEST_F(BundleComponentKindsTest, AMoverEntersATriggerOnceUntilItHasLeftIt) {
    auto gate = std::make_shared<BoxCollider>(Vector3{10.0f, 0.0f, 10.0f}, Vector3{4.0f, 4.0f, 4.0f});
    gate->isTrigger = true;
    std::vector<std::string> entered;
    gate->onTriggerEnter = [&entered](GameObject& who) { entered.push_back(who.name); };
    auto wall = std::make_shared<BoxCollider>(Vector3{10.0f, 0.0f, 10.0f}, Vector3{4.0f, 4.0f, 4.0f});
    wall->onTriggerEnter = [&entered](GameObject&) { entered.push_back("wall"); };
    Physics::AddCollider(gate);
    Physics::AddCollider(wall);
    auto role = GameObject::Create("role");
    auto other = GameObject::Create("other");

    TriggerContacts::Update(*role, {0.0f, 0.0f, 0.0f});
    EXPECT_TRUE(entered.empty());
    TriggerContacts::Update(*role, {9.0f, 0.0f, 9.0f});
    TriggerContacts::Update(*role, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered, std::vector<std::string>{"role"}) << "once while inside; a solid box is no trigger";
    TriggerContacts::Update(*other, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered, (std::vector<std::string>{"role", "other"})) << "each mover for itself";
    TriggerContacts::Update(*role, {20.0f, 0.0f, 20.0f});
    gate->enabled = false;
    TriggerContacts::Update(*role, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered.size(), 2u) << "a disabled trigger hears nothing";
    gate->enabled = true;
    TriggerContacts::Update(*role, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered, (std::vector<std::string>{"role", "other", "role"})) << "back in after leaving";
    Physics::RemoveCollider(gate.get());
    TriggerContacts::Update(*role, {30.0f, 0.0f, 30.0f});
    TriggerContacts::Update(*role, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered.size(), 3u) << "a removed trigger is gone";
}

}  // namespace
}  // namespace tolvane::platform
