/*
 * Checks who may pick up a dropped item, when an item near the main role is picked by itself,
 * which model a box loads, and what Destroy releases. Drop enters an item in GameDropItemMgr, and
 * Update then measures it against the role in GameMain::m_GameMainPlayer. An automatic pick shows
 * twice: the id leaves the drop table and m_bSend turns true. Later updates clear m_bSend once the
 * role is out of range. Tests of picking rights and of models build a CItem directly, without the
 * drop table.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

#include "creatures/CItem.h"
#include "frame/GameLaunch.h"
#include "platform/Animation.h"
#include "settings/CommonXML.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/CreatureTestKit.h"
#include "world/GameDropItemMgr.h"
#include "world/GameItemMgr.h"
#include "world/GameLogicManager.h"
#include "world/SceneItemPoint.h"

namespace tolvane {
namespace {

using platform::Vector3;
using test::CapturedLog;

// A main role that the test may let die.
class MortalRole : public CMainRole {
public:
    using CMainRole::CMainRole;
    bool IsDied() const override { return died; }
    // Lets a test switch the role between dead and alive from one Update to the next.
    bool died = false;
};

// Dropped items near a main role standing at the origin; every item is in
// the drop table and the item registry.
class ItemTest : public test::CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        role = std::make_shared<MortalRole>(1);
        role->SetPos(Vector3{0.0f, 0.0f, 0.0f});
        GameMain::m_GameMainPlayer = role;
    }

    // By default the item has no protect time and is open to everyone, so a role within reach
    // picks it on the first Update.
    static std::shared_ptr<CItem> Drop(uint64_t uId, float x, float z, float fProtect = 0.0f, uint64_t owner = 0,
                                       bool bSingle = false) {
        return GameDropItemMgr::GetInstance().AddDropItem(uId, 801, 1, x, z, owner, bSingle, fProtect, 1, 1);
    }
    // Absence from the drop table counts as picked, so this means something only for an id that
    // was dropped before.
    static bool Picked(uint64_t uId) { return !GameDropItemMgr::GetInstance().Contains(uId); }
    // The point is tied to an item only by the equal id, so uId must be the id given to Drop.
    static void MakeBossDropPoint(uint64_t uId) {
        auto point = std::make_shared<SceneItemPoint>();
        point->m_uOnlyID = uId;
        GameLogicManager::GetInstance().m_DicBossDropItemPoint.push_back(point);
    }

    std::shared_ptr<MortalRole> role;
};

TEST_F(ItemTest, OnlyTheOwnerMayPickASingleOwnerItem) {
    // No class carries a database id, the main role included: it answers -1,
    // so the owner's low 32 bits must read -1.
    ASSERT_EQ(role->GetDBid(), -1);
    // Only the low 32 bits of the owner are compared, and only when bSingle is set.
    // 0x12345678FFFFFFFF ends in FFFFFFFF, which reads as -1 and matches the role;
    // 0xFFFFFFFF00000000 ends in zeros and fails. Without bSingle an owner of 5 makes no
    // difference.
    struct Case {
        bool bSingle;
        uint64_t owner;
        ePickItemResult eExpected;
    } cases[] = {
        {true, 0xFFFFFFFFull, PIR_Success},
        {true, 0x12345678FFFFFFFFull, PIR_Success},  // the high bits do not count
        {true, 0xFFFFFFFEull, PIR_Fail},
        {true, 0ull, PIR_Fail},
        {true, 0xFFFFFFFF00000000ull, PIR_Fail},
        {false, 5ull, PIR_Success},
        {false, 0xFFFFFFFFull, PIR_Success},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bSingle << " " << std::hex << c.owner);
        CItem item(9, 801, 1, c.owner, c.bSingle, 0.0f, 1, 1);
        EXPECT_EQ(item.IsCanPick(), c.eExpected);
    }
    // A single-owner item has nobody to compare with now and is refused, while an open item never
    // needs the role and still passes.
    GameMain::m_GameMainPlayer.reset();
    EXPECT_EQ(CItem(9, 801, 1, 0xFFFFFFFFull, true, 0.0f, 1, 1).IsCanPick(), PIR_Fail) << "no main role";
    EXPECT_EQ(CItem(9, 801, 1, 5, false, 0.0f, 1, 1).IsCanPick(), PIR_Success);
}

TEST_F(ItemTest, AProtectedItemIsNotPickedAutomaticallyBeforeItsTimeEvenUnderTheRole) {
    auto item = Drop(20, 0.5f, 0.0f, 5.0f);
    ASSERT_TRUE(item);
    // Nine updates run from 0.5 s to 4.5 s. The item lies 0.5 from the role, well inside the pick
    // distance, so only the protect time holds it back.
    for (int frame = 1; frame < 10; ++frame) {
        item->Update(frame * 0.5f, 0.5f);
        ASSERT_FALSE(Picked(20)) << "at " << frame * 0.5f << " s";
    }
    // The time now equals the protect time of 5 s, and the pick is due at that very moment. Steps
    // of 0.5 are exact in floating point, so rounding cannot shift the limit.
    item->Update(5.0f, 0.5f);
    EXPECT_TRUE(Picked(20));
    EXPECT_TRUE(item->m_bSend);
}

TEST_F(ItemTest, ADeadMainRoleNeitherPicksNorResetsThePick) {
    auto item = Drop(21, 0.5f, 0.0f);
    role->died = true;
    item->Update(0.1f, 0.1f);
    EXPECT_FALSE(Picked(21));
    // The flag is set by hand and the role moved 49.5 away, where a living role would clear it. It
    // must survive, because a dead role skips the whole range check.
    item->m_bSend = true;
    role->SetPos(Vector3{50.0f, 0.0f, 0.0f});
    item->Update(0.2f, 0.1f);
    EXPECT_TRUE(item->m_bSend);
    role->died = false;
    item->Update(0.3f, 0.1f);
    EXPECT_FALSE(item->m_bSend) << "out of range once the role lives";
}

TEST_F(ItemTest, ABossDropBoxUsesRadiusOneOnItsFirstCheckAfterAPick) {
    // The role stands 1.5 from the item: inside the pick distance (2), outside 1.
    for (const bool bBoss : {false, true}) {
        SCOPED_TRACE(bBoss ? "boss drop point" : "plain item");
        const uint64_t uId = bBoss ? 31 : 30;
        auto item = Drop(uId, 1.5f, 0.0f);
        // The point must be registered before the first Update, so that it is already known when
        // the pick and the check after it happen.
        if (bBoss) MakeBossDropPoint(uId);
        item->Update(0.1f, 0.1f);
        ASSERT_TRUE(item->m_bSend) << "picked at 1.5";
        // The distance is still 1.5. The plain item compares it with 2 and keeps the flag; the
        // boss item compares it with 1, this once, and clears it.
        item->Update(0.2f, 0.1f);
        EXPECT_EQ(item->m_bSend, !bBoss) << "first check after the pick";
        // The boss pass has just lost the flag, so it is set again to show that the small radius
        // is not used a second time.
        item->m_bSend = true;
        item->Update(0.3f, 0.1f);
        EXPECT_TRUE(item->m_bSend) << "later checks use the pick distance";
        role->SetPos(Vector3{-0.6f, 0.0f, 0.0f});  // 2.1 away
        item->Update(0.4f, 0.1f);
        EXPECT_FALSE(item->m_bSend);
        // Back to the origin for the second pass, whose item would otherwise lie 2.1 away and not
        // be picked.
        role->SetPos(Vector3{0.0f, 0.0f, 0.0f});
    }
}

TEST_F(ItemTest, AnItemWithoutRowOrResourceLogsAndMakesNoModel) {
    CapturedLog log;
    // Item 4321 has no table row, so the call stops at the lookup and logs the id.
    CItem unknown(40, 4321, 1, 0, false, 0.0f, 1, 1);
    EXPECT_FALSE(unknown.InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains("Can not found item base info ID:4321"));
    EXPECT_FALSE(unknown.GetEntity());

    // A box takes its model from CommonXML, so a zero resource id there makes it fail, and the log
    // names the item rather than the resource.
    CommonXML::Instance().m_nSceneBoxResID = 0;
    auto box = std::make_shared<CItem>(41, 777, 1, 0, false, 0.0f, 1, 1);
    box->m_bBox = true;
    EXPECT_FALSE(box->InitConfigureAndChangeModel());
    EXPECT_TRUE(log.Contains("错误的资源ID,itemID=777"));
    EXPECT_FALSE(box->GetEntity());
}

TEST_F(ItemTest, ABoxGetsItsBoxModelMarkedAsTheItemsAndNoHeadUpDisplay) {
    // Both boxes have the same item id, so the model depends on m_bBossDropBox alone: 165 without
    // it, 155 with it.
    struct Case {
        bool bBoss, bDig;
        uint32_t uResID;
    } cases[] = {{false, false, 165}, {true, false, 155}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.uResID);
        auto box = std::make_shared<CItem>(42, 777, 1, 0, false, 0.0f, 1, 1);
        box->m_bBox = true;
        box->m_bBossDropBox = c.bBoss;
        ASSERT_TRUE(box->InitConfigureAndChangeModel());
        DynamicEntity* body = box->GetEntity();
        ASSERT_NE(body, nullptr);
        const auto& info = body->GetEntityBaseInfo();
        EXPECT_EQ(info->m_nResID, c.uResID);
        EXPECT_EQ(info->m_eResType, eRT_Bone);
        EXPECT_EQ(info->ilayer, 9);
        EXPECT_FALSE(info->m_bStatic);
        // The body carries its owner's id as text, here "42", which leads from a model back to its
        // item.
        const std::string* mark = body->GetUserString("LogicModelID");
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(*mark, "42");
        EXPECT_EQ(box->m_NameModule, nullptr);
        // The pushed command may still be waiting or may already be the current state. Either is
        // accepted, as long as it is Auto.
        EXPECT_EQ(box->GetPendingCommand() == StateID_Null ? box->GetCurStateID() : box->GetPendingCommand(),
                  StateID_Auto);
        box->Destroy();
    }
}

TEST_F(ItemTest, TheFirstStepAfterLoadingPlaysTheBornAnimationInsteadOfTheModelsOwn) {
    auto item = std::make_shared<CItem>(50, 801, 1, 0, false, 0.0f, 1, 1);
    // The component is added to the template first, so the model made from it on the next line has
    // one to switch off.
    Template("mdl_chest").AddComponent<platform::Animation>();
    item->m_ent = Model("mdl_chest");
    // With an argument this sets the first-entry flag; without one, as below, it reads it.
    item->FristEnterScene(true);
    // The step uses up the flag, turns off the model's automatic playing so that it cannot run
    // over the born animation, and asks for Born in place of Auto.
    item->AutoExecuteAI(StateID_Auto, 0.0f, 0.1f);
    EXPECT_FALSE(item->FristEnterScene());
    const auto* animation = item->GetEntity()->GetObject()->GetComponent<platform::Animation>();
    ASSERT_NE(animation, nullptr);
    EXPECT_FALSE(animation->playAutomatically);
    EXPECT_EQ(item->GetPendingCommand() == StateID_Null ? item->GetCurStateID() : item->GetPendingCommand(),
              StateID_Born);

    // With neither the flag nor a model, the same step goes straight to Stand.
    auto plain = std::make_shared<CItem>(51, 801, 1, 0, false, 0.0f, 1, 1);
    plain->AutoExecuteAI(StateID_Auto, 0.0f, 0.1f);
    EXPECT_EQ(plain->GetCurStateID(), StateID_Stand);
}

TEST_F(ItemTest, TheRolesTargetGetsAMarkerAndLosesItWithTheTarget) {
    // The marker's resource id is a static value, so it is pointed at an effect model this test
    // has registered.
    ShowId::Mouse_Show_Target_Effect = AddModel("fx_target", eRT_Effect);
    // About 14.1 from the role, so the updates below cannot pick the item and remove it.
    auto item = Drop(60, 10.0f, 10.0f);
    role->SetTarget(item);
    item->Update(0.1f, 0.1f);
    EffectEntity* marker = item->m_showTargetEnt.get();
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->GetEntityBaseInfo()->m_nResID, ShowId::Mouse_Show_Target_Effect);
    // The handle is remembered because an equal one after the second Update proves that the marker
    // was kept, not made anew.
    const uint32_t uMarker = item->m_showTargetEnt.handle();
    item->Update(0.2f, 0.1f);
    EXPECT_EQ(item->m_showTargetEnt.handle(), uMarker) << "one marker";
    role->SetTarget(nullptr);
    item->Update(0.3f, 0.1f);
    EXPECT_FALSE(item->m_showTargetEnt);
}

TEST_F(ItemTest, DestroyReleasesTheModelsButKeepsTheState) {
    auto item = Drop(70, 10.0f, 10.0f);
    item->m_ent = Model("mdl_chest");
    item->PushCommand(StateID_Stand);
    ASSERT_NE(item->m_curState, nullptr);
    // The handle is taken before Destroy, since the item gives no entity afterwards. Looking it up
    // then shows that the entity itself is gone, not merely unlinked from the item.
    const uint32_t uBody = item->GetEntityHandle();
    item->Destroy();
    EXPECT_FALSE(item->GetEntity());
    EXPECT_EQ(EntityManager::GetEntity(uBody, false), nullptr);
    EXPECT_NE(item->m_curState, nullptr) << "the base teardown, which clears the state, is not run";
}

}  // namespace
}  // namespace tolvane
