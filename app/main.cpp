// The headless client: wakes the boot component on its scene object, starts
// it and runs it for a fixed number of frames at a fixed step on the given
// content, then quits through the boot component. SIGINT, SIGTERM and SIGHUP
// end the run early: the next frame runs the quit sequence instead. SIGTSTP
// (Ctrl-Z) pauses the game and stops the process; once it is continued
// (SIGCONT) the game resumes.
//
// The content folder is the installed package the launch chain reads; the
// run logs each launch stage it reaches and each game state it enters.
//
// With --login it walks the login road against the game server of --server
// (credentials from the environment or a private file, never the command
// line), creating the role when it has none, and reports each stage; with
// --fight it then plays one fight on the field map and comes back.
//
// Exit codes: 0 the run finished (with --login: in the world), 1 it could not
// run or failed at run time (an unusable content or data folder), 2 the
// command line was wrong, 3 the frame budget ran out before the login state
// opened (or, with --login, the launch chain stopped), 4 the login run ended
// before the world or its fight before the way back (one line names the
// cause and the last stage).
// Log lines go to standard error; the closing summary goes to standard output.

#include <CLI/CLI.hpp>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "ClientRun.h"
#include "LoginRun.h"

namespace {

// A usage error: one line naming the option, then the hint.
int UsageError(const std::string& line) {
    std::fprintf(stderr, "tolvane: %s\nRun with --help for more information.\n", line.c_str());
    return tolvane::app::kExitUsage;
}

// Whole-text decimal integer, no blanks, within int.
std::optional<int> ParseInt(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<double> ParseReal(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(text.c_str(), &end);
    if (errno != 0 || *end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

int main(int argc, char** argv) {
    using tolvane::platform::LogLevel;

    tolvane::app::ClientOptions opt;
    opt.content = TOLVANE_SAMPLE_CONTENT_DIR;
    std::string frames = std::to_string(opt.frames);
    std::string fps = "30";
    std::string logLevel = "info";

    CLI::App app{"Tolvane headless client"};
    app.set_version_flag("--version", std::string("tolvane ") + TOLVANE_VERSION);
    app.add_option("--frames", frames, "number of frames to run (0 or more)")->default_str(frames);
    app.add_option("--fps", fps, "frames per second of the fixed step (above 0)")->default_str(fps);
    app.add_option("--content", opt.content, "content folder (tables, XML, INI, version files)")
        ->default_str(opt.content);
    app.add_option("--data", opt.data, "persistent-data folder (default $TOLVANE_DATA_DIR or ~/.local/share/tolvane)");
    app.add_option("--log-level", logLevel, "error, warning, info or debug")->default_str(logLevel);
    std::string seed;
    app.add_option("--seed", seed, "seed of the shared random generator (default: a new one each run)");
    app.add_option("--file-server", opt.fileServer,
                   "launch from this file server (http://host:port) instead of the content folder's package");
    std::string auxServer;
    app.add_option("--aux-server", auxServer,
                   "the auxiliary server HOST:PORT of the alternate content mode's step messages (default: none)");
    app.add_flag("--download-scene", opt.downloadScene,
                 "with --file-server: fetch the world scenes' files in the background while in the world");
    app.add_flag("--dump-ui", opt.dumpUi, "print the open windows at every game-state change and at the end");
    bool login = false;
    std::string server;
    std::string roleName;
    std::string look = "0";
    std::string credentials;
    app.add_flag("--login", login,
                 "walk the login road into the world (account and password from TOLVANE_ACCOUNT and "
                 "TOLVANE_PASSWORD or --credentials)");
    app.add_option("--server", server, "the game server HOST:PORT, standing for the server list");
    app.add_option("--role-name", roleName, "the name of a new role (default: the drawn name)");
    CLI::Option* lookOption = app.add_option("--look", look, "the hero of a new role: 0 to 5")->default_str(look);
    app.add_option("--credentials", credentials, "a file only its owner may read, with account= and password= lines");
    bool fight = false;
    app.add_flag("--fight", fight,
                 "with --login: once in the world, meet the field map's monster, play one fight and come back");

#if defined(TOLVANE_DEV_TOOLS)
    app.add_flag("--editor", opt.editor,
                 "report the desktop editor platform, on which the developer console acts (developer build only)");
    bool console = false;
    app.add_flag("--console", console,
                 "read developer console commands, one a line, from standard input; they run once the role is in "
                 "the world (developer build only)");
#endif

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);  // --help, --version
        return UsageError(e.what());
    }

    const auto nFrames = ParseInt(frames);
    if (!nFrames || *nFrames < 0) return UsageError("--frames: expected 0 to 2147483647, got " + frames);
    opt.frames = *nFrames;
    const auto fFps = ParseReal(fps);
    if (!fFps || *fFps <= 0.0 || *fFps > 1000.0) return UsageError("--fps: expected above 0 up to 1000, got " + fps);
    opt.fps = *fFps;
    if (!opt.fileServer.empty()) {
        while (!opt.fileServer.empty() && opt.fileServer.back() == '/') opt.fileServer.pop_back();
        if (opt.fileServer.rfind("http://", 0) != 0 && opt.fileServer.rfind("https://", 0) != 0)
            return UsageError("--file-server: expected http://host:port or https://host:port, got " + opt.fileServer);
    }
    if (!auxServer.empty()) {
        std::string error;
        const auto address = tolvane::app::ParseServerAddress(auxServer, error);
        // The address reads as the game server's does; the message names this option.
        if (!address) return UsageError("--aux-server" + error.substr(error.find(':')));
        opt.auxServer = *address;
    }
    if (logLevel == "error") {
        opt.logLevel = LogLevel::Error;
    } else if (logLevel == "warning") {
        opt.logLevel = LogLevel::Warning;
    } else if (logLevel == "info" || logLevel == "debug") {
        opt.logLevel = LogLevel::Message;  // the client has no finer level than info yet
    } else {
        return UsageError("--log-level: expected error, warning, info or debug, got " + logLevel);
    }
    if (!seed.empty()) {
        char* end = nullptr;
        errno = 0;
        const unsigned long long value = std::strtoull(seed.c_str(), &end, 10);
        if (errno != 0 || *end != '\0' || seed[0] == '-')
            return UsageError("--seed: expected 0 to 18446744073709551615, got " + seed);
        opt.seed = value;
    }
    if (login) {
        if (server.empty()) return UsageError("--login: needs --server HOST:PORT");
        std::string error;
        const auto address = tolvane::app::ParseServerAddress(server, error);
        if (!address) return UsageError(error);
        const auto nLook = ParseInt(look);
        if (!nLook || *nLook < 0 || *nLook > 5) return UsageError("--look: expected 0 to 5, got " + look);
        const auto creds = tolvane::app::LoadCredentials(credentials, error);
        if (!creds) return UsageError(error);
        opt.login = tolvane::app::LoginRunOptions{*address, *creds, roleName, *nLook};
        opt.playFight = fight;
    } else if (!server.empty() || !credentials.empty() || !roleName.empty() || lookOption->count() > 0 || fight) {
        return UsageError("--server, --credentials, --role-name, --look and --fight go with --login");
    }
#if defined(TOLVANE_DEV_TOOLS)
    if (console) opt.consoleFd = 0;
#endif
    return tolvane::app::RunClient(opt);
}
