/*
 * Drives creatures frame by frame through Update and checks what each frame leaves behind: caching
 * and removal, the die command, the target, and the head-up display's position and content. The
 * first fixture builds a creature with body and display and feeds it a steadily growing clock; the
 * second adds nothing to the shared base, and its tests assemble creatures by hand. Many results
 * also depend on singletons such as the game state, the explore-map flag and the current cameras.
 * Tests therefore set these before the Update that has to read them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>
#include <vector>

#include "creatures/CBiology.h"
#include "frame/GameMain.h"
#include "platform/AnimationCurve.h"
#include "platform/CameraViews.h"
#include "settings/CommonXML.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameLogicManager.h"

namespace tolvane {
namespace {

using platform::Vector3;
using test::TestCreature;

// Exact in binary: four frames make exactly the half second of disappearing.
constexpr float kDt = 0.125f;

class CreatureUpdateTest : public test::CreatureTest {
protected:
    // Builds a creature that is ready for display checks: body first, then the display made by
    // _InitNameModule, then a position of (1, 2, 0) that the placement tests rely on. The name
    // hides the base fixture's Shown, which takes an entity, so calls to that one have to be
    // qualified.
    std::shared_ptr<TestCreature> Shown(tEntity_Class eClass, tEntity_Class eChild = tEntity_Class_None) {
        auto creature = Creature(eClass, eChild);
        Body(creature);
        creature->_InitNameModule();
        creature->SetPos(1.0f, 2.0f, 0.0f);
        return creature;
    }
    // One clock for the whole test, shared by its creatures. It is never set back, so a creature
    // made later in a test gets its first Update at a later time than the earlier ones did.
    float now = 0.0f;
    // Advances the clock before calling Update, so the first frame runs at 0.125 and not at 0, and
    // the absolute time and the step passed in agree with each other.
    void Tick(TestCreature& creature) {
        now += kDt;
        creature.Update(now, kDt);
    }
};

// ---- Disappearing and caching ------------------------------------------------------------------

TEST_F(CreatureUpdateTest, ADisappearingCreatureIsCachedHiddenAndAfterTwoSecondsKilled) {
    auto creature = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
    // LeaveScene only starts the disappearing; the caching happens in a later Update. After four
    // frames exactly 0.5 s has passed and the creature is still shown, so the limit has to be
    // exceeded and not just reached.
    creature->LeaveScene();
    for (int frame = 1; frame <= 4; ++frame) {
        Tick(*creature);
        ASSERT_FALSE(creature->IsCache()) << frame;
        ASSERT_TRUE(test::CreatureTest::Shown(creature->GetEntity())) << frame;
    }
    // The frame in which the half second is passed caches, deactivates and
    // hides the display at once.
    Tick(*creature);
    EXPECT_TRUE(creature->IsCache());
    EXPECT_FALSE(creature->IsDisAppear());
    EXPECT_FALSE(creature->GetActive());
    EXPECT_FALSE(test::CreatureTest::Shown(creature->GetEntity()));
    EXPECT_FALSE(creature->GetCreatureTitleModule()->bVisible);
    EXPECT_FALSE(creature->Killed());

    // Starts at 1 because the frame that cached the creature already counts towards the two
    // seconds: 16 frames make exactly 2.0 s, which is not enough, and the 17th makes 2.125 s. The
    // bound of 100 ends the loop if the creature is never killed.
    int cachedFrames = 1;
    while (!creature->Killed() && cachedFrames < 100) {
        Tick(*creature);
        ++cachedFrames;
    }
    // 17 frames of 0.125 s: the first count above 2 seconds.
    EXPECT_EQ(cachedFrames, 17);
}

TEST_F(CreatureUpdateTest, EnteringTheSceneBeforeRemovalBringsTheCreatureBack) {
    auto creature = Shown(tEntity_Class_Npc);
    creature->LeaveScene();
    // Ten frames are 1.25 s. The fifth one caches the creature, so it has been cached for six
    // frames, or 0.75 s, and is well short of removal when it enters the scene again.
    for (int frame = 0; frame < 10; ++frame) Tick(*creature);
    ASSERT_TRUE(creature->IsCache());
    creature->EnterScene();
    EXPECT_FALSE(creature->IsCache());
    EXPECT_FALSE(creature->IsDisAppear());
    EXPECT_FALSE(creature->Killed());
    // Thirty frames are 3.75 s, longer than the half second and the two seconds together. A
    // disappearing or cache timer still running after EnterScene would kill the creature within
    // this loop.
    for (int frame = 0; frame < 30; ++frame) Tick(*creature);
    EXPECT_FALSE(creature->Killed());
    EXPECT_GT(creature->fLiveTime, 0.0f);
}

// ---- Death ------------------------------------------------------------------------------------------

TEST_F(CreatureUpdateTest, ADeadCreatureGetsOneDieCommandAndNoneWhileDisappearingOrCached) {
    auto creature = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
    creature->died = true;
    Tick(*creature);
    EXPECT_EQ(creature->Count(StateID_Die), 1);
    EXPECT_EQ(creature->GetCurStateID(), StateID_Die);
    EXPECT_FALSE(creature->GetCreatureTitleModule()->bVisible);
    // The creature stays dead in these two frames, so a command issued from the dead flag alone,
    // without remembering the first one, would bring the count to 3.
    Tick(*creature);
    Tick(*creature);
    EXPECT_EQ(creature->Count(StateID_Die), 1);

    auto leaving = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
    leaving->LeaveScene();
    leaving->died = true;
    // The flag is set after LeaveScene but before the first frame, so all ten frames run with a
    // dead creature. The first four are spent disappearing and the last five cached, which covers
    // both phases in one count.
    for (int frame = 0; frame < 10; ++frame) Tick(*leaving);
    ASSERT_TRUE(leaving->IsCache());
    EXPECT_EQ(leaving->Count(StateID_Die), 0);

    // Without a loaded body there is nothing to die yet.
    auto loading = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    loading->m_ent = Model("mdl_late", eDynamicEntity, false);
    loading->died = true;
    Tick(*loading);
    EXPECT_EQ(loading->Count(StateID_Die), 0);
}

TEST_F(CreatureUpdateTest, TheScaleCurveGivesAFiftiethOfItsValuePlusOne) {
    auto creature = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
    creature->curve =
        std::make_shared<platform::AnimationCurve>(std::vector<platform::Keyframe>{{0.0f, 0.0f}, {1.0f, 25.0f}});
    creature->CurveScaleStartTime(2.0f);
    creature->CurveScaleEndTime(4.0f);
    creature->CheckUpdateScaleAnimationCurve(2.5f);  // curve value 12.5
    EXPECT_FLOAT_EQ(creature->GetScale().x, 1.25f);
    creature->CheckUpdateScaleAnimationCurve(4.0f);  // the curve has ended
    EXPECT_FLOAT_EQ(creature->GetScale().x, 1.25f);
}

TEST_F(CreatureUpdateTest, ATargetThatDiedOrIsToBeRemovedIsDropped) {
    auto creature = Shown(tEntity_Class_Player);
    auto dead = Creature(tEntity_Class_Monster, tEntity_Class_Monster, 20);
    auto removed = Creature(tEntity_Class_Monster, tEntity_Class_Monster, 21);
    auto alive = Creature(tEntity_Class_Monster, tEntity_Class_Monster, 22);
    dead->died = true;
    removed->Killed(true);
    // The local pointers keep all three targets alive through the loop, so a target that reads as
    // null was dropped by Update and did not merely expire. The living one shows that Update does
    // not clear targets in general.
    for (const auto& [target, kept] : {std::pair{dead, false}, std::pair{removed, false}, std::pair{alive, true}}) {
        creature->SetTarget(target);
        Tick(*creature);
        EXPECT_EQ(creature->GetTarget() != nullptr, kept) << target->GetUid();
    }
}

// ---- Head-up display placement -------------------------------------------------------------------

TEST_F(CreatureUpdateTest, TheMainRolesDisplayIsPlacedAtTheAnchorOnlyOnce) {
    auto role = Shown(tEntity_Class_Player);
    role->mainRole = true;
    Tick(*role);
    BiologyHUDLogic& hud = *role->GetCreatureTitleModule();
    // The layout pass puts the state panel back at x 0; moved aside, it
    // shows whether the pass ran.
    auto panelX = [](const BiologyHUDLogic& display) { return test::StatePanel(display).transform().position.x; };
    // Done after the first frame, because that frame has already laid the display out. The panel
    // now stands at x -20, and only another layout pass could bring it back to 0.
    hud.InverseSilder(true, true);
    const Vector3 first = hud.m_RootObj->transform().position;
    EXPECT_FLOAT_EQ(first.x, 1.0f);
    EXPECT_FALSE(hud.m_bIsFirstSetting);
    role->SetPos(9.0f, 9.0f, 0.0f);
    Tick(*role);
    // The role has moved from x 1 to x 9, yet the root stays at 1 and the panel at -20. Both the
    // placement and the layout pass were therefore skipped, not just one of them.
    EXPECT_FLOAT_EQ(hud.m_RootObj->transform().position.x, first.x);
    EXPECT_FLOAT_EQ(panelX(hud), -20.0f);

    // Any other creature follows its anchor every frame.
    auto npc = Shown(tEntity_Class_Npc);
    npc->GetCreatureTitleModule()->InverseSilder(true, true);
    Tick(*npc);
    npc->SetPos(9.0f, 9.0f, 0.0f);
    Tick(*npc);
    EXPECT_FLOAT_EQ(npc->GetCreatureTitleModule()->m_RootObj->transform().position.x, 9.0f);
    EXPECT_FLOAT_EQ(panelX(*npc->GetCreatureTitleModule()), 0.0f);
}

// The limit works on both sides and only in eFight: 2000 becomes 590 and -2000 becomes -590, while
// 300 lies inside and is left alone. In eGame the same 2000 passes through unchanged. The state is
// switched before the monster is made and ticked, as Update reads it.
TEST_F(CreatureUpdateTest, InAFightAPlateFarToTheSideStaysWithin590) {
    struct Case {
        float x;
        eGameState state;
        float expect;
    };
    for (const Case& c : {Case{2000.0f, eGameState::eFight, 590.0f}, Case{-2000.0f, eGameState::eFight, -590.0f},
                          Case{300.0f, eGameState::eFight, 300.0f}, Case{2000.0f, eGameState::eGame, 2000.0f}}) {
        SCOPED_TRACE(c.x);
        GameMain::GetInstance().SwitchGameState(c.state);
        auto monster = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
        monster->SetPos(Vector3{c.x, 0.0f, 3.0f});
        Tick(*monster);
        EXPECT_FLOAT_EQ(monster->GetCreatureTitleModule()->m_RootObj->transform().position.x, c.expect);
    }
}

// Brought onto the UI by the current UI camera, a fight's plate keeps
// within 590 of the UI root's centre, the middle of the screen.
TEST_F(CreatureUpdateTest, InAFightUnderTheUICameraAPlateStaysWithin590OfTheScreensMiddle) {
    auto mainCamera = std::make_shared<platform::Camera>();
    mainCamera->orthographic = true;
    mainCamera->position = {0.0f, 0.0f, -10.0f};
    platform::Camera::SetMain(mainCamera);
    auto uiCamera = std::make_shared<platform::Camera>();
    uiCamera->orthographic = true;
    // With size 1 the offset from the middle is not divided, so the expected values show the limit
    // alone.
    uiCamera->orthographicSize = 1.0f;
    platform::UICamera::SetCurrent(uiCamera);
    GameMain::GetInstance().SwitchGameState(eGameState::eFight);
    const float mid = platform::UICamera::UIRootCentre().x;
    // The main camera (size 5, 16:9) shows 8.9 units each side of its middle
    // over 960 pixels.
    for (const auto& [x, expect] : {std::pair{100.0f, mid + 590.0f}, std::pair{-100.0f, mid - 590.0f},
                                    std::pair{1.0f, mid + 960.0f / (5.0f * 16.0f / 9.0f)}}) {
        SCOPED_TRACE(x);
        auto monster = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
        monster->SetPos(Vector3{x, 0.0f, 3.0f});
        Tick(*monster);
        // At x 1 the offset is 960 / 8.889 = 108 pixels, inside the limit and kept. At x 100 it
        // would be 10800 pixels, so 590 is used. The tolerance absorbs the float rounding of the
        // projection between the two cameras.
        EXPECT_NEAR(monster->GetCreatureTitleModule()->m_RootObj->transform().position.x, expect, 0.01f);
    }
}

TEST_F(CreatureUpdateTest, InAnExploreMapModelsBelowTheMainRoleAreLiftedButNeverTheMainRole) {
    GameLogicManager::GetInstance().m_bIsInExploreMap = true;
    // The height to compare with comes from this installed main role, at 3. A model below it ends
    // up at 3 + 1.292 = 4.292, so the lift goes to a height above the main role and does not add a
    // fixed step to the model's own height.
    InstallMainRole(Vector3{0.0f, 3.0f, 0.0f});
    auto monster = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
    Tick(*monster);
    EXPECT_FLOAT_EQ(monster->GetEntity()->GetObject()->transform().position.y, 3.0f + 1.292f);

    auto role = Shown(tEntity_Class_Player);
    // This player is a different object from the installed main role and stands lower, so it would
    // be lifted like the monster if its own mainRole flag did not exempt it. The assertion on the
    // ground height makes sure that it really starts below 3.
    role->mainRole = true;
    const float ground = role->GetEntity()->GetObject()->transform().position.y;
    ASSERT_LT(ground, 3.0f);
    Tick(*role);
    EXPECT_FLOAT_EQ(role->GetEntity()->GetObject()->transform().position.y, ground);

    // Outside explore maps nothing is lifted.
    GameLogicManager::GetInstance().m_bIsInExploreMap = false;
    auto other = Shown(tEntity_Class_Monster, tEntity_Class_Monster);
    Tick(*other);
    EXPECT_FLOAT_EQ(other->GetEntity()->GetObject()->transform().position.y, ground);
}

TEST_F(CreatureUpdateTest, UnderALargeOrthographicUICameraThePlateIsDividedByItsSize) {
    auto mainCamera = std::make_shared<platform::Camera>();
    mainCamera->position = {0.0f, 0.0f, -10.0f};
    platform::Camera::SetMain(mainCamera);
    auto uiCamera = std::make_shared<platform::Camera>();
    uiCamera->orthographic = true;
    platform::UICamera::SetCurrent(uiCamera);
    for (float size : {1.0f, 4.0f}) {
        SCOPED_TRACE(size);
        uiCamera->orthographicSize = size;
        auto npc = Shown(tEntity_Class_Npc);
        Tick(*npc);
        const Vector3 anchor = npc->GetSceneCreaturePos();
        EXPECT_FLOAT_EQ(anchor.z, 0.0f);
        const Vector3 placed = npc->GetCreatureTitleModule()->m_RootObj->transform().position;
        // Sizes up to 1 leave the offset as it is; larger ones divide it. With size 4, an anchor
        // 40 to the right of the centre gives a plate 10 to the right. The centre itself is a
        // fixed point, which is why it is subtracted first and added back afterwards.
        const float divisor = size > 1.0f ? size : 1.0f;
        // About the UI root's centre, in the middle of the screen.
        const Vector3 mid = platform::UICamera::UIRootCentre();
        EXPECT_FLOAT_EQ(placed.x, mid.x + (anchor.x - mid.x) / divisor);
        EXPECT_FLOAT_EQ(placed.y, mid.y + (anchor.y - mid.y) / divisor);
        // Guards the check above: with an anchor exactly at the centre the offset would be 0, and
        // any divisor would give the same place.
        EXPECT_NE(anchor.x, mid.x);
    }
}

TEST_F(CreatureUpdateTest, WhatThePlateShowsDependsOnTheKindAndTheGameState) {
    struct Case {
        tEntity_Class eClass;
        eGameState state;
        bool npcShowsName;
        bool name;
        bool stateBar;
    };
    // In these rows the npc's name follows npcShowsName, while the item and the monster show
    // theirs with it false. The state bar appears only for the monster in a fight.
    const Case cases[] = {
        {tEntity_Class_Item, eGameState::eGame, false, true, false},
        {tEntity_Class_Npc, eGameState::eFight, false, false, false},
        {tEntity_Class_Npc, eGameState::eGame, true, true, false},
        {tEntity_Class_Monster, eGameState::eFight, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.eClass);
        GameMain::GetInstance().SwitchGameState(c.state);
        auto creature = Shown(c.eClass, c.eClass);
        BiologyHUDLogic& hud = *creature->GetCreatureTitleModule();
        // Both parts are first set to the opposite of what is expected, so a frame that leaves
        // them untouched fails. Note that IsShowName is a setter here and NameShown reads the
        // result, whereas IsShowState only reads.
        hud.IsShowName(!c.name);
        hud.ShowState(!c.stateBar);
        creature->m_bShowName = c.npcShowsName;
        Tick(*creature);
        EXPECT_EQ(hud.NameShown(), c.name);
        EXPECT_EQ(hud.IsShowState(), c.stateBar);
    }
    // A creature that must stay hidden never shows its name.
    auto hidden = Shown(tEntity_Class_Item);
    hidden->m_bNeedHide = true;
    Tick(*hidden);
    EXPECT_FALSE(hidden->GetCreatureTitleModule()->NameShown());
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

using platform::Vector3;
using test::TestCreature;

// Adds no members; it gives a suite name of its own to tests that pass their own times to Update
// or call single methods without running frames.
class CreatureDisplayTest : public test::CreatureTest {};

TEST_F(CreatureDisplayTest, TheMainRolesPlateIsBroughtToTheUICameraScaleOnlyWhenPlaced) {
    auto mainCamera = std::make_shared<platform::Camera>();
    mainCamera->position = {0.0f, 0.0f, -10.0f};
    platform::Camera::SetMain(mainCamera);
    auto uiCamera = std::make_shared<platform::Camera>();
    uiCamera->orthographic = true;
    uiCamera->orthographicSize = 4.0f;
    platform::UICamera::SetCurrent(uiCamera);
    auto role = Creature(tEntity_Class_Player);
    role->mainRole = true;
    Body(role);
    role->_InitNameModule();
    role->SetPos(3.0f, 2.0f, 0.0f);
    role->Update(0.1f, 0.1f);
    const Vector3 placed = role->GetCreatureTitleModule()->m_RootObj->transform().position;
    const float mid = platform::UICamera::UIRootCentre().x;
    EXPECT_FLOAT_EQ(placed.x, mid + (role->GetSceneCreaturePos().x - mid) / 4.0f);
    // The stored position is already divided by 4. Dividing it again in each frame would pull the
    // plate towards the centre, to a sixteenth of the offset after one more frame, so the
    // unchanged x shows that the conversion is tied to the one placement.
    for (int frame = 0; frame < 3; ++frame) role->Update(0.2f, 0.1f);
    EXPECT_FLOAT_EQ(role->GetCreatureTitleModule()->m_RootObj->transform().position.x, placed.x);
}

TEST_F(CreatureDisplayTest, TheHPBarShowsTheShareOfTheMaximumAndAnEmptyBarWithoutOne) {
    // Makes both hit point values settable from the test. It is built directly with make_shared,
    // because the fixture's Creature hands out plain TestCreature objects.
    class Wounded : public TestCreature {
    public:
        using TestCreature::TestCreature;
        int32_t GetHp() override { return hp; }
        int32_t GetMaxHp() override { return maxHp; }
        int32_t hp = 0;
        int32_t maxHp = 0;
    };
    auto creature = std::make_shared<Wounded>(5, tEntity_Class_Monster, tEntity_Class_Monster);
    creature->UpdateHp();  // no display yet: nothing to update
    creature->SetTaskFlagVisible(true);
    creature->_InitNameModule();
    // The bar ignores hit point updates until its state object has been handed out, so without
    // this call both ratios below would be missed.
    creature->GetCreatureTitleModule()->GetStateObject("hp", {});
    // 30 of 120 gives 0.25. A maximum of 0 must give an empty bar and not a division by zero; as
    // the bar stands at 0.25 by then, the 0 has to be actively written.
    for (const auto& [hp, maxHp, ratio] : {std::tuple{30, 120, 0.25f}, std::tuple{10, 0, 0.0f}}) {
        creature->hp = hp;
        creature->maxHp = maxHp;
        creature->UpdateHp();
        EXPECT_FLOAT_EQ(test::HpBar(*creature->GetCreatureTitleModule()).value, ratio) << maxHp;
    }
    // The display shows no task flags; the call reaches it harmlessly.
    creature->SetTaskFlagVisible(true);
}

TEST_F(CreatureDisplayTest, DialogItemsShowWithinTheDialogRadiusOfTheMainRole) {
    CommonXML::Instance().m_nDialogRadius = 3;
    auto npc = Creature(tEntity_Class_Npc);
    npc->CheckDialogItemShow();
    EXPECT_FALSE(npc->m_bCheckMessage);  // no main role
    InstallMainRole(Vector3{1.0f, 0.0f, 1.0f});
    // The main role stands at x 1 and the radius is 3. An npc at x 4 is exactly 3 away along x and
    // still counts as inside, while 4.5 is 3.5 away and does not. The outside case comes last, so
    // the flag has to be cleared after having been true.
    for (const auto& [x, inside] : {std::pair{3.0f, true}, std::pair{4.0f, true}, std::pair{4.5f, false}}) {
        npc->SetPos(x, 1.0f, 0.0f);
        npc->CheckDialogItemShow();
        EXPECT_EQ(npc->m_bCheckMessage, inside) << x;
    }
}

TEST_F(CreatureDisplayTest, ACreatureComingIntoSightEntersTheSceneAndShowsItsDisplay) {
    auto creature = Creature(tEntity_Class_Monster, tEntity_Class_Monster);
    creature->_InitNameModule();
    creature->GetCreatureTitleModule()->SetNameVisible(false);
    creature->LeaveScene();
    // No frame is run here, so the message alone has to undo both things prepared above: the
    // disappearing begun by LeaveScene and the display switched off by SetNameVisible.
    creature->OnMsgEnterMySight();
    EXPECT_TRUE(creature->IsInScene());
    EXPECT_FALSE(creature->IsDisAppear());
    EXPECT_TRUE(creature->GetCreatureTitleModule()->bVisible);
}

}  // namespace
}  // namespace tolvane
