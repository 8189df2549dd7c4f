#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "platform/GameObject.h"

namespace tolvane {

class Resource;

// A loose animation clip: its name and length.
struct AnimationClip {
    std::string name;
    float length = 0.0f;
};

// On the animation package's object: the clips it carries.
class AnimationClipHolder : public platform::CloneableComponent<AnimationClipHolder> {
public:
    std::vector<std::shared_ptr<AnimationClip>> arrAnimationClips;
};

// Loose animation clips by name, which dynamic entities can add to their
// legacy animation. Empty unless someone hands it the animation package.
class AnimationClipManager : public Singleton, public StaticInstance<AnimationClipManager> {
public:
    AnimationClipManager() : Singleton(false) {}

    // Keeps the package and registers its clips (the first of a name wins).
    void OnAnimationClipLoaded(const std::shared_ptr<Resource>& res);
    std::shared_ptr<AnimationClip> GetAnimationClip(const std::string& name) const;

    std::shared_ptr<Resource> resource;

private:
    DictionaryView<std::string, std::shared_ptr<AnimationClip>> m_DicAnimation;
};

extern template class StaticInstance<AnimationClipManager>;

extern template class platform::CloneableComponent<AnimationClipHolder>;

}  // namespace tolvane
