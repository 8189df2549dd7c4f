#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ServerRoadFixture.h"
#include "battle/ArenaFightMgr.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/ArenaNet.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"
#include "tables/CRefreshConsumeTable.h"
#include "ui/MessageBoxLogic.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// One opponent entry of an arena list.
std::string Entry(int32_t nRanking, const std::string& strName, int64_t nDBID = 0) {
    return R"({"1DE":{"1RG":")" + std::to_string(nRanking) + R"(","2DD":")" + std::to_string(nDBID) + R"(","3CE":")" +
           strName + R"("},"3MR":"0"})";
}

std::string List(const std::vector<std::string>& entries) {
    std::string text = R"({"1DA":[)";
    for (std::size_t i = 0; i < entries.size(); ++i) text += (i ? "," : "") + entries[i];
    return text + "]}";
}

class ArenaNetTest : public ServerRoadTest {
protected:
    static ArenaNet& Net() { return ArenaNet::Instance(); }
    static ArenaLogic& Arena() {
        ArenaLogic* arena = Window<ArenaLogic>();
        EXPECT_NE(arena, nullptr);
        return *arena;
    }
    static std::vector<std::string> Names(const DictionaryView<int32_t, SArenaDataServer>& map) {
        std::vector<std::string> names;
        for (const auto& entry : map.Values()) names.push_back(entry.sDataBase.szCharName);
        return names;
    }
};

TEST_F(ArenaNetTest, YesterdaysRankingClaimsItsRewardAsSoonAsItArrives) {
    AnswerText(1154, R"({"1TG":"30","2YG":"0"})");
    Frame();
    EXPECT_TRUE(Received(78).empty()) << "no ranking yesterday, nothing to claim";
    EXPECT_EQ(Net().m_nTodayRanking, 30);
    AnswerText(1154, R"({"1TG":"30","2YG":"12"})");
    ASSERT_TRUE(ServerGets(78));
    EXPECT_EQ(Net().m_nYesterdayRanking, 12);
    EXPECT_TRUE(LogicCommonNet::IsLock()) << "the claim holds the lock until its answer";
}

TEST_F(ArenaNetTest, OpponentsKeepTheFirstOfARepeatedRankingInArrivalOrder) {
    LogicCommonNet::IsLock(true);
    AnswerText(1156,
               List({Entry(44, "a"), Entry(40, "b"), Entry(40, "c"), Entry(38, "d"), Entry(36, "e"), Entry(35, "f")}));
    EXPECT_EQ(Names(Net().m_dicArenaData), (std::vector<std::string>{"a", "b", "d", "e", "f"}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    AnswerText(1155, R"({"1DA":[{"1DE":{"1RG":"1","3CE":"robot"},"3MR":"1"},)" + Entry(2, "second") + "]}");
    EXPECT_EQ(Names(Net().m_dicArenaTopData), std::vector<std::string>{"second"}) << "monsters are no top entry";
}

TEST_F(ArenaNetTest, TheChosenOpponentIsChallengedWithItsRankingAndId) {
    role->SetIsOpenArena(true);
    Arena().SelectOpponent(0, 0);
    Arena().ReturnChCallBack();
    EXPECT_FALSE(ArenaLogic::IsArenaFight()) << "no card picked";
    Arena().SelectOpponent(21, 9000000001);
    Arena().ReturnChCallBack();
    EXPECT_TRUE(ArenaLogic::IsArenaFight());
    Arena().StartArenaFight();
    ASSERT_TRUE(ServerGets(81));
    EXPECT_EQ(Received(81)[0].BodyText(), R"({"1DG":"21","2DD":"9000000001"})");
    role->SetIsOpenArena(false);
    EXPECT_FALSE(ArenaLogic::IsArenaFight()) << "the arena switch is off";
}

TEST_F(ArenaNetTest, RankingChangesAskAgainOrForgetTheOpponent) {
    NumberedStrings({74, 363, 364, 1378, 299});
    role->SetIsOpenArena(true);
    Arena().SelectOpponent(21, 5);
    Arena().ReturnChCallBack();
    MessageBoxLogic::Clear();
    AnswerText(1153, R"({"1RT":"1","2SD":"0"})");
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "#74");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "#364");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].eType, eTypeYesNo);
    EXPECT_EQ(Tips().back(), "#364");
    MessageBoxLogic::Boxes()[0].callback(false);
    EXPECT_FALSE(ArenaLogic::IsArenaFight()) << "no clears the opponent";
    MessageBoxLogic::Boxes()[0].callback(true);
    EXPECT_EQ(Arena().m_nFightRanking, 21) << "yes takes the picked card again";

    AnswerText(1153, R"({"1RT":"2","2SD":"0"})");
    EXPECT_EQ(Arena().m_nFightRanking, 0);
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strText, "#363");
    AnswerText(1153, R"({"1RT":"5","2SD":"0"})");
    AnswerText(1153, R"({"1RT":"77","2SD":"0"})");
    EXPECT_EQ(Tips().back(), "#299");
    EXPECT_EQ(Tips()[Tips().size() - 2], "#1378");
}

TEST_F(ArenaNetTest, AFightAnswerAboveOneStartsNoFight) {
    const int32_t nMap = GameMain::GetInstance().m_nLastEnterFightMapID;
    LogicCommonNet::IsLock(true);
    AnswerText(1157, R"({"1RT":"2","2FG":"21"})");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(ArenaFightMgr::GetInstance().IsArenaFight());
    EXPECT_EQ(GameMain::GetInstance().m_nLastEnterFightMapID, nMap);
    AnswerText(1157, R"({"1RT":"-1","2FG":"21"})");
    EXPECT_FALSE(ArenaFightMgr::GetInstance().IsArenaFight()) << "a negative result is above one unsigned";
    AnswerText(1157, R"({"1RT":"0","2FG":"21","4ML":[1,2,3,4,5]})");
    EXPECT_TRUE(ArenaFightMgr::GetInstance().IsArenaFight());
    EXPECT_EQ(ArenaFightMgr::GetInstance().m_nCurFightRanking, 21);
}

class ArenaCostTest : public ArenaNetTest {
protected:
    void SetUp() override {
        ArenaNetTest::SetUp();
        using R = CRefreshConsumeTable;
        TableText costs(R::eRef_ArenaSilver + 1);
        for (const auto& [id, silver] : {std::pair{"0", "0"}, {"1", "0"}, {"2", "0"}, {"3", "200"}, {"4", "-5"}})
            costs.Row({{R::eRef_id, id}, {R::eRef_ArenaSilver, silver}});
        WorldQueries::Registered<CRefreshConsumeTable>(costs);
        NumberedStrings({10, 11, 337, 340, 361});
        role->SetIsOpenArena(true);
        Arena().SelectOpponent(21, 5);
    }
    static void FightsToday(int32_t n) {
        GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_ArenaFightCount, n);
    }
};

TEST_F(ArenaCostTest, AFightCostsTheSilverOfTodaysRowAndAFreeOneGoesAtOnce) {
    FightsToday(4);
    EXPECT_EQ(ArenaLogic::GetFreeFightCount(), 0) << "three free rows, four fights made";
    role->SetCharAttr(eCharAttr_Sliver, 150);
    FightsToday(3);
    Arena().FightSelected();
    EXPECT_EQ(Tips().back(), "#1150");
    EXPECT_EQ(Arena().m_nFightRanking, 0) << "nothing is chosen or sent";
    role->SetCharAttr(eCharAttr_Sliver, 500);
    Arena().FightSelected();
    EXPECT_EQ(Arena().m_nFightBoxCost, 200) << "the cost box asks first";
    EXPECT_EQ(Arena().m_strFightBoxText, "#361");
    EXPECT_EQ(Arena().m_nFightRanking, 0);
    Arena().Button_FightYesOnButtonClick();
    EXPECT_EQ(Arena().m_nFightRanking, 21);
    Arena().ClearFightData();
    FightsToday(4);
    Arena().FightSelected();
    EXPECT_EQ(Arena().m_nFightRanking, 21) << "a cost below 1 fights at once";
    FightsToday(1);
    EXPECT_EQ(ArenaLogic::GetFreeFightCount(), 2);
}

TEST_F(ArenaCostTest, FreshOpponentsCostMoney) {
    CommonXML::Instance().m_nRefArenaConsumeMoney = 1000;
    role->SetCharAttr(eCharAttr_Money, 400);
    Arena().Button_RefreshOnButtonClick();
    EXPECT_EQ(Tips().back(), "#10600");
    role->SetCharAttr(eCharAttr_Money, 1000);
    Arena().Button_RefreshOnButtonClick();
    EXPECT_TRUE(ServerGets(79));
}

TEST_F(ArenaCostTest, NamesAreCountedInUtf16UnitsAndChecked) {
    ASSERT_TRUE(role->Name().empty());
    Arena().SendName("");
    EXPECT_EQ(Tips().back(), "#337");
    Arena().SendName("abcdefghijklmno");
    EXPECT_EQ(Tips().back(), "#340");
    Arena().SendName("abcdefghijklmn");
    EXPECT_TRUE(ServerGets(76)) << "fourteen units are sent";
}

}  // namespace
}  // namespace tolvane::test
