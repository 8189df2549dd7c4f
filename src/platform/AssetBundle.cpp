/*
 * Turns asset bundles from bytes into templates and back. LoadFromMemory checks the magic and
 * format, then reads each asset through one Reader, whose first failure sticks and makes the whole
 * load return null. Objects are read recursively by ReadObject, which switches on a kind byte for
 * each component and hands unknown kinds to the registered ones. AssetBundleWriter appends assets
 * to a body and Finish puts the header before it. Each Read function must take exactly the fields,
 * in the same order, that its Write partner puts out, since records carry no length to skip by.
 */
#include "platform/AssetBundle.h"

#include <algorithm>
#include <bit>
#include <bitset>
#include <cctype>
#include <cmath>
#include <cstring>

#include "platform/Animation.h"
#include "platform/AnimationEvents.h"
#include "platform/Audio.h"
#include "platform/BundleComponentKinds.h"
#include "platform/Light.h"
#include "platform/Material.h"
#include "platform/Mesh.h"
#include "platform/MeshComponents.h"
#include "platform/SceneComponents.h"
#include "platform/TransformPlacement.h"
#include "platform/UITweenPosition.h"
#include "platform/UIWidgets.h"

namespace tolvane::platform {

namespace {

// The byte that opens each asset, telling LoadFromMemory which body follows the name.
constexpr uint8_t kKindObject = 1;
constexpr uint8_t kKindTexture = 2;
constexpr uint8_t kKindText = 3;

// The byte that opens each component record. These numbers are stored in bundles, so changing one
// makes bundles already written read wrongly. ReadObject matches them before it looks at the
// registered kinds, so a registered number equal to one of them would never reach its own read
// function.
constexpr uint8_t kCompTextures = 1;
constexpr uint8_t kCompIndices = 2;
constexpr uint8_t kCompNavMesh = 3;
constexpr uint8_t kCompStrings = 4;
constexpr uint8_t kCompSkinned = 5;
constexpr uint8_t kCompPlace = 6;
constexpr uint8_t kCompAnimation = 7;
constexpr uint8_t kCompAudio = 8;
constexpr uint8_t kCompBoxCollider = 9;
constexpr uint8_t kCompNavAgent = 10;
constexpr uint8_t kCompMeshFilter = 11;
constexpr uint8_t kCompMeshRenderer = 12;
constexpr uint8_t kCompMeshCollider = 13;
constexpr uint8_t kCompLight = 14;
constexpr uint8_t kCompParticleSystem = 15;
constexpr uint8_t kCompParticleRenderer = 16;
constexpr uint8_t kCompUISprite = 17;
constexpr uint8_t kCompUILabel = 18;
constexpr uint8_t kCompUIButton = 19;
constexpr uint8_t kCompUICollider = 20;
constexpr uint8_t kCompTweenPosition = 21;

// The shortest material record: two empty names and the queue.
constexpr size_t kMinMaterialBytes = 4 + 4 + 4;

constexpr char kMagic[4] = {'T', 'V', 'A', 'B'};

// The shortest object record: an empty name, the active flag and no
// components or children.
constexpr size_t kMinObjectBytes = 4 + 1 + 4 + 4;
// The shortest asset: its kind, an empty name and an empty text.
constexpr size_t kMinAssetBytes = 1 + 4 + 4;

// A bounds-checked little-endian reader: the first failure sticks and names
// what could not be read.
class Reader {
public:
    // Only views the bytes: the caller's buffer must outlive the reader.
    explicit Reader(std::span<const uint8_t> bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_error.empty(); }
    const std::string& Error() const { return m_error; }
    size_t Left() const { return m_bytes.size() - m_at; }
    // Keeps the first failure only, with the offset reached by then. The offset is always added,
    // so even an empty text leaves the error non-empty and Ok() false.
    void Fail(std::string what) {
        if (m_error.empty()) m_error = std::move(what) + " at byte " + std::to_string(m_at);
    }

    // Copies n bytes and moves on, or leaves both out and the position untouched. Callers start
    // their buffers at zero, so after a failure every read gives 0 and parsing code may run on to
    // its next Ok() check.
    bool Bytes(void* out, size_t n, const char* what) {
        if (!Ok()) return false;
        // Compared with what is left rather than by adding n to the position, so a huge n cannot
        // wrap round and pass.
        if (n > Left()) {
            Fail(std::string("cut short reading ") + what);
            return false;
        }
        // An empty string or vector may give a null data pointer, which memcpy must not be handed
        // even for 0 bytes.
        if (n) std::memcpy(out, m_bytes.data() + m_at, n);
        m_at += n;
        return true;
    }
    uint8_t U8(const char* what) {
        uint8_t v = 0;
        Bytes(&v, 1, what);
        return v;
    }
    uint32_t U32(const char* what) {
        uint8_t b[4] = {};
        if (!Bytes(b, 4, what)) return 0;
        // The lowest byte comes first: the bytes 42, 1, 0, 0 give 42 + 256 = 298.
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }
    int32_t I32(const char* what) { return static_cast<int32_t>(U32(what)); }
    // A count of items of at least minItemBytes each, checked against the
    // bytes left.
    int32_t Count(size_t minItemBytes, const char* what) {
        const int32_t n = I32(what);
        if (!Ok()) return 0;
        // Dividing the bytes left avoids the overflow that multiplying the count could bring. With
        // 10 bytes left and items of at least 4, 10 / 4 = 2, so a count of 3 fails before anything
        // is reserved for it. The max keeps a minimum size of 0 from dividing by zero.
        if (n < 0 || static_cast<size_t>(n) > Left() / std::max<size_t>(minItemBytes, 1)) {
            Fail(std::string("bad count of ") + what);
            return 0;
        }
        return n;
    }
    // A byte count, then that many bytes with no terminator. Count has already held the length to
    // the bytes left, so a forged length fails before the string is allocated.
    std::string String(const char* what) {
        const int32_t n = Count(1, what);
        std::string s(static_cast<size_t>(n), '\0');
        Bytes(s.data(), s.size(), what);
        return Ok() ? s : std::string();
    }
    std::vector<uint8_t> Blob(const char* what) {
        const int32_t n = Count(1, what);
        std::vector<uint8_t> v(static_cast<size_t>(n));
        Bytes(v.data(), v.size(), what);
        return Ok() ? v : std::vector<uint8_t>();
    }

private:
    std::span<const uint8_t> m_bytes;
    // Never passes the end of m_bytes, because Bytes checks before it advances; Left() relies on
    // this to not wrap below zero.
    size_t m_at = 0;
    // Empty means no failure so far; Ok() has no other flag.
    std::string m_error;
};

// The kinds registered from above, in registration order.
std::vector<BundleComponentKind>& RegisteredKinds() {
    // Built on the first call, so a kind may be registered from another file's static initialiser,
    // whichever of them runs first.
    static std::vector<BundleComponentKind> kinds;
    return kinds;
}

// The float's bits travel as a U32, so a value comes back bit for bit, infinities and NaN
// included. Callers that need a finite number check it themselves.
float F32(Reader& in, const char* what) { return std::bit_cast<float>(in.U32(what)); }

void ReadBoxCollider(Reader& in, GameObject& object) {
    auto& box = object.AddComponent<BoxColliderComponent>();
    box.enabled = in.U8("box collider enabled flag") != 0;
    box.isTrigger = in.U8("box collider trigger flag") != 0;
    // The three reads stand in a braced list, which C++ evaluates from left to right. As arguments
    // in round brackets their order would be open, and x, y and z could be swapped.
    box.center = {F32(in, "box centre x"), F32(in, "box centre y"), F32(in, "box centre z")};
    box.size = {F32(in, "box size x"), F32(in, "box size y"), F32(in, "box size z")};
}

void ReadNavAgent(Reader& in, GameObject& object) {
    auto& agent = object.AddComponent<NavMeshAgent>();
    agent.speed = F32(in, "agent speed");
    agent.radius = F32(in, "agent radius");
    agent.stoppingDistance = F32(in, "agent stopping distance");
}

// A mesh's own box: a size that is negative or no number is forged (a
// box of it would measure, and so place, nothing sensibly).
void ReadMeshFilter(Reader& in, GameObject& object) {
    // The mesh is built and checked on its own first; the component is added only once its whole
    // record has proved good.
    auto mesh = std::make_shared<Mesh>();
    mesh->name = in.String("mesh name");
    const Vector3 center{F32(in, "mesh centre x"), F32(in, "mesh centre y"), F32(in, "mesh centre z")};
    const Vector3 size{F32(in, "mesh size x"), F32(in, "mesh size y"), F32(in, "mesh size z")};
    // A failed read gives 0, which would pass both checks below, so stop here rather than add a
    // component with made-up bounds.
    if (!in.Ok()) return;
    // A centre may lie anywhere, so negative values pass; only infinities and NaN are refused.
    for (const float v : {center.x, center.y, center.z})
        if (!std::isfinite(v)) {
            in.Fail("mesh centre not a number");
            return;
        }
    for (const float v : {size.x, size.y, size.z})
        if (!std::isfinite(v) || v < 0.0f) {
            in.Fail("bad mesh size");
            return;
        }
    mesh->bounds = Bounds(center, size);
    object.AddComponent<MeshFilter>().mesh = std::move(mesh);
}

void ReadMeshRenderer(Reader& in, GameObject& object) {
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.enabled = in.U8("mesh renderer enabled flag") != 0;
    renderer.shadowCastingMode =
        in.U8("mesh renderer shadow flag") != 0 ? ShadowCastingMode::On : ShadowCastingMode::Off;
    renderer.receiveShadows = in.U8("mesh renderer receive-shadow flag") != 0;
    // An empty material takes 12 bytes, so with 30 bytes left a count of 2 passes and 3 fails.
    const int32_t n = in.Count(kMinMaterialBytes, "mesh renderer materials");
    Renderer::Materials materials;
    materials.reserve(static_cast<size_t>(n));
    for (int32_t i = 0; i < n && in.Ok(); ++i) {
        auto material = std::make_shared<Material>();
        material->name = in.String("material name");
        material->shaderName = in.String("material shader");
        material->renderQueue = in.I32("material render queue");
        materials.push_back(std::move(material));
    }
    // The list is handed over in one go and only when complete, so the renderer never holds part
    // of it.
    if (in.Ok()) renderer.setSharedMaterials(std::move(materials));
}

// A value the writer only ever gives from a short list: anything else is
// forged.
bool InRange(Reader& in, int32_t value, int32_t last, const char* what) {
    // Both ends are included. Callers pass the last enumerator as the end, so an enumerator added
    // after it would be refused until that call is changed. After a failed read the value is 0,
    // which passes, and the earlier error stands.
    if (value >= 0 && value <= last) return true;
    in.Fail(std::string("bad ") + what);
    return false;
}

// A size, a length or a count of seconds that no writer makes negative or
// not a number.
float Measure(Reader& in, const char* what) {
    const float v = F32(in, what);
    // Zero is allowed. NaN needs the isfinite test, since NaN < 0 is false and would slip past the
    // second one.
    if (in.Ok() && (!std::isfinite(v) || v < 0.0f)) in.Fail(std::string("bad ") + what);
    return v;
}

void ReadLight(Reader& in, GameObject& object) {
    auto& light = object.AddComponent<Light>();
    const int32_t type = in.U8("light type");
    // The raw number is checked before the cast, so the light never holds a type outside the enum.
    if (!InRange(in, type, static_cast<int32_t>(LightType::Area), "light type")) return;
    light.type = static_cast<LightType>(type);
    light.color = {F32(in, "light red"), F32(in, "light green"), F32(in, "light blue"), F32(in, "light alpha")};
    light.intensity = Measure(in, "light intensity");
    light.range = Measure(in, "light range");
}

void ReadParticleSystem(Reader& in, GameObject& object) {
    auto& system = object.AddComponent<ParticleSystem>();
    system.isPlaying = in.U8("particles playing flag") != 0;
    system.startSize = Measure(in, "particle start size");
    system.startLifetime = Measure(in, "particle lifetime");
    system.startSizeMultiplier = Measure(in, "particle size multiplier");
}

void ReadParticleRenderer(Reader& in, GameObject& object) {
    auto& renderer = object.AddComponent<ParticleSystemRenderer>();
    renderer.enabled = in.U8("particle renderer enabled flag") != 0;
    const int32_t mode = in.U8("particle render mode");
    if (InRange(in, mode, static_cast<int32_t>(ParticleSystemRenderMode::Mesh), "particle render mode"))
        renderer.renderMode = static_cast<ParticleSystemRenderMode>(mode);
}

// A widget's size, held to what a screen can show.
int32_t WidgetSide(Reader& in, const char* what) {
    const int32_t v = in.I32(what);
    // 1 << 16 is 65536, which itself still passes. Depths are read with plain I32 instead, since
    // they may be negative.
    if (in.Ok() && (v < 0 || v > 1 << 16)) in.Fail(std::string("bad ") + what);
    return v;
}

void ReadUISprite(Reader& in, GameObject& object) {
    auto& sprite = object.AddComponent<UISprite>();
    sprite.spriteName = in.String("sprite name");
    sprite.width = WidgetSide(in, "sprite width");
    sprite.height = WidgetSide(in, "sprite height");
    sprite.depth = in.I32("sprite depth");
}

void ReadUILabel(Reader& in, GameObject& object) {
    auto& label = object.AddComponent<UILabel>();
    label.text = in.String("label text");
    label.width = WidgetSide(in, "label width");
    label.height = WidgetSide(in, "label height");
    label.fontSize = WidgetSide(in, "label font size");
    label.depth = in.I32("label depth");
}

void ReadUIButton(Reader& in, GameObject& object) {
    auto& button = object.AddComponent<UIButton>();
    button.isEnabled = in.U8("button enabled flag") != 0;
    button.normalSprite = in.String("button sprite");
}

void ReadUICollider(Reader& in, GameObject& object) {
    auto& collider = object.AddComponent<UICollider>();
    collider.enabled = in.U8("touch area enabled flag") != 0;
    // Only width and height are in the record; z is set to 0, as WriteWidgets leaves it out.
    collider.size = {Measure(in, "touch area width"), Measure(in, "touch area height"), 0.0f};
}

void ReadTweenPosition(Reader& in, GameObject& object) {
    auto& tween = object.AddComponent<TweenPosition>();
    tween.from = {F32(in, "tween from x"), F32(in, "tween from y"), F32(in, "tween from z")};
    tween.to = {F32(in, "tween to x"), F32(in, "tween to y"), F32(in, "tween to z")};
    tween.duration = Measure(in, "tween duration");
    tween.delay = Measure(in, "tween delay");
}

std::shared_ptr<GameObject> ReadObject(Reader& in, int32_t depth);

// Finds the registered kind by its number and lets it read its own fields. It must consume exactly
// what its write function put out, or the next component's kind byte is taken from the wrong
// place. The depth goes along so that objects nested inside the component count towards the same
// limit.
void ReadRegistered(Reader& in, uint8_t kind, GameObject& object, int32_t depth) {
    for (const BundleComponentKind& registered : RegisteredKinds()) {
        if (registered.kind != kind) continue;
        BundleReader reader(&in, depth);
        registered.read(reader, object);
        return;
    }
    in.Fail("unknown component kind " + std::to_string(kind));
}

// Reads one object in the order WriteObject puts it: name, active flag, components, children. A
// failure anywhere below makes it return null, and since the Reader's error sticks, the callers
// above return null too.
std::shared_ptr<GameObject> ReadObject(Reader& in, int32_t depth) {
    // The top object has depth 0 and one at depth kMaxDepth still reads; its children do not. This
    // bounds the recursion, which the input would otherwise control.
    if (depth > AssetBundle::kMaxDepth) {
        in.Fail("objects nested too deep");
        return nullptr;
    }
    auto object = GameObject::Create(in.String("object name"));
    object->SetActive(in.U8("active flag") != 0);
    // One byte is the least a component can take: a mesh collider is its kind byte and nothing
    // more.
    const int32_t components = in.Count(1, "components");
    // The writer gives an object at most one record of each kind; a file
    // that repeats one is forged, and would otherwise make an object of as
    // many components as it has bytes.
    std::bitset<256> seen;
    for (int32_t i = 0; i < components && in.Ok(); ++i) {
        const uint8_t kind = in.U8("component kind");
        if (!in.Ok()) break;
        if (seen.test(kind)) {
            in.Fail("component kind " + std::to_string(kind) + " repeated on one object");
            break;
        }
        seen.set(kind);
        switch (kind) {
            case kCompTextures: {
                auto& holder = object->AddComponent<Texture2DHolder>();
                // 12 bytes is the shortest texture entry: the name's length, the width and the
                // height, 4 each.
                const int32_t n = in.Count(12, "textures");
                holder.texs.reserve(static_cast<size_t>(n));
                for (int32_t t = 0; t < n && in.Ok(); ++t) {
                    std::string name = in.String("texture name");
                    const int32_t width = in.I32("texture width");
                    const int32_t height = in.I32("texture height");
                    // Only the name and the measures are stored; the record holds no pixels.
                    auto tex = std::make_shared<Texture2D>(width, height);
                    tex->name = std::move(name);
                    holder.texs.push_back(std::move(tex));
                }
                break;
            }
            case kCompIndices: {
                auto& holder = object->AddComponent<IndexHolder>();
                const int32_t n = in.Count(4, "indices");
                holder.boneIndics.reserve(static_cast<size_t>(n));
                for (int32_t t = 0; t < n && in.Ok(); ++t) holder.boneIndics.push_back(in.I32("index"));
                break;
            }
            case kCompNavMesh: {
                auto& holder = object->AddComponent<NavMeshDataHolder>();
                holder.navMeshData = std::make_shared<NavMeshData>();
                holder.navMeshData->name = in.String("navigation mesh name");
                holder.navMeshData->bytes = in.Blob("navigation mesh data");
                break;
            }
            case kCompStrings: {
                auto& holder = object->AddComponent<StringHolder>();
                const int32_t n = in.Count(4, "texts");
                holder.boneNames.reserve(static_cast<size_t>(n));
                for (int32_t t = 0; t < n && in.Ok(); ++t) holder.boneNames.push_back(in.String("text"));
                break;
            }
            case kCompSkinned: object->AddComponent<SkinnedMeshRenderer>().rootBone = in.String("root bone"); break;
            case kCompPlace: {
                object->tag = in.String("tag");
                Vector3& position = object->transform().position;
                position.x = std::bit_cast<float>(in.U32("position x"));
                position.y = std::bit_cast<float>(in.U32("position y"));
                position.z = std::bit_cast<float>(in.U32("position z"));
                break;
            }
            case kCompAnimation: {
                auto& animation = object->AddComponent<Animation>();
                // Only an animation whose clips have events gets the events
                // component: most of a model's animations have none.
                AnimationClipEvents* clipEvents = nullptr;
                // A clip takes at least 12 bytes: its name's length, its play length and its event
                // count, 4 each.
                const int32_t clips = in.Count(12, "clips");
                // The count is held to what the bytes left can hold: the
                // states take their room once instead of growing through
                // every size, each growth holding the old and the new list.
                animation.ReserveClips(static_cast<size_t>(clips));
                for (int32_t c = 0; c < clips && in.Ok(); ++c) {
                    std::string clipName = in.String("clip name");
                    const float length = std::bit_cast<float>(in.U32("clip length"));
                    // An event is also 12 bytes at least: its time and the lengths of two empty
                    // texts.
                    const int32_t n = in.Count(12, "clip events");
                    std::vector<AnimationEvent> events;
                    events.reserve(static_cast<size_t>(n));
                    for (int32_t e = 0; e < n && in.Ok(); ++e) {
                        AnimationEvent& event = events.emplace_back();
                        event.time = std::bit_cast<float>(in.U32("event time"));
                        event.functionName = in.String("event function");
                        event.stringParameter = in.String("event text");
                    }
                    // A failure among the events must not leave a clip with only some of them, so
                    // the clip is added after all its events have been read.
                    if (!in.Ok()) break;
                    animation.AddClip(clipName, length);
                    if (events.empty()) continue;
                    // Added at the first clip that has events and kept for the later ones, so an
                    // object gets at most one such component.
                    if (!clipEvents) clipEvents = &object->AddComponent<AnimationClipEvents>();
                    clipEvents->Set(clipName, std::move(events));
                }
                break;
            }
            case kCompAudio: {
                auto& source = object->AddComponent<AudioSource>();
                auto clip = std::make_shared<AudioClip>();
                clip->name = in.String("sound clip name");
                clip->length = std::bit_cast<float>(in.U32("sound clip length"));
                source.playOnAwake = in.U8("sound play on awake") != 0;
                source.loop = in.U8("sound loop") != 0;
                source.clip = std::move(clip);
                break;
            }
            case kCompBoxCollider: ReadBoxCollider(in, *object); break;
            case kCompNavAgent: ReadNavAgent(in, *object); break;
            case kCompMeshFilter: ReadMeshFilter(in, *object); break;
            case kCompMeshRenderer: ReadMeshRenderer(in, *object); break;
            // This record has no fields: its presence is all it says.
            case kCompMeshCollider: object->AddComponent<MeshCollider>(); break;
            case kCompLight: ReadLight(in, *object); break;
            case kCompParticleSystem: ReadParticleSystem(in, *object); break;
            case kCompParticleRenderer: ReadParticleRenderer(in, *object); break;
            case kCompUISprite: ReadUISprite(in, *object); break;
            case kCompUILabel: ReadUILabel(in, *object); break;
            case kCompUIButton: ReadUIButton(in, *object); break;
            case kCompUICollider: ReadUICollider(in, *object); break;
            case kCompTweenPosition: ReadTweenPosition(in, *object); break;
            // Reached by every number not listed above. One that is not registered either fails
            // the load, because nothing tells how many bytes to skip.
            default: ReadRegistered(in, kind, *object, depth); break;
        }
    }
    // The 10 here is looser than kMinObjectBytes, which is 4 + 1 + 4 + 4 = 13, and so the room
    // below is cut again: with 130 bytes left a count of 13 passes, but room is made for 130 / 13
    // = 10.
    const int32_t children = in.Count(10, "children");
    // Room for the children only at the top: there the count is held to
    // what the bytes left can hold, but below it every level of a chain of
    // objects would reserve for the same bytes again (a count that lies at
    // each of 33 levels reserves 33 times the input). Deeper lists grow as
    // their children are read.
    if (in.Ok() && depth == 0)
        object->transform().ReserveChildren(std::min<size_t>(children, in.Left() / kMinObjectBytes));
    // Children stand one after another without offsets, so each must be read in full before the
    // next can be found.
    for (int32_t i = 0; i < children && in.Ok(); ++i) {
        auto child = ReadObject(in, depth + 1);
        if (child) child->transform().SetParent(&object->transform());
    }
    // The object may hold half-read components by now. Dropping it here is what lets the functions
    // above carry on after a failed read without undoing anything.
    return in.Ok() ? object : nullptr;
}

// Compares byte by byte. The sizes must be tested first, because std::equal is given no end for b
// and would read past a shorter one.
bool SameNameIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is defined only for values of unsigned char and EOF, so a char that may
               // be negative, as in UTF-8 text, is cast first.
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Little-endian writers.
void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    // Byte i is the value shifted right by 8 * i: 298 goes out as 42, 1, 0, 0, which U32 puts
    // together again.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void PutI32(std::vector<uint8_t>& out, int32_t v) { PutU32(out, static_cast<uint32_t>(v)); }
// A 4-byte length, then the bytes; both String and Blob read this form.
void PutBytes(std::vector<uint8_t>& out, std::span<const uint8_t> bytes) {
    PutI32(out, static_cast<int32_t>(bytes.size()));
    out.insert(out.end(), bytes.begin(), bytes.end());
}
void PutString(std::vector<uint8_t>& out, std::string_view s) {
    PutBytes(out, std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()));
}

void PutF32(std::vector<uint8_t>& out, float v) { PutU32(out, std::bit_cast<uint32_t>(v)); }

// Like the other component writers, appends a record only if the object has the component and
// returns how many it appended. WriteObject adds these up, so the result must match the records in
// comps exactly.
int32_t WriteBoxCollider(std::vector<uint8_t>& comps, const GameObject& object) {
    const auto* box = object.GetComponent<BoxColliderComponent>();
    if (!box) return 0;
    comps.push_back(kCompBoxCollider);
    comps.push_back(box->enabled ? 1 : 0);
    comps.push_back(box->isTrigger ? 1 : 0);
    // The same order in which ReadBoxCollider takes them: centre first, then size.
    for (const float v : {box->center.x, box->center.y, box->center.z, box->size.x, box->size.y, box->size.z})
        PutF32(comps, v);
    return 1;
}

int32_t WriteNavAgent(std::vector<uint8_t>& comps, const GameObject& object) {
    const auto* agent = object.GetComponent<NavMeshAgent>();
    if (!agent) return 0;
    comps.push_back(kCompNavAgent);
    for (const float v : {agent->speed, agent->radius, agent->stoppingDistance}) PutF32(comps, v);
    return 1;
}

int32_t WriteMeshFilter(std::vector<uint8_t>& comps, const GameObject& object) {
    const auto* filter = object.GetComponent<MeshFilter>();
    if (!filter) return 0;
    comps.push_back(kCompMeshFilter);
    // A filter without a mesh still needs its full record, so an empty mesh stands in. It reads
    // back as a filter with an unnamed mesh rather than with none.
    const Mesh none;
    const Mesh& mesh = filter->mesh ? *filter->mesh : none;
    PutString(comps, mesh.name);
    const Vector3 size = mesh.bounds.size();
    for (const float v : {mesh.bounds.center.x, mesh.bounds.center.y, mesh.bounds.center.z, size.x, size.y, size.z})
        PutF32(comps, v);
    return 1;
}

int32_t WriteMeshRenderer(std::vector<uint8_t>& comps, const GameObject& object) {
    const auto* renderer = object.GetComponent<MeshRenderer>();
    if (!renderer) return 0;
    comps.push_back(kCompMeshRenderer);
    comps.push_back(renderer->enabled ? 1 : 0);
    // One flag byte: On is 1, any other mode is 0 and is read back as Off.
    comps.push_back(renderer->shadowCastingMode == ShadowCastingMode::On ? 1 : 0);
    comps.push_back(renderer->receiveShadows ? 1 : 0);
    const Renderer::Materials& materials = renderer->sharedMaterials();
    PutI32(comps, static_cast<int32_t>(materials.size()));
    for (const auto& material : materials) {
        // An empty slot is written too, with no names and queue -1, so that the materials after it
        // keep their index. It reads back as an unnamed material, not as null.
        PutString(comps, material ? material->name : std::string());
        PutString(comps, material ? material->shaderName : std::string());
        PutI32(comps, material ? material->renderQueue : -1);
    }
    return 1;
}

int32_t WriteMeshCollider(std::vector<uint8_t>& comps, const GameObject& object) {
    if (!object.GetComponent<MeshCollider>()) return 0;
    comps.push_back(kCompMeshCollider);
    return 1;
}

int32_t WriteLight(std::vector<uint8_t>& comps, const GameObject& object) {
    const auto* light = object.GetComponent<Light>();
    if (!light) return 0;
    comps.push_back(kCompLight);
    comps.push_back(static_cast<uint8_t>(light->type));
    for (const float v :
         {light->color.r, light->color.g, light->color.b, light->color.a, light->intensity, light->range})
        PutF32(comps, v);
    return 1;
}

// Two independent kinds, each with its own record, so the result is 0, 1 or 2.
int32_t WriteParticles(std::vector<uint8_t>& comps, const GameObject& object) {
    int32_t count = 0;
    if (const auto* system = object.GetComponent<ParticleSystem>()) {
        ++count;
        comps.push_back(kCompParticleSystem);
        comps.push_back(system->isPlaying ? 1 : 0);
        for (const float v : {system->startSize, system->startLifetime, system->startSizeMultiplier}) PutF32(comps, v);
    }
    if (const auto* renderer = object.GetComponent<ParticleSystemRenderer>()) {
        ++count;
        comps.push_back(kCompParticleRenderer);
        comps.push_back(renderer->enabled ? 1 : 0);
        comps.push_back(static_cast<uint8_t>(renderer->renderMode));
    }
    return count;
}

// Up to five records, one for each kind of widget component found; an object may have several of
// them at once.
int32_t WriteWidgets(std::vector<uint8_t>& comps, const GameObject& object) {
    int32_t count = 0;
    if (const auto* sprite = object.GetComponent<UISprite>()) {
        ++count;
        comps.push_back(kCompUISprite);
        PutString(comps, sprite->spriteName);
        for (const int32_t v : {sprite->width, sprite->height, sprite->depth}) PutI32(comps, v);
    }
    if (const auto* label = object.GetComponent<UILabel>()) {
        ++count;
        comps.push_back(kCompUILabel);
        PutString(comps, label->text);
        for (const int32_t v : {label->width, label->height, label->fontSize, label->depth}) PutI32(comps, v);
    }
    if (const auto* button = object.GetComponent<UIButton>()) {
        ++count;
        comps.push_back(kCompUIButton);
        comps.push_back(button->isEnabled ? 1 : 0);
        PutString(comps, button->normalSprite);
    }
    if (const auto* collider = object.GetComponent<UICollider>()) {
        ++count;
        comps.push_back(kCompUICollider);
        comps.push_back(collider->enabled ? 1 : 0);
        PutF32(comps, collider->size.x);
        PutF32(comps, collider->size.y);
    }
    if (const auto* tween = object.GetComponent<TweenPosition>()) {
        ++count;
        comps.push_back(kCompTweenPosition);
        for (const float v : {tween->from.x, tween->from.y, tween->from.z, tween->to.x, tween->to.y, tween->to.z,
                              tween->duration, tween->delay})
            PutF32(comps, v);
    }
    return count;
}

// Offers the object to each registered kind in registration order. The kind decides, by the result
// of its write function, whether the object has anything of its own to store.
int32_t WriteRegistered(std::vector<uint8_t>& comps, const GameObject& object) {
    int32_t count = 0;
    BundleOut out(comps);
    for (const BundleComponentKind& registered : RegisteredKinds()) {
        const size_t before = comps.size();
        // The kind byte must come before the fields, yet only the write function knows whether
        // there will be any. So it is put in first and taken out again on false.
        comps.push_back(registered.kind);
        if (registered.write(object, out)) {
            ++count;
        } else {
            // Cuts off the kind byte and anything the function wrote before giving up; a leftover
            // byte would be read as the next record's kind.
            comps.resize(before);
        }
    }
    return count;
}

void WriteObject(std::vector<uint8_t>& out, const GameObject& object) {
    PutString(out, object.name);
    out.push_back(object.activeSelf() ? 1 : 0);
    // The records are gathered apart because their count stands before them in the file and is
    // known only when all have been tried.
    std::vector<uint8_t> comps;
    int32_t count = 0;
    if (const auto* h = object.GetComponent<Texture2DHolder>()) {
        ++count;
        comps.push_back(kCompTextures);
        PutI32(comps, static_cast<int32_t>(h->texs.size()));
        for (const auto& tex : h->texs) {
            // Null textures keep their place as an unnamed entry of 0 by 0, since the count above
            // already includes them.
            PutString(comps, tex ? tex->name : std::string());
            PutI32(comps, tex ? tex->width() : 0);
            PutI32(comps, tex ? tex->height() : 0);
        }
    }
    if (const auto* h = object.GetComponent<IndexHolder>()) {
        ++count;
        comps.push_back(kCompIndices);
        PutI32(comps, static_cast<int32_t>(h->boneIndics.size()));
        for (int32_t v : h->boneIndics) PutI32(comps, v);
    }
    if (const auto* h = object.GetComponent<NavMeshDataHolder>()) {
        ++count;
        comps.push_back(kCompNavMesh);
        PutString(comps, h->navMeshData ? h->navMeshData->name : std::string());
        PutBytes(comps, h->navMeshData ? std::span<const uint8_t>(h->navMeshData->bytes) : std::span<const uint8_t>());
    }
    if (const auto* h = object.GetComponent<StringHolder>()) {
        ++count;
        comps.push_back(kCompStrings);
        PutI32(comps, static_cast<int32_t>(h->boneNames.size()));
        for (const auto& s : h->boneNames) PutString(comps, s);
    }
    if (const auto* h = object.GetComponent<SkinnedMeshRenderer>()) {
        ++count;
        comps.push_back(kCompSkinned);
        PutString(comps, h->rootBone);
    }
    if (const auto* h = object.GetComponent<Animation>()) {
        // The events live in a component of their own but are stored within the animation's
        // record, clip by clip. Without that component each clip gets an event count of 0, and no
        // events component is made on reading.
        const auto* clipEvents = object.GetComponent<AnimationClipEvents>();
        ++count;
        comps.push_back(kCompAnimation);
        PutI32(comps, static_cast<int32_t>(h->states().size()));
        for (const AnimationState& state : h->states()) {
            PutString(comps, state.name);
            PutU32(comps, std::bit_cast<uint32_t>(state.length));
            static const std::vector<AnimationEvent> kNone;
            const std::vector<AnimationEvent>& events = clipEvents ? clipEvents->Of(state.name) : kNone;
            PutI32(comps, static_cast<int32_t>(events.size()));
            for (const AnimationEvent& event : events) {
                PutU32(comps, std::bit_cast<uint32_t>(event.time));
                PutString(comps, event.functionName);
                PutString(comps, event.stringParameter);
            }
        }
    }
    if (const auto* h = object.GetComponent<AudioSource>()) {
        ++count;
        comps.push_back(kCompAudio);
        PutString(comps, h->clip ? h->clip->name : std::string());
        PutU32(comps, std::bit_cast<uint32_t>(h->clip ? h->clip->length : 0.0f));
        comps.push_back(h->playOnAwake ? 1 : 0);
        comps.push_back(h->loop ? 1 : 0);
    }
    count += WriteBoxCollider(comps, object);
    count += WriteNavAgent(comps, object);
    count += WriteMeshFilter(comps, object);
    count += WriteMeshRenderer(comps, object);
    count += WriteMeshCollider(comps, object);
    count += WriteLight(comps, object);
    count += WriteParticles(comps, object);
    count += WriteWidgets(comps, object);
    count += WriteRegistered(comps, object);
    // The tag and place go only with an object that has either, so plain
    // objects keep their short record.
    const Vector3& position = object.transform().position;
    if (object.tag != "Untagged" || position.x != 0.0f || position.y != 0.0f || position.z != 0.0f) {
        ++count;
        comps.push_back(kCompPlace);
        // Only the tag and the position go in, not rotation or scale. An untagged object moved to
        // (1, 0, 0) takes 1 + 4 + 8 + 12 = 25 bytes: kind, text length, "Untagged" and three
        // floats.
        PutString(comps, object.tag.str());
        PutU32(comps, std::bit_cast<uint32_t>(position.x));
        PutU32(comps, std::bit_cast<uint32_t>(position.y));
        PutU32(comps, std::bit_cast<uint32_t>(position.z));
    }
    PutI32(out, count);
    out.insert(out.end(), comps.begin(), comps.end());
    const Transform& t = object.transform();
    // The child count is written even when it is 0; ReadObject expects it after every object's
    // components.
    PutI32(out, t.childCount());
    for (int32_t i = 0; i < t.childCount(); ++i) WriteObject(out, t.GetChild(i).gameObject());
}

}  // namespace

// Adds a kind of component that bundles can carry, or returns false and changes nothing. It has to
// run before bundles with that kind are loaded, since ReadRegistered fails on a number it cannot
// find.
bool RegisterBundleComponentKind(BundleComponentKind kind) {
    // The numbers below the limit are kept for the built-in kinds. Both functions are required
    // because reading and writing call them without testing.
    if (kind.kind < kFirstRegisteredBundleKind || !kind.read || !kind.write) return false;
    for (BundleComponentKind& registered : RegisteredKinds())
        if (registered.kind == kind.kind) {
            // Registering a number again replaces the old functions in place, so each number stays
            // unique and the writing order does not change.
            registered = std::move(kind);
            return true;
        }
    RegisteredKinds().push_back(std::move(kind));
    return true;
}

namespace {
// BundleReader carries its reader as a plain pointer, because Reader exists only inside this file;
// this turns it back. The pointer is to the Reader that ReadRegistered was given, so a
// BundleReader must not be kept after the read function returns.
Reader& Of(void* reader) { return *static_cast<Reader*>(reader); }
}  // namespace

bool BundleReader::Ok() const { return Of(m_reader).Ok(); }
void BundleReader::Fail(std::string what) { Of(m_reader).Fail(std::move(what)); }
uint8_t BundleReader::U8(const char* what) { return Of(m_reader).U8(what); }
int32_t BundleReader::I32(const char* what) { return Of(m_reader).I32(what); }
uint32_t BundleReader::U32(const char* what) { return Of(m_reader).U32(what); }
float BundleReader::F32(const char* what) { return std::bit_cast<float>(Of(m_reader).U32(what)); }
double BundleReader::F64(const char* what) {
    // Two separate statements fix the order, low half first, as BundleOut::F64 writes it. In a
    // single expression the two reads could run either way round.
    const uint64_t low = Of(m_reader).U32(what);
    const uint64_t high = Of(m_reader).U32(what);
    return std::bit_cast<double>(low | high << 32);
}
int32_t BundleReader::Count(size_t minItemBytes, const char* what) { return Of(m_reader).Count(minItemBytes, what); }
std::string BundleReader::String(const char* what) { return Of(m_reader).String(what); }
// Reads an object held inside a component. It counts as one level deeper than its owner, so
// nesting through components cannot get round kMaxDepth. Returns null on failure.
std::shared_ptr<GameObject> BundleReader::Object() { return ReadObject(Of(m_reader), m_depth + 1); }

void BundleOut::I32(int32_t v) { PutI32(m_bytes, v); }
void BundleOut::U32(uint32_t v) { PutU32(m_bytes, v); }
void BundleOut::F32(float v) { PutF32(m_bytes, v); }
void BundleOut::F64(double v) {
    const auto bits = std::bit_cast<uint64_t>(v);
    PutU32(m_bytes, static_cast<uint32_t>(bits));
    PutU32(m_bytes, static_cast<uint32_t>(bits >> 32));
}
void BundleOut::String(std::string_view s) { PutString(m_bytes, s); }
// Writes the full record with its components and children, the counterpart of
// BundleReader::Object.
void BundleOut::Object(const GameObject& object) { WriteObject(m_bytes, object); }

// Reads a whole bundle or nothing: any failure returns null and, when error is given, puts the
// first failure's text there. On success error is left as it was.
std::shared_ptr<AssetBundle> AssetBundle::LoadFromMemory(std::span<const uint8_t> bytes, std::string* error) {
    // Templates are never placed in the scene: their children's relative
    // placement is taken when they are copied.
    const TransformPlacement::UnplacedBuild unplaced;
    Reader in(bytes);
    char magic[4] = {};
    in.Bytes(magic, 4, "magic");
    if (in.Ok() && std::memcmp(magic, kMagic, 4) != 0) in.Fail("not an asset bundle");
    // The format is read within the condition, which also moves the reader on to the asset count.
    // If the bytes end here, the cut-short error is the one that stays.
    if (in.Ok() && in.U32("format") != kFormat && in.Ok()) in.Fail("unknown bundle format");
    auto bundle = std::make_shared<AssetBundle>();
    const int32_t count = in.Count(kMinAssetBytes, "assets");
    // The text assets stand in blocks that their pointers share, and a text
    // the same as the one before it is that one again: a bundle of many
    // tiny texts costs no holder count for each.
    std::shared_ptr<std::deque<TextAsset>> texts;
    for (int32_t i = 0; i < count && in.Ok(); ++i) {
        BundleAsset asset;
        const uint8_t kind = in.U8("asset kind");
        asset.name = in.String("asset name");
        switch (kind) {
            case kKindObject: asset.gameObject = ReadObject(in, 0); break;
            case kKindTexture: {
                const int32_t width = in.I32("texture width");
                const int32_t height = in.I32("texture height");
                asset.texture = std::make_shared<Texture2D>(width, height);
                asset.texture->name = asset.name;
            } break;
            case kKindText: {
                std::vector<uint8_t> bytes = in.Blob("text bytes");
                if (!in.Ok()) break;
                if (!texts) texts = std::make_shared<std::deque<TextAsset>>();
                // Only the last text is compared, name and bytes both. The texts A, A, B, A thus
                // make three entries: the second A shares the first, the last one does not.
                if (texts->empty() || texts->back().name != asset.name || texts->back().bytes != bytes)
                    texts->push_back({asset.name, std::move(bytes)});
                // This pointer shares ownership of the whole deque while pointing at one element,
                // so any text still held keeps all of the bundle's texts alive. It has to be a
                // deque: push_back leaves references to its elements valid, where a growing vector
                // would move them.
                asset.text = std::shared_ptr<TextAsset>(texts, &texts->back());
            } break;
            default: in.Fail("unknown asset kind"); break;
        }
        if (in.Ok()) bundle->m_assets.push_back(std::move(asset));
    }
    // Everything read so far goes with the bundle; no partly loaded one is handed out.
    if (!in.Ok()) {
        if (error) *error = in.Error();
        return nullptr;
    }
    return bundle;
}

// Returns the first asset in file order whose name matches regardless of case, or an empty
// BundleAsset when none does or the bundle has been unloaded. With two assets of the same name,
// the later one cannot be reached.
BundleAsset AssetBundle::LoadAsset(const std::string& name) const {
    if (m_unloaded) return {};
    for (const auto& asset : m_assets)
        if (SameNameIgnoringCase(asset.name, name)) return asset;
    return {};
}

// Drops the bundle's own hold on its assets and makes later LoadAsset calls return nothing. The
// argument is only recorded here; nothing already handed out is destroyed.
void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    m_unloaded = true;
    m_unloadedObjects = unloadAllLoadedObjects;
    m_assets.clear();
}

// The object's name is written twice, once as the asset's name and once within the object record,
// and LoadFromMemory reads both.
AssetBundleWriter& AssetBundleWriter::AddObject(const GameObject& object) {
    ++m_count;
    m_body.push_back(kKindObject);
    PutString(m_body, object.name);
    WriteObject(m_body, object);
    return *this;
}

AssetBundleWriter& AssetBundleWriter::AddTexture(const std::string& name, int32_t width, int32_t height) {
    ++m_count;
    m_body.push_back(kKindTexture);
    PutString(m_body, name);
    PutI32(m_body, width);
    PutI32(m_body, height);
    return *this;
}

// Stores the bytes as they are, so a text may hold zeros or binary data.
AssetBundleWriter& AssetBundleWriter::AddText(const std::string& name, std::span<const uint8_t> bytes) {
    ++m_count;
    m_body.push_back(kKindText);
    PutString(m_body, name);
    PutBytes(m_body, bytes);
    return *this;
}

AssetBundleWriter& AssetBundleWriter::AddText(const std::string& name, std::string_view text) {
    return AddText(name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

// Puts the magic, format and asset count, 12 bytes in all, before the body. The writer itself is
// unchanged, so more assets may be added and Finish called again. Without any assets the result is
// those 12 bytes, which load as an empty bundle.
std::vector<uint8_t> AssetBundleWriter::Finish() const {
    std::vector<uint8_t> out(kMagic, kMagic + 4);
    PutU32(out, AssetBundle::kFormat);
    PutI32(out, m_count);
    out.insert(out.end(), m_body.begin(), m_body.end());
    return out;
}

template class CloneableComponent<Texture2DHolder>;

}  // namespace tolvane::platform
