/*
 * Delivers hand-written server answers, a code with a JSON body, to the hero network handler and
 * checks the tips shown, the common lock, the refresh flag and the hero's data. SetUp loads small
 * tables in which a tip's text gives away its id, then makes unit 5, the id by which the bodies
 * reach that hero. Receive holds the lock, delivers one answer and returns the tips it added.
 * Refusals run as tables of cases, while later tests follow single answers into the hero's skills,
 * its meridians or the role's fate bag.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HeroTestKit.h"
#include "character/BagRecords.h"
#include "character/CCharSkill.h"
#include "core/CsvManager.h"
#include "messages/HeroMessages.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CSkillTable.h"
#include "tables/CStringTable.h"
#include "testsupport/SparseTableText.h"

namespace tolvane::test {
namespace {

// Every tip text is "s" and its id, those that quote a value "s<id>:{0}".
class HeroNetAnswerTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        SparseTableText strings(4);
        // A tip that a case expects needs its id here or in the list below, since the expected
        // text comes from these rows.
        for (const int32_t id :
             {77,   140,  153,  239,  282,  299,  305,  306,  307,  308,  309,  310,  311,  312,  313,  314,
              315,  316,  317,  318,  357,  368,  457,  693,  783,  834,  928,  929,  933,  934,  970,  971,
              972,  1219, 1249, 1291, 1294, 1295, 1306, 1307, 1308, 1309, 1311, 1324, 1325, 1326, 1347, 1362,
              1374, 1391, 1416, 1417, 1418, 1419, 1424, 1425, 66,   10,   11,   245,  246,  898})
            strings.Row({{0, std::to_string(id)}, {2, "s" + std::to_string(id)}});
        // The placeholder makes the quoted value visible: tip 1372 filled with 30 reads
        // "s1372:30".
        for (const int32_t id : {1372, 974, 1290, 1289, 696, 1027})
            strings.Row({{0, std::to_string(id)}, {2, "s" + std::to_string(id) + ":{0}"}});
        // Takes the hero's name, the skill's name and the level reached, so it needs the hero and
        // skill rows loaded below.
        strings.Row({{0, "639"}, {2, "{0} broke through {1} to {2}"}});
        Load<CStringTable>(strings);
        Load<CHeroTable>(SparseTableText(48).Row({{CHeroTable::eHer_ID, "12"}, {CHeroTable::eHer_Name, "Lan"}}));
        // The child type links skill 10004 to the DaoFa cultivation total that the breakthrough
        // test reads.
        Load<CSkillTable>(SparseTableText(CSkillTable::eSki_Count)
                              .Row({{CSkillTable::eSki_ID, "10004"},
                                    {CSkillTable::eSki_Name, "Wind Blade"},
                                    {CSkillTable::eSki_ChildType, "DaoFa"}}));
        // The 5 is the unit's id in the roster; the 12 set next is its row in the hero table,
        // which gives the name "Lan".
        hero = Unit(5, eHS_Fight, 30);
        hero->ID(12);
    }

    // Returns void because the ASSERT macros leave the function with a plain return.
    template <class T>
    static void Load(const SparseTableText& text) {
        // The cast gives null if the manager holds another type under this id, which the next line
        // reports.
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    // Receives the answer with the lock held, and gives its new tips.
    std::vector<std::string> Receive(int32_t code, const std::string& body) {
        LogicCommonNet::IsLock(true);
        // Tips pile up over the cases of one test, so the count before the answer marks where its
        // own tips begin: with 3 already shown, the result starts at index 3.
        const std::size_t before = Tips().size();
        const MessageHarness::Arrival arrival = Answer(code, body);
        // Proves that the answer reached this handler; without it an empty tip list could also
        // mean that nobody received the message.
        EXPECT_EQ(arrival.Handler(), "HeroNet.ProcessMsg") << code;
        const std::vector<std::string> all = Tips();
        return {all.begin() + static_cast<std::ptrdiff_t>(before), all.end()};
    }

    std::shared_ptr<CHero> hero;
};

TEST_F(HeroNetAnswerTest, AFailedAnswerShowsItsTipAndReleasesTheLockAsItsCodeSays) {
    // The index is the skill slot: answer 1027 with slot 3 and result 3 quotes entry 3, hence
    // "s1372:30".
    CommonXML::Instance().m_lstSkillOpenLv = {0, 10, 20, 30, 40};
    enum Release { kRelease, kKeep };
    struct Case {
        int32_t code;
        std::string body;
        std::vector<std::string> tips;
        Release release;
    };
    // The key ending in RT carries the result, whatever digit stands before it. An empty tip list
    // is a result that stays silent but still releases the lock; 1236 is the one case that keeps
    // it. In 2315 the field 3RE helps to choose the tip: result 8 gives s972 for 1, s1326 for 3
    // and nothing for 2. The 10 in "s974:10" is in no field of its body, so the client supplies
    // it.
    const std::vector<Case> cases = {
        {1017, R"({"1OD":"5","2RT":"33"})", {"s357"}, kRelease},
        {1017, R"({"1OD":"5","2RT":"99"})", {"s299"}, kRelease},
        {1021, R"({"1HD":"5","2RT":"0","5RT":"38"})", {"s77"}, kRelease},
        {1021, R"({"1HD":"5","5RT":"99"})", {}, kRelease},
        {1022, R"({"1HD":"5","3RT":"4"})", {"s310"}, kRelease},
        {1023, R"({"1HD":"5","2RT":"1"})", {"s239"}, kRelease},
        {1024, R"({"1HD":"5","4RT":"12"})", {"s315"}, kRelease},
        {1025, R"({"1HD":"5","4RT":"21"})", {"s316"}, kRelease},
        {1026, R"({"1HD":"5","4RT":"2"})", {}, kRelease},
        {1026, R"({"1HD":"5","4RT":"9"})", {"s834"}, kRelease},
        {1027, R"({"1HD":"5","3SE":"3","4RT":"3"})", {"s1372:30"}, kRelease},
        {1027, R"({"1HD":"5","3SE":"0","4RT":"27"})", {"s153"}, kRelease},
        {1039, R"({"1OD":"5","2HE":"1","3RT":"1"})", {"s307"}, kRelease},
        {1039, R"({"1OD":"5","2HE":"1","3RT":"4"})", {}, kRelease},
        {1188, R"({"1RT":"11","2HD":"5"})", {"s305"}, kRelease},
        {1195, R"({"1RT":"20","2HD":"5"})", {"s783"}, kRelease},
        {1197, R"({"1RT":"5","2HD":"5"})", {"s1391"}, kRelease},
        {1199, R"({"1RT":"7","2HD":"5"})", {"s318"}, kRelease},
        {1200, R"({"1RT":"4","2HD":"5"})", {"s317"}, kRelease},
        {1236, R"({"1RT":"1","2HD":"5"})", {}, kKeep},
        {1336, R"({"1RT":"9","2HD":"5"})", {"s934"}, kRelease},
        {1336, R"({"1RT":"13","2HD":"5"})", {"s974:10"}, kRelease},
        {1336, R"({"1RT":"99","2HD":"5"})", {}, kRelease},
        {1519, R"({"1RT":"4","2HD":"5"})", {"s306"}, kRelease},
        {1520, R"({"1RT":"37","2OD":"5"})", {"s1362"}, kRelease},
        {1520, R"({"1RT":"13","2OD":"5"})", {}, kRelease},
        {1521, R"({"1RT":"27","2HD":"5"})", {"s1311"}, kRelease},
        {1521, R"({"1RT":"99","2HD":"5"})", {}, kRelease},
        {1558, R"({"1RT":"13"})", {"s696:15"}, kRelease},
        {1558, R"({"1RT":"32"})", {}, kRelease},
        {1568, R"({"1RT":"3","2HD":"5"})", {}, kRelease},
        {1572, R"({"1RT":"33","2HD":"5"})", {"s1416"}, kRelease},
        {1573, R"({"1RT":"6","2HD":"5"})", {"s140"}, kRelease},
        {1573, R"({"1RT":"9","2HD":"5"})", {"s299"}, kRelease},
        {1574, R"({"1RT":"38","2HD":"5"})", {"s1425"}, kRelease},
        {1575, R"({"1RT":"32"})", {"s693"}, kRelease},
        {1575, R"({"1RT":"16"})", {"s1347"}, kRelease},
        {2315, R"({"1RT":"8","3RE":"1"})", {"s972"}, kRelease},
        {2315, R"({"1RT":"8","3RE":"3"})", {"s1326"}, kRelease},
        {2315, R"({"1RT":"8","3RE":"2"})", {}, kRelease},
        {2315, R"({"1RT":"12","3RE":"3"})", {"s1325"}, kRelease},
        {2315, R"({"1RT":"16","3RE":"2"})", {"s140"}, kRelease},
        {2319, R"({"1RT":"13"})", {"s1027:10"}, kRelease},
        {2319, R"({"1RT":"16"})", {"s66"}, kRelease},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.code) + " " + c.body);
        EXPECT_EQ(Receive(c.code, c.body), c.tips);
        // Receive takes the lock again for each case, so a release seen here belongs to this
        // answer and not to the one before.
        EXPECT_EQ(Locked(), c.release == kKeep);
    }
}

TEST_F(HeroNetAnswerTest, TheStateAttributeTipWritesTwoDecimalsOnlyForASetValue) {
    EXPECT_EQ(Receive(1520, R"({"1RT":"10","2OD":"5"})"), std::vector<std::string>{}) << "no value set";
    // Result 10 gave no tip while the value was unset; 0.5 is now written as "0.50".
    CommonXML::Instance().m_fStateWuXing = 0.5f;
    EXPECT_EQ(Receive(1520, R"({"1RT":"10","2OD":"5"})"), std::vector<std::string>{"s1290:0.50"});
    // The open level is quoted as a whole number. The same body shows no tip in the table of
    // failed answers, where this level is not set.
    CommonXML::Instance().m_nHeroStateOpenLv = 40;
    EXPECT_EQ(Receive(1520, R"({"1RT":"13","2OD":"5"})"), std::vector<std::string>{"s1289:40"});
}

TEST_F(HeroNetAnswerTest, AnUnknownCodeIsAcceptedAndChangesNothing) {
    MSG_S_C_AckOpeHeroWuXing other;
    other.Init(0);
    LogicCommonNet::IsLock(true);
    // Calls the handler directly instead of going through Answer. A message it does not know
    // counts as accepted, while null is refused; the checks below cover both calls.
    EXPECT_TRUE(Net().ProcessMsg(&other));
    EXPECT_FALSE(Net().ProcessMsg(nullptr));
    EXPECT_TRUE(Locked());
    EXPECT_TRUE(Tips().empty());
    EXPECT_FALSE(Refresh());
}

TEST_F(HeroNetAnswerTest, ABreakthroughEndSetsTheLevelOrTakesBackTheServersState) {
    hero->AddSkill(10004, 9, 30);
    // Together with the next two lines this sets up a breakthrough in progress: a total of 70, the
    // skill under way and its time, each of which an answer may replace or clear.
    hero->GetHeroInfo().SetXiuWei(eSkill_ChildType::eChildType_DaoFa, 70);
    hero->GetHeroInfo().m_nTuPoSkillID = 10004;
    hero->GetHeroInfo().m_lTuPoTime = 100;

    // Refused: the server's breakthrough stands, and nothing is shown.
    EXPECT_TRUE(Receive(1189, R"({"1RT":"3","2HD":"5","3SD":"10004","8TL":"10004","9TE":"555"})").empty());
    EXPECT_FALSE(Locked());
    EXPECT_EQ(hero->GetHeroInfo().m_nTuPoSkillID, 10004);
    EXPECT_EQ(hero->GetHeroInfo().m_lTuPoTime, 555);
    EXPECT_EQ(hero->GetSkillLevel(10004), 9);

    // Done without cultivation gained: the level rises, the cultivation stays.
    Refresh() = false;
    // With 5AI at 0 the total in 6TI is ignored, so 999 must not show up below. The tip's 3 is
    // worked out from level 21 and is not the raw level.
    EXPECT_EQ(Receive(1189, R"({"1RT":"0","2HD":"5","3SD":"10004","4SV":"21","5AI":"0","6TI":"999"})"),
              std::vector<std::string>{"Lan broke through Wind Blade to 3"});
    EXPECT_FALSE(Locked());
    EXPECT_EQ(hero->GetSkillLevel(10004), 21);
    EXPECT_EQ(hero->GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_DaoFa), 70);
    // Success ends the breakthrough, so both the skill and its time go back to 0.
    EXPECT_EQ(hero->GetHeroInfo().m_nTuPoSkillID, 0);
    EXPECT_EQ(hero->GetHeroInfo().m_lTuPoTime, 0);
    EXPECT_TRUE(Refresh());

    // With cultivation gained the child type's total is the server's.
    Receive(1189, R"({"1RT":"0","2HD":"5","3SD":"10004","4SV":"22","5AI":"5","6TI":"75"})");
    EXPECT_EQ(hero->GetHeroInfo().GetXiuWeiValue(eSkill_ChildType::eChildType_DaoFa), 75);
}

TEST_F(HeroNetAnswerTest, ATrickAnswerForAUnitOutsideTheRosterOnlyReleasesTheLock) {
    hero->AddSkill(10004, 9, 30);
    // The flag is cleared after the setup, so that a later true can come from the answer alone.
    Refresh() = false;
    EXPECT_TRUE(Receive(1521, R"({"1RT":"0","2HD":"77","3SD":"10004","4IX":"2","5TD":"60","6TV":"3"})").empty());
    EXPECT_FALSE(Locked());
    EXPECT_FALSE(Refresh());
    // Slot 2 still reads 0, its empty value. The second answer differs just in the unit, 5 for 77,
    // and fills the slot with trick 60 at level 3.
    EXPECT_EQ(hero->GetSkillByID(10004)->GetTrickID(2), 0);

    Receive(1521, R"({"1RT":"0","2HD":"5","3SD":"10004","4IX":"2","5TD":"60","6TV":"3"})");
    EXPECT_EQ(hero->GetSkillByID(10004)->GetTrickID(2), 60);
    EXPECT_EQ(hero->GetSkillByID(10004)->GetTrickLv(2), 3);
    EXPECT_TRUE(Refresh());
}

TEST_F(HeroNetAnswerTest, SlotsAndStatesOutsideTheirRangeAreLoggedAndIgnoredWithTheLockReleased) {
    hero->AddSkill(10004, 9, 30);
    struct Case {
        int32_t code;
        std::string body;
        // The whole log expected from the answer, as one line.
        std::string log;
        std::vector<std::string> tips;  // a refusal still says why
    };
    // The range is checked on refusals too: 1027 with slot -1 and result 3 logs the slot and still
    // shows its tip, quoting level 0 because no entry belongs to that slot.
    const std::vector<Case> cases = {
        {1027, R"({"1HD":"5","2SD":"10004","3SE":"5","4RT":"0"})", "HeroNet: answer 1027 names skill slot 5", {}},
        {1027,
         R"({"1HD":"5","2SD":"10004","3SE":"-1","4RT":"3"})",
         "HeroNet: answer 1027 names skill slot -1",
         {"s1372:0"}},
        {1027,
         R"({"1HD":"5","2SD":"10004","3SE":"7","4RT":"22"})",
         "HeroNet: answer 1027 names skill slot 7",
         {"s928"}},
        {1521,
         R"({"1RT":"0","2HD":"5","3SD":"10004","4IX":"10","5TD":"60"})",
         "HeroNet: answer 1521 names trick slot 10",
         {}},
        {1521,
         R"({"1RT":"18","2HD":"5","3SD":"10004","4IX":"-3","5TD":"60"})",
         "HeroNet: answer 1521 names trick slot -3",
         {"s1307"}},
        {1039, R"({"1OD":"5","2HE":"7","3RT":"0"})", "HeroNet: answer 1039 names hero state 7", {}},
        {1039, R"({"1OD":"5","2HE":"9","3RT":"2"})", "HeroNet: answer 1039 names hero state 9", {"s245"}},
        {1572, R"({"1RT":"0","2HD":"5","3IX":"6","4FD":"900"})", "HeroNet: answer 1572 names fate slot 6", {}},
        {1573, R"({"1RT":"0","2HD":"5","3IX":"-1"})", "HeroNet: answer 1573 names fate slot -1", {}},
        {1574, R"({"1RT":"0","2HD":"5","3IX":"9"})", "HeroNet: answer 1574 names fate slot 9", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        LogicCommonNet::IsLock(true);
        const std::size_t before = Tips().size();
        // Does the steps of Receive by hand, because the arrival's log is needed as well as the
        // tips.
        const MessageHarness::Arrival arrival = Answer(c.code, c.body);
        EXPECT_EQ(arrival.log, std::vector<std::string>{c.log});
        EXPECT_FALSE(Locked());
        const std::vector<std::string> all = Tips();
        EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<std::ptrdiff_t>(before), all.end()), c.tips);
    }
    // Looks for stray writes after all the cases: skill slot 0 is still empty, the state is the
    // one from SetUp, and trick slot 9, next to the refused 10, holds nothing.
    EXPECT_EQ(hero->GetSelSkill(0), 0);
    EXPECT_EQ(hero->State(), eHS_Fight);
    EXPECT_EQ(hero->GetSkillByID(10004)->GetTrickID(9), 0);
}

TEST_F(HeroNetAnswerTest, AFateThatIsGoneOnTheServerLeavesTheBag) {
    S_Fate fate;
    // The bag entry is found by this id, the one the answer carries in 4FD, and not by the fate id
    // 7001.
    fate.nOnlyID = 900;
    fate.nFateID = 7001;
    fate.nLevel = 1;
    role->AddServerFateItem(&fate, false);
    ASSERT_TRUE(role->GetFateBag()->GetFateByOnlyID(900));
    Refresh() = false;
    EXPECT_EQ(Receive(1572, R"({"1RT":"6","2HD":"5","4FD":"900"})"), std::vector<std::string>{"s309"});
    EXPECT_FALSE(role->GetFateBag()->GetFateByOnlyID(900));
    EXPECT_FALSE(Locked());
    EXPECT_TRUE(Refresh());
}

TEST_F(HeroNetAnswerTest, ActivatedMeridiansAreAddedInTheirOrder) {
    // The ids come unsorted on purpose: a list sorted on arrival would read 1, 2, 3 and fail.
    Receive(1187, R"({"1HD":"5","2AE":[3,1,2]})");
    std::vector<int32_t> ids;
    for (const auto& jm : hero->GetHeroInfo().m_lstJingMai) ids.push_back(jm->m_nJingMaiID);
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_TRUE(Refresh());
    EXPECT_TRUE(Locked()) << "a push leaves the lock alone";
}

TEST_F(HeroNetAnswerTest, AStarRaiseSetsTheStarWithoutARedraw) {
    hero->AddSkill(10004, 9, 30);
    Refresh() = false;
    Receive(1336, R"({"1RT":"0","2HD":"5","3SD":"10004","4SR":"2"})");
    EXPECT_EQ(hero->GetSkillByID(10004)->GetSkillStar(), 2);
    EXPECT_FALSE(Refresh()) << "neither the raise nor its answer redraws";
    EXPECT_FALSE(Locked());
}

}  // namespace
}  // namespace tolvane::test
