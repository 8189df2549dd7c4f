/*
 * Fills the string table and the world map table from text built in memory, then registers the
 * scene that the main city's map row points to.
 */
#include "AccountFixture.h"

#include "scene/SceneManager.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/TableText.h"

namespace tolvane::test {

namespace {

struct StringName {
    int32_t id;
    const char* name;
};

constexpr StringName kNames[] = {
#define TOLVANE_STRING_ID(value, name) {value, #name},
#include "tables/eString_EnumTypeList.h"
#undef TOLVANE_STRING_ID
};

}  // namespace

void AccountTest::LoadStringNames() {
    AllTableDefines::RegisteAllTables();
    auto* table = dynamic_cast<CStringTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(eTable_String));
    ASSERT_NE(table, nullptr);
    TableText text(4);
    // Column 0 takes the id and column 2 the text, so a box raised from a string id can be
    // compared with the enumerator's name.
    for (const StringName& entry : kNames) text.Row({{0, std::to_string(entry.id)}, {2, entry.name}});
    ASSERT_TRUE(text.LoadInto(*table));
}

void AccountTest::LoadMainCity() {
    TableText maps(56);
    maps.Row({{CWorldMapCfgTable::eWor_MapId, "1"},
              {CWorldMapCfgTable::eWor_SceneID, "10"},
              {CWorldMapCfgTable::eWor_FightBack, "0"},
              {CWorldMapCfgTable::eWor_MapType, "ZhuCheng|主城"}});
    for (const auto& row : otherMaps) maps.Row(row);
    LoadIntoRegistered<CWorldMapCfgTable>(maps);
    SceneManager& scenes = SceneManager::GetInstance();
    scenes.InitModule();
    SceneData city;
    // This is the row's eWor_SceneID, 10, and not its map id, 1; the two must agree for map 1 to
    // have a scene.
    city.nMapID = 10;
    city.strName = "s10";
    scenes.FillSceneData(city);
}

}  // namespace tolvane::test
