/*
 * Mirrors the training flag onto the parent object's effect component, when both exist.
 */
#include "creatures/CHeroMonster.h"
#include "ui/WoodEffCtrl.h"

namespace tolvane {

void CHeroMonster::UpdateWoodEff() {
    if (const auto parent = m_pParent.lock())
        if (auto* stake = parent->GetComponent<WoodEffCtrl>()) stake->SetShowEff(m_bIsStrain);
}

}  // namespace tolvane
