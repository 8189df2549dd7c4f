/*
 * Reads the NPC rows, parses their list texts and answers questions that need other tables.
 * LoadPair runs Init on a row and then notes its id under the building it is bound to. Operations
 * are kept as ids and looked up in the operation table when asked for, and display texts come from
 * the string table in the same way. Because of this the NPC rows can be loaded before those two
 * tables, and the queries handle a table that is not there.
 */
#include "tables/CNpcTable.h"

#include "core/CompositeFormat.h"
#include "core/GlobleConfig.h"
#include "tables/CNpcOperateTable.h"
#include "tables/CStringTable.h"
#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CNpcPair>>& CNpcTable::Columns() {
    using C = CTableColumn<CNpcPair>;
    using P = CNpcPair;
    // Three columns carry a key set along with their text field; the functions below supply those
    // sets.
    static const std::vector<C> columns{
        C::Int(eNPC_ID, &P::m_nID),
        C::Text(eNPC_Name, &P::m_strName),
        C::Text(eNPC_NameES, &P::m_strNameES),
        C::Text(eNPC_Icon, &P::m_strIcon),
        C::EnumKey(eNPC_NPCType, &P::m_strNPCType, NPCTypeKeys()),
        C::EnumKey(eNPC_TaskNpcType, &P::m_strTaskNpcType, TaskNpcTypeKeys()),
        C::Int(eNPC_ResID, &P::m_nResID),
        C::Float(eNPC_BodyScaleRate, &P::m_fBodyScaleRate),
        C::Int(eNPC_ShowRate, &P::m_nShowRate),
        C::Int(eNPC_TaskID, &P::m_nTaskID),
        C::Text(eNPC_BindTaskID, &P::m_strBindTaskID),
        C::Int(eNPC_DefineTaskID, &P::m_nDefineTaskID),
        C::Int(eNPC_DropID, &P::m_nDropID),
        C::EnumKey(eNPC_NeedType, &P::m_strNeedType, NeedTypeKeys()),
        C::Int(eNPC_NeedInfo, &P::m_nNeedInfo),
        C::Text(eNPC_ShopInfo, &P::m_strShopInfo),
        C::Int(eNPC_SectsID, &P::m_nSectsID),
        C::Text(eNPC_Operate, &P::m_strOperate),
        C::Text(eNPC_LiveSkillEx, &P::m_strLiveSkillEx),
        C::Int(eNPC_BindBuildID, &P::m_nBindBuildID),
        C::Bool(eNPC_ShowName, &P::m_bShowName),
        C::Text(eNPC_ExchangItem, &P::m_strExchangItem),
        C::Bool(eNPC_AllGive, &P::m_bAllGive),
        C::Int(eNPC_LeaveTaskID, &P::m_nLeaveTaskID),
        C::Int(eNPC_ZhaoMuLeaveTaskID, &P::m_nZhaoMuLeaveTaskID),
    };
    return columns;
}

// Only these kinds have cell keys; the rest are set by the game, never by a row.
CEnumKeys& CNpcTable::NPCTypeKeys() {
    // Number and name are paired explicitly, unlike a plain name list, so kinds without a key
    // leave no gap to fill.
    static CEnumKeys keys("eNPCType_", eNPCType_Max, {{eNPCType_ChuanSong, "ChuanSong"}, {eNPCType_Ask, "Ask"}});
    return keys;
}

CEnumKeys& CNpcTable::TaskNpcTypeKeys() {
    // No kind has a cell key here. The list type is written out because empty braces alone name no
    // element type.
    static CEnumKeys keys("eTaskNpcType_", eTaskNpcType_Max, std::initializer_list<EnumMember>{});
    return keys;
}

CEnumKeys& CNpcTable::NeedTypeKeys() {
    static CEnumKeys keys("eNeedType_", eNeedType_Max, {{eNeedType_Equip, "Equip"}});
    return keys;
}

// ---- CNpcPair --------------------------------------------------------------

void CNpcPair::Init() {
    // Assignment replaces the old list, while the lists filled by push_back below are cleared
    // first, so running Init again does not double them.
    m_lstBindTaskID = TableCell::IntList(m_strBindTaskID);
    m_lstShopInfo.clear();
    if (!m_strShopInfo.empty()) {
        for (const std::string_view piece : TableCell::Split(m_strShopInfo, GlobleConfig::m_cSplitSymbol_Part)) {
            const auto fields = TableCell::Split(piece, GlobleConfig::m_cSplitSymbol_VarLink);
            // Only item, count and price together make an entry; a piece with another number of
            // fields is left out and the rest still load.
            if (fields.size() != 3) continue;
            m_lstShopInfo.push_back(
                {TableCell::ParseInt(fields[0]), TableCell::ParseInt(fields[1]), TableCell::ParseInt(fields[2])});
        }
    }
    // Cuts the icon text at the first separator, so head*2 becomes head. The field itself is
    // changed, and a second run finds nothing more to cut.
    if (const auto star = m_strIcon.find(GlobleConfig::m_cSplitSymbol_VarLink); star != std::string::npos)
        m_strIcon.resize(star);
    m_lstOpeID.clear();
    // The ids are not checked here; IsHaveSectsTask skips those that are not positive or have no
    // row.
    for (const int32_t nID : TableCell::IntList(m_strOperate)) m_lstOpeID.push_back({nID, eEventType_Operate});
    m_lstLiveSkillEx = TableCell::IntList(m_strLiveSkillEx);
    ParseExchange();
}

// Fills the record as far as the text is well formed: the NPC type alone, or
// the source without the target.
void CNpcPair::ParseExchange() {
    // The text has the form type:source side, then target side, each side being item*count. An
    // empty text creates no record.
    if (m_strExchangItem.empty()) return;
    const auto halves = TableCell::Split(m_strExchangItem, ':');
    if (halves.size() != 2) return;
    // Made only once a type half is known to exist, so a null record means there was no usable
    // exchange text.
    if (!m_pExchangeInfo) m_pExchangeInfo = std::make_unique<CNpcExchangeItemInfo>();
    m_pExchangeInfo->m_nNpcType = TableCell::ParseInt(halves[0]);
    const auto sides = TableCell::Split(halves[1], GlobleConfig::m_cSplitSymbol_Var);
    if (sides.size() != 2) return;
    const auto src = TableCell::Split(sides[0], GlobleConfig::m_cSplitSymbol_VarLink);
    if (src.size() != 2) return;
    // Stored before the target is examined, so a malformed target side does not discard the
    // source.
    m_pExchangeInfo->m_nSrcItemID = TableCell::ParseInt(src[0]);
    m_pExchangeInfo->m_nSrcCount = TableCell::ParseInt(src[1]);
    const auto target = TableCell::Split(sides[1], GlobleConfig::m_cSplitSymbol_VarLink);
    if (target.size() != 2) return;
    m_pExchangeInfo->m_nTargetItemID = TableCell::ParseInt(target[0]);
    m_pExchangeInfo->m_nTargetCount = TableCell::ParseInt(target[1]);
}

// Returns the first match in text order, or null. The pointer holds until Init rebuilds the list.
const CNpcShopInfo* CNpcPair::GetNpcShopByID(int32_t nItemID) const {
    for (const auto& info : m_lstShopInfo)
        if (info.m_nItemID == nItemID) return &info;
    return nullptr;
}

// Compares the number that the key text converts to, not the text itself.
bool CNpcPair::IsTaskNpc() const {
    return CNpcTable::GetTaskNpcType(m_strTaskNpcType) == CNpcTable::eTaskNpcType_TaskNpc;
}

bool CNpcPair::IsSoloArena() const { return CNpcTable::GetNPCType(m_strNPCType) == CNpcTable::eNPCType_SoloArena; }

bool CNpcPair::IsHaveSectsTask() const {
    // Looked up at each call, so the answer follows the operation table as it is now; without that
    // table it is false.
    const CNpcOperateTable* operations = CNpcOperateTable::Instance();
    if (!operations) return false;
    for (const CNpcEventInfo& info : m_lstOpeID) {
        if (info.m_nID <= 0) continue;
        const CNpcOperatePair* operation = operations->GetNpcOperatePair(info.m_nID);
        // An id without a row in the operation table is passed over and the search goes on; the
        // first sect task operation settles it.
        if (operation &&
            CNpcOperateTable::GetOperateType(operation->m_strOperateType) == CNpcOperateTable::eOperateType_TaskSects)
            return true;
    }
    return false;
}

std::string CNpcPair::GetNPCDuBoShow() const {
    int32_t nString = 0;
    // Picks the id of a text by the kind of need. Other kinds return an empty string before the
    // string table is asked.
    switch (CNpcTable::GetNeedType(m_strNeedType)) {
        case CNpcTable::eNeedType_Equip: nString = 259; break;
        case CNpcTable::eNeedType_Material: nString = 260; break;
        case CNpcTable::eNeedType_Skill: nString = 261; break;
        case CNpcTable::eNeedType_Random: nString = 262; break;
        default: return {};
    }
    const CStringTable* strings = CStringTable::Instance();
    if (!strings) return {};
    // The need value is the single argument of the format text: for a material need with value 4,
    // text 260 is filled in with 4.
    return FormatComposite(strings->GetString(nString), {m_nNeedInfo});
}

// ---- CNpcTable -------------------------------------------------------------

void CNpcTable::ClearData() {
    CsvTable::ClearData();
    // Drops the whole map instead of emptying it, which returns the table to its state before the
    // first row.
    m_dicBuildNpc.reset();
}

void CNpcTable::LoadPair(CNpcPair& pair) {
    pair.Init();
    // Created with the first row, whether or not that row has a building. A map that exists but is
    // empty thus means that rows were loaded and none is bound.
    if (!m_dicBuildNpc) m_dicBuildNpc = std::make_unique<std::map<int32_t, std::vector<int32_t>>>();
    // Collects ids in load order: NPCs 7 and 9, both bound to building 3, give the list 7, 9 under
    // 3. Values below 1 mean no building.
    if (pair.m_nBindBuildID >= 1) (*m_dicBuildNpc)[pair.m_nBindBuildID].push_back(pair.m_nID);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CNpcTable>();

}  // namespace tolvane
