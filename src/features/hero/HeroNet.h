#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The hero request hub: ending a meridian opening, and the server's answer
// that covers the meridian.
class HeroNet : public StaticInstance<HeroNet> {
public:
    static HeroNet& Instance() { return GetInstance(); }

    // nFlag 0: paid with silver now; 1: the opening's time is over.
    void ReqCoverEnd(int64_t lHeroOnlyID, int32_t nJingMaiID, int32_t nFlag);
    // Ends the unit's wait for the answer; a done answer (result 0) covers
    // the meridian. Nothing without a main role or the hero unit.
    void AckCoverEnd(MsgBase& msg);

    // A wine-house draw of the kind (339): 0 free, 1 single, 2 ten.
    void ReqTenConHero(int32_t nType);
    // The draw's answer (1558): the wine house reveals a done draw, a
    // refusal tips; the request lock is released either way.
    void AckTenConHero(MsgBase& msg);

    // Hands the hero answers to their handlers by code (the draw's 1558 so
    // far); false only for none.
    bool ProcessMsg(MsgBase* msg);
    static void InstallMsgHandlers();
};

}  // namespace tolvane
