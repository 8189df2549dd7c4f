/*
 * Checks that each log level obeys its own switch and that null text is dropped. Each case sets
 * the three switches, sends one message per level and compares the captured texts in order.
 */
#include "core/DebugCustom.h"

#include <gtest/gtest.h>

#include "testsupport/CapturedLog.h"

namespace tolvane {
namespace {

using platform::LogLevel;

TEST(DebugCustom, EachLevelPassesItsOwnSwitch) {
    struct Case {
        bool log, warn, error;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {true, true, true, {"m", "w", "e"}},
        {true, false, true, {"m", "e"}},
        {false, true, false, {"w"}},
        {false, false, false, {}},
    };
    for (const Case& c : cases) {
        test::CapturedLog log;
        DebugCustom::EnableLog = c.log;
        DebugCustom::EnableLogWarn = c.warn;
        DebugCustom::EnableLogError = c.error;
        DebugCustom::Log("m");
        DebugCustom::LogWarning("w");
        DebugCustom::LogError(std::string("e"));
        // A typed null, so that the pointer overload is chosen. In the first case all switches are
        // on, so only the null check can keep these two calls out of the log.
        const char* none = nullptr;
        DebugCustom::Log(none);
        DebugCustom::LogError(none);
        EXPECT_EQ(log.Texts(), c.expected);
    }
    // The switches are static and the last case left them off; the warning below needs its own on
    // again.
    DebugCustom::EnableLog = DebugCustom::EnableLogWarn = DebugCustom::EnableLogError = true;

    test::CapturedLog log;
    DebugCustom::LogWarning("careful");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, LogLevel::Warning);
    EXPECT_EQ(log.Lines()[0].text, "careful");
}

}  // namespace
}  // namespace tolvane
