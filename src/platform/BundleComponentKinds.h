#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

// The component kinds of the asset-bundle format (AssetBundle.h) beyond the
// first eight, and the kinds that the folders above the platform add to it:
//
//     9 BoxColliderComponent: uint8 enabled, uint8 trigger, float centre
//       x, y, z, float size x, y, z
//     10 NavMeshAgent: float speed, float radius, float stopping distance
//     11 MeshFilter: string mesh name, float centre x, y, z and float size
//       x, y, z of the mesh's own box (sizes not negative)
//     12 MeshRenderer: uint8 enabled, uint8 casts shadows, uint8 receives
//       shadows, int32 n, n x material (string name, string shader name,
//       int32 render queue)
//     13 MeshCollider: no fields (it collides as its object's mesh)
//     14 Light: uint8 type (0 spot to 3 area), float red,
//       green, blue, alpha, float intensity, float range (both not negative)
//     15 ParticleSystem: uint8 playing, float start size, float start
//       lifetime, float start size multiplier (none negative)
//     16 ParticleSystemRenderer: uint8 enabled, uint8 render mode (0 to 4)
//     17 UISprite: string sprite name, int32 width, int32 height, int32
//       depth
//     18 UILabel: string text, int32 width, int32 height, int32 font size,
//       int32 depth
//     19 UIButton: uint8 enabled, string normal sprite
//     20 UICollider: uint8 enabled, float width, float height (the touch
//       area)
//     21 TweenPosition: float from x, y, z, float to x, y, z, float
//       duration, float delay (both not negative)
//     (sizes of widgets lie between 0 and 65536)
//     32 to 255: registered kinds (RegisterBundleComponentKind); the game's
//       scripted scenes ship their packs this way
//
// An unknown kind, or a record its reader finds malformed, refuses the whole
// bundle (nothing of it is kept), with the reason naming what failed.

class BundleReader;
class BundleOut;

// A registered kind: its number, the reader that adds the component to the
// object from its record (a failure goes on the reader, which ends the load),
// and the writer that appends the record of the object's component when it
// has one.
struct BundleComponentKind {
    uint8_t kind = 0;
    std::function<void(BundleReader& in, GameObject& object)> read;
    std::function<bool(const GameObject& object, BundleOut& out)> write;
};

constexpr uint8_t kFirstRegisteredBundleKind = 32;

// Adds (or replaces) a kind numbered kFirstRegisteredBundleKind or above;
// false for a number below or a missing reader or writer. Records are written
// in the order the kinds were registered, after the platform's own.
// Registration is format knowledge, not run state: it stays for the process.
bool RegisterBundleComponentKind(BundleComponentKind kind);

// Reads the record of a registered component kind: the bounds-checked reader
// of the bundle being loaded. The first failure sticks and ends the load;
// what is read after it is empty or zero.
class BundleReader {
public:
    // Made by the loader over its own reader, at the nesting depth of the
    // object whose component is read.
    BundleReader(void* reader, int32_t depth) : m_reader(reader), m_depth(depth) {}

    bool Ok() const;
    void Fail(std::string what);
    uint8_t U8(const char* what);
    bool Bool(const char* what) { return U8(what) != 0; }
    int32_t I32(const char* what);
    uint32_t U32(const char* what);
    float F32(const char* what);
    double F64(const char* what);
    // A count of items of at least minItemBytes each, checked against the
    // bytes left.
    int32_t Count(size_t minItemBytes, const char* what);
    std::string String(const char* what);
    // A whole object record nested in the component (a template it holds),
    // one level deeper; none after a failure.
    std::shared_ptr<GameObject> Object();
    // The nesting depth of the object whose component is read (0 for an
    // asset's own object).
    int32_t Depth() const { return m_depth; }

private:
    void* m_reader;
    int32_t m_depth;
};

// Appends the record of a registered component kind.
class BundleOut {
public:
    explicit BundleOut(std::vector<uint8_t>& bytes) : m_bytes(bytes) {}
    void U8(uint8_t v) { m_bytes.push_back(v); }
    void Bool(bool v) { U8(v ? 1 : 0); }
    void I32(int32_t v);
    void U32(uint32_t v);
    void F32(float v);
    void F64(double v);
    void String(std::string_view s);
    void Object(const GameObject& object);

private:
    std::vector<uint8_t>& m_bytes;
};

}  // namespace tolvane::platform
