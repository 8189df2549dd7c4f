#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "features/shops/SigninUI.h"
#include "ui/Logic.h"

namespace tolvane {

struct CSigninPair;

// The daily sign-in window (77) and its rule, which the main city's
// sign-in badge asks: one sign-in per server calendar day along the rows of
// the sign-in table. The first period is the first m_nSigninDay rows (the
// 7-day view); the rows after them are an extended period (the 30-day
// view), open while the server switches it on. The server keeps the days
// signed (a quest counter) and the last sign-in time and grants the reward.
class SigninLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Signin;
    SigninLogic() : Logic(kWindowID) {}
    ~SigninLogic() override;

    void InitLogic(const std::string& rootName) override;
    // Opening redraws with the next day scrolled into view.
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    // Whether today's sign-in is possible. With bResetCurPair the row to
    // sign next becomes the current row (only when that row exists).
    // bShowTips changes nothing.
    bool IsCanSignin(bool bResetCurPair, bool bShowTips);
    void Refresh(bool bReset);
    // Signs the current row when the rule allows it and the roster or bag
    // has room for its reward.
    void TrySignin();
    void ClearAllSignin();
    void RefreshSigninBtn(bool bEnable);
    void UpdateShowViewBg(bool bShow7day);

    // The row to sign next, as the last reset found it, looked up by its id
    // so a reloaded table never leaves it dangling; none before a reset.
    const CSigninPair* CurSigninPair() const;

private:
    void RefreshSigninItem(bool bReset, int32_t nDays, bool bCanSign);

    std::unique_ptr<SigninUI> m_SigninUI;
    std::vector<std::weak_ptr<platform::GameObject>> m_lstSigninObj;
    int32_t m_nCurSigninID = 0;
    bool m_bHasCurSignin = false;
};

}  // namespace tolvane
