#include "ClientRun.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <span>
#include <string>
#include <system_error>

#include "FightRun.h"
#include "account/TouTiaoAds.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/OtherDataInfo.h"
#include "core/AtomicFile.h"
#include "core/DebugCustom.h"
#include "core/StreamWrapper.h"
#include "creatures/GameHUDMgr.h"
#include "environment/CameraZoom.h"
#include "environment/FogOfWar3D.h"
#include "environment/GameMainCamera.h"
#include "frame/Game.h"
#include "frame/GameAudio.h"
#include "frame/GameData.h"
#include "frame/GameDownLoadWarm.h"
#include "frame/GameFrame.h"
#include "frame/GameLaunch.h"
#include "frame/GameLaunchScreen.h"
#include "frame/GameMain.h"
#include "frame/SplashScreen.h"
#include "platform/AnimationEvents.h"
#include "platform/Application.h"
#include "platform/Behaviour.h"
#include "platform/Camera.h"
#include "platform/CameraLoop.h"
#include "platform/CameraViews.h"
#include "platform/Clock.h"
#include "platform/EngineFrame.h"
#include "platform/FixedStep.h"
#include "platform/HeapPages.h"
#include "platform/Input.h"
#include "platform/Light.h"
#include "platform/NavMesh.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/SceneObjects.h"
#include "platform/Storage.h"
#include "platform/Time.h"
#include "platform/Timeline.h"
#include "platform/UITexture.h"
#include "player/CMainRole.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/Launcher.h"
#include "scripted/CutSceneMgr.h"
#include "scripted/GameSceneAnimationMgr.h"
#include "ui/UiDump.h"
#if defined(TOLVANE_DEV_TOOLS)
#include "tools/DevConsole.h"
#include "tools/DevTools.h"
#endif

namespace tolvane::app {

namespace {

namespace fs = std::filesystem;

// The signal that asked the run to quit (SIGINT, SIGTERM or SIGHUP), 0
// while none has; the frame loop reads it once per frame.
volatile std::sig_atomic_t g_quitRequested = 0;

extern "C" void RequestQuit(int sig) { g_quitRequested = sig; }

// Set when the terminal asked the run to stop (SIGTSTP, Ctrl-Z); the frame
// loop pauses the game, stops the process and resumes the game once the
// process is continued (SIGCONT).
volatile std::sig_atomic_t g_stopRequested = 0;

extern "C" void RequestStop(int) { g_stopRequested = 1; }

// A closed terminal (SIGHUP) ends the run as SIGTERM does: through the quit
// sequence, which says goodbye to the server and saves, not by the default
// action that kills the process on the spot.
void InstallQuitSignals() {
    struct sigaction action {};
    action.sa_handler = &RequestQuit;
    sigemptyset(&action.sa_mask);
    ::sigaction(SIGINT, &action, nullptr);
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGHUP, &action, nullptr);
    struct sigaction stop {};
    stop.sa_handler = &RequestStop;
    sigemptyset(&stop.sa_mask);
    ::sigaction(SIGTSTP, &stop, nullptr);
}

// The desktop's pause: the game hears it is paused, the process stops until
// it is continued, and the game hears it runs again. SIGSTOP, unlike the
// terminal's stop, cannot be caught, so the stop itself is raised here.
void StopUntilContinued(Game& game) {
    game.OnApplicationPause(true);
    ::raise(SIGSTOP);
    game.OnApplicationPause(false);
}

const char* SignalName(int sig) {
    switch (sig) {
        case SIGINT: return "SIGINT";
        case SIGTERM: return "SIGTERM";
        case SIGHUP: return "SIGHUP";
    }
    return "a signal";
}

// Seconds of game time a launch waits on the warning panel for a retry
// before a headless run gives up on it.
constexpr float kRetryWaitSeconds = 3.0f;

// A camera that draws one layer over the cameras below it, a child of the
// camera object it draws with so that it stands where that one stands:
// orthographic, clearing depth only.
platform::GameObject& AddLayerCamera(platform::GameObject& parent, const char* name, int32_t layer, float depth) {
    auto object = platform::GameObject::Create(name);
    object->transform().SetParent(&parent.transform());
    platform::SceneCamera& camera = object->AddComponent<platform::SceneCamera>();
    camera.orthographic = true;
    camera.clearFlags = platform::CameraClearFlags::Depth;
    camera.cullingMask = 1 << layer;
    camera.depth = depth;
    return *object;
}

// The cameras that draw with the main camera: the role camera (the
// creatures' layer, over the scenery; the map change switches it on for the
// top-down maps and off in the main city, on fight maps and on the explore
// maps seen at a fixed size) and the second-layer camera (the layer of the
// dynamic components, which the main camera leaves out on the top-down
// maps). Both are orthographic at the main camera's size, which the zoom
// keeps them at.
void MakeMainCameraLayers(platform::GameObject& mainCamera) {
    constexpr int32_t kLayerCreatures = 0;
    constexpr int32_t kLayerDynamicComponent = 19;
    AddLayerCamera(mainCamera, "GameMainCamera_Role", kLayerCreatures, 1.0f);
    AddLayerCamera(mainCamera, "GameMainCamera_Layer2", kLayerDynamicComponent, 2.0f);
}

// The boot scene's main camera: the engine's main camera (tagged so), with
// the controller that follows the main role, the zoom of top-down maps and
// the fog of war of explore maps, which learns the role's model when it loads.
std::shared_ptr<platform::GameObject> MakeMainCamera() {
    auto object = platform::GameObject::Create("GameMainCamera");
    object->tag = "MainCamera";
    platform::SceneObjects::Add(object);
    // The cameras beside it are there before its components set up: the
    // zoom sizes them with it from its first value.
    MakeMainCameraLayers(*object);
    platform::SceneCamera& camera = object->AddComponent<platform::SceneCamera>();
    object->AddComponent<CameraZoom>().SetUp();
    object->AddComponent<GameMainCamera>().SetUp();
    object->AddComponent<FogOfWar3D>();
    // The cut scenes' camera tracks bind to the main camera through it.
    object->AddComponent<platform::CinemachineBrain>();
    // Held weakly through its object: a destroyed object is no main camera.
    platform::Camera::SetMain(std::shared_ptr<platform::Camera>(object, &camera));
    return object;
}

// The cameras that draw with the UI camera, on the layers they draw: the
// effect camera (the UI's viewport effects; the game data switches its
// object off when it finds it, and clears it to transparent once the login
// is open) and the tips camera (the tips layer, where the positioned fight
// numbers go; the game data gives it the UI camera's size when it finds it
// and when the main UI wakes).
void MakeUICameraLayers(platform::GameObject& uiCamera) {
    constexpr int32_t kLayerUIViewPortEffect = 25;
    constexpr int32_t kLayerUITips = 26;
    AddLayerCamera(uiCamera, "GameEffectCamera", kLayerUIViewPortEffect, 11.0f).layer = kLayerUIViewPortEffect;
    AddLayerCamera(uiCamera, "GameUITipsCamera", kLayerUITips, 12.0f).layer = kLayerUITips;
}

// The player's preferences (the saved zoom, the music switch...) live in
// the data folder: this run starts from what the last one left, and each
// change replaces the file whole, so a killed run leaves the old one.
void AttachPlayerPrefs(const fs::path& file) {
    std::string saved;
    if (std::ifstream in{file, std::ios::binary}) saved.assign(std::istreambuf_iterator<char>(in), {});
    const int nSkipped = platform::PlayerPrefs::Attach(saved, [file](const std::string& text) {
        const bool ok = AtomicFile::Write(file, [&](StreamWrapper& stream) {
            stream.Write(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
            return true;
        });
        if (!ok) DebugCustom::LogError("the player's preferences could not be saved to " + file.string());
    });
    if (nSkipped > 0)
        DebugCustom::LogError("the player's preferences " + file.string() + ": " + std::to_string(nSkipped) +
                              " unreadable lines skipped");
}

// The boot scene's main light: the directional light the game data and the
// settings find by its name, and the baked light a scene block's
// time-of-day lighting turns (GlobleConfig::BakeLightsForRender names it).
std::shared_ptr<platform::GameObject> MakeMainLight() {
    auto object = platform::GameObject::Create(GameData::GameMainLightName);
    platform::SceneObjects::Add(object);
    auto& light = object->AddComponent<platform::Light>();
    light.type = platform::LightType::Directional;
    object->transform().rotation = platform::Quaternion::Euler(50.0f, -30.0f, 0.0f);
    return object;
}

// The boot scene's UI camera: orthographic over the UI layer, its size
// following the screen's aspect (the boot component keeps it so). The main
// UI is laid out under its parent, and the main camera's distance on a map
// is measured in its size.
std::shared_ptr<platform::GameObject> MakeUICamera() {
    constexpr int32_t kLayerUI = 20;
    auto object = platform::GameObject::Create("GameMainUICamera");
    object->layer = kLayerUI;
    platform::SceneObjects::Add(object);
    MakeUICameraLayers(*object);
    platform::SceneCamera& camera = object->AddComponent<platform::SceneCamera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.0f;
    camera.cullingMask = 1 << kLayerUI;
    // Over the world's cameras.
    camera.depth = 10.0f;
    // The UI's camera: the touches reach the widgets it shows, and a world
    // point is brought onto the UI through it. Held weakly through its
    // object, as the main camera is.
    platform::UICamera::SetCurrent(std::shared_ptr<platform::Camera>(object, &camera));
    return object;
}

// The start scene's splash and loading screen: one splash picture faded in
// and out over two real seconds before the login, on its background, and
// the loading screen's skin (the package's own look unless a skin asks).
std::shared_ptr<platform::GameObject> MakeStartScene() {
    auto scene = platform::GameObject::Create("StartScene");
    platform::SceneObjects::Add(scene);
    auto splashObject = platform::GameObject::Create("SplashScreen");
    splashObject->transform().SetParent(&scene->transform());
    auto background = platform::GameObject::Create("Splash_BG");
    background->transform().SetParent(&splashObject->transform());
    auto picture = platform::GameObject::Create("Splash_Logo");
    picture->transform().SetParent(&splashObject->transform());
    SplashScreen& splash = splashObject->AddComponent<SplashScreen>();
    splash.BG = &background->AddComponent<platform::UITexture>();
    ScreenSplashAnim logo;
    logo.AnimCurve = platform::AnimationCurve({{0.0f, 0.0f}, {0.5f, 1.0f}, {1.5f, 1.0f}, {2.0f, 0.0f}});
    logo.Texture = &picture->AddComponent<platform::UITexture>();
    splash.Splashes.push_back(logo);
    MakeLoadingScreen(*scene);
    return scene;
}

// A file can be made in the folder. Permission bits do not tell the truth
// for every user or file system: the only reliable check is making one.
std::optional<std::string> CheckWritable(const fs::path& dir, const std::string& what) {
    std::string probe = (dir / ".tolvane-write-check-XXXXXX").string();
    const int fd = ::mkstemp(probe.data());
    if (fd < 0) return what + " is not writable: " + dir.string() + ": " + std::strerror(errno);
    // A full device still makes an empty file: a byte on the device tells.
    const char byte = 0;
    const bool written = ::write(fd, &byte, 1) == 1 && ::fsync(fd) == 0;
    const int error = errno;
    ::close(fd);
    ::unlink(probe.c_str());
    if (!written) return what + " is not writable: " + dir.string() + ": " + std::strerror(error);
    return std::nullopt;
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
    if (auto problem = CheckWritable(dir, "data folder")) return problem;
    // The character save goes to its own folder, made when the first save is
    // written: one that is there already must take it, or the run would find
    // out only at its first save.
    const fs::path save = dir / "save";
    if (fs::exists(fs::symlink_status(save, ec))) {
        if (!fs::is_directory(save, ec)) return "save folder is not a folder: " + save.string();
        if (auto problem = CheckWritable(save, "save folder")) return problem;
        // The save itself: one that is a folder, a device or a link to
        // neither file nor anything can be neither read nor replaced, and
        // every save of the run would fail.
        const fs::path file = save / "charinfo.bytes";
        if (fs::exists(fs::symlink_status(file, ec)) && !fs::is_regular_file(fs::status(file, ec)))
            return "save file is not a file: " + file.string();
    }
    // Others may read or change what the client keeps there (the save, the
    // install key, the login choices): said once, the run goes on.
    const fs::perms mode = fs::status(dir, ec).permissions();
    if (!ec && (mode & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
        char octal[8];
        std::snprintf(octal, sizeof octal, "%04o", static_cast<unsigned>(mode) & 07777u);
        DebugCustom::LogWarning("tolvane: data folder " + dir.string() + " (mode " + octal +
                                ") may be used by other users; make it private (chmod 700)");
    }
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
        CutScenes();
        StoryClip();
    }
    static void DumpUi(const std::string& when) {
        std::printf("tolvane: windows at %s\n%s", when.c_str(), tolvane::UiDump::Dump().c_str());
        std::fflush(stdout);
    }
    const std::string& LastStage() const { return m_stage; }

private:
    // Each cut scene whose sequence starts, and each one the character comes
    // to count as seen (the ones seen before the run are not repeated).
    void CutScenes() {
        using namespace tolvane;
        CutSceneMgr& cuts = CutSceneMgr::GetInstance();
        for (const std::string& name : cuts.LoadedCuts()) {
            const auto known = std::find(m_cutsPlaying.begin(), m_cutsPlaying.end(), name);
            const bool bPlaying = cuts.IsPlaying(name);
            if (bPlaying && known == m_cutsPlaying.end()) {
                DebugCustom::Log("tolvane: cut scene " + name + " plays");
                m_cutsPlaying.push_back(name);
            } else if (!bPlaying && known != m_cutsPlaying.end()) {
                m_cutsPlaying.erase(known);
            }
        }
        CMainRole* role = GameMain::MainRole();
        const OtherDataInfo* other = role ? role->GetCharInfo().m_otherinfo : nullptr;
        if (!other) {
            m_pSeenOf = nullptr;
            return;
        }
        const std::vector<std::string>& seen = other->m_TLPlayedAnims;
        if (m_pSeenOf != other) {
            m_pSeenOf = other;
            m_nSeen = seen.size();
        }
        for (; m_nSeen < seen.size(); ++m_nSeen) DebugCustom::Log("tolvane: cut scene " + seen[m_nSeen] + " seen");
        if (m_nSeen > seen.size()) m_nSeen = seen.size();
    }

    // The story clip (a scene animation) that starts and the one that ends:
    // the manager plays one at a time, so a change of the playing copy is a
    // start, its loss an end.
    void StoryClip() {
        using namespace tolvane;
        const GameSceneAnimationMgr& story = GameSceneAnimationMgr::Instance();
        const SceneAnimationClip* playing = story.PlayingClip();
        if (playing == m_pStory && (!playing || story.animName == m_storyName)) return;
        if (m_pStory) DebugCustom::Log("tolvane: story clip " + m_storyName + " ends");
        m_pStory = playing;
        m_storyName = story.animName;
        if (m_pStory) DebugCustom::Log("tolvane: story clip " + m_storyName + " plays");
    }

    bool m_dumpUi;
    const tolvane::SceneAnimationClip* m_pStory = nullptr;
    std::string m_storyName;
    std::vector<std::string> m_cutsPlaying;
    const tolvane::OtherDataInfo* m_pSeenOf = nullptr;
    std::size_t m_nSeen = 0;
    std::string m_stage;
    tolvane::eGameState m_state = tolvane::eGameState::eLoadGameFirstData;
};

}  // namespace

int RunClient(const ClientOptions& opt) {
    platform::AskHugePagesForHeap();
    std::shared_ptr<platform::ILogSink> sink = opt.logSink;
    if (!sink) sink = std::make_shared<platform::StderrLogSink>(opt.logLevel);
    platform::SetLogSink(std::move(sink));

    std::error_code ec;
    if (!fs::is_directory(opt.content, ec)) {
        DebugCustom::LogError("content folder not found: " + opt.content);
        return kExitFailure;
    }
    // A package launches from its main-version file; without one every frame
    // would run to no end. A file server brings its own.
    if (opt.fileServer.empty()) {
        const fs::path mainVersion = fs::path(opt.content) / GlobleConfig_IP::m_strFakeMainVerURL;
        if (!fs::is_regular_file(mainVersion, ec)) {
            DebugCustom::LogError("content folder has no main-version file: " + mainVersion.string());
            return kExitFailure;
        }
    }
    const fs::path data = opt.data.empty() ? platform::GetPersistentDataPath() : fs::path(opt.data);
    if (auto problem = PrepareDataFolder(data)) {
        DebugCustom::LogError(*problem);
        return kExitFailure;
    }
    platform::SetPersistentDataPath(data);
    // What interrupted writes of earlier runs left behind.
    AtomicFile::RemoveStaleTemporaries(data);
    AttachPlayerPrefs(data / "playerprefs.txt");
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

    g_quitRequested = 0;
    g_stopRequested = 0;
    if (opt.quitSignals) InstallQuitSignals();

#if defined(TOLVANE_DEV_TOOLS)
    // A developer build offers its tool components to the editor.
    if (opt.editor) platform::Application::platform = platform::RuntimePlatform::WindowsEditor;
    RegisterDevTools();
#endif

    // The boot scene: the main scene object "Tolvane", carrying the boot
    // component (the platform reporters join it and are found by its name),
    // and the main camera, which the game data finds by its name and whose
    // view decides which of a map's scenery and markers are made.
    auto bootObject = platform::GameObject::Create(TouTiaoAds::kMainObject);
    platform::SceneObjects::Add(bootObject);
    auto uiCameraObject = MakeUICamera();
    auto cameraObject = MakeMainCamera();
    auto lightObject = MakeMainLight();
    // The mixer the sound switches move between states, and the music source.
    MakeGameAudio();
    // The panel a launch shows when a file keeps failing.
    MakeGameDownLoadWarm();
    auto startScene = MakeStartScene();
    // The game scene's floating fight numbers, with their display settings.
    GameHUDMgr::Create();
    Game& game = bootObject->AddComponent<Game>();
    game.m_UICamera = std::shared_ptr<platform::Camera>(
        uiCameraObject, static_cast<platform::Camera*>(uiCameraObject->GetComponent<platform::SceneCamera>()));
    if (!opt.fileServer.empty()) {
        // The resource server road: the launcher takes the versions, the
        // patches and every file it records as downloaded from the file
        // server; the rest comes from the installed package.
        LogicCommon::SetVerifyResource(true);
        game.FileServer = opt.fileServer;
        game.FilerServerIP = opt.fileServer;
        game.m_bResServerUseURL = true;
    }

    if (opt.auxServer) {
        game.AutoServer = opt.auxServer->strHost;
        game.AutoServerIP = opt.auxServer->strHost;
        game.AutoServerPort = opt.auxServer->nPort;
    }
    game.m_bDownloadScene = opt.downloadScene;

    platform::ManualClock clock;

    ProgressLog progress(opt.dumpUi);
    std::unique_ptr<LoginWalk> walk;
    std::unique_ptr<FightWalk> fight;
    if (opt.login) {
        auto out = opt.stageOut;
        if (!out)
            out = [](const std::string& stage) {
                std::printf("tolvane: stage %s\n", stage.c_str());
                std::fflush(stdout);
            };
        walk = std::make_unique<LoginWalk>(*opt.login, out);
        if (opt.playFight) fight = std::make_unique<FightWalk>(data, std::move(out));
    }
#if defined(TOLVANE_DEV_TOOLS)
    std::unique_ptr<DevConsole> console;
    if (opt.consoleFd >= 0) console = std::make_unique<DevConsole>(opt.consoleFd);
#endif
    game.Awake();
    game.Start();
    progress.Frame(0);
    // A fixed step keeps runs reproducible: the same seed and frame count
    // give the same run, however fast the machine is. The login run waits
    // for a real server, so its frames also keep to the wall clock.
    const float step = static_cast<float>(1.0 / opt.fps);
    const auto wallStep = std::chrono::duration<double>(1.0 / opt.fps);
    auto nextFrame = std::chrono::steady_clock::now();
    int i = 0;
    float fRetryWaited = 0.0f;
    bool bRetryAbandoned = false;
    for (; i < opt.frames && !g_quitRequested; ++i) {
        if (g_stopRequested) {
            g_stopRequested = 0;
            StopUntilContinued(game);
            // The time stopped is not made up for with a burst of frames.
            nextFrame = std::chrono::steady_clock::now();
        }
        if (walk && opt.paceWallClock) {
            nextFrame += std::chrono::duration_cast<std::chrono::steady_clock::duration>(wallStep);
            GameFrame::GetInstance().WaitForNextFrame(nextFrame);
        } else if (opt.betweenFrames) {
            opt.betweenFrames();
        }
        clock.Advance(step);
        platform::RunEngineFrame(step, [&game] { game.Update(); });
        platform::KeepHugePagesForHeap();
        progress.Frame(i + 1);
        bool bEnd = false;
        // A launch that stopped goes no further: the login run cannot begin.
        if (walk && GameLaunch::GetInstance().Stopped()) {
            ++i;
            break;
        }
        // A file that failed on both addresses waits on the warning panel
        // for the player's retry; with nobody to choose, the run ends
        // naming the file once the panel has waited its while.
        fRetryWaited = GameDownLoadWarmShown() ? fRetryWaited + step : 0.0f;
        if (fRetryWaited >= kRetryWaitSeconds) {
            bRetryAbandoned = true;
            ++i;
            break;
        }
        if (walk) {
            walk->Frame();
            bEnd = walk->Failed() || (walk->InWorld() && !fight);
            if (fight && walk->InWorld()) {
                fight->Frame();
                bEnd = fight->Done() || fight->Failed();
            }
        }
#if defined(TOLVANE_DEV_TOOLS)
        if (console) {
            console->Frame();
            // The console's commands play out before a login run ends.
            if (bEnd && walk && !walk->Failed())
                bEnd = console->AtEnd() && console->Waiting() == 0 && !GameSceneAnimationMgr::Instance().PlayingClip();
        }
#endif
        if (opt.afterFrame) bEnd = opt.afterFrame() || (walk && walk->Failed());
        if (bEnd) {
            ++i;
            break;
        }
    }
    const bool launchStopped = walk && GameLaunch::GetInstance().Stopped();
    const int quitSignal = g_quitRequested;
    const bool budgetSpent = i == opt.frames && !quitSignal;
    // A login run a signal ended says which one: the stop was asked for.
    const std::string stoppedBy = quitSignal ? std::string(" by ") + SignalName(quitSignal) : std::string();
    const eGameState state = GameMain::GetInstance().GetGameState();
    const std::string lastStage = progress.LastStage().empty() ? "none" : progress.LastStage();
    if (opt.dumpUi) ProgressLog::DumpUi("the end of the run");
    game.OnApplicationQuit();

    std::printf("tolvane: %d frames, %.3f s of game time, state %s, content %s\n",
                GameFrame::GetInstance().FrameCount(), clock.NowSeconds(), StateName(state), opt.content.c_str());
    int code = kExitDone;
    if (bRetryAbandoned) {
        DebugCustom::LogError("tolvane: " + Launcher::GetInstance().m_PatchInfo.m_strDesc +
                              " on both addresses of the file server; the launch waited " +
                              std::to_string(static_cast<int>(kRetryWaitSeconds)) +
                              " s for a retry on the panel GameDownLoadWarm");
        code = kExitNoLogin;
    } else if (launchStopped && state == eGameState::eLoadGameFirstData) {
        DebugCustom::LogError("tolvane: the launch stopped at stage " + lastStage + "; login not reached");
        code = kExitNoLogin;
    } else if (budgetSpent && state == eGameState::eLoadGameFirstData) {
        DebugCustom::LogError("tolvane: login not reached within " + std::to_string(opt.frames) +
                              " frames; last launch stage " + lastStage);
        code = kExitNoLogin;
    } else if (walk && !walk->InWorld()) {
        if (budgetSpent && !walk->Failed())
            DebugCustom::LogError("tolvane: the run's " + std::to_string(opt.frames) + " frames ran out");
        DebugCustom::LogError("tolvane: login run stopped after stage " + walk->LastStage() + stoppedBy);
        code = kExitLoginStopped;
    } else if (fight && !fight->Done()) {
        if (budgetSpent && !fight->Failed())
            DebugCustom::LogError("tolvane: the run's " + std::to_string(opt.frames) + " frames ran out");
        DebugCustom::LogError("tolvane: login run stopped after stage " + fight->LastStage() + stoppedBy);
        code = kExitLoginStopped;
    }
    // The boot object goes while the scheduler and the registries it talks
    // to on destruction still exist.
    platform::SceneObjects::Remove(bootObject.get());
    bootObject.reset();
    platform::SceneObjects::Remove(cameraObject.get());
    cameraObject.reset();
    platform::SceneObjects::Remove(lightObject.get());
    lightObject.reset();
    platform::SceneObjects::Remove(uiCameraObject.get());
    uiCameraObject.reset();
    platform::SceneObjects::Remove(startScene.get());
    startScene.reset();
    // Everything else (the main UI and the skin on it among them) goes while
    // the process state it reaches is still there, not in static teardown.
    platform::ResetProcessState();
    return code;
}

}  // namespace tolvane::app
