/*
 * Checks that ResetProcessState runs the registered reset functions in reverse order of
 * registration, and that the storage folders and the clipboard are back at their start-up values
 * afterwards.
 */
#include "platform/ProcessState.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/Storage.h"

namespace tolvane::platform {
namespace {

std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}
void First() { Trace().push_back("first"); }
void Second() { Trace().push_back("second"); }

TEST(ProcessState, ResetsRunLatestRegisteredFirstAndOnceEach) {
    RegisterProcessReset(&First);
    RegisterProcessReset(&Second);
    RegisterProcessReset(&First);  // a second registration keeps the one entry
    // Cleared right before the reset, so the comparison sees what this one reset appended.
    Trace().clear();
    ResetProcessState();
    EXPECT_EQ(Trace(), (std::vector<std::string>{"second", "first"}));
}

TEST(ProcessState, StorageFoldersAndTheClipboardReturnToTheirStartUpValues) {
    ResetProcessState();
    // The default data folder is read after a reset instead of being written out here, so the test
    // holds whatever that folder is; the other values have fixed defaults.
    const std::filesystem::path data = GetPersistentDataPath();
    SetPersistentDataPath("/tmp/elsewhere/data");
    SetApplicationDataPath("/tmp/elsewhere/app");
    SetStreamingAssetsPath("/tmp/elsewhere/package");
    SetClipboardText("copied");
    ResetProcessState();
    EXPECT_EQ(GetPersistentDataPath(), data);
    EXPECT_EQ(GetApplicationDataPath(), std::filesystem::path("."));
    EXPECT_TRUE(GetStreamingAssetsPath().empty());
    EXPECT_TRUE(GetClipboardText().empty());
}

}  // namespace
}  // namespace tolvane::platform
