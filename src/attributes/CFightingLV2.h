#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "attributes/DataWeight.h"
#include "core/CsvEx.h"
#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "core/GlobleConfig.h"

namespace tolvane {

enum enumFightingLV2 : int32_t {
    eFightingLV2_None = 0,
    eFightingLV2_HPMax = 1,
    eFightingLV2_AddLiLiananEx = 2,
    eFightingLV2_Attack = 3,
    eFightingLV2_Def = 4,
    eFightingLV2_Dodge = 5,
    eFightingLV2_Hit = 6,
    eFightingLV2_Crit = 7,
    eFightingLV2_CritDef = 8,
    eFightingLV2_DamDeepen = 9,
    eFightingLV2_DamCut = 10,
    eFightingLV2_AddExpEx = 11,
    eFightingLV2_AddMoneyEx = 12,
    eFightingLV2_RestoreHPAfterBattle = 13,
    eFightingLV2_Speed = 14,
    eFightingLV2_Damage = 15,
    eFightingLV2_HP = 16,
    eFightingLV2_DamagePer = 17,
    eFightingLV2_MoveSpeed = 18,
    eFightingLV2_DodgePer = 19,
    eFightingLV2_HPPer = 20,
    eFightingLV2_DefPer = 21,
    eFightingLV2_AttackPer = 22,
    eFightingLV2_HitPer = 23,
    eFightingLV2_CritPer = 24,
    eFightingLV2_SpeedPer = 25,
    eFightingLV2_HPMaxPer = 26,
    eFightingLV2_DamDeepenPer = 27,
    eFightingLV2_DamCutPer = 28,
    eFightingLV2_AbsorbHp = 29,
    eFightingLV2_DamReflectPer = 30,
    eFightingLV2_StrickBack = 31,
    eFightingLV2_DoubleHit = 32,
    eFightingLV2_CritDefPer = 33,
    eFightingLV2_MoveSpeedPer = 34,
    eFightingLV2_Toughness = 35,
    eFightingLV2_Max = 36,
};

// The member name of a kind ("eFightingLV2_HPMax"), or its decimal number.
std::string EnumFightingLV2Name(int32_t kind);

// Level-2 changes by kind, one value per kind: what a status, an aura or a
// status table row contributes. Walked in insertion order.
using LV2Deltas = DictionaryView<enumFightingLV2, DataWeight::SingleUnion>;

// A fighter's 35 secondary fight attributes, each a layered value; every
// skill slot carries one too, for the skill's bonuses. Percentages are
// per-mille integers (150 is 15 %). A block of the character data file that
// stores no values.
//
// Layer writes and clears never touch a final. Updatefinal, the float reads
// and the toughness read recompute and store the finals they read; the other
// integer reads compute the sum without storing it.
class CFightingLV2 : public DataBlock {
public:
    static constexpr int32_t kKinds = eFightingLV2_Max - 1;

    CFightingLV2(std::string strType, int32_t iType, DataBlockFactoryManager* creater)
        : DataBlock(std::move(strType), iType, creater) {}
    // A loose set with nothing but values: no type name, type -1, no creator.
    CFightingLV2() : DataBlock("", -1, nullptr) {}
    CFightingLV2(const CFightingLV2& other) : DataBlock("", -1, nullptr), m_stores(other.m_stores) {}
    // Assignment takes the values only; the block identity stays.
    CFightingLV2& operator=(const CFightingLV2& other) {
        m_stores = other.m_stores;
        return *this;
    }

    void Init() {}
    void DefInit() { Clear(); }
    void UpdateVerion() { m_uVersion = 1; }

    void Clear();
    // One layer of every attribute; a layer outside 0..5 does nothing.
    void Clear(int32_t layer);
    void Clear_base() { Clear(DataWeight::DataFlag_Base); }
    void Clear_item_extra() { Clear(DataWeight::DataFlag_item); }
    void Clear_status_extra() { Clear(DataWeight::DataFlag_status); }
    void Clear_skill_extra() { Clear(DataWeight::DataFlag_skill); }
    void Clear_other_extra() { Clear(DataWeight::DataFlag_other); }
    void Clear_auras_extra() { Clear(DataWeight::DataFlag_auras); }

    void Updatefinal();

    // A layer, or for any layer outside 0..5 the sum of the six, not stored.
    // Toughness answers its recomputed (and stored) final whatever the layer.
    // 0 for kinds outside 1..35.
    int32_t GetData(enumFightingLV2 eType, int32_t layer);
    static int32_t GetValue(const DataWeight::SStoreIntData& store, int32_t layer);

    // The recomputed final as a float; -1 (logged) for kinds outside 1..35.
    float GetFloatData(enumFightingLV2 eType);
    // The effective value: life maximum, attack and defence raised by their
    // percentages, per-mille kinds divided by 1000, the rest as they are.
    // Inline: the fight formulas read several per attack and target.
    float GetFloatDataEx(enumFightingLV2 eType) {
        if (!HasStorage(eType)) return UnknownKind(eType);
        const float rate = GlobleConfig::m_fRate_Per_1000;
        const float final = static_cast<float>(FreshFinal(eType));
        if (const enumFightingLV2 percent = RaisingPercent(eType); percent != eFightingLV2_None) {
            const float per = static_cast<float>(FreshFinal(percent)) / rate;
            return (per + 1.0f) * final;
        }
        return (kPerMilleMask >> eType) & 1u ? final / rate : final;
    }

    // Sets (reset) or adds to one layer with the value's int32 view; a layer
    // outside 0..5 resets the attribute to base = value.
    void UpdateSingleData(enumFightingLV2 eType, DataWeight::SingleUnion value, int32_t layer, bool bReset);

    DataWeight::SStoreIntData& Store(enumFightingLV2 eType) { return m_stores[static_cast<size_t>(eType - 1)]; }
    const DataWeight::SStoreIntData& Store(enumFightingLV2 eType) const {
        return m_stores[static_cast<size_t>(eType - 1)];
    }
    static bool HasStorage(int32_t eType) { return eType > eFightingLV2_None && eType < eFightingLV2_Max; }
    // True for the fifteen kinds read as final / 1000.
    static bool IsPerMille(enumFightingLV2 eType);

    friend CFightingLV2 operator*(const CFightingLV2& set, float f);
    friend CFightingLV2 operator+(const CFightingLV2& a, const CFightingLV2& b);

    // ---- Attribute names of the tables ---------------------------------
    // English name (the member name without "eFightingLV2_") to kind.
    static DictionaryView<std::string, enumFightingLV2> m_dicName;
    // Chinese label (the tables' column name) to kind.
    static DictionaryView<std::string, enumFightingLV2> m_dicNameCN;
    static DictionaryView<int32_t, CsvEx::eTypes> m_dicType;

    // Fills the three maps, kinds 1 to 35 in order; a second call adds nothing.
    static void LoadString();
    // The kind named (English first, then Chinese); 0 for an empty or unknown
    // name.
    static enumFightingLV2 GetType(std::string_view name);
    // Both outputs for a name; an empty name leaves them unchanged.
    static void GetType(std::string_view name, enumFightingLV2& eType, CsvEx::eTypes& type);
    static CsvEx::eTypes GetDataType(int32_t eType);
    // Empties the maps (process reset).
    static void ResetNames();

    // The English name and the Chinese label of kinds 1..35.
    static std::string_view EnglishName(enumFightingLV2 eType);
    static std::string_view ChineseName(enumFightingLV2 eType);

    // Bit k set for the kinds read as final / 1000 (checked against the kind
    // table where it is defined).
    static constexpr uint64_t kPerMilleMask =
        (1ull << 17) | (((1ull << 31) - 1) & ~((1ull << 19) - 1)) | (1ull << 33) | (1ull << 34);

private:
    // The percentage that raises a kind's effective value, or none.
    static enumFightingLV2 RaisingPercent(enumFightingLV2 eType) {
        switch (eType) {
            case eFightingLV2_HPMax: return eFightingLV2_HPMaxPer;
            case eFightingLV2_Attack: return eFightingLV2_AttackPer;
            case eFightingLV2_Def: return eFightingLV2_DefPer;
            default: return eFightingLV2_None;
        }
    }
    // Logs a kind without storage; answers -1.
    static float UnknownKind(int32_t eType);
    void UpdateFinal(enumFightingLV2 eType) { Store(eType).UpdateFinal(); }
    int32_t FreshFinal(enumFightingLV2 eType) { return Store(eType).GetFinalVal(); }

    std::array<DataWeight::SStoreIntData, kKinds> m_stores{};
};

}  // namespace tolvane
