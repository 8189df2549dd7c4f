// The headless client: wakes the boot component on its scene object, starts
// it and runs it for a fixed number of frames at a fixed step on the given
// content, then quits through the boot component. SIGINT and SIGTERM end the
// run early: the next frame runs the quit sequence instead.
//
// The content folder is the installed package the launch chain reads; the
// run logs each launch stage it reaches and each game state it enters.
//
// Exit codes: 0 the run finished, 1 it could not run or failed at run time
// (an unusable content or data folder), 2 the command line was wrong, 3 the
// frame budget ran out before the login state opened.
// Log lines go to standard error; the closing summary goes to standard output.

#include <fcntl.h>
#include <unistd.h>
#include <CLI/CLI.hpp>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "frame/Game.h"
#include "frame/GameFrame.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/Clock.h"
#include "platform/LogSink.h"
#include "platform/ProcessState.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/SceneObjects.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "ui/UiDump.h"
#if defined(TOLVANE_DEV_TOOLS)
#include "tools/DevTools.h"
#endif

namespace {

namespace fs = std::filesystem;

constexpr int kExitDone = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoLogin = 3;

// Set by SIGINT and SIGTERM; the frame loop reads it once per frame.
volatile std::sig_atomic_t g_quitRequested = 0;

extern "C" void RequestQuit(int) { g_quitRequested = 1; }

void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = &RequestQuit;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
}

struct Options {
    int frames = 300;
    double fps = 30.0;
    std::string content = TOLVANE_SAMPLE_CONTENT_DIR;
    std::string data;
    tolvane::platform::LogLevel logLevel = tolvane::platform::LogLevel::Message;
    std::optional<uint64_t> seed;
    // The file server (scheme, host and port) to launch from instead of the
    // installed package.
    std::string fileServer;
    // Print the open windows at every game-state change and at the end.
    bool dumpUi = false;
};

// A usage error: one line naming the option, then the hint.
int UsageError(const std::string& line) {
    std::fprintf(stderr, "tolvane: %s\nRun with --help for more information.\n", line.c_str());
    return kExitUsage;
}

// Whole-text decimal integer, no blanks, within int.
std::optional<int> ParseInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseReal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

// The folder exists (created with mode 0700 when missing, as the save file and
// the key store expect a private folder) and a file can be made in it.
std::optional<std::string> PrepareDataFolder(const fs::path& dir) {
    std::error_code ec;
    if (!fs::exists(dir, ec)) {
        if (!fs::create_directories(dir, ec)) return "cannot create data folder " + dir.string() + ": " + ec.message();
        fs::permissions(dir, fs::perms::owner_all, fs::perm_options::replace, ec);
        if (ec) return "cannot set the mode of data folder " + dir.string() + ": " + ec.message();
    }
    if (!fs::is_directory(dir, ec)) return "data folder is not a folder: " + dir.string();
    // Permission bits do not tell the truth for every user or file system:
    // the only reliable check is making a file.
    std::string probe = (dir / ".tolvane-write-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return "data folder is not writable: " + dir.string() + ": " + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

const char* StateName(tolvane::eGameState state) {
    using tolvane::eGameState;
    switch (state) {
        case eGameState::eLoadGameFirstData: return "eLoadGameFirstData";
        case eGameState::eLogin: return "eLogin";
        case eGameState::eSelect: return "eSelect";
        case eGameState::eCreate: return "eCreate";
        case eGameState::eLoading: return "eLoading";
        case eGameState::eGame: return "eGame";
        case eGameState::eArena: return "eArena";
        case eGameState::eProbe: return "eProbe";
        case eGameState::eFight: return "eFight";
        case eGameState::eEditor: return "eEditor";
        case eGameState::eTreasureHouse: return "eTreasureHouse";
        case eGameState::ePetProbe: return "ePetProbe";
    }
    return "?";
}

// Logs the launch stage and the game state whenever either changes; with
// the UI dump on, prints the open windows at each state change.
class ProgressLog {
public:
    explicit ProgressLog(bool dumpUi) : m_dumpUi(dumpUi) {}
    void Frame(int frame) {
        using namespace tolvane;
        const std::string& stage = GameLaunch::GetInstance().WaitingStage();
        if (!stage.empty() && stage != m_stage)
            DebugCustom::Log("tolvane: frame " + std::to_string(frame) + ", launch stage " + stage);
        if (!stage.empty()) m_stage = stage;
        const eGameState state = GameMain::GetInstance().GetGameState();
        if (state != m_state) {
            DebugCustom::Log("tolvane: frame " + std::to_string(frame) + ", game state " + StateName(state));
            if (m_dumpUi) DumpUi("frame " + std::to_string(frame) + ", game state " + StateName(state));
        }
        m_state = state;
    }
    static void DumpUi(const std::string& when) {
        std::printf("tolvane: windows at %s\n%s", when.c_str(), tolvane::UiDump::Dump().c_str());
        std::fflush(stdout);
    }
    const std::string& LastStage() const { return m_stage; }

private:
    bool m_dumpUi;
    std::string m_stage;
    tolvane::eGameState m_state = tolvane::eGameState::eLoadGameFirstData;
};

int Run(const Options& opt) {
    using namespace tolvane;

    platform::SetLogSink(std::make_shared<platform::StderrLogSink>(opt.logLevel));

    std::error_code ec;
    if (!fs::is_directory(opt.content, ec)) {
        DebugCustom::LogError("content folder not found: " + opt.content);
        return kExitFailure;
    }
    const fs::path data = opt.data.empty() ? platform::GetPersistentDataPath() : fs::path(opt.data);
    if (auto problem = PrepareDataFolder(data)) {
        DebugCustom::LogError(*problem);
        return kExitFailure;
    }
    platform::SetPersistentDataPath(data);
    platform::SetStreamingAssetsPath(fs::absolute(opt.content, ec));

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

    InstallQuitSignals();

#if defined(TOLVANE_DEV_TOOLS)
    // A developer build offers its tool components to the editor.
    RegisterDevTools();
#endif

    // The boot scene: one object carrying the boot component.
    auto bootObject = platform::GameObject::Create("Game");
    platform::SceneObjects::Add(bootObject);
    Game& game = bootObject->AddComponent<Game>();
    if (!opt.fileServer.empty()) {
        // The resource server road: every file but the main-version file
        // comes from the file server.
        LogicCommon::SetVerifyResource(true);
        game.FileServer = opt.fileServer;
        game.FilerServerIP = opt.fileServer;
        game.m_bResServerUseURL = true;
    }

    platform::ManualClock clock;
    auto& time = platform::Time::GetInstance();
    auto& routines = platform::RoutineScheduler::GetInstance();

    ProgressLog progress(opt.dumpUi);
    game.Awake();
    game.Start();
    progress.Frame(0);
    // A fixed step keeps runs reproducible: the same seed and frame count
    // give the same run, however fast the machine is.
    const float step = static_cast<float>(1.0 / opt.fps);
    int i = 0;
    for (; i < opt.frames && !g_quitRequested; ++i) {
        clock.Advance(step);
        time.BeginFrame(step);
        game.Update();
        routines.Tick(time.time);
        progress.Frame(i + 1);
    }
    const bool budgetSpent = i == opt.frames && !g_quitRequested;
    const eGameState state = GameMain::GetInstance().GetGameState();
    const std::string lastStage = progress.LastStage().empty() ? "none" : progress.LastStage();
    if (opt.dumpUi) ProgressLog::DumpUi("the end of the run");
    game.OnApplicationQuit();

    std::printf("tolvane: %d frames, %.3f s of game time, state %s, content %s\n",
                GameFrame::GetInstance().FrameCount(), clock.NowSeconds(), StateName(state), opt.content.c_str());
    int code = kExitDone;
    if (budgetSpent && state == eGameState::eLoadGameFirstData) {
        DebugCustom::LogError("tolvane: login not reached within " + std::to_string(opt.frames) +
                              " frames; last launch stage " + lastStage);
        code = kExitNoLogin;
    }
    // The boot object goes while the scheduler and the registries it talks
    // to on destruction still exist.
    platform::SceneObjects::Remove(bootObject.get());
    bootObject.reset();
    // Everything else (the main UI and the skin on it among them) goes while
    // the process state it reaches is still there, not in static teardown.
    platform::ResetProcessState();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    using tolvane::platform::LogLevel;

    Options opt;
    std::string frames = std::to_string(opt.frames);
    std::string fps = "30";
    std::string logLevel = "info";

    CLI::App app{"Tolvane headless client"};
    app.set_version_flag("--version", std::string("tolvane ") + TOLVANE_VERSION);
    app.add_option("--frames", frames, "number of frames to run (0 or more)")->default_str(frames);
    app.add_option("--fps", fps, "frames per second of the fixed step (above 0)")->default_str(fps);
    app.add_option("--content", opt.content, "content folder (tables, XML, INI, version files)")
        ->default_str(opt.content);
    app.add_option("--data", opt.data, "persistent-data folder (default $TOLVANE_DATA_DIR or ~/.local/share/tolvane)");
    app.add_option("--log-level", logLevel, "error, warning, info or debug")->default_str(logLevel);
    std::string seed;
    app.add_option("--seed", seed, "seed of the shared random generator (default: a new one each run)");
    app.add_option("--file-server", opt.fileServer,
                   "launch from this file server (http://host:port) instead of the content folder's package");
    app.add_flag("--dump-ui", opt.dumpUi, "print the open windows at every game-state change and at the end");

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        return UsageError(e.what());
    }

    const auto nFrames = ParseInt(frames);
    if (!nFrames || *nFrames < 0) return UsageError("--frames: expected 0 or more, got " + frames);
    opt.frames = *nFrames;
    const auto fFps = ParseReal(fps);
    if (!fFps || *fFps <= 0.0 || *fFps > 1000.0) return UsageError("--fps: expected above 0 up to 1000, got " + fps);
    opt.fps = *fFps;
    if (!opt.fileServer.empty()) {
        while (!opt.fileServer.empty() && opt.fileServer.back() == '/') opt.fileServer.pop_back();
        if (opt.fileServer.rfind("http://", 0) != 0 && opt.fileServer.rfind("https://", 0) != 0)
            return UsageError("--file-server: expected http://host:port or https://host:port, got " + opt.fileServer);
    }
    if (logLevel == "error") {
        opt.logLevel = LogLevel::Error;
    } else if (logLevel == "warning") {
        opt.logLevel = LogLevel::Warning;
    } else if (logLevel == "info" || logLevel == "debug") {
        opt.logLevel = LogLevel::Message;  // the client has no finer level than info yet
    } else {
        return UsageError("--log-level: expected error, warning, info or debug, got " + logLevel);
    }
    if (!seed.empty()) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = std::strtoull(seed.c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || seed[0] == '-') return UsageError("--seed: expected 0 or more, got " + seed);
        opt.seed = value;
    }
    return Run(opt);
}
