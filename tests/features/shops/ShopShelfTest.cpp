/*
 * Checks which goods the shop grid lists on each shelf, how a cell and the shelf's header are
 * drawn, and how the buy panel and the item tip are reached. The tests load their table rows first
 * and then show the shop, which fills the grid from them. To look at another shelf they set
 * CurShopType and then call Refresh. Cells are named after the goods id, so a path such as
 * Grid_ShopInfo/1 leads to the goods with id 1 and not to a position. Cells are reused, so hidden
 * children may remain in the grid.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShopsFixture.h"
#include "features/items/ItemCommonTipsLogic.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using enum eAllUIs;

class ShopShelfTest : public ShopsTest {
protected:
    // The names of the shown goods cells, in grid order.
    std::vector<std::string> Listed() {
        std::vector<std::string> names;
        const auto grid = driver.Find("Shop/Grid_ShopInfo");
        // A missing grid gives an empty list, which then shows up as a mismatch in the comparing
        // test.
        if (!grid) return names;
        for (int32_t i = 0; i < grid->transform().childCount(); ++i) {
            platform::GameObject& cell = grid->transform().GetChild(i).gameObject();
            // Surplus cells stay in the grid as inactive children, so counting them would list
            // goods that are no longer shown.
            if (cell.activeSelf()) names.push_back(cell.name);
        }
        return names;
    }
    void OpenShop() { ASSERT_TRUE(driver.Open(eUI_Shop)); }
    static platform::Color Colour(int32_t nKey) {
        return CColor_Configure::Instance().getColorex(static_cast<ColorConfigure>(nKey));
    }
};

TEST_F(ShopShelfTest, HiddenSoldOutAndNewerMainShopRowsAreLeftOutWhileATournamentRowOfANewerVersionIsListed) {
    // Rows up to version 3 are listed: row 4 is equal and stays, row 3 asks for 4 and is left out.
    Hub().SetVersionByServerContorl(3);
    LoadGoods<CShopTable>({{.nID = 1},
                           {.nID = 2, .nHide = 1},
                           {.nID = 3, .nVersion = 4},
                           {.nID = 4, .nVersion = 3},
                           {.nID = 5, .nQuestID = 15, .nCanBuyCount = 2},
                           {.nID = 6, .nQuestID = 16, .nCanBuyCount = 2},
                           {.nID = 7, .nQuestID = 17, .nCanBuyCount = 0}});
    // Counters are keyed by the row's nQuestID. Row 5 has 2 of 2 and is sold out, row 6 has 1 of 2
    // and stays, and row 7 stays despite 9 because its limit is 0.
    ShopCounter(15, 2);
    ShopCounter(16, 1);
    ShopCounter(17, 9);
    OpenShop();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "4", "6", "7"}));

    // Version 9 is above the server's 3, yet row 11 is listed: the tournament shelf skips the
    // version check but still honours nHide.
    LoadGoods<CTournShopTable>({{.nID = 11, .nVersion = 9}, {.nID = 12, .nHide = 1}});
    shop->CurShopType(eShelfType_Tourn);
    shop->Refresh(true);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"11"}));
}

TEST_F(ShopShelfTest, TheLineShowsOnEveryThirdMainShopCellAndEveryFifthTournamentCell) {
    std::vector<GoodsRow> rows;
    for (int32_t id = 1; id <= 7; ++id) rows.push_back({.nID = id});
    LoadGoods<CShopTable>(rows);
    LoadGoods<CTournShopTable>(rows);
    OpenShop();
    // Collects zero-based positions. The ids run from 1 in grid order, so the position is the id
    // less one.
    std::vector<int32_t> lines;
    for (int32_t id = 1; id <= 7; ++id)
        if (driver.IsActive("Shop/Grid_ShopInfo/" + std::to_string(id) + "/Sprite_Line")) lines.push_back(id - 1);
    EXPECT_EQ(lines, (std::vector<int32_t>{0, 3, 6}));

    shop->CurShopType(eShelfType_Tourn);
    // The step changes from 3 to 5, so the lines at positions 3 and 6 have to be switched off as
    // well as the one at 5 switched on.
    shop->Refresh(false);
    lines.clear();
    for (int32_t id = 1; id <= 7; ++id)
        if (driver.IsActive("Shop/Grid_ShopInfo/" + std::to_string(id) + "/Sprite_Line")) lines.push_back(id - 1);
    EXPECT_EQ(lines, (std::vector<int32_t>{0, 5}));
}

TEST_F(ShopShelfTest, ACellShowsNamePriceDescriptionCountAndTheShelfsPriceSprite) {
    LoadGoods<CShopTable>({{.nID = 1, .nPrice = 25, .nQuality = 2, .strObtain = "1001*3"},
                           {.nID = 2, .nPrice = 7, .nQuality = 3, .strObtain = "1001*1"}});
    OpenShop();
    EXPECT_EQ(driver.LabelText("Shop/Grid_ShopInfo/1/Label_ItemName"), "Goods1");
    // The name's colour follows the quality: 2 takes key 20 and 3 takes key 21.
    EXPECT_EQ(driver.LabelColor("Shop/Grid_ShopInfo/1/Label_ItemName"), Colour(20));
    EXPECT_EQ(driver.LabelColor("Shop/Grid_ShopInfo/2/Label_ItemName"), Colour(21));
    EXPECT_EQ(driver.LabelText("Shop/Grid_ShopInfo/1/Label_ShopPrice"), "25");
    EXPECT_EQ(driver.LabelText("Shop/Grid_ShopInfo/1/Label_ItemDec"), "About 1");
    // The count comes from the part of strObtain after the star: "1001*3" shows x3, while a count
    // of 1 leaves the label empty.
    EXPECT_EQ(driver.LabelText("Shop/Grid_ShopInfo/1/Label_ItemCount"), "x3");
    EXPECT_EQ(driver.LabelText("Shop/Grid_ShopInfo/2/Label_ItemCount"), "");
    EXPECT_EQ(driver.SpriteName("Shop/Grid_ShopInfo/1/Sprite_DiamondPic"), "item2");
    EXPECT_EQ(driver.SpriteName("Shop/Grid_ShopInfo/1/ShopItem/Item_Icon"), "icon1");
}

TEST_F(ShopShelfTest, GoodsOfAnUnknownKindKeepTheSlotPictureTakeColourNineteenAndTheirBuyButtonDoesNothing) {
    LoadGoods<CShopTable>({{.nID = 1, .strType = "Mystery", .nQuality = 3}});
    OpenShop();
    const auto icon = driver.Find("Shop/Grid_ShopInfo/1/ShopItem/Item_Icon");
    // Makes sure the icon object exists, so that the empty sprite name below means an untouched
    // picture and not a missing one.
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(driver.SpriteName("Shop/Grid_ShopInfo/1/ShopItem/Item_Icon"), "");
    // Quality 3 would give key 21 for goods of a known kind; here the quality is not used.
    EXPECT_EQ(driver.LabelColor("Shop/Grid_ShopInfo/1/Label_ItemName"), Colour(19));
    // Enough silver to rule out the money check as the reason that nothing happens after the
    // click.
    Silver(1000);
    ASSERT_TRUE(driver.Click("Shop/Grid_ShopInfo/1/Button_ShopBuy"));
    EXPECT_FALSE(driver.IsActive("Shop/Panel_Buy"));
    EXPECT_FALSE(WindowAt(eUI_HeroCommon)->IsShow());
    EXPECT_TRUE(Sent<Msg_C_S_ReqTryByShopItemEx>().empty());
}

TEST_F(ShopShelfTest, TheCartAndSecretShelvesShowTheirMoneyAndTitleOverMainShopGoods) {
    LoadGoods<CShopTable>({{.nID = 1}});
    // Row 21 is there to be left out: the cart shelf's list is expected to hold the main shop's
    // row 1 alone.
    LoadGoods<CCartShopTable>({{.nID = 21}});
    // A negative balance is shown as 0.
    role->SetCharAttr(eCharAttr_CartMoney, -5);
    role->SetCharAttr(eCharAttr_SecretMoney, 40);
    OpenShop();
    EXPECT_TRUE(driver.IsActive("Shop/Label_ShopTitle"));
    EXPECT_FALSE(driver.IsActive("Shop/Label_CartMoney"));
    EXPECT_FALSE(driver.IsActive("Shop/Label_CartShopTitle"));

    struct Case {
        eShop_ShelfType eShelf;
        std::string money;
        std::string sprite;
        std::string title;
    };
    Prestige(12);
    for (const Case& c : {Case{eShelfType_Cart, "0", "CartMoney", "Cart shop"},
                          Case{eShelfType_Secret, "40", "tianjiSuiPian", "Secret shop"},
                          Case{eShelfType_Tourn, "12", "TournMoney", "Prestige shop"}}) {
        shop->CurShopType(c.eShelf);
        shop->Refresh(false);
        EXPECT_FALSE(driver.IsActive("Shop/Label_ShopTitle")) << c.title;
        EXPECT_EQ(driver.LabelText("Shop/Label_CartMoney"), c.money);
        EXPECT_EQ(driver.SpriteName("Shop/Sprite_CartMoneyPic"), c.sprite);
        EXPECT_EQ(driver.LabelText("Shop/Label_CartShopTitle"), c.title);
        // The tournament shelf lists its own table, which this test does not load, so its goods
        // are not compared.
        if (c.eShelf != eShelfType_Tourn) {
            EXPECT_EQ(Listed(), (std::vector<std::string>{"1"})) << c.title;
        }
    }
    // A main-shop cell's buy button on the cart shelf goes back to the Shop shelf.
    shop->CurShopType(eShelfType_Cart);
    shop->Refresh(false);
    ASSERT_TRUE(driver.Click("Shop/Grid_ShopInfo/1/Button_ShopBuy"));
    // This holds for item goods, which open the buy panel. Hero goods, bought through the card,
    // keep the selected shelf in their purchase.
    EXPECT_EQ(shop->CurShopType(), eShelfType_Shop);
    EXPECT_TRUE(driver.IsActive("Shop/Panel_Buy"));
}

TEST_F(ShopShelfTest, CellsArePooledAndTheRefreshPassDropsGoodsThatSoldOut) {
    LoadGoods<CShopTable>({{.nID = 1}, {.nID = 2, .nQuestID = 20, .nCanBuyCount = 1}, {.nID = 3}});
    OpenShop();
    ASSERT_EQ(Listed(), (std::vector<std::string>{"1", "2", "3"}));
    // Counts the hidden children too, unlike Listed(), which is why it can show that no cell was
    // destroyed.
    const int32_t nCells = driver.ChildCount("Shop/Grid_ShopInfo");
    ShopCounter(20, 1);
    // Selling out is picked up by the pass that this flag triggers in the next frame; the test
    // makes no Refresh call itself.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    driver.Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(driver.ChildCount("Shop/Grid_ShopInfo"), nCells) << "a surplus cell is hidden, never destroyed";
}

TEST_F(ShopShelfTest, TheWineHouseOpensTheBuyPanelOfTheFirstRowSellingTheItem) {
    LoadGoods<CShopTable>(
        {{.nID = 1, .nSubject = 1002}, {.nID = 2, .nSubject = 1001, .nPrice = 9}, {.nID = 3, .nSubject = 1001}});
    // Shows the shop by itself, with no Open before it. Rows 2 and 3 both sell 1001, and the price
    // of 9 shows that row 2 was taken.
    shop->TryShowByItem(1001, false);
    EXPECT_TRUE(shop->IsShow());
    EXPECT_TRUE(driver.IsActive("Shop/Panel_Buy"));
    EXPECT_FALSE(driver.IsActive("Shop/Panel_Shop"));
    EXPECT_EQ(driver.LabelText("Shop/BuyItemInfo/Label_ShopPrice"), "9");
    // Hidden first, so the check below can tell that neither an id of 0 nor an item no row sells
    // brings the shop back.
    shop->SetVisible(false);
    shop->TryShowByItem(0, true);
    shop->TryShowByItem(4242, true);
    EXPECT_FALSE(shop->IsShow());
}

TEST_F(ShopShelfTest, HidingAndShowingAgainLeavesAnOpenBuyPanelOpen) {
    LoadGoods<CShopTable>({{.nID = 1}});
    OpenShop();
    ASSERT_TRUE(driver.Click("Shop/Grid_ShopInfo/1/Button_ShopBuy"));
    shop->SetVisible(false);
    // Showing again does not reset the panels: the buy panel stays open over the goods list, and
    // the home and money windows are up with the shop.
    shop->SetVisible(true);
    EXPECT_TRUE(driver.IsActive("Shop/Panel_Buy"));
    EXPECT_TRUE(driver.IsActive("Shop/Panel_Shop"));
    EXPECT_TRUE(WindowAt(eUI_GameMainHome)->IsShow());
    EXPECT_TRUE(WindowAt(eUI_CommonMoney)->IsShow());
}

TEST_F(ShopShelfTest, TheItemSlotShowsTheReadOnlyTipOfTheGoodsItem) {
    LoadGoods<CShopTable>({{.nID = 1, .nSubject = 1002, .nQuality = 4}});
    OpenShop();
    // Clicks the slot inside the cell, not its buy button, which leads to the tip instead of the
    // buy panel.
    ASSERT_TRUE(driver.Click("Shop/Grid_ShopInfo/1/ShopItem"));
    ItemCommonTipsLogic* tips = Window<ItemCommonTipsLogic>();
    ASSERT_NE(tips, nullptr);
    // The tip shows only for an item it finds a row of: the goods' item 1002.
    EXPECT_TRUE(tips->IsShow());
}

}  // namespace
}  // namespace tolvane::test
