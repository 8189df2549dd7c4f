/*
 * Reads the NPC operation rows and turns their list texts into records that can be searched.
 * LoadPair runs Init on a row first and then files station operations in an index by station, from
 * which GetStationNpcOpePair answers. Init parses the texts in a fixed order, and a malformed
 * condition stops it before the last two lists. The type key of a row steers both the shop parsing
 * and the station index, so it has to be filled before either runs.
 */
#include "tables/CNpcOperateTable.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

const std::vector<CTableColumn<CNpcOperatePair>>& CNpcOperateTable::Columns() {
    using C = CTableColumn<CNpcOperatePair>;
    using P = CNpcOperatePair;
    // The type column is given the key set as well as its field. Asking for the keys here also
    // makes sure they exist before a row is read.
    static const std::vector<C> columns{
        C::Int(eOpe_ID, &P::m_nID),
        C::Text(eOpe_Name, &P::m_strName),
        C::EnumKey(eOpe_OperateType, &P::m_strOperateType, OperateTypeKeys()),
        C::Int(eOpe_TaskID, &P::m_nTaskID),
        C::Int(eOpe_DefineTaskID, &P::m_nDefineTaskID),
        C::Text(eOpe_ShopInfo, &P::m_strShopInfo),
        C::Text(eOpe_SkillSects, &P::m_strSkillSects),
        C::Int(eOpe_SectsID, &P::m_nSectsID),
        C::Text(eOpe_EventOpe, &P::m_strEventOpe),
        C::Int(eOpe_QuestID, &P::m_nQuestID),
        C::Int(eOpe_Value, &P::m_nValue),
        C::Int(eOpe_NeedMoney, &P::m_nNeedMoney),
        C::Int(eOpe_NeedSliver, &P::m_nNeedSliver),
        C::Int(eOpe_DiffLevel, &P::m_nDiffLevel),
        C::Int(eOpe_MapID, &P::m_nMapID),
        C::Text(eOpe_OpeCondition, &P::m_strOpeCondition),
        C::Int(eOpe_StationID, &P::m_nStationID),
        C::Text(eOpe_LiveSkillEx, &P::m_strLiveSkillEx),
        C::Int(eOpe_NeedTime, &P::m_nNeedTime),
        C::Text(eOpe_SliderDes, &P::m_strSliderDes),
        C::Text(eOpe_UseDes, &P::m_strUseDes),
        C::Text(eOpe_RemoveItem, &P::m_strRemoveItem),
        C::Text(eOpe_NeedWarning, &P::m_strNeedWarning),
        C::Int(eOpe_NeedLevel, &P::m_nNeedLevel),
        C::Int(eOpe_NeedQuestID, &P::m_nNeedQuestID),
        C::Bool(eOpe_IsGem, &P::m_bIsGem),
        C::Vector(eOpe_MapPos, &P::m_vecMapPos_x, &P::m_vecMapPos_y, &P::m_vecMapPos_z),
    };
    return columns;
}

CEnumKeys& CNpcOperateTable::OperateTypeKeys() {
    // The names carry no numbers, so their order has to follow the enum, starting at 1: "Box" is
    // the sixteenth name and eOperateType_Box is 16. A new kind must take the same place in both
    // lists.
    static CEnumKeys keys(
        "eOperateType_",
        {"Ask",       "BuKuai",     "ShenMiShangDian", "CangKu",    "KeZhan",      "TieJiang", "PaTa",
         "AddSects",  "LeaveSects", "SkillSects",      "TaskSects", "OfferSects",  "Give",     "Talk",
         "Sleep",     "Box",        "Close",           "Search",    "WineHouse",   "Monster",  "Map",
         "Fight",     "Station",    "Slider",          "Shop",      "Intensify",   "Make",     "XiangQian",
         "Gem",       "LianDan",    "DiaoZhuo",        "PengRen",   "Relive",      "Rank",     "Arena",
         "ManWang",   "FlyMap",     "JiTan",           "SoloArena", "ZhongZhi",    "NiangJiu", "DuBoBig",
         "DuBoSmall", "CloseDuBo",  "EventItem",       "AddItem",   "SliderPoint", "Cart",     "CartShop",
         "SecretGet", "SecretLvUp", "SecretBag",       "SecretShop"});
    return keys;
}

// ---- CNpcOperatePair -------------------------------------------------------

void CNpcOperatePair::Init() {
    // Everything is emptied up front because the parsing may end early; otherwise lists from an
    // earlier run would survive next to new ones.
    m_lstShopInfo.clear();
    m_lstSectsSkillID.clear();
    m_lstOpeID.clear();
    m_lstOpeCondition.clear();
    m_lstLiveSkillEx.clear();
    m_dicRemoveItem.Clear();
    ParseShopInfo();
    m_lstSectsSkillID = TableCell::IntList(m_strSkillSects);
    // Each id is stored as an event of the operate kind, the form the NPC rows use for their
    // operations too.
    for (const int32_t nID : TableCell::IntList(m_strEventOpe)) m_lstOpeID.push_back({nID, eEventType_Operate});
    // The conditions read before the malformed piece stay in their list; only what follows here is
    // skipped.
    if (!ParseCondition()) return;
    m_lstLiveSkillEx = TableCell::IntList(m_strLiveSkillEx);
    m_dicRemoveItem = TableCell::IntMap(m_strRemoveItem);
}

void CNpcOperatePair::ParseShopInfo() {
    if (m_strShopInfo.empty()) return;
    // A box lists what it holds, without prices, so its pieces have two fields instead of three.
    const bool bBox = CNpcOperateTable::GetOperateType(m_strOperateType) == CNpcOperateTable::eOperateType_Box;
    for (const std::string_view piece : TableCell::Split(m_strShopInfo, GlobleConfig::m_cSplitSymbol_Part)) {
        const auto fields = TableCell::Split(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        if (bBox) {
            if (fields.size() != 2) {
                DebugCustom::LogError("NpcOperate.csv ID：" + IntToString(m_nID) +
                                      "ShopInfo 格式错误，应该为itemID*count|ItemID*count");
                continue;
            }
            // The price is set to 0: the box piece 301*2 becomes item 301, count 2, price 0.
            m_lstShopInfo.push_back({TableCell::ParseInt(fields[0]), TableCell::ParseInt(fields[1]), 0});
        } else if (fields.size() == 3) {
            // A shop piece 301*2*50 becomes item 301, count 2, price 50. Pieces with another
            // number of fields are passed over without a log entry.
            m_lstShopInfo.push_back(
                {TableCell::ParseInt(fields[0]), TableCell::ParseInt(fields[1]), TableCell::ParseInt(fields[2])});
        }
    }
}

// False at the first malformed piece, after logging the whole text.
bool CNpcOperatePair::ParseCondition() {
    // No text means no conditions, which counts as success, so Init goes on.
    if (m_strOpeCondition.empty()) return true;
    for (const std::string_view piece : TableCell::Split(m_strOpeCondition, GlobleConfig::m_cSplitSymbol_Part)) {
        const auto fields = TableCell::Split(piece, GlobleConfig::m_cSplitSymbol_VarLink);
        if (fields.size() != 3) {
            DebugCustom::LogError("NpcOperate.csv 条件激活格式错误，请检查" + m_strOpeCondition);
            return false;
        }
        // A piece 1*20*3 becomes kind 1, id 20, state 3.
        CNpcOpeCondition condition;
        condition.m_nConType = TableCell::ParseInt(fields[0]);
        condition.m_nID = TableCell::ParseInt(fields[1]);
        condition.m_nState = TableCell::ParseInt(fields[2]);
        m_lstOpeCondition.push_back(condition);
    }
    return true;
}

// Linear search in text order: if an item is listed twice, the first entry is returned.
const CNpcShopInfo* CNpcOperatePair::GetNpcShopByID(int32_t nItemID) const {
    for (const auto& info : m_lstShopInfo)
        if (info.m_nItemID == nItemID) return &info;
    return nullptr;
}

// ---- CNpcOperateTable ------------------------------------------------------

void CNpcOperateTable::ClearData() {
    CsvTable::ClearData();
    // The index points at the rows, so it may not outlive them.
    m_dicStationOpe.clear();
}

void CNpcOperateTable::LoadPair(CNpcOperatePair& pair) {
    // Init comes first so that the row is complete before the index can hand it out.
    pair.Init();
    // try_emplace keeps the entry already there: of two station operations for station 5, the one
    // loaded first stays.
    if (pair.m_nStationID > 0 && pair.m_nTaskID > 0 && GetOperateType(pair.m_strOperateType) == eOperateType_Station)
        m_dicStationOpe.try_emplace(pair.m_nStationID, &pair);
}

// Uses find rather than the index operator, which would insert an empty entry for an unknown
// station.
const CNpcOperatePair* CNpcOperateTable::GetStationNpcOpePair(int32_t nStationID) const {
    const auto hit = m_dicStationOpe.find(nStationID);
    return hit == m_dicStationOpe.end() ? nullptr : hit->second;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CNpcOperateTable>();

}  // namespace tolvane
