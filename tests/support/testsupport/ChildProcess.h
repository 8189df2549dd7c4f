#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tolvane::test {

// Starts `argv[0]` with `argv`, its standard output and error written to the
// two files (made anew), and returns its pid (-1 when it could not start;
// the reason goes to the test's own standard error). `env` null keeps this
// process's environment.
//
// The child is made with posix_spawn, never fork() followed by library calls:
// the test binaries run loopback servers on threads, and a forked child that
// opens a file while such a thread holds the allocator's or stdio's lock
// waits for it forever.
pid_t SpawnWithOutput(const std::vector<std::string>& argv, const std::vector<std::string>* env,
                      const std::filesystem::path& outPath, const std::filesystem::path& errPath);

}  // namespace tolvane::test
