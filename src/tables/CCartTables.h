#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// A time window, both ends inclusive, and the reward scale within it.
struct CCartRewardScaleInfo {
    int32_t m_nStartTime = 0;
    int32_t m_nEndTime = 0;
    int32_t m_nScale = 0;

    bool IsInTime(int32_t nTime) const { return m_nStartTime <= nTime && nTime <= m_nEndTime; }
};

// One cart quality of the escort activity.
struct CCartPair {
    int32_t m_nID = 0;  // the quality
    std::string m_strName;
    std::string m_strIcon;
    int32_t m_nNeedTime = 0;  // escort seconds
    std::string m_strReward;  // item*count|...
    int32_t m_nRewardCartMoney = 0;
    std::string m_strRewardScale;  // start*end*scale|...
    int32_t m_nSpeedMoney = 0;
    int32_t m_nCartModelID = 0;

    DictionaryView<int32_t, int32_t> m_dicRewardItem;  // item id to count, both 1 or more, in cell order
    std::vector<CCartRewardScaleInfo> m_lstRewardScale;

    void InitData();
    // The first window, in cell order, that has not ended at the time (one
    // still to come counts); the last window when all have ended; null
    // without windows.
    const CCartRewardScaleInfo* GetRewardScale(int32_t nTime) const;
};

class CCartTable : public CsvTable<CCartTable, CCartPair, &CCartPair::m_nID> {
public:
    enum eCartCSV_Enum : int32_t {
        eCar_ID = 0,
        eCar_Name,
        eCar_Icon,
        eCar_NeedTime,
        eCar_Reward,
        eCar_RewardCartMoney,
        eCar_RewardScale,
        eCar_SpeedMoney,
        eCar_CartModelID,
    };
    static constexpr eAllTables kTableId = eTable_Cart;
    static const std::vector<CTableColumn<CCartPair>>& Columns();

    const CCartPair* GetCartPair(int32_t nID) const { return GetPair(nID); }
    int32_t GetMaxQuality() const { return m_nMaxQuality; }

    // The greatest quality any load has seen; it only grows.
    int32_t m_nMaxQuality = 0;

protected:
    void LoadPair(CCartPair& pair) override {
        pair.InitData();
        if (pair.m_nID > m_nMaxQuality) m_nMaxQuality = pair.m_nID;
    }
};

// A point of the cart map.
struct CCartMapPair {
    int32_t m_nID = 0;
    float m_fposX = 0;
    float m_fposY = 0;
};

class CCartMapTable : public CsvTable<CCartMapTable, CCartMapPair, &CCartMapPair::m_nID> {
public:
    enum eCartMapCSV_Enum : int32_t { eCar_ID = 0, eCar_posX = 1, eCar_posY = 2 };
    static constexpr eAllTables kTableId = eTable_CartMap;
    static const std::vector<CTableColumn<CCartMapPair>>& Columns();

    const CCartMapPair* GetCartMapPair(int32_t nID) const { return GetPair(nID); }
};

}  // namespace tolvane
