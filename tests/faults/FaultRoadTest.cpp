// The played road under faults: the client runs the road (login, role
// creation, the world and, for the later stages, one fight the server
// decides) against the loopback game server through a proxy that spoils one
// server message, stalls or trickles the stream, or kills the server at a
// stage. Every case ends well within the run's frame budget, with its exit
// code and one log line naming the cause; no fight is settled without the
// server's verdict and the save is whole whatever happened.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "ClientRun.h"
#include "FaultRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "core/ByteStream.h"
#include "core/HashHelper.h"
#include "core/StreamWrapper.h"
#include "platform/AssetBundle.h"
#include "platform/VrelNetPlugin.h"
#include "resources/ResInfo.h"
#include "testsupport/FaultProxy.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;
using Kind = WireFault::Kind;

constexpr int kFrames = kFaultRunFrames;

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

    // Faults off the wire (the proxy then passes everything): the case's
    // name, what the client dials, and what is spoiled before the run or at
    // one of its stages.
    std::string label = {};
    enum class Peer {
        Proxy,       // the server through the proxy
        ClosedPort,  // a port nobody listens on
        Noise,       // a server that answers with bytes that are no messages
        Closing      // a peer that takes the connection and ends it at once
    };
    Peer peer = Peer::Proxy;
    // Spoils the run's copy of the package (given when set) and its data
    // folder before the run.
    std::function<void(const fs::path& content, const fs::path& data)> before = {};
    bool copyContent = false;
    // Spoils the data folder when the run reports this stage; `after` puts
    // back what the fault took (a limit, a mode) once the run has ended.
    std::string atStage = {};
    std::function<void(const fs::path& data)> onStage = {};
    std::function<void(const fs::path& data)> after = {};
    // The save is byte for byte what it was when the fault struck.
    bool saveUnchanged = false;
    // The password the client is given (the loopback account's when empty).
    std::string password = {};
    // The run ends within this many seconds of game time (0: within the
    // frame budget): a cause the client sees at once is not left to a
    // watchdog that would end the run a minute later.
    double gameSeconds = 0;
    // The game server plays from the run's copy of the package (its fights
    // are decided on the copy's rows).
    bool serverOnCopy = false;
    // The server's answer to the role's creation (none: it accepts it).
    std::optional<int32_t> createResult = {};
    // Stages the run must reach.
    std::vector<std::string> stagesMet = {};
};

std::string CaseName(const ::testing::TestParamInfo<FaultCase>& info) {
    std::string name = !info.param.label.empty()  ? info.param.label
                       : info.param.wrongPassword ? "wrong password"
                                                  : info.param.fault.Name();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return std::to_string(info.index) + "_" + name;
}

const std::string kLost = "tolvane: the connection to the game server was lost after stage ";

// A file-size limit stands for a full device: every write past it fails
// (EFBIG) as one on a full disk does (ENOSPC); reading goes on.
void FillTheDisk(const fs::path&) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit none{0, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &none);
}

void EmptyTheDisk(const fs::path&) {
    const rlimit any{RLIM_INFINITY, RLIM_INFINITY};
    ::setrlimit(RLIMIT_FSIZE, &any);
    ::signal(SIGXFSZ, SIG_DFL);
}

// A pid no process has: a child that has ended and been reaped.
pid_t GonePid() {
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// The package's monster table packed again with the bandit's row replaced
// (by nothing: the row is gone).
void RepackMonsters(const fs::path& content, const std::string& row) {
    const fs::path csv = content / "csv-source";
    fs::copy(fs::path(TOLVANE_SAMPLE_CONTENT_DIR) / "csv", csv, fs::copy_options::recursive);
    const fs::path monsters = csv / "Monster.csv";
    std::ifstream in(monsters, std::ios::binary);
    std::string text(std::istreambuf_iterator<char>(in), {});
    const size_t at = text.find("\n5001,");
    ASSERT_NE(at, std::string::npos) << "the bandit's row";
    const size_t end = text.find('\n', at + 1);
    text.replace(at + 1, end - at - 1 + (row.empty() ? 1 : 0), row);
    std::ofstream(monsters, std::ios::binary) << text;
    const std::string pack = std::string(TOLVANE_PACK_TABLES_PATH) + " --bundle csv --out '" +
                             (content / "config" / "csv.kestra").string() + "' '" + csv.string() + "' >/dev/null";
    ASSERT_EQ(std::system(pack.c_str()), 0) << pack;
    fs::remove_all(csv);
}

// The package's resource index written again with the entry of that name
// spoiled: its type word is no cipher text, the rest of it in place.
void SpoilIndexEntry(const fs::path& content, const std::string& name) {
    const fs::path file = content / "config" / "res.kestra";
    const std::vector<uint8_t> packed = ReadFaultBytes(file);
    const auto bundle = platform::AssetBundle::LoadFromMemory(packed);
    ASSERT_TRUE(bundle && bundle->LoadAllAssets().size() == 1 && bundle->LoadAllAssets().front().text);
    std::vector<uint8_t> bytes = bundle->LoadAllAssets().front().text->bytes;
    StreamWrapper in{std::span<uint8_t>(bytes)};
    int32_t count = 0;
    in.ReadInt(count);
    MemoryStream memory;
    StreamWrapper out(&memory);
    out.WriteInt(count);
    bool spoiled = false;
    for (int32_t i = 0; i < count; ++i) {
        ResInfo info;
        ASSERT_TRUE(info.Load(in)) << "entry " << i;
        if (info.strName != name) {
            info.Save(out);
            continue;
        }
        spoiled = true;
        out.WriteString("not a cipher text");
        MemoryStream rest;
        StreamWrapper restOut(&rest);
        info.Save(restOut);
        // The saved entry without its own type word.
        std::vector<uint8_t> whole = rest.ToArray();
        StreamWrapper skip{std::span<uint8_t>(whole)};
        std::optional<std::string> typeWord;
        skip.ReadString(typeWord);
        out.Write(std::span<const uint8_t>(whole).subspan(static_cast<size_t>(skip.GetOffset())));
    }
    ASSERT_TRUE(spoiled) << name << " has no entry in the index";
    const std::vector<uint8_t> index = memory.ToArray();
    const std::vector<uint8_t> repacked =
        platform::AssetBundleWriter().AddText(bundle->LoadAllAssets().front().name, index).Finish();
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(repacked.data()), static_cast<std::streamsize>(repacked.size()));
}

// The cases off the wire, or of the wire the client writes.
std::vector<FaultCase> MoreCases() {
    std::vector<FaultCase> cases;
    cases.reserve(64);  // a row is filled in through the reference add gives
    const auto add = [&](std::string label, bool fight, int exitCode, std::vector<std::string> lines) -> FaultCase& {
        FaultCase c;
        c.label = std::move(label);
        c.fight = fight;
        c.exitCode = exitCode;
        c.lines = std::move(lines);
        cases.push_back(std::move(c));
        return cases.back();
    };
    const std::string unreadable = "tolvane: the game server's answer (";
    // An answer whose body cannot be read ends the run naming it; none of
    // them is taken as an empty answer.
    for (const int16_t code : {1057, 1183, 1077, 1252, 1303, 1050}) {
        FaultCase& c = add({}, code != 1057 && code != 1183, 4,
                           {unreadable + std::to_string(code) + ") could not be read after stage "});
        c.fault = {Kind::Body, code};
    }
    // A request the server never gets: its answer's bound names it.
    add({}, false, 4, {"the game server did not answer the create-role request (88) within 20 s after stage "})
        .fault = {Kind::DropRequest, 88};
    add({}, true, 4, {"the map-loaded request (44) went unanswered) after stage in the world"}).fault = {
        Kind::DropRequest, 44};
    add({}, true, 4, {"the game server did not answer the start-fight request (201) within 20 s after stage "})
        .fault = {Kind::DropRequest, 201};
    // No game server to talk to: the time-out names what the connection met.
    add("closed port", false, 4,
        {"tolvane: the login timed out (no answer from the game server within 20 s) after the connection closed: "
         "cannot connect to the game server (127.0.0.1:"})
        .peer = FaultCase::Peer::ClosedPort;
    FaultCase& noise = add("noisy peer", false, 4, {"VrelNetPlugin: channel 0 closed: a received message has the "});
    noise.peer = FaultCase::Peer::Noise;
    noise.anyLine = {kLost, "after the connection closed: a received message has the impossible length"};
    // A password the login form refuses is named as such.
    add("password the form refuses", false, 4,
        {"tolvane: the login form refused the account or password (6 to 16 letters and digits): "})
        .password = std::string("loop\x01") + "back01";
    // A save place that cannot take the save ends the run at start; the
    // old save is not touched.
    add("save file a folder", false, 1, {"save file is not a file: "}).before =
        [](const fs::path&, const fs::path& data) { fs::create_directories(data / "save" / "charinfo.bytes"); };
    cases.back().after = [](const fs::path& data) { fs::remove_all(data / "save" / "charinfo.bytes"); };
    add("save file a link to dev null", false, 1, {"save file is not a file: "}).before = [](const fs::path&,
                                                                                             const fs::path& data) {
        fs::create_directories(data / "save");
        fs::create_symlink("/dev/null", data / "save" / "charinfo.bytes");
    };
    cases.back().after = [](const fs::path& data) { fs::remove(data / "save" / "charinfo.bytes"); };
    add("full disk at start", false, 1, {"data folder is not writable: "}).before =
        [](const fs::path&, const fs::path& data) { FillTheDisk(data); };
    cases.back().after = EmptyTheDisk;
    // A save that cannot be written mid-run is named and ends the run; the
    // save before it stays as it was.
    FaultCase& full = add("full disk at the rewards", true, 4,
                          {"tolvane: the character could not be saved: ", "(save result ", "after stage rewards"});
    full.atStage = "rewards";
    full.onStage = FillTheDisk;
    full.after = EmptyTheDisk;
    full.saveUnchanged = true;
    // The data folder taken away mid-run: the save is made again where the
    // next start reads it before it is reported.
    FaultCase& gone = add("data folder deleted at the rewards", true, 0, {});
    gone.atStage = "rewards";
    gone.onStage = [](const fs::path& data) { fs::remove_all(data); };
    // Content that cannot be read ends the run naming the file or the row.
    FaultCase& cut = add("scene file cut in half", true, 4, {"could not be loaded: its scene config ", "cfg_scene2"});
    cut.copyContent = true;
    cut.before = [](const fs::path& content, const fs::path&) {
        const fs::path file = content / "res" / "cfg_scene2.kestra";
        fs::resize_file(file, fs::file_size(file) / 2);
    };
    // The launch chain stops at the index, naming its stage.
    FaultCase& flipped = add("resource index flipped", true, app::kExitNoLogin,
                             {"tolvane: the launch stopped at stage OnPatchFinished_Fourth; login not reached"});
    flipped.copyContent = true;
    flipped.before = [](const fs::path& content, const fs::path&) {
        const fs::path file = content / "config" / "res.kestra";
        std::vector<uint8_t> bytes = ReadFaultBytes(file);
        for (uint8_t& b : bytes) b = static_cast<uint8_t>(~b);
        std::ofstream(file, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    };
    // A fight whose rival cannot stand (its monster row gone, or naming a
    // model the resource index lacks) ends the run as it is laid out, not a
    // minute later when the fight has not ended.
    const std::string kRival = "tolvane: the fight's rival, the monster 5001, ";
    FaultCase& rowGone =
        add("bandit row gone", true, 4, {kRival + "has no row in the monster table (Monster) after stage "});
    rowGone.copyContent = true;
    rowGone.before = [](const fs::path& content, const fs::path&) { RepackMonsters(content, ""); };
    rowGone.gameSeconds = 10;
    FaultCase& spoiled =
        add("bandit row spoiled", true, 4,
            {kRival + "cannot be played from its row in the monster table (Monster): its model id 0 is in no entry "
                      "of the resource index, and its HP is 0 (a number cell that cannot be read loads as 0) after "
                      "stage "});
    spoiled.copyContent = true;
    spoiled.before = [](const fs::path& content, const fs::path&) {
        RepackMonsters(content,
                       "5001,山贼,Bandit,head_bandit,1,,x4001,4101,2,0,0,0,1001|1002,1|1,abc,40,10,2.5,0,50,0,0,0,"
                       "0,0,0,0,0,0,0,20,5,10,1,0,-1,0,3,3,");
    };
    spoiled.gameSeconds = 10;
    // HP alone spoiled stops nothing: the rival falls at once and the
    // server's verdict settles the fight, which plays through.
    FaultCase& noHp = add("bandit HP spoiled", true, 0, {});
    noHp.copyContent = true;
    noHp.before = [](const fs::path& content, const fs::path&) {
        RepackMonsters(content,
                       "5001,山贼,Bandit,head_bandit,1,,4001,4101,2,0,0,0,1001|1002,1|1,abc,40,10,2.5,0,50,0,0,0,"
                       "0,0,0,0,0,0,0,20,5,10,1,0,-1,0,3,3,");
    };
    // A rival the role cannot beat, the client and the server on the same
    // package: the lost fight is confirmed, saved, and the role is back in
    // the world.
    FaultCase& strong = add("rival the role cannot beat", true, 0, {});
    strong.copyContent = true;
    strong.serverOnCopy = true;
    strong.before = [](const fs::path& content, const fs::path&) {
        RepackMonsters(
            content,
            "5001,山贼,Bandit,head_bandit,1,,4001,4101,2,0,0,0,1001|1002,1|1,900000,90000,9000,2.5,0,500,0,0,"
            "0,0,0,0,0,0,0,0,20,5,10,1,0,-1,0,3,3,");
    };
    strong.stagesMet = {"fight started", "fight result 0", "saved", "back in the world"};
    // A resource index with a bad entry loses that entry alone; a necessary
    // resource it held stops the launch, named.
    FaultCase& badEntry =
        add("resource index with a bad entry", true, app::kExitNoLogin,
            {"res index entry ", " is unreadable and skipped",
             "the launch stops: the necessary resource anim_package is in no readable entry of the resource index (1 "
             "of its entries could not be read)",
             "tolvane: the launch stopped at stage "});
    badEntry.copyContent = true;
    badEntry.before = [](const fs::path& content, const fs::path&) { SpoilIndexEntry(content, "anim_package"); };
    badEntry.gameSeconds = 10;
    // A role the server refuses is named as refused, not as unanswered.
    add("refused role", false, 4, {"tolvane: the game server refused the role (create result 26): "}).createResult = 26;
    // A peer that takes the connection and ends it before a byte: the close
    // is named, then the loss or the login's time-out after it, whichever
    // the client sees first.
    FaultCase& closes =
        add("peer that closes at once", false, 4,
            {"VrelNetPlugin: channel 0 closed: the peer closed the connection before sending anything"});
    closes.peer = FaultCase::Peer::Closing;
    closes.anyLine = {kLost, "after the connection closed: the peer closed the connection before sending anything"};
    // What a run killed while it made its install key left is removed.
    add("key temporary left by a killed run", false, 0, {}).before = [](const fs::path&, const fs::path& data) {
        std::ofstream(data / (".install.key.tmp-" + std::to_string(GonePid()) + "-12345")) << "half a key";
    };
    // So is what an older client left in the form it named them.
    add("key temporary of an older client", false, 0, {}).before = [](const fs::path&, const fs::path& data) {
        std::ofstream(data / "install.key.new-q3Zx_0-Ab1k") << "half a key";
    };
    return cases;
}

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
          "tolvane: the game server's login answer (1272) could not be read after stage "}},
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
          "tolvane: the game server's login answer (1272) could not be read after stage "}},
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
         {"the game server did not decide the fight: its verdict (1393) had not come when the fight ended"},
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
    for (FaultCase& added : MoreCases()) cases.push_back(std::move(added));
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
    TempFolder package{"tolvane-fault-package"};
    std::string content = TOLVANE_SAMPLE_PACKAGE_DIR;
    if (c.copyContent) {
        fs::copy(TOLVANE_SAMPLE_PACKAGE_DIR, package.Path(), fs::copy_options::recursive);
        content = package.Path().string();
    }
    if (c.before) c.before(package.Path(), data.Path());
    LoopbackWorldScript script(2, c.serverOnCopy ? content : std::string(TOLVANE_SAMPLE_PACKAGE_DIR),
                               LoopbackWorldScript::Verdicts::UpFront);
    if (c.wrongPassword) script.login.nLoginRet = 1;
    if (c.createResult) script.login.nCreateResult = *c.createResult;
    LoopbackGameServer server(std::chrono::seconds(120));
    server.SetResponder(script.Responder());
    FaultProxy proxy(server.Port(), c.fault, std::chrono::seconds(120));
    // A peer that speaks something else than the game's protocol.
    LoopbackGameServer noise(std::chrono::seconds(120));
    noise.SetResponder([](const WireFrame&) {
        const std::string text = "HTTP/1.1 400 Bad Request\r\nContent-Length: 0\r\n\r\n";
        return std::vector<std::vector<uint8_t>>{std::vector<uint8_t>(text.begin(), text.end())};
    });
    // A peer that hangs up on whoever calls.
    LoopbackGameServer closing(std::chrono::seconds(120));
    uint16_t port = proxy.Port();
    if (c.peer == FaultCase::Peer::ClosedPort) port = LoopbackGameServer::ClosedPort();
    if (c.peer == FaultCase::Peer::Noise) port = noise.Port();
    if (c.peer == FaultCase::Peer::Closing) port = closing.Port();
    const fs::path save = data.Path() / "save" / "charinfo.bytes";
    std::optional<std::vector<uint8_t>> saveAtFault;
    if (c.receiveTimeoutMs > 0) {
        platform::NetPluginSettings settings = platform::VrelNetPlugin::GetSettings();
        settings.receiveTimeoutMs = c.receiveTimeoutMs;
        platform::VrelNetPlugin::SetSettings(settings);
    }

    app::ClientOptions opt;
    opt.content = content;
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
    int frames = 0;
    opt.betweenFrames = [&] {
        ++frames;
        if (c.peer == FaultCase::Peer::Noise) {
            noise.CatchUp();
        } else if (c.peer == FaultCase::Peer::Closing) {
            closing.CatchUp();
            if (closing.HasClient()) closing.DropConnection();
        } else {
            proxy.CatchUp(server);
        }
        // So does a run whose request was dropped: its answer's bound counts
        // the wall clock too.
        if ((c.fault.kind == Kind::Cut || c.fault.kind == Kind::DropRequest) && proxy.Struck())
            std::this_thread::sleep_for(frameStep);
    };
    opt.logSink = sink;
    opt.login = app::LoginRunOptions{
        {"127.0.0.1", port}, {"runner01", c.password.empty() ? "loopback01" : c.password}, "柳如烟", 5};
    opt.playFight = c.fight;
    opt.stageOut = [&](const std::string& stage) {
        stages.push_back(stage);
        if (stage != c.atStage || !c.onStage) return;
        saveAtFault = fs::exists(save) ? ReadFaultBytes(save) : std::vector<uint8_t>{};
        c.onStage(data.Path());
    };
    const auto started = std::chrono::steady_clock::now();
    const int code = app::RunClient(opt);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    if (c.after) c.after(data.Path());

    const std::string log = sink->Text();
    std::string stageList;
    for (const auto& stage : stages) stageList += stage + "; ";
    SCOPED_TRACE("stages: " + stageList);
    EXPECT_TRUE(c.wrongPassword || c.fault.kind == Kind::None || proxy.Struck()) << "the fault never struck\n" << log;
    if (c.onStage) {
        EXPECT_TRUE(saveAtFault) << "the run never reached stage " << c.atStage << "\n" << log;
    }
    EXPECT_EQ(code, c.exitCode) << log;
    for (const std::string& line : c.lines) EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    for (const std::string& stage : c.stagesMet)
        EXPECT_NE(std::find(stages.begin(), stages.end(), stage), stages.end()) << "never reached " << stage << "\n"
                                                                                << log;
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
    if (c.gameSeconds > 0) {
        EXPECT_LE(frames / opt.fps, c.gameSeconds) << "the case took " << frames << " frames\n" << log;
    }
    if (c.unsettled) {
        EXPECT_EQ(std::find_if(stages.begin(), stages.end(),
                               [](const std::string& s) { return s.rfind("fight result", 0) == 0 || s == "rewards"; }),
                  stages.end())
            << "a fight without its verdict is settled";
        const auto codes = server.Codes();
        EXPECT_EQ(std::find(codes.begin(), codes.end(), 42), codes.end()) << "a result is reported for it";
    }
    if (fs::exists(save)) {
        EXPECT_TRUE(SaveIsWhole(save));
    }
    // A save reported is one the next start reads.
    if (std::find(stages.begin(), stages.end(), "saved") != stages.end()) {
        EXPECT_TRUE(fs::is_regular_file(save)) << "saved, but no save at " << save;
    }
    if (c.saveUnchanged && saveAtFault) {
        EXPECT_EQ(fs::exists(save) ? ReadFaultBytes(save) : std::vector<uint8_t>{}, *saveAtFault)
            << "the save the fault struck at was changed";
    }
    ExpectNoTemporaryLeft(data.Path());
    // The data folder the fault left plays through on a clean run.
    ExpectCleanRunPlaysThrough(data.Path());
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultRoadTest, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace tolvane::test
