// The field map's fog of war as the player meets it: the fog set-up fits its
// camera and plane to the map's terrain model when the map comes up, the
// plane shows the fog texture, and the role's fog lifter tells the plane's
// material where the role stands as it walks.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "PlayedTaps.h"
#include "environment/FogOfWar3D.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "platform/Vector4.h"
#include "player/CMainRole.h"
#include "tables/CWorldMapCfgTable.h"
#include "world/CAdjustSceneInfo.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

class PlayedFogOfWarTest : public PlayedTapsTest {};

// The role's place on the fog plane's material, once the role's lifter has
// fed it.
const platform::Vector4* LiftedAt() {
    platform::GameObject* plane = PlacedObject("FogOfWarPlane");
    auto* renderer = plane ? plane->GetComponent<platform::MeshRenderer>() : nullptr;
    if (!renderer) return nullptr;
    const auto& vectors = renderer->material().vectors;
    const auto found = vectors.find("_Player1_Pos");
    return found == vectors.end() ? nullptr : &found->second;
}

float GroundDistance(const platform::Vector4& lifted, platform::Vector3 at) {
    return std::hypot(lifted.x - at.x, lifted.z - at.z);
}

TEST_F(PlayedFogOfWarTest, TheFogPlaneFitsTheTerrainModelAndFollowsTheWalkingRole) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kFieldMap);
    platform::Vector4 lifted0;
    std::vector<Step> steps{
        {"on the field map, the fog plane fed where the role stands",
         [] {
             if (GameLogicManager::GetInstance().CurMapID() != Script::kFieldMap) return false;
             return LiftedAt() != nullptr;
         }},
        {"the camera and the plane fitted to the terrain model",
         [] {
             platform::GameObject* model = PlacedObject("field_ground_model");
             platform::GameObject* plane = PlacedObject("FogOfWarPlane");
             platform::GameObject* camera = PlacedObject("FogOfWarCamera");
             if (!model || !plane || !camera) return false;
             const platform::Bounds ground = model->GetComponent<platform::MeshRenderer>()->bounds();
             const platform::Vector3 centre = model->transform().position;
             const float width = ground.size().x, depth = ground.size().z;
             EXPECT_GT(width, 0.0f);
             // Over the model's middle, the camera seeing all of its depth.
             EXPECT_FLOAT_EQ(camera->transform().position.x, centre.x);
             EXPECT_FLOAT_EQ(camera->transform().position.z, centre.z);
             EXPECT_FLOAT_EQ(camera->GetComponent<platform::SceneCamera>()->orthographicSize, depth * 0.5f);
             // The plane as wide and deep as the model, over its middle.
             const platform::Bounds shown = plane->GetComponent<platform::MeshRenderer>()->bounds();
             EXPECT_NEAR(shown.size().x, width, 1e-3f);
             EXPECT_NEAR(shown.size().z, depth, 1e-3f);
             EXPECT_FLOAT_EQ(plane->transform().position.x, centre.x);
             EXPECT_FLOAT_EQ(plane->transform().position.z, centre.z);
             // The minimap's points are placed over the same rectangle.
             const auto& rect = GameLogicManager::GetInstance().m_curAdjustSceneInfo;
             EXPECT_TRUE(rect);
             if (rect) {
                 EXPECT_EQ(rect->m_vecSceneSize, (platform::Vector3{width, 0.0f, depth}));
                 EXPECT_EQ(rect->m_vecSceneMin, ground.min());
             }
             return true;
         }},
        {"the plane shows the fog texture",
         [] {
             const FogOfWar3D* fog = GameData::GetInstance().GetFogOfWar();
             platform::GameObject* plane = PlacedObject("FogOfWarPlane");
             EXPECT_TRUE(fog && fog->m_warFogRTT);
             return fog && plane &&
                    plane->GetComponent<platform::MeshRenderer>()->material().mainTexture() == fog->m_warFogRTT;
         }},
        {"the lift where the role stands, the mask sized to its view",
         [&lifted0] {
             CMainRole* role = GameMain::MainRole();
             const auto model = role->GetModelObj();
             const platform::Transform* mask = model ? model->transform().Find("FogOfWarMask") : nullptr;
             if (!mask) return false;
             lifted0 = *LiftedAt();
             EXPECT_LT(GroundDistance(lifted0, role->GetPos()), 1.0f);
             EXPECT_EQ(lifted0.w, 0.0f);
             // The mask is an eighth of the field map's view across.
             const CWorldMapCfgPair* row = CWorldMapCfgTable::Instance()->GetWorldMapCfgPair(Script::kFieldMap);
             EXPECT_GT(row->m_fDefineView, 0.0f);
             EXPECT_FLOAT_EQ(mask->localScale.x, row->m_fDefineView * 0.125f);
             EXPECT_FLOAT_EQ(mask->localScale.z, row->m_fDefineView * 0.125f);
             return true;
         }},
    };
    // A tap on the ground to the east walks the role there.
    auto ground = std::make_shared<platform::Vector3>();
    for (Step& step : TapGroundAt(ground, 10.0f, 1.0f)) steps.push_back(std::move(step));
    steps.push_back(Arrived(ground));
    steps.push_back({"the lift followed the role", [&lifted0] {
                         const platform::Vector4 lifted = *LiftedAt();
                         const platform::Vector3 at = GameMain::MainRole()->GetPos();
                         if (GroundDistance(lifted, at) > 1.0f) return false;
                         EXPECT_GT(GroundDistance(lifted, {lifted0.x, lifted0.y, lifted0.z}), 3.0f);
                         return true;
                     }});
    Play(std::move(steps));
}

}  // namespace
}  // namespace tolvane::test
