/*
 * Unpacks an animation package into a table of clips by name: the package is instantiated, the
 * clips listed on its holder component are added, and the instance is destroyed again. Lookups
 * read only that table and give null for an unknown name.
 */
#include "scene/AnimationClipManager.h"

#include "resources/Resource.h"
#include "scene/CachInfo.h"

namespace tolvane {

void AnimationClipManager::OnAnimationClipLoaded(const std::shared_ptr<Resource>& res) {
    resource = res;
    if (!res) return;
    auto object = InstantiateResource(*res);
    if (!object) return;
    if (auto* holder = object->GetComponent<AnimationClipHolder>())
        for (const auto& clip : holder->arrAnimationClips)
            if (clip) m_DicAnimation.Add(clip->name, clip);
    // The table's shared pointers keep the clips alive once the instance that listed them is gone.
    platform::GameObject::Destroy(object);
}

std::shared_ptr<AnimationClip> AnimationClipManager::GetAnimationClip(const std::string& name) const {
    const auto* found = m_DicAnimation.Find(name);
    return found ? *found : nullptr;
}

template class StaticInstance<AnimationClipManager>;

template class platform::CloneableComponent<AnimationClipHolder>;

}  // namespace tolvane
