#pragma once

#include <cstdint>

namespace tolvane {

class MsgBase;

// The request hub of the cultivation window: a comprehension or aptitude
// step (15) and its answer (1016).
class HeroWuXingNet {
public:
    static HeroWuXingNet& Instance();

    void ReqOpeHeroWuXing(int64_t lOnlyID, bool bWX);
    // False for no message.
    bool ProcessMsg(MsgBase* msg);
    void AskOpeHeroWuXing(MsgBase& msg);

    static void InstallMsgHandlers();
};

}  // namespace tolvane
