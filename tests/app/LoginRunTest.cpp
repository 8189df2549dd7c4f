#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "platform/LogSink.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/LoopbackLoginScript.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPassword = "Pw9secret7";

// A snapshot whose role has no name yet and owns its main hero unit.
std::string NamelessSnapshot() {
    return R"({"1BO":{"4OD":"901","6AE":"runner01"},"2IO":{},"3HO":{"1HO":[{"10OD":"7","28ME":"1"}]},)"
           R"("4OO":{},"5WO":{}})";
}

class LoginRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        script.strSnapshot = NamelessSnapshot();
        script.nCreateResult = 0;
        server.SetResponder(script.Responder());
        ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
        ::setenv("TOLVANE_PASSWORD", kPassword, 1);
    }
    void TearDown() override {
        ::unsetenv("TOLVANE_ACCOUNT");
        ::unsetenv("TOLVANE_PASSWORD");
    }
    // The client run in this process against the given port.
    int Run(uint16_t port, int frames = 4000) {
        app::ClientOptions opt;
        opt.content = content;
        opt.data = data.Path().string();
        opt.frames = frames;
        opt.fps = 30.0;
        opt.seed = 7;
        opt.quitSignals = false;
        opt.paceWallClock = false;
        if (port == server.Port()) opt.betweenFrames = [this] { server.CatchUp(); };
        opt.logSink = sink;
        std::string error;
        const auto creds = app::LoadCredentials("", error);
        EXPECT_TRUE(creds) << error;
        opt.login = app::LoginRunOptions{{"127.0.0.1", port}, creds.value_or(app::Credentials{}), "柳如烟", 5};
        opt.stageOut = [this](const std::string& stage) { stages.push_back(stage); };
        return app::RunClient(opt);
    }

    LoopbackGameServer server;
    LoopbackLoginScript script;
    std::string content = TOLVANE_SAMPLE_PACKAGE_DIR;
    TempFolder data{"tolvane-login-run"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
};

TEST_F(LoginRunTest, AgainstTheLoopbackServerItReportsEveryStageAndEndsInTheWorld) {
    EXPECT_EQ(Run(server.Port()), app::kExitDone) << sink->Text();
    EXPECT_EQ(stages, (std::vector<std::string>{"connected", "verification answered", "login result 0", "data loaded",
                                                "role created", "in the world"}));
    const std::string log = sink->Text();
    EXPECT_NE(log.find("game state eGame"), std::string::npos);
    EXPECT_EQ(log.find(kPassword), std::string::npos) << "the password reached the log";
    for (const auto& stage : stages) EXPECT_EQ(stage.find(kPassword), std::string::npos);
    bool bCreated = false;
    for (const auto& frame : server.Frames())
        if (frame.code == 88) bCreated = std::string(frame.BodyText()).find("柳如烟") != std::string::npos;
    EXPECT_TRUE(bCreated) << "the role is created with the given name";
}

// Whatever the umask lets through, every file the run keeps in the data
// folder (the save, the install key, the login choices, the receipts) is
// its owner's only.
TEST_F(LoginRunTest, EveryFileTheRunKeepsIsTheOwnersOnly) {
    const mode_t old = ::umask(022);
    const int code = Run(server.Port());
    ::umask(old);
    ASSERT_EQ(code, app::kExitDone) << sink->Text();
    int files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
        if (!entry.is_regular_file()) continue;
        ++files;
        EXPECT_EQ(entry.status().permissions() & (fs::perms::group_all | fs::perms::others_all), fs::perms::none)
            << entry.path();
    }
    EXPECT_GE(files, 2) << "the login choices and the save at least";
}

// A wrong password ends the run at once with the server's result and what
// its box says.
TEST_F(LoginRunTest, AWrongPasswordIsNamedWithTheServersResultAndTheBoxText) {
    script.nLoginRet = 1;
    EXPECT_EQ(Run(server.Port(), 1500), app::kExitLoginStopped);
    EXPECT_NE(sink->Text().find("tolvane: the game server refused the login (login result 1): 账号或密码错误。 "
                                "after stage login result 1"),
              std::string::npos)
        << sink->Text();
    EXPECT_EQ(sink->Text().find("(a box without text)"), std::string::npos);
}

// A launch that stops at a file of the package that does not load ends the
// login run at once, naming the stage, instead of waiting out the frames.
TEST_F(LoginRunTest, ALaunchThatStopsEndsTheLoginRunAtOnce) {
    TempFolder package{"tolvane-broken-package"};
    fs::copy(TOLVANE_SAMPLE_PACKAGE_DIR, package.Path(), fs::copy_options::recursive);
    fs::remove(package.Path() / "config" / "xml.kestra");
    content = package.Path().string();
    EXPECT_EQ(Run(server.Port(), 100000), app::kExitNoLogin);
    const std::string log = sink->Text();
    EXPECT_NE(log.find("tolvane: the launch stopped at stage OnTableListLoaded_Seventh; login not reached"),
              std::string::npos)
        << log;
    EXPECT_EQ(log.find("login not reached within"), std::string::npos) << "the frames are not waited out";
    EXPECT_TRUE(stages.empty());
}

TEST_F(LoginRunTest, AgainstAClosedPortItStopsNamingTheStageReached) {
    const int code = Run(LoopbackGameServer::ClosedPort(), 1500);
    EXPECT_EQ(code, app::kExitLoginStopped);
    EXPECT_TRUE(stages.empty());
    EXPECT_NE(sink->Text().find("login run stopped after stage none"), std::string::npos) << sink->Text();
    EXPECT_EQ(sink->Text().find(kPassword), std::string::npos);
}

TEST(LoginRunOptions, ServerAddresses) {
    struct Case {
        const char* text;
        bool ok;
        int32_t port;
    };
    const Case cases[] = {{"127.0.0.1:9000", true, 9000},
                          {"game.example:1", true, 1},
                          {"h:65535", true, 65535},
                          {"h:65536", false, 0},
                          {"h:0", false, 0},
                          {"h:", false, 0},
                          {":80", false, 0},
                          {"h", false, 0},
                          {"h:80a", false, 0},
                          {"h:-1", false, 0},
                          {"h:0000080", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string error;
        const auto address = app::ParseServerAddress(c.text, error);
        ASSERT_EQ(address.has_value(), c.ok) << error;
        if (c.ok) {
            EXPECT_EQ(address->nPort, c.port);
        } else {
            EXPECT_EQ(error.rfind("--server: ", 0), 0u) << error;
        }
    }
}

TEST(LoginRunOptions, CredentialsComeFromAPrivateFileOrTheEnvironment) {
    TempFolder folder{"tolvane-credentials"};
    const fs::path file = folder.Path() / "login.txt";
    std::ofstream(file) << "# the test account\naccount=runner01\npassword=" << kPassword << "\n";
    std::string error;

    ::chmod(file.c_str(), 0644);
    EXPECT_FALSE(app::LoadCredentials(file.string(), error));
    EXPECT_NE(error.find("other users"), std::string::npos) << error;
    EXPECT_EQ(error.find(kPassword), std::string::npos);
    ::chmod(file.c_str(), 0640);
    EXPECT_FALSE(app::LoadCredentials(file.string(), error)) << "the group may read it";

    ::chmod(file.c_str(), 0600);
    auto creds = app::LoadCredentials(file.string(), error);
    ASSERT_TRUE(creds) << error;
    EXPECT_EQ(creds->strAccount, "runner01");
    EXPECT_EQ(creds->strPassword, kPassword);

    std::ofstream(file) << "account=runner01\n";
    EXPECT_FALSE(app::LoadCredentials(file.string(), error)) << "a password line is needed";

    ::unsetenv("TOLVANE_ACCOUNT");
    ::unsetenv("TOLVANE_PASSWORD");
    EXPECT_FALSE(app::LoadCredentials("", error));
    ::setenv("TOLVANE_ACCOUNT", "envacc01", 1);
    ::setenv("TOLVANE_PASSWORD", "envpass1", 1);
    creds = app::LoadCredentials("", error);
    ASSERT_TRUE(creds);
    EXPECT_EQ(creds->strAccount, "envacc01");
    ::unsetenv("TOLVANE_ACCOUNT");
    ::unsetenv("TOLVANE_PASSWORD");
}

// The built client, its output in files; the environment as given.
struct AppRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

AppRun RunBuiltApp(std::vector<std::string> args, const std::vector<std::string>& env) {
    TempFolder dir{"tolvane-login-cli"};
    const std::string outPath = (dir.Path() / "out").string();
    const std::string errPath = (dir.Path() / "err").string();
    args.insert(args.begin(), TOLVANE_APP_PATH);
    const pid_t pid = SpawnWithOutput(args, &env, outPath, errPath);
    AppRun r;
    if (pid <= 0) return r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto read = [](const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    r.out = read(outPath);
    r.err = read(errPath);
    return r;
}

TEST(LoginRunCommandLine, TheBuiltClientLogsInWithoutShowingThePassword) {
    LoopbackGameServer server;
    LoopbackLoginScript script;
    script.strSnapshot = NamelessSnapshot();
    script.nCreateResult = 0;
    server.SetResponder(script.Responder());
    TempFolder data{"tolvane-login-cli-data"};
    const AppRun r =
        RunBuiltApp({"--login", "--server", "127.0.0.1:" + std::to_string(server.Port()), "--role-name", "柳如烟",
                     "--look", "5", "--frames", "3000", "--fps", "100", "--dump-ui", "--data", data.Path().string()},
                    {"TOLVANE_ACCOUNT=runner01", std::string("TOLVANE_PASSWORD=") + kPassword});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const size_t connected = r.out.find("tolvane: stage connected\n");
    const size_t world = r.out.find("tolvane: stage in the world\n");
    EXPECT_NE(connected, std::string::npos) << r.out;
    EXPECT_NE(world, std::string::npos) << r.out;
    EXPECT_LT(connected, world);
    EXPECT_NE(r.out.find("window 4 Login"), std::string::npos) << "the dump ran";
    EXPECT_EQ(r.out.find(kPassword), std::string::npos) << "the password reached the dump or a stage line";
    EXPECT_EQ(r.err.find(kPassword), std::string::npos) << "the password reached the log";
}

TEST(LoginRunCommandLine, UsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::vector<std::string> env;
        const char* firstLine;
    };
    const std::vector<Case> cases = {
        {{"--login"}, {}, "tolvane: --login: needs --server HOST:PORT"},
        {{"--login", "--server", "127.0.0.1:70000"},
         {},
         "tolvane: --server: expected a port from 1 to 65535, got 70000"},
        {{"--login", "--server", "127.0.0.1:9000"},
         {},
         "tolvane: --login: set TOLVANE_ACCOUNT and TOLVANE_PASSWORD, or name a --credentials file"},
        {{"--login", "--server", "127.0.0.1:9000", "--look", "6"},
         {"TOLVANE_ACCOUNT=a", "TOLVANE_PASSWORD=b"},
         "tolvane: --look: expected 0 to 5, got 6"},
        {{"--server", "127.0.0.1:9000"},
         {},
         "tolvane: --server, --credentials, --role-name, --look and --fight go with --login"},
        {{"--fight"}, {}, "tolvane: --server, --credentials, --role-name, --look and --fight go with --login"},
        {{"--look", "3"}, {}, "tolvane: --server, --credentials, --role-name, --look and --fight go with --login"},
        {{"--password"}, {}, "tolvane: The following argument was not expected: --password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.firstLine);
        const AppRun r = RunBuiltApp(c.args, c.env);
        EXPECT_EQ(r.exitCode, 2);
        EXPECT_EQ(r.err.substr(0, r.err.find('\n')), c.firstLine);
    }
}

}  // namespace
}  // namespace tolvane::test
