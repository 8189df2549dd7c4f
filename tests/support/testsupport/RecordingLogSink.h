#pragma once

#include <mutex>
#include <string>
#include <string_view>

#include "platform/LogSink.h"

namespace tolvane::test {

// Every log line of an in-process client run, one per line. The client's
// run installs it as its sink; the network threads may write while the
// test reads, hence the lock.
class RecordingLogSink final : public platform::ILogSink {
public:
    void Write(platform::LogLevel level, std::string_view text) override {
        std::lock_guard lock(m_mutex);
        m_text.append(text).push_back('\n');
        if (level == platform::LogLevel::Error) m_errors.append(text).push_back('\n');
    }
    std::string Text() {
        std::lock_guard lock(m_mutex);
        return m_text;
    }
    // The error lines alone (what the default sink prints with "[error]").
    std::string Errors() {
        std::lock_guard lock(m_mutex);
        return m_errors;
    }

private:
    std::mutex m_mutex;
    std::string m_text;
    std::string m_errors;
};

}  // namespace tolvane::test
