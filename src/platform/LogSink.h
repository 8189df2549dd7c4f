#pragma once

#include <memory>
#include <string_view>

namespace tolvane::platform {

enum class LogLevel { Message, Warning, Error };

// Where the client's diagnostic lines end up. The default writes to stderr;
// tests install a capturing sink.
class ILogSink {
public:
    virtual ~ILogSink() = default;
    virtual void Write(LogLevel level, std::string_view text) = 0;
};

// Writes the lines at minLevel and above; the levels are ordered as declared.
class StderrLogSink final : public ILogSink {
public:
    explicit StderrLogSink(LogLevel minLevel = LogLevel::Message) : m_minLevel(minLevel) {}
    void Write(LogLevel level, std::string_view text) override;

private:
    LogLevel m_minLevel;
};

// The sink in use; never null. Installing null restores the stderr sink.
ILogSink& GetLogSink();
void SetLogSink(std::shared_ptr<ILogSink> sink);
// Installs the sink (null: the stderr sink) and returns the one it replaces,
// so that a scoped sink can put back whatever was there before it.
std::shared_ptr<ILogSink> ExchangeLogSink(std::shared_ptr<ILogSink> sink);

}  // namespace tolvane::platform
