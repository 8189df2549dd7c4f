#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "character/CharRecords.h"
#include "core/DataBlock.h"
#include "core/DictionaryView.h"
#include "messages/SnapshotRoleRecords.h"

namespace tolvane {

// The other block of the character data: the counters of quests, tasks,
// achievements, shops and gifts, the collection books, the NPC and box
// shops, the system mails and the task score, all from the server; and two
// tables only the client keeps, which are all the block writes: the guide
// steps and the names of the cut scenes already played.
//
// Body, version 2: int32 guide count, then per guide int32 id and int32 steps
// (-1 finished); int32 count of played scenes, then each name as a text.
// Version 1 is the guide part only.
class OtherDataInfo : public DataBlock {
public:
    static constexpr uint32_t kCurVersion = 2;

    // One entry of a box shop list.
    struct SBoxShopItem {
        int32_t m_nItemID = 0;
        int32_t m_nCount = 0;
    };

    OtherDataInfo(std::string strType, int32_t iType, DataBlockFactoryManager* creater);

    void UpdateVerion() { m_uVersion = kCurVersion; }

    const DictionaryView<int32_t, std::shared_ptr<CNpcShopDataInfo>>& GetNpcShopInfo() const { return m_dicNpcShop; }
    bool AddNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount);
    bool SetNpcShopCount(int32_t nNpcID, int32_t nItemID, int32_t nCount);
    void ClearNpcShop() { m_dicNpcShop.Clear(); }

    const DictionaryView<int32_t, std::shared_ptr<CNpcShopDataInfo>>& GetBoxShopInfo() const { return m_dicBoxShop; }
    // An NPC that has a box shop keeps it; true either way.
    bool AddBoxShop(int32_t nNpcID, const std::vector<SBoxShopItem>& lstItems);
    void AddBoxShop(std::shared_ptr<CNpcShopDataInfo> info);
    // Lowers the item's count, not below 0; always false.
    bool RemoveBoxShopItem(int32_t nNpcID, int32_t nItemID, int32_t nCount);
    bool HasBoxShop(int32_t nNpcID) const { return m_dicBoxShop.ContainsKey(nNpcID); }

    std::shared_ptr<CGMailData> GetGMail(int64_t lMailID) const;
    // The first mail in insertion order; the time is not consulted.
    std::shared_ptr<CGMailData> GetFirstGMail(int64_t lTime) const;
    void AddGMail(std::shared_ptr<CGMailData> mail);
    void DeleteGMail(int64_t lMailID) { m_mapGMailInfo.Remove(lMailID); }

    // Every counter array zero except the gift-code array; the tables emptied.
    void Clear();
    // The server's counters and tables; the guide steps and played scenes
    // stay.
    void SetServerData(const SOtherDataInfo* data);
    bool WriteBlockData(StreamWrapper& stream) override;
    // Reads nothing while the login uses the server's copy of the character.
    bool ReadBlockData(StreamWrapper& stream) override;

    std::array<int32_t, 100> m_Data_Quest{};
    std::array<int32_t, 100> m_Data_TaskCnt{};
    std::array<int64_t, 100> m_Data_Time{};
    std::array<int32_t, 1000> m_Data_TaskPool{};
    std::array<int32_t, 100> m_Data_TaskDay{};
    std::array<int32_t, 500> m_Data_Ach{};
    std::array<int32_t, 50> m_Data_Diamond{};
    std::array<int32_t, 100> m_Data_Fund{};
    std::array<int32_t, 50> m_Data_Shop{};
    std::array<int32_t, 20> m_Data_TournShop{};
    std::array<int32_t, 200> m_Data_DiamondLv{};
    std::array<int32_t, 5> m_Data_Arena{};
    std::array<int32_t, 50> m_Data_Active{};
    std::array<int32_t, 10> m_Data_MapTips{};
    std::array<int32_t, 100> m_Data_CDKeyReward{};
    std::array<int32_t, 50> m_Data_LevelGift{};

    DictionaryView<int32_t, int32_t> m_dicGuide;
    DictionaryView<int32_t, std::shared_ptr<CTuJianInfo>> m_dicActiveTuJian;
    DictionaryView<int32_t, std::shared_ptr<CNpcShopDataInfo>> m_dicNpcShop;
    DictionaryView<int32_t, std::shared_ptr<CNpcShopDataInfo>> m_dicBoxShop;
    std::vector<std::string> m_TLPlayedAnims;
    DictionaryView<int64_t, std::shared_ptr<CGMailData>> m_mapGMailInfo;
    CTaskScoreInfo m_sTaskScore;

private:
    CNpcShopDataInfo& NpcShop(int32_t nNpcID);
};

}  // namespace tolvane
