#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tolvane::platform {

// The engine's platform kinds, as far as the client tells them apart.
// WindowsEditor is the desktop editor: only a developer setting makes a run
// report it (the developer tools gate their console on it).
enum class RuntimePlatform { LinuxPlayer, WindowsPlayer, OSXPlayer, IPhonePlayer, Android, WindowsEditor };

// What the running application is: its platform (settable by tests) and its
// data folder.
class Application {
public:
    // Defined in the .cpp, so that every user links the reset with it.
    static RuntimePlatform platform;

    static bool IsPhone() { return platform == RuntimePlatform::IPhonePlayer || platform == RuntimePlatform::Android; }
    // The application's own data folder (GetApplicationDataPath) as text.
    static std::string dataPath();
    // The version the client is built as, dotted ("0.1.0"); the server list
    // offers only the servers this version may use. Settable by tests.
    static std::string version;
    // The bundle identifier the client is built as: the game name the login
    // and the adverts send, and the custom data of every order. Settable by
    // tests.
    static std::string identifier;

    // The headless client has no browser and no window to close: both calls
    // are recorded for the caller (and tests) to read. OpenURL opens only an
    // absolute http or https address (false otherwise, nothing recorded);
    // nothing is ever handed to a shell.
    static bool OpenURL(const std::string& url);
    static void Quit();
    static std::vector<std::string> openedURLs;
    static int32_t quitCount;

    static void Reset();
};

}  // namespace tolvane::platform
