/*
 * Checks the shared data objects behind two activities, the tournament and the cart, without
 * opening their windows. For the tournament, the configured hours and the server time give the
 * period, CheckTimeType stores it, and the stored period decides whether the camps are kept and
 * whose data the top one comes from. For the cart, the start time, the speed-ups and the table's
 * duration give the time left, and the own cart is kept in step with the list on show. The tests
 * set the server time themselves, so the periods and durations do not hang on the hour they are
 * run at.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ActivityWindowFixture.h"
#include "creatures/CPhotoPlayer.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "platform/GameObject.h"
#include "player/CServerTime.h"
#include "tables/CCartTables.h"
#include "world/GameHeroPhotoMgr.h"

namespace tolvane::test {
namespace {

// Camp 1, the default, lands in the red list; another value such as 2 or 0 lands in the blue one.
STournMemberInfo Member(int64_t nDBID, int32_t nPrestige, uint8_t byCamp = 1) {
    STournMemberInfo member;
    member.nDBID = nDBID;
    member.nSumPrestige = nPrestige;
    member.byCamp = byCamp;
    return member;
}

// Reduces a list to its prestige values, so that one comparison covers both the order and the
// length.
std::vector<int32_t> Prestige(const std::vector<STournMemberInfo>& list) {
    std::vector<int32_t> values;
    for (const auto& member : list) values.push_back(member.nSumPrestige);
    return values;
}

class TournDataTest : public ActivityWindowTest {
protected:
    static TournData& Tourn() { return TournData::Instance(); }
    static void At(const char* strTime) { CServerTime::Instance().SetServerTime(strTime); }
};

TEST_F(TournDataTest, JoiningRunsFromItsStartThroughMidnightToItsEnd) {
    STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    // The start hour is later than the end hour, so joining wraps around midnight: it holds from
    // 22 on or before 20. The tournament itself runs from 21 to 23, and the hour from 20 to 21 is
    // the wait before it.
    cfg.nJoinStartHour = 22;
    cfg.nJoinEndHour = 20;
    cfg.nStartHour = 21;
    cfg.nEndHour = 23;
    struct Case {
        const char* strTime;
        bool bJoin;
        eTournTimeType eType;
    };
    // Start hours belong to their period and end hours do not. 21:00 is already the tournament,
    // 23:00 is no longer part of it and falls into joining, and 20:00 has left joining and counts
    // as ready.
    const Case cases[] = {
        {"Tue Dec 29 21:00:00 2026", false, eTournTimeType::eTournT_Start},
        {"Tue Dec 29 20:30:00 2026", false, eTournTimeType::eTournT_Ready},
        {"Tue Dec 29 23:00:00 2026", true, eTournTimeType::eTournT_Join},
        {"Tue Dec 29 10:00:00 2026", true, eTournTimeType::eTournT_Join},
        {"Tue Dec 29 20:00:00 2026", false, eTournTimeType::eTournT_Ready},
    };
    for (const auto& c : cases) {
        At(c.strTime);
        EXPECT_EQ(Tourn().IsInTournJoinTime(), c.bJoin) << c.strTime;
        EXPECT_EQ(Tourn().GetTournTimeType(), c.eType) << c.strTime;
    }
}

TEST_F(TournDataTest, EnteringTheJoiningPeriodEmptiesTheCamps) {
    STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    cfg.nJoinStartHour = 22;
    cfg.nJoinEndHour = 12;
    cfg.nStartHour = 13;
    cfg.nEndHour = 18;
    At("Tue Dec 29 14:00:00 2026");
    // CheckTimeType compares the period of the current time with the stored one, stores the new
    // one and returns whether they differ. 14:00 lies between 13 and 18, so the first call moves
    // to the running tournament and the second finds nothing new.
    EXPECT_TRUE(Tourn().CheckTimeType());
    EXPECT_FALSE(Tourn().CheckTimeType()) << "the period did not change";
    const std::vector<STournMemberInfo> team{Member(1, 5), Member(2, 9, 2)};
    Tourn().SetTeamList(&team);
    ASSERT_TRUE(Tourn().HasTeamList());
    // 12:30 falls between the end of joining at 12 and the start at 13. This change of period must
    // leave the camps alone; 09:00 on the next day is before 12 and therefore joining, which
    // clears them.
    At("Tue Dec 29 12:30:00 2026");
    EXPECT_TRUE(Tourn().CheckTimeType());
    EXPECT_EQ(Tourn().GetCurTimeType(), eTournTimeType::eTournT_Ready);
    EXPECT_TRUE(Tourn().HasTeamList());
    At("Wed Dec 30 09:00:00 2026");
    EXPECT_TRUE(Tourn().CheckTimeType());
    EXPECT_FALSE(Tourn().HasTeamList());
    EXPECT_TRUE(Tourn().GetRedList().empty());
    EXPECT_TRUE(Tourn().GetBlueList().empty());
}

TEST_F(TournDataTest, AFightNeedsTheSwitchAndARival) {
    struct Case {
        bool bSwitch;
        int64_t lTarget;
        bool bFight;
    };
    // A target id of 0 stands for no rival. The last case leaves the switch on and a target set,
    // so the check after the loop shows that ClearTournFightData alone ends the fight.
    for (const Case c : {Case{false, 7, false}, Case{true, 0, false}, Case{true, 7, true}}) {
        role->SetIsOpenTourn(c.bSwitch);
        Tourn().SetTournTargetDBID(c.lTarget);
        EXPECT_EQ(TournData::IsTournFight(), c.bFight) << c.bSwitch << " " << c.lTarget;
    }
    Tourn().ClearTournFightData();
    EXPECT_FALSE(TournData::IsTournFight());
}

TEST_F(TournDataTest, CampsAreRankedAndTheFirstOfEqualLeadersIsTopOne) {
    // Members 2 and 3 tie at 9 prestige. The ranking has to be stable: 2 came in first, so it
    // stays ahead of 3 and becomes the top one.
    const std::vector<STournMemberInfo> team{Member(1, 5), Member(2, 9), Member(3, 9), Member(4, 3), Member(5, 4, 0)};
    Tourn().SetTeamList(&team);
    EXPECT_EQ(Prestige(Tourn().GetRedList()), (std::vector<int32_t>{9, 9, 5, 3}));
    EXPECT_EQ(Tourn().GetRedList()[0].nDBID, 2) << "ties keep their order";
    EXPECT_EQ(Prestige(Tourn().GetBlueList()), std::vector<int32_t>{4}) << "every camp but 1 is blue";
    ASSERT_TRUE(Tourn().GetTopOneInfo());
    EXPECT_EQ(Tourn().GetTopOneInfo()->nDBID, 2);
    Tourn().SetTeamList(nullptr);
    EXPECT_EQ(Tourn().GetRedList().size(), 4u) << "no list changes nothing";
}

TEST_F(TournDataTest, TheTopOneIsTheServersWhileJoiningAndNeedsPrestigeOtherwise) {
    STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    cfg.nJoinStartHour = 22;
    cfg.nJoinEndHour = 12;
    cfg.nStartHour = 13;
    cfg.nEndHour = 18;
    const std::vector<STournMemberInfo> team{Member(1, 0), Member(2, 0, 2)};
    // The server's top one is stored from the start, yet it must not show while the tournament
    // runs. There the leader of the camps counts, and with 0 prestige on both sides there is none.
    Tourn().SetTopOneData(Member(42, 100));
    At("Tue Dec 29 14:00:00 2026");
    Tourn().CheckTimeType();
    Tourn().SetTeamList(&team);
    EXPECT_FALSE(Tourn().GetTopOneInfo()) << "a leader without prestige is no top one";
    // 09:00 is in the joining period, and entering it empties the camps, so member 42 can come
    // only from the record given to SetTopOneData.
    At("Tue Dec 29 09:00:00 2026");
    Tourn().CheckTimeType();
    ASSERT_TRUE(Tourn().GetTopOneInfo());
    EXPECT_EQ(Tourn().GetTopOneInfo()->nDBID, 42);
}

TEST_F(TournDataTest, TheLineUpTakesTheFirstFivePositionsAndAnswersForSignedUpHeroes) {
    STournDataServer mine;
    Tourn().SetMyTournData(&mine);
    ArenaHeroSlots seven(7);
    // Positions count from 1, so hero 100 + i stands at i + 1. Heroes 105 and 106 get positions 6
    // and 7 and drop out of the line-up of five.
    for (int32_t i = 0; i < 7; ++i) {
        SArenaHeroInfo hero;
        hero.nOnlyID = 100 + i;
        hero.nPosition = static_cast<decltype(hero.nPosition)>(i + 1);
        seven[i] = hero;
    }
    Tourn().SetAllHeroPos(&seven);
    std::vector<int64_t> ids;
    for (const auto& hero : Tourn().GetFightHeroLst()) ids.push_back(hero.nOnlyID);
    EXPECT_EQ(ids, (std::vector<int64_t>{100, 101, 102, 103, 104}));
    EXPECT_FALSE(Tourn().HasThisHero(102)) << "not signed up";
    EXPECT_TRUE(Tourn().IsFight(102));
    // The stored data is copied back before bJoin is changed, so that the line-up set above goes
    // in again with it. IsFight answers from the line-up alone, while HasThisHero also wants the
    // sign-up.
    mine = *Tourn().GetMyTournData();
    mine.sDataBase.bJoin = true;
    Tourn().SetMyTournData(&mine);
    EXPECT_TRUE(Tourn().HasThisHero(102));
    EXPECT_FALSE(Tourn().HasThisHero(105));
    EXPECT_FALSE(Tourn().HasThisHero(0));
}

TEST_F(TournDataTest, ChallengesOpenWhileTheTournamentRunsAndTheOtherCampHasPrestige) {
    STournCfg& cfg = CommonXML::Instance().m_sTournCfg;
    cfg.nJoinStartHour = 22;
    cfg.nJoinEndHour = 12;
    cfg.nStartHour = 13;
    cfg.nEndHour = 18;
    At("Tue Dec 29 14:00:00 2026");
    // CanReqChallLst needs the running period, so the stored period is brought up to date before
    // the camps are looked at.
    Tourn().CheckTimeType();
    STournDataServer mine;
    mine.sDataBase.bJoin = true;
    mine.sDataBase.byCamp = 1;
    Tourn().SetMyTournData(&mine);
    std::vector<STournMemberInfo> team{Member(1, 5), Member(2, 0, 2)};
    Tourn().SetTeamList(&team);
    EXPECT_FALSE(Tourn().CanReqChallLst()) << "the blue camp has no prestige";
    // The list was handed over earlier, so the changed prestige counts only after SetTeamList is
    // called again.
    team[1].nSumPrestige = 3;
    Tourn().SetTeamList(&team);
    EXPECT_TRUE(Tourn().CanReqChallLst());
    // Two entries share the id 2. The lookup returns the first, with prestige 3 and not 8, and
    // gives nullptr for an id that is not in the list.
    const std::vector<STournMemberInfo> chall{Member(2, 3, 2), Member(2, 8, 2)};
    Tourn().SetChallList(&chall);
    ASSERT_NE(Tourn().GetChallTargetData(2), nullptr);
    EXPECT_EQ(Tourn().GetChallTargetData(2)->nSumPrestige, 3);
    EXPECT_EQ(Tourn().GetChallTargetData(9), nullptr);
}

TEST_F(TournDataTest, TheTopOnesModelFollowsTheTopOne) {
    auto anchor = platform::GameObject::Create("top_one");
    const std::vector<STournMemberInfo> team{Member(77, 50)};
    Tourn().SetTeamList(&team);
    Tourn().ShowHeroPhotoModel(anchor, nullptr);
    ASSERT_NE(Tourn().GetHeroPhoto(), nullptr);
    EXPECT_EQ(Tourn().GetHeroPhoto()->HeroOnlyID(), 77);
    // The manager's count is checked along with the pointer, since a model that was replaced but
    // never released would still show up there.
    EXPECT_EQ(GameHeroPhotoMgr::GetInstance().Photos().size(), 1u);
    Tourn().ShowHeroPhotoModel(anchor, nullptr);
    EXPECT_EQ(GameHeroPhotoMgr::GetInstance().Photos().size(), 1u) << "the same top one keeps its model";
    // The same member with 0 prestige is no top one any more, so the next call has to drop the
    // model and not just keep it for the matching id.
    const std::vector<STournMemberInfo> nobody{Member(77, 0)};
    Tourn().SetTeamList(&nobody);
    Tourn().ShowHeroPhotoModel(anchor, nullptr);
    EXPECT_EQ(Tourn().GetHeroPhoto(), nullptr);
    EXPECT_TRUE(GameHeroPhotoMgr::GetInstance().Photos().empty());
}

// ---- cart ----

SCartDataServer Cart(int64_t nDBID, int32_t nCartID = 1, int64_t nCreate = 0, int32_t nState = 1) {
    // An id of 0 in m_nCartID marks a record that holds no cart. nCreate is the start of the run
    // in server seconds, from which the time left is worked out.
    SCartDataServer cart;
    cart.sDataBase.m_nDBID = nDBID;
    cart.sDataBase.m_nCartID = nCartID;
    cart.sDataBase.m_nCreateTime = nCreate;
    cart.sDataBase.m_nCartState = nState;
    return cart;
}

std::vector<int64_t> Owners(const std::vector<SCartDataServer>& list) {
    std::vector<int64_t> ids;
    for (const auto& cart : list) ids.push_back(cart.sDataBase.m_nDBID);
    return ids;
}

class CartDataTest : public ActivityWindowTest {
protected:
    void SetUp() override {
        ActivityWindowTest::SetUp();
        CServerTime::Instance().SetServerTime("Tue Dec 29 12:00:00 2026");
        TableText carts(CCartTable::eCar_CartModelID + 1);
        // Cart 1 needs 600 seconds, the figure that the start times in the tests below are counted
        // back from.
        carts.Row({{CCartTable::eCar_ID, "1"}, {CCartTable::eCar_NeedTime, "600"}});
        Registered<CCartTable>(carts);
        LoadStrings({{1063, "{0} min left"},
                     {1087, "arrived"},
                     {1102, "your cart arrived"},
                     {1101, "+{0} money"},
                     {693, "not open"},
                     {1085, "opens at {0}"},
                     {1096, "fight at {0}"}});
        role->SetIsOpenCart(true);
    }
    static CartData& Carts() { return CartData::GetInstance(); }
    static int64_t Now() { return CServerTime::Instance().GetNowTime(); }
};

TEST_F(CartDataTest, TheRewardGrowsWithItsScaleAndShrinksWithEachAttack) {
    struct Case {
        int32_t nBase, nAttacks, nScale;
        float fLoss;
        int32_t nMoney;
    };
    // Attacks take their percentage off the base first: 1000 with 2 attacks at 7.5 loses 15
    // percent, and 850 raised by 20 percent is 1020. A scale below zero takes nothing away. The
    // loss stops at the whole reward, so 5 attacks at 25 give 0 and not -250. 999 less 33.3
    // percent is 666.333 and is paid as 666.
    const Case cases[] = {
        {1000, 2, 20, 7.5f, 1020}, {1000, 0, -30, 7.5f, 1000}, {1000, 4, 0, 25.0f, 0},
        {1000, 5, 0, 25.0f, 0},    {0, 0, 20, 0.0f, 0},        {999, 1, 0, 33.3f, 666},
    };
    for (const auto& c : cases) {
        CommonXML::Instance().m_fDecCartScale = c.fLoss;
        EXPECT_EQ(CartData::GetRewardMoney(c.nBase, c.nAttacks, c.nScale), c.nMoney)
            << c.nBase << " " << c.nAttacks << " " << c.nScale;
    }
}

TEST_F(CartDataTest, TheTimeLeftCountsStartedMinutesAndSpeedUps) {
    CommonXML::Instance().m_nCartSpeedTime = 60;
    struct Case {
        int64_t nLeft;
        int32_t nSpeedUps;
        const char* strText;
    };
    for (const Case c : {Case{30, 0, "1 min left"}, Case{61, 0, "2 min left"}, Case{90, 1, "2 min left"},
                         Case{0, 0, "arrived"}, Case{-5, 0, "arrived"}}) {
        // Turns the wanted time left into a start time. With 90 left and one speed-up of 60 the
        // cart started 600 - 90 - 60 = 450 seconds ago. A started minute counts in full, so 90
        // seconds read as 2 minutes; from 0 down the text is the arrival, while the returned
        // number may be negative.
        SCartDataServer cart = Cart(9, 1, Now() - 600 + c.nLeft + 60 * c.nSpeedUps);
        cart.sDataBase.m_nAddSpeedCnt = c.nSpeedUps;
        std::string strText = "untouched";
        EXPECT_EQ(Carts().GetCartLeftTime(&cart, strText), c.nLeft);
        EXPECT_EQ(strText, c.strText) << c.nLeft;
    }
    std::string strText = "untouched";
    // Without a cart the result is 0 and the caller's text is left as it was, so a caller cannot
    // tell this from an arrival by the number alone.
    SCartDataServer none = Cart(9, 0);
    EXPECT_EQ(Carts().GetCartLeftTime(&none, strText), 0);
    EXPECT_EQ(strText, "untouched");
}

TEST_F(CartDataTest, TheFinishTipShowsOncePerRun) {
    // Kept in a variable because both calls must describe the same run. It began 600 seconds ago,
    // so the cart has arrived as soon as it is set and goes straight to waiting for its reward.
    const int64_t nStarted = Now() - 600;
    Carts().SetMyCartData(Cart(9, 1, nStarted));
    EXPECT_EQ(Carts().GetMyCartData().sDataBase.m_nCartState, static_cast<int32_t>(eCartState::eCartStateWaitReward));
    EXPECT_EQ(Tips(), std::vector<std::string>{"your cart arrived"});
    Carts().SetMyCartData(Cart(9, 1, nStarted));
    Carts().FinishCartData(9);
    EXPECT_EQ(Carts().GetMyCartData().sDataBase.m_nCartState, static_cast<int32_t>(eCartState::eCartStateWaitReward));
    // Tips() keeps what was shown earlier, so a list that still has one entry means that neither
    // the repeated data nor FinishCartData tipped again.
    EXPECT_EQ(Tips(), std::vector<std::string>{"your cart arrived"}) << "the second finish is silent";
}

TEST_F(CartDataTest, TheOwnCartHeadsAListThatHoldsCarts) {
    Carts().SetMyCartData(Cart(9, 1, Now()));
    // An own cart is not put into an empty list; it joins once the list holds carts and the own
    // data is set again. From then on setting it replaces the entry with the same owner, so 9
    // stays at the head and does not appear twice.
    EXPECT_TRUE(Carts().GetCartDataList().empty());
    const std::vector<SCartDataServer> shown{Cart(5), Cart(6, 0), Cart(7)};
    Carts().SetCartList(&shown);
    EXPECT_EQ(Owners(Carts().GetCartDataList()), (std::vector<int64_t>{5, 7})) << "a cart id of 0 is no cart";
    Carts().SetMyCartData(Cart(9, 1, Now()));
    EXPECT_EQ(Owners(Carts().GetCartDataList()), (std::vector<int64_t>{9, 5, 7}));
    SCartDataServer faster = Cart(9, 1, Now());
    faster.sDataBase.m_nAddSpeedCnt = 2;
    Carts().SetMyCartData(faster);
    EXPECT_EQ(Owners(Carts().GetCartDataList()), (std::vector<int64_t>{9, 5, 7}));
    EXPECT_EQ(Carts().GetCartDataList()[0].sDataBase.m_nAddSpeedCnt, 2);
}

TEST_F(CartDataTest, TakingTheRewardEndsTheOwnCartAndTipsTheMoney) {
    const std::vector<SCartDataServer> shown{Cart(9, 1, Now())};
    Carts().SetCartList(&shown);
    Carts().SetMyCartData(Cart(9, 1, Now()));
    Carts().SetCartReward(SCartHistory{}, 350);
    EXPECT_EQ(Carts().GetMyCartData().sDataBase.m_nCartID, 0);
    // The entry in the list stays and changes its state, while the own record is reset to cart id
    // 0.
    EXPECT_EQ(Carts().GetCartDataList()[0].sDataBase.m_nCartState, static_cast<int32_t>(eCartState::eCartState_Reward));
    EXPECT_EQ(Tips(), std::vector<std::string>{"+350 money"});
}

TEST_F(CartDataTest, TheFeatureOpensWithTheSwitchAndTheLevel) {
    CommonXML::Instance().m_nCartOpenLevel = 25;
    // The first argument asks for a tip and the second picks the fight's text, so the call with
    // false, true is refused silently. That is why three refusals leave two tips. Level 25 itself
    // is enough, and a closed switch refuses at that level too.
    EXPECT_FALSE(CartData::CanOpenCart(true, false));
    EXPECT_FALSE(CartData::CanOpenCart(true, true));
    EXPECT_FALSE(CartData::CanOpenCart(false, true));
    EXPECT_EQ(Tips(), (std::vector<std::string>{"opens at 25", "fight at 25"}));
    hero->SetLevel(25);
    EXPECT_TRUE(CartData::CanOpenCart(true, false));
    role->SetIsOpenCart(false);
    EXPECT_FALSE(CartData::CanOpenCart(true, false));
    EXPECT_EQ(Tips().back(), "not open");
}

TEST_F(CartDataTest, AFightNeedsTheSwitchAndATargetAndTheQualityStartsAtOne) {
    Carts().SetCartTargetDBID(5);
    EXPECT_TRUE(CartData::IsCartFight());
    role->SetIsOpenCart(false);
    EXPECT_FALSE(CartData::IsCartFight());
    role->SetIsOpenCart(true);
    Carts().ClearCartFightData();
    EXPECT_FALSE(CartData::IsCartFight());
    // The day's counter is used as the quality but never below 1, so 0 and 1 both give 1 and 3
    // gives 3.
    for (const auto& [nCounter, nQuality] : {std::pair{0, 1}, std::pair{1, 1}, std::pair{3, 3}}) {
        Daily(eResetTaskID_CartQuality, nCounter);
        EXPECT_EQ(CartData::GetCurCartID(), nQuality) << nCounter;
    }
}

}  // namespace
}  // namespace tolvane::test
