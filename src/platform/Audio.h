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

// A stored setting of a whole mixer.
struct AudioMixerSnapshot {
    std::string name;
    std::weak_ptr<AudioMixer> audioMixer;
    // Moves the mixer to this snapshot over the seconds given.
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

    struct Transition {
        std::string snapshot;
        float time;
    };
    std::vector<Transition> transitions;

private:
    std::map<std::string, float, std::less<>> m_params;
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

private:
    bool m_started = false;
    float m_startTime = 0.0f;
};

}  // namespace tolvane::platform
