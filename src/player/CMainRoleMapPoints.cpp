#include "character/CharInfo.h"
#include "character/MasterDataInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "settings/CommonXML.h"

namespace tolvane {

bool CMainRole::IsInDistance(float x, float z) const {
    const float dx = m_vPosition.x - x;
    const float dz = m_vPosition.z - z;
    const float view = CommonXML::Instance().m_fViewDistance;
    return dx * dx + dz * dz <= view * view;
}

float CMainRole::GetCharAttr(int32_t nAttr) const {
    const float* value = m_dicCharAttr.Find(nAttr);
    return value ? *value : 0.0f;
}

void CMainRole::SetCharAttr(int32_t nAttr, float fValue) { m_dicCharAttr.Set(nAttr, fValue); }

std::shared_ptr<CMapInfo> CMainRole::GetMapInfoByID(int32_t nMapID) const {
    if (!m_charinfo || !m_charinfo->m_waroffoginfo) return nullptr;
    return m_charinfo->m_waroffoginfo->GetMapInfoPair(nMapID);
}

bool CMainRole::IsTaskNpcShowByID(int32_t nPointID) const {
    if (!m_charinfo || !m_charinfo->m_masterinfo) return true;
    return m_charinfo->m_masterinfo->IsShowTaskNpc(nPointID);
}

}  // namespace tolvane
