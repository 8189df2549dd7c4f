#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The wine house's offer-and-recruit requests. The wine-house window draws
// through the hero hub instead, so nothing in the client sends these; their
// answers are taken and change nothing.
class WineHouseNet : public StaticInstance<WineHouseNet> {
public:
    static WineHouseNet& Instance() { return GetInstance(); }

    // Dropped while the lock is held; otherwise takes it and sends 32.
    void ReqTryUpdateHero(bool bMoney);
    // Dropped while the lock is held; otherwise takes it and sends 33.
    void ReqTryHeroRecruit(int32_t nIndex);

    // 1032, 1033 and 1221: handled, without effect.
    bool ProcessMsg(MsgBase* msg);
    static void InstallMsgHandlers();
};

extern template class StaticInstance<WineHouseNet>;

}  // namespace tolvane
