// A loopback game server for trying the client on one machine: it listens on
// 127.0.0.1, answers the login road, role creation, the line-up, one
// encounter's fight (both fight versions; a version-2 fight is decided by the
// client's own simulation of it on the content's rows) and its result, and
// logs each request it answers on standard error. It is a test fake of the
// server's wire, never a game server. With --verdict-delay it is a slow
// server: each version-2 verdict goes out that many seconds after it was
// decided.
//
// Standard output gets one line, "port N", as soon as it listens, so that a
// script that asked for port 0 learns the free port it got; nothing else
// goes there, so a reader that stops after that line cannot end the server. It runs until
// SIGINT or SIGTERM, or until its lifetime runs out (exit code 0), so a
// forgotten server cannot stay behind. Exit codes: 1 the port could not be
// bound, 2 usage error (a grown role the package cannot give among them).
//
// --role chooses the account it serves: "new" (the default), a new role on
// the field map, or "grown", an account past the package's level gates with
// units, materials, tricks and fates to raise and the features switched on.

#include <CLI/CLI.hpp>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "LoopbackWorldScript.h"

int main(int argc, char** argv) {
    int port = 0;
    int fightVersion = 1;
    int lifetime = 600;
    double verdictDelay = 0.0;
    std::string content = TOLVANE_SAMPLE_CONTENT_DIR;
    std::string role = "new";
    CLI::App app{"Tolvane loopback game server (a test fake of the server's side of the wire)"};
    app.add_option("--port", port, "port on 127.0.0.1 (0: a free one, printed on standard output)")
        ->check(CLI::Range(0, 65535));
    app.add_option("--fight-version", fightVersion, "1: the client verifies its fights; 2: the server decides them")
        ->check(CLI::Range(1, 2));
    app.add_option("--lifetime", lifetime, "seconds before the server ends by itself")->check(CLI::Range(1, 86400));
    app.add_option("--verdict-delay", verdictDelay,
                   "seconds a version-2 fight's verdict is kept back after it is decided (a slow server)")
        ->check(CLI::Range(0.0, 600.0));
    app.add_option("--content", content, "the package the client plays, whose rows decide the fights")
        ->check(CLI::ExistingDirectory);
    app.add_option("--role", role,
                   "new: a new role on the field map; grown: an account past the package's level gates, with "
                   "units, materials, tricks and fates to raise and the features open")
        ->check(CLI::IsMember({"new", "grown"}));
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        if (e.get_exit_code() == 0) return app.exit(e);
        std::fprintf(stderr, "tolvane-loopback-server: %s\n", e.what());
        return 2;
    }

    // The signals are taken by sigtimedwait below; blocked before the server
    // thread starts, so that no thread of the process catches them instead.
    sigset_t quit;
    sigemptyset(&quit);
    sigaddset(&quit, SIGINT);
    sigaddset(&quit, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &quit, nullptr);

    tolvane::test::LoopbackWorldScript script(fightVersion, content);
    // The grown role is read from the package, before the server runs; the
    // package's boot reports on standard output, which keeps its one line.
    using Role = tolvane::test::LoopbackWorldScript::Role;
    std::string why;
    std::fflush(stdout);
    const int savedOut = dup(STDOUT_FILENO);
    if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    const bool bRole = script.UseRole(role == "grown" ? Role::Grown : Role::New, why);
    std::fflush(stdout);
    if (savedOut >= 0) {
        dup2(savedOut, STDOUT_FILENO);
        close(savedOut);
    }
    if (!bRole) {
        std::fprintf(stderr, "tolvane-loopback-server: no grown role from %s: %s\n", content.c_str(), why.c_str());
        return 2;
    }
    std::unique_ptr<tolvane::test::LoopbackGameServer> server;
    try {
        server = std::make_unique<tolvane::test::LoopbackGameServer>(static_cast<uint16_t>(port),
                                                                     std::chrono::seconds(lifetime));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tolvane-loopback-server: cannot listen on 127.0.0.1:%d: %s\n", port, e.what());
        return 1;
    }
    server->SetResponder(script.Responder([](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
    }));
    std::printf("port %u\n", static_cast<unsigned>(server->Port()));
    std::fflush(stdout);
    // The game run that decides a fight reports on standard output too.
    if (!std::freopen("/dev/null", "w", stdout))
        std::fprintf(stderr, "tolvane-loopback-server: standard output stays open\n");
    std::fprintf(stderr, "tolvane-loopback-server: listening on 127.0.0.1:%u, fight version %d, %s role\n",
                 static_cast<unsigned>(server->Port()), fightVersion, role.c_str());

    // A slow server: each verdict is kept back when it is made and sent once
    // its delay has passed; the signals are looked at in between.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(lifetime);
    const auto delay =
        std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(verdictDelay));
    std::vector<std::pair<std::chrono::steady_clock::time_point, std::vector<uint8_t>>> late;
    if (verdictDelay > 0.0) script.Hold(1393);
    int sig = 0;
    while (sig <= 0) {
        const auto now = std::chrono::steady_clock::now();
        if (now >= end) break;
        if (verdictDelay > 0.0) {
            if (std::vector<uint8_t> verdict = script.TakeHeld(1393); !verdict.empty()) {
                late.emplace_back(now + delay, std::move(verdict));
                script.Hold(1393);
            }
            while (!late.empty() && late.front().first <= now) {
                server->Send(std::move(late.front().second));
                late.erase(late.begin());
            }
        }
        const auto step = verdictDelay > 0.0 ? std::chrono::milliseconds(50) : end - now;
        const auto ns =
            std::chrono::duration_cast<std::chrono::nanoseconds>(std::min<std::chrono::nanoseconds>(step, end - now));
        timespec wait{static_cast<time_t>(ns.count() / 1000000000), static_cast<long>(ns.count() % 1000000000)};
        sig = sigtimedwait(&quit, nullptr, &wait);
    }
    std::fprintf(stderr, "tolvane-loopback-server: %s, %d requests received\n",
                 sig > 0 ? "stopped by a signal" : "lifetime over", static_cast<int>(server->Frames().size()));
    server->Stop();
    return 0;
}
