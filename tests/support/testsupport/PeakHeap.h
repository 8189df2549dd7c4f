#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define TOLVANE_PEAK_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TOLVANE_PEAK_HEAP 1
#endif
#endif

#if defined(TOLVANE_PEAK_HEAP)
// The sanitizer runtime's allocator interface (its header does not come with
// every compiler package).
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, std::size_t),
                                              void (*free_hook)(const volatile void*));
std::size_t __sanitizer_get_allocated_size(const volatile void* p);
}
#endif

namespace tolvane::test {

// The most heap memory in use at any moment since Start(), beyond what was
// in use then. It counts through the sanitizer allocator's hooks in the
// sanitizer builds; a program built without them counts when it brings an
// allocator of its own that reports here (the benchmarks' counting heap),
// and otherwise counts nothing.
class PeakHeap {
public:
    static bool Available() {
#if defined(TOLVANE_PEAK_HEAP)
        return true;
#else
        return s_counted.load(std::memory_order_relaxed);
#endif
    }

    PeakHeap() {
#if defined(TOLVANE_PEAK_HEAP)
        static const bool installed = [] {
            __sanitizer_install_malloc_and_free_hooks(&OnMalloc, &OnFree);
            return true;
        }();
        (void)installed;
#endif
        s_now.store(0);
        s_peak.store(0);
    }

    std::size_t Peak() const { return static_cast<std::size_t>(s_peak.load()); }

    // What reading an input of that many bytes may hold at its peak: sixteen
    // times its bytes, plus 256 KiB for what any read sets up.
    static constexpr std::size_t Budget(std::size_t inputBytes) { return 16 * inputBytes + 256 * 1024; }

    // For a program's own allocator, in a build without the sanitizer's:
    // from then on the count is available, and the allocator reports every
    // block it hands out and takes back, at the size asked for.
    static void CountedByProgram() { s_counted.store(true, std::memory_order_relaxed); }
    static void Allocated(std::size_t size) {
        const int64_t now = s_now.fetch_add(static_cast<int64_t>(size)) + static_cast<int64_t>(size);
        int64_t peak = s_peak.load();
        while (now > peak && !s_peak.compare_exchange_weak(peak, now)) {
        }
    }
    static void Freed(std::size_t size) { s_now.fetch_sub(static_cast<int64_t>(size)); }

private:
#if defined(TOLVANE_PEAK_HEAP)
    static void OnMalloc(const volatile void*, std::size_t size) { Allocated(size); }
    static void OnFree(const volatile void* p) { Freed(__sanitizer_get_allocated_size(p)); }
#endif

    static inline std::atomic<int64_t> s_now{0};
    static inline std::atomic<int64_t> s_peak{0};
    static inline std::atomic<bool> s_counted{false};
};

}  // namespace tolvane::test
