/*
 * Runs the client as a child process, sends it signals with kill, and judges the outcome by the
 * child's wait status and the text it wrote to its two output files. Both tests take "ping" in the
 * error output as the sign that start-up is far enough along to be signalled. They poll for it for
 * up to 30 seconds, and reap the child before removing its folder. The huge frame count leaves the
 * signal to end the run.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "testsupport/ChildProcess.h"

namespace {

namespace fs = std::filesystem;

// Reads the file from its start on each call, so a polling caller sees what the child has written
// since. A file that can't be opened gives an empty string, which a poller takes as "not yet".
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A signal asks the running client to quit: the next frame runs the quit
// sequence and the run ends normally.
TEST(QuitSignal, SigintAndSigtermRunTheQuitSequenceAndExit0) {
    for (const int sig : {SIGINT, SIGTERM}) {
        // Both passes get the same folder name, as the pid is this test's own; the remove_all at
        // the end of a pass gives the next signal an empty folder.
        const fs::path dir = fs::temp_directory_path() / ("tolvane-quit-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        const fs::path outPath = dir / "out";
        const fs::path errPath = dir / "err";
        const fs::path data = dir / "data";

        const pid_t pid = tolvane::test::SpawnWithOutput(
            {TOLVANE_APP_PATH, "--frames", "2000000000", "--data", data.string()}, nullptr, outPath, errPath);
        // Must hold before the kill: a pid of -1 or 0 would address a whole group of processes,
        // this test among them.
        ASSERT_GT(pid, 0);
        // Wait until the boot component has started (its first step log).
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (ReadFile(errPath).find("ping") == std::string::npos && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ::kill(pid, sig);
        int status = 0;
        ::waitpid(pid, &status, 0);

        // A child that dies of the signal's default action is reported as signalled, not exited,
        // so this shows that the client handled it.
        ASSERT_TRUE(WIFEXITED(status)) << "signal " << sig;
        EXPECT_EQ(WEXITSTATUS(status), 0) << "signal " << sig;
        const std::string err = ReadFile(errPath);
        EXPECT_NE(err.find("ExitGame---OnApplicationQuit"), std::string::npos) << err;
        EXPECT_NE(err.find("Analyst: OnApplicationQuit"), std::string::npos) << err;
        EXPECT_EQ(ReadFile(outPath).rfind("tolvane: ", 0), 0u);
        fs::remove_all(dir);
    }
}

size_t Count(const std::string& text, const std::string& part) {
    size_t n = 0;
    // Resumes after each match, so overlaps don't count: "aa" is found once in "aaa". The part
    // must not be empty, or the search would never advance.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
    return n;
}

// The terminal's stop (Ctrl-Z) pauses the game and stops the process; once
// continued, the game resumes and runs on until it is asked to quit.
TEST(QuitSignal, SigtstpPausesTheGameAndStopsTheProcessUntilSigcont) {
    const fs::path dir = fs::temp_directory_path() / ("tolvane-stop-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path outPath = dir / "out";
    const fs::path errPath = dir / "err";
    const fs::path data = dir / "data";
    const pid_t pid = tolvane::test::SpawnWithOutput(
        {TOLVANE_APP_PATH, "--frames", "2000000000", "--data", data.string()}, nullptr, outPath, errPath);
    ASSERT_GT(pid, 0);
    const auto waitFor = [&errPath](const std::string& part, size_t times) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (Count(ReadFile(errPath), part) < times && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return Count(ReadFile(errPath), part) >= times;
    };
    const std::string kPause = "Analyst: OnApplicationPause";
    ASSERT_TRUE(waitFor("ping", 1));

    ::kill(pid, SIGTSTP);
    int status = 0;
    // WUNTRACED makes waitpid return for a stopped child too; without it the call would wait for
    // an exit that can't come before SIGCONT.
    ASSERT_EQ(::waitpid(pid, &status, WUNTRACED), pid);
    ASSERT_TRUE(WIFSTOPPED(status)) << "the process stops";
    EXPECT_EQ(Count(ReadFile(errPath), kPause), 1u) << "the game heard the pause before the stop";
    const size_t framesBefore = ReadFile(errPath).size();
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(ReadFile(errPath).size(), framesBefore) << "a stopped process runs no frame";

    ::kill(pid, SIGCONT);
    // The resume is expected to log the same line as the pause, and the count covers the whole
    // file, so the total goes from 1 to 2.
    EXPECT_TRUE(waitFor(kPause, 2)) << "the game heard it runs again";
    ::kill(pid, SIGTERM);
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_NE(ReadFile(errPath).find("Analyst: OnApplicationQuit"), std::string::npos);
    fs::remove_all(dir);
}

}  // namespace
