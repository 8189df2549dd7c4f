#pragma once

#include <array>
#include <cstdint>
#include <cstring>

#include "core/StreamWrapper.h"
#include "net/IntptrToObject.h"

// The layered numbers every fight attribute is kept in: a base layer plus the
// item, status, skill, other and aura layers, summed into a final value, and
// the 8-byte union that per-attribute deltas are held in.
//
// All stores are plain values. Integer sums wrap around in 32 bits (computed
// unsigned), float sums are taken in field order in single precision, and a
// scaled layer is truncated toward zero (saturating at the int32 bounds, NaN
// giving 0) so that every platform gets the same fight results.
//
// Init reads a store from a native record through a bounded cursor; a record
// cut short fails the cursor (the fields read as 0), and the caller checks
// the cursor once after the whole record.
namespace tolvane::DataWeight {

// The layer a caller changes; in reads, any value outside 0..5 asks for the
// final value.
enum DataFlag : int32_t {
    DataFlag_Base = 0,
    DataFlag_item = 1,
    DataFlag_status = 2,
    DataFlag_skill = 3,
    DataFlag_other = 4,
    DataFlag_auras = 5,
    DataFlag_Max = 6,
};

inline constexpr int32_t kLayerCount = 6;
inline bool IsLayer(int32_t layer) { return layer >= 0 && layer < kLayerCount; }

struct SStoreIntData {
    int32_t nbase = 0;
    int32_t item_extra = 0;
    int32_t status_extra = 0;
    int32_t skill_extra = 0;
    int32_t other_extra = 0;
    int32_t auras_extra = 0;
    int32_t final = 0;

    // The six layers in DataFlag order.
    static constexpr std::array<int32_t SStoreIntData::*, kLayerCount> kLayers = {
        &SStoreIntData::nbase,       &SStoreIntData::item_extra,  &SStoreIntData::status_extra,
        &SStoreIntData::skill_extra, &SStoreIntData::other_extra, &SStoreIntData::auras_extra};

    // Layer 0..5 of the store; the caller checks the range (IsLayer).
    int32_t& Layer(int32_t layer) { return this->*kLayers[layer]; }
    int32_t Layer(int32_t layer) const { return this->*kLayers[layer]; }

    // Seven int32 in field order, final included.
    void Init(NativeCursor& p);
    void Clear() { *this = SStoreIntData{}; }
    // The wrapping sum of the six layers, not stored. Inline: the fight
    // formulas read it many times per attack.
    int32_t LayerSum() const {
        uint32_t sum = static_cast<uint32_t>(nbase);
        sum += static_cast<uint32_t>(item_extra);
        sum += static_cast<uint32_t>(status_extra);
        sum += static_cast<uint32_t>(skill_extra);
        sum += static_cast<uint32_t>(other_extra);
        sum += static_cast<uint32_t>(auras_extra);
        return static_cast<int32_t>(sum);
    }
    void UpdateFinal() { final = LayerSum(); }
    int32_t GetFinalVal() {
        UpdateFinal();
        return final;
    }
};

// Each layer scaled by f and truncated toward zero; final is the sum of the
// new layers.
SStoreIntData operator*(const SStoreIntData& s, float f);
// Layer by layer; final is the sum of the summed layers.
SStoreIntData operator+(const SStoreIntData& a, const SStoreIntData& b);

// The stored forms write the six layers (little-endian int32) and never the
// final; a read leaves final as it was.
struct SSignedStoreData : SStoreIntData {
    SSignedStoreData() = default;
    SSignedStoreData(const SStoreIntData& s) : SStoreIntData(s) {}
    void Write(StreamWrapper& sw) const;
    void Read(StreamWrapper& sw);
};

// Same fields and form as the signed store (the fields are signed as well).
struct SUnsignedStoreData : SSignedStoreData {
    using SSignedStoreData::SSignedStoreData;
};

struct SStoreFloatData {
    float fBase = 0.0f;
    float fItem_Extra = 0.0f;
    float fStatus_Extra = 0.0f;
    float fSkill_Extra = 0.0f;
    float fOther_Extra = 0.0f;
    float fAuras_Extra = 0.0f;
    float fFinal = 0.0f;

    static constexpr std::array<float SStoreFloatData::*, kLayerCount> kLayers = {
        &SStoreFloatData::fBase,        &SStoreFloatData::fItem_Extra,  &SStoreFloatData::fStatus_Extra,
        &SStoreFloatData::fSkill_Extra, &SStoreFloatData::fOther_Extra, &SStoreFloatData::fAuras_Extra};

    float& Layer(int32_t layer) { return this->*kLayers[layer]; }
    float Layer(int32_t layer) const { return this->*kLayers[layer]; }

    void Init(NativeCursor& p);
    void Clear() { *this = SStoreFloatData{}; }
    float LayerSum() const;
    void UpdateFinal() { fFinal = LayerSum(); }
    float GetFinalVal() {
        UpdateFinal();
        return fFinal;
    }
    // Six little-endian floats; fFinal is not written and a read keeps it.
    void Write(StreamWrapper& sw) const;
    void Read(StreamWrapper& sw);
    // Kept for callers that name them; the float store has no second form.
    void WriteStoreFloatData(StreamWrapper& sw) const { (void)sw; }
    void ReadStoreFloatData(StreamWrapper& sw) { (void)sw; }
};

SStoreFloatData operator*(const SStoreFloatData& s, float f);
SStoreFloatData operator+(const SStoreFloatData& a, const SStoreFloatData& b);

// The final value is the OR of the six layers.
struct SBoolStoreData {
    bool bbase = false;
    bool item_extra = false;
    bool status_extra = false;
    bool skill_extra = false;
    bool other_extra = false;
    bool auras_extra = false;
    bool bfinal = false;

    static constexpr std::array<bool SBoolStoreData::*, kLayerCount> kLayers = {
        &SBoolStoreData::bbase,       &SBoolStoreData::item_extra,  &SBoolStoreData::status_extra,
        &SBoolStoreData::skill_extra, &SBoolStoreData::other_extra, &SBoolStoreData::auras_extra};

    bool& Layer(int32_t layer) { return this->*kLayers[layer]; }
    bool Layer(int32_t layer) const { return this->*kLayers[layer]; }

    // Seven bytes, non-zero is true.
    void Init(NativeCursor& p);
    void Clear() { *this = SBoolStoreData{}; }
    bool LayerSum() const;
    void UpdateFinal() { bfinal = LayerSum(); }
    bool GetFinalVal() {
        UpdateFinal();
        return bfinal;
    }
    // One byte (1 or 0) per layer; bfinal is not written and a read keeps it.
    void Write(StreamWrapper& sw) const;
    void Read(StreamWrapper& sw);
};

// Layer by layer OR; there is no scaling of booleans.
SBoolStoreData operator+(const SBoolStoreData& a, const SBoolStoreData& b);

// An attack and a defence value per layer, without a base.
struct Element {
    int32_t item_stAtt = 0;
    int32_t item_stDef = 0;
    int32_t exec_stAtt = 0;
    int32_t exec_stDef = 0;
    int32_t status_stAtt = 0;
    int32_t status_stDef = 0;
    int32_t other_stAtt = 0;
    int32_t other_stDef = 0;
    int32_t auras_stAtt = 0;
    int32_t auras_stDef = 0;
    int32_t final_Att = 0;
    int32_t final_Def = 0;

    static constexpr std::array<int32_t Element::*, 5> kAtt = {&Element::item_stAtt, &Element::exec_stAtt,
                                                               &Element::status_stAtt, &Element::other_stAtt,
                                                               &Element::auras_stAtt};
    static constexpr std::array<int32_t Element::*, 5> kDef = {&Element::item_stDef, &Element::exec_stDef,
                                                               &Element::status_stDef, &Element::other_stDef,
                                                               &Element::auras_stDef};

    void Clear() { *this = Element{}; }
    void ClearAtt();
    void ClearDef();
    // The final is the layer sum, or 0 when that sum is negative.
    void UpdateFinal_Att();
    void UpdateFinal_Def();
    // Stores the plain layer sum (negative included), returns it limited at 0.
    int32_t GetFinal_Att();
    int32_t GetFinal_Def();
    // Twelve int32 in field order.
    void Init(NativeCursor& p);
    // Elements have no stored form.
    void Write(StreamWrapper& sw) const { (void)sw; }
    void Read(StreamWrapper& sw) { (void)sw; }
    void WriteElement(StreamWrapper& sw) const { (void)sw; }
    void ReadElement(StreamWrapper& sw) { (void)sw; }

    int32_t AttSum() const;
    int32_t DefSum() const;
};

// Each of the ten layers scaled as in SStoreIntData; each final is the plain
// sum of its new layers, not limited at 0.
Element operator*(const Element& e, float f);

// Eight bytes seen as int8, int16, int32, float or int64, every view starting
// at the first byte (the narrow views are the low bytes of _lVal). A setter
// writes only its own bytes, as a store into a union member does; writers
// that keep a narrow value clear the union first (or use the From... makers),
// so the bytes above it are 0.
struct SingleUnion {
    int64_t _lVal = 0;

    int8_t _sbVal() const { return Low<int8_t>(); }
    int16_t _shVal() const { return Low<int16_t>(); }
    int32_t _iVal() const { return Low<int32_t>(); }
    float _fVal() const { return Low<float>(); }

    void Set_sbVal(int8_t v) { SetLow(v); }
    void Set_shVal(int16_t v) { SetLow(v); }
    void Set_iVal(int32_t v) { SetLow(v); }
    void Set_fVal(float v) { SetLow(v); }
    void Set_lVal(int64_t v) { _lVal = v; }

    void Clear() { _lVal = 0; }

    // A cleared union holding one narrow value.
    static SingleUnion FromSByte(int8_t v) { return Cleared(v); }
    static SingleUnion FromShort(int16_t v) { return Cleared(v); }
    static SingleUnion FromInt(int32_t v) { return Cleared(v); }
    static SingleUnion FromFloat(float v) { return Cleared(v); }
    static SingleUnion FromLong(int64_t v) { return SingleUnion{v}; }

    // _lVal as little-endian int64.
    void Write(StreamWrapper& sw) const { sw.WriteLong(_lVal); }
    void Read(StreamWrapper& sw) { sw.ReadLong(_lVal); }

    friend bool operator==(const SingleUnion&, const SingleUnion&) = default;

private:
    template <class T>
    T Low() const {
        T v;
        std::memcpy(&v, &_lVal, sizeof(T));
        return v;
    }
    template <class T>
    void SetLow(T v) {
        std::memcpy(&_lVal, &v, sizeof(T));
    }
    template <class T>
    static SingleUnion Cleared(T v) {
        SingleUnion u;
        u.SetLow(v);
        return u;
    }
};

// The 64-bit sum of both _lVal, wrapping.
SingleUnion operator+(const SingleUnion& a, const SingleUnion& b);

static_assert(sizeof(SingleUnion) == 8);

}  // namespace tolvane::DataWeight
