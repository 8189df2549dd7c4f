#pragma once

#include <cstdint>

namespace tolvane {

class CTolvaneCommon {
public:
    CTolvaneCommon() = delete;

    // The entity type of a value 1 to 12; 0 for any other value.
    static int32_t GetEntityType(int32_t value);
    static int32_t GetChildType(int32_t nID) {
        (void)nID;
        return 2;
    }
};

}  // namespace tolvane
