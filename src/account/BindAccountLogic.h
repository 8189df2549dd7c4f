#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

enum eOpeBindType : int32_t {
    eOpeBT_Normal = 0,  // closed
    eOpeBT_BindAcc = 1,
    eOpeBT_ChangePassword = 2,
    eOpeBT_max = 3,
};

// The account binding and password window (8): a guest account binds itself
// to an account name and password of the player's own, a bound one changes
// its password. The inputs are checked here, the requests go through the
// login hub, whose answers close the window on success.
class BindAccountLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_BindAccount;
    BindAccountLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;
    void UpdateUI(float, float) override {}

    virtual void Button_CloseOnButtonClick();
    virtual void Button_BindOnButtonClick();
    virtual void Button_ChangeOnButtonClick();
    virtual void CheckBox_LookPassOnCheckBoxChecked() { ApplyLook("CheckBox_LookPass", "Label_InputPassword"); }
    virtual void CheckBox_LookPassAgainOnCheckBoxChecked() {
        ApplyLook("CheckBox_LookPassAgain", "Label_InputPasswordAgain");
    }
    virtual void CheckBox_LookOldPassOnCheckBoxChecked() {
        ApplyLook("CheckBox_LookOldPass", "Label_InputOldPassword");
    }
    virtual void CheckBox_LookNewPassOnCheckBoxChecked() {
        ApplyLook("CheckBox_LookNewPass", "Label_InputNewPassword");
    }
    virtual void CheckBox_LookNewPassAgainOnCheckBoxChecked() {
        ApplyLook("CheckBox_LookNewPassAgain", "Label_InputNewPasswordAgain");
    }
    virtual void Show(eOpeBindType eType);
    virtual void ShowError(const std::string& strText);
    virtual void ClearErrInfo() { ShowError(std::string()); }
    virtual void Refeash();

    eOpeBindType m_eOpeBindType = eOpeBT_Normal;

private:
    void TryBindAccount();
    void TryChangePassword();
    void ClearLookPass();
    // The toggle on shows its password field in plain text and hides the
    // toggle's highlight; off masks the field and shows the highlight.
    void ApplyLook(const char* toggle, const char* field);
    std::string FieldText(const char* name) const;
    void SetFieldText(const char* name, const std::string& text);
    std::shared_ptr<platform::GameObject> Widget(const char* name) const;
};

}  // namespace tolvane
