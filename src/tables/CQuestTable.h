#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "tables/CRequirementTable.h"
#include "tables/CsvTable.h"

namespace tolvane {

// Quest kinds; quest lists are ordered by this value, lower first.
enum eQuest_QuestType : int32_t {
    eQuestType_None = 0,
    eQuestType_Main = 1,
    eQuestType_Sects = 2,
    eQuestType_Side = 3,
    eQuestType_Amazing = 4,
    eQuestType_Wish = 5,
    eQuestType_SectsSide = 6,
    eQuestType_Guide = 7,  // no key: no row has it
    eQuestType_Max = 8,
};

// One task monster that a quest places on the map.
struct CTaskMonsterElement {
    int32_t m_nDiff = 0;  // at least 1
    float m_fPosX = 0;
    float m_fPosY = 0;
    int32_t m_nStationID = 0;
};

// One state of one quest: the rows of a quest share m_nQuestID.
struct CQuestPair {
    int32_t m_nID = 0;
    int32_t m_nQuestID = 0;
    std::string m_strQuestName;
    std::string m_strQuestType;  // key of eQuest_QuestType
    std::string m_strQuestDes;
    int32_t m_nNPC = 0;  // below 1: none
    int32_t m_nTalk = 0;
    int32_t m_nLevel = 0;
    int32_t m_nNeedQuest = 0;
    std::string m_strRequirement;  // requirement ids, '|' list
    bool m_bSpecialRequire = false;
    int32_t m_nStateID = 0;
    std::string m_strStateDes;
    std::string m_strOptions;
    std::string m_strFinishRequire;
    std::string m_strRewardItem;  // item*count|...
    int32_t m_nAddHero = 0;
    int32_t m_nSectsPoint = 0;
    int32_t m_nActiveQuest = 0;
    int32_t m_nTime = 0;
    int32_t m_nPrestige = 0;
    std::string m_strTaskMonster;  // difficulty*x*y*station|...
    std::string m_strHideNpc;
    std::string m_strShowNpc;
    int32_t m_nFlyMapID = 0;
    float m_vecFlyMapPos_x = 0, m_vecFlyMapPos_y = 0, m_vecFlyMapPos_z = 0;
    float m_vecGuildArrow_x = 0, m_vecGuildArrow_y = 0, m_vecGuildArrow_z = 0;
    bool m_bIsAchieve = false;
    std::string m_strTipsInfo;
    std::string m_strShowCollet;  // collect ids, '|' list
    int32_t m_nReqLevelLimit = 0;
    bool m_bIsHideQuest = false;

    std::vector<int32_t> m_lstRequire;
    std::vector<int32_t> m_lstFinish;
    DictionaryView<int32_t, int32_t> m_dicReward;
    std::vector<CTaskMonsterElement> m_lstTaskMonster;
    std::vector<int32_t> m_lstHideNpc;
    std::vector<int32_t> m_lstShowNpc;
    std::vector<int32_t> m_lstShowCollect;

    // Rebuilds the parsed collections from their texts.
    void Init();
    // The map point ids of the hidden (shown) NPCs; NPCs without a point are left out.
    std::vector<int32_t> GetHideNpcList() const;
    std::vector<int32_t> GetShowNpcList() const;
    bool IsMainQuest() const;

private:
    void ParseTaskMonster();
};

class CQuestTable : public CsvTable<CQuestTable, CQuestPair, &CQuestPair::m_nID> {
public:
    enum eQuestCSV_Enum : int32_t {
        eQue_ID = 0,
        eQue_QuestID = 1,
        eQue_QuestName = 2,
        eQue_QuestType = 3,
        eQue_QuestDes = 4,
        eQue_NPC = 5,
        eQue_Talk = 6,
        eQue_Level = 7,
        eQue_NeedQuest = 8,
        eQue_Requirement = 9,
        eQue_SpecialRequire = 10,
        eQue_StateID = 11,
        eQue_StateDes = 12,
        eQue_Options = 13,
        eQue_FinishRequire = 14,
        eQue_RewardItem = 15,
        eQue_AddHero = 16,
        eQue_SectsPoint = 17,
        eQue_ActiveQuest = 18,
        eQue_Time = 19,
        eQue_Prestige = 20,
        eQue_TaskMonster = 21,
        eQue_HideNpc = 22,
        eQue_ShowNpc = 23,
        eQue_FlyMapID = 24,
        eQue_FlyMapPos = 25,
        eQue_GuildArrow = 26,
        eQue_IsAchieve = 27,
        eQue_TipsInfo = 28,
        eQue_ShowCollet = 29,
        eQue_ReqLevelLimit = 30,
        eQue_IsHideQuest = 31,
    };
    using RowList = std::vector<CQuestPair*>;
    using Index = std::map<int32_t, RowList>;

    static constexpr eAllTables kTableId = eTable_Quest;
    static const std::vector<CTableColumn<CQuestPair>>& Columns();

    static CEnumKeys& QuestTypeKeys();
    static eQuest_QuestType GetQuestType(NullableText str) {
        return static_cast<eQuest_QuestType>(QuestTypeKeys().GetType(str));
    }
    static bool GetQuestTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return QuestTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CQuestPair* GetQuestPair(int32_t nID) const { return GetPair(nID); }
    // The first row of the list (file order unless sorted) of the quest.
    const CQuestPair* GetQuestByQuestID(int32_t nID) const;
    const CQuestPair* GetQuestByStateID(int32_t nID, int32_t nState) const;
    // Null when no row was filed under the key.
    const RowList* GetQuestList(eRequirement_Type eType) const { return Find(m_dicQuest, eType); }
    const RowList* GetQuestCollect(int32_t nCollectID) const { return Find(m_dicQuestCollect, nCollectID); }

    void SetQuestNpc(CQuestPair& pair);
    void SetQuestCollect(CQuestPair& pair);
    void SetQuestStateID(CQuestPair& pair);
    // Files one row under the types of its requirements.
    void SetQuestByType(CQuestPair& pair);
    // The quest manager's pass on entering the world: refiles every row by
    // requirement type. It runs on every re-entry, so it starts from an
    // empty index; otherwise each re-entry would list every quest again.
    void InitQuestByType();

    const Index& GetQuestNpcIndex() const { return m_dicQuestNpc; }
    const Index& GetQuestSectsIndex() const { return m_dicQuestSects; }
    const Index& GetQuestStateIndex() const { return m_dicQuestStateIDs; }

    // Empties the rows and every quest index built from them.
    void ClearData() override;

protected:
    // A reload refiles the rows by requirement type at once when the quest
    // manager has asked for that index: it is not asked again until the next
    // entry into the world.
    void _Load() override;
    void LoadPair(CQuestPair& pair) override;

private:
    static const RowList* Find(const Index& index, int32_t nKey) {
        const auto hit = index.find(nKey);
        return hit == index.end() ? nullptr : &hit->second;
    }

    Index m_dicQuestNpc;
    Index m_dicQuestSects;
    Index m_dicQuestCollect;
    Index m_dicQuestStateIDs;
    Index m_dicQuest;
    bool m_bQuestByType = false;  // InitQuestByType has run
};

}  // namespace tolvane
