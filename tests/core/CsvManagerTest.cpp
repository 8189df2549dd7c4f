#include "core/CsvManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

#include "core/FileStream.h"
#include "core/GlobleConfig.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TempFolder.h"

namespace tolvane::csvtest {

// A table class as the table subsystems write them: records by the first
// column, read by column index.
class CTestTable : public CsvExWrapper {
public:
    static std::unique_ptr<CsvExWrapper> CreateTable() { return std::make_unique<CTestTable>(); }

    std::map<int32_t, std::string> m_records;
    int32_t m_nLoads = 0;
    int32_t m_nRowsSeen = 0;

protected:
    void _Load() override {
        ++m_nLoads;
        m_nRowsSeen = m_csv.GetRows();
        for (int32_t r = 0; r < m_csv.GetRows(); ++r) m_records[m_csv.GetIntData(r, 0)] = m_csv.GetData(r, 1);
    }
    void Clear() override {
        CsvExWrapper::Clear();
        m_records.clear();
    }
};

class COtherTable : public CsvExWrapper {
public:
    static std::unique_ptr<CsvExWrapper> CreateTable() { return std::make_unique<COtherTable>(); }
};

namespace {

using platform::LogLevel;

const std::string kTable = "编号,名字\nid,name\nint,string\n1,甲\n2,乙";

std::vector<uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }

TEST(CsvExWrapper, LoadsBytesOnceAndFreesTheRows) {
    CTestTable table;
    const auto bytes = Bytes(kTable);
    test::CapturedLog log;
    EXPECT_TRUE(table.Load(bytes, TextEncoding::UTF8, "CSV/Item"));
    EXPECT_EQ(table.GetName(), "csv/item");
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_EQ(table.m_records, (std::map<int32_t, std::string>{{1, "甲"}, {2, "乙"}}));
    EXPECT_EQ(table.m_nRowsSeen, 2);
    EXPECT_EQ(table.GetFileNums(), 0);  // freed once turned into records
    EXPECT_EQ(log.Texts(LogLevel::Message),
              std::vector<std::string>{"csv: load succeed,type = tolvane.csvtest.CTestTable"});

    EXPECT_TRUE(table.Load(bytes, TextEncoding::UTF8, ""));
    EXPECT_EQ(table.m_nLoads, 1) << "the same bytes are not read again";
    EXPECT_EQ(table.GetName(), "");  // the name is taken before the load is skipped
    // Bytes that do not parse leave the table loaded, with no new load.
    EXPECT_FALSE(table.Load(Bytes("a\nA\nint\n1\n1,2"), TextEncoding::UTF8, ""));
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_EQ(table.m_nLoads, 1);

    table.Load_Server(bytes, TextEncoding::UTF8, "Kept");
    table.Load_Server(bytes, TextEncoding::UTF8, "");
    EXPECT_EQ(table.GetName(), "kept");
}

TEST(CsvExWrapper, FailedLoadLogsTheClassAndKeepsTheRowsRead) {
    CTestTable table;
    test::CapturedLog log;
    EXPECT_FALSE(table.Load(Bytes("a\nA\nint\n1\n1,2"), TextEncoding::UTF8, "t"));
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(table.m_nLoads, 0);
    EXPECT_EQ(table.GetFileNums(), 2);
    EXPECT_EQ(log.Texts(LogLevel::Error).back(), "csv: load error!,type = tolvane.csvtest.CTestTable");
    MemoryStream empty;
    EXPECT_FALSE(table.Load(&empty, TextEncoding::UTF8));
    EXPECT_FALSE(table.Load(static_cast<IByteStream*>(nullptr), TextEncoding::UTF8));
}

TEST(CsvExWrapper, PathLoadRetriesAsUtf8AndKeepsTheRows) {
    const test::TempFolder folder("tolvane_csvw");
    const std::string path = folder.File("t.csv");
    std::ofstream(path, std::ios::binary) << kTable;

    CTestTable table;
    // Read as UTF-16 the UTF-8 file has a single header line: the first parse
    // fails and the second, as UTF-8, succeeds.
    test::CapturedLog log;
    EXPECT_TRUE(table.Load(path, TextEncoding::Unicode));
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{path + "Load Failed!"});
    EXPECT_EQ(table.m_records.size(), 2u);
    EXPECT_EQ(table.GetFileNums(), 2);
    EXPECT_FALSE(table.IsLoaded());
    EXPECT_EQ(table.GetOpenPath(), path);

    // An empty path saves to the path of the last file load.
    EXPECT_TRUE(table.Save("", TextEncoding::UTF8, false, false));
    std::ifstream in(path, std::ios::binary);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(written, "编号,名字\nid,name\nint,string\n");  // the base _Save writes no records
    in.close();
    std::filesystem::remove(path);

    // A file that fails both parses still runs _Load, and reports false.
    CTestTable missing;
    EXPECT_FALSE(missing.Load(path, TextEncoding::UTF8));
    EXPECT_EQ(missing.m_nLoads, 1);
}

// A table knows the bytes it was loaded from by a print of them: taken from
// memory at once or from a file in pieces, the same bytes give the same print,
// and a change anywhere in them loads the table again.
TEST(CsvExWrapper, ReloadsOnlyWhenTheBytesChange) {
    std::string text = "编号,名字\nid,name\nint,string\n";
    for (int r = 0; r < 400; ++r) text += std::to_string(r) + ",名" + std::to_string(r) + "\n";
    text += "400,末";  // neither a multiple of the chunk nor of the print's block
    const test::TempFolder folder("tolvane_csvprint");
    const std::string path = folder.File("t.csv");
    std::ofstream(path, std::ios::binary) << text;

    CTestTable table;
    test::CapturedLog log;
    ASSERT_TRUE(table.Load(Bytes(text), TextEncoding::UTF8, "t"));
    const auto reloads = [&] { return log.Texts(LogLevel::Warning).size(); };
    {
        auto file = FileStream::OpenRead(path);
        ASSERT_TRUE(file);
        EXPECT_TRUE(table.Load(file.get(), TextEncoding::UTF8));
        file->Close();
    }
    EXPECT_EQ(reloads(), 0u) << "the file holds the same bytes";

    std::string changed = text;
    changed[changed.find("\n250,") + 1] = '9';  // one digit deep inside
    ASSERT_TRUE(table.Load(Bytes(changed), TextEncoding::UTF8, "t"));
    EXPECT_EQ(reloads(), 1u);
    EXPECT_EQ(table.m_records.count(250), 0u);
    EXPECT_EQ(table.m_records.at(950), "名250");

    ASSERT_TRUE(table.Load(Bytes(changed + "\n401,新"), TextEncoding::UTF8, "t"));
    EXPECT_EQ(reloads(), 2u);
    EXPECT_EQ(table.m_records.at(401), "新");
    EXPECT_EQ(log.Texts(LogLevel::Warning).back(), "csv: reload,type = tolvane.csvtest.CTestTable");
}

// Whole blocks of the print trading places are a change too: here the second
// halves of two rows of 64 bytes, after a header of 32.
TEST(CsvExWrapper, ReloadsWhenPartsOfTheBytesTradePlaces) {
    const std::string header = "id,name_____\nid,name\nint,string\n";
    ASSERT_EQ(header.size(), 32u);
    const auto front = [](int row) { return "000" + std::to_string(row) + "," + std::string(27, 'A' + row); };
    const auto back = [](int row) { return std::string(31, 'a' + row) + "\n"; };
    CTestTable table;
    test::CapturedLog log;
    ASSERT_TRUE(table.Load(Bytes(header + front(0) + back(0) + front(1) + back(1)), TextEncoding::UTF8, "t"));
    ASSERT_TRUE(table.Load(Bytes(header + front(0) + back(1) + front(1) + back(0)), TextEncoding::UTF8, "t"));
    EXPECT_EQ(table.m_nLoads, 2);
    EXPECT_EQ(table.m_records.at(0), std::string(27, 'A') + std::string(31, 'b'));
    EXPECT_EQ(table.m_records.at(1), std::string(27, 'B') + std::string(31, 'a'));
}

TEST(CsvExWrapper, SemicolonHelpers) {
    EXPECT_EQ(CsvExWrapper::LoadStringWithComma("a;b；c"), "a,b,c");
    EXPECT_EQ(CsvExWrapper::SaveStringWithComma("a,b,c"), "a;b;c");
}

class CsvManagerTest : public test::ProcessStateTest {};

TEST_F(CsvManagerTest, MakesEachTableOnceFromTheFirstFactory) {
    auto& mgr = CsvManager::GetInstance();
    EXPECT_TRUE(mgr.IsAutoUpdate());
    mgr.AddCSVCreate(1, &CTestTable::CreateTable, "csv/Achievement");
    mgr.AddCSVCreate(1, &COtherTable::CreateTable, "csv/Other");
    EXPECT_EQ(mgr.GetCsv<CTestTable>(1), nullptr);  // registered, never made
    EXPECT_EQ(mgr.GetOrCreateGetCsv(2), nullptr);

    CsvExWrapper* made = mgr.GetOrCreateGetCsv(1);
    ASSERT_NE(made, nullptr);
    EXPECT_NE(dynamic_cast<CTestTable*>(made), nullptr);
    EXPECT_EQ(mgr.GetOrCreateGetCsv(1), made);
    EXPECT_EQ(mgr.GetCsv<CTestTable>(1), made);
    EXPECT_THROW(mgr.GetCsv<COtherTable>(1), std::bad_cast);

    mgr.RemoveCSV(1);
    EXPECT_EQ(mgr.GetCsv<CTestTable>(1), nullptr);
    EXPECT_NE(mgr.GetOrCreateGetCsv(1), nullptr);  // the factory stays
    mgr.Destroy();
    EXPECT_EQ(mgr.GetCsv<CTestTable>(1), nullptr);

    // Without loose local files no names are kept.
    EXPECT_EQ(mgr.GetTablesName(), nullptr);
    EXPECT_EQ(mgr.GetTableNameByType(1), nullptr);
}

TEST_F(CsvManagerTest, RecordsNamesWithLooseFilesAndReportsRepeats) {
    GlobleConfig::SetLoadRawResource(true);
    auto& mgr = CsvManager::GetInstance();
    test::CapturedLog log;
    mgr.AddCSVCreate(1, &CTestTable::CreateTable, "csv/Achievement");
    mgr.AddCSVCreate(2, &CTestTable::CreateTable, "csv/Item");
    mgr.AddCSVCreate(1, &COtherTable::CreateTable, "csv/Again");
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"csv/Again重复注册"});
    ASSERT_NE(mgr.GetTableNameByType(1), nullptr);
    EXPECT_EQ(*mgr.GetTableNameByType(1), "csv/Achievement");
    ASSERT_NE(mgr.GetTablesName(), nullptr);
    EXPECT_EQ(mgr.GetTablesName()->Count(), 2);
    EXPECT_NE(dynamic_cast<CTestTable*>(mgr.GetOrCreateGetCsv(1)), nullptr);
}

}  // namespace
}  // namespace tolvane::csvtest
