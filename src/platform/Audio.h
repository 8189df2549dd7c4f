#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/GameObject.h"

namespace tolvane::platform {

class AudioMixer;

struct AudioClip {
    std::string name;
    float length = 0.0f;  // seconds
};

// A group of a mixer that sources play through ("Master/Effect/Hit").
struct AudioMixerGroup {
    std::string name;
    std::string path;
    std::weak_ptr<AudioMixer> audioMixer;
};

// A stored setting of a whole mixer: the level of each of its groups.
struct AudioMixerSnapshot {
    std::string name;
    std::weak_ptr<AudioMixer> audioMixer;
    // By group name, 0 (silent) to 1 (full); a group not named plays at full
    // level in this snapshot.
    std::map<std::string, float, std::less<>> groupLevels;
    // Moves the mixer's groups from the levels they have now to this
    // snapshot's, evenly over the seconds given (of unscaled time).
    void TransitionTo(float timeToReach) const;
};

// A mixer asset: its groups in order, its exposed float parameters, and the
// snapshot transitions it was asked for.
class AudioMixer {
public:
    std::string name;
    std::vector<std::shared_ptr<AudioMixerGroup>> groups;

    // The groups whose path contains the sub-path, in the mixer's order.
    std::vector<std::shared_ptr<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath) const;
    bool SetFloat(std::string_view parameter, float value);
    // NaN when the parameter was never set.
    float GetFloat(std::string_view parameter) const;

    // The level the group of that name plays at now: 1 until a snapshot
    // set it, and during a move the point reached on the way.
    float GroupLevel(std::string_view group) const;

    struct Transition {
        std::string snapshot;
        float time;
    };
    std::vector<Transition> transitions;

private:
    friend struct AudioMixerSnapshot;
    struct LevelMove {
        float from = 1.0f;
        float to = 1.0f;
    };
    std::map<std::string, float, std::less<>> m_params;
    std::map<std::string, LevelMove, std::less<>> m_levels;
    float m_fMoveStart = 0.0f;
    float m_fMoveTime = 0.0f;
};

// A sound player on an object. It plays on a virtual clock (the unscaled
// time): a sound that does not loop stops playing when its clip's length has
// passed. A source that plays on awake starts when its object is made from
// a template.
class AudioSource : public Component {
public:
    std::shared_ptr<AudioClip> clip;
    bool mute = false;
    float volume = 1.0f;
    bool loop = false;
    float pitch = 1.0f;
    bool playOnAwake = true;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    std::unique_ptr<Component> Clone() const override;
    void Play();
    void Stop();
    bool isPlaying() const;
    // The volume the listener hears: none when muted, else the source's
    // volume at the level its output group plays at now.
    float outputVolume() const;

private:
    bool m_started = false;
    float m_startTime = 0.0f;
};

}  // namespace tolvane::platform
