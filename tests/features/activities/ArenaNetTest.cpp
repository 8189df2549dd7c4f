/*
 * Feeds the arena's message handlers with JSON answers from the loopback server and checks what
 * they store, what the window draws and which requests come back. Opening the window sends 77; the
 * answer 1156 fills the opponent dictionary and the next frame draws the cards. A picked card
 * becomes the opponent through ReturnChCallBack, StartArenaFight sends it as 81, and 1157 starts
 * or refuses the fight, while 1153 reports a changed ranking. Requests and answers share the lock
 * of LogicCommonNet, so some tests set it or check it around an answer. Two derived fixtures add
 * the tables for portraits and for fight costs.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "ServerRoadFixture.h"
#include "battle/ArenaFightMgr.h"
#include "battle/HeroPosExCtrl.h"
#include "core/GlobleConfig.h"
#include "creatures/CPhotoCommon.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/ArenaNet.h"
#include "features/activities/ArenaRoleCtrl.h"
#include "features/activities/ArenaShopLogic.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "platform/Light.h"
#include "platform/RenderSettings.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "settings/UndueWordXML.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CSceneMapPointTable.h"
#include "testsupport/TableText.h"
#include "ui/HelpLogic.h"
#include "ui/MessageBoxLogic.h"
#include "world/GameCommonPhotoMgr.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

// One opponent entry of an arena list.
std::string Entry(int32_t nRanking, const std::string& strName, int64_t nDBID = 0) {
    // Numbers travel as quoted strings, and 3MR of 0 marks a player; Monster() below sends 1. The
    // id defaults to 0 for tests that do not look at it.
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
    // Values come in the view's own order, so comparing the names also checks the order of
    // arrival.
    static std::vector<std::string> Names(const DictionaryView<int32_t, SArenaDataServer>& map) {
        std::vector<std::string> names;
        for (const auto& entry : map.Values()) names.push_back(entry.sDataBase.szCharName);
        return names;
    }
    // Opens the arena as the main screen does and answers its data request
    // with these opponents; the next frame draws them on the cards.
    void OpenWith(const std::vector<std::string>& entries) {
        ASSERT_TRUE(driver.Open(eAllUIs::eUI_Arena));
        // Waiting for one more 77 than the server already holds ties the wait to this opening, not
        // to an earlier one.
        ASSERT_TRUE(ServerGets(77, Received(77).size() + 1));
        AnswerText(1156, List(entries));
        driver.Frame();
    }
    // Cards count from 1: Card(1, "Label_Name") is Arena/ArenaRole1/Label_Name.
    static std::string Card(int32_t n, const char* widget) {
        return "Arena/ArenaRole" + std::to_string(n) + "/" + widget;
    }
};

TEST_F(ArenaNetTest, YesterdaysRankingClaimsItsRewardAsSoonAsItArrives) {
    AnswerText(1154, R"({"1TG":"30","2YG":"0"})");
    // A frame gives a claim time to go out, so its absence afterwards means something.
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
    // Ranking is the key of the dictionary: the second 40 neither replaces b nor adds an entry, so
    // six entries leave five.
    AnswerText(1156,
               List({Entry(44, "a"), Entry(40, "b"), Entry(40, "c"), Entry(38, "d"), Entry(36, "e"), Entry(35, "f")}));
    EXPECT_EQ(Names(Net().m_dicArenaData), (std::vector<std::string>{"a", "b", "d", "e", "f"}));
    EXPECT_FALSE(LogicCommonNet::IsLock());
    // The robot carries 3MR of 1 and is dropped although it holds rank 1.
    AnswerText(1155, R"({"1DA":[{"1DE":{"1RG":"1","3CE":"robot"},"3MR":"1"},)" + Entry(2, "second") + "]}");
    EXPECT_EQ(Names(Net().m_dicArenaTopData), std::vector<std::string>{"second"}) << "monsters are no top entry";
}

TEST_F(ArenaNetTest, TheChosenOpponentIsChallengedWithItsRankingAndId) {
    role->SetIsOpenArena(true);
    // The id is above 4294967295, so it would come back changed in the request if any step held it
    // in 32 bits.
    OpenWith({Entry(21, "x", 9000000001)});
    Arena().ReturnChCallBack();
    EXPECT_FALSE(ArenaLogic::IsArenaFight()) << "no card picked";
    ASSERT_TRUE(driver.Click(Card(1, "Button_Look")));
    EXPECT_TRUE(driver.IsActive("Arena/Panel_View")) << "looking picks the card and shows its line-up";
    Arena().ReturnChCallBack();
    EXPECT_TRUE(ArenaLogic::IsArenaFight());
    Arena().StartArenaFight();
    ASSERT_TRUE(ServerGets(81));
    EXPECT_EQ(Received(81)[0].BodyText(), R"({"1DG":"21","2DD":"9000000001"})");
    role->SetIsOpenArena(false);
    EXPECT_FALSE(ArenaLogic::IsArenaFight()) << "the arena switch is off";
}

TEST_F(ArenaNetTest, RankingChangesAskAgainOrForgetTheOpponent) {
    // Each string reads as its own number, 364 as #364, so a box or tip tells which entry was
    // used.
    NumberedStrings({74, 363, 364, 1378, 299});
    role->SetIsOpenArena(true);
    OpenWith({Entry(21, "x", 5)});
    ASSERT_TRUE(driver.Click(Card(1, "Button_Look")));
    Arena().ReturnChCallBack();
    MessageBoxLogic::Clear();
    AnswerText(1153, R"({"1RT":"1","2SD":"0"})");
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strTitle, "#74");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].strText, "#364");
    EXPECT_EQ(MessageBoxLogic::Boxes()[0].eType, eTypeYesNo);
    EXPECT_EQ(Tips().back(), "#364");
    // The callback is run by hand, first with no and then with yes. The picked card outlives the
    // no, which is why yes can bring ranking 21 back.
    MessageBoxLogic::Boxes()[0].callback(false);
    EXPECT_FALSE(ArenaLogic::IsArenaFight()) << "no clears the opponent";
    MessageBoxLogic::Boxes()[0].callback(true);
    EXPECT_EQ(Arena().m_nFightRanking, 21) << "yes takes the picked card again";

    // Result 2 clears the opponent at once, without waiting for the box.
    AnswerText(1153, R"({"1RT":"2","2SD":"0"})");
    EXPECT_EQ(Arena().m_nFightRanking, 0);
    EXPECT_EQ(MessageBoxLogic::Boxes().back().strText, "#363");
    AnswerText(1153, R"({"1RT":"5","2SD":"0"})");
    AnswerText(1153, R"({"1RT":"77","2SD":"0"})");
    EXPECT_EQ(Tips().back(), "#299");
    EXPECT_EQ(Tips()[Tips().size() - 2], "#1378");
}

TEST_F(ArenaNetTest, AFightAnswerAboveOneStartsNoFight) {
    const int32_t nMap = GameLogicManager::GetInstance().CurMapID();
    // A refusal has to release the lock too; it is taken here so that this shows.
    LogicCommonNet::IsLock(true);
    AnswerText(1157, R"({"1RT":"2","2FG":"21"})");
    EXPECT_FALSE(LogicCommonNet::IsLock());
    EXPECT_FALSE(ArenaFightMgr::GetInstance().IsArenaFight());
    EXPECT_EQ(GameLogicManager::GetInstance().CurMapID(), nMap) << "no fight map was entered";
    // The result is compared unsigned, where -1 becomes the largest value and so falls on the
    // refusing side like 2.
    AnswerText(1157, R"({"1RT":"-1","2FG":"21"})");
    EXPECT_FALSE(ArenaFightMgr::GetInstance().IsArenaFight()) << "a negative result is above one unsigned";
    AnswerText(1157, R"({"1RT":"0","2FG":"21","4ML":[1,2,3,4,5]})");
    EXPECT_TRUE(ArenaFightMgr::GetInstance().IsArenaFight());
    EXPECT_EQ(ArenaFightMgr::GetInstance().m_nCurFightRanking, 21);
}

TEST_F(ArenaNetTest, OpeningClaimsYesterdaysRewardAtOnceAndTheButtonStaysDisabled) {
    NumberedStrings({360});
    CommonXML::Instance().m_nArenaRewardQuestID = 40;
    auto lightObject = platform::GameObject::Create("MainLight");
    GlobleConfig::s_MainLight = platform::LightHandle(lightObject->AddComponent<platform::Light>());
    platform::RenderSettings::ambientLight = {0.3f, 0.3f, 0.3f, 1.0f};
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Arena));
    EXPECT_FLOAT_EQ(platform::RenderSettings::ambientLight.r, 1.0f) << "the card models stand in full light";
    // s_MainLight is static and lightObject is local, so the handle is emptied before the object
    // goes away.
    GlobleConfig::s_MainLight = platform::LightHandle();
    ASSERT_TRUE(ServerGets(77));
    // Today and yesterday are told apart: today's 0 shows string 360 in place of a rank,
    // yesterday's 12 triggers the claim.
    AnswerText(1154, R"({"1TG":"0","2YG":"12"})");
    ASSERT_TRUE(ServerGets(78)) << "sent without a press";
    EXPECT_FALSE(driver.IsEnabled("Arena/Button_Reward"));
    AnswerText(1156, List({Entry(30, "x")}));
    driver.Frame();
    EXPECT_EQ(driver.LabelText("Arena/Label_Rank"), "#360") << "unranked today";
    EXPECT_FALSE(driver.IsActive("Arena/Label_ResetRewardTime"));
    EXPECT_TRUE(driver.IsActive("Arena/Button_Reward")) << "yesterday's reward not taken yet";
    // A 1 under the configured quest id marks the reward as taken, and the finish sprite replaces
    // the button. Sending the claim alone does not hide it.
    GameQuestMgr::GetInstance().SetQuest_Server(CommonXML::Instance().m_nArenaRewardQuestID, 1);
    UIUpdate::Instance().m_bNeedUpdateUI = true;  // as the counter message does
    driver.Frame();
    EXPECT_FALSE(driver.IsActive("Arena/Button_Reward"));
    EXPECT_TRUE(driver.IsActive("Arena/Sprite_RewardFinish"));
    ASSERT_TRUE(driver.Click("Arena/Button_Exchange"));
    ASSERT_NE(Window<ArenaShopLogic>(), nullptr);
    EXPECT_TRUE(Window<ArenaShopLogic>()->IsShow()) << "the exchange button opens the arena shop";
}

TEST_F(ArenaNetTest, SixOpponentsFillTheFiveCardsWithTheLastFiveTheLastInCardOne) {
    OpenWith({Entry(50, "a"), Entry(49, "b"), Entry(48, "c"), Entry(47, "d"), Entry(46, "e"), Entry(45, "f")});
    std::vector<std::string> shown;
    for (int32_t n = 1; n <= 5; ++n) shown.push_back(driver.LabelText(Card(n, "Label_Name")));
    // Cards take the entries from the end backwards: f on card 1 down to b on card 5, and a, the
    // first of six, has no card.
    EXPECT_EQ(shown, (std::vector<std::string>{"f", "e", "d", "c", "b"}));
    EXPECT_EQ(driver.LabelText(Card(1, "Label_Rank")), "45");
    EXPECT_TRUE(driver.IsActive(Card(1, "Button_Fight")));
    EXPECT_TRUE(driver.IsActive(Card(1, "Button_Look")));
    // The repeat leaves one entry, so card 1 is redrawn and card 2 still shows e from the first
    // answer.
    AnswerText(1156, List({Entry(40, "first"), Entry(40, "second")}));
    driver.Frame();
    EXPECT_EQ(driver.LabelText(Card(1, "Label_Name")), "f i r s t") << "a repeated ranking keeps the first";
    EXPECT_EQ(driver.LabelText(Card(2, "Label_Name")), "e") << "cards beyond the entries are left as they were";
}

TEST_F(ArenaNetTest, CardNamesSpreadTheirAsciiCharacters) {
    struct Case {
        const char* szName;
        const char* szShown;
    };
    // A space follows each ASCII character that is not the last one; other characters get none.
    // One CJK character between a and b gives a single space, after the a; the same character
    // before ab gives one between a and b.
    for (const Case c : {Case{"abc", "a b c"}, Case{"\u5f20\u4e09\u4e30", "\u5f20\u4e09\u4e30"},
                         Case{"a\u5f20b", "a \u5f20b"}, Case{"\u5f20ab", "\u5f20a b"}, Case{"", ""}}) {
        if (!Arena().IsShow()) OpenWith({Entry(30, c.szName)});
        else {
            // Opening waits for a request, so later cases answer into the open window. All use
            // ranking 30, and the new name shows because an answer replaces the former list
            // instead of adding to it.
            AnswerText(1156, List({Entry(30, c.szName)}));
            driver.Frame();
        }
        EXPECT_EQ(driver.LabelText(Card(1, "Label_Name")), c.szShown) << c.szName;
    }
}

TEST_F(ArenaNetTest, TheTopListOpensOnItsAnswerAndAnEmptyOneIsTippedAndStaysShut) {
    NumberedStrings({1406});
    OpenWith({Entry(30, "x")});
    ASSERT_TRUE(driver.Click("Arena/Button_ArenaTop"));
    ASSERT_TRUE(ServerGets(80));
    AnswerText(1155, R"({"1DA":[]})");
    EXPECT_EQ(Tips().back(), "#1406");
    EXPECT_FALSE(driver.IsActive("Arena/Panel_ArenaTop"));
    EXPECT_FALSE(Arena().m_bShowTop);

    // The entries arrive as 2 and 1, yet card 1 shows one: top cards go by ranking, not by
    // arrival.
    AnswerText(1155, List({Entry(2, "two"), Entry(1, "one")}));
    EXPECT_TRUE(driver.IsActive("Arena/Panel_ArenaTop"));
    EXPECT_EQ(driver.LabelText("Arena/ArenaRoleTop1/Label_Name"), "o n e");
    EXPECT_EQ(driver.SpriteName("Arena/ArenaRoleTop2/Sprite_Rank"), "pk_top2");
    EXPECT_FALSE(driver.IsActive("Arena/ArenaRoleTop3")) << "no third";
    EXPECT_FALSE(driver.IsActive("Arena/ArenaRoleTop1/Button_Fight")) << "the top ones are only looked at";
    // Unlike the opponent cards, a top card that loses its entry is blanked: rank 0 and an empty
    // name.
    AnswerText(1155, List({Entry(1, "one")}));
    driver.Frame();
    EXPECT_EQ(driver.LabelText("Arena/ArenaRoleTop2/Label_Rank"), "0") << "the card shows no entry";
    EXPECT_EQ(driver.SpriteName("Arena/ArenaRoleTop2/Sprite_Rank"), "pk_top0");
    EXPECT_EQ(driver.LabelText("Arena/ArenaRoleTop2/Label_Name"), "");
    ASSERT_TRUE(driver.Click("Arena/Button_Close"));
    EXPECT_FALSE(Arena().m_bShowTop) << "closing leaves the top list first";
    EXPECT_TRUE(Arena().IsShow());
}

TEST_F(ArenaNetTest, TheHelpButtonShowsTheArenasHelpText) {
    NumberedStrings({1408, 1409});
    OpenWith({Entry(30, "x")});
    ASSERT_TRUE(driver.Click("Arena/Button_Help"));
    ASSERT_NE(Window<HelpLogic>(), nullptr);
    EXPECT_TRUE(Window<HelpLogic>()->IsShow());
    EXPECT_EQ(driver.LabelText("Help/Label_HelpTitle"), "#1409");
}

// Adds the tables that lead from an entry to a portrait. A player goes from the unit in the
// line-up to a CHeroTable row and its model; a monster goes from its ranking to the arena row, on
// to the map point in eAre_HardLevel, then to that point's monster and its model. Ranking 34 runs
// through 901 and 501 to model 700.
class ArenaCardTest : public ArenaNetTest {
protected:
    void SetUp() override {
        ArenaNetTest::SetUp();
        using A = CArenaTable;
        TableText arena(A::eAre_FailScore + 1);
        arena.Row({{A::eAre_ID, "30"}, {A::eAre_PlayerScaleRate, "1.5"}});
        arena.Row({{A::eAre_ID, "31"}, {A::eAre_PlayerScaleRate, "1.5"}});
        arena.Row({{A::eAre_ID, "32"}, {A::eAre_PlayerScaleRate, "1.5"}});
        arena.Row({{A::eAre_ID, "33"},
                   {A::eAre_HardLevel, "900"},
                   {A::eAre_DefMonsterName, "guard"},
                   {A::eAre_DefMonsterLv, "44"}});
        arena.Row({{A::eAre_ID, "34"}, {A::eAre_HardLevel, "901"}, {A::eAre_MonsterScaleRate, "2"}});
        WorldQueries::Registered<CArenaTable>(arena);
        TableText heroes(CHeroTable::eHer_ZiZhi + 1);
        // 12 and 13 share model 300 and 14 has 301, which gives one change of unit without a
        // change of model and one with.
        for (const auto& [id, res] : {std::pair{"12", "300"}, {"13", "300"}, {"14", "301"}})
            heroes.Row({{CHeroTable::eHer_ID, id}, {CHeroTable::eHer_ResID, res}});
        WorldQueries::Registered<CHeroTable>(heroes);
        TableText points(CSceneMapPointTable::eSce_HideMapRate + 1);
        // Point 900 has no monsters, so ranking 33, which leads here, gets no portrait.
        points.Row({{CSceneMapPointTable::eSce_ID, "900"}});
        points.Row({{CSceneMapPointTable::eSce_ID, "901"}, {CSceneMapPointTable::eSce_MonsterIDs, "501"}});
        WorldQueries::Registered<CSceneMapPointTable>(points);
        TableText monsters(CMonsterTable::eMon_AA + 1);
        monsters.Row({{CMonsterTable::eMon_ID, "501"}, {CMonsterTable::eMon_ResID, "700"}});
        WorldQueries::Registered<CMonsterTable>(monsters);
        WorldQueries::LoadStrings({{294, "Lv{0}{1}"}});
    }
    // A player's entry whose line-up leads with the hero unit.
    static std::string Player(int32_t nRanking, int32_t nHeroID) {
        // The hero comes second in the list but at 4PN 1, ahead of the unit with 4PN 2, so taking
        // the first list element would give the wrong unit.
        return R"({"1DE":{"1RG":")" + std::to_string(nRanking) +
               R"(","3CE":"p","4LL":"20"},"2HS":{"1HA":[{"1HD":"0","4PN":"2"},{"1HD":")" + std::to_string(nHeroID) +
               R"(","4PN":"1"}]},"3MR":"0"})";
    }
    static std::string Monster(int32_t nRanking) {
        return R"({"1DE":{"1RG":")" + std::to_string(nRanking) + R"(","3CE":"robot"},"3MR":"1"})";
    }
    std::shared_ptr<CPhotoCommon> Portrait(int32_t n) {
        const auto card = driver.Find("Arena/ArenaRole" + std::to_string(n));
        return card ? card->GetComponent<ArenaRoleCtrl>()->GetPhoto() : nullptr;
    }
    // Counts the manager's portraits, not the card's, so one left behind by a replacement would
    // show.
    static std::size_t Portraits() { return GameCommonPhotoMgr::GetInstance().Photos().size(); }
};

TEST_F(ArenaCardTest, APortraitStaysWhileTheModelStaysAndIsReplacedWhenItChanges) {
    OpenWith({Player(30, 12)});
    // This copy keeps the old portrait alive to the end, so a new one cannot get the same address
    // and the pointer comparison below is sound.
    const auto first = Portrait(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->MonsterResID(), 300);
    EXPECT_EQ(Portraits(), 1u);
    EXPECT_EQ(driver.LabelText(Card(1, "Label_Lv")), "Lv20");
    AnswerText(1156, List({Player(31, 13)}));
    driver.Frame();
    EXPECT_EQ(Portrait(1), first) << "another unit of the same model";
    AnswerText(1156, List({Player(32, 14)}));
    driver.Frame();
    ASSERT_NE(Portrait(1), nullptr);
    EXPECT_NE(Portrait(1), first);
    EXPECT_EQ(Portrait(1)->MonsterResID(), 301);
    EXPECT_EQ(Portraits(), 1u) << "the old portrait is gone";
}

TEST_F(ArenaCardTest, AMonsterShowsItsRowsNameAndLevelAndAPortraitOnlyWhenItsPointHasMonsters) {
    OpenWith({Monster(33)});
    // The row's name guard and level 44 win over the robot sent in the entry.
    EXPECT_EQ(driver.LabelText(Card(1, "Label_Name")), "g u a r d");
    EXPECT_EQ(driver.LabelText(Card(1, "Label_Lv")), "Lv44");
    EXPECT_EQ(Portrait(1), nullptr);
    EXPECT_FALSE(driver.IsActive(Card(1, "Button_Look"))) << "a monster's line-up is not shown";
    AnswerText(1156, List({Monster(34)}));
    driver.Frame();
    ASSERT_NE(Portrait(1), nullptr);
    EXPECT_EQ(Portrait(1)->MonsterResID(), 700);
}

TEST_F(ArenaCardTest, TheViewerShowsTheLineUpByPositionAndNamesTheMainUnit) {
    OpenWith({R"({"1DE":{"1RG":"30","3CE":"Zed"},"2HS":{"1HA":[{"1HD":"3","4PN":"1","3LL":"9"},)"
              R"({"1HD":"12","4PN":"4"},{"1HD":"13","4PN":"7"}]},"3MR":"0"})"});
    ASSERT_TRUE(driver.Click(Card(1, "Button_Look")));
    ASSERT_TRUE(driver.IsActive("Arena/Panel_View"));
    EXPECT_EQ(Arena().m_nViewRanking, 30);
    const auto unitAt = [this](int32_t k) {
        const auto cell = driver.Find("Arena/HeroPosInfo" + std::to_string(k));
        const auto& hero = cell->GetComponent<HeroPosExCtrl>()->GetHero();
        return hero ? hero->ID() : 0;
    };
    EXPECT_EQ((std::vector<int32_t>{unitAt(1), unitAt(2), unitAt(3), unitAt(4), unitAt(5)}),
              (std::vector<int32_t>{3, 0, 0, 12, 0}))
        << "a position outside 1 to 5 is skipped";
    EXPECT_NE(driver.LabelText("Arena/HeroPosInfo1/Label_Name").find("Zed"), std::string::npos)
        << "ids up to 5 are the opponent's own unit";
    EXPECT_EQ(driver.LabelText("Arena/HeroPosInfo4/Label_Name").find("Zed"), std::string::npos);
    ASSERT_TRUE(driver.Click("Arena/Button_CloseView"));
    EXPECT_FALSE(driver.IsActive("Arena/Panel_View"));
    EXPECT_EQ(Arena().m_nViewRanking, 0);
}

// The number of fights already made today picks the row of the cost table, so after FightsToday(3)
// the next fight costs what row 3 says.
class ArenaCostTest : public ArenaNetTest {
protected:
    void SetUp() override {
        ArenaNetTest::SetUp();
        using R = CRefreshConsumeTable;
        TableText costs(R::eRef_ArenaSilver + 1);
        // Rows 0 to 2 are free, row 3 costs 200 and row 4 holds a negative cost, which starts a
        // fight without the box but is not counted as a free one.
        for (const auto& [id, silver] : {std::pair{"0", "0"}, {"1", "0"}, {"2", "0"}, {"3", "200"}, {"4", "-5"}})
            costs.Row({{R::eRef_id, id}, {R::eRef_ArenaSilver, silver}});
        WorldQueries::Registered<CRefreshConsumeTable>(costs);
        NumberedStrings({10, 11, 337, 340, 361});
        role->SetIsOpenArena(true);
        OpenWith({Entry(21, "x", 5)});
    }
    void Fight() { ASSERT_TRUE(driver.Click(Card(1, "Button_Fight"))); }
    static void FightsToday(int32_t n) {
        GameTaskCountMgr::GetInstance().SetTask_Server(eResetTaskID_ArenaFightCount, n);
    }
};

TEST_F(ArenaCostTest, AFightCostsTheSilverOfTodaysRowAndAFreeOneGoesAtOnce) {
    FightsToday(4);
    // 3 - 4 is held at 0 instead of going negative; with one fight made the same sum gives 2.
    EXPECT_EQ(ArenaLogic::GetFreeFightCount(), 0) << "three free rows, four fights made";
    UIUpdate::Instance().m_bNeedUpdateUI = true;  // as the counter message does
    driver.Frame();
    EXPECT_EQ(driver.LabelText("Arena/Label_Count"), "0");
    EXPECT_EQ(driver.LabelColor("Arena/Label_Count"), CColor_Configure::Instance().getColorex(CC_NotMeet_Color));
    role->SetCharAttr(eCharAttr_Sliver, 150);
    FightsToday(3);
    Fight();
    // String 11 with the missing silver behind it: 200 - 150 = 50 gives #1150.
    EXPECT_EQ(Tips().back(), "#1150");
    EXPECT_EQ(Arena().m_nFightRanking, 0) << "nothing is chosen or sent";
    EXPECT_FALSE(driver.IsActive("Arena/Panel_FightBox"));
    role->SetCharAttr(eCharAttr_Sliver, 500);
    // 500 covers the 200, so the box opens; the opponent is set when yes is pressed, not before.
    Fight();
    EXPECT_TRUE(driver.IsActive("Arena/Panel_FightBox")) << "the cost box asks first";
    EXPECT_EQ(driver.LabelText("Arena/Label_Message"), "#361");
    EXPECT_EQ(Arena().m_nFightRanking, 0);
    ASSERT_TRUE(driver.Click("Arena/Button_FightNo"));
    EXPECT_FALSE(driver.IsActive("Arena/Panel_FightBox"));
    EXPECT_EQ(Arena().m_nFightRanking, 0) << "no fights nobody";
    Fight();
    ASSERT_TRUE(driver.Click("Arena/Button_FightYes"));
    EXPECT_EQ(Arena().m_nFightRanking, 21);
    EXPECT_EQ(Arena().m_nFightDBID, 5);
    // Without this the 21 below could be left over from the fight before.
    Arena().ClearFightData();
    FightsToday(4);
    Fight();
    EXPECT_EQ(Arena().m_nFightRanking, 21) << "a cost below 1 fights at once";
    FightsToday(1);
    EXPECT_EQ(ArenaLogic::GetFreeFightCount(), 2);
}

TEST_F(ArenaCostTest, FreshOpponentsCostMoney) {
    CommonXML::Instance().m_nRefArenaConsumeMoney = 1000;
    role->SetCharAttr(eCharAttr_Money, 400);
    LogicCommonNet::IsLock(false);
    ASSERT_TRUE(driver.Click("Arena/Button_Refresh"));
    // String 10 followed by the missing money, 1000 - 400 = 600.
    EXPECT_EQ(Tips().back(), "#10600");
    role->SetCharAttr(eCharAttr_Money, 1000);
    ASSERT_TRUE(driver.Click("Arena/Button_Refresh"));
    EXPECT_TRUE(ServerGets(79));
}

TEST_F(ArenaCostTest, NamesAreCountedInUtf16UnitsAndChecked) {
    ASSERT_TRUE(role->Name().empty());
    ASSERT_TRUE(driver.IsActive("Arena/Panel_CreateName")) << "a role without a name is asked for one";
    UndueWordXML::GetInstance().m_lstUndueWordList = {"admin"};
    const auto send = [this](const std::string& strName) {
        driver.Find("Arena/NewCharName")->GetComponent<platform::UIInput>()->value.clear();
        ASSERT_TRUE(driver.Type("Arena/NewCharName", strName));
        ASSERT_TRUE(driver.Click("Arena/Button_Yes"));
    };
    send("");
    EXPECT_EQ(Tips().back(), "#337");
    send("theadmin");
    EXPECT_EQ(Tips().back(), "#337") << "a forbidden word";
    send("abcdefghijklmno");
    EXPECT_EQ(Tips().back(), "#340");
    // Two and thirteen make fifteen units, one more than the fourteen that pass below; the same
    // text takes 19 bytes in UTF-8.
    send("\u5f20\u4e09abcdefghijklm");
    EXPECT_EQ(Tips().back(), "#340") << "two CJK characters and thirteen letters are fifteen units";
    // Refused names leave the button usable for another try; sending one disables it.
    EXPECT_TRUE(driver.IsEnabled("Arena/Button_Yes"));
    LogicCommonNet::IsLock(false);
    send("abcdefghijklmn");
    EXPECT_TRUE(ServerGets(76)) << "fourteen units are sent";
    EXPECT_FALSE(driver.IsEnabled("Arena/Button_Yes"));
}

}  // namespace
}  // namespace tolvane::test
