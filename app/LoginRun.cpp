#include "LoginRun.h"

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <memory>

#include "RunFaults.h"
#include "account/AgreementLogic.h"
#include "account/CreateLogic.h"
#include "account/CreateNet.h"
#include "account/LoginLogic.h"
#include "account/LoginNet.h"
#include "character/CharInfo.h"
#include "character/LogicCommon.h"
#include "character/RWCharData.h"
#include "core/DebugCustom.h"
#include "frame/GameMain.h"
#include "net/MsgMgr.h"
#include "net/NetworkUtility.h"
#include "platform/UIWidgets.h"
#include "platform/VrelNetPlugin.h"
#include "player/CMainRole.h"
#include "scene/Scene.h"
#include "scene/SceneManager.h"
#include "settings/ServerListXML.h"
#include "tables/eString_EnumType.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UiDriver.h"
#include "world/Window.h"

namespace tolvane::app {

namespace {

// The id the one-entry server list gives the server.
constexpr int32_t kServerID = 1;

std::string Trimmed(std::string text) {
    while (!text.empty() && (text.back() == '\r' || text.back() == ' ' || text.back() == '\t')) text.pop_back();
    size_t from = 0;
    while (from < text.size() && (text[from] == ' ' || text[from] == '\t')) ++from;
    return text.substr(from);
}

// Empties the input and types the text into it, as a player would.
bool Retype(UiDriver& driver, const std::string& path, const std::string& text) {
    const auto widget = driver.Find(path);
    auto* input = widget ? widget->GetComponent<platform::UIInput>() : nullptr;
    if (!input) return false;
    input->value.clear();
    input->caret = 0;
    return driver.Type(path, text);
}

// The login form takes 6 to 16 letters and digits for each; anything else
// it refuses with a box that names neither the account nor the password, so
// the run refuses it at start and says which one (never what it holds).
bool TakenByLogin(const Credentials& creds, const std::string& strSource, std::string& strError) {
    const char* what = !LogicCommon::IsDigitOrNumber(creds.strAccount)    ? "account"
                       : !LogicCommon::IsDigitOrNumber(creds.strPassword) ? "password"
                                                                          : nullptr;
    if (!what) return true;
    strError = strSource + ": the " + what + " is not one the login takes (6 to 16 letters and digits)";
    return false;
}

}  // namespace

std::optional<ServerAddress> ParseServerAddress(const std::string& strText, std::string& strError) {
    const size_t colon = strText.rfind(':');
    if (colon == std::string::npos || colon == 0) {
        strError = "--server: expected HOST:PORT, got " + strText;
        return std::nullopt;
    }
    const std::string port = strText.substr(colon + 1);
    int64_t nPort = 0;
    bool bDigits = !port.empty() && port.size() <= 5;
    for (const char c : port) {
        if (c < '0' || c > '9') bDigits = false;
        else nPort = nPort * 10 + (c - '0');
    }
    if (!bDigits || nPort < 1 || nPort > 65535) {
        strError = "--server: expected a port from 1 to 65535, got " + port;
        return std::nullopt;
    }
    return ServerAddress{strText.substr(0, colon), static_cast<int32_t>(nPort)};
}

std::optional<Credentials> LoadCredentials(const std::string& strFile, std::string& strError) {
    Credentials creds;
    if (!strFile.empty()) {
        struct stat st {};
        if (::stat(strFile.c_str(), &st) != 0) {
            strError = "--credentials: cannot read " + strFile;
            return std::nullopt;
        }
        if ((st.st_mode & (S_IRGRP | S_IROTH)) != 0) {
            strError = "--credentials: " + strFile + " may be read by other users; make it private (chmod 600)";
            return std::nullopt;
        }
        std::ifstream in(strFile);
        if (!in) {
            strError = "--credentials: cannot read " + strFile;
            return std::nullopt;
        }
        for (std::string line; std::getline(in, line);) {
            line = Trimmed(line);
            if (line.rfind("account=", 0) == 0) creds.strAccount = line.substr(8);
            else if (line.rfind("password=", 0) == 0) creds.strPassword = line.substr(9);
        }
        if (creds.strAccount.empty() || creds.strPassword.empty()) {
            strError = "--credentials: " + strFile + " needs an account= and a password= line";
            return std::nullopt;
        }
        if (!TakenByLogin(creds, "--credentials: " + strFile, strError)) return std::nullopt;
        return creds;
    }
    const char* account = std::getenv("TOLVANE_ACCOUNT");
    const char* password = std::getenv("TOLVANE_PASSWORD");
    if (!account || !*account || !password || !*password) {
        strError = "--login: set TOLVANE_ACCOUNT and TOLVANE_PASSWORD, or name a --credentials file";
        return std::nullopt;
    }
    creds.strAccount = account;
    creds.strPassword = password;
    if (!TakenByLogin(creds, "--login: TOLVANE_ACCOUNT or TOLVANE_PASSWORD", strError)) return std::nullopt;
    return creds;
}

LoginWalk::LoginWalk(LoginRunOptions options, StageOut stageOut)
    : m_options(std::move(options)), m_stageOut(std::move(stageOut)) {}

void LoginWalk::Stage(const std::string& strStage) {
    m_strLastStage = strStage;
    if (m_stageOut) m_stageOut(strStage);
}

bool LoginWalk::ConfirmBox() {
    UiDriver driver;
    return driver.IsActive("MessageBox/Button_Confirm") && driver.Click("MessageBox/Button_Confirm");
}

void LoginWalk::Frame() {
    if (m_bInWorld || Failed()) return;
    const eGameState state = GameMain::GetInstance().GetGameState();
    LoginNet& net = LoginNet::GetInstance();
    // An answer of the server also shows the connection was up, however
    // briefly it stood between two frames.
    if (NetworkUtility::IsConnected(0) || net.m_nLastVerifyRet || net.m_nLastLoginRet || net.m_bLoginAnswerBroken)
        m_bWasConnected = true;
    if (!m_bConnected && m_bEntered && NetworkUtility::IsConnected(0)) {
        m_bConnected = true;
        Stage("connected");
    }
    if (!m_bVerified && net.m_nLastVerifyRet) {
        m_bVerified = true;
        Stage("verification answered");
    }
    if (!m_bLoginResult && net.m_nLastLoginRet) {
        m_bLoginResult = true;
        Stage("login result " + std::to_string(*net.m_nLastLoginRet));
    }
    if (!m_bDataLoaded && net.m_bDataLoaded) {
        m_bDataLoaded = true;
        Stage("data loaded");
    }
    if (const std::string cause = RunFaultCause(); !cause.empty()) {
        Fail(cause);
        return;
    }
    if (state == eGameState::eCreate) {
        WalkCreate();
    } else if (state == eGameState::eLogin) {
        WalkLogin();
    }
    if (Failed()) return;
    if (m_bCreatePressed && !m_bCreated && GameMain::MainRole() && !GameMain::MainRole()->Name().empty()) {
        m_bCreated = true;
        Stage("role created");
    }
    // A role the server refused leaves the create window open with its tip:
    // the run cannot choose another name for the player.
    if (const std::optional<int32_t>& ret = CreateNet::GetInstance().m_nLastCreateRet;
        m_bCreatePressed && !m_bCreated && ret && *ret != 0) {
        std::string tip = MessageTipsLogic::LastTips();
        if (tip.empty()) tip = "(no tip)";
        Fail("the game server refused the role (create result " + std::to_string(*ret) + "): " + tip);
        return;
    }
    // A create-role request the server never answers would hold the road on
    // the create window for good (the connection and its pings are fine).
    if (m_bCreatePressed && !m_bCreated && m_createAnswer.Over(kAnswerBound)) {
        Fail("the game server did not answer the create-role request (88) within " +
             std::to_string(static_cast<int>(kAnswerBound)) + " s");
        return;
    }
    // The world is the main city (eGame) or an exploration map (eProbe).
    if (state == eGameState::eGame || state == eGameState::eProbe) {
        m_bInWorld = true;
        Stage("in the world");
        return;
    }
    // A connection lost on the way is noticed at once, as in the world; a
    // new connection the server asked for is no loss.
    if (m_bWasConnected && !NetworkUtility::IsConnected(0) && MsgMgr::GetInstance().m_lReConnectTime <= 0 &&
        !net.m_bCurReLogin)
        Fail("the connection to the game server was lost");
}

void LoginWalk::Fail(const std::string& strCause) {
    m_strFailure = strCause;
    DebugCustom::LogError("tolvane: " + m_strFailure + " after stage " + m_strLastStage);
}

std::string LoginWalk::FailureCause() const {
    const LoginNet& net = LoginNet::GetInstance();
    if (const LoginLogic* login = Window<LoginLogic>(); login && login->m_bLoginTimedOut) {
        std::string cause = "the login timed out (no answer from the game server within " +
                            std::to_string(static_cast<int>(LoginLogic::kLoginTimeOut)) + " s)";
        // A connection that could not be made, or that a peer speaking no
        // game protocol ended, is what happened: the time-out only followed.
        const std::string reason = platform::VrelNetPlugin::LastCloseReason(0);
        if (!reason.empty()) cause += " after the connection closed: " + reason;
        return cause;
    }
    if (net.m_bLoginAnswerBroken) return "the game server's login answer (1272) could not be read";
    if (net.m_nLastLoginRet && *net.m_nLastLoginRet != 0)
        return "the game server refused the login (login result " + std::to_string(*net.m_nLastLoginRet) + ")";
    if (net.m_nLastVerifyRet && *net.m_nLastVerifyRet != 0)
        return "the game server refused the verification (verification result " +
               std::to_string(*net.m_nLastVerifyRet) + ")";
    if (m_bWasConnected && !NetworkUtility::IsConnected(0)) return "the connection to the game server was lost";
    // The form itself refuses what it does not take, before any request.
    if (!LogicCommon::IsDigitOrNumber(m_options.credentials.strAccount) ||
        !LogicCommon::IsDigitOrNumber(m_options.credentials.strPassword))
        return "the login form refused the account or password (6 to 16 letters and digits)";
    return "the login was refused";
}

void LoginWalk::WalkLogin() {
    UiDriver driver;
    if (!m_bServerSet) {
        // The given server is the whole list.
        auto info = std::make_shared<ServerInfo>();
        info->nServerID = kServerID;
        info->strServerName = m_options.server.strHost + ":" + std::to_string(m_options.server.nPort);
        info->strServerIP = m_options.server.strHost;
        info->nServerPort = m_options.server.nPort;
        info->bDefaultSelect = true;
        ServerListXML::Instance().m_lstServerInfo = {info};
        m_bServerSet = true;
    }
    if (AgreementLogic* agreement = Window<AgreementLogic>(); agreement && agreement->IsShow()) {
        driver.Click("Agreement/Button_GuardAgree");
        return;
    }
    if (const auto box = Window<MessageBoxLogic>(); box && box->IsShow()) {
        if (!m_bEntered) {
            ConfirmBox();  // the minors' tip
            return;
        }
        // After Enter a box ends the login: its cause and what it says. An
        // answer that could not be read is said in full by its cause: the
        // box the game opens for it speaks of a time-out.
        if (LoginNet::GetInstance().m_bLoginAnswerBroken) {
            Fail(FailureCause());
            return;
        }
        std::string text = driver.LabelText("MessageBox/Label_MessageInfo");
        if (text.empty()) text = "(a box without text)";
        Fail(FailureCause() + ": " + text);
        return;
    }
    LoginLogic* login = Window<LoginLogic>();
    if (!login || !login->IsShow() || !login->IsUseNewAccount() || m_bEntered) return;
    if (!m_bServerPicked) {
        if (!driver.Click("Login/Button_LastServerInfo")) return;
        driver.Click("SelectServer/Grid_Serverlist/" + std::to_string(kServerID));
        driver.Click("SelectServer/Button_OKSelServer");
        m_bServerPicked = true;
        return;
    }
    if (!login->m_bAgree) driver.Click("Login/Button_Agree");
    Retype(driver, "Login/usename", m_options.credentials.strAccount);
    Retype(driver, "Login/password", m_options.credentials.strPassword);
    if (driver.Click("Login/Button_Enter")) m_bEntered = true;
}

void LoginWalk::WalkCreate() {
    CreateLogic* create = Window<CreateLogic>();
    if (!create || !create->IsShow()) return;
    if (m_bCreatePressed) {
        // A refused name leaves the window open: the run cannot choose
        // another name for the player.
        return;
    }
    UiDriver driver;
    static constexpr const char* kLooks[] = {"Button_Role_ShuSheng",  "Button_Role_HeShang", "Button_Role_HeShang",
                                             "Button_Role_DaXiaoJie", "Button_Role_NvXia",   "Button_Role_NvXia"};
    const int32_t nLook = m_options.nLook >= 0 && m_options.nLook <= 5 ? m_options.nLook : 0;
    driver.Click(std::string("Create/") + kLooks[nLook]);
    if (nLook == 2 || nLook == 5) driver.Click("Create/Button_job2");
    if (!m_options.strRoleName.empty()) Retype(driver, "Create/Label_InputName", m_options.strRoleName);
    if (driver.Click("Create/Button_Enter")) {
        m_bCreatePressed = true;
        m_createAnswer.Start();
    }
}

}  // namespace tolvane::app
