/*
 * Follows the main role's timed buffs from the altar buff table to the bonuses they give, the
 * effect they bind and the pictures shown over the head. The fixture fixes the server clock at a
 * known second and builds a small buff table and a name display, and the tests age a buff by
 * moving its start time back or by running frames. Running statuses are held one per class, which
 * is why the helpers look them up by class while the status list gives buff ids. Some tests work
 * on the status object directly; those about the display, the sight or the regular expiry check go
 * through the role, which ties these together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/CharRecords.h"
#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "creatures/UISceneCreatureNameCtrl.h"
#include "frame/GameModules.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapMessages.h"
#include "net/JasonMsgProcess.h"
#include "platform/UISpriteAnimation.h"
#include "player/CMainRoleStatus.h"
#include "player/CServerTime.h"
#include "scene/EffectObject.h"
#include "scene/EntityManager.h"
#include "settings/CommonXML.h"
#include "tables/CActivityTables.h"
#include "tables/CDiamondTable.h"
#include "tables/CEffectTable.h"
#include "testsupport/game/HUDWindow.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameEffectMgr.h"

namespace tolvane {
namespace {

using P = CAltarBuffTable;

class CMainRoleStatusTest : public test::MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        // The clock is fixed so that start times and remaining seconds can be compared exactly.
        // The assert also pins down how the text is read: 741448148 is 13:49:08 UTC, so 21:49:08
        // is taken as a time eight hours ahead of UTC.
        CServerTime::Instance().SetServerTime("Wed Jun 30 21:49:08 1993");
        ASSERT_EQ(Now(), 741448148);
        test::TableText text(P::eAlt_Quality + 1);
        // Adds one buff row. The extra cells are taken by value, so the common columns can be
        // filled into the copy. Name and icon are built from the id, which is why later checks
        // expect buff101 or icon101.
        const auto row = [&text](int32_t nID, int32_t nClass, int32_t nKeep, test::TableText::Cells extra) {
            extra[P::eAlt_ID] = std::to_string(nID);
            extra[P::eAlt_Name] = "buff" + std::to_string(nID);
            extra[P::eAlt_IconName] = "icon" + std::to_string(nID);
            extra[P::eAlt_ClassIndex] = std::to_string(nClass);
            extra[P::eAlt_KeepTimeOfStatus] = std::to_string(nKeep);
            text.Row(extra);
        };
        // 101 and 102 share class 1, so only one of them can run at a time. 102 ties its attack
        // bonus to attack class 2, while 101 names no attack class.
        row(101, 1, 600, {{P::eAlt_MoveSpeed, "1.5"}, {P::eAlt_AllAtt, "10"}, {P::eAlt_EffectID, "77"}});
        row(102, 1, 300, {{P::eAlt_FightSpeed, "5"}, {P::eAlt_AllAtt, "20"}, {P::eAlt_AllAttackClass, "2"}});
        // The one row with a replaceable time and with the save mark; the renewal and saving tests
        // depend on both.
        row(201, 2, 100, {{P::eAlt_CanReplacableMinTime, "60"}, {P::eAlt_Save, "True"}});
        row(301, 3, 50,
            {{P::eAlt_MoveSpeed, "1"},
             {P::eAlt_FightSpeed, "2"},
             {P::eAlt_AllCDTime, "0.5"},
             {P::eAlt_SeeView, "3"},
             {P::eAlt_ExpMut, "0.25"},
             {P::eAlt_LiLianMut, "0.5"},
             {P::eAlt_AllAtt, "4"},
             {P::eAlt_AllDef, "5"},
             {P::eAlt_AllHP, "6"},
             {P::eAlt_AllCrit, "7"}});
        // A keep time of 0 means that the buff does not run out.
        row(401, 4, 0, {});
        // Buffs 501 to 506 get the classes 11 to 16, so none replaces another and all six can run
        // side by side.
        for (int32_t n = 0; n < 6; ++n) row(501 + n, 11 + n, 100, {});
        Registered<CAltarBuffTable>(text);
        // The effect of buff 101; effects live in entities.
        EntityManager::Init();
        Registered<CEffectTable>(test::TableText(CEffectTable::eEff_moodsoundid + 1)
                                     .Row({{CEffectTable::eEff_ID, "77"}, {CEffectTable::eEff_EffectDesc, "fx_buff"}}));
        // The role's name display, a copy of the head-up window's template.
        test::InstallHUDWindow();
        // The display is copied from the window's template, so the window must be installed before
        // this call.
        role->_InitNameModule();
        ASSERT_NE(Hud(), nullptr);
    }

    static int64_t Now() { return CServerTime::Instance().GetNowTime(false); }
    BiologyHUDLogic* Hud() const { return role->GetCreatureTitleModule().get(); }
    UISceneCreatureNameCtrl& Plate() const { return *Hud()->m_BiologyUI.NameCtrl(); }
    // The status picture of that slot: its sprite, or "" when it is hidden.
    std::string Picture(std::size_t i) const {
        const WidgetRef& slot = Plate().m_pic_status.at(i);
        return IsWidgetActive(slot) ? WidgetOf<platform::UISprite>(slot)->spriteName : std::string();
    }
    bool NameShown() const { return Plate().NameParentShown(); }
    CMainRoleStatus& Status() { return role->GetMainRoleStatus(); }
    // Looks the status up by class and gives null when nothing of that class runs. The pointer is
    // shared with the role's own table, so a write through it changes the running status.
    std::shared_ptr<CMRStatusInfo> Running(int32_t nClass) {
        std::shared_ptr<CMRStatusInfo> status;
        Status().m_dicBuffer.TryGetValue(nClass, status);
        return status;
    }
    // Moves the running status of that class so that nLeft seconds are left.
    void Leave(int32_t nClass, int64_t nLeft) {
        auto status = Running(nClass);
        ASSERT_NE(status, nullptr);
        // Solves "duration less elapsed time = nLeft" for the start time. For a buff of 100
        // seconds with 30 left, the start moves to 70 seconds ago; a negative nLeft puts the end
        // in the past. The duration itself stays as it was.
        status->dwRealStartTime = Now() - (status->nActualTime - nLeft);
    }
};

TEST_F(CMainRoleStatusTest, ASecondBuffOfTheSameClassReplacesTheFirst) {
    ASSERT_TRUE(Status().ApplyStatus(101));
    EXPECT_FLOAT_EQ(role->GetBufferMoveSpeedChange(), 1.5f);
    ASSERT_TRUE(Status().ApplyStatus(102));

    EXPECT_EQ(Status().GetStatusList(), std::vector<int32_t>{102});
    EXPECT_EQ(Status().GetStatusNumber(), 1);
    EXPECT_EQ(Running(1)->nActualTime, 300);
    EXPECT_FLOAT_EQ(role->GetBufferMoveSpeedChange(), 0.0f) << "the first buff's bonuses are gone";
    EXPECT_EQ(role->GetBufferFightSpeedChange(), 5);
    EXPECT_FLOAT_EQ(role->GetBufferAttackChange(0), 0.0f) << "a class-2 attack bonus is not an every-class one";
    EXPECT_FLOAT_EQ(role->GetBufferAttackChange(2), 20.0f);
    // An unknown buff id and a null status are both refused through the result.
    EXPECT_FALSE(Status().ApplyStatus(999));
    EXPECT_FALSE(Status().ApplyStatus(nullptr));
}

TEST_F(CMainRoleStatusTest, TheSameBuffRenewsOnlyInsideItsReplaceableTime) {
    struct Case {
        int64_t nLeft;
        bool bCanAdd;
        int32_t nNewDuration;
    };
    // Keep time 100 s, replaceable time 60 s.
    const Case cases[] = {{30, true, 130}, {60, true, 100}, {61, false, 100}, {0, true, 100}, {-5, true, 100}};
    // With 30 seconds left the rest is carried over, 100 + 30 = 130. At 60, the limit itself, the
    // buff may still be added but gets a plain 100, and at 0 or -5 there is nothing to carry.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nLeft);
        Status().ClearAllStatus();
        ASSERT_TRUE(Status().ApplyStatus(201));
        Leave(2, c.nLeft);
        EXPECT_EQ(Status().CanAddStatus(201), c.bCanAdd);
        // Applying succeeds even with 61 seconds left, where CanAddStatus said no. The two are
        // separate, so a caller that wants the limit kept has to ask first.
        ASSERT_TRUE(Status().ApplyStatus(201));
        EXPECT_EQ(Running(2)->nActualTime, c.nNewDuration);
        EXPECT_EQ(Running(2)->dwRealStartTime, Now());
        EXPECT_EQ(Status().GetStatusList(), std::vector<int32_t>{201});
    }
    // Without a replaceable time the same buff always starts afresh.
    ASSERT_TRUE(Status().ApplyStatus(101));
    // Ten seconds are left here, yet the new duration is 600 and not 610: without a replaceable
    // time nothing is carried over.
    Leave(1, 10);
    EXPECT_TRUE(Status().CanAddStatus(101));
    ASSERT_TRUE(Status().ApplyStatus(101));
    EXPECT_EQ(Running(1)->nActualTime, 600);
    EXPECT_FALSE(Status().CanAddStatus(999));
}

TEST_F(CMainRoleStatusTest, AnEndlessMapBuffStacksItsFightValuesWithTheServerCount) {
    CMRStatusInfo server;
    server.nStatusID = 301;
    server.nActualTime = 50;
    server.dwRealStartTime = Now();
    server.nCount = 2;
    for (const bool bEndless : {false, true}) {
        SCOPED_TRACE(bEndless);
        // The buff id is the value of this entry, not its key. Having it in the map is the only
        // difference between the two passes.
        if (bEndless) role->GetCharInfo().m_masterinfo->m_pWuLiangDataInfo.m_mapBuff.Set(7, 301);
        Status().ClearAllStatus();
        ASSERT_TRUE(Status().ApplyStatus(&server));
        // The factor is one plus the server's count, 1 + 2 = 3, so an attack bonus of 4 becomes
        // 12. Outside the endless map the same count of 2 has no effect.
        const float m = bEndless ? 3.0f : 1.0f;
        EXPECT_FLOAT_EQ(role->GetBufferAttackChange(0), 4.0f * m);
        EXPECT_FLOAT_EQ(role->GetBufferDefendChange(), 5.0f * m);
        EXPECT_FLOAT_EQ(role->GetBufferHPChange(), 6.0f * m);
        EXPECT_FLOAT_EQ(role->GetBufferCritChange(), 7.0f * m);
        EXPECT_FLOAT_EQ(role->GetBufferLiLianMutChange(), 0.5f * m);
        // From here on the values stay single in both passes: speeds, cooldown, sight and
        // experience do not stack.
        EXPECT_FLOAT_EQ(role->GetBufferMoveSpeedChange(), 1.0f);
        EXPECT_EQ(role->GetBufferFightSpeedChange(), 2);
        EXPECT_FLOAT_EQ(role->GetBufferCDTimeChange(), 0.5f);
        EXPECT_FLOAT_EQ(role->GetBufferView(), 3.0f);
        EXPECT_FLOAT_EQ(role->GetBufferExpMutChange(), 0.25f);
    }
}

TEST_F(CMainRoleStatusTest, RunOutStatusesLeaveByServerTimeOrRunTimeAndDropTheirSavedCopy) {
    ASSERT_TRUE(Status().ApplyStatus(401));
    ASSERT_TRUE(Status().ApplyStatus(201));
    // The saved copy is put in by hand so that its removal along with the run-out status can be
    // seen.
    role->AddMainRoleStatus(*Running(2));
    ASSERT_TRUE(role->IsHaveMainRoleStatus(201));
    // So long a run would end any timed status, which leaves the duration of 0 as the reason why
    // 401 survives.
    Running(4)->dwRealStartTime = Now() - 1000000;

    // The list is added to and not emptied by CheckStatusClear, so at the end it holds 201 twice,
    // once for each expiry.
    std::vector<int32_t> killed;
    Leave(2, 1);
    EXPECT_FALSE(Status().CheckStatusClear(killed));
    Leave(2, 0);
    EXPECT_TRUE(Status().CheckStatusClear(killed));
    EXPECT_EQ(killed, std::vector<int32_t>{201});
    EXPECT_EQ(Status().GetStatusList(), std::vector<int32_t>{401}) << "a duration of 0 never runs out";
    EXPECT_FALSE(role->IsHaveMainRoleStatus(201));

    // Frame time alone also ends a status, even while the server clock stands.
    ASSERT_TRUE(Status().ApplyStatus(201));
    // 99.5 seconds fall short of the 100; the further 0.5 reaches it exactly, and that is enough
    // to end the status.
    Status().Update(0.0f, 99.5f);
    EXPECT_FALSE(Status().CheckStatusClear(killed));
    Status().Update(0.0f, 0.5f);
    EXPECT_TRUE(Status().CheckStatusClear(killed));
    EXPECT_EQ(killed, (std::vector<int32_t>{201, 201}));
}

TEST_F(CMainRoleStatusTest, TheRoleChecksExpiryEveryQuarterSecondOfFrames) {
    role->AddBuffer(201);
    Leave(2, 0);
    // The buff has already run out, but it stays until the role's next check. After 0.2 seconds of
    // frames it is still there; the third frame brings the sum to 0.3, past the quarter second,
    // and the status goes together with the name and pictures.
    role->Update(0.0f, 0.1f);
    role->Update(0.0f, 0.1f);
    EXPECT_EQ(Status().GetStatusNumber(), 1);
    role->Update(0.0f, 0.1f);
    EXPECT_EQ(Status().GetStatusNumber(), 0);
    EXPECT_FALSE(NameShown());
    EXPECT_FALSE(Plate().IsShowStatus());
}

// Frames that ran ahead of the server clock (a stalled device, a slow
// frame) are not held against a buff: the server's time answer counts its
// run time again from its start.
TEST_F(CMainRoleStatusTest, TheServerTimeAnswerCountsTheBuffsRunTimeFromItsStart) {
    InstallGameModules();
    role->AddBuffer(201);  // 100 seconds
    // 360 frames of 0.25 make 90 seconds, all while the server clock stands still, so by frame
    // time the buff has 10 seconds left.
    for (int i = 0; i < 90 * 4; ++i) role->Update(0.0f, 0.25f);
    ASSERT_EQ(Status().GetStatusNumber(), 1);
    Msg_S_C_ServerTime time;
    time.m_sMsgHead.m_stMsgType = 1003;
    time.strTime = "Wed Jun 30 21:49:18 1993";  // ten seconds after the buff began
    time.lServerTime = 1;
    ASSERT_TRUE(JasonMsgProcess::GetInstance().ProcessJasonMsg(time));
    // The answer sets the run time back from 90 to 10 seconds, and these 20 bring it to 30.
    // Without that correction the sum would be 110 and the buff would be gone.
    for (int i = 0; i < 20 * 4; ++i) role->Update(0.0f, 0.25f);
    EXPECT_EQ(Status().GetStatusList(), std::vector<int32_t>{201}) << "30 of its 100 seconds have run";
    EXPECT_EQ(Picture(0), "icon201");
}

// The sight follows the buffs: wider while a view buff runs, back when it
// runs out, without waiting for the next map.
TEST_F(CMainRoleStatusTest, AViewBuffWidensTheSightUntilItRunsOut) {
    CommonXML::Instance().m_dicAttr.Set(eCharAttr_View, {8.0f, 10.0f});
    const auto view = [this] { return FloatAttr(eCharAttr_View); };
    role->AddBuffer(301);  // view 3, 50 seconds
    EXPECT_FLOAT_EQ(view(), 10.0f) << "8 and 3, capped at 10";
    CommonXML::Instance().m_dicAttr.Set(eCharAttr_View, {6.0f, 10.0f});
    // Adding the buff again works the sight out from the new base, 6 + 3 = 9. A second helping of
    // the old bonus would have hit the limit of 10.
    role->AddBuffer(301);
    EXPECT_FLOAT_EQ(view(), 9.0f);
    Leave(3, 0);
    role->Update(0.0f, 0.25f);
    ASSERT_EQ(Status().GetStatusNumber(), 0);
    EXPECT_FLOAT_EQ(view(), 6.0f) << "the run-out buff's sight is gone";
}

TEST_F(CMainRoleStatusTest, AddingABuffTipsItsNameBindsItsEffectAndShowsItsPictureOverTheHead) {
    LoadStrings({{eRoleText::GetBuffer, "获得状态:"}});
    // Name and pictures start hidden, so that adding the buff has to bring them back.
    Hud()->IsShowName(false);
    Hud()->HideStatus(true);
    role->AddBuffer(101);
    EXPECT_EQ(MessageTipsLogic::LastTips(), "获得状态:buff101");
    // The set holds keys into the effect manager, not the effects themselves. Its size is asserted
    // first because begin() of an empty set must not be dereferenced.
    ASSERT_EQ(role->m_setBindEffect.size(), 1u);
    const auto effect = GameEffectMgr::GetInstance().GetEffect(*role->m_setBindEffect.begin());
    ASSERT_NE(std::dynamic_pointer_cast<BindEffectObject>(effect), nullptr);
    EXPECT_EQ(effect->GetName(), "fx_buff");
    EXPECT_TRUE(Hud()->IsNameVisible());
    EXPECT_TRUE(NameShown());
    EXPECT_TRUE(Plate().IsShowStatus());
    EXPECT_EQ(Picture(0), "icon101");
    for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(Picture(i), "") << i;

    // A buff without an effect binds nothing more.
    role->AddBuffer(501);
    EXPECT_EQ(role->m_setBindEffect.size(), 1u);
}

TEST_F(CMainRoleStatusTest, EachStatusFillsItsSlotAndAShortListEmptiesTheSlotsAfterIt) {
    for (int32_t n = 1; n < 6; ++n) role->AddBuffer(500 + n);
    // The display has four slots; the fifth status and on have none.
    ASSERT_EQ(Plate().m_pic_status.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Picture(i), "icon50" + std::to_string(i + 1)) << i;

    // A first page of two statuses: slots 2 and 3 are emptied.
    std::vector<CMRStatusInfo> page(2);
    for (int32_t n = 0; n < 2; ++n) {
        page[n].nStatusID = 505 + n;
        page[n].nActualTime = 100;
        page[n].dwRealStartTime = Now();
    }
    // Page 0 starts the list afresh, so the five statuses from before are gone, not merged with
    // these two.
    role->InitBufferList(&page, 0);
    EXPECT_EQ(Status().GetStatusList(), (std::vector<int32_t>{505, 506}));
    const std::vector<std::string> shown = {Picture(0), Picture(1), Picture(2), Picture(3)};
    EXPECT_EQ(shown, (std::vector<std::string>{"icon505", "icon506", "", ""}));
    // Picture() gives an empty name for a hidden slot as well, so the sprite has to be read
    // directly here.
    EXPECT_EQ(WidgetOf<platform::UISprite>(Plate().m_pic_status[2])->spriteName, "") << "emptied, not only hidden";
    // A later page adds to them.
    std::vector<CMRStatusInfo> more(1);
    more[0].nStatusID = 401;
    role->InitBufferList(&more, 1);
    EXPECT_EQ(Status().GetStatusNumber(), 3);
    EXPECT_EQ(Picture(2), "icon401");
    // An empty first page hides the name and the pictures.
    role->InitBufferList(nullptr, 0);
    EXPECT_EQ(Status().GetStatusNumber(), 0);
    EXPECT_FALSE(NameShown());
    EXPECT_FALSE(Plate().IsShowStatus());
}

TEST_F(CMainRoleStatusTest, TheTournamentTopOneShowsItsTitleEffectInsteadOfAPicture) {
    CommonXML::Instance().m_sTournCfg.nTopOneBuffID = 401;
    CommonXML::Instance().m_sTournCfg.strEffectName = "fx_champion";
    const auto title = [this] { return WidgetOf<platform::UITextureAnimation>(Plate().m_texture_repute); };
    // The tournament switched off: the display is left as it is.
    role->AddBuffer(401);
    Hud()->HideTitle(true);
    role->CheckShowTournTopOneEffect();
    EXPECT_FALSE(IsWidgetActive(Plate().m_frame_repute));
    EXPECT_EQ(title()->strResName, "");

    role->SetIsOpenTourn(true);
    role->AddBuffer(501);
    EXPECT_EQ(Status().GetStatusList(), (std::vector<int32_t>{401, 501}));
    // The slot follows the position in the status list. The top-one buff leaves slot 0 empty, and
    // 501 is not moved up into it.
    EXPECT_EQ(Picture(0), "") << "no picture for the top one";
    EXPECT_EQ(Picture(1), "icon501");
    role->CheckShowTournTopOneEffect();
    EXPECT_TRUE(NameShown());
    EXPECT_TRUE(IsWidgetActive(Plate().m_frame_repute));
    EXPECT_EQ(title()->strResName, "fx_champion");
    EXPECT_TRUE(IsWidgetActive(Plate().m_texture_repute));
    EXPECT_TRUE(title()->enabled);

    // Without the top-one buff the name and the title hide.
    std::vector<CMRStatusInfo> page(1);
    page[0].nStatusID = 501;
    page[0].nActualTime = 100;
    page[0].dwRealStartTime = Now();
    // Buff 501 still runs afterwards, so the hiding comes from the loss of buff 401 and not from
    // an empty list.
    role->InitBufferList(&page, 0);
    EXPECT_FALSE(NameShown());
    EXPECT_FALSE(IsWidgetActive(Plate().m_frame_repute));
}

TEST_F(CMainRoleStatusTest, SavedStatusesComeBackWhenTheCharacterIsApplied) {
    auto saved = std::make_shared<CMainRoleStatusInfo>();
    saved->SetStatusID(201);
    // 80 differs from the table's 100 on purpose: it shows that the saved duration is used and not
    // the table's.
    saved->SetActualTime(80);
    saved->SetTime(Now() - 30);
    // Saved statuses are keyed by buff id, running ones by class, so 201 here is found again as
    // Running(2).
    role->GetCharInfo().m_masterinfo->m_dicMainRoleStatus.Set(201, saved);
    role->ApplyDataFile();
    ASSERT_NE(Running(2), nullptr);
    EXPECT_EQ(Running(2)->nActualTime, 80);
    EXPECT_TRUE(Running(2)->m_bNeedSave);
    // Turns the saved start time into run time: begun 30 seconds ago, the buff has run for 30.
    role->InitStatusTime();
    EXPECT_FLOAT_EQ(Running(2)->fRunRealTime, 30.0f);
    EXPECT_TRUE(NameShown());
    EXPECT_EQ(Picture(0), "icon201");
}

TEST_F(CMainRoleStatusTest, ABuffOfABoughtDiamondPackNeverRunsOut) {
    // Pack 7 grants buffs 201 and 401; its purchase counter is diamond
    // counter 3 and the number of its buffs granted so far counter 4.
    test::TableText packs(CDiamondTable::eDia_ShowQuality + 1);
    packs.Row({{CDiamondTable::eDia_ID, "7"},
               {CDiamondTable::eDia_RMB, "6"},
               {CDiamondTable::eDia_RMBES, "1"},
               {CDiamondTable::eDia_GetBuff, "401|201"},
               {CDiamondTable::eDia_BuffQuestID, "4"},
               {CDiamondTable::eDia_QuestID, "3"}});
    Registered<CDiamondTable>(packs);
    auto& counters = role->GetCharInfo().m_otherinfo->m_Data_Diamond;
    struct Case {
        int32_t nBought;
        int32_t nGranted;
        bool bStays;
    };
    // Buff 201 is the pack's second buff (position 1).
    const Case cases[] = {{0, 5, false}, {1, 1, false}, {1, 2, true}};
    // Unbought, the pack keeps nothing, whatever the granted counter says. Bought with one buff
    // granted, it covers position 0 only, which is 401; with two granted it reaches position 1,
    // and 201 stays.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nGranted);
        counters[3] = c.nBought;
        counters[4] = c.nGranted;
        Status().ClearAllStatus();
        ASSERT_TRUE(Status().ApplyStatus(201));
        // Ten seconds past its end, so only the pack can keep the buff alive.
        Leave(2, -10);
        std::vector<int32_t> killed;
        EXPECT_EQ(Status().CheckStatusClear(killed), !c.bStays);
        EXPECT_EQ(Status().GetStatusNumber(), c.bStays ? 1 : 0);
    }
}

}  // namespace
}  // namespace tolvane
