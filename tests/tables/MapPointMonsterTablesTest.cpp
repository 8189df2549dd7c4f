/*
 * Checks the scene map point, monster and map point tables by loading small CSV texts and by
 * calling methods on rows built by hand. Code that rolls a monster team takes its numbers from a
 * scripted random source: a test queues the draws it expects, makes the call, compares the team
 * and often checks that the queue was used up. Such an expectation pins the number and order of
 * draws as well as the outcome. Bad input is judged by the load result, the captured log and the
 * rows that remain.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "tables/CMapPointTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSceneMapPointTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::TableText;
using enum CSceneMapPointTable::eSceneMapPointCSV_Enum;
using enum CMapPointTable::eMapPointCSV_Enum;
using enum CMonsterTable::eMonsterCSV_Enum;
using Entries = std::vector<std::pair<int32_t, int32_t>>;

// Flattens a team into key and count pairs in iteration order. Because the result is a vector,
// comparisons check which monster comes first as well as the counts.
Entries Of(const MonsterTeam& team) {
    Entries out;
    for (const auto& entry : team) out.emplace_back(entry.Key, entry.Value);
    return out;
}

class MapPointMonsterTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        m_random = std::make_shared<test::ScriptedRandom>();
        platform::SetRandomSource(m_random);
    }
    void TearDown() override { platform::ResetProcessState(); }

    // A scene map point row with a team size range and a monster list.
    static CSceneMapPointPair Row(int32_t nMin, int32_t nMax, std::vector<int32_t> monsters,
                                  std::vector<int32_t> bosses = {}) {
        CSceneMapPointPair row;
        row.m_nMonsterCountMin = nMin;
        row.m_nMonsterCountMax = nMax;
        row.m_lstMonsterID = std::move(monsters);
        row.m_lstBossID = std::move(bosses);
        return row;
    }

    std::shared_ptr<test::ScriptedRandom> m_random;
};

// ---- scene map points and monster teams -----------------------------------

TEST_F(MapPointMonsterTablesTest, LeaderCountsAreSinglePrecisionCeilings) {
    struct Case {
        int32_t size, leaders;
    };
    // The expected leader counts fit the ceiling of 0.6 times the size: size 3 gives 1.8 and so 2
    // leaders, size 4 gives 2.4 and so 3. Size 25 tells float from exact arithmetic, since 25 *
    // 0.6f comes out just above 15 and rounds up to 16, where the exact product would stay at 15.
    for (const Case c :
         {Case{1, 1}, {2, 2}, {3, 2}, {4, 3}, {5, 3}, {6, 4}, {7, 5}, {8, 5}, {9, 6}, {10, 6}, {25, 16}}) {
        const CSceneMapPointPair row = Row(c.size, c.size, {7});
        m_random->ints = {c.size};
        // The size costs one draw even when minimum and maximum are equal, then each member that
        // is not a leader costs one more. For size 7 the queue is 7, 0, 0 and the team is five of
        // 5 and two of 7.
        for (int32_t i = c.leaders; i < c.size; ++i) m_random->ints.push_back(0);
        EXPECT_EQ(Of(row.GetCurMonsterTeam(5, false, false)),
                  c.leaders < c.size ? (Entries{{5, c.leaders}, {7, c.size - c.leaders}}) : (Entries{{5, c.leaders}}))
            << c.size;
        EXPECT_TRUE(m_random->ints.empty()) << c.size;
    }
}

TEST_F(MapPointMonsterTablesTest, TeamRollsDrawTheSizeThenOnePositionPerMember) {
    const CSceneMapPointPair row = Row(3, 3, {7, 8}, {6});
    struct Case {
        const char* what;
        int32_t monster;
        bool boss, tower;
        std::deque<int32_t> draws;
        Entries team;
    };
    // A plain leader fills two of the three places, which leaves one pick. A boss takes one place
    // after the picks, so 3, 0, 1 gives 7, 8 and then 5. The boss flag, the tower flag and
    // membership in the boss list each lead to that form. With monster 0 no place is reserved and
    // all three are picked.
    const Case cases[] = {
        {"leader", 5, false, false, {3, 1}, {{5, 2}, {8, 1}}},
        {"boss flag: the boss comes last", 5, true, false, {3, 0, 1}, {{7, 1}, {8, 1}, {5, 1}}},
        {"tower boss", 5, false, true, {3, 1, 1}, {{8, 2}, {5, 1}}},
        {"a listed boss", 6, false, false, {3, 1, 0}, {{8, 1}, {7, 1}, {6, 1}}},
        {"no leader: the boss flag does nothing", 0, true, false, {3, 1, 0, 1}, {{8, 2}, {7, 1}}},
    };
    for (const Case& c : cases) {
        m_random->ints = c.draws;
        EXPECT_EQ(Of(row.GetCurMonsterTeam(c.monster, c.boss, c.tower)), c.team) << c.what;
        EXPECT_TRUE(m_random->ints.empty()) << c.what;
    }

    // A leader that is in the list again keeps its first place.
    m_random->ints = {3, 0};
    EXPECT_EQ(Of(Row(3, 3, {5, 8}).GetCurMonsterTeam(5, false, false)), (Entries{{5, 3}}));
    // Size 1: the boss alone, or the leader alone.
    m_random->ints = {1};
    EXPECT_EQ(Of(Row(1, 1, {7}).GetCurMonsterTeam(5, true, false)), (Entries{{5, 1}}));
    m_random->ints = {1};
    EXPECT_EQ(Of(Row(1, 1, {7}).GetCurMonsterTeam(5, false, false)), (Entries{{5, 1}}));
    // Bad size columns or no monsters: nothing is drawn.
    for (const CSceneMapPointPair& bad : {Row(0, 3, {7}), Row(3, 2, {7}), Row(1, 0, {7}), Row(1, 3, {})}) {
        // Each of these rows is refused before a draw: a minimum of 0, a maximum below the
        // minimum, or an empty list. A plain leader then yields an empty team, but a boss still
        // stands alone with a count of 1.
        EXPECT_TRUE(bad.GetCurMonsterTeam(5, false, false).Count() == 0);
        EXPECT_EQ(Of(bad.GetCurMonsterTeam(5, true, false)), (Entries{{5, 1}}));
    }
}

TEST_F(MapPointMonsterTablesTest, FillingAGeneratedMap) {
    const std::vector<int32_t> ids{4, 4, 9};
    std::optional<MonsterTeam> team(std::in_place);
    // With true as the last argument each list position is used once. The picked entry leaves the
    // pool, so draws 0, 0, 0 take 4, 4 and 9, and the roll stops at three members although five
    // were asked for. Id 4 comes twice because it is listed twice.
    m_random->ints = {0, 0, 0};
    CSceneMapPointPair::GetConfigTeam(team, &ids, 5, true);
    EXPECT_EQ(Of(*team), (Entries{{4, 2}, {9, 1}}));
    EXPECT_TRUE(m_random->ints.empty());

    team.emplace();
    // With false the positions stay available, so all five members are drawn: 2, 2, 0, 1, 2 reads
    // 9, 9, 4, 4, 9. Entry 9 stands first because it was picked first.
    m_random->ints = {2, 2, 0, 1, 2};
    CSceneMapPointPair::GetConfigTeam(team, &ids, 5, false);
    EXPECT_EQ(Of(*team), (Entries{{9, 3}, {4, 2}}));

    std::optional<MonsterTeam> none;
    // GetConfigTeam does not create a missing team, while InsertConfigTeam below does and puts the
    // entry into it.
    CSceneMapPointPair::GetConfigTeam(none, &ids, 5, false);
    EXPECT_FALSE(none.has_value());
    CSceneMapPointPair::GetConfigTeam(team, nullptr, 5, false);
    CSceneMapPointPair::GetConfigTeam(team, &ids, 0, false);
    CSceneMapPointPair::InsertConfigTeam(none, 3, 2);
    EXPECT_EQ(Of(*none), (Entries{{3, 2}}));

    // One monster from a fresh deck (shuffled with one draw per card), then
    // the size.
    CSceneMapPointPair row = Row(2, 4, {11, 12});
    m_random->ints = {1, 1, 4};
    int32_t monster = 0, number = 0;
    EXPECT_TRUE(row.CreateMonsterIDAndNum(monster, number));
    EXPECT_EQ(monster, 12);
    EXPECT_EQ(number, 4);
    monster = number = -1;
    EXPECT_FALSE(Row(2, 4, {}).CreateMonsterIDAndNum(monster, number));
    EXPECT_EQ(monster, -1);
}

TEST_F(MapPointMonsterTablesTest, IdListsKeepPositiveIdsAndRefuseEmptyPieces) {
    CSceneMapPointTable table;
    // Ids of 0 or below are dropped without an error, but repeats and order stay: 101|0|102|101
    // becomes 101, 102, 101. A space before a number is accepted, and an empty cell, here the
    // altar list, gives an empty list.
    ASSERT_TRUE(TableText(48)
                    .Row({{eSce_ID, "1"},
                          {eSce_MonsterIDs, "101|0|102|101"},
                          {eSce_NPCIDs, "5| 6"},
                          {eSce_BossIDs, "-3|0|2"},
                          {eSce_HideMapIDs, "31"}})
                    .LoadInto(table));
    const CSceneMapPointPair& row = *table.GetSceneMapPointPair(1);
    EXPECT_EQ(row.m_lstMonsterID, (std::vector<int32_t>{101, 102, 101}));
    EXPECT_EQ(row.m_lstNpcID, (std::vector<int32_t>{5, 6}));
    EXPECT_EQ(row.m_lstBossID, std::vector<int32_t>{2});
    EXPECT_TRUE(row.m_lstAltarID.empty());
    EXPECT_TRUE(row.IsBoss(2));
    EXPECT_FALSE(row.IsBoss(0));
    EXPECT_TRUE(row.IsHaveHideMapID(31));
    EXPECT_FALSE(row.IsHaveHideMapID(32));

    for (const char* bad : {"5|", "|5", "5||6", "5|x"}) {
        CSceneMapPointTable failing;
        test::CapturedLog log;
        EXPECT_FALSE(TableText(48).Row({{eSce_ID, "1"}, {eSce_AltarIDs, bad}}).LoadInto(failing)) << bad;
        EXPECT_EQ(log.Texts(LogLevel::Error).size(), 1u) << bad;
    }
}

TEST_F(MapPointMonsterTablesTest, AFailingListLeavesTheListsParsedBeforeIt) {
    CSceneMapPointTable table;
    // The materials (column 9) are parsed before the NPCs (column 6); the
    // failing list keeps the ids before its bad piece.
    EXPECT_FALSE(TableText(48)
                     .Row({{eSce_ID, "1"}, {eSce_MonsterIDs, "3"}})
                     .Row({{eSce_ID, "2"},
                           {eSce_MonsterIDs, "7"},
                           {eSce_NPCIDs, "8"},
                           {eSce_MaterialIDs, "9|x"},
                           {eSce_BossIDs, "4"}})
                     .Row({{eSce_ID, "3"}})
                     .LoadInto(table));
    ASSERT_EQ(table.GetList().size(), 2u);
    const CSceneMapPointPair* row = table.GetSceneMapPointPair(2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_lstMonsterID, std::vector<int32_t>{7});
    EXPECT_EQ(row->m_lstMaterialID, std::vector<int32_t>{9});
    EXPECT_TRUE(row->m_lstNpcID.empty());
    EXPECT_TRUE(row->m_lstBossID.empty());
    EXPECT_EQ(table.GetSceneMapPointPair(3), nullptr);
}

TEST_F(MapPointMonsterTablesTest, TheSceneMapPointWriterPutsTheTextsBack) {
    CSceneMapPointTable table;
    ASSERT_TRUE(
        TableText(48).Row({{eSce_ID, "4"}, {eSce_MonsterIDs, "1|0|2"}, {eSce_IsRefMarket, "true"}}).LoadInto(table));
    const std::string saved = test::SavedText(table);
    // The writer puts out the cell's text, not the parsed list, so the 0 that parsing dropped
    // returns in 1|0|2. The flag does change: true is written as True.
    EXPECT_NE(saved.find("\n4,0,1|0|2,0,"), std::string::npos) << saved;
    EXPECT_NE(saved.find(",True,"), std::string::npos) << saved;
}

// ---- monster table ---------------------------------------------------------

TEST_F(MapPointMonsterTablesTest, SkillListsKeepEveryNumberAndCopiesShareThem) {
    CMonsterTable table;
    ASSERT_TRUE(TableText(40)
                    .Row({{eMon_ID, "1"},
                          {eMon_Name, "山贼"},
                          {eMon_SkillID, "1001|1002|0"},
                          {eMon_SkillLv, "3|2"},
                          {eMon_Speed, "1.5"},
                          {eMon_AA, "备注"}})
                    .LoadInto(table));
    const CMonsterPair& row = *table.GetMonsterPair(1);
    // Unlike the scene map point lists, a skill list keeps 0. GetSkillID and GetSkillLv also
    // return 0 for an index outside the list, so a 0 can be a stored value (index 2 of the ids) or
    // a missing one (index 3).
    EXPECT_EQ(*row.m_lstSkillID, (std::vector<int32_t>{1001, 1002, 0}));
    EXPECT_EQ(row.GetSkillLv(1), 2);
    EXPECT_EQ(row.GetSkillLv(2), 0);
    EXPECT_EQ(row.GetSkillID(2), 0);
    EXPECT_EQ(row.GetSkillID(3), 0);
    EXPECT_EQ(row.GetSkillID(-1), 0);
    EXPECT_FLOAT_EQ(row.GetSkillCDTime(), 1.5f);

    auto copy = row.ToCopy();
    copy->m_strName = "擂台对手";
    EXPECT_EQ(row.m_strName, "山贼");
    // The skill lists are held by pointer and these lines compare the pointers: copy and original
    // share the lists, so a change made through one would show in the other. The raw texts are not
    // carried over.
    EXPECT_EQ(copy->m_lstSkillID, row.m_lstSkillID);
    EXPECT_EQ(copy->m_lstSkillLv, row.m_lstSkillLv);
    EXPECT_FLOAT_EQ(copy->m_fSpeed, 1.5f);
    EXPECT_TRUE(copy->m_strSkillID.empty());
    EXPECT_TRUE(copy->m_strAA.empty());

    m_random->ints = {0, 0};
    EXPECT_EQ(table.RandomGetMonsterPair(), &row);
    CMonsterTable empty;
    ASSERT_TRUE(TableText(40).LoadInto(empty));
    EXPECT_EQ(empty.RandomGetMonsterPair(), nullptr);
}

TEST_F(MapPointMonsterTablesTest, AFailingSkillTextKeepsTheRowInEveryList) {
    CMonsterTable table;
    EXPECT_FALSE(TableText(40)
                     .Row({{eMon_ID, "1"}})
                     .Row({{eMon_ID, "2"}, {eMon_SkillID, "7|8|"}, {eMon_SkillLv, "1"}})
                     .LoadInto(table));
    // The row enters both lists before its skills are parsed. 7|8| breaks on the empty last piece,
    // so 7 and 8 stay, and the level list, which is parsed later, is present but empty.
    const CMonsterPair* failed = table.GetMonsterPair(2);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(*failed->m_lstSkillID, (std::vector<int32_t>{7, 8}));
    EXPECT_TRUE(failed->m_lstSkillLv->empty());
    EXPECT_EQ(table.GetMonsterList().size(), 2u);

    CMonsterTable repeated;
    EXPECT_FALSE(TableText(40).Row({{eMon_ID, "1"}}).Row({{eMon_ID, "1"}}).LoadInto(repeated));
    EXPECT_EQ(repeated.GetList().size(), 2u);
    EXPECT_EQ(repeated.GetMonsterList().size(), 1u);

    // The rows by key in load order, drawn by position.
    CMonsterTable three;
    ASSERT_TRUE(TableText(40).Row({{eMon_ID, "9"}}).Row({{eMon_ID, "4"}}).Row({{eMon_ID, "6"}}).LoadInto(three));
    m_random->ints = {1, 2};
    EXPECT_EQ(three.RandomGetMonsterPair()->m_nID, 4);
    EXPECT_EQ(three.RandomGetMonsterPair()->m_nID, 6);
    three.ClearData();
    EXPECT_TRUE(three.GetMonsterList().empty());
}

TEST_F(MapPointMonsterTablesTest, AnimationSuffixByWeaponKind) {
    struct Case {
        const char* action;
        int32_t kind;
        bool inBattle, comb;
        const char* suffix;
    };
    // The action warn has its own suffixes and ignores both flags: kinds 2 and 3 give _weapons
    // whether in battle or not. The other actions need inBattle. comb changes attack but not
    // attacked, and kind 3 then gets _comb with no weapon part. An unlisted action such as move,
    // or an unlisted kind such as 9, gives an empty suffix.
    const Case cases[] = {
        {"warn", 3, false, false, "_weapons"},    {"warn", 2, true, true, "_weapons"},
        {"warn", 5, false, false, "_weaponl"},    {"warn", 1, true, false, ""},
        {"attack", 1, true, false, ""},           {"stand", 1, true, false, "_glove"},
        {"attack", 2, true, true, "_knife_comb"}, {"attack", 3, true, true, "_comb"},
        {"miss", 4, true, false, "_sword"},       {"specialblock", 6, true, false, "_whip"},
        {"attacked", 5, true, true, "_stick"},    {"move", 2, true, false, ""},
        {"attack", 2, false, true, ""},           {"stand", 9, true, false, ""},
    };
    for (const Case& c : cases) {
        CMonsterPair row;
        row.m_nWeaponKind = c.kind;
        test::CapturedLog log;
        EXPECT_EQ(row.GetWeaponTypeAction(c.action, c.inBattle, c.comb), c.suffix) << c.action << " " << c.kind;
        const bool logged = c.inBattle && c.comb && std::string(c.action) == "attack";
        EXPECT_EQ(log.Contains(std::string("动作连击:") + c.suffix), logged) << c.action << " " << c.kind;
    }
}

// ---- map point table -------------------------------------------------------

TEST_F(MapPointMonsterTablesTest, PointIndexesByNpcStationAndFlyMap) {
    CMapPointTable table;
    test::CapturedLog log;
    ASSERT_TRUE(TableText(16)
                    .Row({{eMap_ID, "7"},
                          {eMap_MatchType, "NPC|对话"},
                          {eMap_NpcID, "501"},
                          {eMap_StationID, "0"},
                          {eMap_FlyMapID, "4"}})
                    .Row({{eMap_ID, "8"}, {eMap_MatchType, "Monster"}, {eMap_NpcID, "10"}, {eMap_FlyMapID, "4"}})
                    .Row({{eMap_ID, "9"}, {eMap_MatchType, "NPC"}, {eMap_NpcID, "501"}, {eMap_StationID, "3"}})
                    .Row({{eMap_ID, "10"}, {eMap_MatchType, "npc"}, {eMap_NpcID, "502"}})
                    .Row({{eMap_ID, "11"}, {eMap_MatchType, "BOSS|首领"}})
                    .LoadInto(table));
    // Neither error fails the load. Point 9 repeats NPC 501, so the earlier point 7 keeps the NPC
    // index entry. Match type keys are case-sensitive, so npc is unknown and point 10 gets no
    // entry for NPC 502.
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"重复的NpcID:501  ID:9", "错误的枚举类型！str=npc"}));
    EXPECT_EQ(table.GetPair(7)->m_strMatchType, "NPC");
    EXPECT_EQ(CMapPointTable::GetMatchType("Monster"), eMatchType_Monster);
    EXPECT_EQ(CMapPointTable::GetMatchType(""), eMatchType_None);
    EXPECT_EQ(table.GetMapPointPairByNpcID(501)->m_nID, 7);
    EXPECT_EQ(table.GetMapPointPairByNpcID(502), nullptr);
    EXPECT_EQ(table.GetTaskNpcList(), (std::vector<int32_t>{7, 9}));
    EXPECT_EQ(table.GetPointStation(0), nullptr);
    ASSERT_NE(table.GetPointStation(3), nullptr);
    EXPECT_EQ(table.GetPointStation(3)->front()->m_nID, 9);
    EXPECT_EQ(*table.GetEnterMonsterList(4), std::vector<int32_t>{8});
    EXPECT_EQ(*table.GetEnterNpcList(4), std::vector<int32_t>{7});
    // An empty list and null are different answers: id 0 gives an empty list, while id 5, which no
    // row names, gives null. In the next table no row names a fly map, and there even id 5 gives
    // an empty list.
    EXPECT_TRUE(table.GetEnterMonsterList(0)->empty());
    EXPECT_EQ(table.GetEnterMonsterList(5), nullptr);

    CMapPointTable noFlyMaps;
    ASSERT_TRUE(TableText(16).Row({{eMap_ID, "1"}, {eMap_MatchType, "Monster"}}).LoadInto(noFlyMaps));
    ASSERT_NE(noFlyMaps.GetEnterMonsterList(5), nullptr);
    EXPECT_TRUE(noFlyMaps.GetEnterMonsterList(5)->empty());

    std::string name = "kept", key = "kept";
    EXPECT_TRUE(CMapPointTable::GetMatchTypeString(eMatchType_NPC, name, key));
    EXPECT_EQ(name, "NPC");
    EXPECT_EQ(key, "NPC");
    for (int32_t type : {0, 11, 24}) EXPECT_FALSE(CMapPointTable::GetMatchTypeString(type, name, key)) << type;

    const std::string saved = test::SavedText(table);
    // The type is written from its key and listed name, so BOSS|首领 returns as BOSS|BOSS. The
    // unknown npc of point 10 is written as an empty cell.
    EXPECT_NE(saved.find("\n11,,0,0,0,0,0,BOSS|BOSS,"), std::string::npos) << saved;
    EXPECT_NE(saved.find("\n10,,0,0,0,0,0,,502,"), std::string::npos) << saved;
}

TEST_F(MapPointMonsterTablesTest, ReplacingARowKeepsTheIndexesValid) {
    CMapPointTable table;
    ASSERT_TRUE(TableText(16)
                    .Row({{eMap_ID, "7"}, {eMap_MatchType, "NPC"}, {eMap_NpcID, "501"}, {eMap_Name, "旧"}})
                    .LoadInto(table));
    auto replacement = std::make_unique<CMapPointPair>();
    replacement->m_nID = 7;
    replacement->m_strName = "新";
    CMapPointPair* added = replacement.get();
    // The result is false although the row was put in place: key 7 now finds the new row and the
    // list has not grown. A null argument returns false as well.
    EXPECT_FALSE(table.ChangePair(std::move(replacement)));
    EXPECT_EQ(table.GetMapPointPair(7), added);
    EXPECT_EQ(table.GetList().size(), 1u);
    // The index still names the row it was built from, which stays alive.
    EXPECT_EQ(table.GetMapPointPairByNpcID(501)->m_strName, "旧");
    EXPECT_FALSE(table.ChangePair(nullptr));
}

TEST_F(MapPointMonsterTablesTest, OnlyIdsPackTheMapAndTheOffsetIndex) {
    // The map id fills the upper 16 bits, and the lower 16 hold the index plus an offset by type.
    // For map 12 that is 12 * 65536 = 786432, plus 20000 for monsters, plus 5, which makes 806437.
    // Pick items use an offset of 30000.
    EXPECT_EQ(CMapPointTable::MakeOnlyID(12, 5, eMatchType_Monster), 806437u);
    struct Case {
        uint32_t map, index;
        eMapPoint_MatchType type;
    };
    for (const Case c : {Case{12, 5, eMatchType_Monster},
                         {3, 42, eMatchType_Stronghold},
                         {7, 9999, eMatchType_PickItem},
                         {1, 17, eMatchType_NPC}}) {
        // ParseOnlyID is not told the type and has to take the offset off by itself. A pick item
        // with index 9999 gives a lower half of 39999, which still fits in 16 bits.
        uint16_t map = 0, index = 0;
        CMapPointTable::ParseOnlyID(CMapPointTable::MakeOnlyID(c.map, c.index, c.type), map, index);
        EXPECT_EQ(map, c.map);
        EXPECT_EQ(index, c.index);
    }
    EXPECT_EQ(CMapPointTable::MakeOnlyID(1, 2, eMatchType_PickItem), (1u << 16) | 30002u);
    const CSortPosElementComparer comparer;
    EXPECT_LT(comparer.Compare({1, 3, 0}, {2, 8, 0}), 0);
}

}  // namespace
}  // namespace tolvane
