/*
 * Writes one line per level through a StderrLogSink and compares the captured stderr with the text
 * expected for each minimum level.
 */
#include "platform/LogSink.h"

#include <gtest/gtest.h>

namespace tolvane::platform {
namespace {

TEST(StderrLogSink, WritesTheLevelsFromItsMinimumUp) {
    struct Case {
        LogLevel min;
        std::string expected;
    };
    const Case cases[] = {
        {LogLevel::Message, "m\n[warn] w\n[error] e\n"},
        {LogLevel::Warning, "[warn] w\n[error] e\n"},
        {LogLevel::Error, "[error] e\n"},
    };
    for (const auto& c : cases) {
        StderrLogSink sink(c.min);
        // The capture spans one sink's three writes and is closed by the read below, so no text
        // carries into the next case.
        testing::internal::CaptureStderr();
        sink.Write(LogLevel::Message, "m");
        sink.Write(LogLevel::Warning, "w");
        sink.Write(LogLevel::Error, "e");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), c.expected);
    }
}

}  // namespace
}  // namespace tolvane::platform
