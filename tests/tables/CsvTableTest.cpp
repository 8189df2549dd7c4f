/*
 * Checks how a table built on CsvTable turns CSV bytes into rows and rows back into text. Plain
 * cells fill the fields first, then the row enters the list and after it the key index, and
 * compound cells are parsed last from the stored text. That order decides which rows remain when a
 * load fails, so the tests count list and index separately. Failures show in the return value, in
 * the captured log and in the rows that are kept.
 */
#include "tables/CsvTable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::tabletest {

// A table with one column of every kind, an enumeration column and a
// compound cell parsed once the row is in the table.
enum eStatusType : int32_t {
    eStatusType_None = 0,
    eStatusType_CiShi1 = 1,
    eStatusType_CiShi2 = 2,
    eStatusType_Max = 3,
};

// The key set is a function-local static, built on first use and shared by the column description
// and the tests. Keys are written without the prefix, so CiShi2 resolves to 2.
inline CEnumKeys& StatusTypeKeys() {
    static CEnumKeys keys("eStatusType_", eStatusType_Max, {{1, "CiShi1"}, {2, "CiShi2"}});
    return keys;
}

// Enumeration and compound cells stay in the row as text. The parsed form sits beside the text,
// which is how the writer can put a compound cell back as it was stored.
struct CSampleRow {
    int32_t m_nID = 0;
    int64_t m_lExp = 0;
    float m_fRate = 0;
    bool m_bShow = false;
    std::string m_strName;
    std::string m_strStatusType;
    // One cell of the form x|y|z fills these three fields together; 1|2.5|-3 gives 1, 2.5 and -3.
    float m_vecPos_x = 0, m_vecPos_y = 0, m_vecPos_z = 0;
    std::string m_strCost;
    DictionaryView<int32_t, int32_t> m_dicCost;  // filled from m_strCost
    int32_t m_nCompleted = 0;                    // set by LoadPair
};

// One id for each instantiation below, because a different duplicate-key policy makes a different
// table type.
constexpr uint32_t kSampleId = 1001;
constexpr uint32_t kFirstKeepId = 1002;

// The table passes itself to its base, which is how the base can reach the static members declared
// here. With the policy as a parameter, the same row and columns serve both the stopping and the
// keep-first table.
template <eDuplicateKey Policy, uint32_t Id>
class CSampleTableT : public CsvTable<CSampleTableT<Policy, Id>, CSampleRow, &CSampleRow::m_nID, Policy> {
public:
    static constexpr eAllTables kTableId = static_cast<eAllTables>(Id);
    static const std::vector<CTableColumn<CSampleRow>>& Columns() {
        using C = CTableColumn<CSampleRow>;
        using P = CSampleRow;
        // The number in each entry is the position of the cell in the line and has to agree with
        // kHeader. LineBreaks turns a written backslash and n into a real line break on reading
        // and back again on saving.
        static const std::vector<C> columns{
            C::Int(0, &P::m_nID),
            C::Int64(1, &P::m_lExp),
            C::Float(2, &P::m_fRate),
            C::Bool(3, &P::m_bShow),
            C::Text(4, &P::m_strName).LineBreaks(),
            C::EnumKey(5, &P::m_strStatusType, StatusTypeKeys()),
            C::Vector(6, &P::m_vecPos_x, &P::m_vecPos_y, &P::m_vecPos_z),
            C::Text(7, &P::m_strCost).Parsed([](P& row, const std::string& cell) {
                // Runs after the row has its key, so a bad piece ends the load with the row
                // already in the table. The cell 3*100|7*250 maps 3 to 100 and 7 to 250; a
                // repeated key is an error too.
                row.m_dicCost = TableCell::IntMap(cell);
            }),
        };
        return columns;
    }
    const CSampleRow* GetSamplePair(int32_t nID) const { return this->GetPair(nID); }
    // Exposes the writer the editor tools run.
    std::string SaveText() {
        MemoryStream stream;
        this->Save(&stream, TextEncoding::UTF8);
        const auto data = stream.Data();
        return {data.begin(), data.end()};
    }

protected:
    // The row is already on the list when this runs, so the first row gets 1. A value of 0
    // therefore marks a row that was not completed, which the duplicate-key test uses.
    void LoadPair(CSampleRow& row) override { row.m_nCompleted = static_cast<int32_t>(this->m_lst.size()); }
};

using CSampleTable = CSampleTableT<eDuplicateKey::StopLoad, kSampleId>;
using CFirstKeepTable = CSampleTableT<eDuplicateKey::KeepFirst, kFirstKeepId>;

// Three lines precede the data: titles, field names and types. Row numbers in error messages start
// at 0 below them, so "row 2" is the third data row. Saving has to give these lines back
// unchanged.
const std::string kHeader =
    "编号,经验,比率,显示,名字,状态,位置,消耗\n"
    "ID,Exp,Rate,Show,Name,StatusType,Pos,Cost\n"
    "int,int64,float,bool,string,string,Vector3,string\n";

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// The rest must contain six commas to make the eight cells of the header. Row(2) gives 2 followed
// by seven commas, that is a key and seven empty cells.
std::string Row(int32_t id, const std::string& rest = ",,,,,,") { return std::to_string(id) + "," + rest + "\n"; }

class CsvTableTest : public ::testing::Test {
protected:
    // Resetting on both sides keeps a table made in the registry by one test from being found by
    // the next.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(CsvTableTest, HeaderOnlyFileLoadsEmpty) {
    CSampleTable table;
    test::CapturedLog log;
    EXPECT_TRUE(table.Load(Bytes(kHeader), TextEncoding::UTF8, "csv/Sample"));
    EXPECT_TRUE(table.IsLoaded());
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_EQ(table.GetDic().Count(), 0);
    for (int32_t key : {0, 1, -1, 2147483647}) EXPECT_EQ(table.GetSamplePair(key), nullptr);
    const auto lines = log.Texts();
    // A file without rows counts as a success and writes this single line, with no warning or
    // error beside it.
    ASSERT_EQ(lines.size(), 1u);
    // The compared text stops at the angle bracket, so the spelling of the template arguments in
    // the type name does not matter.
    EXPECT_TRUE(lines[0].starts_with("csv: load succeed,type = tolvane.tabletest.CSampleTableT<")) << lines[0];
}

TEST_F(CsvTableTest, EveryColumnKindReadsAndWritesBack) {
    CSampleTable table;
    const std::string text =
        kHeader + "7,9000000000,2.5,TRUE,甲\\n乙,CiShi2|第二种,1|2.5|-3,3*100|7*250\n" + "8,x,y,1,,,1|2,\n";
    test::CapturedLog log;
    ASSERT_TRUE(table.Load(Bytes(text), TextEncoding::UTF8, "t"));
    const CSampleRow* row = table.GetSamplePair(7);
    ASSERT_NE(row, nullptr);
    // The index and the list lead to the same row object; a lookup does not make a copy.
    EXPECT_EQ(row, table.GetList()[0].get());
    EXPECT_EQ(row->m_lExp, 9000000000);
    EXPECT_FLOAT_EQ(row->m_fRate, 2.5f);
    EXPECT_TRUE(row->m_bShow);
    EXPECT_EQ(row->m_strName, "甲\n乙");
    EXPECT_EQ(row->m_strStatusType, "CiShi2");
    EXPECT_EQ(StatusTypeKeys().GetType(row->m_strStatusType), eStatusType_CiShi2);
    EXPECT_EQ((std::vector<float>{row->m_vecPos_x, row->m_vecPos_y, row->m_vecPos_z}),
              (std::vector<float>{1, 2.5f, -3}));
    EXPECT_EQ(row->m_dicCost.Get(3), 100);
    EXPECT_EQ(row->m_dicCost.Get(7), 250);
    EXPECT_EQ(row->m_nCompleted, 1);

    // Plain cells never fail: a bad number is 0, "1" is no bool, a vector of
    // two pieces stays (0, 0, 0), an empty enumeration cell is "".
    const CSampleRow* lenient = table.GetSamplePair(8);
    ASSERT_NE(lenient, nullptr);
    EXPECT_EQ(lenient->m_lExp, 0);
    EXPECT_EQ(lenient->m_fRate, 0.0f);
    EXPECT_FALSE(lenient->m_bShow);
    EXPECT_EQ(lenient->m_strStatusType, "");
    EXPECT_EQ(lenient->m_vecPos_x + lenient->m_vecPos_y + lenient->m_vecPos_z, 0.0f);
    EXPECT_EQ(lenient->m_dicCost.Count(), 0);
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());

    // The writer rebuilds numbers, bools, the vector and the enumeration
    // cell; compound cells go back as stored; an empty enumeration key is an
    // empty cell.
    EXPECT_EQ(table.SaveText(), kHeader +
                                    "7,9000000000,2.5,True,甲\\n乙,CiShi2|CiShi2,1|2.5|-3,3*100|7*250\n"
                                    "8,0,0,False,,,0|0|0,");
}

TEST_F(CsvTableTest, UnknownEnumerationKeyIsLoggedWhenResolvedAndWrittenEmpty) {
    CSampleTable table;
    ASSERT_TRUE(table.Load(Bytes(kHeader + Row(1, ",,,,Nope|x,,")), TextEncoding::UTF8, "t"));
    EXPECT_EQ(table.GetSamplePair(1)->m_strStatusType, "Nope");
    // Capturing starts after the load, so the one error found below comes from GetType alone.
    test::CapturedLog log;
    EXPECT_EQ(StatusTypeKeys().GetType("Nope"), 0);
    EXPECT_EQ(log.Texts(platform::LogLevel::Error), std::vector<std::string>{"错误的枚举类型！str=Nope"});
    // A key that the set does not know is written as an empty cell, so saving loses the text
    // "Nope" although the row still holds it.
    EXPECT_EQ(table.SaveText(), kHeader + "1,0,0,False,,,0|0|0,");
}

TEST_F(CsvTableTest, DuplicateKeyStopsTheLoadKeepingTheRowsRead) {
    CSampleTable table;
    const std::string text = kHeader + Row(1) + Row(2) + Row(2) + Row(3);
    test::CapturedLog log;
    EXPECT_FALSE(table.Load(Bytes(text), TextEncoding::UTF8, "csv/Sample"));
    // The keys are 1, 2, 2, 3. The second 2 is listed before its key is refused, which leaves
    // three rows on the list and two in the index, and key 3 is not reached.
    EXPECT_EQ(table.GetList().size(), 3u);
    EXPECT_EQ(table.GetDic().Count(), 2);
    EXPECT_EQ(table.GetSamplePair(2), table.GetList()[1].get());
    EXPECT_EQ(table.GetSamplePair(3), nullptr);
    EXPECT_EQ(table.GetList()[2]->m_nCompleted, 0);  // the rejected row is not completed
    // True after a failed load as well, so this does not tell whether the load succeeded; the
    // return value does.
    EXPECT_TRUE(table.IsLoaded());
    const auto errors = log.Texts(platform::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_TRUE(errors[0].starts_with("csv: load error!,type = tolvane.tabletest.CSampleTableT<")) << errors[0];
    EXPECT_TRUE(errors[0].ends_with(">, row 2, column 0 \"2\": duplicate key 2")) << errors[0];
    EXPECT_FALSE(log.Contains("load succeed"));

    // Mended content replaces what the faulty load left.
    EXPECT_TRUE(table.Load(Bytes(kHeader + Row(9)), TextEncoding::UTF8, "csv/Sample"));
    EXPECT_EQ(table.GetList().size(), 1u);
    EXPECT_NE(table.GetSamplePair(9), nullptr);
    EXPECT_EQ(table.GetSamplePair(2), nullptr);
}

TEST_F(CsvTableTest, TheSameBytesLoadOnceAndNewBytesReplaceTheRows) {
    CSampleTable table;
    const std::string first = kHeader + Row(1, "1,,,first,,,") + Row(2);
    ASSERT_TRUE(table.Load(Bytes(first), TextEncoding::UTF8, "csv/Sample"));
    // Kept to show that loading the same bytes again does not rebuild the rows. The load of other
    // bytes further down replaces them, so the pointer must not be used after that.
    const CSampleRow* kept = table.GetSamplePair(1);
    {
        test::CapturedLog log;
        EXPECT_TRUE(table.Load(Bytes(first), TextEncoding::UTF8, "csv/Sample"));
        // Not even a success line is written: a repeated load returns true without doing the work
        // again.
        EXPECT_TRUE(log.Texts().empty());
        EXPECT_EQ(table.GetSamplePair(1), kept);
        EXPECT_EQ(table.GetList().size(), 2u);
    }
    test::CapturedLog log;
    ASSERT_TRUE(table.Load(Bytes(kHeader + Row(1, "1,,,second,,,") + Row(3)), TextEncoding::UTF8, "csv/Sample"));
    // The new content replaces the old as a whole and is not merged: key 1 has changed, key 2 is
    // gone and key 3 is new.
    EXPECT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetSamplePair(1)->m_strName, "second");
    EXPECT_EQ(table.GetSamplePair(2), nullptr);
    EXPECT_NE(table.GetSamplePair(3), nullptr);
    const auto warnings = log.Texts(platform::LogLevel::Warning);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(warnings[0].starts_with("csv: reload,type = tolvane.tabletest.CSampleTableT<")) << warnings[0];
    EXPECT_TRUE(log.Contains("csv: load succeed"));

    // Bytes that do not parse keep the rows the table holds.
    EXPECT_FALSE(table.Load(Bytes("a\nA\nint\n1\n1,2"), TextEncoding::UTF8, "csv/Sample"));
    EXPECT_EQ(table.GetSamplePair(1)->m_strName, "second");
    EXPECT_EQ(table.GetList().size(), 2u);
}

TEST_F(CsvTableTest, KeepFirstListsEveryRowAndKeepsTheFirstOfAKey) {
    CFirstKeepTable table;
    const std::string text = kHeader + Row(1) + Row(2, "1,,,first,,,") + Row(2, "2,,,second,,,") + Row(3);
    test::CapturedLog log;
    EXPECT_TRUE(table.Load(Bytes(text), TextEncoding::UTF8, "t"));
    // All four rows are listed, but the index has only the keys 1, 2 and 3. The second row with
    // key 2 can be reached only through the list, at position 2.
    EXPECT_EQ(table.GetList().size(), 4u);
    EXPECT_EQ(table.GetDic().Count(), 3);
    EXPECT_EQ(table.GetSamplePair(2)->m_strName, "first");
    EXPECT_EQ(table.GetList()[2]->m_strName, "second");
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
}

TEST_F(CsvTableTest, BadCompoundOrVectorCellEndsTheLoadNamingRowAndCell) {
    struct Case {
        std::string rows;
        // Expected sizes of the list and the index after the failure. They agree in each case,
        // because the failing row is either in both or in neither.
        size_t listed;
        int32_t keyed;
        std::string error;
    };
    const std::vector<Case> cases{
        // The compound cell parses after the row is in the table.
        {Row(1) + Row(2, ",,,,,,5*x") + Row(3), 2, 2, "row 1, column 7 \"5*x\": \"x\" is not an integer"},
        {Row(1, ",,,,,,4*1|4*2"), 1, 1, "row 0, column 7 \"4*1|4*2\": key 4 is repeated"},
        // A three-piece vector parses strictly before the row is listed.
        {Row(1) + Row(2, ",,,,,1|a|3,"), 1, 1, "row 1, column 6 \"1|a|3\": \"a\" is not a number"},
    };
    for (const auto& c : cases) {
        // SetUp runs once for the whole test and not once per case, so the loop does its own
        // reset.
        platform::ResetProcessState();
        CSampleTable table;
        test::CapturedLog log;
        EXPECT_FALSE(table.Load(Bytes(kHeader + c.rows), TextEncoding::UTF8, "t")) << c.rows;
        EXPECT_EQ(table.GetList().size(), c.listed) << c.rows;
        EXPECT_EQ(table.GetDic().Count(), c.keyed) << c.rows;
        EXPECT_TRUE(table.IsLoaded());
        const auto errors = log.Texts(platform::LogLevel::Error);
        ASSERT_EQ(errors.size(), 1u) << c.rows;
        EXPECT_TRUE(errors[0].ends_with(c.error)) << errors[0];
    }
}

TEST_F(CsvTableTest, InstanceIsNullUntilTheRegistryMadeTheTable) {
    EXPECT_EQ(CSampleTable::Instance(), nullptr);
    auto& registry = CsvManager::GetInstance();
    registry.AddCSVCreate(kSampleId, &CSampleTable::CreateTable, "csv/Sample");
    EXPECT_EQ(CSampleTable::Instance(), nullptr);  // registered, not yet made
    CsvExWrapper* made = registry.GetOrCreateGetCsv(kSampleId);
    ASSERT_NE(made, nullptr);
    // Instance gives the registry's own object and does not create one when there is none, so a
    // caller has to be ready for null.
    EXPECT_EQ(CSampleTable::Instance(), made);
    EXPECT_EQ(CSampleTable::Instance(), made);
    EXPECT_TRUE(CSampleTable::Instance()->GetList().empty());  // made, not loaded: empty
}

TEST_F(CsvTableTest, SortOrdersTheListAndClearDataEmptiesIt) {
    CSampleTable table;
    ASSERT_TRUE(table.Load(Bytes(kHeader + Row(5) + Row(-2) + Row(9) + Row(0)), TextEncoding::UTF8, "t"));
    // Sorting goes by key, with negative keys first: 5, -2, 9, 0 becomes -2, 0, 5, 9. Lookup by
    // key still works afterwards.
    table.Sort();
    std::vector<int32_t> keys;
    for (const auto& row : table.GetList()) keys.push_back(row->m_nID);
    EXPECT_EQ(keys, (std::vector<int32_t>{-2, 0, 5, 9}));
    EXPECT_EQ(table.GetSamplePair(9)->m_nID, 9);
    CSampleRow a, b;
    a.m_nID = 3;
    b.m_nID = 5;
    // The result is the difference of the keys, 3 - 5 = -2, and not merely a sign.
    EXPECT_EQ(CSampleTable::Comparer().Compare(a, b), -2);
    EXPECT_TRUE(table.CanLoad());

    table.ClearData();
    EXPECT_TRUE(table.GetList().empty());
    EXPECT_EQ(table.GetSamplePair(5), nullptr);
}

// Cells parsed in steps of their own (the later column first) and an index
// filled once a row is listed, before its cells are parsed.
struct CStepRow {
    int32_t m_nID = 0;
    std::string m_strFirst, m_strSecond;
    std::vector<int32_t> m_lstFirst, m_lstSecond;
    // Reads the stored text and not a cell passed in, so it may run only after the plain cells
    // have been filled.
    void ParseSecond() { TableCell::IntList(m_strSecond, m_lstSecond); }
};

class CStepTable : public CsvTable<CStepTable, CStepRow, &CStepRow::m_nID> {
public:
    static constexpr eAllTables kTableId = static_cast<eAllTables>(1003);
    static const std::vector<CTableColumn<CStepRow>>& Columns() {
        using C = CTableColumn<CStepRow>;
        using P = CStepRow;
        // The last argument of Parsed is the step. Column 2 has step 0 and is parsed before column
        // 1 with step 1, against the order in the file.
        static const std::vector<C> columns{
            C::Int(0, &P::m_nID),
            C::Text(1, &P::m_strFirst)
                .Parsed([](P& row, const std::string& cell) { TableCell::IntList(cell, row.m_lstFirst); }, 1),
            C::Text(2, &P::m_strSecond).Parsed(&P::ParseSecond, 0),
        };
        return columns;
    }
    std::vector<int32_t> m_lstListed;

protected:
    void Listed(CStepRow& row) override { m_lstListed.push_back(row.m_nID); }
};

TEST_F(CsvTableTest, ParsersRunByStepAndAFailingRowIsListedFirst) {
    CStepTable table;
    test::CapturedLog log;
    // The row with key 2 is the one that fails: step 0 turns 7|8 into two numbers, then step 1
    // meets x. The row with key 3 is not reached.
    const std::string text = "a,b,c\nID,First,Second\nint,string,string\n1,5,6\n2,x,7|8\n3,1,1\n";
    EXPECT_FALSE(table.Load(Bytes(text), TextEncoding::UTF8, "t"));
    EXPECT_EQ(table.m_lstListed, (std::vector<int32_t>{1, 2}));
    const CStepRow* failed = table.GetPair(2);
    ASSERT_NE(failed, nullptr);
    EXPECT_EQ(failed->m_lstSecond, (std::vector<int32_t>{7, 8}));  // step 0 ran before the failing step 1
    EXPECT_TRUE(failed->m_lstFirst.empty());
    EXPECT_EQ(log.Texts(platform::LogLevel::Error),
              std::vector<std::string>{"csv: load error!,type = tolvane.tabletest.CStepTable, row 1, column 1 \"x\": "
                                       "\"x\" is not an integer"});
}

}  // namespace tolvane::tabletest
