/*
 * Spreads out from the start cell in order of accumulated price until the end cell leaves the
 * queue. The route is then read back through the Previous links. Nodes, queue and closed marks
 * belong to the object and are reset by each search, so one instance serves many searches, one
 * after another.
 */
#include "mapgen/DungeonPathfinder2D.h"

#include <algorithm>
#include <limits>

namespace tolvane {

DungeonPathfinder2D::DungeonPathfinder2D(Vector2Int size) : grid(size, Vector2Int{0, 0}) {
    for (int32_t x = 0; x < grid.Size.x; ++x)
        for (int32_t y = 0; y < grid.Size.y; ++y) grid(x, y).Position = {x, y};
    closed.resize(grid.data.size());
}

std::optional<std::vector<Vector2Int>> DungeonPathfinder2D::FindPath(Vector2Int start, Vector2Int end,
                                                                     const PriceFunction& costFunction) {
    for (Node& node : grid.data) {
        node.Previous = nullptr;
        node.Cost = std::numeric_limits<float>::infinity();
    }
    queue.Clear();
    std::fill(closed.begin(), closed.end(), 0);
    if (grid.OutBound(start) || grid.OutBound(end)) return std::nullopt;

    grid[start].Cost = 0.0f;
    queue.Enqueue(&grid[start], 0.0f);
    while (queue.Count() > 0) {
        Node* node = queue.Dequeue();
        closed[static_cast<size_t>(grid.GetIndex(node->Position))] = 1;
        if (node->Position == end) {
            stack.clear();
            // The walk stops at the start, whose Previous stays null because it is closed before
            // its neighbours are expanded.
            for (const Node* n = node; n != nullptr; n = n->Previous) stack.push_back(n->Position);
            std::vector<Vector2Int> path;
            path.reserve(stack.size());
            while (!stack.empty()) {
                path.push_back(stack.back());
                stack.pop_back();
            }
            return path;
        }
        for (const Vector2Int offset : neighbors) {
            const Vector2Int at = node->Position + offset;
            // The bounds test must come first: in a grid 10 wide, (-1, 1) would give index 9,
            // which is the mark of cell (9, 0).
            if (grid.OutBound(at) || closed[static_cast<size_t>(grid.GetIndex(at))] != 0) continue;
            Node& neighbor = grid[at];
            const PathCost step = costFunction(*node, neighbor);
            if (!step.traversable) continue;
            const float newCost = node->Cost + step.cost;
            if (newCost < neighbor.Cost) {
                neighbor.Previous = node;
                neighbor.Cost = newCost;
                queue.Enqueue(&neighbor, newCost);
            }
        }
    }
    return std::nullopt;
}

}  // namespace tolvane
