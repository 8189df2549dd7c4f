/*
 * Checks how the game sets up its cameras for a map: tilt, projection, layer mask, zoom and
 * weather pause by map kind, then the angles and distances taken when a scene is entered. The
 * fixture loads a small world table, builds the camera objects and hands their addresses to the
 * shared game data. The tests call the set-up code directly and read the results back from the
 * camera components, the game's main instance and the values the weather callbacks stored.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "WorldMapFixture.h"
#include "environment/CameraZoom.h"
#include "environment/GameMainCamera.h"
#include "environment/WeatherInstance.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/UIWidgets.h"
#include "scene/EntityManager.h"

namespace tolvane {
namespace {

// Bit 19 alone, 1 << 19, for testing a single layer of a culling mask.
constexpr int32_t kLayer19 = 0x80000;

// The main camera with its zoom and controller, the role camera, and a
// weather hub that records its pauses.
class CameraSetUpTest : public test::WorldMapFixture {
protected:
    void SetUp() override {
        WorldMapFixture::SetUp();
        // The third value of each world row below is one of these scene ids, so map 1 stands on
        // scene 60 and map 20 on scene 80.
        LoadScenes({{60, false}, {70, false}, {80, false}, {82, false}, {83, false}});
        LoadWorld({{1, Kind::MainCity, 60, 8.0f, 9.0f, 2},
                   {2, Kind::Fight, 70, 1.0f, 1.0f},
                   {20, Kind::Explore, 80, 3.0f, 4.0f},
                   {22, Kind::ExploreEx, 82, 3.0f, 4.0f},
                   {23, Kind::Build, 83, 3.0f, 4.0f}});
        EntityManager::Init();
        mainObject = platform::GameObject::Create("GameMainCamera");
        camera = &mainObject->AddComponent<platform::SceneCamera>();
        zoom = &mainObject->AddComponent<CameraZoom>();
        controller = &mainObject->AddComponent<GameMainCamera>();
        roleObject = platform::GameObject::Create("GameMainCamera_Role");
        roleCamera = &roleObject->AddComponent<platform::SceneCamera>();
        // Both setters get plain addresses of components, so mainObject and roleObject have to
        // keep the owning objects alive during the test.
        GameData::GetInstance().SetGameMainCamera(camera);
        GameData::GetInstance().SetGameMainRoleCamera(roleCamera);
        WeatherInstance& weather = WeatherInstance::GetInstance();
        weather.SetCallbackPauseSun([this](bool bPause) { sunPaused = bPause; });
        weather.SetCallbackPauseWeather([this](bool bPause) { weatherPaused = bPause; });
    }
    static GameMain& Main() { return GameMain::GetInstance(); }

    std::shared_ptr<platform::GameObject> mainObject;
    std::shared_ptr<platform::GameObject> roleObject;
    platform::SceneCamera* camera = nullptr;
    platform::SceneCamera* roleCamera = nullptr;
    CameraZoom* zoom = nullptr;
    GameMainCamera* controller = nullptr;
    // Empty means that the callback has not run since the last reset, which is not the same as a
    // call with false.
    std::optional<bool> sunPaused;
    std::optional<bool> weatherPaused;
};

TEST_F(CameraSetUpTest, EachMapKindSetsTheCamerasTiltZoomAndWeather) {
    struct Case {
        const char* what;
        int32_t nMapID;
        int32_t nRotate;
        bool bRoleCamera;
        bool bOrthographic;
        bool bLayer19Shown;
        bool bZoom;
        std::optional<bool> paused;  // none: the weather is left alone
    };
    // Map 999 has no world row, so its expected tilt of 45 is just the value preset in the loop.
    // The main city has to stay last, because the field of view is checked once after the loop, on
    // the state that row leaves.
    const Case cases[] = {
        {"no row", 999, 45, true, true, false, true, std::nullopt},
        {"fight map", 2, 60, false, false, true, true, true},
        {"explore map", 20, 0, false, true, true, false, true},
        {"2D explore map", 22, 60, true, true, false, true, true},
        {"building map", 23, 0, false, true, true, false, true},
        {"main city", 1, 60, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Main().RotateInWorld = 45;
        // The outputs start at the opposite of what the row expects, so a pass proves that the
        // call wrote them. The fight map starts orthographic and must end in perspective; a mask
        // of 0 must gain the layer bit, and -1, with all bits set, must lose it.
        camera->orthographic = !c.bOrthographic;
        camera->orthographicSize = 5.0f;
        camera->cullingMask = c.bLayer19Shown ? 0 : -1;
        roleCamera->enabled = !c.bRoleCamera;
        zoom->SetEnabled(!c.bZoom);
        sunPaused.reset();
        weatherPaused.reset();

        Main().SetUpCamerasForMap(c.nMapID);
        EXPECT_EQ(Main().RotateInWorld, c.nRotate);
        EXPECT_EQ(roleCamera->enabled, c.bRoleCamera);
        EXPECT_EQ(camera->orthographic, c.bOrthographic);
        EXPECT_EQ((camera->cullingMask & kLayer19) != 0, c.bLayer19Shown);
        EXPECT_EQ(zoom->enabled, c.bZoom);
        EXPECT_EQ(sunPaused, c.paused);
        EXPECT_EQ(weatherPaused, c.paused);
        // Tilt 0 picks the explore and building maps. The size was preset to 5, so 10 can't be a
        // leftover from an earlier row.
        if (c.nRotate == 0) {
            EXPECT_FLOAT_EQ(camera->orthographicSize, 10.0f) << "the 3D explore view";
        }
    }
    EXPECT_FLOAT_EQ(camera->fieldOfView, 60.0f) << "the main city's perspective view";
}

TEST_F(CameraSetUpTest, TheMainCityCameraTakesItsSceneAnglesOrTheDefaults) {
    Main().UpdateGameMainCamera(true);
    EXPECT_FLOAT_EQ(controller->_ViewAngleYLock, 0.0f) << "the scene row's view angle (empty column)";
    EXPECT_FALSE(roleCamera->enabled);
    EXPECT_FALSE(zoom->enabled);
    EXPECT_TRUE(Main().m_bShowGameMianView);

    // The second call must replace what the first one set: the angle goes from 0 to 45 and the
    // flag from true to false.
    Main().UpdateGameMainCamera(false);
    EXPECT_FLOAT_EQ(controller->_ViewAngleYLock, 45.0f) << "the world view angle of the common settings";
    EXPECT_FLOAT_EQ(controller->_ViewAngleXLock, -90.0f);
    EXPECT_FALSE(Main().m_bShowGameMianView);
}

TEST_F(CameraSetUpTest, TheSceneSetsTheCameraDistancesFightAndCompetitionViews) {
    auto uiObject = platform::GameObject::Create("GameMainUICamera");
    auto& ui = uiObject->AddComponent<platform::SceneCamera>();
    ui.orthographicSize = 2.0f;
    // Only the address is handed over, so uiObject has to live until the last land change of this
    // test.
    GameData::GetInstance().SetGameMainUICamera(&ui);
    SceneManager& scenes = SceneManager::GetInstance();
    // Both scenes get the same numbers and differ in id and uType alone, which lets the test tell
    // the effect of the type from that of the row.
    auto fill = [&scenes](uint32_t nID, uint32_t uType) {
        SceneData data;
        data.nMapID = nID;
        data.strName = "d";
        data.uType = uType;
        data.fDistance = 5.0f;
        data.fAngleY = 30.0f;
        data.fViewAngle = 50.0f;
        data.fOffsetY = 1.5f;
        scenes.FillSceneData(data);
    };
    fill(90, 0);
    fill(91, 1);
    GameMainCamera* active = GameMainCamera::getSingleton();

    // Map 20 is the explore row, so the fight flag must be off; map 2, the fight row, must turn it
    // on further down.
    Hub().m_nCurMapID = 20;
    ASSERT_TRUE(Main().BeforeLandChanged(90, 0.0f, 0.0f, 0.0f, 0, false, 20));
    EXPECT_FALSE(GameMainCamera::FightCamera);
    EXPECT_FLOAT_EQ(active->m_FreeDistMin, 8.0f) << "4 × the UI camera's size";
    for (const float d : {active->m_FreeDistMax, active->m_LockDistMin, active->m_LockDistMax, active->_CurDistance})
        EXPECT_FLOAT_EQ(d, 10.0f) << "the UI size × the scene distance";
    EXPECT_FLOAT_EQ(active->_ViewAngleXLock, 30.0f);
    EXPECT_FLOAT_EQ(active->_ViewAngleYLock, 50.0f);
    EXPECT_FLOAT_EQ(active->roleCentreOffsetYLock, 1.5f);

    // The main city on a UI scaled to half the design scale backs off by a
    // half of the missing factor: 5 × ((2 − 1) × 0.5 + 1).
    auto root = platform::GameObject::Create("UI Root");
    root->AddComponent<platform::UIRoot>();
    // 0.00078125 is 1/1280, half of a design scale of 1/640, which gives the factor 2 in the
    // formula above and a distance of 5 × 1.5 = 7.5.
    root->transform().localScale = {0.00078125f, 0.00078125f, 0.00078125f};
    GameData::GetInstance().SetGameMainUI(root);
    SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
    ASSERT_TRUE(Main().BeforeLandChanged(90, 0.0f, 0.0f, 0.0f, 0, false, 1));
    EXPECT_FLOAT_EQ(active->_CurDistance, 7.5f);

    // From a fight map: the fight camera; a competition scene its own view.
    Hub().m_nCurMapID = 2;
    SceneManager::GetInstance().UnSetCallBackWhenSceneLoaded();
    ASSERT_TRUE(Main().BeforeLandChanged(91, 0.0f, 0.0f, 0.0f, 0, false, 2));
    EXPECT_TRUE(GameMainCamera::FightCamera);
    EXPECT_FLOAT_EQ(active->m_FreeDistMax, 8.0f) << "the competition view";
    // Scene 91 was filled with a view angle of 50, yet 40 is expected: the competition view wins
    // over the row's own number.
    EXPECT_FLOAT_EQ(active->_ViewAngleYLock, 40.0f);
}

TEST_F(CameraSetUpTest, WithoutAMainRoleTheCameraLooksStraightDownOnTheTarget) {
    GameMain::m_GameMainPlayer.reset();
    SceneData high;
    high.nMapID = 92;
    high.iSize_H = 32;
    SceneManager::GetInstance().FillSceneData(high);
    auto engineCamera = std::make_shared<platform::Camera>();
    platform::Camera::SetMain(engineCamera);
    // The first two coordinates are the ground position and end up in x and z, while y comes from
    // iSize_H: (12, 34) with 32 gives (12, 32, 34).
    ASSERT_TRUE(Main().BeforeLandChanged(92, 12.0f, 34.0f, 0.0f, 0, false, 20));
    EXPECT_FLOAT_EQ(engineCamera->position.x, 12.0f);
    EXPECT_FLOAT_EQ(engineCamera->position.y, 32.0f) << "the scene's height";
    EXPECT_FLOAT_EQ(engineCamera->position.z, 34.0f);
    // Turning the forward axis by the camera's rotation gives its view direction, and y = -1 means
    // straight down. The tolerance absorbs float rounding.
    const platform::Vector3 look = engineCamera->rotation * platform::Vector3{0.0f, 0.0f, 1.0f};
    EXPECT_NEAR(look.y, -1.0f, 1e-5f);
}

}  // namespace
}  // namespace tolvane
