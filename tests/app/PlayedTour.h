#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "character/LogicCommonNet.h"
#include "core/GameState.h"
#include "frame/GameMain.h"
#include "platform/GameObject.h"
#include "platform/SceneObjects.h"
#include "scene/SceneManager.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "ui/AllUIDefines.h"
#include "ui/UiDriver.h"
#include "world/GameLogicManager.h"

namespace tolvane::test {

// The scene object of that name, active or not; null when none. The
// generated maps' generator is passed over: its overview camera and fog
// plane bear the names of the loaded scene's fog objects.
inline platform::GameObject* PlacedObject(const std::string& name) {
    platform::GameObject* found = nullptr;
    for (const auto& root : platform::SceneObjects::Roots())
        if (root->name != SceneManager::kCaveGeneratorObject)
            root->ForEachInHierarchy([&](platform::GameObject& obj) {
                if (!found && obj.name == name) found = &obj;
            });
    return found;
}

// The client as a player meets it: the release road in this process (the
// sample package, a fresh data folder, a new role) against the loopback game
// server, whose script answers every request as the server would. A test
// plays from the main screen of the logged-in role: each step runs after
// every frame until it says it is done, then the next one runs; the widgets
// are clicked and read through the UI driver, the requests read from what
// the server received.
class PlayedTourTest : public ::testing::Test {
protected:
    struct Step {
        std::string what;
        std::function<bool()> done;
    };

    PlayedTourTest() { server.SetResponder(script.Responder()); }
    // Against a server that decides every fight itself (fight version 2),
    // for the role's own line-up, up front: the client runs beside it.
    struct ServerDecidesFights {};
    explicit PlayedTourTest(ServerDecidesFights)
        : script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront) {
        server.SetResponder(script.Responder());
    }

    // Every tour fails on a widget a window or cell looked up that the
    // client's layouts and the package's templates lack: the player would
    // have met an empty place there.
    void TearDown() override { EXPECT_EQ(sink->PlayedMissingWidgets(), "") << "widgets the client's layouts lack"; }

    // Plays the login road to the main screen, then the steps in turn. Fails
    // naming the step it stopped at when the frames run out. The process
    // state (the windows, the role) is gone when this returns: a step reads
    // what the player sees while the run lasts.
    void Play(std::vector<Step> steps, int frames = 9000) {
        size_t next = 0;
        bool bInWorld = false;
        app::ClientOptions opt =
            LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), frames, sink);
        opt.betweenFrames = [this] { server.CatchUp(); };
        opt.stageOut = [&bInWorld](const std::string& stage) {
            if (stage == "in the world") bInWorld = true;
        };
        steps.insert(steps.begin(), Step{"the main screen", [&bInWorld] { return bInWorld && OnMainScreen(); }});
        if (configure) configure(opt);
        opt.afterFrame = [&]() -> bool {
            while (next < steps.size() && steps[next].done()) ++next;
            return next == steps.size();
        };
        app::RunClient(opt);
        EXPECT_EQ(next, steps.size()) << "stopped at: " << (next < steps.size() ? steps[next].what : "") << "\n"
                                      << sink->Text();
        EXPECT_EQ(MissingTexts(), "") << "texts the package lacks showed empty";
        EXPECT_EQ(LinesWith("not loaded after"), "") << "a map change waited out its scene's load time-out";
    }

    // The log's lines naming a string id the package has no text for: each
    // showed the player an empty label or message where the client formats
    // one from the string table.
    std::string MissingTexts() const { return sink->LinesWith("no text for string id"); }
    // The log's lines holding the text, one a line.
    std::string LinesWith(std::string_view text) const { return sink->LinesWith(text); }

    // The role stands in the world with its map loaded and the map's main
    // screen shown (the exploration display on a field map, the city screen's
    // tab bar in the city), nothing waiting on the server.
    static bool OnMainScreen() {
        const eGameState state = GameMain::GetInstance().GetGameState();
        const bool bScreen = state == eGameState::eProbe ? WindowShown("MainProbe") : WindowShown("GameMainHome");
        return (state == eGameState::eGame || state == eGameState::eProbe) && SceneManager::GetInstance().IsLoaded() &&
               GameMain::MainRole() && bScreen && !LogicCommonNet::IsLock();
    }

    // The requests of the code the server received, oldest first.
    std::vector<WireFrame> Received(int16_t code) const {
        std::vector<WireFrame> frames;
        for (auto& frame : server.Frames())
            if (frame.code == code) frames.push_back(frame);
        return frames;
    }
    // The last request of the message's code, decoded; none before it came.
    template <class Req>
    std::optional<Req> LastRequest() const {
        const auto frames = Received(static_cast<int16_t>(Req::kCode));
        if (frames.empty()) return std::nullopt;
        Req req;
        if (!req.DecodeJson(frames.back().BodyText())) return std::nullopt;
        return req;
    }
    // A step that clicks the widget once (done when the click was taken).
    Step Click(const std::string& path) {
        return {"click " + path, [this, path] { return driver.Click(path); }};
    }
    // A step done when the window is shown.
    Step Shown(const std::string& window) {
        return {window + " shown", [window] { return WindowShown(window); }};
    }
    static bool WindowShown(const std::string& window) {
        const auto& table = GameLogicManager::GetInstance().m_pAllUIDefines;
        const auto logic = table ? table->GetLogic(table->GetType(window)) : nullptr;
        return logic && logic->IsShow();
    }

    // Changes the run's options (a deployment setting, say) before it starts.
    std::function<void(app::ClientOptions&)> configure;
    LoopbackWorldScript script{1, TOLVANE_SAMPLE_PACKAGE_DIR};
    LoopbackGameServer server{std::chrono::seconds(300)};
    TempFolder data{"tolvane-tour"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
    UiDriver driver;
};

}  // namespace tolvane::test
