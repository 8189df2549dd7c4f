#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

namespace tolvane::platform {

// Asks for the cache lines of [p, p + nBytes) ahead of their use. A hint
// only: nothing is read, so any address (also none) is harmless. A walk over
// objects spread over the heap asks for the next ones while it works on the
// current one, so that their lines arrive while it is busy.
inline void PrefetchBytes(const void* p, std::size_t nBytes = 1) {
    if (!p) return;
    constexpr std::uintptr_t kLine = 64;
    const auto uFirst = reinterpret_cast<std::uintptr_t>(p) & ~(kLine - 1);
    const auto uLast = (reinterpret_cast<std::uintptr_t>(p) + (nBytes > 0 ? nBytes - 1 : 0)) & ~(kLine - 1);
    for (std::uintptr_t u = uFirst; u <= uLast; u += kLine) {
        __builtin_prefetch(reinterpret_cast<const void*>(u));
        // The compiler takes a loop that only asks for lines as one without
        // effect and, where it cannot count the turns before it runs (a span
        // between two members), drops it whole: this empty statement, which
        // emits nothing, is an effect it has to keep.
        asm("" : : "r"(u));
    }
}

// Asks for every line of *p, to be written: for an object about to be
// rewritten whole (a record reused for the next step), whose size is known
// when compiled, so that the requests are laid out without a loop.
template <class T>
inline void PrefetchWholeForWrite(const T* p) {
    const auto* bytes = reinterpret_cast<const char*>(p);
    [bytes]<std::size_t... kLine>(std::index_sequence<kLine...>) { (__builtin_prefetch(bytes + 64 * kLine, 1), ...); }
    (std::make_index_sequence<(sizeof(T) + 63) / 64>{});
}

}  // namespace tolvane::platform
