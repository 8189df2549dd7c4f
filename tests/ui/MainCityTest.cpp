/*
 * Checks what the main-city screen shows and what its buttons do for a given role, settings,
 * server counters and server time. Most tests fill the tables they need, change that state, show
 * or refresh the screen, and read widgets, tips and windows back. The settings, counters, server
 * time and gift record sit in singletons that the screen reads when it is drawn, so a change has
 * to be followed by a show or a refresh. The later tests send the server's level-gift answers
 * through the message hub and run the periodic UI pass that switches the stake units between
 * training and idle.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "MainCityFixture.h"
#include "character/CWSInfo.h"
#include "character/ItemDataInfo.h"
#include "character/LogicCommon.h"
#include "character/LogicCommonNet.h"
#include "creatures/CHeroMonster.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameRandEventMgr.h"
#include "features/shops/LevelRewardData.h"
#include "messages/AdvertMessages.h"
#include "messages/MailRecords.h"
#include "player/CServerTime.h"
#include "tables/CActivityTables.h"
#include "tables/CDiamondTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "tables/CTaskPoolTables.h"
#include "ui/UIEffectCtrl.h"
#include "ui/UIUpdate.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

class MainCityTest : public MainCityFixture {
protected:
    void SetUp() override {
        MainCityFixture::SetUp();
        // The row has the id of the fixture's hero, so the screen can look up the name "Lin" for
        // it.
        Registered<CHeroTable>(Rows<CHeroTable>().Row({{CHeroTable::eHer_ID, "10"}, {CHeroTable::eHer_Name, "Lin"}}));
    }
    // Sets the top level for quality 2, the quality of the fixture's hero. With 20 that hero
    // stands at the top, with 30 there is room above.
    static void Qualities(int32_t nMaxLevel) {
        Registered<CQualityTable>(Rows<CQualityTable>().Row(
            {{CQualityTable::eQua_Quality, "2"}, {CQualityTable::eQua_HeroMaxLv, std::to_string(nMaxLevel)}}));
    }
    float Slider(const char* name) const { return main->GetUI()->Get<platform::UISlider>(name)->value; }
    // The click handlers take a game object. The tests hand them the screen's root, whichever
    // button is meant.
    platform::GameObject& Any() const { return *main->GetRootObj(); }
};

// At level 20 of 20 the experience bar is full whatever the hero holds. At level 19 it is 250 /
// 1000 = 0.25, with the need taken from the row of the next level, as level 19 has no row here.
// Energy is 50 / 200 = 0.25, while zero energy and a zero maximum both draw a full bar.
TEST_F(MainCityTest, EmptyEnergyAndTheQualitysTopLevelDrawFullBars) {
    Qualities(20);
    Registered<CExp_HeroTable>(Rows<CExp_HeroTable>()
                                   .Row({{CExp_HeroTable::eExp_Level, "20"}, {CExp_HeroTable::eExp_NeedExp, "1000"}})
                                   .Row({{CExp_HeroTable::eExp_Level, "21"}, {CExp_HeroTable::eExp_NeedExp, "1000"}}));
    hero->SetExp(250);
    struct Case {
        int32_t level;
        int64_t tp;
        int32_t tpVar;
        float exp, energy;
    };
    for (const Case& c :
         {Case{20, 0, 200, 1.0f, 1.0f}, Case{19, 50, 200, 0.25f, 0.25f}, Case{19, 50, 0, 0.25f, 1.0f}}) {
        hero->SetLevel(c.level);
        role->SetCharAttr(eCharAttr_TP, c.tp);
        CommonXML::Instance().m_nTPVar = c.tpVar;
        ShowCity();
        EXPECT_FLOAT_EQ(Slider("Slider_Exp"), c.exp) << c.level;
        EXPECT_FLOAT_EQ(Slider("Slider_JingLi"), c.energy) << c.tp << "/" << c.tpVar;
    }
    EXPECT_EQ(driver.LabelText("GameMain/Label_Name"), "Lin") << "the hero's name stands in for an empty role name";
    // The loop leaves the hero at level 19, the level of its last case.
    EXPECT_EQ(driver.LabelText("GameMain/Label_Level"), "Lv19");
}

TEST_F(MainCityTest, OneMonthCardShowsOnlyTheFirstAndClosedRechargeHidesCardsAndPayButtons) {
    Qualities(30);
    // One diamond row marked as a timed card. The first card button has something to show and the
    // second has not.
    Registered<CDiamondTable>(Rows<CDiamondTable>().Row({{CDiamondTable::eDia_ID, "1"},
                                                         {CDiamondTable::eDia_RMB, "6"},
                                                         {CDiamondTable::eDia_RMBES, "1"},
                                                         {CDiamondTable::eDia_TimesCard, "1"},
                                                         {CDiamondTable::eDia_CradTimeID, "1"}}));
    // A gift must be on offer before the switch is turned off. Without it the gift button would be
    // hidden anyway and the check after the refresh would prove nothing.
    S_LevelGiftInfo gift;
    gift.nID = 3;
    LevelRewardData::GetInstance().InitGiftData(gift);
    ShowCity();
    EXPECT_TRUE(Active("Button_V1"));
    EXPECT_FALSE(Active("Button_V2"));
    EXPECT_TRUE(Active("ActBtn_Rc"));
    EXPECT_TRUE(Active("ActBtn_FirstRc"));
    EXPECT_TRUE(Active("ActBtn_LevelReward"));
    EXPECT_EQ(main->GetUI()->Get<platform::UISprite>("Sprite_V1")->color, (platform::Color{0.0f, 0.0f, 0.0f, 1.0f}))
        << "no card runs";

    LogicCommon::IsOpenRc(false);
    // The switch takes effect when the screen is redrawn, hence the refresh.
    main->Refresh();
    for (const char* name : {"Button_V1", "Button_V2", "ActBtn_FirstRc", "ActBtn_Rc", "ActBtn_LevelReward"})
        EXPECT_FALSE(Active(name)) << name;
    // Buttons that do not lead to a payment stay, which shows that the switch does not empty the
    // whole row.
    EXPECT_TRUE(Active("ActBtn_Gift"));
    EXPECT_TRUE(Active("ActBtn_Signin"));
}

TEST_F(MainCityTest, TheTowerButtonClearsItsBadgeEvenWhileTheTowerIsLocked) {
    ShowCity();
    home->SetShowTiShi(eShowTiShiType_TongTian, true);
    role->SetIsOpenPaTa(false);
    // The badge is cleared before the lock is looked at, so a refused click clears it too.
    main->Button_TongTianOnButtonClick(Any());
    EXPECT_FALSE(home->GetShowTiShi(eShowTiShiType_TongTian));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"locked"}));
    EXPECT_FALSE(WindowAt(eUI_PaTa)->IsShow());

    role->SetIsOpenPaTa(true);
    // Equal to the hero's level 20: the opening level itself is enough. With the switch on and the
    // level reached, the tower opens and takes the place of both the city panel and the tab bar.
    CommonXML::Instance().m_nOpenPaTaLv = 20;
    main->Button_TongTianOnButtonClick(Any());
    EXPECT_TRUE(WindowAt(eUI_PaTa)->IsShow());
    EXPECT_FALSE(Active("Panel_GameMain"));
    EXPECT_FALSE(home->IsShow());
}

TEST_F(MainCityTest, TenBountiesTakenTodayGiveTheTipNineOpenTheBountyWindow) {
    ShowCity();
    // Ten is the first count that is refused. The nine set further down still gets through.
    Counter(eResetTaskID_RewardTask, 10);
    main->CenterButton_XuanShangOnButtonClick(Any());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"bounties done"}));
    EXPECT_FALSE(WindowAt(eUI_TaskReward)->IsShow());
    Counter(eResetTaskID_RewardTask, 9);
    // The bounty window shows a held bounty and closes itself without one.
    Registered<CTaskPoolNewTable>(Rows<CTaskPoolNewTable>().Row(
        {{CTaskPoolNewTable::eTas_ID, "1"}, {CTaskPoolNewTable::eTas_TaskType, "Monster"}}));
    // The 1 matches the id of the task row above, so the window finds a bounty to show and stays
    // open.
    role->SetRewardTaskData(1, 0);
    main->CenterButton_XuanShangOnButtonClick(Any());
    EXPECT_TRUE(WindowAt(eUI_TaskReward)->IsShow());
    // Still the one tip from the refused click, so the second click added none.
    EXPECT_EQ(Tips().size(), 1u);
}

// Two conditions guard both buttons: the role's fate switch and the hero's level. The level alone
// fails first, 20 against 35, and each button words its refusal with its own text.
TEST_F(MainCityTest, BelowTheFateLevelEachFateButtonShowsItsOwnLevelText) {
    ShowCity();
    role->SetIsOpenFate(true);
    CommonXML::Instance().m_nHeroFateOpenLv = 35;
    main->CenterButton_FateHouseOnButtonClick(Any());
    main->Button_TianMingOnButtonClick(Any());
    EXPECT_EQ(Tips(), (std::vector<std::string>{"bowl level 35", "exp level 35"}));
    EXPECT_FALSE(WindowAt(eUI_FateHouse)->IsShow());
    EXPECT_FALSE(WindowAt(eUI_FateCopy)->IsShow());

    // The bound is inclusive here as well: level 20 meets an opening level of 20.
    CommonXML::Instance().m_nHeroFateOpenLv = 20;
    main->CenterButton_FateHouseOnButtonClick(Any());
    EXPECT_TRUE(WindowAt(eUI_FateHouse)->IsShow());
    // The level is still high enough, so the refusal comes from the switch and uses the general
    // text, without a level.
    role->SetIsOpenFate(false);
    main->Button_TianMingOnButtonClick(Any());
    EXPECT_EQ(Tips().back(), "locked");
}

// 0.125 and 0.375 are exact in binary, so 12.5 and 37.5 are true halves. They go to the even
// neighbours 12 and 38; rounding halves up would give 13 in the first case.
TEST_F(MainCityTest, TheBlessingPercentRoundsHalvesToEven) {
    Registered<CQiFuTable>(
        Rows<CQiFuTable>()
            .Row({{CQiFuTable::eQiF_ID, "1"}, {CQiFuTable::eQiF_Name, "Low"}, {CQiFuTable::eQiF_AddLiLian, "0.125"}})
            .Row({{CQiFuTable::eQiF_ID, "2"}, {CQiFuTable::eQiF_Name, "High"}, {CQiFuTable::eQiF_AddLiLian, "0.375"}}));
    struct Case {
        int32_t id;
        const char* text;
    };
    for (const Case& c : {Case{1, "Low gives 12%"}, Case{2, "High gives 38%"}}) {
        // Counter 51 holds the id of the blessing row in force.
        Counter(51, c.id);
        main->ShowLiLianScaleInfo();
        ASSERT_FALSE(Window<MessageBoxLogic>()->ShowInfos().empty());
        EXPECT_EQ(Window<MessageBoxLogic>()->ShowInfos().back().strInfo, c.text);
    }
    // Boxes pile up in the list, so the two silent calls are checked by its unchanged size. Id 0
    // means no blessing, and id 3 has no row in the table.
    const size_t boxes = Window<MessageBoxLogic>()->ShowInfos().size();
    Counter(51, 0);
    main->ShowLiLianScaleInfo();
    Counter(51, 3);
    main->ShowLiLianScaleInfo();
    EXPECT_EQ(Window<MessageBoxLogic>()->ShowInfos().size(), boxes) << "no blessing, or no row: no box";
}

TEST_F(MainCityTest, AShowNamingAnotherWindowShowsThatWindowAndLeavesTheScreenForTheNextShow) {
    main->SetRootVisible(true);
    // Lowered by hand, so that a show which asks for a badge check can be told from one that does
    // not.
    UIUpdate::Instance().m_bNowUpdateAlert = false;
    main->CurShowLogicUI(eUI_Hero);
    main->SetVisible(true);
    EXPECT_TRUE(WindowAt(eUI_Hero)->IsShow());
    EXPECT_FALSE(Active("Panel_GameMain")) << "the panel is left as it was";
    EXPECT_FALSE(home->IsShow());
    EXPECT_FALSE(UIUpdate::Instance().m_bNowUpdateAlert) << "no badge check is asked for";
    // The request is used up by the show that serves it. If it stayed, the next show would open
    // the hero window again instead of the city.
    EXPECT_EQ(main->CurShowLogicUI(), eUI_None);

    main->SetVisible(true);
    EXPECT_TRUE(Active("Panel_GameMain"));
    EXPECT_TRUE(home->IsShow());
    EXPECT_TRUE(UIUpdate::Instance().m_bNowUpdateAlert);
}

// Among the counts tried, 0 alone keeps the button. 1 and 2 have reached the mark, and -1, though
// below it, hides the button too.
TEST_F(MainCityTest, TheNewRoleGiftButtonHidesOnceItsCounterReachesOneOrIsDone) {
    LogicCommon::IsOpenCreateGift(true);
    // Names the quest counter the button reads, the same 5 that SetQuest_Server fills below.
    CommonXML::Instance().m_nCreateGiftRewardVar = 5;
    struct Case {
        int32_t count;
        bool shown;
    };
    for (const Case& c : {Case{0, true}, Case{1, false}, Case{-1, false}, Case{2, false}}) {
        GameQuestMgr::GetInstance().SetQuest_Server(5, c.count);
        ShowCity();
        EXPECT_EQ(Active("Button_CreateGift"), c.shown) << c.count;
    }
    // Without a counter the start-up switch alone decides.
    CommonXML::Instance().m_nCreateGiftRewardVar = 0;
    main->Refresh();
    EXPECT_TRUE(Active("Button_CreateGift"));
    LogicCommon::IsOpenCreateGift(false);
    main->Refresh();
    EXPECT_FALSE(Active("Button_CreateGift"));
}

TEST_F(MainCityTest, TheSkinCallbacksAreStoredAndCalledOnly) {
    int shows = 0;
    std::vector<bool> visible;
    // Set before the first show so that it is counted. Raising the root and hiding the panel add
    // no call, which leaves the count at 1.
    main->SetCallbackCallbackUIVisible([&shows] { ++shows; });
    main->SetCallbackVersionByServerControl(
        [&visible](const std::shared_ptr<platform::GameObject>&, bool bVisible) { visible.push_back(bVisible); });
    ShowCity();
    main->SetVisible(false);
    EXPECT_EQ(shows, 1) << "called at each show of the panel only";
    // The arguments are passed on as given, a null object included; the callback above records
    // just the flag.
    main->VersionByServerControlCallback(nullptr, false);
    EXPECT_EQ(visible, (std::vector<bool>{false}));
}

// The random-event manager follows the screen as it is shown and hidden, so the answer flips with
// the panel and flips back.
TEST_F(MainCityTest, ARandomEventWindowMayOpenOnlyWhileTheMainScreenIsHidden) {
    ShowCity();
    EXPECT_FALSE(GameRandEventMgr::GetInstance().OpenUI());
    main->SetVisible(false);
    EXPECT_TRUE(GameRandEventMgr::GetInstance().OpenUI());
    main->SetVisible(true);
    EXPECT_FALSE(GameRandEventMgr::GetInstance().OpenUI());
}

TEST_F(MainCityTest, TheSigninButtonTurnsWhenTheSevenDaySigninIsBehindTheThirtyDayOne) {
    // Server time Mon Dec 28 2026 12:00 (UTC+8).
    CServerTime::Instance().SetServerTime("Mon Dec 28 12:00:00 2026");
    ASSERT_TRUE(CServerTime::Instance().IsInitedTime());
    const int64_t now = CServerTime::Instance().GetNowTime();
    auto atlas = std::make_shared<platform::UIAtlas>("Main");
    // The atlas knows one picture, 80 by 60. The size checked at the end can therefore come from
    // this entry alone.
    atlas->spriteList.push_back({.name = "Main_Shop06", .width = 80, .height = 60});
    auto* sprite = main->GetUI()->Get<platform::UISprite>("ActBtn_Signin");
    sprite->atlas = atlas;
    // The first value names the quest counter with the signed days, set below as quest 9. The
    // second is the number of days that count is compared with.
    CommonXML::Instance().m_nSigninDayQuest7 = 9;
    CommonXML::Instance().m_nSigninDay = 7;
    // The picture turns only with the thirty-day sign-in open. Past 7 days it turns at once and
    // below 7 it does not. At exactly 7 the last sign-in decides: it must be set and lie on an
    // earlier server date. From 12:00, 12 hours back is midnight of the same day, and 13 hours
    // back is 23:00 of the day before.
    struct Case {
        bool open30;
        int32_t days;
        int64_t last;
        const char* sprite;
    };
    // 12 hours back is still today; 13 hours back is yesterday's server date.
    for (const Case& c :
         {Case{true, 8, 0, "Main_Shop06"}, Case{false, 8, 0, "Main_Shop04"}, Case{true, 6, 0, "Main_Shop04"},
          Case{true, 7, 0, "Main_Shop04"}, Case{true, 7, now - 12 * 3600, "Main_Shop04"},
          Case{true, 7, now - 13 * 3600, "Main_Shop06"}}) {
        role->SetIsOpenSignin30(c.open30);
        GameQuestMgr::GetInstance().SetQuest_Server(9, c.days);
        role->SetTime_Server(eRT_SigninTime7_LastTime, c.last);
        ShowCity();
        EXPECT_EQ(driver.SpriteName("GameMain/ActBtn_Signin"), c.sprite) << c.days << " " << c.last;
        // The button keeps a normal picture of its own besides the one on display, and the two
        // have to agree.
        EXPECT_EQ(Widget("ActBtn_Signin")->GetComponent<platform::UIButton>()->normalSprite, c.sprite);
    }
    EXPECT_EQ(sprite->width, 80) << "sized to the atlas entry";
    EXPECT_EQ(sprite->height, 60);
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

TEST_F(MainCityTest, TheLevelGiftButtonShowsWhileAGiftIsOnOfferWithItsCountDown) {
    // Top level 30 leaves the hero at level 20 below the top of its quality.
    Qualities(30);
    CServerTime::Instance().SetServerTime("Wed Mar 04 10:00:00 2026");
    ASSERT_TRUE(CServerTime::Instance().IsInitedTime());
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    auto* glow = Widget("Sprite_LvGiftIcon")->GetComponent<UIEffectCtrl>();
    ASSERT_TRUE(glow) << "the level gift's icon carries no effect";
    UIEffectCtrl& effect = *glow;
    ShowCity();
    EXPECT_FALSE(Active("ActBtn_LevelReward")) << "no gift yet";
    EXPECT_FALSE(effect.IsEnabled());

    S_LevelGiftInfo gift;
    gift.nID = 5;
    // Two days, one hour, one minute and one second. The count-down leaves out the 172800 seconds
    // of whole days and shows the other 3661 as 01:01:01.
    gift.nNeedTime = 2 * 86400 + 3661;
    gift.nSkillType = 2;
    const struct {
        int64_t lStart;
        const char* text;  // empty: the label is hidden
    } kCases[] = {
        {lNow, "01:01:01"},  // whole days are not shown
        {lNow - gift.nNeedTime, "00:00:00"},
        {lNow - gift.nNeedTime - 1, ""},
        {0, ""},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.lStart);
        gift.lStartTime = c.lStart;
        LevelRewardData::GetInstance().InitGiftData(gift);
        // Taking in the gift also writes its id and start time to the main role, besides filling
        // the record.
        EXPECT_EQ(role->GetActiveGiftID(), 5);
        EXPECT_EQ(role->GetLevelGiftTime(), c.lStart);
        main->Refresh();
        ASSERT_TRUE(Active("ActBtn_LevelReward"));
        EXPECT_TRUE(effect.IsEnabled());
        // At exactly zero seconds left the label still reads 00:00:00; one second later it is
        // hidden, as it is for a start time of 0. The button and its glow stay in all four cases,
        // since they depend on the gift and not on its time.
        EXPECT_EQ(Active("Label_LvGiftName"), *c.text != '\0');
        if (*c.text) {
            EXPECT_EQ(main->GetUI()->Get<platform::UILabel>("Label_LvGiftName")->text, c.text);
        }
    }

    // Clearing takes the gift off the role too, which the next line checks before the screen is
    // redrawn.
    LevelRewardData::GetInstance().ClearGiftData(true);
    EXPECT_EQ(role->GetActiveGiftID(), 0);
    main->Refresh();
    EXPECT_FALSE(Active("ActBtn_LevelReward"));
    EXPECT_FALSE(effect.IsEnabled());
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// The server offers and withdraws the level gift through the common
// request hub; the main screen only shows what the record holds.
class LevelGiftAnswerTest : public MainCityTest {
protected:
    // A small value that is easy to recognise when it turns up again in the role. These tests
    // compare it and do not count down from it.
    static constexpr int64_t kStart = 77;

    void Offer(int32_t nID) {
        Msg_S_C_AckLevelGift msg;
        msg.m_sMsgHead.m_stMsgType = static_cast<int16_t>(Msg_S_C_AckLevelGift::kCode);
        // The gift is an optional part of the message and must exist before its fields are
        // written.
        msg.levelGift.emplace();
        msg.levelGift->nID = nID;
        msg.levelGift->strName = "Gift";
        msg.levelGift->lStartTime = kStart;
        msg.levelGift->nNeedTime = 600;
        // The answer takes the hub's normal path, and true means that the hub handled it.
        EXPECT_TRUE(LogicCommonNet::Instance().ProcessMsg(&msg));
    }
    static void Withdraw(int32_t nResult) {
        Msg_S_C_AckDeleteLevelGift msg;
        msg.m_sMsgHead.m_stMsgType = static_cast<int16_t>(Msg_S_C_AckDeleteLevelGift::kCode);
        msg.nResult = nResult;
        EXPECT_TRUE(LogicCommonNet::Instance().ProcessMsg(&msg));
    }
    static const LevelRewardData& Gift() { return LevelRewardData::GetInstance(); }
};

TEST_F(LevelGiftAnswerTest, AnOfferFillsTheRecordAndTheButtonButLeavesItsWindowClosed) {
    Qualities(30);
    ShowCity();
    // Lets the first show settle. The flag is then lowered, so finding it raised afterwards is the
    // work of the offer.
    driver.Frame();
    ASSERT_FALSE(Active("ActBtn_LevelReward"));
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    Offer(5);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    ASSERT_TRUE(Gift().IsOnOffer());
    EXPECT_EQ(Gift().GetLevelGiftInfo()->m_strName, "Gift");
    EXPECT_EQ(role->GetActiveGiftID(), 5);
    EXPECT_EQ(role->GetLevelGiftTime(), kStart);
    driver.Frame();
    EXPECT_TRUE(Active("ActBtn_LevelReward")) << "the refresh pass redraws the screen";
    EXPECT_FALSE(WindowAt(eUI_LevelReward)->IsShow());

    ASSERT_TRUE(driver.Click("GameMain/ActBtn_LevelReward"));
    EXPECT_TRUE(WindowAt(eUI_LevelReward)->IsShow());
    Offer(6);
    EXPECT_TRUE(WindowAt(eUI_LevelReward)->IsShow()) << "a new offer leaves an open window open";
    EXPECT_EQ(role->GetActiveGiftID(), 6);
}

// With an active gift, results 0 and 3 clear both the record and the role's values, and 3 adds a
// tip. Result 16 clears the record but leaves the role's values, with a tip of its own. Result 7
// clears nothing. With no active gift, 0 and 3 leave the record alone and give no tip. The window
// closes in every row.
TEST_F(LevelGiftAnswerTest, AWithdrawalClearsByItsResultAndAlwaysClosesTheWindow) {
    struct Case {
        int32_t nResult;
        int32_t nActive;       // the role's active gift id when it arrives
        bool bOnOffer;         // afterwards
        int32_t nActiveAfter;  // and the role's values
        int64_t lStartAfter;
        const char* tip;  // none: nullptr
    };
    for (const Case& c : {
             Case{0, 5, false, 0, 0, nullptr},
             Case{3, 5, false, 0, 0, "gift timed out"},
             Case{16, 5, false, 5, kStart, "bag full for the gift"},
             Case{0, 0, true, 0, kStart, nullptr},
             Case{3, 0, true, 0, kStart, nullptr},
             Case{7, 5, true, 5, kStart, nullptr},
         }) {
        SCOPED_TRACE(testing::Message() << c.nResult << " with active gift " << c.nActive);
        Offer(5);
        // Must follow Offer, which sets the active id to 5 itself. Set earlier, the rows with 0
        // would be overwritten.
        role->SetActiveGiftID(c.nActive);
        // Opened anew in each round, so that each result has a window to close.
        WindowAt(eUI_LevelReward)->SetVisible(true);
        // Tips pile up over the rounds, so the count is compared with the one before this answer.
        const size_t nTips = Tips().size();
        Withdraw(c.nResult);
        EXPECT_EQ(Gift().IsOnOffer(), c.bOnOffer);
        EXPECT_EQ(role->GetActiveGiftID(), c.nActiveAfter);
        EXPECT_EQ(role->GetLevelGiftTime(), c.lStartAfter);
        EXPECT_FALSE(WindowAt(eUI_LevelReward)->IsShow());
        if (c.tip) {
            ASSERT_EQ(Tips().size(), nTips + 1);
            EXPECT_EQ(Tips().back(), c.tip);
        } else {
            EXPECT_EQ(Tips().size(), nTips);
        }
    }
    // Without a main role nothing is cleared and nothing breaks.
    Offer(5);
    // Drops the global player alone; the fixture's role pointer still holds the object. TearDown
    // resets the global again, which does nothing on an empty pointer.
    GameMain::m_GameMainPlayer.reset();
    Withdraw(0);
    EXPECT_TRUE(Gift().IsOnOffer());
}

// Once a second while the main-city screen is shown, each stake's unit
// trains exactly while the stake's idle hours run.
TEST_F(MainCityTest, EachSecondOfTheCityTheStakeUnitsTrainExactlyWhileTheirIdleHoursRun) {
    CServerTime::Instance().SetServerTime("Wed Mar 04 10:00:00 2026");
    ASSERT_TRUE(CServerTime::Instance().IsInitedTime());
    const int64_t lNow = CServerTime::Instance().GetNowTime();
    // Counted in hours: 2 makes 7200 seconds. A unit trains while less than that has passed since
    // its start, so 3600 passes and exactly 7200 does not.
    CommonXML::Instance().m_sWStakeCfg.nIdleTime = 2;
    HeroDataInfo* block = role->GetCharInfo().m_heroinfo;
    ASSERT_NE(block, nullptr);
    struct Case {
        int64_t lOnlyID;
        int64_t lStartedAgo;
        bool bTrains;
    };
    const Case kCases[] = {
        {7001, 3600, true},       // an hour of two gone
        {7002, 2 * 3600, false},  // the idle hours end this second
        {7003, 3 * 3600, false},
    };
    std::vector<std::shared_ptr<CHeroMonster>> models;
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        auto stake = std::make_shared<CWSInfo>();
        stake->n64HeroOnlyID = c.lOnlyID;
        stake->nStartTime = lNow - c.lStartedAgo;
        block->m_vWsInfo[i] = stake;
        // The creature gets the hero's unique id as its entity id. That is the link between a
        // stake and its model, and the lookup of 7004 at the end relies on it.
        auto model = std::dynamic_pointer_cast<CHeroMonster>(
            GameMonsterMgr::GetInstance().Create(tEntity_Class_HeroMonster, tEntity_Class_HeroMonster,
                                                 static_cast<uint64_t>(c.lOnlyID), false, 10, c.lOnlyID));
        ASSERT_NE(model, nullptr);
        // Each model starts in the opposite state of the one expected. A pass that did nothing
        // would then fail for all three, not just for some.
        model->IsStrain(!c.bTrains);
        models.push_back(model);
    }
    // A unit on a stake whose creature is not in the city is passed over.
    auto away = std::make_shared<CWSInfo>();
    away->n64HeroOnlyID = 7004;
    away->nStartTime = lNow;
    // The slot after the three cases. It is within its idle hours, so only the absent creature
    // sets it apart.
    block->m_vWsInfo[3] = away;

    // The first pass runs before the city is shown and must leave the states alone. The second,
    // after ShowCity, must flip them.
    UIUpdate::Instance().RefeashUI(true);
    for (size_t i = 0; i < models.size(); ++i)
        EXPECT_EQ(models[i]->IsStrain(), !kCases[i].bTrains) << "the screen is not shown: " << i;

    ShowCity();
    UIUpdate::Instance().RefeashUI(true);
    for (size_t i = 0; i < models.size(); ++i) EXPECT_EQ(models[i]->IsStrain(), kCases[i].bTrains) << i;
    // Passing over the unit must not create a creature for it either.
    EXPECT_EQ(GameMonsterMgr::GetInstance().Get(7004u), nullptr);
}

}  // namespace
}  // namespace tolvane::test
