#pragma once

// The developer console's commands of the in-game clock. Only a build with
// the developer tools has them: a device build can neither move nor set the
// clock from a typed line.
#if defined(TOLVANE_DEV_TOOLS)

#include <string_view>

namespace tolvane {

class GameTimeCommands {
public:
    GameTimeCommands() = delete;

    // Runs "/AddTime <units>" (advances the clock) or "/SetTime <time>"
    // (sets it). The text is split at every single space; the command word
    // matches whole and ignoring case; the argument is a decimal 32-bit
    // number. True when the command word is one of the two, also when a
    // missing or bad argument abandons it before anything changes; false
    // for any other text, which the console then matches further.
    static bool Run(std::string_view strCommand);
};

}  // namespace tolvane

#endif
