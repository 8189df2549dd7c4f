/*
 * Loads small scene tables from memory and checks what the parser stores, what it logs and what it
 * writes back. Most inputs are the three header lines of the sample Scene.csv followed by rows
 * made from one default row with chosen cells replaced, so a test spells out just the cells it is
 * about. The text goes to SceneInfo::Load as bytes, and the results are read by id through
 * GetSceneData or in file order through GetList. The last test closes the loop by feeding the text
 * from Save into a second table.
 */
#include "tables/SceneInfo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/ByteStream.h"
#include "platform/ProcessState.h"
#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;

// The three header rows of the shipped file.
std::string Header() {
    // Binary mode leaves the line endings as they are in the file. If the file cannot be opened,
    // the first getline fails and the result is an empty string, with no assertion raised here.
    std::ifstream file(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/csv/Scene.csv", std::ios::binary);
    std::string text, line;
    for (int i = 0; i < 3 && std::getline(file, line); ++i) text += line + "\n";
    return text;
}

// A row of 30 cells: the defaults below with the given cells replaced.
std::string Row(std::vector<std::pair<int32_t, std::string>> cells) {
    // The position in this list is the column number that the eSce_ constants index, so a cell
    // added or moved here shifts the columns after it. Unless replaced, the id is 10, the size
    // 128x128x32 and the generated kind, in the last cell, 3D.
    std::vector<std::string> row{"10",  "城", "false", "128x128x32", "5001", "-1", "-1",    "0|0|0|0", "0",  "-1",
                                 "-1",  "",   "",      "32",         "1.1",  "0",  "0",     "1",       "30", "45",
                                 "1.8", "",   "1",     "icon",       "1",    "6",  "false", "",        "-1", "3D"};
    // The column is used as an unchecked index and must lie between 0 and 29.
    for (auto& [column, text] : cells) row[column] = text;
    std::string line;
    // Cells are joined without quoting, so a comma inside a replacement would split it into two
    // columns.
    for (std::size_t i = 0; i < row.size(); ++i) line += (i ? "," : "") + row[i];
    return line + "\n";
}

std::vector<uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

class SceneInfoTest : public ::testing::Test {
protected:
    // TearDown runs even when an ASSERT ends the test body early, so a failed test still resets
    // the state before the next one starts.
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }
};

TEST_F(SceneInfoTest, TheHeaderHasThirtyColumns) {
    SceneInfo table;
    // A header with no rows below it counts as a successful load.
    ASSERT_TRUE(table.Load(Bytes(Header()), TextEncoding::UTF8, "csv/Scene"));
    EXPECT_EQ(table.GetCsv().GetCols(), 30);
    // Indexing the English names by the column constants ties the enum to the shipped header: a
    // column inserted in just one of them breaks these lines.
    EXPECT_EQ(table.GetCsv().GetArrEName()[eSce_necessaryResIDs], "necessaryResIDs");
    EXPECT_EQ(table.GetCsv().GetArrEName()[eSce_AutoGenMapType], "AutoGenMapType");
}

TEST_F(SceneInfoTest, CompoundCellsFillTheirFields) {
    SceneInfo table;
    test::CapturedLog log;
    ASSERT_TRUE(table.Load(Bytes(Header() + Row({{eSce_Size, "256x256x64"},
                                                 {eSce_Desaturate, "1|0.5|0.25|0"},
                                                 {eSce_sounds, "6001|x|6002"},
                                                 {eSce_necessaryResIDs, "1001|1002$|abc"},
                                                 {eSce_AutoGenerateMap, "TRUE"},
                                                 {eSce_AutoGenMapType, ""}})),
                           TextEncoding::UTF8, "csv/Scene"));
    // The cells above contain the pieces x and abc, which are not numbers. An empty error list
    // shows that such pieces are dropped silently.
    EXPECT_TRUE(log.Texts(LogLevel::Error).empty());
    const SceneData* data = table.GetSceneData(10);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->strName, "城");
    EXPECT_EQ(data->iSize_W, 256);
    EXPECT_EQ(data->iSize_D, 256);
    EXPECT_EQ(data->iSize_H, 64);
    // The cell is ordered alpha, red, green, blue: 1|0.5|0.25|0 gives a = 1 and b = 0.
    EXPECT_EQ(data->vGammaCorrection.a, 1.0f);
    EXPECT_EQ(data->vGammaCorrection.r, 0.5f);
    EXPECT_EQ(data->vGammaCorrection.g, 0.25f);
    EXPECT_EQ(data->vGammaCorrection.b, 0.0f);
    EXPECT_EQ(data->listSounds, (std::vector<uint32_t>{6001, 6002}));
    // A trailing $ marks an id as dynamic. It goes into both collections, so 1002 is in listRess
    // and in listRessDyn, while strRess keeps the raw cell.
    EXPECT_EQ(data->listRess, (std::vector<uint32_t>{1001, 1002}));
    EXPECT_EQ(data->listRessDyn, (std::set<uint32_t>{1002}));
    EXPECT_EQ(data->strRess, "1001|1002$|abc");
    EXPECT_TRUE(data->m_bAutoGenerateMap);
    // An empty kind cell falls back to 3D.
    EXPECT_EQ(data->m_AutoGenMapType, eAutoGenMapType_3D);
    EXPECT_FALSE(SceneInfo::Is2DMap(*data));
    EXPECT_EQ(data->iTerrainResID, -1);
    EXPECT_EQ(data->uMiniDiv, 32u);
    EXPECT_EQ(data->fVisiableR, 1.1f);
    EXPECT_EQ(data->fViewAngle, 45.0f);
    // No column fills these.
    EXPECT_EQ(data->uType, 0u);
    EXPECT_EQ(data->uEnvEffect, 0u);
    EXPECT_EQ(table.GetSceneData(11), nullptr);
}

TEST_F(SceneInfoTest, MalformedSizeAndColourCellsAreLogged) {
    struct Case {
        int32_t column;
        std::string cell;
        const char* error;
        int32_t width;
    };
    // Both cells are reported without failing the load. A size with the wrong number of parts
    // still stores the width it could read, 64 for 64x64, and an empty one leaves 0. The colour
    // cases keep the default width of 128.
    const Case cases[] = {
        {eSce_Size, "", "map size invalid", 0},
        {eSce_Size, "64x64", "map size invalid", 64},
        {eSce_Size, "64x32x8x2", "map size invalid", 64},
        {eSce_Desaturate, "1|2", "map GammaCorrection invalid", 128},
        {eSce_Desaturate, "", "map GammaCorrection invalid", 128},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cell);
        platform::ResetProcessState();
        SceneInfo table;
        test::CapturedLog log;
        ASSERT_TRUE(table.Load(Bytes(Header() + Row({{c.column, c.cell}})), TextEncoding::UTF8, "csv/Scene"));
        EXPECT_EQ(log.Texts(LogLevel::Error), (std::vector<std::string>{c.error}));
        ASSERT_NE(table.GetSceneData(10), nullptr);
        EXPECT_EQ(table.GetSceneData(10)->iSize_W, c.width);
    }
}

// The list takes a row for each line read, while the lookup by id keeps the row that came first.
TEST_F(SceneInfoTest, ARepeatedIdKeepsTheFirstRowAndListsBoth) {
    SceneInfo table;
    ASSERT_TRUE(table.Load(Bytes(Header() + Row({{eSce_SceneId, "7"}, {eSce_SceneName, "first"}}) +
                                 Row({{eSce_SceneId, "7"}, {eSce_SceneName, "second"}})),
                           TextEncoding::UTF8, "csv/Scene"));
    ASSERT_EQ(table.GetList().size(), 2u);
    EXPECT_EQ(table.GetList()[1]->strName, "second");
    EXPECT_EQ(table.GetSceneData(7)->strName, "first");
}

TEST_F(SceneInfoTest, SavedRowsReadBackAndKeepTheGeneratedKind) {
    SceneInfo table;
    ASSERT_TRUE(table.Load(Bytes(Header() + Row({{eSce_necessaryResIDs, "1001|1002$"}, {eSce_TSR, "true"}}) +
                                 Row({{eSce_SceneId, "20"}, {eSce_AutoGenMapType, "2D"}})),
                           TextEncoding::UTF8, "csv/Scene"));
    EXPECT_TRUE(SceneInfo::Is2DMap(*table.GetSceneData(20)));
    // The map editor turns the first map into a room dungeon.
    const_cast<SceneData*>(table.GetSceneData(10))->m_AutoGenMapType = eAutoGenMapType_2D;

    MemoryStream out;
    ASSERT_TRUE(table.Save(&out, TextEncoding::UTF8));
    const auto saved = out.Data();
    const std::string text(saved.begin(), saved.end());
    // Row 10 was loaded as 3D and is written as 2D, so Save takes the kind from the edited field
    // and not from the loaded cell. Booleans come out capitalised, whatever their case on input.
    EXPECT_NE(text.find("\n10,城,False,128x128x32,5001,-1,-1,0|0|0|0,0,-1,-1,,1001|1002$,32,1.1,0,0,1,30,45,1.8,,1,"
                        "icon,1,6,True,,-1,2D\n"),
              std::string::npos)
        << text;

    SceneInfo again;
    // The saved text is loaded without Header(), so Save has to write the header rows itself.
    ASSERT_TRUE(again.Load(Bytes(text), TextEncoding::UTF8, "csv/Scene"));
    ASSERT_EQ(again.GetList().size(), 2u);
    EXPECT_TRUE(SceneInfo::Is2DMap(*again.GetSceneData(10)));
    EXPECT_TRUE(SceneInfo::Is2DMap(*again.GetSceneData(20)));
    EXPECT_EQ(again.GetSceneData(10)->listRessDyn, (std::set<uint32_t>{1002}));
    EXPECT_TRUE(again.GetSceneData(10)->m_bTSR);

    again.Clear();
    EXPECT_TRUE(again.GetList().empty());
    EXPECT_EQ(again.GetSceneData(10), nullptr);
}

}  // namespace
}  // namespace tolvane
