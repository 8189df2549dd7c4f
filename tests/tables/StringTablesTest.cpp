/*
 * Tests the message table, the label table and the dictionary that ties message keys to their
 * numbers. The dictionary belongs to the class and not to a table object: loading or saving a
 * message table fills it, and the static lookups read it, so the fixture resets the process state
 * around each test. Most tests write a few CSV lines after a fixed header, load them and compare
 * texts, saved output and logged errors. The last one loads the sample pack through the table
 * registry and checks its real rows against the same dictionary.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "platform/ProcessState.h"
#include "resources/TablePack.h"
#include "tables/AllTableDefines.h"
#include "tables/CStringTable.h"
#include "tables/CString_UITable.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// Three header lines stand before the rows: captions, column names and types. Saving writes the
// same three lines again, so the expected outputs below begin with this constant too.
constexpr const char* kStringHeader = "编号,枚举类型,内容,内容ES\nID,EnumType,Info,InfoES\nint,string,string,string\n";
constexpr const char* kLabelHeader =
    "编号,内容,内容ES,内容ComCore\nID,Info,InfoES,InfoComCore\nint,string,string,string\n";

// The text has no line break after its last row, even if the loaded text had one; the expected
// strings end accordingly.
std::string Saved(CsvExWrapper& table) {
    MemoryStream out;
    table.Save(&out, TextEncoding::UTF8);
    const auto bytes = out.Data();
    return {bytes.begin(), bytes.end()};
}

class StringTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

// ---- The message ids -------------------------------------------------------

TEST_F(StringTablesTest, MessageIdsHaveTheirBindingNumbers) {
    struct Case {
        eString_EnumType member;
        int32_t value;
    };
    // Rows are fetched by number, so a member put in or taken out in the middle would move the
    // later ones onto other texts. The samples are spread over the list to show such a shift, and
    // eEnumType_Max closes it one past the last id, 1428 + 1.
    const Case cases[] = {
        {eEnumType_None, 0},
        {eEnumType_Quality1, 1},
        {eEnumType_steps, 9},
        {eEnumType_HPMax, 15},
        {eEnumType_Att, 17},
        {eEnumType_Speed, 28},
        {eEnumType_RestorHPItemHasCD, 97},
        {eEnumType_AdvanceOP, 124},
        {eEnumType_IntensifyOP, 125},
        {eEnumType_Gods, 128},
        {eEnumType_AbbreviationQuality7, 134},
        {eEnumType_ExperirnceRewardInfo, 277},
        {eEnumType_SkillLevel, 384},
        {eEnumType_Fore, 544},
        {eEnumType_Night, 549},
        {eEnumType_HeroSpeSkillTitle, 746},
        {eEnumType_HeroSpeSkillInfo, 747},
        {eEnumType_JueJiLevel, 978},
        {eEnumType_QiFuWarmTitle, 1395},
        {eEnumType_QiFuStatusInfo, 1396},
        {eEnumType_CangKuMaxCount, 1400},
        {eEnumType_FateCopyDesc, 1428},
        {eEnumType_Max, 1429},
    };
    for (const Case& c : cases) EXPECT_EQ(static_cast<int32_t>(c.member), c.value);
}

TEST_F(StringTablesTest, LoadEnumTypeEntersTheKeysOfTheFirst1395IdsInOrder) {
    CStringTable table;
    table.LoadEnumType();
    table.LoadEnumType();  // a second run leaves the same entries
    const auto& keys = CStringTable::EnumTypeKeys().Dictionary();
    ASSERT_EQ(keys.Count(), 1395);
    // The loop relies on the dictionary giving its entries in the order they were added: the
    // values must then run 1, 2, 3 up to 1395 with no gap and no repeat.
    int32_t expected = 1;
    for (const auto& entry : keys) EXPECT_EQ(entry.Value, expected++) << entry.Key;
    EXPECT_EQ(keys.begin()->Key, "Quality1");
    EXPECT_EQ(*keys.Find("QiFuWarmTitle"), 1395);
    EXPECT_EQ(keys.Find("QiFuStatusInfo"), nullptr);
}

TEST_F(StringTablesTest, KeyLookupsMatchExactlyAndTheKeyOf97KeepsItsBlank) {
    test::CapturedLog log;
    // Before any load or save the dictionary is empty: 0, silently.
    EXPECT_EQ(CStringTable::GetEnumType("Quality1"), eEnumType_None);
    EXPECT_TRUE(log.Lines().empty());

    CStringTable table;
    table.LoadEnumType();
    // The key of this id ends in a blank, and lookups do not trim, so the blank must be passed
    // too. The same word without it is an unknown key further down.
    EXPECT_EQ(CStringTable::GetEnumType("RestorHPItemHasCD "), eEnumType_RestorHPItemHasCD);
    EXPECT_EQ(CStringTable::GetEnumType("HeroSpeSkillTitle"), eEnumType_HeroSpeSkillTitle);
    // Empty and null mean "no key" and answer None without a log line. Only a text that is present
    // but unknown is reported.
    EXPECT_EQ(CStringTable::GetEnumType(""), eEnumType_None);
    EXPECT_EQ(CStringTable::GetEnumType(nullptr), eEnumType_None);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(CStringTable::GetEnumType("RestorHPItemHasCD"), eEnumType_None);
    EXPECT_EQ(CStringTable::GetEnumType("CangKuMaxCount"), eEnumType_None);  // an id without a key
    EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{"错误的枚举类型！str=RestorHPItemHasCD",
                                                                    "错误的枚举类型！str=CangKuMaxCount"}));
}

TEST_F(StringTablesTest, GetEnumTypeStringAnswersTheIdsThatHaveAKey) {
    CStringTable table;
    table.LoadEnumType();
    struct Case {
        int32_t id;
        bool found;
        const char* name;
        const char* key;
    };
    const Case cases[] = {
        {1, true, "Quality1", "Quality1"},
        {97, true, "RestorHPItemHasCD", "RestorHPItemHasCD "},
        {746, true, "HeroSpeSkillTitle", "HeroSpeSkillTitle"},
        {1395, true, "QiFuWarmTitle", "QiFuWarmTitle"},
        {0, false, "", ""},
        {-1, false, "", ""},
        {1396, false, "", ""},
        {1400, false, "", ""},
        {1428, false, "", ""},
        {1429, false, "", ""},
    };
    for (const Case& c : cases) {
        // Both strings are filled beforehand to show that a failed lookup leaves the caller's
        // values as they were and does not empty them.
        std::string name = "untouched", key = "untouched";
        EXPECT_EQ(CStringTable::GetEnumTypeString(c.id, name, key), c.found) << c.id;
        EXPECT_EQ(name, c.found ? c.name : "untouched") << c.id;
        EXPECT_EQ(key, c.found ? c.key : "untouched") << c.id;
    }
}

// ---- The message table -----------------------------------------------------

TEST_F(StringTablesTest, TextsAreFetchedByTheIdColumnAlone) {
    CStringTable table;
    const std::string text = std::string(kStringHeader) +
                             "746,HeroSpeSkillTitle|HeroSpeSkillTitle,专属绝学,Signature\n"
                             "5,Quality1|Quality1,第五行,Fifth\n"  // a key that names another id
                             "1400,,仓库已满,Full\n";
    test::CapturedLog log;
    ASSERT_TRUE(table.Load(Bytes(text), TextEncoding::UTF8, "csv/String"));
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    EXPECT_EQ(table.GetString(746), "专属绝学");
    // Comparing addresses shows that both overloads return a reference to the one stored text and
    // not to a copy.
    EXPECT_EQ(&table.GetString(eEnumType_HeroSpeSkillTitle), &table.GetString(746));
    EXPECT_EQ(table.GetString(5), "第五行");
    // The row with the key Quality1 has the id 5, and the id of that member is 1. No row has the
    // id 1, so the text is empty: the key column plays no part in the search.
    EXPECT_EQ(table.GetString(eEnumType_Quality1), "");
    EXPECT_EQ(table.GetString(eEnumType_CangKuMaxCount), "仓库已满");
    EXPECT_EQ(table.GetString(eEnumType_HeroSpeSkillInfo), "");
    // An id without a row gives an empty text, also when it is negative, while GetStringPair
    // answers null and has to be checked by its caller.
    EXPECT_EQ(table.GetString(-7), "");
    ASSERT_NE(table.GetStringPair(5), nullptr);
    EXPECT_EQ(table.GetStringPair(5)->m_strEnumType, "Quality1");
    EXPECT_EQ(table.GetStringPair(6), nullptr);
    // The load filled the key dictionary.
    EXPECT_EQ(CStringTable::EnumTypeKeys().Dictionary().Count(), 1395);
}

TEST_F(StringTablesTest, BackslashNBecomesALineBreakInMessagesButNotInLabels) {
    CStringTable messages;
    // In the file these are a backslash and a letter. Only the pair with n is replaced, so \t
    // stays as two characters. A doubled backslash is no escape either: of the two before the last
    // n, the first stays and the second forms the line break.
    ASSERT_TRUE(messages.Load(Bytes(std::string(kStringHeader) + "1,Quality1|说明,第一行\\n第二行\\t,a\\nb\\\\n\n"),
                              TextEncoding::UTF8, "csv/String"));
    const CStringPair* pair = messages.GetStringPair(1);
    ASSERT_NE(pair, nullptr);
    EXPECT_EQ(pair->m_strEnumType, "Quality1");
    EXPECT_EQ(pair->strInfo(), "第一行\n第二行\\t");
    EXPECT_EQ(pair->m_strInfoES, "a\nb\\\n");

    CString_UITable labels;
    ASSERT_TRUE(labels.Load(Bytes(std::string(kLabelHeader) + "1,第一行\\n第二行,a\\nb,c\\nd\n"), TextEncoding::UTF8,
                            "csv/String_UI"));
    const CString_UIPair* label = labels.GetString_UIPair(1);
    ASSERT_NE(label, nullptr);
    // Labels are kept as they stand in the file, backslash and n included, in all three text
    // columns.
    EXPECT_EQ(label->strInfo(), "第一行\\n第二行");
    EXPECT_EQ(label->m_strInfoES, "a\\nb");
    EXPECT_EQ(label->StrInfoComCore, "c\\nd");
}

TEST_F(StringTablesTest, SavingWritesKeyCellsFromTheDictionaryAndEmptiesUnknownOnes) {
    CStringTable table;
    // Three key cells: a known key with an old caption, which is rewritten as key|member name; a
    // word that is no key, which is written empty; and an empty one, which stays so. The line
    // break made at load goes back to a backslash and n.
    const std::string text = std::string(kStringHeader) +
                             "97,RestorHPItemHasCD |旧说明,冷却中,CD\n"
                             "1400,CangKuMaxCount|CangKuMaxCount,仓库已满,Full\n"
                             "2,,两行\\n文字,x\n";
    ASSERT_TRUE(table.Load(Bytes(text), TextEncoding::UTF8, "csv/String"));
    // Begins after the load, so the one error counted below comes from saving.
    test::CapturedLog log;
    EXPECT_EQ(Saved(table), std::string(kStringHeader) +
                                "97,RestorHPItemHasCD |RestorHPItemHasCD,冷却中,CD\n"
                                "1400,,仓库已满,Full\n"
                                "2,,两行\\n文字,x");
    EXPECT_EQ(log.Texts(LogLevel::Error), std::vector<std::string>{"错误的枚举类型！str=CangKuMaxCount"});
}

TEST_F(StringTablesTest, ARepeatedIdEndsTheLoadWithTheRowsBeforeIt) {
    CStringTable table;
    // The third row repeats the id 1. The load stops there: the first text of id 1 stays, and row
    // 4, good in itself, is not read.
    const std::string text = std::string(kStringHeader) + "1,,一,a\n2,,二,b\n1,,三,c\n4,,四,d\n";
    test::CapturedLog log;
    table.Load(Bytes(text), TextEncoding::UTF8, "csv/String");
    EXPECT_EQ(table.GetString(1), "一");
    EXPECT_EQ(table.GetString(2), "二");
    EXPECT_EQ(table.GetString(4), "");
    EXPECT_FALSE(log.Texts(LogLevel::Error).empty());
}

// ---- The label table -------------------------------------------------------

TEST_F(StringTablesTest, OfTwoLabelRowsWithTheSameTextTheFirstAnswers) {
    CString_UITable labels;
    // Ids 7 and 5 share the text 确定, with the larger id first, so the answer 7 proves that the
    // order in the file decides and not the smaller number.
    const std::string text = std::string(kLabelHeader) + "7,确定,OK,a\n3,取消,Cancel,b\n5,确定,Okay,c\n";
    ASSERT_TRUE(labels.Load(Bytes(text), TextEncoding::UTF8, "csv/String_UI"));
    const CString_UIPair* first = labels.GetString_UIPair(std::string("确定"));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->m_nID, 7);
    EXPECT_EQ(first->m_strInfoES, "OK");
    EXPECT_EQ(labels.GetString_UIPair(5)->m_strInfoES, "Okay");  // still reachable by key
    EXPECT_EQ(labels.GetString_UIPair(std::string("返回")), nullptr);
    EXPECT_EQ(labels.GetString_UIPair(9), nullptr);
    // The index by text has an entry for each different text, so three rows make two. The rows
    // themselves are all kept, as the saved text below shows.
    EXPECT_EQ(labels.GetMgrEx().Count(), 2);

    EXPECT_EQ(Saved(labels), std::string(kLabelHeader) + "7,确定,OK,a\n3,取消,Cancel,b\n5,确定,Okay,c");

    labels.ClearData();
    // Clearing has to empty the index by text along with the rows, or a search by text would still
    // find a row that is gone.
    EXPECT_EQ(labels.GetMgrEx().Count(), 0);
    EXPECT_EQ(labels.GetString_UIPair(std::string("确定")), nullptr);
    EXPECT_EQ(labels.GetString_UIPair(7), nullptr);
}

// ---- The bundled texts -----------------------------------------------------

TEST_F(StringTablesTest, TheBundledTextsLoadAndEveryKeyNamesItsOwnId) {
    std::ifstream file(TOLVANE_SAMPLE_PACK, std::ios::binary);
    ASSERT_TRUE(file) << TOLVANE_SAMPLE_PACK;
    // The pack fills registered tables, and the checks below fetch them with Instance(), so the
    // registration comes before the parsing.
    AllTableDefines::RegisteAllTables();
    CsvListPack pack({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    test::CapturedLog log;
    ASSERT_TRUE(pack.ParsedCSVList());
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());

    const CStringTable* messages = CStringTable::Instance();
    ASSERT_NE(messages, nullptr);
    // An empty list would let the loop below pass without checking a row.
    ASSERT_FALSE(messages->GetList().empty());
    for (const auto& pair : messages->GetList()) {
        // Both directions are checked: a row with no key must have an id for which the dictionary
        // has none either, and a row with a key must have exactly the id that key stands for. A
        // key missing from its cell is therefore found as well as a wrong one.
        if (pair->m_strEnumType.empty()) {
            std::string name, key;
            EXPECT_FALSE(CStringTable::GetEnumTypeString(pair->m_nID, name, key)) << pair->m_nID;
        } else {
            EXPECT_EQ(CStringTable::GetEnumType(pair->m_strEnumType), pair->m_nID) << pair->m_strEnumType;
        }
    }
    EXPECT_EQ(messages->GetString(eEnumType_RestorHPItemHasCD), "回气丹药尚在调息中，请稍后再服。");
    // The text must hold a real line break, which shows that the replacement at load also took
    // place for the pack's rows.
    EXPECT_NE(messages->GetString(eEnumType_HeroSpeSkillInfo).find('\n'), std::string::npos);

    const CString_UITable* labels = CString_UITable::Instance();
    ASSERT_NE(labels, nullptr);
    ASSERT_NE(labels->GetString_UIPair(std::string("确定")), nullptr);
    EXPECT_EQ(labels->GetString_UIPair(std::string("确定"))->m_nID, 1);
    // Asked again after the loop, because an unknown key is logged by the lookup itself and not
    // only at load.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
}

}  // namespace
}  // namespace tolvane
