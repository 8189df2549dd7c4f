#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "LoginRun.h"
#include "platform/LogSink.h"

namespace tolvane::app {

// Exit codes of the client.
constexpr int kExitDone = 0;
constexpr int kExitFailure = 1;
constexpr int kExitUsage = 2;
constexpr int kExitNoLogin = 3;
// The login run ended before the world, or before the end of its fight (the
// last stage reached is named).
constexpr int kExitLoginStopped = 4;

struct ClientOptions {
    int frames = 300;
    double fps = 30.0;
    std::string content;
    std::string data;
    platform::LogLevel logLevel = platform::LogLevel::Message;
    std::optional<uint64_t> seed;
    // The file server (scheme, host and port) to launch from instead of the
    // installed package.
    std::string fileServer;
    // The auxiliary server of channel 1 (no address: channel 1 stays off).
    std::optional<ServerAddress> auxServer;
    // Background scene downloads while in the world (a launch from a file
    // server only).
    bool downloadScene = false;
    // Print the open windows at every game-state change and at the end.
    bool dumpUi = false;
    // SIGINT, SIGTERM and SIGHUP end the run early, and SIGTSTP pauses the
    // game and stops the process until it is continued (off for a run
    // inside a test).
    bool quitSignals = true;
    // Where log lines go; standard error when none.
    std::shared_ptr<platform::ILogSink> logSink;
    // Walk the login road into the world.
    std::optional<LoginRunOptions> login;
    // With the login run: once in the world, play one fight on the field map
    // and come back (FightWalk).
    bool playFight = false;
    // With the login run, frames keep to the wall clock, so that the game
    // time the login timers measure passes no faster than the server's
    // answers can come (off for a loopback server inside a test).
    bool paceWallClock = true;
    // Where the login run's stage lines go; standard output when empty.
    std::function<void(const std::string&)> stageOut;
#if defined(TOLVANE_DEV_TOOLS)
    // The run reports the desktop editor platform, which the developer
    // console needs to act at all (off by default).
    bool editor = false;
    // The developer console reads one command a line from this descriptor
    // (-1: no console). Its lines run once the role is in the world; a
    // login run then ends only after the input has ended, every line has
    // run and no scene animation plays.
    int consoleFd = -1;
#endif
    // Called between two frames of a login run that does not keep to the
    // wall clock, where a paced run waits for the next frame's time: a
    // server in the same process catches up there with what the frame sent
    // (LoopbackGameServer::CatchUp), so that the run's game time, which runs
    // far ahead of the wall clock, never times out an answer that simply has
    // not been written yet.
    std::function<void()> betweenFrames;
    // Called after every frame of a run that a benchmark or a test drives
    // on (once in the world, say): when set, the run ends when it returns
    // true or the login run fails, not when the login or fight run is done.
    std::function<bool()> afterFrame;
};

// Wakes the boot component on its scene object, starts it and runs it for
// the given frames at a fixed step on the given content, then quits through
// the boot component. Returns the exit code.
int RunClient(const ClientOptions& opt);

}  // namespace tolvane::app
