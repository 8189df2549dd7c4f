#pragma once

#include <gtest/gtest.h>

#include "core/GameState.h"
#include "net/MsgMgr.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/VrelNetPlugin.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane::test {

// Connects the game channel (0) to the loopback game server as a client in
// the world: the router sees the game state, the message manager may send,
// and the connection is up when this returns. Call it through
// ASSERT_NO_FATAL_FAILURE.
inline void ConnectGameChannel(const LoopbackGameServer& server) {
    NetworkHooks::Get().GetGameState = [] { return eGameState::eGame; };
    MsgMgr::GetInstance().SetCanSendMsg(true);
    platform::VrelNetPlugin::SocketInit();
    ASSERT_EQ(platform::VrelNetPlugin::ConnectEx("127.0.0.1", server.Port(), "", 0, 0), 0);
    ASSERT_TRUE(PollUntil([] { return NetworkUtility::IsConnected(0); }));
}

}  // namespace tolvane::test
