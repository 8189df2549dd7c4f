// The warehouse window: its capacity and the purchase of more places, its
// cells, and a click that asks to move an item back into the bag.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "features/items/CangKuLogic.h"
#include "messages/ItemRequests.h"
#include "platform/UIWidgets.h"

namespace tolvane {
namespace {

// Keep fills the warehouse pack directly and no server takes part: the tests read the window's
// labels and cells and the requests it sends.
class WarehouseTest : public test::ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        LoadStrings({{11, "short of silver"}, {1399, "{0} silver for {1} places"}, {1400, "warehouse at most"}});
        // The capacity starts at 20 places and may grow to 40; one purchase costs 5000 silver and
        // adds 5.
        CommonXML& xml = CommonXML::Instance();
        xml.m_nSpoilBagCount = 20;
        xml.m_nSpoilBagMaxCount = 40;
        xml.m_nAddSpoilNeedSliver = 5000;
        xml.m_nAddSpoilCount = 5;
    }
    static CangKuLogic& Store() { return *Window<CangKuLogic>(); }
    // InitBag takes items past the capacity too, which the test with 35 entries in 30 places
    // relies on.
    void Keep(int32_t nItemID, int64_t lOnlyID, int32_t nQuality = 2) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->SetItemCount(1);
        item->SetQuality(nQuality);
        item->nOnlyInt(lOnlyID);
        role->GetCangkuBag()->InitBag(item);
    }
    // Cells no longer needed stay in the map but are inactive, so only the active ones count as
    // shown.
    std::vector<std::string> ShownCells() {
        std::vector<std::string> names;
        for (const auto& entry : Store().m_mapShowItem)
            if (entry.Value->activeSelf()) names.push_back(entry.Value->name);
        return names;
    }
};

TEST_F(WarehouseTest, CapacityIsTheBasePlusTheBoughtPlacesUpToTheMaximum) {
    struct Case {
        int32_t nBought;
        int32_t nMax;
        const char* size;
        bool bButton;
    };
    // 20 and 10 bought make 30, with room for more; 20 and 20 reach the maximum of 40. A maximum
    // of 0 does not cut the 30 places down, but nothing more can be bought.
    const Case cases[] = {{10, 40, "0 / 30", true}, {20, 40, "0 / 40", false}, {10, 0, "0 / 30", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        CommonXML::Instance().m_nSpoilBagMaxCount = c.nMax;
        role->SetCharAttr(eCharAttr_SpoilBagCount, c.nBought);
        ASSERT_TRUE(driver.Open(eAllUIs::eUI_CangKu));
        if (c.bButton) {
            ASSERT_TRUE(driver.Click("CangKu/Button_AddCangKu"));
        }
        EXPECT_EQ(driver.LabelText("CangKu/Lable_Size"), c.size);
        EXPECT_EQ(driver.IsActive("CangKu/Button_AddCangKu"), c.bButton);
        // The first case leaves the purchase panel open, so the second also checks that it is
        // hidden once nothing can be bought.
        EXPECT_EQ(driver.IsActive("CangKu/Panel_BuySpoilBag"), c.bButton);
        if (c.bButton) {
            EXPECT_EQ(driver.LabelText("CangKu/Label_ByDesc"), "5000 silver for 5 places");
        }
    }
    ClearSeen();
    // The last case still holds, with its maximum of 0. The button is hidden, so the purchase is
    // called directly and has to refuse by itself.
    Store().TryReqBySpoilBag();
    EXPECT_EQ(Tips(), std::vector<std::string>{"warehouse at most"});
    EXPECT_TRUE(Sent<Msg_C_S_ReqAddSpoilBagCount>().empty());
}

TEST_F(WarehouseTest, ThePurchaseTellsTheShortfallAndOtherwiseAsksTheServerEachPress) {
    role->SetCharAttr(eCharAttr_SpoilBagCount, 10);
    role->SetCharAttr(eCharAttr_Sliver, 1200);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_CangKu));
    ASSERT_TRUE(driver.Click("CangKu/Button_AddCangKu"));
    ASSERT_TRUE(driver.Click("CangKu/Button_ByCount"));
    // The tip adds what is missing: 5000 less 1200 is 3800.
    EXPECT_EQ(Tips(), std::vector<std::string>{"short of silver*3800"});
    role->SetCharAttr(eCharAttr_Sliver, 5000);
    // 5000 silver pays for one purchase, yet both presses send a request: the client does not take
    // the silver off when it asks.
    ASSERT_TRUE(driver.Click("CangKu/Button_ByCount"));
    ASSERT_TRUE(driver.Click("CangKu/Button_ByCount"));
    EXPECT_EQ(Sent<Msg_C_S_ReqAddSpoilBagCount>().size(), 2u);
    EXPECT_TRUE(driver.IsActive("CangKu/Panel_BuySpoilBag")) << "the panel stays open";
}

TEST_F(WarehouseTest, TheSizeLabelNeverCountsPastTheCapacity) {
    role->SetCharAttr(eCharAttr_SpoilBagCount, 10);
    for (int64_t i = 0; i < 35; ++i) Keep(test::kBlade, 500 + i);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_CangKu));
    // With 35 entries in 30 places the count shown stops at 30, while the cells below are not cut.
    EXPECT_EQ(driver.LabelText("CangKu/Lable_Size"), "30 / 30");
    EXPECT_EQ(ShownCells().size(), 35u) << "every entry has its cell";
}

TEST_F(WarehouseTest, CellsAreNamedByTheirItemAndItemsLeavingHideTheLastCells) {
    // Ids 600 to 607 get qualities 1 to 8. The higher quality comes first, so 607 leads the cells
    // checked below.
    for (int64_t i = 0; i < 8; ++i) Keep(test::kBlade, 600 + i, static_cast<int32_t>(i) + 1);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_CangKu));
    ASSERT_EQ(ShownCells().size(), 8u);
    // Finding the prefix at position 0 means that the name starts with it.
    EXPECT_EQ(ShownCells()[0].rfind("CangKuItem_6", 0), 0u);
    for (int64_t i = 0; i < 5; ++i) role->GetCangkuBag()->PopItemByOnlyID(600 + i);
    // The three items left, 605 to 607, take the first three cells under their own names, and the
    // other five are hidden.
    Store().Refresh(false);
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"CangKuItem_607", "CangKuItem_606", "CangKuItem_605"}));
    // The eighth cell is hidden but still in the map.
    EXPECT_FALSE(Store().m_mapShowItem.Get(7)->activeSelf());
}

TEST_F(WarehouseTest, AClickOnAWarehouseCellAsksToMoveItIntoTheBag) {
    Keep(test::kHerbs, 701);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_CangKu));
    // The cell is found by the item's only id, 701, which is also the id the request must carry.
    ASSERT_TRUE(driver.Click("CangKu/CangKuItem_701"));
    const auto sent = Sent<Msg_C_S_ReqMoveItemToBag>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_lOnlyItemID, 701);
    EXPECT_EQ(sent[0]->m_eSrcPackType, ePackType::eType_Spoil);
    EXPECT_EQ(sent[0]->m_eDesPackType, ePackType::eType_Pack);
}

}  // namespace
}  // namespace tolvane
