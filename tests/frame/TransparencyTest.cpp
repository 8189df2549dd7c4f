/*
 * Places box colliders around a camera and checks which linked entities GameMain switches to the
 * see-through material and back. Wall ties an entity to a scene object and a collider, Pass runs
 * one step of the feature, and the entity's list of calls shows what was asked of it. The main
 * role, the enabling flag, the colliders and the list of see-through entities are global state, so
 * the fixture sets up what a pass needs and clears up after it. The sphere query that finds
 * colliders by distance and layer is tested separately at the end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "core/GlobleConfig.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "player/CMainRole.h"
#include "scene/Entity.h"
#include "scene/GameObjectHelper.h"

namespace tolvane {
namespace {

// An entity that records the material switches asked of it.
class SeeThrough final : public Entity {
public:
    SeeThrough() : Entity(0, nullptr, eStaticEntity, nullptr) {}
    void SetPos(float, float, float) override {}
    void SetDirection(float, float, float, float, float) override {}
    void SetRot(float, float, float, float) override {}
    void SetScale(float, float, float) override {}
    // Each call adds one entry with the shader's number, so comparing the whole list also shows a
    // repeated or misplaced switch.
    void ApplyMaterial(ShaderType kind) override { calls.push_back("apply " + std::to_string(kind)); }
    void RestoreMaterial(ShaderType kind) override { calls.push_back("restore " + std::to_string(kind)); }
    std::vector<std::string> calls;
};

// The main camera at the origin and scene objects with linked entities.
class TransparencyTest : public test::FrameFixture {
protected:
    void SetUp() override {
        // The base set-up runs first, so that the flag, role and camera set here are not undone by
        // it. A pass needs both the flag and the main role.
        FrameFixture::SetUp();
        GlobleConfig::s_bTransparentEnabled = true;
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        cameraObject = platform::GameObject::Create("GameMainCamera");
        camera = &cameraObject->AddComponent<platform::SceneCamera>();
        GameData::GetInstance().SetGameMainCamera(camera);
    }
    void TearDown() override {
        // Colliders and the main role are static and would otherwise reach into the next test. The
        // base fixture closes down last.
        platform::Physics::ClearColliders();
        GameMain::m_GameMainPlayer.reset();
        FrameFixture::TearDown();
    }
    // A box of one unit at (x, 0, 0) on the layer, standing for an object
    // whose link names a new entity.
    std::shared_ptr<SeeThrough> Wall(float x, int32_t layer) {
        // The returned pointer is the entity's only lasting owner: the link on the object does not
        // keep it alive. A test must hold the result for as long as the entity should exist.
        auto entity = std::make_shared<SeeThrough>();
        auto object = platform::GameObject::Create("wall");
        object->AddComponent<GameObjectHelper>().SetHelpObject(entity);
        auto box = std::make_shared<platform::BoxCollider>(platform::Vector3{x, 0.0f, 0.0f},
                                                           platform::Vector3{1.0f, 1.0f, 1.0f});
        box->layer = layer;
        box->gameObject = object;
        platform::Physics::AddCollider(box);
        objects.push_back(object);
        return entity;
    }
    static bool Pass() { return GameMain::GetInstance().ProcessTransparentObjs(); }

    std::shared_ptr<platform::GameObject> cameraObject;
    platform::SceneCamera* camera = nullptr;
    std::vector<std::shared_ptr<platform::GameObject>> objects;
};

const std::vector<std::string> kApplied{"apply 7"};

TEST_F(TransparencyTest, EntitiesNearTheCameraTurnSeeThroughOnceAndBackWhenLeft) {
    // A box at x = 3 with side 1 reaches to 2.5, so distance counts to the nearest face and not to
    // the centre.
    const auto near8 = Wall(3.0f, 8);     // box edge 2.5 from the camera: inside π
    const auto near13 = Wall(-3.5f, 13);  // edge 3.0: inside
    const auto far8 = Wall(4.0f, 8);      // edge 3.5: outside
    const auto wrongLayer = Wall(1.0f, 9);

    ASSERT_TRUE(Pass());
    EXPECT_EQ(near8->calls, kApplied);
    EXPECT_EQ(near13->calls, kApplied);
    EXPECT_TRUE(far8->calls.empty());
    EXPECT_TRUE(wrongLayer->calls.empty()) << "only layers 8 and 13";

    ASSERT_TRUE(Pass());
    EXPECT_EQ(near8->calls, kApplied) << "staying inside sets nothing again";

    // The near faces are now at 3.5 and 4.5, giving distances of 2.5 and 1.5. The wall on layer 13
    // ends at x = -3, nine units away.
    camera->position = {6.0f, 0.0f, 0.0f};  // near8 edge 2.5, far8 edge 1.5, near13 gone
    ASSERT_TRUE(Pass());
    EXPECT_EQ(near8->calls, kApplied);
    EXPECT_EQ(near13->calls, (std::vector<std::string>{"apply 7", "restore 1"})) << "diffuse in the same frame";
    EXPECT_EQ(far8->calls, kApplied);
    // The entity that left is taken off the list as well as restored; just the two on layer 8
    // remain.
    EXPECT_EQ(GameMain::GetInstance().m_lstTransparencyEntity.size(), 2u);
}

TEST_F(TransparencyTest, AnEntityGoneBetweenFramesIsDroppedWithoutARestore) {
    auto gone = Wall(2.0f, 8);
    ASSERT_TRUE(Pass());
    const std::weak_ptr<SeeThrough> watch = gone;
    gone.reset();
    // Expiry here proves that the list of see-through entities holds no owning pointer, as the
    // pass before has already put the entity on it.
    ASSERT_TRUE(watch.expired());
    ASSERT_TRUE(Pass());
    // The scene object and its collider still exist, so the query can find a box whose link leads
    // to no entity; it must not be listed again.
    EXPECT_TRUE(GameMain::GetInstance().m_lstTransparencyEntity.empty());
}

TEST_F(TransparencyTest, OffOrWithoutAMainRoleThePassDoesNothing) {
    const auto wall = Wall(2.0f, 8);
    // The two conditions are broken one at a time: first the flag with a role present, then the
    // role with the flag back on.
    GlobleConfig::s_bTransparentEnabled = false;
    EXPECT_FALSE(Pass());
    GlobleConfig::s_bTransparentEnabled = true;
    GameMain::m_GameMainPlayer.reset();
    EXPECT_FALSE(Pass());
    EXPECT_TRUE(wall->calls.empty());
}

TEST(PhysicsOverlapSphere, BoxesAndSpheresInsideTheRadiusOnTheMaskInColliderOrder) {
    // There is no fixture here, so the shared collider list is emptied by hand before and after.
    platform::Physics::ClearColliders();
    auto add = [](std::shared_ptr<platform::Collider> c, int32_t layer, const char* name) {
        c->layer = layer;
        c->name = name;
        platform::Physics::AddCollider(c);
    };
    // The nearest point is 4 - 1.5 = 2.5 from the origin, inside the radius of 3 although the
    // centre is outside.
    add(std::make_shared<platform::SphereCollider>(platform::Vector3{4.0f, 0.0f, 0.0f}, 1.5f), 8, "sphere");
    add(std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, 0.0f, 3.0f},
                                                platform::Vector3{1.0f, 1.0f, 1.0f}),
        8, "box");
    add(std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, 0.0f, 9.0f},
                                                platform::Vector3{1.0f, 1.0f, 1.0f}),
        8, "far");
    add(std::make_shared<platform::SphereCollider>(platform::Vector3{1.0f, 0.0f, 0.0f}, 0.5f), 9, "masked");
    std::vector<std::string> names;
    // The mask has just bit 8 set. The sphere on layer 9 is only 0.5 away and is still left out,
    // while the far box starts at 8.5.
    for (const auto& c : platform::Physics::OverlapSphere({0.0f, 0.0f, 0.0f}, 3.0f, 1 << 8)) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"sphere", "box"}));
    platform::Physics::ClearColliders();
}

}  // namespace
}  // namespace tolvane
