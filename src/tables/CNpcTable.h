/*
 * Describes one NPC row and the table that holds such rows under their m_nID. A row keeps the cell
 * texts beside the lists and the exchange record parsed from them, and its getters answer from the
 * parsed members. The table adds the column numbers, the key sets that turn a kind's text into its
 * number and back, and a second index from building to NPC ids. The key sets are static and so
 * shared by the whole process, while the rows and the building index belong to a table object.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/StringHelper.h"
#include "tables/CsvTable.h"
#include "tables/NpcRecords.h"

namespace tolvane {

// An NPC's exchange of a source item and count for a target item and count.
struct CNpcExchangeItemInfo {
    int32_t m_nNpcType = 0;
    int32_t m_nSrcItemID = 0;
    int32_t m_nSrcCount = 0;
    int32_t m_nTargetItemID = 0;
    int32_t m_nTargetCount = 0;
    // Assigns the whole struct, so a field added later is copied too without a change here.
    void ToCopy(const CNpcExchangeItemInfo& other) { *this = other; }
};

// One non-player character of the world.
struct CNpcPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strIcon;  // the text before the first '*' once loaded
    std::string m_strNPCType;
    std::string m_strTaskNpcType;
    int32_t m_nResID = 0;
    float m_fBodyScaleRate = 0;
    // A value of 2500 therefore stands for 2500 / 10000, or one time in four.
    int32_t m_nShowRate = 0;  // out of 10000
    int32_t m_nTaskID = 0;
    std::string m_strBindTaskID;
    int32_t m_nDefineTaskID = 0;
    int32_t m_nDropID = 0;
    std::string m_strNeedType;
    int32_t m_nNeedInfo = 0;
    std::string m_strShopInfo;  // item*count*price|...
    int32_t m_nSectsID = 0;
    std::string m_strOperate;  // operation ids, '|' list
    std::string m_strLiveSkillEx;
    int32_t m_nBindBuildID = 0;  // 0 or less: none
    bool m_bShowName = false;
    // For example, "3:101*5#202*1" reads as NPC type 3, giving five of item 101 for one of item
    // 202.
    std::string m_strExchangItem;  // npcType:src*count#target*count
    bool m_bAllGive = false;
    int32_t m_nLeaveTaskID = 0;
    int32_t m_nZhaoMuLeaveTaskID = 0;

    // These members start out empty and are separate from the texts above, so changing a text
    // alone does not change what the getters return.
    std::vector<int32_t> m_lstBindTaskID;
    std::vector<CNpcShopInfo> m_lstShopInfo;
    std::vector<CNpcEventInfo> m_lstOpeID;
    std::vector<int32_t> m_lstLiveSkillEx;
    // Sole ownership through unique_ptr means a row can be moved but not copied. Null means that
    // the row has no exchange record.
    std::unique_ptr<CNpcExchangeItemInfo> m_pExchangeInfo;

    void Init();
    const CNpcShopInfo* GetNpcShopByID(int32_t nItemID) const;
    // Returns a copy of the list: the caller may change or keep it, but pays for the copy on each
    // call.
    std::vector<int32_t> GetLiveSkillEx() const { return m_lstLiveSkillEx; }
    // The pointer is only borrowed. It is null without an exchange and must not be kept beyond the
    // row or a rebuild of its exchange record.
    const CNpcExchangeItemInfo* GetNpcExchangeItem() const { return m_pExchangeInfo.get(); }
    bool IsTaskNpc() const;
    bool IsSoloArena() const;
    // Whether one of the NPC's operations is a sect task.
    bool IsHaveSectsTask() const;
    // The gambling requirement text; empty for a kind without one.
    std::string GetNPCDuBoShow() const;
    const std::string& strName() const { return m_strName; }

private:
    void ParseExchange();
};

// The template arguments name the table itself, its row type and the member used as the key, so
// GetPair looks rows up by m_nID.
class CNpcTable : public CsvTable<CNpcTable, CNpcPair, &CNpcPair::m_nID> {
public:
    // Column numbers count from 0, so the 25 columns end at 24. They have to stay in step with the
    // column order of the file.
    enum eNpcCSV_Enum : int32_t {
        eNPC_ID = 0,
        eNPC_Name = 1,
        eNPC_NameES = 2,
        eNPC_Icon = 3,
        eNPC_NPCType = 4,
        eNPC_TaskNpcType = 5,
        eNPC_ResID = 6,
        eNPC_BodyScaleRate = 7,
        eNPC_ShowRate = 8,
        eNPC_TaskID = 9,
        eNPC_BindTaskID = 10,
        eNPC_DefineTaskID = 11,
        eNPC_DropID = 12,
        eNPC_NeedType = 13,
        eNPC_NeedInfo = 14,
        eNPC_ShopInfo = 15,
        eNPC_SectsID = 16,
        eNPC_Operate = 17,
        eNPC_LiveSkillEx = 18,
        eNPC_BindBuildID = 19,
        eNPC_ShowName = 20,
        eNPC_ExchangItem = 21,
        eNPC_AllGive = 22,
        eNPC_LeaveTaskID = 23,
        eNPC_ZhaoMuLeaveTaskID = 24,
    };
    // eNPCType_Max is one past the last kind: the kinds run from 0 to 21 and it is 22, so a new
    // kind goes before it and raises it.
    enum eNpc_NPCType : int32_t {
        eNPCType_None = 0,
        eNPCType_ChuanSong = 1,
        eNPCType_JiTan = 2,
        eNPCType_QiYu = 3,
        eNPCType_JuQing = 4,
        eNPCType_DuBo = 5,
        eNPCType_ZhaoShi = 6,
        eNPCType_Build = 7,
        eNPCType_Ask = 8,
        eNPCType_BuShou = 9,
        eNPCType_QuKuai = 10,
        eNPCType_BuKuai = 11,
        eNPCType_ShenMiShangDian = 12,
        eNPCType_CangKu = 13,
        eNPCType_KeZhan = 14,
        eNPCType_TieJiang = 15,
        eNPCType_LiveSkillEx = 16,
        eNPCType_Box = 17,
        eNPCType_ManWang = 18,
        eNPCType_PaTa = 19,
        eNPCType_Arena = 20,
        eNPCType_SoloArena = 21,
        eNPCType_Max = 22,
    };
    enum eNpc_TaskNpcType : int32_t {
        eTaskNpcType_None = 0,
        eTaskNpcType_TaskNpc = 1,
        eTaskNpcType_Max = 2,
    };
    enum eNpc_NeedType : int32_t {
        eNeedType_None = 0,
        eNeedType_Equip = 1,
        eNeedType_Material = 2,
        eNeedType_Skill = 3,
        eNeedType_Random = 4,
        eNeedType_Max = 5,
    };

    static constexpr eAllTables kTableId = eTable_Npc;
    static const std::vector<CTableColumn<CNpcPair>>& Columns();

    static CEnumKeys& NPCTypeKeys();
    static CEnumKeys& TaskNpcTypeKeys();
    static CEnumKeys& NeedTypeKeys();
    // The number found for the key is cast without a range check. The enum has int32_t as its
    // fixed underlying type, so the cast keeps whatever value GetType returns.
    static eNpc_NPCType GetNPCType(NullableText str) { return static_cast<eNpc_NPCType>(NPCTypeKeys().GetType(str)); }
    static eNpc_TaskNpcType GetTaskNpcType(NullableText str) {
        return static_cast<eNpc_TaskNpcType>(TaskNpcTypeKeys().GetType(str));
    }
    static eNpc_NeedType GetNeedType(NullableText str) {
        return static_cast<eNpc_NeedType>(NeedTypeKeys().GetType(str));
    }
    // The two strings are output parameters, passed on by reference to the key set, and its bool
    // result is returned unchanged.
    static bool GetNPCTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return NPCTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetTaskNpcTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TaskNpcTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetNeedTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return NeedTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CNpcPair* GetNpcPair(int32_t nID) const { return GetPair(nID); }
    // Building id -> its NPC ids in load order; null until a row has loaded.
    const std::map<int32_t, std::vector<int32_t>>* GetBuildNpc() const { return m_dicBuildNpc.get(); }

    // Empties the rows and the NPCs by building built from them.
    void ClearData() override;

protected:
    void LoadPair(CNpcPair& pair) override;

private:
    // Held by pointer so that "nothing loaded yet" differs from an empty map. Callers of
    // GetBuildNpc have to test for null before they search it.
    std::unique_ptr<std::map<int32_t, std::vector<int32_t>>> m_dicBuildNpc;
};

}  // namespace tolvane
