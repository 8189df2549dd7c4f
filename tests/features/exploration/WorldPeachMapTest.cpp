/*
 * Opens the peach map window over a connected fixture and checks it through its widgets: the entry
 * count, one cell per table row, and what a tap on a cell does. SetUp builds the tables so that
 * the maps meet different entry checks for a level 10 hero. Tests then change the role's counter,
 * records or money and read labels, tips and the bodies that reach the server. The counter test
 * opens the window again after each change, so the label is read from a fresh opening.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/WorldPeachMapLogic.h"
#include "player/CHero.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CRefreshConsumeTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "ui/UICommon.h"

namespace tolvane {
namespace {

using test::TableText;

// Peach maps: 60 free and open at level 1; 61 needs level 30; 62 needs map
// 60 passed; 63 costs 100 money; -1 is a placeholder row.
class WorldPeachMapTest : public test::ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        LoadStrings({{eEnumType_ExpMapTitle, "free entries"},
                     {eEnumType_ExpPeachMapTitle, "entry costs {0}"},
                     {eEnumType_FullExpMapInfo, "more to come"},
                     {eEnumType_OpenLevel, "opens at {0}"},
                     {eEnumType_NoExportMapOpenLv, "need level {0}"},
                     {eEnumType_NoPreExporeMapPass, "pass {0} first"},
                     {eEnumType_ExportMapNoUnLock, "{0} is locked"},
                     {eEnumType_notmoney, "money short"},
                     {eEnumType_WarmAlarm, "Note"},
                     {eEnumType_EnterPeachMapMoney, "pay {0}?"},
                     {eEnumType_NoOpenFunction, "not open"}});
        using W = CWorldMapCfgTable;
        TableText maps(56);
        for (const auto& [nID, name] : std::vector<std::pair<int32_t, std::string>>{
                 {60, "Peach Vale"}, {61, "High Peach"}, {62, "Inner Peach"}, {63, "Paid Peach"}})
            maps.Row({{W::eWor_MapId, std::to_string(nID)}, {W::eWor_MapName, name}, {W::eWor_FightBack, "-3"}});
        Registered<W>(maps);
        using E = CWorldMapExporeCfgTable;
        TableText rows(E::eWor_NeedMoney + 1);
        // The rewards are ids joined by bars, and -1 has no row in the map table above, so its
        // cell cannot take a name from there.
        const struct {
            int32_t nID, nPre, nLevel, nMoney;
            const char* rewards;
        } peach[] = {{60, 0, 1, 0, "3001|3002|3003|3004"},
                     {61, 0, 30, 0, ""},
                     {62, 60, 1, 0, "3001"},
                     {63, 0, 1, 100, ""},
                     {-1, 0, 0, 0, ""}};
        for (const auto& p : peach)
            rows.Row({{E::eWor_MapID, std::to_string(p.nID)},
                      {E::eWor_MapType, "PeachMap"},
                      {E::eWor_PreMapID, std::to_string(p.nPre)},
                      {E::eWor_RewardItem, p.rewards},
                      {E::eWor_Icon, "peach" + std::to_string(p.nID)},
                      {E::eWor_OpenLevel, std::to_string(p.nLevel)},
                      {E::eWor_NeedMoney, std::to_string(p.nMoney)}});
        Registered<E>(rows);
        using I = CItemTable;
        TableText items(I::eIte_AddTargetStatus + 1);
        for (const int32_t nID : {3001, 3002, 3003, 3004, 501})
            items.Row({{I::eIte_ID, std::to_string(nID)}, {I::eIte_Name, "item" + std::to_string(nID)}});
        Registered<I>(items);
        // Three free entries a day, then 5, 7 and 9 tokens.
        using R = CRefreshConsumeTable;
        TableText costs(R::eRef_PeachMapCount + 1);
        // The index is the number of entries already used today, so 3 used gives row 3 and a price
        // of 5. With the maximum at 5, the last price shown is the 7 of row 4.
        const int32_t prices[] = {0, 0, 0, 5, 7, 9};
        for (int32_t i = 0; i < 6; ++i)
            costs.Row({{R::eRef_id, std::to_string(i)}, {R::eRef_PeachMapCount, std::to_string(prices[i])}});
        Registered<R>(costs);
        CommonXML& xml = CommonXML::Instance();
        xml.m_nPeachMapNeedItemID = 501;
        xml.m_nPeachMapMaxCount = 5;
        role->SetIsOpenPeachMap(true);
        auto hero = std::make_shared<CHero>();
        // Level 10 lies between the opening levels 1 and 30, so map 61 is closed by level while
        // 60, 62 and 63 are not.
        hero->SetLevel(10);
        hero->IsMainHero(true);
        role->SetMainHero(hero);
        ASSERT_TRUE(Connected());
    }

    // Writes the daily counter straight into the role's data, as if that many entries had been
    // made.
    void Used(int32_t nCount) { role->GetCharInfo().m_otherinfo->m_Data_TaskCnt[eResetTaskID_PeachMapCnt] = nCount; }
    // A record is optional: without one, a map open by level can be entered, but a record with
    // bUnLock false keeps it locked. bPassed sets the flag that makes the cell show as passed.
    void Record(int32_t nMapID, bool bUnLock, bool bPassed) {
        auto record = std::make_shared<CMapInfo>();
        record->m_ustMapID = static_cast<uint16_t>(nMapID);
        record->m_bUnLock = bUnLock;
        record->m_bDoneFirstFullExplore = bPassed;
        role->UpdateMapInfo(nMapID, record, true);
    }
    bool OpenWindow() { return driver.Open(eAllUIs::eUI_WorldPeachMap); }
    std::string Cell(int32_t nMapID, const std::string& widget) {
        return "WorldPeachMap/" + std::to_string(nMapID) + "/" + widget;
    }
    // Clicks the map's cell and lets any request reach the server.
    std::vector<std::string> ClickMap(int32_t nMapID) {
        // Old tips are dropped so that the returned list belongs to this click. The fence after it
        // makes a later check for no request meaningful.
        MessageTipsLogic::Clear();
        EXPECT_TRUE(driver.Click(Cell(nMapID, "Button_City")));
        EXPECT_TRUE(Fence());
        return Tips();
    }
};

TEST_F(WorldPeachMapTest, TheCountShowsTheFreeEntriesLeftThenThePriceOfTheNext) {
    // One of three free entries is used, so 3 - 1 = 2 remain.
    Used(1);
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(driver.LabelText("WorldPeachMap/Label_ExpMapCount"), "2");
    EXPECT_EQ(driver.LabelText("WorldPeachMap/Label_ExpMapTitle"), "free entries");

    // The free entries are used up, so the same label turns from a count into a price, and the
    // title changes with it.
    Used(3);
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(driver.LabelText("WorldPeachMap/Label_ExpMapCount"), "5") << "the price of entry 3";
    EXPECT_EQ(driver.LabelText("WorldPeachMap/Label_ExpMapTitle"), "entry costs item501");
    EXPECT_TRUE(driver.IsActive("WorldPeachMap/Label_ExpMapCount"));

    Used(5);
    ASSERT_TRUE(OpenWindow());
    EXPECT_FALSE(driver.IsActive("WorldPeachMap/Label_ExpMapCount")) << "the daily maximum";

    // The daily reset brings the entries back, and the count with them.
    for (const int32_t nUsed : {0, 3}) {
        // Each round starts from a hidden label, left by the 5 used just before, so it proves that
        // the window shows the label again and not just that it stayed visible.
        Used(nUsed);
        ASSERT_TRUE(OpenWindow());
        EXPECT_TRUE(driver.IsActive("WorldPeachMap/Label_ExpMapCount")) << nUsed;
        EXPECT_EQ(driver.LabelText("WorldPeachMap/Label_ExpMapCount"), nUsed == 0 ? "3" : "5");
        Used(5);
        ASSERT_TRUE(OpenWindow());
    }
}

TEST_F(WorldPeachMapTest, EveryRowGetsACellThatShowsItsStateAndRewards) {
    // Map 62 has an unlocked record but its prerequisite 60 is not passed, and the cell must still
    // show the lock.
    Record(62, true, false);
    Record(63, true, true);
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(driver.LabelText(Cell(60, "Label_Name")), "Peach Vale");
    EXPECT_EQ(driver.SpriteName(Cell(60, "Sprite_CityBg")), "peach60");
    EXPECT_FALSE(driver.IsActive(Cell(60, "Sprite_CityLock"))) << "no record, but open by level";
    EXPECT_TRUE(driver.IsActive(Cell(60, "Label_Progress")));
    EXPECT_EQ(driver.LabelText(Cell(60, "Label_Progress")), "0%");
    EXPECT_TRUE(driver.IsActive(Cell(60, "Icon_Item3")));

    EXPECT_TRUE(driver.IsActive(Cell(61, "Sprite_CityLock"))) << "level 10 of 30";
    EXPECT_TRUE(driver.IsActive(Cell(61, "Label_UnLockLevel")));
    EXPECT_EQ(driver.LabelText(Cell(61, "Label_UnLockLevel")), "opens at 30");
    EXPECT_TRUE(driver.IsActive(Cell(62, "Sprite_CityLock"))) << "map 60 not passed";
    // Row 62 does list reward 3001, so the hidden icon comes from the map's state and not from an
    // empty list.
    EXPECT_FALSE(driver.IsActive(Cell(62, "Icon_Item1"))) << "neither open nor passed";
    EXPECT_TRUE(driver.IsActive(Cell(63, "Label_Pass")));
    EXPECT_FALSE(driver.IsActive(Cell(63, "Label_Progress")));

    EXPECT_EQ(driver.LabelText(Cell(-1, "Label_Name")), "more to come");
    const platform::Color grey = driver.LabelColor(Cell(-1, "Label_Name"));
    EXPECT_FLOAT_EQ(grey.r, 0.5f);
    EXPECT_FLOAT_EQ(grey.b, 0.5f);
    EXPECT_TRUE(driver.IsActive(Cell(-1, "Sprite_CityLock")));
}

TEST_F(WorldPeachMapTest, ATappedRewardIconShowsThatRewardsItemTip) {
    using I = CItemTable;
    // This table replaces the one from SetUp to give the first three rewards a quality. The number
    // before the star is the one expected on the tip: 2*100 gives 2.
    TableText items(I::eIte_AddTargetStatus + 1);
    for (const auto& [nID, quality] :
         std::vector<std::pair<int32_t, std::string>>{{3001, "2*100"}, {3002, "3*100"}, {3003, "4*100"}})
        items.Row({{I::eIte_ID, std::to_string(nID)},
                   {I::eIte_Name, "item" + std::to_string(nID)},
                   {I::eIte_Quality, quality}});
    Registered<I>(items);
    ASSERT_TRUE(OpenWindow());
    auto* tips = WindowAt(eAllUIs::eUI_ItemCommonTips).get();
    for (const auto& [icon, nQuality] :
         std::vector<std::pair<std::string, int32_t>>{{"Icon_Item1", 2}, {"Icon_Item2", 3}, {"Icon_Item3", 4}}) {
        SCOPED_TRACE(icon);
        // Hidden before each tap, or a tip left open by the previous icon would satisfy the check.
        tips->SetVisible(false);
        ASSERT_TRUE(driver.Click(Cell(60, icon)));
        EXPECT_TRUE(tips->IsShow());
        EXPECT_EQ(driver.SpriteName("ItemCommonTips/ItemInfo/Item_Quality"), UICommon::GetIconQualityName(nQuality))
            << "the reward's first quality";
    }
}

TEST_F(WorldPeachMapTest, AFreeOpenMapIsEnteredAtOnceEvenWithoutARecord) {
    ASSERT_TRUE(OpenWindow());
    EXPECT_TRUE(ClickMap(60).empty());
    ASSERT_TRUE(ServerGets(317));
    EXPECT_EQ(Received(317), std::vector<std::string>{R"({"1MD":"60"})"});
    EXPECT_TRUE(role->IsFlyMap());
}

TEST_F(WorldPeachMapTest, EntryChecksTipWhyAMapCannotBeEntered) {
    Record(64, false, false);
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(ClickMap(61), std::vector<std::string>{"need level 30"});
    EXPECT_EQ(ClickMap(62), std::vector<std::string>{"pass Peach Vale first"});
    // The window stays open while the record changes, so the click must look at the record of that
    // moment and not at what the cell was built from.
    Record(60, false, false);
    EXPECT_EQ(ClickMap(60), std::vector<std::string>{"Peach Vale is locked"});
    Record(60, true, true);
    EXPECT_TRUE(ClickMap(60).empty()) << "a passed map does nothing";
    EXPECT_TRUE(Received(317).empty());

    // Map 60 is passed by now and level 1 is met, so for map 62 the closed function is what
    // refuses the entry.
    role->SetIsOpenPeachMap(false);
    EXPECT_EQ(ClickMap(62), std::vector<std::string>{"not open"});
}

TEST_F(WorldPeachMapTest, APaidMapAsksFirstAndTellsAShortfall) {
    // The price is 100 and the role has 40, so the tip ends with the gap of 60. The question box
    // must not appear.
    role->SetCharAttr(eCharAttr_Money, 40);
    ASSERT_TRUE(OpenWindow());
    EXPECT_EQ(ClickMap(63), std::vector<std::string>{"money shortX60"});
    EXPECT_FALSE(driver.IsActive("MessageBox"));

    // Exactly the price is enough.
    role->SetCharAttr(eCharAttr_Money, 100);
    EXPECT_TRUE(ClickMap(63).empty());
    ASSERT_TRUE(driver.IsActive("MessageBox"));
    EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"), "pay 100?");
    const auto window = std::dynamic_pointer_cast<WorldPeachMapLogic>(WindowAt(eAllUIs::eUI_WorldPeachMap));
    ASSERT_NE(window, nullptr);
    // The window holds the id of the map in question while the box is open, and No puts it back to
    // 0.
    EXPECT_EQ(window->m_nPeachMapID, 63);
    ASSERT_TRUE(driver.Click("MessageBox/Button_No"));
    EXPECT_EQ(window->m_nPeachMapID, 0);
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(317).empty()) << "no sends nothing";

    // Asking again after No must work, and the one request for map 63 then stems from this Yes,
    // since the list was empty before.
    EXPECT_TRUE(ClickMap(63).empty());
    ASSERT_TRUE(driver.Click("MessageBox/Button_Yes"));
    ASSERT_TRUE(ServerGets(317));
    EXPECT_EQ(Received(317), std::vector<std::string>{R"({"1MD":"63"})"});
}

TEST_F(WorldPeachMapTest, CloseGoesBackToTheMainScreen) {
    ASSERT_TRUE(OpenWindow());
    ASSERT_TRUE(driver.Click("WorldPeachMap/Button_Close"));
    EXPECT_FALSE(driver.IsActive("WorldPeachMap"));
    EXPECT_TRUE(driver.IsActive("GameMain"));
}

}  // namespace
}  // namespace tolvane
