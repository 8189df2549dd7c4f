/*
 * Checks how the game's tables are registered: their ids, names and lookup keys, which ids yield a
 * table object, and how a table type is found from a text. Full registration fills both the key
 * map and the CSV registry, while InitTableType fills the key map alone, so the tests question the
 * two sides separately. Both belong to the process, so each test does its own registration after
 * the fixture's reset.
 */
#include "tables/AllTableDefines.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/GlobleConfig.h"
#include "platform/ProcessState.h"
#include "tables/CFormularTable.h"
#include "tables/CGameAnimtionsTable.h"
#include "tables/CLoadingTipsTable.h"

namespace tolvane {
namespace {

class AllTableDefinesTest : public ::testing::Test {
protected:
    // The load-mode flags are static settings outside the process reset.
    void SetUp() override {
        platform::ResetProcessState();
        GlobleConfig::ResetToDefaults();
    }
    void TearDown() override {
        platform::ResetProcessState();
        // Without this, the raw-resource flag that one test turns on would carry over into later
        // tests of the same process.
        GlobleConfig::ResetToDefaults();
    }
};

TEST_F(AllTableDefinesTest, RegistersTheNinetyThreeTablesInIdOrder) {
    // The names are recorded only with loose local files, so the test asks
    // for them that way.
    GlobleConfig::SetLoadRawResource(true);
    AllTableDefines::RegisteAllTables();
    const auto* names = CsvManager::GetInstance().GetTablesName();
    ASSERT_NE(names, nullptr);
    ASSERT_EQ(names->Count(), 93);
    // The expected id starts at 1 and rises with each entry, so together with the count of 93 the
    // walk proves the ids run from 1 to 93 in order, without gaps.
    uint32_t expected = 1;
    for (const auto& entry : *names) EXPECT_EQ(entry.Key, expected++);
    EXPECT_EQ(*names->Find(1), "csv/Achievement");
    EXPECT_EQ(*names->Find(2), "csv/AchLevel");
    EXPECT_EQ(*names->Find(35), "csv/Hero_JingMai");
    EXPECT_EQ(*names->Find(40), "csv/Item");
    EXPECT_EQ(*names->Find(57), "csv/Scene");
    EXPECT_EQ(*names->Find(93), "csv/WorldMapExporeCfg");
    EXPECT_EQ(AllTableDefines::GetTablePath(eTable_String_UI), "csv/String_UI");
    EXPECT_EQ(AllTableDefines::GetTableTypeByPath("csv/Suit_Level"), eTable_Suit_Level);
    // The path lookup is case-sensitive: the lower-case spelling of a registered path finds
    // nothing.
    EXPECT_EQ(AllTableDefines::GetTableTypeByPath("csv/suit_level"), eTable_None);

    // Each key is the name in lower case, unique.
    std::set<std::string> keys;
    // The set drops duplicates, so a size of 93 means 93 distinct keys.
    for (const auto& entry : AllTableDefines::KeyMap()) keys.insert(entry.Key);
    EXPECT_EQ(keys.size(), 93u);
    EXPECT_TRUE(keys.contains("hero_jingmai"));
}

TEST_F(AllTableDefinesTest, TheDeclaredTablesAreMadeAndTheOthersSkipped) {
    AllTableDefines::RegisteAllTables();
    auto& registry = CsvManager::GetInstance();
    EXPECT_NE(dynamic_cast<CFormularTable*>(registry.GetOrCreateGetCsv(eTable_Formular)), nullptr);
    EXPECT_NE(dynamic_cast<CGameAnimtionsTable*>(registry.GetOrCreateGetCsv(eTable_GameAnimtions)), nullptr);
    EXPECT_NE(dynamic_cast<CLoadingTipsTable*>(registry.GetOrCreateGetCsv(eTable_LoadingTips)), nullptr);
    // The class's own accessor must give the very object the registry holds, or rows loaded
    // through one would be missing through the other.
    EXPECT_EQ(CFormularTable::Instance(), registry.GetCsv<CFormularTable>(eTable_Formular));
    // A table whose class is not written yet is registered by name only.
    for (const TableDefine& define : AllTableDefines::Defines()) {
        if (!define.pfnCreate) {
            EXPECT_EQ(registry.GetOrCreateGetCsv(define.eId), nullptr) << define.strName;
        }
    }
    // Ids 0 and 94 lie just outside the range 1 to 93 and give null instead of a newly made table.
    EXPECT_EQ(registry.GetOrCreateGetCsv(0), nullptr);
    EXPECT_EQ(registry.GetOrCreateGetCsv(94), nullptr);
}

TEST_F(AllTableDefinesTest, AFolderAboveSuppliesTheSceneTable) {
    struct SceneInfo : CsvExWrapper {};
    // The maker is set before registration. The cast to the local type succeeds only if this maker
    // built the scene table.
    AllTableDefines::SetCreateTable(eTable_Scene, [] { return std::make_unique<SceneInfo>(); });
    AllTableDefines::RegisteAllTables();
    EXPECT_NE(dynamic_cast<SceneInfo*>(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Scene)), nullptr);
}

TEST_F(AllTableDefinesTest, GetTableTypeBeforeAndAfterRegistration) {
    struct Case {
        const char* text;
        eAllTables before;
        eAllTables after;
    };
    // A text matches when it contains a key, so xdiamond and diamondshop both give the diamond
    // table. Case counts, so Item finds nothing against the lower-case key item, and an empty text
    // matches no key.
    const Case cases[] = {
        {"item", eTable_None, eTable_Item},
        {"Item", eTable_None, eTable_None},
        {"xdiamond", eTable_None, eTable_Diamond},
        {"diamondshop", eTable_None, eTable_Diamond},
        {"Diamond", eTable_None, eTable_None},
        {"diamond", eTable_None, eTable_Diamond},
        {"", eTable_None, eTable_None},
        {"scene", eTable_None, eTable_Scene},
        {"worldmapexporecfg", eTable_None, eTable_WorldMapExporeCfg},
    };
    for (const auto& c : cases) EXPECT_EQ(AllTableDefines::GetTableType(c.text), c.before) << c.text;
    EXPECT_EQ(AllTableDefines::GetTableType(nullptr), eTable_None);
    AllTableDefines::RegisteAllTables();
    for (const auto& c : cases) EXPECT_EQ(AllTableDefines::GetTableType(c.text), c.after) << c.text;
    EXPECT_EQ(AllTableDefines::GetTableType(nullptr), eTable_None);
}

TEST_F(AllTableDefinesTest, InitTableTypeRefillsTheKeysWithoutTheRegistry) {
    AllTableDefines::InitTableType();
    EXPECT_EQ(AllTableDefines::KeyMap().Count(), 93);
    EXPECT_EQ(AllTableDefines::GetTableType("scene"), eTable_Scene);
    // Full registration yields a table for this id, so null here shows that InitTableType left the
    // registry alone.
    EXPECT_EQ(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Formular), nullptr);
    // A second call must refill the map, not add to it: the count stays 93.
    AllTableDefines::InitTableType();
    EXPECT_EQ(AllTableDefines::KeyMap().Count(), 93);
}

TEST(AllIniDefines, RegistersNothing) {
    AllIniDefines::RegisteAllTables();
    EXPECT_EQ(AllIniDefines::GetIniType("item"), 0u);
}

}  // namespace
}  // namespace tolvane
