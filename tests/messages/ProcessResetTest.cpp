#include <gtest/gtest.h>

#include "messages/BinaryMessages.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/MessageRegistry.h"
#include "messages/MessagesHooks.h"
#include "messages/NetworkMsg.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

// One call puts back the hooks, the factory, the receive registry, the router
// and the catalogue's own static state.
TEST(ProcessReset, PutsTheNetworkAndCatalogueStateBack) {
    RegisterAllMessages();
    NetworkUtility::AddProcessMsg(1003, nullptr);
    NetworkHooks::Get().GetGameState = [] { return eGameState::eFight; };
    MessagesHooks::Get().ShowReview = [] {};
    MessagesHooks::Get().RouteServerMsg = [](MsgBase&) { return true; };
    JasonMsgProcess::GetInstance().InstallHandler("HeroNet.ProcessMsg", [](MsgBase&) { return true; });
    ControlMsgState::m_bRecvedLoginInfo = true;
    JasonMsgProcessHandlers::ServerList().m_bLoadNetServerList = true;

    test::ResetProcessState();

    EXPECT_EQ(NetworkMsg::Entries().Count(), 0);
    EXPECT_EQ(NetworkUtility::ProcessMsgMap().Count(), 0);
    EXPECT_EQ(NetworkHooks::GameState(), eGameState::eLogin);
    EXPECT_FALSE(MessagesHooks::Get().ShowReview);
    EXPECT_FALSE(MessagesHooks::Get().RouteServerMsg);
    EXPECT_FALSE(JasonMsgProcess::HasInstance());
    EXPECT_FALSE(ControlMsgState::m_bRecvedLoginInfo);
    EXPECT_FALSE(JasonMsgProcessHandlers::ServerList().m_bLoadNetServerList);
}

}  // namespace
}  // namespace tolvane
