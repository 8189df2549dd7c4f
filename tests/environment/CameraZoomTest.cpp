/*
 * Checks how the zoom component turns wheel and two-finger input into a change of the camera's
 * orthographic size, and how RadiaBlur captures a camera to a PNG file. Make builds the camera
 * object, input is fed through the platform layer, and MoveZoom or a whole Step turns it into
 * ZoomStart and fZoomDelta, which later steps ease into the size. Input and preferences live
 * outside the fixture, so process state is reset before and after each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "environment/CameraZoom.h"
#include "environment/PlayerCamera.h"
#include "frame/GameMain.h"
#include "platform/Application.h"
#include "platform/CameraRender.h"
#include "platform/FixedStep.h"
#include "platform/Input.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/Storage.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {
namespace {

class CameraZoomTest : public ::testing::Test {
protected:
    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override {
        // The object is released first, so that its components go while the process-wide state
        // they were set up against still stands.
        object.reset();
        platform::ResetProcessState();
    }
    // Replaces the object of an earlier call, so references and the camera pointer obtained before
    // must not be used again. The camera mode is set before SetUp, which also writes the starting
    // zoom into the camera's size.
    CameraZoom& Make(bool orthographic = true) {
        object = platform::GameObject::Create("GameMainCamera");
        camera = &object->AddComponent<platform::SceneCamera>();
        camera->orthographic = orthographic;
        auto& zoom = object->AddComponent<CameraZoom>();
        zoom.SetUp();
        return zoom;
    }
    // Input is ended after the fixed step has read it; the other way round, the axis or touches
    // just set could be gone before the component saw them.
    void Step() {
        platform::FixedStep::Run();
        platform::Input::EndFrame();
    }

    std::shared_ptr<platform::GameObject> object;
    platform::SceneCamera* camera = nullptr;
};

TEST_F(CameraZoomTest, TheSizeStartsFromTheSavedPreferenceElseFifteen) {
    Make();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 15.0f);
    object.reset();
    platform::PlayerPrefs::SetFloat("camerazoom", 12.5f);
    CameraZoom& zoom = Make();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 12.5f);
    EXPECT_FLOAT_EQ(zoom.SavedZoomValue, 12.5f);
    camera->orthographicSize = 17.0f;
    zoom.SaveZoom();
    EXPECT_FLOAT_EQ(platform::PlayerPrefs::GetFloat("camerazoom"), 17.0f);
}

TEST_F(CameraZoomTest, TheWheelRequestIsLimitedToTheSizeRange) {
    struct Case {
        float size;
        float wheel;
        bool starts;
        float delta;
    };
    // The size stays within 10 to 20 and the request is the wheel times -10. At 19 a wheel of -0.5
    // asks for +5 but only 1 is left; at 10 there is no room downwards, so no zoom starts; at 15 a
    // wheel of 0.2 gives -2.
    const Case cases[] = {
        {19.0f, -0.5f, true, 1.0f}, {10.0f, 1.0f, false, 0.0f}, {15.0f, 0.2f, true, -2.0f}, {15.0f, 0.0f, false, 0.0f}};
    for (const Case& c : cases) {
        CameraZoom& zoom = Make();
        camera->orthographicSize = c.size;
        platform::Input::SetAxis("Mouse ScrollWheel", c.wheel);
        zoom.MoveZoom();
        EXPECT_EQ(zoom.ZoomStart, c.starts) << c.size << " " << c.wheel;
        if (c.starts) {
            EXPECT_FLOAT_EQ(zoom.fZoomDelta, c.delta) << c.size << " " << c.wheel;
        }
        platform::Input::EndFrame();
    }
}

TEST_F(CameraZoomTest, AnEasedZoomAppliesATenthOfTheRemainderEachStep) {
    CameraZoom& zoom = Make();
    camera->orthographicSize = 12.0f;
    zoom.ZoomLerpSpeed = 1.0f;
    zoom.fZoomDelta = 4.0f;
    zoom.ZoomStartOrthgraphicSize = 12.0f;
    zoom.fCurZoom = 0.0f;
    zoom.ZoomStart = true;
    // Keeps the steps below from reading input that could disturb the zoom prepared above. A zoom
    // already running still advances in perspective mode.
    camera->orthographic = false;
    std::vector<float> applied;
    for (int i = 0; i < 3; ++i) {
        Step();
        applied.push_back(camera->orthographicSize - 12.0f);
    }
    // With 4 to go, the steps add 0.4, then a tenth of 3.6, then a tenth of 3.24, so the running
    // sums are 0.4, 0.76 and 1.084.
    EXPECT_NEAR(applied[0], 0.4f, 1e-5f);
    EXPECT_NEAR(applied[1], 0.76f, 1e-5f);
    EXPECT_NEAR(applied[2], 1.084f, 1e-5f);
    // A perspective camera read no input meanwhile, and the zoom runs out.
    for (int i = 0; i < 400 && zoom.ZoomStart; ++i) Step();
    EXPECT_FALSE(zoom.ZoomStart);
    EXPECT_NEAR(camera->orthographicSize, 16.0f, 1e-3f);
}

TEST_F(CameraZoomTest, APerspectiveCameraReadsNoWheel) {
    CameraZoom& zoom = Make(false);
    platform::Input::SetAxis("Mouse ScrollWheel", 0.5f);
    Step();
    EXPECT_FALSE(zoom.ZoomStart);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 15.0f);
}

TEST_F(CameraZoomTest, TwoFingersOnlyRecordOnTheFirstStepAndZoomFromTheSecond) {
    CameraZoom& zoom = Make();
    zoom.mobile = true;
    auto fingers = [](float gap) {
        platform::Input::SetTouches({{0, {100.0f, 100.0f}, platform::TouchPhase::Moved},
                                     {1, {100.0f + gap, 100.0f}, platform::TouchPhase::Moved}});
    };
    fingers(100.0f);
    Step();
    EXPECT_FALSE(zoom.ZoomStart);
    EXPECT_TRUE(zoom.wasZoomingLastFrame);
    EXPECT_FALSE(GameMain::GetInstance().CanProcessInput);
    // Spread by 50 pixels: -1 of input, the size grows by 10 (limited to 20).
    fingers(150.0f);
    Step();
    EXPECT_TRUE(zoom.ZoomStart);
    // The gap of 100 pixels recorded by the first step is the baseline. From the starting size of
    // 15, only 5 of the requested 10 fit below 20.
    EXPECT_FLOAT_EQ(zoom.fZoomDelta, 5.0f);
    EXPECT_FLOAT_EQ(zoom.ZoomLerpSpeed, 1.0f);
    // One finger touching down switches picking back on.
    platform::Input::SetTouches({{0, {10.0f, 10.0f}, platform::TouchPhase::Began}});
    Step();
    EXPECT_FALSE(zoom.wasZoomingLastFrame);
    EXPECT_TRUE(GameMain::GetInstance().CanProcessInput);
}

TEST_F(CameraZoomTest, ACaptureWritesTheCameraAsAPngAndRestoresTheActiveTarget) {
    const auto folder = std::filesystem::temp_directory_path() / "tolvane_capture_test";
    std::filesystem::create_directories(folder);
    platform::SetApplicationDataPath(folder);
    CapturedLog log;
    auto cameraObject = platform::GameObject::Create("Capture");
    auto& source = cameraObject->AddComponent<platform::SceneCamera>();
    source.backgroundColor = {1.0f, 0.0f, 0.0f, 1.0f};
    auto& blur = cameraObject->AddComponent<RadiaBlur>();
    const auto before = std::make_shared<platform::RenderTarget>(4, 4, 0);
    platform::RenderTarget::active = before;
    const auto picture = blur.CaptureCamera(source);
    EXPECT_EQ(platform::RenderTarget::active, before);
    ASSERT_EQ(picture->width(), 1024);
    EXPECT_EQ(picture->GetPixel(5, 5).r, 1.0f);
    const auto path = folder / "Screenshot.png";
    ASSERT_TRUE(std::filesystem::exists(path));
    std::ifstream file(path, std::ios::binary);
    // 26 bytes reach just far enough: an 8-byte signature, the header chunk's length and type,
    // width and height at 4 bytes each, and one byte of bit depth put the colour type at offset
    // 25.
    char head[26] = {};
    file.read(head, sizeof head);
    EXPECT_EQ(std::string(head + 1, 3), "PNG");
    EXPECT_EQ(picture->format(), platform::TextureFormat::RGB24);
    EXPECT_EQ(head[25], 2) << "a 24-bit picture: the colour type of RGB without alpha";
    EXPECT_TRUE(log.Contains("截屏了一张照片: " + path.string()));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace tolvane::test
