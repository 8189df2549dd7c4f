/*
 * Finds routes on a grid of half-unit cells and, separately, over a graph of linked nodes. Init
 * builds the cells from terrain data and GenBoundGrid changes a rectangle of them later.
 * TryLineTest, TryLineTestNoNull and FindPath each trace a straight line through LineTest first;
 * only FindPath goes on to an A* search over the cells. Search state lives in the cells and in
 * shared open and closed lists, so searches cannot overlap and ResetSearch must run before each
 * one. FindGraphPath borrows the same heap but marks the caller's nodes.
 */
#include "scene/AStar.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <stdexcept>

#include "core/DebugCustom.h"
#include "core/Rounding.h"
#include "platform/ProcessState.h"
#include "scene/TerrainBlocks.h"

namespace tolvane {

namespace {

const bool kResetAStar = platform::RegisterProcessReset(&AStar::Reset);

// The eight neighbours in mask order.
constexpr int32_t kSteps[8][2] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};

int32_t Sign(int32_t v) { return v > 0 ? 1 : (v < 0 ? -1 : 0); }

}  // namespace

// Two cells per world unit: 3.5 falls in cell 7. Far values saturate, which lets LineTest refuse
// them by range.
int32_t AStar::Cell(float v) { return SaturatingFloatToInt32(v * 2.0f); }

SearchNode* AStar::GetNode(int32_t x, int32_t y) {
    if (!m_SearchSpace || !InGrid(x, y)) return nullptr;
    // Row by row: in a grid 10 wide, cell (3, 2) is at index 23.
    const size_t i = static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(m_iW);
    return i < m_SearchSpace->size() ? &(*m_SearchSpace)[i] : nullptr;
}

void AStar::Init(const TerrainBlockData& blockData) {
    m_iW = blockData.m_nDW;
    m_iH = blockData.m_nDH;
    // Cells are addressed by 16-bit coordinates; the block data's sides are
    // capped well below that.
    m_SearchSpace = std::make_unique<std::vector<SearchNode>>(static_cast<size_t>(m_iW) * static_cast<size_t>(m_iH));
    m_OrderedOpenSet = std::make_unique<BinaryHeapM>();
    m_OpenSet.clear();
    m_ClosedSet.clear();
    for (int32_t x = 0; x < m_iW; ++x) {
        for (int32_t y = 0; y < m_iH; ++y) {
            SearchNode& node = *GetNode(x, y);
            node.x = static_cast<int16_t>(x);
            node.y = static_cast<int16_t>(y);
            if (blockData.GetTerrainBlock(x, y)) node.SetBlock();
        }
    }
    // A second pass, because a cell's neighbour flags depend on the block state of cells on all
    // sides, which the first pass has to finish. A cell without a free neighbour keeps no flags,
    // and FindPath does not expand it.
    for (SearchNode& node : *m_SearchSpace) {
        if (node.IsBlock()) continue;
        for (const auto& step : kSteps) {
            const SearchNode* other = GetNode(node.x + step[0], node.y + step[1]);
            if (!other || other->IsBlock()) continue;
            if (!node.inNeighbors) node.inNeighbors.emplace();
            (*node.inNeighbors)[SearchNode::NeighborIndex(step[0], step[1])] = true;
        }
    }
}

// Drops the cells but keeps the grid size and the route budget; Reset puts those back as well.
void AStar::Release() {
    m_SearchSpace.reset();
    m_OrderedOpenSet.reset();
    m_OpenSet.clear();
    m_ClosedSet.clear();
}

void AStar::Reset() {
    Release();
    m_iW = 0;
    m_iH = 0;
    maxRoute = kDefaultMaxRoute;
}

bool AStar::IsBlock(int32_t x, int32_t y) {
    // Without a grid nothing blocks, so lines are traced freely. With one, everything outside it
    // counts as blocked.
    if (!m_SearchSpace) return false;
    const SearchNode* node = GetNode(x, y);
    return !node || node->IsBlock();
}

int32_t AStar::ManhattanDistance(const SearchNode& a, const SearchNode& b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

// Adds a cost for turning to the step from a to b, where p is the cell before a. The extra terms
// are zero when the step repeats the last one. From (0, 0) over (1, 0), going on to (2, 0) costs
// 1, while turning to (1, 1) costs 1 + 1 + 1 = 3.
int32_t AStar::ManhattanDistancePenalty(const SearchNode& p, const SearchNode& a, const SearchNode& b) {
    return ManhattanDistance(a, b) + std::abs(p.x + b.x - 2 * a.x) + std::abs(p.y + b.y - 2 * a.y);
}

// Traces cells from the start towards the end and leaves them in path, stopping at the first
// blocked one. After a blocked trace path still holds the cells before the obstacle, which
// FindPath uses as its fallback. The end cell is neither tested nor appended; the last traced cell
// carries the exact end point instead.
eLineTestResult AStar::LineTest(float x1, float y1, float x2, float y2, SearchPath& path, bool useCrossing) {
    // Path cells are 16-bit. A point beyond that (a corrupt position, or any
    // far point while no grid bounds the trace) would trace billions of
    // cells; such a line is refused.
    for (float v : {x1, y1, x2, y2}) {
        const int32_t cell = Cell(v);
        if (cell < INT16_MIN || cell > INT16_MAX) {
            DebugCustom::LogError("AStar: a line end lies outside the addressable cells");
            return eFailed;
        }
    }
    if (path.empty()) {
        PathNode head;
        head.x = static_cast<int16_t>(Cell(x1));
        head.y = static_cast<int16_t>(Cell(y1));
        path.push_back(head);
    }
    // A path that already has a first cell starts from that cell and not from x1, y1. This lets
    // callers retry with the same path, as resize(1) drops the rest of the earlier trace.
    const int32_t sx = path.front().x, sy = path.front().y;
    const int32_t ex = Cell(x2), ey = Cell(y2);
    if (sx == ex && sy == ey) return eFailed;
    path.resize(1);
    const auto append = [&path](int32_t x, int32_t y) {
        PathNode node;
        node.x = static_cast<int16_t>(x);
        node.y = static_cast<int16_t>(y);
        path.push_back(node);
    };

    if (useCrossing) {
        const float ddx = x2 - x1, ddy = y2 - y1;
        const float length = std::sqrt(ddx * ddx + ddy * ddy);
        // One sample per half unit, which is one cell of length. A line of length 3 gives n = 6
        // and samples 1 to 5, of which only 4 and 5 can be refused.
        const int32_t n = SaturatingFloatToInt32(2.0f * length);
        // A line of almost no length gets a zero direction, which avoids dividing by zero.
        const float dx = length > 0.00001f ? ddx / length : 0.0f;
        const float dy = length > 0.00001f ? ddy / length : 0.0f;
        for (int32_t i = 1; i < n; ++i) {
            const int32_t cx = Cell(x1 + dx * 0.5f * i);
            const int32_t cy = Cell(y1 + dy * 0.5f * i);
            // The first samples are never refused, so a route can leave the
            // blocked area it starts in.
            if (i >= 4 && IsBlock(cx, cy)) return eFailed;
            append(cx, cy);
        }
    } else {
        const int32_t dx = ex - sx, dy = ey - sy;
        // Walks the longer axis one cell at a time and lets e collect the shorter one; equal
        // lengths walk along y. From (0, 0) to (4, 2), e reaches 2, 0, 2 and the cells are (1, 1),
        // (2, 1), (3, 2); the loop then leaves at x = 4.
        const bool majorX = std::abs(dx) > std::abs(dy);
        const int32_t majorDelta = std::abs(majorX ? dx : dy);
        const int32_t minorDelta = std::abs(majorX ? dy : dx);
        const int32_t majorStep = Sign(majorX ? dx : dy);
        const int32_t minorStep = Sign(majorX ? dy : dx);
        int32_t major = majorX ? sx : sy;
        int32_t minor = majorX ? sy : sx;
        const int32_t majorEnd = majorX ? ex : ey;
        int32_t e = 0;
        while (major != majorEnd) {
            major += majorStep;
            e += minorDelta;
            if (2 * e >= majorDelta) {
                minor += minorStep;
                e -= majorDelta;
            }
            if (major == majorEnd) break;
            const int32_t cx = majorX ? major : minor;
            const int32_t cy = majorX ? minor : major;
            // The result names the longer axis, which is the one TryLineTest then tries to slide
            // along.
            if (IsBlock(cx, cy)) return majorX ? eTryX : eTryY;
            append(cx, cy);
        }
    }
    path.back().position = {x2, y2};
    return eSucess;
}

// For a start that is blocked while the end is free. The strict trace goes first; the sampled one
// follows because it lets the first cells be blocked. No search is run.
eFindResult AStar::StartBlocked(float x1, float y1, float x2, float y2, SearchPath& path) {
    if (LineTest(x1, y1, x2, y2, path, false) == eSucess) return eFR_Straight;
    return LineTest(x1, y1, x2, y2, path, true) == eSucess ? eFR_Straight : eFR_Block;
}

// Clears only the cells the last search touched, so the cost follows that search and not the grid
// size. A closed cell is in both lists and is cleared twice, which is harmless. The f value may
// stay, since opening a cell writes it anew.
void AStar::ResetSearch() {
    for (auto* set : {&m_OpenSet, &m_ClosedSet}) {
        for (SearchNode* node : *set) {
            node->parent = nullptr;
            node->g = 0;
            node->m_set = SearchNode::kNone;
        }
        set->clear();
    }
    if (m_OrderedOpenSet) m_OrderedOpenSet->Clear();
}

// Tries the direct line, then a slide along its longer axis with the other coordinate held at the
// start. A line from (0, 0) to (4, 2) blocked on the way is retried towards (4, 0). It does not
// search: when both fail between different cells of the grid, path comes back empty with
// eFR_Curve.
eFindResult AStar::TryLineTest(float x1, float y1, float x2, float y2, SearchPath& path) {
    const int32_t sx = Cell(x1), sy = Cell(y1), ex = Cell(x2), ey = Cell(y2);
    if (IsBlock(sx, sy) && !IsBlock(ex, ey)) return StartBlocked(x1, y1, x2, y2, path);
    const eLineTestResult line = LineTest(x1, y1, x2, y2, path, false);
    if (line == eSucess) return eFR_Straight;
    if (line == eTryX && LineTest(x1, y1, x2, y1, path, false) == eSucess) return eFR_Slide;
    if (line == eTryY && LineTest(x1, y1, x1, y2, path, false) == eSucess) return eFR_Slide;
    if (!InGrid(sx, sy) || !InGrid(ex, ey)) return eFR_Curve;
    if (!m_SearchSpace) {
        DebugCustom::LogError("m_SearchSpace == null Error!!!");
        return eFR_Block;
    }
    if (sx == ex && sy == ey) {
        path.resize(1);
        return eFR_Curve;
    }
    ResetSearch();
    path.clear();
    return eFR_Curve;
}

// Like TryLineTest but without the slide. When the line fails inside the grid, path keeps its
// first cell and is not emptied, and two different cells give eFR_Block.
eFindResult AStar::TryLineTestNoNull(float x1, float y1, float x2, float y2, SearchPath& path) {
    const int32_t sx = Cell(x1), sy = Cell(y1), ex = Cell(x2), ey = Cell(y2);
    if (IsBlock(sx, sy) && !IsBlock(ex, ey)) return StartBlocked(x1, y1, x2, y2, path);
    if (LineTest(x1, y1, x2, y2, path, false) == eSucess) return eFR_Straight;
    if (!InGrid(sx, sy) || !InGrid(ex, ey)) return eFR_Curve;
    if (!m_SearchSpace) {
        DebugCustom::LogError("m_SearchSpace == null Error!!!");
        return eFR_Block;
    }
    path.resize(1);
    if (sx == ex && sy == ey) return eFR_Curve;
    ResetSearch();
    return eFR_Block;
}

// Returns eFR_Curve both for a route that was found and for the fallback trace at the end, so the
// result alone does not tell whether the target was reached.
eFindResult AStar::FindPath(float x1, float y1, float x2, float y2, SearchPath& path) {
    const int32_t sx = Cell(x1), sy = Cell(y1), ex = Cell(x2), ey = Cell(y2);
    if (IsBlock(sx, sy) && !IsBlock(ex, ey)) return StartBlocked(x1, y1, x2, y2, path);
    if (LineTest(x1, y1, x2, y2, path, false) == eSucess) return eFR_Straight;
    if (!InGrid(sx, sy) || !InGrid(ex, ey)) return eFR_Curve;
    if (!m_SearchSpace) {
        DebugCustom::LogError("m_SearchSpace == null Error!!!");
        return eFR_Block;
    }
    SearchNode* start = GetNode(sx, sy);
    SearchNode* end = GetNode(ex, ey);
    if (!start || !end) {
        DebugCustom::LogError("index1 or index2 is out of range, Error!!!");
        return eFR_Block;
    }
    if (start == end) return eFR_Curve;

    ResetSearch();
    BinaryHeapM& open = *m_OrderedOpenSet;
    SearchNode* const space = m_SearchSpace->data();
    start->g = 0;
    start->f = ManhattanDistance(*start, *end);
    start->m_set = SearchNode::kOpen;
    // Listed before it goes on the heap, as is done for each opened cell below. If the heap then
    // throws, ResetSearch still finds the cell and clears it.
    m_OpenSet.push_back(start);
    open.Add(start);
    int32_t counter = 0;

    try {
        while (open.Count() > 0) {
            auto* node = static_cast<SearchNode*>(open.Remove());
            if (node == end) {
                path.clear();
                // Parents lead from the end back to the start, whose parent is null after
                // ResetSearch; hence the reversal. Only the last cell gets the exact target point.
                for (const SearchNode* n = end; n; n = n->parent) {
                    PathNode cell;
                    cell.x = n->x;
                    cell.y = n->y;
                    path.push_back(cell);
                }
                std::reverse(path.begin(), path.end());
                path.back().position = {x2, y2};
                return eFR_Curve;
            }
            node->m_set = SearchNode::kClosed;
            m_ClosedSet.push_back(node);
            if (!node->inNeighbors) continue;
            for (const auto& step : kSteps) {
                const int32_t nx = node->x + step[0], ny = node->y + step[1];
                // As unsigned, -1 becomes 4294967295, so one comparison per axis catches both
                // sides of the grid. The pointer arithmetic below relies on it.
                if (static_cast<uint32_t>(nx) >= static_cast<uint32_t>(m_iW) ||
                    static_cast<uint32_t>(ny) >= static_cast<uint32_t>(m_iH))
                    continue;
                SearchNode* next = space + nx + static_cast<ptrdiff_t>(ny) * m_iW;
                if (next->m_set == SearchNode::kClosed) continue;
                // Counts neighbours looked at, not cells expanded. The budget is tested after a
                // whole cell, so the count can pass maxRoute by a few.
                ++counter;
                // The start has no parent and so no direction yet; its first steps carry no
                // turning cost.
                const int32_t cost = node->parent ? ManhattanDistancePenalty(*node->parent, *node, *next)
                                                  : ManhattanDistance(*node, *next);
                const int32_t t = node->g + cost;
                if (next->m_set != SearchNode::kOpen) {
                    next->m_set = SearchNode::kOpen;
                    next->g = t;
                    next->parent = node;
                    next->f = t + ManhattanDistance(*next, *end);
                    m_OpenSet.push_back(next);
                    open.Add(next);
                } else if (next->g > t) {
                    // Its place in the open list is left as it is.
                    next->g = t;
                    next->parent = node;
                    next->f = t + ManhattanDistance(*next, *end);
                }
            }
            if (counter > maxRoute) break;
        }
    } catch (const std::length_error&) {
        // The open list refuses to grow past its bound: the search counts as
        // out of budget.
        DebugCustom::LogWarning("AStar: the open list is full, the search stops");
    }

    // Reached when the heap ran empty, the budget ran out or the heap was full. The straight trace
    // is repeated so that path leads up to the obstacle.
    LineTest(x1, y1, x2, y2, path, false);
    return eFR_Curve;
}

// Sets the flag on both sides, because a cell that has just become free must also appear as a
// neighbour of the cells around it. Step (1, 0) here is (-1, 0) seen from the other cell.
void AStar::LinkFreeNeighbours(SearchNode& node) {
    for (const auto& step : kSteps) {
        SearchNode* other = GetNode(node.x + step[0], node.y + step[1]);
        if (!other || other->IsBlock()) continue;
        if (!node.inNeighbors) node.inNeighbors.emplace();
        if (!other->inNeighbors) other->inNeighbors.emplace();
        (*node.inNeighbors)[SearchNode::NeighborIndex(step[0], step[1])] = true;
        (*other->inNeighbors)[SearchNode::NeighborIndex(-step[0], -step[1])] = true;
    }
}

void AStar::GenBoundGrid(float x1, float y1, float x2, float y2, bool add) {
    if (!m_SearchSpace) return;
    const int32_t fromX = std::max(Cell(x1), 0), fromY = std::max(Cell(y1), 0);
    // The upper bounds are exclusive: x from 1.0 to 2.5 covers cells 2, 3 and 4. Clamping to the
    // grid keeps GetNode from returning null, and a reversed rectangle changes nothing.
    const int32_t toX = std::min(Cell(x2), m_iW), toY = std::min(Cell(y2), m_iH);
    for (int32_t x = fromX; x < toX; ++x) {
        for (int32_t y = fromY; y < toY; ++y) {
            SearchNode& node = *GetNode(x, y);
            if (add) node.SetBlock();
            else node.UnSetBlock();
            if (!node.IsBlock()) LinkFreeNeighbours(node);
        }
    }
}

// Each link costs 1 and there is no distance estimate. On success path receives the indices from
// start to end, both included; if end is not reached, or start is null or equal to end, it is left
// as it was.
void AStar::FindGraphPath(GraphNode* start, GraphNode* end, std::vector<uint32_t>& path) {
    if (!start || start == end) return;
    std::vector<GraphNode*> openSet, closedSet;
    const auto contains = [](const std::vector<GraphNode*>& set, const GraphNode* n) {
        return std::find(set.begin(), set.end(), n) != set.end();
    };
    if (!m_OrderedOpenSet) m_OrderedOpenSet = std::make_unique<BinaryHeapM>();
    BinaryHeapM& open = *m_OrderedOpenSet;
    // The heap is shared with FindPath, so entries left by a search that stopped early must go
    // first.
    open.Clear();
    start->f = 0;
    openSet.push_back(start);
    open.Add(start);
    int32_t counter = 0;
    try {
        while (!openSet.empty() && open.Count() > 0) {
            auto* node = static_cast<GraphNode*>(open.Remove());
            if (node == end) {
                std::vector<uint32_t> ids;
                for (const GraphNode* n = end; n; n = n->parent) ids.push_back(n->index);
                std::reverse(ids.begin(), ids.end());
                path = std::move(ids);
                // Leaves before end is taken out of openSet, so the cleanup below resets end as
                // well.
                break;
            }
            std::erase(openSet, node);
            closedSet.push_back(node);
            for (GraphNode* next : node->inNeighbors) {
                if (!next || contains(closedSet, next)) continue;
                ++counter;
                const int32_t f = node->f + 1;
                if (!contains(openSet, next)) {
                    next->f = f;
                    next->parent = node;
                    openSet.push_back(next);
                    open.Add(next);
                } else if (f < next->f) {
                    next->f = f;
                    next->parent = node;
                }
            }
            if (counter > maxRoute) break;
        }
    } catch (const std::length_error&) {
        DebugCustom::LogWarning("AStar: the open list is full, the search stops");
    }
    // The nodes belong to the caller and are used again, so parents and costs are cleared on each
    // way out of the search. A stale parent on a later start node would lengthen the route walked
    // back from end.
    for (auto* set : {&openSet, &closedSet})
        for (GraphNode* n : *set) {
            n->parent = nullptr;
            n->f = 0;
        }
    // Leaves no pointers to the caller's nodes in the shared heap.
    open.Clear();
}

}  // namespace tolvane
