#pragma once

#include <cstdint>

namespace tolvane {

// What an NPC or operation entry leads to.
enum eEventType : int32_t {
    eEventType_Quest = 0,
    eEventType_Operate = 1,
    eEventType_RandEvent = 2,
    eEventType_SpeEvent = 3,
    eEventType_RandEventHero = 4,
};

// One good of an NPC or operation shop.
struct CNpcShopInfo {
    int32_t m_nItemID = 0;
    int32_t m_nCount = 0;
    int32_t m_nPrice = 0;
    void ToCopy(const CNpcShopInfo& other) { *this = other; }
};

// One event or operation of an NPC.
struct CNpcEventInfo {
    int32_t m_nID = 0;
    eEventType m_eType = eEventType_Quest;
    void ToCopy(const CNpcEventInfo& other) { *this = other; }
};

}  // namespace tolvane
