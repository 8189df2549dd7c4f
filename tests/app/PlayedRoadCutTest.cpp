// The road's cut as played: the walk to the bandit on the field map plays
// it, on a device whose platform lays a button over the screen (so the
// cut's skip button stays where the pack put it); its dialogue line shows
// and a finger on its skip button jumps it on.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "ClientRun.h"
#include "LoopbackWorldScript.h"
#include "character/LogicCommon.h"
#include "frame/GameData.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Timeline.h"
#include "platform/UIEventSystem.h"
#include "platform/UIWidgets.h"
#include "scripted/CutSceneMgr.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"

namespace tolvane::test {
namespace {

constexpr const char* kRoadCut = "CutScene_2_BanditRoad";

// What the player saw of the road's cut, sampled after every frame.
struct CutWatch {
    std::shared_ptr<platform::GameObject> platformButton;
    std::string strLine;       // the dialogue label's text while the cut played
    bool bBackground = false;  // its background showed
    double fTapAt = -1.0;      // the cut's time when the finger came down
    double fAfterTap = -1.0;   // ... when the finger had lifted
    int nTapFrame = 0;

    // The cut's part of that name, wherever it sits in the cut.
    static platform::GameObject* Part(platform::GameObject& cut, const char* name) {
        platform::GameObject* part = nullptr;
        cut.ForEachInHierarchy([&part, name](platform::GameObject& obj) {
            if (!part && obj.name == name) part = &obj;
        });
        return part;
    }

    void Frame() {
        if (!platformButton)
            if (const auto& ui = GameData::GetInstance().GetGameMainUI()) {
                // What the device's platform layer does once the screen is up.
                platformButton = platform::GameObject::Create("PlatformButton");
                platformButton->transform().SetParent(&ui->transform());
                LogicCommon::Instance().SetBtnCheckPos(300.0f, 200.0f, 0.0f, 80.0f, 40.0f, platformButton);
            }
        CutSceneMgr& cuts = CutSceneMgr::GetInstance();
        const auto cut = cuts.IsPlaying(kRoadCut) ? cuts.CutCopy(kRoadCut) : nullptr;
        const auto* player = cut ? cut->GetComponent<platform::PlayableDirector>() : nullptr;
        if (!player) {
            platform::Input::SetTouches({});
            return;
        }
        if (platform::GameObject* label = Part(*cut, "Label0"))
            if (const auto* widget = label->GetComponent<platform::UILabel>(); widget && !widget->text.empty())
                strLine = widget->text;
        if (platform::GameObject* background = Part(*cut, "Sprite_DialogBg"); background && background->activeSelf())
            bBackground = true;
        platform::GameObject* button = Part(*cut, "Button_JumpBtn");
        if (!button || !button->activeInHierarchy()) return;
        const platform::Vector2 at = platform::UIEventSystem::ScreenArea(*button).center();
        if (fTapAt < 0.0 && player->time > 0.1 && platform::UIEventSystem::WidgetAt(at).get() == button) {
            fTapAt = player->time;
            platform::Input::SetTouches({{0, at, platform::TouchPhase::Began}});
            nTapFrame = 1;
        } else if (nTapFrame == 1) {
            platform::Input::SetTouches({{0, at, platform::TouchPhase::Ended}});
            nTapFrame = 2;
        } else if (nTapFrame == 2) {
            platform::Input::SetTouches({});
            fAfterTap = player->time;
            nTapFrame = 3;
        }
    }
};

TEST(PlayedRoadCutTest, TheRoadsCutReadsItsLineAndItsSkipButtonJumpsItOn) {
    ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
    ::setenv("TOLVANE_PASSWORD", "loopback01", 1);
    TempFolder data{"tolvane-road-cut"};
    auto sink = std::make_shared<RecordingLogSink>();
    LoopbackWorldScript script;
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    app::ClientOptions opt =
        LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), 3000, sink);
    opt.playFight = true;
    CutWatch watch;
    opt.afterFrame = [&watch] {
        watch.Frame();
        return false;
    };
    app::RunClient(opt);
    EXPECT_EQ(sink->PlayedMissingWidgets(), "") << "widgets the client's layouts lack";
    ::unsetenv("TOLVANE_ACCOUNT");
    ::unsetenv("TOLVANE_PASSWORD");
    const std::string log = sink->Text();
    ASSERT_NE(log.find("tolvane: cut scene CutScene_2_BanditRoad plays"), std::string::npos) << log;
    EXPECT_EQ(watch.strLine, "前面有山贼，小心！");
    EXPECT_TRUE(watch.bBackground) << "the line shows over its background";
    ASSERT_GE(watch.fTapAt, 0.0) << "the skip button stood under a finger while the cut played";
    EXPECT_LT(watch.fTapAt, 1.0);
    EXPECT_GE(watch.fAfterTap, 1.0) << "the skip jumped the cut to its next point";
}

}  // namespace
}  // namespace tolvane::test
