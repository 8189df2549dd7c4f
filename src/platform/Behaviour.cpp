#include "platform/Behaviour.h"

#include <utility>

#include "platform/ComponentWalk.h"
#include "platform/SceneObjects.h"
#include "platform/SpareRoom.h"
#include "platform/TransformPlacement.h"
#include "platform/TriggerListener.h"

namespace tolvane::platform {

void Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float interval) {
    m_invokes.push_back({std::move(fn), delay, interval});
}

namespace {

struct Walked {
    Behaviour* b;
    bool shown;
};

// The lists of one root's frame, emptied and kept for the next root, so that
// the roots of a crowd that carry behaviours ask the heap for none.
struct RootFrameLists {
    std::vector<Behaviour*> found;
    std::vector<Walked> walked;
    std::vector<Behaviour*> late;

    void clear() {
        found.clear();
        walked.clear();
        late.clear();
    }
};

class HeldRootFrameLists {
public:
    HeldRootFrameLists() : m_lists(TakeSpare<RootFrameLists>()) {}
    ~HeldRootFrameLists() { GiveBackSpare(std::move(m_lists)); }
    HeldRootFrameLists(const HeldRootFrameLists&) = delete;
    HeldRootFrameLists& operator=(const HeldRootFrameLists&) = delete;
    RootFrameLists* operator->() { return &m_lists; }

private:
    RootFrameLists m_lists;
};

// The enabled behaviours under the root, as GetComponentsInChildren finds
// the shown ones, into the list (emptied first).
void CollectEnabled(GameObject& root, std::vector<Behaviour*>& found) {
    found.clear();
    if (!root.activeInHierarchy()) return;
    auto collect = [&found](Behaviour& b, bool) {
        if (b.enabled) found.push_back(&b);
    };
    VisitComponentsBelow<Behaviour>(root, false, true, collect);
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

void BehaviourLoop::Tick(GameObject& root, float dt) {
    HeldRootFrameLists lists;
    std::vector<Behaviour*>& found = lists->found;
    CollectEnabled(root, found);
    bool bStarted = false;
    for (Behaviour* b : found) {
        if (b->m_bStarted) continue;
        b->m_bStarted = bStarted = true;
        b->Start();
    }
    // Only a Start can have changed the scene since the walk: without one
    // the update pass meets the same behaviours.
    if (bStarted) CollectEnabled(root, found);
    for (Behaviour* b : found) b->Update();
    // Invokes keep running for disabled behaviours and hidden objects: a
    // behaviour may hide its own object and show it again later. The same
    // walk tells which behaviours are shown, which is what the late pass
    // meets unless an invoked call ran and may have changed the scene.
    std::vector<Walked>& walked = lists->walked;
    auto note = [&walked](Behaviour& b, bool shown) { walked.push_back({&b, shown}); };
    VisitComponentsBelow<Behaviour>(root, true, root.activeInHierarchy(), note);
    bool bCalled = false;
    for (const Walked& entry : walked) {
        Behaviour* b = entry.b;
        if (b->m_invokes.empty()) continue;
        // Walked over a copy: an invoked call may add or cancel invokes.
        auto invokes = std::move(b->m_invokes);
        b->m_invokes.clear();
        std::vector<std::function<void()>> due;
        std::vector<Behaviour::PendingInvoke> keep;
        for (auto& call : invokes) {
            call.remaining -= dt;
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
        for (auto& call : keep) b->m_invokes.push_back(std::move(call));
        bCalled = bCalled || !due.empty();
        for (auto& fn : due) fn();
    }
    if (bCalled) {
        CollectEnabled(root, found);
        for (Behaviour* b : found) b->LateUpdate();
        return;
    }
    std::vector<Behaviour*>& late = lists->late;
    for (const Walked& entry : walked)
        if (entry.shown && entry.b->enabled) late.push_back(entry.b);
    for (Behaviour* b : late) b->LateUpdate();
}

void BehaviourLoop::Tick(float dt) {
    // A behaviour may add or remove roots.
    const HeldRoots held;
    // The behaviours meet children placed where what moved their parents
    // before them left them, and the frame ends with what they moved
    // followed.
    TransformPlacement::ComposeScene();
    for (const auto& root : held.roots()) Tick(*root, dt);
    TransformPlacement::ComposeScene();
}

void BehaviourLoop::TriggerEnter(GameObject& object, GameObject& other) {
    if (!object.activeInHierarchy()) return;
    std::vector<Behaviour*> found;
    for (const auto& b : object.GetComponentsInChildren<Behaviour>(false))
        if (&b->gameObject() == &object && b->enabled) found.push_back(b);
    for (Behaviour* b : found) b->OnTriggerEnter(other);
    std::vector<TriggerListener*> listeners;
    object.ForEachComponent<TriggerListener>([&](TriggerListener& l) { listeners.push_back(&l); });
    for (TriggerListener* l : listeners) l->OnTriggerEnter(other);
}

void BehaviourLoop::TriggerExit(GameObject& object, GameObject& other) {
    if (!object.activeInHierarchy()) return;
    std::vector<Behaviour*> found;
    for (const auto& b : object.GetComponentsInChildren<Behaviour>(false))
        if (&b->gameObject() == &object && b->enabled) found.push_back(b);
    for (Behaviour* b : found) b->OnTriggerExit(other);
    std::vector<TriggerListener*> listeners;
    object.ForEachComponent<TriggerListener>([&](TriggerListener& l) { listeners.push_back(&l); });
    for (TriggerListener* l : listeners) l->OnTriggerExit(other);
}

void BehaviourLoop::PostRender(GameObject& object) {
    std::vector<Behaviour*> found;
    for (const auto& b : object.GetComponentsInChildren<Behaviour>(false))
        if (&b->gameObject() == &object && b->enabled) found.push_back(b);
    for (Behaviour* b : found) b->OnPostRender();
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
