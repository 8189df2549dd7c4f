#pragma once

#include <cstddef>
#include <cstdint>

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
    for (std::uintptr_t u = uFirst; u <= uLast; u += kLine) __builtin_prefetch(reinterpret_cast<const void*>(u));
}

// Asks for the line of the share count of an object made by make_shared,
// which sits just before the object, to be written: a walk that takes or
// drops shares of many objects asks a few ahead, so that those writes do not
// each wait for their line in turn.
inline void PrefetchShareCount(const void* p) {
    if (!p) return;
    constexpr std::uintptr_t kCountBytes = 2 * sizeof(void*);
    __builtin_prefetch(reinterpret_cast<const void*>(reinterpret_cast<std::uintptr_t>(p) - kCountBytes), 1);
    __builtin_prefetch(p, 1);
}

}  // namespace tolvane::platform
