#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/Singleton.h"
#include "tables/CItemTable.h"

namespace tolvane {

// The table helpers of the common logic: the preload grouping and the loading
// bar of the necessary resources, the market's item pick.
class TableCommon : public StaticInstance<TableCommon> {
public:
    static TableCommon& Instance() { return GetInstance(); }

    // An item row for a market offer of that kind: a random skill manual of
    // the skill table for this market, equipment whose level lies around
    // the main hero's, or any row of the kind's list. Null without a main
    // hero (no level) or without the kind's list.
    CItemPair* RandMarketItem(eMarketType eType, bool bByMoney, std::optional<int32_t> nMainHeroLevel);

    // Files the preload table's resource names by resource type (nothing
    // without the table).
    static void ParseData();
    // Advances the loading bar from the percent of eResLoadStage_Start_Other
    // towards that of eResLoadStage_Other_Objects by its call count over the
    // preload types plus the necessary total minus one, never beyond the
    // latter percent.
    static void CalcLoadPercent();
    static void Reset() { s_nCalls = 0; }

    // Whether the role may pass the map collider of that id, and the text
    // shown when not; every collider is passable so far.
    static bool IsCanPassCollider(int32_t nID, std::string& strDesc) {
        (void)nID;
        (void)strDesc;
        return true;
    }

private:
    static int32_t s_nCalls;
};

}  // namespace tolvane
