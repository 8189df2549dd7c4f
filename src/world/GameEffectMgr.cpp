#include "world/GameEffectMgr.h"

namespace tolvane {

uint32_t GameEffectMgr::AddEffect(const std::shared_ptr<EffectObject>& effect) {
    const uint32_t uId = effect ? effect->GetUID() : 0;
    if (uId != 0) m_dicEffects.Set(uId, effect);
    return uId;
}

std::shared_ptr<EffectObject> GameEffectMgr::GetEffect(uint32_t uEffectID) const {
    const auto* found = m_dicEffects.Find(uEffectID);
    return found ? *found : nullptr;
}

void GameEffectMgr::DeleteEffect(uint32_t uEffectID) {
    m_lstDeleted.push_back(uEffectID);
    // The callback may unregister itself: it runs from a copy.
    if (const auto* onDestroy = m_EffectDestoryEvent.Find(uEffectID)) {
        EffectDestoryEvent callback = *onDestroy;
        m_EffectDestoryEvent.Remove(uEffectID);
        if (callback) callback(uEffectID);
    }
    if (auto effect = GetEffect(uEffectID)) effect->Dead();
    m_dicEffects.Remove(uEffectID);
}

}  // namespace tolvane
