/*
 * Covers the server list from parsing to the choice of a server, including lists that arrive from
 * the network. The tests build server elements with Server, pass them to the shared ServerListXML
 * through Load and compare the offered entries through Listed. The raw entries stay in
 * m_lstServerInfo, while GetServerList offers one entry for each id within reach of the client
 * version. A load replaces the entries, but the chosen server and the test server outlive it, so
 * the order of loads and lookups matters in many cases.
 */
#include "settings/ServerListXML.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CommonDefine.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "messages/MessagesHooks.h"
#include "platform/Application.h"
#include "settings/AllXmlDefines.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

class ServerListTest : public test::ProcessStateTest {
protected:
    void SetUp() override {
        test::ProcessStateTest::SetUp();
        // Decides which entries are offered: the tests expect ver 25 to be within reach and 30 and
        // 99 to be left out. It has to be set after a reset, so tests that call ResetProcessState
        // assign it again before they load.
        platform::Application::version = "21";  // client version 25
    }
    // Builds one server element in which id, version, name, address and port vary and the rest is
    // fixed. The name and the address go in unescaped, so they must not contain quotes, "&" or
    // "<".
    static std::string Server(int id, int ver, const std::string& name = "s", const std::string& ip = "10.0.0.1",
                              int port = 7000) {
        return "<server area=\"1\" id=\"" + std::to_string(id) + "\" name=\"" + name + "\" ip=\"" + ip + "\" port=\"" +
               std::to_string(port) +
               "\" Backip=\"10.0.0.2\" Backport=\"7001\" ip1=\"core.example.net\" port1=\"7100\" ver=\"" +
               std::to_string(ver) + "\" new=\"1\" defsel=\"0\"/>";
    }
    static ServerListXML& Load(const std::string& body) {
        const std::string text = "<root>" + body + "</root>";
        ServerListXML::Instance().LoadXML(&text);
        return ServerListXML::Instance();
    }
    // Returns id and name in the order of the offered list, so a comparison also checks the order.
    static std::vector<std::pair<int, std::string>> Listed() {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& [id, info] : ServerListXML::Instance().GetServerList())
            out.emplace_back(id, info->strServerName);
        return out;
    }
};

TEST_F(ServerListTest, EachIdOffersItsHighestReachableVersion) {
    ServerListXML& list = Load(Server(1, 10, "a") + Server(1, 20, "b") + Server(2, 30, "c"));
    const auto map = list.GetServerList();
    ASSERT_EQ(map.Count(), 1);
    // Id 1 has versions 10 and 20, both within reach, and offers 20. Id 2 has only version 30, so
    // it is missing altogether and the count is 1.
    EXPECT_EQ(map.Get(1)->nVersion, 20);
    EXPECT_EQ(list.GetServerCount(), 1);

    // Equal versions: the first in the file; order: first met.
    Load(Server(3, 5, "x") + Server(1, 5, "first") + Server(1, 5, "second") + Server(3, 25, "y"));
    // Id 3 moves from version 5 to 25 but keeps the place where it was first met, ahead of id 1.
    // Id 1 has two entries of version 5, and the earlier one stays.
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, std::string>>{{3, "y"}, {1, "first"}}));
}

TEST_F(ServerListTest, EntryFieldsAreReadAsWritten) {
    const ServerListXML& list = Load(Server(4, 1, "名字"));
    // The next line takes entry 0, so an empty list has to stop the test here.
    ASSERT_EQ(list.m_lstServerInfo.size(), 1u);
    const ServerInfo& s = *list.m_lstServerInfo[0];
    EXPECT_EQ(s.nAreaID, 1);
    EXPECT_EQ(s.nServerID, 4);
    EXPECT_EQ(s.strServerName, "名字");
    EXPECT_EQ(s.strServerIP, "10.0.0.1");
    EXPECT_EQ(s.nServerPort, 7000);
    EXPECT_EQ(s.strBackIP, "10.0.0.2");
    EXPECT_EQ(s.nBackPort, 7001);
    EXPECT_EQ(s.strComCoreIP, "core.example.net");
    EXPECT_EQ(s.nComCorePort, 7100);
    EXPECT_EQ(s.nVersion, 1);
    EXPECT_TRUE(s.bNew);
    EXPECT_FALSE(s.bDefaultSelect);
}

TEST_F(ServerListTest, ChoosingAServer) {
    ServerListXML& list = Load(Server(3, 1, "three") + Server(9, 1, "nine") + Server(5, 1, "five"));
    // Asked for an absent id: the highest id; afterwards 0 keeps that choice.
    EXPECT_EQ(list.GetServerInfo(7)->strServerName, "nine");
    // GetServerInfo is more than a getter: it remembers what it chose, and 0 asks for that choice.
    // The results here therefore depend on the order of the calls.
    EXPECT_EQ(list.GetServerInfo(0)->strServerName, "nine");
    EXPECT_EQ(list.GetServerInfo(5)->strServerName, "five");
    // Asking for id 5 replaced the remembered "nine".
    EXPECT_EQ(list.GetServerInfo(0)->strServerName, "five");

    platform::ResetProcessState();
    platform::Application::version = "21";
    ServerListXML& fresh = Load(Server(3, 1, "three") + Server(9, 1, "nine"));
    // With no earlier choice to return to, 0 falls back to the highest id, here 9.
    EXPECT_EQ(fresh.GetServerInfo(0)->strServerName, "nine");

    // Nothing usable: the earlier choice (none) stands.
    platform::ResetProcessState();
    platform::Application::version = "21";
    // Version 99 is out of reach, so the offered list is empty and even the exact id gives null.
    EXPECT_EQ(Load(Server(3, 99)).GetServerInfo(3), nullptr);

    // Only ids of 0 and below: nothing to choose.
    platform::ResetProcessState();
    platform::Application::version = "21";
    // Both entries are within reach by version, yet ids 0 and -2 do not count in the search for
    // the highest id, so the result is null.
    EXPECT_EQ(Load(Server(0, 1) + Server(-2, 1)).GetServerInfo(0), nullptr);
}

TEST_F(ServerListTest, TestServerModeChoosesTheTestServerWhenThereIsOne) {
    ServerListXML& list = Load(Server(2, 1, "two"));
    // Set after the load, which shows that the flag is looked at when a server is chosen.
    CommonDefine::m_bTestServer = true;
    EXPECT_EQ(list.GetServerInfo(0)->strServerName, "two") << "no test element: the normal choice";

    Load(Server(2, 1, "two") +
         R"(<test area="1" id="99" name="test" ip="127.0.0.1" port="9000" Backip="" Backport="0" ver="1" new="0"/>)");
    ASSERT_NE(list.m_sTestServer, nullptr);
    // Id 2 is in the list, but in test mode the test element wins over the id that was asked for.
    EXPECT_EQ(list.GetServerInfo(2)->strServerName, "test");
    // The chosen entry is also kept in m_sServerInfo, where other code can read it.
    EXPECT_EQ(list.m_sServerInfo->nServerPort, 9000);

    // A reload empties the list but keeps the test server.
    Load(Server(4, 1, "four"));
    ASSERT_EQ(list.m_lstServerInfo.size(), 1u);
    ASSERT_NE(list.m_sTestServer, nullptr);
    EXPECT_EQ(list.m_sTestServer->strServerName, "test");
}

TEST_F(ServerListTest, NetworkListWinsOverTheFile) {
    Load(Server(1, 1, "from the network"));
    // The load above only plays the part of a network list. Once this flag is set, LoadXML leaves
    // the entries alone, so the file cannot overwrite them.
    JasonMsgProcessHandlers::ServerList().m_bLoadNetServerList = true;
    Load(Server(2, 1, "from the file"));
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, std::string>>{{1, "from the network"}}));
}

TEST_F(ServerListTest, AListFromTheNetworkReachesTheServerListOnceTheXmlFilesAreRegistered) {
    MessagesHooks::ServerListXML("<root>" + Server(3, 1, "early") + "</root>");
    EXPECT_TRUE(Listed().empty()) << "nothing listens before registration";
    // Connects the hook to the server list. It has to run before a network list arrives, since the
    // call above changed nothing.
    AllXmlDefines::RegisteAllTables();
    MessagesHooks::ServerListXML("<root>" + Server(3, 1, "from the network") + "</root>");
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, std::string>>{{3, "from the network"}}));
}

TEST_F(ServerListTest, BadNumberEndsTheLoadKeepingTheEntriesBefore) {
    test::CapturedLog log;
    Load(Server(1, 1, "kept") + R"(<server area="1" id="2" name="bad" ip="10.0.0.1" port="x"/>)" + Server(3, 1));
    // port="x" ends the load at id 2: the entry before it stays, and the valid entry with id 3
    // after it is not read.
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, std::string>>{{1, "kept"}}));
    EXPECT_EQ(log.Texts(platform::LogLevel::Error).size(), 1u);

    // A missing file leaves the list empty.
    ServerListXML::Instance().LoadXML(nullptr);
    // In contrast to HeroXML, a null text clears what an earlier load had stored.
    EXPECT_TRUE(ServerListXML::Instance().m_lstServerInfo.empty());
}

TEST_F(ServerListTest, EveryEntryIsKeptWithTheAddressItNames) {
    test::CapturedLog log;
    // Loading checks neither port ranges nor the spelling of addresses: ports 0, 65536 and 70000,
    // an underscore in a host name and the address "a b" all come through unchanged and without a
    // warning. Code that uses an entry cannot assume a port between 1 and 65535.
    Load(Server(1, 1, "no port", "10.0.0.1", 0) + Server(2, 1, "big port", "10.0.0.1", 65536) +
         Server(3, 1, "underscore", "game_1.example.net", 7000) + Server(4, 1, "good", "game.example.net", 65535) +
         R"(<server area="1" id="5" name="odd extras" ip="10.0.0.5" port="1" Backip="10.0.0.6" Backport="70000")"
         R"( ip1="a b" port1="7" ver="1" new="0" defsel="1"/>)");
    EXPECT_EQ(Listed(), (std::vector<std::pair<int, std::string>>{
                            {1, "no port"}, {2, "big port"}, {3, "underscore"}, {4, "good"}, {5, "odd extras"}}));
    const auto list = ServerListXML::Instance().GetServerList();
    EXPECT_EQ(list.Get(3)->strServerIP, "game_1.example.net");
    EXPECT_EQ(list.Get(2)->nServerPort, 65536);
    const ServerInfo& extras = *list.Get(5);
    EXPECT_EQ(extras.strBackIP, "10.0.0.6");
    EXPECT_EQ(extras.nBackPort, 70000);
    EXPECT_EQ(extras.strComCoreIP, "a b");
    EXPECT_EQ(extras.nComCorePort, 7);
    EXPECT_TRUE(log.Texts(platform::LogLevel::Warning).empty());
}

}  // namespace
}  // namespace tolvane
