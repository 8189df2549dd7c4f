// The comparison panel of the item info window as the player meets it: a
// worn equipment piece or fate against a candidate, the arrows on the base
// attributes, and wearing or taking off a fate from the panel.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FateFixture.h"
#include "features/growth/FateBagLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "platform/UIWidgets.h"
#include "tables/CSpecialPassiveProTables.h"

namespace tolvane {
namespace {

// Equipment tests call SetEqipComVisible directly with the old and the new piece, while fate tests
// reach the comparison through the fate bag, opened with or without a chosen slot. Results are
// read from widget visibility, column positions and the requests, 349 for wearing a fate and 350
// for taking one off.
class ComparePanelTest : public test::FateTest {
protected:
    void SetUp() override {
        FateTest::SetUp();
        // The list index is the slot: slots 0 to 4 open at level 1 and slot 5 at 60, which is
        // above the selected hero's 40.
        CommonXML::Instance().m_lstFateLockLevel = {1, 1, 1, 1, 1, 60};
    }
    static ItemInfoTipsLogic& Tips17() { return *Window<ItemInfoTipsLogic>(); }
    // Adds the attributes in the given order, which is also the order of the numbered labels: the
    // second pair ends up in Label_BaseAttr2. The item is changed in place and handed back so that
    // calls can be nested.
    static std::shared_ptr<CCharItem> WithAttrs(std::shared_ptr<CCharItem> item,
                                                const std::vector<std::pair<int32_t, int32_t>>& attrs) {
        for (const auto& [nType, nValue] : attrs) {
            auto pro = std::make_unique<CItemProperty>();
            pro->SetProType(nType);
            pro->SetProValue(nValue);
            item->AddBasePro(std::move(pro));
        }
        return item;
    }
    float X(const char* name) { return driver.Find(std::string("ItemInfoTips/") + name)->transform().position.x; }
    bool Shows(const char* name) { return driver.IsActive(std::string("ItemInfoTips/") + name); }
    // The arrows of a base attribute label: "up", "down" or "".
    std::string Arrow(const std::string& label) {
        // An empty result means that neither arrow is active, as for equal values. The up arrow is
        // tested first, so it would win if both were active.
        const std::string path = "ItemInfoTips/" + label;
        if (driver.IsActive(path + "/Sprite_Up")) return "up";
        if (driver.IsActive(path + "/Sprite_Down")) return "down";
        return "";
    }
    // Opens the fate bag and taps its first cell, which opens the fate
    // comparison.
    void CompareFirstFate(bool bSlot, int32_t nSlot) {
        FateBagLogic& bag = *Window<FateBagLogic>();
        // Hidden first, so a bag still open from an earlier call is opened afresh for the new
        // slot.
        bag.SetVisible(false);
        bag.ShowFateBag(bSlot, nSlot);
        const auto cells = Cells("FateBag/Grid_FateBag");
        // A fatal assertion in a helper ends the helper and not the calling test, which then goes
        // on with its own checks.
        ASSERT_FALSE(cells.empty());
        Tap(*cells[0]);
        ASSERT_EQ(Tips17().m_eCurMainShowType, eItemShow_FateCom);
    }
};

TEST_F(ComparePanelTest, TheWornPieceInspectedAloneShowsOneColumnWithTakeOff) {
    auto hero = Selected(500);
    auto piece = WithAttrs(Piece(test::kBoots, 2, 60), {{1, 100}});
    // Passing one piece as both old and new is how a worn piece is inspected on its own.
    Tips17().SetEqipComVisible(hero.get(), piece, piece);
    EXPECT_TRUE(Shows("obj_Item_Old"));
    EXPECT_FLOAT_EQ(X("obj_Item_Old"), 0.0f);
    EXPECT_FALSE(Shows("obj_Item_New"));
    EXPECT_TRUE(Shows("Button_DisCharge"));
    EXPECT_TRUE(Shows("Button_Equip1"));
    EXPECT_FALSE(Shows("Button_Equip"));
}

TEST_F(ComparePanelTest, ANewPieceWithoutAnOldOneShowsOneColumnEveryAttributeRising) {
    auto hero = Selected(500);
    auto piece = WithAttrs(Piece(test::kBoots, 2, 60), {{1, 100}, {3, 40}});
    Tips17().SetEqipComVisible(hero.get(), nullptr, piece);
    EXPECT_FALSE(Shows("obj_Item_Old"));
    EXPECT_TRUE(Shows("obj_Item_New"));
    EXPECT_FLOAT_EQ(X("obj_Item_New"), 0.0f);
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_BaseAttr1_New"), "[567474]HP[-] [38382E]+100[-]");
    EXPECT_EQ(Arrow("Label_BaseAttr1_New"), "up");
    EXPECT_EQ(Arrow("Label_BaseAttr2_New"), "up");
    EXPECT_FALSE(Shows("Label_BaseAttr3_New"));
    EXPECT_TRUE(Shows("Button_Equip"));
    EXPECT_FALSE(Shows("Button_Equip1"));
    EXPECT_FALSE(Shows("Button_DisCharge"));
}

TEST_F(ComparePanelTest, ArrowsCompareWithTheOldPiecesValueOfTheSameType) {
    auto hero = Selected(500);
    auto worn = WithAttrs(Piece(test::kBoots, 2, 60), {{1, 100}, {3, 50}});
    // Values are matched by type and not by position: type 1 is 100 on both sides, type 3 falls
    // from 50 to 40, and type 4 has no counterpart, so its 20 counts as a gain.
    auto candidate = WithAttrs(Piece(test::kBoots2, 2, 61), {{1, 100}, {3, 40}, {4, 20}});
    Tips17().SetEqipComVisible(hero.get(), worn, candidate);
    EXPECT_FLOAT_EQ(X("obj_Item_Old"), -165.0f);
    EXPECT_FLOAT_EQ(X("obj_Item_New"), 165.0f);
    EXPECT_EQ(Arrow("Label_BaseAttr1_New"), "") << "equal";
    EXPECT_EQ(Arrow("Label_BaseAttr2_New"), "down");
    EXPECT_EQ(Arrow("Label_BaseAttr3_New"), "up") << "only the new piece has it";
    EXPECT_EQ(Arrow("Label_BaseAttr1_Old"), "up") << "the old side compares with nothing";
    EXPECT_FALSE(Shows("Label_BaseAttr3_Old"));
    EXPECT_TRUE(Shows("Button_Equip1"));
}

TEST_F(ComparePanelTest, AFateOfAKindNoSlotTakesShowsNeitherEquipButton) {
    Selected(500);
    for (const int32_t nFateID : {7010, 7011}) {  // kinds 0 and 7
        SCOPED_TRACE(nFateID);
        role->GetFateBag()->Clear();
        Bag(nFateID, 11);
        CompareFirstFate(false, -1);
        EXPECT_FALSE(Shows("Button_Equip"));
        EXPECT_FALSE(Shows("Button_Equip1"));
        // With both buttons hidden there is nothing to tap, so the method is called directly to
        // show that it refuses such a kind by itself.
        Tips17().EquipFateItem();
        EXPECT_EQ(Tips(), std::vector<std::string>{"#1421"});
        ClearTips();
    }
}

TEST_F(ComparePanelTest, AWornFateAgainstACandidateOfItsKind) {
    auto hero = Selected(500);
    Worn(*hero, 2, 7007, 90, 1);  // kind 3, 100 health
    Bag(7003, 11, 2);             // kind 3 at level 2 (scale 1): 100 health
    CompareFirstFate(false, -1);
    // No slot was chosen, so the panel itself found the worn fate of kind 3 to compare with.
    ASSERT_TRUE(Tips17().m_pFateComOld);
    EXPECT_FLOAT_EQ(X("obj_Item_New"), 165.0f);
    EXPECT_EQ(driver.LabelText("ItemInfoTips/Label_BaseAttr_New"), "[567474]desc7003[-]\n#170");
    EXPECT_EQ(Arrow("Label_BaseAttr1_New"), "");
    EXPECT_TRUE(Shows("Button_Equip1"));
    EXPECT_TRUE(Shows("Button_DisCharge"));
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip1"));
    ASSERT_TRUE(ServerGets(349));
    EXPECT_EQ(Bodies(349), std::vector<std::string>{R"({"1HD":"500","2IX":"2","3FD":"11"})"})
        << "into the slot of the worn fate of its kind";
}

TEST_F(ComparePanelTest, AKindWornInAnotherSlotIsRefusedUnlessThatSlotIsChosen) {
    auto hero = Selected(500);
    Worn(*hero, 2, 7007, 90);  // kind 3
    Bag(7003, 11);             // kind 3
    CompareFirstFate(false, -1);
    // The bag keeps the slot it was last opened for, and the panel wears into it.
    Window<FateBagLogic>()->m_nSelIndex = 4;
    // Kind 3 is worn in slot 2 while slot 4 is chosen, so wearing it would put the same kind in
    // two slots.
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip1"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1420"});
    Settle();
    EXPECT_TRUE(Received(349).empty());

    // Slot 2 holds the worn fate of this kind, so the new one takes its place and the request goes
    // out.
    Window<FateBagLogic>()->m_nSelIndex = 2;
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip1"));
    ASSERT_TRUE(ServerGets(349));
    EXPECT_EQ(Bodies(349), std::vector<std::string>{R"({"1HD":"500","2IX":"2","3FD":"11"})"});
}

TEST_F(ComparePanelTest, WithNoSlotChosenAndNoneOfItsKindTheFateGoesToSlotZero) {
    Selected(500);
    Bag(7001, 11);
    CompareFirstFate(false, -1);
    EXPECT_FALSE(Shows("obj_Item_Old"));
    EXPECT_TRUE(Shows("Button_Equip"));
    EXPECT_FALSE(Shows("Button_DisCharge"));
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip"));
    ASSERT_TRUE(ServerGets(349));
    // With nothing of its kind worn and index -1, the request carries slot 0 instead of -1.
    EXPECT_EQ(Bodies(349), std::vector<std::string>{R"({"1HD":"500","2IX":"0","3FD":"11"})"});
    EXPECT_FALSE(Locked()) << "the fate wear takes no lock";
}

TEST_F(ComparePanelTest, ASlotOpeningAboveTheHerosLevelTipsItsLevel) {
    Selected(500);  // level 40
    Bag(7001, 11);
    CompareFirstFate(true, 5);  // opens at 60
    EXPECT_TRUE(Shows("Button_DisCharge")) << "an empty slot's record was given";
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip"));
    // The tip carries the slot's opening level 60, and the refusal happens on the client, before a
    // request is sent.
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1412 60"});
    Settle();
    EXPECT_TRUE(Received(349).empty());
}

// A slot without an opening level in the settings is open: the hero window
// offers it, and the wear into it goes out.
TEST_F(ComparePanelTest, ASlotWithoutAnOpeningLevelTakesTheFate) {
    Selected(500);
    Bag(7001, 11);
    // With three entries, index 4 lies past the end of the list. That must count as open, with no
    // level read for it.
    CommonXML::Instance().m_lstFateLockLevel = {1, 1, 1};
    CompareFirstFate(true, 4);
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_Equip"));
    ASSERT_TRUE(ServerGets(349));
    EXPECT_EQ(Bodies(349), std::vector<std::string>{R"({"1HD":"500","2IX":"4","3FD":"11"})"});
    EXPECT_TRUE(Tips().empty());
}

TEST_F(ComparePanelTest, TakingOffAskForRoomInTheFateBag) {
    auto hero = Selected(500);
    Worn(*hero, 1, 7002, 90);
    // Fills the bag with 200 fates, ids 1001 to 1200, which leaves no room for a fate taken off.
    for (int64_t l = 1; l <= 200; ++l) Bag(7001, 1000 + l);
    CompareFirstFate(true, 1);  // the slot's own fate heads the list
    EXPECT_FLOAT_EQ(X("obj_Item_Old"), 0.0f);
    EXPECT_FALSE(Shows("obj_Item_New"));
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_DisCharge"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"#1423"});
    Settle();
    EXPECT_TRUE(Received(350).empty());

    // One free place is enough: 199 fates remain, and the same button on the still open panel now
    // sends the request.
    role->RemoveFateByOnlyID(1001);
    ASSERT_TRUE(driver.Click("ItemInfoTips/Button_DisCharge"));
    ASSERT_TRUE(ServerGets(350));
    EXPECT_EQ(Bodies(350), std::vector<std::string>{R"({"1HD":"500","2IX":"1"})"});
}

// The two backgrounds end lower under a special property line: a column of
// its own at -100 (-140 with the line), the old side beside a new one at -40
// (-70), the new side at -100 (-140; a fate has none).
TEST_F(ComparePanelTest, TheBackgroundsEndBelowTheSpecialPropertyLine) {
    Registered<CSpecialProTable>(test::TableText(12).Row({{CSpecialProTable::eSpe_ID, "9"},
                                                          {CSpecialProTable::eSpe_Desc, "burns"},
                                                          {CSpecialProTable::eSpe_Value, "4"}}));
    const auto special = [](std::shared_ptr<CCharItem> item) {
        auto pro = std::make_unique<CItemProperty>();
        // The first argument 9 is the id of the special property row registered above.
        pro->SetPro(9, 1, 0);
        item->AddSpePro(std::move(pro));
        return item;
    };
    const auto bottom = [this](const char* name) {
        return driver.Find(std::string("ItemInfoTips/") + name)
            ->GetComponent<platform::UISprite>()
            ->bottomAnchor.absolute;
    };
    auto hero = Selected(500);
    auto plain = WithAttrs(Piece(test::kBoots, 2, 60), {{1, 100}});
    auto burning = special(WithAttrs(Piece(test::kBoots2, 2, 61), {{1, 90}}));
    struct Case {
        const char* what;
        std::shared_ptr<CCharItem> pOld, pNew;
        int32_t nOld, nNew;
    };
    // The same piece in both places stands for a worn piece alone, and the new side's background
    // is placed too although its column is hidden then. Beside another piece only the old side's
    // end moves up: a burning one ends at -70 instead of -140, while the new side keeps its own
    // -100 or -140.
    for (const Case& c : {Case{"the worn burning piece alone", burning, burning, -140, -140},
                          Case{"a plain candidate beside a burning piece", burning, plain, -70, -100},
                          Case{"a burning candidate beside a plain piece", plain, burning, -40, -140},
                          Case{"the worn piece alone", plain, plain, -100, -100}}) {
        SCOPED_TRACE(c.what);
        Tips17().SetEqipComVisible(hero.get(), c.pOld, c.pNew);
        EXPECT_EQ(bottom("Sprite_OldBg"), c.nOld);
        EXPECT_EQ(bottom("Sprite_NewBg"), c.nNew);
    }

    // A fate against the record of the chosen slot, empty or not.
    Bag(7001, 11);
    // The hero wears nothing in slot 1, yet the old background ends at -100 and not at -40: being
    // given a slot's record counts, not whether that slot holds a fate.
    CompareFirstFate(true, 1);
    EXPECT_EQ(bottom("Sprite_OldBg"), -100);
    EXPECT_EQ(bottom("Sprite_NewBg"), -100);
    CompareFirstFate(false, -1);
    EXPECT_EQ(bottom("Sprite_OldBg"), -40) << "no old record given";
}

}  // namespace
}  // namespace tolvane
