/*
 * Holds the shared map selection and can derive one from the map records of the main role.
 * UpdateBigMapInfo first picks the difficulty through GetMaxHardType and then searches the shown
 * maps of that difficulty.
 */
#include "features/exploration/BigMapData.h"

#include "frame/GameMain.h"
#include "player/CMainRole.h"

namespace tolvane {

namespace {

bool RoleHasRecord(int32_t nMapID) {
    const CMainRole* role = GameMain::MainRole();
    return role && role->GetMapInfoByID(nMapID) != nullptr;
}

}  // namespace

void BigMapData::ClearData() {
    m_nCurSelWorldMapID = -1;
    m_eCurShowType = eTestFieldType_HardTypeScope::eHardType_PuTong;
    m_nCurSelMapID = 0;
}

eTestFieldType_HardType BigMapData::GetMaxHardType() const {
    auto eMax = eTestFieldType_HardTypeScope::eHardType_PuTong;
    const CTestFieldTypeTable* types = CTestFieldTypeTable::Instance();
    if (!types) return eMax;
    // The loop does not stop at a gap: records for the first and third type but not the second
    // still give the third.
    for (int32_t nType = eTestFieldType_HardTypeScope::eHardType_PuTong;
         nType <= eTestFieldType_HardTypeScope::eHardType_DiYu; ++nType)
        if (RoleHasRecord(types->GetShowMapID(nType, 0))) eMax = static_cast<eTestFieldType_HardType>(nType);
    return eMax;
}

void BigMapData::UpdateBigMapInfo() {
    m_eCurShowType = GetMaxHardType();
    m_nCurSelMapID = 0;
    const CTestFieldTypeTable* types = CTestFieldTypeTable::Instance();
    if (!types) return;
    const int32_t nCount = types->GetShowMapCountByType(m_eCurShowType);
    // Later matches overwrite earlier ones, so the last recorded map in table order remains; with
    // none the id stays 0.
    for (int32_t i = 0; i < nCount; ++i) {
        const int32_t nMapID = types->GetShowMapID(m_eCurShowType, i);
        if (RoleHasRecord(nMapID)) m_nCurSelMapID = nMapID;
    }
}

template class StaticInstance<BigMapData>;

}  // namespace tolvane
