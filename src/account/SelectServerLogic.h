#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "platform/GameObject.h"
#include "ui/Logic.h"

namespace tolvane {

struct ServerInfo;
class ServerItemCtrl;

// The server list window (80) and the keeper of the chosen server: the login
// screen shows it, the login asks for it and the connection set-up connects
// to its entry. Opened from the login screen a choice takes effect at once;
// opened from the settings it must be confirmed, is stored, and the
// application quits so that the next start logs into the new server.
class SelectServerLogic : public Logic {
public:
    static constexpr eAllUIs kWindowID = eAllUIs::eUI_SelectServer;
    SelectServerLogic() : Logic(kWindowID) {}

    void InitLogic(const std::string& rootName) override;
    void SetVisible(bool bShow) override;

    void ShowServerList(bool bShow, bool bSystemIn);
    int32_t GetSelectServerID();
    void SetSelectServerID(int32_t nID) { m_nSelectServerID = nID; }
    int32_t GetLastServerID() const { return m_nLastServerID; }
    void SetLastServerID(int32_t nID) { m_nLastServerID = nID; }
    std::shared_ptr<ServerInfo> GetSelectServerInfo();
    void InitDefaultServer();
    bool InitOldServerID();
    void TrySelect(int32_t nServerID);
    bool IsMiniGameNewAccount() const;
    void InitServerID() {}
    void Refresh();

    static void ReadProfileConfig();
    static void WriteProfileConfig(int32_t nValue);
    // The server-change flag read from the preference store at start.
    static int32_t& ChangeServer();

    void Button_OKSelServerOnButtonClick();
    void Button_CloseSelServerOnButtonClick();
    void _callBackSelServer(bool bPressYes);

    int32_t m_nLastServerID = 0;
    int32_t m_nSelectServerID = 0;
    int32_t m_nTmpSelectServerID = 0;
    int32_t m_nSrcLastServerID = 0;
    DictionaryView<int32_t, std::shared_ptr<platform::GameObject>> m_dicServerListObj;
    bool m_bSystemIn = false;
    bool m_bNoDefServerID = false;

private:
    void ClearAll();
    ServerItemCtrl* Row(int32_t nServerID) const;

    std::shared_ptr<platform::GameObject> m_labelLastServer;
    std::shared_ptr<platform::GameObject> m_serverItem;
    std::shared_ptr<platform::GameObject> m_grid;
};

}  // namespace tolvane
