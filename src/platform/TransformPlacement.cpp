#include "platform/TransformPlacement.h"

#include <cstdint>
#include <unordered_map>

#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"

namespace tolvane::platform::TransformPlacement {

namespace {

struct Local {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    // The world values as last composed or taken.
    Vector3 seenPosition;
    Quaternion seenRotation = Quaternion::identity;
};

// Only children have an entry; looked up, never walked.
// Never destroyed: objects may go after the process's statics.
std::unordered_map<const Transform*, Local>& Table() {
    static auto* table = new std::unordered_map<const Transform*, Local>();
    return *table;
}

const bool kReset = RegisterProcessReset(&Reset);

int32_t g_nUnplacedBuilds = 0;

// Exact: a written value is one that differs at all from what was composed.
bool SameBits(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
bool SameBits(Quaternion a, Quaternion b) { return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w; }

bool Written(const Transform& t, const Local& local) {
    return !SameBits(t.position, local.seenPosition) || !SameBits(t.rotation, local.seenRotation);
}

Local Taken(const Transform& t, const Transform& parent) {
    const Quaternion inverse = Quaternion::Inverse(parent.rotation);
    return {inverse * (t.position - parent.position), inverse * t.rotation, t.position, t.rotation};
}

}  // namespace

Vector3 LocalPosition(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return t.position;
    const auto it = Table().find(&t);
    if (it == Table().end() || Written(t, it->second)) return Taken(t, *parent).position;
    return it->second.position;
}

Quaternion LocalRotation(const Transform& t) {
    const Transform* parent = t.parent();
    if (!parent) return t.rotation;
    const auto it = Table().find(&t);
    if (it == Table().end() || Written(t, it->second)) return Taken(t, *parent).rotation;
    return it->second.rotation;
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
    Table()[&t] = {local, localRot, t.position, t.rotation};
}

void ComposeChildren(Transform& root) {
    const int32_t count = root.childCount();
    for (int32_t i = 0; i < count; ++i) {
        Transform& child = root.GetChild(i);
        auto [it, added] = Table().try_emplace(&child);
        Local& local = it->second;
        if (added || Written(child, local)) {
            local = Taken(child, root);
        } else {
            child.position = root.position + root.rotation * local.position;
            child.rotation = root.rotation * local.rotation;
            local.seenPosition = child.position;
            local.seenRotation = child.rotation;
        }
        if (child.childCount() != 0) ComposeChildren(child);
    }
}

void ComposeScene() {
    for (const auto& root : SceneObjects::Roots())
        if (root) ComposeChildren(root->transform());
}

UnplacedBuild::UnplacedBuild() { ++g_nUnplacedBuilds; }
UnplacedBuild::~UnplacedBuild() { --g_nUnplacedBuilds; }

void TakeLocal(const Transform& t) {
    if (g_nUnplacedBuilds > 0) return;
    if (const Transform* parent = t.parent()) Table()[&t] = Taken(t, *parent);
    else Table().erase(&t);
}

void Forget(const Transform& t) { Table().erase(&t); }

void Reset() { Table().clear(); }

}  // namespace tolvane::platform::TransformPlacement
