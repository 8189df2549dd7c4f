#pragma once

#include <cstdint>

namespace tolvane {

// Table helpers of the common logic. So far the preload grouping and the
// loading bar of the necessary resources.
class TableCommon {
public:
    // Files the preload table's resource names by resource type (nothing
    // without the table).
    static void ParseData();
    // Advances the loading bar from the percent of eResLoadStage_Start_Other
    // towards that of eResLoadStage_Other_Objects by its call count over the
    // preload types plus the necessary total minus one, never beyond the
    // latter percent.
    static void CalcLoadPercent();
    static void Reset() { s_nCalls = 0; }

private:
    static int32_t s_nCalls;
};

}  // namespace tolvane
