/*
 * Writes objects into bundle bytes, loads them back from memory and compares the two, for the
 * platform's own component kinds and for one that the tests register themselves. Altered bytes
 * must make the whole load fail with a reason in the error text. Other tests take trigger boxes
 * and mesh colliders on into the physics scene, where movers and rays meet them. Registered kinds
 * and added colliders outlast the call that made them, so each test sets up what it needs on top
 * of a shared fixture.
 */
#include "platform/BundleComponentKinds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "platform/AssetBundle.h"
#include "platform/Bounds.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshComponents.h"
#include "platform/Physics.h"
#include "platform/Quaternion.h"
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
    // May be null; the record then holds a false flag and no object.
    std::shared_ptr<GameObject> marker;
};
// Must be 32 or more, as lower numbers are refused. One test below looks for the first byte of
// this value in a bundle, so it must not turn up there before the component's own kind number.
constexpr uint8_t kSignpost = 200;

void RegisterSignpost() {
    // The two functions mirror each other: text, flag, then the marker only if the flag is set. A
    // change to the order or the fields of one has to be made in the other, or the reader takes
    // its values from the wrong bytes.
    RegisterBundleComponentKind({kSignpost,
                                 [](BundleReader& in, GameObject& object) {
                                     auto& sign = object.AddComponent<Signpost>();
                                     sign.text = in.String("sign text");
                                     // Reads a complete object, components included, so a marker
                                     // that carries a Signpost comes back through this same
                                     // function.
                                     if (in.Bool("sign marker flag")) sign.marker = in.Object();
                                 },
                                 [](const GameObject& object, BundleOut& out) {
                                     const auto* sign = object.GetComponent<Signpost>();
                                     // Leaves before anything is written, so an object without a
                                     // sign adds no stray bytes to the bundle.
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
    // The two switches get opposite values and the numbers all differ, so fields that were swapped
    // or skipped on the way would show.
    box.isTrigger = true;
    box.enabled = false;
    box.center = {1.0f, 2.0f, 3.0f};
    box.size = {4.0f, 5.0f, 6.0f};
    auto& agent = root->AddComponent<NavMeshAgent>();
    agent.speed = 2.0f;
    agent.radius = 0.3f;
    agent.stoppingDistance = 0.6f;
    auto& sign = root->AddComponent<Signpost>();
    // Three characters that take nine bytes in UTF-8, so a length counted in characters would cut
    // the text short.
    sign.text = "青竹林";
    sign.marker = GameObject::Create("arrow");
    // A sign inside the marker of a sign makes the writer and the reader go one level deeper.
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
    // 9 and 31 fail for their number, 40 for its missing reader although the number is allowed,
    // and 201 has both a free number and both functions.
    EXPECT_FALSE(RegisterBundleComponentKind({9, none, never}));
    EXPECT_FALSE(RegisterBundleComponentKind({31, none, never}));
    EXPECT_FALSE(RegisterBundleComponentKind({40, nullptr, never}));
    EXPECT_TRUE(RegisterBundleComponentKind({201, none, never}));

    // The same bytes as a registered kind's, under a number nothing knows.
    RegisterSignpost();
    auto root = GameObject::Create("road");
    root->AddComponent<Signpost>().text = "x";
    std::vector<uint8_t> bytes = AssetBundleWriter().AddObject(*root).Finish();
    // Overwrites a single byte in place, so the length and all the other contents stay as written.
    // 202 is used because this test registers 200 and 201.
    const auto at = std::find(bytes.begin(), bytes.end(), kSignpost);
    ASSERT_NE(at, bytes.end());
    *at = 202;
    std::string error;
    EXPECT_FALSE(AssetBundle::LoadFromMemory(bytes, &error));
    // The message has to name the number, so that the failure is known to come from the kind and
    // not from some other damage.
    EXPECT_NE(error.find("unknown component kind 202"), std::string::npos) << error;
}

TEST_F(BundleComponentKindsTest, AMoverEntersATriggerOnceUntilItHasLeftIt) {
    // A centre of 10 and a size of 4 make the box reach from 8 to 12 along x and z. The positions
    // 9 and 10 used below are therefore inside, and 0, 20 and 30 outside.
    auto gate = std::make_shared<BoxCollider>(Vector3{10.0f, 0.0f, 10.0f}, Vector3{4.0f, 4.0f, 4.0f});
    gate->isTrigger = true;
    std::vector<std::string> entered;
    gate->onTriggerEnter = [&entered](GameObject& who) { entered.push_back(who.name); };
    // Fills the same space but is not marked as a trigger; its callback would add "wall" to the
    // list if it were ever called.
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
    // This mover's first update is already inside. It counts as an entry, since what the first
    // mover did is not held against it.
    TriggerContacts::Update(*other, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered, (std::vector<std::string>{"role", "other"})) << "each mover for itself";
    // The mover leaves first, so the next step in would be a new entry if the gate were enabled.
    TriggerContacts::Update(*role, {20.0f, 0.0f, 20.0f});
    gate->enabled = false;
    TriggerContacts::Update(*role, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered.size(), 2u) << "a disabled trigger hears nothing";
    gate->enabled = true;
    // The position has not changed since the update before. The entry counts now because none was
    // noted while the gate was disabled.
    TriggerContacts::Update(*role, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered, (std::vector<std::string>{"role", "other", "role"})) << "back in after leaving";
    Physics::RemoveCollider(gate.get());
    // Goes out and in again, a move that would count as a fourth entry if the gate were still in
    // the scene.
    TriggerContacts::Update(*role, {30.0f, 0.0f, 30.0f});
    TriggerContacts::Update(*role, {10.0f, 0.0f, 10.0f});
    EXPECT_EQ(entered.size(), 3u) << "a removed trigger is gone";
}

// A drawn part: its mesh's own box and its renderer's switches and
// materials read back, and the renderer's box is the mesh box placed where
// the object stands (moved, scaled, turned), so it follows the object.
TEST_F(BundleComponentKindsTest, AMeshAndItsRendererReadBackAndTheBoxFollowsTheObject) {
    auto rock = GameObject::Create("rock");
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "rock_mesh";
    // The arguments are centre and full size: 4 wide, 2 high and 1 deep, with the centre one unit
    // above the object's origin. Three different sizes make a mix-up of the axes visible.
    mesh->bounds = Bounds({0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 1.0f});
    rock->AddComponent<MeshFilter>().mesh = mesh;
    auto& renderer = rock->AddComponent<MeshRenderer>();
    renderer.receiveShadows = false;
    auto material = std::make_shared<Material>();
    material->name = "rock_mat";
    material->shaderName = "Zelm/Diffuse";
    material->renderQueue = 2000;
    renderer.setSharedMaterial(material);

    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(AssetBundleWriter().AddObject(*rock).Finish(), &error);
    ASSERT_TRUE(bundle) << error;
    // Goes through both the bundle and a copy of the template, so a field lost in either step
    // fails the checks below.
    auto copy = GameObject::Instantiate(*bundle->mainAsset()->gameObject);
    const auto* filter = copy->GetComponent<MeshFilter>();
    ASSERT_TRUE(filter && filter->mesh);
    EXPECT_EQ(filter->mesh->name, "rock_mesh");
    const auto* drawn = copy->GetComponent<MeshRenderer>();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(drawn->enabled);
    EXPECT_FALSE(drawn->receiveShadows);
    // Not set above, so this is the default mode, and it has to come through unchanged.
    EXPECT_EQ(drawn->shadowCastingMode, ShadowCastingMode::On);
    ASSERT_EQ(drawn->sharedMaterials().size(), 1u);
    EXPECT_EQ(drawn->sharedMaterial()->shaderName, "Zelm/Diffuse");
    EXPECT_EQ(drawn->sharedMaterial()->renderQueue, 2000);

    // The copy stands at the origin, unturned and at scale 1, so its box equals the mesh's own.
    EXPECT_EQ(drawn->bounds(), Bounds({0.0f, 1.0f, 0.0f}, {4.0f, 2.0f, 1.0f}));
    // Moved, doubled and turned a quarter about up: 4 wide along x becomes
    // 8 deep along z.
    Transform& t = copy->transform();
    t.position = {10.0f, 0.0f, -5.0f};
    t.localScale = {2.0f, 2.0f, 2.0f};
    t.rotation = Quaternion::AngleAxis(90.0f, Vector3::up);
    // The centre (0, 1, 0) doubles to (0, 2, 0), is left alone by a turn about up and moves to
    // (10, 2, -5). The size (4, 2, 1) doubles to (8, 4, 2), and the quarter turn swaps x and z to
    // give (2, 4, 8). The comparisons allow a small error because the rotation is not exact in
    // floats.
    const Bounds placed = drawn->bounds();
    EXPECT_NEAR(placed.center.x, 10.0f, 1e-4f);
    EXPECT_NEAR(placed.center.y, 2.0f, 1e-4f);
    EXPECT_NEAR(placed.center.z, -5.0f, 1e-4f);
    EXPECT_NEAR(placed.size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(placed.size().y, 4.0f, 1e-4f);
    EXPECT_NEAR(placed.size().z, 8.0f, 1e-4f);
    // A box set on the renderer stands; a renderer without a mesh draws an
    // empty box where its object is.
    copy->GetComponent<MeshRenderer>()->setBounds(Bounds({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}));
    // The object is still moved, doubled and turned, yet the box comes back exactly as set: it is
    // taken as already placed and is not transformed again.
    EXPECT_EQ(copy->GetComponent<MeshRenderer>()->bounds(), Bounds({1.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f}));
    auto bare = GameObject::Create("bare");
    bare->transform().position = {3.0f, 0.0f, 3.0f};
    EXPECT_EQ(bare->AddComponent<MeshRenderer>().bounds(), Bounds({3.0f, 0.0f, 3.0f}, Vector3::zero));
}

// A ground model's mesh collider: the shown copy stands in the physics
// scene as its mesh's box where the object stands, on the object's layer,
// while it is active; the template and a collider made in code do not,
// unless the code places it.
TEST_F(BundleComponentKindsTest, AShownMeshColliderStandsInThePhysicsSceneWhileActive) {
    auto ground = GameObject::Create("ground_model");
    auto mesh = std::make_shared<Mesh>();
    // A flat sheet reaching from -10 to 10 along x and from -5 to 5 along z. The rays below all
    // fall at z = 3, so only their x decides between hit and miss.
    mesh->bounds = Bounds(Vector3::zero, {20.0f, 0.0f, 10.0f});
    ground->AddComponent<MeshFilter>().mesh = mesh;
    ground->AddComponent<MeshCollider>();
    std::string error;
    const auto bundle = AssetBundle::LoadFromMemory(AssetBundleWriter().AddObject(*ground).Finish(), &error);
    ASSERT_TRUE(bundle) << error;
    const std::shared_ptr<GameObject> tpl = bundle->mainAsset()->gameObject;
    ASSERT_TRUE(tpl->GetComponent<MeshCollider>());
    EXPECT_TRUE(Physics::Colliders().empty()) << "a template collides with nothing";

    auto shown = GameObject::Instantiate(*tpl);
    // Set after the copy was made, so the hit further down shows that the collider takes its layer
    // from the object as it is now.
    shown->layer = 8;
    shown->transform().position = {5.0f, -1.0f, 0.0f};
    RaycastHit hit;
    const Vector3 down{0.0f, -1.0f, 0.0f};
    // With the object at x = 5 the sheet reaches from -5 to 15, so a ray at 12 hits and one at 16
    // misses. The hit lies at y = -1, the height of the object.
    ASSERT_TRUE(Physics::Raycast({12.0f, 10.0f, 3.0f}, down, hit, 100.0f, 1 << 8));
    EXPECT_NEAR(hit.point.y, -1.0f, 1e-4f);
    EXPECT_EQ(hit.collider->CurrentLayer(), 8);
    EXPECT_FALSE(Physics::Raycast({12.0f, 10.0f, 3.0f}, down, hit, 100.0f, 1 << 30)) << "another layer";
    EXPECT_FALSE(Physics::Raycast({16.0f, 10.0f, 3.0f}, down, hit, 100.0f, 1 << 8)) << "past its edge";
    // It follows its object.
    shown->transform().position = {10.0f, -1.0f, 0.0f};
    // Moved to x = 10, the sheet now reaches from 0 to 20, and the ray at 16 that missed before
    // hits.
    EXPECT_TRUE(Physics::Raycast({16.0f, 10.0f, 3.0f}, down, hit, 100.0f, 1 << 8));
    shown->SetActive(false);
    // The mask -1 takes in every layer, so the miss can only come from the object being hidden.
    EXPECT_FALSE(Physics::Raycast({16.0f, 10.0f, 3.0f}, down, hit, 100.0f, -1)) << "hidden";
    shown->SetActive(true);
    EXPECT_TRUE(Physics::Raycast({16.0f, 10.0f, 3.0f}, down, hit, 100.0f, -1));
    GameObject::Destroy(shown);
    // Drops the test's own pointer too, so that nothing here keeps the object alive when the
    // collider list is checked.
    shown.reset();
    EXPECT_TRUE(Physics::Colliders().empty()) << "gone with its object";

    auto made = GameObject::Create("generated");
    made->AddComponent<MeshFilter>().mesh = mesh;
    made->AddComponent<MeshCollider>();
    EXPECT_TRUE(Physics::Colliders().empty()) << "a generated map's collider is a record";
    // Until it is placed, as a generated map's ground is: then it stands for
    // its object while active.
    made->layer = 14;
    made->GetComponent<MeshCollider>()->Place();
    // This object stands at the origin, so x = 8 lies within the sheet's -10 to 10 and the hit is
    // at height 0.
    ASSERT_TRUE(Physics::Raycast({8.0f, 10.0f, 3.0f}, down, hit, 100.0f, 1 << 14));
    EXPECT_NEAR(hit.point.y, 0.0f, 1e-4f);
    made->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({8.0f, 10.0f, 3.0f}, down, hit, 100.0f, -1)) << "hidden";
}

// A renderer whose material count claims more than the bytes hold, or a
// mesh box whose size is negative or no number, refuses the bundle with
// the reason.
TEST_F(BundleComponentKindsTest, AForgedMeshOrRendererRecordRefusesTheBundle) {
    auto rock = GameObject::Create("rock");
    auto mesh = std::make_shared<Mesh>();
    // A width of 7.25 sets this number apart from the 1s beside it, so a search for its four
    // bytes, 00 00 E8 40, leads to the mesh size.
    mesh->bounds = Bounds(Vector3::zero, {7.25f, 1.0f, 1.0f});
    rock->AddComponent<MeshFilter>().mesh = mesh;
    rock->AddComponent<MeshRenderer>().setSharedMaterials({std::make_shared<Material>()});
    const std::vector<uint8_t> bytes = AssetBundleWriter().AddObject(*rock).Finish();
    // Replaces the first match in a fresh copy, so the cases do not affect each other. `put` must
    // be no longer than `find`; here both have the same length, which keeps everything after the
    // match in place. It uses EXPECT because gtest's ASSERT macros cannot be used in a function
    // that returns a value.
    const auto spoil = [&](const std::vector<uint8_t>& find, const std::vector<uint8_t>& put) {
        std::vector<uint8_t> spoiled = bytes;
        const auto at = std::search(spoiled.begin(), spoiled.end(), find.begin(), find.end());
        EXPECT_NE(at, spoiled.end());
        if (at != spoiled.end()) std::copy(put.begin(), put.end(), at);
        return spoiled;
    };
    // Lowest byte first, the order in which the bundle holds a float; in any other order the
    // search would find nothing.
    const auto floatBytes = [](float v) {
        const auto bits = std::bit_cast<uint32_t>(v);
        return std::vector<uint8_t>{static_cast<uint8_t>(bits), static_cast<uint8_t>(bits >> 8),
                                    static_cast<uint8_t>(bits >> 16), static_cast<uint8_t>(bits >> 24)};
    };
    // The first case turns a count of 1 into 0x7FFFFFFF, or 2147483647 materials, far more than
    // the bytes can hold. NaN needs a case of its own, since it compares false with everything and
    // a plain test for less than zero would let it pass.
    const struct {
        const char* what;
        std::vector<uint8_t> spoiled;
        const char* reason;
    } cases[] = {
        {"material count", spoil({12, 1, 1, 1, 1, 0, 0, 0}, {12, 1, 1, 1, 0xFF, 0xFF, 0xFF, 0x7F}),
         "bad count of mesh renderer materials"},
        {"negative size", spoil(floatBytes(7.25f), floatBytes(-7.25f)), "bad mesh size"},
        {"size no number", spoil(floatBytes(7.25f), floatBytes(std::numeric_limits<float>::quiet_NaN())),
         "bad mesh size"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(AssetBundle::LoadFromMemory(c.spoiled, &error), nullptr) << c.what;
        // A null result alone could come from any damage; the reason ties each failure to the
        // field that was altered.
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.what << ": " << error;
    }
}

}  // namespace
}  // namespace tolvane::platform
