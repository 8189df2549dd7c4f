#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "account/LoginNet.h"
#include "character/CharInfo.h"
#include "core/CsvManager.h"
#include "core/DataBlockFactoryManager.h"
#include "environment/SceneTriggers.h"
#include "frame/GameMain.h"
#include "platform/Behaviour.h"
#include "platform/GameObject.h"
#include "platform/Light.h"
#include "platform/ProcessState.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "tables/AllTableDefines.h"
#include "tables/CStationBuildTables.h"
#include "tables/CWorldMapCfgTable.h"
#include "testsupport/SampleBundle.h"
#include "testsupport/TableText.h"
#include "testsupport/game/GameWorldFixture.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

// A small world for the scene environment: a main role with the sample
// package's role model, which carries the hero lights, the tables the
// environment reads, and the scene roots the behaviours run in.
class EnvFixture : public GameWorldFixture {
protected:
    void SetUp() override {
        GameWorldFixture::SetUp();
        RegisterSceneTriggerBundleKinds();
        model = SampleObject("role_nvxia");
        ASSERT_TRUE(model) << "the sample package's role model";
        heroLight = ModelLight("HeroLight");
        exploreLight = ModelLight("HeroExploreLight");
        ASSERT_TRUE(heroLight && exploreLight) << "the role model carries both hero lights";
        role->SetModelObj(model);
        LoginNet::GetInstance().m_bDataLoaded = true;
    }

    // The light of the model's child of that name.
    platform::Light* ModelLight(const std::string& name) const {
        const platform::Transform* child = model->transform().Find(name);
        return child ? child->gameObject().GetComponent<platform::Light>() : nullptr;
    }

    // A root object of the scene.
    std::shared_ptr<platform::GameObject> Root(const std::string& name) {
        auto obj = platform::GameObject::Create(name);
        platform::SceneObjects::Add(obj);
        return obj;
    }

    // A root object of the scene with a trigger box of four units a side
    // around the point, as scenes place their triggers.
    std::shared_ptr<platform::GameObject> TriggerAt(const std::string& name, platform::Vector3 at) {
        auto obj = Root(name);
        obj->transform().position = at;
        auto& box = obj->AddComponent<platform::BoxColliderComponent>();
        box.isTrigger = true;
        box.size = {4.0f, 4.0f, 4.0f};
        return obj;
    }

    // One frame of dt seconds: the clock, then the scene's behaviours.
    static void Frame(float dt) {
        platform::Time::GetInstance().BeginFrame(dt);
        platform::BehaviourLoop::Tick(dt);
    }

    // World maps: id, fight-back code (0 main city, 5 explore, -1 build),
    // resets its points.
    static void LoadWorldMaps(const std::vector<std::tuple<int32_t, int32_t, bool>>& rows) {
        TableText text(56);
        for (const auto& [id, back, reset] : rows)
            text.Row({{CWorldMapCfgTable::eWor_MapId, std::to_string(id)},
                      {CWorldMapCfgTable::eWor_FightBack, std::to_string(back)},
                      {CWorldMapCfgTable::eWor_ResetMapPoint, reset ? "True" : "False"}});
        ASSERT_TRUE(text.LoadInto(*CsvManager::GetInstance().GetOrCreateGetCsv(eTable_WorldMapCfg)));
    }

    static void LoadStation(int32_t id, const std::string& block, const std::string& weather,
                            const std::string& switches) {
        TableText text(static_cast<int32_t>(CStationTable::Columns().size()));
        text.Row({{CStationTable::eSta_ID, std::to_string(id)},
                  {CStationTable::eSta_BlockName, block},
                  {CStationTable::eSta_Weather, weather},
                  {CStationTable::eSta_WeatherSwitch, switches}});
        ASSERT_TRUE(text.LoadInto(*CsvManager::GetInstance().GetOrCreateGetCsv(eTable_Station)));
    }

    std::shared_ptr<platform::GameObject> model;
    platform::Light* heroLight = nullptr;
    platform::Light* exploreLight = nullptr;
};

}  // namespace tolvane::test
