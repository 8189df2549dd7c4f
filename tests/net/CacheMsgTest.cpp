/*
 * Checks the cache that resends unanswered requests, and the byte scrambling of EncryptNet. A code
 * list from the server decides which requests are cached; a cached request is stamped with an
 * index in uMsgServerSrc and waits under its message code until an answer with the negated index
 * removes it. Meanwhile UpdateTime adds up elapsed time and puts the waiting requests into the
 * MsgMgr queue once the measured interval is reached. Cache, queue and hooks are process-wide, so
 * the state is reset around the tests.
 */
#include "net/CacheMsg.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "core/UnManagedHelper.h"
#include "net/EncryptNet.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeClock.h"
#include "testsupport/FakeNetPlugin.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

// A message whose header carries Code. Overriding one Init hides other base overloads of that
// name, so the using line brings them back into view.
template <int16_t Code>
class Req : public MsgJason {
public:
    using MsgJason::Init;
    void Init(int32_t length) override { InitMsgHeader(Code, length); }
};

// Init has to run before the message is cached, because it writes the code that the request is
// filed under.
template <int16_t Code>
std::shared_ptr<Req<Code>> Make() {
    auto m = std::make_shared<Req<Code>>();
    m->Init(0);
    return m;
}

// The cache is a singleton that outlives a test, so state is reset before, in case an earlier test
// left something, and after, for the tests that follow. Moving the fake clock moves the time that
// InitDelayTime measures against.
class CacheMsgTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        clock = std::make_shared<test::FakeClock>();
        UnManagedHelper::SetSteadyClock(clock);
    }
    CacheMsg& Cache() { return CacheMsg::GetInstance(); }
    void TearDown() override { test::ResetProcessState(); }
    std::shared_ptr<test::FakeClock> clock;
};

TEST_F(CacheMsgTest, TheResendIndexRunsFrom100To30000AndWraps) {
    Cache().InitServerData("42");
    std::shared_ptr<MsgBase> m;
    // 100 to 30000 inclusive is 29,901 values, so the last turn of this loop gets the top index.
    // Every push has code 42, so each takes the place of the one before.
    for (int i = 1; i <= 29901; ++i) {
        m = Make<42>();
        Cache().PushCacheMsg(m);
    }
    EXPECT_EQ(m->m_sMsgHead.uMsgServerSrc, 30000);
    auto wrapped = Make<42>();
    Cache().PushCacheMsg(wrapped);  // the 29,902nd
    EXPECT_EQ(wrapped->m_sMsgHead.uMsgServerSrc, 100);
    EXPECT_EQ(Cache().m_dicCacheMsg.Count(), 1);  // one waiting request per code
}

TEST_F(CacheMsgTest, AnAcknowledgementRemovesTheRequestWithThatIndex) {
    Cache().InitServerData("42|43");
    // Setting the next index by hand gives the first request 150 and the second 151.
    Cache().m_nCacheMsgIndex = 150;
    auto a = Make<42>();
    auto b = Make<43>();
    Cache().CheckPushCacheMsg(a);
    Cache().CheckPushCacheMsg(b);
    Cache().CheckPushCacheMsg(Make<44>());  // not cached
    EXPECT_EQ(Cache().m_dicCacheMsg.Count(), 2);
    Cache().m_fLastSendTime = 2.0f;
    // None of these may remove a request: -99 lies below the index range, 0 is no index, 150 has
    // the wrong sign, and -1151 negates to an index that no waiting request has.
    for (const int32_t ignored : {-99, 0, 150, -151 - 1000}) Cache().CheckPopCacheMsg(ignored);
    EXPECT_EQ(Cache().m_dicCacheMsg.Count(), 2);
    EXPECT_FLOAT_EQ(Cache().m_fLastSendTime, 2.0f);
    Cache().CheckPopCacheMsg(-150);
    EXPECT_EQ(Cache().GetCacheMsg(42), nullptr);
    EXPECT_EQ(Cache().GetCacheMsg(43), b);
    EXPECT_FLOAT_EQ(Cache().m_fLastSendTime, 0.0f);
}

TEST_F(CacheMsgTest, TheResendIntervalIsTheFirstRoundTripPlusThreeSeconds) {
    clock->Set(10.4);
    // The argument is in milliseconds, the clock in seconds: 10.4 - 10.0 = 0.4, plus 3 gives 3.4.
    Cache().InitDelayTime(10000);
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 3.4f);
    clock->Set(20.0);
    Cache().InitDelayTime(18000);  // later answers leave it
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 3.4f);
    Cache().m_fDelayTime = 6.0f;  // above 5 s it is measured again
    // Now 20 - 19.5 + 3 = 3.5 replaces the 6.
    Cache().InitDelayTime(19500);
    EXPECT_FLOAT_EQ(Cache().m_fDelayTime, 3.5f);
}

TEST_F(CacheMsgTest, TheServersListSkipsBadAndRepeatedCodesAndKeepsTheRest) {
    test::CapturedLog log;
    // Splitting at each bar gives six pieces, with a blank one between the double bars and another
    // after the last bar. A rejected piece is logged and does not stop the reading, so 320 still
    // gets in.
    Cache().InitServerData("42|x|42||320|");
    EXPECT_TRUE(Cache().IsCacheMsg(42));
    EXPECT_TRUE(Cache().IsCacheMsg(320));
    EXPECT_EQ(Cache().m_lstNeedCacheMsg.Count(), 2);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{
                  "CacheMsg InitServerData: not a code: \"x\"", "CacheMsg InitServerData: code listed twice: 42",
                  "CacheMsg InitServerData: not a code: \"\"", "CacheMsg InitServerData: not a code: \"\""}));
    Cache().InitServerData("");
    EXPECT_FALSE(Cache().IsCacheMsg(42));
    EXPECT_EQ(Cache().m_lstNeedCacheMsg.Count(), 0);
}

TEST_F(CacheMsgTest, ThePumpResendsWaitingRequestsEachIntervalOnlyInTheGame) {
    auto plugin = std::make_shared<test::FakeNetPlugin>();
    CNetworkDLL::SetPlugin(plugin);
    bool mainRole = true;
    bool dataLoaded = true;
    // The lambdas capture the locals by reference, so flipping a flag later changes what the pump
    // sees without installing the hook again.
    NetworkHooks::Get().HasMainRole = [&] { return mainRole; };
    NetworkHooks::Get().IsDataLoaded = [&] { return dataLoaded; };
    plugin->connected[0] = true;
    Cache().InitServerData("42|43");
    Cache().PushCacheMsg(Make<42>());
    Cache().PushCacheMsg(Make<43>());
    auto& queue = MsgMgrInstance::GetInstance().m_lstMsg;

    Cache().UpdateTime(10.0f);  // no interval measured yet
    EXPECT_TRUE(queue.empty());
    Cache().m_fDelayTime = 3.4f;
    // Time adds up over calls: 3.0 is short of 3.4, and the next 0.4 reaches it. The 10 seconds
    // from before an interval was set do not count, or this call would already send.
    Cache().UpdateTime(3.0f);
    EXPECT_TRUE(queue.empty());
    Cache().UpdateTime(0.4f);
    ASSERT_EQ(queue.size(), 2u);
    EXPECT_EQ(queue[0]->m_sMsgHead.m_stMsgType, 42);
    EXPECT_EQ(queue[0]->m_sMsgHead.uMsgServerSrc, 100);  // not stamped again
    Cache().UpdateTime(3.4f);
    EXPECT_EQ(queue.size(), 2u);  // already waiting: not queued twice

    // The queue is emptied so that a message found below can only come from the pump. Each step
    // takes away one condition while 10 seconds pass, well over the interval, so that condition
    // alone holds the requests back.
    queue.clear();
    for (auto* flag : {&mainRole, &dataLoaded}) {
        *flag = false;
        Cache().UpdateTime(10.0f);
        EXPECT_TRUE(queue.empty());
        *flag = true;
    }
    plugin->connected[0] = false;
    Cache().UpdateTime(10.0f);
    EXPECT_TRUE(queue.empty());
    plugin->connected[0] = true;
    MsgMgrInstance::GetInstance().CanSendMsg = false;
    Cache().UpdateTime(10.0f);
    EXPECT_TRUE(queue.empty());
}

TEST(EncryptNet, ScramblesWithAFreshKeyAndUnscramblesBack) {
    // The seeded source makes the keys repeatable. This test does not use the fixture, so it
    // resets the process state itself at the end.
    platform::SetRandomSource(std::make_shared<platform::SeededRandomSource>(5));
    std::vector<uint8_t> bytes(32);
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<uint8_t>(i);
    const std::vector<uint8_t> original = bytes;
    ASSERT_TRUE(EncryptNet::Encode(bytes, 0, 32));
    const uint16_t key = EncryptNet::LastKey();
    EXPECT_GE(key, 74);
    EXPECT_LT(key, 65074);
    // The key travels inside the data at bytes 2 and 3, low byte first, so Decode needs no key
    // argument. The original values of those bytes are overwritten, which is why the later
    // comparison starts at byte 4.
    EXPECT_EQ(bytes[2] | bytes[3] << 8, key);
    // Both key bytes fold into one mask: a key of 0x1234 would give 0x34 ^ 0x12 = 0x26. Applying
    // the same XOR again restores the byte.
    const uint8_t mask = static_cast<uint8_t>((key & 0xFF) ^ (key >> 8));
    for (std::size_t i = 4; i < 32; ++i) EXPECT_EQ(bytes[i], original[i] ^ mask);
    ASSERT_TRUE(EncryptNet::Decode(bytes, 32));
    EXPECT_TRUE(std::equal(bytes.begin() + 4, bytes.end(), original.begin() + 4));
    ASSERT_TRUE(EncryptNet::Encode(bytes, 0, 32));
    EXPECT_NE(EncryptNet::LastKey(), key);  // never the same key twice running

    test::CapturedLog log;
    EXPECT_FALSE(EncryptNet::Encode(bytes, 0, 9));
    EXPECT_FALSE(EncryptNet::Encode(bytes, 20, 20));  // would leave the array
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{"*************** wStart=0,wCount=9", "*************** wStart=20,wCount=20"}));
    EXPECT_FALSE(EncryptNet::Decode(bytes, 0));
    // Three bytes are too few to hold a key that ends at byte 3.
    EXPECT_FALSE(EncryptNet::Decode(std::span<uint8_t>(bytes.data(), 3), 3));
    test::ResetProcessState();
}

}  // namespace
}  // namespace tolvane
