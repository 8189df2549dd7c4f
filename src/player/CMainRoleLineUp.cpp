/*
 * Tells whether a main hero is set and in the fight state.
 */
#include "player/CHero.h"
#include "player/CMainRole.h"

namespace tolvane {

bool CMainRole::MainHeroIsFight() const { return m_pMainHero && m_pMainHero->State() == eHS_Fight; }

}  // namespace tolvane
