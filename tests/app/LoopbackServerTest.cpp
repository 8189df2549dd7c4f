// The loopback game server program and the client's runs against it: the
// built server on a free port, the login road into the world, one request
// log line per request, its end on SIGTERM; and a client whose server goes
// away while it waits in the world for its fight.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ChangedPackage.h"
#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "battle/FightVerifyDigest.h"
#include "battle/ServerFightMgrEx.h"
#include "messages/BattleMessages.h"
#include "messages/BinaryMessages.h"
#include "messages/HeroMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/MapElementRequests.h"
#include "messages/MapMessages.h"
#include "messages/SnapshotRecords.h"
#include "messages/WireLayout.h"
#include "net/IntptrToObject.h"
#include "platform/LogSink.h"
#include "platform/Vector3.h"
#include "testsupport/ChildProcess.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameEffectMgr.h"
#include "world/GameItemMgr.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The sample package with one changed row of the monster table: the bandit
// of the field map's point gets this many HP.
class PackageWithBanditHP : public ChangedPackage {
public:
    explicit PackageWithBanditHP(int32_t nHP)
        : ChangedPackage([nHP](const fs::path& csv) {
              const std::string row = "5001,山贼,Bandit,head_bandit,1,,4001,4101,2,0,0,0,1001|1002,1|1,300,";
              std::string changed = row;
              changed.replace(row.size() - 4, 3, std::to_string(nHP));
              ReplaceRow(csv / "Monster.csv", row, changed);
          }) {}
};

// The built server program, started with the given arguments; its standard
// output and error go to files of a temporary folder.
class ServerProcess {
public:
    explicit ServerProcess(std::vector<std::string> args) {
        args.insert(args.begin(), TOLVANE_LOOPBACK_SERVER_PATH);
        m_pid = SpawnWithOutput(args, nullptr, m_dir.Path() / "out", m_dir.Path() / "err");
    }
    ~ServerProcess() {
        if (m_pid > 0 && !m_bReaped) {
            ::kill(m_pid, SIGKILL);
            ::waitpid(m_pid, nullptr, 0);
        }
    }
    // The port of the "port N" line, 0 when none came in time.
    uint16_t Port() {
        uint16_t port = 0;
        PollUntil([&] {
            const std::string out = Out();
            if (out.rfind("port ", 0) != 0 || out.find('\n') == std::string::npos) return false;
            port = static_cast<uint16_t>(std::strtoul(out.c_str() + 5, nullptr, 10));
            return true;
        });
        return port;
    }
    // Ends the server with the signal; its exit code (-1 when it died of it).
    int Stop(int signal) {
        ::kill(m_pid, signal);
        return Wait();
    }
    int Wait() {
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_bReaped = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    std::string Out() const { return ReadFile(m_dir.Path() / "out"); }
    std::string Err() const { return ReadFile(m_dir.Path() / "err"); }

private:
    TempFolder m_dir{"tolvane-loopback-server"};
    pid_t m_pid = -1;
    bool m_bReaped = false;
};

class LoopbackServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("TOLVANE_ACCOUNT", "runner01", 1);
        ::setenv("TOLVANE_PASSWORD", "loopback01", 1);
    }
    void TearDown() override {
        ::unsetenv("TOLVANE_ACCOUNT");
        ::unsetenv("TOLVANE_PASSWORD");
    }
    int Run(uint16_t port, bool bFight, int frames = 3000) {
        app::ClientOptions opt = LoopbackRunOptions(
            content.string(), (dataFolder.empty() ? data.Path() : dataFolder).string(), port, frames, sink);
        opt.seed = seed;
        opt.playFight = bFight;
        opt.betweenFrames = betweenFrames;
        opt.stageOut = [this](const std::string& stage) {
            stages.push_back(stage);
            if (onStage) onStage(stage);
        };
        return app::RunClient(opt);
    }
    // A server in a process of its own answers on the wall clock, which
    // unpaced frames outrun by far in an optimised build: there each frame
    // waits a millisecond, so that the frame budget is a bound in seconds
    // as well, and the game time the login timers count runs no more than
    // some thirty times ahead of the server's answers, whatever the build.
    int RunAgainstProcess(uint16_t port, bool bFight) {
        betweenFrames = [] { std::this_thread::sleep_for(std::chrono::milliseconds(1)); };
        return Run(port, bFight, kProcessFrames);
    }
    static constexpr int kProcessFrames = 8000;

    TempFolder data{"tolvane-loopback-run"};
    fs::path content = TOLVANE_SAMPLE_PACKAGE_DIR;
    fs::path dataFolder;  // another run's data folder instead of data's
    uint64_t seed = 7;    // the client's own random seed
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
    std::function<void(const std::string&)> onStage;
    std::function<void()> betweenFrames;
};

TEST_F(LoopbackServerTest, TheProgramServesTheLoginRoadIntoTheWorldAndLogsEachRequest) {
    ServerProcess server({"--port", "0", "--lifetime", "60"});
    const uint16_t port = server.Port();
    ASSERT_NE(port, 0) << server.Err();

    EXPECT_EQ(RunAgainstProcess(port, false), app::kExitDone) << sink->Text();
    EXPECT_EQ(stages, (std::vector<std::string>{"connected", "verification answered", "login result 0", "data loaded",
                                                "role created", "in the world"}));
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    const std::string log = server.Err();
    EXPECT_NE(log.find("listening on 127.0.0.1:" + std::to_string(port)), std::string::npos) << log;
    for (const char* line :
         {"loopback: 3 verification -> 1057\n", "loopback: 2 login -> 1272 1349 1002 1002 1002 1003\n",
          "loopback: 88 create role -> 1183\n", "stopped by a signal"})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("loopback01"), std::string::npos) << "the password reached the server's log";
}

TEST_F(LoopbackServerTest, TheProgramRefusesABadCommandLineAndATakenPort) {
    LoopbackGameServer taken;
    struct Case {
        std::vector<std::string> args;
        int code;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{"--port", "70000"}, 2, "--port"},
        {{"--fight-version", "3"}, 2, "--fight-version"},
        {{"--port", std::to_string(taken.Port())}, 1, "cannot listen on 127.0.0.1:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ServerProcess server(c.args);
        EXPECT_EQ(server.Wait(), c.code);
        EXPECT_NE(server.Err().find(c.text), std::string::npos) << server.Err();
        EXPECT_EQ(server.Out(), "");
    }
}

// Fight version 2: the fight setting follows the login.
TEST(LoopbackWorldScript, AnswersAnEncounterAndItsResultInBothFightVersions) {
    for (const int32_t nVersion : {1, 2}) {
        SCOPED_TRACE(nVersion);
        LoopbackWorldScript script(nVersion, TOLVANE_SAMPLE_PACKAGE_DIR);
        std::string line;
        const auto start =
            script.Answer(ParseFrame(MakeTextFrame(201, R"({"1ED":"900","2HV":"1","7HD":[{"1HD":"7"}]})")), &line);
        std::vector<int16_t> codes;
        for (const auto& frame : start) codes.push_back(ParseFrame(frame).code);
        ASSERT_EQ(codes, nVersion == 1 ? (std::vector<int16_t>{1252, 1303}) : (std::vector<int16_t>{1252, 1303, 1393}))
            << line;
        EXPECT_EQ(line, nVersion == 1 ? "loopback: 201 start fight -> 1252 1303"
                                      : "loopback: 201 start fight -> 1252 1303 1393");
        EXPECT_NE(ParseFrame(start[0]).BodyText().find(R"("1FY":"5001")"), std::string::npos) << "the first fight key";
        // The client reads every answer.
        Msg_S_C_Ack_StartFight ackStart;
        ASSERT_TRUE(ackStart.DecodeJson(ParseFrame(start[0]).BodyText()));
        EXPECT_EQ(ackStart.nResult, 0);
        Msg_S_C_FightMonsterID lineUp;
        ASSERT_TRUE(lineUp.DecodeJson(ParseFrame(start[1]).BodyText())) << ParseFrame(start[1]).BodyText();
        const SFightMonsterID* rivals = lineUp.dicMonsterID.Find(900);
        ASSERT_TRUE(rivals) << "the point's line-up";
        ASSERT_EQ(rivals->lstMonster.size(), 1u);
        EXPECT_EQ(rivals->lstMonster[0].nMonsterID, LoopbackWorldScript::kRival);
        if (nVersion == 2) {
            Msg_S_C_Send_ServerFightResult verdict;
            ASSERT_TRUE(verdict.DecodeJson(ParseFrame(start[2]).BodyText()));
            ASSERT_TRUE(verdict.sData && verdict.vFightRandMod);
            EXPECT_EQ(verdict.sData->lKey, ackStart.lFightKey);
            EXPECT_EQ(verdict.sData->nElementPointID, 900);
            EXPECT_EQ((*verdict.vFightRandMod)[0], 5);
            // The verdict is the fight as the client simulates it: the unit
            // the request named, at its line-up position, wins and keeps HP.
            EXPECT_TRUE(verdict.sData->bWin);
            EXPECT_GT(verdict.sData->nRounds, 1);
            ASSERT_EQ(verdict.sData->lstHero.size(), 1u);
            const SServerFightHeroData& unit = verdict.sData->lstHero[0];
            EXPECT_EQ(unit.lOnlyID, LoopbackWorldScript::kHeroOnlyID);
            EXPECT_EQ(unit.nID, LoopbackWorldScript::kHeroRow);
            EXPECT_EQ(unit.nPosition, LoopbackWorldScript::kHeroPosition);
            EXPECT_EQ(unit.nBeginHP, 150) << "the snapshot's HP";
            EXPECT_GT(unit.nEndHP, 0);
            EXPECT_LT(unit.nEndHP, unit.nBeginHP) << "the bandit's blows landed";
        }

        const auto result = script.Answer(ParseFrame(MakeTextFrame(42, R"({"4ED":"900"})")), &line);
        EXPECT_EQ(line, "loopback: 42 battle result -> 1047 1050");
        ASSERT_EQ(result.size(), 2u);
        // The drop goes into the bag, then the result names its stack.
        MSG_S_C_AckAddItem drop;
        ASSERT_TRUE(drop.DecodeJson(ParseFrame(result[0]).BodyText())) << ParseFrame(result[0]).BodyText();
        ASSERT_TRUE(drop.m_sItem);
        EXPECT_EQ(drop.m_ePackType, ePackType::eType_Pack);
        EXPECT_EQ(drop.m_sItem->ustItemID, LoopbackWorldScript::kDropItem);
        EXPECT_EQ(drop.m_sItem->ustItemCount, 1);
        const WireFrame ack = ParseFrame(result[1]);
        EXPECT_EQ(ack.code, 1050);
        MSG_S_C_AckBattleResult battle;
        ASSERT_TRUE(battle.DecodeJson(ack.BodyText())) << ack.BodyText();
        ASSERT_TRUE(battle.nDropItemID && battle.sBattleHeroExp);
        EXPECT_EQ((*battle.nDropItemID)[0], drop.m_sItem->nOnlyInt);
        ASSERT_EQ(battle.sBattleHeroExp->size(), 1u);
        EXPECT_EQ((*battle.sBattleHeroExp)[0].m_lOnlyID, 7) << "experience for the unit that fought";
        EXPECT_EQ(battle.nElementPointID, 900);

        EXPECT_TRUE(script.Answer(ParseFrame(MakeTextFrame(205, "{}")), &line).empty());
        EXPECT_EQ(line, "loopback: 205 (unknown) -> no answer");
    }
}

// A loaded map is answered with its elements, so the client spawns the map's
// own points; a save of the elements is acknowledged.
TEST(LoopbackWorldScript, AnswersTheLoadedMapWithItsElementsAndAcknowledgesTheirSave) {
    LoopbackWorldScript script;
    std::string line;
    const auto loaded =
        script.Answer(ParseFrame(MakeTextFrame(44, R"({"1MD":"2","2PX":"5","3PY":"0","4PZ":"5"})")), &line);
    ASSERT_EQ(loaded.size(), 1u);
    EXPECT_EQ(line, "loopback: 44 map loaded -> 1077");
    Msg_S_C_AckMapElement elements;
    ASSERT_TRUE(elements.DecodeJson(ParseFrame(loaded[0]).BodyText())) << ParseFrame(loaded[0]).BodyText();
    EXPECT_EQ(elements.nMapID, 2);
    EXPECT_FALSE(elements.bRecover);
    ASSERT_TRUE(elements.vecElement);
    EXPECT_TRUE(elements.vecElement->empty());

    const auto saved = script.Answer(ParseFrame(MakeTextFrame(45, R"({"1ET":[],"2ET":"1"})")), &line);
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(ParseFrame(saved[0]).code, 1078);
    EXPECT_EQ(line, "loopback: 45 save map elements -> 1078");
}

// A flight is granted to the map asked for; it is a new exploration only
// while the role has not stood on that map since the login, so a role
// coming back finds the map as it left it. Entering through a map operation
// is granted with the map's id.
TEST(LoopbackWorldScript, GrantsFlightsAndExploresAMapAnewOnlyOnTheFirstVisit) {
    LoopbackWorldScript script;
    std::string line;
    const auto Fly = [&](const std::string& body) {
        const auto out = script.Answer(ParseFrame(MakeTextFrame(43, body)), &line);
        Msg_S_C_AckFlyToMap fly;
        EXPECT_EQ(out.size(), 1u) << line;
        if (out.size() == 1) {
            EXPECT_TRUE(fly.DecodeJson(ParseFrame(out[0]).BodyText()));
        }
        return fly;
    };
    const auto first = Fly(R"({"1MD":"5","2NP":"1"})");
    EXPECT_EQ(line, "loopback: 43 fly to map -> 1076");
    EXPECT_EQ(first.nMapID, 5);
    EXPECT_TRUE(first.bNewExploreMap);
    const auto city = Fly(R"({"1MD":"1","2NP":"0"})");
    EXPECT_EQ(city.nMapID, 1);
    EXPECT_FALSE(city.bNewExploreMap);

    script.Answer(ParseFrame(MakeTextFrame(44, R"({"1MD":"5","2PX":"5","3PY":"0","4PZ":"5"})")));
    const auto back = Fly(R"({"1MD":"5","2NP":"1"})");
    EXPECT_EQ(back.nMapID, 5);
    EXPECT_FALSE(back.bNewExploreMap) << "the role comes back to the map it stood on";
    EXPECT_TRUE(Fly(R"({"1MD":"2","2NP":"1"})").bNewExploreMap);

    const auto entered = script.Answer(ParseFrame(MakeTextFrame(115, R"({"1ID":"3","2MD":"2"})")), &line);
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(line, "loopback: 115 enter map -> 1223");
    Msg_S_C_AckEnterEctypeMap ack;
    ASSERT_TRUE(ack.DecodeJson(ParseFrame(entered[0]).BodyText()));
    EXPECT_EQ(ack.nResult, 0);
    EXPECT_EQ(ack.nMapID, 2);
}

// The server goes away while the client waits in the world for its fight:
// the client says so, keeps its save and stops naming the last stage.
TEST_F(LoopbackServerTest, ALostServerEndsTheFightRunNamingTheLastStage) {
    auto server = std::make_unique<LoopbackGameServer>();
    LoopbackWorldScript script;
    server->SetResponder(script.Responder());
    onStage = [&](const std::string& stage) {
        if (stage == "in the world") server->Stop();
    };
    EXPECT_EQ(Run(server->Port(), true), app::kExitLoginStopped) << sink->Text();
    EXPECT_EQ(stages.back(), "in the world");
    const std::string log = sink->Text();
    EXPECT_NE(log.find("tolvane: the connection to the game server was lost after stage in the world"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("tolvane: login run stopped after stage in the world"), std::string::npos);
    bool bSaved = false;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
        if (entry.is_regular_file() && entry.file_size() > 0) bSaved = true;
    EXPECT_TRUE(bSaved) << "the character file stays in the data folder";
}

// In both fight versions the role walks from the field map's born point to
// the map point's monster, and meeting it starts the fight on the fight map,
// whose position markers hold both sides.
TEST_F(LoopbackServerTest, TheFightRunMeetsTheFieldMapsMonsterAndStartsTheFight) {
    for (const int32_t nVersion : {1, 2}) {
        SCOPED_TRACE(nVersion);
        stages.clear();
        LoopbackWorldScript script(nVersion, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
        LoopbackGameServer server;
        server.SetResponder(script.Responder());
        Run(server.Port(), true, 1200);
        const auto at = std::find(stages.begin(), stages.end(), "in the world");
        ASSERT_NE(at, stages.end()) << sink->Text();
        ASSERT_NE(std::find(at, stages.end(), "fight started"), stages.end()) << sink->Text();
        const auto codes = server.Codes();
        EXPECT_NE(std::find(codes.begin(), codes.end(), 44), codes.end()) << "the field map's load is reported";
        EXPECT_NE(std::find(codes.begin(), codes.end(), 201), codes.end()) << "the encounter asks for the fight";
        const std::string log = sink->Text();
        EXPECT_EQ(log.find("未找到己方英雄的位置"), std::string::npos) << "the own side's markers are there";
        EXPECT_EQ(log.find("未找到敌方士兵的位置"), std::string::npos) << "the rivals' markers are there";
        EXPECT_EQ(log.find("not loaded after"), std::string::npos) << "no map waits out its load time-out";
    }
}

// A fight the server decides is played to its end: the client simulates it
// from the server's random values, its creatures play the hits, the result
// window shows the win and its rewards, the character file is written after
// them and the role is back on the field map.
TEST_F(LoopbackServerTest, AServerDecidedFightIsPlayedToItsResultAndTheRoleComesBack) {
    LoopbackWorldScript script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    EXPECT_EQ(Run(server.Port(), true, 2400), app::kExitDone) << sink->Text();
    const auto at = std::find(stages.begin(), stages.end(), "fight started");
    ASSERT_NE(at, stages.end()) << sink->Text();
    EXPECT_EQ(std::vector<std::string>(at, stages.end()),
              (std::vector<std::string>{"fight started", "fight result 1", "rewards", "saved", "back in the world"}))
        << sink->Text();
    const auto codes = server.Codes();
    for (const int16_t code : {223, 320, 42})
        EXPECT_NE(std::find(codes.begin(), codes.end(), code), codes.end()) << code << " is sent after the fight";
    const std::string log = sink->Text();
    EXPECT_NE(log.find("server fightex over"), std::string::npos) << "the replay ends the fight";
    EXPECT_EQ(log.find("VersifyFightData"), std::string::npos) << "the simulation agrees with the verdict\n" << log;
    EXPECT_EQ(log.find("out range,id = "), std::string::npos) << "the settings' quest counters are slots\n" << log;
}

// The client's own random seed has no say in a fight the server decides:
// runs with two seeds, each on a fresh data folder, simulate the same hits,
// and both agree with the server's verdict, so no differing hit is reported.
TEST_F(LoopbackServerTest, AServerSeededFightComesOutTheSameWhateverTheClientsSeed) {
    std::vector<FightDigest> digests;
    SServerFightData_v2 verdict;
    for (const uint64_t nSeed : {7ull, 11ull}) {
        SCOPED_TRACE(nSeed);
        TempFolder runData{"tolvane-loopback-seed"};
        dataFolder = runData.Path();
        seed = nSeed;
        sink = std::make_shared<RecordingLogSink>();
        stages.clear();
        LoopbackWorldScript script(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront);
        ASSERT_TRUE(script.Verdict());
        verdict = *script.Verdict();
        LoopbackGameServer server;
        server.SetResponder(script.Responder());
        onStage = [&](const std::string& stage) {
            if (stage.rfind("fight result", 0) != 0) return;
            const ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
            digests.push_back(FightDigest::Of(*fight.m_pFightData, fight.GetServerFightRound()));
        };
        EXPECT_EQ(Run(server.Port(), true, 2400), app::kExitDone) << sink->Text();
        const std::string log = sink->Text();
        ASSERT_NE(log.find("tolvane: random seed " + std::to_string(nSeed) + "\n"), std::string::npos) << log;
        EXPECT_EQ(log.find("VersifyFightData"), std::string::npos) << log;
        EXPECT_EQ(log.find("server fight report"), std::string::npos) << log;
    }
    ASSERT_EQ(digests.size(), 2u);
    EXPECT_EQ(digests[0], digests[1]) << FightDigest::FirstDifference(digests[0], digests[1]);
    EXPECT_TRUE(digests[0].bWin);
    EXPECT_EQ(digests[0].nRounds, verdict.nRounds) << digests[0].Text();
    EXPECT_EQ(digests[0].lKey, LoopbackWorldScript::kFirstFightKey);
}

// The server goes away in the fight: the client says so after the stage it
// reached, keeps its save and stops naming that stage.
TEST_F(LoopbackServerTest, AServerLostInTheFightEndsTheRunNamingTheFightStage) {
    auto server = std::make_unique<LoopbackGameServer>();
    LoopbackWorldScript script;
    server->SetResponder(script.Responder());
    onStage = [&](const std::string& stage) {
        if (stage == "fight started") server->Stop();
    };
    EXPECT_EQ(Run(server->Port(), true, 1200), app::kExitLoginStopped) << sink->Text();
    EXPECT_EQ(stages.back(), "fight started") << sink->Text();
    const std::string log = sink->Text();
    EXPECT_NE(log.find("tolvane: the connection to the game server was lost after stage fight started"),
              std::string::npos)
        << log;
    EXPECT_NE(log.find("tolvane: login run stopped after stage fight started"), std::string::npos);
    bool bSaved = false;
    for (const auto& entry : fs::recursive_directory_iterator(data.Path()))
        if (entry.is_regular_file() && entry.file_size() > 0) bSaved = true;
    EXPECT_TRUE(bSaved) << "the character file stays in the data folder";
}

// The server's verdict is the fight the client's simulation makes of the
// content's rows: a bandit with more HP takes more rounds. A line-up it
// could not decide, or no content to decide on, gets no verdict, and the
// request's line says why.
TEST(LoopbackWorldScript, AVerdictComesFromTheContentsRowsOrIsNotSentAtAll) {
    const auto verdictOn = [](const fs::path& content) {
        LoopbackWorldScript script(2, content);
        return script.Verdict();
    };
    const auto sample = verdictOn(TOLVANE_SAMPLE_PACKAGE_DIR);
    PackageWithBanditHP tougher(400);
    const auto changed = verdictOn(tougher.Path());
    ASSERT_TRUE(sample && changed);
    EXPECT_GT(changed->nRounds, sample->nRounds) << "the bandit's 100 more HP take more cuts";

    const std::string request = R"({"1ED":"900","2HV":"1","7HD":[{"1HD":"8"}]})";
    TempFolder empty{"tolvane-no-package"};
    struct Case {
        const char* name;
        LoopbackWorldScript script;
        std::string why;
    };
    Case cases[] = {
        {"another line-up", LoopbackWorldScript(2, TOLVANE_SAMPLE_PACKAGE_DIR, LoopbackWorldScript::Verdicts::UpFront),
         "not the role's own line-up"},
        {"no content", LoopbackWorldScript(2), "no content to decide it on"},
        {"no package", LoopbackWorldScript(2, empty.Path()), "the content did not boot to the login screen"},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string line;
        const auto start = c.script.Answer(ParseFrame(MakeTextFrame(201, request)), &line);
        ASSERT_EQ(start.size(), 2u) << line;
        EXPECT_EQ(line.find("loopback: 201 start fight (no verdict: " + c.why), 0u) << line;
        EXPECT_NE(line.find(" -> 1252 1303"), std::string::npos) << line;
    }
}

// A changed row changes the server's verdict, and the client, playing the
// same package, agrees with it hit for hit.
TEST_F(LoopbackServerTest, AChangedRowChangesTheServersVerdictAndTheClientAgrees) {
    PackageWithBanditHP tougher(400);
    content = tougher.Path();
    LoopbackWorldScript script(2, content, LoopbackWorldScript::Verdicts::UpFront);
    const auto verdict = script.Verdict();
    ASSERT_TRUE(verdict);
    FightDigest digest;
    onStage = [&](const std::string& stage) {
        if (stage.rfind("fight result", 0) != 0) return;
        const ServerFightMgrEx& fight = ServerFightMgrEx::Instance();
        digest = FightDigest::Of(*fight.m_pFightData, fight.GetServerFightRound());
    };
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    Run(server.Port(), true, 2400);
    const std::string log = sink->Text();
    ASSERT_NE(std::find(stages.begin(), stages.end(), "fight result " + std::to_string(verdict->bWin ? 1 : 0)),
              stages.end())
        << log;
    EXPECT_EQ(log.find("VersifyFightData"), std::string::npos) << log;
    EXPECT_EQ(digest.nRounds, verdict->nRounds) << digest.Text();
    EXPECT_EQ(digest.bWin, verdict->bWin) << digest.Text();
}

// The field map's chief stands on his point (the sample's point waits for
// the camp before it and names no group; here it is a boss of the camp's
// group, open from the start), the boss switch is on and the role comes
// in near him. The fight run meets him and wins: the won fight asks the
// server for his boxes around where the role stood, their arrival lights
// up his spot, and back on the map the boxes stand there and a tip tells
// of them.
TEST_F(LoopbackServerTest, AWonBossFightBringsItsBoxesAroundWhereTheRoleStood) {
    const std::string kNewBoxesTip = "首领的宝箱散落在四周";  // the sample's text 257
    ChangedPackage chief([&](const fs::path& csv) {
        ChangedPackage::ReplaceRow(csv / "MapPoint.csv", "2,山贼头目,2,0,2,30,40,BOSS|首领,5003,0,,寨门,180,1,0,0",
                                   "2,山贼头目,2,0,2,30,40,BOSS|首领,10,0,,寨门,180,0,0,0");
        ChangedPackage::AddRows(csv / "Effect.csv", "1060,3004,首领宝箱现身,TianBiaoKongZhi|填表控制,5,,,0,\n");
    });
    content = chief.Path();
    LoopbackWorldScript script(2, content, LoopbackWorldScript::Verdicts::UpFront);
    script.strHubSwitches = "3*1";
    // Within sight of the chief, out of the camp's, and not yet close
    // enough to be noticed.
    const std::string kBornPlace = R"("10PX":"5","12PZ":"5")";
    std::string snapshot = LoopbackWorldScript::Snapshot();
    ASSERT_NE(snapshot.find(kBornPlace), std::string::npos);
    snapshot.replace(snapshot.find(kBornPlace), kBornPlace.size(), R"("10PX":"32","12PZ":"36")");
    script.login.strSnapshot = snapshot;
    LoopbackGameServer server;
    server.SetResponder(script.Responder());

    std::vector<std::pair<platform::Vector3, int32_t>> lstBoxes;  // where and which item, as the world shows them
    std::vector<std::string> lstTips;                             // the tips the player was shown by then
    std::string strFightEffects;  // the live effects when the result showed, on the fight map
    std::string strEffects;       // and back in the world
    onStage = [&](const std::string& stage) {
        if (stage == "fight result 1") strFightEffects = GameEffectMgr::GetInstance().PrintEffects();
        if (stage != "back in the world") return;
        strEffects = GameEffectMgr::GetInstance().PrintEffects();
        for (const auto& [uId, item] : GameItemMgr::GetInstance().ItemMgr())
            if (item && item->m_bBossDropBox) lstBoxes.emplace_back(item->GetPos(), item->m_uItemBaseID);
        lstTips = MessageTipsLogic::Tips();
    };
    EXPECT_EQ(Run(server.Port(), true, 2400), app::kExitDone) << sink->Text();
    ASSERT_NE(std::find(stages.begin(), stages.end(), "fight result 1"), stages.end()) << sink->Text();
    EXPECT_NE(sink->Text().find("walking to the monster 2 at 30,40"), std::string::npos) << "the chief is met";

    // Where the role stood when the fight began, as it reported it.
    std::optional<platform::Vector3> vStood;
    std::vector<SBossBoxPoint> lstAsked;
    for (const WireFrame& frame : server.Frames()) {
        if (frame.code == 122) {
            std::vector<uint8_t> body(frame.Body().begin(), frame.Body().end());
            NativeCursor cursor(body.data(), body.size());
            Msg_C_S_ReqMove report;
            wire::ReadBinaryBody(cursor, report);
            if (cursor.ok && report.m_szInfo == "SetLastFlyMapID, LastFlyMapID = 2")
                vStood = platform::Vector3{report.fPosX, report.fPosY, report.fPosZ};
        }
        if (frame.code != 49) continue;
        Msg_C_S_CreateBossBox req;
        ASSERT_TRUE(req.DecodeJson(frame.BodyText()));
        EXPECT_EQ(req.nMapPointID, 2);
        lstAsked.insert(lstAsked.end(), req.lstBoxInfo.begin(), req.lstBoxInfo.end());
    }
    ASSERT_EQ(lstAsked.size(), 1u) << "one box of the chief's one drop";
    const SBossBoxPoint& asked = lstAsked.front();
    EXPECT_EQ(asked.nPointID, 40001);
    ASSERT_TRUE(vStood) << "the role's place before the fight is reported";
    const float fFromRole = std::hypot(asked.fPosX - vStood->x, asked.fPosZ - vStood->z);
    EXPECT_LE(fFromRole, 4.0f + 1e-4f) << "around where the role stood";
    EXPECT_GE(fFromRole, 2.0f - 1e-4f) << "beyond the automatic pick";

    ASSERT_EQ(lstBoxes.size(), 1u) << sink->Text();
    EXPECT_NEAR(lstBoxes.front().first.x, asked.fPosX, 1e-3f);
    EXPECT_NEAR(lstBoxes.front().first.z, asked.fPosZ, 1e-3f);
    EXPECT_EQ(lstBoxes.front().second, asked.nID);
    EXPECT_NE(std::find(lstTips.begin(), lstTips.end(), kNewBoxesTip), lstTips.end());
    // The chief's spot lights up where the player sees it: back on its map,
    // not on the fight map, whose effects go at the land change.
    EXPECT_EQ(strFightEffects.find("首领宝箱现身"), std::string::npos) << strFightEffects;
    EXPECT_NE(strEffects.find("首领宝箱现身:1"), std::string::npos) << "the chief's spot lights up: " << strEffects;
}

// The bandits' scene point names a cut scene to play before its fight and
// one for after its win: the fight run meets them (coming in from the
// east, away from the road's trigger that plays the first cut too), the
// first cut plays once the fight map is up, the second when the fight is
// won, and its timeline opens the result.
TEST_F(LoopbackServerTest, AMapPointsCutScenesPlayBeforeAndAfterItsFight) {
    const std::string kBefore = "CutScene_2_BanditRoad";
    const std::string kAfter = "CutScene_2_BanditWon";
    ChangedPackage cuts([&](const fs::path& csv) {
        const std::string row =
            "10,1,5001|5002,3,2,4,,0,0,101|102,2,1,3,,0,0,bgm_bamboo,青竹林的山贼,,1,5003,5000,1,0,,0,0,,"
            "0,2,0,,0,,,False,1,1,1,1,0,0,0,0,1,0,,0";
        std::string changed = row;
        changed.replace(changed.find(",,,False"), 8, "," + kBefore + "," + kAfter + ",False");
        ChangedPackage::ReplaceRow(csv / "SceneMapPoint.csv", row, changed);
    });
    content = cuts.Path();
    LoopbackWorldScript script(2, content, LoopbackWorldScript::Verdicts::UpFront);
    const std::string kBornPlace = R"("10PX":"5","12PZ":"5")";
    std::string snapshot = LoopbackWorldScript::Snapshot();
    ASSERT_NE(snapshot.find(kBornPlace), std::string::npos);
    snapshot.replace(snapshot.find(kBornPlace), kBornPlace.size(), R"("10PX":"16","12PZ":"12.5")");
    script.login.strSnapshot = snapshot;
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    std::size_t nResultAt = 0;  // where the log stood when the result showed
    onStage = [&](const std::string& stage) {
        if (stage == "fight result 1") nResultAt = sink->Text().size();
    };
    EXPECT_EQ(Run(server.Port(), true, 2400), app::kExitDone) << sink->Text();
    const std::string log = sink->Text();
    ASSERT_NE(nResultAt, 0u) << log;
    const auto fightMap = log.find("game state eFight");
    const auto before = log.find("tolvane: cut scene " + kBefore + " plays");
    const auto won = log.find("server fightex over");
    const auto after = log.find("tolvane: cut scene " + kAfter + " plays");
    ASSERT_NE(fightMap, std::string::npos) << log;
    ASSERT_NE(before, std::string::npos) << log;
    ASSERT_NE(won, std::string::npos) << log;
    ASSERT_NE(after, std::string::npos) << log;
    EXPECT_LT(fightMap, before) << "on the fight map";
    EXPECT_LT(before, won) << "before the fight's end";
    EXPECT_LT(won, after) << "once the fight is won";
    EXPECT_LT(after, nResultAt) << "the result follows the cut";
    EXPECT_EQ(std::vector<std::string>(std::find(stages.begin(), stages.end(), "fight result 1"), stages.end()),
              (std::vector<std::string>{"fight result 1", "rewards", "saved", "back in the world"}));
}

// The program decides a version-2 fight itself, when it starts: the client
// plays it to its end and finds nothing to report, and the program's
// standard output keeps to its one port line.
TEST_F(LoopbackServerTest, TheProgramDecidesAServerFightAndTheClientAgrees) {
    ServerProcess server(
        {"--port", "0", "--fight-version", "2", "--content", TOLVANE_SAMPLE_PACKAGE_DIR, "--lifetime", "120"});
    const uint16_t port = server.Port();
    ASSERT_NE(port, 0) << server.Err();
    EXPECT_EQ(RunAgainstProcess(port, true), app::kExitDone) << sink->Text();
    const auto at = std::find(stages.begin(), stages.end(), "fight started");
    ASSERT_NE(at, stages.end()) << sink->Text();
    EXPECT_EQ(std::vector<std::string>(at, stages.end()),
              (std::vector<std::string>{"fight started", "fight result 1", "rewards", "saved", "back in the world"}));
    EXPECT_EQ(sink->Text().find("VersifyFightData"), std::string::npos) << sink->Text();
    // The package carries what the run asks of it (the fight map block's
    // light map, the fights' effects, the transport point's NPC, the new
    // character's attributes), every fighter shows its statuses and the
    // platform reporters are found on the main scene object: a clean run
    // logs no error.
    EXPECT_EQ(sink->Errors(), "");
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_NE(server.Err().find("loopback: 201 start fight -> 1252 1303 1393\n"), std::string::npos) << server.Err();
    EXPECT_EQ(server.Out(), "port " + std::to_string(port) + "\n");
}

// The grown role goes the same road and fight as the new one, its switches
// on once it stands in the world.
TEST_F(LoopbackServerTest, TheProgramPlaysTheRoadAndTheFightWithTheGrownRole) {
    ServerProcess server({"--port", "0", "--fight-version", "2", "--role", "grown", "--content",
                          TOLVANE_SAMPLE_PACKAGE_DIR, "--lifetime", "120"});
    const uint16_t port = server.Port();
    ASSERT_NE(port, 0) << server.Err();
    EXPECT_EQ(RunAgainstProcess(port, true), app::kExitDone) << sink->Text();
    const auto at = std::find(stages.begin(), stages.end(), "fight started");
    ASSERT_NE(at, stages.end()) << sink->Text();
    EXPECT_EQ(std::vector<std::string>(at, stages.end()),
              (std::vector<std::string>{"fight started", "fight result 1", "rewards", "saved", "back in the world"}));
    EXPECT_EQ(sink->Errors(), "");
    EXPECT_EQ(server.Stop(SIGTERM), 0);
    EXPECT_NE(server.Err().find("fight version 2, grown role"), std::string::npos) << server.Err();
    EXPECT_NE(server.Err().find("loopback: 44 map loaded -> 1077 1014\n"), std::string::npos)
        << "the switches follow the first map loaded\n"
        << server.Err();
    EXPECT_EQ(server.Out(), "port " + std::to_string(port) + "\n");
}

TEST_F(LoopbackServerTest, TheProgramRefusesARoleItDoesNotKnow) {
    ServerProcess server({"--port", "0", "--role", "veteran"});
    EXPECT_EQ(server.Wait(), 2);
    EXPECT_NE(server.Err().find("--role"), std::string::npos) << server.Err();
    EXPECT_EQ(server.Out(), "");
}

// The grown role is read from the package: a changed package changes it.
TEST(LoopbackWorldScript, TheGrownRoleIsReadFromThePackagesRows) {
    struct Grown {
        int32_t nMainLevel = 0;
        std::vector<int32_t> lstRows;  // the roster's hero rows
        std::set<int32_t> setBag;      // the item rows in the bag
        std::set<int32_t> setStored;   // in the warehouse
        size_t nTricks = 0;
        size_t nFates = 0;
    };
    const auto grow = [](const fs::path& content) {
        std::string why;
        const auto json = LoopbackWorldScript::GrownSnapshot(content, LoopbackWorldScript::kCityMap, why);
        Grown grown;
        SCharInfo info;
        EXPECT_TRUE(json && info.InitJson(*json)) << why;
        if (!json || !info.InitJson(*json)) return grown;
        EXPECT_EQ(info.baseinfo->cCharAttr.nAttr[4], LoopbackWorldScript::kCityMap);
        for (const S_Hero& unit : info.heroinfo->lstHero) {
            if (unit.bMainRole) grown.nMainLevel = unit.ustLevel;
            grown.lstRows.push_back(unit.nID);
        }
        for (const auto& stack : info.iteminfo->cItemBag.dicPackItem) grown.setBag.insert(stack.Value.ustItemID);
        for (const auto& stack : info.iteminfo->cSpoilBag.dicPackItem) grown.setStored.insert(stack.Value.ustItemID);
        grown.nTricks = info.iteminfo->cSkillSecretBag.dicPackItem.Count();
        grown.nFates = info.iteminfo->cFateBag.dicPackItem.Count();
        return grown;
    };
    const Grown sample = grow(TOLVANE_SAMPLE_PACKAGE_DIR);
    // Quality 3, the sample's top, lets a unit reach level 50: past the
    // meridians' (10), the cauldron's (10) and the hero states' (40) gates.
    EXPECT_EQ(sample.nMainLevel, 50);
    // The main unit, every other hero twice, then the units the hero
    // states ask to be given up.
    EXPECT_EQ(sample.lstRows, (std::vector<int32_t>{1, 2, 2, 6, 6, 2, 2, 2}));
    for (const int32_t nItem : {101, 102, 103, 104}) {
        EXPECT_TRUE(sample.setBag.contains(nItem)) << nItem;
        EXPECT_TRUE(sample.setStored.contains(nItem)) << nItem;
    }
    EXPECT_EQ(sample.nTricks, 5u);
    EXPECT_EQ(sample.nFates, 6u);

    ChangedPackage changed([](const fs::path& csv) {
        ChangedPackage::ReplaceRow(csv / "Quality.csv", "3,250,50,", "3,250,45,");
        ChangedPackage::AddRows(csv / "Item.csv",
                                "105,乌金,Black gold,1*100,Material|材料,材料,,,,,,,0,,,icon_iron,False,0,0,0,0,0,,0,"
                                "0,,0,0,True,0,,,,0,0,,0,0,0,99,0,0,,0,0,False,0,0,False\n");
    });
    const Grown other = grow(changed.Path());
    EXPECT_EQ(other.nMainLevel, 45);
    EXPECT_TRUE(other.setBag.contains(105));
    EXPECT_TRUE(other.setStored.contains(105));
}

}  // namespace
}  // namespace tolvane::test
