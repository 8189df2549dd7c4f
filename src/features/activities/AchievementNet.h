#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The achievement request hub: claiming an achievement and claiming the
// next achievement-level reward, and the server's answers to both. Both
// answers release the common request lock whatever their result, also after
// the level reward, which does not take it.
class AchievementNet : public StaticInstance<AchievementNet> {
public:
    static AchievementNet& Instance() { return GetInstance(); }

    // Dropped silently while the lock is held; otherwise takes it and sends
    // the claim (38).
    void ReqDoneAchievement(int32_t nAchiID);
    // The reward of the next level (336): nAchLevel is the count of levels
    // already rewarded, not the level being claimed.
    void ReqAchLevelReward(int32_t nAchLevel);

    // Hands 1038 and 1554 to their handlers; false only for none.
    bool ProcessMsg(MsgBase* msg);
    static void InstallMsgHandlers();

    void AckDoneAchievement(MsgBase& msg);
    void AckAchLevelExp(MsgBase& msg);
};

extern template class StaticInstance<AchievementNet>;

}  // namespace tolvane
