#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/SAttrData.h"
#include "core/CommonDefine.h"
#include "core/DictionaryView.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"
#include "tables/RewardItem.h"

namespace tolvane {

// The shelf kinds of the shop window, one table each.
enum eShop_ShelfType : int32_t {
    eShelfType_None = 0,
    eShelfType_Shop = 1,
    eShelfType_Cart = 2,
    eShelfType_Secret = 3,
    eShelfType_Tourn = 4,
};

// Offer kinds of the general shop.
struct eShop_TypeScope {
    enum eShop_Type : int32_t { eType_None = 0, eType_Hero = 1, eType_WuPin = 2, eType_Max = 3 };
};
using eShop_Type = eShop_TypeScope::eShop_Type;

// Offer kinds of the secret, tournament and cart shops: item offers come
// first there, and their files register no hero key.
struct eShelfShop_TypeScope {
    enum eShelfShop_Type : int32_t { eType_None = 0, eType_WuPin = 1, eType_Hero = 2, eType_Max = 3 };
};
using eSecretShop_Type = eShelfShop_TypeScope::eShelfShop_Type;
using eTournShop_Type = eShelfShop_TypeScope::eShelfShop_Type;
using eCartShop_Type = eShelfShop_TypeScope::eShelfShop_Type;

// The price a shop charges, held apart from the plain column value.
class CEncryptionData {
public:
    void SetData(int32_t nValue) { m_sData.SetData(nValue); }
    int32_t GetData() const { return static_cast<int32_t>(m_sData.GetData()); }

private:
    SAttrData m_sData;
};

// One offer of a shelf: a hero unit or an item at a price, with what the
// buyer obtains. The four shelf tables share this row; the tag keeps their
// row classes apart.
template <eShop_ShelfType Shelf>
struct CShelfPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strDesc;
    std::string m_strDescES;
    std::string m_strType;  // offer-type key
    int32_t m_nSubjectMatterID = 0;
    int32_t m_nQuality = 0;
    int32_t m_nPrice = 0;
    std::string m_strIconFile;
    std::string m_strObtainItemInfo;  // item*count|...
    int32_t m_nHide = 0;
    int32_t m_nQuestID = 0;
    int32_t m_nCanBuyCount = 0;
    int32_t m_nVersionByServerContorl = 0;
    int32_t m_nShowID = 0;

    std::vector<RewardItem> m_lstObtainItem;  // cell order
    CEncryptionData m_sPrice;

    const std::string& strName() const { return m_strName; }
    const std::string& strDesc() const { return m_strDesc; }
    const std::string& GetShopItemName() const {
        return CommonDefine::Instance().IsShowOldName() ? m_strNameES : m_strName;
    }
    int32_t GetPrice() const { return m_nPrice; }

    // Stores the price in its holder, then appends the obtained items of
    // the text: a piece without exactly two numbers is skipped, a part that
    // is no number ends the load.
    void AddObtainItem(const std::string& strObtainItemInfo);
    // The count of obtained item nIndex; 1 when there is none.
    int32_t GetObtainItemCount(int32_t nIndex) const {
        if (nIndex < 0 || static_cast<std::size_t>(nIndex) >= m_lstObtainItem.size()) return 1;
        return m_lstObtainItem[static_cast<std::size_t>(nIndex)].m_nItemCountMax;
    }
};

using CShopPair = CShelfPair<eShelfType_Shop>;
using CSecretShopPair = CShelfPair<eShelfType_Secret>;
using CTournShopPair = CShelfPair<eShelfType_Tourn>;
using CCartShopPair = CShelfPair<eShelfType_Cart>;

// The shelf file's sixteen columns, the same in the four shelf tables.
enum eShelfCSV_Column : int32_t {
    eShelf_ID = 0,
    eShelf_Name,
    eShelf_NameES,
    eShelf_Desc,
    eShelf_DescES,
    eShelf_Type,
    eShelf_SubjectMatterID,
    eShelf_Quality,
    eShelf_Price,
    eShelf_IconFile,
    eShelf_ObtainItemInfo,
    eShelf_Hide,
    eShelf_QuestID,
    eShelf_CanBuyCount,
    eShelf_VersionByServerContorl,
    eShelf_ShowID,
};

// What the four shelf tables share: the columns, the offer-type keys and
// the completion of a row.
template <class Derived, eShop_ShelfType Shelf>
class CShelfTable : public CsvTable<Derived, CShelfPair<Shelf>, &CShelfPair<Shelf>::m_nID> {
public:
    using Pair = CShelfPair<Shelf>;

    static const std::vector<CTableColumn<Pair>>& Columns();
    static int32_t GetType(NullableText str) { return Derived::TypeKeys().GetType(str); }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return Derived::TypeKeys().GetTypeString(nType, strName, strNameCN);
    }

protected:
    void LoadPair(Pair& pair) override { pair.AddObtainItem(pair.m_strObtainItemInfo); }
};

class CShopTable : public CShelfTable<CShopTable, eShelfType_Shop> {
public:
    enum eShopCSV_Enum : int32_t {
        eSho_ID = 0,
        eSho_Name,
        eSho_NameES,
        eSho_Desc,
        eSho_DescES,
        eSho_Type,
        eSho_SubjectMatterID,
        eSho_Quality,
        eSho_Price,
        eSho_IconFile,
        eSho_ObtainItemInfo,
        eSho_Hide,
        eSho_QuestID,
        eSho_CanBuyCount,
        eSho_VersionByServerContorl,
        eSho_ShowID,
    };
    static constexpr eAllTables kTableId = eTable_Shop;
    static CEnumKeys& TypeKeys();

    const CShopPair* GetShopPair(int32_t nID) const { return GetPair(nID); }
    // The rows of a display group in file order; null for a group no row has.
    const std::vector<CShopPair*>* GetList_ShowID(int32_t nID) const { return m_mapShowType.Find(nID); }
    // The first row in file order selling the id, whatever its kind or flags.
    const CShopPair* GetShopPairByItemID(int32_t nItemID) const;

    void ClearData() override;

    // Filled by the shared table utilities on first use, never by the table.
    DictionaryView<int32_t, std::vector<CShopPair*>> m_mapTypeShopItem;

protected:
    void LoadPair(CShopPair& pair) override;

private:
    DictionaryView<int32_t, std::vector<CShopPair*>> m_mapShowType;
};

class CSecretShopTable : public CShelfTable<CSecretShopTable, eShelfType_Secret> {
public:
    enum eSecretShopCSV_Enum : int32_t {
        eSec_ID = 0,
        eSec_Name,
        eSec_NameES,
        eSec_Desc,
        eSec_DescES,
        eSec_Type,
        eSec_SubjectMatterID,
        eSec_Quality,
        eSec_Price,
        eSec_IconFile,
        eSec_ObtainItemInfo,
        eSec_Hide,
        eSec_QuestID,
        eSec_CanBuyCount,
        eSec_VersionByServerContorl,
        eSec_ShowID,
    };
    static constexpr eAllTables kTableId = eTable_SecretShop;
    static CEnumKeys& TypeKeys();
    const CSecretShopPair* GetSecretShopPair(int32_t nID) const { return GetPair(nID); }
};

class CTournShopTable : public CShelfTable<CTournShopTable, eShelfType_Tourn> {
public:
    enum eTournShopCSV_Enum : int32_t {
        eTou_ID = 0,
        eTou_Name,
        eTou_NameES,
        eTou_Desc,
        eTou_DescES,
        eTou_Type,
        eTou_SubjectMatterID,
        eTou_Quality,
        eTou_Price,
        eTou_IconFile,
        eTou_ObtainItemInfo,
        eTou_Hide,
        eTou_QuestID,
        eTou_CanBuyCount,
        eTou_VersionByServerContorl,
        eTou_ShowID,
    };
    static constexpr eAllTables kTableId = eTable_TournShop;
    static CEnumKeys& TypeKeys();
    const CTournShopPair* GetTournShopPair(int32_t nID) const { return GetPair(nID); }
};

class CCartShopTable : public CShelfTable<CCartShopTable, eShelfType_Cart> {
public:
    enum eCartShopCSV_Enum : int32_t {
        eCar_ID = 0,
        eCar_Name,
        eCar_NameES,
        eCar_Desc,
        eCar_DescES,
        eCar_Type,
        eCar_SubjectMatterID,
        eCar_Quality,
        eCar_Price,
        eCar_IconFile,
        eCar_ObtainItemInfo,
        eCar_Hide,
        eCar_QuestID,
        eCar_CanBuyCount,
        eCar_VersionByServerContorl,
        eCar_ShowID,
    };
    static constexpr eAllTables kTableId = eTable_CartShop;
    static CEnumKeys& TypeKeys();
    const CCartShopPair* GetCartShopPair(int32_t nID) const { return GetPair(nID); }
};

// One arena-shop offer: an item bought with arena score.
struct CArenaShopPair {
    int32_t m_nID = 0;
    int32_t m_nItemID = 0;
    int32_t m_nCount = 0;
    int32_t m_nPrice = 0;     // below 1: the offer is refused
    int32_t m_nBuyCount = 0;  // below 1: no limit
};

class CArenaShopTable : public CsvTable<CArenaShopTable, CArenaShopPair, &CArenaShopPair::m_nID> {
public:
    enum eArenaShopCSV_Enum : int32_t { eAre_ID = 0, eAre_ItemID, eAre_Count, eAre_Price, eAre_BuyCount };
    static constexpr eAllTables kTableId = eTable_ArenaShop;
    static const std::vector<CTableColumn<CArenaShopPair>>& Columns();
    const CArenaShopPair* GetArenaShopPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
