/*
 * Covers the table reader and writer: how lines are cut into cells, how headers and row lengths
 * are checked, how cells turn into numbers, and how edits and saving treat the rows. Most tests
 * put text in a memory stream, load it, copy the cells out and compare them with expected rows and
 * log lines. The cutting is also compared with a slow, literal version of the cell rule on
 * generated lines. Wide headers, long lines and repeated loads check that size and order of use do
 * not alter the cells. The last test goes through real files.
 */
#include "core/CsvEx.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "testsupport/Bytes.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

using platform::LogLevel;
using Rows = std::vector<std::vector<std::string>>;

// The outcome of one load, copied out so that it can be compared after the table itself is gone.
struct Parsed {
    bool ok = false;
    Rows rows;
    std::vector<test::CapturedLog::Line> log;
};

// Asks each row for its own cell count, so a short row stays short in the result instead of being
// padded to the header's width.
Rows RowsOf(const CsvEx& csv) {
    Rows rows(static_cast<size_t>(csv.GetRows()));
    for (int32_t r = 0; r < csv.GetRows(); ++r) {
        for (int32_t c = 0; c < csv.GetCellCount(r); ++c) rows[static_cast<size_t>(r)].emplace_back(csv.GetData(r, c));
    }
    return rows;
}

// Loads into a new table while the log is captured. Rows are copied even when the load fails,
// because a failed row check leaves them in the table, whereas the failed header cases leave none.
Parsed Parse(const std::vector<uint8_t>& bytes, TextEncoding encoding = TextEncoding::UTF8) {
    test::CapturedLog log;
    CsvEx csv;
    MemoryStream stream;
    stream.Write(bytes);
    // Writing moves the position to the end, so it goes back to the start before the load reads.
    stream.SetPosition(0);
    Parsed out;
    out.ok = csv.Load(&stream, encoding);
    out.rows = RowsOf(csv);
    out.log = log.Lines();
    return out;
}

// Loads into the caller's table, for tests that go on to read typed values, edit, or load again.
bool LoadText(CsvEx& csv, const std::string& text) {
    MemoryStream stream;
    stream.Write(test::BytesOf(text));
    stream.SetPosition(0);
    return csv.Load(&stream, TextEncoding::UTF8);
}

// Display names, field names and type words, in that order. The closing line break lets a case
// append its rows directly.
constexpr std::string_view kHeader4 = "a,b,c,d\nA,B,C,D\nint,string,string,string\n";

struct Logged {
    LogLevel level;
    std::string text;
};

// The cell, quoting, header and row-check rules, one file per case.
TEST(CsvEx, ParsesCellsQuotesHeadersAndRowChecks) {
    // One input text with the expected result of the load, the cells left in the table and the log
    // lines in order.
    struct Case {
        const char* name;
        std::string text;
        bool ok;
        Rows rows;
        std::vector<Logged> log;
    };
    // A string copy, because the view cannot be joined to the row texts with +.
    const std::string h4(kHeader4);
    // Row lengths need not all agree: 3,4,4,3 loads, and so does 4,1,1,4 in the mixed case.
    // Lengths 3,3,4,4 are refused, naming rows 0 and 3, yet the four rows remain readable.
    const Case cases[] = {
        {"empty cell between commas", h4 + "1,abc,,x", true, {{"1", "abc", "", "x"}}, {}},
        {"trailing comma gives an empty last cell", h4 + "a,b,", true, {{"a", "b", ""}}, {}},
        // A cell's comma is looked for near by hand, then farther by search.
        {"cells of 16, 17 and more bytes",
         h4 + "0123456789abcdef,0123456789abcdefg,x\n0123456789abcdefghijklmnop,y,0123456789abcdefghijklmno",
         true,
         {{"0123456789abcdef", "0123456789abcdefg", "x"},
          {"0123456789abcdefghijklmnop", "y", "0123456789abcdefghijklmno"}},
         {}},
        {"a long cell before a trailing comma", h4 + "0123456789abcdefghij,", true, {{"0123456789abcdefghij", ""}}, {}},
        {"only commas is dropped", h4 + ",,,\n1,2,3,4", true, {{"1", "2", "3", "4"}}, {}},
        {"blank and space-only lines are dropped", h4 + "\n   \n1,2,3,4", true, {{"1", "2", "3", "4"}}, {}},
        {"leading spaces skipped, trailing kept", h4 + " ,x\n  a  ,b", true, {{"", "x"}, {"a  ", "b"}}, {}},
        {"quoted cell holds commas", h4 + "\"a,b\",c", true, {{"a,b", "c"}}, {}},
        {"quoted cell closed near the line end", h4 + "\"ab\"c", true, {{"ab", "c"}}, {}},
        {"empty quoted cell ends the line", h4 + "a,\"\",b", true, {{"a"}}, {}},
        {"inner quote is taken as it is", h4 + "\"a\"b\"\",c", true, {{"a\"b\"", "c"}}, {}},
        // The last two characters count in UTF-16 units: a basic-plane
        // character after the quote is one unit, one beyond it two.
        {"quote before a last CJK character closes", h4 + "\"ab\"中", true, {{"ab", "中"}}, {}},
        {"quote before a last astral character stays", h4 + "\"a\"😀", true, {{"a\"😀"}}, {}},
        {"mark, CR LF, quoted, empty and short lines together",
         "\xEF\xBB\xBF" + h4 + "1,\"a,b\",,\r\n\r\n  2,\"\",x\r\n\"q\"\"\r\n,,\"\"\r\n4,,,",
         true,
         {{"1", "a,b", "", ""}, {"2"}, {"q"}, {"4", "", "", ""}},
         {}},
        {"CR, LF and CR LF all end lines",
         h4 + "1,2\r3,4\r\n5,6\n7,8",
         true,
         {{"1", "2"}, {"3", "4"}, {"5", "6"}, {"7", "8"}},
         {}},
        {"rows of 3,4,4,3 pass",
         h4 + "1,2,3\n1,2,3,4\n1,2,3,4\n1,2,3",
         true,
         {{"1", "2", "3"}, {"1", "2", "3", "4"}, {"1", "2", "3", "4"}, {"1", "2", "3"}},
         {}},
        {"rows of 3,3,4,4 fail at the pair 0 and 3",
         h4 + "1,2,3\n1,2,3\n1,2,3,4\n1,2,3,x",
         false,
         {{"1", "2", "3"}, {"1", "2", "3"}, {"1", "2", "3", "4"}, {"1", "2", "3", "x"}},
         {{LogLevel::Warning, "表格行数：4"},
          {LogLevel::Warning, "第0行：列数3，内容:1、2、3、"},
          {LogLevel::Warning, "第3行：列数4，内容:1、2、3、x、"},
          {LogLevel::Warning, "行数据格式：A、B、C、D、"},
          {LogLevel::Error, "Csv文件有问题"}}},
        {"repeated display name",
         "id,name,id\nA,B,C\nint,int,int\n1,2,3",
         false,
         {},
         {{LogLevel::Error, "第0列id和第2列id重复"}, {LogLevel::Error, "表头第一行重复！读取失败!"}}},
        {"the first repeated column names the pair, not the first repeat met",
         "a,b,b,a\nA,B,C,D\nint,int,int,int\n",
         false,
         {},
         {{LogLevel::Error, "第0列a和第3列a重复"}, {LogLevel::Error, "表头第一行重复！读取失败!"}}},
        {"repeated field name",
         "a,b,c\nX,Y,Y\nint,int,int\n",
         false,
         {},
         {{LogLevel::Error, "第1列Y和第2列Y重复"}, {LogLevel::Error, "表头第二行重复！读取失败!"}}},
        {"header rows of 3, 3 and 4 entries",
         "a,b,c\nA,B,C\nint,int,int,int\n1,2,3",
         false,
         {},
         {{LogLevel::Error, "表头字段长度不符！读取失败!"}}},
        {"empty first line", "\nA\nint\n", false, {}, {}},
        {"missing type line", "a\nA\n", false, {}, {}},
        {"headers only", "a\nA\nint", true, {}, {}},
        {"empty file", "", false, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Parsed parsed = Parse(test::BytesOf(c.text));
        EXPECT_EQ(parsed.ok, c.ok);
        EXPECT_EQ(parsed.rows, c.rows);
        // Stops here when the counts differ, since the loop below indexes both lists by the same
        // number.
        ASSERT_EQ(parsed.log.size(), c.log.size());
        for (size_t i = 0; i < c.log.size(); ++i) {
            EXPECT_EQ(parsed.log[i].level, c.log[i].level) << i;
            EXPECT_EQ(parsed.log[i].text, c.log[i].text) << i;
        }
    }
}

// Downloaded headers can be very wide: the repeat check stays linear.
TEST(CsvEx, AVeryWideHeaderIsCheckedForRepeats) {
    std::string names;
    for (int i = 0; i < 100000; ++i) names += "c" + std::to_string(i) + ",";
    // The prefix holds c0 to c99999, so this last name is column 100000 and repeats column 5.
    const std::string line = names + "c5";
    // Using the same line for all three headers keeps their lengths equal, so the repeated name is
    // what makes the load fail. Only the first header line is reported, hence two log lines.
    const Parsed parsed = Parse(test::BytesOf(line + "\n" + line + "\n" + line + "\n"));
    EXPECT_FALSE(parsed.ok);
    ASSERT_EQ(parsed.log.size(), 2u);
    EXPECT_EQ(parsed.log[0].text, "第5列c5和第100000列c5重复");
    EXPECT_EQ(parsed.log[1].text, "表头第一行重复！读取失败!");
}

TEST(CsvEx, AWideHeaderOverShortRowsCostsWhatTheRowsHold) {
    // 20,000 columns over 2,000 one-cell rows: each row keeps room only for
    // the cells its line holds, not for the header's width.
    std::string names;
    std::string types;
    for (int i = 0; i < 20000; ++i) {
        names += (i ? ",c" : "c") + std::to_string(i);
        types += i ? ",int" : "int";
    }
    std::string text = names + "\n" + names + "\n" + types + "\n";
    for (int r = 0; r < 2000; ++r) text += std::to_string(r) + "\n";
    const std::vector<uint8_t> bytes = test::BytesOf(text);

    MemoryStream stream;
    stream.Write(bytes);
    stream.SetPosition(0);
    test::PeakHeap heap;
    {
        CsvEx csv;
        ASSERT_TRUE(csv.Load(&stream, TextEncoding::UTF8));
        ASSERT_EQ(csv.GetRows(), 2000);
        EXPECT_EQ(csv.GetData(1999, 0), "1999");
        if (test::PeakHeap::Available()) {
            // The text is about 347,000 bytes, so the bound is about 6.6 million. Room for the
            // full width in each row would mean 20,000 times 2,000, or 40 million cells, far past
            // it even at one byte per cell.
            EXPECT_LT(heap.Peak(), 16 * bytes.size() + (1u << 20)) << "bytes at the peak for " << bytes.size();
        }
    }
}

TEST(CsvEx, ByteOrderMarkOverridesTheEncoding) {
    const std::string text = "名,b\nN,B\nstring,int\n值,2";
    std::vector<uint8_t> utf8 = {0xEF, 0xBB, 0xBF};
    utf8.insert(utf8.end(), text.begin(), text.end());
    const std::u16string units = u"名,b\r\nN,B\r\nstring,int\r\n值,2";
    std::vector<uint8_t> le = {0xFF, 0xFE}, be = {0xFE, 0xFF};
    for (char16_t u : units) {
        // Little-endian puts the low byte first and big-endian the high byte: N, U+004E, becomes
        // 4E 00 in one and 00 4E in the other.
        le.push_back(static_cast<uint8_t>(u & 0xFF));
        le.push_back(static_cast<uint8_t>(u >> 8));
        be.push_back(static_cast<uint8_t>(u >> 8));
        be.push_back(static_cast<uint8_t>(u & 0xFF));
    }
    const Rows expected = {{"值", "2"}};
    // Each text is loaded with an encoding that does not match its bytes, so the cells come out
    // right only if the mark decides.
    for (const auto& [bytes, asked] : {std::pair{utf8, TextEncoding::Unicode}, std::pair{le, TextEncoding::UTF8},
                                       std::pair{be, TextEncoding::Unicode}}) {
        const Parsed parsed = Parse(bytes, asked);
        EXPECT_TRUE(parsed.ok);
        EXPECT_EQ(parsed.rows, expected);
    }
}

TEST(CsvEx, HeaderArraysAndTypeWords) {
    CsvEx csv;
    MemoryStream stream;
    // Type words are matched with their case, so Int in the last column is unknown while int in
    // the first is known. With no rows after the headers the load still succeeds.
    stream.Write(test::BytesOf("编号,名字,位置,x\nid,name,pos,x\nint,string,Vector3,Int\n"));
    stream.SetPosition(0);
    ASSERT_TRUE(csv.Load(&stream, TextEncoding::UTF8));
    EXPECT_EQ(csv.GetCols(), 4);
    EXPECT_EQ(csv.GetIndexType(),
              (std::vector<CsvEx::eTypes>{CsvEx::TypeInt, CsvEx::TypeString, CsvEx::TypeVector3, CsvEx::TypeUnknown}));
    std::string cName = "keep", eName = "keep";
    CsvEx::eTypes type = CsvEx::TypeBool;
    csv.GetColInfo(1, cName, eName, type);
    EXPECT_EQ(cName, "名字");
    EXPECT_EQ(eName, "name");
    EXPECT_EQ(type, CsvEx::TypeString);
    // The four columns are 0 to 3, so 4 is the first index outside.
    csv.GetColInfo(4, cName, eName, type);
    EXPECT_EQ(cName, "名字");  // outside: unchanged

    // Going to a word and back must return the same type, which also means that no two of these
    // eight share a word.
    for (int32_t t = 1; t <= 8; ++t) {
        const auto type = static_cast<CsvEx::eTypes>(t);
        EXPECT_EQ(CsvEx::String2Type(CsvEx::Type2String(type)), type);
    }
    EXPECT_EQ(CsvEx::Type2String(CsvEx::TypeUnknown), "");
    EXPECT_EQ(CsvEx::Type2String(static_cast<CsvEx::eTypes>(9)), "");
    EXPECT_EQ(CsvEx::String2Type("vector3"), CsvEx::TypeUnknown);
    // Only the space character counts as blank here; a tab makes the text non-empty.
    EXPECT_TRUE(CsvEx::IsEmptyOrSpace("   "));
    EXPECT_TRUE(CsvEx::IsEmptyOrSpace(""));
    EXPECT_FALSE(CsvEx::IsEmptyOrSpace(" \t"));
}

TEST(CsvEx, TypedGettersReadCellsOrGiveZero) {
    CsvEx csv;
    MemoryStream stream;
    stream.Write(
        test::BytesOf("a,b,c,d,e,f\nA,B,C,D,E,F\nint,int,int,int,int,int\n"
                      "12abc, 42 ,TRUE,1, -7 ,1.5e3\n"
                      "9223372036854775807,2147483648, false ,0.25,x,"));
    stream.SetPosition(0);
    ASSERT_TRUE(csv.Load(&stream, TextEncoding::UTF8));
    // A number followed by other characters is refused as a whole: 12abc gives 0, not 12.
    EXPECT_EQ(csv.GetIntData(0, 0), 0);
    // Cutting drops the leading space but keeps the trailing one, so the number reader has to
    // accept the blank after 42 itself.
    EXPECT_EQ(csv.GetIntData(0, 1), 42);
    EXPECT_EQ(csv.GetIntData(0, 4), -7);
    EXPECT_TRUE(csv.GetBoolData(0, 2));
    // The cell holds 1, which does not count as true; the word does, in capitals too.
    EXPECT_FALSE(csv.GetBoolData(0, 3));
    EXPECT_FALSE(csv.GetBoolData(1, 2));
    EXPECT_FLOAT_EQ(csv.GetFloatData(0, 5), 1500.0f);
    EXPECT_FLOAT_EQ(csv.GetFloatData(1, 3), 0.25f);
    EXPECT_EQ(csv.GetFloatData(1, 4), 0.0f);
    EXPECT_EQ(csv.GetInt64Data(1, 0), INT64_MAX);
    EXPECT_EQ(csv.GetIntData(1, 1), 0);  // overflow
    EXPECT_EQ(csv.GetInt64Data(1, 1), 2147483648LL);
    EXPECT_EQ(csv.GetData(1, 5), "");
    // The table has two rows of six cells, and each pair steps just past one of its four edges.
    for (auto [row, col] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{2, 0}, std::pair{0, 6}}) {
        EXPECT_EQ(csv.GetData(row, col), "");
        EXPECT_EQ(csv.GetIntData(row, col), 0);
        EXPECT_FALSE(csv.GetBoolData(row, col));
    }
}

// Plain digits of every length up to ten, a byte next to '0'..'9' in every
// place, signs and blanks; the last cell ends the text.
TEST(CsvEx, IntCellsOfEveryLength) {
    // The characters / and : sit directly before 0 and after 9 in ASCII, so they catch a digit
    // test that is one too wide. The two ends of the 32-bit range are read, while 2147483648, one
    // above the top, gives 0. Full-width digits are several bytes each in UTF-8 and are not digits
    // here.
    const std::pair<std::string_view, int32_t> cases[] = {
        {"7", 7},
        {"007", 7},
        {"12", 12},
        {"123", 123},
        {"1234", 1234},
        {"12345", 12345},
        {"123456", 123456},
        {"1234567", 1234567},
        {"12345678", 12345678},
        {"99999999", 99999999},
        {"00000000", 0},
        {"999999999", 999999999},
        {"-123456789", -123456789},
        {"-12345678", -12345678},
        {"-0", 0},
        {"1000000000", 1000000000},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483648},
        {"2147483648", 0},
        {"+5", 5},
        {"12 ", 12},
        {"-", 0},
        {"--5", 0},
        {"1-2", 0},
        {"12:4", 0},
        {"12/4", 0},
        {"/2345678", 0},
        {"1234567:", 0},
        {"1234567a9", 0},
        {":23456789", 0},
        {"12345678a", 0},
        {"１２", 0},
    };
    // All cases share one row, each under its own column name, because a repeated name would make
    // the load fail.
    std::string names, types, row;
    for (size_t c = 0; c < std::size(cases); ++c) {
        names += (c ? ",c" : "c") + std::to_string(c);
        types += c ? ",int" : "int";
        row += (c ? "," : "") + std::string(cases[c].first);
    }
    // Nothing follows this cell, neither comma nor line break, so its reading has to stop at the
    // end of the text. The lengths run from one to nine characters.
    for (const std::string_view last : {"3", "-42", "1234567", "123456789"}) {
        CsvEx csv;
        ASSERT_TRUE(LoadText(csv, names + ",z\n" + names + ",z\n" + types + ",int\n" + row + "," + std::string(last)));
        for (size_t c = 0; c < std::size(cases); ++c)
            EXPECT_EQ(csv.GetIntData(0, static_cast<int32_t>(c)), cases[c].second) << cases[c].first;
        // Comparing as text works because these values have no plus sign or leading zero.
        EXPECT_EQ(std::to_string(csv.GetIntData(0, static_cast<int32_t>(std::size(cases)))), last);
    }
}

std::string SaveToText(CsvEx& csv) {
    MemoryStream stream;
    // Unicode is requested, yet the tests compare the bytes with UTF-8 text: the requested
    // encoding does not change what is written here.
    csv.Save(&stream, TextEncoding::Unicode, false);
    const auto data = stream.Data();
    return std::string(data.begin(), data.end());
}

TEST(CsvEx, WritesHeadersAndRowsBackAsUtf8) {
    CsvEx csv;
    // The unknown type is saved as an empty word, which is why the expected type line ends in a
    // comma.
    csv.SetCNameENameType({"编号", "名字", "z"}, {"id", "name", "z"},
                          {CsvEx::TypeInt, CsvEx::TypeString, CsvEx::TypeUnknown});
    EXPECT_EQ(csv.AddRow(), 0);
    csv.SetData(0, 0, "1");
    csv.SetData(0, 1, "甲");
    csv.AddRow();  // first cell empty: skipped
    csv.SetData(1, 1, "skipped");
    csv.AddRow();
    csv.SetData(2, 0, "3");
    // Columns are 0 to 2 and rows 0 to 2 at this point, so this write and the next fall outside
    // and change nothing.
    csv.SetData(2, 3, "ignored");
    csv.SetData(5, 0, "ignored");
    EXPECT_EQ(SaveToText(csv), "编号,名字,z\nid,name,z\nint,string,\n1,甲,\n3,,");

    // What was written reads back to the same cells.
    const Parsed parsed = Parse(test::BytesOf(SaveToText(csv)));
    EXPECT_TRUE(parsed.ok);
    // The row with the empty first cell was not saved, so the row starting with 3 moves from index
    // 2 to index 1.
    EXPECT_EQ(parsed.rows, (Rows{{"1", "甲", ""}, {"3", "", ""}}));
}

// The cell rule read literally, one character at a time: what the load's
// cutting must give on any line.
size_t UnitsAfter(std::string_view line, size_t i) {
    size_t units = 0;
    for (size_t k = i + 1; k < line.size(); ++k) {
        const auto b = static_cast<unsigned char>(line[k]);
        // Bytes of the form 10xxxxxx continue a character and are not counted. A lead byte of F0
        // or more starts a four-byte character, which takes two UTF-16 units: 中 adds one, 😀 adds
        // two.
        if ((b & 0xC0) != 0x80) units += b >= 0xF0 ? 2 : 1;
    }
    return units;
}

// Gives the next cell of the line and moves pos past it; false means the row has ended. The caller
// starts pos at 0 and passes it back unchanged on each call.
bool RuleNextCell(std::string_view line, size_t& pos, std::string& cell) {
    const size_t n = line.size();
    cell.clear();
    // A position past the end is the mark left after a trailing comma's empty cell, so that cell
    // is given once.
    if (pos > n) return false;
    while (pos < n && line[pos] == ' ') ++pos;
    const bool quoted = pos < n && line[pos] == '"';
    if (quoted) ++pos;
    bool commaEnded = false;
    for (; pos < n; ++pos) {
        const char c = line[pos];
        if (!quoted && c == ',') {
            commaEnded = true;
            break;
        }
        // A quote closes the cell when at most one unit follows it or a comma comes next. In
        // "a"b"",c the quotes after a and b are kept and the third, before the comma, closes,
        // giving a"b". The index pos + 1 lies inside the line, as it is read only when more than
        // one unit follows.
        if (quoted && c == '"' && (UnitsAfter(line, pos) <= 1 || line[pos + 1] == ',')) break;
        cell += c;
    }
    if (quoted && pos < n && line[pos] == '"') ++pos;
    if (pos < n && line[pos] == ',') ++pos;
    // An empty cell counts only if an unquoted comma ended it. In a,"",b the quoted empty cell
    // therefore ends the row after a, and b is not read.
    if (!cell.empty() || commaEnded) return true;
    // For a,b, the comma after b is already consumed and pos equals n, so this adds the empty
    // third cell.
    if (pos == n && n > 0 && line[n - 1] == ',') {
        pos = n + 1;
        return true;
    }
    return false;
}

TEST(CsvEx, CutsAnyLineAsTheCellRuleSays) {
    // Commas and quotes are listed more than once so that they are drawn more often, and the long
    // last piece pushes commas far from the start of their cell.
    const std::string_view pieces[] = {"a",
                                       "bc",
                                       ",",
                                       ",",
                                       ",",
                                       "\"",
                                       "\"",
                                       " ",
                                       "  ",
                                       "中",
                                       "😀",
                                       "7",
                                       "0123456789abcdefghijklmnopqrstuvwxyz0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ"};
    const std::string_view ends[] = {"\n", "\r\n", "\r"};
    // The fixed seed gives the same tables in each run, so a failure can be repeated.
    std::mt19937 random(20240611);
    for (int table = 0; table < 200; ++table) {
        std::string text(kHeader4);
        Rows expected;
        // The line count, 0 to 11, is drawn once when the loop starts; the piece count below, 0 to
        // 23, works the same way.
        for (int l = 0, lines = static_cast<int>(random() % 12); l < lines; ++l) {
            std::string line;
            for (int p = 0, count = static_cast<int>(random() % 24); p < count; ++p)
                line += pieces[random() % std::size(pieces)];
            text += line;
            // A CR ending followed by an empty line ending in LF reads as a single CR LF. The
            // expected rows still hold, because an empty line adds no row either way.
            text += ends[random() % std::size(ends)];
            std::vector<std::string> row;
            bool content = false;
            size_t pos = 0;
            for (std::string cell; RuleNextCell(line, pos, cell);) {
                // A row is expected only if at least one cell holds more than spaces, matching the
                // load's dropping of blank lines.
                content = content || !CsvEx::IsEmptyOrSpace(cell);
                row.push_back(cell);
            }
            if (content) expected.push_back(row);
        }
        SCOPED_TRACE(text);
        // Only the rows are compared: the random lengths may fail the row check, which leaves the
        // cells in place.
        EXPECT_EQ(Parse(test::BytesOf(text)).rows, expected);
    }
}

// Cells point into the text of every load; edits after a load add to it.
TEST(CsvEx, LoadsAppendAndEditsAfterALoadKeepEveryCell) {
    CsvEx csv;
    for (const std::string_view text : {"a,b\nA,B\nint,string\n1,\"x,y\"\n2,z", "a,b\nA,B\nint,string\n3, w "}) {
        // The stream is gone after each turn while the cells are read after the loop, so the table
        // has to keep the text itself.
        MemoryStream stream;
        stream.Write(test::BytesOf(std::string(text)));
        stream.SetPosition(0);
        ASSERT_TRUE(csv.Load(&stream, TextEncoding::UTF8));
    }
    EXPECT_EQ(RowsOf(csv), (Rows{{"1", "x,y"}, {"2", "z"}, {"3", "w "}}));

    csv.SetData(0, 1, std::string(40, 'L'));  // longer than the cell it replaces
    // Emptying the first cell keeps the row in the table but leaves it out of the saved text
    // below.
    csv.SetData(1, 0, "");
    // Row 2 has the cells 0 and 1, so this write is ignored and does not widen the row.
    csv.SetData(2, 2, "outside the row");
    EXPECT_EQ(csv.AddRow(), 3);
    csv.SetData(3, 0, "4");
    EXPECT_EQ(RowsOf(csv), (Rows{{"1", std::string(40, 'L')}, {"", "z"}, {"3", "w "}, {"4", ""}}));
    EXPECT_EQ(csv.GetCellCount(-1), 0);
    EXPECT_EQ(csv.GetCellCount(4), 0);
    EXPECT_EQ(SaveToText(csv), "a,b\nA,B\nint,string\n1," + std::string(40, 'L') + "\n3,w \n4,");

    csv.Clear();
    EXPECT_EQ(csv.GetRows(), 0);
    EXPECT_EQ(csv.GetData(0, 0), "");
}

// Lines of 64 KiB and more, before, between and after short ones: every cell
// reads back whole, wherever it lies in its line.
TEST(CsvEx, LinesOfAnyLengthKeepEveryCell) {
    std::string manyCells;  // cells past the 64 KiB mark of their line
    std::vector<std::string> manyRow;
    // The 12,000 names and their commas take 72,889 bytes, so the last cells begin beyond 65,536.
    for (int c = 0; c < 12000; ++c) {
        manyRow.emplace_back("c" + std::to_string(c));
        manyCells += (c ? ",c" : "c") + std::to_string(c);
    }
    const std::string bigCell(70000, 'x');
    const std::string wideLines[] = {manyCells, "1,\"" + bigCell + ",y\"", " " + bigCell + " ,2"};
    const std::vector<std::string> wideRows[] = {manyRow, {"1", bigCell + ",y"}, {bigCell + " ", "2"}};
    for (size_t w = 0; w < std::size(wideLines); ++w) {
        // Places the wide line before, between and after the two short ones.
        for (const size_t place : {0, 1, 2}) {
            SCOPED_TRACE(testing::Message() << "line " << w << " at row " << place);
            Rows expected = {{"a", "b"}, {"c", "d"}};
            std::vector<std::string> lines = {"a,b", "c,d"};
            // The expected row and the text line go in at the same index, which keeps the two
            // lists in step.
            expected.insert(expected.begin() + static_cast<std::ptrdiff_t>(place), wideRows[w]);
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(place), wideLines[w]);
            std::string text(kHeader4);
            for (const auto& line : lines) text += line + "\r\n";
            EXPECT_EQ(Parse(test::BytesOf(text)).rows, expected);
        }
    }

    // A second load after a wide one, then a row added without edits.
    CsvEx csv;
    for (const std::string& body : {wideLines[1], std::string("3,z")})
        ASSERT_TRUE(LoadText(csv, std::string(kHeader4) + body));
    EXPECT_EQ(csv.AddRow(), 2);
    // The added row is as wide as the four-column header, although the loaded rows hold two cells
    // each.
    EXPECT_EQ(RowsOf(csv), (Rows{{"1", bigCell + ",y"}, {"3", "z"}, {"", "", "", ""}}));
}

// A row added to a table of short lines, then edited.
TEST(CsvEx, RowsAddedAfterALoadStartEmpty) {
    CsvEx csv;
    ASSERT_TRUE(LoadText(csv, "a,b\nA,B\nint,string\n1,x"));
    EXPECT_EQ(csv.AddRow(), 1);
    EXPECT_EQ(RowsOf(csv), (Rows{{"1", "x"}, {"", ""}}));
    // The second cell is set before the first, so filling a new row must not depend on the order
    // of the writes.
    csv.SetData(1, 1, "y");
    csv.SetData(1, 0, "2");
    EXPECT_EQ(RowsOf(csv), (Rows{{"1", "x"}, {"2", "y"}}));
    EXPECT_EQ(SaveToText(csv), "a,b\nA,B\nint,string\n1,x\n2,y");
}

// Gives each test its own temporary folder, as the framework builds a new fixture object per test.
class CsvFiles : public ::testing::Test {
protected:
    std::string PathOf(const char* name) const { return m_folder.File(name); }

    test::TempFolder m_folder{"tolvane_csv"};
};

TEST_F(CsvFiles, SaveCreatesOrRewritesAndLoadReadsBack) {
    CsvEx csv;
    csv.SetCNameENameType({"a"}, {"A"}, {CsvEx::TypeInt});
    csv.AddRow();
    csv.SetData(0, 0, "7");
    const std::string path = PathOf("sub/t.csv");
    {
        test::CapturedLog log;
        // The third argument decides whether a missing file may be created. Without it the save
        // fails with one log line; with it the save below also creates the folder sub.
        EXPECT_FALSE(csv.Save(path, TextEncoding::UTF8, false, false));
        ASSERT_EQ(log.Texts().size(), 1u);
        EXPECT_TRUE(log.Texts()[0].starts_with("Cann't Open csv  errinfo="));
    }
    EXPECT_TRUE(csv.Save(path, TextEncoding::UTF8, true, false));
    {
        // Rewriting in place empties the old, longer file first.
        std::ofstream(path, std::ios::app) << "\n" << std::string(100, 'x');
        EXPECT_TRUE(csv.Save(path, TextEncoding::UTF8, false, false));
    }
    // The expected text is 9 bytes. The 101 bytes appended before the second save would still be
    // counted if the old content had not been cut off.
    EXPECT_EQ(std::filesystem::file_size(path), std::string("a\nA\nint\n7").size());

    CsvEx back;
    EXPECT_TRUE(back.Load(path, TextEncoding::Default));
    EXPECT_EQ(back.GetIntData(0, 0), 7);

    test::CapturedLog log;
    // An empty path fails without a log line, while a missing file below is reported with its
    // path.
    EXPECT_FALSE(back.Load(std::string(), TextEncoding::UTF8));
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_FALSE(back.Load(PathOf("missing.csv"), TextEncoding::UTF8));
    EXPECT_EQ(log.Texts(), std::vector<std::string>{PathOf("missing.csv") + "Load Failed!"});
}

}  // namespace
}  // namespace tolvane
