#pragma once

#include <cstdint>

namespace tolvane {

// The bags of the main role, as the server numbers them. Messages keep the
// number they receive, so a value past eType_Max can occur.
enum class ePackType : int32_t {
    eType_Pack = 0,      // main bag
    eType_Spoil = 1,     // warehouse
    eType_Shop = 2,      // shop bag
    eType_Market = 3,    // market bag
    eType_SpoilExp = 4,
    eType_Max = 5,       // only a bound
};

}  // namespace tolvane
