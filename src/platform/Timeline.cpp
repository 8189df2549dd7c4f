/*
 * Plays a timeline by turning its asset into a live graph and evaluating that graph frame by
 * frame. Play builds the graph of behaviours and mixers, Step moves the time on and calls
 * Evaluate, and Stop drops the graph and rewinds. Pause keeps the graph, so Resume or Play carries
 * on from there. Behaviours may call back into the director, so Evaluate and Step check its state
 * again after calling them.
 */
#include "platform/Timeline.h"

#include <algorithm>
#include <utility>

#include "platform/Time.h"

namespace tolvane::platform {

namespace {

// Looks its slot up at every switch, so a reference set while the sequence runs takes effect; an
// unset slot or an object that is gone is skipped.
class ControlPlayable final : public PlayableBehaviour {
public:
    explicit ControlPlayable(std::string slot) : m_slot(std::move(slot)) {}
    void OnBehaviourPlay(PlayableDirector& director, const FrameData&) override { Switch(director, true); }
    void OnBehaviourPause(PlayableDirector& director, const FrameData&) override { Switch(director, false); }

private:
    void Switch(PlayableDirector& director, bool bOn) const {
        if (GameObject* object = director.GetReferenceValue(m_slot)) object->SetActive(bOn);
    }
    std::string m_slot;
};

}  // namespace

std::shared_ptr<PlayableBehaviour> ControlPlayableAsset::CreatePlayable(PlayableDirector& director, GameObject& owner) {
    (void)director, (void)owner;
    return std::make_shared<ControlPlayable>(sourceGameObject);
}

double TimelineAsset::duration() const {
    double end = 0.0;
    for (const auto& track : tracks)
        if (track)
            for (const TimelineClip& clip : track->clips) end = std::max(end, clip.end);
    return end;
}

std::unique_ptr<Component> PlayableDirector::Clone() const {
    // A copy plays the same timeline from the start, bound afresh.
    auto copy = std::make_unique<PlayableDirector>();
    // Bindings, references, time and the played and stopped handlers are left out; the timeline
    // asset is shared, not copied.
    copy->enabled = enabled;
    copy->playableAsset = playableAsset;
    copy->playOnAwake = playOnAwake;
    return copy;
}

std::vector<PlayableBinding> PlayableDirector::outputs() const {
    std::vector<PlayableBinding> bindings;
    if (!playableAsset) return bindings;
    for (const auto& track : playableAsset->tracks)
        if (track) bindings.push_back({track.get(), track->name, track->TypeName()});
    return bindings;
}

// Only a weak reference is kept, so a binding does not keep its object alive. Binding null leaves
// an entry, which turns the authored binding off for that track.
void PlayableDirector::SetGenericBinding(const TrackAsset* track, const std::shared_ptr<GameObject>& object) {
    for (Binding& binding : m_bindings)
        if (binding.track == track) {
            binding.object = object;
            return;
        }
    m_bindings.push_back({track, object});
}

GameObject* PlayableDirector::GetGenericBinding(const TrackAsset* track) const {
    if (!track) return nullptr;
    for (const Binding& binding : m_bindings)
        if (binding.track == track) return binding.object.lock().get();
    if (track->authoredBinding.empty() || !hasGameObject()) return nullptr;
    GameObject* found = nullptr;
    gameObject().ForEachInHierarchy([&](GameObject& object) {
        if (!found && object.name == track->authoredBinding) found = &object;
    });
    return found;
}

void PlayableDirector::SetReferenceValue(const std::string& slot, const std::shared_ptr<GameObject>& object) {
    for (Reference& reference : m_references)
        if (reference.slot == slot) {
            reference.object = object;
            return;
        }
    m_references.push_back({slot, object});
}

GameObject* PlayableDirector::GetReferenceValue(const std::string& slot) const {
    for (const Reference& reference : m_references)
        if (reference.slot == slot) return reference.object.lock().get();
    return nullptr;
}

void PlayableDirector::BuildGraph() {
    m_tracks.clear();
    if (!playableAsset || !hasGameObject()) return;
    for (const auto& track : playableAsset->tracks) {
        if (!track) continue;
        LiveTrack live;
        live.track = track.get();
        live.mixer = track->CreateTrackMixer(static_cast<int32_t>(track->clips.size()));
        // A clip without an asset still gets an entry, because Evaluate pairs live clips with the
        // track's clips by index.
        for (const TimelineClip& clip : track->clips)
            live.clips.push_back({clip.asset ? clip.asset->CreatePlayable(*this, gameObject()) : nullptr, false});
        m_tracks.push_back(std::move(live));
    }
    m_bGraph = true;
}

void PlayableDirector::Raise(const std::vector<std::function<void(PlayableDirector&)>>& events) {
    // A copy: a handler may add or drop handlers.
    const auto handlers = events;
    for (const auto& handler : handlers)
        if (handler) handler(*this);
}

void PlayableDirector::Play() {
    if (!playableAsset || m_state == PlayState::Playing) return;
    // After a pause the graph is still there, so mixers hear OnBehaviourPlay once per graph, not
    // at each Play.
    if (!m_bGraph) {
        BuildGraph();
        for (LiveTrack& track : m_tracks)
            if (track.mixer) track.mixer->OnBehaviourPlay(*this);
    }
    m_state = PlayState::Playing;
    Raise(played);
}

void PlayableDirector::PauseActive(float dt) {
    const FrameData info{dt, time};
    for (LiveTrack& track : m_tracks)
        for (LiveClip& clip : track.clips)
            if (clip.bActive) {
                // With the flag cleared, the first Evaluate after a resume sends OnBehaviourPlay
                // again to a clip that still holds the time.
                clip.bActive = false;
                if (clip.behaviour) clip.behaviour->OnBehaviourPause(*this, info);
            }
}

void PlayableDirector::Stop() {
    if (!m_bGraph && m_state != PlayState::Playing) return;
    // Pauses go out first, while the behaviours exist and time still shows where the sequence
    // stopped. The event comes last, so a handler sees a rewound director and may call Play.
    PauseActive(0.0f);
    m_tracks.clear();
    m_bGraph = false;
    m_state = PlayState::Paused;
    time = 0.0;
    Raise(stopped);
}

void PlayableDirector::Pause() {
    if (m_state != PlayState::Playing) return;
    m_state = PlayState::Paused;
    PauseActive(0.0f);
}

void PlayableDirector::Resume() {
    if (m_bGraph && m_state == PlayState::Paused) m_state = PlayState::Playing;
}

// This is scaled time: at timeScale 0 the time stands still but the tracks are still evaluated.
void PlayableDirector::Update() { Step(Time::GetInstance().deltaTime); }

void PlayableDirector::Step(float dt) {
    if (m_state != PlayState::Playing) return;
    time += dt;
    const double end = duration();
    Evaluate(dt);
    // Evaluate may have paused or stopped the sequence already. When a step goes from 1.9 to 2.1
    // over a last clip ending at 2.0, Evaluate sends its pause and clears its flag, so Stop does
    // not send it twice.
    if (time >= end && m_state == PlayState::Playing) Stop();
}

void PlayableDirector::Evaluate(float dt) {
    const FrameData info{dt, time};
    for (std::size_t t = 0; t < m_tracks.size(); ++t) {
        std::vector<MixerInput> inputs;
        TrackAsset* track = m_tracks[t].track;
        for (std::size_t c = 0; c < m_tracks[t].clips.size() && c < track->clips.size(); ++c) {
            const TimelineClip& span = track->clips[c];
            // The end is exclusive: of two clips meeting at 2.0, just the second is active at 2.0.
            const bool bActive = time >= span.start && time < span.end;
            // Held for the calls: a behaviour may stop the sequence, which
            // lets the graph go.
            const std::shared_ptr<PlayableBehaviour> behaviour = m_tracks[t].clips[c].behaviour;
            const bool bWasActive = m_tracks[t].clips[c].bActive;
            // Stored before the calls, so a behaviour that pauses the director from
            // OnBehaviourPlay counts as active and hears OnBehaviourPause.
            m_tracks[t].clips[c].bActive = bActive;
            if (behaviour && bActive && !bWasActive) behaviour->OnBehaviourPlay(*this, info);
            if (behaviour && !bActive && bWasActive) behaviour->OnBehaviourPause(*this, info);
            if (!m_bGraph) return;
            if (behaviour && bActive) behaviour->ProcessFrame(*this, info);
            if (!m_bGraph) return;
            // Inactive clips and those without a behaviour are added too, so an input's index is
            // its clip's index.
            inputs.push_back({bActive ? 1.0f : 0.0f, behaviour.get()});
        }
        // The inputs' behaviours live as long as the graph; the mixer's call
        // is the track's last in the frame.
        if (const std::shared_ptr<MixerBehaviour> mixer = m_tracks[t].mixer)
            mixer->ProcessFrame(*this, info, inputs, GetGenericBinding(track));
        if (!m_bGraph) return;
    }
}

template class CloneableComponent<CinemachineBrain>;

}  // namespace tolvane::platform
