/*
 * Holds seven attributes as layered integers whose reads add up the layers unless a single one is
 * asked for. Layer writes do not refresh the stored finals; Updatefinal does that for the whole
 * set. The two operators combine sets attribute by attribute into a new one.
 */
#include "attributes/CFightingLV1.h"

#include "core/Rounding.h"

namespace tolvane {

using DataWeight::SStoreIntData;

void CFightingLV1::Clear() {
    for (int32_t layer = 0; layer < DataWeight::kLayerCount; ++layer) ClearLayer(layer);
}

void CFightingLV1::ClearLayer(int32_t layer) {
    for (SStoreIntData& store : m_stores) store.Layer(layer) = 0;
}

void CFightingLV1::Updatefinal() {
    for (SStoreIntData& store : m_stores) store.UpdateFinal();
}

int32_t CFightingLV1::GetValue(const SStoreIntData& store, int32_t layer) {
    return DataWeight::IsLayer(layer) ? store.Layer(layer) : store.LayerSum();
}

int32_t CFightingLV1::GetData(enumFightingLV1 eType, int32_t layer) const {
    if (!HasStorage(eType)) return 0;
    return GetValue(Store(eType), layer);
}

void CFightingLV1::ResetTo(SStoreIntData& store, int32_t value) {
    // Clearing first drops the other layers: with 10 in the item layer and 5 in the skill layer, a
    // reset to 20 sums to 20, not 35.
    store.Clear();
    store.nbase = value;
}

void CFightingLV1::UpdateSingleData(enumFightingLV1 eType, DataWeight::SingleUnion value) {
    if (!HasStorage(eType)) return;
    ResetTo(Store(eType), value._iVal());
}

void CFightingLV1::UpdateSingleData(enumFightingLV1 eType, DataWeight::SingleUnion value, int32_t layer, bool bReset) {
    if (!HasStorage(eType)) return;
    SStoreIntData& store = Store(eType);
    if (eType == eFightingLV1_ZiZhi || !DataWeight::IsLayer(layer)) {
        ResetTo(store, value._iVal());
        return;
    }
    int32_t& field = store.Layer(layer);
    field = bReset ? value._iVal() : WrapAdd(field, value._iVal());
}

CFightingLV1 operator*(const CFightingLV1& set, float f) {
    // The copy takes no block identity, so the result is a loose set of values.
    CFightingLV1 result(set);
    for (size_t i = 0; i < result.m_stores.size(); ++i) result.m_stores[i] = set.m_stores[i] * f;
    return result;
}

CFightingLV1 operator+(const CFightingLV1& a, const CFightingLV1& b) {
    CFightingLV1 result(a);
    for (size_t i = 0; i < result.m_stores.size(); ++i) result.m_stores[i] = a.m_stores[i] + b.m_stores[i];
    return result;
}

}  // namespace tolvane
