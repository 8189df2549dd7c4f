/*
 * Shows the server list and holds the chosen server id. Two ids work together:
 * m_nTmpSelectServerID follows the row being tapped, and m_nSelectServerID is the choice other
 * code reads, taken over from the first when the player confirms. Refresh matches the rows with
 * ServerListXML, and a tap comes back from ServerItemCtrl through TrySelect. m_bSystemIn records
 * where the window was opened from and decides whether OK applies the choice directly or asks,
 * saves and quits.
 */
#include "account/SelectServerLogic.h"

#include <vector>

#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "account/ServerItemCtrl.h"
#include "character/BaseDataInfo.h"
#include "core/NumberText.h"
#include "frame/GameMain.h"
#include "platform/Application.h"
#include "platform/PlayerPrefs.h"
#include "platform/ProcessState.h"
#include "platform/UIWidgets.h"
#include "player/CMainRole.h"
#include "settings/ServerListXML.h"
#include "ui/UIMessageManager.h"
#include "ui/WidgetValues.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane {

namespace {

constexpr std::string_view kChangeServer = "ChangeServer";

const bool kResetSelectServerLogic = platform::RegisterProcessReset([] { SelectServerLogic::ChangeServer() = 0; });

}  // namespace

int32_t& SelectServerLogic::ChangeServer() {
    static int32_t value = 0;
    return value;
}

void SelectServerLogic::InitLogic(const std::string& rootName) {
    Logic::InitLogic(rootName);
    if (!m_RootObj) return;
    m_labelLastServer = FindWidgetUnder(m_RootObj, "Label_LastServer");
    m_serverItem = FindWidgetUnder(m_RootObj, "ServerItem");
    m_grid = FindWidgetUnder(m_RootObj, "Grid_Serverlist");
    if (auto ok = FindWidgetUnder(m_RootObj, "Button_OKSelServer"))
        RegisterButton(
            *ok, [this](platform::GameObject&) { Button_OKSelServerOnButtonClick(); }, *this);
    if (auto close = FindWidgetUnder(m_RootObj, "Button_CloseSelServer"))
        RegisterButton(
            *close, [this](platform::GameObject&) { Button_CloseSelServerOnButtonClick(); }, *this);
    // The template's own handler does nothing: only its copies select.
    if (m_serverItem)
        RegisterButton(
            *m_serverItem, [](platform::GameObject&) {}, *this);
}

void SelectServerLogic::SetVisible(bool bShow) {
    Logic::SetVisible(bShow);
    if (!bShow) return;
    // Each opening starts from the settled choice, so a pick left over from an earlier opening is
    // forgotten.
    m_nTmpSelectServerID = m_nSelectServerID;
    Refresh();
}

void SelectServerLogic::ShowServerList(bool bShow, bool bSystemIn) {
    // Closing a list opened from the settings puts the choice back to the server the login
    // entered. This has to happen before m_bSystemIn is cleared below.
    if (!bShow && m_bSystemIn)
        if (LoginLogic* login = Window<LoginLogic>()) m_nSelectServerID = login->m_nEnterServerID;
    m_bSystemIn = false;
    if (IsShow() == bShow) return;
    m_bSystemIn = bSystemIn;
    SetVisible(bShow);
}

int32_t SelectServerLogic::GetSelectServerID() {
    // Any id above zero counts as chosen. The result can still be 0 when the server list is empty.
    if (m_nSelectServerID > 0) return m_nSelectServerID;
    InitDefaultServer();
    return m_nSelectServerID;
}

std::shared_ptr<ServerInfo> SelectServerLogic::GetSelectServerInfo() {
    // The configuration is checked before the default is considered, because InitDefaultServer
    // does nothing once an id is set.
    if (LoginLogic* login = Window<LoginLogic>(); login && !login->m_bInitConfig) login->CheckConfig();
    if (m_nSelectServerID <= 0) InitDefaultServer();
    return ServerListXML::Instance().GetServerInfo(m_nSelectServerID);
}

void SelectServerLogic::InitDefaultServer() {
    if (m_nSelectServerID > 0) return;
    const ServerListXML::ServerMap list = ServerListXML::Instance().GetServerList();
    int32_t nCandidate = 0;
    bool bFlagged = false;
    for (const auto& entry : list) {
        if (entry.Value && entry.Value->bDefaultSelect) {
            // With several flagged servers the last one in list order wins.
            nCandidate = entry.Key;
            bFlagged = true;
        }
    }
    // Without a flag the highest id is taken: ids 3, 7 and 5 give 3, then 7, then 7 again. An
    // empty list leaves 0.
    if (!bFlagged)
        for (const auto& entry : list) nCandidate = nCandidate == 0 || entry.Key > nCandidate ? entry.Key : nCandidate;
    m_nSelectServerID = nCandidate;
    // Set whenever this method had to pick, even if it found a flagged server;
    // IsMiniGameNewAccount reads it.
    m_bNoDefServerID = true;
}

bool SelectServerLogic::InitOldServerID() {
    CMainRole* role = GameMain::MainRole();
    if (!role) return false;
    BaseDataInfo* base = role->GetBaseInfo();
    // A role without a positive OnlyID is treated as not loaded: the method returns false and
    // changes nothing.
    if (!base || role->OnlyID() <= 0) return false;
    m_nSrcLastServerID = base->m_nServerID;
    // The role's server fills the choice only when none has been made; m_nSrcLastServerID is taken
    // over either way.
    if (m_nSelectServerID <= 0) m_nSelectServerID = m_nSrcLastServerID;
    return true;
}

ServerItemCtrl* SelectServerLogic::Row(int32_t nServerID) const {
    const auto* obj = m_dicServerListObj.Find(nServerID);
    return obj && *obj ? (*obj)->GetComponent<ServerItemCtrl>() : nullptr;
}

// Moves the mark without touching the settled choice. With 3 marked and 5 tapped, row 3 is
// unmarked and the id goes to 0, then row 5 is marked and the id becomes 5. If 5 has no row the id
// stays 0, and OK on the login screen then closes without a change.
void SelectServerLogic::TrySelect(int32_t nServerID) {
    if (m_nTmpSelectServerID > 0 && nServerID != m_nTmpSelectServerID) {
        if (ServerItemCtrl* old = Row(m_nTmpSelectServerID)) {
            old->SetCurSelect(false);
            m_nTmpSelectServerID = 0;
        }
    }
    if (nServerID != m_nTmpSelectServerID) {
        if (ServerItemCtrl* row = Row(nServerID)) {
            row->SetCurSelect(true);
            m_nTmpSelectServerID = nServerID;
        }
    }
}

bool SelectServerLogic::IsMiniGameNewAccount() const {
    const CMainRole* role = GameMain::MainRole();
    return m_bNoDefServerID && (!role || role->OnlyID() < 1);
}

void SelectServerLogic::ClearAll() {
    for (const auto& entry : m_dicServerListObj) platform::GameObject::Destroy(entry.Value);
    m_dicServerListObj.Clear();
    // Dropping the choice as well makes the next request for a server pick a default from the list
    // of that time.
    m_nSelectServerID = 0;
}

void SelectServerLogic::Refresh() {
    ServerListXML& servers = ServerListXML::Instance();
    // A last server no longer listed names the one the connection would
    // take instead (the highest id).
    if (const std::shared_ptr<ServerInfo> last = servers.GetServerInfo(m_nLastServerID))
        widget::SetLabel(m_labelLastServer, last->strServerName);
    // The list is a copy: what Find points into must outlive the look-up.
    const ServerListXML::ServerMap list = servers.GetServerList();
    if (!m_grid || !m_serverItem) return;
    // The template only serves as a source for copies, so it is hidden and each copy is switched
    // on by itself.
    m_serverItem->SetActive(false);
    if (m_nSelectServerID <= 0) InitDefaultServer();
    auto* grid = m_grid->GetComponent<platform::UIGrid>();
    if (list.Count() == 0) {
        if (grid) grid->Reposition();
        ClearAll();
        return;
    }
    for (const auto& entry : list) {
        const int32_t nID = entry.Key;
        if (ServerItemCtrl* row = Row(nID)) {
            // A row that exists is only given new data. Its click handler was registered when it
            // was created and must not be registered again.
            row->InitServerData(entry.Value.get(), nID == m_nSelectServerID);
            continue;
        }
        std::shared_ptr<platform::GameObject> obj = platform::GameObject::Instantiate(*m_serverItem);
        obj->name = IntToString(nID);
        obj->transform().SetParent(&m_grid->transform());
        obj->SetActive(true);
        ServerItemCtrl& row = obj->AddComponent<ServerItemCtrl>();
        // Init finds the child widgets that InitServerData writes to, so it has to come first.
        row.Init();
        row.InitServerData(entry.Value.get(), nID == m_nSelectServerID);
        if (platform::GameObject* button = row.GetServerItemBtnObj()) {
            ServerItemCtrl* ctrl = &row;
            RegisterButton(
                *button, [ctrl](platform::GameObject&) { ctrl->Button_ServerItemOnClick(); }, *this);
        }
        m_dicServerListObj.Add(nID, std::move(obj));
    }
    // The ids are collected first, so that the dictionary is not changed while it is being walked.
    std::vector<int32_t> gone;
    for (const auto& entry : m_dicServerListObj)
        if (!list.ContainsKey(entry.Key)) gone.push_back(entry.Key);
    for (const int32_t nID : gone) {
        // The object is destroyed before its entry goes, because the entry is what leads to it.
        platform::GameObject::Destroy(m_dicServerListObj.Get(nID));
        m_dicServerListObj.Remove(nID);
    }
    // Runs after rows were added and removed, so the grid is arranged once for the final set.
    if (grid) grid->Reposition();
}

void SelectServerLogic::ReadProfileConfig() {
    ChangeServer() = ParseInt32OrZero(platform::PlayerPrefs::GetString(kChangeServer, "0"));
}

void SelectServerLogic::WriteProfileConfig(int32_t nValue) {
    // Writes the store alone; ChangeServer keeps its value until ReadProfileConfig runs.
    platform::PlayerPrefs::SetString(kChangeServer, IntToString(nValue));
}

void SelectServerLogic::Button_OKSelServerOnButtonClick() {
    if (!m_bSystemIn) {
        if (m_nTmpSelectServerID > 0) {
            // The choice is settled before the login screen and the connection are told, so both
            // calls run with the new id in place.
            m_nSelectServerID = m_nTmpSelectServerID;
            if (LoginLogic* login = Window<LoginLogic>()) login->RefreshLastServerInfo();
            LoginNet::GetInstance().CheckNeedCloseNetwork(true);
        }
        ShowServerList(false, false);
        return;
    }
    const LoginLogic* login = Window<LoginLogic>();
    // Picking the server already entered does nothing, and the window stays open.
    if (login && m_nTmpSelectServerID == login->m_nEnterServerID) return;
    ShowWarmBox(
        eEnumType_SelServer, [this](bool bYes) { _callBackSelServer(bYes); }, eTypeYesNo);
}

void SelectServerLogic::Button_CloseSelServerOnButtonClick() {
    m_nTmpSelectServerID = m_nSelectServerID;
    ShowServerList(false, false);
}

void SelectServerLogic::_callBackSelServer(bool bPressYes) {
    // After a no the list stays open with the tapped row still marked.
    if (!bPressYes) return;
    m_nSelectServerID = m_nTmpSelectServerID;
    if (LoginLogic* login = Window<LoginLogic>()) {
        // The id must be handed to the account before ShowServerList closes the window, since
        // closing sets m_nSelectServerID back to the entered server. The change flag is likewise
        // stored before the application quits.
        login->SetAccountInfoServerID(m_nSelectServerID);
        login->SaveConfigInfo();
    }
    ShowServerList(false, false);
    WriteProfileConfig(1);
    platform::Application::Quit();
}

}  // namespace tolvane
