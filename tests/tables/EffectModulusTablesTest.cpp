/*
 * Loads small tables and checks what they hand out: fresh effect records, coefficient lists that
 * are either copies or the row's own, and resource ids grouped by type. TableText builds the CSV
 * text, leaving cells that are not named empty, and LoadInto runs it through the table's load. One
 * test reads the effect and status files of the sample package instead and checks them against
 * each other. Whether a result is a copy or shares the row's data decides what a caller may
 * change.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ProcessState.h"
#include "resources/ResInfo.h"
#include "tables/CCharModulusTable.h"
#include "tables/CEffectTable.h"
#include "tables/CNecessaryResTable.h"
#include "tables/CPreloadResourceTable.h"
#include "tables/CStatusTable.h"
#include "tables/TableCell.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

using test::TableText;

class EffectModulusTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// ---- Effect table ------------------------------------------------------------

TableText EffectRows() {
    TableText text(9);
    text.Row({{0, "1"},
              {1, "3001"},
              {2, "刀光"},
              {3, "TianBiaoKongZhi|TianBiaoKongZhi"},
              {4, "2.5"},
              {5, "Bind_hand"},
              {6, "Bind_foot"},
              {7, "501"},
              {8, "601*50|602*30"}});
    text.Row({{0, "2"}, {1, "3002"}, {4, "1"}});  // empty live type and bones
    text.Row({{0, "3"}, {3, "ZiDong"}, {8, "601*50|602|603*10"}});
    // This row loads without an error, because the mood-sound cell is not taken apart until
    // GetEffect is called, and the call then throws.
    text.Row({{0, "4"}, {8, "601*x"}});
    return text;
}

TEST_F(EffectModulusTablesTest, GetEffectCopiesTheRowIntoANewRecordEachCall) {
    CEffectTable table;
    ASSERT_TRUE(EffectRows().LoadInto(table));

    const auto first = table.GetEffect(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->nEffectID, 1u);
    EXPECT_EQ(first->nResID, 3001u);
    EXPECT_EQ(first->strDesc, "刀光");
    EXPECT_EQ(first->eLiveType, eELT_Time);  // the live-type key gives 1
    EXPECT_FLOAT_EQ(first->fLiveTime, 2.5f);
    EXPECT_EQ(first->strBindBone1, "Bind_hand");
    EXPECT_EQ(first->strBindBone2, "Bind_foot");
    EXPECT_EQ(first->uSoundID, 501u);
    EXPECT_EQ(first->listMoodSound, (std::vector<SMoodSoundInfo>{{601, 50}, {602, 30}}));

    const auto second = table.GetEffect(1);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first.get(), second.get());
    EXPECT_EQ(*first, *second);
    // A change to a returned record must not reach the row, so the next call has to give the old
    // bone again.
    second->strBindBone1 = "changed";
    EXPECT_EQ(table.GetEffect(1)->strBindBone1, "Bind_hand");

    // Empty bone cells replace the record's default bone; an empty live
    // type gives 0, not the record's default.
    const auto plain = table.GetEffect(2);
    ASSERT_NE(plain, nullptr);
    // These two lines pin down the record's own defaults. Only because they differ from an empty
    // bone and from eELT_NULL do the checks after them show that the row's empty cells were really
    // applied.
    EXPECT_EQ(EffectData{}.strBindBone1, "Bind_bone");
    EXPECT_EQ(EffectData{}.eLiveType, eELT_ManualDelete);
    EXPECT_EQ(plain->strBindBone1, "");
    EXPECT_EQ(plain->strBindBone2, "");
    EXPECT_EQ(plain->eLiveType, eELT_NULL);
    EXPECT_TRUE(plain->listMoodSound.empty());

    // An unknown id gives null from both lookups, so a caller has to check the result before
    // reading from it.
    EXPECT_EQ(table.GetEffect(9), nullptr);
    EXPECT_EQ(table.GetEffectPair(9), nullptr);
}

TEST_F(EffectModulusTablesTest, UnknownLiveTypesAndBadMoodSoundsFailSafely) {
    CEffectTable table;
    ASSERT_TRUE(EffectRows().LoadInto(table));
    test::CapturedLog log;
    // An unknown live type does not cost the caller the record: the key is logged, the type
    // becomes 0 and the other fields are still filled.
    const auto odd = table.GetEffect(3);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(odd->eLiveType, eELT_NULL);
    EXPECT_TRUE(log.Contains("错误的枚举类型！str=ZiDong"));
    // The piece without two parts ends the list; later pieces are ignored.
    EXPECT_EQ(odd->listMoodSound, (std::vector<SMoodSoundInfo>{{601, 50}}));
    // A part that is no number is a fault of the file, reported to the caller.
    EXPECT_THROW(table.GetEffect(4), TableCellError);

    std::string name, key;
    // Both outputs receive the same text, the key without any label. The value 2 has no key, hence
    // the false further down.
    EXPECT_TRUE(CEffectTable::GetLiveTypeString(1, name, key));
    EXPECT_EQ(name, "TianBiaoKongZhi");
    EXPECT_EQ(key, "TianBiaoKongZhi");
    EXPECT_FALSE(CEffectTable::GetLiveTypeString(2, name, key));
}

TEST_F(EffectModulusTablesTest, AddMoodSoundEmptiesTheListFirst) {
    EffectData data;
    data.AddMoodSound("1*2|3*4");
    EXPECT_EQ(data.listMoodSound.size(), 2u);
    // Null and empty text are both accepted and leave an empty list, even if the list had entries
    // before.
    data.AddMoodSound(nullptr);
    EXPECT_TRUE(data.listMoodSound.empty());
    data.AddMoodSound("5*6");
    data.AddMoodSound("");
    EXPECT_TRUE(data.listMoodSound.empty());
    // The first piece has no second part and ends the parse at once, so the valid 5*6 behind it is
    // not added. This differs from 601*x, which has two parts, one of them not a number, and
    // throws.
    data.AddMoodSound("x|5*6");
    EXPECT_TRUE(data.listMoodSound.empty());
}

// Nothing removes the effect a status plays on its creature (the status keeps
// no handle of it), so the package's status effects must end by themselves:
// an effect without a timed life stayed on every creature that was ever
// poisoned, and a crowd's effect list grew with the game's time.
TEST_F(EffectModulusTablesTest, EveryStatusEffectOfTheSamplePackageEndsOnItsOwn) {
    const auto load = [](CsvExWrapper& table, const char* name) {
        std::ifstream file(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/csv/" + name, std::ios::binary);
        const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        return table.Load(bytes, TextEncoding::UTF8, std::string("csv/") + name);
    };
    CEffectTable effects;
    ASSERT_TRUE(load(effects, "Effect.csv"));
    CStatusTable statuses;
    ASSERT_TRUE(load(statuses, "Status.csv"));

    // The file is read a second time as plain text to get the list of ids; each id is then looked
    // up in the loaded table.
    std::ifstream file(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/csv/Status.csv", std::ios::binary);
    std::string line;
    // Skips the three header lines, which hold no status.
    for (int i = 0; i < 3; ++i) std::getline(file, line);
    int32_t checked = 0;
    while (std::getline(file, line)) {
        std::string id;
        // Takes the text up to the first comma, which is the key column, and leaves the rest of
        // the line alone.
        std::getline(std::istringstream(line), id, ',');
        // A blank line or an empty first cell has no id, and std::stoi would throw on it.
        if (id.empty()) continue;
        const CStatusPair* status = statuses.GetStatusPair(std::stoi(id));
        ASSERT_NE(status, nullptr) << "status " << id;
        if (status->m_nResID <= 0) continue;
        // An effect the package lacks is never played.
        const auto effect = effects.GetEffect(status->m_nResID);
        if (!effect) continue;
        EXPECT_EQ(effect->eLiveType, eELT_Time) << "status " << id << " plays effect " << status->m_nResID;
        EXPECT_GT(effect->fLiveTime, 0.0f) << "status " << id;
        ++checked;
    }
    // Without this the test would also pass if the loop had skipped every line and compared
    // nothing.
    EXPECT_GT(checked, 0);
}

// ---- Necessary and preload resource tables ------------------------------------

TEST_F(EffectModulusTablesTest, NecessaryResourcesKeepFileOrderAndSurviveClearData) {
    CNecessaryResTable table;
    TableText text(3);
    text.Row({{0, "2"}, {1, "ui_loading"}, {2, "加载"}}).Row({{0, "1"}, {1, "role_base"}});
    ASSERT_TRUE(text.LoadInto(table));
    ASSERT_EQ(table.GetList().size(), 2u);
    // The list follows the file and not the keys, so the row with key 2 comes first. Code that
    // needs a certain resource has to look it up by key.
    EXPECT_EQ(table.GetList()[0]->m_strName, "ui_loading");
    EXPECT_EQ(table.GetNecessaryResPair(1)->m_strName, "role_base");
    table.ClearData();
    // Unlike the sample table in the CsvTable tests, this one keeps its rows through ClearData, so
    // the call cannot be used to empty it.
    EXPECT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(test::SavedText(table), "列0,列1,列2\nC0,C1,C2\nstring,string,string\n");
}

TEST_F(EffectModulusTablesTest, PreloadGroupingEmptiesTheListButKeepsEveryRow) {
    CPreloadResourceTable table;
    TableText text(2);
    text.Row({{0, "1"}, {1, "role_base"}})
        .Row({{0, "2"}, {1, "effect_daoguang"}})
        .Row({{0, "3"}, {1, "missing"}})
        .Row({{0, "4"}, {1, "role_horse"}})
        .Row({{0, "5"}, {1, "ui_bag"}})
        .Row({{0, "6"}, {1, "bone_human"}});
    ASSERT_TRUE(text.LoadInto(table));

    // Maps names to entries for the lookup below. The name "missing" is in the table but not in
    // here, which makes the lookup return null for it.
    std::map<std::string, std::shared_ptr<ResInfo>> catalogue;
    auto add = [&](const std::string& name, ResType type, uint32_t id) {
        auto info = std::make_shared<ResInfo>();
        info->strName = name;
        info->iType = type;
        info->nResID = id;
        catalogue[name] = info;
    };
    add("role_base", eRT_Model, 11);
    add("effect_daoguang", eRT_Effect, 21);
    add("role_horse", eRT_Model, 12);
    add("ui_bag", eRT_UI, 31);
    add("bone_human", eRT_Bone, 41);
    std::vector<uint32_t> grouped;
    // The first callback resolves a name to its entry or to null. The second receives each entry
    // that was found, in row order, so the unresolved row 3 is passed over and five ids arrive.
    table.GroupByResType(
        [&](const std::string& name) {
            const auto hit = catalogue.find(name);
            return hit == catalogue.end() ? nullptr : hit->second;
        },
        [&](const ResInfo& info) { grouped.push_back(info.nResID); });

    // Grouping empties the list, while the key index still holds all six rows, including the one
    // that was not resolved. Code that walks the list therefore has to run before the grouping.
    EXPECT_TRUE(table.GetList().empty());
    for (int32_t id = 1; id <= 6; ++id) ASSERT_NE(table.GetPreloadResourcePair(id), nullptr) << id;
    EXPECT_EQ(table.GetPreloadResourcePair(6)->m_strResName, "bone_human");
    EXPECT_EQ(grouped, (std::vector<uint32_t>{11, 21, 12, 31, 41}));

    const auto& groups = table.GetPreloadTable();
    ASSERT_EQ(groups.Count(), 4);
    std::vector<ResType> order;
    for (const auto& entry : groups) order.push_back(entry.Key);
    // Groups stand in the order in which their type first appeared. The second model, id 12, joins
    // the first group and does not open a new one.
    EXPECT_EQ(order, (std::vector<ResType>{eRT_Model, eRT_Effect, eRT_UI, eRT_Bone}));
    EXPECT_EQ(groups.Find(eRT_Model)->m_resIDList, (std::vector<uint32_t>{11, 12}));
    EXPECT_EQ(groups.Find(eRT_Model)->m_iResType, eRT_VersionInfo);  // the key is the type
    // Only models, bones and effects are preloaded.
    EXPECT_EQ(table.GetPersistentPreloadIDs(), (std::vector<uint32_t>{11, 12, 21, 41}));
}

// ---- Character modulus table ----------------------------------------------------

TableText ModulusRows() {
    TableText text(28);
    TableText::Cells first{{0, "1"}, {1, "PuTongGongji|普通攻击"}};
    TableText::Cells second{{0, "2"}, {1, "JiNengGongJi|技能攻击"}};
    // The first row holds half of the column number less one: column 2 gives 0.5 and column 27
    // gives 13. Four characters are enough for these steps of 0.5, as "0.500000" becomes "0.50"
    // and "13.000000" becomes "13.0". The second row holds the column number itself, which makes
    // positions easy to trace.
    for (int32_t column = 2; column < 28; ++column) {
        first[column] = std::to_string((column - 1) * 0.5).substr(0, 4);
        second[column] = std::to_string(column);
    }
    // A short row: column 3 cannot be read as a number and columns 4 to 27 are empty. Its type
    // differs from the second row's key only in letter case.
    text.Row(first).Row(second).Row({{0, "3"}, {1, "jinenggongji"}, {2, "7"}, {3, "x"}});
    return text;
}

TEST_F(EffectModulusTablesTest, ModsHoldTheTwentySixCoefficientsInColumnOrder) {
    CCharModulusTable table;
    ASSERT_TRUE(ModulusRows().LoadInto(table));
    const CCharModulusPair* normal = table.GetCharModulusPair(1);
    ASSERT_NE(normal, nullptr);
    const std::vector<float> mods = normal->GetMods();
    // The 28 columns less the id and the type leave 26 coefficients, so entry i comes from column
    // i + 2.
    ASSERT_EQ(mods.size(), 26u);
    EXPECT_FLOAT_EQ(mods[0], 0.5f);
    // Entry 7 comes from column 9, which is 4.0 in this row. Comparing it with the named field
    // ties the position to the member, so a change in the order of the coefficients would show
    // here.
    EXPECT_FLOAT_EQ(mods[7], normal->m_fMoveSpeedMod);
    EXPECT_FLOAT_EQ(mods[25], 13.0f);
    EXPECT_FLOAT_EQ(mods[25], normal->m_fValueToRateMod2);
    EXPECT_EQ(table.GetCharModulusPair(2)->GetModsList().size(), CCharModulusTable::kModCount);
    EXPECT_FLOAT_EQ(table.GetCharModulusPair(2)->GetMods()[8], 10.0f);  // skill damage, column 10

    // A short or unreadable row still has 26 entries, zeros for the rest.
    const CCharModulusPair* shortRow = table.GetCharModulusPair(3);
    ASSERT_NE(shortRow, nullptr);
    EXPECT_EQ(shortRow->GetMods(),
              (std::vector<float>{7, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(table.GetCharModulusPair(4), nullptr);
}

TEST_F(EffectModulusTablesTest, ModsCopiesWhileModsListIsTheRowsOwn) {
    CCharModulusTable table;
    ASSERT_TRUE(ModulusRows().LoadInto(table));
    CCharModulusPair* row = table.GetPair(1);
    std::vector<float> copy = row->GetMods();
    copy[0] = 99;
    EXPECT_FLOAT_EQ(row->GetMods()[0], 0.5f);
    row->GetModsList()[0] = 42;
    // The write went into the row itself, so later readers of this row see 42 as well. Callers
    // that want to adjust values for themselves should use GetMods.
    EXPECT_FLOAT_EQ(row->GetMods()[0], 42.0f);
    // The list is filled by the load and not by the constructor, so a row made by hand has no
    // entries, and indexing it would be out of range.
    EXPECT_TRUE(CCharModulusPair{}.GetMods().empty());

    // The fight rules take a row's coefficients as a read-only span.
    const std::span<const float> shared = table.GetCharModulusPair(2)->GetModsList();
    // The span points into the row's list without copying, so it is valid only while the row
    // exists and its list is not resized.
    EXPECT_EQ(shared.data(), table.GetCharModulusPair(2)->GetModsList().data());
    EXPECT_EQ(shared.size(), 26u);
}

TEST_F(EffectModulusTablesTest, TypeKeysMatchLetterCaseExactly) {
    CCharModulusTable table;
    ASSERT_TRUE(ModulusRows().LoadInto(table));
    EXPECT_EQ(table.GetCharModulusPair(2)->m_strType, "JiNengGongJi");
    EXPECT_EQ(CCharModulusTable::GetType(table.GetCharModulusPair(2)->m_strType), 2);
    EXPECT_EQ(CCharModulusTable::GetType("PuTongGongji"), 1);
    test::CapturedLog log;
    EXPECT_EQ(CCharModulusTable::GetType("jinenggongji"), 0);
    EXPECT_TRUE(log.Contains("错误的枚举类型！str=jinenggongji"));
    // Zero is the answer for an empty key as well as for an unknown one, so the result alone does
    // not tell them apart.
    EXPECT_EQ(CCharModulusTable::GetType(""), 0);

    std::string name = "unset", key = "unset";
    EXPECT_TRUE(CCharModulusTable::GetTypeString(2, name, key));
    EXPECT_EQ(name, "JiNengGongJi");
    EXPECT_EQ(key, "JiNengGongJi");
    // The marker text shows that a failed call leaves the name as it was, so callers have to look
    // at the return value. The values 0 and 3 lie just outside the keys 1 and 2.
    name = key = "unset";
    EXPECT_FALSE(CCharModulusTable::GetTypeString(0, name, key));
    EXPECT_FALSE(CCharModulusTable::GetTypeString(3, name, key));
    EXPECT_EQ(name, "unset");
}

TEST_F(EffectModulusTablesTest, ModulusSavingWritesTheKeyWithItsMemberAndTheFields) {
    CCharModulusTable table;
    TableText text(28);
    text.Row({{0, "2"}, {1, "JiNengGongJi|技能"}, {2, "1.5"}, {27, "0.8"}}).Row({{0, "3"}, {1, "odd"}});
    ASSERT_TRUE(text.LoadInto(table));
    table.GetPair(2)->GetModsList()[0] = 9;  // the writer reads the fields, not the list
    const std::string saved = test::SavedText(table);
    // The search is a check too: if the text is absent, find gives npos and substr throws, which
    // fails the test. The coefficient is still 1.5 although the list now holds 9, and the label 技能
    // has given way to the key.
    const auto rows = saved.substr(saved.find("2,JiNengGongJi|JiNengGongJi,1.5,"));
    // The first row has to end in 0.8 directly before the second. There the unknown type "odd" is
    // written as an empty cell and the empty first coefficient as 0.
    EXPECT_NE(rows.find(",0.8\n3,,0,"), std::string::npos) << saved;
}

}  // namespace
}  // namespace tolvane
