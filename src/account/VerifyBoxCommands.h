#pragma once

// The developer console's verification command. Only a build with the
// developer tools has it: a device build cannot open a local puzzle from a
// typed line.
#if defined(TOLVANE_DEV_TOOLS)

#include <string_view>

namespace tolvane {

class VerifyBoxCommands {
public:
    VerifyBoxCommands() = delete;

    // Runs "/TestBox" (the command word matched whole, ignoring case; the
    // rest of the line ignored): opens a local path puzzle with a random
    // path. False for any other text, which the console then matches further.
    static bool Run(std::string_view strCommand);
};

}  // namespace tolvane

#endif
