#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/CompactList.h"
#include "platform/GameObject.h"
#include "platform/SeldomBlock.h"
#include "platform/TextIndex.h"

namespace tolvane::platform {

class AnimationClipEvents;
struct AnimationEvent;
struct AnimationLoop;

// How a clip goes on after its end.
enum class WrapMode : int32_t { Default = 0, Once = 1, Loop = 2, PingPong = 4, ClampForever = 8 };

// Which states a cross-fade stops.
enum class PlayMode : int32_t { StopSameLayer = 0, StopAll = 4 };

// An animation clip, identified by its name.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
};

// One clip of the legacy animation component as it plays. What the frame's
// pass reads of a playing state comes first.
class AnimationState {
public:
    float time = 0.0f;
    float speed = 1.0f;
    float length = 0.0f;
    WrapMode wrapMode = WrapMode::Default;
    bool enabled = false;  // playing
    float weight = 0.0f;
    int32_t layer = 0;

private:
    friend struct AnimationLoop;
    // The events of its clip as the animation pass last found them (null
    // for none); read only while its animation's findings hold.
    const std::vector<AnimationEvent>* m_events = nullptr;

public:
    std::string name;
    // Bones this state is limited to (empty: the whole body). One pointer
    // while empty, as most states' are: a model holds many clips.
    CompactList<const Transform*> mixingTransforms;

    float normalizedTime() const { return length > 0.0f ? time / length : 0.0f; }
    void setNormalizedTime(float value) { time = value * length; }
    void AddMixingTransform(const Transform& bone) { mixingTransforms.push_back(&bone); }
};

// The legacy animation component: named clip states played by cross-fades.
// Update advances the playing states; a state that does not loop stops at
// its end. A state starts playing only through CrossFade: the component
// keeps which states play, so that a frame over a crowd reads the states
// that play and not every clip of every model.
class Animation : public CloneableComponent<Animation> {
public:
    static constexpr FrameWalk kFrameWalk = FrameWalk::Animations;
    uint8_t FrameWalks() const final { return FrameWalkBit(kFrameWalk); }

    bool enabled = true;
    // The default clip starts by itself when the object appears.
    bool playAutomatically = true;

private:
    friend struct AnimationLoop;
    friend class AnimationClipEvents;

    // Whether the animation pass found the object's clip events component
    // (bFound) and each state's events in it (bFilled): a copy of the
    // component finds them again on its own object. Beside the two switches
    // above, in their padding, with the playing places below.
    struct FoundMarks {
        FoundMarks() = default;
        FoundMarks(const FoundMarks&) {}
        FoundMarks& operator=(const FoundMarks&) {
            bFound = bFilled = false;
            return *this;
        }
        bool bFound : 1 = false;
        bool bFilled : 1 = false;
    };
    FoundMarks m_marks;

    // How many states play (none, one or several) and, while that is one,
    // its place in m_states. A model plays one clip at a time unless it
    // plays on several layers, so for most models the frame's pass reads no
    // block for its playing list; a longer list stands whole in the seldom
    // block, which then holds the count.
    static constexpr uint8_t kSeveralPlaying = 2;
    uint8_t m_nPlaying = 0;
    uint32_t m_uFirstPlaying = 0;

public:
    // Adds a state of that name unless one exists. The states stand side by
    // side: a state's address holds until the next AddClip.
    void AddClip(std::string_view clipName, float clipLength);
    // Room for `more` states beyond those held, about to be added: a reader
    // that knows how many clips follow sizes the list once.
    void ReserveClips(std::size_t more);
    // Forgets every clip.
    void RemoveClips();
    int32_t GetClipCount() const { return static_cast<int32_t>(m_states.size()); }
    AnimationState* GetState(std::string_view stateName);
    const AnimationState* GetState(std::string_view stateName) const;
    // The states in the order they were added.
    std::span<const AnimationState> states() const { return {m_states.begin(), m_states.size()}; }

    // Starts the state (from its current time) and stops the others of its
    // layer, or all others. False when there is no such state.
    bool CrossFade(std::string_view stateName, float fadeLength, PlayMode mode = PlayMode::StopSameLayer);
    struct CrossFadeCall {
        std::string state;
        float fadeLength;
        PlayMode mode;
    };
    const std::vector<CrossFadeCall>& crossFades() const;

    // The default clip (what the UI skins swap), or null.
    const std::shared_ptr<AnimationClip>& clip() const;
    void setClip(std::shared_ptr<AnimationClip> value) { m_seldom.Get().clip = std::move(value); }

    void Stop();
    bool IsPlaying(std::string_view stateName) const;
    bool isPlaying() const;
    void Update(float dt);

private:
    // What the animation pass found of the object's clip events: the clip
    // events component (while the object's component counter stays at
    // uComponentChanges) and each state's events in it (until the clips
    // change, and while the events component's own counter stays at
    // uEventChanges); see m_marks.
    struct FoundEvents {
        uint32_t uComponentChanges = 0;
        uint32_t uEventChanges = 0;
        const AnimationClipEvents* clips = nullptr;
    };

    // The places in m_states of the states that play, in order.
    std::span<const uint32_t> Playing() const;
    std::span<uint32_t> Playing();
    // Adds a place at the end of the playing list.
    void AddPlaying(uint32_t uPlace);
    // Keeps the first `count` places of the playing list.
    void KeepPlaying(std::size_t count);

    // Read by the frame's pass for every model, side by side (with the
    // switches and playing places above).
    FoundEvents m_found;
    CompactList<AnimationState> m_states;

    // What the frame never reads (but a playing list of several states), in
    // a block made when the first clip is added, the first cross-fade made or
    // the default clip set: a model holds many animations that never get any.
    struct Seldom {
        // The place of each state in m_states by its name, hashed under the
        // process's secret key (so that no set of clip names a file holds
        // makes adding or finding one cost more than a few probes): four
        // bytes a slot, the names read from the states themselves.
        TextIndex stateIndex;
        std::vector<CrossFadeCall> crossFades;
        std::shared_ptr<AnimationClip> clip;
        // The playing list while more than one state plays.
        std::vector<uint32_t> playing;
    };
    SeldomBlock<Seldom> m_seldom;
};

extern template class CloneableComponent<Animation>;

}  // namespace tolvane::platform
