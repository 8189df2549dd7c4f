// The boot scene's cameras as the played client has them: the role and
// second-layer cameras drawing with the main camera on the top-down maps and
// zooming with it, the role camera off in the city and on the field map, the effect camera off
// and clearing to transparent, and the tips camera at the UI camera's size.
// Everything here is the start-up's and the frame's doing: the test only
// turns the mouse wheel and reads the cameras.

#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "frame/GameData.h"
#include "platform/Camera.h"
#include "platform/Input.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

constexpr int32_t kRoomDungeonMap = 6;  // WorldMapCfg: a generated top-down dungeon
constexpr int32_t kLayerDynamicComponent = 19;
constexpr int32_t kLayerUIViewPortEffect = 25;
constexpr int32_t kLayerUITips = 26;

class PlayedCamerasTest : public PlayedTourTest {
protected:
    void GrownRole(int32_t nMapID) { script.login.strSnapshot = Script::HeroSideSnapshot(nMapID); }

    // The camera stands where the main camera stands and has its size.
    static bool WithTheMainCamera(const platform::SceneCamera* camera, const platform::SceneCamera& main) {
        return camera && camera->orthographic && camera->orthographicSize == main.orthographicSize &&
               platform::Vector3::Distance(camera->position, main.position) < 1e-3f;
    }
};

// The role logs in on the room dungeon, a top-down map.
TEST_F(PlayedCamerasTest, OnATopDownMapTheRoleAndSecondLayerCamerasDrawWithTheMainCameraAndZoomWithIt) {
    GrownRole(kRoomDungeonMap);
    float fSizeBefore = 0.0f;
    Play({
        {"the role camera on, both cameras where the main camera is and at its size",
         [&fSizeBefore] {
             const GameData& data = GameData::GetInstance();
             const platform::SceneCamera* main = data.GetGameMainCamera();
             const platform::SceneCamera* role = data.GetGameMainRoleCamera();
             const platform::SceneCamera* layer2 = data.GetGameMainCamera_Layer2();
             if (!main || !main->orthographic || !role || !role->enabled) return false;
             EXPECT_EQ(role->gameObject().name, "GameMainCamera_Role");
             EXPECT_EQ(layer2 ? std::string(layer2->gameObject().name) : "", "GameMainCamera_Layer2");
             EXPECT_EQ(&role->gameObject().transform().parent()->gameObject(), &main->gameObject());
             // The main camera leaves the dynamic components to the second
             // layer on the top-down maps.
             EXPECT_EQ(main->cullingMask & (1 << kLayerDynamicComponent), 0);
             EXPECT_NE(layer2 ? layer2->cullingMask & (1 << kLayerDynamicComponent) : 0, 0);
             if (!WithTheMainCamera(role, *main) || !WithTheMainCamera(layer2, *main)) return false;
             fSizeBefore = main->orthographicSize;
             // The wheel turned back shows more of the map.
             platform::Input::SetAxis("Mouse ScrollWheel", -0.5f);
             return true;
         }},
        {"the three cameras grown together",
         [&fSizeBefore] {
             const GameData& data = GameData::GetInstance();
             const platform::SceneCamera* main = data.GetGameMainCamera();
             if (!main || main->orthographicSize < fSizeBefore + 1.0f) return false;
             return WithTheMainCamera(data.GetGameMainRoleCamera(), *main) &&
                    WithTheMainCamera(data.GetGameMainCamera_Layer2(), *main);
         }},
    });
}

// The field map is an explore map seen from above at a fixed size, without
// the role camera: the main camera draws the dynamic layer itself. The
// cameras beside it still stand with it.
TEST_F(PlayedCamerasTest, OnTheFieldMapTheRoleCameraIsOffAndTheMainCameraDrawsTheDynamicLayer) {
    GrownRole(Script::kFieldMap);
    Play({
        {"the role camera off, the main camera at the explore size with the dynamic layer",
         [] {
             const GameData& data = GameData::GetInstance();
             const platform::SceneCamera* main = data.GetGameMainCamera();
             const platform::SceneCamera* role = data.GetGameMainRoleCamera();
             if (!main || !main->orthographic || main->orthographicSize != 10.0f || !role || role->enabled)
                 return false;
             EXPECT_NE(main->cullingMask & (1 << kLayerDynamicComponent), 0);
             return platform::Vector3::Distance(role->position, main->position) < 1e-3f;
         }},
    });
}

TEST_F(PlayedCamerasTest, InTheCityTheRoleCameraIsOffAndTheUICamerasAreSetForTheLogin) {
    GrownRole(Script::kCityMap);
    Play({
        {"the role camera off under the city's perspective camera",
         [] {
             const GameData& data = GameData::GetInstance();
             const platform::SceneCamera* main = data.GetGameMainCamera();
             const platform::SceneCamera* role = data.GetGameMainRoleCamera();
             return main && !main->orthographic && role && !role->enabled;
         }},
        {"the effect camera found, off, clearing to transparent over a UI camera that clears depth",
         [] {
             const GameData& data = GameData::GetInstance();
             const platform::SceneCamera* effect = data.GetGameEffectCamera();
             const platform::SceneCamera* ui = data.GetGameMainUICamera();
             if (!effect || !ui) return false;
             EXPECT_EQ(effect->gameObject().name, "GameEffectCamera");
             EXPECT_FALSE(effect->gameObject().activeSelf());
             EXPECT_EQ(effect->clearFlags, platform::CameraClearFlags::SolidColor);
             const platform::Color clear = effect->backgroundColor;
             EXPECT_TRUE(clear.r == 0.0f && clear.g == 0.0f && clear.b == 0.0f && clear.a == 0.0f);
             EXPECT_NE(effect->cullingMask & (1 << kLayerUIViewPortEffect), 0);
             EXPECT_EQ(ui->clearFlags, platform::CameraClearFlags::Depth);
             return true;
         }},
        {"the tips camera drawing the tips layer at the UI camera's size",
         [] {
             const GameData& data = GameData::GetInstance();
             const platform::SceneCamera* tips = data.GetGameUITipsCamera();
             const platform::SceneCamera* ui = data.GetGameMainUICamera();
             if (!tips || !ui) return false;
             EXPECT_EQ(tips->gameObject().name, "GameUITipsCamera");
             EXPECT_TRUE(tips->orthographic);
             EXPECT_EQ(tips->orthographicSize, ui->orthographicSize);
             EXPECT_EQ(tips->cullingMask, 1 << kLayerUITips);
             EXPECT_TRUE(tips->gameObject().activeInHierarchy());
             return true;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
