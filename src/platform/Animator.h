#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/AnimationEvents.h"
#include "platform/GameObject.h"

namespace tolvane::platform {

// The animation system's hash of a state path ("Base Layer.stand"): 32-bit
// FNV-1a over the UTF-8 bytes, read as a signed int. Every controller state is
// named with this same function, so a hash found here finds the state there.
int32_t StringToHash(std::string_view name);

enum class AnimatorCullingMode : int32_t {
    AlwaysAnimate = 0,
    CullUpdateTransforms = 1,  // no transform updates while the object is not seen
    CullCompletely = 2,
};

// Parameter kinds, numbered as the animation system numbers them.
enum class AnimatorControllerParameterType : int32_t { Float = 1, Int = 3, Bool = 4, Trigger = 9 };

struct AnimatorControllerParameter {
    std::string name;
    AnimatorControllerParameterType type = AnimatorControllerParameterType::Float;
    // Written by an animation curve every frame: the game must not set it.
    bool curveDriven = false;
};

// A clip a state plays and its length in seconds.
struct AnimatorClipInfo {
    std::string clipName;
    float length = 0.0f;
    float weight = 1.0f;
};

// One state of a controller layer, by its full path ("Base Layer.stand").
struct AnimatorControllerState {
    std::string fullPath;
    int32_t layer = 0;
    std::vector<AnimatorClipInfo> clips;
    // Length of one play at speed 1.
    float length = 1.0f;
    // The clip's loop flag: a looping clip comes round again at its end and
    // raises its events on every turn; any other stands at its end.
    bool loop = false;
    // The clip's timed events (seconds into the clip, in time order).
    std::vector<AnimationEvent> events{};
};

// An animator controller asset: its name, parameters, layer count and states.
struct RuntimeAnimatorController {
    std::string name;
    std::vector<AnimatorControllerParameter> parameters;
    int32_t layerCount = 1;
    std::vector<AnimatorControllerState> states;

    // The state whose full path or own name has that hash, on that layer
    // (any layer for -1).
    const AnimatorControllerState* FindState(int32_t nameHash, int32_t layer) const;
    const AnimatorControllerParameter* FindParameter(int32_t hash) const;
};

// What the animator reports of the state a layer is in (or moving to).
struct AnimatorStateInfo {
    int32_t fullPathHash = 0;
    int32_t shortNameHash = 0;
    float normalizedTime = 0.0f;
    float length = 0.0f;
    // The state is the one named: by full path or by its name after the last
    // ".", as the animation system compares them.
    bool IsName(std::string_view name) const {
        const int32_t hash = StringToHash(name);
        return hash == fullPathHash || hash == shortNameHash;
    }
};

struct AnimatorTransitionInfo {
    int32_t nameHash = 0;
    float normalizedTime = 0.0f;
};

// The animator component of an object: a controller, the parameter values by
// hash and, per layer, the current state, the state a transition is heading
// to and the normalised play time. The frame's animator pass (AnimatorLoop)
// plays it on; transitions are begun and finished by their callers (the
// controllers here carry no transition table of their own).
class Animator : public CloneableComponent<Animator> {
public:
    // Animators are played by the animation pass of the frame, beside the
    // legacy animations.
    static constexpr FrameWalk kFrameWalk = FrameWalk::Animations;
    uint8_t FrameWalks() const final { return FrameWalkBit(kFrameWalk); }

    static constexpr float kDefaultTime = -std::numeric_limits<float>::infinity();

    AnimatorCullingMode cullingMode = AnimatorCullingMode::AlwaysAnimate;
    bool enabled = true;
    float speed = 1.0f;
    std::shared_ptr<RuntimeAnimatorController> runtimeAnimatorController;

    // ---- Parameters (by name hash) ----------------------------------------
    void SetFloat(int32_t hash, float value) { Param(hash).f = value; }
    void SetInteger(int32_t hash, int32_t value) { Param(hash).i = value; }
    void SetBool(int32_t hash, bool value) { Param(hash).b = value; }
    void SetTrigger(int32_t hash) { Param(hash).b = true; }
    void ResetTrigger(int32_t hash) { Param(hash).b = false; }
    float GetFloat(int32_t hash) const;
    int32_t GetInteger(int32_t hash) const;
    bool GetBool(int32_t hash) const;
    // Whether the parameter was ever written.
    bool HasValue(int32_t hash) const;
    bool IsParameterControlledByCurve(int32_t hash) const;

    // ---- Layers and states ------------------------------------------------
    int32_t layerCount() const { return runtimeAnimatorController ? runtimeAnimatorController->layerCount : 0; }
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int32_t layer) const;
    AnimatorStateInfo GetNextAnimatorStateInfo(int32_t layer) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int32_t layer) const;
    bool IsInTransition(int32_t layer) const;
    // The clips of the layer's current state.
    std::vector<AnimatorClipInfo> GetCurrentAnimatorClipInfo(int32_t layer) const;

    // Jumps to the state at once, ending any transition of that layer. A
    // layer of -1 means the state's own layer; a time of kDefaultTime keeps
    // the state's time when it is already current, else starts it at 0.
    void Play(int32_t stateHash, int32_t layer = -1, float normalizedTime = kDefaultTime);
    void Play(std::string_view stateName, int32_t layer = -1, float normalizedTime = kDefaultTime) {
        Play(StringToHash(stateName), layer, normalizedTime);
    }
    struct PlayCall {
        int32_t stateHash;
        int32_t layer;
        float normalizedTime;
    };
    // Every Play, in order.
    const std::vector<PlayCall>& plays() const { return m_plays; }

    // ---- Driving (what the animation system does on its own) ---------------
    void BeginTransition(int32_t layer, std::string_view toState);
    void FinishTransition(int32_t layer);
    // One frame of the animator, dt seconds of game time: the current state
    // of every layer plays on by dt × speed. Normalised time counts on past
    // 1 (its whole part is the turns played), a looping clip coming round
    // and any other standing at its end; the events of the clip that the
    // step passed (a looping clip's once per turn, one at a clip's very end
    // too) then go, in time order, to the object's components that take
    // animation events. Nothing plays while disabled or without controller.
    void Update(float dt);

private:
    struct ParamValue {
        float f = 0.0f;
        int32_t i = 0;
        bool b = false;
    };
    struct LayerState {
        int32_t current = 0;  // full path hash; 0 before any state
        float normalizedTime = 0.0f;
        int32_t next = 0;  // 0 when not in transition
        float transitionTime = 0.0f;
    };
    ParamValue& Param(int32_t hash);
    LayerState* Layer(int32_t layer);
    const LayerState* Layer(int32_t layer) const;
    AnimatorStateInfo InfoOf(int32_t hash, int32_t layer, float normalizedTime) const;

    std::vector<std::pair<int32_t, ParamValue>> m_params;
    std::vector<LayerState> m_layers;
    std::vector<PlayCall> m_plays;
};

// The engine's animator pass of a frame: every enabled animator on an
// active object of the scene plays on by dt (Animator::Update). The
// animators are gathered before any plays: an event may show, hide, add or
// remove objects, and an animator whose object went out of the scene or
// out of sight meanwhile waits for the next frame.
struct AnimatorLoop {
    static void Tick(float dt);
};

extern template class CloneableComponent<Animator>;

}  // namespace tolvane::platform
