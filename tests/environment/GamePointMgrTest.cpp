/*
 * Clicks into a small scene and checks how the pointer manager picks, selects and targets
 * creatures. A click selects what it hits, Update turns the selection into a pointer kind, and
 * that kind decides whether a click also walks to the creature and targets it. Tests therefore
 * either call Update between two clicks or set the kind beforehand. The target is shared with the
 * role, and the later tests follow it through changes on either side, through the ring that marks
 * it and through the death of the creature.
 */
#include <gtest/gtest.h>

#include <memory>

#include "PointerTestKit.h"
#include "creatures/CNpc.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "scene/EntityManager.h"
#include "ui/UIUpdate.h"
#include "world/GameNpcMgr.h"
#include "world/GamePointMgr.h"

namespace tolvane::test {
namespace {

class GamePointMgrTest : public PointerFixture {
protected:
    void SetUp() override {
        PointerFixture::SetUp();
        pointer = &GamePointMgr::GetInstance();
    }
    GamePointMgr* pointer = nullptr;

    // Press and release carry the same time, so the click has no duration. The tests check results
    // after the release.
    void Click() {
        pointer->InjectSceneMouseEvent(0.0f, 0.0f, eLeft, eMS_Down, Now(), 0.1f);
        pointer->InjectSceneMouseEvent(0.0f, 0.0f, eLeft, eMS_Up, Now(), 0.1f);
    }
};

TEST_F(GamePointMgrTest, AReleaseOverAWidgetNeitherPicksNorMoves) {
    auto collection = std::make_shared<Thing>(50, tEntity_Class_Collect);
    // The creature lies where the other tests click successfully, so a pick would find it if the
    // widget did not block the click.
    Place(collection, 0.0f, 0.0f);
    // A button under the pointer.
    auto button = platform::GameObject::Create("Button");
    button->AddComponent<platform::UICollider>().size = {100.0f, 100.0f, 0.0f};
    button->transform().position = {400.0f, 300.0f, 0.0f};
    platform::SceneObjects::Add(button);
    Click();
    EXPECT_TRUE(pointer->m_bIsInUI);
    EXPECT_TRUE(role->ColliderStopMove());
    EXPECT_EQ(pointer->m_SelectedBiology(), nullptr);
    EXPECT_EQ(pointer->s_TargetBiology(), nullptr);
    EXPECT_TRUE(role->walks.empty());
}

TEST_F(GamePointMgrTest, ASelectedCollectionShowsCollectAndTheNextClickTargetsIt) {
    auto collection = std::make_shared<Thing>(50, tEntity_Class_Collect);
    Place(collection, 0.0f, 0.0f);
    Click();
    ASSERT_EQ(pointer->m_SelectedBiology(), collection);
    // Update has to run between the clicks: it derives the collect kind from the selection, and
    // the second click then acts on that kind.
    pointer->Update(Now(), 0.1f);
    EXPECT_EQ(pointer->GetMouseStatue(), eCollect);
    role->walks.clear();
    Click();
    EXPECT_EQ(pointer->s_TargetBiology(), collection);
}

TEST_F(GamePointMgrTest, WithThePickupKindHeldAClickedCreatureIsWalkedTo) {
    auto collection = std::make_shared<Thing>(50, tEntity_Class_Collect);
    Place(collection, 0.0f, 0.0f);
    // The kind is already set when the click comes, so a single click is enough to select, walk
    // and target without an Update in between.
    pointer->SetPointer(ePickup);
    role->walks.clear();
    Click();
    ASSERT_EQ(role->walks.size(), 1u);
    EXPECT_EQ(role->walks[0].mode, eCM_mouse);
    // The walk goes to the creature's own position, which Place set to the origin.
    EXPECT_FLOAT_EQ(role->walks[0].x, 0.0f);
    EXPECT_FLOAT_EQ(role->walks[0].z, 0.0f);
    EXPECT_EQ(pointer->s_TargetBiology(), collection);
}

TEST_F(GamePointMgrTest, TheKindFollowsTheSelectionUnlessAStickyKindIsSet) {
    struct Case {
        tEntity_Class cls;
        tEntity_Class child;
        MouseImage kind;
    };
    const Case cases[] = {
        {tEntity_Class_Mast, tEntity_Class_None, eTransmit},
        {tEntity_Class_Item, tEntity_Class_None, ePickup},
        {tEntity_Class_Collect, tEntity_Class_None, eCollect},
        {tEntity_Class_Trap, tEntity_Class_None, eTransmit},
        {tEntity_Class_Npc, tEntity_Class_None, eDialog},
        {tEntity_Class_SlavePerson, tEntity_Class_None, eServant},
        {tEntity_Class_Monster, tEntity_Class_Monster, eAttack},
        {tEntity_Class_Npc, tEntity_Class_None, eDialog},
    };
    for (const Case& c : cases) {
        auto thing = std::make_shared<Thing>(60, c.cls, c.child);
        // Back to the common kind before each case, so a kind left by the previous one can neither
        // stick nor pass for the result.
        pointer->SetPointer(eCommon);
        pointer->m_SelectedBiology(thing);
        pointer->Update(Now(), 0.1f);
        EXPECT_EQ(pointer->GetMouseStatue(), c.kind) << c.cls;
    }
    // The last case left the dialog kind behind. Selecting the player's own role must bring the
    // pointer back to common.
    pointer->m_SelectedBiology(role);
    pointer->Update(Now(), 0.1f);
    EXPECT_EQ(pointer->GetMouseStatue(), eCommon);
    auto npc = std::make_shared<CNpc>(61, false, 0);
    // The lock kind is sticky: Update leaves it alone even though an npc is selected.
    pointer->SetPointer(eLock);
    pointer->m_SelectedBiology(npc);
    pointer->Update(Now(), 0.1f);
    EXPECT_EQ(pointer->GetMouseStatue(), eLock);
    // No selection: search while held, else the common pointer->
    pointer->SetPointer(eCommon);
    // The kind was put back to common first because a lock would survive Update. With nothing
    // selected, the held button alone then leads to the search kind.
    pointer->m_SelectedBiology(nullptr);
    pointer->bHold = true;
    pointer->Update(Now(), 0.1f);
    EXPECT_EQ(pointer->GetMouseStatue(), eSearch);
}

TEST_F(GamePointMgrTest, ClickingAnNpcSelectsItAndBareGroundClearsTheSelection) {
    auto npc = std::make_shared<CNpc>(70, false, 0);
    Place(npc, 0.0f, 0.0f);
    pointer->SetPointer(eDialog);
    Click();
    EXPECT_EQ(pointer->m_SelectedBiology(), npc);
    // A click on bare ground clears the old selection.
    platform::Physics::ClearColliders();
    auto ground = std::make_shared<platform::BoxCollider>(platform::Vector3{0.0f, -0.5f, 0.0f},
                                                          platform::Vector3{1000.0f, 1.0f, 1000.0f});
    // Layer 30 is one of the layers that GetRayCheckResult keeps, so the click counts as a hit on
    // ground and not as a miss.
    ground->layer = 30;
    platform::Physics::AddCollider(ground);
    Click();
    EXPECT_EQ(pointer->m_SelectedBiology(), nullptr);
}

TEST_F(GamePointMgrTest, InTouchModeAClickedCreatureIsSelectedButNotActedOnFromTheRelease) {
    GlobleConfig::m_eVrelOperationMode = eVrelOperation_Touch;
    auto collection = std::make_shared<Thing>(50, tEntity_Class_Collect);
    Place(collection, 0.0f, 0.0f);
    // Same creature and pointer kind as in the walking test above, so the touch mode alone
    // accounts for the missing walk and target.
    pointer->SetPointer(ePickup);
    Click();
    EXPECT_EQ(pointer->m_SelectedBiology(), collection);
    EXPECT_EQ(pointer->s_TargetBiology(), nullptr);
    EXPECT_TRUE(role->walks.empty());
}

TEST_F(GamePointMgrTest, AHiddenOrUntargetableTargetIsDroppedWithItsRingTheNextFrame) {
    EntityManager::Init();
    // The first pass hides the monster and the second changes its camp. Each pass makes a new
    // monster, since the previous one has been altered.
    for (const bool camp : {false, true}) {
        auto monster = std::make_shared<Thing>(80, tEntity_Class_Monster, tEntity_Class_Monster);
        pointer->s_TargetBiology(monster);
        // The ring appears on Update and not when the target is set, so one frame is needed before
        // the monster is changed.
        pointer->Update(Now(), 0.1f);
        ASSERT_NE(pointer->EnemyTargetRing(), nullptr);
        EXPECT_TRUE(pointer->EnemyTargetRing()->IsActive());
        if (camp) monster->camp = 9;
        else monster->m_bNeedHide = true;
        pointer->Update(Now(), 0.1f);
        EXPECT_EQ(pointer->s_TargetBiology(), nullptr) << camp;
        EXPECT_EQ(role->GetTarget(), nullptr) << camp;
        // Dropping a target switches the ring off but keeps the object, which is why it can still
        // be asked here. CleanUp below is what removes it.
        EXPECT_FALSE(pointer->EnemyTargetRing()->IsActive()) << camp;
    }
    pointer->CleanUp(false);
    EXPECT_EQ(pointer->EnemyTargetRing(), nullptr);
    EXPECT_EQ(pointer->GetMouseStatue(), eCommon);
}

TEST_F(GamePointMgrTest, ATargetTheRoleTakesItselfShowsItsRing) {
    EntityManager::Init();
    auto monster = std::make_shared<Thing>(82, tEntity_Class_Monster, tEntity_Class_Monster);
    role->SetTarget(monster);  // as a fight, Tab or a state sets it
    // Nothing was set on the pointer manager; its getter has to follow the role's target, both
    // when it is taken and when it is cleared.
    EXPECT_EQ(pointer->s_TargetBiology(), monster);
    pointer->Update(Now(), 0.1f);
    ASSERT_NE(pointer->EnemyTargetRing(), nullptr);
    EXPECT_TRUE(pointer->EnemyTargetRing()->IsActive());
    role->SetTarget(nullptr);
    EXPECT_EQ(pointer->s_TargetBiology(), nullptr);
}

TEST_F(GamePointMgrTest, ATargetThatIsGoneReadsAsNone) {
    auto monster = std::make_shared<Thing>(81, tEntity_Class_Monster, tEntity_Class_Monster);
    pointer->s_TargetBiology(monster);
    pointer->m_SelectedBiology(monster);
    pointer->WantToLockTarget(monster);
    // The role must let go first, so that the reset on the next line gives up the last owner. The
    // selection and the lock wish can then read as null only if the manager does not keep the
    // creature alive.
    role->SetTarget(nullptr);
    monster.reset();
    EXPECT_EQ(pointer->s_TargetBiology(), nullptr);
    EXPECT_EQ(pointer->m_SelectedBiology(), nullptr);
    EXPECT_EQ(pointer->WantToLockTarget(), nullptr);
    // Update also has to cope with a selection whose creature is gone, and treats it like no
    // selection.
    pointer->Update(Now(), 0.1f);
    EXPECT_EQ(pointer->GetMouseStatue(), eCommon);
}

}  // namespace
}  // namespace tolvane::test
