#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/BaseDataInfo.h"
#include "character/CharInfo.h"
#include "character/LogicCommonNet.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "frame/GameMain.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/GameObject.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/SceneObjects.h"
#include "player/CMainRole.h"
#include "scene/GeneratedMapGenerator.h"
#include "scene/SceneManager.h"
#include "tables/AllTableDefines.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/ScriptedRandom.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

// A cave generator that hands out scripted spawn tiles, one per draw.
class ScriptedCave final : public platform::Component, public ICaveMapGenerator {
public:
    void SetMapMeshCfg(std::shared_ptr<AutoSceneCfgInfo>) override {}
    bool CreateMap(std::shared_ptr<AutoSceneCfgInfo>) override { return true; }
    bool RecoverMap(int32_t, int32_t, std::shared_ptr<IntGrid>, std::shared_ptr<std::vector<int32_t>>,
                    std::shared_ptr<FloatGrid>, std::shared_ptr<MapGameObjeInfoList>&) override {
        return true;
    }
    std::shared_ptr<IntGrid> GetSavedGrid() const override { return nullptr; }
    float GetSquareSize() const override { return 1.0f; }
    std::optional<GeneratedMapSpawnTile> RandomGetSpawnTile(bool) override {
        ++draws;
        if (tiles.empty()) return std::nullopt;
        auto tile = tiles.front();
        tiles.pop_front();
        return tile;
    }

    // A tile with its index, placed at (x, 0, z) and centred there.
    void Add(int32_t nIndex, float x, float z) {
        GeneratedMapSpawnTile tile;
        tile.m_iTileIndex = nIndex;
        tile.m_vLowerRight = {x, 0.0f, z};
        tile.vCenter = {x, 0.0f, z};
        tiles.push_back(tile);
    }

    std::deque<GeneratedMapSpawnTile> tiles;
    int32_t draws = 0;
};

// The game world with the message queue and the logic hub made before the
// main role, and draws that tests may script.
class HubFixture : public GameWorldFixture {
protected:
    void SetUp() override {
        ProcessStateTest::SetUp();
        RegisterWorldTables();
        StartMessageQueue();  // the requests the hub sends are read back from the queue
        Hub();
        role = HoldMainRole();
        ASSERT_NE(role->GetBaseInfo(), nullptr);
        role->GetBaseInfo()->m_bFirstGame = false;
    }

    static GameLogicManager& Hub() { return GameLogicManager::GetInstance(); }
    static LogicCommonNet& Net() { return LogicCommonNet::Instance(); }
    static std::vector<std::shared_ptr<Msg_C_S_ReqSaveMapElement>> SavedElements() {
        return Sent<Msg_C_S_ReqSaveMapElement>();
    }
    // The tags of the position logs sent (the role's log switch must be on).
    static std::vector<std::string> PosTags() {
        std::vector<std::string> tags;
        for (const auto& msg : Sent<Msg_C_S_ReqChangeMainRolePos>()) tags.push_back(msg->strInfo);
        return tags;
    }

    // World maps: id, display code (0 main city, 1 explore, -2 extended
    // explore, -1 build), birth point, difficulty, scene id.
    struct MapRow {
        int32_t nID;
        int32_t nFightBack;
        float fBornX = 0.0f;
        float fBornY = 0.0f;
        int32_t nDifficulty = 0;
        int32_t nSceneID = 0;
    };
    static void LoadMaps(const std::vector<MapRow>& rows) {
        TableText text(56);
        for (const MapRow& row : rows)
            text.Row({{CWorldMapCfgTable::eWor_MapId, std::to_string(row.nID)},
                      {CWorldMapCfgTable::eWor_FightBack, std::to_string(row.nFightBack)},
                      {CWorldMapCfgTable::eWor_BronPointX, std::to_string(row.fBornX)},
                      {CWorldMapCfgTable::eWor_BronPointY, std::to_string(row.fBornY)},
                      {CWorldMapCfgTable::eWor_DifficultyLevel, std::to_string(row.nDifficulty)},
                      {CWorldMapCfgTable::eWor_SceneID, std::to_string(row.nSceneID)}});
        Registered<CWorldMapCfgTable>(text);
    }

    // The cave generator object the scene manager finds by name.
    ScriptedCave& InstallCave() {
        auto object = platform::GameObject::Create(SceneManager::kCaveGeneratorObject);
        ScriptedCave& cave = object->AddComponent<ScriptedCave>();
        platform::SceneObjects::Add(object);
        SceneManager::GetInstance().InitMeshGenrator();
        return cave;
    }

    // Draws come from the script from now on (the window registry and the
    // fight engine draw when they are made, so tests script after those).
    void UseScript() { platform::SetRandomSource(random); }
    void Script(std::initializer_list<int32_t> draws) { random->ints.insert(random->ints.end(), draws); }

    std::shared_ptr<ScriptedRandom> random = std::make_shared<ScriptedRandom>();
};

}  // namespace tolvane::test
