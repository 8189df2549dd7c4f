#pragma once

#include "ui/Logic.h"

namespace tolvane {

struct CSigninPair;

// The daily sign-in rule, which the main city's sign-in badge
// asks: one sign-in per server calendar day along the rows of the sign-in
// table. The first period is the first m_nSigninDay rows; the rows after
// them are an extended period, open while the server switches it on. The
// server keeps the days signed (a quest counter) and the last sign-in time.
class SigninLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Signin;
    SigninLogic() : Logic(kWindowID) {}

    // Whether today's sign-in is possible. With bResetCurPair the row to
    // sign next becomes m_pCurSigninPair (only when that row exists).
    // bShowTips changes nothing.
    bool IsCanSignin(bool bResetCurPair, bool bShowTips);

    // The row to sign next, as the last reset found it; a row of the table.
    const CSigninPair* m_pCurSigninPair = nullptr;
};

}  // namespace tolvane
