#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "PlayedTour.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "frame/GameData.h"
#include "platform/Light.h"
#include "platform/SceneObjects.h"
#include "player/CMainRole.h"
#include "scene/DynamicEntity.h"
#include "scene/EntityManager.h"
#include "scene/PrefabLightMapData.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "scene/StateMachinesResouceManager.h"

namespace tolvane::test {
namespace {

// The sample's field map (青竹林): its ground rises evenly from height 0 at
// the south-west corner to 4 at the north-east one, and its area search
// has a road from x 60 to 67 and a pond from (96, 96) to (120, 120) in a
// field of grass.
float FieldHeight(const platform::Vector3& pos) { return (pos.x + pos.z) / 64.0f; }

std::string FieldLayer(const platform::Vector3& pos) {
    const int32_t a = RoundHalfEvenToInt32(pos.x);
    const int32_t c = RoundHalfEvenToInt32(pos.z);
    if (a >= 60 && a <= 67) return "road";
    if (a >= 96 && a <= 120 && c >= 96 && c <= 120) return "pond";
    return "grass";
}

const DynamicEntity* RoleBody() {
    const CMainRole* role = GameMain::MainRole();
    const DynamicEntity* body = role ? role->GetEntity() : nullptr;
    return body && body->GetObject() ? body : nullptr;
}

// The block the role stands in, and its time-of-day lighting.
const PrefabLightMapData* CurrentBlockLighting() {
    Scene* scene = SceneManager::GetInstance().GetCurScene();
    const Entity* block = scene ? EntityManager::GetEntity(scene->GetCurSceneModel(), true) : nullptr;
    return block && block->GetObject() ? block->GetObject()->GetComponent<PrefabLightMapData>() : nullptr;
}

const platform::Light* MainLight() {
    const auto object = platform::SceneObjects::Find(GameData::GameMainLightName);
    return object ? object->GetComponent<platform::Light>() : nullptr;
}

class PlayedGroundTest : public PlayedTourTest {};

// Logged in on the field map, the role stands on the map's ground, the
// block's lighting of the time of day turns the main light, and the area
// search names the ground under the role: the terrain, the block's light
// data and its area search come with the map's resources.
TEST_F(PlayedGroundTest, TheFieldMapHasItsGroundItsTimeOfDayLightAndItsAreaSearch) {
    Play({
        {"the role's model placed",
         [] {
             const DynamicEntity* body = RoleBody();
             return body && !body->m_bNeedUpdatePosLoaded;
         }},
        {"the role on the ground",
         [] {
             const platform::Vector3 pos = RoleBody()->GetObject()->transform().position;
             const float ground = SceneManager::GetTerrainHeight(pos);
             EXPECT_NEAR(ground, FieldHeight(pos), 1e-3f) << pos.x << ", " << pos.z;
             EXPECT_GT(ground, 0.0f) << "the role stands off the map's ground";
             // The model stands the verify height above it.
             EXPECT_NEAR(pos.y, ground + GlobleConfig::m_fVerifyHeight, 1e-3f);
             // Beyond the map there is no ground.
             EXPECT_EQ(SceneManager::GetTerrainHeight({-10.0f, 0.0f, -10.0f}), -1.0f);
             return true;
         }},
        {"the main light turned to the block's light of the time of day",
         [] {
             const PrefabLightMapData* lighting = CurrentBlockLighting();
             const Scene* scene = SceneManager::GetInstance().GetCurScene();
             const platform::Light* main = MainLight();
             if (!lighting || !scene || !main) return false;
             const platform::Light* configured = lighting->ConfiguredLight(scene->CurTimeLightMapIdx);
             if (!configured) {
                 ADD_FAILURE() << "no light for time " << scene->CurTimeLightMapIdx;
                 return true;
             }
             // The turn is a tween of a few seconds.
             return std::fabs(main->color.r - configured->color.r) < 1e-3f &&
                    std::fabs(main->color.b - configured->color.b) < 1e-3f &&
                    std::fabs(main->intensity - configured->intensity) < 1e-3f;
         }},
        {"the state-machine templates in their registry",
         [] {
             EXPECT_NE(StateMachinesResouceManager::GetInstance().GetStateMachineByName("fsm_role"), nullptr);
             return true;
         }},
        {"the area search names the ground under the role",
         [] {
             Scene* scene = SceneManager::GetInstance().GetCurScene();
             const platform::Vector3 pos = RoleBody()->GetObject()->transform().position;
             std::shared_ptr<platform::GameObject> go;
             int32_t build = -1, kind = -1;
             EXPECT_EQ(scene->GetTerrainLayer(pos, go, build, kind), FieldLayer(pos));
             EXPECT_EQ(scene->GetTerrainLayer({64.0f, 0.0f, 10.0f}, go, build, kind), "road");
             EXPECT_EQ(scene->GetTerrainLayer({100.0f, 0.0f, 110.0f}, go, build, kind), "pond");
             EXPECT_EQ(scene->GetTerrainLayer({-5.0f, 0.0f, 10.0f}, go, build, kind), "");
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
