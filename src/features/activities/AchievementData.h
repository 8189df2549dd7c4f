#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"
#include "tables/CAchievementTables.h"

namespace tolvane {

// What the achievement window and the main city's achievement badge ask of
// the achievements: the rows to show and the claim test. The server keeps
// every counter; the client only tells whether a reward can be asked for.
// The lists point at table rows, which the table owns.
class AchievementData : public StaticInstance<AchievementData> {
public:
    // The row's progress counter has reached its target. A ranking goal
    // counts a rank, so there a smaller value is better and 0 is no rank.
    static bool IsReach(const CAchievementPair& pair);
    // The row's claim counter is done.
    static bool IsClaimed(const CAchievementPair& pair);

    // Rebuilds the shown rows from the counters: per progress counter the
    // first row in table order that is not both reached and claimed, so a
    // chain of rows on one counter shows its next step once a step is
    // claimed. The reached ones come first, each group in table order.
    void UpdateAchieve(bool bShowVp);
    // Some row of the table is reached and not claimed. Every row counts,
    // also the later steps of a chain that share one progress counter.
    bool IsHaveFinishAchieve() const;

    int32_t ShowCount() const { return m_nShowCount; }
    int32_t CurStartIndex() const { return m_nCurStarIndex; }

    int32_t m_nShowCount = 5;
    int32_t m_nCurStarIndex = 0;
    std::vector<const CAchievementPair*> m_vecAllInfo;
    std::vector<const CAchievementPair*> m_vecCanReward;
    std::vector<const CAchievementPair*> m_vecNoFinish;
};

extern template class StaticInstance<AchievementData>;

}  // namespace tolvane
