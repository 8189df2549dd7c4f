/*
 * Drives the message manager one frame at a time against a fake clock and a fake network plug-in.
 * Requests enter through InsertMsg and wait in MsgMgrInstance, in m_lstMsg for channel 0 and
 * m_lstCheckMsg for channel 1. For channel 0, SingletonBeforeUpdate connects, sends, pings and
 * repeats logins; channel 1 is pumped by a scheduler routine. Time stands still unless a test
 * advances it, so some effects need an extra tick at the same instant. Queues, cache, hooks and
 * flags are process-wide, so the fixture resets them around each test.
 */
#include "net/MsgMgr.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/CommonDefine.h"
#include "core/GlobleConfig.h"
#include "core/UnManagedHelper.h"
#include "net/CacheMsg.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/Clock.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeClock.h"
#include "testsupport/FakeNetPlugin.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/TestRecords.h"

namespace tolvane {
namespace {

// A JSON request of any code: "1ID" from nValue.
template <int16_t Code>
class Req : public MsgJason {
public:
    int32_t nValue = 0;
    std::optional<std::string> strJ1;

    using MsgJason::Init;
    // The using declaration keeps the base's cursor-reading Init visible, which this override
    // would otherwise hide. InsertMsg later looks at the code stamped here.
    void Init(int32_t length) override { InitMsgHeader(Code, length); }
    // Must run before WriteMembers, which writes strJ1 and not nValue. A value of 1 ends up as
    // {"1ID":"1"}.
    void WriteJson() override { strJ1 = JasonMsgProcess::WriteJasonParse(nValue); }
    void WriteMembers(platform::JsonWriter& w) const override { test::WriteText(w, "1ID", strJ1); }
};

// The ping as the factory makes it: a 4-byte binary body.
class Ping : public MsgBase {
public:
    uint32_t dwTime = 7;
    using MsgBase::Init;
    void Init(int32_t length) override { InitMsgHeader(4, length); }
    bool Write(NativeCursor& p) override {
        if (!MsgBase::Write(p)) return false;
        IntptrToObject::SetUInt(p, dwTime);
        return p.ok;
    }
};

// Init(0) stamps the code and leaves the length open; it is worked out from the body when the
// message is sent.
template <int16_t Code>
std::shared_ptr<Req<Code>> Make(int32_t value = 0) {
    auto m = std::make_shared<Req<Code>>();
    m->Init(0);
    m->nValue = value;
    return m;
}

class MsgMgrTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        clock = std::make_shared<test::FakeClock>();
        clock->Set(100.0);
        UnManagedHelper::SetSteadyClock(clock);
        plugin = std::make_shared<test::FakeNetPlugin>();
        CNetworkDLL::SetPlugin(plugin);
        // The manager obtains its ping from this hook. Other codes yield null, which does not
        // matter to the requests here because the tests build those themselves.
        NetworkHooks::Get().GetMsgByType = [](int32_t code) -> std::unique_ptr<MsgBase> {
            if (code == 4) return std::make_unique<Ping>();
            return nullptr;
        };
        // Reads the fixture's member at call time, so a test can switch servers by changing
        // `server`. Like the login hook, it holds `this` and is valid only while the fixture
        // lives.
        NetworkHooks::Get().GetSelectServerInfo = [this] { return server; };
        // Records when a login is requested, in steady milliseconds, so that tests can count
        // logins and measure the gaps between them.
        NetworkHooks::Get().ReqLogin = [this](bool relogin, bool reconnect) {
            EXPECT_FALSE(relogin);
            EXPECT_TRUE(reconnect);
            logins.push_back(UnManagedHelper::SteadyTimeMs());
        };
        MsgMgr::GetInstance();
    }
    void TearDown() override { test::ResetProcessState(); }

    void Tick(double seconds = 0.0) {
        // The clock moves before the frame runs, so the frame sees the new time. Tick() without an
        // argument runs another frame at the same instant. The update arguments are 0: the timing
        // under test comes from the steady clock.
        clock->Advance(seconds);
        MsgMgr::GetInstance().SingletonBeforeUpdate(0.0f, 0.0f);
    }

    // Connects channel 0 by queueing a request and lets it go.
    void ConnectWith(std::shared_ptr<MsgBase> first) {
        MsgMgr::InsertMsg(std::move(first), 0, true);
        Tick();  // connects, then sends the first message
        // A failed ASSERT leaves this helper but not the test that called it; the test then goes
        // on without a connection.
        ASSERT_TRUE(plugin->connected[0]);
    }

    MsgMgrInstance& Queue() { return MsgMgrInstance::GetInstance(); }

    std::shared_ptr<test::FakeClock> clock;
    std::shared_ptr<test::FakeNetPlugin> plugin;
    // The id is followed by three address and port pairs: the main one, the fallback, and the one
    // dialled in the alternate content mode.
    std::optional<ServerEntry> server = ServerEntry{7, "10.0.0.1", 9000, "10.0.0.2", 9001, "10.0.0.3", 9002};
    std::vector<int64_t> logins;
};

TEST_F(MsgMgrTest, NothingIsConnectedUntilSomethingIsQueued) {
    // Steps of 11 s exceed the ten-second retry interval, so the empty queue is what holds the
    // connection back.
    for (int i = 0; i < 5; ++i) Tick(11.0);
    EXPECT_TRUE(plugin->connects.empty());
    MsgMgr::InsertMsg(Make<59>(), 0, true);
    Tick();
    ASSERT_EQ(plugin->connects.size(), 1u);
    EXPECT_EQ(plugin->connects[0].address, "10.0.0.1");
    EXPECT_EQ(plugin->connects[0].port, 9000);
    EXPECT_EQ(plugin->connects[0].backAddress, "10.0.0.2");
    EXPECT_EQ(plugin->connects[0].backPort, 9001);
    EXPECT_EQ(plugin->connects[0].channel, 0);
    EXPECT_EQ(MsgMgr::GetInstance().LastConnectServerID, 7);
}

TEST_F(MsgMgrTest, TheAlternateContentModeDialsItsOwnAddressTwice) {
    // Set before the tick because the address is chosen when dialling. One attempt is made, with
    // the same address and port in both places.
    CommonDefine::m_bComCore = true;
    MsgMgr::InsertMsg(Make<59>(), 0, true);
    Tick();
    ASSERT_EQ(plugin->connects.size(), 1u);
    EXPECT_EQ(plugin->connects[0].address, "10.0.0.3");
    EXPECT_EQ(plugin->connects[0].backAddress, "10.0.0.3");
    EXPECT_EQ(plugin->connects[0].port, 9002);
    EXPECT_EQ(plugin->connects[0].backPort, 9002);
}

TEST_F(MsgMgrTest, AFailedConnectionIsRetriedEveryTenSecondsWhileRequestsWait) {
    plugin->connectSucceeds = false;
    MsgMgr::InsertMsg(Make<59>(), 0, true);
    Tick();
    EXPECT_EQ(plugin->connects.size(), 1u);
    // One millisecond short of the interval. The second tick at the same instant rules out an
    // attempt that was merely put off by a frame.
    Tick(9.999);
    Tick();
    EXPECT_EQ(plugin->connects.size(), 1u);
    Tick(0.001);  // 10 s: allowed again ...
    EXPECT_EQ(plugin->connects.size(), 1u);
    Tick();  // ... and the attempt follows on the next tick
    EXPECT_EQ(plugin->connects.size(), 2u);
}

TEST_F(MsgMgrTest, AtMostOneChannelZeroMessageLeavesPerFrame) {
    ConnectWith(Make<5>(1));
    // Value 1 left during the connecting tick, so these three and one ping make up the rest: 1 + 3
    // + 1 = 5 frames in the end.
    for (int v = 2; v <= 4; ++v) MsgMgr::InsertMsg(Make<5>(v), 0, true);
    std::vector<std::size_t> sentAfterTick;
    for (int i = 0; i < 4; ++i) {
        // Four frames cover 64 ms, far below the ping interval, so no second ping can disturb the
        // count.
        Tick(0.016);
        sentAfterTick.push_back(plugin->sent[0].size());
    }
    // The first tick also queued a ping; 1 was sent while connecting.
    EXPECT_EQ(sentAfterTick, (std::vector<std::size_t>{2, 3, 4, 5}));
    std::vector<std::string> bodies;
    for (const auto& f : plugin->sent[0])
        if (f.code == 5) bodies.emplace_back(f.BodyText());
    // Filtering out the ping leaves the requests in the order they were queued.
    EXPECT_EQ(bodies,
              (std::vector<std::string>{R"({"1ID":"1"})", R"({"1ID":"2"})", R"({"1ID":"3"})", R"({"1ID":"4"})"}));
    // The body {"1ID":"1"} has 11 bytes; the recorded length includes the header.
    EXPECT_EQ(plugin->sent[0][0].length, 17 + 11);
}

TEST_F(MsgMgrTest, PingsAreAtLeastTenSecondsApart) {
    ConnectWith(Make<5>());
    std::vector<int64_t> pingTimes;
    for (int i = 0; i < 250; ++i) {
        Tick(0.1);
        // A ping is caught while it sits at the end of the queue between two frames. One that
        // leaves within the same tick would not be recorded here, which is why the frames sent are
        // counted separately below.
        if (!Queue().m_lstMsg.empty() && Queue().m_lstMsg.back()->m_sMsgHead.m_stMsgType == 4)
            pingTimes.push_back(UnManagedHelper::SteadyTimeMs());
    }
    ASSERT_GE(pingTimes.size(), 2u);
    for (std::size_t i = 1; i < pingTimes.size(); ++i) EXPECT_GE(pingTimes[i] - pingTimes[i - 1], 10000);
    // The static copy and the instance's own stamp have to agree.
    EXPECT_EQ(MsgMgr::s_lPingTime, *MsgMgr::GetInstance().m_dwSendPingTime);
    // Every ping reached the plug-in as a 21-byte binary message.
    int pings = 0;
    for (const auto& f : plugin->sent[0])
        if (f.code == 4) {
            ++pings;
            EXPECT_EQ(f.length, 21);
        }
    EXPECT_EQ(pings, 3);  // at 0, 10 and 20 s after connecting (25 s ticked)
}

// A server that stops answering pings is found out: after 30 s without an
// answer the connection is closed, said in a line, and made again with a
// new login, as a reconnect request would; answered pings keep it.
TEST_F(MsgMgrTest, APingUnansweredForThirtySecondsClosesAndRemakesTheConnection) {
    ConnectWith(Make<5>());
    test::CapturedLog log;
    for (int i = 0; i < 600; ++i) {  // 60 s, every ping answered at once
        Tick(0.1);
        // Nothing else is being sent, so the last frame stays a ping and the answer is given again
        // on each following tick. The unanswered time counted below therefore starts at the last
        // of these ticks.
        if (!plugin->sent[0].empty() && plugin->sent[0].back().code == 4) MsgMgr::GetInstance().OnPingAnswer();
    }
    EXPECT_TRUE(plugin->connected[0]);
    EXPECT_FALSE(log.Contains("has not answered a ping"));

    // From now on no answer comes.
    const int64_t from = UnManagedHelper::SteadyTimeMs();
    while (plugin->connected[0] && UnManagedHelper::SteadyTimeMs() - from < 60000) Tick(0.1);
    const int64_t after = UnManagedHelper::SteadyTimeMs() - from;
    EXPECT_FALSE(plugin->connected[0]);
    // The limit is 30 s, and the silence may be noticed up to one ping interval later. With a
    // second of slack on both sides that gives 29 to 41 s.
    EXPECT_GE(after, 29000);
    EXPECT_LE(after, 41000) << "within the ping interval after the bound";
    EXPECT_TRUE(log.Contains(
        "MsgMgr: the game server has not answered a ping for 30 s; the connection is closed and made again"));
    EXPECT_TRUE(MsgMgr::GetInstance().NeedReLogin);
    // The next tick advances just 0.1 s, so a pending reconnect does not wait out the ten-second
    // retry interval.
    const std::size_t connects = plugin->connects.size();
    Tick(0.1);
    EXPECT_EQ(plugin->connects.size(), connects + 1) << "the pending reconnect dials at once";
}

TEST_F(MsgMgrTest, OnlyOnceCodesAreNotQueuedTwice) {
    // With no connection nothing leaves the queue, so its size shows what was accepted: one ping,
    // one 59 and two 5s make 4.
    plugin->connectSucceeds = false;
    MsgMgr::GetInstance().SendPingMsg(false);
    MsgMgr::GetInstance().SendPingMsg(false);
    MsgMgr::InsertMsg(Make<59>(), 0, true);
    MsgMgr::InsertMsg(Make<59>(), 0, true);
    MsgMgr::InsertMsg(Make<5>(), 0, true);
    MsgMgr::InsertMsg(Make<5>(), 0, true);  // not an only-once code
    EXPECT_EQ(Queue().m_lstMsg.size(), 4u);
    // The check looks at channel 0's queue whatever the channel.
    MsgMgrInstance::s_strAutoServerIP = "10.0.0.9";
    // Refused because a 59 is waiting in channel 0's queue, although this one is meant for channel
    // 1. The 60 has no such twin and is the single entry.
    MsgMgrInstance::GetInstance().InsertMsg(Make<59>(), true, 1);
    MsgMgrInstance::GetInstance().InsertMsg(Make<60>(), true, 1);
    EXPECT_EQ(Queue().m_lstCheckMsg.size(), 1u);
    // With the network check, no ping while channel 0 is down.
    Queue().m_lstMsg.clear();
    MsgMgr::GetInstance().SendPingMsg(true);
    EXPECT_TRUE(Queue().m_lstMsg.empty());
}

TEST_F(MsgMgrTest, ACachedRequestIsStampedAndKeptButNotQueuedTwice) {
    // The text lists the codes to be cached, separated by '|'.
    CacheMsg::GetInstance().InitServerData("42|320");
    plugin->connectSucceeds = false;
    auto first = Make<42>(1);
    auto second = Make<42>(2);
    MsgMgr::InsertMsg(first, 0, true);
    MsgMgr::InsertMsg(second, 0, true);
    EXPECT_EQ(Queue().m_lstMsg.size(), 1u);
    // Stamps start at 100 and go up by one per cached request. The second gets 101 even though it
    // is not queued.
    EXPECT_EQ(first->m_sMsgHead.uMsgServerSrc, 100);
    EXPECT_EQ(second->m_sMsgHead.uMsgServerSrc, 101);
    // The cache holds one message per code and a newer one replaces the older, while the queue
    // still has a single entry for the code.
    EXPECT_EQ(CacheMsg::GetInstance().GetCacheMsg(42), second);
    // An acknowledgement carries the negated index: -100 answers the request stamped 100. The
    // cache now holds 101, so nothing matches and the entry stays.
    CacheMsg::GetInstance().CheckPopCacheMsg(-100);  // the replaced one: nothing
    EXPECT_TRUE(CacheMsg::GetInstance().HaveCacheMsg());
    // Inserted without the cache check, a cached code is still only-once.
    MsgMgr::InsertMsg(Make<42>(3), 0, false);
    EXPECT_EQ(Queue().m_lstMsg.size(), 1u);
}

TEST_F(MsgMgrTest, WhileSendingIsHeldALoginIsRepeatedAtMostEverySixSeconds) {
    ConnectWith(Make<5>());
    MsgMgr::GetInstance().SetCanSendMsg(false);
    MsgMgr::InsertMsg(Make<6>(), 0, true);
    const std::size_t sentBefore = plugin->sent[0].size();
    // The first login goes out at once and the repeats follow at 6 s and 12 s, so 13 s contain
    // three.
    for (int i = 0; i < 130; ++i) Tick(0.1);        // 13 s
    EXPECT_EQ(plugin->sent[0].size(), sentBefore);  // queued requests wait
    ASSERT_EQ(logins.size(), 3u);
    EXPECT_EQ(logins[1] - logins[0], 6000);
    EXPECT_EQ(logins[2] - logins[1], 6000);

    MsgMgr::GetInstance().SetCanSendMsg(true);
    Tick();
    // An empty stamp means that no login is pending, so the next hold starts a fresh count instead
    // of waiting out the old one.
    EXPECT_FALSE(MsgMgr::GetInstance().m_dwSendLoginTime.has_value());
    EXPECT_EQ(logins.size(), 3u);
}

TEST_F(MsgMgrTest, TheLoginStampIsResetOnlyWhileConnectedAndSendingIsAllowed) {
    ConnectWith(Make<5>());
    MsgMgr& mgr = MsgMgr::GetInstance();
    mgr.SetNeedReConnect();
    // SetNeedReConnect asks for a new connection and for a new login. Clearing this time withdraws
    // the first, and the tick then sends just the login.
    mgr.m_lReConnectTime = 0;  // only the relogin half here
    Tick();
    ASSERT_EQ(logins.size(), 1u);
    ASSERT_TRUE(mgr.m_dwSendLoginTime.has_value());

    // Connection gone: nothing in step 5 runs, the stamp stays.
    plugin->connected[0] = false;
    mgr.SetCanSendMsg(true);
    Tick(1.0);
    EXPECT_TRUE(mgr.m_dwSendLoginTime.has_value());
    // Logged out: no repeated login, and the stamp stays too.
    plugin->connected[0] = true;
    mgr.SetLogOutLogin(true);
    mgr.SetCanSendMsg(false);
    // Ten seconds exceed the six-second repeat, so being logged out is the one thing that keeps a
    // login from going out.
    Tick(10.0);
    EXPECT_EQ(logins.size(), 1u);
    EXPECT_TRUE(mgr.m_dwSendLoginTime.has_value());
    // Connected, logged in, allowed: reset.
    mgr.SetLogOutLogin(false);
    mgr.SetCanSendMsg(true);
    Tick();
    EXPECT_FALSE(mgr.m_dwSendLoginTime.has_value());
}

TEST_F(MsgMgrTest, APendingReconnectConnectsOnceChannelZeroIsClosed) {
    ConnectWith(Make<5>());
    MsgMgr& mgr = MsgMgr::GetInstance();
    // Marks the reconnect as wanted without closing anything. While channel 0 is open the next
    // tick does not dial.
    mgr.SetNeedReConnect();
    Tick();
    EXPECT_EQ(plugin->connects.size(), 1u);  // still open
    plugin->connected[0] = false;
    Tick();
    // No time has passed since the first dial, so a pending reconnect is not bound by the
    // ten-second interval.
    EXPECT_EQ(plugin->connects.size(), 2u);
    // Zero means no reconnect is pending. It is cleared by the attempt, while NeedReLogin outlives
    // it.
    EXPECT_EQ(mgr.m_lReConnectTime, 0);
    EXPECT_TRUE(mgr.NeedReLogin);  // the login follows once connected
}

TEST_F(MsgMgrTest, ARequestWhoseSendFailedIsSentAfterReconnecting) {
    ConnectWith(Make<5>(1));
    Tick();  // the first ping goes
    // The queue is empty at this point, so the request inserted next is the one whose send fails,
    // and the log has exactly one line.
    plugin->sendFails = true;
    MsgMgr::InsertMsg(Make<5>(2), 0, true);
    test::CapturedLog log;
    Tick();
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"5 Msg Send Failed"});
    // A failed send must not remove the message: it stays at its place and the connection is
    // closed, so that a later connection can deliver it.
    ASSERT_EQ(Queue().m_lstMsg.size(), 1u);
    EXPECT_FALSE(plugin->connected[0]);

    plugin->sendFails = false;
    Tick(10.0);  // the retry interval since the last attempt has passed
    Tick();      // connects and sends
    ASSERT_TRUE(plugin->connected[0]);
    ASSERT_FALSE(plugin->sent[0].empty());
    EXPECT_EQ(plugin->sent[0].back().BodyText(), R"({"1ID":"2"})");
}

TEST_F(MsgMgrTest, AMessageThatCannotBeWrittenIsDroppedNotRetriedForever) {
    ConnectWith(Make<5>());
    Tick();
    // An ordinary request with the body {"1ID":"1"}. It waits behind the oversized one and shows
    // whether the queue moves on.
    auto huge = Make<5>();
    huge->nValue = 1;
    MsgMgr::InsertMsg(huge, 0, true);
    // A body longer than the send buffer.
    class Huge : public Req<8> {
    public:
        void WriteMembers(platform::JsonWriter& w) const override {
            w.Key("1ID");
            // 70000 characters exceed the 65535-byte send buffer, so no retry could succeed.
            w.String(std::string(70000, 'x'));
        }
    };
    auto tooLong = std::make_shared<Huge>();
    tooLong->Init(0);
    // Placed at the front, past InsertMsg, so that it is the next to be sent. If it were kept
    // after failing, the request behind it would never leave.
    Queue().m_lstMsg.push_front(tooLong);
    test::CapturedLog log;
    Tick();
    EXPECT_TRUE(log.Contains("8 Msg Write Failed"));
    Tick();
    // A write that fails costs the message but not the connection, unlike a failed send. The next
    // tick delivers the waiting request.
    EXPECT_EQ(plugin->sent[0].back().BodyText(), R"({"1ID":"1"})");
}

TEST_F(MsgMgrTest, WaitingResendsAreForgottenAtLogOutAndOnAnotherServer) {
    CacheMsg& cache = CacheMsg::GetInstance();
    cache.InitServerData("42");
    MsgMgr::InsertMsg(Make<42>(), 0, true);
    Tick();  // connects to server 7
    ASSERT_TRUE(cache.HaveCacheMsg());
    // ConnectServer compares the server's id with the last one connected to. Id 7 again keeps the
    // cached request; 8 discards it, since indexes given out for one server mean nothing to
    // another.
    MsgMgr::GetInstance().ConnectServer();  // the same server again: kept
    EXPECT_TRUE(cache.HaveCacheMsg());
    server->nServerID = 8;
    MsgMgr::GetInstance().ConnectServer();
    EXPECT_FALSE(cache.HaveCacheMsg());

    MsgMgr::InsertMsg(Make<42>(), 0, true);
    ASSERT_TRUE(cache.HaveCacheMsg());
    // Logging out empties the cache at once, without a tick.
    MsgMgr::GetInstance().SetLogOutLogin(true);
    EXPECT_FALSE(cache.HaveCacheMsg());
}

TEST_F(MsgMgrTest, ARepeatedLoginHoldsSendingFromTheConnectOn) {
    // The hook is asked while connecting, and the same frame would otherwise go on to send. The
    // hold has to be in place before that step.
    NetworkHooks::Get().IsReLogin = [] { return true; };
    MsgMgr::InsertMsg(Make<5>(), 0, true);
    Tick();
    EXPECT_FALSE(Queue().CanSendMsg);
    EXPECT_TRUE(plugin->sent[0].empty());
}

TEST_F(MsgMgrTest, TheLocalVersionAndTheNotGameFlagStopTheTick) {
    MsgMgr::InsertMsg(Make<5>(), 0, true);
    GlobleConfig::m_bLocalVersion = true;
    Tick();
    GlobleConfig::m_bLocalVersion = false;
    EXPECT_TRUE(plugin->connects.empty());
    // Either condition ends the tick before it dials, and neither touches the queue. The request
    // from the start is still there for the last tick.
    NetworkHooks::Get().IsNotGame = [] { return true; };
    Tick();
    EXPECT_TRUE(plugin->connects.empty());
    // A hook that is not set counts as "no", so the tick runs normally.
    NetworkHooks::Get().IsNotGame = nullptr;
    Tick();
    EXPECT_EQ(plugin->connects.size(), 1u);
}

TEST_F(MsgMgrTest, ChannelOneIsPumpedEveryTenthOfASecondByTheHelperRoutine) {
    MsgMgrInstance::s_strAutoServerHost = "aux.example";
    MsgMgrInstance::s_strAutoServerIP = "10.0.0.9";
    auto& scheduler = platform::RoutineScheduler::GetInstance();
    double now = 0.0;
    // Gives the scheduler its time before the helper starts, so that the routine's first wait is
    // counted from 0.
    scheduler.Tick(now);
    Queue().helper->Start();
    plugin->connectSucceeds = false;
    Queue().InsertMsg(Make<1632>(), false, 1);
    // Routine waits follow the scheduler's `now` and retry limits follow the steady clock. Both
    // have to move by the same amount.
    auto step = [&](double dt) {
        now += dt;
        clock->Advance(dt);
        scheduler.Tick(now);
    };
    step(0.05);
    EXPECT_TRUE(plugin->connects.empty());  // the routine waits 0.1 s first
    step(0.05);
    ASSERT_EQ(plugin->connects.size(), 1u);
    EXPECT_EQ(plugin->connects[0].address, "aux.example");
    EXPECT_EQ(plugin->connects[0].backAddress, "10.0.0.9");
    EXPECT_EQ(plugin->connects[0].port, 10001);
    EXPECT_EQ(plugin->connects[0].channel, 1);
    // The attempt was made at 0.1 s. The pumps at 0.2 and 0.3 s do nothing, the one at 0.4 s lifts
    // the block and the one at 0.5 s dials.
    step(0.1);
    step(0.1);
    EXPECT_EQ(plugin->connects.size(), 1u);  // 200 ms after the attempt
    step(0.1);                               // 300 ms: allowed again
    step(0.1);                               // the attempt
    EXPECT_EQ(plugin->connects.size(), 2u);

    // The first message was never sent and still waits, so with this second one two pumps deliver
    // two frames.
    plugin->connected[1] = true;
    Queue().InsertMsg(Make<1632>(), false, 1);
    step(0.1);
    step(0.1);
    EXPECT_EQ(plugin->sent[1].size(), 2u);  // one per pump
    EXPECT_TRUE(Queue().m_lstCheckMsg.empty());
}

TEST(ParseVersion, WeighsTheParsedPartsFromTheLast) {
    struct Case {
        const char* text;
        int32_t expected;
    };
    // Parts that are empty or not numbers are skipped. The rest are weighted 1, 10, 100 from the
    // last, and the first one left has 4 added: "1.2.3" gives (1 + 4) * 100 + 2 * 10 + 3 = 523,
    // "1.x.3" gives 5 * 10 + 3 = 53 and "7" gives 7 + 4 = 11. With no number at all the result is
    // -1. Blanks around a part are accepted, so " 3 .4" gives 74.
    for (const Case& c : {Case{"1.2.3", 523}, Case{"2.0.10", 610}, Case{"1.x.3", 53}, Case{"abc", -1}, Case{"7", 11},
                          Case{"", -1}, Case{"1..2", 52}, Case{" 3 .4", 74}})
        EXPECT_EQ(MsgMgrInstance::ParseVersion(c.text), c.expected) << c.text;
}

}  // namespace
}  // namespace tolvane
