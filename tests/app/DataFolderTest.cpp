// The persistent-data folder at the start of a run: a save folder that
// cannot take the save stops the run at once (exit 1) instead of at the
// first save; a folder other users may use is said once; what interrupted
// writes of earlier runs left is removed.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "ClientRun.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

namespace fs = std::filesystem;

class DataFolderTest : public ::testing::Test {
protected:
    // A short offline run on the sample package with the given data folder.
    int Run(const fs::path& folder) {
        app::ClientOptions opt;
        opt.content = TOLVANE_SAMPLE_PACKAGE_DIR;
        opt.data = folder.string();
        opt.frames = 2;
        opt.seed = 7;
        opt.quitSignals = false;
        opt.logSink = sink;
        return app::RunClient(opt);
    }
    int Lines(const std::string& text) const {
        int n = 0;
        for (size_t at = sink->Text().find(text); at != std::string::npos; at = sink->Text().find(text, at + 1)) ++n;
        return n;
    }

    TempFolder root{"tolvane-data-folder"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
};

TEST_F(DataFolderTest, ASaveFolderThatCannotTakeTheSaveEndsTheRunAtStart) {
    const fs::path data = root.Path() / "data";
    fs::create_directories(data);
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace);
    std::ofstream(data / "save") << "a file where the save folder goes";
    EXPECT_EQ(Run(data), app::kExitFailure);
    EXPECT_NE(sink->Text().find("save folder is not a folder: " + (data / "save").string()), std::string::npos)
        << sink->Text();
    EXPECT_EQ(sink->Text().find("launch stage"), std::string::npos) << "the run goes no further";
}

TEST_F(DataFolderTest, AFolderOthersMayUseIsSaidOnceAndTheRunGoesOn) {
    struct Case {
        fs::perms mode;
        const char* octal;
        int lines;
    };
    const Case cases[] = {{fs::perms::owner_all, "0700", 0},
                          {fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec,
                           "0755", 1},
                          {fs::perms::all, "0777", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.octal);
        sink = std::make_shared<RecordingLogSink>();
        const fs::path data = root.Path() / c.octal;
        fs::create_directories(data);
        fs::permissions(data, c.mode, fs::perm_options::replace);
        // The run goes on to the launch (and its two frames end before the login).
        EXPECT_EQ(Run(data), app::kExitNoLogin) << sink->Text();
        EXPECT_EQ(Lines("tolvane: data folder " + data.string() + " (mode " + c.octal +
                        ") may be used by other users; make it private (chmod 700)"),
                  c.lines)
            << sink->Text();
    }
}

TEST_F(DataFolderTest, TemporariesOfInterruptedWritesAreRemovedAtStart) {
    const pid_t gone = ::fork();
    if (gone == 0) ::_exit(0);
    ASSERT_GT(gone, 0);
    ::waitpid(gone, nullptr, 0);
    const fs::path data = root.Path() / "data";
    fs::create_directories(data / "save");
    fs::permissions(data, fs::perms::owner_all, fs::perm_options::replace);
    const fs::path stale = data / "save" / (".charinfo.bytes.tmp-" + std::to_string(gone) + "-3");
    std::ofstream(stale) << "half a save";
    std::ofstream(data / "save" / "charinfo.bytes") << "the save it stood for";
    EXPECT_EQ(Run(data), app::kExitNoLogin) << sink->Text();
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_TRUE(fs::exists(data / "save" / "charinfo.bytes"));
    EXPECT_NE(sink->Text().find("AtomicFile: removed 1 stale temporary file of interrupted writes"), std::string::npos)
        << sink->Text();
}

}  // namespace
}  // namespace tolvane::test
