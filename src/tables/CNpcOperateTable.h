/*
 * Declares the operation rows, their activation conditions and the table that loads them. A row
 * keeps the raw cell texts next to the lists parsed from them; Init derives the second from the
 * first, so a changed text has no effect until Init runs again. The table adds the numbering of
 * columns and operation kinds, conversions between kind keys and numbers, and an index from
 * station to operation. That index holds plain pointers into the rows and is cleared with them.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "tables/CsvTable.h"
#include "tables/NpcRecords.h"

namespace tolvane {

// An activation condition of an operation: a kind, the id it names and the
// state it asks for.
struct CNpcOpeCondition {
    int32_t m_nConType = 0;
    int32_t m_nID = 0;
    int32_t m_nState = 0;
    // Assigning a fresh value resets all three fields to the defaults above.
    void Init() { *this = CNpcOpeCondition{}; }
};

// One thing the player can do at an NPC, a building or an object.
struct CNpcOperatePair {
    int32_t m_nID = 0;
    std::string m_strName;
    // Kept as text; it is converted to the enum at each use through GetOperateType.
    std::string m_strOperateType;  // key of eNpcOperate_OperateType
    int32_t m_nTaskID = 0;
    int32_t m_nDefineTaskID = 0;
    std::string m_strShopInfo;  // item*count*price|..., item*count for a box
    // Number list, parsed into m_lstSectsSkillID.
    std::string m_strSkillSects;
    int32_t m_nSectsID = 0;
    // Number list of operation ids, parsed into m_lstOpeID.
    std::string m_strEventOpe;
    int32_t m_nQuestID = 0;
    int32_t m_nValue = 0;
    int32_t m_nNeedMoney = 0;
    int32_t m_nNeedSliver = 0;
    int32_t m_nDiffLevel = 0;
    int32_t m_nMapID = 0;
    std::string m_strOpeCondition;  // type*id*state|...
    // LoadPair indexes a row by station just for values above 0.
    int32_t m_nStationID = 0;       // 0 or less: none
    std::string m_strLiveSkillEx;
    int32_t m_nNeedTime = 0;
    std::string m_strSliderDes;
    std::string m_strUseDes;
    std::string m_strRemoveItem;  // item*count|...
    std::string m_strNeedWarning;
    int32_t m_nNeedLevel = 0;
    int32_t m_nNeedQuestID = 0;
    bool m_bIsGem = false;
    // The three parts of one position, filled together from a single cell.
    float m_vecMapPos_x = 0, m_vecMapPos_y = 0, m_vecMapPos_z = 0;

    // From here on the fields are derived by Init, not read from cells. The entries of a box have
    // price 0.
    std::vector<CNpcShopInfo> m_lstShopInfo;
    std::vector<int32_t> m_lstSectsSkillID;
    std::vector<CNpcEventInfo> m_lstOpeID;
    // May hold the leading, well-formed part of the text if a later piece is malformed.
    std::vector<CNpcOpeCondition> m_lstOpeCondition;
    std::vector<int32_t> m_lstLiveSkillEx;
    // Item id to count.
    DictionaryView<int32_t, int32_t> m_dicRemoveItem;

    // Refills the parsed fields. A malformed condition ends it early: the
    // life skills and the needed items then stay empty.
    void Init();
    // The pointer leads into m_lstShopInfo and is invalid once Init refills that list. Null when
    // the item is not listed.
    const CNpcShopInfo* GetNpcShopByID(int32_t nItemID) const;
    // Returns a copy, so the caller may change it without touching the row.
    std::vector<int32_t> GetLiveSkillEx() const { return m_lstLiveSkillEx; }

private:
    // Needs m_strOperateType to be set, as the kind decides between two and three fields per
    // piece.
    void ParseShopInfo();
    // Appends to m_lstOpeCondition, which the caller empties beforehand.
    bool ParseCondition();
};

// Rows are keyed by m_nID through the base class; the station index covers just the operations
// that LoadPair picks out.
class CNpcOperateTable : public CsvTable<CNpcOperateTable, CNpcOperatePair, &CNpcOperatePair::m_nID> {
public:
    // Cell positions within a row, counted from 0. They must match the column order of the table
    // file, since Columns binds fields by these numbers.
    enum eNpcOperateCSV_Enum : int32_t {
        eOpe_ID = 0,
        eOpe_Name = 1,
        eOpe_OperateType = 2,
        eOpe_TaskID = 3,
        eOpe_DefineTaskID = 4,
        eOpe_ShopInfo = 5,
        eOpe_SkillSects = 6,
        eOpe_SectsID = 7,
        eOpe_EventOpe = 8,
        eOpe_QuestID = 9,
        eOpe_Value = 10,
        eOpe_NeedMoney = 11,
        eOpe_NeedSliver = 12,
        eOpe_DiffLevel = 13,
        eOpe_MapID = 14,
        eOpe_OpeCondition = 15,
        eOpe_StationID = 16,
        eOpe_LiveSkillEx = 17,
        eOpe_NeedTime = 18,
        eOpe_SliderDes = 19,
        eOpe_UseDes = 20,
        eOpe_RemoveItem = 21,
        eOpe_NeedWarning = 22,
        eOpe_NeedLevel = 23,
        eOpe_NeedQuestID = 24,
        eOpe_IsGem = 25,
        // One column that supplies three floats.
        eOpe_MapPos = 26,
    };
    // The numbers follow the order of the names in OperateTypeKeys, so inserting a kind in the
    // middle shifts both.
    enum eNpcOperate_OperateType : int32_t {
        // Has no name in the key list, whose first entry stands for 1.
        eOperateType_None = 0,
        eOperateType_Ask = 1,
        eOperateType_BuKuai = 2,
        eOperateType_ShenMiShangDian = 3,
        eOperateType_CangKu = 4,
        eOperateType_KeZhan = 5,
        eOperateType_TieJiang = 6,
        eOperateType_PaTa = 7,
        eOperateType_AddSects = 8,
        eOperateType_LeaveSects = 9,
        eOperateType_SkillSects = 10,
        eOperateType_TaskSects = 11,
        eOperateType_OfferSects = 12,
        eOperateType_Give = 13,
        eOperateType_Talk = 14,
        eOperateType_Sleep = 15,
        eOperateType_Box = 16,
        eOperateType_Close = 17,
        eOperateType_Search = 18,
        eOperateType_WineHouse = 19,
        eOperateType_Monster = 20,
        eOperateType_Map = 21,
        eOperateType_Fight = 22,
        eOperateType_Station = 23,
        eOperateType_Slider = 24,
        eOperateType_Shop = 25,
        eOperateType_Intensify = 26,
        eOperateType_Make = 27,
        eOperateType_XiangQian = 28,
        eOperateType_Gem = 29,
        eOperateType_LianDan = 30,
        eOperateType_DiaoZhuo = 31,
        eOperateType_PengRen = 32,
        eOperateType_Relive = 33,
        eOperateType_Rank = 34,
        eOperateType_Arena = 35,
        eOperateType_ManWang = 36,
        eOperateType_FlyMap = 37,
        eOperateType_JiTan = 38,
        eOperateType_SoloArena = 39,
        eOperateType_ZhongZhi = 40,
        eOperateType_NiangJiu = 41,
        eOperateType_DuBoBig = 42,
        eOperateType_DuBoSmall = 43,
        eOperateType_CloseDuBo = 44,
        eOperateType_EventItem = 45,
        eOperateType_AddItem = 46,
        eOperateType_SliderPoint = 47,
        eOperateType_Cart = 48,
        eOperateType_CartShop = 49,
        eOperateType_SecretGet = 50,
        eOperateType_SecretLvUp = 51,
        eOperateType_SecretBag = 52,
        eOperateType_SecretShop = 53,
        // One past the last kind, to be raised when a kind is added.
        eOperateType_Max = 54,
    };

    static constexpr eAllTables kTableId = eTable_NpcOperate;
    static const std::vector<CTableColumn<CNpcOperatePair>>& Columns();

    static CEnumKeys& OperateTypeKeys();
    // The cast relies on the key set numbering its names as the enum does.
    static eNpcOperate_OperateType GetOperateType(NullableText str) {
        return static_cast<eNpcOperate_OperateType>(OperateTypeKeys().GetType(str));
    }
    // Works in the other direction, from number to texts, which are returned through the two
    // references.
    static bool GetOperateTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return OperateTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CNpcOperatePair* GetNpcOperatePair(int32_t nID) const { return GetPair(nID); }
    // The first station operation (task above 0) of the station; null when none.
    const CNpcOperatePair* GetStationNpcOpePair(int32_t nStationID) const;

    // Empties the rows and the operations by station built from them.
    void ClearData() override;

protected:
    // Parses the row and then enters it in the station index if it qualifies.
    void LoadPair(CNpcOperatePair& pair) override;

private:
    // Station id to its operation. The pointers do not own the rows.
    std::map<int32_t, CNpcOperatePair*> m_dicStationOpe;
};

}  // namespace tolvane
