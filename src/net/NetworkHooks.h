#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/GameState.h"
#include "core/HookHolder.h"

namespace tolvane {

class MsgBase;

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

// Hooks: the one shape of every call from an engine folder up into a folder
// above it or into the game tier.
//
// A folder that must reach upward declares one struct <Name>Hooks in its
// own header <Name>Hooks.h: plain std::function members named after what the
// game answers, and the answer each gives while not installed written next to
// it in a small static accessor. The struct derives from HookHolder<itself>
// (core/HookHolder.h), which gives it its one holder, Get(), and Reset(),
// which clears every member and runs with platform::ResetProcessState(). The
// owner above
// installs the members at module registration (the frame's start-up), once,
// and nothing else assigns them (tests install fakes and reset the process
// state afterwards). No `static inline std::function` anywhere else. Between
// game folders there are no hooks: they call each other directly. Holders:
// CoreHooks (core), NetworkHooks (net), MessagesHooks (messages).
//
// What the network layer needs to know of the game above it. A hook that is
// not installed answers as a client outside any game would (login state, no
// main role, nothing selected), so the transport runs on its own in tests and
// tools.
struct NetworkHooks : HookHolder<NetworkHooks> {
    // Game frame: the current game state; the player's main role exists.
    std::function<eGameState()> GetGameState;
    std::function<bool()> HasMainRole;
    // Common logic: the client runs outside the game proper (m_bNotGame).
    std::function<bool()> IsNotGame;
    // Login feature: the login request made for a reconnection, sent outside
    // the queue; a repeated login is in progress (m_bReLogin); the character
    // data of this login has arrived (m_bDataLoaded); the chosen server.
    std::function<void(bool bReLogin, bool bReconnect)> ReqLogin;
    std::function<bool()> IsReLogin;
    std::function<bool()> IsDataLoaded;
    std::function<std::optional<ServerEntry>()> GetSelectServerInfo;

    // Message catalogue (NetworkHelper.InitNetWork): whether a received code
    // is processed in the current game state (asking also measures the
    // ping); whether a code has a JSON body; filling the handler registry
    // once the plug-in has started; a new message by code; the
    // acknowledgement of a resend-cache index. Not installed: every code is
    // processed, every body is JSON, no registry, no message, no cache.
    std::function<bool(int32_t code)> CanDoProcessMsg;
    std::function<bool(int32_t code)> IsJsonMsg;
    std::function<void()> RegisterProcessMsg;
    std::function<std::unique_ptr<MsgBase>(int32_t code)> GetMsgByType;
    std::function<void(int16_t index)> CheckCacheMsg;

    static eGameState GameState() {
        auto& h = Get();
        return h.GetGameState ? h.GetGameState() : eGameState::eLogin;
    }
    static bool MainRoleExists() {
        auto& h = Get();
        return h.HasMainRole && h.HasMainRole();
    }
    static bool NotGame() {
        auto& h = Get();
        return h.IsNotGame && h.IsNotGame();
    }
    static bool ReLogin() {
        auto& h = Get();
        return h.IsReLogin && h.IsReLogin();
    }
    static bool DataLoaded() {
        auto& h = Get();
        return h.IsDataLoaded && h.IsDataLoaded();
    }
};

}  // namespace tolvane
