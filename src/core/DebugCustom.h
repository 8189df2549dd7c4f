#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// The one log facade. Each level has its own switch; the facade adds nothing
// to the text. A null message is dropped at every level.
class DebugCustom {
public:
    static inline bool EnableLog = true;
    static inline bool EnableLogWarn = true;
    static inline bool EnableLogError = true;

    // `context` is only a hint for the log viewer (the engine object concerned).
    static void Log(std::string_view message, const void* context = nullptr);
    static void Log(const char* message, const void* context = nullptr);
    static void LogWarning(std::string_view message, const void* context = nullptr);
    static void LogWarning(const char* message, const void* context = nullptr);
    static void LogError(std::string_view message, const void* context = nullptr);
    static void LogError(const char* message, const void* context = nullptr);
};

}  // namespace tolvane
