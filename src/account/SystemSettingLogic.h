#pragma once

namespace tolvane {

// The settings window's logic. So far only the start-up read of the profile
// command.
class SystemSettingLogic {
public:
    // Reads the profile configuration and the patch preferences and logs
    // them. The client has no preference store yet, so there is nothing to
    // read and nothing is logged.
    static void ReadProfileCommand() {}
};

}  // namespace tolvane
