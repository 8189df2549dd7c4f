/*
 * Exercises the hero record on its own: default and cleared values, the capped state level, skill,
 * genius and fetter lists, filling from a wire record, and copying from another record. The tests
 * mostly write the public members directly, call one operation and read the result back through
 * getters or members. The tables and managers are process-wide, so the fixture resets them on both
 * sides of a test, and a test that needs hero states loads them itself. Several lists work as
 * fixed slots in which 0 means free, a rule that many of the expected values rest on.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <vector>

#include "character/HeroInfo.h"
#include "core/CsvManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CHeroStateTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TableText.h"

namespace tolvane::test {
namespace {

class HeroRecordTest : public ::testing::Test {
protected:
    void SetUp() override { ResetProcessState(); }
    void TearDown() override { ResetProcessState(); }

    // A state table whose highest state is 5.
    static void LoadStates() {
        AllTableDefines::RegisteAllTables();
        auto* table = CsvManager::GetInstance().GetOrCreateGetCsv(CHeroStateTable::kTableId);
        ASSERT_NE(table, nullptr);
        // The rows run 1, 5, 3 so that the highest state is neither the first nor the last one
        // read. A failed ASSERT here leaves this helper only; the calling test carries on.
        ASSERT_TRUE(TableText(12).Row({{0, "1"}}).Row({{0, "5"}}).Row({{0, "3"}}).LoadInto(*table));
    }

    static std::shared_ptr<CGeniusInfo> Genius(int32_t id) { return std::make_shared<CGeniusInfo>(id, false); }
};

TEST_F(HeroRecordTest, FreshRecordIsZeroAndClearGivesLevelAndQualityOneKeepingPoints) {
    HeroInfo info;
    EXPECT_EQ(info.GetLevel(), 0);
    EXPECT_EQ(info.GetQuality(), 0);
    // A new record holds 1 here while Clear leaves 0, and level and quality go the other way, from
    // 0 to 1. A cleared record is therefore not the same as a new one.
    EXPECT_EQ(info.m_nLvPoint, 1);
    info.SetAddPoint(7);
    info.SetAddPointSum(9);
    info.SetLevel(30);
    info.m_nID = 12;
    info.m_lstFetterID = {3, 4};
    info.m_vSelSkill = {1, 2, 3, 4, 5};
    info.m_vecFate[2]->SetFateID(8);
    info.Clear();
    EXPECT_EQ(info.GetLevel(), 1);
    EXPECT_EQ(info.GetQuality(), 1);
    EXPECT_EQ(info.GetAddPoint(), 7) << "the unspent points survive a clear";
    EXPECT_EQ(info.GetAddPointSum(), 9);
    EXPECT_EQ(info.m_nID, 0);
    EXPECT_TRUE(info.m_lstFetterID.empty());
    EXPECT_EQ(info.m_vSelSkill, (std::array<int64_t, 5>{}));
    EXPECT_EQ(info.m_vecFate[2]->GetFateID(), 0);
    EXPECT_EQ(info.m_nLvPoint, 0);
}

TEST_F(HeroRecordTest, StateLevelIsCappedAtTheTablesHighestState) {
    LoadStates();
    HeroInfo info;
    // The cap works upwards only: 9 is stored as 5, but -2 is below the highest state and is
    // stored unchanged.
    const std::vector<std::pair<int32_t, int32_t>> cases = {{3, 3}, {5, 5}, {9, 5}, {-2, -2}};
    for (const auto& [given, stored] : cases) {
        info.SetStateLevel(given);
        EXPECT_EQ(info.GetStateLevel(), stored) << given;
    }
}

TEST_F(HeroRecordTest, NextManualSkillWrapsAndAnUnknownIdGivesMinusOne) {
    HeroInfo info;
    info.m_lstManulSkillID = {5, 7, 9};
    EXPECT_EQ(info.GetNextManulSkillID(5), 7);
    EXPECT_EQ(info.GetNextManulSkillID(9), 5);
    EXPECT_EQ(info.GetNextManulSkillID(4), -1);
    // The id 5 sits at indexes 0 and 2. The search settles on index 2, so the next id is 9;
    // stopping at the first match would give 7.
    info.m_lstManulSkillID = {5, 7, 5, 9};
    EXPECT_EQ(info.GetNextManulSkillID(5), 9) << "after the last occurrence";
}

TEST_F(HeroRecordTest, GeniusSlots) {
    HeroInfo info;
    info.AddGeniusID(4);
    EXPECT_TRUE(info.m_lstGeniusID.empty()) << "adding never grows the list";

    info.m_lstGeniusID = {Genius(3), Genius(0), Genius(0)};
    // The new id takes the first slot holding 0, turning {3, 0, 0} into {3, 6, 0}. GetGeniusIDList
    // shows the slots as they are, while GetGeniusList leaves out the free ones.
    info.AddGeniusID(6);
    EXPECT_EQ(info.GetGeniusIDList(), (std::vector<int32_t>{3, 6, 0}));
    EXPECT_EQ(info.GetGeniusList(), (std::vector<int32_t>{3, 6}));
    // Index 3 is one past the end of three slots; it and a negative index answer 0, the same value
    // as a free slot.
    EXPECT_EQ(info.GetGeniusID(3), 0);
    EXPECT_EQ(info.GetGeniusID(-1), 0);

    // The id 11 stands in slots 0 and 2, so the lock could land on either. It goes to slot 2, and
    // the lock list then names the id once.
    info.m_lstGeniusID = {Genius(11), Genius(2), Genius(11)};
    info.SetGeniusID(11, true);
    EXPECT_FALSE(info.m_lstGeniusID[0]->bLock) << "slot 0 is set apart";
    EXPECT_FALSE(info.m_lstGeniusID[1]->bLock);
    EXPECT_TRUE(info.m_lstGeniusID[2]->bLock);
    EXPECT_EQ(info.GetGeniusLockList(), (std::vector<int32_t>{11}));
}

TEST_F(HeroRecordTest, AttrSelectsTheLevelTwoEntryAndOutsideIsZero) {
    HeroInfo info;
    info.m_cFightLV2.UpdateSingleData(eFightingLV2_HPPer, DataWeight::SingleUnion::FromInt(55),
                                      DataWeight::DataFlag_item, true);
    // The value written as the item part of the HPPer entry comes back under index 20 in
    // item_extra. The indexes 0, 36 and -1 lie outside the range and give an entry of zeros rather
    // than an error.
    EXPECT_EQ(info.GetAttr(20).item_extra, 55);
    for (int32_t outside : {0, 36, -1}) {
        const auto entry = info.GetAttr(outside);
        EXPECT_EQ(entry.nbase + entry.item_extra + entry.final, 0) << outside;
    }
}

TEST_F(HeroRecordTest, ServerDataFillsTheRecordAndKeepsUnsentSelectedSlots) {
    HeroInfo info;
    // Three values overwrite slots 0 to 2, and 40 and 50 stay because nothing was sent for them.
    // With seven values the first five are taken and the surplus is logged.
    info.m_vSelSkill = {1, 2, 3, 40, 50};
    const std::array<int64_t, 3> three = {7, 8, 9};
    info.SetSelSkills(three);
    EXPECT_EQ(info.m_vSelSkill, (std::array<int64_t, 5>{7, 8, 9, 40, 50}));

    CapturedLog log;
    const std::array<int64_t, 7> seven = {1, 2, 3, 4, 5, 6, 7};
    info.SetSelSkills(seven);
    EXPECT_EQ(info.m_vSelSkill, (std::array<int64_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_TRUE(log.Contains("vSelSkill has 7 entries"));
}

TEST_F(HeroRecordTest, ServerDataWithTooManyEquipmentEntriesFillsSixSlotsAndLogs) {
    S_Hero wire;
    for (int32_t i = 0; i < 7; ++i) {
        S_CharItem item;
        item.ustItemID = static_cast<uint16_t>(100 + i);
        wire.vecEquip.emplace_back(item);
    }
    // This id is larger than 32 bits can hold, so a narrowing anywhere on the way into the record
    // would change it.
    wire.dwOnlyID = 9000000000001;
    wire.nID = 12;
    wire.nQuality = 3;
    wire.ustLevel = 40;
    // The 0 in the middle must survive, since a position in this list is a slot; dropping it would
    // move 6 from slot 2 to slot 1.
    wire.lstFetter = {5, 0, 6};
    wire.dicDanYaoProLv1.Set(4001, 3);
    S_CharSkill skill;
    skill.nSkillID = 101;
    skill.nSkillLv = 12;
    skill.vTrickData[3] = S_SkillTrick{};
    skill.vTrickData[3].nTrickID = 77;
    wire.lstSkillID.push_back(skill);

    CapturedLog log;
    HeroInfo info;
    info.SetServerData(&wire);
    // Items 100 to 105 fill the six slots in wire order. The seventh, 106, has no slot and shows
    // up only as the log entry checked next.
    for (int32_t i = 0; i < 6; ++i) EXPECT_EQ(info.m_vecEquip[static_cast<size_t>(i)]->GetItemID(), 100 + i) << i;
    EXPECT_TRUE(log.Contains("vecEquip has 7 entries"));
    EXPECT_EQ(info.m_dwOnlyID, 9000000000001);
    EXPECT_EQ(info.GetQuality(), 3);
    EXPECT_EQ(info.GetLevel(), 40);
    EXPECT_EQ(info.m_nLvPoint, 0);
    EXPECT_EQ(info.m_lstFetterID, (std::vector<int32_t>{5, 0, 6}));
    ASSERT_EQ(info.m_dicDanYaoProLv1.size(), 1u);
    EXPECT_EQ(info.m_dicDanYaoProLv1[0].first.GetData(), 4001);
    EXPECT_EQ(info.m_dicDanYaoProLv1[0].second.GetData(), 3);
    ASSERT_EQ(info.m_lstSkillID.size(), 1u);
    EXPECT_EQ(info.m_lstSkillID[0]->GetSkillID(), 101);
    EXPECT_EQ(info.m_lstSkillID[0]->GetTrickID(3), 77);
    EXPECT_TRUE(info.m_lstManulSkillID.empty()) << "the unit rebuilds the skill indexes";

    info.SetServerData(nullptr);
    EXPECT_EQ(info.GetLevel(), 40) << "a missing wire record changes nothing";
}

TEST_F(HeroRecordTest, CopyAppendsAndDoesNotTakeTheFetters) {
    HeroInfo source;
    source.m_dwOnlyID = 5;
    source.SetLevel(20);
    source.m_lstFetterID = {1, 2};
    source.m_lstManulSkillID = {1LL << 40};
    source.m_lstGeniusID = {Genius(4)};
    auto skill = std::make_shared<CCharSkill>();
    skill->SetSkillID(12);
    // With this flag set, GetSkillID answers n64SkillOnlyID instead of the table id 12. The two
    // copies below differ for that reason: the one in m_lstSkillID gives 1LL << 35, the typed one
    // gives 12.
    skill->bCustomSkill = true;
    skill->n64SkillOnlyID = 1LL << 35;
    skill->SetSecretID(9);
    source.m_lstSkillID.push_back(skill);
    source.InsertTypeSkill(eSkill_Type::eType_XinFa, skill);
    source.m_cFightLV2.UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion::FromInt(10),
                                        DataWeight::DataFlag_Base, true);

    HeroInfo copy;
    // The target starts with an attack of 3 so that adding can be told from overwriting: 3 + 10
    // gives 13 after InitData. Copying into a record already in use therefore raises its
    // attributes.
    copy.m_cFightLV2.UpdateSingleData(eFightingLV2_Attack, DataWeight::SingleUnion::FromInt(3),
                                      DataWeight::DataFlag_Base, true);
    copy.InitData(&source);
    EXPECT_EQ(copy.m_dwOnlyID, 5);
    EXPECT_EQ(copy.GetLevel(), 20);
    EXPECT_TRUE(copy.m_lstFetterID.empty());
    EXPECT_EQ(copy.m_lstManulSkillID, (std::vector<int64_t>{1LL << 40}));
    EXPECT_EQ(copy.GetGeniusIDList(), (std::vector<int32_t>{4}));
    EXPECT_NE(copy.m_lstGeniusID[0], source.m_lstGeniusID[0]) << "members are fresh copies";
    ASSERT_EQ(copy.m_lstSkillID.size(), 1u);
    EXPECT_EQ(copy.m_lstSkillID[0]->GetSkillID(), 1LL << 35);
    EXPECT_EQ(copy.m_lstSkillID[0]->GetSecretID(), 9);
    const auto* typed = copy.GetSkillLstByType(eSkill_Type::eType_XinFa);
    ASSERT_NE(typed, nullptr);
    ASSERT_EQ(typed->size(), 1u);
    EXPECT_FALSE((*typed)[0]->bCustomSkill) << "the typed copies carry the table id only";
    EXPECT_EQ((*typed)[0]->GetSkillID(), 12);
    EXPECT_EQ(copy.m_cFightLV2.GetData(eFightingLV2_Attack, DataWeight::DataFlag_Base), 13)
        << "the attribute blocks add up";
}

TEST_F(HeroRecordTest, MeridiansAndFetters) {
    HeroInfo info;
    EXPECT_TRUE(info.AddJingMaiByID(3));
    EXPECT_FALSE(info.AddJingMaiByID(3));
    EXPECT_TRUE(info.AddXueWei(8, 44)) << "an unknown meridian is learned first";
    // The count is 2 because meridian 3 was learned once, its repeat being refused, and meridian 8
    // came in through AddXueWei.
    EXPECT_EQ(info.GetJingMaiCount(), 2);
    EXPECT_EQ(info.GetJingMaiByID(8)->GetCurXueWeiID(), 44);

    info.AddFetterID(5);
    EXPECT_TRUE(info.m_lstFetterID.empty());
    // AddFetterID needs a free slot, just as AddGeniusID does, and puts 5 in slot 1. SetFetterID
    // writes slot 2 directly; slot 3 is past the end, so that call changes nothing.
    info.m_lstFetterID = {2, 0, 0};
    info.AddFetterID(5);
    info.SetFetterID(2, 9);
    info.SetFetterID(3, 1);
    EXPECT_EQ(info.m_lstFetterID, (std::vector<int32_t>{2, 5, 9}));
}

}  // namespace
}  // namespace tolvane::test
