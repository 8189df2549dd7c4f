// The launch from a file server under a file that keeps failing: the
// launcher retries it once on the server's second address, then shows the
// warning panel and waits for the player's retry. A headless run has nobody
// to choose: it ends within seconds naming the file; a retry taken on the
// panel fetches the file again.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"
#include "FaultRun.h"
#include "frame/GameDownLoadWarm.h"
#include "frame/GameMain.h"
#include "platform/SceneObjects.h"
#include "platform/UIEventSystem.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

// The file server's tree: the sample package as the client's version folder.
class FileServerFaultTest : public ::testing::Test {
protected:
    FileServerFaultTest() {
        fs::create_directories(files.Path() / "Tolvane" / "Android");
        fs::create_directory_symlink(TOLVANE_SAMPLE_PACKAGE_DIR, files.Path() / "Tolvane" / "Android" / "V1");
    }

    app::ClientOptions Options() {
        app::ClientOptions opt;
        opt.content = TOLVANE_SAMPLE_PACKAGE_DIR;
        opt.data = data.Path().string();
        opt.fileServer = server.BaseUrl();
        opt.fileServer.pop_back();  // the base path adds its own "/"
        // Unpaced frames spin far faster than a file server answers: each
        // frame waits a moment for the wire, so that the run's bound is
        // game time the downloads could have filled.
        opt.frames = 20000;
        opt.betweenFrames = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        opt.seed = 7;
        opt.quitSignals = false;
        opt.paceWallClock = false;
        opt.logSink = sink;
        return opt;
    }

    TempFolder files{"tolvane-file-server"};
    TempFolder data{"tolvane-file-server-data"};
    LoopbackHttpServer server{files.Path()};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
};

// The server versions file, the first the launch fetches from the file
// server; the sample package does not carry it, so the server answers 404
// every time.
constexpr const char* kVersions = "Tolvane/Android/V1/config/versions.kestra";
// Each request tries a file six times (the start-up allows five retries).
constexpr int kTriesPerRequest = 6;
const std::string kEnd =
    "tolvane: Failed Download versions on both addresses of the file server; the launch waited 3 s for a retry on "
    "the panel GameDownLoadWarm";

TEST_F(FileServerFaultTest, AFileThatKeepsFailingEndsAHeadlessRunNamingIt) {
    const auto started = std::chrono::steady_clock::now();
    const int code = app::RunClient(Options());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string log = sink->Text();
    EXPECT_EQ(code, app::kExitNoLogin) << log;
    // The first address and the second one, then the panel.
    EXPECT_EQ(server.Hits(kVersions), 2 * kTriesPerRequest) << log;
    EXPECT_NE(log.find("versions retry download "), std::string::npos) << log;
    EXPECT_NE(log.find(kEnd), std::string::npos) << log;
    EXPECT_LT(seconds, 30.0) << log;
}

// The panel's choice: its retry button fetches the file again with the
// step that waits for it; failing again, the panel shows again.
TEST_F(FileServerFaultTest, ThePanelsRetryFetchesTheFileAgain) {
    bool bRetried = false;
    app::ClientOptions opt = Options();
    opt.afterFrame = [&] {
        if (!bRetried && GameDownLoadWarmShown()) {
            const auto panel = platform::SceneObjects::Find("GameDownLoadWarm");
            const auto* button = panel ? panel->transform().Find("Button_Retry") : nullptr;
            EXPECT_NE(button, nullptr);
            bRetried = button && platform::UIEventSystem::Click(button->gameObject());
            EXPECT_FALSE(GameDownLoadWarmShown());
        }
        return false;
    };
    EXPECT_EQ(app::RunClient(opt), app::kExitNoLogin);
    const std::string log = sink->Text();
    EXPECT_TRUE(bRetried) << log;
    EXPECT_EQ(server.Hits(kVersions), 3 * kTriesPerRequest) << log;
    EXPECT_NE(log.find(kEnd), std::string::npos) << log;
}

// The sample's file server: the package's versions, a patch above the
// installed package (one file anew) and every launch file; the client
// starts from the first package a player installs.
const fs::path kSampleFileServer = TOLVANE_SAMPLE_FILE_SERVER_DIR;
constexpr const char* kVersionRoot = "Tolvane/Android/V1/";
// What the data folder's version file says once the patch is applied.
constexpr const char* kPatched = "MainVersion=1\nPatchVersion=1\nUtilitesPatchVersion=0\nPatchFinished=1\n";

std::string TextIn(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A launch file the sample's file server keeps failing, and the name the
// launch's end gives it.
struct LaunchFileCase {
    std::string file;
    std::string name;
    // The file comes before the patch is recorded (the table pack comes
    // after: the downloaded-file record fetches it from the server again).
    bool beforeTheRecord = true;
};

std::string LaunchFileName(const ::testing::TestParamInfo<LaunchFileCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class SampleFileServerTest : public ::testing::Test {
protected:
    app::ClientOptions Options() {
        app::ClientOptions opt;
        opt.content = (kSampleFileServer / "package").string();
        opt.data = data.Path().string();
        opt.fileServer = server.BaseUrl();
        opt.fileServer.pop_back();  // the base path adds its own "/"
        opt.frames = 20000;
        opt.betweenFrames = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        opt.seed = 7;
        opt.quitSignals = false;
        opt.paceWallClock = false;
        opt.logSink = sink;
        return opt;
    }
    int Hits(const std::string& file) const { return server.Hits(kVersionRoot + file); }

    TempFolder data{"tolvane-launch-file-data"};
    LoopbackHttpServer server{kSampleFileServer / "server"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
};

class LaunchFileFaultTest : public SampleFileServerTest, public ::testing::WithParamInterface<LaunchFileCase> {};

// Every file of the launch that the server keeps failing (on both of its
// addresses) ends a headless run within seconds, naming the file; the
// patch is not taken as applied, and a later launch against a working
// server applies it.
TEST_P(LaunchFileFaultTest, AFileTheServerKeepsFailingEndsTheLaunchNamingIt) {
    const LaunchFileCase& c = GetParam();
    server.FailNext(kVersionRoot + c.file, 2 * kTriesPerRequest);
    const auto started = std::chrono::steady_clock::now();
    const int code = app::RunClient(Options());
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string log = sink->Text();
    EXPECT_EQ(code, app::kExitNoLogin) << log;
    EXPECT_EQ(Hits(c.file), 2 * kTriesPerRequest) << log;
    EXPECT_NE(log.find("tolvane: Failed Download " + c.name + " on both addresses of the file server"),
              std::string::npos)
        << log;
    EXPECT_LT(seconds, 30.0) << log;
    if (c.beforeTheRecord) {
        EXPECT_NE(TextIn(data.Path() / "MainVersion.txt"), kPatched) << "a patch not applied is recorded as applied";
    }
    ExpectNoTemporaryLeft(data.Path());

    // The server gives every file again: the next launch applies the patch.
    const auto second = std::make_shared<RecordingLogSink>();
    app::ClientOptions again = Options();
    again.logSink = second;
    bool bLogin = false;
    again.afterFrame = [&] { return bLogin = GameMain::GetInstance().GetGameState() == eGameState::eLogin; };
    EXPECT_EQ(app::RunClient(again), app::kExitDone) << second->Text();
    EXPECT_TRUE(bLogin) << second->Text();
    EXPECT_GE(Hits("res/fx_npc_select.kestra"), 1) << "the patch's file";
    EXPECT_EQ(TextIn(data.Path() / "MainVersion.txt"), kPatched) << second->Text();
}

// The road from the file server into the world under a umask that lets
// others read: every file the client made in the data folder is its
// owner's only, and so is every folder; a login settings file an older
// client left open to everyone is written back its owner's only.
TEST_F(SampleFileServerTest, EveryFileOfTheDataFolderIsItsOwnersOnly) {
    const fs::path settings = data.Path() / "LoginConfig.ini";
    std::ofstream(settings) << "";
    fs::permissions(settings,
                    fs::perms::all & ~(fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec));
    LoopbackWorldScript script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
    LoopbackGameServer game(std::chrono::seconds(120));
    game.SetResponder(script.Responder());
    app::ClientOptions opt = Options();
    opt.frames = kFaultRunFrames;
    opt.login = app::LoginRunOptions{{"127.0.0.1", game.Port()}, {"runner01", "loopback01"}, "柳如烟", 5};
    opt.betweenFrames = [&] {
        game.CatchUp();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    std::vector<std::string> stages;
    opt.stageOut = [&](const std::string& stage) { stages.push_back(stage); };
    const mode_t umask = ::umask(022);
    const int code = app::RunClient(opt);
    ::umask(umask);
    ASSERT_EQ(code, app::kExitDone) << sink->Text();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "in the world");
    EXPECT_TRUE(fs::exists(data.Path() / "MainVersion.txt"));
    EXPECT_TRUE(fs::exists(data.Path() / "downloadfilelist.txt"));
    EXPECT_TRUE(fs::exists(data.Path() / "downloadcache"));
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
        if (entry.is_symlink()) continue;
        const fs::perms mode = entry.status().permissions() & fs::perms::all;
        if (entry.is_directory()) {
            EXPECT_EQ(mode, fs::perms::owner_all) << entry.path();
        } else {
            ++files;
            EXPECT_EQ(mode, fs::perms::owner_read | fs::perms::owner_write) << entry.path();
        }
    }
    EXPECT_GT(files, 4);
}

INSTANTIATE_TEST_SUITE_P(LaunchFiles, LaunchFileFaultTest,
                         ::testing::Values(LaunchFileCase{"config/versions.kestra", "versions"},
                                           LaunchFileCase{"config/patchfilelist.kestra", "patchfilelist"},
                                           LaunchFileCase{"config/filecfg.kestra", "filecfg"},
                                           LaunchFileCase{"config/res.kestra", "res"},
                                           LaunchFileCase{"config/xml.kestra", "xml"},
                                           LaunchFileCase{"config/csv.kestra", "csv", false},
                                           LaunchFileCase{"res/fx_npc_select.kestra", "fx_npc_select"}),
                         LaunchFileName);

}  // namespace
}  // namespace tolvane::test
