/*
 * Records log lines by exchanging the platform's log sink for its own and putting the earlier one
 * back when the capture ends. Each sink passes its lines on to the sink of an enclosing capture,
 * if there is one; a replaced sink of another kind gets nothing meanwhile.
 */
#include "testsupport/CapturedLog.h"

namespace tolvane::test {

class CapturedLog::Sink final : public platform::ILogSink {
public:
    void Write(platform::LogLevel level, std::string_view text) override {
        lines.push_back({level, std::string(text)});
        // A capture inside another one: the outer one sees the line too.
        if (outer) outer->Write(level, text);
    }
    std::vector<Line> lines;
    // Owns the replaced sink, which also keeps the raw outer pointer valid.
    std::shared_ptr<platform::ILogSink> previous;
    Sink* outer = nullptr;
};

CapturedLog::CapturedLog() : m_sink(std::make_shared<Sink>()) {
    m_sink->previous = platform::ExchangeLogSink(m_sink);
    // Null when the replaced sink is no capture, which ends the chain.
    m_sink->outer = dynamic_cast<Sink*>(m_sink->previous.get());
}

// Nested captures have to end in reverse order, or this would put back the wrong sink.
CapturedLog::~CapturedLog() { platform::SetLogSink(std::move(m_sink->previous)); }

const std::vector<CapturedLog::Line>& CapturedLog::Lines() const { return m_sink->lines; }

std::vector<std::string> CapturedLog::Texts() const {
    std::vector<std::string> out;
    for (const auto& l : m_sink->lines) out.push_back(l.text);
    return out;
}

std::vector<std::string> CapturedLog::Texts(platform::LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& l : m_sink->lines)
        if (l.level == level) out.push_back(l.text);
    return out;
}

bool CapturedLog::Contains(std::string_view fragment) const {
    for (const auto& l : m_sink->lines)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

void CapturedLog::Clear() { m_sink->lines.clear(); }

}  // namespace tolvane::test
