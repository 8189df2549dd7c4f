#include "core/BinaryHeapM.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/Errors.h"

namespace tolvane {
namespace {

struct NamedNode : Node {
    NamedNode(int32_t cost, char n) : name(n) { f = cost; }
    char name;
};

std::string Drain(BinaryHeapM& heap) {
    std::string order;
    while (heap.Count() > 0) order += static_cast<NamedNode*>(heap.Remove())->name;
    return order;
}

TEST(BinaryHeapM, RemovesInCostOrder) {
    BinaryHeapM heap;
    heap.Clear();
    NamedNode n5(5, 'e'), n3(3, 'c'), n8(8, 'h'), n1(1, 'a');
    for (Node* n :
         {static_cast<Node*>(&n5), static_cast<Node*>(&n3), static_cast<Node*>(&n8), static_cast<Node*>(&n1)}) {
        heap.Add(n);
    }
    std::vector<int32_t> costs;
    while (heap.Count() > 0) costs.push_back(heap.Remove()->f);
    EXPECT_EQ(costs, (std::vector<int32_t>{1, 3, 5, 8}));
    EXPECT_EQ(heap.Remove(), nullptr);  // empty: nothing, and nothing breaks
    EXPECT_EQ(heap.numberOfItems, 1);
}

TEST(BinaryHeapM, TiesSinkAndTakeTheRightChild) {
    // Four equal costs. A leaves; D moves to the root and sinks into the
    // right child's place, so C is next. Then D moves up again and, compared
    // with its own copy still in the vacated slot, stays on top of B.
    BinaryHeapM heap;
    heap.Clear();
    NamedNode a(1, 'A'), b(1, 'B'), c(1, 'C'), d(1, 'D'), big(2, 'Z');
    for (NamedNode* n : {&a, &b, &c, &d}) heap.Add(n);
    EXPECT_EQ(Drain(heap), "ACDB");

    // Equal costs all leave before a larger one, whatever the insertion order.
    heap.Clear();
    for (NamedNode* n : {&big, &a, &b}) heap.Add(n);
    EXPECT_EQ(Drain(heap), "ABZ");
}

TEST(BinaryHeapM, ClearForgetsOldNodes) {
    BinaryHeapM heap;
    heap.Clear();
    NamedNode old1(1, 'o'), old2(2, 'p'), fresh(9, 'n');
    heap.Add(&old1);
    heap.Add(&old2);
    heap.Clear();
    EXPECT_EQ(heap.Count(), 0);
    heap.Add(&fresh);
    EXPECT_EQ(Drain(heap), "n");
}

TEST(BinaryHeapM, NullNodeIsAnArgumentError) {
    BinaryHeapM heap;
    heap.Clear();
    try {
        heap.Add(nullptr);
        FAIL() << "no error";
    } catch (const ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Sending null node to BinaryHeap");
    }
    EXPECT_EQ(heap.Count(), 0);
}

TEST(BinaryHeapM, GrowsByDoublingAndRefusesNode262144) {
    BinaryHeapM heap;
    heap.Clear();
    EXPECT_EQ(heap.Capacity(), 8192);
    // Decreasing costs make every add sift to the root: the slowest case.
    std::vector<Node> nodes(262144);
    for (size_t i = 0; i < nodes.size(); ++i) nodes[i].f = static_cast<int32_t>(nodes.size() - i);

    for (int32_t i = 0; i < 8191; ++i) heap.Add(&nodes[i]);
    EXPECT_EQ(heap.Capacity(), 8192);
    heap.Add(&nodes[8191]);  // node 8192
    EXPECT_EQ(heap.Capacity(), 16384);

    for (int32_t i = 8192; i < 262143; ++i) heap.Add(&nodes[i]);
    EXPECT_EQ(heap.Count(), 262143);
    EXPECT_EQ(heap.Capacity(), 262144);
    try {
        heap.Add(&nodes[262143]);  // node 262144
        FAIL() << "no error";
    } catch (const std::length_error& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Binary Heap Size really large (2^18). A heap size this large is probably the cause of "
                  "pathfinding running in an infinite loop. \nRemove this check (in BinaryHeap) if you are sure "
                  "that it is not caused by a bug");
    }
    EXPECT_EQ(heap.Count(), 262143);
    EXPECT_EQ(heap.Remove(), &nodes[262142]);  // the smallest cost, 2
    EXPECT_EQ(heap.Remove()->f, 3);
}

}  // namespace
}  // namespace tolvane
