#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "AnswerWait.h"

namespace tolvane::app {

// A game server given on the command line: it stands for a server list of
// one entry.
struct ServerAddress {
    std::string strHost;
    int32_t nPort = 0;
};

// "HOST:PORT", the port a whole decimal number from 1 to 65535; nullopt
// with the reason in strError otherwise.
std::optional<ServerAddress> ParseServerAddress(const std::string& strText, std::string& strError);

struct Credentials {
    std::string strAccount;
    std::string strPassword;
};

// From the file when one is named ("account=" and "password=" lines; refused
// when its group or others may read it), else from TOLVANE_ACCOUNT and
// TOLVANE_PASSWORD. Never from the command line, where other users of the
// machine could read them. The reason of a refusal never holds a secret.
std::optional<Credentials> LoadCredentials(const std::string& strFile, std::string& strError);

struct LoginRunOptions {
    ServerAddress server;
    Credentials credentials;
    std::string strRoleName;
    // The hero of a new role: 0 ShuSheng, 1 or 2 HeShang (first or second
    // style), 3 DaXiaoJie, 4 or 5 NvXia.
    int32_t nLook = 0;
};

// The road from the login screen into the world, walked through the UI
// driver as a player would, one step per frame: accepts the agreement and
// the minors' tip, chooses the given server, types the credentials, presses
// Enter, creates the role when it has none, and waits for the world. Each
// stage reached is reported once, in order: "connected", "verification
// answered", "login result N", "data loaded", "role created", "in the world".
class LoginWalk {
public:
    using StageOut = std::function<void(const std::string&)>;

    // How long a request the road waits on may go unanswered, in seconds
    // (AnswerWait): the login's own time-out.
    static constexpr float kAnswerBound = 20.0f;

    LoginWalk(LoginRunOptions options, StageOut stageOut);

    // After every frame of the client.
    void Frame();
    bool InWorld() const { return m_bInWorld; }
    // The walk ends without reaching the world: a box ended the login (a
    // wrong password, a refused server, the login's time-out) or the
    // connection was lost. The reason names the cause (and what the box
    // says); it is logged once with the last stage.
    bool Failed() const { return !m_strFailure.empty(); }
    const std::string& Failure() const { return m_strFailure; }
    // The last stage reached, "none" before the first.
    const std::string& LastStage() const { return m_strLastStage; }

private:
    void Stage(const std::string& strStage);
    void Fail(const std::string& strCause);
    // Why a box after Enter ended the login.
    std::string FailureCause() const;
    void WalkLogin();
    void WalkCreate();
    bool ConfirmBox();

    LoginRunOptions m_options;
    StageOut m_stageOut;
    std::string m_strLastStage = "none";
    std::string m_strFailure;
    bool m_bServerSet = false;
    bool m_bServerPicked = false;
    bool m_bEntered = false;
    bool m_bConnected = false;
    // The game server's connection was up at some frame.
    bool m_bWasConnected = false;
    bool m_bVerified = false;
    bool m_bLoginResult = false;
    bool m_bDataLoaded = false;
    bool m_bCreating = false;
    bool m_bCreatePressed = false;
    // The create-role request's answer.
    AnswerWait m_createAnswer;
    bool m_bCreated = false;
    bool m_bInWorld = false;
};

}  // namespace tolvane::app
