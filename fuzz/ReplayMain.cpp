// Runs a fuzz target without libFuzzer, so that the one sanitizer build (GCC)
// checks every reader of outside input on each run: all inputs of the given
// corpus folders first, then a fixed number of inputs mutated from them by a
// seeded generator (the same inputs every run with the same seed). The flags
// are the subset of libFuzzer's that the scripts pass:
//   tolvane_fuzz_<name> -runs=N -seed=S -max_len=L -timeout=SECONDS DIR...
// When an input crashes the process or runs past the time-out, it is written
// to "fuzz-failed-input" in the working folder before the process ends.
#include <fcntl.h>
#include <sanitizer/common_interface_defs.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

// A build without the sanitizers has no death callback: the runner then runs
// all the same, and a crash leaves the failed input's file empty.
#pragma weak __sanitizer_set_death_callback

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

// An allocation the size of a peer's claim fails the run instead of passing
// unnoticed, as libFuzzer's memory limit would.
extern "C" const char* __asan_default_options() { return "max_allocation_size_mb=2048:allocator_may_return_null=0"; }

namespace {

using Input = std::vector<uint8_t>;

// The input under test, kept where the failure handlers can write it out
// with async-signal-safe calls only.
const Input* g_current = nullptr;
int g_failedFd = -1;

void WriteCurrentInput() {
    if (g_failedFd < 0 || g_current == nullptr) return;
    const uint8_t* data = g_current->data();
    size_t left = g_current->size();
    while (left > 0) {
        const ssize_t written = write(g_failedFd, data, left);
        if (written <= 0) break;
        data += written;
        left -= static_cast<size_t>(written);
    }
    static constexpr char kNote[] = "fuzz: the failing input is in fuzz-failed-input\n";
    (void)!write(STDERR_FILENO, kNote, sizeof kNote - 1);
}

void OnTimeout(int) {
    static constexpr char kNote[] = "fuzz: an input ran past the time-out\n";
    (void)!write(STDERR_FILENO, kNote, sizeof kNote - 1);
    WriteCurrentInput();
    _exit(70);
}

// SplitMix64: small, seedable and the same on every platform.
struct Random {
    uint64_t state;
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    size_t Below(size_t bound) { return bound == 0 ? 0 : static_cast<size_t>(Next() % bound); }
};

// Values that sit on the edges readers check: lengths, counts and signs.
constexpr std::array<uint32_t, 10> kEdgeValues = {0u,      1u,       0x7Fu,       0x80u,       0xFFu,
                                                  0xFFFFu, 0x10000u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu};

void Mutate(Input& input, const std::vector<Input>& corpus, Random& random, size_t maxLen) {
    const size_t steps = 1 + random.Below(4);
    for (size_t step = 0; step < steps; ++step) {
        switch (random.Below(8)) {
            case 0:  // flip one bit
                if (!input.empty()) input[random.Below(input.size())] ^= static_cast<uint8_t>(1u << random.Below(8));
                break;
            case 1:  // one random byte
                if (!input.empty()) input[random.Below(input.size())] = static_cast<uint8_t>(random.Next());
                break;
            case 2: {  // an edge value written over 1, 2 or 4 bytes, either byte order
                if (input.empty()) break;
                const uint32_t value = kEdgeValues[random.Below(kEdgeValues.size())];
                const size_t width = size_t{1} << random.Below(3);
                const size_t at = random.Below(input.size());
                const bool big = random.Below(2) == 1;
                for (size_t i = 0; i < width && at + i < input.size(); ++i) {
                    const size_t shift = 8 * (big ? width - 1 - i : i);
                    input[at + i] = static_cast<uint8_t>(value >> shift);
                }
                break;
            }
            case 3: {  // insert random bytes
                const size_t count = 1 + random.Below(16);
                const size_t at = random.Below(input.size() + 1);
                Input bytes(count);
                for (uint8_t& byte : bytes) byte = static_cast<uint8_t>(random.Next());
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin(), bytes.end());
                break;
            }
            case 4: {  // erase a range
                if (input.empty()) break;
                const size_t at = random.Below(input.size());
                const size_t count = 1 + random.Below(std::min<size_t>(input.size() - at, 64));
                input.erase(input.begin() + static_cast<std::ptrdiff_t>(at),
                            input.begin() + static_cast<std::ptrdiff_t>(at + count));
                break;
            }
            case 5: {  // repeat a range in place
                if (input.empty()) break;
                const size_t at = random.Below(input.size());
                const size_t count = 1 + random.Below(std::min<size_t>(input.size() - at, 64));
                const Input copy(input.begin() + static_cast<std::ptrdiff_t>(at),
                                 input.begin() + static_cast<std::ptrdiff_t>(at + count));
                input.insert(input.begin() + static_cast<std::ptrdiff_t>(at), copy.begin(), copy.end());
                break;
            }
            case 6:  // cut the tail
                if (!input.empty()) input.resize(random.Below(input.size()));
                break;
            default: {  // splice the tail of another input
                if (corpus.empty()) break;
                const Input& other = corpus[random.Below(corpus.size())];
                const size_t keep = random.Below(input.size() + 1);
                const size_t from = random.Below(other.size() + 1);
                input.resize(keep);
                input.insert(input.end(), other.begin() + static_cast<std::ptrdiff_t>(from), other.end());
                break;
            }
        }
    }
    if (input.size() > maxLen) input.resize(maxLen);
}

bool ReadFlag(std::string_view arg, std::string_view name, uint64_t& value) {
    if (arg.substr(0, name.size()) != name) return false;
    value = std::strtoull(std::string(arg.substr(name.size())).c_str(), nullptr, 10);
    return true;
}

void Run(const Input& input, unsigned timeoutSeconds) {
    g_current = &input;
    alarm(timeoutSeconds);
    LLVMFuzzerTestOneInput(input.data(), input.size());
    alarm(0);
}

}  // namespace

int main(int argc, char** argv) {
    uint64_t runs = 0, seed = 1, maxLen = 4096, timeout = 20;
    std::vector<std::filesystem::path> folders;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (ReadFlag(arg, "-runs=", runs) || ReadFlag(arg, "-seed=", seed) || ReadFlag(arg, "-max_len=", maxLen) ||
            ReadFlag(arg, "-timeout=", timeout))
            continue;
        if (arg.starts_with("-")) continue;  // other libFuzzer flags mean nothing here
        folders.emplace_back(arg);
    }

    std::vector<Input> corpus;
    for (const auto& folder : folders) {
        std::error_code error;
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error))
            if (entry.is_regular_file()) files.push_back(entry.path());
        if (error) {
            std::fprintf(stderr, "fuzz: cannot read the corpus folder %s\n", folder.c_str());
            return 2;
        }
        std::sort(files.begin(), files.end());  // the order, and so the mutations, never depend on the file system
        for (const auto& file : files) {
            std::ifstream in(file, std::ios::binary);
            corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            if (corpus.back().size() > maxLen) corpus.back().resize(maxLen);
        }
    }

    g_failedFd = open("fuzz-failed-input", O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (__sanitizer_set_death_callback != nullptr) __sanitizer_set_death_callback(WriteCurrentInput);
    signal(SIGALRM, OnTimeout);

    for (const Input& input : corpus) Run(input, static_cast<unsigned>(timeout));
    Random random{seed};
    Input input;
    for (uint64_t run = 0; run < runs; ++run) {
        input = corpus.empty() ? Input{} : corpus[random.Below(corpus.size())];
        Mutate(input, corpus, random, maxLen);
        Run(input, static_cast<unsigned>(timeout));
    }
    close(g_failedFd);
    unlink("fuzz-failed-input");
    std::printf("fuzz: %zu corpus inputs and %llu mutated inputs passed\n", corpus.size(),
                static_cast<unsigned long long>(runs));
    return 0;
}
