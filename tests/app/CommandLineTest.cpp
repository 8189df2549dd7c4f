/*
 * Runs the built client as a child process and judges it from outside, by its exit code, standard
 * output and standard error. The codes checked are 0 for a good run, 1 for a data or content
 * folder that cannot be used, 2 for a bad command line and 3 when login is not reached within the
 * frames given. RunApp collects all three results for every test. Tests that need folders use
 * DataFolder, whose root is made afresh for each test and removed afterwards.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "testsupport/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

struct RunResult {
    // Stays -1 when the client could not be started or was ended by a signal, so it matches none
    // of the codes the tests expect.
    int exitCode = -1;
    std::string out;
    std::string err;

    // Without a line break, find gives npos and substr returns the whole text; an empty text gives
    // an empty line.
    std::string FirstErrLine() const { return err.substr(0, err.find('\n')); }
};

std::string ReadAll(int fd) {
    std::string text;
    std::array<char, 4096> buf;
    // Both end of file (0) and a read error (-1) end the loop, and the text read so far is
    // returned.
    for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;) text.append(buf.data(), static_cast<size_t>(n));
    return text;
}

// Runs the built client with the given arguments; stdout and stderr go to
// files so that neither pipe can fill while the other is read.
RunResult RunApp(std::vector<std::string> args) {
    // The process id keeps test processes that run side by side out of each other's output files.
    const fs::path dir = fs::temp_directory_path() / ("tolvane-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string outPath = (dir / "out").string();
    const std::string errPath = (dir / "err").string();

    // The program's own path has to be the first argument, as a child expects it in argv[0].
    args.insert(args.begin(), TOLVANE_APP_PATH);
    const pid_t pid = tolvane::test::SpawnWithOutput(args, nullptr, outPath, errPath);
    RunResult r;
    if (pid <= 0) return r;
    int status = 0;
    ::waitpid(pid, &status, 0);
    // WEXITSTATUS has a meaning only after a normal exit, so WIFEXITED is asked first.
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // The files are opened only after waitpid has returned, when the client has finished writing.
    FILE* out = std::fopen(outPath.c_str(), "r");
    FILE* err = std::fopen(errPath.c_str(), "r");
    r.out = ReadAll(::fileno(out));
    r.err = ReadAll(::fileno(err));
    std::fclose(out);
    std::fclose(err);
    fs::remove_all(dir);
    return r;
}

// The arguments after the program's path, and the exact first line expected on standard error.
struct BadForm {
    std::vector<std::string> args;
    std::string firstLine;
};

TEST(CommandLine, UsageErrorsNameTheOptionAndExit2) {
    // The values miss their range in different ways: -1 lies below it, 99999999999 is above the
    // 32-bit maximum, and "ten" is no number. "nan" can be read as a floating-point value but lies
    // in no range. The last two forms are an unknown option and an option without its value.
    const std::vector<BadForm> cases = {
        {{"--frames", "-1"}, "tolvane: --frames: expected 0 to 2147483647, got -1"},
        {{"--frames", "ten"}, "tolvane: --frames: expected 0 to 2147483647, got ten"},
        {{"--frames", "99999999999"}, "tolvane: --frames: expected 0 to 2147483647, got 99999999999"},
        {{"--seed", "-3"}, "tolvane: --seed: expected 0 to 18446744073709551615, got -3"},
        {{"--fps", "0"}, "tolvane: --fps: expected above 0 up to 1000, got 0"},
        {{"--fps", "nan"}, "tolvane: --fps: expected above 0 up to 1000, got nan"},
        {{"--log-level", "loud"}, "tolvane: --log-level: expected error, warning, info or debug, got loud"},
        {{"--bogus"}, "tolvane: The following argument was not expected: --bogus"},
        {{"--frames"}, "tolvane: --frames: 1 required TEXT missing"},
    };
    for (const auto& c : cases) {
        const RunResult r = RunApp(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args[0];
        // Only the first line is compared in full; the hint may stand anywhere after it. Standard
        // output must stay empty, so that a script reading it never meets an error text.
        EXPECT_EQ(r.FirstErrLine(), c.firstLine);
        EXPECT_NE(r.err.find("--help"), std::string::npos) << "usage hint after " << c.args[0];
        EXPECT_TRUE(r.out.empty());
    }
}

TEST(CommandLine, HelpAndVersionExit0) {
    const RunResult help = RunApp({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("--frames"), std::string::npos);
    // Only a developer build can report the desktop editor platform.
#if defined(TOLVANE_DEV_TOOLS)
    EXPECT_NE(help.out.find("--editor"), std::string::npos);
#else
    EXPECT_EQ(help.out.find("--editor"), std::string::npos);
#endif

    const RunResult version = RunApp({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // The whole output is compared, so any extra line before or after the version fails the test.
    EXPECT_EQ(version.out, std::string("tolvane ") + TOLVANE_VERSION + "\n");
}

class DataFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("tolvane-data-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise leak its files into
        // this test.
        fs::remove_all(root);
        fs::create_directories(root);
    }
    void TearDown() override {
        std::error_code ec;
        // Write permission is given back first, because entries cannot be removed from a folder
        // without it. The error_code forms keep a failed cleanup from throwing out of TearDown.
        fs::permissions(root, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(root, ec);
    }
    fs::path root;
};

TEST_F(DataFolder, MissingFolderIsCreatedPrivateAndTheRunGoesOn) {
    // Two levels are missing here, so the client has to create the parent as well.
    const fs::path data = root / "new" / "data";
    const RunResult r = RunApp({"--data", data.string(), "--frames", "60"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    ASSERT_TRUE(fs::is_directory(data));
    struct stat st {};
    ASSERT_EQ(::stat(data.c_str(), &st), 0);
    // The mask 0777 drops the file type bits; 0700 leaves reading, writing and entering to the
    // owner alone.
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    // rfind with position 0 can match only at the very start, so this asks whether the output
    // begins with the text.
    EXPECT_EQ(r.out.rfind("tolvane: 60 frames", 0), 0u) << "summary on standard output: " << r.out;
}

TEST_F(DataFolder, UnusableFolderIsOneErrorLineAndExit1) {
    // Root writes through permission bits, so a read-only folder for root is
    // one of the kernel's: nothing can be created under /proc.
    fs::path readOnly = root / "ro";
    if (::geteuid() == 0) {
        readOnly = "/proc";
    } else {
        fs::create_directories(readOnly);
        // Read and execute without write: the folder can be listed and entered, but nothing can be
        // created in it.
        fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec, fs::perm_options::replace);
    }
    const fs::path file = root / "plain-file";
    std::fclose(std::fopen(file.c_str(), "w"));

    // Three different obstacles: a folder that takes no files, a plain file where a folder is
    // needed, and a path that cannot be created.
    for (const fs::path& bad : {readOnly, file, fs::path("/proc/forbidden")}) {
        const RunResult r = RunApp({"--data", bad.string(), "--frames", "1"});
        EXPECT_EQ(r.exitCode, 1) << bad;
        EXPECT_NE(r.FirstErrLine().find(bad.string()), std::string::npos) << r.err;
        EXPECT_TRUE(r.out.empty()) << "no frame ran for " << bad;
    }
}

TEST_F(DataFolder, MissingContentFolderExits1) {
    // The data folder is a usable one, so the content folder is the only reason to stop.
    const RunResult r = RunApp({"--content", (root / "none").string(), "--data", root.string()});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.FirstErrLine().find("content folder not found"), std::string::npos);
}

// ---- The headless run on the sample package -----------------------------------

size_t LineAt(const std::string& text, const std::string& line) {
    // The line break in front allows a match only at the start of a line, and the added 1 skips
    // it: in "ab\ncd", "cd" is found at 3 and "b" not at all. The very first line of the text is
    // never found, and the rest of a matched line may be anything.
    const size_t at = text.find("\n" + line);
    return at == std::string::npos ? std::string::npos : at + 1;
}

TEST_F(DataFolder, TheSampleRunReachesLoginThroughTheLaunchStagesAndExits0) {
    const RunResult r = RunApp({"--data", root.string(), "--frames", "300"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    // 300 frames in 10 s means 30 frames per second when no --fps is given.
    EXPECT_NE(r.out.find("tolvane: 300 frames, 10.000 s of game time, state eLogin"), std::string::npos) << r.out;
    const std::vector<std::string> order = {"StartLauncher",
                                            "tolvane: frame 0, launch stage StartLoadData_MainVersion",
                                            "Table version = ",
                                            "tolvane: frame",
                                            "Load Game Necessary Data shd_package",
                                            "Load Game Necessary Data ui_game_main",
                                            "SwitchGameState Login ",
                                            "InitCompleted",
                                            "Succeeded Load Game Necessary Data"};
    // Each search starts at the line found last. That line no longer has a line break before it,
    // so it cannot match twice: the later entry "tolvane: frame" needs a line after the one for
    // frame 0.
    size_t last = 0;
    for (const std::string& line : order) {
        const size_t at = LineAt(r.err.substr(last), line);
        ASSERT_NE(at, std::string::npos) << line << " after position " << last << " in\n" << r.err;
        last += at;
    }
    EXPECT_NE(r.err.find("game state eLogin"), std::string::npos);
    EXPECT_EQ(r.err.find("[error]"), std::string::npos) << "a clean run reports no error:\n" << r.err;
}

// The folder exists but is empty, which is told apart from a missing one by its own message with
// the full path of the file.
TEST_F(DataFolder, AContentFolderWithoutItsMainVersionFileExits1NamingIt) {
    const fs::path empty = root / "empty-content";
    fs::create_directories(empty);
    const RunResult r = RunApp({"--content", empty.string(), "--data", (root / "data").string(), "--frames", "30"});
    EXPECT_EQ(r.exitCode, 1) << r.err;
    EXPECT_NE(
        r.err.find("content folder has no main-version file: " + (empty / "config" / "mainversion.kestra").string()),
        std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("frames,"), std::string::npos) << "no frame ran";
}

// Here the frames do run, unlike with a bad folder: the summary is still printed, with the state
// in which the launch got stuck, and the exit code is 3 instead of 1.
TEST_F(DataFolder, WithoutTheNecessaryTableTheRunStopsBeforeLoginAndExits3) {
    const RunResult r = RunApp({"--content", std::string(TOLVANE_SAMPLE_PACKAGE_DIR) + "-without-necessary", "--data",
                                root.string(), "--frames", "300"});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_NE(r.err.find("failed to load necessary table"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("tolvane: login not reached within 300 frames; last launch stage LoadNecessaryResources"),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.out.find("state eLoadGameFirstData"), std::string::npos) << r.out;
}

TEST_F(DataFolder, DumpUiPrintsTheWindowsOpenAtLoginAndAtTheEnd) {
    const RunResult r = RunApp({"--data", root.string(), "--frames", "300", "--dump-ui"});
    EXPECT_EQ(r.exitCode, 0) << r.err;
    const size_t atLogin = r.out.find(", game state eLogin\n");
    ASSERT_NE(atLogin, std::string::npos) << r.out;
    const size_t block = r.out.rfind("tolvane: windows at frame ", atLogin);
    ASSERT_NE(block, std::string::npos);
    // The block ends at the next line of the client's own. If there is none, next is npos and
    // substr simply takes the rest of the output.
    const size_t next = r.out.find("tolvane: ", atLogin);
    const std::string loginBlock = r.out.substr(atLogin, next - atLogin);
    // The login window and, on a first start, the agreement over it.
    EXPECT_EQ(loginBlock.rfind(", game state eLogin\nwindow 4 Login\n  Object Login\n", 0), 0u) << r.out;
    EXPECT_NE(loginBlock.find("\nwindow 50 Agreement\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("tolvane: windows at the end of the run\nwindow 4 Login\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("tolvane: 300 frames"), std::string::npos);
}

TEST(CommandLine, FileServerMustBeAnHttpAddress) {
    const RunResult r = RunApp({"--file-server", "ftp://example"});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_EQ(r.FirstErrLine(),
              "tolvane: --file-server: expected http://host:port or https://host:port, got ftp://example");
}

TEST(CommandLine, AuxServerMustBeHostAndPort) {
    struct Case {
        const char* value;
        const char* error;
    };
    // The first value has no colon, so the whole form is refused. The second has the right form,
    // so the message names only the port, 0, which is just below the range.
    const Case cases[] = {
        {"example", "tolvane: --aux-server: expected HOST:PORT, got example"},
        {"example:0", "tolvane: --aux-server: expected a port from 1 to 65535, got 0"},
    };
    for (const Case& c : cases) {
        const RunResult r = RunApp({"--aux-server", c.value});
        EXPECT_EQ(r.exitCode, 2) << c.value;
        EXPECT_EQ(r.FirstErrLine(), c.error);
    }
}

}  // namespace
