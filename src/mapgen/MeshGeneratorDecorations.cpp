/*
 * Fills the generator's list of decoration records, each giving a model's resource, position,
 * rotation and parent folder. The records are either adopted from a save or drawn at random. A
 * random layout first assigns resource groups to wall lines, then walks the lines to place models
 * along them, and last puts some on walkable ground. The order matters, as the walk reads the
 * SelectedRes that the assignment leaves on the lines. Both placing stages append through
 * addBorderObject, so the list has to exist before they start.
 */
#include <algorithm>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "mapgen/MeshGenerator.h"
#include "platform/Random.h"

namespace tolvane {

using platform::Quaternion;
using platform::Vector3;

namespace {

constexpr int32_t kGroupPlacementTries = 10;
constexpr int32_t kTilesPerGroundDecoration = 10;
// Twice kTilesPerGroundDecoration, so that walkable / kTilesPerGroundDecoration is at least 2 and
// the draw from 1 up to it is never an empty range.
constexpr int32_t kMinTilesForGroundDecoration = 20;

}  // namespace

// Passes no saved list, so it does nothing on a map that already has decorations.
void MeshGenerator::LayOutBorderGameObjects(AutoSceneCfgInfo& cfg) {
    if (meshdata) UpdateBoaderGameObjects(*meshdata, &cfg, nullptr);
}

// With `saved` the early return is passed over, so a load can replace an existing list. `cfg` may
// be null: a saved list is still adopted, but without one the result is just an empty folder.
void MeshGenerator::UpdateBoaderGameObjects(TileMeshData& meshData, const AutoSceneCfgInfo* cfg,
                                            std::shared_ptr<MapGameObjeInfoList> saved) {
    // A map's decorations are laid out once.
    if (!saved && m_lstBorderGameObjects && !m_lstBorderGameObjects->empty()) return;

    // The old folder is detached first, or the new one would stand beside it under the same name.
    // The loop stops at once after detaching, since that changes the children it is walking.
    if (hasGameObject()) {
        platform::Transform& own = gameObject().transform();
        for (int32_t i = own.childCount() - 1; i >= 0; --i) {
            platform::Transform& child = own.GetChild(i);
            if (child.gameObject().name == kBorderObjectsFolder) {
                child.SetParent(nullptr);
                break;
            }
        }
    }
    m_borderObjectsFolder.reset();
    // A 2D dungeon ends here with the old folder gone and no new one made.
    if (cfg != nullptr && cfg->Is2DDungeon) return;

    m_borderObjectsFolder = platform::GameObject::Create(kBorderObjectsFolder);
    if (hasGameObject()) m_borderObjectsFolder->transform().SetParent(&gameObject().transform());
    const std::shared_ptr<platform::GameObject>& folder = m_borderObjectsFolder;

    if (saved) {
        // The list comes from the save file and is kept as saved: a record of
        // a resource the settings no longer use or standing off the map is
        // the player's and stays. Only what cannot be placed at all is left
        // out: no record, or a position that is no number (planting turns it
        // into terrain and tree cells).
        std::erase_if(*saved, [&](const std::shared_ptr<MapGameObjeInfo>& record) {
            if (!record) {
                DebugCustom::LogError("saved decoration without record skipped");
                return true;
            }
            const Vector3& p = record->m_vPos;
            if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
                DebugCustom::LogError("saved decoration " + IntToString(record->m_iIndex) +
                                      " has no finite position, skipped");
                return true;
            }
            return false;
        });
        // Saved records need the folder made above as their parent. The filter has removed the
        // null ones, so each can be dereferenced. The caller's list itself is edited, not a copy.
        for (const auto& record : *saved) record->parent = folder;
        m_lstBorderGameObjects = std::move(saved);
        return;
    }
    if (cfg == nullptr) return;
    if (!m_lstBorderGameObjects) m_lstBorderGameObjects = std::make_shared<MapGameObjeInfoList>();

    platform::IRandomSource& random = platform::GetRandomSource();
    const int32_t count = random.Range(1, 4);

    // Candidate lines of every group long enough for it; groups in the order
    // they first got one.
    struct Candidates {
        int32_t group = 0;
        std::vector<size_t> lines;
    };
    std::vector<Candidates> candidates;
    for (size_t l = 0; l < m_lstSimpledWallLines.size(); ++l) {
        const WallLine& line = m_lstSimpledWallLines[l];
        const float length = (line.vStart - line.vEnd).magnitude();
        for (size_t g = 0; g < cfg->BorderGroupResIDs.size(); ++g) {
            // A line exactly as long as MaxSize still qualifies. With groups of MaxSize 4 and 8, a
            // line of length 6 becomes a candidate for the first only.
            if (length < cfg->BorderGroupResIDs[g].MaxSize) continue;
            const auto group = static_cast<int32_t>(g);
            auto it = std::find_if(candidates.begin(), candidates.end(),
                                   [group](const Candidates& c) { return c.group == group; });
            // The iterator is taken from insert because growing the vector invalidates the one
            // find_if returned.
            if (it == candidates.end()) it = candidates.insert(candidates.end(), Candidates{group, {}});
            it->lines.push_back(l);
        }
    }
    // Draws lines of the group until one has no group yet (-1) and claims it. A line already
    // claimed costs a try, so after ten such draws the group goes without.
    const auto tryGroup = [&](const Candidates& c) {
        for (int32_t attempt = 0; attempt < kGroupPlacementTries; ++attempt) {
            const int32_t pick = random.Range(0, static_cast<int32_t>(c.lines.size()));
            if (pick < 0 || static_cast<size_t>(pick) >= c.lines.size()) return;
            WallLine& line = m_lstSimpledWallLines[c.lines[static_cast<size_t>(pick)]];
            if (line.SelectedRes == -1) {
                line.SelectedRes = c.group;
                return;
            }
            DebugCustom::LogError("SelectedRes!=null");
        }
    };
    int32_t i = 0;
    // Each group gets one turn before any gets a second. With count 3 and a single candidate
    // group, it has one turn here and two in the loop below; with count 2 and three groups, the
    // third has none.
    for (const Candidates& c : candidates) {
        if (i >= count) break;
        tryGroup(c);
        ++i;
    }
    // Turns are counted, not successes: `i` advances even when there are no candidates or no line
    // was claimed, which is what ends the loop.
    while (i < count) {
        const int32_t pick = random.Range(0, static_cast<int32_t>(candidates.size()));
        if (pick >= 0 && static_cast<size_t>(pick) < candidates.size()) tryGroup(candidates[static_cast<size_t>(pick)]);
        ++i;
    }

    // Every line is walked, not just the claimed ones: those without a group draw from the general
    // resources.
    for (const WallLine& line : m_lstSimpledWallLines)
        AddSimpleBorderLine(folder, line, cfg->m_lstResIDs, cfg->BorderGroupResIDs);

    // A few models on the open ground: one for every ten fully walkable big
    // tiles beyond the first ten, at most. Without ground resources there is
    // nothing to place.
    const auto walkable = static_cast<int32_t>(meshData.m_allBigTileWalkable.size());
    if (walkable < kMinTilesForGroundDecoration || cfg->GroundResIDs.empty()) return;
    // Integer division sets the upper bound: 45 walkable tiles give Range(1, 4).
    const int32_t c = random.Range(1, walkable / kTilesPerGroundDecoration);
    const auto groundCount = static_cast<int32_t>(cfg->GroundResIDs.size());
    for (int32_t k = 0; k < c; ++k) {
        const int32_t r = random.Range(0, groundCount);
        const TileMeshData::TilePtr tile = meshData.RandomGetWalkableTile(false);
        // A draw without a tile is dropped rather than repeated, so fewer than `c` models may be
        // placed.
        if (!tile || r < 0 || r >= groundCount) continue;
        addBorderObject(folder, meshData.TileCentre(*tile), Quaternion{0.0f, 0.0f, 0.0f, 0.0f},
                        cfg->GroundResIDs[static_cast<size_t>(r)], BorderObjType::BorderObjType_Ground);
    }
}

// Places models along one wall line, all with the same rotation. A line with a usable group gets
// its largest model in the middle and smaller ones on both sides; any other line gets general
// resources at steps of half a square.
void MeshGenerator::AddSimpleBorderLine(const std::shared_ptr<platform::GameObject>& parent, const WallLine& line,
                                        const std::vector<int32_t>& generalBorderRes,
                                        const std::vector<BorderRes>& groups) {
    if (!parent) return;
    const Quaternion rot = CalDirection(line.vStart, line.vEnd);
    const auto add = [&](Vector3 pos, int32_t resID) {
        addBorderObject(parent, pos, rot, resID, BorderObjType::BorderObjType_Wall);
    };
    const float length = (line.vEnd - line.vStart).magnitude();
    // A line of almost no length gets a zero direction instead of a division by nearly zero, so
    // its models land on its start.
    const Vector3 d = length <= 1e-5f ? Vector3::zero : (line.vEnd - line.vStart) / length;
    const float h = squareSize / 2.0f;
    platform::IRandomSource& random = platform::GetRandomSource();

    const BorderRes* group = line.SelectedRes >= 0 && static_cast<size_t>(line.SelectedRes) < groups.size()
                                 ? &groups[static_cast<size_t>(line.SelectedRes)]
                                 : nullptr;
    // A claimed line no longer than one square, or a group whose largest index is out of range,
    // falls through to the general resources.
    if (group != nullptr && length > 2.0f * h && group->MaxBorderResIndx >= 0 &&
        static_cast<size_t>(group->MaxBorderResIndx) < group->ResBoundInfos.size()) {
        const auto largest = static_cast<size_t>(group->MaxBorderResIndx);
        const Vector3 middle = line.vStart + d * (length / 2.0f);
        add(middle, group->ResBoundInfos[largest].ResID);
        std::vector<BoundInfo> small;
        for (size_t k = 0; k < group->ResBoundInfos.size(); ++k)
            if (k != largest) small.push_back(group->ResBoundInfos[k]);
        // A group of one model has no smaller ones, so the largest is used again. This keeps
        // `small` non-empty for the unchecked indexing below, which also relies on Range leaving
        // out its upper bound.
        if (small.empty()) small = group->ResBoundInfos;
        const auto smallCount = static_cast<int32_t>(small.size());
        // The length beyond one square, in half squares, split between the two sides. With
        // squareSize 2 (h = 1) and length 8, n = 6 / 2 = 3, and the first loop places models at
        // 0.5, 1.5, 2.5 and 3.5, short of the middle at 4. Even n = 0 gives each side one model.
        const int32_t n = static_cast<int32_t>((length - 2.0f * h) / h) / 2;
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t r = random.Range(0, smallCount);
            add(line.vStart + d * (h * (static_cast<float>(i) + 0.5f)), small[static_cast<size_t>(r)].ResID);
        }
        for (int32_t i = 0; i <= n; ++i) {
            const int32_t r = random.Range(0, smallCount);
            add(middle + d * (h * (static_cast<float>(i) + 1.5f)), small[static_cast<size_t>(r)].ResID);
        }
        return;
    }

    if (generalBorderRes.empty()) return;
    const auto generalCount = static_cast<int32_t>(generalBorderRes.size());
    // The loop includes both 0 and `steps`: with h = 1, a length of 5.7 gives steps 5 and six
    // models, at 0 to 5. A square size of zero gives one model at the start.
    const int32_t steps = h > 0.0f ? static_cast<int32_t>(length / h) : 0;
    for (int32_t i = 0; i <= steps; ++i) {
        const int32_t r = random.Range(0, generalCount);
        add(line.vStart + d * (h * static_cast<float>(i)), generalBorderRes[static_cast<size_t>(r)]);
    }
}

// Needs m_lstBorderGameObjects to be set. The index is the list's size before the record goes in,
// so a list that starts empty is numbered from 0 in the order of placing.
void MeshGenerator::addBorderObject(const std::shared_ptr<platform::GameObject>& parent, Vector3 vPos, Quaternion rot,
                                    int32_t iResID, BorderObjType gameObjType) {
    auto record = std::make_shared<MapGameObjeInfo>();
    record->parent = parent;
    record->m_vPos = vPos;
    record->m_Rot = rot;
    record->m_GameObjType = gameObjType;
    record->m_iResID = iResID;
    record->m_fScale = 1.0f;
    record->m_iIndex = static_cast<int32_t>(m_lstBorderGameObjects->size());
    m_lstBorderGameObjects->push_back(std::move(record));
}

// Only builds a record turned along the line: it joins no list, and its resource, index and type
// keep their defaults.
MeshGenerator::MapGameObjeInfo MeshGenerator::AddBoderGameObject(Vector3 vPos, float fScale,
                                                                 const std::shared_ptr<platform::GameObject>& parent,
                                                                 const WallLine& line) const {
    MapGameObjeInfo record;
    record.parent = parent;
    record.m_vPos = vPos;
    record.m_fScale = fScale;
    record.m_Rot = CalDirection(line.vStart, line.vEnd);
    return record;
}

// The rotation that looks from b towards a. The height difference is dropped so that a sloping
// line does not tilt its models: a = (0, 3, 0) and b = (4, 1, 0) give the direction (-4, 0, 0).
// Swapping the arguments turns the models round.
Quaternion MeshGenerator::CalDirection(Vector3 a, Vector3 b) {
    return Quaternion::LookRotation(Vector3{a.x - b.x, 0.0f, a.z - b.z}, Vector3::up);
}

}  // namespace tolvane
