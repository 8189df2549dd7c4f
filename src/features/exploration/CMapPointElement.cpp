/*
 * Turns world x and z into positions on a map picture whose origin is its centre. One mapping
 * scales by the current scene's rectangle, the other by the station block the role stands in. Both
 * leave the old position alone when their source data is absent.
 */
#include "features/exploration/CMapPointElement.h"

#include <algorithm>

#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "tables/CStationBuildTables.h"
#include "world/CAdjustSceneInfo.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

constexpr float kHalfPicture = 1024.0f;
constexpr float kHalfCityPicture = 512.0f;

}  // namespace

bool CMapPointElement::MapToPicture(float fX, float fY, float& fMapX, float& fMapY) {
    const auto& rect = GameLogicManager::GetInstance().m_curAdjustSceneInfo;
    // A size of 0 on either axis would divide by zero below. Both results are computed before the
    // outputs are written, so a caller never gets half a position.
    if (!rect || rect->m_vecSceneSize.x == 0.0f || rect->m_vecSceneSize.z == 0.0f) return false;
    // With a scene from 0 to 512, world x 128 gives 128 / 512 * 2048 - 1024 = -512, halfway to the
    // left edge.
    const float x = (fX - rect->m_vecSceneMin.x) / rect->m_vecSceneSize.x * 2048.0f - kHalfPicture;
    const float y = (fY - rect->m_vecSceneMin.z) / rect->m_vecSceneSize.z * 2048.0f - kHalfPicture;
    fMapX = std::clamp(x, -kHalfPicture, kHalfPicture);
    fMapY = std::clamp(y, -kHalfPicture, kHalfPicture);
    return true;
}

void CMapPointElement::UpdatePos(float fX, float fY) { MapToPicture(fX, fY, m_fX, m_fY); }

void CMapPointElement::UpdateCityPos(float fX, float fY) {
    const CMainRole* role = GameMain::MainRole();
    const CStationTable* stations = CStationTable::Instance();
    const CStationPair* station = role && stations ? stations->GetStationPair(role->GetCurStationID()) : nullptr;
    if (!station) return;
    // A block is 256 world units wide, so one unit is 4 on the picture: 64 units past the start
    // gives 256 - 512 = -256.
    const float x = (fX - station->m_vecInitPos_x) / 256.0f * 1024.0f - kHalfCityPicture;
    const float y = (fY - station->m_vecInitPos_z) / 256.0f * 1024.0f - kHalfCityPicture;
    m_fX = std::clamp(x, -kHalfCityPicture, kHalfCityPicture);
    m_fY = std::clamp(y, -kHalfCityPicture, kHalfCityPicture);
}

}  // namespace tolvane
