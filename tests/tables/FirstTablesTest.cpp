/*
 * Loads three small tables from UTF-8 CSV bytes, three header lines followed by data rows, and
 * checks lookup, saving and clearing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "platform/ProcessState.h"
#include "tables/CFormularTable.h"
#include "tables/CGameAnimtionsTable.h"
#include "tables/CLoadingTipsTable.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

// Copies the characters without a terminating zero, so the loader sees exactly the bytes of the
// text.
std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class FirstTablesTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(FirstTablesTest, AnimationsKeepTheFirstRowOfAnIdAndFindByName) {
    CGameAnimtionsTable table;
    const std::string text =
        "编号,时间轴,说明\nID,TimeLinePrefab,Desc\nint,string,string\n"
        "1,tl_a,first\n2,tl_b,second\n1,tl_c,third\n3,tl_b,fourth\n";
    test::CapturedLog log;
    ASSERT_TRUE(table.Load(Bytes(text), TextEncoding::UTF8, "csv/GameAnimtions"));
    EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
    // The repeated id 1 is no error and stays in the list. The lookup by id gives the first such
    // row, while the name tl_c still reaches the later one.
    EXPECT_EQ(table.GetList().size(), 4u);
    EXPECT_EQ(table.GetGameAnimtionsPair(1)->m_strDesc, "first");
    // Rows 2 and 3 share this name; the earlier one is returned.
    EXPECT_EQ(table.GetGameAnimtionsPair("tl_b")->m_strDesc, "second");
    EXPECT_EQ(table.GetGameAnimtionsPair("tl_c")->m_nID, 1);
    // Names are compared with their case.
    EXPECT_EQ(table.GetGameAnimtionsPair("TL_B"), nullptr);
    EXPECT_EQ(table.GetGameAnimtionsPair(9), nullptr);
}

TEST_F(FirstTablesTest, FormulasAndTipsAreReadAndNeverWrittenBack) {
    CFormularTable formulas;
    ASSERT_TRUE(
        formulas.Load(Bytes("编号,名称,公式,类型,说明\nID,Name,Formular,Type,Desc\nint,string,string,int,string\n"
                            "7,伤害,Att-Def,1,说明\n"),
                      TextEncoding::UTF8, "csv/Formular"));
    const CFormularPair* row = formulas.GetFormularPair(7);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->m_strName, "伤害");
    EXPECT_EQ(row->m_strFormular, "Att-Def");
    EXPECT_EQ(row->m_nType, 1);
    MemoryStream out;
    formulas.Save(&out, TextEncoding::UTF8);
    const auto saved = out.Data();
    // Saving writes the three header lines alone, without the row with id 7 that was loaded.
    EXPECT_EQ(std::string(saved.begin(), saved.end()),
              "编号,名称,公式,类型,说明\nID,Name,Formular,Type,Desc\nint,string,string,int,string\n");

    CLoadingTipsTable tips;
    ASSERT_TRUE(tips.Load(Bytes("编号,提示\nID,info\nint,string\n3,提示三\n"), TextEncoding::UTF8, "csv/LoadingTips"));
    EXPECT_EQ(tips.GetLoadingTipsPair(3)->m_strinfo, "提示三");
    tips.ClearData();
    // The row was found a moment ago, so null shows that clearing empties the id lookup too.
    EXPECT_EQ(tips.GetLoadingTipsPair(3), nullptr);
}

}  // namespace
}  // namespace tolvane
