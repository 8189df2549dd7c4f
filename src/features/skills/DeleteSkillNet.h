#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The forget-skill request hub: the forget request (client 16) under the
// common request lock, and its answer 1015, which frees the lock whatever
// it says.
class DeleteSkillNet : public StaticInstance<DeleteSkillNet> {
public:
    static DeleteSkillNet& Instance() { return GetInstance(); }
    // Installs the router's handler of 1015.
    static void InstallMsgHandlers();

    // Dropped without a tip while the common lock is held; otherwise takes
    // the lock and sends.
    void ReqDeleteHeroSkill(int64_t lHeroOnlyID, int64_t nSkillID);
    // False without a message; true for every message, handled or not.
    bool ProcessMsg(MsgBase* msg);

private:
    void AckDeleteHeroSkill(MsgBase& msg);
};

extern template class StaticInstance<DeleteSkillNet>;

}  // namespace tolvane
