#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/FullExplore.h"
#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One step of a fund sold as a recharge pack: it unlocks at a hero level and
// gives a free reward and a list of paid rewards, each claimed once.
struct CFundPair {
    int32_t m_nID = 0;
    int32_t m_nFundLevel = 0;
    int32_t m_nDiamondID = 0;  // the recharge pack selling the fund
    int32_t m_nSliver = 0;
    int32_t m_nLevel = 0;
    int32_t m_nNeedQuestID = 0;
    int32_t m_nFinishQuestID = 0;
    std::string m_strFreeRewardItem;  // item*count
    std::string m_strRewardItem;      // item*count|...
    int32_t m_nFreeFinishQuest = 0;

    FullExplore m_pFreeReward;  // item id below 1: not shown
    std::vector<FullExplore> m_lstReward;

    // Fills the free reward (only from exactly two numbers) and the paid
    // rewards (pieces of two numbers; others skipped).
    void InitData();
};

class CFundTable : public CsvTable<CFundTable, CFundPair, &CFundPair::m_nID> {
public:
    enum eFundCSV_Enum : int32_t {
        eFun_ID = 0,
        eFun_FundLevel,
        eFun_DiamondID,
        eFun_Sliver,
        eFun_Level,
        eFun_NeedQuestID,
        eFun_FinishQuestID,
        eFun_FreeRewardItem,
        eFun_RewardItem,
        eFun_FreeFinishQuest,
    };
    static constexpr eAllTables kTableId = eTable_Fund;
    static const std::vector<CTableColumn<CFundPair>>& Columns();

    const CFundPair* GetFundPair(int32_t nID) const { return GetPair(nID); }
    // Appends the step to its pack's group, made on first use.
    void SetFund(CFundPair* pair);
    // Empties the rows and the groups that point into them.
    void ClearData() override {
        m_dicFund.Clear();
        CsvTable::ClearData();
    }

    // The steps of each pack in file order; the groups in the order their
    // pack ids first occur in the file.
    DictionaryView<int32_t, std::vector<CFundPair*>> m_dicFund;

protected:
    void LoadPair(CFundPair& pair) override {
        pair.InitData();
        SetFund(&pair);
    }
};

struct eGift_GiftTypeScope {
    enum eGift_GiftType : int32_t {
        eGiftType_None = 0,
        eGiftType_Day = 1,
        eGiftType_Week = 2,
        eGiftType_Month = 3,
        eGiftType_Max = 4,
    };
};
using eGift_GiftType = eGift_GiftTypeScope::eGift_GiftType;

// One gift pack of the gift window, bought with silver.
struct CGiftPair {
    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strGiftType;  // gift-type key
    int32_t m_nPrice = 0;       // below 1: free
    std::string m_strIcon;
    std::string m_strRewardItem;  // item*count|...

    std::vector<FullExplore> m_lstRewardItem;

    void InitData();
    // Item id to summed count of the entries whose id and count are both
    // above 0, in the order of each id's first entry.
    DictionaryView<int32_t, int32_t> GetRewadItem() const;
};

class CGiftTable : public CsvTable<CGiftTable, CGiftPair, &CGiftPair::m_nID> {
public:
    enum eGiftCSV_Enum : int32_t { eGif_ID = 0, eGif_Name, eGif_GiftType, eGif_Price, eGif_Icon, eGif_RewardItem };
    static constexpr eAllTables kTableId = eTable_Gift;
    static const std::vector<CTableColumn<CGiftPair>>& Columns();
    static CEnumKeys& GiftTypeKeys();

    static int32_t GetGiftType(NullableText str) { return GiftTypeKeys().GetType(str); }
    static bool GetGiftTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return GiftTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CGiftPair* GetGiftPair(int32_t nID) const { return GetPair(nID); }
    // The gifts of a type in file order (0: empty or unknown key); null when
    // no gift has the type.
    const std::vector<CGiftPair*>* GetGiftListByType(int32_t type) const { return m_dicGiftList.Find(type); }
    void ClearData() override {
        m_dicGiftList.Clear();
        CsvTable::ClearData();
    }

protected:
    void LoadPair(CGiftPair& pair) override;

private:
    DictionaryView<int32_t, std::vector<CGiftPair*>> m_dicGiftList;
};

// The reward of one sign-in day; the file order is the order of the days.
struct CSigninPair {
    int32_t m_nID = 0;
    std::string m_strDesc;
    bool m_bIsRewardHero = false;  // a hero unit, else an item
    int32_t m_nRewardItemID = 0;
    int32_t m_nRewardItemCount = 0;
    int32_t m_nQuality = 0;
    std::string m_strIconBg;
};

class CSigninTable : public CsvTable<CSigninTable, CSigninPair, &CSigninPair::m_nID> {
public:
    enum eSigninCSV_Enum : int32_t {
        eSig_ID = 0,
        eSig_Desc,
        eSig_IsRewardHero,
        eSig_RewardItemID,
        eSig_RewardItemCount,
        eSig_Quality,
        eSig_IconBg,
    };
    static constexpr eAllTables kTableId = eTable_Signin;
    static const std::vector<CTableColumn<CSigninPair>>& Columns();
    const CSigninPair* GetSigninPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
