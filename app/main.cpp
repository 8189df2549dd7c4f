// The headless client: boots the frame and runs it for a fixed number of
// frames at a fixed step on the given content.

#include <CLI/CLI.hpp>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "core/DebugCustom.h"
#include "frame/GameFrame.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Storage.h"
#include "platform/Time.h"

namespace {

struct Options {
    int frames = 300;
    double fps = 30.0;
    std::string content = TOLVANE_SAMPLE_CONTENT_DIR;
    std::string data;
    std::optional<uint64_t> seed;
};

int Run(const Options& opt) {
    using namespace tolvane;
    namespace fs = std::filesystem;

    if (!fs::is_directory(opt.content)) {
        DebugCustom::LogError("content folder not found: " + opt.content);
        return 2;
    }
    if (!opt.data.empty()) platform::SetPersistentDataPath(opt.data);
    // Every run draws its own numbers unless a seed asks to replay one; the
    // seed is logged so that any run can be replayed.
    uint64_t seed = 0;
    if (opt.seed) {
        seed = *opt.seed;
        platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(seed));
    } else {
        seed = platform::SeedRandomSourceAtStartUp();
    }
    DebugCustom::Log("tolvane: random seed " + std::to_string(seed));

    platform::ManualClock clock;
    auto& time = platform::Time::GetInstance();
    auto& routines = platform::RoutineScheduler::GetInstance();
    auto& frame = GameFrame::GetInstance();

    const float step = static_cast<float>(1.0 / opt.fps);
    for (int i = 0; i < opt.frames; ++i) {
        clock.Advance(step);
        time.BeginFrame(step);
        frame.Update(time.deltaTime, time.time);
        routines.Tick(time.time);
    }

    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.3f", clock.NowSeconds());
    DebugCustom::Log("tolvane: " + std::to_string(frame.FrameCount()) + " frames, " + seconds +
                     " s of game time, content " + opt.content);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    CLI::App app{"Tolvane headless client"};
    app.add_option("--frames", opt.frames, "number of frames to run")->check(CLI::NonNegativeNumber);
    app.add_option("--fps", opt.fps, "frames per second of the fixed step")->check(CLI::PositiveNumber);
    app.add_option("--content", opt.content, "content folder (tables, XML, INI, version files)");
    app.add_option("--data", opt.data, "persistent-data folder");
    app.add_option("--seed", opt.seed, "seed of the shared random generator (default: a new one each run)");
    CLI11_PARSE(app, argc, argv);
    return Run(opt);
}
