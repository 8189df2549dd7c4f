#pragma once

#include <cstdint>

namespace tolvane {

class MsgBase;

// The request hub of the quick level-up window: experience items used on a
// hero unit (20) and the answer (1020).
class HeroQuickLvUpNet {
public:
    static HeroQuickLvUpNet& Instance();

    void ReqHeroQuickLvUp(int64_t lOnlyID, int32_t nItemID, bool bUseAll);
    // False for no message.
    bool ProcessMsg(MsgBase* msg);
    void AckHeroQuickLvUp(MsgBase& msg);

    static void InstallMsgHandlers();
};

}  // namespace tolvane
