/*
 * Checks how CSceneItem replays a clip, hides and shows itself, finds its model through a story
 * row, and turns a speed level into seconds per tile. The fixture loads that row and installs a
 * clock that moves only when a test advances it, so each side of a time limit can be hit exactly.
 * Tests take an item with a ready body from Prop, or let InitConfigureAndChangeModel look the
 * model up by story id. A state is requested with PushCommand and read back after ProcessState has
 * run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "core/CsvManager.h"
#include "core/UnManagedHelper.h"
#include "creatures/CSceneItem.h"
#include "platform/Animation.h"
#include "scene/SceneManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CStoryTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeClock.h"
#include "testsupport/TableText.h"
#include "testsupport/game/CreatureTestKit.h"

namespace tolvane {
namespace {

using test::CapturedLog;

// Scene items over the loaded scene, with story row 300 (model "mdl_prop")
// and a steady clock the test moves.
class ItemSceneTest : public test::CreatureTest {
protected:
    // The tables are registered before the story table is fetched by its id, and the clip goes
    // onto the template before Prop builds a model from it.
    void SetUp() override {
        CreatureTest::SetUp();
        AllTableDefines::RegisteAllTables();
        clock = std::make_shared<test::FakeClock>();
        clock->Set(10.0);
        UnManagedHelper::SetSteadyClock(clock);
        auto& animation = Template("mdl_prop").AddComponent<platform::Animation>();
        animation.AddClip("open", 1.0f);
        using enum CStoryTable::eStoryCSV_Enum;
        test::TableText text(11);
        text.Row({{eSto_id, "300"}, {eSto_Name, "Well"}, {eSto_ResID, std::to_string(modelIds["mdl_prop"])}});
        auto* table = dynamic_cast<CStoryTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CStoryTable::kTableId));
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test here runs
        // without the story row.
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(text.LoadInto(*table));
    }
    void TearDown() override {
        // The helper holds the clock statically, so it is taken out before the next fixture
        // starts.
        UnManagedHelper::SetSteadyClock(nullptr);
        CreatureTest::TearDown();
    }

    // With bBody false the item keeps its story id but has no entity, the condition of an item
    // whose model has not arrived.
    std::shared_ptr<CSceneItem> Prop(bool bBody = true) {
        auto item = std::make_shared<CSceneItem>(8, eSIT_Bone);
        item->m_nStoryID = 300;
        if (bBody) item->m_ent = Model("mdl_prop", eBoneEntity, true, item);
        return item;
    }
    static platform::Animation* Legacy(CSceneItem& item) {
        return item.GetEntity()->GetObject()->GetComponent<platform::Animation>();
    }
    // The loaded scene's own row; the test gives it a type in place.
    static void SetSceneType(uint32_t uType) {
        const SceneManager& scenes = SceneManager::GetInstance();
        // The cast writes into the row the manager itself holds, so the type stays until the next
        // call. The pointer is dereferenced directly, so the current scene must have map data.
        const_cast<SceneData&>(*scenes.GetMapData(scenes.GetCurSceneID())).uType = uType;
    }

    std::shared_ptr<test::FakeClock> clock;
};

TEST_F(ItemSceneTest, AClipAskedThreeTimesRestartsAtTheFirstCheckAfterItStoppedThenIsForgotten) {
    auto item = Prop();
    platform::Animation* animation = Legacy(*item);
    ASSERT_NE(animation, nullptr);
    auto action = std::make_shared<AnimationAction>();
    action->m_strFull = "open";
    action->eMode = platform::WrapMode::Once;
    // The 3 is the total number of plays: after the first one the counter reads 2.
    item->SyncAction(action, 3, 77);
    auto plays = [&] { return animation->crossFades().size(); };

    item->CheckAnim();
    EXPECT_EQ(plays(), 1u);
    EXPECT_EQ(item->m_nRepeat_PlayCnt, 2);
    // Moving the fake clock does not end a clip, so the test stops it by hand to stand for its
    // end.
    animation->Stop();
    clock->Advance(0.5);
    item->CheckAnim();
    EXPECT_EQ(plays(), 1u) << "half a second since the last check";
    // 11.1 is 1.1 s after the first check but only 0.6 s after the early one, so a check that
    // comes too soon must not restart the interval.
    clock->Advance(0.6);
    item->CheckAnim();
    EXPECT_EQ(plays(), 2u);
    clock->Advance(1.5);
    // This check finds the clip running and does restart the interval: the 0.9 s and 1.1 s below
    // count from 12.6.
    item->CheckAnim();
    EXPECT_EQ(plays(), 2u) << "still playing: the check waits";
    animation->Stop();
    clock->Advance(0.9);
    item->CheckAnim();
    EXPECT_EQ(plays(), 2u) << "0.9 s since the last check";
    clock->Advance(0.2);
    item->CheckAnim();
    EXPECT_EQ(plays(), 3u);
    EXPECT_EQ(item->m_pRepeat_Anim, nullptr) << "forgotten after the third play";
    EXPECT_EQ(item->m_nRepeat_EffectID, -1);
    animation->Stop();
    // Five seconds is far past the interval, so only the forgotten action can explain why there is
    // no fourth play.
    clock->Advance(5.0);
    item->CheckAnim();
    EXPECT_EQ(plays(), 3u);
}

TEST_F(ItemSceneTest, TheRepeatWaitsForTheModel) {
    auto item = Prop(false);
    auto action = std::make_shared<AnimationAction>();
    action->m_strFull = "open";
    item->SyncAction(action, 2, 0);
    // Without a body nothing can play, and the call must not use up one of the two plays.
    item->CheckAnim();
    EXPECT_EQ(item->m_nRepeat_PlayCnt, 2);
}

TEST_F(ItemSceneTest, HidingDoesNothingInSceneTypesOneThreeAndFour) {
    for (uint32_t uType : {0u, 1u, 2u, 3u, 4u, 5u}) {
        SCOPED_TRACE(uType);
        SetSceneType(uType);
        auto item = Prop();
        item->PushCommand(StateID_Stand);
        item->ProcessState(0.0f, 0.1f);
        ASSERT_EQ(item->GetCurStateID(), StateID_Stand);
        item->SetHide(true, true);
        // These types ignore SetHide altogether, so the body must stay shown and there is no kept
        // state to bring back.
        const bool bFixed = uType == 1 || uType == 3 || uType == 4;
        EXPECT_EQ(item->IsHide(), !bFixed);
        EXPECT_EQ(test::CreatureTest::Shown(item->GetEntity()), bFixed);
        if (bFixed) continue;
        EXPECT_EQ(item->m_tempState, StateID_Stand) << "hiding keeps the state";
        // Another state is entered while hidden, so the Stand found after showing can only come
        // from m_tempState.
        item->PushCommand(StateID_Idle);
        item->ProcessState(0.1f, 0.1f);
        item->SetHide(false, true);
        EXPECT_TRUE(test::CreatureTest::Shown(item->GetEntity()));
        EXPECT_EQ(item->GetPendingCommand(), StateID_Stand) << "showing pushes the kept state";
        item->Destroy();
    }
}

TEST_F(ItemSceneTest, AnUnknownStoryWarnsWithItsIdAndMakesNoModel) {
    CapturedLog log;
    auto item = std::make_shared<CSceneItem>(9, eSIT_Dyn);
    item->m_nStoryID = 55;
    EXPECT_FALSE(item->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains("error storyid---55"));
    EXPECT_FALSE(item->GetEntity());
    EXPECT_EQ(item->GetConfigureID(), CBiology::kNoConfigureID);
}

TEST_F(ItemSceneTest, TimePerTileFollowsTheSpeedLevel) {
    // Levels of zero or less give the fixed 99.999 s, which also avoids a division by zero. Others
    // give 60000 / level milliseconds: level 3 is 20000 ms, or 20 s, and level 120 is 0.5 s.
    struct Case {
        int32_t nLevel;
        float fSeconds;
    } cases[] = {{-3, 99.999f}, {0, 99.999f}, {1, 60.0f}, {3, 20.0f}, {7, 60000.0f / 7.0f / 1000.0f}, {120, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLevel);
        CSceneItem item(1, eSIT_Bone);
        item.m_nMoveSpeedLevel = c.nLevel;
        EXPECT_FLOAT_EQ(item.CalcTimePerTile(), c.fSeconds);
    }
}

TEST_F(ItemSceneTest, ASceneItemGetsItsStoryModelNoHeadUpDisplayAndStartsInIdle) {
    auto item = std::make_shared<CSceneItem>(10, eSIT_Bone);
    item->m_nStoryID = 300;
    ASSERT_TRUE(item->InitConfigureAndChangeModel());
    DynamicEntity* body = item->GetEntity();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->GetEntityBaseInfo()->m_nResID, modelIds["mdl_prop"]);
    ASSERT_NE(body->GetUserString("LogicModelID"), nullptr);
    EXPECT_EQ(*body->GetUserString("LogicModelID"), "10");
    EXPECT_EQ(item->GetConfigureID(), 300u);
    EXPECT_EQ(item->m_NameModule, nullptr);
    EXPECT_EQ(item->GetCurStateID(), StateID_Null) << "no first command";
    // Configuring the item pushes no command, so the first step has to move it from Null to Idle.
    item->ProcessState(0.0f, 0.1f);
    EXPECT_EQ(item->GetCurStateID(), StateID_Idle);
    // The name comes from the story row, so a name set from outside must leave "Well" in place.
    item->SetName("ignored");
    EXPECT_EQ(item->GetName(), "Well");
    EXPECT_TRUE(item->IsNative());
    item->Destroy();
}

}  // namespace
}  // namespace tolvane
