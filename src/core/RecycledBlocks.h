#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tolvane {

// An allocator for objects that are made and dropped many times a frame (a
// creature's states, the skill parameters of every hit): the single-object
// blocks of one type that were given back are kept, up to a bound, and handed
// out again, the last given back first. A crowd's churn then reuses warm
// memory instead of going through the general allocator each time, whose
// requests for large blocks also sweep its lists of small free ones. Use it
// with std::allocate_shared. A list whose room is a run of N of them more
// often than not (reserved at its first element) keeps its runs the same
// way with RecycledBlocks<T, N>. Keep bounds the blocks kept. Main thread
// only.
template <class T, std::size_t N = 1, std::size_t Keep = 256>
class RecycledBlocks {
public:
    using value_type = T;
    template <class U>
    struct rebind {
        using other = RecycledBlocks<U, N, Keep>;
    };

    RecycledBlocks() noexcept = default;
    template <class U>
    explicit(false) RecycledBlocks(const RecycledBlocks<U, N, Keep>& /*other*/) noexcept {}

    T* allocate(std::size_t n) {
        if (n == N) {
            std::vector<T*>& kept = Shelf();
            if (!kept.empty()) {
                T* block = kept.back();
                kept.pop_back();
                return block;
            }
        }
        return std::allocator<T>().allocate(n);
    }

    void deallocate(T* p, std::size_t n) noexcept {
        if (n == N) {
            std::vector<T*>& kept = Shelf();
            if (kept.size() < kKeep) {
                kept.push_back(p);  // room reserved: never allocates
                return;
            }
        }
        std::allocator<T>().deallocate(p, n);
    }

    friend bool operator==(const RecycledBlocks& /*a*/, const RecycledBlocks& /*b*/) noexcept { return true; }

private:
    static constexpr std::size_t kKeep = Keep;

    // Never destroyed: a block given back while the process ends (a state a
    // static object still held) finds its shelf in place.
    static std::vector<T*>& Shelf() {
        static std::vector<T*>* const kept = [] {
            auto* shelf = new std::vector<T*>();
            shelf->reserve(kKeep);
            return shelf;
        }();
        return *kept;
    }
};

// The bound for the blocks of what the members of a crowd make and drop all
// the time (effects, their entities and their objects' parts): a crowd of
// 20,000 ends hundreds of effects a frame, and the number alive swings by
// thousands over the crowd's cycle.
inline constexpr std::size_t kCrowdKeep = 4096;

// Class-specific allocation from the kept blocks, for an object made with
// new and owned through its base (a scene object's components): a derived
// class of another size goes to the general allocator. Main thread only.
template <class T, std::size_t Keep = 256>
struct RecycledNew {
    static void* operator new(std::size_t n) {
        if (n == sizeof(T)) return RecycledBlocks<T, 1, Keep>().allocate(1);
        return ::operator new(n);
    }
    static void operator delete(void* p, std::size_t n) noexcept {
        if (n == sizeof(T)) {
            RecycledBlocks<T, 1, Keep>().deallocate(static_cast<T*>(p), 1);
            return;
        }
        ::operator delete(p, n);
    }
};

}  // namespace tolvane
