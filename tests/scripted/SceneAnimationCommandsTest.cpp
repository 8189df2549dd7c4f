/*
 * Checks the scene animation commands in two halves. The first covers the factory that turns a
 * kind number into a command, and what each command asks of the game side when run or skipped,
 * recorded as text by a fake or, for the camera flight, seen on the camera itself. The second
 * calls the real game side directly and looks at the effect on the scene items and the name plate.
 * The argument order in the recorded texts matches the calls made in the second half.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "SceneAnimationFixture.h"
#include "creatures/CSceneItem.h"
#include "environment/GameMainCamera.h"
#include "platform/Animation.h"
#include "scene/AnimationAction.h"
#include "scripted/SceneAnimationLogicInterface.h"
#include "tables/CStoryTable.h"
#include "testsupport/CapturedLog.h"
#include "world/GameSceneItemMgr.h"

namespace tolvane {
namespace {

using Calls = std::vector<std::string>;

TEST(SceneAnimCmdFactoryTest, EachKindMakesItsClassAndAnUnknownKindTheBase) {
    struct Case {
        int32_t nKind;
        eSceneAnimCmd eType;
    };
    // Kinds 7 and 9 share one type, so the type of a command does not tell which number it was
    // made from.
    const Case cases[] = {
        {1, SAC_MoveCamera},         {2, SAC_CreateCreature},   {3, SAC_CreateCPlayer},      {4, SAC_DestoryCreature},
        {5, SAC_PlayAnimation},      {6, SAC_CreateBindEffect}, {7, SAC_DestorySceneEffect}, {8, SAC_CreateSceneEffect},
        {9, SAC_DestorySceneEffect}, {10, SAC_CreatureMove},    {11, SAC_CreatureTalk},      {12, SAC_SceneFadeInout},
        {13, SAC_CreateSound},
    };
    for (const Case& c : cases) {
        test::CapturedLog log;
        const auto cmd = SceneAnimCmdFactory::GetClassType(c.nKind);
        ASSERT_NE(cmd, nullptr);
        EXPECT_EQ(cmd->getCmdType(), c.eType) << c.nKind;
        EXPECT_FALSE(log.Contains("空类型")) << c.nKind;
    }
    // An unknown kind still yields an object, so a caller can run it without a null check; the
    // SAC_NULL type and the log message are the only signs.
    for (const int32_t nKind : {0, 20, -1}) {
        test::CapturedLog log;
        const auto cmd = SceneAnimCmdFactory::GetClassType(nKind);
        EXPECT_EQ(cmd->getCmdType(), SAC_NULL);
        EXPECT_TRUE(log.Contains("空类型")) << nKind;
    }
}

class SceneAnimationCommandsTest : public test::SceneAnimationTest {};

TEST_F(SceneAnimationCommandsTest, EachKindCallsItsOperationAndSkipUndoesIt) {
    auto create = std::make_shared<SceneAnimCmd_CreateCreature>();
    create->m_strCretureID = 5;
    create->m_strBaseID = 300;
    create->type = 2;
    // The record shows only 3 and 7 of this position, so the height of 50 is not compared here.
    // The 600 in the expected text is the move speed level, which is not assigned in this test and
    // so comes from a default.
    create->m_vDisplayPos = {3.0f, 50.0f, 7.0f};
    create->m_bHide = true;
    create->m_showplate = true;
    auto player = std::make_shared<SceneAnimCmd_CreatePlayer>();
    player->m_strCretureID = 6;
    auto destroy = std::make_shared<SceneAnimCmd_DestoryCreature>();
    destroy->m_strCretureID = 5;
    auto anim = std::make_shared<SceneAnimCmd_PlayAnimation>();
    anim->m_strCretureID = 5;
    anim->m_strAnimationName = "wave";
    auto move = std::make_shared<SceneAnimCmd_CreatureMove>();
    move->m_strCretureID = 5;
    move->m_vDestPos = {1.5f, 2.5f};
    auto fade = std::make_shared<SceneAnimCmd_SceneFadeInout>();
    auto sound = std::make_shared<SceneAnimCmd_CreateSound>();
    sound->m_strSound = "drum";
    // Skipping takes back what would otherwise remain: a creature or player that was made is
    // destroyed and an animation is stopped. The other commands here ask for nothing on a skip.
    // The effect kinds and the camera rotation ask for nothing even when run.
    struct Case {
        std::shared_ptr<SceneAnimCmd> cmd;
        Calls run;
        Calls skip;
    };
    const Case cases[] = {
        {create, {"ShowNamePlate 300", "CreateCreature 5 300 2 3,7 600 hidden"}, {"DestoryCreature 5"}},
        {player, {"CreatePlayerSelf 6"}, {"DestoryCreature 6"}},
        {destroy, {"DestoryCreature 5"}, {}},
        {anim, {"PlayAnimation 5 wave 1 -1"}, {"StopAnimation 5"}},
        {move, {"MoveTo 5 1.5,2.5"}, {}},
        {fade, {"SceneFadeInout 3"}, {}},
        {sound, {"CreateSound drum"}, {}},
        {SceneAnimCmdFactory::GetClassType(7), {}, {}},
        {SceneAnimCmdFactory::GetClassType(9), {}, {}},
        {std::make_shared<SceneAnimCmd_RotationCamera>(), {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cmd->getCmdType());
        fake->calls.clear();
        c.cmd->Run();
        EXPECT_EQ(fake->calls, c.run);
        // Cleared between the two steps so that the skip is compared with its own calls only.
        fake->calls.clear();
        c.cmd->Skip();
        EXPECT_EQ(fake->calls, c.skip);
    }
}

TEST_F(SceneAnimationCommandsTest, TheCameraFliesItsClipAndIsHandedBackAtTheSkip) {
    GameMainCamera* controller = GameMainCamera::getSingleton();
    ASSERT_NE(controller, nullptr);
    // Starts from a mode other than NormalReal, so that the change made by the flight can be seen,
    // and so that the last check can tell that the skip does not bring the old mode back.
    controller->SetThisRoamMode(GameMainCamera::RoamMode::HalfRoam);
    SceneAnimCmd_MoveCamera flight;
    flight.m_strClipName = "fly_over_gate";
    flight.m_fClipLength = 4.0f;
    flight.Skip();
    EXPECT_TRUE(controller->enabled) << "a skip before the flight changes nothing";
    flight.Run();
    EXPECT_FALSE(controller->enabled) << "the controller stands aside";
    EXPECT_EQ(controller->ThisRoamMode(), GameMainCamera::RoamMode::NormalReal);
    const platform::Animation* animation = cameraObject->GetComponent<platform::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_TRUE(animation->enabled);
    EXPECT_TRUE(animation->IsPlaying("fly_over_gate"));
    flight.Skip();
    EXPECT_FALSE(animation->enabled);
    EXPECT_TRUE(controller->enabled);
    EXPECT_EQ(controller->ThisRoamMode(), GameMainCamera::RoamMode::NormalReal) << "the roam mode stays";
}

// The game side over the scene-item registry and the story table.
class SceneAnimationInterfaceTest : public test::GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        using enum CStoryTable::eStoryCSV_Enum;
        // Only story 300 has a row, which makes 301 the missing story in the tests below.
        Registered<CStoryTable>(test::TableText(eSto_BgPic + 1).Row({{eSto_id, "300"}}));
    }
    SceneAnimationLogicInterface game;
};

TEST_F(SceneAnimationInterfaceTest, ACreatureIsMadeOnceTurnedThenPlacedOnTheGround) {
    const auto q = platform::Quaternion::Euler(0.0f, 90.0f, 0.0f);
    game.CreateCreature(5, 300, eSIT_Dyn, {3.0f, 50.0f, 7.0f}, q, 70000, false);
    const auto item = GameSceneItemMgr::Get(5);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->m_nStoryID, 300);
    // 70000 does not fit in 16 bits and wraps to 4464, the value the item is expected to hold.
    EXPECT_EQ(item->m_nMoveSpeedLevel, 70000 - 65536) << "the level is kept in 16 bits";
    EXPECT_NEAR(item->GetPos().x, 3.0f, 1e-5f);
    EXPECT_NEAR(item->GetPos().z, 7.0f, 1e-5f);
    EXPECT_NE(item->GetPos().y, 50.0f) << "the height is the ground's, not the clip's";
    const auto turned = item->GetRotate();
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_NEAR(std::abs(platform::Quaternion::Dot(turned, q)), 1.0f, 1e-5f);
    EXPECT_FALSE(item->IsHide());

    // The same number again reuses the item; hidden this time.
    game.CreateCreature(5, 300, eSIT_Dyn, {9.0f, 0.0f, 9.0f}, q, 600, true);
    // The second call gave other coordinates and the hidden flag, yet there is still one item and
    // the pointer is the same, so the flag was applied to the existing item.
    EXPECT_EQ(GameSceneItemMgr::Count(), 1);
    EXPECT_EQ(GameSceneItemMgr::Get(5), item);
    EXPECT_TRUE(item->IsHide());
    // Without a story row nothing is made.
    game.CreateCreature(6, 301, eSIT_Dyn, {}, q, 600, false);
    EXPECT_EQ(GameSceneItemMgr::Get(6), nullptr);
}

TEST_F(SceneAnimationInterfaceTest, AnimationsShowTheItemAndBornOrNoCountQueueNothing) {
    // Made hidden, so that each call below shows whether it makes the item visible.
    game.CreateCreature(5, 300, eSIT_Dyn, {}, platform::Quaternion::identity, 600, true);
    const auto item = GameSceneItemMgr::Get(5);
    ASSERT_NE(item, nullptr);
    game.PlayAnimation(5, "wave", 0, -1);
    EXPECT_TRUE(item->IsHide()) << "a count of 0 does nothing at all";
    // The mixed case shows that the name is matched without regard to case.
    game.PlayAnimation(5, "BoRn", 1, -1);
    EXPECT_FALSE(item->IsHide());
    EXPECT_EQ(item->m_pRepeat_Anim, nullptr) << "born only shows the item";

    // The count and the effect number are stored on the item beside the action. The action itself
    // has the wrap mode Once, so the repetition rests on the count of 3 and not on a looping clip.
    game.PlayAnimation(5, "wave", 3, 44);
    ASSERT_NE(item->m_pRepeat_Anim, nullptr);
    EXPECT_EQ(item->m_pRepeat_Anim->m_strFull, "wave");
    EXPECT_EQ(item->m_pRepeat_Anim->eType, EAT_full);
    EXPECT_EQ(item->m_pRepeat_Anim->eMode, platform::WrapMode::Once);
    EXPECT_FLOAT_EQ(item->m_pRepeat_Anim->crosstime, 0.2f);
    EXPECT_EQ(item->m_nRepeat_PlayCnt, 3);
    EXPECT_EQ(item->m_nRepeat_EffectID, 44);

    // Destroying only marks the item. The pointer taken earlier still refers to it, which allows
    // the mark to be read here.
    game.DestoryCreature(5);
    EXPECT_TRUE(item->Killed()) << "the registry removes it at its next pass";
    game.PlayAnimation(77, "wave", 1, -1);  // no such item: nothing
}

TEST_F(SceneAnimationInterfaceTest, TheNamePlateFollowsTheStoryRows) {
    // The missing row is tried first, while the field is still 0, so any change would come from
    // this call. A talk number of 0 stands for no plate, as the hiding below confirms.
    game.ShowNamePlate(301);
    EXPECT_EQ(game.m_nNamePlate_TalkID, 0) << "no row";
    game.ShowNamePlate(300);
    EXPECT_EQ(game.m_nNamePlate_TalkID, 300);
    game.HideNamePlate();
    EXPECT_EQ(game.m_nNamePlate_TalkID, 0);
}

}  // namespace
}  // namespace tolvane
