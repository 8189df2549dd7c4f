#pragma once

#include <cstdint>

#include "platform/GameObject.h"

namespace tolvane {

// A reward cell of the level gift: an item with its count, or a hero unit
// drawn by its head. The cell keeps what it shows so its click knows it.
class ShowItemCtrl : public platform::Component {
public:
    // A hero of the hero table, by its small head and quality; a hero the
    // table lacks (or id 0) clears the cell.
    void UpdateHeroData(int32_t nHeroID);
    // An item slot with its count; an id below 1 clears the cell.
    void UpdateData(int32_t nItemID, int32_t nCount);
    // Nothing shown: the slot emptied and the cell hidden.
    void ClearShowItem();

    int32_t GetItemID() const { return m_nItemID; }
    int32_t GetItemCount() const { return m_nItemCnt; }

    int32_t m_nItemID = 0;
    int32_t m_nItemCnt = 0;

private:
};

// The quality the reward cells draw an item with: its first quality, 1 for
// an item the item table lacks.
int32_t RewardItemQuality(int32_t nItemID);

// The hero preview card on a hero a reward gives, at its table start values.
// A unit that cannot be built is logged; the card shows the hero anyway.
void ShowRewardHero(int32_t nHeroID);

}  // namespace tolvane
