/*
 * Sums level-2 changes per kind and runs the apply step on a fighter's attributes. The sums aren't
 * kept per aura, so DelAuras and ClearAuras empty them for all kinds at once. ApplyAurasAttr
 * clears the layer, calls ApplyFightLV2 and finishes with Updatefinal, which has to come last to
 * see the cleared layer.
 */
#include "fight/CFightAuras.h"

#include "fight/CFormularData.h"

namespace tolvane {

void CFightAuras::CAuras3::Clear() {
    m_vOrigin = platform::Vector3{};
    m_vTarget = platform::Vector3{};
    m_fCastRange = 0.0f;
    m_nID = 0;
    m_nLevel = 0;
}

void CFightAuras::CAuras2::Clear() {
    m_vOrigin = platform::Vector2{};
    m_vTarget = platform::Vector2{};
    m_fCastRange = 0.0f;
    m_nID = 0;
    m_nLevel = 0;
}

bool CFightAuras::ApplyAuras(uint16_t nID, uint16_t nLevel) {
    (void)nID;
    (void)nLevel;
    return false;
}

bool CFightAuras::DelAuras(uint16_t nID, uint16_t nLevel) {
    (void)nLevel;
    // An id that isn't held leaves the sums untouched.
    if (!m_Auras.Remove(nID)) return false;
    CheckAurasVal();
    return true;
}

bool CFightAuras::ClearAuras(uint16_t nID) {
    (void)nID;
    m_ChangeFightLV2.Clear();
    return true;
}

bool CFightAuras::CheckAurasVal() {
    m_ChangeFightLV2.Clear();
    return true;
}

void CFightAuras::ChangeFightLV2(enumFightingLV2 eType, DataWeight::SingleUnion change) {
    if (eType > eFightingLV2_Toughness) return;
    if (DataWeight::SingleUnion* sum = m_ChangeFightLV2.Find(eType)) {
        *sum = *sum + change;
        return;
    }
    m_ChangeFightLV2.Add(eType, change);
}

void CFightAuras::ApplyAurasAttr(CFormularData* data) {
    if (!data) return;
    CFightingLV2* lv2 = data->LV2();
    if (!lv2) return;
    // Bonuses the hero unit wrote into this shared layer are cleared too, so they have to be
    // written after this call.
    lv2->Clear_auras_extra();
    ApplyFightLV2(data);
    lv2->Updatefinal();
}

void CFightAuras::ApplyFightLV2(CFormularData* data) {
    // Nothing is written: how summed changes would enter the auras layer was
    // never settled, so auras have no effect on a fighter's attributes.
    (void)data;
}

}  // namespace tolvane
