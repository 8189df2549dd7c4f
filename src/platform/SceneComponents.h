#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/Bounds.h"
#include "platform/Color.h"
#include "platform/GameObject.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/ObjectName.h"
#include "platform/Physics.h"
#include "platform/SeldomBlock.h"
#include "platform/Terrain.h"  // TerrainData
#include "platform/Vector3.h"
#include "platform/Vector4.h"

namespace tolvane::platform {

// A render target texture handed out by the engine.
struct RenderTexture {
    int32_t width = 0;
    int32_t height = 0;
    int32_t depth = 0;
    int32_t format = 0;
    bool released = false;
};

enum class ShadowCastingMode : int32_t { Off = 0, On = 1 };

// What draws an object. The stand-in records the switches the game sets.
// The switches stand in the component; what the game sets now and then
// (materials, bounds, light-map place, sorting order, and a skinned
// renderer's mesh, bones and local bounds) stands in one block made when
// the first of it is set, so that the many renderers of a downloaded model
// that never get any cost no more than their switches.
class Renderer : public CloneableComponent<Renderer> {
public:
    using Materials = std::vector<std::shared_ptr<Material>>;

    bool enabled = true;
    bool receiveShadows = true;
    ShadowCastingMode shadowCastingMode = ShadowCastingMode::On;

    const Materials& sharedMaterials() const { return m_seldom.Read().sharedMaterials; }
    void setSharedMaterials(Materials value) {
        if (value.empty() && !m_seldom.Find()) return;
        m_seldom.Get().sharedMaterials = std::move(value);
    }
    // The world box the renderer draws in. A box set here stands until it is
    // set again; without one a mesh renderer's box is its mesh's, placed where
    // its object stands, and any other renderer's is empty.
    virtual Bounds bounds() const { return m_seldom.Read().bounds; }
    void setBounds(const Bounds& value) {
        Seldom& seldom = m_seldom.Get();
        seldom.bounds = value;
        seldom.boundsSet = true;
    }
    // The baked light-map entry it samples (-1: none) and its region there:
    // scale x, scale y, offset x, offset y.
    int32_t lightmapIndex() const { return m_seldom.Read().lightmapIndex; }
    void setLightmapIndex(int32_t value) { m_seldom.Get().lightmapIndex = value; }
    const Vector4& lightmapScaleOffset() const { return m_seldom.Read().lightmapScaleOffset; }
    void setLightmapScaleOffset(const Vector4& value) { m_seldom.Get().lightmapScaleOffset = value; }
    // The draw order among the renderers of its sorting layer (higher draws
    // later, on top).
    int32_t sortingOrder() const { return m_seldom.Read().sortingOrder; }
    void setSortingOrder(int32_t value) { m_seldom.Get().sortingOrder = value; }

    // The first shared material, or null; setting it replaces the first.
    std::shared_ptr<Material> sharedMaterial() const {
        const Materials& materials = sharedMaterials();
        return materials.empty() ? nullptr : materials.front();
    }
    void setSharedMaterial(std::shared_ptr<Material> value) {
        Materials& materials = m_seldom.Get().sharedMaterials;
        if (materials.empty()) materials.push_back(std::move(value));
        else materials.front() = std::move(value);
    }

    // The renderer's own copy of its first material, made on first use.
    Material& material() {
        Seldom& seldom = m_seldom.Get();
        if (!seldom.instance) {
            const Materials& materials = seldom.sharedMaterials;
            seldom.instance = std::make_shared<Material>(materials.empty() ? Material{} : *materials.front());
            setSharedMaterial(seldom.instance);
        }
        return *seldom.instance;
    }

protected:
    struct Seldom {
        Materials sharedMaterials;
        Bounds bounds;
        bool boundsSet = false;
        int32_t lightmapIndex = -1;
        Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};
        int32_t sortingOrder = 0;
        std::shared_ptr<Material> instance;
        // A skinned renderer's, in the same block so that it too holds one
        // pointer.
        Bounds localBounds;
        std::shared_ptr<Mesh> sharedMesh;
        std::vector<Transform*> bones;
    };
    SeldomBlock<Seldom> m_seldom;
};

// Draws the object's mesh (its MeshFilter) with its materials.
class MeshRenderer : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<MeshRenderer>(*this); }
    // Without a box of its own: the object's mesh box (its MeshFilter's)
    // scaled, turned and moved as the object stands, so the box follows the
    // object; empty at the object's place without a mesh.
    Bounds bounds() const override;
};

// A mesh's own box (`own`) scaled, turned and moved as `placed` stands: the
// world box around it.
Bounds PlacedMeshBox(const Transform& placed, const Bounds& own);

// Draws a skinned mesh bound to the bones under rootBone.
class SkinnedMeshRenderer : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<SkinnedMeshRenderer>(*this); }
    // A bone's name: held inside while short, as an object's name is.
    ObjectName rootBone;

    const Bounds& localBounds() const { return m_seldom.Read().localBounds; }
    void setLocalBounds(const Bounds& value) { m_seldom.Get().localBounds = value; }
    const std::shared_ptr<Mesh>& sharedMesh() const { return m_seldom.Read().sharedMesh; }
    void setSharedMesh(std::shared_ptr<Mesh> value) { m_seldom.Get().sharedMesh = std::move(value); }
    // The bones the mesh is skinned to, in bone-index order.
    const std::vector<Transform*>& bones() const { return m_seldom.Read().bones; }
    void setBones(std::vector<Transform*> value) { m_seldom.Get().bones = std::move(value); }
};

// The mesh an object shows.
class MeshFilter : public CloneableComponent<MeshFilter> {
public:
    std::shared_ptr<Mesh> mesh;
};

// Collider components; their boxes are local to the object and placed at
// its position and scale.
class BoxColliderComponent : public CloneableComponent<BoxColliderComponent> {
public:
    bool enabled = true;
    bool isTrigger = false;
    Vector3 center;
    Vector3 size{1.0f, 1.0f, 1.0f};
    Bounds bounds() const {
        const Transform& t = gameObject().transform();
        return {t.position + Vector3::Scale(center, t.localScale), Vector3::Scale(size, t.localScale)};
    }
};

class CapsuleColliderComponent : public CloneableComponent<CapsuleColliderComponent> {
public:
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    Bounds bounds() const {
        const Transform& t = gameObject().transform();
        const Vector3 size{radius * 2.0f, height, radius * 2.0f};
        return {t.position + Vector3::Scale(center, t.localScale), Vector3::Scale(size, t.localScale)};
    }
};

class CharacterController : public CloneableComponent<CharacterController> {
public:
    bool enabled = true;
    Vector3 center;
    float radius = 0.5f;
    float height = 2.0f;
    // Set by the test or the physics step: the controller stands on ground.
    bool isGrounded = false;
    // Moves the object by the offset (no collision in the stand-in).
    void Move(Vector3 motion) { gameObject().transform().position += motion; }
};

// The physics body of an object; it moves the object it is on.
class Rigidbody : public CloneableComponent<Rigidbody> {
public:
    bool isKinematic = false;
    float mass = 1.0f;
    bool useGravity = true;
    bool detectCollisions = true;
    bool freezeRotation = false;
    // The engine's constraint bits: 126 freezes all, 112 freezes rotation.
    int32_t constraints = 0;
    bool sleeping = false;
    void WakeUp() { sleeping = false; }
    void Sleep() { sleeping = true; }
    Vector3 position() const { return gameObject().transform().position; }
    void MovePosition(Vector3 pos) { gameObject().transform().position = pos; }
};

// The engine's terrain component, as far as the client tunes it.
// The scene that owns one makes it the active one. A copy made of a
// template (the object a terrain resource places) is ground: while its
// object is active in the hierarchy its height map stands in the physics
// scene at the object's position and on the object's layer, so ray casts
// against that layer find it. A template's own component is never ground.
class Terrain : public CloneableComponent<Terrain> {
public:
    Terrain() = default;
    Terrain(const Terrain& other);
    Terrain& operator=(const Terrain&) = delete;

    std::shared_ptr<TerrainData> terrainData;

    static std::shared_ptr<Terrain> activeTerrain();
    static void SetActiveTerrain(std::shared_ptr<Terrain> terrain);
    static void Reset();

    bool castShadows = true;
    float treeDistance = 5000.0f;
    float detailObjectDistance = 80.0f;
    float detailObjectDensity = 1.0f;
    float heightmapPixelError = 5.0f;
    float basemapDistance = 1000.0f;
    int32_t lightmapIndex = -1;
    Vector4 lightmapScaleOffset{1.0f, 1.0f, 0.0f, 0.0f};

    bool HearsActivation() const override { return true; }
    void OnActiveInHierarchy(bool active) override;
    // The ground it stands for in the physics scene; null while it is none.
    const Collider* ground() const { return m_ground.get(); }

private:
    bool m_bPlaced = false;  // a copy placed in the scene
    PlacedShape m_ground;
};

// A planned navigation path: its corners from start to end.
enum class NavMeshPathStatus { PathComplete, PathPartial, PathInvalid };
struct NavMeshPath {
    std::vector<Vector3> corners;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

class NavMeshAgent : public CloneableComponent<NavMeshAgent> {
public:
    static constexpr FrameWalk kFrameWalk = FrameWalk::Navigation;
    uint8_t FrameWalks() const final { return FrameWalkBit(kFrameWalk); }

    bool enabled = true;
    // The agent's move speed in units a second (the engine's default).
    float speed = 3.5f;
    // The agent's avoidance radius (the engine's default).
    float radius = 0.5f;
    // Where the agent was last put directly, and how often.
    Vector3 warpedTo;
    int32_t warpCount = 0;
    bool Warp(Vector3 position) {
        warpedTo = position;
        ++warpCount;
        return true;
    }
    // Path requests: the stand-in plans straight paths, so a destination
    // gives a path at once (a driver may set pathPending or hasPath itself),
    // the remaining distance is the straight line from the object, and the
    // frame's navigation pass (NavigationLoop, NavMesh.h) walks it.
    Vector3 destination;
    int32_t destinationCount = 0;
    bool hasPath = false;
    bool pathPending = false;
    bool isStopped = false;
    int32_t stopCount = 0;
    int32_t resetPathCount = 0;
    // The distance short of the destination at which the agent counts as
    // arrived, and whether it stands on the navigation mesh (kept by the
    // frame's navigation pass).
    float stoppingDistance = 0.0f;
    bool isOnNavMesh = true;
    bool SetDestination(Vector3 target) {
        destination = target;
        ++destinationCount;
        hasPath = true;
        return true;
    }
    // Plans a path from the object to the target over the navigation mesh
    // (NavMesh.cpp): false, an invalid path, off the mesh or when the target
    // is not on it.
    bool CalculatePath(Vector3 target, NavMeshPath& path) const;
    // Takes a planned path: its end becomes the destination. False for an
    // invalid or empty path.
    bool SetPath(const NavMeshPath& path);
    int32_t setPathCount = 0;
    void ResetPath() {
        hasPath = false;
        ++resetPathCount;
    }
    void Stop() {
        isStopped = true;
        ++stopCount;
    }
    float remainingDistance() const {
        return hasPath && hasGameObject() ? Vector3::Distance(gameObject().transform().position, destination) : 0.0f;
    }
};

// A particle emitter: whether it plays, and how often it was stopped.
class ParticleSystem : public CloneableComponent<ParticleSystem> {
public:
    bool isPlaying = true;
    int32_t stopCount = 0;
    float startSize = 1.0f;
    float startLifetime = 5.0f;
    // The factor every new particle's start size is multiplied by.
    float startSizeMultiplier = 1.0f;
    // The time last simulated to by hand, how often, and how often the
    // particles were cleared.
    float simulatedTo = 0.0f;
    int32_t simulateCount = 0;
    int32_t clearCount = 0;
    void Simulate(float t) {
        simulatedTo = t;
        ++simulateCount;
    }
    // Advances the particles by t seconds (from the start when restart),
    // with withChildren also every particle system beneath the object.
    void Simulate(float t, bool withChildren, bool restart) {
        const auto advance = [&](ParticleSystem& system) {
            system.advancedTime = restart ? t : system.advancedTime + t;
            ++system.advanceCount;
        };
        if (!withChildren || !hasGameObject()) {
            advance(*this);
            return;
        }
        for (ParticleSystem* system : gameObject().GetComponentsInChildren<ParticleSystem>(true)) advance(*system);
    }
    // The time advanced to by Simulate with a length, and how often.
    float advancedTime = 0.0f;
    int32_t advanceCount = 0;
    void Clear() { ++clearCount; }
    void Play() { isPlaying = true; }
    void Stop() {
        isPlaying = false;
        ++stopCount;
    }
};

enum class ParticleSystemRenderMode : int32_t {
    Billboard = 0,
    Stretch = 1,
    HorizontalBillboard = 2,
    VerticalBillboard = 3,
    Mesh = 4,
};

// Draws the particles of the particle system on the same object.
class ParticleSystemRenderer : public Renderer {
public:
    std::unique_ptr<Component> Clone() const override { return std::make_unique<ParticleSystemRenderer>(*this); }
    ParticleSystemRenderMode renderMode = ParticleSystemRenderMode::Billboard;
};

extern template class CloneableComponent<Renderer>;
extern template class CloneableComponent<MeshFilter>;
extern template class CloneableComponent<BoxColliderComponent>;
extern template class CloneableComponent<CapsuleColliderComponent>;
extern template class CloneableComponent<CharacterController>;
extern template class CloneableComponent<Rigidbody>;
extern template class CloneableComponent<Terrain>;
extern template class CloneableComponent<NavMeshAgent>;
extern template class CloneableComponent<ParticleSystem>;

}  // namespace tolvane::platform
