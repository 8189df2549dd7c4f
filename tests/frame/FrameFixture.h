/*
 * Gives the frame's tests a common base that resets process-wide settings, the routine scheduler
 * and the clock before and after each test, and swaps the network plug-in for one that opens no
 * connection. A separate helper writes the update calls it receives into a text list, so a test
 * can compare their order and times. A derived fixture that overrides set-up or tear-down has to
 * call the base version too, or state leaks between tests.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/CGlobalVariables.h"
#include "core/CVrelGlobalCfg.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Singleton.h"
#include "net/CNetworkDLL.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "platform/Routine.h"
#include "platform/Time.h"
#include "testsupport/CapturedLog.h"

namespace tolvane::test {

// Every test of the frame starts and ends with a clean process, the engine
// clock at 0 and the network plug-in replaced by a recorder.
class FrameFixture : public ::testing::Test {
protected:
    // Counts the plug-in calls the frame makes; nothing reaches a socket.
    class RecordingPlugin final : public INetPlugin {
    public:
        int32_t SocketInit() override {
            ++socketInits;
            return 1;
        }
        // Together these answers describe a channel that never opens: not connected, closed, and
        // nothing sent or received. The receive buffer is left untouched.
        int32_t ConnectEx(const char*, int32_t, const char*, int32_t, int32_t) override { return 0; }
        int32_t IsConnected(int32_t) override { return 0; }
        int32_t IsClosed(int32_t) override { return 1; }
        int32_t Close(int32_t channel) override {
            closed.push_back(channel);
            return 1;
        }
        int32_t SendMsg(const uint8_t*, int32_t, int32_t) override { return 0; }
        int32_t RecvMsg(uint8_t*, int32_t) override { return 0; }

        int socketInits = 0;
        std::vector<int32_t> closed;
    };

    void SetUp() override {
        ResetAll();
        plugin = std::make_shared<RecordingPlugin>();
        CNetworkDLL::SetPlugin(plugin);
    }
    void TearDown() override {
        // Runs while the recorder is still installed, so a plug-in call made during the reset
        // lands there.
        ResetAll();
        CNetworkDLL::SetPlugin(nullptr);
    }
    static void ResetAll() {
        platform::ResetProcessState();
        // These settings do not register with the process reset yet.
        GlobleConfig::ResetToDefaults();
        CommonDefine::ResetToDefaults();
        CVrelGlobalCfg::ResetToDefaults();
        CGlobalVariables::ResetToDefaults();
        DebugCustom::EnableLog = true;
        DebugCustom::EnableLogWarn = true;
        DebugCustom::EnableLogError = true;
        NetworkUtility::Reset();
        platform::RoutineScheduler::ResetInstance();
        platform::Time::ResetInstance();
    }

    std::shared_ptr<RecordingPlugin> plugin;
    CapturedLog log;
};

// Records each tick it receives as "<name> <tick> <current> <elapsed>".
class RecordingSingleton : public Singleton {
public:
    // The list is not owned: null turns recording off, otherwise it has to outlive this object.
    RecordingSingleton(std::string name, std::vector<std::string>* calls)
        : Singleton(true), m_name(std::move(name)), m_calls(calls) {}

    void SingletonBeforeUpdate(float fTime, float fDTime) override { Record("before", fTime, fDTime); }
    void SingletonUpdate(float fTime, float fDTime) override { Record("update", fTime, fDTime); }
    void SingletonAfterUpdate(float fTime, float fDTime) override { Record("after", fTime, fDTime); }

private:
    // With the name "A", time 0.5 and step 0.125, the first tick adds "A before 0.5 0.125".
    void Record(const char* tick, float fTime, float fDTime) {
        if (m_calls) m_calls->push_back(m_name + " " + tick + " " + Num(fTime) + " " + Num(fDTime));
    }
    // %g keeps six significant digits and drops trailing zeros, so 1.0f becomes "1" and 0.1f
    // becomes "0.1" although it is not exact in binary.
    static std::string Num(float v) {
        char text[32];
        std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
        return text;
    }

    std::string m_name;
    std::vector<std::string>* m_calls;
};

}  // namespace tolvane::test
