#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "tables/CsvTable.h"

namespace tolvane {

// The kind of a skill's special effect. Scoped by a holder so that its
// members (eType_...) do not clash with the kinds of other tables; still an
// int.
struct eSkillSpeAttr_TypeScope {
    enum eSkillSpeAttr_Type : int32_t {
        eType_None = 0,
        eType_DamAddHP = 1,
        eType_Dam = 2,
        eType_CriteRate = 3,
        eType_BeAttackedDam = 4,
        eType_DodgeDam = 5,
        eType_WardDam = 6,
        eType_DamBuff = 7,
        eType_AttrLv1 = 8,  // a level-1 attribute bonus
        eType_Max = 9,
    };
};
using eSkillSpeAttr_Type = eSkillSpeAttr_TypeScope::eSkillSpeAttr_Type;

// One big level's special effect.
struct CSkillSpePro {
    int32_t m_nProRate = 0;  // tenths of a percent: 1000 is always
    int32_t m_nProValue = 0;
};

// The special effect a skill gains per big level.
struct CSkillSpeAttrPair {
    std::vector<CSkillSpePro> m_lstSpePro;  // one per big level
    eSkillSpeAttr_Type m_eSpeAttrType = eSkillSpeAttr_Type::eType_None;

    int32_t m_nID = 0;
    std::string m_strType;
    std::string m_strSpeAttr;  // rate*value or a bare value, per big level: 500*30|45|700*60
    int32_t m_nAttrIndex = 0;  // the level-1 attribute of eType_AttrLv1
    std::string m_strDesc;     // a format the skill texts fill with rate and value

    // The entries from the cell: a bare value has the rate 1000; an item of
    // any other field count is left out, so the next item takes its level.
    void ParseData();
    // The entry of a big level counted from 1; null outside the entries.
    const CSkillSpePro* GetSpePro(int32_t nBigLv) const;
};

class CSkillSpeAttrTable : public CsvTable<CSkillSpeAttrTable, CSkillSpeAttrPair, &CSkillSpeAttrPair::m_nID> {
public:
    enum eSkillSpeAttrCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_Type,
        eSki_SpeAttr,
        eSki_AttrIndex,
        eSki_Desc,
    };

    static constexpr eAllTables kTableId = eTable_SkillSpeAttr;
    static const std::vector<CTableColumn<CSkillSpeAttrPair>>& Columns();

    const CSkillSpeAttrPair* GetSkillSpeAttrPair(int32_t nID) const { return GetPair(nID); }
    // The entry of a big level of a row; null without the row or the level.
    const CSkillSpePro* GetSkillSpePro(int32_t nSpeID, int32_t nBigLv) const;

    static CEnumKeys& TypeKeys();
    static int32_t GetType(NullableText str) { return TypeKeys().GetType(str); }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }

protected:
    void LoadPair(CSkillSpeAttrPair& pair) override;
};

}  // namespace tolvane
