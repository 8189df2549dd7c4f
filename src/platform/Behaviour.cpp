#include "platform/Behaviour.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "platform/ComponentWalk.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"
#include "platform/SpareRoom.h"
#include "platform/TransformPlacement.h"
#include "platform/TriggerListener.h"

namespace tolvane::platform {

namespace {

// The behaviours with a call pending, in no order. Due calls run for hidden
// objects too; the frame finds them here rather than by a walk of the whole
// scene, hidden windows included. Never destroyed: behaviours of objects
// that outlive the program's statics leave it on their way out.
std::vector<Behaviour*>& Callers() {
    static auto* calling = new std::vector<Behaviour*>;
    return *calling;
}

void StopCalling(Behaviour* b) {
    auto& calling = Callers();
    const auto at = std::find(calling.begin(), calling.end(), b);
    *at = calling.back();
    calling.pop_back();
}

}  // namespace

Behaviour::Behaviour(const Behaviour& other)
    : Component(other), enabled(other.enabled), m_bStarted(other.m_bStarted), m_invokes(other.m_invokes) {
    if (!m_invokes.empty()) Callers().push_back(this);
}

Behaviour::~Behaviour() {
    if (!m_invokes.empty()) StopCalling(this);
}

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float interval) {
    if (m_invokes.empty()) Callers().push_back(this);
    m_invokes.push_back({std::move(fn), delay, interval});
}

void Behaviour::CancelInvoke() {
    if (!m_invokes.empty()) StopCalling(this);
    m_invokes.clear();
}

namespace {

// A behaviour with a call pending under the root being ticked, and where it
// stands in a depth-first walk of the root in child order: the child slots
// from the root down, then -1 and its place among its object's components,
// so that the places sort in the walk's order.
struct Caller {
    std::vector<int32_t> place;
    Behaviour* b;
};

// The lists of one root's frame, emptied and kept for the next root, so that
// the roots of a crowd that carry behaviours ask the heap for none.
struct RootFrameLists {
    std::vector<Behaviour*> found;
    // The first nCalling; the rest keep their room.
    std::vector<Caller> calling;
    std::size_t nCalling = 0;

    void clear() {
        found.clear();
        nCalling = 0;
    }
};

class HeldRootFrameLists {
public:
    HeldRootFrameLists() : m_lists(TakeSpare<RootFrameLists>()) {}
    ~HeldRootFrameLists() { GiveBackSpare(std::move(m_lists)); }
    HeldRootFrameLists(const HeldRootFrameLists&) = delete;
    HeldRootFrameLists& operator=(const HeldRootFrameLists&) = delete;
    RootFrameLists* operator->() { return &m_lists; }
    RootFrameLists& operator*() { return m_lists; }

private:
    RootFrameLists m_lists;
};

// The behaviours of the shown objects under the root, enabled or not, as
// GetComponentsInChildren finds them, into the list (emptied first).
void CollectShown(GameObject& root, std::vector<Behaviour*>& shown) {
    shown.clear();
    if (!root.activeInHierarchy()) return;
    auto collect = [&shown](Behaviour& b, bool) { shown.push_back(&b); };
    VisitComponentsBelow<Behaviour>(root, false, true, collect);
}

// The enabled ones of them.
void CollectEnabled(GameObject& root, std::vector<Behaviour*>& found) {
    CollectShown(root, found);
    std::erase_if(found, [](const Behaviour* b) { return !b->enabled; });
}

}  // namespace

// The behaviours of the shown objects under a scene root, enabled or not, in
// the walk's order, and the root's FrameWalkChanges when they were walked
// for: a root whose branch stands still is not walked again (its frame walks
// the branch twice, and most frames nothing in it is shown, hidden, added or
// taken away).
struct BehaviourLoop::ShownUnderRoot {
    int32_t nRootId = 0;
    uint32_t uWalkChanges = 0;
    bool bWalked = false;
    std::vector<Behaviour*> shown;

    void CollectEnabled(GameObject& root, std::vector<Behaviour*>& found) {
        if (!bWalked || nRootId != root.GetInstanceID() || uWalkChanges != root.FrameWalkChanges()) {
            CollectShown(root, shown);
            nRootId = root.GetInstanceID();
            uWalkChanges = root.FrameWalkChanges();
            bWalked = true;
        }
        found.clear();
        for (Behaviour* b : shown)
            if (b->enabled) found.push_back(b);
    }
};

namespace {

// By place in the scene's root list.
std::vector<BehaviourLoop::ShownUnderRoot>& ShownUnderRoots() {
    static std::vector<BehaviourLoop::ShownUnderRoot> shown;
    return shown;
}

const bool kResetShownUnderRoots = RegisterProcessReset([] { ShownUnderRoots().clear(); });

// The enabled behaviours of the object itself, not of its children, in the
// order added; none while it is hidden.
std::vector<Behaviour*> OwnEnabled(const GameObject& object) {
    std::vector<Behaviour*> found;
    if (!object.activeInHierarchy()) return found;
    object.ForEachComponentKind([&found](Component& component, const ComponentKind& kind) {
        if (Behaviour* b = ComponentAs<Behaviour>(component, kind); b && b->enabled) found.push_back(b);
    });
    return found;
}

// Whether the behaviour's object is the root or below it.
bool Under(const GameObject& root, const Behaviour& b) {
    if (!b.hasGameObject()) return false;
    for (const Transform* t = &b.gameObject().transform(); t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

// Where a behaviour under the root stands (see Caller).
void PlaceUnder(const GameObject& root, Behaviour& b, std::vector<int32_t>& place) {
    place.clear();
    const GameObject& object = b.gameObject();
    int32_t nth = 0;
    int32_t index = 0;
    object.ForEachComponentKind([&](Component& component, const ComponentKind&) {
        if (&component == &b) index = nth;
        ++nth;
    });
    place.push_back(index);
    place.push_back(-1);
    for (const Transform* t = &object.transform(); &t->gameObject() != &root; t = t->parent())
        place.push_back(t->GetSiblingIndex());
    std::reverse(place.begin(), place.end());
}

// The behaviours under the root with a call pending, in the order of a
// depth-first walk in child order, hidden and disabled ones included.
void CollectCalling(const GameObject& root, RootFrameLists& lists) {
    std::vector<Caller>& calling = lists.calling;
    std::size_t n = 0;
    for (Behaviour* b : Callers()) {
        if (!Under(root, *b)) continue;
        if (n == calling.size()) calling.emplace_back();
        PlaceUnder(root, *b, calling[n].place);
        calling[n++].b = b;
    }
    lists.nCalling = n;
    const auto end = calling.begin() + static_cast<std::ptrdiff_t>(n);
    std::sort(calling.begin(), end, [](const Caller& a, const Caller& b) { return a.place < b.place; });
}

}  // namespace

std::vector<Behaviour*> BehaviourLoop::Collect(GameObject& root) {
    std::vector<Behaviour*> found;
    CollectEnabled(root, found);
    return found;
}

void BehaviourLoop::StartAll(GameObject& root) {
    for (Behaviour* b : Collect(root)) {
        if (b->m_bStarted) continue;
        b->m_bStarted = true;
        b->Start();
    }
}

void BehaviourLoop::Tick(GameObject& root, float dt) { Tick(root, dt, nullptr); }

void BehaviourLoop::Tick(GameObject& root, float dt, ShownUnderRoot* shown) {
    HeldRootFrameLists lists;
    std::vector<Behaviour*>& found = lists->found;
    const auto collectEnabled = [&root, &found, shown] {
        if (shown) shown->CollectEnabled(root, found);
        else CollectEnabled(root, found);
    };
    collectEnabled();
    bool bStarted = false;
    for (Behaviour* b : found) {
        if (b->m_bStarted) continue;
        b->m_bStarted = bStarted = true;
        b->Start();
    }
    // Only a Start can have changed the scene since the walk: without one
    // the update pass meets the same behaviours.
    if (bStarted) collectEnabled();
    for (Behaviour* b : found) b->Update();
    // Invokes keep running for disabled behaviours and hidden objects: a
    // behaviour may hide its own object and show it again later.
    CollectCalling(root, *lists);
    for (std::size_t k = 0; k < lists->nCalling; ++k) {
        Behaviour* b = lists->calling[k].b;
        // An earlier call may have cancelled these calls or destroyed it.
        const auto& pending = Callers();
        if (std::find(pending.begin(), pending.end(), b) == pending.end()) continue;
        // Most frames no call is due: the delays run down in place.
        bool bDue = false;
        for (auto& call : b->m_invokes) {
            call.remaining -= dt;
            bDue = bDue || call.remaining <= 0.0f;
        }
        if (!bDue) continue;
        // Walked over a copy: an invoked call may add or cancel invokes.
        auto invokes = std::move(b->m_invokes);
        b->m_invokes.clear();
        std::vector<std::function<void()>> due;
        std::vector<Behaviour::PendingInvoke> keep;
        for (auto& call : invokes) {
            if (call.remaining > 0.0f) {
                keep.push_back(std::move(call));
                continue;
            }
            due.push_back(call.fn);
            if (call.interval > 0.0f) {
                call.remaining += call.interval;
                keep.push_back(std::move(call));
            }
        }
        if (keep.empty()) StopCalling(b);
        for (auto& call : keep) b->m_invokes.push_back(std::move(call));
        for (auto& fn : due) fn();
    }
    // The late pass meets the behaviours shown and enabled after the updates
    // and the calls.
    collectEnabled();
    for (Behaviour* b : found) b->LateUpdate();
}

void BehaviourLoop::Tick(float dt) {
    // A behaviour may add or remove roots.
    const HeldRoots held;
    // The behaviours meet children placed where what moved their parents
    // before them left them, and the frame ends with what they moved
    // followed.
    TransformPlacement::ComposeScene();
    const std::vector<std::shared_ptr<GameObject>>& roots = held.roots();
    std::vector<ShownUnderRoot>& shown = ShownUnderRoots();
    if (shown.size() < roots.size()) shown.resize(roots.size());
    for (std::size_t i = 0; i < roots.size(); ++i) Tick(*roots[i], dt, &shown[i]);
    TransformPlacement::ComposeScene();
}

void BehaviourLoop::TriggerEnter(GameObject& object, GameObject& other) {
    if (!object.activeInHierarchy()) return;
    for (Behaviour* b : OwnEnabled(object)) b->OnTriggerEnter(other);
    std::vector<TriggerListener*> listeners;
    object.ForEachComponent<TriggerListener>([&](TriggerListener& l) { listeners.push_back(&l); });
    for (TriggerListener* l : listeners) l->OnTriggerEnter(other);
}

void BehaviourLoop::TriggerExit(GameObject& object, GameObject& other) {
    if (!object.activeInHierarchy()) return;
    for (Behaviour* b : OwnEnabled(object)) b->OnTriggerExit(other);
    std::vector<TriggerListener*> listeners;
    object.ForEachComponent<TriggerListener>([&](TriggerListener& l) { listeners.push_back(&l); });
    for (TriggerListener* l : listeners) l->OnTriggerExit(other);
}

void BehaviourLoop::PostRender(GameObject& object) {
    for (Behaviour* b : OwnEnabled(object)) b->OnPostRender();
}

bool BehaviourLoop::SendMessage(GameObject& object, std::string_view name, bool value) {
    bool handled = false;
    for (const auto& b : object.GetComponentsInChildren<Behaviour>(true))
        if (&b->gameObject() == &object && b->ReceiveMessage(name, value)) handled = true;
    return handled;
}

void BehaviourLoop::Destroy(const std::shared_ptr<GameObject>& object) {
    if (!object) return;
    for (Behaviour* b : object->GetComponentsInChildren<Behaviour>(true)) b->OnDestroy();
    SceneObjects::Remove(object.get());
    GameObject::Destroy(object);
}

}  // namespace tolvane::platform
