#include "core/BinaryHeapM.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "core/Errors.h"
#include "core/Rounding.h"

namespace tolvane {

BinaryHeapM::BinaryHeapM() : binaryHeap(numberOfElements, nullptr) {}

void BinaryHeapM::Add(Node* node) {
    if (node == nullptr) throw ArgumentError("Sending null node to BinaryHeap");

    if (numberOfItems == static_cast<int32_t>(binaryHeap.size())) {
        const int32_t length = static_cast<int32_t>(binaryHeap.size());
        const int32_t grown = SaturatingFloatToInt32(RoundHalfEven(static_cast<double>(length * growthFactor)));
        const int32_t newLength = std::max(length + 4, grown);
        if (newLength > kMaxSlots) {
            throw std::length_error(
                "Binary Heap Size really large (2^18). A heap size this large is probably the cause of pathfinding "
                "running in an infinite loop. \nRemove this check (in BinaryHeap) if you are sure that it is not "
                "caused by a bug");
        }
        binaryHeap.resize(static_cast<size_t>(newLength), nullptr);
    }

    // Sift up; an equal parent stays above.
    int32_t b = numberOfItems;
    binaryHeap[b] = node;
    while (b != 1) {
        const int32_t p = b / 2;
        if (node->f < binaryHeap[p]->f) {
            binaryHeap[b] = binaryHeap[p];
            binaryHeap[p] = node;
            b = p;
        } else {
            break;
        }
    }
    ++numberOfItems;
}

Node* BinaryHeapM::Remove() {
    // The search never removes from an empty heap; guarding keeps a stray
    // call from walking below index 1.
    if (numberOfItems <= 1) return nullptr;

    --numberOfItems;
    const int32_t n = numberOfItems;
    Node* result = binaryHeap[1];
    binaryHeap[1] = binaryHeap[n];  // slot n keeps its old reference

    // Sift down; ties move down, and the right child wins between equals.
    // The bound n includes the vacated slot, which still holds the moved
    // node: comparing with that copy never breaks the heap order but decides
    // some ties: the order in which equal costs leave depends on it.
    int32_t p = 1;
    while (true) {
        const int32_t parent = p;
        const int32_t c = p * 2;
        if (c + 1 <= n) {
            if (binaryHeap[parent]->f >= binaryHeap[c]->f) p = c;
            if (binaryHeap[p]->f >= binaryHeap[c + 1]->f) p = c + 1;
        } else if (c <= n) {
            if (binaryHeap[parent]->f >= binaryHeap[c]->f) p = c;
        }
        if (parent == p) break;
        std::swap(binaryHeap[parent], binaryHeap[p]);
    }
    return result;
}

}  // namespace tolvane
