#pragma once

#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

// The registration panel of the login window (51): an account name and a
// password of the player's own instead of the generated guest account. It
// only checks the input and hands it to the login window, whose login then
// creates the account on the server.
class LoginRegisterLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_LoginRegister;
    LoginRegisterLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void UpdateUI(float, float) override {}

    void SetAgree(bool bAgree);
    void InitShow() { SetAgree(false); }
    void ShowError(const std::string& strText);
    void Button_RegisterOnButtonClick();

    bool m_bAgree = false;

private:
    std::string FieldText(const char* name) const;
};

}  // namespace tolvane
