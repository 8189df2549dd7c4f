#include "platform/HeapPages.h"

#include <cstddef>
#include <cstdint>

#if defined(__linux__) && defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define TOLVANE_HEAP_PAGES 1
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace tolvane::platform {

#if defined(TOLVANE_HEAP_PAGES)
namespace {

constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
// The heap grows in steps this large of address room, so that the room a
// frame fills was asked for in huge pages before it was first touched.
constexpr int kGrowthStep = 256 << 20;
// Asking for the growth step fixes the size from which a block gets room of
// its own instead of heap room; it is fixed where the allocator would
// otherwise have moved it by itself, so that large blocks made and freed
// again and again stay in the heap.
constexpr int kOwnRoomFrom = 32 << 20;

bool g_bAsked = false;
// Where the room handed to the system starts; the heap below it was there
// before the ask and is left as it is.
std::uintptr_t g_uAskedFrom = 0;
// The end of the heap's room handed to the system so far.
std::uintptr_t g_uAskedUpTo = 0;

}  // namespace

void AskHugePagesForHeap() {
    if (g_bAsked) return;
    g_bAsked = true;
    mallopt(M_TOP_PAD, kGrowthStep);
    mallopt(M_MMAP_THRESHOLD, kOwnRoomFrom);
    // The room from the next huge page on; what lies below stays as it is.
    g_uAskedFrom = (reinterpret_cast<std::uintptr_t>(sbrk(0)) + kHugePage - 1) & ~(kHugePage - 1);
    g_uAskedUpTo = g_uAskedFrom;
    KeepHugePagesForHeap();
}

void KeepHugePagesForHeap() {
    if (!g_bAsked) return;
    const auto uEnd = reinterpret_cast<std::uintptr_t>(sbrk(0)) & ~(kHugePage - 1);
    if (uEnd <= g_uAskedUpTo) {
        // A trim gave room back below the mark: the room the heap grows
        // into again comes without the request and is handed over anew.
        if (uEnd < g_uAskedUpTo) g_uAskedUpTo = uEnd > g_uAskedFrom ? uEnd : g_uAskedFrom;
        return;
    }
    // A refusal (no such pages, an older system) leaves the heap as it was.
    madvise(reinterpret_cast<void*>(g_uAskedUpTo), uEnd - g_uAskedUpTo, MADV_HUGEPAGE);
    g_uAskedUpTo = uEnd;
}

#else

void AskHugePagesForHeap() {}
void KeepHugePagesForHeap() {}

#endif

}  // namespace tolvane::platform

#undef TOLVANE_HEAP_PAGES
