#pragma once

#include <cstdint>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The player's guide: whether guide quests are left, whether a step is
// running, and the checks that start the guide of a screen when it is due.
// The bags ask it when a skill item arrives before the main hero has a skill.
// A check is kept in the order asked; the guide's steps read them.
class GuideData : public StaticInstance<GuideData> {
public:
    bool IsGuideOver() const { return m_bGuideOver; }
    bool IsGuiding() const { return m_bGuiding; }
    // Starts the guide of that screen (an eGuideType value) when due.
    void CheckGuide(int32_t eType) { m_lstChecked.push_back(eType); }
    const std::vector<int32_t>& CheckedGuides() const { return m_lstChecked; }

    bool m_bGuideOver = false;
    bool m_bGuiding = false;
    // The NPC dialog checks for a main-screen guide when it ends.
    bool m_bNeedCheck = false;
    // A hero unit gained attribute points; the point guide may start.
    bool m_bHeroLvUp = false;

    // Drops the running guide (a fly point entered mid-guide ends it).
    void ClearGuild() { m_bGuiding = false; }

private:
    std::vector<int32_t> m_lstChecked;
};

}  // namespace tolvane
