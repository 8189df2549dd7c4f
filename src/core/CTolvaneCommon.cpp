/*
 * Reads the type from a table by position: value 3 takes index 2, giving 7.
 */
#include "core/CTolvaneCommon.h"

namespace tolvane {

int32_t CTolvaneCommon::GetEntityType(int32_t value) {
    static constexpr int32_t kTypes[12] = {1, 9, 7, 2, 0, 0, 2, 2, 3, 2, 21, 22};
    return (value >= 1 && value <= 12) ? kTypes[value - 1] : 0;
}

}  // namespace tolvane
