#pragma once

#include <cstdint>

#include "core/Singleton.h"

namespace tolvane {

class MsgBase;

// The sign-in request hub: the sign-in (343) and its answer 1563.
class SigninNet : public StaticInstance<SigninNet> {
public:
    static SigninNet& Instance() { return GetInstance(); }
    static void InstallMsgHandlers();

    // Dropped while the request lock is held; takes no lock itself.
    void ReqSignin(int32_t nID);
    bool ProcessMsg(MsgBase* msg);

private:
    void AckSignin(MsgBase* msg);
};

extern template class StaticInstance<SigninNet>;

}  // namespace tolvane
