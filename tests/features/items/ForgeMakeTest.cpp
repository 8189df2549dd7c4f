// The forge's make page as the player meets it: the materials offered, the
// recipe the first one picks, the costs shown, the checks of the make
// button and the server's answers.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ForgeFixture.h"
#include "features/items/ItemInfoTipsLogic.h"

namespace tolvane {
namespace {

// Plays the make page through clicks on named widgets and reads back icons, labels, tips and the
// bodies that reach the loopback server. The tests put items in the bag first, then open the page,
// then choose materials by the icon a cell shows. The three recipe rows of the fixture, taken in
// file order, decide the expected costs and partners. Tests that press the button also follow the
// shared request lock, which is held from the sending until the answer is handled.
class ForgeMakeTest : public test::ForgeTest {
protected:
    void OpenMakePage() {
        Forge().ShowEquip(eEquipOpeType::eType_Make);
        // A failed ASSERT leaves only this helper, not the calling test, and it needs a void
        // return type.
        ASSERT_TRUE(Forge().IsShow());
    }
    std::vector<std::string> Offered() { return ShownIcons("EquipInfo"); }
    // Searches the list anew on each call, because a choice changes what the cells show. Of two
    // pieces of the same material the first shown one is clicked.
    bool Choose(int32_t nItemID) { return driver.Click(CellShowing("EquipInfo", Icon(nItemID))); }
    std::string Slot(int32_t i) {
        return driver.SpriteName("Equip/MaterialAddItem" + std::to_string(i) + "/Item_Icon");
    }
    // A slot counts as empty by its add marker, not by its icon. Slots count from 1, while list
    // cells count from 0.
    bool SlotEmpty(int32_t i) { return driver.IsActive("Equip/Sprite_AddMaterial" + std::to_string(i)); }
    static platform::Color Colour(ColorConfigure e) { return CColor_Configure::Instance().getColorex(e); }
    float MoneyX() { return driver.Find("Equip/NeedMoney")->transform().position.x; }
    // Iron and wood in the slots: the first recipe, 2 flux and 5000 money.
    void FillFirstRecipe() {
        // The order matters to the callers: iron goes to slot 1 and picks the recipe, and the
        // request later carries 101 before 102.
        Give(test::kIron, 3, 101);
        Give(test::kWood, 3, 102);
        OpenMakePage();
        ASSERT_TRUE(Choose(test::kIron));
        ASSERT_TRUE(Choose(test::kWood));
    }
};

TEST_F(ForgeMakeTest, OnlyMaterialsWithAWeaponKindAreOfferedAndAChosenKindLeavesTheList) {
    Give(test::kIron, 3, 101);
    Give(test::kWood, 3, 102);
    Give(test::kJade, 3, 103);
    Give(test::kPlain, 3, 104);
    Give(test::kGear, 3, 105);
    Give(test::kIron, 3, 106);
    OpenMakePage();
    // Six pieces were given; iron 101, wood 102, jade 103 and iron 106 remain, as a cell stands
    // for a piece and not for a kind.
    EXPECT_EQ(Offered().size(), 4u);
    EXPECT_TRUE(CellShowing("EquipInfo", Icon(test::kPlain)).empty()) << "kind 0";
    EXPECT_TRUE(CellShowing("EquipInfo", Icon(test::kGear)).empty()) << "type 10";
    EXPECT_FALSE(driver.IsActive("Equip/NeedMoney"));
    EXPECT_FALSE(driver.IsEnabled("Equip/Button_Make"));

    // Iron is used first by the iron-and-wood recipe: of the others only
    // wood stays, and both irons leave with their kind.
    ASSERT_TRUE(Choose(test::kIron));
    EXPECT_EQ(Slot(1), Icon(test::kIron));
    EXPECT_FALSE(SlotEmpty(1));
    EXPECT_TRUE(SlotEmpty(2));
    // Jade would also go with iron, but only in the second recipe row. The first row that uses
    // iron wins, so jade leaves the list.
    EXPECT_EQ(Offered(), std::vector<std::string>{Icon(test::kWood)});
    EXPECT_EQ(driver.LabelText("Equip/Label_NeedMoney"), "5000");
    EXPECT_EQ(driver.LabelText("Equip/Label_NeedItem"), "2");
    EXPECT_FALSE(driver.IsEnabled("Equip/Button_Make")) << "one slot";

    ASSERT_TRUE(Choose(test::kWood));
    EXPECT_EQ(Slot(2), Icon(test::kWood));
    EXPECT_TRUE(Offered().empty());
    EXPECT_TRUE(driver.IsEnabled("Equip/Button_Make"));

    // One of two out keeps the recipe; the last one out forgets it.
    ASSERT_TRUE(driver.Click("Equip/MaterialAddItem2"));
    EXPECT_TRUE(SlotEmpty(2));
    // Jade stays away although a slot is free, because the recipe picked by iron still filters the
    // list.
    EXPECT_EQ(Offered(), std::vector<std::string>{Icon(test::kWood)});
    EXPECT_EQ(driver.LabelText("Equip/Label_NeedMoney"), "5000");
    ASSERT_TRUE(driver.Click("Equip/MaterialAddItem1"));
    EXPECT_TRUE(SlotEmpty(1));
    EXPECT_EQ(Offered().size(), 4u);
    EXPECT_EQ(driver.LabelText("Equip/Label_NeedMoney"), "");
    EXPECT_FALSE(driver.IsActive("Equip/NeedMoney"));
}

TEST_F(ForgeMakeTest, AMaterialNoRecipeUsesWaitsForTheSecondToPickTheRecipeAndFullSlotsTakeNoMore) {
    Give(test::kOdd, 3, 101);
    Give(test::kJade, 3, 102);
    Give(test::kWood, 3, 103);
    Give(test::kIron, 3, 104);
    OpenMakePage();
    ASSERT_TRUE(Choose(test::kOdd));
    EXPECT_EQ(Slot(1), Icon(test::kOdd));
    EXPECT_FALSE(driver.IsActive("Equip/NeedMoney")) << "no recipe";
    // With no recipe there is nothing to filter by, so only the chosen kind 5 leaves: four pieces
    // become three.
    EXPECT_EQ(Offered().size(), 3u);
    // Jade is first used by iron and jade: that recipe, not jade and wood.
    ASSERT_TRUE(Choose(test::kJade));
    EXPECT_EQ(driver.LabelText("Equip/Label_NeedMoney"), "100");
    EXPECT_EQ(Offered(), std::vector<std::string>{Icon(test::kIron)});
    ClearTips();
    // Iron is still offered as the partner of jade, so it can be clicked with both slots full. The
    // click must give a tip and replace neither slot.
    ASSERT_TRUE(Choose(test::kIron));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#397"});
    EXPECT_EQ(Slot(1), Icon(test::kOdd));
    EXPECT_EQ(Slot(2), Icon(test::kJade));
}

TEST_F(ForgeMakeTest, TheExtraItemShowsWhetherItIsHeldAndMovesTheMoney) {
    struct Case {
        int32_t nFlux;
        ColorConfigure eColour;
    };
    // The recipe needs 2 flux: holding 2 meets it, holding 1 does not. The item and the money
    // position are the same in both cases.
    for (const Case c : {Case{2, CC_Meet_Color}, Case{1, CC_NotMeet_Color}}) {
        SCOPED_TRACE(c.nFlux);
        role->GetBag()->Clear();
        Give(test::kFlux, 1, 90, c.nFlux);
        FillFirstRecipe();
        EXPECT_TRUE(driver.IsActive("Equip/Sprite_NeedItem"));
        EXPECT_EQ(driver.SpriteName("Equip/Sprite_NeedItem"), Icon(test::kFlux));
        EXPECT_EQ(driver.LabelColor("Equip/Label_NeedItem"), Colour(c.eColour));
        EXPECT_EQ(MoneyX(), 120.0f);
    }
    // Iron and jade need no extra item: the money takes its place.
    role->GetBag()->Clear();
    Give(test::kIron, 3, 101);
    Give(test::kJade, 3, 102);
    SetMoney(50);
    OpenMakePage();
    ASSERT_TRUE(Choose(test::kJade));
    EXPECT_FALSE(driver.IsActive("Equip/Sprite_NeedItem"));
    EXPECT_FALSE(driver.IsActive("Equip/Label_NeedItem"));
    EXPECT_EQ(MoneyX(), 10.0f);
    EXPECT_EQ(driver.LabelColor("Equip/Label_NeedMoney"), Colour(CC_NotMeet_Color));
    SetMoney(100);
    // Taking the jade out and choosing it again works out the costs anew. The price is 100, so
    // holding exactly 100 counts as enough.
    ASSERT_TRUE(driver.Click("Equip/MaterialAddItem1"));
    ASSERT_TRUE(Choose(test::kJade));
    EXPECT_EQ(driver.LabelColor("Equip/Label_NeedMoney"), Colour(CC_Meet_Color));
}

TEST_F(ForgeMakeTest, PressingMakeChecksTheBagTheExtraItemAndTheMoneyInThatOrder) {
    struct Case {
        const char* name;
        int32_t nFlux;
        int64_t lMoney;
        bool bFullBag;
        const char* tip;
    };
    // Each row adds one earlier failure to the row before, which is what proves the order. Money
    // is short by 5000 - 3200 = 1800 in all three; the second also lacks 2 - 1 = 1 flux, and the
    // third also has a full bag. Only the tip of the first failing check may appear.
    const Case cases[] = {
        {"money short", 2, 3200, false, "#10x1800"},
        {"flux short", 1, 3200, false, "#71 item6201 short 1"},
        {"full bag first", 1, 3200, true, "#140"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role->GetBag()->Clear();
        Give(test::kFlux, 1, 90, c.nFlux);
        SetMoney(c.lMoney);
        FillFirstRecipe();
        EXPECT_TRUE(driver.IsEnabled("Equip/Button_Make")) << "both slots hold materials";
        // A limit equal to the present count makes the bag full without adding pieces. It is read
        // after the recipe is filled, so the materials are counted too.
        CommonXML::Instance().m_nBagMaxCount = c.bFullBag ? role->GetBag()->Count() : 0;
        ClearTips();
        ASSERT_TRUE(driver.Click("Equip/Button_Make"));
        EXPECT_EQ(Tips(), std::vector<std::string>{c.tip});
    }
    // The setting lives in a singleton, so the limit of the last case is taken back here.
    CommonXML::Instance().m_nBagMaxCount = 0;
    // Runs ten frames so that a request sent by mistake has time to arrive before the check for
    // none.
    Settle();
    EXPECT_TRUE(Received(99).empty());
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

TEST_F(ForgeMakeTest, WithoutARecipeTheMakeRequestTipsAndSendsNothing) {
    Give(test::kOdd, 3, 101);
    Give(test::kRune, 3, 102);
    OpenMakePage();
    ASSERT_TRUE(Choose(test::kOdd));
    ASSERT_TRUE(Choose(test::kRune));
    EXPECT_FALSE(driver.IsEnabled("Equip/Button_Make"));
    ClearTips();
    Forge().ReqMakeEquip();  // what the disabled button would run
    // The method checks for a recipe itself and does not rely on the button being disabled.
    EXPECT_EQ(Tips(), std::vector<std::string>{"#390"});
    Settle();
    EXPECT_TRUE(Received(99).empty());
}

TEST_F(ForgeMakeTest, TheMakeRequestCarriesTheRecipesEquipmentAndBothSlots) {
    Give(test::kFlux, 1, 90, 2);
    SetMoney(5000);
    FillFirstRecipe();
    ASSERT_TRUE(driver.Click("Equip/Button_Make"));
    ASSERT_TRUE(ServerGets(99));
    // The body names the equipment the recipe makes, 6101, not the recipe row 31. The slots follow
    // as only ids in slot order, and the numbers travel as texts.
    EXPECT_EQ(Bodies(99), std::vector<std::string>{R"({"1ND":"0","2ND":"6101","3SL":["101","102"]})"});
    EXPECT_TRUE(LogicCommonNet::IsLock());
    // A second press while the answer is out sends nothing more.
    ASSERT_TRUE(driver.Click("Equip/Button_Make"));
    Settle();
    // The button can still be pressed, so it is the lock that holds back the second request.
    EXPECT_EQ(Received(99).size(), 1u);
}

TEST_F(ForgeMakeTest, TheMakeAnswersShowTheNewItemOrTipAndReleaseTheLock) {
    struct Case {
        const char* name;
        int32_t nResult;
        int64_t lItem;
        bool bShowsItem;
        bool bSlotsEmptied;
        std::vector<std::string> tips;
    };
    // Id 900 is put in the bag below and 901 is not. A success with an unknown id still empties
    // the slots but has no piece to show.
    const std::vector<Case> cases = {
        {"made", 0, 900, true, true, {}},
        {"made, unknown id", 0, 901, false, true, {}},
        {"no money", 14, 0, false, false, {"#317"}},
        {"no item", 1, 0, false, false, {"#309"}},
        {"no material", 4, 0, false, false, {"#306"}},
        {"other", 7, 0, false, false, {"#299"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        role->GetBag()->Clear();
        Give(test::kFlux, 1, 90, 2);
        SetMoney(5000);
        // A refused case ends with both slots full, so the next round relies on the page starting
        // empty when it is opened again.
        FillFirstRecipe();
        // Closes the window the first case opened; otherwise the later cases would find it shown.
        if (ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>()) tips->SetVisible(false);
        // The answer carries just an only id, so the piece must already be in the bag when the
        // answer is handled.
        Give(test::kMade, 4, 900);
        ASSERT_TRUE(driver.Click("Equip/Button_Make"));
        ASSERT_TRUE(LogicCommonNet::IsLock());
        ClearTips();
        AnswerText(1201,
                   R"({"1RT":")" + std::to_string(c.nResult) + R"(","2ID":")" + std::to_string(c.lItem) + R"("})");
        Settle(2);
        EXPECT_FALSE(LogicCommonNet::IsLock());
        EXPECT_EQ(Tips(), c.tips);
        ItemInfoTipsLogic* tips = Window<ItemInfoTipsLogic>();
        ASSERT_NE(tips, nullptr);
        EXPECT_EQ(tips->IsShow(), c.bShowsItem);
        if (c.bShowsItem) {
            ASSERT_NE(tips->CurICharItem(), nullptr);
            EXPECT_EQ(tips->CurICharItem()->nOnlyInt(), 900);
        }
        EXPECT_EQ(SlotEmpty(1), c.bSlotsEmptied);
        EXPECT_EQ(SlotEmpty(2), c.bSlotsEmptied);
        // A refusal keeps the recipe and its 5000 along with the slots, so the player can press
        // again. A success forgets both.
        EXPECT_EQ(driver.LabelText("Equip/Label_NeedMoney"), c.bSlotsEmptied ? "" : "5000");
    }
}

}  // namespace
}  // namespace tolvane
