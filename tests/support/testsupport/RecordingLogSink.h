#pragma once

#include <algorithm>
#include <initializer_list>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

#include "platform/LogSink.h"
#include "platform/WidgetLookup.h"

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

    // The lines holding the fragment and none of the exceptions, each with
    // its newline.
    std::string LinesWith(std::string_view fragment, std::initializer_list<std::string_view> except = {}) {
        return LinesWith(fragment, std::span(except.begin(), except.size()));
    }
    std::string LinesWith(std::string_view fragment, std::span<const std::string_view> except) {
        std::lock_guard lock(m_mutex);
        std::string found;
        for (size_t from = 0; from < m_text.size();) {
            const size_t end = m_text.find('\n', from);
            const std::string_view line = std::string_view(m_text).substr(from, end - from);
            const auto in = [&line](std::string_view part) { return line.find(part) != std::string_view::npos; };
            if (in(fragment) && std::none_of(except.begin(), except.end(), in)) found.append(line).push_back('\n');
            from = end + 1;
        }
        return found;
    }
    // The run's missing-widget warnings: each names a widget a window's view
    // or cell looked up and the client's template lacked. A played road
    // checks EXPECT_EQ(sink->MissingWidgets(), ""), naming in `except` the
    // gaps it knows of.
    std::string MissingWidgets(std::initializer_list<std::string_view> except = {}) {
        return LinesWith(platform::kMissingWidgetWarning, except);
    }
    // The same over a played run: every window and cell is declared whole.
    std::string PlayedMissingWidgets() { return LinesWith(platform::kMissingWidgetWarning); }

private:
    std::mutex m_mutex;
    std::string m_text;
    std::string m_errors;
};

}  // namespace tolvane::test
