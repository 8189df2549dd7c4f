#include <algorithm>
#include <array>
#include <bit>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "mapgen/CustomTerrain.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/Noise.h"
#include "platform/Color.h"
#include "platform/Prefetch.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tolvane {

using platform::Vector2;

namespace {

Vector2 GridPoint(int32_t x, int32_t y) { return {static_cast<float>(x), static_cast<float>(y)}; }

Vector2 SmallGridOf(const TileMeshData::TileInfo& tile) { return GridPoint(tile.m_SmallGridX, tile.m_SmallGridY); }

// Every position of the grid at or above the threshold, y outer and x inner.
std::vector<Vector2> PositionsAtOrAbove(const FloatGrid& noiseMap, float threshold) {
    std::vector<Vector2> positions;
    for (int32_t y = 0; y < noiseMap.GetLength(1); ++y)
        for (int32_t x = 0; x < noiseMap.GetLength(0); ++x)
            if (noiseMap(x, y) >= threshold) positions.push_back(GridPoint(x, y));
    return positions;
}

// A measure of the direction of (x, y) from 0 up to 4 that grows with its
// angle counter-clockwise from the positive x axis.
float DiamondAngle(float x, float y) {
    if (y >= 0.0f) return x >= 0.0f ? y / (x + y) : 1.0f - x / (-x + y);
    return x < 0.0f ? 2.0f - y / (-x - y) : 3.0f + x / (x - y);
}

// The directions of the rectangle [x0, x1] x [y0, y1], which lies less than
// half a turn wide round its centre's direction: that direction, and its
// corners' lowest and highest turns from it, starting from [lo, hi].
struct CornerTurns {
    float centre;
    float lo;
    float hi;
};
CornerTurns TurnsOf(float x0, float y0, float x1, float y1, float lo, float hi) {
    const float centre = DiamondAngle((x0 + x1) / 2.0f, (y0 + y1) / 2.0f);
    for (const auto& [cx, cy] : {std::pair{x0, y0}, std::pair{x1, y0}, std::pair{x0, y1}, std::pair{x1, y1}}) {
        float d = DiamondAngle(cx, cy) - centre;
        if (d >= 2.0f) d -= 4.0f;
        if (d < -2.0f) d += 4.0f;
        lo = std::min(lo, d);
        hi = std::max(hi, d);
    }
    return {centre, lo, hi};
}

// Where a tile may be that has a clear line to a given walkable tile: within
// `beyond` (a squared distance) of it, or in one of the `open` directions
// (diamond angles, ascending runs).
struct Sight {
    float beyond = 0.0f;
    std::vector<std::pair<float, float>> open;

    bool Near(int32_t dx, int32_t dy) const { return static_cast<float>(dx * dx + dy * dy) <= beyond; }
    // Whether the direction of (dx, dy) lies in an open run.
    bool Opens(int32_t dx, int32_t dy) const {
        const float angle = DiamondAngle(static_cast<float>(dx), static_cast<float>(dy));
        const auto after = std::upper_bound(open.begin(), open.end(), angle,
                                            [](float a, const std::pair<float, float>& run) { return a < run.first; });
        return after != open.begin() && angle <= std::prev(after)->second;
    }
};

// Whether a main tile dx, dy from tile `bi` of a piece may see it by every
// one of the piece's sights. Each sight goes on from the one before over
// more rings: its `beyond` is farther, its open runs lie within those of the
// one before. So every sight from the first whose `beyond` holds the offset
// says yes, and of those before it the last is the strictest: one look at
// the direction answers for them all.
bool MaySeeByEach(const std::vector<std::vector<Sight>>& sights, size_t bi, int32_t dx, int32_t dy) {
    size_t near = 0;
    while (near < sights.size() && !sights[near][bi].Near(dx, dy)) ++near;
    return near == 0 || sights[near - 1][bi].Opens(dx, dy);
}

// The items of `heap` past the first `heaped` (a heap by `later`) are new:
// the heap is made anew only when they outnumber the items before them, else
// they go in one by one. Each pass a piece takes in adds only a few to heaps
// that grow with the passes it has seen, and an item going in mostly stops
// a level or two up: making anew pays only for a heap that is mostly new.
template <class T, class Later>
void HeapUp(std::vector<T>& heap, size_t heaped, Later later) {
    if (heap.size() - heaped > heaped) {
        std::make_heap(heap.begin(), heap.end(), later);
        return;
    }
    for (size_t i = heaped; i < heap.size(); ++i)
        std::push_heap(heap.begin(), heap.begin() + static_cast<std::ptrdiff_t>(i) + 1, later);
}

// Whether main tiles in each cell of a grid may see a piece, learnt once a
// cell: two bits a cell, four cells a byte (0 not known yet, 1 they may, 2
// they cannot). The cells cover the whole map, and on a large one many
// pieces keep them while they wait.
class CellSight {
public:
    void Reset(size_t cells) { m_bits.assign((cells + 3) / 4, 0); }
    // 0 while not known, else 1 when they may, 2 when they cannot.
    uint32_t Known(size_t at) const { return (m_bits[at / 4] >> Shift(at)) & 3u; }
    bool Learn(size_t at, bool seen) {
        m_bits[at / 4] = static_cast<uint8_t>(m_bits[at / 4] | ((seen ? 1u : 2u) << Shift(at)));
        return seen;
    }

private:
    static uint32_t Shift(size_t at) { return static_cast<uint32_t>(2 * (at % 4)); }
    std::vector<uint8_t> m_bits;
};

struct Point {
    int32_t x = 0;
    int32_t y = 0;
};

// The bounding box of small-grid positions.
struct Box {
    int32_t minX = INT32_MAX;
    int32_t maxX = INT32_MIN;
    int32_t minY = INT32_MAX;
    int32_t maxY = INT32_MIN;
    void Add(Point p) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    void Add(const Box& o) {
        Add(Point{o.minX, o.minY});
        Add(Point{o.maxX, o.maxY});
    }
    // The squared distance between the boxes (0 when they overlap). Always
    // inlined: the box tree's leaves, the take-ins and the compares ask it
    // once per item in their inner loops, where a call costs more than the
    // distance itself.
    [[gnu::always_inline]] float DistanceTo(const Box& o) const {
        const auto gx = static_cast<float>(std::max({0, minX - o.maxX, o.minX - maxX}));
        const auto gy = static_cast<float>(std::max({0, minY - o.maxY, o.minY - maxY}));
        return gx * gx + gy * gy;
    }
    float DistanceTo(Point p) const { return DistanceTo(Box{p.x, p.x, p.y, p.y}); }
};

// Cell cx, cy of the square cells of 2^shift positions a side laid from the
// lower corner of `all`.
Box CellBox(const Box& all, int64_t cx, int64_t cy, int32_t shift) {
    const auto x0 = static_cast<int32_t>(all.minX + (cx << shift));
    const auto y0 = static_cast<int32_t>(all.minY + (cy << shift));
    return Box{x0, x0 + (1 << shift) - 1, y0, y0 + (1 << shift) - 1};
}

// Where main tiles may lie that see any tile of a walled-in piece at all:
// within `near` (the largest of its tiles' `beyond`) of its box, or in one
// of the `open` directions (the union of its tiles' open directions) from
// some point of its box. A box of main tiles elsewhere holds no tile that
// may see any of the piece's tiles, so none of them can give it a pair.
struct PieceSight {
    Box box;
    float near = 0.0f;
    std::vector<std::pair<float, float>> open;

    explicit PieceSight(const Box& pieceBox, const std::vector<Sight>& sights) : box(pieceBox) {
        for (const Sight& sight : sights) {
            near = std::max(near, sight.beyond);
            open.insert(open.end(), sight.open.begin(), sight.open.end());
        }
        std::sort(open.begin(), open.end());
        size_t kept = 0;
        for (const std::pair<float, float>& run : open) {
            if (kept > 0 && run.first <= open[kept - 1].second) {
                open[kept - 1].second = std::max(open[kept - 1].second, run.second);
            } else {
                open[kept++] = run;
            }
        }
        open.resize(kept);
    }

    // Whether the box lies within `near` of the piece's box.
    bool Near(const Box& o) const { return box.DistanceTo(o) <= near; }
    // Whether some direction from the piece's box to the box is open.
    bool Opens(const Box& o) const {
        // The offsets from the piece's box to the other: a rectangle apart
        // from the origin, so less than half a turn of directions wide,
        // its centre's direction among them. Every offset's direction lies
        // between those of its corners; the margin covers the rounding.
        static constexpr float kMargin = 1e-3f;
        const auto x0 = static_cast<float>(o.minX - box.maxX);
        const auto x1 = static_cast<float>(o.maxX - box.minX);
        const auto y0 = static_cast<float>(o.minY - box.maxY);
        const auto y1 = static_cast<float>(o.maxY - box.minY);
        const CornerTurns turns = TurnsOf(x0, y0, x1, y1, 0.0f, 0.0f);
        const float lo = turns.lo + (turns.centre - kMargin);
        const float hi = turns.hi + (turns.centre + kMargin);
        if (lo < 0.0f && AnyOpen(lo + 4.0f, 4.0f)) return true;
        if (hi > 4.0f && AnyOpen(0.0f, hi - 4.0f)) return true;
        return AnyOpen(std::max(lo, 0.0f), std::min(hi, 4.0f));
    }

private:
    // Whether an open run meets [lo, hi].
    bool AnyOpen(float lo, float hi) const {
        const auto run = std::partition_point(open.begin(), open.end(),
                                              [&](const std::pair<float, float>& r) { return r.second < lo; });
        return run != open.end() && run->first <= hi;
    }
};

// The straight line from one tile's position towards another's: unit steps,
// as many as fit in the distance (none for two tiles at one position).
struct Line {
    Vector2 from;
    Vector2 dir;
    int32_t steps = 0;
};

Line LineTo(Point a, Point b, float d2) {
    Line line;
    line.from = GridPoint(a.x, a.y);
    const Vector2 delta = GridPoint(b.x, b.y) - line.from;
    const float length = delta.magnitude();
    line.dir = length < 1e-5f ? Vector2{0.0f, 0.0f} : Vector2{delta.x / length, delta.y / length};
    const float dirLength = line.dir.magnitude();
    line.steps = dirLength > 0.0f ? static_cast<int32_t>(std::sqrt(d2) / dirLength) : 0;
    return line;
}

int32_t StepX(const Line& line, int32_t i) {
    return static_cast<int32_t>(line.from.x + static_cast<float>(i) * line.dir.x);
}
int32_t StepY(const Line& line, int32_t i) {
    return static_cast<int32_t>(line.from.y + static_cast<float>(i) * line.dir.y);
}

// Fixed boxes (one per item) in a tree of nested bounding boxes, each item
// with a reach and a key that change. The reach is the squared box distance
// within which a new box concerns the item: each node keeps a reach no lower
// than those of the items under it, so a search for the items a box concerns
// passes over every subtree whose bounding box lies beyond it (on a large map
// most items are far from any one new box), and a leaf keeps its items' boxes
// and reaches next to each other to pass over those of its items beyond it.
// The key orders the items as a queue: each node keeps the least key under
// it and its item, the first listed on a tie, so the front is at the root and
// a changed key only touches the nodes above its item; a leaf keeps its
// items' keys next to each other too.
class ReachTree {
public:
    static constexpr float kNoKey = std::numeric_limits<float>::infinity();

    explicit ReachTree(const std::vector<Box>& boxes)
        : m_leafOf(boxes.size(), 0),
          m_slotOf(boxes.size(), 0),
          m_slotKey(boxes.size(), kNoKey),
          m_slotReach(boxes.size(), std::numeric_limits<float>::infinity()) {
        m_order.resize(boxes.size());
        for (size_t i = 0; i < m_order.size(); ++i) m_order[i] = static_cast<uint32_t>(i);
        if (boxes.empty()) return;
        m_nodes.reserve(boxes.size() / 2 + 1);
        m_nodes.emplace_back();
        Build(boxes, 0, 0, static_cast<uint32_t>(boxes.size()));
        m_slotBox.reserve(boxes.size());
        for (size_t k = 0; k < m_order.size(); ++k) {
            m_slotOf[m_order[k]] = static_cast<uint32_t>(k);
            m_slotBox.push_back(boxes[m_order[k]]);
        }
    }

    // The item's reach is now `reach`.
    void Raise(size_t item, float reach) {
        m_slotReach[m_slotOf[item]] = reach;
        for (uint32_t n = m_leafOf[item]; n != kNoNode && m_nodes[n].reach < reach; n = m_nodes[n].parent)
            m_nodes[n].reach = reach;
    }

    // Sets the item's key; kNoKey takes it off the queue.
    void SetKey(size_t item, float key) {
        float& slotKey = m_slotKey[m_slotOf[item]];
        const float old = slotKey;
        slotKey = key;
        const auto i = static_cast<uint32_t>(item);
        if (key == old) return;
        // A lower key goes up as far as it leads, even during a search,
        // which reads no keys: no node needs its items looked over.
        if (key < old) {
            for (uint32_t n = m_leafOf[item]; n != kNoNode; n = m_nodes[n].parent) {
                Node& node = m_nodes[n];
                if (!Before(key, i, node.least, node.leastItem)) break;
                node.least = key;
                node.leastItem = i;
            }
            return;
        }
        if (m_searching) {
            ++m_keysSet;  // the search brings the nodes above it up to date
            return;
        }
        // A higher key changes nothing where the item did not lead.
        for (uint32_t n = m_leafOf[item]; n != kNoNode; n = m_nodes[n].parent) {
            Node& node = m_nodes[n];
            if (node.least == kNoKey || node.leastItem != i) break;
            Recount(n);
        }
    }

    // The item with the least key (the first listed on a tie), and its key;
    // kNoKey when none has one.
    std::pair<float, size_t> Front() const {
        if (m_nodes.empty()) return {kNoKey, 0};
        return {m_nodes[0].least, m_nodes[0].leastItem};
    }

    // The least key of the other items (kNoKey when none has one): the
    // other items of its leaf and the least of each node beside its way up.
    float LeastKeyBut(size_t item) const {
        float least = kNoKey;
        const uint32_t leaf = m_leafOf[item];
        for (uint32_t k = m_nodes[leaf].from; k < m_nodes[leaf].to; ++k)
            if (m_order[k] != item) least = std::min(least, m_slotKey[k]);
        for (uint32_t n = leaf; m_nodes[n].parent != kNoNode; n = m_nodes[n].parent) {
            const uint32_t first = m_nodes[m_nodes[n].parent].first;
            least = std::min(least, m_nodes[n == first ? first + 1 : first].least);
        }
        return least;
    }

    // Calls visit(item) for every item whose box lies within its reach of
    // `box`; visit returns the item's reach afterwards.
    template <class Visit>
    void ForEachNear(const Box& box, Visit&& visit) {
        if (m_nodes.empty() || !Concerns(0, box)) return;
        m_searching = true;
        Search(0, box, visit);
        m_searching = false;
    }

private:
    static constexpr uint32_t kNoNode = UINT32_MAX;
    static constexpr uint32_t kLeafItems = 8;
    struct Node {
        Box box;
        float reach = std::numeric_limits<float>::infinity();
        float least = kNoKey;
        uint32_t leastItem = 0;
        uint32_t parent = kNoNode;
        uint32_t first = kNoNode;  // its two children, or none for a leaf
        uint32_t from = 0;         // a leaf's items: m_order[from, to)
        uint32_t to = 0;
    };

    // Fills node n with the items m_order[from, to), halving them by the
    // centres of their boxes along its longer side down to small leaves.
    void Build(const std::vector<Box>& boxes, uint32_t n, uint32_t from, uint32_t to) {
        Box all;
        for (uint32_t k = from; k < to; ++k) all.Add(boxes[m_order[k]]);
        m_nodes[n].box = all;
        m_nodes[n].from = from;
        m_nodes[n].to = to;
        if (to - from <= kLeafItems) {
            for (uint32_t k = from; k < to; ++k) m_leafOf[m_order[k]] = n;
            return;
        }
        const bool alongX = static_cast<int64_t>(all.maxX) - all.minX >= static_cast<int64_t>(all.maxY) - all.minY;
        const auto centre = [&](uint32_t i) {
            const Box& b = boxes[i];
            return alongX ? static_cast<int64_t>(b.minX) + b.maxX : static_cast<int64_t>(b.minY) + b.maxY;
        };
        const uint32_t mid = from + (to - from) / 2;
        std::nth_element(m_order.begin() + from, m_order.begin() + mid, m_order.begin() + to,
                         [&](uint32_t a, uint32_t b) { return centre(a) < centre(b); });
        const auto first = static_cast<uint32_t>(m_nodes.size());
        m_nodes[n].first = first;
        m_nodes.resize(m_nodes.size() + 2);
        m_nodes[first].parent = n;
        m_nodes[first + 1].parent = n;
        Build(boxes, first, from, mid);
        Build(boxes, first + 1, mid, to);
    }

    // Whether (key a, item i) comes before (key b, item j) in the queue.
    static bool Before(float a, uint32_t i, float b, uint32_t j) { return a < b || (a == b && i < j); }

    // The least key under node n from its items or its children.
    void Recount(uint32_t n) {
        Node& node = m_nodes[n];
        node.least = kNoKey;
        node.leastItem = 0;
        if (node.first == kNoNode) {
            for (uint32_t k = node.from; k < node.to; ++k) {
                const uint32_t item = m_order[k];
                const float key = m_slotKey[k];
                if (key != kNoKey && Before(key, item, node.least, node.leastItem)) {
                    node.least = key;
                    node.leastItem = item;
                }
            }
            return;
        }
        const Node& a = m_nodes[node.first];
        const Node& b = m_nodes[node.first + 1];
        const Node& lead = Before(b.least, b.leastItem, a.least, a.leastItem) ? b : a;
        if (lead.least != kNoKey) {
            node.least = lead.least;
            node.leastItem = lead.leastItem;
        }
    }

    // Whether a box may concern items under node n.
    bool Concerns(uint32_t n, const Box& box) const { return m_nodes[n].box.DistanceTo(box) <= m_nodes[n].reach; }

    // Visits the items under node n, which box may concern. Its children
    // are looked at before going down: most of them lie beyond it.
    template <class Visitor>
    void Search(uint32_t n, const Box& box, Visitor& visit) {
        Node& node = m_nodes[n];
        const uint64_t keysSet = m_keysSet;
        float reach = -std::numeric_limits<float>::infinity();
        if (node.first == kNoNode) {
            for (uint32_t k = node.from; k < node.to; ++k) {
                if (m_slotBox[k].DistanceTo(box) <= m_slotReach[k]) m_slotReach[k] = visit(m_order[k]);
                reach = std::max(reach, m_slotReach[k]);
            }
        } else {
            if (Concerns(node.first, box)) Search(node.first, box, visit);
            if (Concerns(node.first + 1, box)) Search(node.first + 1, box, visit);
            reach = std::max(m_nodes[node.first].reach, m_nodes[node.first + 1].reach);
        }
        m_nodes[n].reach = reach;
        // Without a key set under it, its least key has not changed.
        if (m_keysSet != keysSet) Recount(n);
    }

    std::vector<Node> m_nodes;
    std::vector<uint32_t> m_order;
    std::vector<uint32_t> m_leafOf;
    // By place in m_order: the items' boxes, keys and reaches, so that a
    // leaf's lie side by side.
    std::vector<uint32_t> m_slotOf;
    std::vector<Box> m_slotBox;
    std::vector<float> m_slotKey;
    std::vector<float> m_slotReach;
    bool m_searching = false;
    uint64_t m_keysSet = 0;  // keys set during searches so far
};

// The walkable small tiles as a dense grid, each holding its reach: the
// Chebyshev distance to the nearest position without a walkable tile (0 for
// such a position, and for every position outside the grid), capped at
// kMaxReach. Every position nearer than the reach holds a walkable tile. One
// byte a position, with a margin of unwalkable ones: the grid of a large map
// stays small enough for the caches.
class WalkableReach {
public:
    static constexpr uint8_t kMaxReach = 255;

    explicit WalkableReach(const TileMeshData& meshdata) {
        const std::vector<int64_t>& positions = meshdata.WalkablePositions();
        if (positions.empty()) return;
        // The tile data keeps the positions' bounds as they come: a pass of
        // its own over a large map's positions would read them all twice.
        const TileMeshData::SmallBounds& bounds = meshdata.WalkableBounds();
        m_minX = bounds.minX;
        m_minY = bounds.minY;
        m_w = static_cast<int64_t>(bounds.maxX) - m_minX + 1;
        m_h = static_cast<int64_t>(bounds.maxY) - m_minY + 1;
        m_stride = m_w + 2;
        m_reach.assign(static_cast<size_t>(m_stride * (m_h + 2)), 0);
        // A position with a walkable tile starts at kMaxReach, one row at a
        // time from the tile data's rows as the first pass comes to it: a
        // large map's list of positions is twice their size and goes column
        // by column, each position to another row. Positions off the tile
        // data's grid are only listed.
        if (meshdata.HasWalkableOffGrid())
            for (const int64_t position : positions)
                m_reach[static_cast<size_t>(Index(TileMeshData::SmallKeyX(position) - static_cast<int64_t>(m_minX),
                                                  TileMeshData::SmallKeyY(position) - static_cast<int64_t>(m_minY)))] =
                    kMaxReach;
        // Two chamfer passes with unit steps to all eight neighbours give the
        // exact Chebyshev distance (capped, a cap of the neighbours' caps);
        // the margin counts as 0. Each row first takes what the row before
        // it in the pass gives, all positions at once, then the running
        // step along the row: one position after another then waits only on
        // a step and a least of two, not on the whole step from four.
        uint8_t* const r = m_reach.data();
        const int64_t up = m_stride;
        std::vector<uint8_t> across(static_cast<size_t>(m_w));
        const int64_t from = std::max<int64_t>(0, m_minX);
        for (int64_t y = 0; y < m_h; ++y) {
            uint8_t* const row = r + Index(0, y);
            const std::span<const int32_t> tiles = meshdata.WalkableRow(static_cast<int32_t>(m_minY + y));
            const int64_t to = std::min(std::ssize(tiles), m_minX + m_w);
            if (from < to) Mark(tiles.data() + from, row + (from - m_minX), to - from);
            StepFrom(row - up, row, across.data(), m_w);
            // A position without a walkable tile holds 0 and stops the run.
            RunAlong<false>(across.data(), row, m_w);
        }
        for (int64_t y = m_h - 1; y >= 0; --y) {
            uint8_t* const row = r + Index(0, y);
            StepFrom(row + up, row, across.data(), m_w);
            RunAlong<true>(across.data(), row, m_w);
        }
    }

    int32_t Reach(int32_t x, int32_t y) const {
        const int64_t gx = static_cast<int64_t>(x) - m_minX;
        const int64_t gy = static_cast<int64_t>(y) - m_minY;
        if (gx < 0 || gy < 0 || gx >= m_w || gy >= m_h) return 0;
        return m_reach[static_cast<size_t>(Index(gx, gy))];
    }

    // The most lines AreClear takes at once, and how many of them it walks
    // side by side.
    static constexpr size_t kLinesAtOnce = 16;
    static constexpr size_t kLanes = 4;

    // The most rings a sight looks at.
    static constexpr int32_t kMostSightRings = 64;

    // Whether every step of each of the n lines (kLinesAtOnce at the most)
    // lands on a walkable tile.
    //
    // A step moves less than one position along each axis (the direction is
    // a unit vector; the rounding of the positions stays far below one), so
    // j steps from a tile of reach r end within j + 1 positions of it: the
    // r − 2 steps on either side of a checked step are walkable without
    // looking. The steps are checked from both ends at once, since a line
    // into a closed pocket is blocked near its far end.
    //
    // Each look waits on the one before it along its line, and on a large map
    // the positions a line looks at lie far apart in memory: kLanes lines are
    // walked side by side, a look at each in turn, so that their waits
    // overlap. The steps of a line between two positions of the grid stay
    // within one position of the box round them, inside the grid's margin, so
    // such a line reads the grid without a bounds check.
    //
    // A line's first looks, at both of its ends, are asked of the memory as
    // it is sorted, so that the lines after the first kLanes find them near.
    // A line without steps has nothing to look at, and nearly every line
    // lies within the grid: the checked walk runs only for those that
    // leave it.
    void AreClear(const Line* lines, size_t n, bool* clear) const {
        uint8_t order[kLinesAtOnce];
        size_t inside = 0;
        size_t offGrid = n;
        for (size_t i = 0; i < n; ++i) {
            const Line& line = lines[i];
            clear[i] = true;
            if (line.steps < 1) continue;
            const float toX = line.from.x + static_cast<float>(line.steps) * line.dir.x;
            const float toY = line.from.y + static_cast<float>(line.steps) * line.dir.y;
            if (Holds(line.from.x, line.from.y) && Holds(toX, toY)) {
                order[inside++] = static_cast<uint8_t>(i);
                Prefetch(line.from.x + line.dir.x, line.from.y + line.dir.y);
                Prefetch(toX, toY);
            } else {
                order[--offGrid] = static_cast<uint8_t>(i);
            }
        }
        if (inside > 0) Walk<false>(lines, order, inside, clear);
        if (offGrid < n) Walk<true>(lines, order + offGrid, n - offGrid, clear);
    }
    // Where a tile with a clear line to the walkable tile at (bx, by) can
    // be, from the walls within `rings` positions of it.
    //
    // The steps of a clear line are less than one position apart and each
    // lies on a walkable tile (the unit square from its position up), so
    // every point of the segment between the two tiles' positions lies
    // within half a position (and the rounding of the steps) of a walkable
    // square. The part of a square without a walkable tile farther than
    // that from every walkable square is a rectangle the segment never
    // comes near: a tile beyond every such rectangle of the rings, in a
    // direction one of them covers, has no clear line.
    //
    // The tiles of a piece lie close together and their rings overlap, so
    // each position round them is looked at once for all of their sights:
    // one sight per tile, in order.
    //
    // `nearer`, when given, holds the same tiles' sights within fewer rings
    // (`nearerRings`): the walls of those rings are taken out already, so
    // each sight goes on from the runs they left open, and a tile they
    // closed is closed here too without a look.
    //
    // Out of line: few pieces ever need their sights, and the merge that
    // asks for them keeps its own loops tight without this code in them.
    [[gnu::noinline]] std::vector<Sight> SightsFrom(const std::vector<Point>& tiles, int32_t rings,
                                                    const std::vector<Sight>* nearer = nullptr,
                                                    int32_t nearerRings = 0) const {
        std::vector<Sight> sights;
        if (tiles.empty()) return sights;
        rings = std::min(rings, kMostSightRings);
        Box around;
        for (const Point p : tiles) around.Add(p);
        // The reach of each position within rings + 1 of the tiles' box (0
        // where it holds no walkable tile): a wall's shape, from its
        // neighbours, is worked out only where a sight comes to it, and a
        // sight passes over the places of a ring its reach shows walkable.
        const int64_t left = static_cast<int64_t>(around.minX) - rings - 1;
        const int64_t bottom = static_cast<int64_t>(around.minY) - rings - 1;
        const int64_t w = static_cast<int64_t>(around.maxX) - around.minX + 2 * rings + 3;
        const int64_t h = static_cast<int64_t>(around.maxY) - around.minY + 2 * rings + 3;
        // Row by row, from the part of each row inside the reach grid (the
        // rest holds no walkable tile).
        std::vector<uint8_t> walkable(static_cast<size_t>(w * h));
        const int64_t fromX = std::max<int64_t>(0, m_minX - left);
        const int64_t toX = std::min<int64_t>(w, m_minX + m_w - left);
        for (int64_t y = 0; y < h; ++y) {
            const int64_t gy = bottom + y - m_minY;
            if (gy < 0 || gy >= m_h) continue;
            const int64_t at = Index(left - m_minX, gy);
            uint8_t* const row = walkable.data() + y * w;
            std::copy(m_reach.data() + at + fromX, m_reach.data() + at + toX, row + fromX);
        }
        // The rings of a smaller count are the first ones of a larger.
        const std::vector<Ring>& allRings = Rings();
        if (m_covers.empty())
            m_covers.assign(static_cast<size_t>((2 * kCoverRings + 1) * (2 * kCoverRings + 1) * kWallShapes),
                            WallCover{});
        const auto coverAt = [&](int64_t dx, int64_t dy, uint8_t shape) {
            if (std::abs(dx) > kCoverRings || std::abs(dy) > kCoverRings) return CoverOf(dx, dy, shape);
            const auto i = static_cast<size_t>(
                ((dy + kCoverRings) * (2 * kCoverRings + 1) + dx + kCoverRings) * kWallShapes + (shape >> 1));
            if (!m_covers[i].known) m_covers[i] = CoverOf(dx, dy, shape);
            return m_covers[i];
        };
        const std::span<const Ring> within(allRings.data(), static_cast<size_t>(rings));
        // The rings nearer than a tile's reach hold no wall: its sight
        // starts at the first that may.
        sights.reserve(tiles.size());
        // Room for the runs of each sight while they are worked out.
        std::vector<std::pair<float, float>> open;
        const auto done = static_cast<size_t>(nearer != nullptr ? std::clamp(nearerRings, 0, rings) : 0);
        for (size_t i = 0; i < tiles.size(); ++i) {
            const Point p = tiles[i];
            const auto clear = static_cast<size_t>(std::min(Reach(p.x, p.y), rings + 1));
            const size_t from = std::max(clear > 0 ? clear - 1 : 0, done);
            const Sight* const start = nearer != nullptr ? &(*nearer)[i] : nullptr;
            sights.push_back(
                SightFrom(p.x - left, p.y - bottom, within, from, start, walkable.data(), w, coverAt, open));
        }
        return sights;
    }

    // The same tiles' sights carried on past `nearerRings` (the rings of
    // `nearer`, their sights then) for as long as some direction stays open:
    // ring after ring out to the edge of the grid, where every position is a
    // wall, so every tile's sight closes at the latest there. Each ring is
    // looked at only across the runs still open, a few places a ring in a
    // long way out between walls; a tile closed already keeps its sight.
    //
    // A piece still open after the widest sight mostly sees no further than
    // its own walls, but through a gap the rounding leaves open every main
    // tile in that direction across the whole map stays a candidate: closed,
    // the piece is seen from within its sights' rings only.
    std::vector<Sight> FarSightsFrom(const std::vector<Point>& tiles, const std::vector<Sight>& nearer,
                                     int32_t nearerRings) const {
        std::vector<Sight> sights = nearer;
        for (size_t i = 0; i < tiles.size() && i < sights.size(); ++i) {
            Sight& sight = sights[i];
            if (sight.open.empty()) continue;
            const Point p = tiles[i];
            // The farthest ring that still holds a position of the grid.
            const int64_t last = std::max({int64_t{p.x} - m_minX, m_minX + m_w - 1 - int64_t{p.x},
                                           int64_t{p.y} - m_minY, m_minY + m_h - 1 - int64_t{p.y}}) +
                                 2;
            int64_t r = nearerRings + 1;
            for (; r <= last && !sight.open.empty(); ++r) {
                const int64_t perimeter = 8 * r;
                const std::vector<std::pair<float, float>> runs = sight.open;
                for (const auto& [lo, hi] : runs) {
                    // The places whose squares may lie across the run, with
                    // two more on either side for the squares' width.
                    const int64_t from = PerimeterAt(lo, r) - 2;
                    const int64_t to = PerimeterAt(hi, r) + 2;
                    for (int64_t k = from; k <= to && k - from < perimeter; ++k) {
                        const auto [dx, dy] = RingCell(((k % perimeter) + perimeter) % perimeter, r);
                        const auto x = static_cast<int32_t>(p.x + dx);
                        const auto y = static_cast<int32_t>(p.y + dy);
                        if (Reach(x, y) != 0) continue;
                        const WallCover wall = CoverOf(dx, dy, ShapeAt(x, y));
                        for (uint8_t w = 0; w < wall.runs; ++w)
                            TakeOut(sight.open, 0, wall.run[w].first, wall.run[w].second);
                    }
                }
            }
            // The walls of every ring before r are taken out: what the sight
            // says of the directions holds beyond them.
            sight.beyond = static_cast<float>(2 * r * r);
        }
        return sights;
    }

private:
    // Takes [lo, hi] out of the open runs from open[k] on, which stay
    // ascending and apart (so their ends ascend too), none before open[k]
    // reaching lo: only the runs it meets change, and most walls meet none.
    static void TakeOut(std::vector<std::pair<float, float>>& open, size_t k, float lo, float hi) {
        auto first = open.begin() + static_cast<std::ptrdiff_t>(k);
        while (first != open.end() && first->second < lo) ++first;
        if (first == open.end() || first->first > hi) return;
        auto last = first + 1;
        while (last != open.end() && last->first <= hi) ++last;
        const float from = first->first;
        const float to = (last - 1)->second;
        if (from < lo && hi < to && last - first == 1) {
            first->second = lo;
            open.insert(last, {hi, to});
            return;
        }
        auto kept = first;
        if (from < lo) *kept++ = {from, lo};
        if (hi < to) *kept++ = {hi, to};
        open.erase(kept, last);
    }

    // The places of the ring r round a tile, counted counter-clockwise
    // from (r, 0): up its right side, along its top leftwards, down its left
    // side, along its bottom rightwards, up its right side to (r, -1).
    static std::pair<int64_t, int64_t> RingCell(int64_t k, int64_t r) {
        if (k < r) return {r, k};
        if (k < 3 * r) return {r - (k - r), r};
        if (k < 5 * r) return {-r, r - (k - 3 * r)};
        if (k < 7 * r) return {-r + (k - 5 * r), -r};
        return {r, -r + (k - 7 * r)};
    }
    // Where on the ring r (as RingCell counts) the direction of diamond
    // angle `angle` meets it.
    static int64_t PerimeterAt(float angle, int64_t r) {
        // A direction of that angle (the inverse of DiamondAngle), then the
        // point where it meets the ring.
        const float a = std::clamp(angle, 0.0f, 4.0f);
        const int quadrant = std::min(3, static_cast<int>(a));
        const float u = a - static_cast<float>(quadrant);
        float x = 0.0f;
        float y = 0.0f;
        switch (quadrant) {
            case 0:
                x = 1.0f - u;
                y = u;
                break;
            case 1:
                x = -u;
                y = 1.0f - u;
                break;
            case 2:
                x = -(1.0f - u);
                y = -u;
                break;
            default:
                x = u;
                y = -(1.0f - u);
                break;
        }
        const float scale = static_cast<float>(r) / std::max(std::abs(x), std::abs(y));
        const auto px = static_cast<int64_t>(std::floor(x * scale));
        const auto py = static_cast<int64_t>(std::floor(y * scale));
        const int64_t cx = std::clamp<int64_t>(px, -r, r);
        const int64_t cy = std::clamp<int64_t>(py, -r, r);
        int64_t k = 0;
        if (std::abs(x) >= std::abs(y)) {
            k = x > 0.0f ? (cy >= 0 ? cy : 8 * r + cy) : 3 * r + (r - cy);
        } else {
            k = y > 0.0f ? r + (r - cx) : 5 * r + (cx + r);
        }
        // Angle 4 is a whole turn: past the last place, not at the first.
        if (a >= 4.0f && k < r) k += 8 * r;
        return k;
    }
    // ShapeOf for a position of the whole grid, off it all walls.
    uint8_t ShapeAt(int32_t x, int32_t y) const {
        return ShapeFrom([&](int32_t dx, int32_t dy) { return Reach(x + dx, y + dy) != 0; });
    }

    // Walks the lines lines[order[0, n)], kLanes at a time, each lane taking
    // the next line when its own is done; Checked reads positions off the
    // grid as walls.
    template <bool Checked>
    void Walk(const Line* lines, const uint8_t* order, size_t n, bool* clear) const {
        float fromX[kLanes];
        float fromY[kLanes];
        float dirX[kLanes];
        float dirY[kLanes];
        int32_t front[kLanes];
        int32_t back[kLanes];
        uint8_t of[kLanes];
        size_t next = 0;
        const auto start = [&](size_t lane) {
            const uint8_t i = order[next++];
            const Line& line = lines[i];
            fromX[lane] = line.from.x;
            fromY[lane] = line.from.y;
            dirX[lane] = line.dir.x;
            dirY[lane] = line.dir.y;
            front[lane] = 1;
            back[lane] = line.steps;
            of[lane] = i;
        };
        // The reach at step i of a lane's line (StepX, StepY); the cell of
        // position (x, y) lies y rows and x cells past that of (0, 0).
        const uint8_t* const cells = m_reach.data();
        const int64_t origin = Index(-static_cast<int64_t>(m_minX), -static_cast<int64_t>(m_minY));
        const auto reachAt = [&](size_t lane, int32_t i) -> int32_t {
            const auto x = static_cast<int32_t>(fromX[lane] + static_cast<float>(i) * dirX[lane]);
            const auto y = static_cast<int32_t>(fromY[lane] + static_cast<float>(i) * dirY[lane]);
            if constexpr (Checked) return Reach(x, y);
            return cells[origin + static_cast<int64_t>(y) * m_stride + x];
        };
        size_t lanes = 0;
        while (lanes < kLanes && next < n) start(lanes++);
        while (lanes > 0) {
            for (size_t lane = 0; lane < lanes;) {
                bool done = true;
                const int32_t r = reachAt(lane, front[lane]);
                if (r == 0) {
                    clear[of[lane]] = false;
                } else if ((front[lane] += std::max(1, r - 1)) <= back[lane]) {
                    const int32_t q = reachAt(lane, back[lane]);
                    if (q == 0) {
                        clear[of[lane]] = false;
                    } else {
                        back[lane] -= std::max(1, q - 1);
                        done = front[lane] > back[lane];
                    }
                }
                if (!done) {
                    ++lane;
                } else if (next < n) {
                    start(lane);
                } else {
                    // The last lane moves into this one.
                    --lanes;
                    fromX[lane] = fromX[lanes];
                    fromY[lane] = fromY[lanes];
                    dirX[lane] = dirX[lanes];
                    dirY[lane] = dirY[lanes];
                    front[lane] = front[lanes];
                    back[lane] = back[lanes];
                    of[lane] = of[lanes];
                }
            }
        }
    }

    // kMaxReach where the tile data's row holds a tile, else 0, for n
    // positions (sixteen at a time).
    static void Mark(const int32_t* tiles, uint8_t* out, int64_t n) {
        int64_t x = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128();
        const __m128i all = _mm_set1_epi8(static_cast<char>(kMaxReach));
        const auto none = [&](int64_t at) {
            return _mm_cmpeq_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(tiles + at)), zero);
        };
        for (; x + 16 <= n; x += 16) {
            const __m128i empty =
                _mm_packs_epi16(_mm_packs_epi32(none(x), none(x + 4)), _mm_packs_epi32(none(x + 8), none(x + 12)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_andnot_si128(empty, all));
        }
#endif
        for (; x < n; ++x) out[x] = tiles[x] != 0 ? kMaxReach : 0;
    }

    // What n positions of a row take from the row before it in a pass:
    // the least of their own value and one more than the least of the three
    // beside them there (kMaxReach at the most), sixteen at a time.
    static void StepFrom(const uint8_t* before, const uint8_t* row, uint8_t* across, int64_t n) {
        int64_t x = 0;
#if defined(__SSE2__)
        const __m128i one = _mm_set1_epi8(1);
        const auto at = [](const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
        for (; x + 16 <= n; x += 16) {
            const __m128i least = _mm_min_epu8(_mm_min_epu8(at(before + x - 1), at(before + x)), at(before + x + 1));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(across + x),
                             _mm_min_epu8(at(row + x), _mm_adds_epu8(least, one)));
        }
#endif
        for (; x < n; ++x) {
            const int32_t least = std::min({before[x - 1], before[x], before[x + 1]});
            across[x] = static_cast<uint8_t>(std::min<int32_t>(row[x], std::min<int32_t>(kMaxReach, least + 1)));
        }
    }

    // The running step of a pass along a row: each of n positions takes
    // the least of its value in `across` and one more than the position
    // before it (after it, going back), the one before the first counting
    // as 0. Sixteen at a time: each first from the positions before it
    // among the sixteen, then from the sixteen before them.
    template <bool Back>
    static void RunAlong(const uint8_t* across, uint8_t* row, int64_t n) {
        int64_t done = 0;
        int32_t run = 0;
#if defined(__SSE2__)
        const __m128i ramp = Back ? _mm_setr_epi8(16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1)
                                  : _mm_setr_epi8(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16);
        for (; done + 16 <= n; done += 16) {
            const int64_t x = Back ? n - done - 16 : done;
            __m128i t = _mm_loadu_si128(reinterpret_cast<const __m128i*>(across + x));
            // One more than the one before, two more than the one two
            // before, four, eight: each step doubles how far the runs reach.
            t = LeastOfLanesBefore<1, Back>(t);
            t = LeastOfLanesBefore<2, Back>(t);
            t = LeastOfLanesBefore<4, Back>(t);
            t = LeastOfLanesBefore<8, Back>(t);
            t = _mm_min_epu8(t, _mm_adds_epu8(_mm_set1_epi8(static_cast<char>(run)), ramp));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), t);
            run = Back ? _mm_cvtsi128_si32(t) & 0xFF : _mm_extract_epi16(t, 7) >> 8;
        }
#endif
        for (; done < n; ++done) {
            const int64_t x = Back ? n - done - 1 : done;
            run = std::min<int32_t>(across[x], run + 1);
            row[x] = static_cast<uint8_t>(run);
        }
    }

#if defined(__SSE2__)
    // Each lane takes the least of its value and K more than the lane K
    // before it (K after it, going back), if any.
    template <int K, bool Back>
    static __m128i LeastOfLanesBefore(__m128i t) {
        // The lanes shifted in hold 255, which changes nothing.
        const __m128i all = _mm_set1_epi8(static_cast<char>(0xFF));
        const __m128i before = Back ? _mm_or_si128(_mm_srli_si128(t, K), _mm_slli_si128(all, 16 - K))
                                    : _mm_or_si128(_mm_slli_si128(t, K), _mm_srli_si128(all, 16 - K));
        return _mm_min_epu8(t, _mm_adds_epu8(before, _mm_set1_epi8(K)));
    }
#endif

    // The shape of a wall for a sight: which of its sides keep clear of a
    // walkable neighbour (bit 0 stays clear: a shape's cover is kept at
    // shape >> 1).
    static constexpr uint8_t kClearLow = 2;  // along x
    static constexpr uint8_t kClearHigh = 4;
    static constexpr uint8_t kClearDown = 8;  // along y
    static constexpr uint8_t kClearUp = 16;

    // From the wall's cell of a grid of whether positions are walkable,
    // `stride` cells a row: a sight asks it only of walls it comes to.
    static uint8_t ShapeOf(const uint8_t* at, std::ptrdiff_t stride) {
        return ShapeFrom([&](std::ptrdiff_t dx, std::ptrdiff_t dy) { return at[dy * stride + dx] != 0; });
    }
    // The same from whether the neighbours dx, dy from the wall are walkable.
    template <class Walkable>
    static uint8_t ShapeFrom(const Walkable& walkable) {
        bool low = walkable(-1, 0);
        bool high = walkable(1, 0);
        const bool down = walkable(0, -1);
        const bool up = walkable(0, 1);
        // A walkable corner neighbour: keep clear of it along x.
        if (!down && walkable(-1, -1)) low = true;
        if (!up && walkable(-1, 1)) low = true;
        if (!down && walkable(1, -1)) high = true;
        if (!up && walkable(1, 1)) high = true;
        return static_cast<uint8_t>((low ? kClearLow : 0) | (high ? kClearHigh : 0) | (down ? kClearDown : 0) |
                                    (up ? kClearUp : 0));
    }

    // The directions (diamond angles) a wall position of a shape covers seen
    // from a tile dx, dy positions from it: up to two runs, the first of
    // them across angle 4 when the wall lies across the positive x axis.
    struct WallCover {
        bool known = false;
        uint8_t runs = 0;
        std::pair<float, float> run[2] = {};
    };
    // The shapes of a wall: one for each set of its clear sides.
    static constexpr int32_t kWallShapes = 16;

    static WallCover CoverOf(int64_t dx, int64_t dy, uint8_t shape) {
        static constexpr float kClear = 0.51f;  // half a position, and more than the rounding
        WallCover wall;
        wall.known = true;
        const float low = (shape & kClearLow) != 0 ? kClear : 0.0f;
        const float high = (shape & kClearHigh) != 0 ? kClear : 0.0f;
        const float down = (shape & kClearDown) != 0 ? kClear : 0.0f;
        const float up = (shape & kClearUp) != 0 ? kClear : 0.0f;
        const float x0 = static_cast<float>(dx) + low;
        const float x1 = static_cast<float>(dx + 1) - high;
        const float y0 = static_cast<float>(dy) + down;
        const float y1 = static_cast<float>(dy + 1) - up;
        if (x0 >= x1 || y0 >= y1) return wall;
        // The rectangle stays clear of the tile's own square, so it spans
        // less than half a turn round its centre's direction.
        const CornerTurns turns = TurnsOf(x0, y0, x1, y1, 2.0f, -2.0f);
        const float lo = turns.lo + turns.centre;
        const float hi = turns.hi + turns.centre;
        if (lo < 0.0f) wall.run[wall.runs++] = {lo + 4.0f, 4.0f};
        if (hi > 4.0f) wall.run[wall.runs++] = {0.0f, hi - 4.0f};
        wall.run[wall.runs++] = {std::max(lo, 0.0f), std::min(hi, 4.0f)};
        return wall;
    }

    // A position of a ring round a tile, and the directions a wall there
    // may cover at the most: a wall's clear sides only make its rectangle
    // smaller, so those of its whole square, and a little more for the
    // rounding (all of them when it lies across angle 0).
    struct RingPlace {
        int32_t dx = 0;
        int32_t dy = 0;
        float lo = 0.0f;
        float hi = 0.0f;
    };

    // A ring's positions in the order of the least direction they may
    // cover, and more than the widest run of directions any of them but
    // those across angle 0 may cover: a place whose least direction lies
    // that far before a direction covers none of the directions from it on.
    //
    // `along` is, for each place, the length in king's moves of the way
    // through the places before it, one after another, from the first: the
    // places from i to j lie within along[j] − along[i] moves of place i.
    struct Ring {
        std::vector<RingPlace> places;
        std::vector<int32_t> along;
        float widest = 0.0f;
    };

    // The rings up to kMostSightRings, the same round every tile of every
    // map: worked out once. The widest sight's rings take about as long to
    // work out as a tenth of the whole path of a map of side 200, and a map
    // needs them as soon as one of its pieces is walled in.
    static const std::vector<Ring>& Rings() {
        static const std::vector<Ring> rings = RingsOf(kMostSightRings);
        return rings;
    }

    static std::vector<Ring> RingsOf(int32_t rings) {
        static constexpr float kMargin = 1e-3f;
        std::vector<Ring> all(static_cast<size_t>(rings));
        for (int32_t r = 1; r <= rings; ++r) {
            Ring& ring = all[static_cast<size_t>(r - 1)];
            for (int32_t dy = -r; dy <= r; ++dy) {
                for (int32_t dx = -r; dx <= r; dx += (dy == -r || dy == r) ? 1 : 2 * r) {
                    const WallCover whole = CoverOf(dx, dy, 0);
                    RingPlace place{dx, dy, -FLT_MAX, FLT_MAX};
                    if (whole.runs == 1) {
                        place.lo = whole.run[0].first - kMargin;
                        place.hi = whole.run[0].second + kMargin;
                        ring.widest = std::max(ring.widest, place.hi - place.lo + kMargin);
                    }
                    ring.places.push_back(place);
                }
            }
            std::stable_sort(ring.places.begin(), ring.places.end(),
                             [](const RingPlace& a, const RingPlace& b) { return a.lo < b.lo; });
            ring.along.assign(ring.places.size(), 0);
            for (size_t i = 1; i < ring.places.size(); ++i) {
                const RingPlace& a = ring.places[i - 1];
                const RingPlace& b = ring.places[i];
                ring.along[i] = ring.along[i - 1] + std::max(std::abs(b.dx - a.dx), std::abs(b.dy - a.dy));
            }
        }
        return all;
    }

    // The sight of the tile at (bx, by) of a window of `w` positions a row
    // (the reach of each, 0 where it holds no walkable tile), whose rings
    // before rings[from] hold no wall, or whose walls there `start` has
    // taken out already. `open` is room for its runs while they are worked
    // out.
    //
    // What stays open does not depend on the order the walls are taken out
    // in, so each ring's walls are taken in the order of their directions,
    // beside the runs still open: a wall whose square lies in no open
    // direction changes nothing and is passed over, and so are the places
    // before the first that may reach the next open run. Round a walled-in
    // piece most places are walls, in directions closed already. A walkable
    // place changes nothing either: every position nearer than its reach
    // holds a walkable tile, so the places after it within that many moves
    // along the ring are passed over with it (in the open most of a ring's
    // places).
    template <class CoverAt>
    static Sight SightFrom(int64_t bx, int64_t by, std::span<const Ring> rings, size_t from, const Sight* start,
                           const uint8_t* walkable, int64_t w, CoverAt& coverAt,
                           std::vector<std::pair<float, float>>& open) {
        if (start != nullptr) {
            open.assign(start->open.begin(), start->open.end());
        } else {
            open.assign(1, {0.0f, 4.0f});
        }
        // Takes [lo, hi] out of the open runs from open[k] on (see TakeOut).
        const auto cover = [&](size_t k, float lo, float hi) { TakeOut(open, k, lo, hi); };
        for (size_t r = from; r < rings.size() && !open.empty(); ++r) {
            const std::vector<RingPlace>& ring = rings[r].places;
            const std::vector<int32_t>& along = rings[r].along;
            // The first open run that reaches the place's least direction:
            // the places come in the order of those, and a wall's runs lie
            // within its place's directions, so the runs before it stay as
            // they are through the rest of the ring.
            size_t k = 0;
            for (auto place = ring.begin(); place != ring.end(); ++place) {
                while (k < open.size() && open[k].second < place->lo) ++k;
                if (k == open.size()) break;
                if (open[k].first > place->hi) {
                    const float reaching = open[k].first - rings[r].widest;
                    if (place->lo < reaching)
                        place = std::partition_point(place + 1, ring.end(),
                                                     [&](const RingPlace& o) { return o.lo < reaching; }) -
                                1;
                    continue;
                }
                const uint8_t* const at = walkable + (by + place->dy) * w + bx + place->dx;
                if (*at != 0) {
                    // The places after it that its reach covers along the
                    // ring (each at least one move on) are walkable too.
                    const auto i = place - ring.begin();
                    const auto end = along.begin() + std::min(std::ssize(along), i + *at);
                    const int32_t within = along[static_cast<size_t>(i)] + *at - 1;
                    const auto next = *(end - 1) <= within ? end : std::upper_bound(along.begin() + i, end, within);
                    place = ring.begin() + (next - along.begin()) - 1;
                    continue;
                }
                const WallCover& wall = coverAt(place->dx, place->dy, ShapeOf(at, static_cast<std::ptrdiff_t>(w)));
                // A place across angle 0 comes first, its runs at both ends
                // of the turn: the runs before open[k] may meet them.
                const size_t after = place->lo == -FLT_MAX ? 0 : k;
                for (uint8_t i = 0; i < wall.runs; ++i) cover(after, wall.run[i].first, wall.run[i].second);
            }
        }
        const auto ringCount = static_cast<int32_t>(rings.size());
        Sight sight;
        sight.beyond = static_cast<float>(2 * (ringCount + 1) * (ringCount + 1));
        sight.open.assign(open.begin(), open.end());
        return sight;
    }

    // The cell of grid position (x, y), inside the margin.
    int64_t Index(int64_t x, int64_t y) const { return (y + 1) * m_stride + x + 1; }

    // Asks the memory for the cell of a point's position, which lies within
    // the grid or its margin.
    void Prefetch(float x, float y) const {
        const int64_t gx = static_cast<int32_t>(x) - static_cast<int64_t>(m_minX);
        const int64_t gy = static_cast<int32_t>(y) - static_cast<int64_t>(m_minY);
        platform::PrefetchBytes(m_reach.data() + Index(gx, gy));
    }

    // Whether a point's position lies on the grid, one away from its edge at
    // the most along each axis (its cells round it then lie in the margin).
    bool Holds(float x, float y) const {
        const float gx = x - static_cast<float>(m_minX);
        const float gy = y - static_cast<float>(m_minY);
        return gx >= 0.0f && gy >= 0.0f && gx <= static_cast<float>(m_w - 1) && gy <= static_cast<float>(m_h - 1);
    }

    int32_t m_minX = 0;
    int32_t m_minY = 0;
    int64_t m_w = 0;
    int64_t m_h = 0;
    int64_t m_stride = 0;
    std::vector<uint8_t> m_reach;
    // What each wall shape covers at each offset within kCoverRings, worked
    // out when first met: a wall's directions depend only on where it lies
    // from the tile, and every sight of every piece looks at the same few
    // offsets and shapes there (farther out, sights look only along the few
    // directions left open, each at offsets of its own).
    static constexpr int64_t kCoverRings = 16;
    mutable std::vector<WallCover> m_covers;
};

}  // namespace

void MeshGenerator::PaintWall(float /*SquareSize*/, int32_t iLayer) {
    if (!tileConfiguration || iLayer < 0) return;
    CustomTerrain& painter = CustomTerrain::GetInstance();
    const IntGrid& config = *tileConfiguration;
    for (int32_t y = 0; y < iTileRows; ++y) {
        for (int32_t x = 0; x < iTileCols; ++x) {
            if (!config.Contains(x / 2, y / 2)) continue;
            const int32_t c = config(x / 2, y / 2);
            if (c >= 1 && c <= 14) painter.paintTile(GridPoint(x, y), static_cast<uint32_t>(iLayer));
        }
    }
}

void MeshGenerator::PaintNoiseMap(int32_t iLayer, const TileMeshData* /*meshData*/, const FloatGrid& noiseMap) {
    if (iLayer < 0 || static_cast<size_t>(iLayer) >= LayerMeshes.size()) return;
    const float threshold = LayerMeshes[static_cast<size_t>(iLayer)].m_heightCompare;
    CustomTerrain& painter = CustomTerrain::GetInstance();
    for (const Vector2 p : PositionsAtOrAbove(noiseMap, threshold)) painter.paintTile(p, static_cast<uint32_t>(iLayer));
}

void MeshGenerator::PaintNoiseMap(const TileMeshData* meshData, int32_t /*iGridRows*/, int32_t /*iGridCols*/,
                                  const IntGrid* /*tileConfiguration*/, const FloatGrid& noiseMap) {
    for (int32_t layer = 2; static_cast<size_t>(layer) + 1 < LayerMeshes.size(); ++layer)
        PaintNoiseMap(layer, meshData, noiseMap);
}

void MeshGenerator::UpdateNoise() {
    if (!tileConfiguration) return;
    meshdata = BuildMesh(iWillToTriangelSqure, tileConfiguration, squareSize);
    CustomTerrain& painter = CustomTerrain::GetInstance();
    painter.InitTileLayerBase(0, meshdata);
    if (!LayerMeshes.empty() && LayerMeshes[0].m_mesh) {
        if (auto* collider = LayerMeshes[0].m_mesh->GetComponent<platform::MeshCollider>()) {
            if (auto* filter = LayerMeshes[0].m_mesh->GetComponent<platform::MeshFilter>())
                collider->sharedMesh = filter->mesh;
        }
    }
    painter.InitTileLayerBase(0, meshdata);
    const FloatGrid noise = Noise::GenerateNoiseMap(iTileRows, iTileCols, seed, noiseScale, octaves, persistance,
                                                    lacunarity, offset, tileConfiguration.get());
    PaintNoiseMap(meshdata.get(), iTileRows, iTileCols, tileConfiguration.get(), noise);
    UpdateMesh(*meshdata);
}

void MeshGenerator::CalcWalkablePath(const TileMeshData& meshData, int32_t iLayer) {
    if (iLayer < 0) return;
    TileList path;
    WalkableFilter(meshData, path, 5, true);
    CustomTerrain& painter = CustomTerrain::GetInstance();
    // The path's tiles follow its pieces, and what painting one reads lies
    // column by column: on a large map each tile's is far from the last's.
    // Its record is asked for some tiles ahead, and what it leads to (read
    // from the record) half as far.
    constexpr size_t kRecordsAhead = 16;
    constexpr size_t kTilesAhead = 8;
    const auto layer = static_cast<uint32_t>(iLayer);
    for (size_t i = 0; i < path.size(); ++i) {
        if (i + kRecordsAhead < path.size()) platform::PrefetchBytes(path[i + kRecordsAhead].get());
        if (i + kTilesAhead < path.size()) painter.PrefetchPaint(*path[i + kTilesAhead], layer);
        painter.paintTile(SmallGridOf(*path[i]), layer);
    }
}

FloatGrid MeshGenerator::CreateAlphaBrush(const platform::Texture2D& alphaTexture) const {
    const int32_t b = alphaTexture.width() * 3 / 100;
    FloatGrid brush(b, b);
    if (!BrushTexture) return brush;
    for (int32_t p = 0; p < b; ++p)
        for (int32_t q = 0; q < b; ++q)
            brush(p, q) = BrushTexture
                              ->GetPixelBilinear(static_cast<float>(q) / static_cast<float>(b),
                                                 static_cast<float>(p) / static_cast<float>(b))
                              .a;
    return brush;
}

void MeshGenerator::PaintAlpha(float /*SquareSize*/) {
    if (LayerMeshes.empty() || !LayerMeshes.back().m_AlphaTexture || !meshdata) return;
    platform::Texture2D& alpha = *LayerMeshes.back().m_AlphaTexture;
    const auto lastLayer = static_cast<int32_t>(LayerMeshes.size()) - 1;
    const FloatGrid brush = CreateAlphaBrush(alpha);
    const std::vector<platform::Color> clear(static_cast<size_t>(alpha.width()) * static_cast<size_t>(alpha.height()),
                                             platform::Color{0, 0, 0, 0});
    alpha.SetPixels(clear);
    alpha.Apply();

    TileList path;
    WalkableFilter(*meshdata, path, 5, true);
    CustomTerrain& painter = CustomTerrain::GetInstance();
    for (const TileMeshData::TilePtr& tile : path) {
        const Vector2 at = SmallGridOf(*tile);
        const CustomTerrain::Tile* painted = painter.GetBySmallTileIndex(at);
        if (painted == nullptr) continue;
        painter.UpdateTextureAlpha(*painted, lastLayer, brush.GetLength(0), alpha, brush, platform::Color{1, 1, 1, 1},
                                   0.5f);
        painter.paintTile(at, static_cast<uint32_t>(lastLayer));
    }
}

void MeshGenerator::DetailMesh(const TileMeshData& meshData, int32_t iGridRows, int32_t iGridCols,
                               const IntGrid& config) {
    const FloatGrid noise = Noise::GenerateNoiseMap(iGridRows, iGridCols, seed, noiseScale, octaves, persistance,
                                                    lacunarity, offset, &config);
    if (meshdata) {
        for (int32_t x = 0; x < noise.GetLength(0); ++x) {
            for (int32_t y = 0; y < noise.GetLength(1); ++y) {
                const IntGrid* own = meshData.m_tileConfiguration.get();
                if (own == nullptr || !own->Contains(x / 2, y / 2) || (*own)(x / 2, y / 2) != 0) continue;
                const TileMeshData::TilePtr tile = meshdata->GetTileByIndex(x / 2, y / 2, x % 2, 1 - y % 2);
                if (!tile) continue;
                if (!tile->m_detail) tile->m_detail = std::make_unique<TilesDetail>();
                const auto start = static_cast<size_t>(tile->m_iTileStartVertexIndex);
                std::array<Vector2, 4> uvs{};
                for (size_t k = 0; k < 4 && start + k < meshdata->uvs[0].size(); ++k)
                    uvs[k] = std::as_const(meshdata->uvs[0])[start + k];
                tile->m_detail->Split(meshdata->TileCorners(*tile), uvs, m_iSplitCount);
            }
        }
    }
    if (const auto& painted = CustomTerrain::GetInstance().m_meshData) UpdateMesh(*painted);
}

void MeshGenerator::WalkableFilter(const TileMeshData& meshdata, TileList& filterTiles, int32_t iLeft, bool FilterY) {
    const std::vector<TileMeshData::TilePtr>& walkable = meshdata.AllWalkableTiles();
    const std::vector<int64_t>& keys = meshdata.WalkableTileKeys();
    const bool compact = keys.size() == walkable.size();
    // The positions of the selected tiles, as the rows know them.
    std::vector<int64_t> filterKeys;
    filterKeys.reserve(filterTiles.size());
    for (const TileMeshData::TilePtr& tile : filterTiles)
        filterKeys.push_back(TileMeshData::SmallKey(tile->m_SmallGridX, tile->m_SmallGridY));
    const auto select = [&](TileMeshData::TilePtr tile, int32_t row, int32_t position) {
        filterTiles.push_back(std::move(tile));
        filterKeys.push_back(FilterY ? TileMeshData::SmallKey(position, row) : TileMeshData::SmallKey(row, position));
    };
    // A run of consecutive positions of a row gives those of m and m + 1
    // that lie in it.
    const auto middleOf = [iLeft](int32_t first, int32_t last) { return first - iLeft / 2 + (last - first) / 2; };

    // When every walkable tile lies at a position of its own on the tile
    // data's grid (as on every generated ground), the rows along x are the
    // tile data's own rows, in order already: the runs are read off them
    // instead of sorting the list, which on a large map is many times the
    // size of the rows and goes column by column.
    if (FilterY && compact && meshdata.WalkablePositions().size() == walkable.size() &&
        !meshdata.HasWalkableOffGrid() && !meshdata.HasEmptiedWalkableEntry()) {
        const TileMeshData::SmallBounds& bounds = meshdata.WalkableBounds();
        for (int32_t y = bounds.minY; y <= bounds.maxY; ++y) {
            const std::span<const int32_t> row = meshdata.WalkableRow(y);
            const auto end = static_cast<int32_t>(std::min<int64_t>(bounds.maxX + int64_t{1}, std::ssize(row)));
            int32_t x = std::max(0, bounds.minX);
            while (x < end) {
                while (x < end && row[static_cast<size_t>(x)] == 0) ++x;
                const int32_t first = x;
                while (x < end && row[static_cast<size_t>(x)] != 0) ++x;
                // A run starting at position 0 is left out, as in the rows below.
                if (first == x || first == 0) continue;
                const int32_t m = middleOf(first, x - 1);
                for (const int32_t position : {m, m + 1})
                    if (position >= first && position < x)
                        select(meshdata.WalkableTileOf(row[static_cast<size_t>(position)]), y, position);
            }
        }
        FormSegments(meshdata, filterTiles, filterKeys);
        return;
    }

    // The walkable tiles by row key, rows in ascending order, each row in list
    // order, then sorted by position: a counting sort straight into place.
    // The positions come from the tile data's compact copy when it has one
    // for every entry: on a large map the records are far apart in memory.
    struct Entry {
        int32_t position;
        uint32_t tile;  // index in AllWalkableTiles
    };
    const auto keyOf = [&](size_t i) {
        if (compact) return FilterY ? TileMeshData::SmallKeyY(keys[i]) : TileMeshData::SmallKeyX(keys[i]);
        return FilterY ? walkable[i]->m_SmallGridY : walkable[i]->m_SmallGridX;
    };
    const auto positionOf = [&](size_t i) {
        if (compact) return FilterY ? TileMeshData::SmallKeyX(keys[i]) : TileMeshData::SmallKeyY(keys[i]);
        return FilterY ? walkable[i]->m_SmallGridX : walkable[i]->m_SmallGridY;
    };
    // The tiles of each row counted in one pass over the list, the rows
    // widened as keys outside them come (the first column of tiles mostly
    // spans them all). The tile pointers are read only here when none of
    // them is empty: they are twice the size of the positions.
    std::vector<uint32_t> rowStart;
    int64_t minKey = 0;
    bool gaps = false;
    for (size_t i = 0; i < walkable.size(); ++i) {
        if (!walkable[i]) {
            gaps = true;
            continue;
        }
        const int64_t key = keyOf(i);
        if (rowStart.empty()) {
            minKey = key;
            rowStart.assign(2, 0);
        } else if (key < minKey) {
            rowStart.insert(rowStart.begin(), static_cast<size_t>(minKey - key), 0);
            minKey = key;
        } else if (static_cast<size_t>(key - minKey) + 2 > rowStart.size()) {
            rowStart.resize(static_cast<size_t>(key - minKey) + 2, 0);
        }
        ++rowStart[static_cast<size_t>(key - minKey) + 1];
    }
    if (rowStart.empty()) {
        FormSegments(meshdata, filterTiles, filterKeys);
        return;
    }
    for (size_t r = 1; r < rowStart.size(); ++r) rowStart[r] += rowStart[r - 1];
    const auto rowOf = [&](size_t i) { return static_cast<size_t>(static_cast<int64_t>(keyOf(i)) - minKey); };
    // The rows are filled a slice of the list at a time: the slice is put in
    // row order in a small buffer first, then each row's run moves to its
    // place. Tile by tile in list order, each tile of a column would go to
    // another row, on a large map to far more places than the caches hold.
    static constexpr size_t kSlice = 16384;
    std::vector<Entry> rows(rowStart.back());
    std::vector<uint32_t> fill(rowStart.begin(), rowStart.end() - 1);
    std::vector<Entry> slice(std::min(kSlice, walkable.size()));
    std::vector<uint32_t> sliceStart(rowStart.size(), 0);
    std::vector<uint32_t> taken;  // the slice's entries, when some are empty
    for (size_t from = 0; from < walkable.size(); from += kSlice) {
        const size_t to = std::min(walkable.size(), from + kSlice);
        taken.clear();
        if (gaps)
            for (size_t i = from; i < to; ++i)
                if (walkable[i]) taken.push_back(static_cast<uint32_t>(i));
        const auto eachTaken = [&](auto&& visit) {
            if (gaps) {
                for (const uint32_t i : taken) visit(i);
            } else {
                for (size_t i = from; i < to; ++i) visit(i);
            }
        };
        size_t low = SIZE_MAX;
        size_t high = 0;
        eachTaken([&](size_t i) {
            const size_t r = rowOf(i);
            ++sliceStart[r + 1];
            low = std::min(low, r);
            high = std::max(high, r);
        });
        if (low > high) continue;
        for (size_t r = low + 1; r <= high + 1; ++r) sliceStart[r] += sliceStart[r - 1];
        eachTaken([&](size_t i) { slice[sliceStart[rowOf(i)]++] = {positionOf(i), static_cast<uint32_t>(i)}; });
        // Each row's run of the slice now ends where the next one's starts.
        uint32_t runFrom = 0;
        for (size_t r = low; r <= high; ++r) {
            const uint32_t runTo = sliceStart[r];
            std::copy(slice.data() + runFrom, slice.data() + runTo, rows.data() + fill[r]);
            fill[r] += runTo - runFrom;
            runFrom = runTo;
        }
        std::fill(sliceStart.begin() + static_cast<std::ptrdiff_t>(low),
                  sliceStart.begin() + static_cast<std::ptrdiff_t>(high) + 2, 0);
    }

    for (size_t r = 0; r + 1 < rowStart.size(); ++r) {
        const auto begin = rows.begin() + rowStart[r];
        const auto end = rows.begin() + rowStart[r + 1];
        // Rows mostly come in order already: the tiles are made column by column.
        const auto before = [](const Entry& a, const Entry& b) { return a.position < b.position; };
        if (std::adjacent_find(begin, end, [](const Entry& a, const Entry& b) { return a.position >= b.position; }) !=
            end)
            std::sort(begin, end, before);
        // Cut the row into runs of consecutive positions. A run starting at
        // position 0 continues "before" any run of the row was started and
        // is left out.
        auto run = end;
        int32_t previous = -1;
        const auto selectRun = [&](std::vector<Entry>::iterator runEnd) {
            if (run == end) return;
            const int32_t m = middleOf(run->position, (runEnd - 1)->position);
            const auto row = static_cast<int32_t>(static_cast<int64_t>(minKey) + static_cast<int64_t>(r));
            for (auto e = run; e != runEnd; ++e)
                if (e->position == m || e->position == m + 1) select(walkable[e->tile], row, e->position);
        };
        for (auto e = begin; e != end; ++e) {
            if (e->position != previous + 1) {
                selectRun(e);
                run = e;
            }
            previous = e->position;
        }
        selectRun(end);
    }
    FormSegments(meshdata, filterTiles, filterKeys);
}

void MeshGenerator::FormSegments(const TileMeshData& meshdata, TileList& filterTiles) {
    std::vector<int64_t> keys;
    keys.reserve(filterTiles.size());
    for (const TileMeshData::TilePtr& tile : filterTiles)
        keys.push_back(TileMeshData::SmallKey(tile->m_SmallGridX, tile->m_SmallGridY));
    FormSegments(meshdata, filterTiles, keys);
}

void MeshGenerator::FormSegments(const TileMeshData& meshdata, TileList& filterTiles,
                                 const std::vector<int64_t>& keys) {
    // A tile joins the first piece (in creation order) holding a tile within
    // one position of it. The pieces of the positions taken so far answer
    // that from the nine positions around the tile instead of a walk over
    // every piece's tiles.
    std::vector<Segment> pieces;
    std::vector<std::vector<int64_t>> pieceKeys;
    if (!filterTiles.empty()) {
        // The pieces by position, in lines along one axis. When the tiles
        // come line by line (the walkable rows do), only the line before a
        // tile's, its own and the one after matter, and the one after holds
        // nothing yet: three lines, each cleared as a new one comes, stand
        // for the whole grid, which on a large map is far more than the
        // caches hold. Otherwise every line is kept.
        const auto ascending = [&](int32_t (*coordinate)(int64_t)) {
            return std::adjacent_find(keys.begin(), keys.end(), [&](int64_t a, int64_t b) {
                       return coordinate(b) < coordinate(a);
                   }) == keys.end();
        };
        const bool byY = ascending(TileMeshData::SmallKeyY);
        const bool windowed = byY || ascending(TileMeshData::SmallKeyX);
        const bool linesAlongX = byY || !windowed;
        const auto majorOf = [&](int64_t key) {
            return static_cast<int64_t>(linesAlongX ? TileMeshData::SmallKeyY(key) : TileMeshData::SmallKeyX(key));
        };
        const auto minorOf = [&](int64_t key) {
            return static_cast<int64_t>(linesAlongX ? TileMeshData::SmallKeyX(key) : TileMeshData::SmallKeyY(key));
        };
        int64_t minMajor = INT64_MAX;
        int64_t maxMajor = INT64_MIN;
        int64_t minMinor = INT64_MAX;
        int64_t maxMinor = INT64_MIN;
        for (const int64_t key : keys) {
            minMajor = std::min(minMajor, majorOf(key));
            maxMajor = std::max(maxMajor, majorOf(key));
            minMinor = std::min(minMinor, minorOf(key));
            maxMinor = std::max(maxMinor, minorOf(key));
        }
        // The lines with a margin of one, so the nine around a tile are all inside.
        const int64_t w = maxMinor - minMinor + 3;
        const int64_t lines = windowed ? 3 : maxMajor - minMajor + 3;
        std::vector<uint32_t> pieceAt(static_cast<size_t>(w * lines), UINT32_MAX);
        const auto lineOf = [&](int64_t major) {
            const int64_t from = major - minMajor + 1;
            return static_cast<size_t>((windowed ? from % 3 : from) * w);
        };
        int64_t current = minMajor - 2;  // the last line a tile came in
        for (size_t i = 0; i < filterTiles.size(); ++i) {
            const int64_t major = majorOf(keys[i]);
            const auto minor = static_cast<size_t>(minorOf(keys[i]) - minMinor + 1);
            if (windowed && major != current) {
                for (int64_t line = std::max(current + 1, major - 1); line <= major + 1; ++line)
                    std::fill_n(pieceAt.begin() + static_cast<std::ptrdiff_t>(lineOf(line)), w, UINT32_MAX);
                current = major;
            }
            auto home = static_cast<uint32_t>(pieces.size());
            for (int64_t line = major - 1; line <= major + 1; ++line) {
                const uint32_t* near = pieceAt.data() + lineOf(line) + minor;
                home = std::min({home, near[-1], near[0], near[1]});
            }
            if (home == pieces.size()) {
                Segment& piece = pieces.emplace_back();
                piece.iOrigSegmentIdx = static_cast<int32_t>(home);
                pieceKeys.emplace_back();
            }
            // The tile moves: the list is emptied below, and on a large map
            // each tile's count of owners lies in another place in memory.
            pieces[home].tiles.push_back(std::move(filterTiles[i]));
            pieceKeys[home].push_back(keys[i]);
            // A position keeps the first piece that took it.
            uint32_t& own = pieceAt[lineOf(major) + minor];
            if (own == UINT32_MAX) own = home;
        }
    }

    filterTiles.clear();
    if (pieces.empty()) return;
    size_t main = 0;
    for (size_t i = 1; i < pieces.size(); ++i)
        if (pieces[i].tiles.size() > pieces[main].tiles.size()) main = i;
    Segment mainSeg = std::move(pieces[main]);
    std::vector<int64_t> mainKeys = std::move(pieceKeys[main]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(main));
    pieceKeys.erase(pieceKeys.begin() + static_cast<std::ptrdiff_t>(main));
    MergeSegments(meshdata, pieces, mainSeg, pieceKeys, mainKeys);
    filterTiles = std::move(mainSeg.tiles);
}

void MeshGenerator::MergeSegments(const TileMeshData& meshdata, std::vector<Segment>& allBrancheSegs,
                                  Segment& mainSeg) {
    const auto keysOf = [](const TileList& tiles) {
        std::vector<int64_t> keys;
        keys.reserve(tiles.size());
        for (const TileMeshData::TilePtr& tile : tiles)
            keys.push_back(TileMeshData::SmallKey(tile->m_SmallGridX, tile->m_SmallGridY));
        return keys;
    };
    std::vector<std::vector<int64_t>> pieceKeys;
    pieceKeys.reserve(allBrancheSegs.size());
    for (const Segment& piece : allBrancheSegs) pieceKeys.push_back(keysOf(piece.tiles));
    MergeSegments(meshdata, allBrancheSegs, mainSeg, pieceKeys, keysOf(mainSeg.tiles));
}

void MeshGenerator::MergeSegments(const TileMeshData& meshdata, std::vector<Segment>& allBrancheSegs, Segment& mainSeg,
                                  const std::vector<std::vector<int64_t>>& pieceKeys,
                                  const std::vector<int64_t>& mainKeys) {
    const auto keyPoint = [](int64_t key) { return Point{TileMeshData::SmallKeyX(key), TileMeshData::SmallKeyY(key)}; };
    const WalkableReach reach(meshdata);

    // The pair a pass takes for a piece is the first (main tile, piece tile)
    // in list order with the smallest distance among those with a clear line;
    // the piece joined is the one whose pair is nearest, the first listed on a
    // tie. Main tiles only get appended and the walkable tiles do not change,
    // so each piece keeps the best pair of the main tiles it has compared and
    // the main tiles it has not compared yet; a piece only compares them when
    // they could decide the pass, nearest first (its bounding box bounds how
    // near a tile can come). The result is the full scan's.
    static constexpr float kNone = std::numeric_limits<float>::infinity();
    static constexpr int32_t kMissesBeforeWidening = 128;
    // The share of its bound a piece without a cutoff far from the main path
    // is queued at (see addMainTiles).
    static constexpr float kFarLead = 1.0f / 16.0f;
    // How many lines for each of its tiles the compares of a piece without a
    // pair walk, all of them blocked, before it looks at the walls round its
    // tiles (if it has not missed kMissesBeforeWidening times by then): a
    // piece that far from its first clear line mostly walks many more, the
    // more the larger the map, as it waits through more passes, and the
    // lines to the main tiles of each cost more than its sights. It first
    // looks at the few rings nearest its tiles, which cost a fraction of
    // the lines it has walked, and only if it goes on walking them at the
    // farther ones, from where the nearer left off.
    static constexpr uint32_t kLinesPerTileBeforeNearSight = 50;
    static constexpr uint32_t kLinesPerTileBeforeSight = 100;
    // How far round each of its tiles such a piece looks at the walls to
    // learn where main tiles may see it from (first kNearSightRings), and
    // how far when some of them stay open and it has missed more than
    // kMissesBeforeWidening times; when some are open still, it misses once
    // more and then follows them out to where they close (FarSightsFrom).
    static constexpr int32_t kNearSightRings = 8;
    static constexpr int32_t kSightRings = 16;
    static constexpr int32_t kWideSightRings = 64;
    static_assert(kWideSightRings <= WalkableReach::kMostSightRings);
    // The rings of a sight that follows its open directions out to where they close.
    static constexpr int32_t kFarSight = INT32_MAX;
    struct Best {
        float d2 = kNone;
        uint32_t ai = 0;
        uint32_t bi = 0;
        bool found = false;
        Line line;
    };
    // Main tiles a piece has not compared yet, in batches of the main tiles
    // [from, to) or of a list of them a compare left (`listed`: the entries
    // [from, to) of `lists`), each with the least box distance of its tiles,
    // or a value never above it while not exact. A batch is made exact when
    // it stands at the front of a piece that is to be chosen or to compare,
    // so batches far from the pieces that decide a pass are never looked at
    // tile by tile.
    struct Batch {
        float nearest = kNone;
        uint32_t from = 0;
        uint32_t to = 0;
        bool listed = false;
        bool exact = true;
    };
    // The lists of every piece's listed batches, one after another: a list
    // is written once, by the compare that leaves it, and only gets shorter,
    // so it keeps its place, and the pieces' lists need no heap blocks of
    // their own.
    std::vector<uint32_t> lists;
    const auto laterBatch = [](const Batch& x, const Batch& y) { return x.nearest > y.nearest; };
    // A pass with the least box distance of its main tiles.
    struct FarPass {
        float nearest;
        uint32_t pass;
    };
    const auto laterPass = [](const FarPass& x, const FarPass& y) { return x.nearest > y.nearest; };
    // A piece's data, what each turn at the front reads on its first two
    // cache lines (its box, heaps, bounds, best pair and passes taken), what
    // only its compares and joining read after them: on a large map the
    // pieces lie far apart in memory, and each turn comes to another one.
    struct alignas(64) Candidate {
        Box box;
        std::vector<Batch> pending;  // a heap, the nearest batch first
        // Passes taken in but far from the piece, not yet made batches: a
        // heap of their box distances, the nearest first. Passes beyond the
        // piece's best pair may stay in it, never at the front while nearer
        // ones are.
        std::vector<FarPass> far;
        // The passes before `gridTo` that its looks round it (lookAround) have
        // not taken in all lie beyond `gridBeyond`, at `gridNearest` or
        // farther (none when there are none it could need).
        uint32_t gridTo = 0;
        float gridBeyond = -1.0f;
        float gridNearest = kNone;
        // The least of the far heap's front and gridNearest.
        float farNearest = kNone;
        // Once its sights are known: the squared distance beyond which no
        // main tile can see any of its tiles (none when one of them is open
        // in some direction). Main tiles farther than that never give it a
        // pair, so they are passed over like those beyond its best pair.
        float seen = kNone;
        Best best;
        size_t passesTaken = 0;  // the passes it has taken in or left beyond gridBeyond
        // The passes since then: those that came while it had no cutoff
        // (all of them while it has none, else those before `scanTo`) are
        // found round it in the cells of the passes; after them, those that
        // came within its cutoff are listed in order in `inbox` with their
        // box distances (the others could not be taken in).
        size_t scanTo = 0;
        std::vector<FarPass> inbox;
        float searched = 0.0f;   // how far (box distance) the last of its compares reached
        int32_t misses = 0;      // its compares that found no pair
        int32_t sightRings = 0;  // the rings its last sight looked at
        uint32_t walked = 0;     // the lines its compares have walked (see kLinesPerTileBeforeSight)
        bool joined = false;
        std::vector<Point> at;  // the piece's tiles
        // Where main tiles may see each of its tiles, once its compares have
        // walked many blocked lines or it has missed often (it is then most
        // likely walled in): from the walls within kNearSightRings, then
        // kSightRings, then, if some of them stay open and it has missed
        // often, within kWideSightRings, then, if some stay open still, out
        // to where they close. A main tile may see one of its tiles only
        // where each of them says it may (the wider says nothing within its
        // own rings).
        std::vector<std::vector<Sight>> sights;
        // While some of its tiles are open: where main tiles may see it
        // from, after each of its sights, and for each cell of the grid (see
        // maySee) whether they may see it from there.
        std::vector<PieceSight> views;
        CellSight seenFrom;
        // The same for the cells of the passes (see lookAround): a piece
        // open in a few directions is seen only from the cells along them,
        // and its looks pass over the others, wherever the main path grows.
        CellSight seenFromPassCell;
    };
    // What every pass reads of every piece, apart from the rest: its box,
    // the distance beyond which main tiles cannot decide a pass for it (its
    // best, as its best only gets nearer and new main tiles come later in list
    // order; −1 once joined), the least box distance of the passes it has not
    // taken in yet, its bound, and its key in the queue: its bound, or for a
    // piece without a cutoff far from the main path a sixteenth of it (see
    // addMainTiles).
    struct Glance {
        Box box;
        float cutoff = kNone;
        float incoming = kNone;
        float bound = kNone;
        float lead = kNone;
    };
    // The main tiles [from, to) one pass added, and the box round them.
    struct Pass {
        Box box;
        uint32_t from;
        uint32_t to;
    };
    std::vector<Pass> passes;

    std::vector<Candidate> candidates;
    std::vector<Glance> glance;
    candidates.reserve(allBrancheSegs.size());
    glance.reserve(allBrancheSegs.size());
    for (const std::vector<int64_t>& keys : pieceKeys) {
        Candidate& c = candidates.emplace_back();
        c.at.reserve(keys.size());
        for (const int64_t key : keys) {
            const Point p = keyPoint(key);
            c.at.push_back(p);
            c.box.Add(p);
        }
        glance.push_back({c.box});
    }
    // What a new pass can change for a piece: one with a cutoff takes in the
    // passes within it, one without is queued anew for a pass nearer than
    // its key (the nearest box distance of a farther one only comes into
    // its bound when the piece takes the pass in, as it would not lower it).
    const auto reachOf = [&](size_t s) {
        const Glance& g = glance[s];
        return g.cutoff != kNone ? g.cutoff : g.lead;
    };
    std::vector<Box> boxes;
    boxes.reserve(candidates.size());
    for (const Candidate& c : candidates) boxes.push_back(c.box);
    ReachTree pieceTree(boxes);
    const auto nearestPending = [&](size_t s) {
        const Candidate& c = candidates[s];
        return std::min({c.pending.empty() ? kNone : c.pending.front().nearest, c.farNearest, glance[s].incoming});
    };
    const auto boundOf = [&](size_t s) { return std::min(candidates[s].best.d2, nearestPending(s)); };
    // No pending tile can give a nearer pair, nor an equally near one earlier in list order.
    const auto settled = [&](size_t s) {
        const Candidate& c = candidates[s];
        return (c.pending.empty() && c.farNearest == kNone && glance[s].incoming == kNone) ||
               (c.best.found && nearestPending(s) > c.best.d2);
    };

    // The pieces queue by bound, the first listed on a tie (the keys of
    // the box tree); one without a bound is off the queue: nothing left to
    // compare and no pair.
    const auto enqueue = [&](size_t s) {
        Glance& g = glance[s];
        g.bound = boundOf(s);
        g.lead = g.bound;
        pieceTree.Raise(s, reachOf(s));
        pieceTree.SetKey(s, g.bound);
    };

    float farthestJoin = 0.0f;
    std::vector<Point> mainAt;
    mainAt.reserve(mainSeg.tiles.size());
    for (const int64_t key : mainKeys) mainAt.push_back(keyPoint(key));
    // Square cells of 2^kCellShift positions a side over the box of every
    // tile (the tiles added later lie on lines between two of them): a piece
    // that may be seen from a few directions only learns once per cell
    // whether main tiles there may see it, and passes over the tiles of the
    // cells they cannot.
    static constexpr int32_t kCellShift = 4;
    Box all;
    for (const Point p : mainAt) all.Add(p);
    for (const Candidate& c : candidates) all.Add(c.box);
    const int64_t cellsX = mainAt.empty() ? 0 : ((int64_t{all.maxX} - all.minX) >> kCellShift) + 1;
    const int64_t cellsY = mainAt.empty() ? 0 : ((int64_t{all.maxY} - all.minY) >> kCellShift) + 1;
    // Whether main tiles in the box may see the piece after each of its
    // views. Each view comes from a sight that goes on from the one before:
    // its `near` is farther, its open directions lie within those of the one
    // before. So every view from the first that holds the box near says
    // yes, and of those before it the last is the strictest: one look at the
    // directions answers for them all (as MaySeeByEach does for the tiles).
    const auto seenFromBox = [](const Candidate& c, const Box& box) {
        size_t near = 0;
        while (near < c.views.size() && !c.views[near].Near(box)) ++near;
        return near == 0 || c.views[near - 1].Opens(box);
    };
    // Whether the main tile at `a` may see any of the piece's tiles; false
    // only when none of its tiles' sights reaches it.
    const auto maySee = [&](Candidate& c, Point a) {
        if (c.views.empty()) return true;
        const int64_t cx = (int64_t{a.x} - all.minX) >> kCellShift;
        const int64_t cy = (int64_t{a.y} - all.minY) >> kCellShift;
        if (a.x < all.minX || a.y < all.minY || cx >= cellsX || cy >= cellsY)
            return seenFromBox(c, Box{a.x, a.x, a.y, a.y});
        const auto at = static_cast<size_t>(cy * cellsX + cx);
        const uint32_t known = c.seenFrom.Known(at);
        if (known != 0) return known == 1;
        return c.seenFrom.Learn(at, seenFromBox(c, CellBox(all, cx, cy, kCellShift)));
    };
    // Whether any main tile in the box may see any of the piece's tiles.
    const auto maySeeBox = [&](const Candidate& c, const Box& box) { return seenFromBox(c, box); };
    // The passes by where they lie: square cells of 2^kPassCellShift
    // positions a side over the box of every tile, each listing in order the
    // passes whose boxes meet it. A piece finds the passes near it in the
    // cells round it, however many came elsewhere since it last looked: the
    // main path grows in many places at once, and on a large map the passes
    // of any stretch of time lie all over it.
    static constexpr int32_t kPassCellShift = 6;
    const int64_t passCellsX = mainAt.empty() ? 0 : ((int64_t{all.maxX} - all.minX) >> kPassCellShift) + 1;
    const int64_t passCellsY = mainAt.empty() ? 0 : ((int64_t{all.maxY} - all.minY) >> kPassCellShift) + 1;
    std::vector<std::vector<uint32_t>> passCells(static_cast<size_t>(passCellsX * passCellsY));
    const auto passCellX = [&](int64_t x) {
        return std::clamp<int64_t>((x - all.minX) >> kPassCellShift, 0, passCellsX - 1);
    };
    const auto passCellY = [&](int64_t y) {
        return std::clamp<int64_t>((y - all.minY) >> kPassCellShift, 0, passCellsY - 1);
    };
    const auto passCellBox = [&](int64_t cx, int64_t cy) { return CellBox(all, cx, cy, kPassCellShift); };
    // Whether main tiles in the pass cell cx, cy may see the piece. The
    // looks of a piece open in a few directions only, which sees no cutoff
    // and so takes in the passes of the whole map, pass over the cells
    // elsewhere: a pass there that matters meets another cell.
    const auto seenFromPassCell = [&](Candidate& c, int64_t cx, int64_t cy) {
        if (c.views.empty()) return true;
        const auto at = static_cast<size_t>(cy * passCellsX + cx);
        const uint32_t known = c.seenFromPassCell.Known(at);
        return known != 0 ? known == 1 : c.seenFromPassCell.Learn(at, seenFromBox(c, passCellBox(cx, cy)));
    };
    // Whether the looks so far took the pass with box `pass` in, or it
    // cannot matter, as it lies within `before` (the farthest they reached)
    // of the piece: whether it meets a cell within `before` that main tiles
    // may see the piece from. A cell they cannot see it from was passed
    // over, and the pass may meet a cell they can farther out.
    const auto seenWithin = [&](Candidate& c, const Box& pass, float before) {
        if (c.views.empty()) return true;
        const Box& b = c.box;
        const auto r = static_cast<int64_t>(std::ceil(std::sqrt(before)));
        const int64_t cx0 = std::max(passCellX(pass.minX), passCellX(int64_t{b.minX} - r));
        const int64_t cx1 = std::min(passCellX(pass.maxX), passCellX(int64_t{b.maxX} + r));
        const int64_t cy0 = std::max(passCellY(pass.minY), passCellY(int64_t{b.minY} - r));
        const int64_t cy1 = std::min(passCellY(pass.maxY), passCellY(int64_t{b.maxY} + r));
        for (int64_t cy = cy0; cy <= cy1; ++cy)
            for (int64_t cx = cx0; cx <= cx1; ++cx)
                if (b.DistanceTo(passCellBox(cx, cy)) <= before && seenFromPassCell(c, cx, cy)) return true;
        return false;
    };
    // The last look (lookAround) that met each pass: a pass listed in
    // several cells is taken once.
    std::vector<uint32_t> passLook;
    uint32_t looks = 0;
    // Looks at the passes before `to` that the piece's looks so far have
    // not taken in, within `reach` of its box or its gridBeyond, whichever is
    // farther, up to its cutoff: `take` gets each with its box distance.
    // Those beyond are left for a later look; what stays beyond the cutoff
    // is never needed (the cutoff only comes nearer), nor what lies only in
    // cells main tiles cannot see the piece from (its views only narrow).
    const auto lookAround = [&](Candidate& c, float reach, uint32_t to, const auto& take) {
        const float cutoff = std::min(c.best.d2, c.seen);
        const float before = c.gridBeyond;
        const uint32_t from = c.gridTo;
        if (passCells.empty()) {
            c.gridTo = std::max(from, to);
            return;
        }
        float within = std::max(reach, before);
        const bool toCutoff = within >= cutoff;
        if (toCutoff) within = cutoff;
        const Box& b = c.box;
        int64_t cx0 = 0;
        int64_t cx1 = passCellsX - 1;
        int64_t cy0 = 0;
        int64_t cy1 = passCellsY - 1;
        // Beyond the square of cells looked at, passes lie farther than this.
        float outside = kNone;
        if (within != kNone) {
            const auto r = static_cast<int64_t>(std::ceil(std::sqrt(within)));
            cx0 = passCellX(int64_t{b.minX} - r);
            cx1 = passCellX(int64_t{b.maxX} + r);
            cy0 = passCellY(int64_t{b.minY} - r);
            cy1 = passCellY(int64_t{b.maxY} + r);
            if (cx0 > 0 || cy0 > 0 || cx1 < passCellsX - 1 || cy1 < passCellsY - 1)
                outside = static_cast<float>((r + 1) * (r + 1));
        }
        ++looks;
        float nearestLeft = outside;
        for (int64_t cy = cy0; cy <= cy1; ++cy) {
            for (int64_t cx = cx0; cx <= cx1; ++cx) {
                const std::vector<uint32_t>& cell = passCells[static_cast<size_t>(cy * passCellsX + cx)];
                if (cell.empty() || cell.front() >= to) continue;
                const Box box = passCellBox(cx, cy);
                const float nearest = b.DistanceTo(box);
                if (nearest > within) {
                    if (nearest < nearestLeft && seenFromPassCell(c, cx, cy)) nearestLeft = nearest;
                    continue;
                }
                if (!seenFromPassCell(c, cx, cy)) continue;
                // A cell wholly within `before` holds only passes taken in
                // already, but for those since the last look.
                const auto gx = static_cast<float>(std::max({0, b.minX - box.minX, box.maxX - b.maxX}));
                const auto gy = static_cast<float>(std::max({0, b.minY - box.minY, box.maxY - b.maxY}));
                auto k = cell.begin();
                if (gx * gx + gy * gy <= before) k = std::lower_bound(cell.begin(), cell.end(), from);
                for (; k != cell.end() && *k < to; ++k) {
                    const uint32_t pass = *k;
                    if (passLook[pass] == looks) continue;
                    passLook[pass] = looks;
                    const float d = b.DistanceTo(passes[pass].box);
                    if (pass < from && d <= before && (nearest <= before || seenWithin(c, passes[pass].box, before)))
                        continue;
                    if (d <= within) {
                        take(pass, d);
                    } else {
                        nearestLeft = std::min(nearestLeft, d);
                    }
                }
            }
        }
        c.gridTo = std::max(from, to);
        c.gridBeyond = std::max(before, within);
        c.gridNearest = toCutoff ? kNone : nearestLeft;
    };
    // Makes the main tiles from `from` on a pass; each piece learns how near
    // its box comes and takes the pass in when it is next chosen. `mainAt`
    // holds the positions of all the main tiles: on a large map the tiles
    // themselves lie far apart in memory.
    const auto addMainTiles = [&](size_t from) {
        if (from >= mainSeg.tiles.size()) return;
        Box added;
        for (size_t ai = from; ai < mainAt.size(); ++ai) added.Add(mainAt[ai]);
        const auto pass = static_cast<uint32_t>(passes.size());
        passes.push_back({added, static_cast<uint32_t>(from), static_cast<uint32_t>(mainSeg.tiles.size())});
        passLook.push_back(0);
        for (int64_t cy = passCellY(added.minY); cy <= passCellY(added.maxY); ++cy)
            for (int64_t cx = passCellX(added.minX); cx <= passCellX(added.maxX); ++cx)
                passCells[static_cast<size_t>(cy * passCellsX + cx)].push_back(pass);
        pieceTree.ForEachNear(added, [&](size_t s) {
            Glance& g = glance[s];
            const float nearest = g.box.DistanceTo(added);
            if (nearest <= g.cutoff) {
                if (g.cutoff != kNone) candidates[s].inbox.push_back({nearest, pass});
                g.incoming = std::min(g.incoming, nearest);
                // Only the incoming distance has changed since the piece was
                // queued, so its new bound is this pass's: its reach does not
                // grow, and the piece itself need not be looked at.
                //
                // As the main path grows towards a piece without a cutoff,
                // pass after pass comes nearer than the one before: queued at
                // a sixteenth of its (squared) bound, it is looked at again
                // only by a pass four times as near. A key below the bound
                // only brings the piece to the front earlier, where it takes
                // its passes in and is queued at its bound again; while the
                // key stays above every join so far, that seldom happens
                // before it is due. On a large map the far pieces' reaches
                // are what the box tree's searches walk through: a quarter
                // (a pass twice as near) let every pass of a map of side 800
                // look at far more of the tree than at side 400.
                g.bound = std::min(g.bound, nearest);
                if (g.bound < g.lead) {
                    g.lead = g.cutoff == kNone && kFarLead * g.bound > farthestJoin ? kFarLead * g.bound : g.bound;
                    pieceTree.SetKey(s, g.lead);
                }
            }
            return reachOf(s);
        });
    };
    // Takes a pass in at box distance `nearest`: as a batch within `near`,
    // else into the far heap (pushed at its end), unless it lies beyond the
    // cutoff or where no main tile of it may see the piece.
    const auto takeIn = [&](Candidate& c, const FarPass& in, float near, float cutoff) {
        if (in.nearest > cutoff || !maySeeBox(c, passes[in.pass].box)) return;
        if (in.nearest <= near) {
            const Pass& pass = passes[in.pass];
            c.pending.push_back({in.nearest, pass.from, pass.to, false, false});
        } else {
            c.far.push_back(in);
        }
    };
    // Makes batches of the passes within `near` of the piece it has taken
    // in, and takes in those its looks have left there (and those before `to`
    // it has not looked at yet): the near ones as batches, the others into
    // its far heap (the look may reach beyond `near`, to where the last one
    // reached).
    const auto takeNear = [&](Candidate& c, float near, uint32_t to) {
        const float cutoff = std::min(c.best.d2, c.seen);
        const size_t heaped = c.pending.size();
        while (!c.far.empty() && c.far.front().nearest <= near) {
            std::pop_heap(c.far.begin(), c.far.end(), laterPass);
            const FarPass front = c.far.back();
            c.far.pop_back();
            takeIn(c, front, near, cutoff);
        }
        const size_t kept = c.far.size();
        if (to > c.gridTo || (c.gridNearest != kNone && c.gridNearest <= near))
            lookAround(c, near, to, [&](uint32_t at, float nearest) { takeIn(c, {nearest, at}, near, cutoff); });
        HeapUp(c.far, kept, laterPass);
        c.farNearest = std::min(c.far.empty() ? kNone : c.far.front().nearest, c.gridNearest);
        HeapUp(c.pending, heaped, laterBatch);
    };
    // How near (a box distance) a piece makes batches of passes when what it
    // has pending starts at box distance `nearest`: the nearer a turn keeps
    // them, the fewer batches wait in its heap, their tiles looked at, for a
    // compare that may never come; the farther, the fewer turns look again.
    // A fixed margin (squared, so a thin ring round a far piece): the batches
    // a turn makes are those its next compares are about to reach, while a
    // margin that grows with the distance makes, for a piece far from the
    // main path, batches that wait through many turns or are never compared.
    const auto nearOf = [](float nearest) { return nearest + 64.0f; };
    // Takes in the passes since the piece was last chosen: those near it as
    // batches, the others (beyond a margin past the nearest, see nearOf)
    // kept far until the piece's search comes near them.
    const auto absorb = [&](size_t s) {
        Candidate& c = candidates[s];
        Glance& g = glance[s];
        if (c.passesTaken == passes.size()) return;
        const float near = nearOf(g.bound);
        // The passes that came while it had no cutoff are found round it;
        // those since it has one came with their distances.
        const auto scanTo = static_cast<uint32_t>(g.cutoff == kNone ? passes.size() : c.scanTo);
        takeNear(c, near, scanTo);
        const float cutoff = std::min(c.best.d2, c.seen);
        const size_t kept = c.far.size();
        const size_t heaped = c.pending.size();
        // The cutoff only comes nearer, so a pass beyond it when it came
        // is beyond it now.
        for (const FarPass& in : c.inbox) takeIn(c, in, near, cutoff);
        c.inbox.clear();
        c.passesTaken = passes.size();
        HeapUp(c.far, kept, laterPass);
        c.farNearest = std::min(c.far.empty() ? kNone : c.far.front().nearest, c.gridNearest);
        HeapUp(c.pending, heaped, laterBatch);
        g.incoming = kNone;
    };
    // Makes batches of far passes while they could stand at the front. What
    // its looks left may lie anywhere beyond how far they reached, so each
    // look here reaches twice as far: a fixed margin would walk out to the
    // far passes of a piece far from the main path a thin ring at a time.
    const auto spill = [&](Candidate& c) {
        while (c.farNearest != kNone && (c.pending.empty() || c.farNearest <= c.pending.front().nearest))
            takeNear(c, 2.0f * c.farNearest + 16.0f, c.gridTo);
    };
    const auto refine = [&](Candidate& c) {
        while (true) {
            spill(c);
            if (c.pending.empty() || c.pending.front().exact) break;
            std::pop_heap(c.pending.begin(), c.pending.end(), laterBatch);
            Batch& batch = c.pending.back();
            batch.nearest = kNone;
            for (uint32_t ai = batch.from; ai < batch.to; ++ai)
                if (maySee(c, mainAt[ai])) batch.nearest = std::min(batch.nearest, c.box.DistanceTo(mainAt[ai]));
            batch.exact = true;
            // None of its tiles may see the piece, or none is near enough.
            if (batch.nearest == kNone || batch.nearest > std::min(c.best.d2, c.seen)) {
                c.pending.pop_back();
            } else {
                std::push_heap(c.pending.begin(), c.pending.end(), laterBatch);
            }
        }
    };

    // Ordered by distance, then main tile, then piece tile. A distance is a
    // sum of squares, never negative, so its bits order as it does: with the
    // main tile after it, the two compare as one 64-bit number, as most
    // pairs are told apart by them (the compares order many pairs).
    struct Pair {
        uint32_t ai;
        float d2;
        uint32_t bi;
        uint64_t Key() const { return (uint64_t{std::bit_cast<uint32_t>(d2)} << 32) | ai; }
        bool operator<(const Pair& o) const {
            const uint64_t key = Key();
            const uint64_t other = o.Key();
            return key < other || (key == other && bi < o.bi);
        }
    };
    std::vector<Pair> pairs;
    std::vector<Batch> rest;
    // The pairs tested at once, their lines and which of them are clear.
    std::array<Pair, WalkableReach::kLinesAtOnce> group;
    std::array<Line, WalkableReach::kLinesAtOnce> lines;
    std::array<bool, WalkableReach::kLinesAtOnce> clear;
    // The pairs after a piece's nearest, in order, when it has many.
    std::array<Pair, 15> next;
    // Compares the pending main tiles within box distance `within` of the
    // piece; the others stay pending.
    const auto compare = [&](Candidate& c, float within) {
        pairs.clear();
        rest.clear();
        const auto take = [&](uint32_t ai, float box) {
            if (!(box <= c.best.d2)) return;
            const Point a = mainAt[ai];
            if (!maySee(c, a)) return;
            for (size_t bi = 0; bi < c.at.size(); ++bi) {
                const auto dx = static_cast<float>(c.at[bi].x - a.x);
                const auto dy = static_cast<float>(c.at[bi].y - a.y);
                const float d2 = dx * dx + dy * dy;
                if (d2 > c.best.d2) continue;
                if (!MaySeeByEach(c.sights, bi, a.x - c.at[bi].x, a.y - c.at[bi].y)) continue;
                pairs.push_back({ai, d2, static_cast<uint32_t>(bi)});
            }
        };
        while (true) {
            refine(c);
            if (c.pending.empty() || c.pending.front().nearest > within) break;
            std::pop_heap(c.pending.begin(), c.pending.end(), laterBatch);
            const Batch batch = c.pending.back();
            c.pending.pop_back();
            float nearest = kNone;
            if (batch.listed) {
                // The list keeps the tiles beyond `within`.
                uint32_t kept = batch.from;
                for (uint32_t k = batch.from; k < batch.to; ++k) {
                    const uint32_t ai = lists[k];
                    const float box = c.box.DistanceTo(mainAt[ai]);
                    if (box <= within) {
                        take(ai, box);
                    } else if (maySee(c, mainAt[ai])) {
                        lists[kept++] = ai;
                        nearest = std::min(nearest, box);
                    }
                }
                if (kept > batch.from) rest.push_back({nearest, batch.from, kept, true, true});
                continue;
            }
            const auto listFrom = static_cast<uint32_t>(lists.size());
            for (uint32_t ai = batch.from; ai < batch.to; ++ai) {
                const float box = c.box.DistanceTo(mainAt[ai]);
                if (box <= within) {
                    take(ai, box);
                    continue;
                }
                if (!maySee(c, mainAt[ai])) continue;
                lists.push_back(ai);
                nearest = std::min(nearest, box);
            }
            if (lists.size() > listFrom)
                rest.push_back({nearest, listFrom, static_cast<uint32_t>(lists.size()), true, true});
        }
        for (const Batch& left : rest) {
            c.pending.push_back(left);
            std::push_heap(c.pending.begin(), c.pending.end(), laterBatch);
        }
        // Nearest first, list order among equals: the first clear pair ahead
        // of the piece's best is its new best: the least clear pair ahead of
        // it. Usually the nearest is clear: it is found by one look over the
        // pairs and tested alone. Of many pairs, one of the next few mostly
        // is: a second look keeps the next few in order, and they are tested
        // a few at a time. When none of them is, or when only a few pairs are
        // left (each of them is then tested in the end), the rest is tested as
        // it lies, each pair only while it is ahead of the least clear one
        // found so far, instead of being ordered. Nearly every line is
        // blocked, so the pairs are tested a few at a time, their lines walked
        // side by side.
        const Pair best{c.best.ai, c.best.d2, c.best.bi};
        constexpr size_t kAtOnce = WalkableReach::kLinesAtOnce;
        const auto test = [&](size_t n) {
            for (size_t k = 0; k < n; ++k) lines[k] = LineTo(mainAt[group[k].ai], c.at[group[k].bi], group[k].d2);
            reach.AreClear(lines.data(), n, clear.data());
            c.walked += static_cast<uint32_t>(n);
        };
        // The first clear pair of the group's first n, if any, is the new best.
        const auto tookFirstClear = [&](size_t n) {
            test(n);
            for (size_t k = 0; k < n; ++k) {
                if (!clear[k]) continue;
                c.best = Best{group[k].d2, group[k].ai, group[k].bi, true, lines[k]};
                return true;
            }
            return false;
        };
        if (pairs.empty()) return;
        const auto nearest = std::min_element(pairs.begin(), pairs.end());
        if (c.best.found && !(*nearest < best)) return;
        group[0] = *nearest;
        if (tookFirstClear(1)) return;
        std::iter_swap(nearest, pairs.end() - 1);
        pairs.pop_back();
        // Every pair up to `tested` in order has been tested and is blocked.
        Pair tested = group[0];
        if (pairs.size() > next.size()) {
            size_t held = 0;
            for (const Pair& pair : pairs) {
                if (held == next.size() ? !(pair < next.back()) : (c.best.found && !(pair < best))) continue;
                size_t k = held == next.size() ? held - 1 : held++;
                for (; k > 0 && pair < next[k - 1]; --k) next[k] = next[k - 1];
                next[k] = pair;
            }
            for (size_t from = 0; from < held; from += WalkableReach::kLanes) {
                const size_t n = std::min(WalkableReach::kLanes, held - from);
                std::copy_n(next.begin() + static_cast<std::ptrdiff_t>(from), n, group.begin());
                if (tookFirstClear(n)) return;
            }
            // Fewer than a full set: no other pair is ahead of the best.
            if (held < next.size()) return;
            tested = next.back();
        }
        Pair ahead = best;
        Line aheadLine;
        bool anyAhead = c.best.found;
        size_t n = 0;
        const auto testGroup = [&] {
            test(n);
            for (size_t k = 0; k < n; ++k) {
                if (!clear[k] || (anyAhead && !(group[k] < ahead))) continue;
                ahead = group[k];
                aheadLine = lines[k];
                anyAhead = true;
            }
            n = 0;
        };
        for (const Pair& pair : pairs) {
            if ((anyAhead && !(pair < ahead)) || !(tested < pair)) continue;
            group[n++] = pair;
            if (n == kAtOnce) testGroup();
        }
        testGroup();
        if (anyAhead && (!c.best.found || ahead < best)) c.best = Best{ahead.d2, ahead.ai, ahead.bi, true, aheadLine};
    };

    addMainTiles(0);
    while (true) {
        size_t winner = candidates.size();
        while (true) {
            const auto [firstBound, first] = pieceTree.Front();
            if (firstBound == kNone) break;
            // It stays queued while it is looked at: nothing in between reads
            // the queue, and it is queued anew or taken off after. A turn
            // reads most of the piece's lines, and on a large map each turn
            // comes to a piece far off in memory: they are asked for at once.
            Candidate& c = candidates[first];
            platform::PrefetchWholeForWrite(&c);
            absorb(first);
            spill(c);
            // A bound from a box is low, never high: the piece ahead is
            // chosen again once its front batch is exact.
            if (!c.pending.empty() && !c.pending.front().exact) {
                refine(c);
            } else if (settled(first)) {
                // The passes it took in may all lie where no main tile can
                // see it: it may then have nothing left to compare, or its
                // pair be farther than the key it came to the front with,
                // and another piece come first. It is queued anew then (off
                // the queue without a pair, until a pass comes near).
                if (c.best.found && c.best.d2 <= firstBound) {
                    pieceTree.SetKey(first, kNone);
                    winner = first;
                    break;
                }
            } else {
                // A piece without a pair compares up to the next piece's
                // bound, and at least the margin past its nearest pending
                // tile that its batches are made within (see nearOf): on a
                // large map the bounds lie close together, and a piece no
                // clear line reaches would otherwise take a turn, and walk
                // its blocked lines, for every thin ring of main tiles. After
                // many such compares it searches at least twice as far each
                // time. The next piece's bound walks the queue's tree: only a
                // piece without a pair asks it (nothing before reads or sets
                // the keys).
                const float within = c.best.found
                                         ? c.best.d2
                                         : std::max({nearOf(nearestPending(first)), pieceTree.LeastKeyBut(first),
                                                     c.misses >= kMissesBeforeWidening ? 4.0f * c.searched : 0.0f});
                compare(c, within);
                if (!c.best.found) {
                    c.searched = within;
                    ++c.misses;
                    // The rings of its next sight, if it is to look farther
                    // now; a piece whose tiles are all closed has nothing
                    // more to learn.
                    int32_t rings = 0;
                    if (c.sightRings < kSightRings && (c.sights.empty() || c.seen == kNone) &&
                        (c.misses >= kMissesBeforeWidening || c.walked >= kLinesPerTileBeforeSight * c.at.size())) {
                        rings = kSightRings;
                    } else if (c.sights.empty() && c.walked >= kLinesPerTileBeforeNearSight * c.at.size()) {
                        rings = kNearSightRings;
                    } else if (c.sightRings == kSightRings && c.seen == kNone && c.misses > kMissesBeforeWidening) {
                        rings = kWideSightRings;
                    } else if (c.sightRings == kWideSightRings && c.seen == kNone) {
                        rings = kFarSight;
                    }
                    if (rings > 0) {
                        c.sights.push_back(rings == kFarSight
                                               ? reach.FarSightsFrom(c.at, c.sights.back(), c.sightRings)
                                               : reach.SightsFrom(c.at, rings,
                                                                  c.sights.empty() ? nullptr : &c.sights.back(),
                                                                  c.sightRings));
                        c.sightRings = rings;
                        // A tile whose sight is closed is seen only within
                        // that sight's rings, the first that closes it.
                        c.seen = 0.0f;
                        for (size_t bi = 0; bi < c.at.size() && c.seen != kNone; ++bi) {
                            float seen = kNone;
                            for (const std::vector<Sight>& sights : c.sights) {
                                if (!sights[bi].open.empty()) continue;
                                seen = sights[bi].beyond;
                                break;
                            }
                            c.seen = std::max(c.seen, seen);
                        }
                        if (c.seen == kNone || !c.views.empty()) {
                            c.views.emplace_back(c.box, c.sights.back());
                            c.seenFrom.Reset(static_cast<size_t>(cellsX * cellsY));
                            c.seenFromPassCell.Reset(static_cast<size_t>(passCellsX * passCellsY));
                        }
                    }
                }
                const float cutoff = std::min(c.best.d2, c.seen);
                if (glance[first].cutoff == kNone && cutoff != kNone) c.scanTo = passes.size();
                glance[first].cutoff = cutoff;
            }
            enqueue(first);
        }
        if (winner == candidates.size()) break;
        Candidate& c = candidates[winner];
        farthestJoin = std::max(farthestJoin, c.best.d2);
        const Line bestLine = c.best.line;
        const size_t from = mainSeg.tiles.size();
        // A joined piece is dropped from the list at the end: its tiles move.
        TileList& joined = allBrancheSegs[winner].tiles;
        mainSeg.tiles.insert(mainSeg.tiles.end(), std::make_move_iterator(joined.begin()),
                             std::make_move_iterator(joined.end()));
        joined.clear();
        mainAt.insert(mainAt.end(), c.at.begin(), c.at.end());
        // A walkable tile is found at its own position: the line's steps give
        // the positions of the tiles it adds, which lie far apart in memory,
        // each on a row of its own of the tile data's walkable rows. Their
        // entries there are asked for all at once, so that they come in
        // together instead of one after another.
        for (int32_t i = 1; i <= bestLine.steps; ++i) {
            const std::span<const int32_t> row = meshdata.WalkableRow(StepY(bestLine, i));
            const int32_t x = StepX(bestLine, i);
            if (x >= 0 && x < std::ssize(row)) platform::PrefetchBytes(&row[static_cast<size_t>(x)]);
        }
        for (int32_t i = 1; i <= bestLine.steps; ++i) {
            const Point at{StepX(bestLine, i), StepY(bestLine, i)};
            if (TileMeshData::TilePtr tile = meshdata.GetTileInfo(at.x, at.y)) {
                mainSeg.tiles.push_back(std::move(tile));
                mainAt.push_back(at);
            }
        }
        c.joined = true;
        c.pending = {};
        c.inbox = {};
        c.at = {};
        c.views = {};
        c.seenFrom = {};
        c.seenFromPassCell = {};
        glance[winner].cutoff = -1.0f;
        addMainTiles(from);
    }

    // The pieces left out keep their order.
    size_t kept = 0;
    for (size_t s = 0; s < allBrancheSegs.size(); ++s) {
        if (candidates[s].joined) continue;
        if (kept != s) allBrancheSegs[kept] = std::move(allBrancheSegs[s]);
        ++kept;
    }
    allBrancheSegs.erase(allBrancheSegs.begin() + static_cast<std::ptrdiff_t>(kept), allBrancheSegs.end());
}

}  // namespace tolvane
