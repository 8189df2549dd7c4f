#pragma once

#include <cstdint>

#include "platform/GameObject.h"

namespace tolvane {

// A small head icon: a hero unit's or a monster's head with its quality
// frame. It draws into its object's sprite ("Item_Icon" child first) and
// the "Item_Quality" child; both are optional. What it shows last is kept
// for the windows that ask.
class HeroHeadCtrl : public platform::Component {
public:
    // The hero row's small icon; an unknown hero clears the head.
    void InitHeroHead(int32_t nHeroID, int32_t nQuality);
    // The monster row's icon; an unknown monster clears the head.
    void InitMonsterHead(int32_t nMonsterID, int32_t nQuality);
    void ClearHeroHead();

    int32_t m_nHeroID = 0;
    int32_t m_nMonsterID = 0;
    int32_t m_nQuality = 0;

private:
    void Draw(const std::string& strIcon, int32_t nQuality);
};

}  // namespace tolvane
