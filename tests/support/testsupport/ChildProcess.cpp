/*
 * Starts a child process through posix_spawn, with file actions that open the two output files as
 * the child's descriptors 1 and 2. The caller has to wait for the returned pid, as nothing here
 * does.
 */
#include "testsupport/ChildProcess.h"

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

extern char** environ;

namespace tolvane::test {

namespace {

// Borrows the strings' own buffers and adds the null that ends an argv or envp array, so the texts
// must outlive the result.
std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    pointers.reserve(texts.size() + 1);
    for (const std::string& text : texts) pointers.push_back(const_cast<char*>(text.c_str()));
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

pid_t SpawnWithOutput(const std::vector<std::string>& argv, const std::vector<std::string>* env,
                      const std::filesystem::path& outPath, const std::filesystem::path& errPath) {
    if (argv.empty()) return -1;
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) return -1;
    constexpr int kFlags = O_WRONLY | O_CREAT | O_TRUNC;
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, outPath.c_str(), kFlags, 0644);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errPath.c_str(), kFlags, 0644);
    std::vector<char*> args = Pointers(argv);
    // An env that is given but empty becomes a lone null, an empty environment, unlike a null env.
    std::vector<char*> envp = env != nullptr ? Pointers(*env) : std::vector<char*>{};
    pid_t pid = -1;
    // posix_spawn returns the error number instead of setting errno, and takes argv[0] as a path
    // without searching PATH.
    const int error =
        posix_spawn(&pid, argv[0].c_str(), &actions, nullptr, args.data(), env != nullptr ? envp.data() : environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        std::fprintf(stderr, "could not start %s: %s\n", argv[0].c_str(), std::strerror(error));
        return -1;
    }
    return pid;
}

}  // namespace tolvane::test
