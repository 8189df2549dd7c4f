#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace tolvane {

// The game states, numbered as the game frame numbers them. The transport
// and the router only read the current one, through NetworkHooks.
enum class eGameState : int32_t {
    eLoadGameFirstData = 0,
    eLogin = 1,
    eSelect = 2,
    eCreate = 3,
    eLoading = 4,
    eGame = 5,
    eArena = 6,
    eProbe = 7,
    eFight = 8,
    eEditor = 9,
    eTreasureHouse = 10,
    ePetProbe = 11,
};

// The address part of a game server entry of the server list.
struct ServerEntry {
    int32_t nServerID = 0;
    std::string strServerIP;
    int32_t nServerPort = 0;
    std::string strBackIP;
    int32_t nBackPort = 0;
    std::string strComCoreIP;
    int32_t nComCorePort = 0;
};

// What the network layer needs to know of the game above it. The game
// installs these at start-up; a hook that is not installed answers as a
// client outside any game would (login state, no main role, nothing
// selected), so the transport runs on its own in tests and tools.
class NetworkHooks {
public:
    // Game frame: the current game state; the player's main role exists.
    static inline std::function<eGameState()> GetGameState;
    static inline std::function<bool()> HasMainRole;
    // Common logic: the client runs outside the game proper (m_bNotGame).
    static inline std::function<bool()> IsNotGame;
    // Login feature: the login request made for a reconnection, sent outside
    // the queue; a repeated login is in progress (m_bReLogin); the character
    // data of this login has arrived (m_bDataLoaded); the chosen server.
    static inline std::function<void(bool bReLogin, bool bReconnect)> ReqLogin;
    static inline std::function<bool()> IsReLogin;
    static inline std::function<bool()> IsDataLoaded;
    static inline std::function<std::optional<ServerEntry>()> GetSelectServerInfo;

    static eGameState GameState() { return GetGameState ? GetGameState() : eGameState::eLogin; }
    static bool MainRoleExists() { return HasMainRole && HasMainRole(); }
    static bool NotGame() { return IsNotGame && IsNotGame(); }
    static bool ReLogin() { return IsReLogin && IsReLogin(); }
    static bool DataLoaded() { return IsDataLoaded && IsDataLoaded(); }

    // Every hook removed (tests).
    static void Reset() {
        GetGameState = nullptr;
        HasMainRole = nullptr;
        IsNotGame = nullptr;
        ReqLogin = nullptr;
        IsReLogin = nullptr;
        IsDataLoaded = nullptr;
        GetSelectServerInfo = nullptr;
    }
};

}  // namespace tolvane
