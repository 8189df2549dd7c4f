/*
 * Turns short lists of maps and scenes into table text and registers the tables, so that tests
 * work with the same lookups as the game. LoadWorld writes one row per map, with the columns that
 * set its kind, and LoadScenes fills both the scene table and the scene manager from one list. A
 * map refers to its scene by ID, so a test that needs both has to use matching IDs in the two
 * calls.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "scene/SceneManager.h"
#include "tables/CWorldMapCfgTable.h"
#include "tables/SceneInfo.h"
#include "testsupport/game/HubFixture.h"

namespace tolvane::test {

// The hub's fixture with world maps of every kind and their scenes.
class WorldMapFixture : public HubFixture {
protected:
    enum class Kind { MainCity, Explore, ExploreEx, Build, Fight };
    // The fields without defaults come first, so a test can write a short row such as {1,
    // Kind::MainCity, 100} and leave the rest at zero or false.
    struct WorldMap {
        int32_t nID;
        Kind kind;
        int32_t nSceneID;
        float fBornX = 0.0f;
        float fBornY = 0.0f;
        int32_t nFightMapID = 0;
        bool bCacheMap = false;  // a fight map that the random draw may pick
        float fBornDirX = 0.0f;  // the point the role faces on arrival
        float fBornDirY = 0.0f;
    };
    static void LoadWorld(const std::vector<WorldMap>& maps) {
        TableText text(56);
        for (const WorldMap& map : maps) {
            // These cells are common to all kinds; the switch below adds the ones that differ.
            // Floats are written with six decimals, so 1.5 becomes "1.500000" and finer fractions
            // are lost.
            TableText::Cells cells{{CWorldMapCfgTable::eWor_MapId, std::to_string(map.nID)},
                                   {CWorldMapCfgTable::eWor_SceneID, std::to_string(map.nSceneID)},
                                   {CWorldMapCfgTable::eWor_BronPointX, std::to_string(map.fBornX)},
                                   {CWorldMapCfgTable::eWor_BronPointY, std::to_string(map.fBornY)},
                                   {CWorldMapCfgTable::eWor_FightMapID, std::to_string(map.nFightMapID)},
                                   {CWorldMapCfgTable::eWor_IsCacheMap, map.bCacheMap ? "TRUE" : "FALSE"},
                                   {CWorldMapCfgTable::eWor_BronDirPoinX, std::to_string(map.fBornDirX)},
                                   {CWorldMapCfgTable::eWor_BronDirPoinY, std::to_string(map.fBornDirY)}};
            // Neither column settles the kind alone: Explore and Fight share the FightBack value
            // 1, and Explore and ExploreEx share a map type. Build leaves the map type cell unset
            // and is marked by -1.
            switch (map.kind) {
                case Kind::MainCity:
                    cells[CWorldMapCfgTable::eWor_FightBack] = "0";
                    cells[CWorldMapCfgTable::eWor_MapType] = "ZhuCheng|主城";
                    break;
                case Kind::Explore:
                    cells[CWorldMapCfgTable::eWor_FightBack] = "1";
                    cells[CWorldMapCfgTable::eWor_MapType] = "TanSuo|探索";
                    break;
                case Kind::ExploreEx:
                    cells[CWorldMapCfgTable::eWor_FightBack] = "-2";
                    cells[CWorldMapCfgTable::eWor_MapType] = "TanSuo|探索";
                    break;
                case Kind::Build: cells[CWorldMapCfgTable::eWor_FightBack] = "-1"; break;
                case Kind::Fight:
                    cells[CWorldMapCfgTable::eWor_FightBack] = "1";
                    cells[CWorldMapCfgTable::eWor_MapType] = "ZhanDou|战斗";
                    cells[CWorldMapCfgTable::eWor_FightTitleSize] = "1";
                    cells[CWorldMapCfgTable::eWor_TitleRow] = "3";
                    cells[CWorldMapCfgTable::eWor_TitleCol] = "3";
                    break;
            }
            text.Row(cells);
        }
        // Registration comes after the loop, when the text holds all the rows.
        Registered<CWorldMapCfgTable>(text);
    }

    // Scene rows (the scene table) and the scene manager's scene data.
    static void LoadScenes(const std::vector<std::pair<int32_t, bool>>& scenes) {
        TableText text(30);
        SceneManager& manager = SceneManager::GetInstance();
        // The module is initialised before the loop hands it any scene data.
        manager.InitModule();
        for (const auto& [nSceneID, bGenerated] : scenes) {
            text.Row({{eSce_SceneId, std::to_string(nSceneID)},
                      {eSce_SceneName, "s" + std::to_string(nSceneID)},
                      {eSce_AutoGenerateMap, bGenerated ? "TRUE" : "FALSE"},
                      {eSce_Size, "128x128x32"}});
            // The ID, name and generated flag repeat the table row, so both sources agree: scene 5
            // is "s5" in each. The cast expects IDs that are not negative.
            SceneData data;
            data.nMapID = static_cast<uint32_t>(nSceneID);
            data.strName = "s" + std::to_string(nSceneID);
            data.m_bAutoGenerateMap = bGenerated;
            manager.FillSceneData(data);
        }
        Registered<SceneInfo>(text);
    }
};

}  // namespace tolvane::test
