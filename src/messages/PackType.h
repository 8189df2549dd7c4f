#pragma once

#include <cstdint>

namespace tolvane {

// The kinds of bag. In a scope holder: the item table's kinds share the
// enumerator name eType_Max, and both are read together.
struct ePackTypeScope {
    enum ePackType : int32_t {
        eType_Pack = 0,    // main bag
        eType_Spoil = 1,   // warehouse
        eType_Shop = 2,    // shop bag
        eType_Market = 3,  // market bag
        eType_SpoilExp = 4,
        eType_Max = 5,  // only a bound
    };
};
using ePackType = ePackTypeScope::ePackType;

}  // namespace tolvane
