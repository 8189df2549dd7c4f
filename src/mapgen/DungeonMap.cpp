/*
 * Turns a generator's grid of occupied cells into a walled map and hands out random places on it.
 * CreateMap and RecoverMap choose the configuration, let the generator build the layout, then
 * apply the scale and update the navigation mesh. Generate walks the grid, places walls and
 * collects their lines, and from these makes the wall mesh, the ground mask and the list of
 * walkable tiles. Lookups afterwards depend on what Generate leaves behind: the configuration's
 * derived axes, the bounds, the tile lists and the centring offset.
 */
#include "mapgen/DungeonMap.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/MeshComponents.h"
#include "platform/Quaternion.h"
#include "platform/Random.h"

using tolvane::platform::Vector3;

namespace tolvane {

// Caches the component found on the map's own object. The result can still be null, so callers
// test it before using Generator.
Generator2D* DungeonMap::FindGenerator() {
    if (Generator == nullptr && hasGameObject()) Generator = gameObject().GetComponent<Generator2D>();
    return Generator;
}

bool DungeonMap::CreateMap(int32_t mapCfgIndex, Vector2Int mapSize, int32_t roomCounts, float hallwayRate) {
    // Set before building, because CurrentCfg reads this index for the wall templates and the
    // scale.
    MapCfgIdex = mapCfgIndex;
    if (FindGenerator() == nullptr) {
        DebugCustom::LogError("DungeonMap: no generator on the map object");
        return false;
    }
    if (!SavedRecoverData) SavedRecoverData = std::make_shared<RecoverData>();
    SetScale(1.0f);
    const bool built = Generator->Generate(mapSize, roomCounts, hallwayRate);
    // Runs even when Generate reports failure, so the parent does not stay at the building scale
    // of 1.
    Finish();
    return built;
}

// The scale goes on the parent, not on the map object, and leaves y at 1 so wall heights do not
// change. Without a parent nothing happens.
void DungeonMap::SetScale(float fScale) {
    if (!hasGameObject()) return;
    if (platform::Transform* parent = gameObject().transform().parent())
        parent->localScale = Vector3{fScale, 1.0f, fScale};
}

// Dereferences Generator, so FindGenerator must have succeeded first. The scale is set before the
// navigation mesh is updated, so that the update comes after the map has its final size.
void DungeonMap::Finish() {
    SetScale(CurrentCfg() ? CurrentCfg()->Scale : 1.0f);
    Generator->UpdateNavMesh(false, 0.3f);
}

// Returns whether a map was built, not whether the record was used: a refused record is logged and
// replaced by a newly generated map, which also yields true when it succeeds.
bool DungeonMap::RecoverMap(std::shared_ptr<RecoverData> data, int32_t mapCfgIndex, Vector2Int mapSize,
                            int32_t roomCounts, float hallwayRate) {
    MapCfgIdex = mapCfgIndex;
    if (FindGenerator() == nullptr) {
        DebugCustom::LogError("DungeonMap: no generator on the map object");
        return false;
    }
    // The rooms must lie inside the grid the scene asks for (the record does
    // not hold the size).
    const Vector2Int gridSize = mapSize.x != 0 || mapSize.y != 0 ? mapSize : Generator->size;
    const char* fault = data ? nullptr : "no record";
    if (data) {
        for (const Generator2D::RoomPtr& room : data->SavedRooms) {
            // A null room is given a placeholder rectangle so that b can be bound before the null
            // test. For real rooms, x + width must stay strictly below the grid width: in a grid
            // 30 wide, a room 5 wide may start at 24 but not at 25.
            const Generator2D::RectInt& b = room ? room->bounds : Generator2D::RectInt{-1, -1, 0, 0};
            // Compared as gridSize - width so that a room near the int limit
            // cannot overflow the check (all four values are known positive).
            if (!room || b.width < 1 || b.height < 1 || b.x < 0 || b.y < 0 || b.width >= gridSize.x ||
                b.height >= gridSize.y || b.x >= gridSize.x - b.width || b.y >= gridSize.y - b.height) {
                fault = "a room outside the grid";
                break;
            }
        }
    }
    SetScale(1.0f);
    if (fault == nullptr) {
        // The record replaces the held one only after passing the checks, so a record refused
        // there leaves the earlier one in place.
        SavedRecoverData = std::move(data);
        if (Generator->GenerateDungeon(true, mapSize, roomCounts, hallwayRate)) {
            Finish();
            return true;
        }
        fault = "a record that does not rebuild";
    }
    DebugCustom::LogError(std::string("DungeonMap: saved dungeon refused (") + fault + " for " +
                          IntToString(gridSize.x) + " x " + IntToString(gridSize.y) + "); making a new map");
    if (!SavedRecoverData) SavedRecoverData = std::make_shared<RecoverData>();
    const bool built = Generator->Generate(mapSize, roomCounts, hallwayRate);
    Finish();
    return built;
}

// Derives the grid axes from three corner templates, and must run before cells are converted to
// positions. With bottom left (-2,0,-2), left up (-2,0,2) and right bottom (2,0,-2), the cell
// distance is 4, UpDir is (0,0,1) and RightDir is (1,0,0). The distance is measured along the up
// axis alone but used for both, so the templates must describe square cells.
void DungeonMap::MapCfg::Calc() {
    const Vector3 p7 = walls[eMapDirBottomLeft].position;
    const Vector3 p1 = walls[eMapDirLeftUp].position;
    const Vector3 p5 = walls[eMapDirRightBottom].position;
    GridMoveDist = (p1 - p7).magnitude();
    UpDir = Vector3::Normalize(p1 - p7);
    RightDir = Vector3::Normalize(p5 - p7);
    Vector3 sum = Vector3::zero;
    for (const WallTemplate& t : walls) sum += t.position;
    Center = sum / 8.0f;
}

// Both directions are the x axis turned about y, so an angle of 0 gives (1,0,0).
void DungeonMap::StretchInfo::Calc() {
    const Vector3 unitX{1.0f, 0.0f, 0.0f};
    UpDir = platform::Quaternion::Euler(0.0f, AngleX, 0.0f) * unitX;
    RightDir = platform::Quaternion::Euler(0.0f, AngleY, 0.0f) * unitX;
}

// Null is an ordinary result for an index outside MapCfgs, and callers cope with it: PlaceWall
// places nothing, Finish uses scale 1, and TransPosToWorldPos falls back to a default
// configuration.
const DungeonMap::MapCfg* DungeonMap::CurrentCfg() const {
    if (MapCfgIdex < 0 || static_cast<size_t>(MapCfgIdex) >= MapCfgs.size()) return nullptr;
    return &MapCfgs[static_cast<size_t>(MapCfgIdex)];
}

// The result lives in the shared HasNeighbour array until the next call overwrites it. Cells
// beyond the grid stay null and so count as empty, which gives tiles on the rim their outer walls.
// Just the corner of the room's bounds is read, not its size.
void DungeonMap::CheckNeigbhour(const Generator2D::Room& room) {
    HasNeighbour.fill(nullptr);
    if (Generator == nullptr) return;
    for (size_t d = 0; d < Neighbors.size(); ++d) {
        const Vector2Int at = Vector2Int{room.bounds.x, room.bounds.y} + Neighbors[d];
        if (Generator->AllTiles.InBounds(at)) HasNeighbour[d] = Generator->AllTiles[at];
    }
}

// Creates the list on first request, so the lists keep the order in which they were asked for, and
// CreateWallMesh emits them in that order.
std::vector<Vector3>& DungeonMap::LineList(eMapDir dir) {
    for (auto& [d, points] : linePoints)
        if (d == dir) return points;
    return linePoints.emplace_back(dir, std::vector<Vector3>{}).second;
}

// Expects the generator's grid to be filled already. Clears what the previous run collected, so it
// can be called again for a new layout.
void DungeonMap::Generate() {
    if (FindGenerator() == nullptr) return;
    if (hasGameObject()) {
        platform::Transform& t = gameObject().transform();
        // x and z return to 0 because the centring offset is added at the end; otherwise repeated
        // runs would add up their offsets. The height is kept.
        t.position = Vector3{0.0f, t.position.y, 0.0f};
    }
    UsedTile.clear();
    DicTileIndex.clear();
    CanUseTiles.clear();
    if (MapCfg* cfg = const_cast<MapCfg*>(CurrentCfg())) {
        cfg->Calc();
    } else {
        // The run goes on without a configuration: tiles are still recorded, but no walls or mask
        // are made.
        DebugCustom::LogError("DungeonMap: no wall configuration " + IntToString(MapCfgIdex));
    }
    linePoints.clear();
    BorderLinePoints.clear();
    MapBound = platform::Bounds(Vector3::zero, Vector3::zero);
    Generator->ClearSortZ();

    const Vector2Int size = Generator->AllTiles.Size;
    for (int32_t y = 0; y < size.y; ++y) {
        for (int32_t x = 0; x < size.x; ++x) {
            const Generator2D::RoomPtr& tile = Generator->AllTiles(x, y);
            if (!tile) continue;
            PlaceWall(*tile, {x, y});
            // Cells are stored as row times width plus column: with a width of 30, cell (4,2) is
            // 64, and 64 % 30 and 64 / 30 give 4 and 2 back.
            UsedTile.push_back(y * size.x + x);
        }
    }
    // These steps need the finished loop: the walkable list and the mask read UsedTile, and the
    // wall mesh reads the lines gathered by PlaceWall.
    PrepareWalkableTile();
    Generator->SortZ();
    CreateWallMesh();
    CreateTerrainMask();
    // A copy that survives while CanUseTiles is used up; RandomGetWalkableTile falls back on it.
    BackUsedTile = UsedTile;
    // Bounds centred on (12, 0, 8) move the map by (-12, 0, -8). The offset is kept because
    // RandomGetWalkableTile has to apply it to its spots as well.
    MapMovedToCenter = Vector3{-MapBound.center.x, 0.0f, -MapBound.center.z};
    if (hasGameObject()) gameObject().transform().position += MapMovedToCenter;
}

// Visits the eight points around a cell and picks at most one piece for each, judging by which
// neighbours are empty. The even directions are sides, the odd ones corners. Points get their
// position even without a piece, since the line segments below join the corner points.
void DungeonMap::PlaceWall(const Generator2D::Room& tile, Vector2Int at) {
    const MapCfg* cfg = CurrentCfg();
    if (cfg == nullptr) return;
    CheckNeigbhour(tile);
    const auto has = [this](int32_t d) { return HasNeighbour[static_cast<size_t>(d)] != nullptr; };
    const Vector3 o =
        (cfg->RightDir * static_cast<float>(at.x) + cfg->UpDir * static_cast<float>(at.y)) * cfg->GridMoveDist;
    const Vector3 origin{o.x, 0.0f, o.z};

    std::array<RoomPoint, 8> points{};
    for (int32_t d = 0; d < 8; ++d) {
        const Vector3 tp = cfg->walls[static_cast<size_t>(d)].position;
        RoomPoint& point = points[static_cast<size_t>(d)];
        point.Pos = origin + Vector3{tp.x, 0.0f, tp.z};
        int32_t wall = -1;
        int32_t corner = -1;
        switch (d) {
            case eMapDirLeft:
            case eMapDirUp:
            case eMapDirRight:
            case eMapDirBottom:
                // A side gets a wall exactly when the neighbour on that side is empty.
                if (!has(d)) wall = d;
                break;
            // With the cell above empty, a tile diagonally up left makes this an inner corner.
            // Otherwise the top wall runs straight on if there is a tile to the left, or turns
            // here if there is none. Corner pieces are named from the empty cell: this point is
            // the bottom left of the gap above.
            case eMapDirLeftUp:
                if (!has(eMapDirUp)) {
                    if (has(eMapDirLeftUp)) {
                        corner = eCornerMapDir_BottomLeft;
                    } else {
                        wall = has(eMapDirLeft) ? eMapDirUp : eMapDirLeftUp;
                    }
                }
                break;
            // For two tiles side by side with nothing above them, the left tile places nothing
            // here; the right tile's left-up case puts the straight wall on the same point.
            case eMapDirUpRight:
                if (has(eMapDirUp)) {
                    if (!has(eMapDirUpRight) && !has(eMapDirRight)) wall = eMapDirRight;
                } else if (!has(eMapDirRight)) {
                    wall = eMapDirUpRight;
                } else if (has(eMapDirUpRight)) {
                    corner = eCornerMapDir_RightBottom;
                }
                break;
            // An inner corner is placed here only when the gap is below. When the gap is to the
            // right instead, the tile diagonally below right places it in its left-up case.
            case eMapDirRightBottom:
                if (has(eMapDirRightBottom)) {
                    if (!has(eMapDirBottom)) corner = eCornerMapDir_UpRight;
                } else if (!has(eMapDirRight)) {
                    wall = has(eMapDirBottom) ? eMapDirRight : eMapDirRightBottom;
                }
                break;
            // With a tile to the left and both lower cells empty, the bottom wall continues
            // through this point, filling the place that the left tile's right-bottom case leaves
            // open.
            case eMapDirBottomLeft:
                if (!has(eMapDirLeft)) {
                    if (!has(eMapDirBottom)) {
                        wall = eMapDirBottomLeft;
                    } else if (!has(eMapDirBottomLeft)) {
                        wall = eMapDirLeft;
                    }
                } else if (!has(eMapDirBottom)) {
                    if (has(eMapDirBottomLeft)) {
                        corner = eCornerMapDir_LeftUp;
                    } else {
                        wall = eMapDirBottom;
                    }
                }
                break;
            default: break;
        }
        if (wall >= 0) {
            const WallTemplate& t = cfg->walls[static_cast<size_t>(wall)];
            // Position comes from the cell's point, height from the chosen piece, which may belong
            // to another direction than d.
            Generator->PlaceWallTile({point.Pos.x, t.position.y, point.Pos.z}, Vector3{1.0f, 1.0f, 1.0f}, t);
            point.AddedTile = true;
        } else if (corner >= 0) {
            const WallTemplate& t = cfg->corners[static_cast<size_t>(corner)];
            Generator->PlaceWallTile({point.Pos.x, t.position.y, point.Pos.z}, Vector3{1.0f, 1.0f, 1.0f}, t);
            point.CornerTile = true;
        }
    }

    const auto shifted = [](Vector3 p, float dz) { return Vector3{p.x, p.y, p.z + dz}; };
    // Both lists take points in pairs, and their readers step by two, so a single push would
    // misalign everything after it. The wall line is shifted along z, while the border line keeps
    // the unshifted points.
    const auto segment = [&](eMapDir list, int32_t a, int32_t b, float dz) {
        std::vector<Vector3>& line = LineList(list);
        line.push_back(shifted(points[static_cast<size_t>(a)].Pos, dz));
        line.push_back(shifted(points[static_cast<size_t>(b)].Pos, dz));
        BorderLinePoints.push_back(points[static_cast<size_t>(a)].Pos);
        BorderLinePoints.push_back(points[static_cast<size_t>(b)].Pos);
    };
    // The four side lists exist from the first tile on, in this order.
    LineList(eMapDirLeft);
    LineList(eMapDirBottom);
    LineList(eMapDirUp);
    LineList(eMapDirRight);
    if (points[eMapDirLeft].AddedTile) segment(eMapDirLeft, 7, 1, cfg->WallDecrease);
    if (points[eMapDirBottom].AddedTile) segment(eMapDirBottom, 7, 5, cfg->WallIncrease);
    if (points[eMapDirUp].AddedTile) segment(eMapDirUp, 3, 1, cfg->WallDecrease);
    if (points[eMapDirRight].AddedTile) segment(eMapDirRight, 3, 5, cfg->WallIncrease);
    // An inner corner becomes a short segment along z through its point: offsets of -0.5 and 0.5
    // make it 1 long. It is not added to the border points.
    for (int32_t d = 0; d < 8; ++d) {
        const RoomPoint& point = points[static_cast<size_t>(d)];
        if (!point.CornerTile) continue;
        std::vector<Vector3>& line = LineList(static_cast<eMapDir>(d));
        line.push_back(shifted(point.Pos, cfg->WallDecrease));
        line.push_back(shifted(point.Pos, cfg->WallIncrease));
    }
}

// Raises each pair of points into an upright quad of four vertices. The mesh is kept in WallMesh
// even when there is no Wall object to show it.
void DungeonMap::CreateWallMesh() {
    auto mesh = std::make_shared<platform::Mesh>();
    const Vector3 up{0.0f, kWallMeshHeight, 0.0f};
    for (const auto& [dir, points] : linePoints) {
        // Written as i + 1 < size so that an empty side list is skipped; size - 1 would wrap
        // around for an unsigned 0.
        for (size_t i = 0; i + 1 < points.size(); i += 2) {
            const Vector3 p = points[i];
            const Vector3 q = points[i + 1];
            const auto n = static_cast<int32_t>(mesh->vertices.size());
            mesh->vertices.insert(mesh->vertices.end(), {p, q, p + up, q + up});
            // Two triangles face one way and the same two, with reversed winding, the other, so
            // the wall has both faces. Three segments give 12 vertices and 36 indices.
            mesh->triangles.insert(mesh->triangles.end(),
                                   {n, n + 1, n + 2, n + 1, n + 3, n + 2, n, n + 2, n + 1, n + 1, n + 2, n + 3});
        }
    }
    mesh->RecalculateBounds();
    WallMesh = mesh;
    if (!Wall) return;
    if (auto* filter = Wall->GetComponent<platform::MeshFilter>()) filter->mesh = mesh;
    if (auto* collider = Wall->GetComponent<platform::MeshCollider>()) collider->sharedMesh = mesh;
}

void DungeonMap::CreateTerrainMask() {
    const MapCfg* cfg = CurrentCfg();
    if (cfg == nullptr || !PlaneMask) return;
    auto* renderer = PlaneMask->GetComponent<platform::MeshRenderer>();
    if (renderer == nullptr) return;
    const int32_t W = cfg->MaskTextureWidth;
    if (W <= 0) return;
    platform::Transform& plane = PlaneMask->transform();
    // Reset first so the plane is measured at its own size; a scale left from an earlier run would
    // distort the measurement. With W = 200 and a measured width of 10, the scale becomes 20.
    plane.localScale = Vector3{1.0f, 1.0f, 1.0f};
    const float a = renderer->bounds().size().x;
    // One texture pixel per world unit.
    if (a > 0.0f) plane.localScale = Vector3{static_cast<float>(W) / a, 1.0f, static_cast<float>(W) / a};

    auto texture = std::make_shared<platform::Texture2D>(W, W, platform::TextureFormat::RGBA32, false);
    std::vector<platform::Color> pixels(static_cast<size_t>(W) * static_cast<size_t>(W), platform::Color{0, 0, 0, 0});
    const int32_t width = Generator->AllTiles.Size.x;
    const int32_t A = cfg->AlphaWalkTileWidth;
    const Vector3 min = MapBound.min();
    const Vector3 size = MapBound.size();
    for (const int32_t g : UsedTile) {
        float wx = 0.0f;
        float wz = 0.0f;
        TransPosToWorldPos(static_cast<float>(g % width), static_cast<float>(g / width), wx, wz);
        // Centres the map in the texture: with W = 200 and a map 120 wide, the margin is 40, and a
        // tile 30 units from the lower bound lands in column 70.
        const auto t = static_cast<int32_t>((static_cast<float>(W) - size.x) / 2.0f + (wx - min.x));
        const auto u = static_cast<int32_t>((static_cast<float>(W) - size.z) / 2.0f + (wz - min.z));
        // The halves are integer divisions: a width of 8 runs from -4 to 3, a width of 7 from -3
        // to 2, and 1 paints nothing.
        for (int32_t i = -A / 2; i < A / 2; ++i) {
            for (int32_t j = -A / 2; j < A / 2; ++j) {
                const auto fi = static_cast<float>(i);
                const auto fj = static_cast<float>(j);
                // Column plus W times row, with i running along UpDir and j along RightDir so the
                // square turns with the map. For W = 200, t = 70, u = 50, UpDir (0,0,1), RightDir
                // (1,0,0), i = -4 and j = 2, it is 72 + 200 * 46 = 9272.
                const int64_t index =
                    static_cast<int64_t>(static_cast<int32_t>(cfg->UpDir.x * fi + cfg->RightDir.x * fj)) + t +
                    static_cast<int64_t>(W) * (static_cast<int32_t>(cfg->UpDir.z * fi + cfg->RightDir.z * fj) + u);
                if (index >= 1 && index < static_cast<int64_t>(W) * W)
                    pixels[static_cast<size_t>(index)] = platform::Color{1, 1, 1, 1};
            }
        }
    }
    texture->SetPixels(pixels);
    // The mask must not repeat beyond the plane's edge, and its tile squares
    // blend softly into the ground.
    texture->wrapMode = platform::TextureWrapMode::Clamp;
    texture->filterMode = platform::FilterMode::Bilinear;
    texture->Apply();
    MaskTexture = texture;
    if (const auto material = renderer->sharedMaterial()) material->SetTexture("_MainTex", texture);
}

void DungeonMap::PrepareWalkableTile() {
    const int32_t width = Generator->AllTiles.Size.x;
    for (const int32_t g : UsedTile) {
        const platform::Vector2 pos{static_cast<float>(g % width), static_cast<float>(g / width)};
        const bool known = std::any_of(CanUseTiles.begin(), CanUseTiles.end(), [&pos](const RandomTileRecord& r) {
            return (r.Pos - pos).sqrMagnitude() < 9.99999944e-11f;
        });
        // The record carries five times the cell index, so cell 64 is handed out as 320, while its
        // position stays in grid units.
        if (!known) CanUseTiles.push_back(RandomTileRecord{pos, g * 5});
    }
}

// Accepts fractional grid positions, and yResult is the world z. The result lacks the centring
// offset and the scale, which RandomGetWalkableTile adds itself. With a distance of 4, axes along
// x and z and the centre at 0, grid (4,2) gives (16,8).
void DungeonMap::TransPosToWorldPos(float xPos, float yPos, float& xResult, float& yResult) const {
    static const MapCfg kNone;
    const MapCfg& cfg = CurrentCfg() ? *CurrentCfg() : kNone;
    xResult = cfg.Center.x + cfg.GridMoveDist * cfg.UpDir.x * yPos + cfg.GridMoveDist * cfg.RightDir.x * xPos;
    yResult = cfg.GridMoveDist * cfg.UpDir.z * yPos + cfg.GridMoveDist * cfg.RightDir.z * xPos + cfg.Center.z;
}

// Expects a plain cell index, row times width plus column. A negative index, one past the grid or
// an empty grid gives null, as does an unoccupied cell.
Generator2D::RoomPtr DungeonMap::TransGridToTilePos(int32_t iTileIdx) const {
    if (Generator == nullptr || Generator->AllTiles.Size.x <= 0 || iTileIdx < 0) return nullptr;
    const Vector2Int at{iTileIdx % Generator->AllTiles.Size.x, iTileIdx / Generator->AllTiles.Size.x};
    return Generator->AllTiles.InBounds(at) ? Generator->AllTiles[at] : nullptr;
}

// Returns -1 for an empty list. With bRemove the caller's own list shrinks, so repeated calls draw
// without repetition as long as its values are distinct.
int32_t DungeonMap::RandomGetWalkableTile(bool bRemove, std::vector<int32_t>& list) {
    if (list.empty()) return -1;
    const int32_t i = platform::GetRandomSource().Range(0, static_cast<int32_t>(list.size()));
    const int32_t value = list[static_cast<size_t>(i)];
    if (bRemove) list.erase(list.begin() + i);
    return value;
}

// Draws from CanUseTiles first, and once that is empty makes up spots between occupied neighbours.
// The result is in final map coordinates, with spot.y holding the world z.
std::optional<DungeonMap::WalkableSpot> DungeonMap::RandomGetWalkableTile(bool bRemove) {
    platform::IRandomSource& random = platform::GetRandomSource();
    WalkableSpot spot;
    platform::Vector2 grid;
    // Drawn before the empty test, from a shared random source; moving it into the branch could
    // change the values drawn later.
    const int32_t i = random.Range(0, static_cast<int32_t>(CanUseTiles.size()));
    if (!CanUseTiles.empty()) {
        // Copied, since the erase below would invalidate a reference into the list.
        const RandomTileRecord record = CanUseTiles[static_cast<size_t>(i)];
        spot.tileIdx = record.TileIndex;
        if (bRemove) CanUseTiles.erase(CanUseTiles.begin() + i);
        grid = record.Pos;
    } else {
        // A point between a tile and one of its neighbours.
        if (BackUsedTile.empty() || Generator == nullptr) {
            DebugCustom::LogError("DungeonMap: no tile to place a spot on");
            return std::nullopt;
        }
        const int32_t k = BackUsedTile[static_cast<size_t>(random.Range(0, static_cast<int32_t>(BackUsedTile.size())))];
        const int32_t width = Generator->AllTiles.Size.x;
        const Vector2Int at{k % width, k / width};
        const Generator2D::Room cell(at, {1, 1});
        CheckNeigbhour(cell);
        std::vector<Vector2Int> around;
        for (int32_t d = 0; d < 8; ++d) {
            const bool present = HasNeighbour[static_cast<size_t>(d)] != nullptr;
            const bool side = d % 2 == 0;
            if (!present) continue;
            // A diagonal neighbour counts only if both sides next to it are occupied, so the line
            // towards it does not cut across an empty cell. For direction 7 these are 6 and,
            // through the modulo, 0.
            if (!side && (HasNeighbour[static_cast<size_t>(d - 1)] == nullptr ||
                          HasNeighbour[static_cast<size_t>((d + 1) % 8)] == nullptr))
                continue;
            around.push_back(at + Neighbors[static_cast<size_t>(d)]);
        }
        if (around.empty()) {
            DebugCustom::LogError("DungeonMap: tile " + IntToString(k) + " has no neighbour for a spot");
            return std::nullopt;
        }
        std::vector<int32_t>& handedOut = DicTileIndex[k];
        // Numbers the spots per tile: tile 64 gives 6400000, then 6400001. Generate clears the
        // record, so counting restarts with a new map. bRemove has no effect on this branch.
        spot.tileIdx = k * 100000 + static_cast<int32_t>(handedOut.size());
        handedOut.push_back(spot.tileIdx);
        const Vector2Int to = around[static_cast<size_t>(random.Range(0, static_cast<int32_t>(around.size())))];
        const platform::Vector2 from{static_cast<float>(at.x), static_cast<float>(at.y)};
        const platform::Vector2 delta{static_cast<float>(to.x - at.x), static_cast<float>(to.y - at.y)};
        const float d = delta.magnitude();
        // Picks a distance along the line between the two cell centres. From (4,2) towards (5,3),
        // d is about 1.414, and t = 0.707 gives about (4.5, 2.5).
        const float t = random.Range(0.0f, d);
        grid = from + platform::Vector2{delta.x / d, delta.y / d} * t;
    }
    TransPosToWorldPos(grid.x, grid.y, spot.x, spot.y);
    const MapCfg* cfg = CurrentCfg();
    // Scatters the spot around its point, by up to 1 unit each way for a cell distance of 7.5.
    const float m = (cfg ? cfg->GridMoveDist : 1.0f) / 7.5f;
    spot.x += random.Range(-m, m);
    spot.y += random.Range(-m, m);
    const float scale = cfg ? cfg->Scale : 1.0f;
    // Offset first, then scale, because the map is moved inside a parent that carries the scale: x
    // = 30 with offset -12 and scale 2 gives 36.
    spot.x = (spot.x + MapMovedToCenter.x) * scale;
    spot.y = (spot.y + MapMovedToCenter.z) * scale;
    return spot;
}

// Counts whole grid cells across the unscaled bounds, dropping the remainder: 125 units at a width
// of 2 give 62. A width of zero or less gives 0.
void DungeonMap::CalcTerrainSize(int32_t& Width, int32_t& Height, float iGridWidth) const {
    Width = iGridWidth > 0.0f ? static_cast<int32_t>(MapBound.size().x / iGridWidth) : 0;
    Height = iGridWidth > 0.0f ? static_cast<int32_t>(MapBound.size().z / iGridWidth) : 0;
}

// Splits border segments into points fLineLength apart and closes each with its end point. A
// length of 10 at spacing 3 gives 0, 3, 6 and 10, so the last gap may be longer. Segments shorter
// than the spacing, or a spacing of zero or less, yield just the end point. Positions are without
// offset and scale.
std::vector<Vector3> DungeonMap::GetBorderPoints(float fLineLength) const {
    std::vector<Vector3> points;
    for (size_t i = 0; i + 1 < BorderLinePoints.size(); i += 2) {
        const Vector3 a = BorderLinePoints[i];
        const Vector3 b = BorderLinePoints[i + 1];
        const float length = (b - a).magnitude();
        // A segment of almost no length gets a zero direction instead of a division by zero.
        const Vector3 u = length < 0.00001f ? Vector3::zero : (b - a) / length;
        const int32_t steps = fLineLength > 0.0f ? static_cast<int32_t>(length / fLineLength) : 0;
        for (int32_t k = 0; k < steps; ++k) points.push_back(a + u * (fLineLength * static_cast<float>(k)));
        points.push_back(b);
    }
    return points;
}

}  // namespace tolvane
