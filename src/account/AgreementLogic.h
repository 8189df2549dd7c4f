#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

// The agreement window (50): the user agreement and the privacy policy, and
// at a new player's first login the consent that the login waits for.
// Accepting goes on with the login; declining, once confirmed, quits.
class AgreementLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Agreement;
    AgreementLogic() : Logic(kWindowID) {}

    // The web address of a paragraph's "[url=...]" link, or "" when it has
    // none or the address is not an absolute http or https address.
    static std::string GetLinkURL(const std::string& strText);

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bVisable) override;

    virtual void SetShowMainUI(bool bShow);
    virtual void Button_BackAgreeOnButtonClick();
    virtual void Button_GuardAgreeOnButtonClick();
    virtual void Button_GuiardCancleOnButtonClick();
    virtual void Button_GuardAgreeLook1OnButtonClick() { ShowAgreeText(true, false, false); }
    virtual void Button_GuardAgreeLook2OnButtonClick() { ShowAgreeText(false, true, false); }
    virtual void Button_GuardAgreeLook3OnButtonClick() {}

    void ShowAgreeText(bool bUse, bool bPrivacy, bool bThird);
    void CheckShow();
    bool IsShowMainUI() const { return m_bShowMainUI; }
    // The paragraph labels under the table, in order.
    std::vector<std::shared_ptr<platform::GameObject>> ParagraphLabels() const;

private:
    void InitShow();
    void ShowMainAgree();
    void OnLinkClick(platform::GameObject& label);

    bool m_bShowMainUI = false;
    std::shared_ptr<platform::GameObject> m_panelGurard;
    std::shared_ptr<platform::GameObject> m_labelMainText;
    std::shared_ptr<platform::GameObject> m_panelAgree;
    std::shared_ptr<platform::GameObject> m_labelAgreeTitle;
    std::shared_ptr<platform::GameObject> m_tableAgree;
    std::shared_ptr<platform::GameObject> m_labelAgreeText;
};

}  // namespace tolvane
