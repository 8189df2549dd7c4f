#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/BinaryHeapM.h"
#include "core/Util.h"
#include "platform/Color.h"
#include "platform/Physics.h"
#include "platform/Vector3.h"

namespace tolvane {

enum eGridType : uint8_t {
    eGT_none = 0,  // no ground found
    eGT_block = 1,
    eGT_walkable = 2,
};

// One scanned node: the ground point under the middle of its cell (or the
// cell centre at height 0 when there is no ground) and its connections.
class GridNode : public Node {
public:
    bool GetConnection(int32_t i) const { return (flags >> i) & 1u; }
    void SetConnection(int32_t i) { flags = static_cast<uint8_t>(flags | (1u << i)); }
    void SetDisConnection(int32_t i) { flags = static_cast<uint8_t>(flags & ~(1u << i)); }
    int32_t GetX() const { return x; }
    int32_t GetY() const { return y; }
    bool IsWalkable() const { return type == eGT_walkable; }

    platform::Vector3 position;
    uint8_t flags = 0;  // bit i: connected toward direction i
    eGridType type = eGT_none;
    int32_t x = 0;
    int32_t y = 0;
    GridNode* parent = nullptr;
    // The collider of the ground, when one was named. The physics scene owns
    // it, so the scan clears these when it ends.
    const platform::Collider* pWlakbleObj = nullptr;
};

// One ray hit, sortable by distance.
struct RaycastHitWrapper : Util::DistanceWrapper {
    platform::Vector3 normal;
    platform::Vector3 point;
    int32_t layer = 0;
    const platform::Collider* collider = nullptr;
};

enum eCollisionMode : int32_t {
    eCM_NavMesh = 0,  // one ray against the navigation-mesh layer
    eCM_DownUp = 1,   // every surface along the ray, stacked floors told apart
};

// The ground probe of the scan: a ray straight down from checkHeight above
// the probed point.
class GraphCollision {
public:
    static constexpr float RaycastErrorMargin = 0.005f;
    static constexpr int32_t kLayerStaticCollision = 11;
    static constexpr int32_t kLayerStaticNoWalking = 13;
    static constexpr int32_t kLayerStaticCanWalking = 14;
    static constexpr int32_t kLayerNavMesh = 31;

    // The head room a stacked floor needs.
    float collisionheight = 2.0f;
    int32_t heightMask = -1;
    float checkHeight = 100.0f;
    static inline eCollisionMode collisionMode = eCM_DownUp;

    // In navigation-mesh mode the height mask becomes layer 31 alone.
    void Initialize();
    // The ground point under position; `walkable` is false without ground
    // and on layer 13. Where several surfaces were hit, `hit` names no
    // collider.
    platform::Vector3 CheckHeight(platform::Vector3 position, platform::RaycastHit& hit, bool& walkable) const;
};

// Scans the colliders of a loaded scene into the walkability flags of the
// half-unit grid and the ground heights at the whole-unit corners, the two
// arrays a scene configuration stores. A scene-preparation tool; main thread
// only.
class GridGenerate {
public:
    static constexpr int32_t neighbours = 8;
    static constexpr int32_t kMaxSide = 1024;

    // Width and depth in world units. blockFlags gets Width × Depth nodes,
    // 1 blocked and 0 walkable at x + z × Width; heights gets the
    // (width + 1) × (depth + 1) corners at j + (width + 1) × k. A node size
    // above 1 leaves every flag 1 and every height -∞.
    static void Scan(int32_t width, int32_t depth, float size, std::vector<uint8_t>& blockFlags,
                     std::vector<float>& heights);

    static void UpdateNodePositionCollision(GridNode& node, int32_t x, int32_t z, bool resetPenalty = true);
    static void CalculateConnections(std::vector<GridNode>& graphNodes, int32_t index, GridNode& node);
    static bool IsValidConnection(const GridNode& a, const GridNode& b);
    static void CalculateOutline(std::vector<GridNode>& graphNodes, int32_t index, GridNode& node);
    static bool IsValidOutline(const GridNode& node) { return !node.IsWalkable(); }
    static void ErodeWalkableArea();
    static void SetUpOffsetsAndCosts();

    // The debug view: one coloured quad half a unit across at every node,
    // grouped into meshes of at most kGizmoMeshNodes quads.
    struct GizmoQuad {
        platform::Vector3 center;
        platform::Color color;
    };
    static constexpr size_t kGizmoMeshNodes = 512;
    static std::vector<std::vector<GizmoQuad>> GenGizmos(platform::Color walkable, platform::Color blocked,
                                                         platform::Color noGround);

    // Back to the start-up settings, with no nodes.
    static void Reset();

    static inline std::vector<GridNode> nodes;
    static inline int32_t Width = 0;
    static inline int32_t Depth = 0;
    static inline float nodeSize = 1.0f;
    static inline std::unique_ptr<GraphCollision> collision;
    static inline float maxClimb = 0.6f;
    static inline int32_t maxClimbAxis = 1;
    static inline float maxSlope = 45.0f;
    static inline bool bCheckSlope = false;
    static inline int32_t erodeIterations = 0;
    static inline std::array<int32_t, neighbours> neighbourOffsets{};

    // The cell step (dx, dz) of each direction bit.
    static constexpr int32_t kStep[neighbours][2] = {{0, -1}, {1, 0}, {0, 1},  {-1, 0},
                                                     {1, -1}, {1, 1}, {-1, 1}, {-1, -1}};

private:
    static GridNode* Neighbour(const GridNode& node, int32_t direction);
};

}  // namespace tolvane
