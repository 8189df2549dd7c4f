#pragma once

#include <string>
#include <string_view>

namespace tolvane {

// The log and text helper of the animation helper code: each level has its
// own switch (all on at start).
class ZaduriraHelper {
public:
    static inline bool EnableLog = true;
    static inline bool EnableLogWarn = true;
    static inline bool EnableLogError = true;

    // Writes the message at that level when it is not empty and the level's
    // switch is on.
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    static std::string FormatString(std::string_view a, std::string_view b) { return std::string(a).append(b); }
    static std::string FormatString(std::string_view a, std::string_view b, std::string_view c) {
        return FormatString(a, b).append(c);
    }
    static std::string FormatString(std::string_view a, std::string_view b, std::string_view c, std::string_view d) {
        return FormatString(a, b, c).append(d);
    }

    static void Reset();
};

}  // namespace tolvane
