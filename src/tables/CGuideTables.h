#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// Scoped by a holder so that its members (eType_...) do not clash with the
// types of other tables; still an int, as the tables use it.
struct eGuide_TypeScope {
    enum eGuide_Type : int32_t {
        eType_None = 0,
        eType_Level = 1,  // starts from a main-hero level
        eType_Max = 2,
    };
};
using eGuide_Type = eGuide_TypeScope::eGuide_Type;

// The screen a guide runs on.
struct eGuide_GuideTypeScope {
    enum eGuide_GuideType : int32_t {
        eGuideType_None = 0,
        eGuideType_GameMain = 1,   // the main game screen
        eGuideType_MainProbe = 2,  // the exploration screen
        eGuideType_Max = 3,
    };
};
using eGuide_GuideType = eGuide_GuideTypeScope::eGuide_GuideType;

struct eGuide_FinishTypeScope {
    enum eGuide_FinishType : int32_t {
        eFinishType_None = 0,
        eFinishType_UseSkill = 1,
        eFinishType_Map = 2,
        eFinishType_AddEquip = 3,
        eFinishType_SkillLevelUp = 4,
        eFinishType_ZhaoMu = 5,
        eFinishType_LianWu = 6,
        eFinishType_BattleHero = 7,
        eFinishType_MainLevel = 8,
        eFinishType_Max = 9,
    };
};
using eGuide_FinishType = eGuide_FinishTypeScope::eGuide_FinishType;

// One guide: the screen it runs on, its start condition, the guide to finish
// before it, its steps and its finish condition.
struct CGuidePair {
    int32_t m_nID = 0;
    int32_t m_nLevel = 0;      // main-hero level from which a Level guide starts
    std::string m_strQuestID;  // quest ids, '|' list
    std::string m_strType;     // key of eGuide_Type
    std::string m_strName;
    int32_t m_nNeedPreID = 0;     // 0 or less: none
    std::string m_strGuideType;   // key of eGuide_GuideType
    std::string m_strSteps;       // step ids, '|' list
    std::string m_strFinishType;  // key of eGuide_FinishType
    int32_t m_nFinishCount = 0;
    int32_t m_nQuestState = 0;

    std::vector<int32_t> m_lstSteps;
    std::vector<int32_t> m_lstQuestIDs;

    // Appends the steps and rebuilds the quest ids.
    void InitData();
    // The step id at the index; 0 outside the steps.
    int32_t GetGuideStep(int32_t nIndex) const;
    int32_t GetTotalSteps() const { return static_cast<int32_t>(m_lstSteps.size()); }
    // The quest id at the index; 0 outside the list.
    int32_t GetQuestByIndex(int32_t nIndex) const;
};

class CGuideTable : public CsvTable<CGuideTable, CGuidePair, &CGuidePair::m_nID> {
public:
    enum eGuideCSV_Enum : int32_t {
        eGui_ID = 0,
        eGui_Level = 1,
        eGui_QuestID = 2,
        eGui_Type = 3,
        eGui_Name = 4,
        eGui_NeedPreID = 5,
        eGui_GuideType = 6,
        eGui_Steps = 7,
        eGui_FinishType = 8,
        eGui_FinishCount = 9,
        eGui_QuestState = 10,
    };
    using RowList = std::vector<CGuidePair*>;

    static constexpr eAllTables kTableId = eTable_Guide;
    static const std::vector<CTableColumn<CGuidePair>>& Columns();
    static CEnumKeys& TypeKeys();
    static CEnumKeys& GuideTypeKeys();
    static CEnumKeys& FinishTypeKeys();

    static eGuide_Type GetType(NullableText str) { return static_cast<eGuide_Type>(TypeKeys().GetType(str)); }
    static eGuide_GuideType GetGuideType(NullableText str) {
        return static_cast<eGuide_GuideType>(GuideTypeKeys().GetType(str));
    }
    static eGuide_FinishType GetFinishType(NullableText str) {
        return static_cast<eGuide_FinishType>(FinishTypeKeys().GetType(str));
    }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetGuideTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return GuideTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetFinishTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return FinishTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CGuidePair* GetGuidePair(int32_t nID) const { return GetPair(nID); }
    // The guides of a screen (of a start type) in file order; null when none.
    const RowList* GetGuideList(eGuide_GuideType eType) const { return m_dicGuide.Find(eType); }
    const RowList* GetGuideListEx(eGuide_Type eType) const { return m_dicGuideEx.Find(eType); }
    int32_t GetGuideCount() const { return static_cast<int32_t>(m_lst.size()); }
    // The rows and both indexes go: an index kept across a reload would hand
    // out freed rows and list every guide twice.
    void ClearData() override {
        CsvTable::ClearData();
        m_dicGuide.Clear();
        m_dicGuideEx.Clear();
    }

protected:
    void LoadPair(CGuidePair& pair) override;

private:
    DictionaryView<eGuide_GuideType, RowList> m_dicGuide;
    DictionaryView<eGuide_Type, RowList> m_dicGuideEx;
};

struct eGuideStepCfg_FinishTypeScope {
    enum eGuideStepCfg_FinishType : int32_t {
        eFinishType_None = 0,
        eFinishType_Hero = 1,    // passed at once when a hero unit is in the fight state
        eFinishType_HeroEx = 2,  // passed at once when more than one is
        eFinishType_MapShow = 3,
        eFinishType_Max = 4,
    };
};
using eGuideStepCfg_FinishType = eGuideStepCfg_FinishTypeScope::eGuideStepCfg_FinishType;

// One guide step: the control to highlight and how, its tip, and the
// dialogue plots it opens.
struct CGuideStepCfgPair {
    int32_t m_nIndex = 0;
    std::string m_strUIName;
    std::string m_strCtrlName;    // "shownpc" and "showcollect" (any case) show an NPC and collect points
    std::string m_strCollectIDs;  // collect ids for "showcollect", '|' list
    int32_t m_nSelIndex = 0;      // the NPC id for "shownpc"
    int32_t m_nSelListIndex = 0;
    float m_vecSize_x = 0, m_vecSize_y = 0, m_vecSize_z = 0;
    float m_vecPos_x = 0, m_vecPos_y = 0, m_vecPos_z = 0;
    float m_vecPosEx_x = 0, m_vecPosEx_y = 0, m_vecPosEx_z = 0;
    int32_t m_nShowGuild = 0;
    std::string m_strTips;
    std::string m_strGuideEffName;
    float m_fEffScale = 0;
    float m_fRadius = 0;
    int32_t m_nGuideID = 0;
    int32_t m_nNpcID = 0;
    std::string m_strQuestID;  // plot ids of the task table, '|' list
    bool m_bIsFinish = false;
    std::string m_strScrollName;
    float m_vecScrollPos_x = 0, m_vecScrollPos_y = 0, m_vecScrollPos_z = 0;
    std::string m_strFinishType;  // key of eGuideStepCfg_FinishType
    int32_t m_nStepIndex = 0;     // steps the guide moves on by when the step is passed at once
    int32_t m_nShowTime = 0;
    bool m_bShowBg = false;
    std::string m_strDragCtrl;
    float m_vecDragSize_x = 0, m_vecDragSize_y = 0, m_vecDragSize_z = 0;
    float m_fDragRadius = 0;

    std::vector<int32_t> m_lstQuestID;
    std::vector<int32_t> m_lstCollectIDs;

    // Appends the plot ids and rebuilds the collect ids.
    void InitData();
    // The plot id at the index; 0 outside the list.
    int32_t GetQuestID(int32_t nIndex) const;
};

class CGuideStepCfgTable : public CsvTable<CGuideStepCfgTable, CGuideStepCfgPair, &CGuideStepCfgPair::m_nIndex> {
public:
    enum eGuideStepCfgCSV_Enum : int32_t {
        eGui_Index = 0,
        eGui_UIName = 1,
        eGui_CtrlName = 2,
        eGui_CollectIDs = 3,
        eGui_SelIndex = 4,
        eGui_SelListIndex = 5,
        eGui_Size = 6,
        eGui_Pos = 7,
        eGui_PosEx = 8,
        eGui_ShowGuild = 9,
        eGui_Tips = 10,
        eGui_GuideEffName = 11,
        eGui_EffScale = 12,
        eGui_Radius = 13,
        eGui_GuideID = 14,
        eGui_NpcID = 15,
        eGui_QuestID = 16,
        eGui_IsFinish = 17,
        eGui_ScrollName = 18,
        eGui_ScrollPos = 19,
        eGui_FinishType = 20,
        eGui_StepIndex = 21,
        eGui_ShowTime = 22,
        eGui_ShowBg = 23,
        eGui_DragCtrl = 24,
        eGui_DragSize = 25,
        eGui_DragRadius = 26,
    };
    static constexpr eAllTables kTableId = eTable_GuideStepCfg;
    static const std::vector<CTableColumn<CGuideStepCfgPair>>& Columns();
    static CEnumKeys& FinishTypeKeys();

    static eGuideStepCfg_FinishType GetFinishType(NullableText str) {
        return static_cast<eGuideStepCfg_FinishType>(FinishTypeKeys().GetType(str));
    }
    static bool GetFinishTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return FinishTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CGuideStepCfgPair* GetGuideStepCfgPair(int32_t nID) const { return GetPair(nID); }
};

using CGuidePairComparer = CGuideTable::Comparer;
using CGuideStepCfgPairComparer = CGuideStepCfgTable::Comparer;

}  // namespace tolvane
