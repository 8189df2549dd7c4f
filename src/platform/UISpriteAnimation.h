#pragma once

#include <cstdint>
#include <string>

#include "platform/GameObject.h"

namespace tolvane::platform {

// A sprite-sheet animation: plays the atlas sprites whose names start with
// the prefix, in name order, on the sprite of its object. The stand-in keeps
// what it was told; the frames are the atlas's business.
class UISpriteAnimation : public CloneableComponent<UISpriteAnimation> {
public:
    bool enabled = true;
    std::string namePrefix;
    int32_t framesPerSecond = 30;
    bool loop = true;

    bool isPlaying() const { return enabled && m_bPlaying; }
    void Play() { m_bPlaying = true; }
    void Pause() { m_bPlaying = false; }

private:
    bool m_bPlaying = false;
};

// An animated texture picked by resource name (a title drawn as a moving
// picture). It shows its resource only while enabled.
class UITextureAnimation : public CloneableComponent<UITextureAnimation> {
public:
    bool enabled = true;
    std::string strResName;
};

}  // namespace tolvane::platform
