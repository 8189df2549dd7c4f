// The launch as played: the client's start-up on the sample package, its
// loading screen as the start scene carries it, up to the login screen.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "core/GameState.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

TEST(PlayedLaunchTest, TheLoadingBarRisesToFullBeforeTheLoginScreen) {
    TempFolder data{"tolvane-played-launch"};
    auto sink = std::make_shared<RecordingLogSink>();
    app::ClientOptions opt;
    opt.content = TOLVANE_SAMPLE_PACKAGE_DIR;
    opt.data = data.Path().string();
    opt.frames = 900;
    opt.seed = 7;
    opt.quitSignals = false;
    opt.logSink = sink;
    std::vector<float> shown;
    bool bLogin = false;
    std::string strAtLogin;
    int nFramesAfterLogin = 0;
    opt.afterFrame = [&] {
        const auto bar = platform::SceneObjects::Find("Slider_Logo");
        const auto* slider = bar ? bar->GetComponent<platform::UISlider>() : nullptr;
        if (slider && (shown.empty() || shown.back() != slider->value)) shown.push_back(slider->value);
        if (GameMain::GetInstance().GetGameState() != eGameState::eLogin) return false;
        // The login screen's first frames: the launch's screen as it is left.
        if (!bLogin) strAtLogin = GameMain::GetInstance().GetLoadInfo();
        bLogin = true;
        return ++nFramesAfterLogin == 3;
    };
    app::RunClient(opt);
    EXPECT_EQ(sink->PlayedMissingWidgets(), "") << "widgets the client's layouts lack";
    ASSERT_TRUE(bLogin) << "the login screen was not reached\n" << sink->Text();
    ASSERT_GE(shown.size(), 3u) << "the bar was drawn";
    EXPECT_LT(shown.front(), 0.5f) << "it starts low";
    EXPECT_FLOAT_EQ(shown.back(), 1.0f) << "full when the login screen has come";
    EXPECT_EQ(strAtLogin, "加载完成");
    float fHighest = 0.0f;
    for (const float v : shown) fHighest = std::max(fHighest, v);
    EXPECT_FLOAT_EQ(fHighest, 1.0f);
}

}  // namespace
}  // namespace tolvane::test
