// The heap count of the benchmark programs that hold a reader to its heap
// budget, in the builds without the sanitizer allocator (whose hooks count
// there): every operator new and delete of the program goes through here and
// is reported to PeakHeap at the size asked for, as the sanitizer's hooks
// report it, so that both builds judge the same figures. Blocks taken with
// malloc directly (a C library's own) are not counted.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>

#include "testsupport/PeakHeap.h"

#if !defined(TOLVANE_PEAK_HEAP)

namespace {

using tolvane::test::PeakHeap;

constexpr std::size_t kPlainAlign = alignof(std::max_align_t);

// Each block carries its size and the width of its header just before it;
// the header is as wide as the block's alignment, so the block keeps it.
void* Take(std::size_t size, std::size_t align) noexcept {
    const std::size_t head = align < kPlainAlign ? kPlainAlign : align;
    if (size > SIZE_MAX - 2 * head) return nullptr;
    void* raw = nullptr;
    if (head == kPlainAlign) {
        raw = std::malloc(size + head);
    } else {
        raw = std::aligned_alloc(head, (size + head + head - 1) / head * head);
    }
    if (!raw) return nullptr;
    auto* block = static_cast<unsigned char*>(raw) + head;
    auto* words = reinterpret_cast<std::size_t*>(block);
    words[-1] = size;
    words[-2] = head;
    PeakHeap::Allocated(size);
    return block;
}

void Give(void* p) noexcept {
    if (!p) return;
    const auto* words = static_cast<const std::size_t*>(p);
    const std::size_t size = words[-1];
    const std::size_t head = words[-2];
    PeakHeap::Freed(size);
    std::free(static_cast<unsigned char*>(p) - head);
}

void* New(std::size_t size, std::size_t align) {
    if (size == 0) size = 1;
    for (;;) {
        if (void* p = Take(size, align)) return p;
        const std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}

void* NewOrNull(std::size_t size, std::size_t align) noexcept {
    try {
        return New(size, align);
    } catch (...) {
        return nullptr;
    }
}

[[maybe_unused]] const bool kCounting = (PeakHeap::CountedByProgram(), true);

}  // namespace

void* operator new(std::size_t size) { return New(size, kPlainAlign); }
void* operator new[](std::size_t size) { return New(size, kPlainAlign); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return NewOrNull(size, kPlainAlign); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return NewOrNull(size, kPlainAlign); }
void* operator new(std::size_t size, std::align_val_t align) { return New(size, static_cast<std::size_t>(align)); }
void* operator new[](std::size_t size, std::align_val_t align) { return New(size, static_cast<std::size_t>(align)); }
void* operator new(std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return NewOrNull(size, static_cast<std::size_t>(align));
}
void* operator new[](std::size_t size, std::align_val_t align, const std::nothrow_t&) noexcept {
    return NewOrNull(size, static_cast<std::size_t>(align));
}

void operator delete(void* p) noexcept { Give(p); }
void operator delete[](void* p) noexcept { Give(p); }
void operator delete(void* p, std::size_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t) noexcept { Give(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Give(p); }
void operator delete(void* p, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Give(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { Give(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { Give(p); }

#endif
