#include "platform/TransformPlacement.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform {

// The object's own index into the placements below.
struct PlacementSlot {
    static int32_t Of(const Transform& t) { return t.gameObject().m_nPlacement; }
    static void Set(const Transform& t, int32_t index) { t.gameObject().m_nPlacement = index; }
};

namespace TransformPlacement {

namespace {

struct Local {
    const Transform* owner = nullptr;
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    // The world values as last composed or taken.
    Vector3 seenPosition;
    Quaternion seenRotation = Quaternion::identity;
    // Taken from the world values and not composed since: the next pass
    // composes it even where its parent stayed (composing what was taken
    // need not give the same bits back).
    bool fresh = false;
    // Placed relative to its parent outside a pass: what hangs under it
    // follows at the next one.
    bool moved = false;
};

// An object's placement is found by the index it holds, checked against
// the owner kept here: an index left on an object over a reset, or freed and
// given to another, is not its own. Never destroyed: objects may go after
// the process's statics.
struct Placements {
    std::vector<Local> locals;
    std::vector<int32_t> freed;
};

Placements& Table() {
    static auto* table = new Placements();
    return *table;
}

const bool kResetTransformPlacement = RegisterProcessReset(&Reset);

int32_t g_nUnplacedBuilds = 0;

// Moves on whenever the tree's shape changes: an object put under a parent
// or made a root, destroyed, shown or hidden.
uint64_t g_uShape = 0;

// A shown object of the scene pass (see SceneSteps), or a hidden root.
struct Step {
    Transform* t;
    // The step of its parent; -1 for a root.
    int32_t parent;
    // Its hidden children, in SceneSteps::hidden.
    uint32_t hiddenFrom;
    uint32_t hiddenCount;
};

// The scene pass's objects as the last walk of the tree found them: each
// root and the shown objects below the shown ones, parents before children
// in child order, and apart from them the hidden children of shown objects
// (read only when their parent moved). The frame's passes read these while
// the tree's shape and the roots stand as they were, and walk the tree
// again when they do not.
struct SceneSteps {
    uint64_t uShape = 0;
    bool bWalked = false;
    std::vector<const GameObject*> roots;
    std::vector<Step> steps;
    std::vector<Transform*> hidden;
    // Per step, in the pass: whether its placement changed.
    std::vector<uint8_t> changed;
};

SceneSteps& Steps() {
    static auto* steps = new SceneSteps();
    return *steps;
}

Local* Find(const Transform& t) {
    const int32_t index = PlacementSlot::Of(t);
    std::vector<Local>& locals = Table().locals;
    if (index < 0 || static_cast<size_t>(index) >= locals.size()) return nullptr;
    Local& local = locals[static_cast<size_t>(index)];
    return local.owner == &t ? &local : nullptr;
}

Local& Place(const Transform& t) {
    if (Local* local = Find(t)) return *local;
    Placements& table = Table();
    int32_t index = 0;
    if (!table.freed.empty()) {
        index = table.freed.back();
        table.freed.pop_back();
    } else {
        index = static_cast<int32_t>(table.locals.size());
        table.locals.emplace_back();
    }
    PlacementSlot::Set(t, index);
    Local& local = table.locals[static_cast<size_t>(index)];
    local = Local{};
    local.owner = &t;
    return local;
}

void Erase(const Transform& t) {
    Local* local = Find(t);
    if (!local) return;
    local->owner = nullptr;
    Table().freed.push_back(PlacementSlot::Of(t));
    PlacementSlot::Set(t, -1);
}

// Exact: a written value is one whose bits differ at all from what was
// composed (a NaN left standing is not written again, a zero's sign is a
// change). Compared as bytes, every pass meets every shown object.
static_assert(sizeof(Vector3) == 3 * sizeof(float) && sizeof(Quaternion) == 4 * sizeof(float), "no padding");
bool SameBits(const Vector3& a, const Vector3& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameBits(const Quaternion& a, const Quaternion& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

[[gnu::always_inline]] inline bool Written(const Transform& t, const Local& local) {
    return !SameBits(t.position, local.seenPosition) || !SameBits(t.rotation, local.seenRotation);
}

void Take(Local& local, const Transform& t, const Transform& parent) {
    const Quaternion inverse = Quaternion::Inverse(parent.rotation);
    local.position = inverse * (t.position - parent.position);
    local.rotation = inverse * t.rotation;
    local.seenPosition = t.position;
    local.seenRotation = t.rotation;
    local.fresh = true;
    local.moved = false;
}

void Compose(Transform& parent, bool parentChanged);

// A hidden child whose parent moved: it follows when it is shown.
void MarkMoved(const Transform& child) {
    if (Local* found = Find(child)) found->moved = true;
}

// A shown child of `parent`, and whether its placement changed. A child
// whose world values were written since the last pass keeps them and its
// relative placement is taken from them; the others take their parent's
// placement composed with their own relative one. Composing is
// deterministic, so a child already composed against its parent's current
// values is left as it is: only what moved, and what hangs under it, is
// composed again.
[[gnu::always_inline]] inline bool PlaceShownChild(Transform& parent, Transform& child, bool parentChanged) {
    Local* found = Find(child);
    bool changed = true;
    if (!found) {
        Take(Place(child), child, parent);
    } else if (Written(child, *found)) {
        Take(*found, child, parent);
    } else if (parentChanged || found->fresh || found->moved) {
        Local& local = *found;
        changed = local.moved;
        child.position = parent.position + parent.rotation * local.position;
        child.rotation = parent.rotation * local.rotation;
        changed =
            changed || !SameBits(child.position, local.seenPosition) || !SameBits(child.rotation, local.seenRotation);
        local.seenPosition = child.position;
        local.seenRotation = child.rotation;
        local.fresh = false;
        local.moved = false;
    } else {
        changed = false;
    }
    return changed;
}

// One child of `parent` and its branch. A hidden branch is not walked: it is
// marked to be composed when it is next walked, shown again.
void Visit(Transform& parent, Transform& child, bool parentChanged) {
    if (!child.gameObject().activeSelf()) {
        if (parentChanged) MarkMoved(child);
        return;
    }
    const bool changed = PlaceShownChild(parent, child, parentChanged);
    if (child.childCount() != 0) Compose(child, changed);
}

// Every shown object below `parent`, parents before children.
void Compose(Transform& parent, bool parentChanged) {
    const int32_t count = parent.childCount();
    for (int32_t i = 0; i < count; ++i) Visit(parent, parent.GetChild(i), parentChanged);
}

}  // namespace

Vector3 LocalPosition(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return t.position;
    const Local* local = Find(t);
    if (!local || Written(t, *local)) return Quaternion::Inverse(parent->rotation) * (t.position - parent->position);
    return local->position;
}

Quaternion LocalRotation(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return t.rotation;
    const Local* local = Find(t);
    if (!local || Written(t, *local)) return Quaternion::Inverse(parent->rotation) * t.rotation;
    return local->rotation;
}

void SetLocal(Transform& t, Vector3 local, Quaternion localRot) {
    const Transform* parent = t.parent();
    if (!parent) {
        t.position = local;
        t.rotation = localRot;
        return;
    }
    t.position = parent->position + parent->rotation * local;
    t.rotation = parent->rotation * localRot;
    Local& placed = Place(t);
    placed.position = local;
    placed.rotation = localRot;
    placed.seenPosition = t.position;
    placed.seenRotation = t.rotation;
    placed.fresh = false;
    placed.moved = true;
}

void ComposeChildren(Transform& root) { Compose(root, true); }

void Shown(Transform& t) {
    if (Transform* parent = t.parent()) {
        // Below a hidden ancestor it is still hidden in the hierarchy.
        if (!parent->gameObject().activeInHierarchy()) return;
        Visit(*parent, t, false);
    } else {
        Compose(t, true);
    }
}

namespace {

void AddSteps(Transform& parent, int32_t at, SceneSteps& walked) {
    const int32_t count = parent.childCount();
    Step& step = walked.steps[static_cast<std::size_t>(at)];
    step.hiddenFrom = static_cast<uint32_t>(walked.hidden.size());
    for (int32_t i = 0; i < count; ++i)
        if (Transform& child = parent.GetChild(i); !child.gameObject().activeSelf()) walked.hidden.push_back(&child);
    step.hiddenCount = static_cast<uint32_t>(walked.hidden.size()) - step.hiddenFrom;
    for (int32_t i = 0; i < count; ++i) {
        Transform& child = parent.GetChild(i);
        if (!child.gameObject().activeSelf()) continue;
        walked.steps.push_back({&child, at, 0, 0});
        AddSteps(child, static_cast<int32_t>(walked.steps.size()) - 1, walked);
    }
}

// Whether the list stands for the tree and roots as they are.
bool StandsFor(const SceneSteps& walked, const std::vector<std::shared_ptr<GameObject>>& roots) {
    if (!walked.bWalked || walked.uShape != g_uShape || walked.roots.size() != roots.size()) return false;
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (walked.roots[i] != roots[i].get()) return false;
    return true;
}

void Walk(SceneSteps& walked, const std::vector<std::shared_ptr<GameObject>>& roots) {
    walked.roots.clear();
    walked.steps.clear();
    walked.hidden.clear();
    for (const auto& root : roots) {
        walked.roots.push_back(root.get());
        if (!root) continue;
        walked.steps.push_back({&root->transform(), -1, 0, 0});
        if (root->activeSelf()) AddSteps(root->transform(), static_cast<int32_t>(walked.steps.size()) - 1, walked);
    }
    walked.changed.assign(walked.steps.size(), 0);
    walked.uShape = g_uShape;
    walked.bWalked = true;
}

}  // namespace

void ComposeScene() {
    const std::vector<std::shared_ptr<GameObject>>& roots = SceneObjects::Roots();
    SceneSteps& walked = Steps();
    if (!StandsFor(walked, roots)) Walk(walked, roots);
    const std::vector<Step>& steps = walked.steps;
    uint8_t* changed = walked.changed.data();
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const Step& step = steps[i];
        Transform& t = *step.t;
        bool moved = false;
        if (step.parent < 0) {
            // A root keeps only the world values it was last composed from,
            // to tell whether what hangs under it must follow.
            Local& seen = Place(t);
            moved = seen.moved || Written(t, seen);
            seen.seenPosition = t.position;
            seen.seenRotation = t.rotation;
            // A hidden root's branch follows it when it is shown.
            seen.moved = moved && !t.gameObject().activeSelf();
        } else {
            moved = PlaceShownChild(*t.parent(), t, changed[step.parent] != 0);
        }
        changed[i] = moved;
        if (moved)
            for (uint32_t k = 0; k < step.hiddenCount; ++k) MarkMoved(*walked.hidden[step.hiddenFrom + k]);
    }
}

UnplacedBuild::UnplacedBuild() { ++g_nUnplacedBuilds; }
UnplacedBuild::~UnplacedBuild() { --g_nUnplacedBuilds; }

void ActiveChanged(Transform& t, bool shown) {
    ++g_uShape;
    if (shown) Shown(t);
}

void TakeLocal(const Transform& t) {
    ++g_uShape;
    const Transform* parent = t.parent();
    if (!parent) {
        // A new root: what hangs under it is composed at the next pass.
        if (Local* seen = Find(t)) seen->moved = true;
        return;
    }
    if (g_nUnplacedBuilds > 0) return;
    Take(Place(t), t, *parent);
}

void Forget(const Transform& t) {
    ++g_uShape;
    Erase(t);
}

void Reset() {
    ++g_uShape;
    Table().locals.clear();
    Table().freed.clear();
    Steps().bWalked = false;
}

}  // namespace TransformPlacement

}  // namespace tolvane::platform
