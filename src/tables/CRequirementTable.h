#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "tables/CsvTable.h"

namespace tolvane {

// Scoped by a holder so that its members (eType_...) do not clash with the
// item and skill kinds of the same names; still an int, as the tables use it.
struct eRequirement_TypeScope {
    enum eRequirement_Type : int32_t {
        eType_None = 0,
        eType_Area = 1,
        eType_Talk = 2,
        eType_Skill = 3,
        eType_Use = 4,
        eType_Monster = 5,
        eType_Item = 6,
        eType_Give = 7,
        eType_Slider = 8,
        eType_Intensify = 9,
        eType_Battle = 10,
        eType_Relive = 11,
        eType_FightLv1 = 12,
        eType_FightLv2 = 13,
        eType_Find = 14,
        eType_SkillLevelUp = 15,
        eType_Level = 16,
        eType_AddSect = 17,
        eType_Prestige = 18,
        eType_Station = 19,
        eType_SectOffer = 20,
        eType_SectSkill = 21,
        eType_OpenUI = 22,
        eType_Max = 23,
    };
};
using eRequirement_Type = eRequirement_TypeScope::eRequirement_Type;

// One condition a quest is made of: its kind, target, count and, for area
// requirements, a circle on the map.
struct CRequirementPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strType;  // key of eRequirement_Type
    int32_t m_nTargetID = 0;
    int32_t m_nCount = 0;
    std::string m_strArea;  // x*y*radius
    int32_t m_nTaskID = 0;
    int32_t m_nBuildID = 0;

    float nAreaX = 0;
    float nAreaY = 0;
    float nRadius = 0;

    // Parses the area circle; another count of parts leaves it at 0.
    void Init();
};

class CRequirementTable : public CsvTable<CRequirementTable, CRequirementPair, &CRequirementPair::m_nID> {
public:
    enum eRequirementCSV_Enum : int32_t {
        eReq_ID = 0,
        eReq_Name = 1,
        eReq_Type = 2,
        eReq_TargetID = 3,
        eReq_Count = 4,
        eReq_Area = 5,
        eReq_TaskID = 6,
        eReq_BuildID = 7,
    };

    static constexpr eAllTables kTableId = eTable_Requirement;
    static const std::vector<CTableColumn<CRequirementPair>>& Columns();

    static CEnumKeys& TypeKeys();
    static eRequirement_Type GetType(NullableText str) {
        return static_cast<eRequirement_Type>(TypeKeys().GetType(str));
    }
    // Walks the keys in registration order, which is not value order.
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CRequirementPair* GetRequirementPair(int32_t nID) const { return GetPair(nID); }
    // Whether one of the requirements hands over the item; its count in nCnt.
    bool CheckGive(const std::vector<int32_t>* lstReq, int32_t nItemID, int32_t& nCnt) const;
    // "<name>  <nCount>/<needed>" for a monster, item or give requirement;
    // empty for other kinds, unknown ids and give requirements not shown.
    std::string GetRequireText(int32_t nID, int32_t nCount, bool bShow) const;

protected:
    void LoadPair(CRequirementPair& pair) override { pair.Init(); }
};

}  // namespace tolvane
