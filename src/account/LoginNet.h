#pragma once

#include <string>

#include "core/Singleton.h"

namespace tolvane {

// The login requests. So far only the debug login's account switch.
class LoginNet : public StaticInstance<LoginNet> {
public:
    // The account a debug login text names.
    struct LoginParameter {
        std::string strBundleID;
        std::string strVersion;
        std::string strAccountID;
        std::string strAccountName;
        std::string strPassword;
    };

    // A text of exactly five fields separated by the part separator ('|')
    // switches the login to that account; any other count is ignored. The
    // password is kept for the login request only: it is never logged.
    void SetLoginParameter(const std::string& strParameter);
    // The account set by the last accepted text, if any.
    const LoginParameter* GetLoginParameter() const { return m_bHasParameter ? &m_Parameter : nullptr; }

    bool m_bDataLoaded = false;
    bool m_bUseServerData = false;

    // ---- used by the common request hub's error boxes ----
    // The account of the login under way; the data-error box shows it.
    std::string m_strTmpAccount;

private:
    LoginParameter m_Parameter;
    bool m_bHasParameter = false;
};

}  // namespace tolvane
