/*
 * Binds the columns of the four shelf shop files and the arena shop file to row fields, and
 * completes each shelf row from its text cells. The shelf tables share one column list and one
 * LoadPair through a template, and differ in the offer-type keys they supply. CShopTable also
 * groups its rows by m_nShowID as they load. Those groups hold raw pointers to the rows, so
 * ClearData has to empty them together with the rows.
 */
#include "tables/CShopTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The shelf files split at the fixed characters '|' and '*'.
CellOptions ObtainedItems() {
    CellOptions options;
    options.cPart = '|';
    options.cField = '*';
    return options;
}

}  // namespace

// Appends without clearing, so it must run once per row; a second call would list each item twice.
// A cell such as "5001*2|5002*1" gives two items, 5001 with count 2 and 5002 with count 1.
template <eShop_ShelfType Shelf>
void CShelfPair<Shelf>::AddObtainItem(const std::string& strObtainItemInfo) {
    // Runs before the item loop, so the price holder is filled whatever the item text contains.
    m_sPrice.SetData(m_nPrice);
    for (const RewardItem& item : TableCell::Records<RewardItem>(strObtainItemInfo, ObtainedItems(),
                                                                 &RewardItem::m_nItemID, &RewardItem::m_nItemCountMax))
        m_lstObtainItem.push_back(item);
}

template <class Derived, eShop_ShelfType Shelf>
const std::vector<CTableColumn<CShelfPair<Shelf>>>& CShelfTable<Derived, Shelf>::Columns() {
    using C = CTableColumn<Pair>;
    using P = Pair;
    // Built once per shelf table, on the first call. Only the type column differs between them,
    // because its keys come from Derived.
    static const std::vector<C> columns{
        C::Int(eShelf_ID, &P::m_nID),
        C::Text(eShelf_Name, &P::m_strName),
        C::Text(eShelf_NameES, &P::m_strNameES),
        C::Text(eShelf_Desc, &P::m_strDesc),
        C::Text(eShelf_DescES, &P::m_strDescES),
        C::EnumKey(eShelf_Type, &P::m_strType, Derived::TypeKeys()),
        C::Int(eShelf_SubjectMatterID, &P::m_nSubjectMatterID),
        C::Int(eShelf_Quality, &P::m_nQuality),
        C::Int(eShelf_Price, &P::m_nPrice),
        C::Text(eShelf_IconFile, &P::m_strIconFile),
        C::Text(eShelf_ObtainItemInfo, &P::m_strObtainItemInfo),
        C::Int(eShelf_Hide, &P::m_nHide),
        C::Int(eShelf_QuestID, &P::m_nQuestID),
        C::Int(eShelf_CanBuyCount, &P::m_nCanBuyCount),
        C::Int(eShelf_VersionByServerContorl, &P::m_nVersionByServerContorl),
        C::Int(eShelf_ShowID, &P::m_nShowID),
    };
    return columns;
}

// The template members are defined in this source file, so other sources can link only to the
// combinations listed here. A new shelf kind needs a line in both groups.
template struct CShelfPair<eShelfType_Shop>;
template struct CShelfPair<eShelfType_Secret>;
template struct CShelfPair<eShelfType_Tourn>;
template struct CShelfPair<eShelfType_Cart>;
template class CShelfTable<CShopTable, eShelfType_Shop>;
template class CShelfTable<CSecretShopTable, eShelfType_Secret>;
template class CShelfTable<CTournShopTable, eShelfType_Tourn>;
template class CShelfTable<CCartShopTable, eShelfType_Cart>;

CEnumKeys& CShopTable::TypeKeys() {
    using T = eShop_TypeScope;
    // Hero is 1 and WuPin is 2 here, while the other three shelf tables number them the other way
    // round, so a type number must be read with the keys of its own table.
    static CEnumKeys keys("eType_", T::eType_Max, {{T::eType_Hero, "Hero"}, {T::eType_WuPin, "WuPin"}});
    return keys;
}

CEnumKeys& CSecretShopTable::TypeKeys() {
    using T = eShelfShop_TypeScope;
    static CEnumKeys keys("eType_", T::eType_Max,
                          {{T::eType_WuPin, "WuPin"}, EnumMember::Unkeyed(T::eType_Hero, "Hero")});
    return keys;
}

CEnumKeys& CTournShopTable::TypeKeys() {
    using T = eShelfShop_TypeScope;
    static CEnumKeys keys("eType_", T::eType_Max,
                          {{T::eType_WuPin, "WuPin"}, EnumMember::Unkeyed(T::eType_Hero, "Hero")});
    return keys;
}

CEnumKeys& CCartShopTable::TypeKeys() {
    using T = eShelfShop_TypeScope;
    static CEnumKeys keys("eType_", T::eType_Max,
                          {{T::eType_WuPin, "WuPin"}, EnumMember::Unkeyed(T::eType_Hero, "Hero")});
    return keys;
}

void CShopTable::LoadPair(CShopPair& pair) {
    // The shared step fills the price holder and the obtained items before the row joins its
    // display group.
    CShelfTable::LoadPair(pair);
    // The first row with a show id creates the group and later rows extend it: three rows with
    // show ids 7, 7, 9 give group 7 two rows and group 9 one. The group stores the address of the
    // row, which must therefore stay in place while it is listed.
    if (auto* group = m_mapShowType.Find(pair.m_nShowID)) {
        group->push_back(&pair);
        return;
    }
    m_mapShowType.Add(pair.m_nShowID, {&pair});
}

const CShopPair* CShopTable::GetShopPairByItemID(int32_t nItemID) const {
    // Scans the whole list, since rows are keyed by m_nID and not by what they sell.
    for (const auto& pair : m_lst)
        if (pair->m_nSubjectMatterID == nItemID) return pair.get();
    return nullptr;
}

void CShopTable::ClearData() {
    CShelfTable::ClearData();
    // Both maps hold pointers to rows, so they are emptied along with the row list, including the
    // one this table does not fill itself.
    m_mapTypeShopItem.Clear();
    m_mapShowType.Clear();
}

const std::vector<CTableColumn<CArenaShopPair>>& CArenaShopTable::Columns() {
    using C = CTableColumn<CArenaShopPair>;
    using P = CArenaShopPair;
    // Five plain integers need no completion step, so this table overrides no LoadPair.
    static const std::vector<C> columns{
        C::Int(eAre_ID, &P::m_nID),       C::Int(eAre_ItemID, &P::m_nItemID),     C::Int(eAre_Count, &P::m_nCount),
        C::Int(eAre_Price, &P::m_nPrice), C::Int(eAre_BuyCount, &P::m_nBuyCount),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CArenaShopTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CCartShopTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSecretShopTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CShopTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CTournShopTable>();

}  // namespace tolvane
