#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/BinaryHeapM.h"
#include "scene/SearchPath.h"

namespace tolvane {

class TerrainBlockData;

// One half-unit cell of the path-finding grid.
class SearchNode : public Node {
public:
    // Index (dx + 1) + 3 × (dy + 1) of the neighbour (x + dx, y + dy).
    static constexpr int32_t NeighborIndex(int32_t dx, int32_t dy) { return (dx + 1) + 3 * (dy + 1); }

    // A block counter: a cell blocked twice needs two removals.
    void SetBlock() { ++replacement; }
    void UnSetBlock() {
        if (replacement != 0) --replacement;
    }
    bool IsBlock() const { return replacement != 0; }
    int16_t GetX() const { return x; }
    int16_t GetY() const { return y; }

    uint8_t replacement = 0;
    int16_t x = 0;
    int16_t y = 0;
    int32_t g = 0;
    // During a search, the node this one was reached from.
    SearchNode* parent = nullptr;
    // Which neighbours were free when the grid was built; none for a blocked
    // cell or one with no free neighbour (such a cell is never expanded).
    std::optional<std::array<bool, 9>> inNeighbors;

private:
    friend class AStar;
    enum : uint8_t { kNone, kOpen, kClosed };
    uint8_t m_set = kNone;
};

// A node of the map graph (one per map) for the unit-cost search.
class GraphNode : public Node {
public:
    GraphNode* parent = nullptr;
    uint32_t index = 0xFFFFFFFFu;  // the map's id
    std::vector<GraphNode*> inNeighbors;
};

// The path finder over the scene's walkability grid of half-unit cells. A
// world coordinate v lies in cell 2 × v cut toward zero; coordinates are
// world x and z (named x and y here). One grid at a time, main thread only.
//
// The grid nodes are made once per scene and reused by every search: the
// open and closed sets and the open list are emptied, not recreated, and a
// reset touches only the nodes of the previous search.
class AStar {
public:
    static constexpr int32_t kDefaultMaxRoute = 0xFFFFF;

    // Builds the grid from the walkability block.
    static void Init(const TerrainBlockData& blockData);
    // Drops the grid; the sizes keep their values.
    static void Release();
    // False everywhere without a grid; true outside it.
    static bool IsBlock(int32_t x, int32_t y);

    static eLineTestResult LineTest(float x1, float y1, float x2, float y2, SearchPath& path, bool useCrossing);
    // Keyboard moves: a straight line, else a slide along one axis.
    static eFindResult TryLineTest(float x1, float y1, float x2, float y2, SearchPath& path);
    // Dodges: a straight line or nothing; the path keeps at least its start.
    static eFindResult TryLineTestNoNull(float x1, float y1, float x2, float y2, SearchPath& path);
    // Mouse moves: a straight line, else a search within the route budget.
    static eFindResult FindPath(float x1, float y1, float x2, float y2, SearchPath& path);

    // Adds (or removes) one block layer on the cells from the cell of
    // (x1, y1) inclusive to the cell of (x2, y2) exclusive.
    static void GenBoundGrid(float x1, float y1, float x2, float y2, bool add);

    static int32_t ManhattanDistance(const SearchNode& a, const SearchNode& b);
    // The step cost plus a turn penalty: 0 straight on, 1 for 45°, 2 for 90°
    // or back along a straight step, 3 for 135°, 4 back along a diagonal.
    static int32_t ManhattanDistancePenalty(const SearchNode& p, const SearchNode& a, const SearchNode& b);

    // Unit-cost search over map nodes; on success `path` becomes the map ids
    // from start to end, otherwise it is unchanged.
    static void FindGraphPath(GraphNode* start, GraphNode* end, std::vector<uint32_t>& path);

    // The grid's node of a cell, or null outside the grid or without one.
    static SearchNode* GetNode(int32_t x, int32_t y);
    static int32_t GetWidth() { return m_iW; }
    static int32_t GetHeight() { return m_iH; }
    static bool HasSearchSpace() { return static_cast<bool>(m_SearchSpace); }

    // Back to the start-up state: no grid, sizes 0, default budget.
    static void Reset();

    // The route budget: a search ends after this many neighbour visits.
    static inline int32_t maxRoute = kDefaultMaxRoute;

private:
    static int32_t Cell(float v);
    static bool InGrid(int32_t x, int32_t y) { return x >= 0 && y >= 0 && x < m_iW && y < m_iH; }
    static void ResetSearch();
    static eFindResult StartBlocked(float x1, float y1, float x2, float y2, SearchPath& path);
    static void LinkFreeNeighbours(SearchNode& node);

    static inline int32_t m_iW = 0;
    static inline int32_t m_iH = 0;
    static inline std::unique_ptr<std::vector<SearchNode>> m_SearchSpace;
    // Every node that entered the open set and every node closed since the
    // last reset; membership itself is kept on the node.
    static inline std::vector<SearchNode*> m_OpenSet;
    static inline std::vector<SearchNode*> m_ClosedSet;
    static inline std::unique_ptr<BinaryHeapM> m_OrderedOpenSet;
};

}  // namespace tolvane
