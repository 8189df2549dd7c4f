#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "core/FullExplore.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// The list of the recharge window a pack stands in.
struct eDiamond_ShowTypeScope {
    enum eDiamond_ShowType : int32_t {
        eShowType_None = 0,
        eShowType_Sliver = 1,
        eShowType_VP = 2,
        eShowType_Day = 3,
        eShowType_LeveGift = 4,
        eShowType_Max = 5,
    };
};
using eDiamond_ShowType = eDiamond_ShowTypeScope::eDiamond_ShowType;

// One pack bought with real money. The price fields are for display and
// ordering only: a purchase sends the product id and the server fixes the
// price.
struct CDiamondPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strIcon;
    std::string m_strNameES;
    std::string m_strRMB;    // home-currency price text, shown as it stands
    std::string m_strRMBES;  // second-currency price text
    int32_t m_nGetDiamond = 0;
    int32_t m_nRandMax = 0;
    int32_t m_nGive = 0;
    int32_t m_nOnceDayGetDiamond = 0;
    int32_t m_nOnceDayGetGold = 0;
    std::string m_strOnceDayGetItem;  // item*count|...
    int32_t m_nVipLevel = 0;
    int32_t m_nCanBuyCount = 0;  // exactly 1: a one-time pack
    bool m_bIsRecommendation = false;
    std::string m_strDesc;
    std::string m_strDescES;
    std::string m_strSnatchDesc;
    std::string m_strSnatchDescES;
    std::string m_strSendString;  // product id of the payment flow
    bool m_bPrivilegeHero = false;
    std::string m_strGetItem;  // item*count|...
    int32_t m_nGetItemNum = 0;
    bool m_bIsGem = false;
    bool m_bIsShow = false;  // false after the load; the server's list marks packs
    int32_t m_nVersionByServerContorl = 0;
    int32_t m_nFightSpeed = 0;
    int32_t m_nDayBuyCount = 0;
    int32_t m_nAdsDaysCount = 0;
    std::string m_strGetBuff;  // buff ids joined by '|'
    int32_t m_nBuffQuestID = 0;
    int32_t m_nShowLevel = 0;
    int32_t m_nTimesCard = 0;   // above 0: a card pack
    int32_t m_nCradTimeID = 0;  // card key
    int32_t m_nCardQuestID = 0;
    int32_t m_nQuestID = 0;
    std::string m_strShowType;  // show-type key
    int32_t m_nAddTP = 0;
    int32_t m_nAddWuLiang = 0;
    int32_t m_nShowQuality = 0;

    float m_fRMB = 0.0f;
    float m_fRMBES = 0.0f;
    std::vector<int32_t> m_lstGetBuff;
    std::vector<FullExplore> m_lstGetItem;
    std::vector<FullExplore> m_lstOnceDayGetItem;

    float RMB() const { return m_fRMB; }
    const std::string& strRMB() const { return m_strRMB; }
    const std::string& strName() const { return m_strName; }
    const std::string& strDesc() const { return m_strDesc; }
    const std::string& strSnatchDesc() const { return m_strSnatchDesc; }

    // The prices without their currency signs; a text that is no decimal
    // number (an empty one included) ends the load.
    void ParseRMB();
    void ParseGetBuff();
    void ParseGetItem();
    void ParseOnceDayGetItem();

    // 0 for an id below 1, else the position of the id in the buff list or -1.
    int32_t GetBuffIndexByID(int32_t nBuffID) const;
    bool HaveItem() const { return !m_lstGetItem.empty(); }
};

class CDiamondTable : public CsvTable<CDiamondTable, CDiamondPair, &CDiamondPair::m_nID> {
public:
    enum eDiamondCSV_Enum : int32_t {
        eDia_ID = 0,
        eDia_Name,
        eDia_Icon,
        eDia_NameES,
        eDia_RMB,
        eDia_RMBES,
        eDia_GetDiamond,
        eDia_RandMax,
        eDia_Give,
        eDia_OnceDayGetDiamond,
        eDia_OnceDayGetGold,
        eDia_OnceDayGetItem,
        eDia_VipLevel,
        eDia_CanBuyCount,
        eDia_IsRecommendation,
        eDia_Desc,
        eDia_DescES,
        eDia_SnatchDesc,
        eDia_SnatchDescES,
        eDia_SendString,
        eDia_PrivilegeHero,
        eDia_GetItem,
        eDia_GetItemNum,
        eDia_IsGem,
        eDia_IsShow,
        eDia_VersionByServerContorl,
        eDia_FightSpeed,
        eDia_DayBuyCount,
        eDia_AdsDaysCount,
        eDia_GetBuff,
        eDia_BuffQuestID,
        eDia_ShowLevel,
        eDia_TimesCard,
        eDia_CradTimeID,
        eDia_CardQuestID,
        eDia_QuestID,
        eDia_ShowType,
        eDia_AddTP,
        eDia_AddWuLiang,
        eDia_ShowQuality,
    };
    static constexpr eAllTables kTableId = eTable_Diamond;
    static const std::vector<CTableColumn<CDiamondPair>>& Columns();
    static CEnumKeys& ShowTypeKeys();

    static int32_t GetShowType(NullableText str) { return ShowTypeKeys().GetType(str); }
    static bool GetShowTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ShowTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CDiamondPair* GetDiamondPair(int32_t nID) const { return GetPair(nID); }
    const std::vector<std::unique_ptr<CDiamondPair>>& GetDiamonList() const { return m_lst; }
    int32_t GetDiamondCount() const { return static_cast<int32_t>(m_lst.size()); }
    const std::vector<CDiamondPair*>* GetDiamondListByType(int32_t curType) const {
        return m_dicDiamondType.Find(curType);
    }
    int32_t GetDiamondCountByType(int32_t curType) const;
    // The VIP packs in file order; empty (the caller's "none") when there is none.
    std::vector<const CDiamondPair*> GetExperienceList() const;
    const CDiamondPair* GetDiamondPairByVipLv(int32_t nVipLevel) const;
    // The first pack of the product id; an empty id never matches.
    const CDiamondPair* GetDiamondPairBySendString(std::string_view strString) const;
    const std::vector<int32_t>* GetDiamondBuffList(int32_t nBuffID) const { return m_dicDiamondBuff.Find(nBuffID); }
    const CDiamondPair* GetCardPair(int32_t nKey) const;
    int32_t GetCardCount() const { return m_dicCards.Count(); }
    int32_t GetQuestByCard(int32_t nIndex) const;

    // Marks the packs of the server's '|' list as shown. Never throws: a
    // piece that is no id stops the marking there (the packs before it stay
    // marked), is logged and gives false.
    bool InitServerData(std::string_view strData);

    // Empties the rows and every index built from them. The server's marks
    // are kept by pack id: a pack the server had marked is shown again when
    // the rows are loaded anew.
    void ClearData() override;

    std::vector<int32_t> m_lstRecover;  // one-time packs, file order

protected:
    void _Load() override;
    void LoadPair(CDiamondPair& pair) override;

private:
    DictionaryView<int32_t, std::vector<int32_t>> m_dicDiamondBuff;
    DictionaryView<int32_t, std::vector<CDiamondPair*>> m_dicDiamondType;
    DictionaryView<int32_t, CDiamondPair*> m_dicCards;
    std::vector<int32_t> m_lstShownKept;  // the marked packs of the rows last emptied
};

}  // namespace tolvane
