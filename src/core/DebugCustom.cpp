/*
 * Passes messages to the platform's log sink under their level, unless that level's switch is off;
 * the context is ignored here.
 */
#include "core/DebugCustom.h"

#include "platform/LogSink.h"

namespace tolvane {

using platform::GetLogSink;
using platform::LogLevel;

void DebugCustom::Log(std::string_view message, const void*) {
    if (EnableLog) GetLogSink().Write(LogLevel::Message, message);
}
void DebugCustom::Log(const char* message, const void* context) {
    // Building a string_view from null is undefined, hence the test. The explicit conversion
    // selects the other overload; passing message itself would call this one again without end.
    if (message) Log(std::string_view(message), context);
}
void DebugCustom::LogWarning(std::string_view message, const void*) {
    if (EnableLogWarn) GetLogSink().Write(LogLevel::Warning, message);
}
void DebugCustom::LogWarning(const char* message, const void* context) {
    if (message) LogWarning(std::string_view(message), context);
}
void DebugCustom::LogError(std::string_view message, const void*) {
    if (EnableLogError) GetLogSink().Write(LogLevel::Error, message);
}
void DebugCustom::LogError(const char* message, const void* context) {
    if (message) LogError(std::string_view(message), context);
}

}  // namespace tolvane
