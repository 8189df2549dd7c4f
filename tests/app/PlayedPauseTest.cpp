// The process stopped from the terminal (SIGTSTP) and continued (SIGCONT)
// in the world, a little before a full hour of the server's clock: the game
// hears the pause and the resume, its clock runs on from where it stood (the
// stop is not in it), and the hourly time request goes out at minute 59,
// whose answer sets the client's clock and time base to the server's again.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

#include "PlayedTour.h"
#include "player/CServerTime.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The process's state letter in /proc (R, S, T…), read with calls a forked
// child of a threaded process may make.
char ProcessState(pid_t pid) {
    char path[64];
    char text[512];
    const int len = std::snprintf(path, sizeof path, "/proc/%d/stat", static_cast<int>(pid));
    if (len <= 0) return '?';
    const int fd = ::open(path, O_RDONLY);
    if (fd < 0) return '?';
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) return '?';
    text[n] = '\0';
    // "pid (name) S ...": the state follows the name's closing bracket.
    for (ssize_t i = n - 1; i > 0; --i)
        if (text[i] == ')') return i + 2 < n ? text[i + 2] : '?';
    return '?';
}

constexpr int kStopSeconds = 3;

// The continuing terminal: a child that waits until this process has
// stopped, lets it stay stopped for kStopSeconds, then continues it. It exits 0
// when it saw the stop, 1 when it gave up waiting (and continued anyway).
pid_t ContinueOnceStopped() {
    const pid_t parent = ::getpid();
    const pid_t child = ::fork();
    if (child != 0) return child;
    int code = 1;
    for (int i = 0; i < 3000; ++i) {
        if (ProcessState(parent) == 'T') {
            code = 0;
            break;
        }
        const timespec poll{0, 10'000'000};
        ::nanosleep(&poll, nullptr);
    }
    const timespec stopped{kStopSeconds, 0};
    if (code == 0) ::nanosleep(&stopped, nullptr);
    ::kill(parent, SIGCONT);
    ::_exit(code);
}

class PlayedPauseTest : public PlayedTourTest {
protected:
    PlayedPauseTest() {
        script.login.strSnapshot = Script::CitySnapshot();
        // The server's clock stands at hh:58:50 when the role logs in.
        const std::time_t now = std::time(nullptr);
        std::tm utc{};
        gmtime_r(&now, &utc);
        script.lClockShift = (58 * 60 + 50) - (utc.tm_min * 60 + utc.tm_sec);
        // The run keeps to the wall clock and takes the terminal's signals,
        // as the app does.
        configure = [](app::ClientOptions& opt) {
            opt.quitSignals = true;
            opt.paceWallClock = true;
        };
    }
    ~PlayedPauseTest() override {
        for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGTSTP}) ::signal(sig, SIG_DFL);
    }

    // How far the client's clock is behind the server's, in seconds. The
    // client reads the server's time text, written in UTC, as the server's
    // UTC+8 wall clock.
    int64_t ClientLag() const {
        constexpr int64_t kTextZone = 8 * 60 * 60;
        const int64_t lServer = static_cast<int64_t>(std::time(nullptr)) + script.lClockShift;
        return lServer - kTextZone - CServerTime::Instance().GetNowTime();
    }
};

int32_t ClockMinute() { return CServerTime::Instance().GetServerTime().Minute(); }

TEST_F(PlayedPauseTest, AfterAStopTheHourlyTimeRequestSetsTheClockToTheServersAgain) {
    pid_t continuer = -1;
    const std::string kPause = "Analyst: OnApplicationPause";
    Play({
        {"the clock at minute 58, nothing asked yet",
         [&, this] {
             EXPECT_EQ(ClockMinute(), 58);
             EXPECT_TRUE(Received(90).empty());
             EXPECT_LE(std::abs(ClientLag()), 1) << "the login's time answer set the clock";
             continuer = ContinueOnceStopped();
             // What the terminal sends for Ctrl-Z.
             ::kill(::getpid(), SIGTSTP);
             return true;
         }},
        {"the stop and the resume",
         [&, this] {
             if (sink->LinesWith(kPause).empty()) return false;
             int status = 0;
             EXPECT_EQ(::waitpid(continuer, &status, 0), continuer);
             EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the process was stopped";
             EXPECT_FALSE(CServerTime::Instance().IsInactive()) << "the game runs again";
             // The clock runs on from where it stood: the stop is not in it.
             EXPECT_EQ(ClockMinute(), 58);
             EXPECT_GE(ClientLag(), kStopSeconds - 1);
             EXPECT_TRUE(Received(90).empty()) << "minute 59 has not come yet";
             return true;
         }},
        {"the time request at minute 59 and its answer",
         [this] {
             if (Received(90).empty()) return false;
             if (ClientLag() > 1) return false;
             EXPECT_EQ(Received(90).size(), 1u) << "one request at minute 59";
             EXPECT_LE(std::abs(ClientLag()), 1) << "the clock is the server's again";
             EXPECT_LE(std::abs(CServerTime::Instance().GetSendServerTime() -
                                (static_cast<int64_t>(std::time(nullptr)) + script.lClockShift)),
                       1)
                 << "and so is the movement time base";
             EXPECT_EQ(ClockMinute(), 59);
             return true;
         }},
    });
    const std::string log = sink->Text();
    size_t nPauses = 0;
    for (size_t at = log.find(kPause); at != std::string::npos; at = log.find(kPause, at + 1)) ++nPauses;
    EXPECT_EQ(nPauses, 2u) << "the pause, then the resume";
}

}  // namespace
}  // namespace tolvane::test
