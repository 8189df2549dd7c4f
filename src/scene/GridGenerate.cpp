/*
 * Samples the ground under a grid of nodes with downward rays and turns the result into block
 * flags and corner heights. Scan runs the whole job: it probes every node, links neighbours,
 * blocks nodes at the edge of walkable areas, erodes further if asked, and then fills the two
 * output arrays. The helpers work on the static grid state that Scan sets up, so Width, Depth,
 * nodeSize and nodes must agree before they are called, and two scans cannot overlap.
 * GraphCollision decides which surface counts as ground where floors are stacked.
 */
#include "scene/GridGenerate.h"

#include <cmath>
#include <limits>

#include "core/DebugCustom.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

// The constant exists for its initialiser, which registers Reset with the process-reset list.
const bool kResetGridGenerate = platform::RegisterProcessReset(&GridGenerate::Reset);

constexpr float kPi = 3.14159265358979f;

// A hit without a collider counts as layer 0, which is walkable and does not count as solid floor.
int32_t LayerOf(const platform::RaycastHit& hit) { return hit.collider ? hit.collider->CurrentLayer() : 0; }

}  // namespace

// ---- GraphCollision ---------------------------------------------------------

void GraphCollision::Initialize() {
    if (collisionMode == eCM_NavMesh) heightMask = 1 << kLayerNavMesh;
}

// The ray reaches from checkHeight above the position to just below it: for a probe at height 0 it
// covers 100 down to -0.005, so lower ground is not found. When nothing is hit, the position comes
// back as given.
platform::Vector3 GraphCollision::CheckHeight(platform::Vector3 position, platform::RaycastHit& hit,
                                              bool& walkable) const {
    const platform::Vector3 origin = position + platform::Vector3{0.0f, checkHeight, 0.0f};
    const float length = checkHeight + RaycastErrorMargin;
    walkable = false;
    if (collisionMode == eCM_NavMesh) {
        if (platform::Physics::Raycast(origin, platform::Vector3::down, hit, length, heightMask)) {
            walkable = true;
            return hit.point;
        }
        return position;
    }

    const std::vector<platform::RaycastHit> hits =
        platform::Physics::RaycastAll(origin, platform::Vector3::down, length, heightMask);
    if (hits.empty()) return position;
    if (hits.size() == 1) {
        hit = hits[0];
        walkable = LayerOf(hit) != kLayerStaticNoWalking;
        return hit.point;
    }

    std::vector<RaycastHitWrapper> wrapped(hits.size());
    bool solidFloor = false;
    for (size_t i = 0; i < hits.size(); ++i) {
        wrapped[i].distance = hits[i].distance;
        wrapped[i].normal = hits[i].normal;
        wrapped[i].point = hits[i].point;
        wrapped[i].layer = LayerOf(hits[i]);
        wrapped[i].collider = hits[i].collider;
        // One surface on layer 11 or 14 anywhere along the ray is enough to switch to the
        // nearest-surface rule, even if the nearest surface lies on another layer.
        if (wrapped[i].layer == kLayerStaticCollision || wrapped[i].layer == kLayerStaticCanWalking) solidFloor = true;
    }

    const RaycastHitWrapper* chosen = nullptr;
    if (solidFloor) {
        // The nearest surface; the first of equally near ones.
        chosen = &wrapped[0];
        for (const RaycastHitWrapper& w : wrapped)
            if (w.distance < chosen->distance) chosen = &w;
    } else {
        // Farthest first, that is the lowest surface first: the first floor
        // with enough head room under the next one up, else the highest.
        std::vector<Util::DistanceWrapper*> order;
        order.reserve(wrapped.size());
        for (RaycastHitWrapper& w : wrapped) order.push_back(&w);
        Util::QuickSort(order);
        chosen = static_cast<const RaycastHitWrapper*>(order.back());
        for (size_t i = 0; i + 1 < order.size(); ++i) {
            // The gap in distance is the head room between a floor and the next one up. Surfaces
            // at heights 0, 1.5 and 5 have distances 100, 98.5 and 95: the first gap of 1.5 is
            // below 2, the second of 3.5 is enough, so the floor at 1.5 is chosen.
            if (order[i]->distance - order[i + 1]->distance >= collisionheight) {
                chosen = static_cast<const RaycastHitWrapper*>(order[i]);
                break;
            }
        }
    }
    // The hit is rebuilt without a collider, so a node over several surfaces gets no pWlakbleObj
    // and the edge test in Scan passes it by.
    hit = platform::RaycastHit{};
    hit.point = chosen->point;
    hit.normal = chosen->normal;
    hit.distance = chosen->distance;
    walkable = chosen->layer != kLayerStaticNoWalking;
    return hit.point;
}

// ---- GridGenerate -----------------------------------------------------------

void GridGenerate::Reset() {
    nodes.clear();
    Width = 0;
    Depth = 0;
    nodeSize = 1.0f;
    // Dropping the probe also discards a height mask narrowed by Initialize; the next use creates
    // one with the default mask.
    collision.reset();
    maxClimb = 0.6f;
    maxClimbAxis = 1;
    maxSlope = 45.0f;
    bCheckSlope = false;
    erodeIterations = 0;
    neighbourOffsets = {};
    GraphCollision::collisionMode = eCM_DownUp;
}

void GridGenerate::SetUpOffsetsAndCosts() {
    // Index steps in the same direction order as kStep, each being dx + dz × Width. With Width 10,
    // direction 4 (1, -1) gives -9. The two tables must keep the same order.
    neighbourOffsets = {-Width, 1, Width, -1, 1 - Width, Width + 1, Width - 1, -Width - 1};
}

GridNode* GridGenerate::Neighbour(const GridNode& node, int32_t direction) {
    const int32_t x = node.x + kStep[direction][0];
    const int32_t z = node.y + kStep[direction][1];
    // Checking x and z apart matters: a plain index step from x 0 to the left would land on the
    // last node of the row before.
    if (x < 0 || z < 0 || x >= Width || z >= Depth) return nullptr;
    return &nodes[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(Width)];
}

// Expects a node whose type is still eGT_none, since the type is left alone when the probe finds
// nothing walkable. Ground on layer 13 therefore also ends as eGT_none, though the node takes its
// position.
void GridGenerate::UpdateNodePositionCollision(GridNode& node, int32_t x, int32_t z, bool resetPenalty) {
    (void)resetPenalty;
    if (!collision) {
        collision = std::make_unique<GraphCollision>();
        collision->Initialize();
    }
    // Probes the middle of the cell: at node size 0.5, x 3 gives 1.75.
    const platform::Vector3 probe{(x + 0.5f) * nodeSize, 0.0f, (z + 0.5f) * nodeSize};
    platform::RaycastHit hit;
    bool walkable = false;
    node.position = collision->CheckHeight(probe, hit, walkable);
    if (!walkable) return;
    node.type = eGT_walkable;
    if (hit.collider) node.pWlakbleObj = hit.collider;
    if (bCheckSlope && !(hit.normal == platform::Vector3::zero)) {
        // The y of a unit normal is the cosine of the slope. At 45 degrees the limit is about
        // 0.707, so a normal of (0.8, 0.6, 0) is too steep and blocks the node.
        if (std::cos(maxSlope * kPi / 180.0f) > hit.normal.normalized().y) node.type = eGT_block;
    }
}

bool GridGenerate::IsValidConnection(const GridNode& a, const GridNode& b) {
    if (!a.IsWalkable() || !b.IsWalkable()) return false;
    // A maxClimb of 0 switches the height test off. Otherwise, at 0.6, ground at 1.0 and 1.5
    // connects while 1.0 and 1.7 does not.
    if (maxClimb == 0.0f) return true;
    return std::fabs(a.position[maxClimbAxis] - b.position[maxClimbAxis]) <= maxClimb;
}

// Reads the neighbours' types and positions, so every node must be probed first. Neighbours
// outside the grid set no bit, which leaves nodes on the grid's border short of the full 0xFF.
void GridGenerate::CalculateConnections(std::vector<GridNode>& graphNodes, int32_t index, GridNode& node) {
    (void)graphNodes;
    (void)index;
    node.flags = 0;
    if (!node.IsWalkable()) return;
    for (int32_t i = 0; i < neighbours; ++i) {
        const GridNode* other = Neighbour(node, i);
        if (other && IsValidConnection(node, *other)) node.SetConnection(i);
    }
}

// Only takes away bits toward neighbours that are not walkable; heights are not compared again,
// and lost connections do not come back.
void GridGenerate::CalculateOutline(std::vector<GridNode>& graphNodes, int32_t index, GridNode& node) {
    (void)graphNodes;
    (void)index;
    if (!node.IsWalkable()) return;
    for (int32_t i = 0; i < neighbours; ++i) {
        const GridNode* other = Neighbour(node, i);
        if (other && IsValidOutline(*other)) node.SetDisConnection(i);
    }
}

void GridGenerate::ErodeWalkableArea() {
    for (int32_t pass = 0; pass < erodeIterations; ++pass) {
        // Outlines are updated for the whole grid before any node is blocked. Doing both in one
        // loop would let a newly blocked node affect later ones in the same pass, and erosion
        // would run on across the grid.
        for (size_t i = 0; i < nodes.size(); ++i) CalculateOutline(nodes, static_cast<int32_t>(i), nodes[i]);
        for (GridNode& node : nodes)
            if (node.IsWalkable() && node.flags != 0xFF) node.type = eGT_block;
    }
}

void GridGenerate::Scan(int32_t width, int32_t depth, float size, std::vector<uint8_t>& blockFlags,
                        std::vector<float>& heights) {
    blockFlags.clear();
    heights.clear();
    // Written as a negated comparison so that a NaN size is refused too.
    if (width < 0 || depth < 0 || !(size > 0.0f)) {
        DebugCustom::LogError("GridGenerate: a scan needs a positive node size and sizes of 0 or more");
        return;
    }
    nodeSize = size;
    // Sizes are world units, nodes are cells: width 10 at size 0.5 gives 20 nodes per row but 11
    // corners.
    Width = static_cast<int32_t>(width / size);
    Depth = static_cast<int32_t>(depth / size);
    blockFlags.assign(static_cast<size_t>(Width) * static_cast<size_t>(Depth), 1);
    heights.assign(static_cast<size_t>(width + 1) * static_cast<size_t>(depth + 1),
                   -std::numeric_limits<float>::infinity());
    // Above 1 the node step per corner, d below, would come out as 0 and no longer tell the
    // corners apart.
    if (size > 1.0f) return;
    // Only a warning; the scan goes on at this size.
    if (Width > kMaxSide || Depth > kMaxSide)
        DebugCustom::LogError("One of the grid's sides is longer than 1024 nodes");

    SetUpOffsetsAndCosts();
    nodes.assign(static_cast<size_t>(Width) * static_cast<size_t>(Depth), GridNode{});
    if (!collision) collision = std::make_unique<GraphCollision>();
    collision->Initialize();

    for (int32_t z = 0; z < Depth; ++z) {
        for (int32_t x = 0; x < Width; ++x) {
            GridNode& node = nodes[static_cast<size_t>(x) + static_cast<size_t>(z) * static_cast<size_t>(Width)];
            node.x = x;
            node.y = z;
            UpdateNodePositionCollision(node, x, z);
        }
    }
    // A pass of its own, because a link depends on nodes that come later in the array.
    for (size_t i = 0; i < nodes.size(); ++i) CalculateConnections(nodes, static_cast<int32_t>(i), nodes[i]);

    // A walkable node at the edge of its area loses a connection and is
    // dropped, unless its ground may be walked to the edge.
    for (GridNode& node : nodes) {
        if (!node.IsWalkable() || !node.pWlakbleObj) continue;
        if (node.pWlakbleObj->layer == GraphCollision::kLayerStaticCanWalking ||
            node.pWlakbleObj->tag == "CanWalkingNav")
            continue;
        // Only the flags computed earlier are read, so blocking one node here does not spread to
        // the next and the loop order does not matter.
        if (node.flags != 0xFF) node.type = eGT_block;
    }
    ErodeWalkableArea();

    std::vector<float> nodeHeights(nodes.size());
    for (size_t i = 0; i < nodes.size(); ++i) {
        if (nodes[i].IsWalkable()) blockFlags[i] = 0;
        // Blocked nodes hand in their height as well, and nodes without ground hand in 0, so both
        // weigh in the corner means.
        nodeHeights[i] = nodes[i].position.y;
    }

    // Each corner takes the mean height of the nodes around it.
    const int32_t d = static_cast<int32_t>(1.0f / size);
    const int32_t h = d / 2;
    for (int32_t k = 0; k <= depth; ++k) {
        for (int32_t j = 0; j <= width; ++j) {
            float sum = 0.0f;
            int32_t count = 0;
            // At size 0.5, d is 2 and h is 1, so corner 3 averages columns 5 and 6, the cells on
            // either side of x = 3. At the rim the columns and rows outside the grid are skipped.
            for (int32_t row = k * d - h; row <= k * d; ++row) {
                for (int32_t col = j * d - h; col <= j * d; ++col) {
                    if (col < 0 || row < 0 || col >= Width || row >= Depth) continue;
                    sum +=
                        nodeHeights[static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(Width)];
                    ++count;
                }
            }
            // At size 1 the last corner of a row has no node of its own, so the count is 0 and the
            // height becomes 0.
            heights[static_cast<size_t>(j) + static_cast<size_t>(width + 1) * static_cast<size_t>(k)] =
                count > 0 ? sum / count : 0.0f;
        }
    }
    for (GridNode& node : nodes) node.pWlakbleObj = nullptr;
}

// Shows the nodes left by the last scan, in array order. 1200 nodes give meshes of 512, 512 and
// 176 quads; without nodes the list is empty.
std::vector<std::vector<GridGenerate::GizmoQuad>> GridGenerate::GenGizmos(platform::Color walkable,
                                                                          platform::Color blocked,
                                                                          platform::Color noGround) {
    std::vector<std::vector<GizmoQuad>> meshes;
    for (const GridNode& node : nodes) {
        if (meshes.empty() || meshes.back().size() >= kGizmoMeshNodes) meshes.emplace_back();
        const platform::Color color =
            node.type == eGT_walkable ? walkable : (node.type == eGT_block ? blocked : noGround);
        meshes.back().push_back({node.position, color});
    }
    return meshes;
}

}  // namespace tolvane
