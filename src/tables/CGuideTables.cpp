/*
 * Loads the guides and the steps they consist of. Column parsers turn the id texts of both row
 * types into integer lists, which the getters read by index. Once a guide's cells are parsed,
 * LoadPair files the row by guide type and by type, so that guides can be found without a scan.
 * Both indexes hold pointers to rows the table keeps, so they are usable only as long as those
 * rows exist.
 */
#include "tables/CGuideTables.h"

#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Returns 0 for an index outside the list, negative ones included: for {11, 12}, index 1 gives 12,
// while 2 and -1 give 0. A stored 0 looks the same to the caller as a missing entry.
int32_t At(const std::vector<int32_t>& list, int32_t nIndex) {
    return nIndex >= 0 && nIndex < static_cast<int32_t>(list.size()) ? list[nIndex] : 0;
}

// A template because the two guide indexes have different enum types as keys. Rows with the same
// key keep the order in which they are filed.
template <class Key>
void File(DictionaryView<Key, CGuideTable::RowList>& index, Key eKey, CGuidePair& pair) {
    if (auto* rows = index.Find(eKey)) {
        rows->push_back(&pair);
        return;
    }
    index.Add(eKey, {&pair});
}

// The parsers of a guide and of a step, in the order InitData runs them.
void ParseSteps(CGuidePair& pair, const std::string& text) { TableCell::IntList(text, pair.m_lstSteps); }
// The clear lets this run again on a row, from the column or from InitData, without keeping the
// ids of the previous run.
void ParseQuestIDs(CGuidePair& pair, const std::string& text) {
    pair.m_lstQuestIDs.clear();
    TableCell::IntList(text, pair.m_lstQuestIDs);
}
void ParsePlotIDs(CGuideStepCfgPair& pair, const std::string& text) { TableCell::IntList(text, pair.m_lstQuestID); }
void ParseCollectIDs(CGuideStepCfgPair& pair, const std::string& text) {
    pair.m_lstCollectIDs.clear();
    TableCell::IntList(text, pair.m_lstCollectIDs);
}

}  // namespace

// ---- guides ------------------------------------------------------------------

CEnumKeys& CGuideTable::TypeKeys() {
    // Built on first use and shared afterwards. The Type column is given this same object, so a
    // change to the key set reaches the loader as well.
    static CEnumKeys keys("eType_", {"Level"});
    return keys;
}

CEnumKeys& CGuideTable::GuideTypeKeys() {
    static CEnumKeys keys("eGuideType_", {"GameMain", "MainProbe"});
    return keys;
}

CEnumKeys& CGuideTable::FinishTypeKeys() {
    static CEnumKeys keys(
        "eFinishType_", {"UseSkill", "Map", "AddEquip", "SkillLevelUp", "ZhaoMu", "LianWu", "BattleHero", "MainLevel"});
    return keys;
}

const std::vector<CTableColumn<CGuidePair>>& CGuideTable::Columns() {
    using C = CTableColumn<CGuidePair>;
    using P = CGuidePair;
    // The steps have 0 and the quest ids 1, so the steps are parsed first although their column is
    // listed later. This matches InitData, and a bad quest id leaves a row whose steps are already
    // parsed.
    static const std::vector<C> columns{
        C::Int(eGui_ID, &P::m_nID),
        C::Int(eGui_Level, &P::m_nLevel),
        C::Text(eGui_QuestID, &P::m_strQuestID).Parsed(&ParseQuestIDs, 1),
        C::EnumKey(eGui_Type, &P::m_strType, TypeKeys()),
        C::Text(eGui_Name, &P::m_strName),
        C::Int(eGui_NeedPreID, &P::m_nNeedPreID),
        C::EnumKey(eGui_GuideType, &P::m_strGuideType, GuideTypeKeys()),
        C::Text(eGui_Steps, &P::m_strSteps).Parsed(&ParseSteps, 0),
        C::EnumKey(eGui_FinishType, &P::m_strFinishType, FinishTypeKeys()),
        C::Int(eGui_FinishCount, &P::m_nFinishCount),
        C::Int(eGui_QuestState, &P::m_nQuestState),
    };
    return columns;
}

// Runs the same two parsers as the columns, in the same order, on the texts the row already holds.
// A change of order here needs the same change in the numbers given to Parsed.
void CGuidePair::InitData() {
    ParseSteps(*this, m_strSteps);
    ParseQuestIDs(*this, m_strQuestID);
}

// A result of 0 means there is no step at that index, so a caller can count up from 0 until it
// gets 0, provided 0 is not used as a step id.
int32_t CGuidePair::GetGuideStep(int32_t nIndex) const { return At(m_lstSteps, nIndex); }
int32_t CGuidePair::GetQuestByIndex(int32_t nIndex) const { return At(m_lstQuestIDs, nIndex); }

void CGuideTable::LoadPair(CGuidePair& pair) {
    // The column parsers have run InitData's steps by now.
    const eGuide_GuideType eGuideType = GetGuideType(pair.m_strGuideType);
    // None and Max are not real types, so such a row is left out of this index, unlike a gift,
    // which is grouped even under 0.
    if (eGuideType != eGuide_GuideTypeScope::eGuideType_None && eGuideType != eGuide_GuideTypeScope::eGuideType_Max)
        File(m_dicGuide, eGuideType, pair);
    // Tested apart from the guide type, so a guide may be in both indexes, in one or in neither. A
    // row with a real guide type but type None is filed in m_dicGuide alone.
    const eGuide_Type eType = GetType(pair.m_strType);
    if (eType != eGuide_TypeScope::eType_None && eType != eGuide_TypeScope::eType_Max) File(m_dicGuideEx, eType, pair);
}

// ---- guide steps -------------------------------------------------------------

// The step finish types are keyed by their member names, so that a step file
// can name the ones the guide acts on.
CEnumKeys& CGuideStepCfgTable::FinishTypeKeys() {
    // These keys share the eFinishType_ prefix with CGuideTable's finish types but no name:
    // MapShow belongs to steps and Map to guides. The two sets must not be swapped between the
    // tables.
    static CEnumKeys keys("eFinishType_", {"Hero", "HeroEx", "MapShow"});
    return keys;
}

const std::vector<CTableColumn<CGuideStepCfgPair>>& CGuideStepCfgTable::Columns() {
    using C = CTableColumn<CGuideStepCfgPair>;
    using P = CGuideStepCfgPair;
    // The quest ids are parsed before the collect ids, by their 0 and 1, although the collect
    // column is listed first. Each Vector column spreads one cell over three separate members, so
    // the three pointers must stay in x, y, z order.
    static const std::vector<C> columns{
        C::Int(eGui_Index, &P::m_nIndex),
        C::Text(eGui_UIName, &P::m_strUIName),
        C::Text(eGui_CtrlName, &P::m_strCtrlName),
        C::Text(eGui_CollectIDs, &P::m_strCollectIDs).Parsed(&ParseCollectIDs, 1),
        C::Int(eGui_SelIndex, &P::m_nSelIndex),
        C::Int(eGui_SelListIndex, &P::m_nSelListIndex),
        C::Vector(eGui_Size, &P::m_vecSize_x, &P::m_vecSize_y, &P::m_vecSize_z),
        C::Vector(eGui_Pos, &P::m_vecPos_x, &P::m_vecPos_y, &P::m_vecPos_z),
        C::Vector(eGui_PosEx, &P::m_vecPosEx_x, &P::m_vecPosEx_y, &P::m_vecPosEx_z),
        C::Int(eGui_ShowGuild, &P::m_nShowGuild),
        C::Text(eGui_Tips, &P::m_strTips).LineBreaks(),
        C::Text(eGui_GuideEffName, &P::m_strGuideEffName),
        C::Float(eGui_EffScale, &P::m_fEffScale),
        C::Float(eGui_Radius, &P::m_fRadius),
        C::Int(eGui_GuideID, &P::m_nGuideID),
        C::Int(eGui_NpcID, &P::m_nNpcID),
        C::Text(eGui_QuestID, &P::m_strQuestID).Parsed(&ParsePlotIDs, 0),
        C::Bool(eGui_IsFinish, &P::m_bIsFinish),
        C::Text(eGui_ScrollName, &P::m_strScrollName),
        C::Vector(eGui_ScrollPos, &P::m_vecScrollPos_x, &P::m_vecScrollPos_y, &P::m_vecScrollPos_z),
        C::EnumKey(eGui_FinishType, &P::m_strFinishType, FinishTypeKeys()),
        C::Int(eGui_StepIndex, &P::m_nStepIndex),
        C::Int(eGui_ShowTime, &P::m_nShowTime),
        C::Bool(eGui_ShowBg, &P::m_bShowBg),
        C::Text(eGui_DragCtrl, &P::m_strDragCtrl),
        C::Vector(eGui_DragSize, &P::m_vecDragSize_x, &P::m_vecDragSize_y, &P::m_vecDragSize_z),
        C::Float(eGui_DragRadius, &P::m_fDragRadius),
    };
    return columns;
}

// Repeats the order of the column parsers, quest ids first, so a row filled by hand goes through
// the same steps as a loaded one.
void CGuideStepCfgPair::InitData() {
    ParsePlotIDs(*this, m_strQuestID);
    ParseCollectIDs(*this, m_strCollectIDs);
}

// Follows the rule of the guide getters: an index outside the list gives 0 and does not fail.
int32_t CGuideStepCfgPair::GetQuestID(int32_t nIndex) const { return At(m_lstQuestID, nIndex); }

// Explicit instantiation places the factory code for both tables in this source file, where their
// columns are defined, so other files can link to it.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CGuideStepCfgTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CGuideTable>();

}  // namespace tolvane
