/*
 * Loads the packs sold for real money and builds the indexes that answer lookups by buff, show
 * type and card key. LoadPair parses the text cells of a row first and then enters the row in the
 * indexes. Two of these hold plain pointers to rows, so ClearData must drop them together with the
 * rows. Which packs are shown is decided by the server list through InitServerData. Those marks
 * outlive a reload in m_lstShownKept: ClearData collects them, LoadPair applies them and _Load
 * discards them at the end.
 */
#include "tables/CDiamondTable.h"

#include <algorithm>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/StringHelper.h"
#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// Every occurrence of the sign, removed as a whole (the yen sign is three
// bytes of UTF-8).
std::string WithoutSign(std::string_view text, std::string_view sign) {
    std::string out;
    for (std::size_t at = 0; at < text.size();) {
        // Near the end of the text substr returns a shorter piece, which cannot equal the sign, so
        // nothing is read past the end. The sign must not be empty, or the loop would not advance.
        if (text.substr(at, sign.size()) == sign) {
            at += sign.size();
            continue;
        }
        out += text[at++];
    }
    return out;
}

std::vector<FullExplore> ItemList(const std::string& text) {
    return TableCell::Records<FullExplore>(text, {}, &FullExplore::nItemID, &FullExplore::nCnt);
}

}  // namespace

void CDiamondPair::ParseRMB() {
    // Only a text that is no decimal number ends the load: the prices are
    // shown and ordered, never charged (the server fixes what is paid).
    m_fRMBES = TableCell::ParseFloat(WithoutSign(m_strRMBES, "$"));
    // Only this full-width sign is removed. The two-byte yen sign U+00A5 would stay in the text
    // and make the parse fail.
    m_fRMB = TableCell::ParseFloat(WithoutSign(m_strRMB, "\xEF\xBF\xA5"));
}

void CDiamondPair::ParseGetBuff() {
    if (m_strGetBuff.empty()) return;
    TableCell::IntList(m_strGetBuff, m_lstGetBuff);
}

void CDiamondPair::ParseGetItem() { m_lstGetItem = ItemList(m_strGetItem); }
void CDiamondPair::ParseOnceDayGetItem() { m_lstOnceDayGetItem = ItemList(m_strOnceDayGetItem); }

int32_t CDiamondPair::GetBuffIndexByID(int32_t nBuffID) const {
    // The 0 given here is also the position of the first buff, so it does not prove that the pack
    // holds one. With the list 12, 15 the id 15 gives 1, 9 gives -1 and 0 gives 0.
    if (nBuffID < 1) return 0;
    for (std::size_t i = 0; i < m_lstGetBuff.size(); ++i)
        if (m_lstGetBuff[i] == nBuffID) return static_cast<int32_t>(i);
    return -1;
}

CEnumKeys& CDiamondTable::ShowTypeKeys() {
    using T = eDiamond_ShowTypeScope;
    static CEnumKeys keys("eShowType_", T::eShowType_Max,
                          {{T::eShowType_Sliver, "Sliver"},
                           {T::eShowType_VP, "VP"},
                           {T::eShowType_Day, "Day"},
                           {T::eShowType_LeveGift, "LeveGift"}});
    return keys;
}

const std::vector<CTableColumn<CDiamondPair>>& CDiamondTable::Columns() {
    using C = CTableColumn<CDiamondPair>;
    using P = CDiamondPair;
    // The price, buff and item cells are taken as plain text here and parsed later in LoadPair.
    // The value read for eDia_IsShow does not last, since LoadPair overwrites it.
    static const std::vector<C> columns{
        C::Int(eDia_ID, &P::m_nID),
        C::Text(eDia_Name, &P::m_strName),
        C::Text(eDia_Icon, &P::m_strIcon),
        C::Text(eDia_NameES, &P::m_strNameES),
        C::Text(eDia_RMB, &P::m_strRMB),
        C::Text(eDia_RMBES, &P::m_strRMBES),
        C::Int(eDia_GetDiamond, &P::m_nGetDiamond),
        C::Int(eDia_RandMax, &P::m_nRandMax),
        C::Int(eDia_Give, &P::m_nGive),
        C::Int(eDia_OnceDayGetDiamond, &P::m_nOnceDayGetDiamond),
        C::Int(eDia_OnceDayGetGold, &P::m_nOnceDayGetGold),
        C::Text(eDia_OnceDayGetItem, &P::m_strOnceDayGetItem),
        C::Int(eDia_VipLevel, &P::m_nVipLevel),
        C::Int(eDia_CanBuyCount, &P::m_nCanBuyCount),
        C::Bool(eDia_IsRecommendation, &P::m_bIsRecommendation),
        C::Text(eDia_Desc, &P::m_strDesc).LineBreaks(),
        C::Text(eDia_DescES, &P::m_strDescES).LineBreaks(),
        C::Text(eDia_SnatchDesc, &P::m_strSnatchDesc),
        C::Text(eDia_SnatchDescES, &P::m_strSnatchDescES),
        C::Text(eDia_SendString, &P::m_strSendString),
        C::Bool(eDia_PrivilegeHero, &P::m_bPrivilegeHero),
        C::Text(eDia_GetItem, &P::m_strGetItem),
        C::Int(eDia_GetItemNum, &P::m_nGetItemNum),
        C::Bool(eDia_IsGem, &P::m_bIsGem),
        C::Bool(eDia_IsShow, &P::m_bIsShow),
        C::Int(eDia_VersionByServerContorl, &P::m_nVersionByServerContorl),
        C::Int(eDia_FightSpeed, &P::m_nFightSpeed),
        C::Int(eDia_DayBuyCount, &P::m_nDayBuyCount),
        C::Int(eDia_AdsDaysCount, &P::m_nAdsDaysCount),
        C::Text(eDia_GetBuff, &P::m_strGetBuff),
        C::Int(eDia_BuffQuestID, &P::m_nBuffQuestID),
        C::Int(eDia_ShowLevel, &P::m_nShowLevel),
        C::Int(eDia_TimesCard, &P::m_nTimesCard),
        C::Int(eDia_CradTimeID, &P::m_nCradTimeID),
        C::Int(eDia_CardQuestID, &P::m_nCardQuestID),
        C::Int(eDia_QuestID, &P::m_nQuestID),
        C::EnumKey(eDia_ShowType, &P::m_strShowType, ShowTypeKeys()),
        C::Int(eDia_AddTP, &P::m_nAddTP),
        C::Int(eDia_AddWuLiang, &P::m_nAddWuLiang),
        C::Int(eDia_ShowQuality, &P::m_nShowQuality),
    };
    return columns;
}

void CDiamondTable::ClearData() {
    // The marks must be collected before the base call empties the rows. Clearing an already empty
    // table adds nothing and leaves the ids collected earlier in place.
    for (const auto& pair : m_lst)
        if (pair->m_bIsShow) m_lstShownKept.push_back(pair->m_nID);
    CsvTable::ClearData();
    m_lstRecover.clear();
    m_dicDiamondBuff.Clear();
    m_dicDiamondType.Clear();
    m_dicCards.Clear();
}

void CDiamondTable::_Load() {
    CsvTable::_Load();
    // Dropped only after the load, because LoadPair consults the list for each row. If the load
    // throws, the ids stay for the next attempt.
    m_lstShownKept.clear();
}

void CDiamondTable::LoadPair(CDiamondPair& pair) {
    if (pair.m_nCanBuyCount == 1) m_lstRecover.push_back(pair.m_nID);
    pair.ParseRMB();
    pair.ParseGetBuff();
    pair.ParseGetItem();
    pair.ParseOnceDayGetItem();
    // Needs ParseGetBuff to have run. If packs 3 and 8 both list buff 12, the entry for 12 becomes
    // 3, 8 in load order.
    for (int32_t buff : pair.m_lstGetBuff) {
        if (buff <= 0) continue;
        if (auto* packs = m_dicDiamondBuff.Find(buff)) packs->push_back(pair.m_nID);
        else m_dicDiamondBuff.Add(buff, {pair.m_nID});
    }
    pair.m_bIsShow = std::find(m_lstShownKept.begin(), m_lstShownKept.end(), pair.m_nID) != m_lstShownKept.end();
    // An empty or unknown key gives 0, so such packs are grouped under type 0 instead of being
    // left out. The key dictionary must be filled by now, or every pack would land there.
    const int32_t type = GetShowType(pair.m_strShowType);
    if (auto* group = m_dicDiamondType.Find(type)) group->push_back(&pair);
    else m_dicDiamondType.Add(type, {&pair});
    if (pair.m_nTimesCard > 0) {
        // Only card packs need a key of their own; rows with m_nTimesCard at 0 or less may repeat
        // m_nCradTimeID freely.
        if (m_dicCards.ContainsKey(pair.m_nCradTimeID))
            throw TableCellError("duplicate card key " + IntToString(pair.m_nCradTimeID));
        m_dicCards.Add(pair.m_nCradTimeID, &pair);
    }
}

int32_t CDiamondTable::GetDiamondCountByType(int32_t curType) const {
    const auto* list = GetDiamondListByType(curType);
    return list ? static_cast<int32_t>(list->size()) : 0;
}

std::vector<const CDiamondPair*> CDiamondTable::GetExperienceList() const {
    std::vector<const CDiamondPair*> list;
    for (const auto& pair : m_lst)
        if (pair->m_nVipLevel > 0) list.push_back(pair.get());
    return list;
}

// The level is compared as given, so 0 finds the first pack without a VIP level, and of several
// packs with one level the first wins.
const CDiamondPair* CDiamondTable::GetDiamondPairByVipLv(int32_t nVipLevel) const {
    for (const auto& pair : m_lst)
        if (pair->m_nVipLevel == nVipLevel) return pair.get();
    return nullptr;
}

const CDiamondPair* CDiamondTable::GetDiamondPairBySendString(std::string_view strString) const {
    // Without this check an empty id would match the first pack whose own product id is empty.
    if (strString.empty()) return nullptr;
    for (const auto& pair : m_lst)
        if (pair->m_strSendString == strString) return pair.get();
    return nullptr;
}

const CDiamondPair* CDiamondTable::GetCardPair(int32_t nKey) const {
    CDiamondPair* const* found = m_dicCards.Find(nKey);
    return found ? *found : nullptr;
}

// An unknown card and a card without a quest both give 0.
int32_t CDiamondTable::GetQuestByCard(int32_t nIndex) const {
    const CDiamondPair* card = GetCardPair(nIndex);
    return card ? card->m_nQuestID : 0;
}

bool CDiamondTable::InitServerData(std::string_view strData) {
    if (strData.empty()) return true;
    // For "3|x|8" pack 3 is marked, x is logged and ends the call with false, and 8 is not
    // reached.
    for (std::string_view piece : TableCell::Split(strData, GlobleConfig::m_cSplitSymbol_Part)) {
        int32_t nID = 0;
        if (!TryParseInt32(piece, nID)) {
            DebugCustom::LogError(
                StringHelper::StringFormat("diamond: bad pack id in server list: ", std::string(piece)));
            return false;
        }
        // An id without a row is passed over and does not count as a failure. Marks are only ever
        // added here, so packs marked by an earlier list stay shown.
        if (CDiamondPair* pair = GetPair(nID)) pair->m_bIsShow = true;
    }
    return true;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CDiamondTable>();

}  // namespace tolvane
