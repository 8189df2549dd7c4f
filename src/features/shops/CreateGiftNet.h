#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The new-role gift's request hub: the create step (318), the claim (319)
// and their answers 2339 and 2340, handled with or without the window.
class CreateGiftNet : public StaticInstance<CreateGiftNet> {
public:
    static CreateGiftNet& Instance() { return GetInstance(); }
    static void InstallMsgHandlers();

    // Neither asks nor takes the request lock; the answers release it.
    void ReqCreateGift(int32_t nIndex);
    void ReqRewardCreateGift(int32_t nIndex);
    bool ProcessMsg(MsgBase* msg);
};

extern template class StaticInstance<CreateGiftNet>;

}  // namespace tolvane
