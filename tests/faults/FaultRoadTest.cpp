// The played road under faults: the client runs the road (login, role
// creation, the world and, for the later stages, one fight the server
// decides) against the loopback game server through a proxy that spoils one
// server message, stalls or trickles the stream, or kills the server at a
// stage. Every case ends well within the run's frame budget, with its exit
// code and one log line naming the cause; no fight is settled without the
// server's verdict and the save is whole whatever happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "core/HashHelper.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/FaultProxy.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;
using Kind = WireFault::Kind;

// Frames of a run: 180 s of game time, the budget of the played road.
constexpr int kFrames = 5400;

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The save is a whole version-2 save: its digest matches its blocks.
::testing::AssertionResult SaveIsWhole(const fs::path& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    if (bytes.size() < 41) return ::testing::AssertionFailure() << path << " holds " << bytes.size() << " bytes";
    if (bytes[0] != 2 || bytes[1] != 0 || bytes[2] != 0 || bytes[3] != 0)
        return ::testing::AssertionFailure() << path << " is no version-2 save";
    const uint8_t key = bytes[40];
    for (size_t i = 4; i < bytes.size(); ++i) bytes[i] ^= key;
    const std::string digest(bytes.begin() + 8, bytes.begin() + 40);
    const std::string actual = HashHelper::GetMD5(std::span<const uint8_t>(bytes).subspan(41));
    if (digest != actual)
        return ::testing::AssertionFailure() << path << ": digest " << digest << ", blocks " << actual;
    return ::testing::AssertionSuccess();
}

struct FaultCase {
    WireFault fault;
    // The fight is played after the world.
    bool fight = true;
    int exitCode = app::kExitLoginStopped;
    // Lines the log must hold (each a part of one line).
    std::vector<std::string> lines;
    // With the verdict or the result spoiled: the fight is not settled.
    bool unsettled = false;
    // The plug-in's receive bound for the case, 0 for its default.
    int32_t receiveTimeoutMs = 0;
    // The server refuses the password.
    bool wrongPassword = false;
    // Lines of which the log must hold one (when the client may see either
    // first).
    std::vector<std::string> anyLine = {};
};

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name = info.param.wrongPassword ? "wrong password" : info.param.fault.Name();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return std::to_string(info.index) + "_" + name;
}

const std::string kLost = "tolvane: the connection to the game server was lost after stage ";

std::vector<FaultCase> Cases() {
    std::vector<FaultCase> cases = {
        // The server killed at each stage of the login.
        // Before any answer: the loss or the time-out, whichever the client sees first.
        {{Kind::KillBefore, 1057}, false, 4, {}, false, 0, false, {kLost, "tolvane: the login timed out"}},
        {{Kind::KillAfter, 1057}, false, 4, {kLost}},
        {{Kind::KillAfter, 1272}, false, 4, {kLost}},
        {{Kind::KillAfter, 1002}, false, 4, {kLost}},
        {{Kind::KillAfter, 1183}, false, 4, {kLost}},
        // Answers that do not come or come slowly.
        {{Kind::Drop, 1002}, false, 4, {"the login timed out (no answer from the game server within 20 s)"}},
        {{Kind::Trickle, 1002}, false, 4, {"the login timed out"}},
        {{Kind::Cut, 1002},
         false,
         4,
         {"VrelNetPlugin: channel 0 closed: a received message stopped after", kLost + "login result 0"},
         false,
         100},
        {{Kind::Stall, 1272}, false, 4, {"the login timed out"}},
        // A login answer whose body cannot be read is no accepted login.
        {{Kind::Body, 1272},
         false,
         4,
         {"LoginNet: the login answer (1272) could not be read",
          "tolvane: the game server's login answer (1272) could not be read: "}},
        // Frames that cannot be messages.
        {{Kind::Length, 1272, 2147483647},
         false,
         4,
         {"VrelNetPlugin: channel 0 closed: a received message has the impossible length 2147483647 (code 1272)"}},
        {{Kind::Length, 1272, -16},
         false,
         4,
         {"VrelNetPlugin: channel 0 closed: a received message has the impossible length -16 (code 1272)"}},
        {{Kind::Length, 1272, 16},
         false,
         4,
         {"VrelNetPlugin: channel 0 closed: a received message has the impossible length 16 (code 1272)"}},
        // A length past the answer's end: the frame waits for bytes that do
        // not come (the receive bound closes the channel), or takes in what
        // the server sends next and reads as an answer of no JSON.
        {{Kind::Length, 1272, 65535},
         false,
         4,
         {},
         false,
         100,
         false,
         {"VrelNetPlugin: channel 0 closed: a received message",
          "tolvane: the game server's login answer (1272) could not be read: "}},
        {{Kind::Garbage, 1272}, false, 4, {"VrelNetPlugin: channel 0 closed: a received message has the impossible"}},
        // A repeated answer changes nothing.
        {{Kind::Duplicate, 1183}, false, 0, {"CreateNet: a create-role answer (result 0) after the role was created"}},
        // The fight's verdict and result.
        {{Kind::Body, 1393},
         true,
         4,
         {"the game server did not decide the fight: its verdict (1393) could not be read"},
         true},
        {{Kind::Drop, 1393},
         true,
         4,
         {"the game server did not decide the fight: its verdict (1393) did not come within 10 s"},
         true},
        {{Kind::Cut, 1393},
         true,
         4,
         {"VrelNetPlugin: channel 0 closed: a received message stopped after", kLost},
         true,
         100},
        {{Kind::Drop, 1050},
         true,
         4,
         {"DoneBattle: the server's battle result did not come within 10 s",
          "tolvane: the game server's battle result did not come within 10 s after stage fight started"}},
        // The server killed in the world and in the fight.
        {{Kind::KillAfter, 1077}, true, 4, {kLost}},
        {{Kind::KillAfter, 1393}, true, 4, {kLost}},
        {{Kind::KillBefore, 1050}, true, 4, {kLost}},
        {{Kind::KillAfter, 1050}, true, 4, {kLost}},
    };
    FaultCase password;
    password.wrongPassword = true;
    password.fight = false;
    password.lines = {"the game server refused the login (login result 1): 账号或密码错误。"};
    cases.push_back(password);
    return cases;
}

class FaultRoadTest : public ::testing::TestWithParam<FaultCase> {
protected:
    void SetUp() override {
        ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
        ::setenv("TOLVANE_PASSWORD", "loopback01", 1);
    }
    void TearDown() override {
        ::unsetenv("TOLVANE_ACCOUNT");
        ::unsetenv("TOLVANE_PASSWORD");
        // A case's own receive bound ends with it: the next case runs with
        // the plug-in's default unless it sets its own.
        platform::VrelNetPlugin::SetSettings(settings);
    }

    const platform::NetPluginSettings settings = platform::VrelNetPlugin::GetSettings();
    TempFolder data{"tolvane-fault-road"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
};

TEST_P(FaultRoadTest, EndsPromptlyNamingItsCause) {
    const FaultCase& c = GetParam();
    LoopbackWorldScript script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
    if (c.wrongPassword) script.login.nLoginRet = 1;
    LoopbackGameServer server(std::chrono::seconds(120));
    server.SetResponder(script.Responder());
    FaultProxy proxy(server.Port(), c.fault, std::chrono::seconds(120));
    if (c.receiveTimeoutMs > 0) {
        platform::NetPluginSettings settings = platform::VrelNetPlugin::GetSettings();
        settings.receiveTimeoutMs = c.receiveTimeoutMs;
        platform::VrelNetPlugin::SetSettings(settings);
    }

    app::ClientOptions opt;
    opt.content = TOLVANE_SAMPLE_PACKAGE_DIR;
    opt.data = data.Path().string();
    opt.frames = kFrames;
    opt.seed = 7;
    opt.quitSignals = false;
    opt.paceWallClock = false;
    // The client's bytes reach the server and its answers come back
    // through the proxy before the next frame: game time, which runs far
    // ahead of the wall clock, sees only what the fault does, not threads
    // a busy machine has not scheduled yet. The plug-in's receive bound on a
    // message cut short counts wall-clock time, so from the cut on the run
    // keeps to the wall clock as a played one does: otherwise its game time
    // would run out the answer's own bound (seconds of game time in a few
    // milliseconds) before the bound closes the channel.
    const auto frameStep = std::chrono::duration<double>(1.0 / opt.fps);
    opt.betweenFrames = [&] {
        proxy.CatchUp(server);
        if (c.fault.kind == Kind::Cut && proxy.Struck()) std::this_thread::sleep_for(frameStep);
    };
    opt.logSink = sink;
    opt.login = app::LoginRunOptions{{"127.0.0.1", proxy.Port()}, {"runner01", "loopback01"}, "柳如烟", 5};
    opt.playFight = c.fight;
    opt.stageOut = [this](const std::string& stage) { stages.push_back(stage); };
    const auto started = std::chrono::steady_clock::now();
    const int code = app::RunClient(opt);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    const std::string log = sink->Text();
    std::string stageList;
    for (const auto& stage : stages) stageList += stage + "; ";
    SCOPED_TRACE("stages: " + stageList);
    EXPECT_TRUE(c.wrongPassword || proxy.Struck()) << "the fault never struck\n" << log;
    EXPECT_EQ(code, c.exitCode) << log;
    for (const std::string& line : c.lines) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    if (!c.anyLine.empty()) {
        EXPECT_NE(std::find_if(c.anyLine.begin(), c.anyLine.end(),
                               [&](const std::string& line) { return log.find(line) != std::string::npos; }),
                  c.anyLine.end())
            << c.anyLine.front() << " or another\n"
            << log;
    }
    if (c.exitCode == app::kExitLoginStopped) {
        EXPECT_NE(log.find("tolvane: login run stopped after stage "), std::string::npos) << log;
    }
    // Bounded in seconds of game time, well within the budget: the run
    // stopped long before its frames ran out.
    EXPECT_EQ(log.find("frames ran out"), std::string::npos);
    EXPECT_LT(seconds, 60.0) << "the case took " << seconds << " s\n" << log;
    if (c.unsettled) {
        EXPECT_EQ(std::find_if(stages.begin(), stages.end(),
                               [](const std::string& s) { return s.rfind("fight result", 0) == 0 || s == "rewards"; }),
                  stages.end())
            << "a fight without its verdict is settled";
        const auto codes = server.Codes();
        EXPECT_EQ(std::find(codes.begin(), codes.end(), 42), codes.end()) << "a result is reported for it";
    }
    const fs::path save = data.Path() / "save" / "charinfo.bytes";
    if (fs::exists(save)) {
        EXPECT_TRUE(SaveIsWhole(save));
    }
    for (const auto& entry : fs::recursive_directory_iterator(data.Path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
            << entry.path() << " is left behind";
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultRoadTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace tolvane::test
