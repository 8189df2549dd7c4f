#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "character/CLevelGiftInfo.h"
#include "core/Singleton.h"

namespace tolvane {

struct S_LevelGiftInfo;

// The one time-limited level gift the server offers. The record is created
// by the first offer and then overwritten; a gift is on offer while its id
// is above 0.
class LevelRewardData : public StaticInstance<LevelRewardData> {
public:
    // Takes the offer; the main role keeps the gift's id, start and skill
    // type in its saved data.
    void InitGiftData(const S_LevelGiftInfo& info);
    // Empties the gift; with bSuccAdd the role's gift values go too.
    void ClearGiftData(bool bSuccAdd);
    const CLevelGiftInfo* GetLevelGiftInfo() const { return m_levelGift ? &*m_levelGift : nullptr; }
    bool IsOnOffer() const { return m_levelGift && m_levelGift->m_nID > 0; }
    // The gift's level-pack counter (counter index 1 or more) is other than
    // 1: the gift was taken. Index 0 is never done.
    bool IsDoneLevelGift() const;
    // The same counter is 1.
    bool IsActiveLevelGift() const;
    bool IsLevelGiftID(int32_t nID) const { return m_levelGift && m_levelGift->m_nID > 0 && m_levelGift->m_nID == nID; }
    // The gift's pack, 0 without a gift (a negative id reads 0).
    int32_t GetLevelGiftDiamondID() const {
        return m_levelGift && m_levelGift->m_nDiamondID > 0 ? m_levelGift->m_nDiamondID : 0;
    }
    // The rewards while a gift is on offer, else none.
    const DictionaryView<int32_t, int32_t>* GetLevelGiftItem() const {
        return IsOnOffer() ? m_levelGift->GetRewardItems() : nullptr;
    }
    // "hh:mm:ss" left of the offer, empty when there is none or it ran out.
    // Only the hours of the last day show: whole days are dropped.
    std::string GetLevelRewardTime() const;

    std::optional<CLevelGiftInfo> m_levelGift;
};

extern template class StaticInstance<LevelRewardData>;

}  // namespace tolvane
