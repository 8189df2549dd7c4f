/*
 * Checks how CPack stores, joins, refuses, removes, sorts and lists items. Items are built as id,
 * count, quality and only-id, and the item table loaded in SetUp decides whether an id is known
 * and whether it stacks. Pushes and pops answer with ePR codes, which the tests compare together
 * with the entries left in the bag. The last two flags of PushItem matter most: the fourth joins
 * hero experience past the stack limit, and the fifth marks a push by the system, which may carry
 * a negative count or overfill a full main bag.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "character/LogicCommon.h"
#include "messages/ItemRecords.h"
#include "messages/enumPartId.h"
#include "player/CPack.h"
#include "settings/CommonXML.h"
#include "tables/CSkillTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/game/ItemFixture.h"

namespace tolvane {
namespace {

using test::kHerb;
using test::kLetter;
using test::kOre;
using test::kPill;
using test::kSword;

// Item kinds of the item table (its header cannot sit beside the bag kinds).
constexpr int32_t kMaterialType = 6;
// As a type filter this value lets every item through: the list test gets all three entries with
// it.
constexpr int32_t kEveryType = 16;

class CPackTest : public test::ItemFixture {
protected:
    // Rows must be present before the first push, since an item without a row is refused with
    // ePR_BadItem.
    void SetUp() override {
        ItemFixture::SetUp();
        LoadItems();
    }

    // Gives the counts in the bag's own entry order, so a comparison checks order as well as
    // amounts.
    static std::vector<int32_t> Counts(const CPack& pack) {
        std::vector<int32_t> counts;
        for (const auto& item : pack.GetPackItems()) counts.push_back(item->GetItemCount());
        return counts;
    }
    static std::vector<int64_t> OnlyIDs(const CPack& pack) {
        std::vector<int64_t> ids;
        for (const auto& item : pack.GetPackItems()) ids.push_back(item->nOnlyInt());
        return ids;
    }
    // Fills the bag with n exclusive pieces, only-ids from 1.
    static void Fill(CPack& pack, int32_t n) {
        // Swords are exclusive and never join, so n pushes make n entries. The only-ids used end
        // at n, and later pushes in a test must start above that.
        for (int32_t i = 0; i < n; ++i) ASSERT_EQ(pack.PushItem(Item(kSword, 1, 1, 1 + i)), ePR_Done) << i;
    }
};

TEST_F(CPackTest, StackablesJoinWithin999PerIdAndQuality) {
    CPack bag(ePackType::eType_Pack);
    EXPECT_EQ(bag.PushItem(Item(kHerb, 500, 2, 11)), ePR_Done);
    // 500 + 600 = 1100 is over 999, so nothing is split or topped up: the whole 600 opens a second
    // stack.
    EXPECT_EQ(bag.PushItem(Item(kHerb, 600, 2, 12)), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{500, 600}));
    // 500 + 400 = 900 fits, so the first stack takes it and only-id 13 makes no entry of its own.
    EXPECT_EQ(bag.PushItem(Item(kHerb, 400, 2, 13)), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{900, 600}));
    // Another quality never joins; another id neither.
    EXPECT_EQ(bag.PushItem(Item(kHerb, 1, 3, 14)), ePR_Done);
    EXPECT_EQ(bag.PushItem(Item(kOre, 1, 2, 15)), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{900, 600, 1, 1}));
    // The total runs over all qualities of the id: 900 + 600 + 1 = 1501, without the ore.
    EXPECT_EQ(bag.GetItemCount(kHerb), 1501);
    // Exactly 999 still joins.
    EXPECT_EQ(bag.PushItem(Item(kHerb, 99, 2, 16)), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{999, 600, 1, 1}));
}

TEST_F(CPackTest, HeroExperienceJoinsTheFirstStackWithoutLimitUpToTwoBillion) {
    CPack bag(ePackType::eType_Pack);
    ASSERT_EQ(bag.PushItem(Item(kHerb, 900, 0, 1)), ePR_Done);
    // An ordinary push would stop at 999; the fourth flag lets 900 + 500 = 1400 form one stack.
    EXPECT_EQ(bag.PushItem(Item(kHerb, 500, 0, 2), false, false, false, true), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{1400}));
    // 1400 + 2000000000 would be 2000001400, still within int32, and the stack is cut to two
    // billion.
    EXPECT_EQ(bag.PushItem(Item(kHerb, 2000000000, 0, 3), false, false, false, true), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{2000000000}));
}

TEST_F(CPackTest, ANegativeDifferenceLandsOnTheFirstFittingStack) {
    CPack bag(ePackType::eType_Pack);
    // Two stacks as the server's bag holds them.
    bag.InitBag(Item(kHerb, 900, 2, 1));
    // 900 + 50 would fit in one stack, so PushItem would have joined them. InitBag keeps the
    // entries apart as given.
    bag.InitBag(Item(kHerb, 50, 2, 2));
    // The server sets the second stack to 30: the difference -20 joins the
    // first stack that fits, and the id's total is what the server implies.
    ASSERT_EQ(bag.PushItem(Item(kHerb, 30 - 50, 2, 2), false, false, false, false, true), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{880, 50}));
    EXPECT_EQ(bag.GetItemCount(kHerb), 930);
    // A difference that takes a stack below 1 removes it instead.
    ASSERT_EQ(bag.PushItem(Item(kHerb, -880, 2, 1), false, false, false, false, true), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{50}));
    // 50 - 70 = -20 is below 1, so the stack is removed and no negative count stays behind.
    ASSERT_EQ(bag.PushItem(Item(kHerb, -70, 2, 2), false, false, false, false, true), ePR_Done);
    EXPECT_EQ(bag.Count(), 0);
}

TEST_F(CPackTest, PopByIdTakesOnlyTheFirstEntry) {
    CPack bag(ePackType::eType_Pack);
    ASSERT_EQ(bag.PushItem(Item(kHerb, 4, 1, 1)), ePR_Done);
    // Another quality keeps the 20 as a second entry of the same id.
    ASSERT_EQ(bag.PushItem(Item(kHerb, 20, 2, 2)), ePR_Done);
    // The first entry holds only 4 of the 10 asked for. It is removed all the same, and the
    // missing 6 are not taken from the second, so ePR_Fewer does not mean that the bag is
    // unchanged.
    EXPECT_EQ(bag.PopItemByID(kHerb, 10), ePR_Fewer);
    EXPECT_EQ(OnlyIDs(bag), (std::vector<int64_t>{2}));
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{20}));
    EXPECT_EQ(bag.PopItemByID(kHerb, 5), ePR_Done);
    EXPECT_EQ(Counts(bag), (std::vector<int32_t>{15}));
    // Taking exactly what is left removes the entry and still counts as done.
    EXPECT_EQ(bag.PopItemByID(kHerb, 15), ePR_Done);
    EXPECT_EQ(bag.Count(), 0);
}

TEST_F(CPackTest, PopAnswersWithTheirResultCodes) {
    CPack bag(ePackType::eType_Pack);
    ASSERT_EQ(bag.PushItem(Item(kSword, 1, 1, 7)), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kHerb, 5, 1, 8)), ePR_Done);
    struct Case {
        const char* what;
        uint16_t id;
        int32_t want;
    };
    // A pop answers ePR_NoItem for ids 0 and 65535, whereas a push of the same ids answers
    // ePR_BadItem. An id inside the range but without a row is ePR_BadItem in both.
    for (const Case& c : {Case{"id 0", 0, ePR_NoItem}, Case{"id 65535", 65535, ePR_NoItem},
                          Case{"no row", 999, ePR_BadItem}, Case{"none held", kOre, ePR_NoItem}})
        EXPECT_EQ(bag.PopItemByID(c.id, 1), c.want) << c.what;
    // An exclusive entry goes whole whatever the count.
    EXPECT_EQ(bag.PopItemByID(kSword, 0), ePR_Done);
    EXPECT_FALSE(bag.IsHaveItemByOnlyID(7));

    EXPECT_EQ(bag.PopItemCountByOnlyID(99, 1), ePR_NoOnlyID);
    EXPECT_EQ(bag.PopItemCountByOnlyID(8, 2), ePR_Done);
    EXPECT_EQ(bag.GetItemCount(kHerb), 3);
    // 3 are left and 4 are asked for: as with a pop by id, the entry goes and the answer is
    // ePR_Fewer.
    EXPECT_EQ(bag.PopItemCountByOnlyID(8, 4), ePR_Fewer);
    EXPECT_EQ(bag.Count(), 0);
    EXPECT_EQ(bag.PopItemByOnlyID(8), ePR_NoOnlyID);
}

TEST_F(CPackTest, PushRefusesBadItemsAndDuplicateOnlyIDs) {
    CPack bag(ePackType::eType_Pack);
    EXPECT_EQ(bag.PushItem(nullptr), ePR_BadItem);
    EXPECT_EQ(bag.PushItem(Item(0, 1, 1, 1)), ePR_BadItem);
    EXPECT_EQ(bag.PushItem(Item(65535, 1, 1, 1)), ePR_BadItem);
    EXPECT_EQ(bag.PushItem(Item(999, 1, 1, 1)), ePR_BadItem);

    test::CapturedLog log;
    ASSERT_EQ(bag.PushItem(Item(kSword, 1, 1, 42)), ePR_Done);
    // A duplicate only-id is answered with ePR_NoItem and a log line, not with ePR_BadItem.
    EXPECT_EQ(bag.PushItem(Item(kSword, 1, 1, 42)), ePR_NoItem);
    EXPECT_TRUE(log.Contains("has this item,onlyid = 42"));
    // A stack that cannot join must not vanish under a present only-id.
    ASSERT_EQ(bag.PushItem(Item(kHerb, 999, 1, 43)), ePR_Done);
    // 999 + 5 is over the limit, so the 5 would need an entry of their own, but only-id 43 is
    // taken. The push has to report this and leave the 999 as they are.
    EXPECT_EQ(bag.PushItem(Item(kHerb, 5, 1, 43)), ePR_NoItem);
    EXPECT_EQ(bag.GetItemCount(kHerb), 999);
}

TEST_F(CPackTest, MarketTakesSixEntriesAndNeverStacks) {
    CPack market(ePackType::eType_Market);
    for (int32_t i = 0; i < 6; ++i) ASSERT_EQ(market.PushItem(Item(kSword, 1, 1, 100 + i)), ePR_Done);
    // Six entries fill the market, and the seventh is refused although its item is valid.
    EXPECT_EQ(market.PushItem(Item(kOre, 1, 1, 200)), ePR_Full);
    EXPECT_FALSE(market.CanAddItem());
    // A stack candidate in the market is ignored: a further entry, past the limit.
    CPack herbs(ePackType::eType_Market);
    ASSERT_EQ(herbs.PushItem(Item(kHerb, 5, 1, 1)), ePR_Done);
    // 5 + 5 would fit one stack anywhere else; here two entries remain.
    ASSERT_EQ(herbs.PushItem(Item(kHerb, 5, 1, 2)), ePR_Done);
    EXPECT_EQ(Counts(herbs), (std::vector<int32_t>{5, 5}));
}

TEST_F(CPackTest, TaskItemsAndSystemPushesOverfillAFullMainBagByTwenty) {
    CPack bag(ePackType::eType_Pack);
    const int32_t capacity = LogicCommon::Instance().GetBagCount();
    // The counts below are worked out from 300, so a changed capacity should fail here first.
    ASSERT_EQ(capacity, 300);
    Fill(bag, capacity);
    EXPECT_FALSE(bag.CanAddItem());
    EXPECT_EQ(bag.GetNullBagCount(), 0);
    // Neither a new stack nor an exclusive piece gets in without a task item or the system flag.
    EXPECT_EQ(bag.PushItem(Item(kOre, 1, 1, 1000)), ePR_Full);
    EXPECT_EQ(bag.PushItem(Item(kSword, 1, 1, 1001)), ePR_Full);
    // Each letter has a quality of its own, 1 to 19, so none join and the bag grows to 319
    // entries. The system push below makes it 320.
    for (int32_t i = 0; i < 19; ++i) ASSERT_EQ(bag.PushItem(Item(kLetter, 1, i + 1, 2000 + i)), ePR_Done) << i;
    EXPECT_EQ(bag.PushItem(Item(kSword, 1, 1, 3000), false, false, false, false, true), ePR_Done);
    // At 320 = 300 + 20 the extra room is used up, for task items too.
    EXPECT_EQ(bag.PushItem(Item(kLetter, 1, 30, 3001)), ePR_Full);
    EXPECT_EQ(bag.Count(), capacity + 20);
    // The free count is held at 0 and does not fall to -20.
    EXPECT_EQ(bag.GetNullBagCount(), 0);
}

TEST_F(CPackTest, CapacityByKind) {
    // The two settings differ so that the case below can tell which one counts: the warehouse has
    // 25 places free, not 100.
    CommonXML::Instance().m_nSpoilBagCount = 25;
    CommonXML::Instance().m_nSpoilBagMaxCount = 100;
    struct Case {
        ePackType type;
        bool canAdd;
        int32_t free;
    };
    // The last case is no real bag kind: it has no capacity, so it can take nothing and has 0
    // places free.
    for (const Case& c : {Case{ePackType::eType_Pack, true, 300}, Case{ePackType::eType_Spoil, true, 25},
                          Case{ePackType::eType_Shop, true, 300}, Case{ePackType::eType_Market, true, 6},
                          Case{ePackType::eType_SpoilExp, true, 300}, Case{ePackType::eType_Max, false, 0}}) {
        CPack pack(c.type);
        EXPECT_EQ(pack.CanAddItem(), c.canAdd) << c.type;
        EXPECT_EQ(pack.GetNullBagCount(), c.free) << c.type;
    }
    // The warehouse's computed capacity is checked by CanAddItem; its push limit is 300.
    CPack warehouse(ePackType::eType_Spoil);
    Fill(warehouse, 25);
    EXPECT_FALSE(warehouse.CanAddItem());
    EXPECT_EQ(warehouse.PushItem(Item(kSword, 1, 1, 500)), ePR_Done);
}

TEST_F(CPackTest, EntriesKeepInsertionOrderAndANewOneTakesTheFreedSlot) {
    CPack bag(ePackType::eType_Pack);
    for (int64_t id : {1, 2, 3}) ASSERT_EQ(bag.PushItem(Item(kSword, 1, 1, id)), ePR_Done);
    ASSERT_EQ(bag.PopItemByOnlyID(2), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kSword, 1, 1, 9)), ePR_Done);
    // Only-id 9 stands where 2 was. Appending would have given 1, 3, 9.
    EXPECT_EQ(OnlyIDs(bag), (std::vector<int64_t>{1, 9, 3}));
    // "First" follows that order.
    ASSERT_EQ(bag.PushItem(Item(kHerb, 1, 1, 20)), ePR_Done);
    ASSERT_EQ(bag.PopItemByOnlyID(1), ePR_Done);
    // 1 + 999 is over the limit, so this herb becomes a new entry. It takes the front slot that
    // only-id 1 left and so stands before the older herb 20.
    ASSERT_EQ(bag.PushItem(Item(kHerb, 999, 1, 21)), ePR_Done);
    EXPECT_EQ(bag.GetItemByItemID(kHerb)->nOnlyInt(), 21);
}

TEST_F(CPackTest, ServerBagAndCopiesHoldTheirOwnInstances) {
    S_Pack info;
    info.eCurPackType = ePackType::eType_Spoil;
    S_CharItem herb;
    herb.ustItemID = kHerb;
    herb.ustItemCount = 30;
    herb.nOnlyInt = 5;
    info.dicPackItem.Add(5, herb);
    // The same record is altered and added again. The 30 herbs expected under only-id 5 need the
    // dictionary to hold its own copy of the first one.
    herb.ustItemID = kOre;
    herb.nOnlyInt = 6;
    info.dicPackItem.Add(6, herb);

    CPack pack(ePackType::eType_Pack);
    // This sword must be gone after SetServerData, which replaces both the content and the bag
    // kind.
    ASSERT_EQ(pack.PushItem(Item(kSword, 1, 1, 77)), ePR_Done);
    pack.SetServerData(info);
    EXPECT_EQ(pack.GetPackType(), ePackType::eType_Spoil);
    EXPECT_EQ(OnlyIDs(pack), (std::vector<int64_t>{5, 6}));
    EXPECT_EQ(pack.GetItemCount(kHerb), 30);

    CPack copy(ePackType::eType_Pack);
    copy.InitData(pack);
    EXPECT_EQ(copy.GetPackType(), ePackType::eType_Spoil);
    // Writing to the copy's item must not reach the source: the source keeps 30 while the copy
    // shows 1.
    copy.GetItemByOnlyeID(5)->SetItemCount(1);
    EXPECT_EQ(pack.GetItemCount(kHerb), 30);
    EXPECT_EQ(copy.GetItemCount(kHerb), 1);

    test::CapturedLog log;
    // Only-id 6 is already the ore. InitBag logs the clash and keeps the first holder, so the
    // sword is dropped.
    copy.InitBag(Item(kSword, 1, 1, 6));
    EXPECT_TRUE(log.Contains("has this item,onlyid = 6"));
    EXPECT_EQ(copy.GetItemByOnlyeID(6)->GetItemID(), kOre);
}

TEST_F(CPackTest, SortBagPutsEquipmentFirstThenByQualityAndId) {
    CPack bag(ePackType::eType_Pack);
    // The pieces go in exactly against the wanted order. Swords come first with quality 5 before
    // 1, then the herb of quality 4, and last herb and ore of quality 1, which only the id
    // separates.
    ASSERT_EQ(bag.PushItem(Item(kOre, 3, 1, 1)), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kHerb, 3, 1, 2)), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kHerb, 3, 4, 3)), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kSword, 1, 1, 4)), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kSword, 1, 5, 5)), ePR_Done);
    bag.SortBag();
    EXPECT_EQ(OnlyIDs(bag), (std::vector<int64_t>{5, 4, 3, 2, 1}));
}

TEST_F(CPackTest, ListQueriesAnswerNullWhenNothingPasses) {
    CPack bag(ePackType::eType_Pack);
    // An empty result is a missing list here, but a plain empty list from the battle query, so
    // callers must test the two differently.
    EXPECT_FALSE(bag.getItemListByType(kMaterialType).has_value());
    EXPECT_TRUE(bag.GetItemListOfUseBattle().empty());
    ASSERT_EQ(bag.PushItem(Item(kHerb, 3, 2, 1)), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kPill, 2, 1, 2)), ePR_Done);
    auto locked = Item(kOre, 4, 3, 3);
    locked->SetPrice(7);
    ASSERT_EQ(bag.PushItem(locked), ePR_Done);

    EXPECT_EQ(bag.getItemListByType(kMaterialType)->size(), 2u);
    EXPECT_EQ(bag.getItemListByType(kEveryType)->size(), 3u);
    EXPECT_EQ(bag.GetItemListOfUseBattle().size(), 1u);
    const std::vector<int64_t> excluded{1};
    // The only herb has only-id 1 and is excluded, which leaves nothing and so no list.
    EXPECT_FALSE(bag.getItemListByID(kHerb, &excluded).has_value());

    // Starts at a value the query would not give, so the 28 = 4 pieces at a price of 7 must have
    // been written by it.
    int32_t nMoney = -1;
    const std::vector<int32_t> qualities{3};
    auto picked = bag.GetItemListByTypeQuality(kMaterialType, &qualities, nMoney, false, false);
    ASSERT_TRUE(picked.has_value());
    EXPECT_EQ(picked->size(), 1u);
    EXPECT_EQ(nMoney, 28);
    // The bag shares this item, so the lock counts at once without another push.
    locked->IsLock(true);
    // The last flag leaves out locked pieces. The result is then a list that exists but is empty,
    // with the money set to 0, unlike the missing lists elsewhere in this test.
    picked = bag.GetItemListByTypeQuality(kMaterialType, &qualities, nMoney, false, true);
    ASSERT_TRUE(picked.has_value());
    EXPECT_TRUE(picked->empty());
    EXPECT_EQ(nMoney, 0);
    // Without a list of qualities there is no result, even though materials are held.
    EXPECT_FALSE(bag.GetItemListByTypeQuality(kMaterialType, nullptr, nMoney, false, false).has_value());
    EXPECT_FALSE(bag.getItemListByPart(9, -1).has_value());
}

// Equipment for a part: without a level limit a piece the equipment table
// does not list is still offered to wear; a level limit asks for its row, so
// such a piece falls out. Pieces of another part never come.
TEST_F(CPackTest, APieceWithoutAnEquipmentRowIsOfferedForItsPartUnlessALevelLimitAsksForItsRow) {
    CPack bag(ePackType::eType_Pack);
    ASSERT_EQ(bag.PushItem(Item(kSword, 1, 1, 1)), ePR_Done);
    ASSERT_EQ(bag.PushItem(Item(kOre, 1, 1, 2)), ePR_Done);
    // A level of -1 means no limit. The ore stays out because it belongs to no part.
    const auto offered = bag.getItemListByPart(eWeaponItemPart, -1);
    ASSERT_TRUE(offered.has_value());
    ASSERT_EQ(offered->size(), 1u);
    EXPECT_EQ(offered->front()->nOnlyInt(), 1);
    EXPECT_FALSE(bag.getItemListByPart(eWeaponItemPart, 10).has_value());
    EXPECT_FALSE(bag.getItemListByPart(eShoePart, -1).has_value());
}

TEST_F(CPackTest, SkillQueriesMatchTheSkillRowOfTheManual) {
    // Manuals 6001 to 6003 are skill items; 6004 has a skill row but is no
    // manual. The item table's columns by number: id 0, type 4.
    platform::ResetProcessState();
    // The reset comes first, then the tables are registered again, and only then is the item table
    // fetched and filled for this test.
    AllTableDefines::RegisteAllTables();
    CsvExWrapper* items = CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Item);
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(test::TableText(49)
                    .Row({{0, "6001"}, {4, "Skill"}})
                    .Row({{0, "6002"}, {4, "Skill"}})
                    .Row({{0, "6003"}, {4, "Skill"}})
                    .Row({{0, "6004"}, {4, "Material"}})
                    .LoadInto(*items));
    using enum CSkillTable::eSkillCSV_Enum;
    Registered<CSkillTable>(test::TableText(eSki_Count)
                                .Row({{eSki_ID, "6001"}, {eSki_Type, "WaiGong"}, {eSki_ChildType, "DaoFa"}})
                                .Row({{eSki_ID, "6002"}, {eSki_Type, "WaiGong"}, {eSki_ChildType, "JianFa"}})
                                .Row({{eSki_ID, "6003"}, {eSki_Type, "XinFa"}, {eSki_ChildType, "DaoFa"}})
                                .Row({{eSki_ID, "6004"}, {eSki_Type, "XinFa"}}));
    CPack bag(ePackType::eType_Pack);
    // Manuals 6001 to 6004 get the qualities 2 to 5 and the only-ids 1 to 4.
    for (int32_t i = 0; i < 4; ++i) ASSERT_EQ(bag.PushItem(Item(6001 + i, 1, 2 + i, 1 + i)), ePR_Done);
    // Turns a missing list into an empty vector, so the two look alike here; the cases that expect
    // no list ask has_value directly.
    const auto ids = [](const std::optional<CPack::ItemList>& list) {
        std::vector<int32_t> out;
        if (list)
            for (const auto& item : *list) out.push_back(item->GetItemID());
        return out;
    };
    const int32_t waiGong = eSkill_Type::eType_WaiGong;
    const int32_t xinFa = eSkill_Type::eType_XinFa;
    const int32_t daoFa = eSkill_ChildType::eChildType_DaoFa;
    // 6002 fails on the child type and 6003 on the type, although 6003 shares the child type.
    EXPECT_EQ(ids(bag.getSkillListByType(waiGong, daoFa)), (std::vector<int32_t>{6001}));
    // The child type counts for outer arts only.
    EXPECT_EQ(ids(bag.getSkillListByType(xinFa, 0)), (std::vector<int32_t>{6003}));
    EXPECT_FALSE(bag.getSkillListByType(eSkill_Type::eType_JueJi, 0).has_value());
    EXPECT_EQ(ids(bag.GetSkillByQuality(waiGong, daoFa, {2})), (std::vector<int32_t>{6001}));
    // Quality 3 belongs to 6002, whose child type is another one, so the conditions must hold
    // together.
    EXPECT_FALSE(bag.GetSkillByQuality(waiGong, daoFa, {3}).has_value());
    // The quality is an upper bound that is itself left out: 2 and 3 pass, while 6003 with exactly
    // 4 does not.
    EXPECT_EQ(ids(bag.GetSkillListByQuality(4)), (std::vector<int32_t>{6001, 6002}));
    // This query matches the quality exactly and does not ask for a skill item, so the material
    // 6004 is returned.
    EXPECT_EQ(ids(bag.GetSkillListByOnlyQuality(5)), (std::vector<int32_t>{6004}));
}

}  // namespace
}  // namespace tolvane
