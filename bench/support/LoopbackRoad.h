#pragma once

// The client's played road in this process against the loopback game server
// on a free local port, as scripts/run.sh plays it with the built programs:
// the sample package, a fresh data folder, the server's fake account, a new
// role, fight version 2 (for the fight, the server's verdict). The log lines
// are dropped (a benchmark times the road, not the terminal) unless
// TOLVANE_BENCH_LOG is set, when they go to standard error.

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "platform/LogSink.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/TempFolder.h"

namespace tolvane::bench {

class DroppedLog final : public platform::ILogSink {
public:
    void Write(platform::LogLevel, std::string_view) override {}
};

class LoopbackRoad {
public:
    // With `decidesFights` the server decides a fight of the role's own
    // line-up as the real one does, with its verdict worked out before the
    // client starts (it cannot be worked out beside the client in this
    // process); without it no fight gets a verdict.
    explicit LoopbackRoad(bool decidesFights = false)
        : m_script(2, decidesFights ? std::filesystem::path(TOLVANE_SAMPLE_PACKAGE_DIR) : std::filesystem::path(),
                   test::LoopbackWorldScript::Verdicts::UpFront) {
        m_server.SetResponder(m_script.Responder());
    }

    // The run's options: `frames` bounds a road that cannot end; each stage
    // reached goes to `onStage`.
    app::ClientOptions Options(int frames, std::function<void(const std::string&)> onStage = {}) {
        app::ClientOptions opt;
        opt.content = TOLVANE_SAMPLE_PACKAGE_DIR;
        opt.data = m_data.Path().string();
        opt.frames = frames;
        opt.seed = 7;
        opt.quitSignals = false;
        opt.paceWallClock = false;
        opt.betweenFrames = [this] { m_server.CatchUp(); };
        if (std::getenv("TOLVANE_BENCH_LOG"))
            opt.logSink = std::make_shared<platform::StderrLogSink>(platform::LogLevel::Message);
        else opt.logSink = std::make_shared<DroppedLog>();
        opt.login = app::LoginRunOptions{{"127.0.0.1", m_server.Port()}, {"runner01", "loopback01"}, "柳如烟", 5};
        opt.stageOut = onStage ? std::move(onStage) : [](const std::string&) {};
        return opt;
    }

    // The server's script, for a benchmark that stands the role elsewhere
    // (its snapshot) before the run starts.
    test::LoopbackWorldScript& Script() { return m_script; }

private:
    test::TempFolder m_data{"tolvane-bench-road"};
    test::LoopbackWorldScript m_script;
    test::LoopbackGameServer m_server{std::chrono::seconds(600)};
};

}  // namespace tolvane::bench
