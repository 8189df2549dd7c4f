// The played road under faults that reach the client as a process: a signal
// in the middle of the road, credentials the client itself cannot use. The
// built client runs against the loopback game server in this process, as a
// player starts it; each case ends within seconds with its exit code and one
// line naming the cause, the save is whole, and a clean run on the same data
// folder afterwards plays the road through.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "FaultRun.h"
#include "LoopbackWorldScript.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct ProcessCase {
    std::string name;
    // The signal sent once the run prints the stage (0: none).
    int signal = 0;
    std::string atStage;
    // The password of the private --credentials file (empty: the loopback
    // account's, from the environment).
    std::string password;
    int exitCode = 0;
    // Lines the standard error must hold (each a part of one line).
    std::vector<std::string> lines;
};

std::vector<ProcessCase> Cases() {
    const std::string quit = "ExitGame---OnApplicationQuit";
    return {
        // A signal ends the run through its quit sequence and names itself.
        {"sigint in the world", SIGINT, "in the world", "", 4, {" by SIGINT", quit}},
        {"sigterm in the world", SIGTERM, "in the world", "", 4, {" by SIGTERM", quit}},
        // A closed terminal is a SIGTERM, not a kill.
        {"sighup in the world", SIGHUP, "in the world", "", 4, {" by SIGHUP", quit}},
        // A password the login form refuses is refused before anything runs.
        {"password with control bytes",
         0,
         "",
         std::string("loop\x01") + "back01",
         2,
         {"the password is not one the login takes (6 to 16 letters and digits)"}},
        {"password too short", 0, "", "abc", 2, {"the password is not one the login takes"}},
    };
}

std::string CaseName(const ::testing::TestParamInfo<ProcessCase>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

class FaultProcessTest : public ::testing::TestWithParam<ProcessCase> {
protected:
    TempFolder dir{"tolvane-fault-process"};
};

TEST_P(FaultProcessTest, EndsPromptlyNamingItsCause) {
    const ProcessCase& c = GetParam();
    LoopbackWorldScript script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
    LoopbackGameServer server(std::chrono::seconds(120));
    server.SetResponder(script.Responder());
    const fs::path data = dir.Path() / "data";
    const fs::path outPath = dir.Path() / "out";
    const fs::path errPath = dir.Path() / "err";
    std::vector<std::string> args = {TOLVANE_APP_PATH,
                                     "--login",
                                     "--fight",
                                     "--server",
                                     "127.0.0.1:" + std::to_string(server.Port()),
                                     "--content",
                                     TOLVANE_SAMPLE_PACKAGE_DIR,
                                     "--data",
                                     data.string(),
                                     "--frames",
                                     std::to_string(kFaultRunFrames),
                                     "--seed",
                                     "7",
                                     "--role-name",
                                     "柳如烟",
                                     "--look",
                                     "5"};
    std::vector<std::string> env = {"TOLVANE_ACCOUNT=runner01", "TOLVANE_PASSWORD=loopback01"};
    if (!c.password.empty()) {
        const fs::path file = dir.Path() / "login.txt";
        std::ofstream(file) << "account=runner01\npassword=" << c.password << "\n";
        ::chmod(file.c_str(), 0600);
        args.push_back("--credentials");
        args.push_back(file.string());
    }

    const auto started = std::chrono::steady_clock::now();
    const pid_t pid = SpawnWithOutput(args, &env, outPath, errPath);
    ASSERT_GT(pid, 0);
    if (c.signal != 0) {
        const std::string stage = "tolvane: stage " + c.atStage + "\n";
        const bool reached =
            PollUntil([&] { return ReadText(outPath).find(stage) != std::string::npos; }, std::chrono::seconds(90));
        EXPECT_TRUE(reached) << "the run never printed " << stage << ReadText(errPath);
        ::kill(pid, c.signal);
    }
    int status = 0;
    // Bounded: a run that does not end by itself is ended here.
    const bool ended = PollUntil([&] { return ::waitpid(pid, &status, WNOHANG) == pid; }, std::chrono::seconds(60));
    if (!ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const std::string err = ReadText(errPath);
    ASSERT_TRUE(ended) << "the run did not end within 60 s of its fault\n" << err;
    ASSERT_TRUE(WIFEXITED(status)) << "the run was killed by signal " << WTERMSIG(status) << "\n" << err;
    EXPECT_EQ(WEXITSTATUS(status), c.exitCode) << err;
    for (const std::string& line : c.lines) EXPECT_NE(err.find(line), std::string::npos) << line << "\n" << err;
    if (c.exitCode == app::kExitLoginStopped) {
        EXPECT_NE(err.find("tolvane: login run stopped after stage "), std::string::npos) << err;
    }
    EXPECT_EQ(err.find("frames ran out"), std::string::npos) << err;
    EXPECT_EQ(err.find("loopback01"), std::string::npos) << "the password reached the log";
    EXPECT_LT(seconds, 120.0);
    const fs::path save = data / "save" / "charinfo.bytes";
    if (fs::exists(save)) {
        EXPECT_TRUE(SaveIsWhole(save));
    }
    ExpectNoTemporaryLeft(dir.Path());
    ExpectCleanRunPlaysThrough(data);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultProcessTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace tolvane::test
