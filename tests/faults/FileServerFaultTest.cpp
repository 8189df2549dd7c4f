// The launch from a file server under a file that keeps failing: the
// launcher retries it once on the server's second address, then shows the
// warning panel and waits for the player's retry. A headless run has nobody
// to choose: it ends within seconds naming the file; a retry taken on the
// panel fetches the file again.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "ClientRun.h"
#include "frame/GameDownLoadWarm.h"
#include "platform/SceneObjects.h"
#include "platform/UIEventSystem.h"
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

}  // namespace
}  // namespace tolvane::test
