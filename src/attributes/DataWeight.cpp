/*
 * Does the arithmetic and the byte forms of the layered attribute stores. The store loops follow
 * kLayers, so the order of that table fixes the layout of both native records and saved streams.
 * The operators build a new store layer by layer and then recompute its final value. Init takes
 * the final from the record instead, and stream reads leave it alone, so it is stale after a read
 * until UpdateFinal or GetFinalVal runs. Element sums attack and defence separately over its own
 * two tables.
 */
#include "attributes/DataWeight.h"

#include <bit>

#include "core/Rounding.h"

namespace tolvane::DataWeight {

// The narrow views of SingleUnion are its low bytes.
static_assert(std::endian::native == std::endian::little);

namespace {

// The layer becomes a float first, so integers beyond 2^24 can lose low digits: 16777217 scaled by
// 1 gives 16777216. Truncation is toward zero, so -7 scaled by 0.5 is -3.5 and ends as -3.
int32_t Scale(int32_t layer, float f) {
    const float product = static_cast<float>(layer) * f;
    return SaturatingFloatToInt32(product);
}

}  // namespace

// ---- SStoreIntData ---------------------------------------------------------

void SStoreIntData::Init(NativeCursor& p) {
    for (auto layer : kLayers) this->*layer = IntptrToObject::GetInt(p);
    final = IntptrToObject::GetInt(p);
}

SStoreIntData operator*(const SStoreIntData& s, float f) {
    SStoreIntData r;
    for (auto layer : SStoreIntData::kLayers) r.*layer = Scale(s.*layer, f);
    // The final comes from the truncated layers, not from scaling the old final: two layers of 3
    // at 0.5 give 1 + 1 = 2, although 6 * 0.5 is 3.
    r.UpdateFinal();
    return r;
}

SStoreIntData operator+(const SStoreIntData& a, const SStoreIntData& b) {
    SStoreIntData r;
    // Each layer wraps the same way as LayerSum, so the new final equals the wrapped sum of both
    // layer sums even when a single layer overflows.
    for (auto layer : SStoreIntData::kLayers) r.*layer = WrapAdd(a.*layer, b.*layer);
    r.UpdateFinal();
    return r;
}

void SSignedStoreData::Write(StreamWrapper& sw) const {
    for (auto layer : kLayers) sw.WriteInt(this->*layer);
}

void SSignedStoreData::Read(StreamWrapper& sw) {
    for (auto layer : kLayers) sw.ReadInt(this->*layer);
}

// ---- SStoreFloatData -------------------------------------------------------

void SStoreFloatData::Init(NativeCursor& p) {
    for (auto layer : kLayers) this->*layer = IntptrToObject::GetFloat(p);
    fFinal = IntptrToObject::GetFloat(p);
}

// Float addition depends on order, so the sequence must not change: 1e8, 1, -1e8 adds up to 0 in
// single precision, while 1e8, -1e8, 1 gives 1.
float SStoreFloatData::LayerSum() const {
    float sum = fBase;
    sum = sum + fItem_Extra;
    sum = sum + fStatus_Extra;
    sum = sum + fSkill_Extra;
    sum = sum + fOther_Extra;
    sum = sum + fAuras_Extra;
    return sum;
}

void SStoreFloatData::Write(StreamWrapper& sw) const {
    for (auto layer : kLayers) sw.WriteFloat(this->*layer);
}

void SStoreFloatData::Read(StreamWrapper& sw) {
    for (auto layer : kLayers) sw.ReadFloat(this->*layer);
}

SStoreFloatData operator*(const SStoreFloatData& s, float f) {
    SStoreFloatData r;
    for (auto layer : SStoreFloatData::kLayers) r.*layer = s.*layer * f;
    r.UpdateFinal();
    return r;
}

SStoreFloatData operator+(const SStoreFloatData& a, const SStoreFloatData& b) {
    SStoreFloatData r;
    for (auto layer : SStoreFloatData::kLayers) r.*layer = a.*layer + b.*layer;
    r.UpdateFinal();
    return r;
}

// ---- SBoolStoreData --------------------------------------------------------

void SBoolStoreData::Init(NativeCursor& p) {
    for (auto layer : kLayers) this->*layer = IntptrToObject::GetByte(p) != 0;
    bfinal = IntptrToObject::GetByte(p) != 0;
}

bool SBoolStoreData::LayerSum() const {
    bool any = false;
    for (auto layer : kLayers) any = any || this->*layer;
    return any;
}

void SBoolStoreData::Write(StreamWrapper& sw) const {
    for (auto layer : kLayers) sw.WriteBool(this->*layer);
}

void SBoolStoreData::Read(StreamWrapper& sw) {
    for (auto layer : kLayers) sw.ReadBool(this->*layer);
}

SBoolStoreData operator+(const SBoolStoreData& a, const SBoolStoreData& b) {
    SBoolStoreData r;
    for (auto layer : SBoolStoreData::kLayers) r.*layer = a.*layer || b.*layer;
    r.UpdateFinal();
    return r;
}

// ---- Element ---------------------------------------------------------------

namespace {

// Adding as unsigned makes overflow wrap, where signed overflow would be undefined. 2147483647 + 1
// becomes -2147483648, which the final-value methods then limit to 0.
int32_t SumOf(const Element& e, const std::array<int32_t Element::*, 5>& fields) {
    uint32_t sum = 0;
    for (auto field : fields) sum += static_cast<uint32_t>(e.*field);
    return static_cast<int32_t>(sum);
}

}  // namespace

int32_t Element::AttSum() const { return SumOf(*this, kAtt); }
int32_t Element::DefSum() const { return SumOf(*this, kDef); }

void Element::ClearAtt() {
    for (auto field : kAtt) this->*field = 0;
    final_Att = 0;
}

void Element::ClearDef() {
    for (auto field : kDef) this->*field = 0;
    final_Def = 0;
}

void Element::UpdateFinal_Att() {
    const int32_t sum = AttSum();
    final_Att = sum < 0 ? 0 : sum;
}

void Element::UpdateFinal_Def() {
    const int32_t sum = DefSum();
    final_Def = sum < 0 ? 0 : sum;
}

// The stored and returned values can differ: with item 10 and status -30, final_Att becomes -20
// and the call returns 0, while UpdateFinal_Att would store 0. What a direct read of final_Att
// sees therefore depends on which of the two ran last.
int32_t Element::GetFinal_Att() {
    final_Att = AttSum();
    return final_Att < 0 ? 0 : final_Att;
}

int32_t Element::GetFinal_Def() {
    final_Def = DefSum();
    return final_Def < 0 ? 0 : final_Def;
}

void Element::Init(NativeCursor& p) {
    // The record alternates attack and defence, so the fields are listed here instead of looping
    // over kAtt and kDef. Moving an entry would load the wrong number into each field it shifts.
    for (int32_t* field : {&item_stAtt, &item_stDef, &exec_stAtt, &exec_stDef, &status_stAtt, &status_stDef,
                           &other_stAtt, &other_stDef, &auras_stAtt, &auras_stDef, &final_Att, &final_Def})
        *field = IntptrToObject::GetInt(p);
}

Element operator*(const Element& e, float f) {
    Element r;
    for (auto field : Element::kAtt) r.*field = Scale(e.*field, f);
    for (auto field : Element::kDef) r.*field = Scale(e.*field, f);
    r.final_Att = r.AttSum();
    r.final_Def = r.DefSum();
    return r;
}

// ---- SingleUnion -----------------------------------------------------------

SingleUnion operator+(const SingleUnion& a, const SingleUnion& b) { return SingleUnion{WrapAdd(a._lVal, b._lVal)}; }

}  // namespace tolvane::DataWeight
