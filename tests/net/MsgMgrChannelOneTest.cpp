/*
 * Covers channel 1, whose messages go to an auxiliary server and are dropped while no address for
 * it is set. InsertMsg puts them in m_lstCheckMsg, and a routine of the MsgMgrInstance helper,
 * driven here by RoutineScheduler ticks, connects and sends. The fixture replaces clock and
 * network plug-in with fakes, and Run() moves time forward. The address is process-wide static
 * state, so the fixture resets the process before and after each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/UnManagedHelper.h"
#include "net/CNetworkDLL.h"
#include "net/IntptrToObject.h"
#include "net/MsgMgrInstance.h"
#include "platform/Clock.h"
#include "platform/ProcessState.h"
#include "platform/Routine.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeNetPlugin.h"

namespace tolvane {
namespace {

// The step report the alternate content mode sends on channel 1.
class StepReport : public MsgBase {
public:
    using MsgBase::Init;
    void Init(int32_t length) override { InitMsgHeader(1632, length); }
};

std::shared_ptr<MsgBase> MakeStepReport() {
    auto m = std::make_shared<StepReport>();
    m->Init(0);
    return m;
}

class MsgMgrChannelOneTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::ResetProcessState();
        clock = std::make_shared<platform::ManualClock>();
        clock->Set(100.0);
        UnManagedHelper::SetSteadyClock(clock);
        plugin = std::make_shared<test::FakeNetPlugin>();
        // With connecting refused, an accepted message stays in the queue and the dialling
        // repeats, which makes both observable.
        plugin->connectSucceeds = false;
        CNetworkDLL::SetPlugin(plugin);
        platform::RoutineScheduler::GetInstance().Tick(now);
        // Called after the fakes are installed and the scheduler has its starting time, so that
        // whatever the instance starts runs on them.
        MsgMgrInstance::GetInstance();
    }
    void TearDown() override {
        CNetworkDLL::SetPlugin(nullptr);
        UnManagedHelper::SetSteadyClock(nullptr);
        platform::ResetProcessState();
    }

    // Runs the helper's routine for `seconds` in frames of 50 ms.
    void Run(double seconds) {
        // The scheduler's time and the steady clock are separate and are advanced by the same
        // step. Moving just one would let the routine run without its time limits expiring, or the
        // reverse.
        for (double t = 0; t < seconds; t += 0.05) {
            now += 0.05;
            clock->Advance(0.05);
            platform::RoutineScheduler::GetInstance().Tick(now);
        }
    }

    double now = 0.0;
    std::shared_ptr<platform::ManualClock> clock;
    std::shared_ptr<test::FakeNetPlugin> plugin;
};

TEST_F(MsgMgrChannelOneTest, WithoutAnAddressMessagesAreDroppedWithOneLineAndNothingConnects) {
    ASSERT_FALSE(MsgMgrInstance::HasAutoServer());  // a deployment sets it; the default has none
    test::CapturedLog log;
    // Twenty messages over ten simulated seconds have to share a single log line, so the notice is
    // not repeated per message or per pump.
    for (int i = 0; i < 20; ++i) {
        MsgMgrInstance::GetInstance().InsertMsg(MakeStepReport(), false, 1);
        Run(0.5);
    }
    EXPECT_TRUE(plugin->connects.empty());
    EXPECT_TRUE(MsgMgrInstance::GetInstance().m_lstCheckMsg.empty());
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_EQ(log.Texts()[0], "MsgMgr: no auxiliary server address is set; channel 1 messages are dropped");

    // Channel 0 is not affected.
    MsgMgrInstance::GetInstance().InsertMsg(MakeStepReport(), false, 0);
    EXPECT_EQ(MsgMgrInstance::GetInstance().m_lstMsg.size(), 1u);
}

TEST_F(MsgMgrChannelOneTest, EitherAddressTurnsChannelOneOn) {
    // The host name stays unset; the IP alone is enough to let messages through, and it is dialled
    // as the back address.
    MsgMgrInstance::s_strAutoServerIP = "10.0.0.9";
    MsgMgrInstance::GetInstance().InsertMsg(MakeStepReport(), false, 1);
    Run(0.2);
    ASSERT_FALSE(plugin->connects.empty());
    EXPECT_EQ(plugin->connects[0].backAddress, "10.0.0.9");
    EXPECT_EQ(plugin->connects[0].channel, 1);

    // Taken away again: what waits is dropped and the retries stop.
    MsgMgrInstance::ResetAutoServer();
    // Counted after the address is gone. Two seconds span several channel 1 retries, so an
    // unchanged count means that the retries have ended.
    const size_t attempts = plugin->connects.size();
    Run(2.0);
    EXPECT_EQ(plugin->connects.size(), attempts);
    EXPECT_TRUE(MsgMgrInstance::GetInstance().m_lstCheckMsg.empty());
}

}  // namespace
}  // namespace tolvane
