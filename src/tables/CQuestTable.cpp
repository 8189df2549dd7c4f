/*
 * Loads quest states and files each row in several indexes, so that quests can be found by NPC,
 * collect id, quest and state, or requirement type. LoadPair parses a row's texts and fills the
 * first indexes at once. The requirement index is built by a separate pass over all rows, which
 * _Load repeats once it has been asked for. All indexes hold plain pointers to rows owned by the
 * row list, so they must be emptied along with it.
 */
#include "tables/CQuestTable.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "tables/CMapPointTable.h"
#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Translates NPC ids to map point ids in input order. NPCs without a point are skipped, so the
// result can be shorter and its positions need not match those of the input. Without a map point
// table it is empty.
std::vector<int32_t> MapPointsOf(const std::vector<int32_t>& npcs) {
    std::vector<int32_t> out;
    const CMapPointTable* points = CMapPointTable::Instance();
    if (!points) return out;
    for (const int32_t nNpc : npcs)
        if (const CMapPointPair* point = points->GetMapPointPairByNpcID(nNpc)) out.push_back(point->m_nID);
    return out;
}

}  // namespace

const std::vector<CTableColumn<CQuestPair>>& CQuestTable::Columns() {
    using C = CTableColumn<CQuestPair>;
    using P = CQuestPair;
    static const std::vector<C> columns{
        C::Int(eQue_ID, &P::m_nID),
        C::Int(eQue_QuestID, &P::m_nQuestID),
        C::Text(eQue_QuestName, &P::m_strQuestName),
        C::EnumKey(eQue_QuestType, &P::m_strQuestType, QuestTypeKeys()),
        C::Text(eQue_QuestDes, &P::m_strQuestDes),
        C::Int(eQue_NPC, &P::m_nNPC),
        C::Int(eQue_Talk, &P::m_nTalk),
        C::Int(eQue_Level, &P::m_nLevel),
        C::Int(eQue_NeedQuest, &P::m_nNeedQuest),
        C::Text(eQue_Requirement, &P::m_strRequirement),
        C::Bool(eQue_SpecialRequire, &P::m_bSpecialRequire),
        C::Int(eQue_StateID, &P::m_nStateID),
        C::Text(eQue_StateDes, &P::m_strStateDes),
        C::Text(eQue_Options, &P::m_strOptions),
        C::Text(eQue_FinishRequire, &P::m_strFinishRequire),
        C::Text(eQue_RewardItem, &P::m_strRewardItem),
        C::Int(eQue_AddHero, &P::m_nAddHero),
        C::Int(eQue_SectsPoint, &P::m_nSectsPoint),
        C::Int(eQue_ActiveQuest, &P::m_nActiveQuest),
        C::Int(eQue_Time, &P::m_nTime),
        C::Int(eQue_Prestige, &P::m_nPrestige),
        C::Text(eQue_TaskMonster, &P::m_strTaskMonster),
        C::Text(eQue_HideNpc, &P::m_strHideNpc),
        C::Text(eQue_ShowNpc, &P::m_strShowNpc),
        C::Int(eQue_FlyMapID, &P::m_nFlyMapID),
        C::Vector(eQue_FlyMapPos, &P::m_vecFlyMapPos_x, &P::m_vecFlyMapPos_y, &P::m_vecFlyMapPos_z),
        C::Vector(eQue_GuildArrow, &P::m_vecGuildArrow_x, &P::m_vecGuildArrow_y, &P::m_vecGuildArrow_z),
        C::Bool(eQue_IsAchieve, &P::m_bIsAchieve),
        C::Text(eQue_TipsInfo, &P::m_strTipsInfo),
        C::Text(eQue_ShowCollet, &P::m_strShowCollet),
        C::Int(eQue_ReqLevelLimit, &P::m_nReqLevelLimit),
        C::Bool(eQue_IsHideQuest, &P::m_bIsHideQuest),
    };
    return columns;
}

CEnumKeys& CQuestTable::QuestTypeKeys() {
    static CEnumKeys keys("eQuestType_", eQuestType_Max,
                          {{eQuestType_Main, "Main"},
                           {eQuestType_Side, "Side"},
                           {eQuestType_Amazing, "Amazing"},
                           {eQuestType_Wish, "Wish"},
                           {eQuestType_Sects, "Sects"},
                           {eQuestType_SectsSide, "SectsSide"},
                           EnumMember::Unkeyed(eQuestType_Guide, "Guide")});
    return keys;
}

// ---- CQuestPair ------------------------------------------------------------

void CQuestPair::Init() {
    m_lstRequire = TableCell::IntList(m_strRequirement);
    m_lstFinish = TableCell::IntList(m_strFinishRequire);
    m_dicReward = TableCell::IntMap(m_strRewardItem);
    ParseTaskMonster();
    m_lstHideNpc = TableCell::IntList(m_strHideNpc);
    m_lstShowNpc = TableCell::IntList(m_strShowNpc);
    m_lstShowCollect = TableCell::IntList(m_strShowCollet);
}

void CQuestPair::ParseTaskMonster() {
    // Elements are appended below, so without this a second Init would list every monster twice.
    m_lstTaskMonster.clear();
    if (m_strTaskMonster.empty()) return;
    for (const std::string_view piece : TableCell::Split(m_strTaskMonster, GlobleConfig::m_cSplitSymbol_Part)) {
        const auto fields = TableCell::Split(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        // The count is checked before fields[0] to fields[3] are read. A malformed piece is logged
        // and skipped, and the pieces after it are still parsed.
        if (fields.size() != 4) {
            DebugCustom::LogError("Quest.csv ID:" + IntToString(m_nID) + " 创建怪物配置出错：" + m_strTaskMonster);
            continue;
        }
        CTaskMonsterElement element;
        element.m_nDiff = TableCell::ParseInt(fields[0]);
        element.m_fPosX = TableCell::ParseFloat(fields[1]);
        element.m_fPosY = TableCell::ParseFloat(fields[2]);
        element.m_nStationID = TableCell::ParseInt(fields[3]);
        // With "2*10.5*4*7|0*1*1*3", the first piece gives difficulty 2 at (10.5, 4) and station
        // 7. The second has difficulty 0, so it is logged and left out.
        if (element.m_nDiff < 1) {
            DebugCustom::LogError("Quest.csv ID:" + IntToString(m_nID) + " 创建怪物难度配置出错：" + m_strTaskMonster);
            continue;
        }
        m_lstTaskMonster.push_back(element);
    }
}

// The translation runs afresh on each call, so the result follows the map point table as it is at
// that moment.
std::vector<int32_t> CQuestPair::GetHideNpcList() const { return MapPointsOf(m_lstHideNpc); }
std::vector<int32_t> CQuestPair::GetShowNpcList() const { return MapPointsOf(m_lstShowNpc); }
bool CQuestPair::IsMainQuest() const { return CQuestTable::GetQuestType(m_strQuestType) == eQuestType_Main; }

// ---- CQuestTable -----------------------------------------------------------

void CQuestTable::ClearData() {
    CsvTable::ClearData();
    m_dicQuestNpc.clear();
    m_dicQuestSects.clear();
    m_dicQuestCollect.clear();
    m_dicQuestStateIDs.clear();
    // m_bQuestByType is left as it is, so the next _Load knows that it has to build this index
    // again.
    m_dicQuest.clear();
}

void CQuestTable::_Load() {
    CsvTable::_Load();
    // The base load has to come first, because the pass walks the rows in m_lst.
    if (m_bQuestByType) InitQuestByType();
}

void CQuestTable::LoadPair(CQuestPair& pair) {
    // Init must precede the filing: SetQuestCollect reads m_lstShowCollect, which Init fills.
    pair.Init();
    SetQuestNpc(pair);
    SetQuestCollect(pair);
    SetQuestStateID(pair);
}

void CQuestTable::SetQuestNpc(CQuestPair& pair) {
    if (pair.m_nNPC < 1) return;
    // A sect quest's row for state 0 goes into the sect index in addition to the NPC index below.
    // Its rows for other states go only into the latter.
    if (GetQuestType(pair.m_strQuestType) == eQuestType_Sects && pair.m_nStateID == 0)
        m_dicQuestSects[pair.m_nNPC].push_back(&pair);
    m_dicQuestNpc[pair.m_nNPC].push_back(&pair);
}

void CQuestTable::SetQuestCollect(CQuestPair& pair) {
    // A row is filed once per listed id, so "4|9" puts it under both 4 and 9. Ids below 1 are
    // ignored.
    for (const int32_t nID : pair.m_lstShowCollect)
        if (nID >= 1) m_dicQuestCollect[nID].push_back(&pair);
}

void CQuestTable::SetQuestStateID(CQuestPair& pair) { m_dicQuestStateIDs[pair.m_nQuestID].push_back(&pair); }

void CQuestTable::SetQuestByType(CQuestPair& pair) {
    const CRequirementTable* requirements = CRequirementTable::Instance();
    // Without the requirement table no type can be found, and the row is left out of the index.
    if (!requirements) return;
    for (const int32_t nReq : pair.m_lstRequire) {
        const CRequirementPair* requirement = requirements->GetRequirementPair(nReq);
        if (!requirement) continue;
        // Filing is per requirement, not per type: a row with two requirements of one type appears
        // twice in that type's list. A row without requirements appears in none.
        m_dicQuest[CRequirementTable::GetType(requirement->m_strType)].push_back(&pair);
    }
}

void CQuestTable::InitQuestByType() {
    // Set even if the pass files nothing, so that later loads repeat it.
    m_bQuestByType = true;
    m_dicQuest.clear();
    for (const auto& pair : m_lst) SetQuestByType(*pair);
}

const CQuestPair* CQuestTable::GetQuestByQuestID(int32_t nID) const {
    // A linear search through all rows, since a quest has several and the table's key is the row
    // id, not the quest id.
    for (const auto& pair : m_lst)
        if (pair->m_nQuestID == nID) return pair.get();
    return nullptr;
}

const CQuestPair* CQuestTable::GetQuestByStateID(int32_t nID, int32_t nState) const {
    const RowList* rows = Find(m_dicQuestStateIDs, nID);
    if (!rows) return nullptr;
    // Only the rows of this quest are searched. If two share a state, the one filed first is
    // returned.
    for (const CQuestPair* pair : *rows)
        if (pair->m_nQuestID == nID && pair->m_nStateID == nState) return pair;
    return nullptr;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CQuestTable>();

}  // namespace tolvane
