/*
 * Keeps the process-wide folder paths and the clipboard text, each in a function-local static
 * reached through its slot function. The getters and setters work on those slots directly, and a
 * registered reset puts all four back to their starting values.
 */
#include "platform/Storage.h"

#include <cstdlib>
#include <utility>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

// A variable that is set but empty counts as missing, and the next choice is tried.
std::filesystem::path DefaultDataPath() {
    if (const char* dir = std::getenv("TOLVANE_DATA_DIR"); dir && *dir) return dir;
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "tolvane";
    return std::filesystem::current_path() / "tolvane-data";
}

// Built on first call, so code running during static initialisation can already use it.
std::filesystem::path& PathSlot() {
    static std::filesystem::path path = DefaultDataPath();
    return path;
}

std::filesystem::path& ApplicationPathSlot() {
    static std::filesystem::path path = ".";
    return path;
}

std::string& ClipboardSlot() {
    static std::string text;
    return text;
}

std::filesystem::path& ShippedSlot() {
    static std::filesystem::path path;
    return path;
}

// A test that points a folder elsewhere leaves no trace for the next one.
void ResetStorage() {
    // The environment is read again here, so a variable changed since start-up takes effect.
    PathSlot() = DefaultDataPath();
    ApplicationPathSlot() = ".";
    ShippedSlot().clear();
    ClipboardSlot().clear();
}

// The constant exists for its initialiser, which registers the reset before main's work begins.
const bool kResetStorage = RegisterProcessReset(&ResetStorage);

}  // namespace

// The reference is to the slot itself: a caller that keeps it sees the path change after a later
// set.
const std::filesystem::path& GetPersistentDataPath() { return PathSlot(); }

void SetPersistentDataPath(std::filesystem::path path) { PathSlot() = std::move(path); }

const std::filesystem::path& GetApplicationDataPath() { return ApplicationPathSlot(); }

void SetApplicationDataPath(std::filesystem::path path) { ApplicationPathSlot() = std::move(path); }

const std::filesystem::path& GetStreamingAssetsPath() { return ShippedSlot(); }

void SetStreamingAssetsPath(std::filesystem::path path) { ShippedSlot() = std::move(path); }

const std::string& GetClipboardText() { return ClipboardSlot(); }

void SetClipboardText(std::string text) { ClipboardSlot() = std::move(text); }

}  // namespace tolvane::platform
