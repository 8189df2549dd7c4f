#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "features/shops/ExchangeUI.h"
#include "ui/Logic.h"

namespace tolvane {

class MsgBase;

// One queued notice box.
struct CWaitShow {
    std::string m_strTitle;
    std::string m_strShow;
};

// The exchange window (9): gift codes sent to the server, the save-transfer
// panel that hands another account's id and key to the login, and the one
// queue of confirmation notices (redeemed cards, finished purchases) shown
// one at a time, each after the one before was confirmed. The queue runs
// from the per-frame update, which every window gets shown or hidden.
class ExchangeLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Exchange;
    // A code of this many UTF-16 units or more is an item card.
    static constexpr int32_t kCardCodeLength = 20;

    ExchangeLogic() : Logic(kWindowID) {}
    ~ExchangeLogic() override;

    static void InstallMsgHandlers();

    void InitLogic(const std::string& rootName) override;
    // Hiding also clears and masks the other account's id and key.
    void SetVisible(bool bShow) override;
    void UpdateUI(float fTime, float fDTime) override;

    void ShowCDKey();
    void ShowDownLoadMessage();
    void ShowCtrl(bool bDownload);
    // Queues a notice; a card notice is numbered from the start of the
    // process. The texts are data, never formats.
    void AddWaitInfo(const std::string& strTitle, const std::string& strInfo, const std::string& strPrice, bool bCard);
    // Takes the next notice for the next frame; a confirmed box takes it
    // whatever is waiting.
    void ShowWaitInfo(bool bPressYes);
    void ClearLookPass();

    bool OnMsgAckCDCode(MsgBase* msg);
    bool OnMsgAckCDCodeError(MsgBase* msg);
    bool OnMsgAckActiveRewardInfo(MsgBase* msg);

    void Button_CloseOnButtonClick();
    void Button_OKOnButtonClick();
    void Button_DownLoadOnButtonClick();
    void CheckBox_LookPassOnCheckBoxChecked(bool bOn);

    bool m_bNeedShowCard = false;
    int32_t m_nCardNumber = 0;

private:
    void InitData();
    void ApplyLookPass(bool bOn);
    static void Box(const std::string& strTitle, const std::string& strText);

    std::unique_ptr<ExchangeUI> m_ExchangeUI;
    std::deque<CWaitShow> m_lstWaitShow;
    std::optional<CWaitShow> m_pNextShow;
    bool m_bCanShow = true;
};

}  // namespace tolvane
