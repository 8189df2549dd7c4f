#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

// Base of every node the path search can visit (grid cells, graph nodes,
// search nodes); `f` is the cost the open list orders by.
struct Node {
    int32_t f = 0;
    virtual ~Node() = default;
};

// The path search's open list: a binary min-heap on Node::f, stored from
// index 1. It refers to nodes it does not own; they must outlive the search.
//
// Ties: an added node stays below a parent with the same f; on removal a
// node sinks below a child with an equal f, and of two equal children the
// right one is taken.
//
// The slot array starts at 8192 and doubles up to 262144; growing beyond
// that fails, so at most 262143 nodes fit (a larger open list means the
// search is looping).
class BinaryHeapM {
public:
    static constexpr int32_t numberOfElements = 8192;
    static constexpr int32_t kMaxSlots = 262144;

    BinaryHeapM();

    // Empties the heap; old slots are overwritten by later adds.
    void Clear() { numberOfItems = 1; }
    // ArgumentError for a null node; std::length_error when the heap would
    // grow beyond kMaxSlots slots (the heap keeps its nodes).
    void Add(Node* node);
    // Removes and returns a node with the smallest f; null on an empty heap.
    Node* Remove();

    // The node count is numberOfItems - 1.
    int32_t Count() const { return numberOfItems - 1; }
    int32_t Capacity() const { return static_cast<int32_t>(binaryHeap.size()); }

    std::vector<Node*> binaryHeap;  // index 0 unused
    int32_t numberOfItems = 1;      // index of the next free slot
    float growthFactor = 2.0f;
};

}  // namespace tolvane
