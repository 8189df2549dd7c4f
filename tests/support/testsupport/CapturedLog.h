#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/LogSink.h"

namespace tolvane::test {

// Installs a sink that records every log line for the lifetime of the object,
// and puts back the sink it replaced afterwards. Captures nest: a line
// logged inside an inner capture is recorded by the outer one too.
class CapturedLog {
public:
    struct Line {
        platform::LogLevel level;
        std::string text;
    };

    CapturedLog();
    ~CapturedLog();
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    const std::vector<Line>& Lines() const;
    std::vector<std::string> Texts() const;
    std::vector<std::string> Texts(platform::LogLevel level) const;
    bool Contains(std::string_view fragment) const;
    void Clear();

private:
    class Sink;
    std::shared_ptr<Sink> m_sink;
};

}  // namespace tolvane::test
