#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"
#include "tables/EffectData.h"

namespace tolvane {

struct eEffect_LiveTypeScope {
    enum eEffect_LiveType : int32_t {
        eLiveType_None = 0,
        eLiveType_TianBiaoKongZhi = 1,  // lives as long as the table says
        eLiveType_Max = 2,
    };
};
using eEffect_LiveType = eEffect_LiveTypeScope::eEffect_LiveType;

// One visual effect: its resource, lifetime, bones and sounds.
struct CEffectPair {
    int32_t m_nID = 0;
    int32_t m_nResID = 0;
    std::string m_strEffectDesc;
    std::string m_strLiveType;
    float m_fLiveTime = 0;
    std::string m_strBindBone1;
    std::string m_strBindBone2;
    int32_t m_nsoundID = 0;
    std::string m_strmoodsoundid;
};

// Every visual effect by id; the effect players ask it for EffectData.
class CEffectTable : public CsvTable<CEffectTable, CEffectPair, &CEffectPair::m_nID> {
public:
    enum eEffectCSV_Enum : int32_t {
        eEff_ID = 0,
        eEff_ResID = 1,
        eEff_EffectDesc = 2,
        eEff_LiveType = 3,
        eEff_LiveTime = 4,
        eEff_BindBone1 = 5,
        eEff_BindBone2 = 6,
        eEff_soundID = 7,
        eEff_moodsoundid = 8,
    };

    static constexpr eAllTables kTableId = eTable_Effect;
    static const std::vector<CTableColumn<CEffectPair>>& Columns();

    static CEnumKeys& LiveTypeKeys();
    static eEffect_LiveType GetLiveType(NullableText str) {
        return static_cast<eEffect_LiveType>(LiveTypeKeys().GetType(str));
    }
    static bool GetLiveTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return LiveTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CEffectPair* GetEffectPair(int32_t nID) const { return GetPair(nID); }
    // A new record for the row on every call; null for an absent id. The
    // bone cells are copied as they are (an empty cell gives an empty name);
    // a mood-sound part that is no number throws the table cell error.
    std::unique_ptr<EffectData> GetEffect(int32_t nID) const;
    // The record of the row as GetEffect makes it, made once and then shared
    // by every effect played from the row, until the table is loaded again
    // or cleared; null for an absent id. The effects of a crowd are played
    // many times a frame, and a record of their own cost a block and copies
    // of its texts each time.
    std::shared_ptr<const EffectData> GetSharedEffect(int32_t nID) const;

    void ClearData() override;

protected:
    void _Load() override;

private:
    using Base = CsvTable<CEffectTable, CEffectPair, &CEffectPair::m_nID>;
    mutable DictionaryView<int32_t, std::shared_ptr<const EffectData>> m_shared;
};

}  // namespace tolvane
