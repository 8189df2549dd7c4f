#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "scene/EffectObject.h"

namespace tolvane {

// The registry of the game effects of the current scene, by effect id (the
// effect entity's handle). So far the part the creatures use: finding and
// deleting effects and the destroy callbacks of bound effects.
class GameEffectMgr : public StaticInstance<GameEffectMgr> {
public:
    using EffectDestoryEvent = std::function<void(uint32_t uEffectID)>;

    // Keeps the effect under its id; returns the id (0: the effect has no
    // entity yet and is not kept).
    uint32_t AddEffect(const std::shared_ptr<EffectObject>& effect);
    // The effect of that id, or null.
    std::shared_ptr<EffectObject> GetEffect(uint32_t uEffectID) const;
    // Removes the effect: its destroy callback runs once and is dropped.
    void DeleteEffect(uint32_t uEffectID);
    // Ids deleted so far, in order (what the scene asked to remove).
    const std::vector<uint32_t>& DeletedEffects() const { return m_lstDeleted; }

    // Effect id -> what runs when that effect is destroyed.
    DictionaryView<uint32_t, EffectDestoryEvent> m_EffectDestoryEvent;

private:
    DictionaryView<uint32_t, std::shared_ptr<EffectObject>> m_dicEffects;
    std::vector<uint32_t> m_lstDeleted;
};

}  // namespace tolvane
