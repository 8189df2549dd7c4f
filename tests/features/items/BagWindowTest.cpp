// The bag window as the player meets it: its tabs and sorting, the size
// label, the recycled cell pool while the list scrolls, cells leaving the
// list, lock and unlock, trick fusing and the way back beside the
// warehouse.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ItemsFixture.h"
#include "character/LogicCommon.h"
#include "environment/SceneTriggers.h"
#include "features/hero/HeroNet.h"
#include "features/items/CangKuLogic.h"
#include "features/items/ItemInfoTipsLogic.h"
#include "features/items/StoreLogic.h"
#include "features/skills/LevelUpSkillQualityLogic.h"
#include "frame/GameMain.h"
#include "messages/ItemMessages.h"
#include "messages/ItemRequests.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/GameHeroMgr.h"
#include "tables/CStationBuildTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "ui/GameMainHomeLogic.h"
#include "ui/GameMainLogic.h"

namespace tolvane {
namespace {

// Gives the bag list a known size, so that the tests can work out which item each pooled cell
// should show.
class BagWindowTest : public test::ItemsTest {
protected:
    void SetUp() override {
        ItemsTest::SetUp();
        // Each text differs from the others, so a tip tells which refusal was taken. The {0} is
        // filled with a level, as in "opens at 12".
        LoadStrings({{693, "not open"},
                     {771, "select one"},
                     {772, "already locked"},
                     {773, "not locked"},
                     {988, "opens at {0}"}});
        // A list 300 high of cells 100 high: 3 rows in view, 6 in the pool.
        driver.Find("Store/Sprite_StoreItemBg")->GetComponent<platform::UISprite>()->height = 300;
        driver.Find("Store/Grid_StoreItem")->GetComponent<platform::UIGrid>()->cellHeight = 100.0f;
    }
    static StoreLogic& Bag() { return *Window<StoreLogic>(); }
    // The shown cells' names in pool order.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        // A cell bears the unique id of its item as its name, so these names give the item order
        // in the list. Pool cells without an item are inactive and drop out.
        for (const auto& cell : Bag().Cells())
            if (cell->activeSelf()) names.push_back(cell->name);
        return names;
    }
    // Moving the view changes just a position. The frame run after it gives the window the chance
    // to notice and refill its cells.
    void Scroll(float y) {
        driver.Find("Store/ScrollView_StoreItem")->transform().position.y = y;
        driver.Frame();
    }
    // The const_cast is there to reach GetBag on a const role. The items are read and not changed.
    static std::vector<int64_t> BagOrder(const CMainRole& r) {
        std::vector<int64_t> ids;
        for (const auto& item : const_cast<CMainRole&>(r).GetBag()->GetPackItems()) ids.push_back(item->nOnlyInt());
        return ids;
    }
};

// Give takes kind, count, quality and unique id. The items go in as 11, 12, 13 and show as 13, 12,
// 11: both blades before the herbs, and quality 5 before quality 2.
TEST_F(BagWindowTest, OpeningShowsTheAllTabSortedAndTheSortButtonRedrawsWithoutSorting) {
    Give(test::kHerbs, 5, 1, 11);
    Give(test::kBlade, 1, 2, 12);
    Give(test::kBlade, 1, 5, 13);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Store));
    EXPECT_EQ(Bag().m_eCurShowType, StoreLogic::eShowType_All);
    EXPECT_TRUE(driver.ToggleValue("Store/Button_AllType"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"13", "12", "11"})) << "equipment first, higher quality first";
    EXPECT_EQ(BagOrder(*role), (std::vector<int64_t>{13, 12, 11})) << "the bag itself is sorted";

    // This blade has the highest quality, so a sort would put it first. Seeing it last after the
    // click shows that the button draws the list again in its present order.
    Give(test::kBlade, 1, 6, 14);
    ASSERT_TRUE(driver.Click("Store/Button_SortBag"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"13", "12", "11", "14"}));

    ASSERT_TRUE(driver.Click("Store/Button_AllType"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"13", "12", "11", "14"})) << "the current tab again does nothing";
    // Changing the tab drops the herbs and sorts, so blade 14 comes first at last.
    ASSERT_TRUE(driver.Click("Store/Button_Equip"));
    EXPECT_EQ(Shown(), (std::vector<std::string>{"14", "13", "12"})) << "another tab sorts";
    EXPECT_TRUE(driver.ToggleValue("Store/Button_Equip"));
    EXPECT_FALSE(driver.ToggleValue("Store/Button_AllType"));
    EXPECT_TRUE(driver.IsActive("Store/Button_Sell"));
}

// The 1002 herbs lie in two stacks and the label reads 2, so it counts entries and not pieces.
TEST_F(BagWindowTest, TheSizeLabelCountsStacksAndTheTrickTabHidesSizeAddAndSell) {
    Give(test::kHerbs, 999, 1, 21);
    Give(test::kHerbs, 3, 2, 22);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Store));
    EXPECT_EQ(driver.LabelText("Store/Lable_Size"), "2 / " + std::to_string(LogicCommon::Instance().GetBagCount()));
    EXPECT_TRUE(driver.IsActive("Store/Button_AddBag"));
    EXPECT_FALSE(driver.IsActive("Store/Button_Sell")) << "only the skill and equipment tabs sell";
    ASSERT_TRUE(driver.Click("Store/Button_Trick"));
    EXPECT_FALSE(driver.IsActive("Store/Lable_Size"));
    EXPECT_FALSE(driver.IsActive("Store/Button_AddBag"));
    EXPECT_FALSE(driver.IsActive("Store/Button_Sell"));
}

TEST_F(BagWindowTest, ThePoolFollowsTheScrollAndNeverHoldsMoreThanItsRows) {
    for (int64_t i = 0; i < 80; ++i) Give(test::kBlade, 1, 3, 1000 + i);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Store));
    // Six lines of five cells make the 30 in the pool. The 80 items would fill 16 lines, and the
    // pool does not grow with them.
    ASSERT_EQ(Bag().m_maxLine, 6);
    EXPECT_EQ(Bag().Cells().size(), 30u);
    EXPECT_EQ(driver.ChildCount("Store/Grid_StoreItem"), 31) << "the hidden template and the pool";
    // A copy, so the checks after scrolling compare with the order the list had at opening.
    const auto list = Bag().m_lstAllItem;

    Scroll(1210.0f);  // 12 rows and a bit
    // At 1210 twelve whole rows lie above the view, and 12 times 5 is 60, so pool cell 0 shows
    // item 60 at y -1200. Cell 7 is one row down in the third column: item 67 at x 200, y -1300.
    // Cell 19 takes item 79, the last one. The reference follows the live pool, so the check after
    // the second scroll sees its current state.
    const auto& pool = Bag().Cells();
    EXPECT_EQ(pool[0]->name, std::to_string(list[60]->nOnlyInt()));
    EXPECT_EQ(pool[0]->transform().position.x, 0.0f);
    EXPECT_EQ(pool[0]->transform().position.y, -1200.0f);
    EXPECT_EQ(pool[7]->name, std::to_string(list[67]->nOnlyInt()));
    EXPECT_EQ(pool[7]->transform().position.x, 200.0f);
    EXPECT_EQ(pool[7]->transform().position.y, -1300.0f);
    EXPECT_TRUE(pool[19]->activeSelf());
    EXPECT_FALSE(pool[20]->activeSelf()) << "index 80 lies past the list";
    EXPECT_EQ(driver.ChildCount("Store/Grid_StoreItem"), 31);

    const std::string first = pool[0]->name;
    Scroll(1230.0f);  // less than a third of a cell since the refill
    EXPECT_EQ(pool[0]->name, first);
}

TEST_F(BagWindowTest, ABrokenCellHeightGivesOneRowThatNeverRefills) {
    // As a whole number 0.5 becomes 0, the height named in the log line. The list then falls back
    // to one row of five cells, and scrolling does not bring up the other three of the eight
    // items.
    driver.Find("Store/Grid_StoreItem")->GetComponent<platform::UIGrid>()->cellHeight = 0.5f;
    for (int64_t i = 0; i < 8; ++i) Give(test::kBlade, 1, 3, 100 + i);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Store));
    EXPECT_EQ(Bag().Cells().size(), 5u);
    EXPECT_TRUE(log.Contains("Store: grid cell height 0 below 1, the bag list holds one row"));
    Scroll(500.0f);
    EXPECT_EQ(Shown().size(), 5u);
}

TEST_F(BagWindowTest, DeletingACellMovesTheSelectionIndexToAShownCellAndLeavesThePack) {
    for (int64_t i = 0; i < 5; ++i) Give(test::kBlade, 1, 3, 50 + i);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Store));
    const auto ids = Shown();
    ASSERT_EQ(ids.size(), 5u);
    // An out parameter: DeleteItem writes the index to select next. Removing the last of five
    // cells gives 3, removing the second gives 1, and once none is left it becomes -1, so a caller
    // has to check for that before using it as an index.
    int32_t nIndex = 0;
    Bag().DeleteItem(std::stoll(ids[4]), nIndex);
    EXPECT_EQ(nIndex, 3) << "the last shown cell";
    Bag().DeleteItem(std::stoll(ids[1]), nIndex);
    EXPECT_EQ(nIndex, 1) << "a cell in the middle";
    // These positions refer to the list as it was at opening. Cells 4 and 1 are already gone, so
    // this removes the rest.
    for (int i : {0, 2, 3}) Bag().DeleteItem(std::stoll(ids[static_cast<size_t>(i)]), nIndex);
    EXPECT_EQ(nIndex, -1) << "no shown cell left";
    EXPECT_EQ(role->GetBag()->Count(), 5) << "the pack is the answers' to change";
}

TEST_F(BagWindowTest, LockButtonsFollowTheSelectionAndGiveModeShowsNeither) {
    const auto blade = Give(test::kBlade, 1, 3, 31);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Store));
    // Drops what opening the window collected, so that the next check can compare the whole list
    // of tips.
    ClearSeen();
    Bag().ReqStartLockItem();
    EXPECT_EQ(Tips(), std::vector<std::string>{"select one"});
    ASSERT_TRUE(driver.Click("Store/31"));
    EXPECT_EQ(Bag().m_pSelCharItem, blade);
    Bag().Refresh(false, false);
    EXPECT_TRUE(driver.IsActive("Store/Button_Lock"));
    EXPECT_FALSE(driver.IsActive("Store/Button_UnLock"));
    // The flag is set directly on the item, with no answer from the server, so the test asks for
    // the refresh that swaps the two buttons.
    blade->IsLock(true);
    Bag().Refresh(false, false);
    EXPECT_FALSE(driver.IsActive("Store/Button_Lock"));
    EXPECT_TRUE(driver.IsActive("Store/Button_UnLock"));
    // A locked item is refused with a tip and no message. The single lock request counted below is
    // the one from the unlock button.
    Bag().ReqStartLockItem();
    EXPECT_EQ(Tips().back(), "already locked");
    ASSERT_TRUE(driver.Click("Store/Button_UnLock"));
    ASSERT_TRUE(driver.Click("Store/Button_UnLock"));
    ASSERT_EQ(Sent<Msg_C_S_ReqLockItem>().size(), 1u) << "the second click waits for the first answer";
    EXPECT_FALSE(Sent<Msg_C_S_ReqLockItem>()[0]->bIsLock);

    // The item is still selected and locked, so it is give mode alone that hides both buttons.
    Bag().m_bIsGive = true;
    Bag().Refresh(false, false);
    EXPECT_FALSE(driver.IsActive("Store/Button_Lock") || driver.IsActive("Store/Button_UnLock"));
    EXPECT_TRUE(driver.IsActive("Store/Button_Give"));
}

// There are two conditions, tried in order: first the switch, then the main hero's level. Level 9
// is refused against an opening level of 12, and level 12 itself is enough.
TEST_F(BagWindowTest, TrickFusingNeedsTheSwitchAndTheOpeningLevel) {
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_Store));
    ClearSeen();
    ASSERT_TRUE(driver.Click("Store/Button_FuseTrick"));
    EXPECT_EQ(Tips(), std::vector<std::string>{"not open"});
    role->SetIsOpenBowl(true);
    auto hero = std::make_shared<CHero>();
    hero->SetLevel(9);
    role->SetMainHero(hero);
    CommonXML::Instance().m_nJuBaoPenOpenLv = 12;
    ASSERT_TRUE(driver.Click("Store/Button_FuseTrick"));
    EXPECT_EQ(Tips().back(), "opens at 12");
    hero->SetLevel(12);
    // The cauldron was last left on its skill page.
    auto* cauldron = Window<LevelUpSkillQualityLogic>();
    // Set beforehand so that the trick toggle can be on at the end only if fusing changed the
    // page.
    cauldron->SetCurSelType(ePageType_Skill);
    ASSERT_TRUE(driver.Click("Store/Button_FuseTrick"));
    EXPECT_TRUE(cauldron->IsShow());
    EXPECT_TRUE(driver.ToggleValue("LevelUpSkillQuality/Toggle_Trick")) << "fusing opens on the trick page";
    EXPECT_FALSE(driver.ToggleValue("LevelUpSkillQuality/Toggle_Skill"));
}

// The city's warehouse building (20) and its button on the main screen.
class BagFromTheCityTest : public BagWindowTest {
protected:
    void SetUp() override {
        BagWindowTest::SetUp();
        using B = CBuildTable;
        // Row 20 places the building on map 1, the same map that the next table declares and that
        // is made current below. The width is taken from the table's own column list, so it
        // follows the table's definition.
        Registered<CBuildTable>(test::TableText(static_cast<int32_t>(B::Columns().size()))
                                    .Row({{B::eBui_ID, "20"},
                                          {B::eBui_Name, "Warehouse"},
                                          {B::eBui_BuildType, "CangKu"},
                                          {B::eBui_MapID, "1"}}));
        using W = CWorldMapCfgTable;
        Registered<CWorldMapCfgTable>(
            test::TableText(static_cast<int32_t>(W::Columns().size())).Row({{W::eWor_MapId, "1"}}));
        Hub().SetCurMapID(1);
        GameMain::GetInstance().SwitchGameState(eGameState::eGame);
        GameMainLogic* main = Window<GameMainLogic>();
        main->SetRootVisible(true);
        main->SetVisible(true);
        Window<GameMainHomeLogic>()->SetVisible(true);
        // Stands in the scene for the building. Its id 20 leads to the table row above, and the
        // button that the tests click is named build20 after it.
        trigger = platform::GameObject::Create("warehouse");
        trigger->AddComponent<BuildColliderCtrl>().m_nBuildID = 20;
        main->AddBuildName(*trigger->GetComponent<BuildColliderCtrl>());
    }
    // Owned by the fixture because AddBuildName receives a reference to the collider on this
    // object, which has to outlive SetUp.
    std::shared_ptr<platform::GameObject> trigger;
};

// Goes to the warehouse, across to the bag, back again and out, which leaves the bag marked as
// coming from the warehouse. Opening it from the tab bar then has to clear that mark.
TEST_F(BagFromTheCityTest, TheTabBarOpensTheBagAloneWhateverTheWarehouseLeftBehind) {
    const auto blade = Give(test::kBlade, 1, 3, 41);
    ASSERT_TRUE(driver.Click("GameMain/build20"));
    ASSERT_TRUE(Window<CangKuLogic>()->IsShow());
    EXPECT_TRUE(Bag().IsFromCangKu()) << "the warehouse button opens the bag beside the warehouse";
    ASSERT_TRUE(driver.Click("CangKu/Toggle_Srote"));
    ASSERT_TRUE(Bag().IsShow());
    EXPECT_TRUE(driver.IsActive("Store/Toggle_CangKu"));
    ASSERT_TRUE(driver.Click("Store/Toggle_CangKu"));
    ASSERT_TRUE(Window<CangKuLogic>()->IsShow());
    ASSERT_TRUE(driver.Click("CangKu/Button_Return"));
    EXPECT_FALSE(Window<CangKuLogic>()->IsShow());
    EXPECT_TRUE(Bag().IsFromCangKu()) << "the return leaves the mark set";

    ClearSeen();
    ASSERT_TRUE(driver.Click("GameMainHome/MainButton_Store"));
    ASSERT_TRUE(Bag().IsShow());
    EXPECT_FALSE(Bag().IsFromCangKu());
    EXPECT_TRUE(Window<GameMainHomeLogic>()->IsShow()) << "the tab bar stays under the bag";
    EXPECT_FALSE(driver.IsActive("Store/Toggle_CangKu"));
    EXPECT_TRUE(driver.IsActive("Store/Button_Trick"));
    // The mark decides what a click on a cell means. With it cleared, the click selects the item
    // and opens its tips; with it set, the same click asks the server to store the item.
    ASSERT_TRUE(driver.Click("Store/41"));
    EXPECT_TRUE(Sent<Msg_C_S_ReqMoveItemToBag>().empty()) << "a click selects the item, it does not store it";
    EXPECT_EQ(Bag().m_pSelCharItem, blade);
    EXPECT_TRUE(Window<ItemInfoTipsLogic>()->IsShow());
}

TEST_F(BagFromTheCityTest, BesideTheWarehouseAClickAsksToStoreTheItem) {
    Give(test::kHerbs, 2, 1, 42);
    ASSERT_TRUE(driver.Click("GameMain/build20"));
    ASSERT_TRUE(driver.Click("CangKu/Toggle_Srote"));
    EXPECT_FALSE(Window<GameMainHomeLogic>()->IsShow()) << "beside the warehouse the tab bar is hidden";
    ClearSeen();
    ASSERT_TRUE(driver.Click("Store/42"));
    // The message is named for a move to the bag, but its source and target fields carry the
    // direction: here from eType_Pack to eType_Spoil.
    const auto sent = Sent<Msg_C_S_ReqMoveItemToBag>();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->m_lOnlyItemID, 42);
    EXPECT_EQ(sent[0]->m_eSrcPackType, ePackType::eType_Pack);
    EXPECT_EQ(sent[0]->m_eDesPackType, ePackType::eType_Spoil);
}

TEST_F(BagWindowTest, BesideTheWarehouseCloseGoesToTheMainScreenAndKeepsGiveModeAndTheLock) {
    // Give mode is switched on before the bag opens beside the warehouse, to see that neither
    // opening nor closing resets it.
    Bag().m_bIsGive = true;
    Bag().ShowCangKuStore();
    EXPECT_TRUE(driver.IsActive("Store/Button_Close"));
    EXPECT_FALSE(driver.IsActive("Store/Button_Trick"));
    EXPECT_TRUE(driver.IsActive("Store/Toggle_CangKu"));
    // Taken by hand, as if a request were still waiting for its answer. Closing the window must
    // not release it.
    LogicCommonNet::IsLock(true);
    ASSERT_TRUE(driver.Click("Store/Button_Close"));
    EXPECT_FALSE(Bag().IsShow());
    EXPECT_TRUE(Bag().m_bIsGive);
    EXPECT_TRUE(LogicCommonNet::IsLock());
}

}  // namespace
}  // namespace tolvane
