#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/PriorityQueue.h"
#include "scene/GeneratedMapDungeon.h"

namespace tolvane {

namespace dungeon {

// The cell store of the room dungeon: Size.x × Size.y cells kept row after
// row (cell (x, y) is entry x + Size.x·y); Offset is added to every position.
// Unlike the cave grids this one is indexed row first in memory.
template <class T>
class Grid2D {
public:
    Grid2D() = default;
    Grid2D(Vector2Int size, Vector2Int offset)
        : Size{std::max(size.x, 0), std::max(size.y, 0)},
          Offset(offset),
          data(static_cast<size_t>(Size.x) * static_cast<size_t>(Size.y)) {}

    Vector2Int Size;
    Vector2Int Offset;
    std::vector<T> data;

    int32_t GetIndex(Vector2Int pos) const { return pos.x + Size.x * pos.y; }
    bool InBounds(Vector2Int pos) const {
        const Vector2Int p = pos + Offset;
        return p.x >= 0 && p.y >= 0 && p.x < Size.x && p.y < Size.y;
    }
    bool OutBound(Vector2Int pos) const { return !InBounds(pos); }

    // Unchecked: the caller keeps the position in bounds.
    T& operator[](Vector2Int pos) { return data[static_cast<size_t>(GetIndex(pos + Offset))]; }
    const T& operator[](Vector2Int pos) const { return data[static_cast<size_t>(GetIndex(pos + Offset))]; }
    T& operator()(int32_t x, int32_t y) { return (*this)[Vector2Int{x, y}]; }
    const T& operator()(int32_t x, int32_t y) const { return (*this)[Vector2Int{x, y}]; }
};

}  // namespace dungeon

// Routes one hallway at a time: a cheapest-path search over the four
// neighbours of each cell, the caller pricing each step. Equal priorities
// leave the queue first-queued-first, so a grid and price always give the
// same path.
class DungeonPathfinder2D {
public:
    struct Node {
        Vector2Int Position;
        Node* Previous = nullptr;
        float Cost = 0.0f;
    };

    struct PathCost {
        bool traversable = false;
        float cost = 0.0f;
    };

    using PriceFunction = std::function<PathCost(const Node& from, const Node& to)>;

    static constexpr std::array<Vector2Int, 4> neighbors = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};

    explicit DungeonPathfinder2D(Vector2Int size);

    // The cells from start to end, both included, or nothing when the end
    // cannot be reached (or either lies off the grid).
    std::optional<std::vector<Vector2Int>> FindPath(Vector2Int start, Vector2Int end,
                                                    const PriceFunction& costFunction);

private:
    dungeon::Grid2D<Node> grid;
    platform::PriorityQueue<Node*> queue;
    std::vector<uint8_t> closed;  // by cell index
    std::vector<Vector2Int> stack;
};

}  // namespace tolvane
