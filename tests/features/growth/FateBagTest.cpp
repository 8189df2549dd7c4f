// The fate bag window as the player meets it: the plain and the slot list,
// the change-info panel, the fate cell and the wear and remove answers.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FateFixture.h"
#include "features/growth/FateBagLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "ui/UIUpdate.h"

namespace tolvane {
namespace {

// Opens the fate bag in its two modes, as a plain list of the bag and as the choice for one slot
// of the selected unit, and checks which fates are listed and in what order. A test selects a
// unit, fills the bag and the worn slots, and only then opens the window, whose cells are read
// back in drawn order. Answers 1572 and 1573 move a fate between bag and slot. A later change
// reaches the shown list through such an answer or the shared refresh flag in UIUpdate.
class FateBagTest : public test::FateTest {
protected:
    static FateBagLogic& Window83() { return *Window<FateBagLogic>(); }
    // Opens the bag from closed, as the hero detail window's buttons do.
    static void Open(bool bSlot, int32_t nSlot) {
        Window83().SetVisible(false);
        Window83().ShowFateBag(bSlot, nSlot);
    }
    // The names of the listed fates, in list order.
    std::vector<std::string> Listed() {
        // The names come from the drawn cells and not from the window's data, so the asserted
        // order is the one the player sees.
        std::vector<std::string> names;
        for (platform::GameObject* cell : Cells("FateBag/Grid_FateBag")) names.push_back(CellText(*cell, "Item_name"));
        return names;
    }
    // The cells are collected anew on each call, so a redraw between two calls cannot leave a
    // stale reference. An index past the list throws.
    platform::GameObject& CellAt(std::size_t nIndex) { return *Cells("FateBag/Grid_FateBag").at(nIndex); }
    float GridY() { return driver.Find("FateBag/Grid_FateBag")->transform().position.y; }
};

TEST_F(FateBagTest, AnEmptyBagListsNothingAndCountsNoughtOfTwoHundred) {
    Selected(500);
    // The plain list belongs to no slot, hence the -1.
    Open(false, -1);
    EXPECT_TRUE(Listed().empty());
    EXPECT_EQ(driver.LabelText("FateBag/Label_BagCount"), "0/200");
    EXPECT_TRUE(driver.IsActive("FateBag/Label_Title"));
    EXPECT_FALSE(driver.IsActive("FateBag/FateChangeInfo"));
}

TEST_F(FateBagTest, ThePlainListSortsByQualityThenIdAndSitsAtItsHeight) {
    Selected(500);
    // The fates go in out of order on purpose. By quality downwards, then item id upwards, the
    // list must read 7003 (4), 7001 and 7007 (3), 7006 (1), which neither the order of adding nor
    // the only ids would give.
    Bag(7007, 11);  // quality 3
    Bag(7001, 12);  // quality 3, lower id
    Bag(7003, 13);  // quality 4
    Bag(7006, 14);  // quality 1
    Open(false, -1);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"fate7003", "fate7001", "fate7007", "fate7006"}));
    EXPECT_EQ(driver.LabelText("FateBag/Label_BagCount"), "4/200");
    EXPECT_FLOAT_EQ(GridY(), 222.0f);
    driver.Find("FateBag/Grid_FateBag")->transform().position.y = 0.0f;  // a layout pass moved it
    driver.Seconds(0.2f);
    EXPECT_FLOAT_EQ(GridY(), 222.0f) << "put in place again 0.1 s after opening";
}

TEST_F(FateBagTest, AFreeSlotListsOnlyKindsNotWornAndTheCountStillCountsTheBag) {
    auto hero = Selected(500);
    Worn(*hero, 0, 7002, 90);  // kind 2
    Worn(*hero, 1, 7005, 91);  // kind 5
    // All nine kinds of test fate go into the bag with only ids 101 to 111, clear of the worn 90
    // and 91. Four stay unlisted: 7002 and 7005 because their kinds are worn, and 7010 and 7011,
    // whose kinds are 0 and 7.
    for (const test::FateKind& f : test::kFateKinds) Bag(f.nID, 100 + f.nID - 7000);
    Open(true, 3);
    EXPECT_EQ(Listed(), (std::vector<std::string>{"fate7003", "fate7001", "fate7007", "fate7004", "fate7006"}));
    // The count is still written in slot mode although its label is hidden, and it takes in the
    // whole bag, not just the five listed.
    EXPECT_EQ(driver.LabelText("FateBag/Label_BagCount"), "9/200");
    EXPECT_FALSE(driver.IsActive("FateBag/Label_BagCount"));
    EXPECT_TRUE(driver.IsActive("FateBag/FateChangeInfo"));
    EXPECT_TRUE(driver.IsActive("FateBag/Label_NoEquip"));
    EXPECT_FALSE(driver.IsActive("FateBag/Icon_SelFate"));
    EXPECT_FALSE(driver.IsActive("FateBag/FateChangeInfo/Label_Level")) << "the free slot's record is at level 0";
    EXPECT_EQ(driver.LabelText("FateBag/FateChangeInfo/Label_Attr"), "");
    EXPECT_FLOAT_EQ(GridY(), 38.0f);
}

TEST_F(FateBagTest, ASlotHoldingAFateKeepsItsKindListedWithTheSlotsFateFirstAndWorn) {
    auto hero = Selected(500);
    // Kind 3 is worn in the very slot being filled, so it stays open to choice: a replacement
    // would take this fate's place. Kind 2 is worn in slot 0 and is therefore left out.
    Worn(*hero, 2, 7007, 90, 2);  // kind 3 at level 2
    Worn(*hero, 0, 7002, 91);     // kind 2
    Bag(7003, 11);                // kind 3
    Bag(7002, 12);                // kind 2: worn in another slot
    Bag(7001, 13);
    Open(true, 2);
    // The slot's own fate leads although 7003 has the higher quality, 4 against 3. The sort order
    // applies only to the fates after it.
    EXPECT_EQ(Listed(), (std::vector<std::string>{"fate7007", "fate7003", "fate7001"}));
    EXPECT_TRUE(CellShows(CellAt(0), "Item_UseBg"));
    EXPECT_FALSE(CellShows(CellAt(1), "Item_UseBg"));
    EXPECT_EQ(CellText(CellAt(0), "Label_Level"), "L2");
    EXPECT_TRUE(driver.IsActive("FateBag/Icon_SelFate"));
    EXPECT_FALSE(driver.IsActive("FateBag/Label_NoEquip"));
    // The fate is at level 2, yet the health stays at 100, because the level rows all carry scale
    // 1.
    EXPECT_EQ(driver.LabelText("FateBag/FateChangeInfo/Label_Level"), "L2");
    EXPECT_EQ(driver.LabelText("FateBag/FateChangeInfo/Label_Attr"),
              "[567474]desc7007[-]\n[567474]HP[-] [38382E]100[-]");
}

TEST_F(FateBagTest, AUnitWearingNothingListsEveryFateOfTheBag) {
    Selected(500);
    for (const test::FateKind& f : test::kFateKinds) Bag(f.nID, 100 + f.nID - 7000);
    Open(true, 0);
    // With nothing worn no kind is filtered, so even 7010 and 7011 appear, which the list for a
    // unit that wears fates leaves out.
    EXPECT_EQ(Listed().size(), std::size(test::kFateKinds));
}

TEST_F(FateBagTest, ClickingAFateOpensTheComparisonWithTheWornFateOfItsKind) {
    auto hero = Selected(500);
    Worn(*hero, 4, 7007, 90);  // kind 3
    Bag(7003, 11);             // kind 3
    Open(false, -1);
    // No slot was chosen, so the worn counterpart has to be found by kind: 7003 and 7007 differ in
    // item id but share kind 3.
    Tap(CellAt(0));
    ItemInfoTipsLogic& tips = *Window<ItemInfoTipsLogic>();
    EXPECT_TRUE(tips.IsShow());
    EXPECT_EQ(tips.m_eCurMainShowType, eItemShow_FateCom);
    // Both pointers are asserted first because the next lines read through them.
    ASSERT_TRUE(tips.m_pFateComNew && tips.m_pFateComOld);
    EXPECT_EQ(tips.m_pFateComNew->GetOnlyID(), 11);
    EXPECT_EQ(tips.m_pFateComOld->GetOnlyID(), 90);
    EXPECT_TRUE(CellShows(CellAt(0), "Item_SelectBg"));
}

TEST_F(FateBagTest, ASuccessfulWearClosesTheBagAndAWearOfAFateThatLeftDoesNothing) {
    auto hero = Selected(500);
    Bag(7001, 11);
    Open(false, -1);
    // The result says success, but only id 77 is unknown to the bag. The window must stay open and
    // slot 4 free, with no tip.
    AnswerText(1572, R"({"1RT":"0","2HD":"500","3IX":"4","4FD":"77"})");  // not in the bag
    EXPECT_TRUE(Window83().IsShow());
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(hero->GetFateByIndex(4)->IsNull());

    // The same answer with a fate that is held moves it: only id 11 turns up in slot 4 and is gone
    // from the bag.
    AnswerText(1572, R"({"1RT":"0","2HD":"500","3IX":"4","4FD":"11"})");
    EXPECT_FALSE(Window83().IsShow());
    EXPECT_EQ(Tips(), std::vector<std::string>{"#88 fate7001"});
    EXPECT_EQ(hero->GetFateByIndex(4)->GetOnlyID(), 11);
    EXPECT_EQ(role->GetFateBag()->GetFateByOnlyID(11), nullptr);
}

TEST_F(FateBagTest, ASuccessfulRemoveTipsKeepsTheWindowAndRedrawsItInSlotMode) {
    auto hero = Selected(500);
    Worn(*hero, 2, 7003, 90);
    Open(true, 2);
    ASSERT_EQ(Listed(), std::vector<std::string>{"fate7003"});
    // The bag was empty before, so the fate listed afterwards can only be the one that came back
    // from the slot, still under only id 90.
    AnswerText(1573, R"({"1RT":"0","2HD":"500","3IX":"2"})");
    EXPECT_EQ(Tips(), std::vector<std::string>{"#89 fate7003"});
    EXPECT_TRUE(Window83().IsShow());
    EXPECT_TRUE(hero->GetFateByIndex(2)->IsNull());
    EXPECT_NE(role->GetFateBag()->GetFateByOnlyID(90), nullptr);
    EXPECT_EQ(Listed(), std::vector<std::string>{"fate7003"}) << "now listed from the bag";
    EXPECT_TRUE(driver.IsActive("FateBag/Label_NoEquip")) << "redrawn at once";
}

TEST_F(FateBagTest, ARemoveForAFreeSlotChangesNothingButStillRaisesTheRefresh) {
    auto hero = Selected(500);
    Bag(7001, 11);
    Open(true, 1);
    // The flag is lowered first, so that finding it raised can be put down to this answer. Slot 1
    // holds nothing: no tip appears and the bag keeps its one fate.
    UIUpdate::Instance().m_bNeedUpdateUI = false;
    AnswerText(1573, R"({"1RT":"0","2HD":"500","3IX":"1"})");
    EXPECT_TRUE(Tips().empty());
    EXPECT_TRUE(UIUpdate::Instance().m_bNeedUpdateUI);
    EXPECT_EQ(role->GetFateBag()->GetFateSize(), 1);

    UIUpdate::Instance().m_bNeedUpdateUI = false;
    log.Clear();
    // Slot 6 is turned away earlier than a free slot: the flag stays down and the log, cleared
    // just before, gains a line.
    AnswerText(1573, R"({"1RT":"0","2HD":"500","3IX":"6"})");
    EXPECT_FALSE(UIUpdate::Instance().m_bNeedUpdateUI) << "slot 6 changes nothing";
    EXPECT_FALSE(log.Lines().empty());
    (void)hero;
}

}  // namespace
}  // namespace tolvane

namespace tolvane {
namespace {

TEST_F(FateBagTest, ARaisedRefreshRedrawsTheShownBag) {
    Selected(500);
    Bag(7001, 11);
    Open(false, -1);
    ASSERT_EQ(Listed().size(), 1u);
    Bag(7003, 12);
    // The fate was put straight into the bag without a server answer, so the test raises the flag
    // itself; the next frame redraws the list.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
    driver.Frame();
    EXPECT_EQ(Listed(), (std::vector<std::string>{"fate7003", "fate7001"}));
    EXPECT_EQ(driver.LabelText("FateBag/Label_BagCount"), "2/200");
}

}  // namespace
}  // namespace tolvane
