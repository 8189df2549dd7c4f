#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/DictionaryView.h"
#include "messages/MailRecords.h"

namespace tolvane {

// The level gift the server has offered the player: its texts, the reward
// items and, when it comes with a diamond pack, that pack's diamonds as a
// reward of item 2.
class CLevelGiftInfo {
public:
    static constexpr int32_t kDiamondItemID = 2;

    // The rewards come from the offer's text "id*count|id*count"; only
    // two-piece parts count, so a trailing "|" or a malformed part adds
    // nothing.
    void SetServerData(const S_LevelGiftInfo* data);
    void AddDiamondInfo(int32_t nAddValue);
    // Copies the other gift; the reward pairs replace those held.
    void SetLocalData(const CLevelGiftInfo* other);
    // Empties the fields; the rewards are emptied when they exist, and a
    // gift never filled stays without any.
    void Clear();
    // The reward pairs; none until the gift is first filled.
    const DictionaryView<int32_t, int32_t>* GetRewardItems() const {
        return m_dicRewardItem ? &*m_dicRewardItem : nullptr;
    }

    int32_t m_nID = 0;
    std::string m_strName;
    int32_t m_nLevel = 0;
    std::string m_strIcon;
    int32_t m_nDiamondID = 0;
    std::string m_strDesc;
    std::optional<DictionaryView<int32_t, int32_t>> m_dicRewardItem;
    int32_t m_nNeedTime = 0;
    int32_t m_nQuestID = 0;
    int32_t m_nHeroID = 0;
};

}  // namespace tolvane
