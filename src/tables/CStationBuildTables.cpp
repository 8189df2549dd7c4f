/*
 * Loads the travel stations and the city buildings, and answers lookups by scene block, map and
 * parent building. Columns copies the cells into a row, then LoadPair has the row derive its
 * lists, gates, weather and kind from the texts just read. Stations are also indexed by block name
 * with pointers to the rows, so the index is valid only as long as the rows are.
 */
#include "tables/CStationBuildTables.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "tables/TableFactory.h"

namespace tolvane {

// ---- stations --------------------------------------------------------------

const std::vector<CTableColumn<CStationPair>>& CStationTable::Columns() {
    using C = CTableColumn<CStationPair>;
    using P = CStationPair;
    static const std::vector<C> columns{
        C::Int(eSta_ID, &P::m_nID),
        C::Text(eSta_Name, &P::m_strName),
        C::Int(eSta_MapID, &P::m_nMapID),
        C::Vector(eSta_MapPos, &P::m_vecMapPos_x, &P::m_vecMapPos_y, &P::m_vecMapPos_z),
        C::Text(eSta_NeedMoney, &P::m_strNeedMoney),
        C::Int(eSta_TaskID, &P::m_nTaskID),
        C::Text(eSta_MapSpriteName, &P::m_strMapSpriteName),
        C::Vector(eSta_MapBtnPos, &P::m_vecMapBtnPos_x, &P::m_vecMapBtnPos_y, &P::m_vecMapBtnPos_z),
        C::Bool(eSta_CanShowMapBtn, &P::m_bCanShowMapBtn),
        C::Text(eSta_CityInfo, &P::m_strCityInfo),
        C::Text(eSta_BlockName, &P::m_strBlockName),
        C::Vector(eSta_RelivePos, &P::m_vecRelivePos_x, &P::m_vecRelivePos_y, &P::m_vecRelivePos_z),
        C::Text(eSta_MapBg, &P::m_strMapBg),
        C::Text(eSta_GateInfo, &P::m_strGateInfo),
        C::Text(eSta_Weather, &P::m_strWeather),
        C::Text(eSta_WeatherSwitch, &P::m_strWeatherSwitch),
        C::Vector(eSta_InitPos, &P::m_vecInitPos_x, &P::m_vecInitPos_y, &P::m_vecInitPos_z),
        C::Int(eSta_FightMapID, &P::m_nFightMapID),
    };
    return columns;
}

// Needs the text cells to be filled already. Each container is emptied before it is filled, so
// that a second call starts afresh; without that, the gates of the first call would count as
// repeated and throw.
void CStationPair::Init() {
    m_lstNeedMoney.clear();
    TableCell::IntList(m_strNeedMoney, m_lstNeedMoney);

    m_dicGateInfo.Clear();
    // Each gate is a group of three integers: "2*10*-5" stores gate 2 at (10, -5, 0).
    for (const auto& [gate, x, y] : TableCell::Tuples<3>(m_strGateInfo)) {
        if (m_dicGateInfo.ContainsKey(gate)) throw TableCellError("gate " + IntToString(gate) + " is repeated");
        m_dicGateInfo.Add(gate, platform::Vector3{static_cast<float>(x), static_cast<float>(y), 0.0f});
    }

    ListWeatherInfo.clear();
    // Kind 1 is stored as 0, the first weather value, and kind 0 becomes -1. The percentages are
    // stored as read; their sum is not checked here.
    for (const auto& [kind, percent] : TableCell::Tuples<2>(m_strWeather)) {
        // The cell counts the kinds from 1. A kind outside the enumeration is
        // stored too: it keeps its share of the draw, and the weather draw
        // shows nothing for it. The step down wraps as the table tools do.
        const auto type = static_cast<int32_t>(static_cast<uint32_t>(kind) - 1u);
        ListWeatherInfo.push_back({static_cast<eWeatherType>(type), percent});
    }

    ListTimeSwitch.clear();
    TableCell::IntList(m_strWeatherSwitch, ListTimeSwitch);
}

// Init runs first, so a row whose cells fail to parse throws before the index holds a pointer to
// it.
void CStationTable::LoadPair(CStationPair& pair) {
    pair.Init();
    if (m_dicName.ContainsKey(pair.m_strBlockName))
        throw TableLoadError("block name \"" + pair.m_strBlockName + "\" is repeated");
    m_dicName.Add(pair.m_strBlockName, &pair);
}

const std::string& CStationTable::GetMapName(const std::string& strBlockName) const {
    // The result is a reference, so the empty text must outlive the call; a static does, a local
    // string would dangle.
    static const std::string kNone;
    // Walks the rows in file order rather than using m_dicName. As LoadPair refuses a repeated
    // block name, both ways lead to the same station.
    for (const auto& pair : m_lst)
        if (pair->m_strBlockName == strBlockName) return pair->m_strName;
    return kNone;
}

int32_t CStationTable::GetMapStationID(const std::string& strBlockName) const {
    // Find gives a pointer to the stored row pointer, or null when the block is unknown, hence the
    // double dereference.
    CStationPair* const* pair = m_dicName.Find(strBlockName);
    return pair ? (*pair)->m_nID : -1;
}

// ---- buildings -------------------------------------------------------------

CEnumKeys& CBuildTable::BuildTypeKeys() {
    // The keys stand in the order of the enum members after None, LianWu as 1 to FateHouse as 10.
    // GetBuildType casts the looked-up number straight to the enum, so the two lists must stay in
    // step.
    static CEnumKeys keys("eBuildType_", {"LianWu", "ShuFang", "WineHouse", "XuanShang", "DuanZao", "ShenMiShop",
                                          "LianGong", "QiFu", "CangKu", "FateHouse"});
    return keys;
}

const std::vector<CTableColumn<CBuildPair>>& CBuildTable::Columns() {
    using C = CTableColumn<CBuildPair>;
    using P = CBuildPair;
    static const std::vector<C> columns{
        C::Int(eBui_ID, &P::m_nID),
        C::Text(eBui_Name, &P::m_strName),
        C::EnumKey(eBui_BuildType, &P::m_strBuildType, BuildTypeKeys()),
        C::Int(eBui_MapID, &P::m_nMapID),
        C::Int(eBui_EnterBuildID, &P::m_nEnterBuildID),
        C::Text(eBui_NpcOpeList, &P::m_strNpcOpeList),
        C::Int(eBui_BingNpcID, &P::m_nBingNpcID),
        C::Int(eBui_FlyMapID, &P::m_nFlyMapID),
    };
    return columns;
}

void CBuildPair::InitData() {
    // Resolves the kind once per row, so later readers compare an enum value instead of looking
    // the text up again: "DuanZao" becomes 5.
    m_eBuildType = CBuildTable::GetBuildType(m_strBuildType);
    m_lstNpcOpe.clear();
    TableCell::IntList(m_strNpcOpeList, m_lstNpcOpe);
}

// Counts by scanning the rows on each call. The argument is matched as it is, so 0 counts the
// buildings that have no parent building.
int32_t CBuildTable::GetBuildCount(int32_t nEnterBuildID) const {
    int32_t count = 0;
    for (const auto& pair : m_lst)
        if (pair->m_nEnterBuildID == nEnterBuildID) ++count;
    return count;
}

int32_t CBuildTable::GetBuildCountByMap(int32_t nMapID) const {
    int32_t count = 0;
    for (const auto& pair : m_lst)
        if (pair->m_nMapID == nMapID) ++count;
    return count;
}

bool CBuildTable::IsFlyToMap(int32_t nMapID) const {
    if (nMapID < 1) return false;
    for (int32_t id : m_lstFlyToMapID)
        if (id == nMapID) return true;
    return false;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CBuildTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CStationTable>();

}  // namespace tolvane
