/*
 * Holds an object at its remembered position multiplied by the background's scale, checked on
 * every update.
 */
#include "ui/UIPosAdapt.h"

namespace tolvane {

void UIPosAdapt::Awake() {
    if (hasGameObject()) m_vecOldPos = gameObject().transform().position;
    m_bInit = true;
}

void UIPosAdapt::Update() {
    if (!m_bInit) return;
    const UISpriteAdapt* adapt = m_pSpriteAdapt.Get();
    if (!adapt || adapt->m_fScale == 1.0f) return;
    // Scales the remembered position, not the current one, so repeated updates don't compound.
    const platform::Vector3 target = m_vecOldPos * adapt->m_fScale;
    platform::Vector3& position = gameObject().transform().position;
    if (platform::Vector3::Magnitude(position - target) >= 0.00001f) position = target;
}

}  // namespace tolvane
