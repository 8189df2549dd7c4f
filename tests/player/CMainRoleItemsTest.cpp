/*
 * Puts items into the bags of a main role and checks how they are counted, moved, marked and
 * removed. RecordingRole replaces the four material calls, so an amount meant for the attributes
 * shows up in a list while the bag logic stays that of CMainRole. The role picks a CPack by kind
 * and hands the item over; entries are told apart by their only-id, stacks by item id and quality.
 * Limits, tips and the refresh flag sit in singletons, which is why tests set or clear them right
 * before the step they judge.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/HeroRecords.h"
#include "core/DictionaryView.h"
#include "frame/GameMain.h"
#include "messages/GeniusFateRecords.h"
#include "messages/ItemRecords.h"
#include "messages/MainRoleMessages.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameHeroMgr.h"
#include "player/MainRoleTexts.h"
#include "settings/CommonXML.h"
#include "tables/CGeniusProTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/ItemFixture.h"
#include "testsupport/game/ServerHero.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

using test::kHerb;
using test::kLetter;
using test::kOre;
using test::kPill;
using test::kSecret;
using test::kSword;

// A main role that records where the currency items go.
class RecordingRole : public CMainRole {
public:
    // One recorded call without its bool argument. The defaulted comparison lets a test compare
    // the whole list at once, order included.
    struct Call {
        std::string op;
        int32_t nID;
        int32_t nValue;
        bool operator==(const Call&) const = default;
    };
    std::vector<Call> calls;

    void AddMaterial(int32_t nID, int32_t nValue, bool) override { calls.push_back({"add", nID, nValue}); }
    void RemoveMaterial(int32_t nID, int32_t nValue, bool) override { calls.push_back({"remove", nID, nValue}); }
    // Answers an amount that follows the id, such as 200 for id 2, and leaves no entry in the
    // list. An item count that wrongly read the attributes would therefore not come out as 0.
    int64_t GetMaterial(int32_t nID, bool) override { return nID * 100; }
    // Agrees to any amount, so a true from CheckItem for a currency says only that the question
    // was passed on to here.
    bool CheckMaterial(int32_t nMatID, int32_t nMatCnt, bool) override {
        calls.push_back({"check", nMatID, nMatCnt});
        return true;
    }
};

class CMainRoleItemsTest : public test::ItemFixture {
protected:
    // The base must be set up before the items are loaded. Making kSecret the secret money id in
    // the settings is what turns it into a currency for the role; the tests on currencies and
    // counts depend on it.
    void SetUp() override {
        ItemFixture::SetUp();
        LoadItems();
        CommonXML::Instance().m_nSecretMoneyID = kSecret;
        role = std::make_shared<RecordingRole>();
    }

    CPack& Bag() { return *role->GetBag(); }
    // Keeps the order of the bag, so a comparison shows which entry changed and not just the sum.
    static std::vector<int32_t> Counts(const CPack& pack) {
        std::vector<int32_t> counts;
        for (const auto& item : pack.GetPackItems()) counts.push_back(item->GetItemCount());
        return counts;
    }
    // Exclusive swords with only-ids from lFirst.
    static void Fill(CPack& pack, int32_t n, int64_t lFirst = 1) {
        // Each sword takes a slot of its own, so n swords use n slots. The only-ids run from
        // lFirst upwards and must not meet ids the bag already holds. A failed push ends only this
        // helper, not the test that called it.
        for (int32_t i = 0; i < n; ++i) ASSERT_EQ(pack.PushItem(Item(kSword, 1, 1, lFirst + i)), ePR_Done) << i;
    }
    // Builds an item record in the form AddServerItem takes. The item id is cut to 16 bits, so
    // test ids must stay below 65536.
    static S_CharItem Record(int32_t nItemID, int32_t nCount, uint16_t nQuality, int64_t lOnlyID) {
        S_CharItem record;
        record.ustItemID = static_cast<uint16_t>(nItemID);
        record.ustItemCount = nCount;
        record.nQuality = nQuality;
        record.nOnlyInt = lOnlyID;
        return record;
    }

    std::shared_ptr<RecordingRole> role;
};

TEST_F(CMainRoleItemsTest, TheRoleOwnsOneBagOfEachKind) {
    // These four kinds have a bag behind them. eType_SpoilExp has none, and later tests use it as
    // the kind for which every request must fail quietly.
    for (ePackType kind :
         {ePackType::eType_Pack, ePackType::eType_Spoil, ePackType::eType_Shop, ePackType::eType_Market}) {
        ASSERT_NE(role->GetBagByType(kind), nullptr) << kind;
        EXPECT_EQ(role->GetBagByType(kind)->GetPackType(), kind);
    }
    EXPECT_EQ(role->GetBagByType(ePackType::eType_SpoilExp), nullptr);
    EXPECT_EQ(role->GetBagByType(ePackType::eType_Max), nullptr);
    EXPECT_EQ(role->GetBag(), role->GetBagByType(ePackType::eType_Pack));
    EXPECT_EQ(role->GetCangkuBag(), role->GetBagByType(ePackType::eType_Spoil));
}

TEST_F(CMainRoleItemsTest, AddItemByIdPutsANewInstanceIntoTheBag) {
    // The result is the only-id of the new entry, which makes the lookup below possible; -1 means
    // that no entry was made. The fifth argument is the quality and the last one marks the item as
    // temporary.
    const int64_t lOnlyID = role->AddItemByID(kHerb, 30, ePackType::eType_Pack, true, 7, true);
    ASSERT_NE(lOnlyID, -1);
    const CPack::ItemPtr herb = Bag().GetItemByOnlyeID(lOnlyID);
    ASSERT_NE(herb, nullptr);
    EXPECT_EQ(herb->GetItemCount(), 30);
    EXPECT_TRUE(herb->IsTempItem());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI) << "the get-item tip asks for a refresh";

    EXPECT_EQ(role->AddItemByID(9999, 1, ePackType::eType_Pack, true), -1) << "no table row";
    EXPECT_EQ(role->AddItemByID(kHerb, 1, ePackType::eType_SpoilExp, true), -1) << "no bag of that kind";
    EXPECT_EQ(Bag().Count(), 1);
}

TEST_F(CMainRoleItemsTest, TheMarketTakesSixEntriesWithoutAStackCandidate) {
    // Swords do not stack, so six of them are six entries and reach the limit.
    for (int32_t i = 0; i < 6; ++i) ASSERT_NE(role->AddItemByID(kSword, 1, ePackType::eType_Market, false), -1) << i;
    EXPECT_EQ(role->AddItemByID(kSword, 1, ePackType::eType_Market, false), -1);
    EXPECT_EQ(role->AddItemByID(kHerb, 5, ePackType::eType_Market, false), -1) << "no stack candidate: the limit holds";
    EXPECT_EQ(role->GetMarketBag()->Count(), 6);

    // A ware that could join an offer is an offer of its own, past the limit.
    CPack& market = *role->GetMarketBag();
    market.Clear();
    Fill(market, 5);
    // The herb becomes the sixth entry and brings the market to its limit again.
    ASSERT_NE(role->AddItemByID(kHerb, 5, ePackType::eType_Market, false), -1);
    const CPack::ItemPtr first = market.GetItemByItemID(kHerb);
    // The first herb was added without a stated quality, so its quality is read back to make the
    // second a stack candidate. That lifts the limit but does not merge them: 5 swords and 2 herb
    // entries make 7, with 5 + 5 = 10 herbs.
    ASSERT_NE(role->AddItemByID(kHerb, 5, ePackType::eType_Market, false, first->GetQuality()), -1);
    EXPECT_EQ(market.Count(), 7);
    EXPECT_EQ(market.GetItemCount(kHerb), 10);
}

TEST_F(CMainRoleItemsTest, ATaskItemStillFitsAFullMainBagACommonItemDoesNot) {
    // The number of free slots is taken before the first push, so the bag ends exactly full.
    Fill(Bag(), Bag().GetNullBagCount());
    ASSERT_EQ(Bag().Count(), 300);

    EXPECT_EQ(role->AddItemByID(kHerb, 1, ePackType::eType_Pack, false), -1);
    EXPECT_NE(role->AddItemByID(kLetter, 1, ePackType::eType_Pack, false), -1);

    // A refused instance is kept for later and still marked as new.
    const auto herb = Item(kHerb, 3, 1, 777);
    // AddItem returns nothing, so the refusal has to be read from the role: the instance it holds
    // back, the mark for its only-id and the bag without it.
    role->AddItem(herb, 3, ePackType::eType_Pack, false);
    EXPECT_EQ(role->GetCurItemNoPush(), herb);
    EXPECT_TRUE(role->IsNewAddItem(777));
    EXPECT_FALSE(Bag().IsHaveItemByOnlyID(777));

    // A system push may overfill the bag like a task item.
    role->AddItem(Item(kOre, 2, 1, 778), 2, ePackType::eType_Pack, false, false, true);
    EXPECT_TRUE(Bag().IsHaveItemByOnlyID(778));
    // 300 swords, the letter and the pushed ore; the refused herb is not among them.
    EXPECT_EQ(Bag().Count(), 302);
}

// The main hero's genius places widen the main bag, as the server counts
// them; another unit's do not.
TEST_F(CMainRoleItemsTest, TheMainHerosGeniusPlacesWidenTheMainBag) {
    using enum CGeniusProTable::eGeniusProCSV_Enum;
    // Genius 1 brings 3 places and genius 2 brings 2, so a main hero who has both widens the bag
    // by 5.
    ASSERT_NE(test::LoadRegistered<CGeniusProTable>(test::SparseTableText(eGen_Rate + 1)
                                                        .Row({{eGen_ID, "1"}, {eGen_BagCount, "3"}})
                                                        .Row({{eGen_ID, "2"}, {eGen_BagCount, "2"}})),
              nullptr);
    WorldQueries::LoadStrings({{static_cast<int32_t>(eRoleText::PackIsFull), "bag full"}});
    auto record = test::HeroRecord(31);
    // The list position is the id minus one, so genius 1 lands at index 0 and genius 2 at index 1.
    for (int32_t id : {1, 2}) {
        S_GeniusInfo genius;
        genius.nGeniusID = id;
        (*record.vGenius)[static_cast<size_t>(id - 1)] = genius;
    }
    auto hero = test::AddServerHero(record);
    // The swords use up the plain bag, so a free slot counted below can come only from the genius
    // places.
    Fill(Bag(), 300);
    struct Case {
        bool bMainHero;
        int32_t nFree;
    };
    // The unit without the mark has to come first, because the second round leaves a 301st sword
    // in the bag and would change the count of free slots for a round after it.
    for (const Case& c : {Case{false, 0}, Case{true, 5}}) {
        SCOPED_TRACE(c.bMainHero);
        hero->IsMainHero(c.bMainHero);
        // Cleared in each round so that the list holds just what this round's HaveNullBagCount
        // says: one tip when 5 slots are not free, none when they are.
        MessageTipsLogic::Clear();
        EXPECT_EQ(Bag().GetNullBagCount(), c.nFree);
        EXPECT_EQ(role->HaveNullBagCount(5), c.nFree == 5);
        EXPECT_EQ(MessageTipsLogic::Tips(),
                  c.nFree == 5 ? std::vector<std::string>{} : std::vector<std::string>{"bag full"});
        EXPECT_EQ(role->AddItemByID(kSword, 1, ePackType::eType_Pack, false) != -1, c.bMainHero)
            << "a drop takes a genius place";
    }
    EXPECT_EQ(Bag().Count(), 301);
    // The bag's ceiling holds the genius places too.
    CommonXML::Instance().m_nBagMaxCount = 302;
    // 300 slots and 5 genius places would give 305, but the ceiling cuts that to 302. With 301
    // swords held, 1 slot is left.
    EXPECT_EQ(Bag().GetNullBagCount(), 1);
}

TEST_F(CMainRoleItemsTest, CurrencyItemsGoToTheAttributesExceptInTheMarket) {
    using Call = RecordingRole::Call;
    // Ids 1 and 4 are refused and 5 is accepted, which fixes the upper edge of the currency ids.
    // The secret money id lies apart from them and is known only from the settings.
    EXPECT_FALSE(role->CanAddToBag(1, 5));
    EXPECT_FALSE(role->CanAddToBag(4, 5));
    EXPECT_FALSE(role->CanAddToBag(kSecret, 5));
    EXPECT_TRUE(role->CanAddToBag(5, 5));
    EXPECT_TRUE(role->CanAddToBag(kHerb, 0));

    // Here -1 does not mean that the amount was lost. It went to AddMaterial, and no bag entry
    // exists whose only-id could be returned.
    EXPECT_EQ(role->AddItemByID(kSecret, 40, ePackType::eType_Pack, true), -1);
    role->AddItem(Item(2, 70, 1, 11), 70, ePackType::eType_Spoil, true);
    role->RemoveItem(3, 9, ePackType::eType_Pack, true);
    EXPECT_TRUE(role->CheckItem(kSecret, 8, ePackType::eType_Pack, true));
    // The bag kind makes no difference: the 70 meant for the warehouse reached the attributes just
    // like the 40 meant for the main bag. The recorded order is the order of the four calls above.
    EXPECT_EQ(role->calls,
              (std::vector<Call>{{"add", kSecret, 40}, {"add", 2, 70}, {"remove", 3, 9}, {"check", kSecret, 8}}));
    EXPECT_EQ(Bag().Count() + role->GetCangkuBag()->Count(), 0);
    // A currency leaves no mark as a new item, since the marks are kept by only-id and no entry
    // was made.
    EXPECT_TRUE(role->GetNewAddItems().empty());

    // The market sells the secret money item as a ware.
    role->calls.clear();
    EXPECT_NE(role->AddItemByID(kSecret, 1, ePackType::eType_Market, false), -1);
    EXPECT_TRUE(role->calls.empty());
}

TEST_F(CMainRoleItemsTest, ItemCountsByKindOfItem) {
    ASSERT_EQ(Bag().PushItem(Item(kHerb, 40, 1, 1)), ePR_Done);
    ASSERT_EQ(Bag().PushItem(Item(kHerb, 5, 2, 2)), ePR_Done);
    ASSERT_EQ(role->GetCangkuBag()->PushItem(Item(kHerb, 7, 1, 3)), ePR_Done);
    // Held in a bag against the rules, the secret money item still counts
    // nothing: its amount is an attribute.
    ASSERT_EQ(Bag().PushItem(Item(kSecret, 9, 1, 4)), ePR_Done);

    // Both qualities count: 40 + 5 = 45 in the main bag. Passing true adds the 7 in the warehouse,
    // which makes 52, the same as GetItemAllCount.
    EXPECT_EQ(role->GetItemCount(kHerb), 45);
    EXPECT_EQ(role->GetItemCount(kHerb, true), 52);
    EXPECT_EQ(role->GetItemAllCount(kHerb), 52);
    EXPECT_EQ(role->GetItemCount(kSecret), 0);
    EXPECT_EQ(role->GetItemCount(kSecret, true), 0);
    EXPECT_EQ(role->GetItemCount(9999), 0) << "no table row";
    EXPECT_EQ(role->GetItemCount(kOre), 0);
}

TEST_F(CMainRoleItemsTest, CheckItemCountsEveryEntryOfTheBag) {
    ASSERT_EQ(Bag().PushItem(Item(kHerb, 900, 1, 1)), ePR_Done);
    ASSERT_EQ(Bag().PushItem(Item(kHerb, 200, 1, 2)), ePR_Done);
    // The two entries are summed, 900 + 200 = 1100, so 1101 is one too many. Looking at the first
    // entry alone would fail both amounts.
    EXPECT_TRUE(role->CheckItem(kHerb, 1100, ePackType::eType_Pack, true));
    EXPECT_FALSE(role->CheckItem(kHerb, 1101, ePackType::eType_Pack, true));
    EXPECT_FALSE(role->CheckItem(kHerb, 1, ePackType::eType_Spoil, true));
    EXPECT_FALSE(role->CheckItem(kHerb, 1, ePackType::eType_SpoilExp, true)) << "no bag of that kind";
    // Even a count of 0 is answered with false, so a missing table row outweighs an amount that is
    // trivially met.
    EXPECT_FALSE(role->CheckItem(9999, 0, ePackType::eType_Pack, true)) << "no table row";
}

TEST_F(CMainRoleItemsTest, FreeSlotsForARewardCountWhatJoinsAPartialStack) {
    struct Case {
        const char* name;
        int32_t nHeldHerb;  // herbs in one stack of the main bag
        int32_t nFree;      // free slots left
        std::vector<std::pair<int32_t, int32_t>> reward;
        bool expected;
    };
    // A stack of these items ends at 999: 1998 ores are two full stacks, while 2000 leave a rest
    // of 2 and need a third slot. Letters and currencies in a mixed reward ask for no slot, so the
    // stackable item alone decides those rows.
    const Case cases[] = {
        // 998 held + 5 = 1003: two slots, more than the bag has.
        {"998 held needs two slots", 998, 0, {{kHerb, 5}}, false},
        {"998 held, one slot is not enough", 998, 1, {{kHerb, 5}, {kLetter, 1}}, false},
        {"998 held, two slots are", 998, 2, {{kHerb, 5}, {kLetter, 1}}, true},
        {"3 held joins the stack", 3, 0, {{kHerb, 5}}, true},
        {"none held takes a slot", 0, 0, {{kHerb, 5}}, false},
        {"a task item never held needs none", 0, 0, {{kLetter, 5}}, true},
        {"exclusive items take a slot each", 0, 0, {{kSword, 1}}, false},
        {"currencies and unknown ids take none", 0, 0, {{1, 5000}, {kSecret, 3}, {9999, 1}}, true},
        {"2000 of a new stackable need three", 0, 2, {{kOre, 2000}, {kLetter, 1}, {1, 1}}, false},
        {"1998 of a new stackable need two", 0, 2, {{kOre, 1998}, {kLetter, 1}, {1, 1}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bag().Clear();
        // A stack is pushed only for a positive count; a row with 0 needs a bag without any herb
        // entry.
        if (c.nHeldHerb > 0) {
            ASSERT_EQ(Bag().PushItem(Item(kHerb, c.nHeldHerb, 1, 1)), ePR_Done);
        }
        // Swords close the bag down to exactly nFree slots. Their ids start at 100 to keep clear
        // of the herb stack, which has only-id 1.
        Fill(Bag(), Bag().GetNullBagCount() - c.nFree, 100);
        ASSERT_EQ(Bag().GetNullBagCount(), c.nFree);
        DictionaryView<int32_t, int32_t> reward;
        for (const auto& [id, count] : c.reward) reward.Add(id, count);
        EXPECT_EQ(role->HaveNullBagCount(&reward), c.expected);
    }
    // No reward needs no slot, so null is answered with true even though the last row left just
    // two slots free.
    EXPECT_TRUE(role->HaveNullBagCount(nullptr));
}

TEST_F(CMainRoleItemsTest, FreeSlotsByCount) {
    // 298 of 300 slots are taken, so 2 still fit and 3 do not. Asking for 0 or for a negative
    // number succeeds whatever the bag holds.
    Fill(Bag(), 298);
    EXPECT_TRUE(role->HaveNullBagCount(2));
    EXPECT_FALSE(role->HaveNullBagCount(3));
    EXPECT_TRUE(role->HaveNullBagCount(0));
    EXPECT_TRUE(role->HaveNullBagCount(-4));
}

TEST_F(CMainRoleItemsTest, AServerTotalLandsAsADifference) {
    // Two stacks of one id and quality, as the server's bag may hold them.
    Bag().InitBag(Item(kHerb, 900, 2, 1));
    Bag().InitBag(Item(kHerb, 50, 2, 2));
    // The second stack is set to 30: the difference of -20 lands on the
    // first fitting stack, so the id's total is the 930 the server implies.
    const S_CharItem lower = Record(kHerb, 30, 2, 2);
    role->AddServerItem(&lower, ePackType::eType_Pack, false);
    EXPECT_EQ(Counts(Bag()), (std::vector<int32_t>{880, 50}));
    EXPECT_EQ(Bag().GetItemCount(kHerb), 930);

    // An unknown only-id arrives whole; the same total again changes nothing.
    const S_CharItem ore = Record(kOre, 12, 1, 3);
    role->AddServerItem(&ore, ePackType::eType_Pack, false);
    role->AddServerItem(&ore, ePackType::eType_Pack, false);
    ASSERT_NE(Bag().GetItemByOnlyeID(3), nullptr);
    EXPECT_EQ(Bag().GetItemByOnlyeID(3)->GetItemCount(), 12);
    EXPECT_TRUE(role->IsNewAddItem(3));

    // A present exclusive sword keeps its entry.
    ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 3, 4)), ePR_Done);
    const S_CharItem sword = Record(kSword, 1, 5, 4);
    role->AddServerItem(&sword, ePackType::eType_Pack, false);
    // The record says quality 5, yet the sword keeps 3: for an only-id already in the bag, the
    // call does not replace the instance.
    EXPECT_EQ(Bag().GetItemByOnlyeID(4)->GetQuality(), 3);
    // Two herb stacks, one ore and one sword.
    EXPECT_EQ(Bag().Count(), 4);

    // Neither a null record nor a kind without a bag may add an entry, so the count has to stay at
    // 4.
    role->AddServerItem(nullptr, ePackType::eType_Pack, false);
    role->AddServerItem(&ore, ePackType::eType_SpoilExp, false);
    EXPECT_EQ(Bag().Count(), 4);
}

TEST_F(CMainRoleItemsTest, AMoveTheTargetRefusesLeavesTheItemInItsSourceBag) {
    CPack& spoil = *role->GetCangkuBag();
    ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 1, 500)), ePR_Done);
    ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 1, 501)), ePR_Done);
    ASSERT_EQ(Bag().PushItem(Item(kSword, 1, 1, 502)), ePR_Done);
    // The middle item is the one moved below. Had a refused move put it back at the end, the order
    // would read 500, 502, 501 and the comparison would fail.
    const std::vector<int64_t> order = {500, 501, 502};
    const auto onlyIDs = [&] {
        std::vector<int64_t> ids;
        for (const auto& item : Bag().GetPackItems()) ids.push_back(item->nOnlyInt());
        return ids;
    };

    // A warehouse that its extension makes larger than the push limit of
    // 300: CanAddItem lets the move through, the push refuses it.
    CommonXML::Instance().m_nSpoilBagCount = 400;
    // With a maximum of 0 the 400 slots are not cut down, as CanAddItem confirms for a warehouse
    // holding 300 swords.
    CommonXML::Instance().m_nSpoilBagMaxCount = 0;
    // Ids from 1000 keep clear of 500 to 502, so the first refusal comes from the push limit and
    // not from a duplicate only-id.
    Fill(spoil, 300, 1000);
    ASSERT_TRUE(spoil.CanAddItem());
    EXPECT_FALSE(role->MoveItemToBag(501, ePackType::eType_Pack, ePackType::eType_Spoil));
    EXPECT_EQ(onlyIDs(), order) << "back in its place";

    // A full target refuses at once.
    CommonXML::Instance().m_nSpoilBagCount = 300;
    EXPECT_FALSE(role->MoveItemToBag(501, ePackType::eType_Pack, ePackType::eType_Spoil));
    EXPECT_EQ(onlyIDs(), order);

    // The target holds that only-id already.
    spoil.Clear();
    // The warehouse now has plenty of room, which leaves the equal only-id as the sole reason to
    // refuse.
    ASSERT_EQ(spoil.PushItem(Item(kSword, 1, 1, 501)), ePR_Done);
    {
        // The log lives only for this block, so the line it finds belongs to this one move.
        test::CapturedLog log;
        EXPECT_FALSE(role->MoveItemToBag(501, ePackType::eType_Pack, ePackType::eType_Spoil));
        EXPECT_TRUE(log.Contains("has this item,onlyid = 501"));
    }
    EXPECT_EQ(onlyIDs(), order);

    EXPECT_FALSE(role->MoveItemToBag(999, ePackType::eType_Pack, ePackType::eType_Spoil)) << "no such item";
    EXPECT_FALSE(role->MoveItemToBag(500, ePackType::eType_Pack, ePackType::eType_SpoilExp)) << "no such bag";

    EXPECT_TRUE(role->MoveItemToBag(500, ePackType::eType_Pack, ePackType::eType_Spoil));
    EXPECT_FALSE(Bag().IsHaveItemByOnlyID(500));
    EXPECT_TRUE(spoil.IsHaveItemByOnlyID(500));
    // The way back runs with source and target swapped, which shows that neither bag is fixed in
    // the call.
    EXPECT_TRUE(role->MoveItemToBag(500, ePackType::eType_Spoil, ePackType::eType_Pack));
    EXPECT_TRUE(Bag().IsHaveItemByOnlyID(500));
}

TEST_F(CMainRoleItemsTest, RemovingByIdTakesFromTheFirstEntryAndShowsNoTip) {
    Bag().InitBag(Item(kHerb, 4, 1, 1));
    Bag().InitBag(Item(kHerb, 20, 1, 2));
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    // Ten are asked for and the first entry holds 4. That entry goes, and the missing 6 are not
    // taken from the second, which keeps its 20.
    role->RemoveItem(kHerb, 10, ePackType::eType_Pack, true);
    EXPECT_EQ(Counts(Bag()), (std::vector<int32_t>{20}));
    // The refresh flag stays down although the last argument is true, unlike in AddItemByID, where
    // the tip raises it.
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI);
    // The warehouse holds no herb, and the call must not fall back to the main bag.
    role->RemoveItem(kHerb, 5, ePackType::eType_Spoil, true);
    EXPECT_EQ(Counts(Bag()), (std::vector<int32_t>{20}));
}

TEST_F(CMainRoleItemsTest, TemporaryItemsAreKeptOrDroppedWhenTheTripEnds) {
    // Starts each part from the same four swords: 1, 3 and 4 are temporary and 2 is not.
    const auto fill = [&] {
        Bag().Clear();
        for (int64_t id = 1; id <= 4; ++id) {
            auto item = Item(kSword, 1, 1, id);
            item->IsTempItem(id != 2);
            ASSERT_EQ(Bag().PushItem(item), ePR_Done);
        }
    };
    const auto state = [&] {
        std::vector<std::pair<int64_t, bool>> items;
        for (const auto& item : Bag().GetPackItems()) items.emplace_back(item->nOnlyInt(), item->IsTempItem());
        return items;
    };
    using State = std::vector<std::pair<int64_t, bool>>;

    fill();
    // Keeping the items means that they lose their temporary mark and stay; with false, just the
    // unmarked sword 2 is left.
    role->ClearSpoilPack(true);
    EXPECT_EQ(state(), (State{{1, false}, {2, false}, {3, false}, {4, false}}));

    fill();
    role->ClearSpoilPack(false);
    EXPECT_EQ(state(), (State{{2, false}}));

    fill();
    // The list decides and not the mark: 3 is temporary and 2 is not, yet both leave. 0 and -1
    // match nothing. Whatever is not named stays and loses its mark.
    const std::vector<int64_t> gone = {3, 0, -1, 2};
    role->ClearSpoilPack_Server(&gone);
    EXPECT_EQ(state(), (State{{1, false}, {4, false}}));

    fill();
    // Null works like an empty list: nothing leaves, and the marks are still taken off.
    role->ClearSpoilPack_Server(nullptr);
    EXPECT_EQ(state(), (State{{1, false}, {2, false}, {3, false}, {4, false}}));
}

TEST_F(CMainRoleItemsTest, NewItemMarks) {
    // Adding only-id 7 twice gives a single mark, and a count of 0 gives none, so 9 is absent. The
    // marks keep the order of arrival.
    role->AddItem(Item(kHerb, 1, 1, 7), 1, ePackType::eType_Pack, false);
    role->AddItem(Item(kHerb, 1, 1, 7), 1, ePackType::eType_Pack, false);
    role->AddItem(Item(kOre, 1, 1, 8), 1, ePackType::eType_Pack, false);
    role->AddItem(Item(kOre, 1, 1, 9), 0, ePackType::eType_Pack, false);
    EXPECT_EQ(role->GetNewAddItems(), (std::vector<int64_t>{7, 8}));
    role->RemoveNewAddItem(7);
    EXPECT_FALSE(role->IsNewAddItem(7));
    EXPECT_TRUE(role->IsNewAddItem(8));
    role->ClearNewAddItem();
    EXPECT_TRUE(role->GetNewAddItems().empty());
}

TEST_F(CMainRoleItemsTest, RestoreSlotsNameTheFirstPillOfTheirId) {
    ASSERT_EQ(Bag().PushItem(Item(kPill, 3, 1, 1)), ePR_Done);
    ASSERT_EQ(Bag().PushItem(Item(kPill, 2, 2, 2)), ePR_Done);
    // Gives the first empty slot, which is 0 here and 1 once the pill has moved to slot 0.
    EXPECT_EQ(role->GetCanAddRestoreItemIndex(), 0);
    role->AddRestoreItem(kPill, 1);
    EXPECT_EQ(role->GetRestoreItemID(1), kPill);
    EXPECT_TRUE(role->IsRestoreItem(kPill));
    EXPECT_EQ(role->GetRestoreIndex(kPill), 1);
    ASSERT_NE(role->GetRestoreItem(1), nullptr);
    // The slot stores the item id and no instance, so the lookup returns the first of the two pill
    // stacks, the one with only-id 1.
    EXPECT_EQ(role->GetRestoreItem(1)->nOnlyInt(), 1);
    EXPECT_EQ(role->GetRestoreItem(0), nullptr);

    role->AddRestoreItem(kPill, 0);  // moves: the old slot empties
    EXPECT_EQ(role->GetRestoreIndex(kPill), 0);
    EXPECT_EQ(role->GetRestoreItemID(1), 0);
    EXPECT_EQ(role->GetCanAddRestoreItemIndex(), 1);
    role->RemoveRestoreItemByID(kPill);
    EXPECT_FALSE(role->IsRestoreItem(kPill));
}

TEST_F(CMainRoleItemsTest, StrengtheningAboveTheCeilingOnlyCapsTheLevel) {
    // The ceiling goes by quality: the cases below expect 10 for quality 5 and 15 for quality 6.
    CommonXML::Instance().m_sEquipIntensify = {10, 15};
    // Builds a fresh sword for each case, with a base property of 40 and a price of 123. Both
    // numbers serve as markers that would change if the strengthening recalculated the item.
    const auto sword = [](int32_t nQuality) {
        auto item = Item(kSword, 1, nQuality, 1);
        auto pro = std::make_unique<CItemProperty>();
        pro->SetPro(1, 40, 0);
        item->AddBasePro(std::move(pro));
        item->SetPrice(123);
        return item;
    };
    struct Case {
        int32_t nQuality;
        int32_t nLevel;
        int32_t nExpectedLevel;
    };
    for (const Case c : {Case{5, 11, 10}, Case{6, 16, 15}, Case{6, 99, 15}}) {
        SCOPED_TRACE(c.nLevel);
        const auto item = sword(c.nQuality);
        // Level 11 at quality 5 becomes 10, and 99 at quality 6 becomes 15. In this branch
        // property and price keep their markers.
        role->SetEquipItemIntensify(item.get(), c.nLevel);
        EXPECT_EQ(item->GetQiangHuaLevel(), c.nExpectedLevel);
        EXPECT_EQ(item->GetBaseProByIndex(0)->GetProValue(), 40);
        EXPECT_EQ(item->GetPrice(), 123);
    }
    // Within the ceiling, without an equipment row, the properties stay.
    const auto item = sword(6);
    role->SetEquipItemIntensify(item.get(), 12);
    EXPECT_EQ(item->GetQiangHuaLevel(), 12);
    EXPECT_EQ(item->GetBaseProByIndex(0)->GetProValue(), 40);
    // Nothing is compared afterwards; the call passes by returning without touching the null item.
    role->SetEquipItemIntensify(nullptr, 3);
}

TEST_F(CMainRoleItemsTest, AMarketEntryGoesWithARefreshAndABagEmptiesWhole) {
    // The market gets only-ids 1 to 3 and the main bag 10 and 11, so an id names its bag without
    // doubt.
    Fill(*role->GetMarketBag(), 3);
    Fill(Bag(), 2, 10);
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    role->RemoveMarketItem(2);
    EXPECT_FALSE(role->GetMarketBag()->IsHaveItemByOnlyID(2));
    EXPECT_EQ(role->GetMarketBag()->Count(), 2);
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI) << "the market window shows the sale";
    role->RemoveMarketItem(10);
    EXPECT_TRUE(Bag().IsHaveItemByOnlyID(10)) << "only the market is looked at";

    role->RemoveAll(ePackType::eType_Market);
    EXPECT_EQ(role->GetMarketBag()->Count(), 0);
    // Emptying the market must leave the two swords of the main bag alone.
    EXPECT_EQ(Bag().Count(), 2);
    role->RemoveAll(ePackType::eType_SpoilExp);  // no bag of its own
    role->RemoveAll(ePackType::eType_Pack);
    EXPECT_EQ(Bag().Count(), 0);
}

TEST_F(CMainRoleItemsTest, ATripsMaterialIsAddedToTheMainBagOnlyByAnAddition) {
    struct Case {
        int32_t nItemID;
        int32_t nValue;
        EScriptKeyWord eType;
        int64_t nHerbs;
        bool bRefresh;
        bool bLogged;
    };
    // The rows run in order on one bag, so nHerbs is a running total: 4 after the first addition,
    // still 4 through the next three rows, then 4 + 3 = 7. SKW_SET adds nothing but still raises
    // the refresh flag. A negative value is logged, while an unknown id is dropped without a line.
    const Case cases[] = {
        {kHerb, 4, EScriptKeyWord::SKW_SETADD, 4, true, false},  {kHerb, 4, EScriptKeyWord::SKW_SET, 4, true, false},
        {kHerb, -1, EScriptKeyWord::SKW_SETADD, 4, false, true}, {9999, 4, EScriptKeyWord::SKW_SETADD, 4, false, false},
        {kHerb, 3, EScriptKeyWord::SKW_SETADD, 7, true, false},
    };
    for (const Case& c : cases) {
        // The distance from the start of the array is the row's index, which names the failing row
        // in the output.
        SCOPED_TRACE(static_cast<int32_t>(&c - cases));
        // Lowered for each row, since a flag left up by an earlier addition would hide a row that
        // asks for no refresh.
        UIUpdate::Instance().m_bNeedUpdateUI = false;
        test::CapturedLog log;
        role->SetSpoilMaterial(c.nItemID, c.nValue, c.eType, false);
        EXPECT_EQ(Bag().GetItemCount(kHerb), c.nHerbs);
        EXPECT_EQ(UIUpdate::Instance().m_bNeedUpdateUI, c.bRefresh);
        EXPECT_EQ(log.Contains("Error:SetSpoilMaterial < 0"), c.bLogged);
    }
}

TEST_F(CMainRoleItemsTest, BagLookupThroughTheMainRole) {
    EXPECT_EQ(CPack::GetItemByItemID(kHerb, ePackType::eType_Pack), nullptr) << "no main role";
    // The static lookup finds its bags through this global role, so it has to be set first. It is
    // reset at the end because the pointer would otherwise keep the role alive for later tests.
    GameMain::m_GameMainPlayer = role;
    ASSERT_EQ(Bag().PushItem(Item(kHerb, 4, 1, 1)), ePR_Done);
    ASSERT_EQ(role->GetCangkuBag()->PushItem(Item(kOre, 4, 1, 2)), ePR_Done);
    Bag().InitBag(Item(9999, 4, 1, 3));  // an id the item table does not know
    EXPECT_EQ(CPack::GetItemByItemID(kHerb, ePackType::eType_Pack)->nOnlyInt(), 1);
    EXPECT_EQ(CPack::GetItemByItemID(kHerb, ePackType::eType_Max)->nOnlyInt(), 1)
        << "the end of the list means the main bag";
    EXPECT_EQ(CPack::GetItemByItemID(kOre, ePackType::eType_Spoil)->nOnlyInt(), 2);
    EXPECT_EQ(CPack::GetItemByItemID(kOre, ePackType::eType_Pack), nullptr);
    EXPECT_EQ(CPack::GetItemByItemID(kHerb, ePackType::eType_SpoilExp), nullptr);
    // Asked for by its own kind, the main bag returns the entry although the item table has no row
    // for it.
    EXPECT_EQ(CPack::GetItemByItemID(9999, ePackType::eType_Pack)->nOnlyInt(), 3);
    EXPECT_EQ(CPack::GetItemByItemID(9999, ePackType::eType_Max), nullptr) << "the main bag by 5 asks for a row";
    GameMain::m_GameMainPlayer.reset();
}

}  // namespace
}  // namespace tolvane
