#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

class Camera;

// A component with the engine's per-object events. Scenes place these and
// BehaviourLoop calls them: Start once before the object's first update,
// Update every frame, LateUpdate after every Update of the frame, trigger
// entry and exit with the other object, and OnPostRender after the camera on
// the same object has drawn. Disabled behaviours and objects that are not
// active in the hierarchy get no frame events.
class Behaviour : public Component {
public:
    static constexpr FrameWalk kFrameWalk = FrameWalk::Behaviours;
    uint8_t FrameWalks() const final { return FrameWalkBit(kFrameWalk); }

    Behaviour() = default;
    // A copy carries the calls pending on the original.
    Behaviour(const Behaviour& other);
    Behaviour& operator=(const Behaviour&) = delete;
    ~Behaviour() override;

    bool enabled = true;

    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    // `other` is the entering object: its tag, name and bodies are the
    // collider's as the engine reports them.
    virtual void OnTriggerEnter(GameObject& other) { (void)other; }
    virtual void OnTriggerExit(GameObject& other) { (void)other; }
    virtual void OnPostRender() {}
    virtual void OnDestroy() {}
    // The named operation with one bool argument, as sent by SendMessage;
    // false when this behaviour has no operation of that name.
    virtual bool ReceiveMessage(std::string_view name, bool value) {
        (void)name;
        (void)value;
        return false;
    }

    // A call after `delay` seconds of frame time (scaled), then every
    // `interval` seconds when interval > 0. Calls go on while the behaviour
    // is disabled or its object hidden, and stop with the behaviour.
    void Invoke(std::function<void()> fn, float delay) { InvokeRepeating(std::move(fn), delay, 0.0f); }
    void InvokeRepeating(std::function<void()> fn, float delay, float interval);
    void CancelInvoke();
    int32_t PendingInvokes() const { return static_cast<int32_t>(m_invokes.size()); }

    bool started() const { return m_bStarted; }

private:
    friend class BehaviourLoop;
    struct PendingInvoke {
        std::function<void()> fn;
        float remaining = 0.0f;
        float interval = 0.0f;
    };
    bool m_bStarted = false;
    std::vector<PendingInvoke> m_invokes;
};

// The engine's frame over the scene's behaviours: every root of SceneObjects
// and the objects a test passes in. Order within a frame: Start of the
// behaviours not yet started, Update, the due invokes, then LateUpdate, each
// pass over the objects depth first in child order. Due invokes run for
// every behaviour, hidden or disabled ones too.
class BehaviourLoop {
public:
    // One frame of dt seconds for the scene's roots.
    static void Tick(float dt);
    // One frame for the hierarchy under `root` only.
    static void Tick(GameObject& root, float dt);

    // Starts the behaviours under root that have not started (what the
    // engine does when a scene is loaded), without a frame.
    static void StartAll(GameObject& root);

    // The physics step saw `other` enter or leave the trigger on `object`:
    // every enabled behaviour of an active `object` hears it.
    static void TriggerEnter(GameObject& object, GameObject& other);
    static void TriggerExit(GameObject& object, GameObject& other);

    // The camera on `object` has drawn: its behaviours' OnPostRender.
    static void PostRender(GameObject& object);

    // Calls the named operation on every behaviour of the object (active or
    // not); true when at least one has it.
    static bool SendMessage(GameObject& object, std::string_view name, bool value);

    // Destroys the object: OnDestroy of every behaviour beneath it, then the
    // object leaves the tree.
    static void Destroy(const std::shared_ptr<GameObject>& object);

    // What the frame keeps of a scene root's behaviours between frames.
    struct ShownUnderRoot;

private:
    static std::vector<Behaviour*> Collect(GameObject& root);
    static void Tick(GameObject& root, float dt, ShownUnderRoot* shown);
};

}  // namespace tolvane::platform
