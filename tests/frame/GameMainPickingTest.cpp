/*
 * Runs GameMain::ProcessRayCheck against a small scene of box colliders and reads what it leaves
 * in m_curPickResult and RayHitResults. The base fixture sets up camera, mouse and ground; the
 * creature fixture adds a callback that turns a collider back into a creature by its name, so a
 * test only has to place boxes. A check works out the pick anew from the current input and
 * colliders, so these have to be changed before it is called. Screen, input, colliders and
 * GameMain are shared state, which the fixtures set up and clear around the tests.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FrameFixture.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Physics.h"
#include "platform/Screen.h"
#include "player/CMainRole.h"

namespace tolvane {
namespace {

// The main camera above the origin looking straight down, the mouse at the
// screen's centre, and a small ground box only under the centre: a pick
// through the centre hits it, a pick through a corner does not.
class GameMainPickingTest : public test::FrameFixture {
protected:
    // The base SetUp comes first so that the values below are laid over its state. The mouse at
    // 400, 300 is half of 800 by 600, which sends the ray straight down from y = 50 onto the
    // origin.
    void SetUp() override {
        FrameFixture::SetUp();
        platform::Screen::width = 800;
        platform::Screen::height = 600;
        cameraObject = platform::GameObject::Create("GameMainCamera");
        auto& camera = cameraObject->AddComponent<platform::SceneCamera>();
        camera.position = {0.0f, 50.0f, 0.0f};
        camera.rotation = platform::Quaternion::Euler(90.0f, 0.0f, 0.0f);
        // GameData gets a plain pointer into cameraObject, so the fixture holds that object as a
        // member for the whole test.
        GameData::GetInstance().SetGameMainCamera(&camera);
        platform::Input::SetMousePosition({400.0f, 300.0f, 0.0f});
        // A centre at y = -0.5 and a height of 1 put the top face at y = 0, the height a ground
        // pick is expected to report.
        auto ground = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, -0.5f, 0.0f},
                                                              platform::Vector3{2.0f, 1.0f, 2.0f});
        ground->layer = GameMain::eLayer_Terrain;
        platform::Physics::AddCollider(ground);
    }
    // Colliders and input are static and would otherwise reach the next test.
    void TearDown() override {
        platform::Physics::ClearColliders();
        platform::Input::Reset();
        FrameFixture::TearDown();
    }
    static platform::Touch Finger(float x, float y) {
        platform::Touch touch;
        touch.position = {x, y};
        return touch;
    }
    // Makes a fresh check and reads only its ground half. The result is tested before it is used,
    // so a check that left none counts as a miss.
    static bool PickedGround() {
        GameMain& game = GameMain::GetInstance();
        game.ProcessRayCheck();
        return game.m_curPickResult && game.m_curPickResult->bPickTerrain;
    }

    std::shared_ptr<platform::GameObject> cameraObject;
};

// Finger and mouse are placed to give opposite answers, so each result tells which of the two the
// ray went through.
TEST_F(GameMainPickingTest, OneTouchCastsThroughTheFingerAndTwoThroughTheMouse) {
    EXPECT_TRUE(PickedGround()) << "no touch: the mouse";
    platform::Input::SetTouches({Finger(5.0f, 5.0f)});
    EXPECT_FALSE(PickedGround()) << "one touch: the finger at the corner";
    platform::Input::SetTouches({Finger(5.0f, 5.0f), Finger(10.0f, 10.0f)});
    // The first finger moved the mouse; a pointer of its own moves it back.
    platform::Input::SetMousePosition({400.0f, 300.0f, 0.0f});
    EXPECT_TRUE(PickedGround()) << "two touches: the mouse again";
    EXPECT_NEAR(GameMain::GetInstance().m_curPickResult->CurPickPos.y, 0.0f, 1e-4f);
}

TEST_F(GameMainPickingTest, AMissLeavesTheZeroPoint) {
    platform::Input::SetMousePosition({10.0f, 10.0f, 0.0f});
    EXPECT_FALSE(PickedGround());
    // A miss still leaves a result object. Readers have to ask bPickTerrain first, because a zero
    // point alone could just as well be a hit at the origin.
    const auto& pick = *GameMain::GetInstance().m_curPickResult;
    EXPECT_FLOAT_EQ(pick.CurPickPos.x, 0.0f);
    EXPECT_FLOAT_EQ(pick.CurPickPos.z, 0.0f);
    EXPECT_EQ(pick.GetHitLayer(), -1);
}

// A creature of a class, standing for the collider named after its id.
class Pickable : public CBiology {
public:
    // Without a child class the creature is its own child: Npc alone becomes Npc/Npc, while
    // Monster with Box keeps the two apart.
    Pickable(uint64_t uId, tEntity_Class eClass, tEntity_Class eChild = tEntity_Class_None) : CBiology(uId) {
        m_classId = eClass;
        m_childId = eChild == tEntity_Class_None ? eClass : eChild;
    }
    bool IsDied() const override { return died; }
    bool died = false;
};

class GameMainCreaturePickTest : public GameMainPickingTest {
protected:
    void SetUp() override {
        GameMainPickingTest::SetUp();
        // The lambda looks through creatures by way of this, so a box is resolved only if Stand
        // has listed its creature; a name that matches no id yields null.
        GameMain::GetInstance().m_PickCreatureOfCollider = [this](const platform::Collider& collider) {
            for (const auto& creature : creatures)
                if (collider.name == std::to_string(creature->GetUId())) return creature;
            return std::shared_ptr<CBiology>{};
        };
    }
    void TearDown() override {
        creatures.clear();
        GameMain::m_GameMainPlayer.reset();
        GameMainPickingTest::TearDown();
    }
    // A box above the ground under the centre, higher for a larger height.
    void Stand(const std::shared_ptr<CBiology>& creature, float height, int32_t layer = 9, bool trigger = false) {
        // The list owns the creature during the test. The pick result holds only a weak reference,
        // which Picked has to lock.
        creatures.push_back(creature);
        auto box = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, height, 0.0f},
                                                           platform::Vector3{1.0f, 1.0f, 1.0f});
        box->layer = layer;
        box->isTrigger = trigger;
        // The name is the only link from the box back to its creature: id 201 gives "201", which
        // the callback compares.
        box->name = std::to_string(creature->GetUId());
        platform::Physics::AddCollider(box);
    }
    // Gives null when bPickCreature is off and also when the weak reference has expired, so a
    // comparison with the expected creature fails in both cases.
    static std::shared_ptr<CBiology> Picked() {
        GameMain& game = GameMain::GetInstance();
        game.ProcessRayCheck();
        const auto& pick = *game.m_curPickResult;
        return pick.bPickCreature ? pick.CurPickCreature.lock() : nullptr;
    }
    std::vector<std::shared_ptr<CBiology>> creatures;
};

TEST_F(GameMainCreaturePickTest, OnlyLiveNpcsAndCollectionsArePicked) {
    struct Case {
        tEntity_Class cls;
        tEntity_Class child;
        bool died;
        bool picked;
    };
    const Case cases[] = {
        {tEntity_Class_Npc, tEntity_Class_None, false, true},
        {tEntity_Class_Collect, tEntity_Class_None, false, true},
        {tEntity_Class_Npc, tEntity_Class_None, true, false},
        {tEntity_Class_Monster, tEntity_Class_Box, false, false},
        {tEntity_Class_Item, tEntity_Class_None, false, false},
        {tEntity_Class_Monster, tEntity_Class_Monster, false, false},
        {tEntity_Class_Player, tEntity_Class_None, false, false},
    };
    uint64_t id = 100;
    for (const Case& c : cases) {
        // The ground goes together with the previous creature's box, so one creature at a time
        // stands under the ray. The ids run from 101 to 107, which keeps the box names distinct.
        platform::Physics::ClearColliders();
        creatures.clear();
        auto creature = std::make_shared<Pickable>(++id, c.cls, c.child);
        creature->died = c.died;
        Stand(creature, 3.0f);
        EXPECT_EQ(Picked() == creature, c.picked) << c.cls << "/" << c.child << " died " << c.died;
    }
}

TEST_F(GameMainCreaturePickTest, TheMainRoleIsNeverPickedAndTheFirstEqualCreatureStays) {
    auto role = std::make_shared<CMainRole>();
    // As an Npc with the topmost box, the role would qualify by class and by distance; only being
    // the main role keeps it out.
    role->m_classId = tEntity_Class_Npc;
    GameMain::m_GameMainPlayer = role;
    Stand(role, 5.0f);
    auto first = std::make_shared<Pickable>(201, tEntity_Class_Collect);
    auto second = std::make_shared<Pickable>(202, tEntity_Class_Npc);
    // The top of first is at 2.0 and that of second at 3.5, so second is nearer to the camera and
    // still loses. Distance does not decide between creatures of equal priority.
    Stand(first, 1.5f);
    Stand(second, 3.0f);
    EXPECT_EQ(Picked(), first) << "a later creature of the same priority does not replace the picked one";
}

TEST_F(GameMainCreaturePickTest, ACreatureIsPickedWithoutGroundAndThroughItsTriggerVolume) {
    platform::Physics::ClearColliders();
    auto npc = std::make_shared<Pickable>(301, tEntity_Class_Npc);
    Stand(npc, 3.0f, GameMain::eLayer_NPC, true);
    GameMain& game = GameMain::GetInstance();
    // The return value is true for a creature even though the ground ray found nothing, and the
    // trigger flag that rules a box out as ground does not hide a creature.
    EXPECT_TRUE(game.ProcessRayCheck());
    EXPECT_FALSE(game.m_curPickResult->bPickTerrain);
    EXPECT_EQ(game.m_curPickResult->CurPickCreature.lock(), npc);
}

// Down the ray from y = 50 lie box tops at 8.5 (trigger), 4.5 (walkable), 2.5 (layer 5) and 0
// (terrain). The trigger and layer 5 drop out, and 4.5 is nearer than 0, so the pick lands there.
TEST_F(GameMainCreaturePickTest, TheGroundRayKeepsEveryHitSkipsTriggersAndTakesTheNearest) {
    auto high = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, 4.0f, 0.0f},
                                                        platform::Vector3{1.0f, 1.0f, 1.0f});
    high->layer = GameMain::eLayer_StaticCanWalking;
    auto volume = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, 8.0f, 0.0f},
                                                          platform::Vector3{1.0f, 1.0f, 1.0f});
    volume->layer = GameMain::eLayer_Terrain;
    volume->isTrigger = true;
    auto other = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, 2.0f, 0.0f},
                                                         platform::Vector3{1.0f, 1.0f, 1.0f});
    other->layer = 5;
    platform::Physics::AddCollider(high);
    platform::Physics::AddCollider(volume);
    platform::Physics::AddCollider(other);
    GameMain& game = GameMain::GetInstance();
    EXPECT_FALSE(game.ProcessRayCheck()) << "no creature crossed";
    ASSERT_TRUE(game.RayHitResults.has_value());
    ASSERT_EQ(game.RayHitResults->size(), 2u) << "the terrain and the walkable box; not the trigger nor layer 5";
    // The hits stand in the order the colliders were added, not by distance: the terrain came in
    // with SetUp and is first although it is farthest. The nearest hit has to be searched for, not
    // taken from the front.
    EXPECT_EQ((*game.RayHitResults)[0].m_nLayer, GameMain::eLayer_Terrain);
    EXPECT_EQ((*game.RayHitResults)[1].m_nLayer, GameMain::eLayer_StaticCanWalking);
    const auto& pick = *game.m_curPickResult;
    EXPECT_TRUE(pick.bPickTerrain);
    EXPECT_EQ(pick.GetHitLayer(), GameMain::eLayer_StaticCanWalking);
    // bPickTerrain says that ground of an accepted layer was hit, while IsHitTerrain asks for the
    // terrain layer itself, so the two differ on a walkable box.
    EXPECT_FALSE(pick.IsHitTerrain());
    EXPECT_NEAR(pick.CurPickPos.y, 4.5f, 1e-4f);
    // Over the UI no ray is cast: the hits are gone.
    game.CanProcessInput = false;
    EXPECT_FALSE(game.ProcessRayCheck());
    EXPECT_FALSE(game.RayHitResults.has_value());
    EXPECT_FALSE(game.m_curPickResult->bPickTerrain);
}

}  // namespace
}  // namespace tolvane
