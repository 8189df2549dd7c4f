/*
 * Checks the cave generator's room joining and walkable path against brute-force reference
 * versions written out here. For the rooms, two generators are filled from one layout; one runs
 * the generator's own ProcessMap, the other PlainProcessMap with PlainConnect, and the finished
 * grids must be equal. For the path, a processed cave becomes tile data through CaveGround, and
 * WalkableFilter and PlainPath both read that same data. Ties are settled by visiting order in the
 * reference versions, so loop order, stable sorts and strict comparisons are part of the expected
 * result.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "mapgen/MapGenerator.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/TileMeshData.h"
#include "scene/GeneratedMapGrid.h"

namespace tolvane {
namespace {

using Coord = MapGenerator::Coord;
using Room = MapGenerator::Room;

// The room connection in its plain form: every edge tile of a room against
// every edge tile of every other, the unforced pass and then forced passes
// until no unreachable room is left. The generator's indexed search must
// make the very same passages.
void PlainConnect(MapGenerator& gen, std::vector<Room*>& allRooms, bool force) {
    std::vector<Room*> listA;
    std::vector<Room*> listB;
    if (force) {
        // Forced, rooms not yet reachable from the main room go to listA and the reachable ones to
        // listB, so a chosen pair always bridges the two groups.
        for (Room* room : allRooms) (room->isAccessibleFromMainRoom ? listB : listA).push_back(room);
    } else {
        listA = allRooms;
        listB = allRooms;
    }
    int32_t bestDistance = 0;
    Coord bestTileA, bestTileB;
    Room* bestRoomA = nullptr;
    Room* bestRoomB = nullptr;
    bool found = false;
    for (Room* a : listA) {
        // Unforced, the search starts afresh for each room, and clearing found makes the first
        // pair replace the stale bestDistance. Forced, found and the best pair carry over from
        // room to room, so one closest pair is chosen for all of listA. The clearing must come
        // before the skip, or a skipped room would leave the previous room's result standing.
        if (!force) {
            found = false;
            if (!a->connectedRooms.empty()) continue;
        }
        for (Room* b : listB) {
            if (a == b || a->IsConnected(b)) continue;
            for (const Coord ta : a->edgeTiles)
                for (const Coord tb : b->edgeTiles) {
                    const auto dx = static_cast<float>(ta.tileX - tb.tileX);
                    const auto dy = static_cast<float>(ta.tileY - tb.tileY);
                    // Squared distance, enough for ranking: offsets of 3 and 4 give 25.
                    const auto d = static_cast<int32_t>(dx * dx + dy * dy);
                    // Strictly less, so of equally near pairs the first visited wins; the order of
                    // rooms and edge tiles therefore decides which passage is dug.
                    if (d < bestDistance || !found) {
                        bestDistance = d;
                        found = true;
                        bestTileA = ta;
                        bestTileB = tb;
                        bestRoomA = a;
                        bestRoomB = b;
                    }
                }
        }
        if (found && !force) gen.CreatePassage(*bestRoomA, *bestRoomB, bestTileA, bestTileB);
    }
    // One forced passage is made per call, then the lists are rebuilt from the accessibility
    // flags. The recursion ends when a forced pass finds no pair, for example once listA is empty.
    if (found && force) {
        gen.CreatePassage(*bestRoomA, *bestRoomB, bestTileA, bestTileB);
        PlainConnect(gen, allRooms, true);
    }
    if (!force) PlainConnect(gen, allRooms, true);
}

// The region steps as they stand, with the plain connection.
bool PlainProcessMap(MapGenerator& gen) {
    IntGrid& grid = *gen.map;
    // Small wall regions are opened before the floor regions are collected, so the new floor
    // counts towards the rooms it belongs to. The reverse order would measure rooms too small.
    for (const auto& wallRegion : gen.GetRegions(1))
        if (static_cast<int32_t>(wallRegion.size()) < MapGenerator::kRegionThreshold)
            for (const Coord c : wallRegion) grid(c.tileX, c.tileY) = 0;
    std::vector<std::unique_ptr<Room>> rooms;
    for (auto& floorRegion : gen.GetRegions(0)) {
        if (static_cast<int32_t>(floorRegion.size()) < MapGenerator::kRegionThreshold) {
            for (const Coord c : floorRegion) grid(c.tileX, c.tileY) = 1;
        } else {
            rooms.push_back(std::make_unique<Room>(std::move(floorRegion), grid));
        }
    }
    // Stable, so rooms of equal size stay in the order they were found. That fixes both which room
    // becomes the main one and the order PlainConnect walks them.
    std::stable_sort(rooms.begin(), rooms.end(),
                     [](const auto& a, const auto& b) { return a->roomSize > b->roomSize; });
    if (rooms.empty()) return false;
    rooms.front()->isMainRoom = true;
    rooms.front()->isAccessibleFromMainRoom = true;
    // Plain pointers into rooms, which owns the objects and must outlive the connecting.
    std::vector<Room*> all;
    for (const auto& room : rooms) all.push_back(room.get());
    PlainConnect(gen, all, false);
    return true;
}

// One cave to generate: the seed text, the grid size in cells and the random fill percentage.
struct Layout {
    const char* seed;
    int32_t width;
    int32_t height;
    int32_t fill;
};

// Seeds and sizes from a few rooms to many, square and not, sparse and
// dense fills (dense ones leave many small rooms to join).
const Layout kLayouts[] = {
    {"1", 40, 40, 45},     {"7", 50, 50, 47},    {"alpha", 64, 48, 50},    {"0.25", 80, 80, 45},
    {"cave", 100, 60, 52}, {"42", 120, 120, 48}, {"seed#3", 150, 150, 50}, {"9.5", 200, 200, 47},
};

// Builds a filled and smoothed map, stopping short of the region steps. Random seeding is off so
// that two calls with one layout start from equal maps.
std::unique_ptr<MapGenerator> Filled(const Layout& layout) {
    auto made = std::make_unique<MapGenerator>();
    MapGenerator& gen = *made;
    gen.width = layout.width;
    gen.height = layout.height;
    gen.seed = layout.seed;
    gen.useRandomSeed = false;
    gen.randomFillPercent = layout.fill;
    gen.map = std::make_shared<IntGrid>(layout.width, layout.height);
    gen.RandomFillMap();
    for (int32_t i = 0; i < 5; ++i) gen.SmoothMap();
    return made;
}

TEST(CaveRoomsPlainFormTest, TheIndexedNearestRoomSearchMakesThePlainFormsPassages) {
    for (const Layout& layout : kLayouts) {
        SCOPED_TRACE(std::string("seed ") + layout.seed + ", " + std::to_string(layout.width) + " x " +
                     std::to_string(layout.height) + ", fill " + std::to_string(layout.fill));
        const auto fast = Filled(layout);
        const auto plain = Filled(layout);
        // Equal starting maps are a precondition: without them a later difference would say
        // nothing about the joining.
        ASSERT_EQ(*fast->map, *plain->map);
        const bool fastRooms = fast->ProcessMap();
        // PlainProcessMap also changes the plain map, so this line has to run before the grids are
        // compared.
        EXPECT_EQ(fastRooms, PlainProcessMap(*plain));
        EXPECT_EQ(*fast->map, *plain->map);
    }
}

// ---- the walkable path ---------------------------------------------------------

using TilePtr = TileMeshData::TilePtr;

// The path's clustering and joining in their plain form: each tile looked up
// among all tiles of the pieces so far, each pass of the joining comparing
// every tile of the main piece with every tile of every other piece.
std::vector<TilePtr> PlainPath(const TileMeshData& data, int32_t iLeft) {
    // An ordered map, so rows are handled by ascending y and the selected tiles come out in a
    // repeatable order.
    std::map<int32_t, std::vector<TilePtr>> rows;
    for (const TilePtr& tile : data.AllWalkableTiles())
        if (tile) rows[tile->m_SmallGridY].push_back(tile);
    std::vector<TilePtr> selected;
    for (auto& [key, tiles] : rows) {
        std::stable_sort(tiles.begin(), tiles.end(),
                         [](const TilePtr& a, const TilePtr& b) { return a->m_SmallGridX < b->m_SmallGridX; });
        struct Run {
            int32_t iStart = 0, iEnd = 0;
            std::vector<TilePtr> tiles;
        };
        std::vector<Run> runs;
        int32_t previous = -1;
        for (const TilePtr& tile : tiles) {
            const int32_t at = tile->m_SmallGridX;
            if (at != previous + 1) runs.push_back({at, at, {}});
            previous = at;
            if (runs.empty()) continue;
            runs.back().tiles.push_back(tile);
            runs.back().iEnd = at;
        }
        for (const Run& run : runs) {
            // The middle of the run, moved left by half of iLeft. With iLeft 5 and a run from 4 to
            // 11 this is 4 - 2 + 3 = 5, so columns 5 and 6 are selected. A run of two tiles, 4 to
            // 5, gives 2 and selects nothing.
            const int32_t m = run.iStart - iLeft / 2 + (run.iEnd - run.iStart) / 2;
            for (const TilePtr& tile : run.tiles)
                if (tile->m_SmallGridX == m || tile->m_SmallGridX == m + 1) selected.push_back(tile);
        }
    }
    std::vector<std::vector<TilePtr>> pieces;
    for (const TilePtr& t : selected) {
        std::vector<TilePtr>* home = nullptr;
        for (auto& piece : pieces) {
            // Neighbours include diagonals. A tile joins the first piece that touches it, and
            // pieces are not merged here even if the tile touches two; the joining below handles
            // that.
            for (const TilePtr& u : piece)
                if (u != t && std::abs(u->m_SmallGridX - t->m_SmallGridX) <= 1 &&
                    std::abs(u->m_SmallGridY - t->m_SmallGridY) <= 1) {
                    home = &piece;
                    break;
                }
            if (home) break;
        }
        if (home) home->push_back(t);
        else pieces.push_back({t});
    }
    if (pieces.empty()) return {};
    size_t mainAt = 0;
    // The largest piece is the main one, the earliest on a tie.
    for (size_t i = 1; i < pieces.size(); ++i)
        if (pieces[i].size() > pieces[mainAt].size()) mainAt = i;
    std::vector<TilePtr> main = pieces[mainAt];
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(mainAt));
    bool removed = true;
    // Each round attaches the nearest piece that can be reached in a straight line over existing
    // tiles.
    while (removed && !pieces.empty()) {
        removed = false;
        float best = std::numeric_limits<float>::max();
        size_t bestPiece = 0;
        std::vector<TilePtr> bridge;
        for (size_t s = 0; s < pieces.size(); ++s)
            for (const TilePtr& a : main)
                for (const TilePtr& b : pieces[s]) {
                    const auto dx = static_cast<float>(b->m_SmallGridX - a->m_SmallGridX);
                    const auto dy = static_cast<float>(b->m_SmallGridY - a->m_SmallGridY);
                    const float d2 = dx * dx + dy * dy;
                    if (!(d2 < best)) continue;
                    const float len = std::sqrt(d2);
                    const float nx = len < 1e-5f ? 0.0f : dx / len;
                    const float ny = len < 1e-5f ? 0.0f : dy / len;
                    const float dirLen = std::sqrt(nx * nx + ny * ny);
                    // The direction has about unit length, so k is roughly the distance in whole
                    // steps. From (2, 3) to (6, 3) k is 4, and the cells looked up are (3, 3) to
                    // (6, 3). The last is the target's own cell, so a bridge can repeat a tile of
                    // the piece it joins.
                    const auto k = static_cast<int32_t>(std::sqrt(d2) / dirLen);
                    std::vector<TilePtr> line;
                    bool clear = true;
                    for (int32_t i = 1; i <= k && clear; ++i) {
                        const auto fi = static_cast<float>(i);
                        const TilePtr on =
                            data.GetTileInfo(static_cast<int32_t>(static_cast<float>(a->m_SmallGridX) + fi * nx),
                                             static_cast<int32_t>(static_cast<float>(a->m_SmallGridY) + fi * ny));
                        clear = on != nullptr;
                        line.push_back(on);
                    }
                    // A blocked line leaves best untouched, so a farther pair with a clear line
                    // can still win.
                    if (!clear) continue;
                    best = d2;
                    bestPiece = s;
                    bridge = std::move(line);
                    removed = true;
                }
        // No remaining piece has a clear line, so those pieces are left out of the path.
        if (!removed) break;
        // Piece first, then bridge: the comparison is by position, and repeated tiles count
        // towards the size.
        main.insert(main.end(), pieces[bestPiece].begin(), pieces[bestPiece].end());
        main.insert(main.end(), bridge.begin(), bridge.end());
        pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(bestPiece));
    }
    return main;
}

// The ground of a processed cave: four walkable small tiles on every floor
// cell, in the order the cells are visited.
std::shared_ptr<TileMeshData> CaveGround(const IntGrid& grid) {
    std::vector<std::pair<int32_t, int32_t>> cells;
    for (int32_t x = 0; x < grid.GetLength(0); ++x)
        for (int32_t y = 0; y < grid.GetLength(1); ++y)
            if (grid(x, y) == 0) cells.emplace_back(x, y);
    auto config = std::make_shared<IntGrid>(grid.GetLength(0), grid.GetLength(1), 15);
    auto data = std::make_shared<TileMeshData>(static_cast<int32_t>(4 * cells.size()), config, 2.0f, 3);
    int32_t t = 0;
    for (const auto& [x, y] : cells)
        for (int32_t sy = 0; sy < 2; ++sy)
            for (int32_t sx = 0; sx < 2; ++sx, ++t) data->UpdateTileInfo(t, 4 * t, x, y, {}, true, sx, sy);
    return data;
}

TEST(CaveRoomsPlainFormTest, TheWalkablePathsClusteringMatchesThePlainForm) {
    // The plain joining is quadratic in the path's tiles: the caves up to
    // side 100 keep it to seconds.
    for (const Layout& layout : kLayouts) {
        if (layout.width > 100 || layout.height > 100) continue;
        SCOPED_TRACE(std::string("seed ") + layout.seed + ", " + std::to_string(layout.width) + " x " +
                     std::to_string(layout.height) + ", fill " + std::to_string(layout.fill));
        const auto gen = Filled(layout);
        // A cave without rooms has no path to compare.
        if (!gen->ProcessMap()) continue;
        const auto data = CaveGround(*gen->map);
        MeshGenerator::TileList path;
        MeshGenerator::WalkableFilter(*data, path, 5, true);
        const std::vector<TilePtr> plain = PlainPath(*data, 5);
        // Two empty paths would match and prove nothing.
        ASSERT_FALSE(plain.empty());
        EXPECT_EQ(path.size(), plain.size());
        // Both paths draw on the same tile data, so this compares the tiles themselves, in order.
        // Passing both ends keeps unequal lengths from reading past the shorter one.
        EXPECT_TRUE(std::equal(path.begin(), path.end(), plain.begin(), plain.end()));
    }
}

}  // namespace
}  // namespace tolvane
