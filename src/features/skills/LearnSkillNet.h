#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The learn-skill request hub: the learn request (client 28) under the
// common request lock, and the answers 1028 (learn result) and 1106 (trick
// learned).
class LearnSkillNet : public StaticInstance<LearnSkillNet> {
public:
    static LearnSkillNet& Instance() { return GetInstance(); }
    // Installs the router's handler of 1028 and 1106.
    static void InstallMsgHandlers();

    // Dropped without a tip while the common lock is held; otherwise takes
    // the lock (the answer or 2 seconds free it) and sends.
    void ReqLearnSkill(int64_t lOnlyID, int64_t nSkillID);
    // False without a message; true for every message, handled or not.
    bool ProcessMsg(MsgBase* msg);

private:
    void AckLearnSkill(MsgBase& msg);
    void AckLearnTrick(MsgBase& msg);
};

extern template class StaticInstance<LearnSkillNet>;

}  // namespace tolvane
