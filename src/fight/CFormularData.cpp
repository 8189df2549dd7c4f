/*
 * Lets the fight formulas read a fighter's parts when some of them are null: reads fall back to a
 * default or 0, an attribute write is logged and dropped, and InitFightData creates what is
 * missing before copying from another bundle.
 */
#include "fight/CFormularData.h"

#include "core/DebugCustom.h"

namespace tolvane {

int64_t CFormularData::GetCharAttr(enumCharAttr eIndex) const {
    return m_charattr ? m_charattr->GetCharAttr(eIndex) : CCharAttr::GetDefaultCharAttr();
}

void CFormularData::SetCharAttr(enumCharAttr eIndex, int64_t lValue) {
    if (!m_charattr) {
        DebugCustom::LogError("SetCharAttr Fialed! CharAttr Is NULL");
        return;
    }
    m_charattr->SetCharAttr(eIndex, lValue);
}

int32_t CFormularData::GetStatusCount(int32_t nStatusID) const {
    if (!m_status) return 0;
    const CCharacterBodyStatus* status = m_status->GetFightStatus().Find(nStatusID);
    return status ? status->nCount : 0;
}

void CFormularData::InitFightData(const CFormularData& source) {
    if (&source == this) return;
    // Only null parts are created and the level-2 set is assigned in place, so pointers the
    // getters handed out earlier stay valid when this runs again.
    if (!m_charattr) m_charattr = std::make_unique<CCharAttr>();
    if (!m_lv1) m_lv1 = std::make_unique<CFightingLV1>("", -1, nullptr);
    if (!m_lv2) m_lv2 = std::make_unique<CFightingLV2>("", -1, nullptr);
    if (!m_status) m_status = std::make_unique<CCharaFightStatus>();
    if (!m_charother) m_charother = std::make_unique<tolvane::CCharOtherData>();
    if (source.m_lv2) *m_lv2 = *source.m_lv2 * 1.0f;
    else DebugCustom::LogError("CFormularData.InitFightData: the source has no level-2 set");
    m_charother->InitFightData(source.m_charother.get());
}

}  // namespace tolvane
