#include "platform/TransformPlacement.h"

#include <cstdint>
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

// Exact: a written value is one that differs at all from what was composed.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

bool Written(const Transform& t, const Local& local) {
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

// One child of `parent`. A child whose world values were written since the
// last pass keeps them and its relative placement is taken from them; the
// others take their parent's placement composed with their own relative
// one. Composing is deterministic, so a child already composed against its
// parent's current values is left as it is: only what moved, and what hangs
// under it, is composed again. A hidden branch is not walked: it is marked
// to be composed when it is next walked, shown again.
void Visit(Transform& parent, Transform& child, bool parentChanged) {
    if (!child.gameObject().activeSelf()) {
        if (parentChanged)
            if (Local* found = Find(child)) found->moved = true;
        return;
    }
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

void ComposeScene() {
    // A root keeps only the world values it was last composed from, to tell
    // whether what hangs under it must follow.
    for (const auto& root : SceneObjects::Roots()) {
        if (!root) continue;
        Transform& t = root->transform();
        Local& seen = Place(t);
        const bool changed = seen.moved || Written(t, seen);
        seen.seenPosition = t.position;
        seen.seenRotation = t.rotation;
        // A hidden root's branch follows it when it is shown.
        seen.moved = changed && !root->activeSelf();
        if (root->activeSelf()) Compose(t, changed);
    }
}

UnplacedBuild::UnplacedBuild() { ++g_nUnplacedBuilds; }
UnplacedBuild::~UnplacedBuild() { --g_nUnplacedBuilds; }

void TakeLocal(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) {
        // A new root: what hangs under it is composed at the next pass.
        if (Local* seen = Find(t)) seen->moved = true;
        return;
    }
    if (g_nUnplacedBuilds > 0) return;
    Take(Place(t), t, *parent);
}

void Forget(const Transform& t) { Erase(t); }

void Reset() {
    Table().locals.clear();
    Table().freed.clear();
}

}  // namespace TransformPlacement

}  // namespace tolvane::platform
