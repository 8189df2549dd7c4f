/*
 * Runs the whole launch up to the login state against a local HTTP server and checks which files
 * were asked for, how often, and what the launch logged. Set-up writes a server tree and a nearly
 * empty installed package into a temporary folder, then points the game component at the server.
 * Each test starts the game itself and steps frames by hand until login, so stored preferences or
 * extra server folders can be prepared before the first step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "FrameFixture.h"
#include "LaunchPackage.h"
#include "character/LogicCommon.h"
#include "core/GlobleConfig.h"
#include "frame/Game.h"
#include "frame/GameLaunch.h"
#include "frame/GameMain.h"
#include "platform/HttpFetcher.h"
#include "platform/PlayerPrefs.h"
#include "platform/Storage.h"
#include "resources/DownLoadHelperManager.h"
#include "testsupport/LoopbackHttpServer.h"
#include "testsupport/TempFolder.h"

namespace tolvane {
namespace {

// The launch with the resource server on: the installed package holds only
// the main-version file, everything else comes from a loopback file server
// through the downloading launcher.
class FileServerRoadTest : public test::FrameFixture {
protected:
    // Serves both as the folder below the server root and as the start of each request path, so
    // the files on disk and the hit counts use the same key.
    static constexpr const char* kVersionRoot = "Tolvane/Android/V1";

    void SetUp() override {
        FrameFixture::SetUp();
        const auto serverTree = folder.Path() / "server" / kVersionRoot;
        test::LaunchPackage(serverTree)
            .Necessary({{"shd_package", eRT_Material}, {"anim_package", eRT_AnimationClip}, {"ui_game_main", eRT_UI}})
            .AsFileServer()
            .Write();
        // Removed only after the tree is written, so the package was still declared as necessary
        // and the launch asks for a file that is not there.
        std::filesystem::remove(serverTree / "res" / "anim_package.kestra");  // answered 404
        const auto package = folder.Path() / "package" / "config";
        std::filesystem::create_directories(package);
        std::filesystem::copy_file(serverTree / "config" / "mainversion.kestra", package / "mainversion.kestra");
        // The root is the "server" folder, not the version folder, so that the test folder made
        // beside V1 is served too.
        server = std::make_unique<test::LoopbackHttpServer>(folder.Path() / "server");

        platform::SetStreamingAssetsPath(folder.Path() / "package");
        platform::SetPersistentDataPath(folder.Path() / "data");
        LogicCommon::SetVerifyResource(true);
        bootObject = platform::GameObject::Create("Game");
        game = &bootObject->AddComponent<Game>();
        game->m_bLocalVersion = true;
        std::string base = server->BaseUrl();
        base.pop_back();  // the base path adds its own "/"
        game->FileServer = base;
        game->FilerServerIP = base;
        game->FileServerPort = std::to_string(server->Port());
        game->m_bResServerUseURL = true;
    }
    // The game object goes before the server it downloads from, and the base reset comes last. The
    // game pointer must not be used after the first line.
    void TearDown() override {
        bootObject.reset();
        server.reset();
        FrameFixture::TearDown();
    }
    // Steps the game until login and returns false after 30 seconds of real time, so a stuck
    // launch fails instead of hanging. Game time is separate and moves 0.125 per pass. Each pass
    // needs all four calls: the clock first, then the game's update, the routines at the new time,
    // and the poll that moves the downloads on.
    bool RunToLogin() {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (GameMain::GetInstance().GetGameState() != eGameState::eLogin) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            platform::Time::GetInstance().BeginFrame(0.125f);
            game->Update();
            platform::RoutineScheduler::GetInstance().Tick(platform::Time::GetInstance().time);
            DownLoadHelperManager::GetInstance().Http().Poll(5);
        }
        return true;
    }
    std::string Path(const std::string& file) const { return std::string(kVersionRoot) + "/" + file; }

    // Declared before the server and therefore destroyed after it, so the folder outlives whatever
    // serves from it.
    test::TempFolder folder{"tolvane-road"};
    std::unique_ptr<test::LoopbackHttpServer> server;
    std::shared_ptr<platform::GameObject> bootObject;
    Game* game = nullptr;
};

TEST_F(FileServerRoadTest, TheLaunchReachesLoginFromTheFileServerAndGoesOnPastA404) {
    game->Awake();
    game->Start();
    ASSERT_TRUE(RunToLogin()) << "waiting at " << GameLaunch::GetInstance().WaitingStage();

    EXPECT_FALSE(GlobleConfig::m_bLoadResourceFromLocalPackage) << "the resource server keeps the package switch off";
    for (const char* file :
         {"config/versions.kestra", "config/utilitesextend.kestra", "config/res.kestra", "config/xml.kestra",
          "config/csv.kestra", "res/shd_package.kestra", "res/ui_game_main.kestra"})
        EXPECT_GE(server->Hits(Path(file)), 1) << file;
    // The start-up allows five retries: the missing file was tried six
    // times, then answered as failed, and its count-down went on.
    EXPECT_EQ(server->Hits(Path("res/anim_package.kestra")), 6);
    EXPECT_TRUE(log.Contains("Load Game Necessary Data anim_package"));
    EXPECT_TRUE(log.Contains("Vrellauncher: Res Loading Finished"));
    EXPECT_TRUE(log.Contains("Succeeded Load Game Necessary Data"));
    EXPECT_FALSE(GlobleConfig::m_bLauncher);
    EXPECT_EQ(GameLaunch::UILoadStep, 3);
}

// A tester's stored "VerPatch" (typed into the role-deletion box on an
// earlier run) patches from the version's test folder: every file after the
// installed main-version file comes from there, none from the normal one.
TEST_F(FileServerRoadTest, ATestersVerPatchLaunchesFromTheTestFolder) {
    const auto serverRoot = folder.Path() / "server";
    // A full copy, so the files exist in both folders and the hit counts alone show which one was
    // used. The removed anim_package is absent from the copy as well.
    std::filesystem::copy(serverRoot / kVersionRoot, serverRoot / (std::string(kVersionRoot) + "Test"),
                          std::filesystem::copy_options::recursive);
    // Has to be stored before the game starts, since the launch picks its folder from it.
    platform::PlayerPrefs::SetString("VerPatch", "3");
    game->Awake();
    game->Start();
    ASSERT_TRUE(RunToLogin()) << "waiting at " << GameLaunch::GetInstance().WaitingStage();

    for (const char* file : {"config/versions.kestra", "config/res.kestra", "config/csv.kestra"}) {
        EXPECT_GE(server->Hits(std::string(kVersionRoot) + "Test/" + file), 1) << file;
        // Zero hits rule out a fallback to the normal folder, which could have answered these
        // requests too.
        EXPECT_EQ(server->Hits(Path(file)), 0) << file;
    }
}

}  // namespace
}  // namespace tolvane
