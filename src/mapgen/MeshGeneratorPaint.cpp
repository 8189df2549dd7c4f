#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>
#include <map>
#include <unordered_map>

#include "mapgen/CustomTerrain.h"
#include "mapgen/MeshGenerator.h"
#include "mapgen/Noise.h"
#include "platform/Color.h"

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

// The walkable small tiles as a dense grid, each holding its reach: the
// Chebyshev distance to the nearest position without a walkable tile (0 for
// such a position, and for every position outside the grid). Every position
// nearer than the reach holds a walkable tile.
class WalkableReach {
public:
    explicit WalkableReach(const TileMeshData& meshdata) {
        const std::vector<int64_t>& positions = meshdata.WalkablePositions();
        if (positions.empty()) return;
        int32_t maxX = INT32_MIN;
        int32_t maxY = INT32_MIN;
        m_minX = INT32_MAX;
        m_minY = INT32_MAX;
        for (const int64_t position : positions) {
            const int32_t x = TileMeshData::SmallKeyX(position);
            const int32_t y = TileMeshData::SmallKeyY(position);
            m_minX = std::min(m_minX, x);
            m_minY = std::min(m_minY, y);
            maxX = std::max(maxX, x);
            maxY = std::max(maxY, y);
        }
        m_w = static_cast<int64_t>(maxX) - m_minX + 1;
        m_h = static_cast<int64_t>(maxY) - m_minY + 1;
        m_reach.assign(static_cast<size_t>(m_w * m_h), 0);
        for (const int64_t position : positions)
            At(TileMeshData::SmallKeyX(position) - static_cast<int64_t>(m_minX),
               TileMeshData::SmallKeyY(position) - static_cast<int64_t>(m_minY)) = 1;
        // Two chamfer passes with unit steps to all eight neighbours give the
        // exact Chebyshev distance; outside the grid counts as 0.
        const auto reach = [this](int64_t x, int64_t y) -> int32_t {
            return x < 0 || y < 0 || x >= m_w || y >= m_h ? 0 : At(x, y);
        };
        for (int64_t y = 0; y < m_h; ++y) {
            for (int64_t x = 0; x < m_w; ++x) {
                int32_t& r = At(x, y);
                if (r == 0) continue;
                r = 1 + std::min({reach(x - 1, y), reach(x - 1, y - 1), reach(x, y - 1), reach(x + 1, y - 1)});
            }
        }
        for (int64_t y = m_h - 1; y >= 0; --y) {
            for (int64_t x = m_w - 1; x >= 0; --x) {
                int32_t& r = At(x, y);
                if (r == 0) continue;
                r = std::min(
                    r, 1 + std::min({reach(x + 1, y), reach(x + 1, y + 1), reach(x, y + 1), reach(x - 1, y + 1)}));
            }
        }
    }

    int32_t Reach(int32_t x, int32_t y) const {
        const int64_t gx = static_cast<int64_t>(x) - m_minX;
        const int64_t gy = static_cast<int64_t>(y) - m_minY;
        if (gx < 0 || gy < 0 || gx >= m_w || gy >= m_h) return 0;
        return m_reach[static_cast<size_t>(gy * m_w + gx)];
    }

private:
    int32_t& At(int64_t x, int64_t y) { return m_reach[static_cast<size_t>(y * m_w + x)]; }
    int32_t At(int64_t x, int64_t y) const { return m_reach[static_cast<size_t>(y * m_w + x)]; }

    int32_t m_minX = 0;
    int32_t m_minY = 0;
    int64_t m_w = 0;
    int64_t m_h = 0;
    std::vector<int32_t> m_reach;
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
    for (const TileMeshData::TilePtr& tile : path) painter.paintTile(SmallGridOf(*tile), static_cast<uint32_t>(iLayer));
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
                    uvs[k] = meshdata->uvs[0][start + k];
                tile->m_detail->Split(tile->m_layerTile.vertices, uvs, m_iSplitCount);
            }
        }
    }
    if (const auto& painted = CustomTerrain::GetInstance().m_meshData) UpdateMesh(*painted);
}

void MeshGenerator::WalkableFilter(const TileMeshData& meshdata, TileList& filterTiles, int32_t iLeft, bool FilterY) {
    const auto rowKey = [FilterY](const TileMeshData::TileInfo& t) {
        return FilterY ? t.m_SmallGridY : t.m_SmallGridX;
    };
    const auto position = [FilterY](const TileMeshData::TileInfo& t) {
        return FilterY ? t.m_SmallGridX : t.m_SmallGridY;
    };

    std::map<int32_t, TileList> rows;
    for (const TileMeshData::TilePtr& tile : meshdata.m_walkableTiles)
        if (tile) rows[rowKey(*tile)].push_back(tile);

    std::vector<WalkableLineSegment> runs;
    for (auto& [key, row] : rows) {
        std::sort(row.begin(), row.end(), [&position](const TileMeshData::TilePtr& a, const TileMeshData::TilePtr& b) {
            return position(*a) < position(*b);
        });
        const size_t firstRun = runs.size();
        int32_t previous = -1;
        for (const TileMeshData::TilePtr& tile : row) {
            const int32_t pos = position(*tile);
            if (pos != previous + 1) {
                WalkableLineSegment& run = runs.emplace_back();
                run.iLineIndex = key;
                run.iStart = pos;
            }
            previous = pos;
            // A run starting at position 0 continues "before" any run of the
            // row was started and is left out.
            if (runs.size() == firstRun) continue;
            WalkableLineSegment& run = runs.back();
            run.tiles.push_back(tile);
            run.iEnd = pos;
        }
    }

    for (WalkableLineSegment& run : runs) {
        const int32_t m = run.iStart - iLeft / 2 + (run.iEnd - run.iStart) / 2;
        for (const TileMeshData::TilePtr& tile : run.tiles) {
            const int32_t pos = position(*tile);
            if (pos != m && pos != m + 1) continue;
            filterTiles.push_back(tile);
            run.iDrawStart = std::min(run.iDrawStart, m);
            run.iDrawEnd = std::max(run.iDrawEnd, m + 1);
        }
    }
    FormSegments(meshdata, filterTiles);
}

void MeshGenerator::FormSegments(const TileMeshData& meshdata, TileList& filterTiles) {
    // A tile joins the first piece (in creation order) holding a tile within
    // one position of it. The pieces of the positions taken so far answer
    // that from the nine positions around the tile instead of a walk over
    // every piece's tiles.
    std::vector<Segment> pieces;
    std::unordered_map<int64_t, size_t> pieceAt;
    const auto key = [](int32_t x, int32_t y) {
        return static_cast<int64_t>(static_cast<uint32_t>(x)) << 32 | static_cast<uint32_t>(y);
    };
    for (const TileMeshData::TilePtr& tile : filterTiles) {
        size_t home = pieces.size();
        for (int32_t dx = -1; dx <= 1; ++dx) {
            for (int32_t dy = -1; dy <= 1; ++dy) {
                const auto it = pieceAt.find(key(tile->m_SmallGridX + dx, tile->m_SmallGridY + dy));
                if (it != pieceAt.end()) home = std::min(home, it->second);
            }
        }
        if (home == pieces.size()) {
            Segment& piece = pieces.emplace_back();
            piece.iOrigSegmentIdx = static_cast<int32_t>(home);
        }
        pieces[home].tiles.push_back(tile);
        pieceAt.emplace(key(tile->m_SmallGridX, tile->m_SmallGridY), home);
    }

    filterTiles.clear();
    if (pieces.empty()) return;
    size_t main = 0;
    for (size_t i = 1; i < pieces.size(); ++i)
        if (pieces[i].tiles.size() > pieces[main].tiles.size()) main = i;
    Segment mainSeg = std::move(pieces[main]);
    pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(main));
    MergeSegments(meshdata, pieces, mainSeg);
    filterTiles = std::move(mainSeg.tiles);
}

void MeshGenerator::MergeSegments(const TileMeshData& meshdata, std::vector<Segment>& allBrancheSegs,
                                  Segment& mainSeg) {
    struct Line {
        Vector2 from;
        Vector2 dir;
        int32_t steps = 0;
    };
    // The straight line from a towards b: unit steps, as many as fit in the
    // distance (none for two tiles at one position).
    const auto lineTo = [](const TileMeshData::TileInfo& a, const TileMeshData::TileInfo& b, float d2) {
        Line line;
        line.from = SmallGridOf(a);
        const Vector2 delta = SmallGridOf(b) - line.from;
        const float length = delta.magnitude();
        line.dir = length < 1e-5f ? Vector2{0.0f, 0.0f} : Vector2{delta.x / length, delta.y / length};
        const float dirLength = line.dir.magnitude();
        line.steps = dirLength > 0.0f ? static_cast<int32_t>(std::sqrt(d2) / dirLength) : 0;
        return line;
    };
    const auto stepX = [](const Line& line, int32_t i) {
        return static_cast<int32_t>(line.from.x + static_cast<float>(i) * line.dir.x);
    };
    const auto stepY = [](const Line& line, int32_t i) {
        return static_cast<int32_t>(line.from.y + static_cast<float>(i) * line.dir.y);
    };
    const auto tileAt = [&](const Line& line, int32_t i) {
        return meshdata.GetTileInfo(stepX(line, i), stepY(line, i));
    };
    // Whether every step of the line lands on a walkable tile. A step moves
    // less than one position along each axis (the direction is a unit vector;
    // the rounding of the positions stays far below one), so j steps from a
    // tile of reach r end within j + 1 positions of it: the r − 2 steps after
    // a checked step are walkable without looking.
    const WalkableReach reach(meshdata);
    const auto isClear = [&](const Line& line) {
        for (int32_t i = 1; i <= line.steps;) {
            const int32_t r = reach.Reach(stepX(line, i), stepY(line, i));
            if (r == 0) return false;
            i += std::max(1, r - 1);
        }
        return true;
    };

    // The pair a pass takes for a piece is the first (main tile, piece tile)
    // in list order with the smallest distance among those with a clear line;
    // the piece joined is the one whose pair is nearest, the first listed on a
    // tie. Main tiles only get appended and the walkable tiles do not change,
    // so each piece keeps the best pair of the main tiles it has compared and
    // the main tiles it has not compared yet; a piece only compares them when
    // they could decide the pass, nearest first (its bounding box bounds how
    // near a tile can come). The result is the full scan's.
    constexpr float kNone = std::numeric_limits<float>::infinity();
    struct Best {
        float d2 = kNone;
        size_t ai = 0;
        size_t bi = 0;
        Line line;
        bool found = false;
    };
    // Main tiles a piece has not compared yet, in batches: a batch starts as
    // the tiles one pass added and keeps the least box distance of its tiles.
    // A new batch first holds only the distance between the piece's box and
    // the box round its tiles, which is never more than the least of its
    // tiles; it is made exact when it stands at the front of a piece that is
    // to be chosen or to compare, so batches far from the pieces that decide
    // a pass are never looked at tile by tile.
    struct Batch {
        float nearest = kNone;
        size_t from = 0;  // the main tiles [from, to), or those listed in `tiles`
        size_t to = 0;
        std::vector<size_t> tiles;
        bool exact = true;
    };
    const auto laterBatch = [](const Batch& x, const Batch& y) { return x.nearest > y.nearest; };
    struct Candidate {
        int32_t minX = INT32_MAX;
        int32_t maxX = INT32_MIN;
        int32_t minY = INT32_MAX;
        int32_t maxY = INT32_MIN;
        std::vector<Batch> pending;  // a heap, the nearest batch first
        Best best;

        float BoxDistance(const TileMeshData::TileInfo& a) const {
            const auto gx = static_cast<float>(std::max({0, minX - a.m_SmallGridX, a.m_SmallGridX - maxX}));
            const auto gy = static_cast<float>(std::max({0, minY - a.m_SmallGridY, a.m_SmallGridY - maxY}));
            return gx * gx + gy * gy;
        }
        float NearestPending() const { return pending.empty() ? kNone : pending.front().nearest; }
        float Bound() const { return std::min(best.d2, NearestPending()); }
        // No pending tile can give a nearer pair, nor an equally near one earlier in list order.
        bool Settled() const { return pending.empty() || (best.found && NearestPending() > best.d2); }
    };
    std::vector<Candidate> candidates;
    candidates.reserve(allBrancheSegs.size());
    for (const Segment& piece : allBrancheSegs) {
        Candidate& c = candidates.emplace_back();
        for (const TileMeshData::TilePtr& t : piece.tiles) {
            c.minX = std::min(c.minX, t->m_SmallGridX);
            c.maxX = std::max(c.maxX, t->m_SmallGridX);
            c.minY = std::min(c.minY, t->m_SmallGridY);
            c.maxY = std::max(c.maxY, t->m_SmallGridY);
        }
    }
    // A piece's best only gets nearer as it compares more main tiles, and
    // new main tiles come later in list order, so a batch farther than the
    // piece's best can never decide a pass and is not kept.
    const auto addPending = [&](size_t from) {
        if (from >= mainSeg.tiles.size()) return;
        Candidate added;
        for (size_t ai = from; ai < mainSeg.tiles.size(); ++ai) {
            const TileMeshData::TileInfo& a = *mainSeg.tiles[ai];
            added.minX = std::min(added.minX, a.m_SmallGridX);
            added.maxX = std::max(added.maxX, a.m_SmallGridX);
            added.minY = std::min(added.minY, a.m_SmallGridY);
            added.maxY = std::max(added.maxY, a.m_SmallGridY);
        }
        for (Candidate& c : candidates) {
            const auto gx = static_cast<float>(std::max({0, c.minX - added.maxX, added.minX - c.maxX}));
            const auto gy = static_cast<float>(std::max({0, c.minY - added.maxY, added.minY - c.maxY}));
            const float nearest = gx * gx + gy * gy;
            if (c.best.found && nearest > c.best.d2) continue;
            Batch batch;
            batch.nearest = nearest;
            batch.from = from;
            batch.to = mainSeg.tiles.size();
            batch.exact = false;
            c.pending.push_back(std::move(batch));
            std::push_heap(c.pending.begin(), c.pending.end(), laterBatch);
        }
    };
    const auto refine = [&](Candidate& c) {
        while (!c.pending.empty() && !c.pending.front().exact) {
            std::pop_heap(c.pending.begin(), c.pending.end(), laterBatch);
            Batch& batch = c.pending.back();
            batch.nearest = kNone;
            for (size_t ai = batch.from; ai < batch.to; ++ai)
                batch.nearest = std::min(batch.nearest, c.BoxDistance(*mainSeg.tiles[ai]));
            batch.exact = true;
            if (c.best.found && batch.nearest > c.best.d2) {
                c.pending.pop_back();
            } else {
                std::push_heap(c.pending.begin(), c.pending.end(), laterBatch);
            }
        }
    };
    addPending(0);

    struct Pair {
        float d2;
        size_t ai;
        size_t bi;
        bool operator<(const Pair& o) const {
            return d2 < o.d2 || (d2 == o.d2 && (ai < o.ai || (ai == o.ai && bi < o.bi)));
        }
    };
    std::vector<Pair> pairs;
    std::vector<Batch> rest;
    // Compares the pending main tiles within box distance `within` of the
    // piece; the others stay pending.
    const auto compare = [&](const Segment& piece, Candidate& c, float within) {
        pairs.clear();
        rest.clear();
        while (true) {
            refine(c);
            if (c.pending.empty() || c.pending.front().nearest > within) break;
            std::pop_heap(c.pending.begin(), c.pending.end(), laterBatch);
            Batch batch = std::move(c.pending.back());
            c.pending.pop_back();
            Batch& left = rest.emplace_back();
            const bool listed = batch.from == batch.to;
            const size_t count = listed ? batch.tiles.size() : batch.to - batch.from;
            for (size_t k = 0; k < count; ++k) {
                const size_t ai = listed ? batch.tiles[k] : batch.from + k;
                const TileMeshData::TileInfo& a = *mainSeg.tiles[ai];
                const float box = c.BoxDistance(a);
                if (box > within) {
                    left.tiles.push_back(ai);
                    left.nearest = std::min(left.nearest, box);
                    continue;
                }
                if (!(box <= c.best.d2)) continue;
                for (size_t bi = 0; bi < piece.tiles.size(); ++bi) {
                    const TileMeshData::TileInfo& b = *piece.tiles[bi];
                    const auto dx = static_cast<float>(b.m_SmallGridX - a.m_SmallGridX);
                    const auto dy = static_cast<float>(b.m_SmallGridY - a.m_SmallGridY);
                    const float d2 = dx * dx + dy * dy;
                    if (d2 <= c.best.d2) pairs.push_back({d2, ai, bi});
                }
            }
        }
        for (Batch& left : rest) {
            if (left.tiles.empty()) continue;
            c.pending.push_back(std::move(left));
            std::push_heap(c.pending.begin(), c.pending.end(), laterBatch);
        }
        // Nearest first, list order among equals: the first clear pair ahead
        // of the piece's best is its new best.
        std::sort(pairs.begin(), pairs.end());
        const Pair best{c.best.d2, c.best.ai, c.best.bi};
        for (const Pair& pair : pairs) {
            if (c.best.found && !(pair < best)) break;
            const Line line = lineTo(*mainSeg.tiles[pair.ai], *piece.tiles[pair.bi], pair.d2);
            if (!isClear(line)) continue;
            c.best = Best{pair.d2, pair.ai, pair.bi, line, true};
            break;
        }
    };

    while (!allBrancheSegs.empty()) {
        size_t winner = allBrancheSegs.size();
        while (true) {
            size_t first = allBrancheSegs.size();
            float firstBound = kNone;
            float nextBound = kNone;
            for (size_t s = 0; s < candidates.size(); ++s) {
                const float bound = candidates[s].Bound();
                if (bound < firstBound) {
                    nextBound = firstBound;
                    firstBound = bound;
                    first = s;
                } else if (bound < nextBound) {
                    nextBound = bound;
                }
            }
            if (first == allBrancheSegs.size()) break;
            Candidate& c = candidates[first];
            // A bound from a box is low, never high: the piece ahead is
            // chosen again once its front batch is exact.
            if (!c.pending.empty() && !c.pending.front().exact) {
                refine(c);
                continue;
            }
            if (c.Settled()) {
                if (c.best.found) winner = first;
                break;
            }
            compare(allBrancheSegs[first], c, c.best.found ? c.best.d2 : std::max(c.NearestPending(), nextBound));
        }
        if (winner == allBrancheSegs.size()) break;
        const Line bestLine = candidates[winner].best.line;
        TileList bridge;
        for (int32_t i = 1; i <= bestLine.steps; ++i)
            if (TileMeshData::TilePtr tile = tileAt(bestLine, i)) bridge.push_back(std::move(tile));
        const size_t from = mainSeg.tiles.size();
        Segment& joined = allBrancheSegs[winner];
        mainSeg.tiles.insert(mainSeg.tiles.end(), joined.tiles.begin(), joined.tiles.end());
        mainSeg.tiles.insert(mainSeg.tiles.end(), bridge.begin(), bridge.end());
        allBrancheSegs.erase(allBrancheSegs.begin() + static_cast<std::ptrdiff_t>(winner));
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(winner));
        addPending(from);
    }
}

}  // namespace tolvane
