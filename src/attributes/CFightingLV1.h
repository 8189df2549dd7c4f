#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "attributes/DataWeight.h"
#include "core/DataBlock.h"

namespace tolvane {

enum enumFightingLV1 : int32_t {
    eFightingLV1_None = 0,
    eFightingLV1_WuXin = 1,
    eFightingLV1_ZiZhi = 2,
    eFightingLV1_GenGu = 3,
    eFightingLV1_BiLi = 4,
    eFightingLV1_DingLi = 5,
    eFightingLV1_YunQi = 6,
    eFightingLV1_JiMing = 7,
    eFightingLV1_Max = 8,
};

// A character's seven primary fight attributes, each a layered value. The set
// derives nothing: owners write layers, call Updatefinal and read back. It is
// a block of the character data file but stores no values (its body is
// empty); the owners rebuild every value at run time.
//
// Layer writes and clears never touch a final, and no read stores one: a
// final is fresh only right after Updatefinal, so reads compute the sum.
class CFightingLV1 : public DataBlock {
public:
    static constexpr int32_t kKinds = eFightingLV1_Max - 1;

    CFightingLV1(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
        : DataBlock(std::move(strType), iType, creater) {}
    // A copy is a loose set: no type name, type -1, no creator.
    CFightingLV1(const CFightingLV1& other) : DataBlock("", -1, nullptr), m_stores(other.m_stores) {}
    // Assignment takes the values only; the block identity stays.
    CFightingLV1& operator=(const CFightingLV1& other) {
        m_stores = other.m_stores;
        return *this;
    }

    void Init() {}
    void DefInit() { Clear(); }
    void UpdateVerion() { m_uVersion = 1; }

    void Clear();
    void Clear_base() { ClearLayer(DataWeight::DataFlag_Base); }
    void Clear_item_extra() { ClearLayer(DataWeight::DataFlag_item); }
    void Clear_status_extra() { ClearLayer(DataWeight::DataFlag_status); }
    void Clear_skill_extra() { ClearLayer(DataWeight::DataFlag_skill); }
    void Clear_other_extra() { ClearLayer(DataWeight::DataFlag_other); }
    void Clear_auras_extra() { ClearLayer(DataWeight::DataFlag_auras); }

    void Updatefinal();

    // A layer, or for any layer outside 0..5 the sum of the six; 0 for kinds
    // outside 1..7. The stored final is not updated.
    int32_t GetData(enumFightingLV1 eType, int32_t layer) const;
    static int32_t GetValue(const DataWeight::SStoreIntData& store, int32_t layer);

    // Resets the attribute to base = the value's int32 view.
    void UpdateSingleData(enumFightingLV1 eType, DataWeight::SingleUnion value);
    // Sets (reset) or adds to one layer; a layer outside 0..5 resets the
    // attribute to base = value. ZiZhi always takes the reset path, whatever
    // the layer: a later layer write wipes its base.
    void UpdateSingleData(enumFightingLV1 eType, DataWeight::SingleUnion value, int32_t layer, bool bReset);

    // The store of kinds 1..7 (callers check the range).
    DataWeight::SStoreIntData& Store(enumFightingLV1 eType) { return m_stores[static_cast<size_t>(eType - 1)]; }
    const DataWeight::SStoreIntData& Store(enumFightingLV1 eType) const {
        return m_stores[static_cast<size_t>(eType - 1)];
    }
    static bool HasStorage(int32_t eType) { return eType > eFightingLV1_None && eType < eFightingLV1_Max; }

    friend CFightingLV1 operator*(const CFightingLV1& set, float f);
    friend CFightingLV1 operator+(const CFightingLV1& a, const CFightingLV1& b);

private:
    void ClearLayer(int32_t layer);
    void ResetTo(DataWeight::SStoreIntData& store, int32_t value);

    // WuXin, ZiZhi, GenGu, BiLi, DingLi, YunQi, JiMing: kind minus one.
    std::array<DataWeight::SStoreIntData, kKinds> m_stores{};
};

}  // namespace tolvane
