#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CsvTable.h"

namespace tolvane {

// One story entry of the scripted scenes: the NPC it stands for, its name,
// its line and the model of its scene creature.
struct CStoryPair {
    int32_t m_nid = 0;
    int32_t m_nNPCID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strContext;
    std::string m_strContextES;
    int32_t m_nNextFlag = 0;
    int32_t m_nResID = 0;
    std::string m_strnameplate;
    bool m_bShowTextObj = false;
    std::string m_strBgPic;

    // The primary texts, whatever the display-name switch says.
    const std::string& strName() const { return m_strName; }
    const std::string& strContext() const { return m_strContext; }
};

class CStoryTable : public CsvTable<CStoryTable, CStoryPair, &CStoryPair::m_nid> {
public:
    enum eStoryCSV_Enum : int32_t {
        eSto_id = 0,
        eSto_NPCID,
        eSto_Name,
        eSto_NameES,
        eSto_Context,
        eSto_ContextES,
        eSto_NextFlag,
        eSto_ResID,
        eSto_nameplate,
        eSto_ShowTextObj,
        eSto_BgPic,
    };
    static constexpr eAllTables kTableId = eTable_Story;
    static const std::vector<CTableColumn<CStoryPair>>& Columns();

    const CStoryPair* GetStoryPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
