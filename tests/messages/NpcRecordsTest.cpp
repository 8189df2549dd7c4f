/*
 * Checks that the NPC records decode from JSON, write back, and can be filled from the game's
 * local objects. The table runs each record through a round trip. The other tests pin down what a
 * round trip alone does not explain: which entries are skipped, when a list is padded or cut, and
 * whether filling a record adds to what it held or replaces it. The Local structs supply the
 * members that InitLocalData reads by name, so those names must match.
 */
#include <gtest/gtest.h>

#include <list>
#include <map>
#include <vector>

#include "messages/NpcRecords.h"
#include "testsupport/catalogue/RecordCases.h"

namespace tolvane {
namespace {

using test::Decoded;
using test::PairsOf;
using test::RoundTrip;
using test::RunRoundTrips;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

TEST(NpcRecords, FixturesDecodeAndWriteBack) {
    // Each row gives a name, the round trip to run, the input and the expected output. The two
    // texts differ where the record changes its data: skipped stock, a missing list written as
    // null, visit slots filled up with zeros.
    RunRoundTrips({
        {"S_NpcShopDataInfo", &RoundTrip<S_NpcShopDataInfo>, R"({"1ND":"60","2IA":[0,5,3001,2,-4,1,3002,7]})",
         R"({"1ND":"60","2IA":[3001,2,3002,7]})"},
        {"S_EnterBuildInfo", &RoundTrip<S_EnterBuildInfo>, R"({"1ED":"4","2EA":[3,0,-1]})",
         R"({"1ED":"4","2EA":[3,0,-1]})"},
        {"S_EnterBuildInfo without data", &RoundTrip<S_EnterBuildInfo>, R"({"1ED":"4"})", R"({"1ED":"4","2EA":null})"},
        {"S_NpcGiveData", &RoundTrip<S_NpcGiveData>, R"({"1ND":"60","2ID":"3001","3IC":"2"})",
         R"({"1ND":"60","2ID":"3001","3IC":"2"})"},
        {"S_NpcVisitData", &RoundTrip<S_NpcVisitData>, R"({"1VT":"1","2VT":"1700000000","3VQ":[3,1,2]})",
         R"({"1VT":"1","2VT":"1700000000","3VQ":[3,1,2,0,0,0,0,0,0,0,0,0]})"},
        {"S_NpcVisitItem", &RoundTrip<S_NpcVisitItem>, R"({"1VD":"8","2IE":"1"})", R"({"1VD":"8","2IE":"1"})"},
        {"S_TreasureBox", &RoundTrip<S_TreasureBox>, R"({"1ID":"5001","2PX":"35","3PY":"-12","4SD":"3","5TD":"77"})",
         R"({"1ID":"5001","2PX":"35","3PY":"-12","4SD":"3","5TD":"77"})"},
    });
}

TEST(NpcRecords, StockSkipsItemIdsBelowOne) {
    // The array is a flat run of id and count pairs. (0,5) and (-4,1) are skipped together with
    // their counts, so the pairs after them stay aligned.
    const auto shop = Decoded<S_NpcShopDataInfo>(R"({"1ND":"60","2IA":[0,5,3001,2,-4,1,3002,7]})");
    EXPECT_EQ(PairsOf(shop.dicItemData), (Pairs{{3001, 2}, {3002, 7}}));

    S_NpcShopDataInfo held;
    held.dicItemData.Add(9, 9);
    // The id is overwritten but the items are merged, so a record that is used again keeps its old
    // entries, here 9.
    held.InitData(shop);
    EXPECT_EQ(held.nNpcID, 60);
    EXPECT_EQ(PairsOf(held.dicItemData), (Pairs{{9, 9}, {3001, 2}, {3002, 7}})) << "added to what was held";
}

// Writing gives twelve values whatever the list holds: three gain nine zeros, fifteen lose the
// last three. A round trip therefore does not keep the length.
TEST(NpcRecords, VisitSlotsAreWrittenAsTwelve) {
    S_NpcVisitData visit;
    visit.lstVisitQuality = {4, 3, 2};
    const std::string three = visit.ToJson();
    EXPECT_EQ(three, R"({"1VT":"0","2VT":"0","3VQ":[4,3,2,0,0,0,0,0,0,0,0,0]})");
    EXPECT_EQ(Decoded<S_NpcVisitData>(three).lstVisitQuality.size(), 12u) << "read back as twelve values";

    visit.lstVisitQuality = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15};
    EXPECT_EQ(visit.ToJson(), R"({"1VT":"0","2VT":"0","3VQ":[1,2,3,4,5,6,7,8,9,10,11,12]})");

    // Reading adds to the qualities held.
    S_NpcVisitData held;
    held.lstVisitQuality = {9};
    ASSERT_TRUE(held.InitJson(R"({"3VQ":[1,2]})"));
    EXPECT_EQ(held.lstVisitQuality, (std::vector<int32_t>{9, 1, 2}));
}

TEST(NpcRecords, TreasureBoxPositionsAreWholeNumbers) {
    // A number is accepted both as text and as a plain JSON number.
    const auto box = Decoded<S_TreasureBox>(R"({"2PX":"35","3PY":36})");
    EXPECT_EQ(box.nPosX, 35);
    EXPECT_EQ(box.nPosY, 36);
}

struct LocalShop {
    // The record has to ask with false; asking with true would put -1 in the JSON instead of 61.
    int32_t GetNpcID(bool show) const { return show ? -1 : 61; }
    // Guarded counts hand out their stored value on conversion.
    struct GuardedCount {
        int32_t stored = 0;
        // Explicit, so the code that fills the record must cast; a plain assignment to an integer
        // would not compile.
        explicit operator int32_t() const { return stored; }
    };
    std::map<int32_t, GuardedCount> dicItemData{{3001, {4}}};
};
struct LocalBuild {
    int32_t GetEnterID(bool show) const { return show ? -1 : 2; }
    // A list has no index operator, so the values have to be copied by iteration.
    std::list<int32_t> lstEnterData{5, 6};
};
struct LocalVisit {
    int32_t m_nVisitType = 2;
    int64_t m_nVisitTime = 123;
    std::vector<int32_t> m_lstVisitQuality{1, 0, 3};
};
struct LocalVisitItem {
    int32_t m_nVisitItemID = 8;
    bool m_bItemActive = true;
};
struct LocalGive {
    int32_t m_nNpcID = 1, m_nItemID = 2, m_nItemCount = 3;
};
struct LocalBox {
    int32_t m_nItemID = 1, m_nPosX = 2, m_nPosY = 3, m_nStationID = 4, m_nTreasureID = 5;
};

TEST(NpcRecords, LocalTwinsFillTheRecords) {
    S_NpcShopDataInfo shop;
    const LocalShop localShop;
    shop.InitLocalData(&localShop);
    EXPECT_EQ(shop.ToJson(), R"({"1ND":"61","2IA":[3001,4]})");

    S_EnterBuildInfo build;
    // Starts with a value of its own to tell the two behaviours apart: adding would give 9, 5, 6.
    // Reading visit qualities from JSON does add.
    build.lstEnterData = {9};
    const LocalBuild localBuild;
    build.InitLocalData(&localBuild);
    EXPECT_EQ(build.lstEnterData, (std::vector<int32_t>{5, 6})) << "replaced, not added to";

    S_NpcVisitData visit;
    const LocalVisit localVisit;
    visit.InitLocalData(&localVisit);
    EXPECT_EQ(visit.nVisitType, 2);
    // Still three values; the filling up to twelve happens only in the written text.
    EXPECT_EQ(visit.lstVisitQuality, (std::vector<int32_t>{1, 0, 3}));

    S_NpcVisitItem item;
    const LocalVisitItem localItem;
    item.InitLocalData(&localItem);
    // The bool goes out as the text "1".
    EXPECT_EQ(item.ToJson(), R"({"1VD":"8","2IE":"1"})");

    S_NpcGiveData give;
    const LocalGive localGive;
    give.InitLocalData(&localGive);
    EXPECT_EQ(give.ToJson(), R"({"1ND":"1","2ID":"2","3IC":"3"})");

    S_TreasureBox box;
    const LocalBox localBox;
    box.InitLocalData(&localBox);
    EXPECT_EQ(box.ToJson(), R"({"1ID":"1","2PX":"2","3PY":"3","4SD":"4","5TD":"5"})");
    // A null source leaves the record as it was. The cast is needed because a bare nullptr has no
    // type from which the template could deduce the local class.
    box.InitLocalData(static_cast<const LocalBox*>(nullptr));
    EXPECT_EQ(box.nTreasureID, 5);
}

}  // namespace
}  // namespace tolvane
