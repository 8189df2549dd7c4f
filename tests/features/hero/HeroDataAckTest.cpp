/*
 * Plays server answers about geniuses, fetters, star-ups and grow points into the hero data, and
 * checks the reroll request that goes the other way. The answers change unit 5 directly, and with
 * it the selection, the refresh flag and the network lock, which the tests set beforehand so that
 * a change can be seen. ResetGenius passes several gates before it sends: something left to
 * reroll, enough herbs, and a confirmation for a rare genius. Each gate shows up as a tip or a
 * message box while the list of sent messages stays empty.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HeroTestKit.h"
#include "character/HeroRecords.h"
#include "player/CPack.h"
#include "settings/CommonXML.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/TableText.h"
#include "ui/MessageBoxLogic.h"

namespace tolvane::test {
namespace {

// Unit 5 of the roster with the genius slots a test gives it. Geniuses
// 100 to 119 are ordinary (quality 1), 150 and 151 rare (quality 6 and 9).
// A genius reroll costs two herbs plus the lock charges.
class HeroDataAckTest : public HeroFixture {
protected:
    void SetUp() override {
        HeroFixture::SetUp();
        LoadText(eTable_Item, TableText(49).Row({{0, "1001"}, {4, "Material"}, {17, "10"}}));
        SparseTableText genius(28);
        for (int32_t id = 100; id < 120; ++id)
            genius.Row({{CGeniusProTable::eGen_ID, std::to_string(id)}, {CGeniusProTable::eGen_Quality, "1"}});
        genius.Row({{CGeniusProTable::eGen_ID, "150"}, {CGeniusProTable::eGen_Quality, "6"}});
        genius.Row({{CGeniusProTable::eGen_ID, "151"}, {CGeniusProTable::eGen_Quality, "9"}});
        Load<CGeniusProTable>(genius);
        // A single row spanning 0 to 100000 gives the basic reroll cost: two of item 1001.
        Load<CHero_ZiZhiTable>(SparseTableText(15).Row({{CHero_ZiZhiTable::eHer_ID, "1"},
                                                        {CHero_ZiZhiTable::eHer_ZiZhiValue, "0"},
                                                        {CHero_ZiZhiTable::eHer_ZiZhiEndValue, "100000"},
                                                        {CHero_ZiZhiTable::eHer_ResetItemID, "1001"},
                                                        {CHero_ZiZhiTable::eHer_ResetNeedCount, "2"}}));
        // Text 71 is the shortage tip. The item row above sets no name, so one missing herb reads
        // "x1" with nothing in front.
        Load<CStringTable>(SparseTableText(4)
                               .Row({{0, "71"}, {2, "{0}x{1}"}})
                               .Row({{0, "898"}, {2, "all locked"}})
                               .Row({{0, "74"}, {2, "warning"}})
                               .Row({{0, "1288"}, {2, "rare genius"}}));
        // The charge is picked by the number of locks: one lock costs 1 herb, two cost 4, five
        // cost 25.
        CommonXML::Instance().m_nLockGenius = {1, 4, 9, 16, 25};
        hero = Unit(5, eHS_Fight, 30);
        hero->ID(12);
        // ResetGenius takes no unit, so the selection made here decides whose geniuses it rerolls.
        Data().SelOnlyID(5);
    }

    template <class T>
    static void Load(const SparseTableText& text) {
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        // A failed ASSERT returns from this helper only; SetUp would go on with the next table.
        ASSERT_NE(table, nullptr);
        ASSERT_TRUE(table->Load(text.Bytes(), TextEncoding::UTF8, "csv/Test"));
    }

    // The unit's genius slots: id and lock flag each.
    void Geniuses(const std::vector<std::pair<int32_t, bool>>& slots) {
        // Replaces the whole list, so the position in the argument is the slot number that the
        // tests refer to.
        auto& list = hero->GetHeroInfo().m_lstGeniusID;
        list.clear();
        for (const auto& [id, lock] : slots) list.push_back(std::make_shared<CGeniusInfo>(id, lock));
    }
    void Herbs(int32_t nCount) {
        auto herb = std::make_shared<CCharItem>();
        herb->SetItemID(1001);
        herb->SetItemCount(nCount);
        herb->SetQuality(1);
        // The id depends on the count, so two calls in one test give separate items as long as
        // their counts differ: 7006 for five herbs, 7002 for one.
        herb->nOnlyInt(7001 + nCount);
        ASSERT_EQ(role->GetBag()->PushItem(herb), ePR_Done);
    }
    static std::string GeniusBody(const std::vector<std::pair<int32_t, bool>>& entries, int32_t nResult = 0) {
        // Builds an answer for unit 5. The entry (200, false) becomes {"1GD":"200","2LK":"0"}, and
        // a result other than 0 means that the reset was refused.
        std::string body = R"({"1RT":")" + std::to_string(nResult) + R"(","2HD":"5","3GS":[)";
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if (i) body += ",";
            body += R"({"1GD":")" + std::to_string(entries[i].first) + R"(","2LK":")" +
                    (entries[i].second ? "1" : "0") + R"("})";
        }
        return body + "]}";
    }

    std::shared_ptr<CHero> hero;
};

TEST_F(HeroDataAckTest, AGeniusResetAppliesTenEntriesAndAFetterResetThree) {
    std::vector<std::pair<int32_t, bool>> slots;
    std::vector<std::pair<int32_t, bool>> answer;
    for (int32_t i = 0; i < 11; ++i) {
        slots.emplace_back(100 + i, false);
        answer.emplace_back(200 + i, false);
    }
    Geniuses(slots);
    Answer(1197, GeniusBody(answer));
    std::vector<int32_t> expected;
    // Eleven entries arrive, 200 to 210, but ten are applied, so slot 10 keeps its old genius 110.
    for (int32_t i = 0; i < 10; ++i) expected.push_back(200 + i);
    expected.push_back(110);
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusIDList(), expected);

    // Four fetters against an answer of four: three are replaced and the fourth keeps its value.
    hero->GetHeroInfo().m_lstFetterID = {1, 2, 3, 4};
    Answer(1519, R"({"1RT":"0","2HD":"5","3FR":[11,12,13,14]})");
    EXPECT_EQ(hero->GetHeroInfo().m_lstFetterID, (std::vector<int32_t>{11, 12, 13, 4}));
}

TEST_F(HeroDataAckTest, TheGeniusSelectedAfterAResetIsTheFirstNewlyRolledOne) {
    // The search for a new genius begins at slot 1. That slot is locked, so slot 2, where 102
    // became 105, is selected.
    Geniuses({{100, false}, {101, true}, {102, false}});
    Answer(1197, GeniusBody({{100, false}, {101, true}, {105, false}}));
    EXPECT_EQ(Data().m_nCurSelGeniusID, 105);

    Geniuses({{100, false}, {101, true}, {102, true}});
    Answer(1197, GeniusBody({{107, false}, {101, true}, {102, true}}));
    EXPECT_EQ(Data().m_nCurSelGeniusID, 107) << "every slot from 1 was locked: the slot-0 genius";

    // A refused reset still takes the server's geniuses, but selects nothing.
    Data().m_nCurSelGeniusID = 0;
    Answer(1197, GeniusBody({{110, false}, {111, false}}, 7));
    // The answer has two entries for three slots, so slot 2 keeps 102.
    EXPECT_EQ(hero->GetHeroInfo().GetGeniusIDList(), (std::vector<int32_t>{110, 111, 102}));
    EXPECT_EQ(Data().m_nCurSelGeniusID, 0);
}

TEST_F(HeroDataAckTest, AStarUpAnswerClearsTheSelectionAndRemovesTheConsumedUnits) {
    hero->SetStarLevel(2);
    hero->SetStarExp(5);
    Unit(9, eHS_Normal);
    Data().m_lstSelectList = {9};
    Data().m_dicSelQuality = {{3, true}};
    Data().m_nWaitAddValue = 40;
    // Set by hand, so that the check below can see the answer release it.
    LogicCommonNet::IsLock(true);
    Answer(1021, R"({"1HD":"5","2SL":"2","3SP":"40","4DD":["9"],"5RT":"0"})");
    EXPECT_EQ(hero->GetStarLevel(), 2);
    // The answer's value replaces the experience: 40, not 5 + 40.
    EXPECT_EQ(hero->GetStarExp(), 40);
    EXPECT_FALSE(Roster().FindHero(9, false));
    EXPECT_TRUE(Data().m_lstSelectList.empty());
    EXPECT_TRUE(Data().m_dicSelQuality.empty());
    EXPECT_EQ(Data().m_nWaitAddValue, 0);
    EXPECT_FALSE(Locked());

    // A refused star-up keeps the selection.
    Data().m_lstSelectList = {9};
    // With a result of 5 the level 3 in the answer is ignored as well.
    Answer(1021, R"({"1HD":"5","2SL":"3","5RT":"5"})");
    EXPECT_EQ(hero->GetStarLevel(), 2);
    EXPECT_EQ(Data().m_lstSelectList, std::vector<int64_t>{9});
}

TEST_F(HeroDataAckTest, AGeniusRerollChargesTheLocksAndAsksBeforeARareGeniusGoes) {
    // Two locks charge 4 and the reroll itself 2, so 6 herbs are needed and 5 fall short by one.
    Geniuses({{151, false}, {101, true}, {102, true}, {103, false}, {104, false}});
    Herbs(5);
    Data().ResetGenius();
    EXPECT_EQ(Tips(), std::vector<std::string>{"x1"}) << "two locks charge 4 herbs besides the 2";
    EXPECT_TRUE(Wires().empty());

    Herbs(1);
    Data().ResetGenius();
    // The locked ids go out in slot order, padded with zeros to five. Slot 0 holds the quality 9
    // genius, unlocked, and still brings up no question.
    EXPECT_EQ(Wires(), (std::vector<SentWire>{{96, R"({"1HD":"5","2LD":[101,102,0,0,0]})"}}))
        << "the rare genius of slot 0 is not asked about";
    EXPECT_TRUE(MessageBoxLogic::Boxes().empty());

    // A rare genius from slot 1 on that is not locked: the question first.
    ClearSent();
    // No answer is played after the first request, so the lock is released by hand before the next
    // one.
    LogicCommonNet::IsLock(false);
    Geniuses({{100, false}, {101, true}, {102, true}, {150, false}, {104, false}});
    Data().ResetGenius();
    EXPECT_TRUE(Wires().empty());
    ASSERT_EQ(MessageBoxLogic::Boxes().size(), 1u);
    // A copy rather than a reference, so the box stays usable if its callback changes the list.
    const MessageBoxLogic::Box box = MessageBoxLogic::Boxes().back();
    EXPECT_EQ(box.strTitle, "warning");
    EXPECT_EQ(box.strText, "rare genius");
    EXPECT_EQ(box.eType, eTypeYesNo);
    // Declining sends nothing; the request leaves from within the callback once it gets true.
    box.callback(false);
    EXPECT_TRUE(Wires().empty());
    box.callback(true);
    EXPECT_EQ(Wires().size(), 1u);
}

TEST_F(HeroDataAckTest, MoreLocksThanChargesChargeTheLastWithALogLine) {
    std::vector<std::pair<int32_t, bool>> slots{{100, false}};
    // Slots 1 to 6 are locked, one more than there are charges. The unlocked slots 7 and 8 leave
    // something to reroll, so the call gets as far as the cost.
    for (int32_t i = 1; i <= 6; ++i) slots.emplace_back(100 + i, true);
    slots.emplace_back(107, false);
    slots.emplace_back(108, false);
    Geniuses(slots);
    Herbs(26);
    // Starts capturing just before the call, as the check compares the complete list of log lines.
    CapturedLog log;
    Data().ResetGenius();
    // The sixth lock uses the last charge: 25 + 2 = 27 against 26 herbs, one short.
    EXPECT_EQ(Tips(), std::vector<std::string>{"x1"}) << "25 for the locks and 2";
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"ResetGenius: 6 locked geniuses, only 5 lock charges"});
}

TEST_F(HeroDataAckTest, NothingLeftToRerollIsTold) {
    Geniuses({{100, false}, {101, true}, {102, true}});
    // Ten herbs cover the 6 needed, so the tip cannot come from a shortage. The unlocked slot 0
    // does not count as something to reroll.
    Herbs(10);
    Data().ResetGenius();
    EXPECT_EQ(Tips(), std::vector<std::string>{"all locked"});
    EXPECT_TRUE(Wires().empty());
}

TEST_F(HeroDataAckTest, TheGrowPointAnswerChangesNothing) {
    hero->SetAddPoint(4);
    Refresh() = false;
    LogicCommonNet::IsLock(true);
    // The fields carry values unlike the unit's own, so applying one of them would show; what the
    // answer does is release the lock.
    Answer(1195, R"({"1RT":"0","2HD":"5","3TE":"2","4TT":"99","5GW":"1","6GP":"50","7GV":"3"})");
    EXPECT_EQ(hero->GetAddPoint(), 4);
    EXPECT_EQ(hero->GetLevel(), 30);
    EXPECT_FALSE(Refresh());
    EXPECT_FALSE(Locked());
}

}  // namespace
}  // namespace tolvane::test
