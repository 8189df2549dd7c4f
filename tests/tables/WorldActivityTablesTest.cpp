/*
 * Loads small hand-built tables and checks what comes out: the parsed fields, the lookups built
 * over the rows, the logged errors and the text written back. Most tests follow one path: rows are
 * described by column in a TableText, LoadInto parses them into a fresh table, and the getters are
 * then compared with expected values. Failed loads matter as much as good ones, because rows read
 * before the bad cell stay in the table while later rows are never reached. Two altar buff tests
 * also register further tables with the process-wide CsvManager, so the fixture resets process
 * state around every test.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"
#include "tables/CActivityTables.h"
#include "tables/CCartTables.h"
#include "tables/CMapColliderTipsTables.h"
#include "tables/CRankRewardArenaTables.h"
#include "tables/CStationBuildTables.h"
#include "tables/CStoryTable.h"
#include "tables/CStringTable.h"
#include "tables/CTestFieldTypeTable.h"
#include "tables/CWorldMapAreaTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::TableText;

// The data rows the table's writer puts out, header lines left out.
std::vector<std::string> SavedRows(CsvExWrapper& table) {
    // Splits the saved text at newlines and skips the first three lines, so a result holds data
    // rows only, in the order they were written.
    std::vector<std::string> rows;
    const std::string text = test::SavedText(table);
    size_t start = 0;
    // The bound is inclusive, so a text ending in a newline would give one extra empty row. The
    // expected lists below count on the text ending right after its last row.
    for (int32_t line = 0; start <= text.size(); ++line) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        if (line >= 3) rows.push_back(text.substr(start, end - start));
        // When no newline was left, end equals text.size(), so start moves one past it and the
        // loop stops.
        start = end + 1;
    }
    return rows;
}

// Resets on both sides of a test: before it, so nothing left in the process can change its result,
// and after it, so tables it registers or text it logs do not reach whatever runs next.
class WorldActivityTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// ---- world map areas, exploration maps, fly maps ----

TEST_F(WorldActivityTablesTest, AreaSizesMapsAndRewardIds) {
    using T = CWorldMapAreaCfgTable;
    // The number given to TableText is the width of the table in columns. Cells that a row does
    // not name stay empty, so each row lists just the columns the test is about.
    T table;
    ASSERT_TRUE(TableText(14)
                    .Row({{T::eWor_ID, "1"},
                          {T::eWor_BtnPos, "1.5|2|3"},
                          {T::eWor_BtnSize, "120*40"},
                          {T::eWor_MapInfos, "1001*10*5|1002*20|1003*0*7"},
                          {T::eWor_LockSize, "120"},
                          {T::eWor_RewardItem, "5001|0|-2|5002"}})
                    .Row({{T::eWor_ID, "2"}, {T::eWor_BtnPos, "1|2"}})
                    .LoadInto(table));
    const CWorldMapAreaCfgPair& area = *table.GetWorldMapAreaCfgPair(1);
    // A size cell needs both of its pieces: "120*40" gives 120 and 40, while the lone "120" in the
    // lock size leaves width and height at 0 instead of filling the width.
    EXPECT_EQ(area.m_nBtnWidth, 120);
    EXPECT_EQ(area.m_nBtnHeight, 40);
    EXPECT_EQ(area.m_nLockWidth, 0);
    EXPECT_EQ(area.m_nLockHeight, 0);
    // A map entry needs three fields, id*food*level. "1002*20" has two and is dropped without
    // failing the load, so 1003 moves up to position 1.
    ASSERT_EQ(area.m_lstAreaInfo.size(), 2u);
    EXPECT_EQ(area.m_lstAreaInfo[0].m_nMapID, 1001);
    EXPECT_EQ(area.m_lstAreaInfo[0].m_nNeedFood, 10);
    EXPECT_EQ(area.m_lstAreaInfo[0].m_nLevel, 5);
    EXPECT_EQ(area.m_lstAreaInfo[1].m_nMapID, 1003);
    EXPECT_EQ(area.m_lstAreaInfo[1].m_nLevel, 7);
    // Ids of zero or less are left out of the reward list: from 5001, 0, -2 and 5002 just the
    // first and last remain, in cell order.
    EXPECT_EQ(area.m_lstRewardItem, (std::vector<int32_t>{5001, 5002}));
    EXPECT_EQ(area.m_vecBtnPos_x, 1.5f);
    EXPECT_EQ(area.m_vecBtnPos_z, 3.0f);
    EXPECT_EQ(table.GetWorldMapAreaCfgPair(2)->m_vecBtnPos_y, 0.0f);  // two pieces: no position
    EXPECT_EQ(table.GetWorldMapAreaCfgPair(3), nullptr);
}

// Splitting "5001|" gives "5001" and an empty piece. The empty piece is treated as a bad number,
// not skipped, so LoadInto returns false.
TEST_F(WorldActivityTablesTest, ARewardCellWithAClosingSeparatorEndsTheLoad) {
    using T = CWorldMapExporeCfgTable;
    T table;
    test::CapturedLog log;
    EXPECT_FALSE(TableText(9)
                     .Row({{T::eWor_MapID, "1"}, {T::eWor_RewardItem, "5001"}})
                     .Row({{T::eWor_MapID, "2"}, {T::eWor_RewardItem, "5001|"}})
                     .Row({{T::eWor_MapID, "3"}})
                     .LoadInto(table));
    // Rows are stored as they are parsed: row 1 survives the failure and row 3 is never read. A
    // caller that ignores the false result is left with a partly filled table.
    EXPECT_NE(table.GetWorldMapExporeCfgPair(1), nullptr);
    EXPECT_EQ(table.GetWorldMapExporeCfgPair(3), nullptr);
    // The row in the message counts from zero over the data rows, so "row 1" is the second one,
    // with map id 2. The message quotes the whole cell first and then the piece that failed.
    EXPECT_TRUE(log.Contains("row 1, column 4 \"5001|\": \"\" is not an integer")) << log.Texts(LogLevel::Error)[0];
}

TEST_F(WorldActivityTablesTest, ExplorationMapsByKindAndTheWuLiangRange) {
    using T = CWorldMapExporeCfgTable;
    T table;
    test::CapturedLog log;
    // A kind cell is read up to its first separator, so "WuLiang|无量" and the bare "WuLiang" give
    // the same kind. The ids are far apart on purpose, so that the range and the per-kind lists
    // can be told from each other.
    ASSERT_TRUE(TableText(9)
                    .Row({{T::eWor_MapID, "300"}, {T::eWor_MapType, "WuLiang|无量"}})
                    .Row({{T::eWor_MapID, "20"}, {T::eWor_MapType, "PeachMap|PeachMap"}, {T::eWor_PreMapID, "5"}})
                    .Row({{T::eWor_MapID, "310"}, {T::eWor_MapType, "WuLiang"}})
                    .Row({{T::eWor_MapID, "21"}, {T::eWor_MapAreaID, "5"}})
                    .Row({{T::eWor_MapID, "22"}, {T::eWor_MapType, "Moon"}})
                    .LoadInto(table));
    EXPECT_EQ(table.m_nWuLiangStarMapID, 300);
    // The range reaches nine ids past the later WuLiang row: 310 + 9 = 319. Map 315 has no row of
    // its own and still counts as inside, while 320 is the first id outside.
    EXPECT_EQ(table.m_nWuLiangEndMapID, 319);
    for (const auto& [map, inside] : std::vector<std::pair<int32_t, bool>>{
             {299, false}, {300, true}, {315, true}, {319, true}, {320, false}, {0, false}})
        EXPECT_EQ(table.IsWuLiangMap(map), inside) << map;

    EXPECT_EQ(table.GetWorldMapExporeCfgPair(20)->m_eShowType, eWorldMapExporeCfg_MapTypeScope::eMapType_PeachMap);
    // Kind 4 is WuLiang, and its list holds rows 300 and 310. A kind that no row uses has no list
    // at all, so the lookup gives null and not an empty list, as kind 1 shows below.
    ASSERT_NE(table.GetWorldMapExporeCfgList(4), nullptr);
    EXPECT_EQ(table.GetWorldMapExporeCfgList(4)->size(), 2u);
    // The empty and the unknown key both land under kind 0; only the unknown
    // one is logged.
    ASSERT_NE(table.GetWorldMapExporeCfgList(0), nullptr);
    EXPECT_EQ(table.GetWorldMapExporeCfgList(0)->size(), 2u);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"错误的枚举类型！str=Moon"}));
    EXPECT_EQ(table.GetWorldMapExporeCfgList(1), nullptr);
    // The link is the area map id, not the prerequisite.
    EXPECT_EQ(table.GetWorldMapExporeCfgByPreMapID(5)->m_nMapID, 21);
    std::string name, key;
    // Kind numbers run up to 4 here: 4 still has a name, and 5 makes the lookup return false.
    EXPECT_TRUE(T::GetMapTypeString(4, name, key));
    EXPECT_EQ(name, "WuLiang");
    EXPECT_FALSE(T::GetMapTypeString(5, name, key));
}

TEST_F(WorldActivityTablesTest, WithoutWuLiangRowsNoMapIsInTheRange) {
    using T = CWorldMapExporeCfgTable;
    T table;
    ASSERT_TRUE(TableText(9).Row({{T::eWor_MapID, "1"}, {T::eWor_MapType, "ExportMap"}}).LoadInto(table));
    // Map 0 is the telling probe: a range left at zero and compared as it stands would take it in.
    // With no WuLiang row, nothing may count as inside.
    EXPECT_FALSE(table.IsWuLiangMap(0));
    EXPECT_FALSE(table.IsWuLiangMap(1));
    EXPECT_FALSE(table.IsWuLiangMap(10));
    ASSERT_NE(table.GetWorldMapExporeCfgList(1), nullptr);
    table.ClearData();
    EXPECT_EQ(table.GetWorldMapExporeCfgList(1), nullptr);  // the kind index goes with its rows
}

TEST_F(WorldActivityTablesTest, FlyMapsReadTwoColumns) {
    CFlyMapTable table;
    ASSERT_TRUE(TableText(3).Row({{0, "4"}, {1, "临安"}, {2, "ignored"}}).LoadInto(table));
    EXPECT_EQ(table.GetFlyMapPair(4)->m_strName, "临安");
    // The written row keeps the full width of three cells. The last one comes out empty because
    // its content was never stored.
    EXPECT_EQ(SavedRows(table), std::vector<std::string>{"4,临安,"});  // the third cell is not the table's
}

// ---- test field tiers ----

TEST_F(WorldActivityTablesTest, TierShownMaps) {
    using T = CTestFieldTypeTable;
    T table;
    test::CapturedLog log;
    // The five tiers cover a full range, an end just below the start, a range shorter than one
    // step, a reversed range, and one that overlaps tier 1. None of them has level requirements,
    // and leaving those out is not reported as a mismatch.
    ASSERT_TRUE(TableText(9)
                    .Row({{T::eTes_Index, "1"}, {T::eTes_startMapID, "1001"}, {T::eTes_EndMapID, "1050"}})
                    .Row({{T::eTes_Index, "2"}, {T::eTes_startMapID, "1001"}, {T::eTes_EndMapID, "1000"}})
                    .Row({{T::eTes_Index, "3"}, {T::eTes_startMapID, "1001"}, {T::eTes_EndMapID, "1009"}})
                    .Row({{T::eTes_Index, "4"}, {T::eTes_startMapID, "1050"}, {T::eTes_EndMapID, "1001"}})
                    .Row({{T::eTes_Index, "5"}, {T::eTes_startMapID, "1040"}, {T::eTes_EndMapID, "1200"}})
                    .LoadInto(table));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    struct Case {
        int32_t tier, count, index, mapId;
    };
    // Shown maps lie ten ids apart. Tier 1 spans 50 ids and so shows 5 maps: index 4 gives 1001 +
    // 4 * 10 = 1041, and index 5 would give 1051, past the end, so the answer is 0. Tier 3 spans
    // nine ids and counts 0 maps, yet index 0 still gives 1001, because that id lies within its
    // end. A caller must therefore not take a nonzero id as proof of a nonzero count.
    for (const Case& c : std::vector<Case>{{1, 5, 0, 1001},
                                           {1, 5, 4, 1041},
                                           {1, 5, 5, 0},
                                           {2, 0, 0, 0},
                                           {3, 0, 0, 1001},
                                           {4, 0, 0, 0},
                                           {9, 0, 0, 0}}) {
        EXPECT_EQ(table.GetShowMapCountByType(c.tier), c.count) << c.tier;
        EXPECT_EQ(table.GetShowMapID(c.tier, c.index), c.mapId) << c.tier << " " << c.index;
    }
    // The end is inclusive here, and overlapping tiers go to the first one.
    EXPECT_EQ(table.GetShowMapType(1050), 1);
    EXPECT_EQ(table.GetShowMapType(1051), 5);
    EXPECT_EQ(table.GetShowMapType(999), 0);
    // Map 1011 belongs to tier 1, which starts at 1001, and 1011 - 1001 + 1 = 11. The result
    // counts ids one by one, not in the steps of ten used for shown maps.
    EXPECT_EQ(table.GetCurMapShowCount(1011), 11);
    EXPECT_EQ(table.GetCurMapShowCount(999), 0);  // no tier 0
}

TEST_F(WorldActivityTablesTest, NeedLevelsOfATierAndTheirCount) {
    using T = CTestFieldTypeTable;
    T table;
    test::CapturedLog log;
    ASSERT_TRUE(TableText(9)
                    .Row({{T::eTes_Index, "1"},
                          {T::eTes_HardType, "PuTong|普通"},
                          {T::eTes_startMapID, "1001"},
                          {T::eTes_EndMapID, "1050"},
                          {T::eTes_NeedLv, "10|20|30"}})
                    .LoadInto(table));
    // Three levels stand against the five maps that 1001 to 1050 shows. The mismatch is logged,
    // but the load succeeds and the short list is kept as it is.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"NeedLv配置数量与起始结束配置显示数量不一致，请检查！！！"}));
    EXPECT_EQ(table.GetTestFieldTypePair(1)->m_lstNeedLv, (std::vector<int32_t>{10, 20, 30}));
    EXPECT_EQ(table.GetTestFieldTypePair(1)->m_strHardType, "PuTong");
    // Indexes 3 and 4 belong to maps of the tier that have no level, and they give 0 just like
    // negative indexes. INT32_MIN is there to catch arithmetic on the index ahead of the range
    // check.
    for (const auto& [index, level] :
         std::vector<std::pair<int32_t, int32_t>>{{0, 10}, {2, 30}, {3, 0}, {4, 0}, {-1, 0}, {INT32_MIN, 0}})
        EXPECT_EQ(table.GetShowMapNeedLv(1, index), level) << index;
    EXPECT_EQ(table.GetShowMapNeedLv(2, 0), 0);

    T bad;
    // An empty piece in the level list fails the load, unlike a list that is merely too short.
    EXPECT_FALSE(TableText(9).Row({{T::eTes_Index, "1"}, {T::eTes_NeedLv, "10||30"}}).LoadInto(bad));
}

// ---- stations and buildings ----

TEST_F(WorldActivityTablesTest, StationGatesWeatherAndHours) {
    using T = CStationTable;
    T table;
    test::CapturedLog log;
    ASSERT_TRUE(TableText(18)
                    .Row({{T::eSta_ID, "1"},
                          {T::eSta_Name, "临安驿站"},
                          {T::eSta_NeedMoney, "100|200"},
                          {T::eSta_BlockName, "Block_A"},
                          {T::eSta_GateInfo, "1*100*200|2*5"},
                          {T::eSta_Weather, "1*60|2|3*40"},
                          {T::eSta_WeatherSwitch, "6|18"},
                          {T::eSta_InitPos, "-50|0|-50"}})
                    .Row({{T::eSta_ID, "2"}, {T::eSta_Name, "竹林驿站"}, {T::eSta_BlockName, "Block_B"}})
                    .LoadInto(table));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    const CStationPair& station = *table.GetStationPair(1);
    EXPECT_EQ(station.m_lstNeedMoney, (std::vector<int32_t>{100, 200}));
    // A gate needs all three fields, key*x*y, so "2*5" is dropped and gate 1 remains. The cell has
    // no third coordinate, and z stays 0.
    ASSERT_EQ(station.m_dicGateInfo.Count(), 1);
    const platform::Vector3& gate = *station.m_dicGateInfo.Find(1);
    EXPECT_EQ(gate.x, 100.0f);
    EXPECT_EQ(gate.y, 200.0f);
    EXPECT_EQ(gate.z, 0.0f);
    // The piece "2" has no share and is dropped, so snow follows light rain directly. The kinds in
    // the cell count from one and the stored ones from zero: 1 becomes eLittleRain and 3 becomes
    // eSnow.
    ASSERT_EQ(station.ListWeatherInfo.size(), 2u);
    EXPECT_EQ(station.ListWeatherInfo[0].WeatherType, eLittleRain);
    EXPECT_EQ(station.ListWeatherInfo[0].Percent, 60);
    EXPECT_EQ(station.ListWeatherInfo[1].WeatherType, eSnow);
    EXPECT_EQ(station.ListWeatherInfo[1].Percent, 40);
    EXPECT_EQ(station.ListTimeSwitch, (std::vector<int32_t>{6, 18}));
    EXPECT_EQ(station.m_vecInitPos_x, -50.0f);

    // Stations are found by block name through an index. An unknown block gives -1 for the id and
    // an empty string for the name, so neither lookup can be told apart by an error.
    EXPECT_EQ(table.GetMapStationID("Block_B"), 2);
    EXPECT_EQ(table.GetMapStationID("Block_C"), -1);
    EXPECT_EQ(table.GetMapName("Block_A"), "临安驿站");
    EXPECT_EQ(table.GetMapName("Block_C"), "");
    table.ClearData();
    EXPECT_EQ(table.GetMapStationID("Block_B"), -1);  // the index goes with its rows
}

TEST_F(WorldActivityTablesTest, AWeatherKindOutsideTheKindsIsStoredWithItsShare) {
    // Every entry keeps its place in the consecutive shares of 100; the
    // step down from the cell's count wraps at the int limit.
    using T = CStationTable;
    T table;
    test::CapturedLog log;
    ASSERT_TRUE(
        TableText(18).Row({{T::eSta_ID, "7"}, {T::eSta_Weather, "0*10|3*50|4*20|-2147483648*5|2*20"}}).LoadInto(table));
    const auto& weather = table.GetStationPair(7)->ListWeatherInfo;
    ASSERT_EQ(weather.size(), 5u);
    // Each stored kind is the cell's number minus one: 0 becomes -1 and 4 becomes 3, which have no
    // named kind here, and -2147483648 wraps to the largest int. Code that switches on the kind
    // has to cope with such values.
    const std::vector<std::pair<int32_t, int32_t>> expected = {
        {-1, 10}, {eSnow, 50}, {3, 20}, {std::numeric_limits<int32_t>::max(), 5}, {eLightningRain, 20}};
    for (size_t i = 0; i < expected.size(); ++i) {
        // The kinds are compared as integers because several of the expected values have no
        // enumerator to name them.
        EXPECT_EQ(static_cast<int32_t>(weather[i].WeatherType), expected[i].first) << i;
        EXPECT_EQ(weather[i].Percent, expected[i].second) << i;
    }
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

TEST_F(WorldActivityTablesTest, StationCellsThatEndTheLoad) {
    using T = CStationTable;
    struct Case {
        const char* what;
        int32_t column;
        const char* cell;
    };
    // Each case spoils one cell of the second station. A piece with too few fields is tolerated in
    // these cells, but a piece that is empty or not a number, a gate key used twice, or a block
    // name already taken fails the load.
    for (const Case& c : std::vector<Case>{{"empty cost piece", T::eSta_NeedMoney, "100||200"},
                                           {"repeated gate", T::eSta_GateInfo, "1*1*1|1*2*2"},
                                           {"weather no number", T::eSta_Weather, "1*x"},
                                           {"vector no number", T::eSta_MapPos, "1|y|3"},
                                           {"repeated block name", T::eSta_BlockName, "Block_A"}}) {
        TableText::Cells second{{T::eSta_ID, "2"}, {T::eSta_BlockName, "Block_B"}};
        // This overwrites the default when the column is the block name, so in the last case
        // station 2 claims Block_A, which station 1 already holds.
        second[c.column] = c.cell;
        T table;
        test::CapturedLog log;
        EXPECT_FALSE(TableText(18)
                         .Row({{T::eSta_ID, "1"}, {T::eSta_BlockName, "Block_A"}})
                         .Row(second)
                         .Row({{T::eSta_ID, "3"}, {T::eSta_BlockName, "Block_C"}})
                         .LoadInto(table))
            << c.what;
        // Station 1 was stored before the failure and stays; station 3 comes after it and must be
        // absent.
        EXPECT_NE(table.GetStationPair(1), nullptr) << c.what;
        EXPECT_EQ(table.GetStationPair(3), nullptr) << c.what;
    }
}

TEST_F(WorldActivityTablesTest, BuildingKindsCountsAndTheWrittenKindCell) {
    using T = CBuildTable;
    T table;
    test::CapturedLog log;
    ASSERT_TRUE(TableText(8)
                    .Row({{T::eBui_ID, "1"}, {T::eBui_BuildType, "QiFu|QiFu"}, {T::eBui_MapID, "1"}})
                    .Row({{T::eBui_ID, "2"}, {T::eBui_MapID, "1"}, {T::eBui_EnterBuildID, "1"}})
                    .Row({{T::eBui_ID, "3"}, {T::eBui_BuildType, "Temple"}, {T::eBui_NpcOpeList, "1|3"}})
                    .LoadInto(table));
    // An empty kind and an unknown kind both load as None, and the load goes on either way. The
    // difference shows only in the log, which names "Temple" and says nothing about the empty
    // cell.
    EXPECT_EQ(table.GetBuildPair(1)->m_eBuildType, eBuild_BuildTypeScope::eBuildType_QiFu);
    EXPECT_EQ(table.GetBuildPair(2)->m_eBuildType, eBuild_BuildTypeScope::eBuildType_None);
    EXPECT_EQ(table.GetBuildPair(3)->m_eBuildType, eBuild_BuildTypeScope::eBuildType_None);
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"错误的枚举类型！str=Temple"}));
    EXPECT_EQ(table.GetBuildPair(3)->GetNpcOpeList(), (std::vector<int32_t>{1, 3}));
    // Buildings 1 and 2 lie on map 1. Building 3 names no map and is not counted.
    EXPECT_EQ(table.GetBuildCountByMap(1), 2);
    EXPECT_EQ(table.GetBuildCount(0), 2);
    EXPECT_EQ(table.GetBuildCount(1), 1);
    EXPECT_FALSE(table.IsFlyToMap(1));
    std::string name, key;
    EXPECT_TRUE(T::GetBuildTypeString(10, name, key));
    EXPECT_EQ(name, "FateHouse");
    EXPECT_FALSE(T::GetBuildTypeString(11, name, key));

    // The kind is written from the parsed value, not from the original text, so "Temple" comes
    // back as an empty cell and loading then saving loses it. Number cells that were empty are
    // written as 0.
    EXPECT_EQ(SavedRows(table), (std::vector<std::string>{"1,,QiFu|QiFu,1,0,,0,0", "2,,,1,1,,0,0", "3,,,0,0,1|3,0,0"}));
}

// ---- map colliders and tips ----

TEST_F(WorldActivityTablesTest, ColliderConditionsNeedTheirExactFieldCount) {
    using T = CMapColliderTable;
    T table;
    // A task condition takes exactly three fields and a time condition exactly two. Row 2 has one
    // field too few in the first and one too many in the second, so it ends up with neither.
    ASSERT_TRUE(TableText(4)
                    .Row({{T::eMap_ID, "1"}, {T::eMap_Condition, "3*100*2"}, {T::eMap_ConTime, "8*20"}})
                    .Row({{T::eMap_ID, "2"}, {T::eMap_Condition, "3*100"}, {T::eMap_ConTime, "8*20*1"}})
                    .Row({{T::eMap_ID, "3"}})
                    .LoadInto(table));
    const CMapColliderPair& full = *table.GetMapColliderPair(1);
    // Asserted, not just expected, because the next lines follow the pointer, and a row without
    // the condition has nothing behind it.
    ASSERT_TRUE(full.IsHaveConTask());
    EXPECT_EQ(full.m_pConTask->m_nType, 3);
    EXPECT_EQ(full.m_pConTask->nValue1, 100);
    EXPECT_EQ(full.m_pConTask->nValue2, 2);
    ASSERT_TRUE(full.IsHaveConTime());
    // The time cell holds only two values, so the type stays 0 and "8*20" fills nValue1 and
    // nValue2.
    EXPECT_EQ(full.m_pConTime->m_nType, 0);
    EXPECT_EQ(full.m_pConTime->nValue1, 8);
    EXPECT_EQ(full.m_pConTime->nValue2, 20);
    for (int32_t id : {2, 3}) {
        EXPECT_FALSE(table.GetMapColliderPair(id)->IsHaveConTask()) << id;
        EXPECT_FALSE(table.GetMapColliderPair(id)->IsHaveConTime()) << id;
    }

    T bad;
    // With the right number of fields the values are parsed, and a piece that is not a number then
    // fails the whole load. A wrong count is forgiven; a wrong number is not.
    EXPECT_FALSE(TableText(4).Row({{T::eMap_ID, "1"}, {T::eMap_Condition, "3*x*2"}}).LoadInto(bad));
}

TEST_F(WorldActivityTablesTest, TipKeysStayTextAndResolveOnRequest) {
    using T = CMapTipsTable;
    T table;
    test::CapturedLog log;
    ASSERT_TRUE(TableText(8)
                    .Row({{T::eMap_ID, "1"}, {T::eMap_ActiveType, "DoneMap|DoneMap"}, {T::eMap_Level, "1002"}})
                    .Row({{T::eMap_ID, "2"}, {T::eMap_FinishType, "Fly"}})
                    .LoadInto(table));
    // This check has to come before the table is saved, since saving is what resolves the stored
    // keys and logs the unknown "Fly".
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());  // keys are not resolved while loading
    EXPECT_EQ(table.GetMapTipsPair(1)->m_strActiveType, "DoneMap");
    EXPECT_EQ(T::GetActiveType(table.GetMapTipsPair(1)->m_strActiveType),
              eMapTips_ActiveTypeScope::eActiveType_DoneMap);
    EXPECT_EQ(T::GetActiveType(table.GetMapTipsPair(2)->m_strActiveType), eMapTips_ActiveTypeScope::eActiveType_None);
    EXPECT_EQ(T::GetFinishType("ExitWuLiang"), eMapTips_FinishTypeScope::eFinishType_ExitWuLiang);
    std::string name, key;
    // The two key sets differ in size: 3 is past the last active type but is still a finish type.
    EXPECT_FALSE(T::GetActiveTypeString(3, name, key));
    EXPECT_TRUE(T::GetFinishTypeString(3, name, key));
    EXPECT_EQ(name, "ExitWuLiang");

    // The unknown finish key is lost.
    EXPECT_EQ(SavedRows(table), (std::vector<std::string>{"1,,DoneMap|DoneMap,1002,,0,,", "2,,,0,,0,,"}));
    EXPECT_TRUE(log.Contains("错误的枚举类型！str=Fly"));
}

// ---- stories ----

TEST_F(WorldActivityTablesTest, StoryRowsAreWrittenBackColumnByColumn) {
    using T = CStoryTable;
    T table;
    ASSERT_TRUE(TableText(11)
                    .Row({{T::eSto_id, "1"},
                          {T::eSto_NPCID, "601"},
                          {T::eSto_Name, "樵夫"},
                          {T::eSto_NameES, "Woodcutter"},
                          {T::eSto_ResID, "7001"},
                          {T::eSto_ShowTextObj, "TRUE"}})
                    .Row({{T::eSto_id, "2"}, {T::eSto_Name, "赌徒"}})
                    .LoadInto(table));
    EXPECT_EQ(table.GetStoryPair(1)->strName(), "樵夫");
    EXPECT_TRUE(table.GetStoryPair(1)->m_bShowTextObj);
    EXPECT_FALSE(table.GetStoryPair(2)->m_bShowTextObj);
    EXPECT_EQ(table.GetStoryPair(3), nullptr);
    // Saving normalizes the cells: "TRUE" comes back as "True", a missing flag as "False", and
    // missing numbers as 0, while missing texts stay empty. A saved file can therefore differ from
    // the one loaded even when no data has changed.
    EXPECT_EQ(SavedRows(table),
              (std::vector<std::string>{"1,601,樵夫,Woodcutter,,,0,7001,,True,", "2,0,赌徒,,,,0,0,,False,"}));

    T twice;
    // Row ids must be unique; a second row with id 1 fails the load instead of replacing the
    // first.
    EXPECT_FALSE(TableText(11).Row({{T::eSto_id, "1"}}).Row({{T::eSto_id, "1"}}).LoadInto(twice));
}

// ---- ranking rewards and arena ----

TEST_F(WorldActivityTablesTest, TheRangeThatHoldsAPlace) {
    struct Case {
        std::vector<std::pair<int32_t, int32_t>> ranges;
        int32_t place;
        int32_t row;  // 0: none
    };
    // An end of 0 makes a row a catch-all: {51, 0} takes place 60, but also 2 and even -3, because
    // its start is not checked. Such a row has to come last, since the first match wins, as place
    // 7 shows when it falls in both {1, 10} and {5, 20}. Without a catch-all, places outside the
    // ranges find no row.
    const std::vector<Case> cases{
        {{{1, 1}, {51, 0}}, 1, 1},         {{{1, 1}, {51, 0}}, 2, 2},         {{{1, 1}, {51, 0}}, 60, 2},
        {{{1, 1}, {51, 0}}, -3, 2},        {{{1, 1}, {2, 3}, {4, 10}}, 3, 2}, {{{1, 1}, {2, 3}, {4, 10}}, 11, 0},
        {{{1, 1}, {2, 3}, {4, 10}}, 0, 0}, {{{1, 10}, {5, 20}}, 7, 1},
    };
    for (const Case& c : cases) {
        CRankRewardTable table;
        TableText text(5);
        // Ids are the positions in the case counted from one, so the id found can be compared
        // directly with the expected row, and 0 is free to mean none.
        for (size_t i = 0; i < c.ranges.size(); ++i)
            text.Row({{0, std::to_string(i + 1)},
                      {1, std::to_string(c.ranges[i].first)},
                      {2, std::to_string(c.ranges[i].second)}});
        ASSERT_TRUE(text.LoadInto(table));
        const CRankRewardPair* found = table.GetRankRewardByRankID(c.place);
        EXPECT_EQ(found ? found->m_nID : 0, c.row) << "place " << c.place;
    }
}

TEST_F(WorldActivityTablesTest, RankRewardEntriesByPositionAndArenaRewards) {
    CRankRewardTable ranks;
    ASSERT_TRUE(TableText(5).Row({{0, "1"}, {3, "1001*5|1002*1|7"}}).LoadInto(ranks));
    const CRankRewardPair& rank = *ranks.GetRankRewardPair(1);
    for (const auto& [index, item, count] :
         std::vector<std::tuple<int32_t, int32_t, int32_t>>{{0, 1001, 5}, {1, 1002, 1}, {2, 0, 0}, {-1, 0, 0}}) {
        // The start values differ from every expected result, which proves that both outputs are
        // written even when the index is out of range.
        int32_t gotItem = -9, gotCount = -9;
        // Index 2 would be the piece "7", but that has no count and was dropped on load, so it is
        // out of range just like -1.
        rank.GetItemInfoByIndex(index, gotItem, gotCount);
        EXPECT_EQ(gotItem, item) << index;
        EXPECT_EQ(gotCount, count) << index;
    }
    CRankRewardTable twice;
    // Reward items are keyed by id, so the same item twice in one cell fails the load; the counts
    // are not added up.
    EXPECT_FALSE(TableText(5).Row({{0, "1"}, {3, "1001*5|1001*1"}}).LoadInto(twice));

    CArenaTable arena;
    ASSERT_TRUE(TableText(12)
                    .Row({{CArenaTable::eAre_ID, "1"}, {CArenaTable::eAre_RankingReward, "1001*2*3|1002*1"}})
                    .Row({{CArenaTable::eAre_ID, "2"}})
                    .LoadInto(arena));
    // Arena rewards need three fields, so "1002*1" is dropped and one reward is left.
    EXPECT_EQ(arena.GetArenaPair(1)->m_lstReward, (std::vector<SReward>{{1001, 2, 3}}));
    EXPECT_TRUE(arena.GetArenaPair(2)->m_lstReward.empty());
}

// ---- altar buffs, prayer, wooden stakes, tower ----

TEST_F(WorldActivityTablesTest, AltarBuffPropertiesLogABadPieceAndBuildTheirText) {
    using T = CAltarBuffTable;
    T table;
    test::CapturedLog log;
    ASSERT_TRUE(TableText(41)
                    .Row({{T::eAlt_ID, "1"}, {T::eAlt_Name, "战意"}, {T::eAlt_AddProLV2, "3*50|x"}})
                    .Row({{T::eAlt_ID, "2"}, {T::eAlt_Name, "神行"}})
                    .Row({{T::eAlt_ID, "3"}, {T::eAlt_Name, "铁壁"}, {T::eAlt_AddProLV2, "3*50|4*20"}})
                    .LoadInto(table));
    // The message joins the row id and the cell text with nothing between them: "ID=13*50|x" is id
    // 1 followed by "3*50|x". The bad piece is logged and skipped, and the good one before it is
    // kept.
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"AltarBuff.CSV ID=13*50|x Error!!!"}));
    EXPECT_EQ(table.GetAltarBuffPair(1)->m_dicAddProLV2.Count(), 1);
    EXPECT_EQ(*table.GetAltarBuffPair(1)->m_dicAddProLV2.Find(3), 50);

    // No row gives an empty text, and a row without properties gives its name and a newline. Both
    // are asked before the string table is registered, so neither case depends on it.
    EXPECT_EQ(table.GetProText(9), "");
    EXPECT_EQ(table.GetProText(2), "神行\n");
    // Property names come from the string table, which GetProText finds through CsvManager. The
    // table has to be registered first, so that GetOrCreateGetCsv can create the instance that is
    // filled here.
    CsvManager::GetInstance().AddCSVCreate(eTable_String, &CStringTable::CreateTable, "csv/String");
    ASSERT_TRUE(TableText(4)
                    .Row({{0, "17"}, {2, "攻击"}})
                    .Row({{0, "18"}, {2, "防御"}})
                    .LoadInto(*CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String)));
    // Property 3 takes its name from string 17 and property 4 from string 18, an offset of 14. The
    // properties follow each other with no separator, and only the buff name ends in a newline.
    EXPECT_EQ(table.GetProText(3), "铁壁\n攻击 +50防御 +20");

    T twice;
    EXPECT_FALSE(TableText(41).Row({{T::eAlt_ID, "1"}, {T::eAlt_AddProLV2, "3*50|3*20"}}).LoadInto(twice));
}

TEST_F(WorldActivityTablesTest, AltarBuffsDrawableOnAMapLayer) {
    using T = CAltarBuffTable;
    T table;
    TableText text(41);
    const std::vector<std::pair<int32_t, int32_t>> ranges{{1, 4}, {4, 4}, {4, 9}, {5, 9}};
    for (size_t i = 0; i < ranges.size(); ++i)
        text.Row({{T::eAlt_ID, std::to_string(i + 1)},
                  {T::eAlt_MinLayer, std::to_string(ranges[i].first)},
                  {T::eAlt_MaxLayer, std::to_string(ranges[i].second)}});
    ASSERT_TRUE(text.LoadInto(table));
    // This has to run before the table is registered below. An empty optional means that the layer
    // could not be found out, which is not the same as a list with no buffs.
    EXPECT_FALSE(table.GetCanRandBuffer(7).has_value());  // no world map table at all

    CsvManager::GetInstance().AddCSVCreate(eTable_WorldMapCfg, &CWorldMapCfgTable::CreateTable, "csv/WorldMapCfg");
    ASSERT_TRUE(TableText(56)
                    .Row({{CWorldMapCfgTable::eWor_MapId, "7"}, {CWorldMapCfgTable::eWor_Layer, "4"}})
                    .LoadInto(*CsvManager::GetInstance().GetOrCreateGetCsv(eTable_WorldMapCfg)));
    // The table exists now but has no row for map 8, and the result is the same empty optional.
    EXPECT_FALSE(table.GetCanRandBuffer(8).has_value());
    const auto buffs = table.GetCanRandBuffer(7);
    ASSERT_TRUE(buffs.has_value());
    std::vector<int32_t> ids;
    for (const auto* buff : *buffs) ids.push_back(buff->m_nID);
    // Map 7 is on layer 4 and both bounds are inclusive: 1 to 4, 4 to 4 and 4 to 9 match, while 5
    // to 9 does not. The buffs keep the order of their rows.
    EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3}));
}

TEST_F(WorldActivityTablesTest, HighestPrayerTierAndStakeLevelOnlyGrow) {
    CWoodenStakeTable stakes;
    // The highest level starts at 0, so an empty table calls level 0 the maximum.
    EXPECT_TRUE(stakes.IsMax(0));
    ASSERT_TRUE(TableText(12).Row({{0, "3"}, {10, "2001*5|2002"}}).Row({{0, "5"}}).Row({{0, "1"}}).LoadInto(stakes));
    // Rows come as 3, 5, 1, so the highest level is a running maximum and not the level of the
    // last row.
    EXPECT_EQ(stakes.m_nMaxLv, 5);
    EXPECT_TRUE(stakes.IsMax(5));
    EXPECT_FALSE(stakes.IsMax(4));
    // A reference into the table's own row, so it may be used only until ClearData drops that row.
    const auto& needs = stakes.GetWoodenStakePair(3)->m_dicLvUpNeed;
    ASSERT_EQ(needs.Count(), 1);
    EXPECT_EQ(*needs.Find(2001), 5);
    EXPECT_EQ(stakes.GetWoodenStakePair(5)->m_dicLvUpNeed.Count(), 0);
    stakes.ClearData();
    EXPECT_EQ(stakes.GetWoodenStakePair(3), nullptr);
    // Clearing removes the rows but not the maximum. Loading a smaller table into the same object
    // would still report 5.
    EXPECT_EQ(stakes.m_nMaxLv, 5);

    CQiFuTable prayers;
    ASSERT_TRUE(TableText(7).Row({{0, "2"}, {3, "0.25"}}).Row({{0, "-1"}}).LoadInto(prayers));
    // A row with id -1 does not lower the highest id, which stays at 2 although that row came
    // first.
    EXPECT_EQ(prayers.m_nMaxQiFuID, 2);
    EXPECT_EQ(prayers.GetQiFuPair(2)->m_fAddLiLian, 0.25f);
}

TEST_F(WorldActivityTablesTest, TowerRewardsAndTheNextGiftLayer) {
    using T = CPaTaTable;
    T table;
    ASSERT_TRUE(TableText(10)
                    .Row({{T::ePaT_ID, "1"}, {T::ePaT_GiftReward, "201*1*1"}})
                    .Row({{T::ePaT_ID, "5"},
                          {T::ePaT_FirstReward, "2001*1"},
                          {T::ePaT_NormalReward, "1001*2*3|bad|1002*1*1"},
                          {T::ePaT_GiftReward, "201*2*1"}})
                    .Row({{T::ePaT_ID, "6"}, {T::ePaT_FirstReward, "2001*1*2"}})
                    .Row({{T::ePaT_ID, "7"}, {T::ePaT_GiftReward, "201*3*2"}})
                    .Row({{T::ePaT_ID, "8"}})
                    .LoadInto(table));
    // A first reward with two fields leaves the default reward in place, while layer 6 with three
    // is stored. In the list of normal rewards the one-field piece "bad" is dropped before
    // anything tries to read it as a number.
    EXPECT_EQ(table.GetPaTaPair(5)->m_pFirstReward, SReward{});
    EXPECT_EQ(table.GetPaTaPair(6)->m_pFirstReward, (SReward{2001, 1, 2}));
    EXPECT_EQ(table.GetPaTaPair(5)->m_lstNormalReward, (std::vector<SReward>{{1001, 2, 3}, {1002, 1, 1}}));

    struct Case {
        int32_t layer, next;  // 0: none
    };
    // The search wants a layer strictly above the given one that has a gift. From 5 it passes over
    // layer 6, which has only a first reward, and lands on 7; from 7 it finds just layer 8, which
    // has no gift, and gives null.
    for (const Case& c : std::vector<Case>{{-1, 0}, {0, 1}, {1, 5}, {5, 7}, {7, 0}})
        EXPECT_EQ(table.GetNextGiftPair(c.layer) ? table.GetNextGiftPair(c.layer)->m_nID : 0, c.next) << c.layer;

    // The walk follows the file: a later row with a smaller layer loses.
    T unsorted;
    ASSERT_TRUE(TableText(10)
                    .Row({{T::ePaT_ID, "9"}, {T::ePaT_GiftReward, "201*1*1"}})
                    .Row({{T::ePaT_ID, "3"}, {T::ePaT_GiftReward, "201*1*1"}})
                    .LoadInto(unsorted));
    // Both layers lie above 2, and 3 would be the nearer one, but row 9 comes first. The result is
    // the next gift layer only if the rows are sorted by layer.
    EXPECT_EQ(unsorted.GetNextGiftPair(2)->m_nID, 9);

    T bad;
    EXPECT_FALSE(TableText(10).Row({{T::ePaT_ID, "1"}, {T::ePaT_NormalReward, "1*x*1"}}).LoadInto(bad));
}

// ---- carts ----

TEST_F(WorldActivityTablesTest, CartRewardScaleForATime) {
    CCartTable table;
    ASSERT_TRUE(TableText(9)
                    .Row({{CCartTable::eCar_ID, "1"}, {CCartTable::eCar_RewardScale, "0*59*100|60*119*80|120*999*50"}})
                    .Row({{CCartTable::eCar_ID, "2"}, {CCartTable::eCar_RewardScale, "10*20*100|5*6|40*50*80"}})
                    .Row({{CCartTable::eCar_ID, "3"}})
                    .LoadInto(table));
    struct Case {
        int32_t cart, time, scale;  // 0: none
    };
    // A time outside the windows still gets a scale: -5 takes the first window and 1200 the last.
    // For cart 2, time 30 lies in the gap between 20 and 40 and gets the later window's 80. Only a
    // cart without windows gives null.
    for (const Case& c : std::vector<Case>{
             {1, 30, 100}, {1, 60, 80}, {1, 500, 50}, {1, 1200, 50}, {1, -5, 100}, {2, 30, 80}, {3, 10, 0}}) {
        const CCartRewardScaleInfo* window = table.GetCartPair(c.cart)->GetRewardScale(c.time);
        EXPECT_EQ(window ? window->m_nScale : 0, c.scale) << c.cart << " at " << c.time;
    }
    EXPECT_EQ(table.GetCartPair(2)->m_lstRewardScale.size(), 2u);
    // The window picked for time 30 does not contain it, so a result from GetRewardScale is no
    // proof that IsInTime holds.
    EXPECT_FALSE(table.GetCartPair(2)->m_lstRewardScale[1].IsInTime(30));
}

TEST_F(WorldActivityTablesTest, CartRewardItemsAndTheHighestQuality) {
    CCartTable table;
    ASSERT_TRUE(TableText(9)
                    .Row({{0, "4"}, {CCartTable::eCar_Reward, "1001*2|0*5|1002*0|1003"}})
                    .Row({{0, "5"}})
                    .Row({{0, "2"}})
                    .LoadInto(table));
    const auto& items = table.GetCartPair(4)->m_dicRewardItem;
    // Zero ids, zero counts and pieces without a count are dropped, which leaves 1001*2 as the
    // only item of the four.
    ASSERT_EQ(items.Count(), 1);
    EXPECT_EQ(*items.Find(1001), 2);
    // The highest quality is the largest row id seen, 5 from ids 4, 5 and 2. It outlives
    // ClearData, just as the highest stake level does.
    EXPECT_EQ(table.GetMaxQuality(), 5);
    table.ClearData();
    EXPECT_EQ(table.GetMaxQuality(), 5);

    // Dropping stops at those cases: an item listed twice, or a count that is not a number, fails
    // the load.
    for (const char* cell : {"1001*2|1001*3", "1001*x"}) {
        CCartTable bad;
        EXPECT_FALSE(TableText(9).Row({{0, "1"}, {CCartTable::eCar_Reward, cell}}).LoadInto(bad)) << cell;
    }
    CCartMapTable points;
    ASSERT_TRUE(TableText(3).Row({{0, "1"}, {1, "10.5"}, {2, "20"}}).LoadInto(points));
    EXPECT_EQ(points.GetCartMapPair(1)->m_fposX, 10.5f);
}

}  // namespace
}  // namespace tolvane
