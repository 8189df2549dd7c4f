#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Behaviour.h"
#include "platform/GameObject.h"

namespace tolvane::platform {

class PlayableDirector;

// The timeline sequencer: a timeline of tracks, each track a list of clips
// with start and end times; a director component plays it frame by frame.
// Every frame the director evaluates each track: a clip whose span holds the
// time is active with weight 1 (others 0); a clip that becomes active hears
// OnBehaviourPlay, one that stops being active (or every active one when the
// sequence stops or pauses) OnBehaviourPause; then the track's mixer is
// called with every input's weight and behaviour and the track's bound
// object.

struct FrameData {
    float deltaTime = 0.0f;
    double time = 0.0;
};

// The behaviour of one clip at play time.
class PlayableBehaviour {
public:
    virtual ~PlayableBehaviour() = default;
    virtual void OnBehaviourPlay(PlayableDirector& director, const FrameData& info) { (void)director, (void)info; }
    virtual void OnBehaviourPause(PlayableDirector& director, const FrameData& info) { (void)director, (void)info; }
    virtual void ProcessFrame(PlayableDirector& director, const FrameData& info) { (void)director, (void)info; }
};

struct MixerInput {
    float weight = 0.0f;
    PlayableBehaviour* behaviour = nullptr;
};

// A track's per-frame mixer. The bound object is the one the director holds
// for the track (none when unbound).
class MixerBehaviour {
public:
    virtual ~MixerBehaviour() = default;
    virtual void OnBehaviourPlay(PlayableDirector& director) { (void)director; }
    virtual void ProcessFrame(PlayableDirector& director, const FrameData& info, const std::vector<MixerInput>& inputs,
                              GameObject* bound) {
        (void)director, (void)info, (void)inputs, (void)bound;
    }
};

// A clip's asset: makes the clip's behaviour when the sequence starts; the
// owner is the director's object, against which scene references resolve.
class ClipAsset {
public:
    virtual ~ClipAsset() = default;
    virtual std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) = 0;
};

// The control clip: switches the object in its source slot (a reference the
// director holds by slot name) on while the clip is active, off after.
class ControlPlayableAsset : public ClipAsset {
public:
    std::string sourceGameObject;
    std::shared_ptr<PlayableBehaviour> CreatePlayable(PlayableDirector& director, GameObject& owner) override;
};

struct TimelineClip {
    double start = 0.0;
    double end = 0.0;
    std::string displayName;
    std::shared_ptr<ClipAsset> asset;
};

// A track of a type the director's bindings name ("CinemachineTrack",
// "AnimationTrack", "NavMeshAgentControlTrack", "AudioTrack",
// "ControlTrack", or a program's own track's class name).
class TrackAsset {
public:
    virtual ~TrackAsset() = default;
    virtual std::string TypeName() const { return m_strTypeName; }
    // The mixer of the track, given the number of its clip inputs; none by
    // default, which mixes nothing.
    virtual std::unique_ptr<MixerBehaviour> CreateTrackMixer(int32_t nInputCount) {
        (void)nInputCount;
        return nullptr;
    }

    std::string name;
    std::vector<TimelineClip> clips;
    // The object of the cut that the track is authored to drive, by name
    // below the director's object; empty for none.
    std::string authoredBinding;
    std::string m_strTypeName;
};

class TimelineAsset {
public:
    std::vector<std::shared_ptr<TrackAsset>> tracks;
    // The end of the last clip.
    double duration() const;
};

// One output binding of the sequence: the track and its type name.
struct PlayableBinding {
    TrackAsset* sourceObject = nullptr;
    std::string streamName;
    std::string typeName;
};

enum class PlayState : int32_t { Paused = 0, Playing = 1 };

// Stands in for the engine's virtual-camera brain on the main camera: a
// record of the camera track bound to it.
class CinemachineBrain final : public CloneableComponent<CinemachineBrain> {
public:
    bool enabled = true;
};

class PlayableDirector final : public Behaviour {
public:
    std::unique_ptr<Component> Clone() const override;

    std::shared_ptr<TimelineAsset> playableAsset;
    bool playOnAwake = true;
    double time = 0.0;
    PlayState state() const { return m_state; }
    bool IsPlaying() const { return m_state == PlayState::Playing; }
    double duration() const { return playableAsset ? playableAsset->duration() : 0.0; }

    void Play();
    // The sequence goes back to its start; the stopped event fires.
    void Stop();
    void Pause();
    void Resume();
    void Update() override;
    // One frame of the sequence: time moves on by dt, then the tracks are
    // evaluated; the sequence stops after its end.
    void Step(float dt);

    std::vector<PlayableBinding> outputs() const;
    void SetGenericBinding(const TrackAsset* track, const std::shared_ptr<GameObject>& object);
    // The bound object of the track: set by SetGenericBinding, else the
    // authored one of the cut; none when neither is there.
    GameObject* GetGenericBinding(const TrackAsset* track) const;
    void SetReferenceValue(const std::string& slot, const std::shared_ptr<GameObject>& object);
    GameObject* GetReferenceValue(const std::string& slot) const;

    std::vector<std::function<void(PlayableDirector&)>> played;
    std::vector<std::function<void(PlayableDirector&)>> stopped;

private:
    struct LiveClip {
        std::shared_ptr<PlayableBehaviour> behaviour;
        bool bActive = false;
    };
    struct LiveTrack {
        TrackAsset* track = nullptr;
        std::shared_ptr<MixerBehaviour> mixer;
        std::vector<LiveClip> clips;
    };
    struct Binding {
        const TrackAsset* track = nullptr;
        std::weak_ptr<GameObject> object;
    };
    struct Reference {
        std::string slot;
        std::weak_ptr<GameObject> object;
    };
    void BuildGraph();
    void Evaluate(float dt);
    void PauseActive(float dt);
    void Raise(const std::vector<std::function<void(PlayableDirector&)>>& events);

    PlayState m_state = PlayState::Paused;
    bool m_bGraph = false;
    std::vector<LiveTrack> m_tracks;
    std::vector<Binding> m_bindings;
    std::vector<Reference> m_references;
};

extern template class CloneableComponent<CinemachineBrain>;

}  // namespace tolvane::platform
