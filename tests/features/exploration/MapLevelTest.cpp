/*
 * Drives the level list window through its widgets and checks the rows, tips and requests that
 * come out. The fixture registers six levels as table rows, allows three entries and connects; a
 * test then changes the role's count or map records and opens the window, opening it again after a
 * later change. An entry can be stopped by a spent allowance, an unexplored prerequisite or a
 * declined scene download, and those tests look for the tip or box and for no message 115. The
 * selected map is also kept in BigMapData, which the tests read beside the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ExplorationFixture.h"
#include "character/LogicCommonNet.h"
#include "character/OtherDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/MapLevelLogic.h"
#include "platform/DeviceInfo.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "resources/BackDownLoadMgr.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResInfo.h"
#include "resources/ResInfosResource.h"
#include "resources/ResourceHooks.h"
#include "settings/CommonXML.h"
#include "tables/CItemTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/eString_EnumType.h"

namespace tolvane {
namespace {

using test::TableText;

constexpr int32_t kLevels = 6;
// Registered as an operation row, handed to the window through CommonXML and expected back as
// "1ID" in the entry request, so the three uses must agree.
constexpr int32_t kOperation = 77;

// Six WuLiang levels from map 2001 on, ten maps each; each level opens once
// the tenth map of the one before has been fully explored.
int32_t LevelMap(int32_t nLevel) { return 2001 + 10 * nLevel; }

class MapLevelTest : public test::ExplorationTest {
protected:
    void SetUp() override {
        ExplorationTest::SetUp();
        LoadStrings({{eEnumType_NoWuLiangCount, "no entries left"},
                     {eEnumType_NoPreExporeMapPass, "pass {0} first"},
                     {eEnumType_WarmAlarm, "Note"},
                     {eEnumType_NoWIFIDownload, "download {0} KB?"}});
        using W = CWorldMapCfgTable;
        TableText maps(56);
        using E = CWorldMapExporeCfgTable;
        TableText rows(E::eWor_NeedMoney + 1);
        // The world map row and the explore row of a level share one id, which joins them. For i =
        // 1 that is map 2011 waiting on map 2010.
        for (int32_t i = 0; i < kLevels; ++i) {
            const std::string id = std::to_string(LevelMap(i));
            maps.Row({{W::eWor_MapId, id},
                      {W::eWor_MapName, "Level map " + id},
                      {W::eWor_Desc, "Level " + std::to_string(i + 1) + " desc"},
                      {W::eWor_FightBack, "1"}});
            rows.Row({{E::eWor_MapID, id},
                      {E::eWor_MapType, "WuLiang"},
                      {E::eWor_PreMapID, Prerequisite(i)},
                      {E::eWor_RewardItem, "3001|3002"},
                      {E::eWor_Name, "Level " + std::to_string(i + 1)}});
        }
        // The only tenth map with a row of its own: the refusal tip for the second level takes the
        // prerequisite's name from here.
        maps.Row({{W::eWor_MapId, "2010"}, {W::eWor_MapName, "Tenth of one"}, {W::eWor_FightBack, "1"}});
        Registered<W>(maps);
        Registered<E>(rows);
        // Of the two drops only the first has an item row.
        Registered<CItemTable>(TableText(CItemTable::eIte_AddTargetStatus + 1)
                                   .Row({{CItemTable::eIte_ID, "3001"}, {CItemTable::eIte_Name, "Reed"}}));
        Registered<CNpcOperateTable>(TableText(CNpcOperateTable::eOpe_MapPos + 1)
                                         .Row({{CNpcOperateTable::eOpe_ID, std::to_string(kOperation)}}));
        CommonXML& xml = CommonXML::Instance();
        // The right-hand number of the "2/3" label, from which the used entries are subtracted.
        xml.m_nInitWuLiangCount = 3;
        xml.m_nMapLevelOpeID = kOperation;
        auto hero = std::make_shared<CHero>();
        hero->SetLevel(20);
        hero->IsMainHero(true);
        role->SetMainHero(hero);
        // Comes last, with the tables and the main hero already in place. A fatal failure here
        // makes gtest skip the test body.
        ASSERT_TRUE(Connected());
    }

    // The ladder: each level waits on the tenth map of the one before.
    virtual std::string Prerequisite(int32_t nLevel) const {
        // Level 1 gives 2001 + 9 = 2010. "0" stands for no prerequisite, which leaves the first
        // level open to a fresh role.
        return nLevel == 0 ? "0" : std::to_string(LevelMap(nLevel - 1) + 9);
    }
    void Used(int32_t nCount) {
        // Writes the count straight into the role's data, so an already open window is opened
        // again before its label is read.
        role->GetCharInfo().m_otherinfo->m_Data_TaskCnt[eResetTaskID_WuLiangEnterCount] = nCount;
    }
    // The level's tenth map has been fully explored once.
    void Clear(int32_t nLevel) {
        auto record = std::make_shared<CMapInfo>();
        // This flag on the tenth map is what clears a level: it marks the level as passed and
        // opens the one that waits on it.
        record->m_bDoneFirstFullExplore = true;
        role->UpdateMapInfo(LevelMap(nLevel) + 9, record, true);
    }
    static std::shared_ptr<MapLevelLogic> Levels() {
        // The cast gives null when the window is missing or of another type, and callers use the
        // result without a check.
        return std::dynamic_pointer_cast<MapLevelLogic>(WindowAt(MapLevelLogic::kWindowID));
    }
    static std::string Row(int32_t nLevel, const std::string& widget) {
        return "MapLevel/" + std::to_string(LevelMap(nLevel)) + "/" + widget;
    }
    // The levels shown opened, by position.
    std::vector<int32_t> OpenRows() {
        // A row counts as opened when its enter button is active. Positions are collected in
        // rising order, so an expected list such as {0, 2} does not depend on which row was opened
        // first.
        std::vector<int32_t> open;
        for (int32_t i = 0; i < kLevels; ++i)
            if (driver.IsActive(Row(i, "Button_EnterMap"))) open.push_back(i);
        return open;
    }
    // The scroll view's declared bar, its panel given that height.
    platform::UISlider* ScrollBar(float fPanelHeight) {
        const auto scroll = driver.Find("MapLevel/ScrollView_MapLevel");
        EXPECT_TRUE(scroll);
        // The fourth number is the height that the bar and the table's position are worked out
        // from; it has to be set before the window is opened again.
        scroll->GetComponent<platform::UIPanel>()->baseClipRegion = {0.0f, 0.0f, 600.0f, fPanelHeight};
        return scroll ? scroll->GetComponent<platform::UIScrollView>()->verticalScrollBar.Get() : nullptr;
    }
};

// One entry used leaves 3 - 1 = 2. Five used would give -2, which the label shows as 0.
TEST_F(MapLevelTest, TheAllowanceShowsTheEntriesLeftAndNeverBelowNothing) {
    Used(1);
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    EXPECT_EQ(driver.LabelText("MapLevel/Label_ExpMapCount"), "2/3");
    Used(5);
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    EXPECT_EQ(driver.LabelText("MapLevel/Label_ExpMapCount"), "0/3");

    // Drops earlier tips, so the exact comparison below sees just what this click produced.
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click(Row(0, "Button_EnterMap")));
    EXPECT_EQ(Tips(), std::vector<std::string>{"no entries left"});
    // Absence is checked only after the fence; an empty list read right after the click could also
    // mean a request still on its way.
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(115).empty());
}

// The choice moves with the records: position 0 for a fresh role, 2 once levels 0 and 1 are
// cleared, and 5 when nothing is left to clear.
TEST_F(MapLevelTest, OpeningSelectsTheFirstOpenUnclearedLevelOrTheLast) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    EXPECT_EQ(OpenRows(), std::vector<int32_t>{0}) << "a fresh role";
    EXPECT_EQ(BigMapData::GetInstance().m_nCurSelMapID, LevelMap(0));
    EXPECT_EQ(driver.LabelText(Row(0, "Label_Name")), "Level 1");
    EXPECT_EQ(driver.LabelText(Row(0, "Label_MapDesc")), "Level 1 desc");
    EXPECT_FALSE(driver.IsActive(Row(0, "Sprite_Pass")));

    Clear(0);
    Clear(1);
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    EXPECT_EQ(OpenRows(), std::vector<int32_t>{2});
    EXPECT_TRUE(driver.IsActive(Row(1, "Sprite_Pass")));

    // Levels 0 and 1 simply receive a second record here.
    for (int32_t i = 0; i < kLevels; ++i) Clear(i);
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    EXPECT_EQ(OpenRows(), std::vector<int32_t>{kLevels - 1}) << "everything cleared";
    EXPECT_EQ(Levels()->CurSelWorldMapID(), LevelMap(kLevels - 1));
}

// Levels that wait on a map nobody explored, but for the ones listed free.
template <int32_t... nFree>
class MapLevelWaitingTest : public MapLevelTest {
protected:
    // The fold compares the level with the listed numbers. With <3> level 3 gets "0" and the
    // others "9999"; with an empty list the fold over || is false, so every level waits.
    std::string Prerequisite(int32_t nLevel) const override { return ((nLevel == nFree) || ...) ? "0" : "9999"; }
};
using MapLevelSkipTest = MapLevelWaitingTest<3>;
using MapLevelNoneOpenTest = MapLevelWaitingTest<>;

// Levels 0 to 2 are uncleared too, but they are not open, so being uncleared is not enough to be
// selected.
TEST_F(MapLevelSkipTest, ALevelWhosePredecessorIsNotClearedIsSkipped) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    EXPECT_EQ(OpenRows(), std::vector<int32_t>{3});
}

// The fallback row is itself locked here: it is shown opened although its prerequisite is unmet.
TEST_F(MapLevelNoneOpenTest, WhenNoLevelIsOpenTheLastIsSelected) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    EXPECT_EQ(OpenRows(), std::vector<int32_t>{kLevels - 1});
}

// The bar is (position - 3) / (6 + (248 - height) / 80), held to the range 0 to 1. At height 400
// the divisor is 6 - 1.9 = 4.1, so position 4 gives about 0.244; at height 648 it is 1, and
// position 5 would give 2 without the cap.
TEST_F(MapLevelTest, TheScrollBarFollowsTheSelectedRow) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    struct Case {
        int32_t nCleared;  // levels cleared: the selection sits at that position
        float fHeight;
        float fBar;
    };
    const Case cases[] = {
        {3, 400.0f, 0.0f},                                       // position 3
        {4, 400.0f, 1.0f / (6.0f + (248.0f - 400.0f) / 80.0f)},  // position 4
        {5, 648.0f, 1.0f},                                       // (5 - 3) / (6 - 5) capped
    };
    // The cases share one role and clears add up, so nCleared has to rise from case to case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nCleared);
        for (int32_t i = 0; i < c.nCleared; ++i) Clear(i);
        platform::UISlider* bar = ScrollBar(c.fHeight);
        ASSERT_TRUE(bar) << "the levels' scroll view has no bar";
        // No case expects 0.5, so a window that leaves the bar alone fails.
        bar->value = 0.5f;
        ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
        EXPECT_FLOAT_EQ(bar->value, c.fBar);
        // The table sits half the panel height up: 200 for 400 and 324 for 648.
        EXPECT_FLOAT_EQ(driver.Find("MapLevel/Table_MapLevel")->transform().position.y, c.fHeight / 2.0f);
    }
}

// Opened rows and the selected map are separate states: opening or closing a row changes the
// first, while entering moves the selection to the pressed row.
TEST_F(MapLevelTest, RowsOpenSideBySideAndEnteringUsesThePressedRow) {
    Clear(0);
    Clear(1);
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    ASSERT_EQ(OpenRows(), std::vector<int32_t>{2});
    ASSERT_TRUE(driver.Click(Row(0, "Button_Open")));
    EXPECT_EQ(OpenRows(), (std::vector<int32_t>{0, 2})) << "the first open row stays open";
    EXPECT_EQ(BigMapData::GetInstance().m_nCurSelMapID, LevelMap(2)) << "opening does not select";
    ASSERT_TRUE(driver.Click(Row(2, "Button_Close")));
    EXPECT_EQ(OpenRows(), std::vector<int32_t>{0});

    ASSERT_TRUE(driver.Click(Row(0, "Button_EnterMap")));
    ASSERT_TRUE(ServerGets(115));
    // 77 is the operation id from the settings and 2001 the map of row 0, although map 2021 was
    // selected until the press.
    EXPECT_EQ(Received(115), std::vector<std::string>{R"({"1ID":"77","2MD":"2001"})"});
    EXPECT_EQ(BigMapData::GetInstance().m_nCurSelMapID, LevelMap(0));
}

// The reward text "3001|3002" names two drops, but an icon is shown only for an id found in the
// item table.
TEST_F(MapLevelTest, ADropIconShowsItsItemsTip) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    ASSERT_EQ(OpenRows(), std::vector<int32_t>{0});
    EXPECT_TRUE(driver.IsActive(Row(0, "3001")));
    EXPECT_FALSE(driver.IsActive(Row(0, "3002"))) << "a drop without an item row";
    // Checked before the click, so the later assertion can only be met by the click itself.
    EXPECT_FALSE(WindowAt(eAllUIs::eUI_ItemCommonTips)->IsShow());
    ASSERT_TRUE(driver.Click(Row(0, "3001")));
    EXPECT_TRUE(WindowAt(eAllUIs::eUI_ItemCommonTips)->IsShow());
}

// The row of a locked level can be opened; the refusal comes on entering. Level 1 waits on 2010,
// which this role has no record of.
TEST_F(MapLevelTest, AnUnpassedPrerequisiteStopsTheEntryWithItsName) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    ASSERT_TRUE(driver.Click(Row(1, "Button_Open")));
    MessageTipsLogic::Clear();
    ASSERT_TRUE(driver.Click(Row(1, "Button_EnterMap")));
    EXPECT_EQ(Tips(), std::vector<std::string>{"pass Tenth of one first"});
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(115).empty());
}

// Valid positions run from 0 to 5, so 6 and -1 mark both ends of the range and must give null.
TEST_F(MapLevelTest, TheGuideFindsAnEnterButtonOnlyWithinTheList) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    const auto levels = Levels();
    EXPECT_EQ(levels->ShowMapEnterBtn(0), driver.Find(Row(0, "Button_EnterMap")));
    EXPECT_EQ(levels->ShowMapEnterBtn(kLevels), nullptr);
    EXPECT_EQ(levels->ShowMapEnterBtn(-1), nullptr);
}

TEST_F(MapLevelTest, APendingSceneDownloadAsksOffWifiAndIsQueuedOnWifi) {
    // The level's scene still has one file of 2 MiB to fetch from the file
    // server.
    GlobleConfig_IP::m_bUseDownloadScene = true;
    // The hook answers "s2001" for any map. That name has to match the key given to InsertFile
    // below, which is how the entry finds the pending file.
    ResourceHooks::Get().SceneNameOfMap = [](int32_t) { return std::string("s2001"); };
    auto info = std::make_shared<ResInfo>();
    info->strName = "s2001_terrain";
    info->iSize = 2097152;
    ResInfosResource::AddDependResInfo(info);
    BackDownLoadMgr& downloads = BackDownLoadMgr::Instance();
    downloads.InsertFile("s2001", "scenes/s2001_terrain.unity3d");
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));

    platform::SetInternetReachability(platform::NetworkReachability::ReachableViaCarrierDataNetwork);
    ASSERT_TRUE(driver.Click(Row(0, "Button_EnterMap")));
    ASSERT_TRUE(driver.IsActive("MessageBox"));
    // The question counts in KB: 2097152 / 1024 = 2048.
    EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"), "download 2048 KB?");
    ASSERT_TRUE(driver.Click("MessageBox/Button_No"));
    EXPECT_TRUE(downloads.GetBackDownloadFileList().ContainsKey("s2001")) << "nothing queued";
    ASSERT_TRUE(Fence());
    EXPECT_TRUE(Received(115).empty());

    // The same click asks nothing on a local network: the scene leaves the background list and the
    // request goes out at once.
    platform::SetInternetReachability(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    ASSERT_TRUE(driver.Click(Row(0, "Button_EnterMap")));
    EXPECT_FALSE(downloads.GetBackDownloadFileList().ContainsKey("s2001")) << "moved to the download list";
    ASSERT_TRUE(ServerGets(115)) << "and the entry goes on";
}

TEST_F(MapLevelTest, CloseReturnsToTheHomeBarAndFreesTheRequestLock) {
    ASSERT_TRUE(driver.Open(MapLevelLogic::kWindowID));
    // Taken by hand, since no request is under way; without it the last check would hold before
    // Close did anything.
    LogicCommonNet::IsLock(true);
    ASSERT_TRUE(driver.Click("MapLevel/Button_Close"));
    EXPECT_FALSE(driver.IsActive("MapLevel"));
    EXPECT_FALSE(LogicCommonNet::IsLock());
}

}  // namespace
}  // namespace tolvane
