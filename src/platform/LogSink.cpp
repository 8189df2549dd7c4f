/*
 * Keeps the one shared log sink and the default that writes to stderr. The slot is a
 * function-local static, so logging works even during static initialisation of other files.
 */
#include "platform/LogSink.h"

#include <cstdio>
#include <utility>

namespace tolvane::platform {

namespace {

std::shared_ptr<ILogSink>& SinkSlot() {
    static std::shared_ptr<ILogSink> sink = std::make_shared<StderrLogSink>();
    return sink;
}

}  // namespace

void StderrLogSink::Write(LogLevel level, std::string_view text) {
    if (level < m_minLevel) return;
    const char* prefix = level == LogLevel::Error ? "[error] " : level == LogLevel::Warning ? "[warn] " : "";
    // The precision bounds the read, since a string_view need not end in a null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(text.size()), text.data());
}

ILogSink& GetLogSink() { return *SinkSlot(); }

void SetLogSink(std::shared_ptr<ILogSink> sink) {
    SinkSlot() = sink ? std::move(sink) : std::make_shared<StderrLogSink>();
}

std::shared_ptr<ILogSink> ExchangeLogSink(std::shared_ptr<ILogSink> sink) {
    // This copy keeps the old sink alive while the slot is overwritten.
    std::shared_ptr<ILogSink> previous = SinkSlot();
    SetLogSink(std::move(sink));
    return previous;
}

}  // namespace tolvane::platform
