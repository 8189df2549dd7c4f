/*
 * Checks what the main role reports about the stock of NPC shops and box shops, its arena
 * purchases and its gift lists. The fixture registers small NPC and operation tables, then each
 * test drives the role's methods and reads back their results, the character's data records or the
 * requests queued for the server. An NPC shop's remaining stock is the table's stock less a sold
 * count kept in the character data, so the tests change the sold count and leave the table alone.
 * A box shop's wares live in the character data itself, where the tests place them directly.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <tuple>
#include <vector>

#include "character/MasterDataInfo.h"
#include "character/OtherDataInfo.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "messages/ShopRequests.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "testsupport/game/MainRoleFixture.h"
#include "ui/UIUpdate.h"

namespace tolvane::test {
namespace {

// NPCs of the test table: a merchant, box NPCs and one without wares.
enum TestNpc : int32_t {
    kMerchant = 501,     // sells 1001 (stock 5, price 30) and 1002 (stock 2, price 8)
    kBoxNpc = 601,       // first box operation 71 has wares
    kEmptyBoxNpc = 602,  // first box operation 72 has none, the later 71 has
    kPlainNpc = 603,     // no box operation, no wares
};

class CMainRoleShopTest : public MainRoleFixture {
protected:
    void SetUp() override {
        MainRoleFixture::SetUp();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        using enum CNpcOperateTable::eNpcOperateCSV_Enum;
        // Row 70 has wares but is of type Shop, and row 72 is a Box without wares, so each gives
        // AddBoxShop a different reason to send nothing.
        Registered<CNpcOperateTable>(
            TableText(27)
                .Row({{eOpe_ID, "70"}, {eOpe_OperateType, "Shop"}, {eOpe_ShopInfo, "1001*1*5"}})
                .Row({{eOpe_ID, "71"}, {eOpe_OperateType, "Box"}, {eOpe_ShopInfo, "3001*2|3002*1"}})
                .Row({{eOpe_ID, "72"}, {eOpe_OperateType, "Box"}}));
        using enum CNpcTable::eNpcCSV_Enum;
        // A ware is written item*stock*price and wares are joined by |, so 1001*5*30 reads as
        // stock 5 at price 30. The order of the operation ids matters: 601 and 602 both list 71,
        // but 602 has the empty box 72 before it.
        Registered<CNpcTable>(TableText(25)
                                  .Row({{eNPC_ID, "501"}, {eNPC_ShopInfo, "1001*5*30|1002*2*8"}})
                                  .Row({{eNPC_ID, "601"}, {eNPC_Operate, "70|71"}})
                                  .Row({{eNPC_ID, "602"}, {eNPC_Operate, "72|71"}})
                                  .Row({{eNPC_ID, "603"}, {eNPC_Operate, "70"}}));
        // The daily reset is expected to raise this flag, so it has to be down beforehand for that
        // check to mean anything.
        UIUpdate::Instance().m_bNeedUpdateUI = false;
    }

    OtherDataInfo& Other() { return *role->GetCharInfo().m_otherinfo; }
    MasterDataInfo& Master() { return *role->GetCharInfo().m_masterinfo; }

    // Gives the NPC ids of the queued box shop requests in list order. Messages of another type
    // fail the cast and are passed over, and a request sent twice shows up as a repeated id.
    static std::vector<int32_t> BoxRequests() {
        std::vector<int32_t> npcs;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (const auto req = std::dynamic_pointer_cast<Msg_C_S_ReqCreateBoxShop>(msg)) npcs.push_back(req->nNpcID);
        return npcs;
    }
    using Ware = std::tuple<int32_t, int32_t, int32_t>;  // item, count, price
    // value() throws on an empty optional, so a shop that is missing altogether fails the test
    // instead of comparing like a shop without wares.
    static std::vector<Ware> Wares(const std::optional<std::vector<CNpcShopInfo>>& list) {
        std::vector<Ware> wares;
        for (const CNpcShopInfo& ware : list.value()) wares.emplace_back(ware.m_nItemID, ware.m_nCount, ware.m_nPrice);
        return wares;
    }
};

// ---- NPC shops ----

TEST_F(CMainRoleShopTest, NpcShopWaresShowWhatIsLeftNeverBelowZero) {
    EXPECT_EQ(Wares(role->GetNpcShopInfo(kMerchant)), (std::vector<Ware>{{1001, 5, 30}, {1002, 2, 8}}));
    struct Case {
        int32_t nSold;
        int32_t nLeft;
    };
    // The count passed in is the number sold, not the number left: 3 sold of 5 leaves 2. With 7
    // sold the difference would be -2 and is held at 0. A sold-out ware stays in the list with
    // count 0, and ware 1002 keeps its own stock.
    for (const Case c : {Case{0, 5}, Case{3, 2}, Case{5, 0}, Case{7, 0}}) {
        role->SetNpcShopCount(kMerchant, 1001, c.nSold);
        EXPECT_EQ(role->GetNpcShopItemCount(kMerchant, 1001), c.nLeft) << c.nSold << " sold";
        EXPECT_EQ(Wares(role->GetNpcShopInfo(kMerchant)), (std::vector<Ware>{{1001, c.nLeft, 30}, {1002, 2, 8}}));
        // The next line dereferences the optional, so a missing ware must stop the test here.
        ASSERT_TRUE(role->GetNpcShopItemByID(kMerchant, 1001).has_value());
        EXPECT_EQ(role->GetNpcShopItemByID(kMerchant, 1001)->m_nCount, c.nLeft);
    }
    // The table's stock is untouched by the copies handed out.
    EXPECT_EQ(CNpcTable::Instance()->GetNpcPair(kMerchant)->m_lstShopInfo[0].m_nCount, 5);
}

TEST_F(CMainRoleShopTest, NpcShopQueriesWithoutARowOrWare) {
    // An id without a row gives no value, while a row without wares gives an empty list, so a
    // caller can tell an unknown NPC from one that sells nothing.
    EXPECT_FALSE(role->GetNpcShopInfo(0).has_value());
    EXPECT_FALSE(role->GetNpcShopInfo(-4).has_value());
    EXPECT_FALSE(role->GetNpcShopInfo(999).has_value());
    EXPECT_TRUE(role->GetNpcShopInfo(kPlainNpc).value().empty()) << "a row without wares";
    EXPECT_FALSE(role->GetNpcShopItemByID(kMerchant, 4242).has_value());
    // The count query answers 0 for an unknown ware or NPC, the same answer as for a sold-out
    // ware.
    EXPECT_EQ(role->GetNpcShopItemCount(kMerchant, 4242), 0);
    EXPECT_EQ(role->GetNpcShopItemCount(999, 1001), 0);
}

TEST_F(CMainRoleShopTest, SoldCountsAddUpAndTheDailyResetForgetsThem) {
    // Sales add up, 2 + 1 = 3, which leaves 2 of the stock of 5. They are kept per NPC and per
    // item, so the other pairs still read 0.
    EXPECT_TRUE(role->AddNpcShopCount(kMerchant, 1001, 2));
    EXPECT_TRUE(role->AddNpcShopCount(kMerchant, 1001, 1));
    EXPECT_EQ(CMainRole::GetSellItemCount(Other().GetNpcShopInfo(), kMerchant, 1001), 3);
    EXPECT_EQ(CMainRole::GetSellItemCount(Other().GetNpcShopInfo(), kMerchant, 1002), 0);
    EXPECT_EQ(CMainRole::GetSellItemCount(Other().GetNpcShopInfo(), 999, 1001), 0);
    EXPECT_EQ(role->GetNpcShopItemCount(kMerchant, 1001), 2);

    EXPECT_TRUE(role->ResetNpcShop());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    EXPECT_EQ(Other().GetNpcShopInfo().Count(), 0);
    EXPECT_EQ(role->GetNpcShopItemCount(kMerchant, 1001), 5);
}

// ---- box shops ----

TEST_F(CMainRoleShopTest, AddBoxShopAsksOnceForTheFirstBoxOperationWithWares) {
    role->AddBoxShop(kBoxNpc);
    EXPECT_EQ(BoxRequests(), (std::vector<int32_t>{kBoxNpc}));

    // Only the first box operation counts, even when a later one has wares.
    role->AddBoxShop(kEmptyBoxNpc);
    role->AddBoxShop(kPlainNpc);
    role->AddBoxShop(0);
    role->AddBoxShop(999);
    EXPECT_EQ(BoxRequests(), (std::vector<int32_t>{kBoxNpc}));

    // A shop the server made already is not asked for again.
    Other().AddBoxShop(kBoxNpc, {{3001, 2}});
    // The table rows of 601 still qualify; it is the box shop now held in the character data that
    // stops a second request.
    role->AddBoxShop(kBoxNpc);
    EXPECT_EQ(BoxRequests(), (std::vector<int32_t>{kBoxNpc}));
}

TEST_F(CMainRoleShopTest, BoxShopCountsGoDownNotBelowZero) {
    EXPECT_TRUE(role->GetBoxShopInfo(kBoxNpc).value().empty()) << "no box shop yet";
    EXPECT_FALSE(role->GetBoxShopInfo(0).has_value());
    EXPECT_FALSE(role->GetBoxShopInfo(999).has_value());

    Other().AddBoxShop(kBoxNpc, {{3001, 3}, {3002, 1}});
    // The price reads 0 because a box ware is given with an item and a count only.
    EXPECT_EQ(Wares(role->GetBoxShopInfo(kBoxNpc)), (std::vector<Ware>{{3001, 3, 0}, {3002, 1, 0}}));
    // The result is false both for a removal that takes effect, 3 down to 2, and for a missing box
    // shop, so the effect is checked through the count.
    EXPECT_FALSE(role->RemoveBoxShopItem(kBoxNpc, 3001, 1));
    EXPECT_EQ(role->GetBoxShopItemCount(kBoxNpc, 3001), 2);
    EXPECT_FALSE(role->RemoveBoxShopItem(kBoxNpc, 3002, 5));
    EXPECT_EQ(role->GetBoxShopItemCount(kBoxNpc, 3002), 0);
    EXPECT_FALSE(role->RemoveBoxShopItem(kEmptyBoxNpc, 3002, 1)) << "no box shop";
    EXPECT_EQ(role->GetBoxShopItemCount(kBoxNpc, 4242), 0);
    EXPECT_EQ(role->GetBoxShopItemCount(kEmptyBoxNpc, 3001), 0);
}

TEST_F(CMainRoleShopTest, BoxShopOfFiveFromThreeLeavesZero) {
    Other().AddBoxShop(kBoxNpc, {{3001, 3}});
    EXPECT_FALSE(role->RemoveBoxShopItem(kBoxNpc, 3001, 5));
    EXPECT_EQ(role->GetBoxShopItemCount(kBoxNpc, 3001), 0);
}

// ---- arena shop and gifts ----

TEST_F(CMainRoleShopTest, ArenaShopCountsBoughtPerWare) {
    EXPECT_EQ(role->GetAreneShopBuyCount(4), 0);
    role->SetArenaBuyCount(4, 2);
    // Ware ids of zero and below are not stored, so after three calls the map holds one entry,
    // that of ware 4.
    role->SetArenaBuyCount(0, 9);
    role->SetArenaBuyCount(-1, 9);
    EXPECT_EQ(role->GetAreneShopBuyCount(4), 2);
    EXPECT_EQ(role->GetAreneShopBuyCount(0), 0);
    EXPECT_EQ(Master().m_mapArenaShop.Count(), 1);
    role->SetArenaShopScore(500);
    role->ClearArenaBuyCount();
    EXPECT_EQ(role->GetAreneShopBuyCount(4), 0);
}

TEST_F(CMainRoleShopTest, GiftListsKeepTheIdsAboveZeroInOrder) {
    role->SetGiftID(2, {0, 15, -3, 22});
    EXPECT_EQ(Master().m_lstWeekGift, (std::vector<int32_t>{15, 22}));
    // Type 1 fills the daily list, 2 the weekly and 3 the monthly one. Types 0 and 4 have no list,
    // and their ids must not turn up in the others.
    role->SetGiftID(1, {4});
    role->SetGiftID(3, {8, 9});
    role->SetGiftID(4, {1});
    role->SetGiftID(0, {1});
    EXPECT_EQ(Master().m_lstDayGift, (std::vector<int32_t>{4}));
    EXPECT_EQ(Master().m_lstMonthGift, (std::vector<int32_t>{8, 9}));

    struct Case {
        int32_t type;
        int32_t id;
        bool have;
    };
    // Id 4 is in the daily list only, so asking for it as type 2 must fail: the lists are not
    // searched together.
    for (const Case c : {Case{2, 15, true}, Case{2, 22, true}, Case{2, 4, false}, Case{1, 4, true}, Case{3, 9, true},
                         Case{4, 1, false}, Case{2, 0, false}}) {
        EXPECT_EQ(role->IsHaveByGift(c.type, c.id), c.have) << c.type << " " << c.id;
    }
    role->SetGiftID(2, {});
    EXPECT_FALSE(role->IsHaveByGift(2, 15)) << "the list is replaced";
}

}  // namespace
}  // namespace tolvane::test
