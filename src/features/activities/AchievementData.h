#pragma once

#include "core/Singleton.h"
#include "tables/CAchievementTables.h"

namespace tolvane {

// What the achievement window and the main city's achievement badge ask of
// the achievements: the claim test. The server keeps every counter; the
// client only tells whether a reward can be asked for.
class AchievementData : public StaticInstance<AchievementData> {
public:
    // The row's progress counter has reached its target. A ranking goal
    // counts a rank, so there a smaller value is better and 0 is no rank.
    static bool IsReach(const CAchievementPair& pair);
    // The row's claim counter is done.
    static bool IsClaimed(const CAchievementPair& pair);

    // Some row of the table is reached and not claimed. Every row counts,
    // also the later steps of a chain that share one progress counter.
    bool IsHaveFinishAchieve() const;
};

}  // namespace tolvane
