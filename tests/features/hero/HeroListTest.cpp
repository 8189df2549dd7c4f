/*
 * Checks the hero list, which shows a roster of any length through a limited pool of cells that
 * are refilled and moved as the view scrolls. The fixture loads one hero row, takes the list
 * window and fixes the grid and panel sizes before the list is shown, since the pool's size
 * follows from them. Tests add units, show the list, scroll it, run a frame, and then read the
 * pool cells, whose names are the ids of the units they show. Later tests cover order, paging,
 * closing, the roster queries and opening a unit's details.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "features/hero/HeroData.h"
#include "features/hero/HeroInfoBigCtrl.h"
#include "features/hero/HeroLogic.h"
#include "features/hero/HeroModule.h"
#include "frame/GameMain.h"
#include "platform/TransformPlacement.h"
#include "platform/UIWidgets.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroTable.h"
#include "tables/CSoundTable.h"
#include "tables/CStringTable.h"
#include "testsupport/PlayingSounds.h"
#include "testsupport/SparseTableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "testsupport/game/ServerHero.h"
#include "testsupport/game/UiFixture.h"
#include "ui/MessageTipsLogic.h"

namespace tolvane::test {
namespace {

constexpr int32_t kCellWidth = 120;
constexpr int32_t kCellHeight = 100;

// The hero list over the window table, its grid 120 x 100 a cell and its
// panel three rows high; every unit is of hero 12.
class HeroListTest : public UiTest {
protected:
    // The order matters: tables are registered and the hero row loaded before the UI starts, and
    // the window must exist before its grid can be sized. The list is not shown here, so tests can
    // still add units or change the grid first.
    void SetUp() override {
        UiTest::SetUp();
        AllTableDefines::RegisteAllTables();
        CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
        role = HoldMainRole(7);
        auto* heroes = dynamic_cast<CHeroTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CHeroTable::kTableId));
        ASSERT_NE(heroes, nullptr);
        // The row fills three of the 48 columns. The icon column packs two sprite names separated
        // by an asterisk.
        ASSERT_TRUE(heroes->Load(SparseTableText(48)
                                     .Row({{CHeroTable::eHer_ID, "12"},
                                           {CHeroTable::eHer_Name, "Lan"},
                                           {CHeroTable::eHer_IconFile, "head_12*big_12"}})
                                     .Bytes(),
                                 TextEncoding::UTF8, "csv/Test"));
        StartUI();
        list = std::dynamic_pointer_cast<HeroLogic>(WindowAt(eAllUIs::eUI_Hero));
        ASSERT_TRUE(list);
        HeroUI* ui = list->GetHeroUI();
        ASSERT_NE(ui, nullptr);
        auto* grid = ui->GetGrid_HeroInfoObject()->GetComponent<platform::UIGrid>();
        grid->cellWidth = static_cast<float>(kCellWidth);
        grid->cellHeight = static_cast<float>(kCellHeight);
        // A panel of 300 over cells of 100 gives three visible rows. With three spare rows and
        // five cells a row the pool comes to (3 + 3) * 5 = 30.
        ui->GetSprite_HeroItemBgObject()->GetComponent<platform::UISprite>()->height = 3 * kCellHeight;
        ui->GetScrollView_HeroInfoObject()->GetComponent<platform::UIScrollView>()->movement =
            platform::UIScrollView::Movement::Vertical;
    }
    // The window and the role are let go before the base tears the UI down. The main player is a
    // static member, so without the reset it would carry over into the next test.
    void TearDown() override {
        list.reset();
        GameMain::m_GameMainPlayer.reset();
        role.reset();
        UiTest::TearDown();
    }

    // Adds a unit the way the server's record would and returns it for further changes. The
    // only-id is what tests later look for, as it becomes the name of the cell showing the unit.
    static std::shared_ptr<CHero> Unit(int64_t lOnlyID, eHeroState state, int32_t nQuality = 1, int32_t nLevel = 5) {
        auto record = test::HeroRecord(lOnlyID, 12, state);
        record.nQuality = static_cast<uint16_t>(nQuality);
        record.ustLevel = static_cast<uint16_t>(nLevel);
        auto hero = test::AddServerHero(record);
        MessageTipsLogic::Clear();  // the newcomer's own tip
        return hero;
    }
    // Ids run from 1 and the units share state, quality and level, so they are listed by id: index
    // 10 holds unit 11.
    static void Units(int32_t nCount) {
        for (int32_t i = 1; i <= nCount; ++i) Unit(i, eHS_Normal);
    }
    // The pool cells: their names (the only-id shown) and whether shown.
    std::vector<std::string> ShownCells() const {
        std::vector<std::string> names;
        // Names are collected in pool order, which is the order of the list as drawn, so a
        // comparison checks order as well as content.
        for (const auto& cell : list->Pool())
            if (cell->activeSelf()) names.push_back(cell->name);
        return names;
    }
    // The bounds-checked at throws for an index outside the pool, so an emptied pool fails the
    // test instead of reading past its end.
    platform::GameObject& PoolCell(std::size_t i) const { return *list->Pool().at(i); }
    platform::GameObject& ScrollObject() const { return *list->GetHeroUI()->GetScrollView_HeroInfoObject(); }
    // The list scrolled that far down: its view's place in the window.
    void ScrollTo(float y) const {
        // Only y changes; the view keeps its x and z. A larger y moves the content up, which
        // scrolls down. The list reacts in the next frame, so callers run one before they look.
        platform::Vector3 local = Local(ScrollObject());
        local.y = y;
        platform::TransformPlacement::SetLocalPosition(ScrollObject().transform(), local);
    }
    // A cell's or view's place relative to what holds it, as the list sets it.
    static platform::Vector3 Local(const platform::GameObject& obj) {
        return platform::TransformPlacement::LocalPosition(obj.transform());
    }

    std::shared_ptr<CMainRole> role;
    std::shared_ptr<HeroLogic> list;
};

TEST_F(HeroListTest, APoolOfVisibleRowsPlusThreeIsFilledAndRecycledWhileScrolling) {
    Units(12);
    list->SetVisible(true);
    ASSERT_EQ(list->Pool().size(), 30u) << "(3 + 3) rows of 5";
    EXPECT_EQ(ShownCells().size(), 12u);
    for (std::size_t i = 12; i < 30; ++i) EXPECT_FALSE(PoolCell(i).activeSelf()) << i;
    EXPECT_EQ(PoolCell(0).name, "1");
    // Cell 6 is row 1, column 1 with five cells a row, so it lies at x = 120 and y = -100; rows
    // grow downwards.
    EXPECT_EQ(Local(PoolCell(6)), (platform::Vector3{kCellWidth * 1.0f, -kCellHeight * 1.0f, 0.0f}));

    // Two rows down: the pool starts at unit 10.
    ScrollTo(2.0f * kCellHeight);
    driver.Frame();
    // An offset of 200 is two rows of 100, and two rows of five put index 10 first. Pool cells 0
    // and 1 take units 11 and 12 and the other 28 are hidden.
    EXPECT_EQ(PoolCell(0).name, "11") << "the unit at index 10";
    // Cell 0 keeps the place its unit has in the full list, row 2. An unused cell is parked one
    // row above the first, at y = +100.
    EXPECT_EQ(Local(PoolCell(0)), (platform::Vector3{0.0f, -2.0f * kCellHeight, 0.0f}));
    EXPECT_EQ(ShownCells().size(), 2u);
    EXPECT_FALSE(PoolCell(2).activeSelf());
    EXPECT_EQ(Local(PoolCell(2)), (platform::Vector3{0.0f, kCellHeight * 1.0f, 0.0f}));
}

TEST_F(HeroListTest, AMoveOfLessThanAThirdOfARowRefreshesNothing) {
    Units(12);
    list->SetVisible(true);
    // Changing the level does not redraw the cell, so the label tells whether the list refilled
    // it.
    GameHeroMgr::GetInstance().FindHero(1)->SetLevel(44);
    // The integer division gives 33, so the view moves to 32 first, which is too little, and then
    // to 33, which is enough. The first row stays the same in both cases; the refill alone brings
    // the new level.
    ScrollTo(static_cast<float>(kCellHeight / 3 - 1));
    driver.Frame();
    auto* level = PoolCell(0).transform().Find("Label_HeroLevel")->gameObject().GetComponent<platform::UILabel>();
    EXPECT_EQ(level->text, "5") << "not refilled";
    ScrollTo(static_cast<float>(kCellHeight / 3));
    driver.Frame();
    EXPECT_EQ(level->text, "44");
}

TEST_F(HeroListTest, FightingUnitsComeFirstWithTheMainHeroThenTheDeadThenTheIdle) {
    Unit(1, eHS_Normal, 6);
    Unit(2, eHS_Dead, 7);
    Unit(3, eHS_Fight, 2);
    Unit(4, eHS_Fight, 1)->IsMainHero(true);
    Unit(5, eHS_Fight, 3);
    Unit(6, eHS_WineHouse, 7);
    Unit(7, eHS_Experience, 7);
    Unit(8, eHS_WaitPickUp, 7);
    list->SetVisible(true);
    // Unit 4 leads as the main hero in spite of its quality of 1, then the fighters follow by
    // falling quality: 5 with 3 before 3 with 2. The dead unit 2 comes next and the idle unit 1
    // last. Units 6 to 8 are left out whatever their quality.
    EXPECT_EQ(list->ShownHeroes(), (std::vector<int64_t>{4, 5, 3, 2, 1}));
    EXPECT_EQ(ShownCells(), (std::vector<std::string>{"4", "5", "3", "2", "1"}));
}

TEST_F(HeroListTest, PagingStopsAtBothEnds) {
    Units(3);
    list->SetVisible(true);
    HeroData::GetInstance().SelOnlyID(1);
    // True asks for the unit before the selected one and false for the one after it. The answer 0
    // means there is none, be it at an end of the list or for a selection that is not listed.
    EXPECT_EQ(list->GetNextHeroOnlyID(true), 0);
    EXPECT_EQ(list->GetNextHeroOnlyID(false), 2);
    HeroData::GetInstance().SelOnlyID(3);
    EXPECT_EQ(list->GetNextHeroOnlyID(true), 2);
    EXPECT_EQ(list->GetNextHeroOnlyID(false), 0);
    HeroData::GetInstance().SelOnlyID(77);
    EXPECT_EQ(list->GetNextHeroOnlyID(false), 0) << "not in the list";

    list->DelHeroListInfo(2);
    HeroData::GetInstance().SelOnlyID(1);
    EXPECT_EQ(list->GetNextHeroOnlyID(false), 3) << "a dismissed unit leaves the list";
}

TEST_F(HeroListTest, AnEmptyRosterEmptiesThePoolAndALaterRefreshBuildsANewOne) {
    Units(2);
    list->SetVisible(true);
    ASSERT_FALSE(list->Pool().empty());
    for (const int64_t id : {1, 2}) GameHeroMgr::GetInstance().DeleteHero(id, false);
    // Deleting units from the roster does not touch the cells checked here until the refresh,
    // which then empties the pool.
    list->RefreshHeroList(false);
    EXPECT_TRUE(list->Pool().empty());
    EXPECT_EQ(list->GetNextHeroOnlyID(true), 0) << "fewer than two pool cells";
    Units(1);
    list->RefreshHeroList(false);
    // The pool is sized by the panel and not by the roster, so a single unit again gets 30 cells,
    // one of them shown.
    EXPECT_EQ(list->Pool().size(), 30u);
    EXPECT_EQ(ShownCells(), std::vector<std::string>{"1"});
}

TEST_F(HeroListTest, WithoutACellHeightThePoolHoldsEveryUnitAndNeverRecycles) {
    Units(12);
    // The height must be cleared before the list is shown, because the pool is built then. With no
    // height there are no visible rows to count, so the pool takes whole rows for the roster: 12
    // units need three rows of five, 15 cells.
    list->GetHeroUI()->GetGrid_HeroInfoObject()->GetComponent<platform::UIGrid>()->cellHeight = 0.0f;
    list->SetVisible(true);
    EXPECT_EQ(list->Pool().size(), 15u) << "three rows for twelve units";
    EXPECT_EQ(ShownCells().size(), 12u);
    ScrollTo(500.0f);
    driver.Frame();
    EXPECT_EQ(PoolCell(0).name, "1");
}

TEST_F(HeroListTest, TheFrameCountsTheRosterAndClosesToTheScreenBehind) {
    Units(12);
    Unit(20, eHS_Experience);
    Hub().SetUIVisable(eAllUIs::eUI_CommonMoney, true);
    list->SetVisible(true);
    // The count includes unit 20, although its state keeps it out of the cells.
    EXPECT_EQ(driver.LabelText("Hero/Lable_Size"), "13 / 150");
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_CommonMoney)->IsShow()) << "the list hides the money bar";
    EXPECT_FALSE(driver.IsActive("Hero/Button_Close")) << "no close button in the city";

    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    // The list is shown again after the change of state, as the close button is checked against
    // the state in which it was shown.
    list->SetVisible(true);
    ASSERT_TRUE(driver.IsActive("Hero/Button_Close"));
    WindowAt(eAllUIs::eUI_HeroDetail)->SetVisible(true);
    // The request lock and the detail window are both set up before the click, so their being gone
    // afterwards is the work of closing the list.
    LogicCommonNet::IsLock(true);
    ASSERT_TRUE(driver.Click("Hero/Button_Close"));
    EXPECT_FALSE(list->IsShow());
    EXPECT_FALSE(LogicCommonNet::IsLock()) << "a waiting request is given up";
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_HeroDetail)->IsShow());
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_MainProbe)->IsShow());
}

TEST_F(HeroListTest, TheCloseButtonPlaysTheClosingSound) {
    EntityManager::Init();
    auto* sounds = dynamic_cast<CSoundTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSoundTable::kTableId));
    ASSERT_NE(sounds, nullptr);
    // Both sounds are loaded, so silence from 1007 means that it was not asked for, not that its
    // row was missing.
    ASSERT_TRUE(sounds->Load(SparseTableText(4)
                                 .Row({{CSoundTable::eSou_id, "6"},
                                       {CSoundTable::eSou_Type, "TeXiao"},
                                       {CSoundTable::eSou_ResourceID, "1006"}})
                                 .Row({{CSoundTable::eSou_id, "7"},
                                       {CSoundTable::eSou_Type, "TeXiao"},
                                       {CSoundTable::eSou_ResourceID, "1007"}})
                                 .Bytes(),
                             TextEncoding::UTF8, "csv/Test"));
    // The button is not available in the city state, so the state is switched before the list is
    // shown.
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    list->SetVisible(true);
    ASSERT_TRUE(driver.Click("Hero/Button_Close"));
    EXPECT_EQ(PlayingSounds(1006), 1);
    EXPECT_EQ(PlayingSounds(1007), 0) << "not the ordinary press";
}

TEST_F(HeroListTest, TheRosterQueriesCountFightingAndIdleUnits) {
    CommonXML::Instance().m_nJingMaiOpenLevel = 10;
    auto fighter = Unit(1, eHS_Fight, 1, 5);
    auto idle = Unit(2, eHS_Normal, 1, 9);
    auto dead = Unit(3, eHS_Dead, 1, 30);
    // The fighter at 5 and the idle unit at 9 are below the opening level of 10. Raising the idle
    // unit to exactly 10 is enough, so the limit itself counts.
    EXPECT_FALSE(list->IsHaveHeroActiveJingMai()) << "the dead unit does not count";
    idle->SetLevel(10);
    EXPECT_TRUE(list->IsHaveHeroActiveJingMai());

    auto Item = [](int32_t nItemID, int64_t lOnlyID, int32_t nSuit) {
        auto item = std::make_shared<CCharItem>();
        item->SetItemID(nItemID);
        item->nOnlyInt(lOnlyID);
        item->SetSuitID(nSuit);
        return item;
    };
    fighter->GetHeroInfo().m_vecEquip[0] = Item(2001, 901, 0);
    fighter->GetHeroInfo().m_vecEquip[1] = Item(2002, 902, 7);
    idle->GetHeroInfo().m_vecEquip[0] = Item(2003, 903, 8);
    dead->GetHeroInfo().m_vecEquip[0] = Item(2004, 904, 9);
    // The dead unit's item 904 is left out, which leaves three of the four.
    EXPECT_EQ(list->GetHeroALLEquip().size(), 3u);
    std::map<int64_t, int64_t> wearers{{5, 5}};
    wearers.clear();
    // With the flag set, items whose suit id is 0 drop out, here 901. The map is filled with item
    // id to wearer id, so 902 belongs to unit 1 and 903 to unit 2.
    const auto suits = list->GetHeroALLEquip(wearers, true);
    EXPECT_EQ(suits.size(), 2u);
    EXPECT_EQ(wearers, (std::map<int64_t, int64_t>{{902, 1}, {903, 2}}));
}

TEST_F(HeroListTest, TheHeroTabOpensTheListAndADragOfTwoRowsRefillsIt) {
    Units(12);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_GameMainHome));
    ASSERT_TRUE(driver.Click("GameMainHome/MainButton_Hero"));
    ASSERT_TRUE(list->IsShow());
    EXPECT_EQ(driver.ChildCount("Hero/Grid_HeroInfo"), 31) << "the template and 30 cells";
    // Cells are renamed to the unit they show, so a path ending in 1 finds unit 1's cell. After
    // the drag that same cell is called 11, and no active cell answers to 1.
    EXPECT_TRUE(driver.IsActive("Hero/Grid_HeroInfo/1"));
    ASSERT_TRUE(driver.DragScrollView("Hero/ScrollView_HeroInfo", 0.0f, 2.0f * kCellHeight));
    driver.Frame();
    EXPECT_EQ(PoolCell(0).name, "11");
    EXPECT_TRUE(driver.IsActive("Hero/Grid_HeroInfo/12"));
    EXPECT_FALSE(driver.IsActive("Hero/Grid_HeroInfo/1"));
}

TEST_F(HeroListTest, ACellOpensTheDetailWindowUnlessACustomSkillIsBeingComposed) {
    Units(3);
    ASSERT_TRUE(driver.Open(eAllUIs::eUI_GameMainHome));
    list->SetVisible(true);
    auto* strings = dynamic_cast<CStringTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CStringTable::kTableId));
    ASSERT_TRUE(
        strings->Load(SparseTableText(4).Row({{0, "762"}, {2, "composing"}}).Bytes(), TextEncoding::UTF8, "csv/Test"));
    HeroData& data = HeroData::GetInstance();
    // A material list holding an id puts the window into composing, so the click gives the tip and
    // leaves the selection, the list and the detail window untouched.
    data.m_lstCustomSkillMat = {0, 31, 0};
    ASSERT_TRUE(driver.Click("Hero/Grid_HeroInfo/2"));
    EXPECT_EQ(MessageTipsLogic::Tips(), std::vector<std::string>{"composing"});
    EXPECT_FALSE(data.CurSelObj());
    EXPECT_TRUE(list->IsShow());
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_HeroDetail)->IsShow());

    data.m_lstCustomSkillMat.clear();
    // An arbitrary handle is planted so that its replacement by kNoSound is visible when the unit
    // has no voice to play.
    data.m_curSpeakHandler = 42;
    ASSERT_TRUE(driver.Click("Hero/Grid_HeroInfo/2"));
    // The clicked cell becomes the selected object and its name supplies the selected id. The
    // detail window then opens while the list and the home screen are hidden.
    ASSERT_TRUE(data.CurSelObj());
    EXPECT_EQ(data.CurSelObj()->name, "2");
    EXPECT_EQ(data.SelOnlyID(), 2);
    EXPECT_FALSE(data.m_bIsWineHouseHero);
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_HeroDetail)->IsShow());
    EXPECT_FALSE(list->IsShow());
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_GameMainHome)->IsShow());
    EXPECT_EQ(data.m_curSpeakHandler, HeroData::kNoSound) << "hero 12 has no voice";
}

}  // namespace
}  // namespace tolvane::test
