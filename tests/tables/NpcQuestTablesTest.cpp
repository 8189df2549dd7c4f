/*
 * Checks the NPC, NPC operation, requirement and quest tables, mostly by loading texts into the
 * tables that the CSV registry holds. That matters because answers cross tables: NPC tasks and
 * texts read the operation and string tables, requirement texts take names from monsters and
 * items, and quest lists by type read the requirements. A test therefore loads the tables it
 * depends on before it asks. Malformed cells are the other theme: some pieces are skipped, some
 * end the row, some end the load, and the captured log shows which are reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/CsvManager.h"
#include "platform/ProcessState.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CQuestTable.h"
#include "tables/CRequirementTable.h"
#include "tables/CStringTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using test::TableText;
using enum CNpcTable::eNpcCSV_Enum;
using enum CNpcOperateTable::eNpcOperateCSV_Enum;
using enum CQuestTable::eQuestCSV_Enum;
using enum CRequirementTable::eRequirementCSV_Enum;
using RT = eRequirement_TypeScope;

// Null gives an empty vector, so this helper cannot tell a missing list from an empty one; tests
// that care compare the pointer with nullptr instead.
std::vector<int32_t> Ids(const CQuestTable::RowList* rows) {
    std::vector<int32_t> out;
    if (rows)
        for (const CQuestPair* row : *rows) out.push_back(row->m_nID);
    return out;
}

class NpcQuestTablesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        // Registered below asks the registry for tables by id, so they are registered after the
        // reset and before the test body runs.
        AllTableDefines::RegisteAllTables();
    }
    void TearDown() override { platform::ResetProcessState(); }

    // The table the registry holds under the id, loaded from the text, so
    // that the lookups across tables find it; the load's result in `loaded`.
    template <class T>
    static T& Registered(const TableText& text, bool expectLoaded = true) {
        // The cast also checks that the table created for kTableId really is a T. expectLoaded is
        // the result the load must give; a test that wants a failed load passes false and can
        // still look at the rows that stayed.
        auto* table = dynamic_cast<T*>(CsvManager::GetInstance().GetOrCreateGetCsv(T::kTableId));
        EXPECT_NE(table, nullptr);
        EXPECT_EQ(text.LoadInto(*table), expectLoaded);
        return *table;
    }
};

// ---- NPC table ---------------------------------------------------------------

TEST_F(NpcQuestTablesTest, NpcExchangeTextsFillAsFarAsTheyAreWellFormed) {
    struct Case {
        const char* text;
        bool record;
        CNpcExchangeItemInfo want;
    };
    // The form is type:source*count#target*count. Without the type and colon there is no record at
    // all. Without # only the type is kept, even though 2001*5 is complete in itself; with # but
    // no target count the source is filled and the target stays 0. None of these texts fails the
    // load.
    const Case cases[] = {
        {"3:2001*5#2002*1", true, {3, 2001, 5, 2002, 1}},
        {"3:2001*5", true, {3, 0, 0, 0, 0}},
        {"3:2001*5#2002", true, {3, 2001, 5, 0, 0}},  // the source only
        {"2001*5#2002*1", false, {}},
        {"", false, {}},
    };
    TableText text(25);
    int32_t id = 1;
    for (const Case& c : cases) text.Row({{eNPC_ID, std::to_string(id++)}, {eNPC_ExchangItem, c.text}});
    const auto& table = Registered<CNpcTable>(text);
    id = 1;
    for (const Case& c : cases) {
        const CNpcExchangeItemInfo* info = table.GetNpcPair(id++)->GetNpcExchangeItem();
        ASSERT_EQ(info != nullptr, c.record) << c.text;
        if (!info) continue;
        EXPECT_EQ(info->m_nNpcType, c.want.m_nNpcType) << c.text;
        EXPECT_EQ(info->m_nSrcItemID, c.want.m_nSrcItemID) << c.text;
        EXPECT_EQ(info->m_nSrcCount, c.want.m_nSrcCount) << c.text;
        EXPECT_EQ(info->m_nTargetItemID, c.want.m_nTargetItemID) << c.text;
        EXPECT_EQ(info->m_nTargetCount, c.want.m_nTargetCount) << c.text;
    }
}

TEST_F(NpcQuestTablesTest, NpcRowsParseShopIconOperationsAndBuildings) {
    const auto& table = Registered<CNpcTable>(TableText(25)
                                                  .Row({{eNPC_ID, "601"},
                                                        {eNPC_Icon, "head01*big"},
                                                        {eNPC_ShopInfo, "1001*2*300|1002*1"},
                                                        {eNPC_BindTaskID, "3|0|-1"},
                                                        {eNPC_Operate, "1|2"},
                                                        {eNPC_LiveSkillEx, "7"},
                                                        {eNPC_BindBuildID, "4"}})
                                                  .Row({{eNPC_ID, "602"}, {eNPC_BindBuildID, "0"}})
                                                  .Row({{eNPC_ID, "603"}, {eNPC_BindBuildID, "4"}}));
    const CNpcPair& npc = *table.GetNpcPair(601);
    // The icon keeps the text before the star. Of the shop goods, 1002*1 has no price and is
    // skipped, so only item 1001 can be found.
    EXPECT_EQ(npc.m_strIcon, "head01");
    ASSERT_EQ(npc.m_lstShopInfo.size(), 1u);
    EXPECT_EQ(npc.GetNpcShopByID(1001)->m_nPrice, 300);
    EXPECT_EQ(npc.GetNpcShopByID(1002), nullptr);
    EXPECT_EQ(npc.m_lstBindTaskID, (std::vector<int32_t>{3, 0, -1}));
    ASSERT_EQ(npc.m_lstOpeID.size(), 2u);
    EXPECT_EQ(npc.m_lstOpeID[1].m_nID, 2);
    EXPECT_EQ(npc.m_lstOpeID[1].m_eType, eEventType_Operate);
    auto skills = npc.GetLiveSkillEx();
    skills.push_back(9);
    EXPECT_EQ(npc.m_lstLiveSkillEx, (std::vector<int32_t>{7}));
    ASSERT_NE(table.GetBuildNpc(), nullptr);
    // Each building maps to its NPCs in load order. NPC 602 is absent because building 0 counts as
    // none.
    EXPECT_EQ(*table.GetBuildNpc(), (std::map<int32_t, std::vector<int32_t>>{{4, {601, 603}}}));
    EXPECT_FALSE(npc.IsTaskNpc());
    EXPECT_FALSE(npc.IsSoloArena());
}

TEST_F(NpcQuestTablesTest, NpcSectTaskAndGamblingText) {
    Registered<CNpcOperateTable>(TableText(27)
                                     .Row({{eOpe_ID, "1"}, {eOpe_OperateType, "Ask"}})
                                     .Row({{eOpe_ID, "2"}, {eOpe_OperateType, "TaskSects"}}));
    Registered<CStringTable>(TableText(4).Row({{0, "259"}, {2, "押上装备{0}件"}}));
    const auto& table = Registered<CNpcTable>(
        TableText(25)
            .Row({{eNPC_ID, "1"}, {eNPC_Operate, "0|1|2"}, {eNPC_NeedType, "Equip|装备"}, {eNPC_NeedInfo, "3"}})
            .Row({{eNPC_ID, "2"}, {eNPC_Operate, "1"}})
            .Row({{eNPC_ID, "3"}, {eNPC_NeedType, "Skill"}}));
    // The NPC row stores operation ids, and their types come from the operation table. NPC 1 lists
    // 0, 1 and 2, of which 2 is the TaskSects one; NPC 2 lists just the Ask operation.
    EXPECT_TRUE(table.GetNpcPair(1)->IsHaveSectsTask());
    EXPECT_FALSE(table.GetNpcPair(2)->IsHaveSectsTask());
    // The text is string 259 with {0} replaced by the need info, 3. A missing need type gives an
    // empty text silently. The unlisted Skill gives an empty text and an error, which comes from
    // the lookup itself, since capturing starts after the load.
    EXPECT_EQ(table.GetNpcPair(1)->GetNPCDuBoShow(), "押上装备3件");
    test::CapturedLog log;
    EXPECT_EQ(table.GetNpcPair(2)->GetNPCDuBoShow(), "");
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    EXPECT_EQ(table.GetNpcPair(3)->GetNPCDuBoShow(), "");
    EXPECT_TRUE(log.Contains("错误的枚举类型！str=Skill"));
}

TEST_F(NpcQuestTablesTest, NpcBadNumberEndsTheLoadKeepingEarlierRows) {
    // The empty piece in 1||2 fails the number parse and ends the load: row 1 stays and row 3 is
    // not in the table.
    const auto& table = Registered<CNpcTable>(
        TableText(25).Row({{eNPC_ID, "1"}}).Row({{eNPC_ID, "2"}, {eNPC_Operate, "1||2"}}).Row({{eNPC_ID, "3"}}), false);
    EXPECT_NE(table.GetNpcPair(1), nullptr);
    EXPECT_EQ(table.GetNpcPair(3), nullptr);
}

// ---- NPC operation table -------------------------------------------------------

TEST_F(NpcQuestTablesTest, BoxGoodsNeedTwoPartsOtherGoodsThree) {
    test::CapturedLog log;
    const auto& table = Registered<CNpcOperateTable>(
        TableText(27)
            .Row({{eOpe_ID, "7"}, {eOpe_OperateType, "Box|宝箱"}, {eOpe_ShopInfo, "3001*2|3002*1*50"}})
            .Row({{eOpe_ID, "8"}, {eOpe_OperateType, "Shop"}, {eOpe_ShopInfo, "3001*2|3002*1*50"}}));
    // The operation type decides the form of the goods. The same cell yields item 3001 with price
    // 0 for the box and item 3002 at 50 for the shop. Each drops the piece in the other form, but
    // only the box reports it.
    const auto& box = table.GetNpcOperatePair(7)->m_lstShopInfo;
    ASSERT_EQ(box.size(), 1u);
    EXPECT_EQ((std::vector<int32_t>{box[0].m_nItemID, box[0].m_nCount, box[0].m_nPrice}),
              (std::vector<int32_t>{3001, 2, 0}));
    const auto& shop = table.GetNpcOperatePair(8)->m_lstShopInfo;
    ASSERT_EQ(shop.size(), 1u);
    EXPECT_EQ((std::vector<int32_t>{shop[0].m_nItemID, shop[0].m_nCount, shop[0].m_nPrice}),
              (std::vector<int32_t>{3002, 1, 50}));
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"NpcOperate.csv ID：7ShopInfo 格式错误，应该为itemID*count|ItemID*count"}));
}

TEST_F(NpcQuestTablesTest, AMalformedConditionEndsTheRowsParsingEarly) {
    test::CapturedLog log;
    const auto& table = Registered<CNpcOperateTable>(TableText(27).Row(
        {{eOpe_ID, "1"}, {eOpe_OpeCondition, "1*100*2|3*7"}, {eOpe_LiveSkillEx, "4|5"}, {eOpe_RemoveItem, "5001*3"}}));
    const CNpcOperatePair& row = *table.GetNpcOperatePair(1);
    // The first condition, 1*100*2, is kept; 3*7 has two parts instead of three, is logged, and
    // stops the parsing of this row. The cells handled later stay empty even though they are well
    // formed, while the load itself still succeeds.
    ASSERT_EQ(row.m_lstOpeCondition.size(), 1u);
    EXPECT_EQ(row.m_lstOpeCondition[0].m_nConType, 1);
    EXPECT_EQ(row.m_lstOpeCondition[0].m_nID, 100);
    EXPECT_EQ(row.m_lstOpeCondition[0].m_nState, 2);
    EXPECT_TRUE(row.m_lstLiveSkillEx.empty());
    EXPECT_EQ(row.m_dicRemoveItem.Count(), 0);
    EXPECT_EQ(log.Texts(LogLevel::Error),
              (std::vector<std::string>{"NpcOperate.csv 条件激活格式错误，请检查1*100*2|3*7"}));
}

TEST_F(NpcQuestTablesTest, NeededItemsPositionsAndStations) {
    const auto& table = Registered<CNpcOperateTable>(
        TableText(27)
            .Row({{eOpe_ID, "1"}, {eOpe_RemoveItem, "5001*3|5002"}, {eOpe_MapPos, "1.5|0|-2"}})
            .Row({{eOpe_ID, "2"}, {eOpe_MapPos, "1.5|0"}})
            .Row({{eOpe_ID, "3"}, {eOpe_OperateType, "Station"}, {eOpe_StationID, "9"}, {eOpe_TaskID, "0"}})
            .Row({{eOpe_ID, "4"}, {eOpe_OperateType, "Station"}, {eOpe_StationID, "9"}, {eOpe_TaskID, "5"}})
            .Row({{eOpe_ID, "5"}, {eOpe_OperateType, "Station"}, {eOpe_StationID, "9"}, {eOpe_TaskID, "6"}}));
    const CNpcOperatePair& one = *table.GetNpcOperatePair(1);
    // 5002 has no count and is left out without failing the load.
    EXPECT_EQ(one.m_dicRemoveItem.Count(), 1);
    EXPECT_EQ(*one.m_dicRemoveItem.Find(5001), 3);
    EXPECT_EQ((std::vector<float>{one.m_vecMapPos_x, one.m_vecMapPos_y, one.m_vecMapPos_z}),
              (std::vector<float>{1.5f, 0, -2}));
    const CNpcOperatePair& two = *table.GetNpcOperatePair(2);
    // A position needs all three parts. With two, no coordinate is set, not even the 1.5.
    EXPECT_EQ((std::vector<float>{two.m_vecMapPos_x, two.m_vecMapPos_y, two.m_vecMapPos_z}),
              (std::vector<float>{0, 0, 0}));
    ASSERT_NE(table.GetStationNpcOpePair(9), nullptr);
    // Station 9 has three operations. Row 3 is passed over because its task id is 0, and of the
    // other two the first loaded, row 4, is kept.
    EXPECT_EQ(table.GetStationNpcOpePair(9)->m_nID, 4);
    EXPECT_EQ(table.GetStationNpcOpePair(8), nullptr);

    CNpcOperateTable repeated;
    // A repeated item id, unlike a missing count, ends the load, so row 12 is not in the table.
    EXPECT_FALSE(TableText(27)
                     .Row({{eOpe_ID, "11"}, {eOpe_RemoveItem, "5001*3|5001*1"}})
                     .Row({{eOpe_ID, "12"}})
                     .LoadInto(repeated));
    EXPECT_EQ(repeated.GetNpcOperatePair(12), nullptr);
}

TEST_F(NpcQuestTablesTest, OperateTypeKeys) {
    Registered<CNpcOperateTable>(TableText(27));
    EXPECT_EQ(CNpcOperateTable::GetOperateType("TaskSects"), CNpcOperateTable::eOperateType_TaskSects);
    EXPECT_EQ(CNpcOperateTable::GetOperateType("SecretShop"), 53);
    test::CapturedLog log;
    // Keys are case-sensitive: the lowercase form returns 0 and logs an error instead of matching
    // TaskSects.
    EXPECT_EQ(CNpcOperateTable::GetOperateType("tasksects"), 0);
    EXPECT_TRUE(log.Contains("错误的枚举类型！str=tasksects"));
    std::string name, key;
    EXPECT_TRUE(CNpcOperateTable::GetOperateTypeString(11, name, key));
    EXPECT_EQ(name, "TaskSects");
    EXPECT_EQ(key, "TaskSects");
    EXPECT_FALSE(CNpcOperateTable::GetOperateTypeString(54, name, key));
}

// ---- requirement table -----------------------------------------------------------

TEST_F(NpcQuestTablesTest, RequirementTypesAreRegisteredOutOfValueOrder) {
    const auto& table =
        Registered<CRequirementTable>(TableText(8)
                                          .Row({{eReq_ID, "1"}, {eReq_Type, "Monster|打怪"}, {eReq_Area, "1.5*2*3"}})
                                          .Row({{eReq_ID, "2"}, {eReq_Type, ""}, {eReq_Area, "1*2"}}));
    EXPECT_EQ(table.GetRequirementPair(1)->m_strType, "Monster");
    EXPECT_EQ(table.GetRequirementPair(1)->nAreaX, 1.5f);
    EXPECT_EQ(table.GetRequirementPair(1)->nRadius, 3.0f);
    // 1*2 lacks the radius, so the x value stays 0 rather than becoming 1.
    EXPECT_EQ(table.GetRequirementPair(2)->nAreaX, 0.0f);
    test::CapturedLog log;
    EXPECT_EQ(CRequirementTable::GetType(table.GetRequirementPair(2)->m_strType), RT::eType_None);
    EXPECT_TRUE(log.Texts().empty());
    std::string name = "keep", key = "keep";
    // Values without a name return false and leave both strings as they were, which the preset
    // text shows.
    for (const int32_t bad : {0, 23, -1}) EXPECT_FALSE(CRequirementTable::GetTypeString(bad, name, key)) << bad;
    EXPECT_EQ(name, "keep");
    EXPECT_TRUE(CRequirementTable::GetTypeString(19, name, key));
    EXPECT_EQ(name, "Station");
    EXPECT_EQ(key, "Station");
    // The registration order, not the value order: Find and Station stand
    // before the fight levels.
    std::vector<int32_t> order;
    for (const auto& entry : CRequirementTable::TypeKeys().Dictionary()) order.push_back(entry.Value);
    EXPECT_EQ(order,
              (std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 19, 12, 13, 15, 16, 17, 18, 20, 21, 22}));
}

TEST_F(NpcQuestTablesTest, RequirementTextsAndHandOver) {
    Registered<CMonsterTable>(
        TableText(40).Row({{CMonsterTable::eMon_ID, "5001"}, {CMonsterTable::eMon_Name, "山贼"}}));
    Registered<CItemTable>(TableText(50).Row({{CItemTable::eIte_ID, "2001"}, {CItemTable::eIte_Name, "青钢刀"}}));
    const auto& table = Registered<CRequirementTable>(
        TableText(8)
            .Row({{eReq_ID, "1"}, {eReq_Type, "Monster"}, {eReq_TargetID, "5001"}, {eReq_Count, "10"}})
            .Row({{eReq_ID, "2"}, {eReq_Type, "Give"}, {eReq_TargetID, "2001"}, {eReq_Count, "4"}})
            .Row({{eReq_ID, "3"}, {eReq_Type, "Talk"}, {eReq_TargetID, "2001"}}));
    // The text is the target's name, two spaces and the current count over the needed one. The
    // name comes from the monster table for Monster and from the item table for Give. Give yields
    // a text when the last argument is true; Talk and the unknown id 9 yield an empty one even
    // then.
    EXPECT_EQ(table.GetRequireText(1, 3, false), "山贼  3/10");
    EXPECT_EQ(table.GetRequireText(2, 1, true), "青钢刀  1/4");
    EXPECT_EQ(table.GetRequireText(2, 1, false), "");
    EXPECT_EQ(table.GetRequireText(3, 1, true), "");
    EXPECT_EQ(table.GetRequireText(9, 1, true), "");
    int32_t count = -5;
    const std::vector<int32_t> reqs{9, 3, 1, 2};
    // Give requirements alone count. 5001 is the target of requirement 1, but that one is of type
    // Monster, so the call fails and leaves count at -5. For 2001 the search passes the unknown 9
    // and the Talk requirement 3, which has the same target, and takes 4 from requirement 2.
    EXPECT_FALSE(table.CheckGive(&reqs, 5001, count));
    EXPECT_EQ(count, -5);
    EXPECT_TRUE(table.CheckGive(&reqs, 2001, count));
    EXPECT_EQ(count, 4);
    EXPECT_FALSE(table.CheckGive(nullptr, 2001, count));
}

// ---- quest table --------------------------------------------------------------------

TEST_F(NpcQuestTablesTest, QuestListsByRequirementTypeStandOnceAfterEveryPass) {
    Registered<CRequirementTable>(TableText(8)
                                      .Row({{eReq_ID, "1"}, {eReq_Type, "Monster"}})
                                      .Row({{eReq_ID, "2"}, {eReq_Type, "Item"}})
                                      .Row({{eReq_ID, "3"}, {eReq_Type, "Nope"}}));
    auto& quests = Registered<CQuestTable>(TableText(32)
                                               .Row({{eQue_ID, "10"}, {eQue_Requirement, "1|2|99"}})
                                               .Row({{eQue_ID, "11"}, {eQue_Requirement, "2"}})
                                               .Row({{eQue_ID, "12"}}));
    // The load does not build the lists by type; until InitQuestByType runs, the result is null.
    for (const auto type : {RT::eType_None, RT::eType_Monster, RT::eType_Item})
        EXPECT_EQ(quests.GetQuestList(type), nullptr) << type;
    // The second pass must not add the quests again. Types come from the requirement table, so
    // that one has to be loaded first. Quest 10 stands under both Monster and Item, and its
    // unknown requirement 99 is skipped.
    for (int pass = 1; pass <= 2; ++pass) {
        test::CapturedLog log;
        quests.InitQuestByType();
        EXPECT_EQ(Ids(quests.GetQuestList(RT::eType_Monster)), (std::vector<int32_t>{10})) << pass;
        EXPECT_EQ(Ids(quests.GetQuestList(RT::eType_Item)), (std::vector<int32_t>{10, 11})) << pass;
        EXPECT_EQ(quests.GetQuestList(RT::eType_Talk), nullptr) << pass;
        EXPECT_EQ(Ids(quests.GetQuestList(RT::eType_None)), (std::vector<int32_t>{})) << pass;
    }
}

TEST_F(NpcQuestTablesTest, QuestRowsParseRewardsAndTaskMonsters) {
    test::CapturedLog log;
    const auto& quests = Registered<CQuestTable>(TableText(32).Row({{eQue_ID, "1"},
                                                                    {eQue_RewardItem, "101*5|102*1|103"},
                                                                    {eQue_TaskMonster, "2*10.5*20*3|0*1*1*1|1*1*1"},
                                                                    {eQue_FlyMapPos, "1|2"},
                                                                    {eQue_GuildArrow, "1|2|3"}}));
    const CQuestPair& row = *quests.GetQuestPair(1);
    std::vector<std::pair<int32_t, int32_t>> rewards;
    for (const auto& entry : row.m_dicReward) rewards.emplace_back(entry.Key, entry.Value);
    // 103 has no count and is skipped without a log line.
    EXPECT_EQ(rewards, (std::vector<std::pair<int32_t, int32_t>>{{101, 5}, {102, 1}}));
    ASSERT_EQ(row.m_lstTaskMonster.size(), 1u);
    EXPECT_EQ(row.m_lstTaskMonster[0].m_nDiff, 2);
    EXPECT_EQ(row.m_lstTaskMonster[0].m_fPosX, 10.5f);
    EXPECT_EQ(row.m_lstTaskMonster[0].m_fPosY, 20.0f);
    EXPECT_EQ(row.m_lstTaskMonster[0].m_nStationID, 3);
    const std::string cell = "2*10.5*20*3|0*1*1*1|1*1*1";
    // Of the three monster pieces one is kept. 0*1*1*1 has difficulty 0 and brings the first
    // message; 1*1*1 lacks a part and brings the second. Both quote the whole cell, not just the
    // bad piece.
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"Quest.csv ID:1 创建怪物难度配置出错：" + cell,
                                                                    "Quest.csv ID:1 创建怪物配置出错：" + cell}));
    EXPECT_EQ(row.m_vecFlyMapPos_x, 0.0f);
    EXPECT_EQ((std::vector<float>{row.m_vecGuildArrow_x, row.m_vecGuildArrow_y, row.m_vecGuildArrow_z}),
              (std::vector<float>{1, 2, 3}));

    CQuestTable repeated;
    EXPECT_FALSE(
        TableText(32).Row({{eQue_ID, "5"}, {eQue_RewardItem, "101*5|101*1"}}).Row({{eQue_ID, "6"}}).LoadInto(repeated));
    EXPECT_EQ(repeated.GetQuestPair(6), nullptr);
}

TEST_F(NpcQuestTablesTest, QuestIndexesAtLoad) {
    const auto& quests = Registered<CQuestTable>(
        TableText(32)
            .Row({{eQue_ID, "1"},
                  {eQue_QuestID, "100"},
                  {eQue_QuestType, "Sects|门派"},
                  {eQue_NPC, "7"},
                  {eQue_StateID, "1"}})
            .Row({{eQue_ID, "2"},
                  {eQue_QuestID, "100"},
                  {eQue_QuestType, "Sects"},
                  {eQue_NPC, "7"},
                  {eQue_StateID, "0"}})
            .Row({{eQue_ID, "3"}, {eQue_QuestID, "200"}, {eQue_NPC, "0"}, {eQue_ShowCollet, "5|0|5"}}));
    EXPECT_EQ(Ids(&quests.GetQuestNpcIndex().at(7)), (std::vector<int32_t>{1, 2}));
    // Both quests are of type Sects and belong to NPC 7, but this index takes just quest 2, the
    // one in state 0. The general NPC index above holds both.
    EXPECT_EQ(Ids(&quests.GetQuestSectsIndex().at(7)), (std::vector<int32_t>{2}));
    EXPECT_EQ(quests.GetQuestNpcIndex().count(0), 0u);
    // The cell 5|0|5 enters quest 3 twice under 5 and drops the 0; repeats are not merged.
    EXPECT_EQ(Ids(quests.GetQuestCollect(5)), (std::vector<int32_t>{3, 3}));
    EXPECT_EQ(quests.GetQuestCollect(0), nullptr);
    EXPECT_EQ(quests.GetQuestByStateID(100, 0)->m_nID, 2);
    EXPECT_EQ(quests.GetQuestByStateID(100, 1)->m_nID, 1);
    EXPECT_EQ(quests.GetQuestByStateID(100, 2), nullptr);
    // Two rows share quest id 100; the first loaded, row 1, is returned although row 2 has the
    // lower state.
    EXPECT_EQ(quests.GetQuestByQuestID(100)->m_nID, 1);
    std::string name, key;
    EXPECT_FALSE(CQuestTable::GetQuestTypeString(7, name, key));
    EXPECT_FALSE(CQuestTable::GetQuestTypeString(0, name, key));
    EXPECT_TRUE(CQuestTable::GetQuestTypeString(2, name, key));
    EXPECT_EQ(name, "Sects");
    EXPECT_EQ(key, "Sects");
}

// ---- saving --------------------------------------------------------------------------

TEST_F(NpcQuestTablesTest, SavingWritesListedKeysWithTheirNamesAndTheShortenedIcon) {
    CNpcTable npcs;
    ASSERT_TRUE(TableText(25)
                    .Row({{eNPC_ID, "1"},
                          {eNPC_Icon, "head01*big"},
                          {eNPC_NPCType, "ChuanSong|传送"},
                          {eNPC_NeedType, "Equip"},
                          {eNPC_ShopInfo, "1001*2*300|1002*1"},
                          {eNPC_ShowName, "true"}})
                    .LoadInto(npcs));
    const std::string savedNpc = test::SavedText(npcs);
    // The icon is written in its shortened form, so *big is lost. ShopInfo returns as the original
    // text, including 1002*1, which parsing skips. Listed types are written as key and name, which
    // turns ChuanSong|传送 into ChuanSong|ChuanSong.
    EXPECT_NE(savedNpc.find("\n1,,,head01,ChuanSong|ChuanSong,,0,0,0,0,,0,0,Equip|Equip,0,1001*2*300|1002*1,0,,,0,"
                            "True,,False,0,0"),
              std::string::npos)
        << savedNpc;

    CNpcOperateTable operations;
    ASSERT_TRUE(TableText(27)
                    .Row({{eOpe_ID, "4"}, {eOpe_OperateType, "Box|宝箱"}, {eOpe_MapPos, "1.5|0|-2"}})
                    .Row({{eOpe_ID, "5"}, {eOpe_OperateType, "Unlisted"}})
                    .LoadInto(operations));
    const std::string savedOpe = test::SavedText(operations);
    EXPECT_NE(savedOpe.find("\n4,,Box|Box,"), std::string::npos) << savedOpe;
    EXPECT_NE(savedOpe.find(",False,1.5|0|-2"), std::string::npos) << savedOpe;
    // An unlisted type leaves its cell empty when written, so the word Unlisted does not survive a
    // save.
    EXPECT_NE(savedOpe.find("\n5,,,"), std::string::npos) << savedOpe;
}

}  // namespace
}  // namespace tolvane
