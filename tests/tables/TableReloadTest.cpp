#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/CsvEx.h"
#include "core/CsvExWrapper.h"
#include "platform/ProcessState.h"
#include "tables/CDiamondTable.h"
#include "tables/CEquipTable.h"
#include "tables/CMapPointTable.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CNpcTable.h"
#include "tables/CQuestTable.h"
#include "tables/CSkillTenConBoxTable.h"
#include "tables/CSuitEquipTable.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/TableText.h"

namespace tolvane {
namespace {

std::vector<uint8_t> SampleBytes(const std::string& name) {
    std::ifstream file(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/csv/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The same rows without the last one: other bytes that still parse.
std::vector<uint8_t> WithoutLastRow(std::vector<uint8_t> bytes) {
    while (!bytes.empty() && (bytes.back() == '\n' || bytes.back() == '\r')) bytes.pop_back();
    while (!bytes.empty() && bytes.back() != '\n') bytes.pop_back();
    return bytes;
}

// The tables that index their rows beyond the key: other bytes for a loaded
// one are refused, so no index is left pointing at a freed row and no count
// over the rows grows.
TEST(TableReload, TablesWithIndexesOverTheirRowsRefuseOtherBytesAndKeepTheirRecords) {
    struct Case {
        std::string file;
        std::function<std::unique_ptr<CsvExWrapper>()> make;
        std::string type;
    };
    const std::vector<Case> cases{
        {"Equip.csv", &CEquipTable::CreateTable, "tolvane.CEquipTable"},
        {"SuitEquip.csv", &CSuitEquipTable::CreateTable, "tolvane.CSuitEquipTable"},
        {"MapPoint.csv", &CMapPointTable::CreateTable, "tolvane.CMapPointTable"},
        {"Npc.csv", &CNpcTable::CreateTable, "tolvane.CNpcTable"},
        {"NpcOperate.csv", &CNpcOperateTable::CreateTable, "tolvane.CNpcOperateTable"},
        {"Quest.csv", &CQuestTable::CreateTable, "tolvane.CQuestTable"},
        {"Diamond.csv", &CDiamondTable::CreateTable, "tolvane.CDiamondTable"},
        {"SkillTenConBox.csv", &CSkillTenConBoxTable::CreateTable, "tolvane.CSkillTenConBoxTable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::vector<uint8_t> bytes = SampleBytes(c.file);
        ASSERT_FALSE(bytes.empty());
        const std::unique_ptr<CsvExWrapper> table = c.make();
        ASSERT_TRUE(table->Load(bytes, TextEncoding::UTF8, "csv/" + c.file));
        const std::string before = test::SavedText(*table);

        // The same bytes again are no reload at all.
        EXPECT_TRUE(table->Load(bytes, TextEncoding::UTF8, "csv/" + c.file));

        test::CapturedLog log;
        EXPECT_FALSE(table->Load(WithoutLastRow(bytes), TextEncoding::UTF8, "csv/" + c.file));
        EXPECT_EQ(log.Texts(platform::LogLevel::Error),
                  std::vector<std::string>{"csv: reload refused,type = " + c.type});
        EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty());
        EXPECT_TRUE(table->IsLoaded());
        EXPECT_EQ(test::SavedText(*table), before) << "the records stay as the first load made them";
    }
}

TEST(TableReload, TheSkillDrawBoxesKeepTheirCountAndTheirRoundAfterARefusedReload) {
    const std::vector<uint8_t> bytes = SampleBytes("SkillTenConBox.csv");
    CSkillTenConBoxTable table;
    ASSERT_TRUE(table.Load(bytes, TextEncoding::UTF8, "csv/SkillTenConBox"));
    const int32_t boxes = table.m_nMaxBoxCount;
    ASSERT_GT(boxes, 0);
    const CSkillTenConBoxPair* first = table.GetBoxPairByCount(0);
    ASSERT_NE(first, nullptr);

    test::CapturedLog log;
    EXPECT_FALSE(table.Load(WithoutLastRow(bytes), TextEncoding::UTF8, "csv/SkillTenConBox"));
    EXPECT_EQ(table.m_nMaxBoxCount, boxes);
    EXPECT_EQ(table.GetBoxPairByCount(boxes), first) << "the counts still go round the same boxes";
}

}  // namespace
}  // namespace tolvane
