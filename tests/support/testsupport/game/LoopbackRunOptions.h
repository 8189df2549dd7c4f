#pragma once

// The options of a played run in this process: the client on a content
// folder and a data folder against a game server on the loopback interface,
// logged in with that server's fake account, making its new role. Frames are
// not paced by the wall clock (game time runs as fast as the frames do), the
// random seed is fixed and the run leaves the process's signals alone, so a
// run repeats. The caller adds what its run needs (catching the server up
// between frames, the fight, the stages it watches).

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "ClientRun.h"
#include "platform/LogSink.h"

namespace tolvane::test {

inline app::ClientOptions LoopbackRunOptions(std::string content, std::string data, uint16_t port, int frames,
                                             std::shared_ptr<platform::ILogSink> sink) {
    app::ClientOptions opt;
    opt.content = std::move(content);
    opt.data = std::move(data);
    opt.frames = frames;
    opt.seed = 7;
    opt.quitSignals = false;
    opt.paceWallClock = false;
    opt.logSink = std::move(sink);
    opt.login = app::LoginRunOptions{{"127.0.0.1", port}, {"runner01", "loopback01"}, "柳如烟", 5};
    return opt;
}

}  // namespace tolvane::test
