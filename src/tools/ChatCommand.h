#pragma once

#include <string>

namespace tolvane {

// The developer console: one typed line at a time. A line starting with "#"
// goes to the game server as a GM chat line (message 52), which the server
// runs or refuses by the account's rights; a line starting with "/" runs a
// client command that changes the local game state, opens a test screen or
// fires a test request. It acts only while the run reports the desktop
// editor platform, which only a developer setting turns on, and only a
// developer build has it at all.
//
// A line is split at every single space (two spaces give an empty word);
// word 0 is the command word, matched whole and ignoring case. Numbers are
// decimal 32-bit (blanks around and a sign allowed), item and suit ids
// unsigned 16-bit, flags "true" or "false" in any case. A command with a
// missing or bad argument is abandoned before it changes anything, and one
// that acts on the main role does nothing while there is none.
class ChatCommand {
public:
    ChatCommand() = delete;

    // The console entry: false on any other platform than the desktop
    // editor, for empty text and for text starting with neither "#" nor
    // "/"; a "#" line is sent (true); a "/" line gives GMCommand_Client's
    // answer.
    static bool CheckCommand(const std::string& strCommand);
    // Queues message 52 with the whole text, "#" included, and the hero unit
    // selected in the hero windows (0 when none). Always true.
    static bool GMCommand(const std::string& strCommand);
    // Runs a "/" command of the editor console. True, also for a word that
    // matches no command, except "/PlayEffect" with other than one argument.
    static bool GMCommand_Client(const std::string& strCommand);
    // Runs a "#" command locally with full rights ("#testgame" is a fixed
    // batch; any other has its "#" turned into "/" and goes through
    // ClientCommand). False for empty text or without a main role.
    static bool ServerCommand(const std::string& strCommand);
    // Runs a local cheat command. Without bOnlyClient the commands that
    // create money, items and equipment or switch features match nothing.
    // "/setdie" is compared after every other row. True except for the
    // rows that refuse a wrong number of words.
    static bool ClientCommand(const std::string& strCommand, bool bOnlyClient);

    // Loads the console's settings (the editor platform among them) and
    // becomes the command handler the main role's SendCommand reaches.
    static void Install();
};

}  // namespace tolvane
