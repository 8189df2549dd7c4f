/*
 * Counts the calls to enter the main city and keeps the two flags of the latest one.
 */
#include "frame/GameMain.h"

namespace tolvane {

void GameMain::EnterMainCity(bool bFirst, bool bDirect) {
    ++m_nEnterMainCityCalls;
    m_bLastEnterMainCityFirst = bFirst;
    m_bLastEnterMainCityDirect = bDirect;
}

}  // namespace tolvane
