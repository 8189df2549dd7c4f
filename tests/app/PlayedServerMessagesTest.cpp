// The server's own messages in a played run: answers the router handles
// itself (payments, the save transfer, the server list), the session the
// server ends, the switches of the session (the alternate content mode and
// its step messages to the auxiliary server, the minors' purchase rules).
// The client starts through its own start-up; everything the server says
// arrives as frames from the loopback server.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "PlayedTour.h"
#include "character/LogicCommon.h"
#include "frame/Skin.h"
#include "messages/ArenaRecords.h"
#include "messages/BinaryMessages.h"
#include "messages/MainRoleMessages.h"
#include "messages/MiscRecords.h"
#include "messages/Msg_P_C_HWOrder.h"
#include "messages/Msg_P_C_Order.h"
#include "messages/Msg_S_C_Ack_ChangeSave.h"
#include "messages/Msg_S_C_Ack_ServerList.h"
#include "messages/PaymentRequests.h"
#include "messages/ShopMessages.h"
#include "net/IntptrToObject.h"
#include "net/JSON.h"
#include "platform/SceneObjects.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResourceHooks.h"
#include "settings/ServerListXML.h"
#include "tables/CStringTable.h"
#include "tables/eString_EnumType.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

template <class T>
std::vector<uint8_t> JsonFrame(const T& msg) {
    return MakeTextFrame(static_cast<int16_t>(T::kCode), JSON::stringify(msg));
}

// A binary server message as the server writes it: the header, then the
// class's layout.
template <class T>
std::vector<uint8_t> BinaryFrame(T msg) {
    std::vector<uint8_t> buffer(70000);
    msg.Init(0);
    NativeCursor cursor(buffer.data(), buffer.size());
    EXPECT_TRUE(msg.Write(cursor));
    const auto written = static_cast<std::size_t>(cursor.pos - buffer.data());
    return MakeFrame(static_cast<int16_t>(T::kCode), std::span<const uint8_t>(buffer.data() + 17, written - 17));
}

double GameTime() { return platform::Time::GetInstance().time; }

class PlayedServerMessagesTest : public PlayedTourTest {
protected:
    // The message box's title and text as the player reads them; empty when
    // no box is shown.
    std::pair<std::string, std::string> Box() {
        if (!WindowShown("MessageBox")) return {};
        return {driver.LabelText("MessageBox/Label_Title"), driver.LabelText("MessageBox/Label_MessageInfo")};
    }
    // How many frames of the code the server received.
    std::size_t Count(int16_t code) const { return Received(code).size(); }
};

TEST_F(PlayedServerMessagesTest, TheRouterAnswersPaymentsTheSaveTransferAndTheServerList) {
    const int64_t kOrder = 880011;
    const std::string kHWOrder = "HW-2027-0001";
    const std::string kServerName = "网络服";
    Play({
        {"the store's order answer",
         [this] {
             Msg_P_C_Order order;
             order.m_n64OrderID = kOrder;
             order.m_bSuee = true;
             order.m_n64RealPoint = kOrder;
             order.m_nItemID = 1;
             order.m_bBy = true;
             server.Send(JsonFrame(order));
             return true;
         }},
        {"the order closed on the wire",
         [this, kOrder] {
             const auto end = LastRequest<Msg_P_C_OrderEnd>();
             if (!end) return false;
             EXPECT_EQ(end->m_n64OrderID, kOrder);
             return true;
         }},
        {"the second store's order answer",
         [this, kHWOrder] {
             Msg_P_C_HWOrder order;
             order.m_szOrderID = kHWOrder;
             order.m_bSuee = true;
             order.m_nItemID = 1;
             order.m_bBy = true;
             server.Send(JsonFrame(order));
             return true;
         }},
        {"that order closed on the wire",
         [this, kHWOrder] {
             const auto end = LastRequest<Msg_C_P_HWOrderEnd>();
             if (!end) return false;
             EXPECT_EQ(end->m_szHWOrderID, kHWOrder);
             return true;
         }},
        {"the save transfer's answer",
         [this] {
             Msg_S_C_Ack_ChangeSave ack;
             ack.nResult = 0;
             server.Send(JsonFrame(ack));
             return true;
         }},
        {"its notice",
         [this] {
             const auto [title, text] = Box();
             if (title.empty()) return false;
             EXPECT_EQ(title, "转档");
             EXPECT_EQ(text, "转换成功,请重启游戏");
             return true;
         }},
        Click("MessageBox/Button_Confirm"),
        {"the server list in two chunks",
         [this, kServerName] {
             const std::string xml = "<root><server area=\"1\" id=\"9\" name=\"" + kServerName +
                                     "\" ip=\"127.0.0.1\" port=\"7000\" Backip=\"127.0.0.1\" Backport=\"7000\" "
                                     "ip1=\"127.0.0.1\" port1=\"7000\" ver=\"1\" new=\"1\" defsel=\"0\"/></root>";
             const std::size_t half = xml.size() / 2;
             for (int32_t i = 0; i < 2; ++i) {
                 Msg_S_C_Ack_ServerList chunk;
                 chunk.nIndex = i;
                 chunk.nMAXDataLength = static_cast<uint32_t>(xml.size());
                 const std::string part = i == 0 ? xml.substr(0, half) : xml.substr(half);
                 chunk.nDataLength = static_cast<uint32_t>(part.size());
                 chunk.szDataInfo.assign(part.begin(), part.end());
                 server.Send(BinaryFrame(chunk));
             }
             return true;
         }},
        {"the server list loaded",
         [kServerName] {
             const auto& servers = ServerListXML::Instance().m_lstServerInfo;
             return std::any_of(servers.begin(), servers.end(),
                                [&](const auto& s) { return s && s->strServerName == kServerName; });
         }},
    });
}

TEST_F(PlayedServerMessagesTest, TheServerEndingTheSessionStopsTheClientWithoutANewLogin) {
    const std::string kNotice = "您的账号已在其他设备登录";
    std::size_t nLogins = 0;
    int nConnections = 0;
    double fStopped = 0;
    std::chrono::steady_clock::time_point stoppedAt;
    Play({
        // The server keeps sales for resending until it acknowledges them.
        {"sales are resent",
         [&, this] {
             Msg_S_C_Control_ModelEX control;
             control.control = ControlEX{};
             control.control->m_nIndex = 1105;
             control.control->m_szPerate = "34";
             server.Send(JsonFrame(control));
             fStopped = GameTime();
             return true;
         }},
        {"a second later", [&] { return GameTime() >= fStopped + 1.0; }},
        Click("MainProbe/Button_Pack"),
        Shown("Store"),
        {"the stack's cell", [this] { return driver.IsActive("Store/" + std::to_string(Script::kBagItemOnlyID)); }},
        Click("Store/" + std::to_string(Script::kBagItemOnlyID)),
        Shown("ItemInfoTips"),
        Click("ItemInfoTips/Button_ItemSell"),
        {"the sale on the wire, and the server ending the session",
         [&, this] {
             if (Count(34) == 0) return false;
             EXPECT_GE(Received(34).back().resendIndex, 100) << "the sale is kept for resending";
             Msg_S_C_Tips tips;
             tips.bTips = false;
             tips.strText = kNotice;
             tips.bNotClose = true;
             server.Send(JsonFrame(tips));
             return true;
         }},
        {"the notice that cannot be closed",
         [&, this] {
             const auto [title, text] = Box();
             if (text != kNotice) return false;
             // The player tries to close it.
             driver.Click("MessageBox/Button_Confirm");
             nLogins = Count(2);
             nConnections = server.Connections();
             stoppedAt = std::chrono::steady_clock::now();
             return true;
         }},
        // The message manager's ping, connection and login timers run on the
        // steady clock: a ping is due within 10 seconds, and with it, in the
        // client that kept going, a new connection and a login.
        {"12 seconds later",
         [&, this] {
             if (std::chrono::steady_clock::now() < stoppedAt + std::chrono::seconds(12)) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(40));
                 return false;
             }
             EXPECT_EQ(Box().second, kNotice) << "the notice stays";
             EXPECT_EQ(Count(2), nLogins) << "no new login on the wire";
             EXPECT_EQ(server.Connections(), nConnections) << "no new connection";
             return true;
         }},
    });
}

// What the client's own start-up answers the engine's background downloads
// and other players' records once the role is in the world.
TEST_F(PlayedServerMessagesTest, TheWorldAnswersTheBackgroundDownloadsAndOtherPlayersWeapons) {
    configure = [](app::ClientOptions& opt) { opt.downloadScene = true; };
    Play({
        {"the background downloads' view of the world",
         [] {
             EXPECT_TRUE(GlobleConfig_IP::m_bUseDownloadScene) << "the boot switch";
             EXPECT_TRUE(ResourceHooks::GameReady()) << "the logic hub set up, the role in the world";
             EXPECT_EQ(ResourceHooks::OnWifi(), LogicCommon::InWifi());
             EXPECT_EQ(ResourceHooks::SceneOfMap(Script::kFieldMap), "Scene-2");
             EXPECT_EQ(ResourceHooks::SceneOfMap(999), "") << "no such map";
             return true;
         }},
        {"an arena opponent's weapon model",
         [] {
             // Equipment 2001 (青钢刀) shows model 3001.
             SArenaHeroInfo opponent;
             opponent.nWeaponID = 2001;
             const auto parts = opponent.GetHeroEquipResInfo();
             const int32_t* model = parts.Find(eWeaponItemPart);
             EXPECT_TRUE(model && *model == 3001);
             opponent.nWeaponID = 9001;  // an item the equipment table does not list
             EXPECT_EQ(opponent.GetHeroEquipResInfo().Count(), 0);
             return true;
         }},
    });
}

// The main UI's skin component.
const Skin* MainSkin() {
    const auto ui = platform::SceneObjects::Find("ui_game_main(Clone)");
    return ui ? ui->GetComponent<Skin>() : nullptr;
}

// The step texts of the 1632 messages the auxiliary server received.
std::vector<std::string> Steps(const LoopbackGameServer& aux) {
    std::vector<std::string> steps;
    for (const WireFrame& frame : aux.Frames()) {
        if (frame.code != 1632) continue;
        const auto body = frame.Body();
        const std::string text(reinterpret_cast<const char*>(body.data()), std::min<std::size_t>(64, body.size()));
        steps.push_back(text.substr(0, text.find('\0')));
    }
    return steps;
}

std::size_t Ending(const std::vector<std::string>& steps, const std::string& end) {
    return static_cast<std::size_t>(std::count_if(steps.begin(), steps.end(), [&](const std::string& s) {
        return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
    }));
}

TEST_F(PlayedServerMessagesTest, TheAlternateContentModeChangesTheSkinAndReportsItsStepsOnChannelOne) {
    LoopbackGameServer aux{std::chrono::seconds(300)};
    configure = [&aux](app::ClientOptions& opt) { opt.auxServer = app::ServerAddress{"127.0.0.1", aux.Port()}; };
    script.login.nContentMode = 0;
    std::size_t nPings = 0;
    double fRepeated = 0;
    Play(
        {
            {"the skin changed",
             [] {
                 const Skin* skin = MainSkin();
                 return skin && skin->ChangedSkin;
             }},
            {"the change reported to the auxiliary server", [&aux] { return Ending(Steps(aux), ":===New") == 1; }},
            {"the server repeats its switch",
             [this] {
                 Msg_S_C_Control_CDCode work;
                 work.stWorkType = 0;
                 server.Send(BinaryFrame(work));
                 return true;
             }},
            {"a frame later",
             [&] {
                 nPings = Ending(Steps(aux), ":ping");
                 fRepeated = GameTime();
                 return true;
             }},
            // The boot object's 15-second step log and the content mode's
            // one: two pings every 15 seconds, not three.
            {"two minutes later",
             [&] {
                 if (GameTime() < fRepeated + 120.0) return false;
                 const std::size_t n = Ending(Steps(aux), ":ping") - nPings;
                 EXPECT_GE(n, 14u);
                 EXPECT_LE(n, 18u);
                 EXPECT_EQ(Ending(Steps(aux), ":===New"), 1u) << "the skin changes once";
                 const Skin* skin = MainSkin();
                 EXPECT_TRUE(skin && skin->ChangedSkin);
                 return true;
             }},
        },
        20000);
}

// The minors' purchase rules: the server's parameter list turns them off,
// except in the alternate content mode.
class PlayedMinorsTest : public PlayedServerMessagesTest {
protected:
    PlayedMinorsTest() { script.login.strSnapshot = Script::CitySnapshot(); }

    // A minor clicks the money bar's top-up: the shop opens, or the refusal
    // shows and nothing opens.
    void PlayMinorsTopUp(bool bRefused, const std::string& strParameters = {}) {
        const CStringTable* strings = nullptr;
        double fSent = 0;
        Play({
            {"the server's parameter list",
             [&, this] {
                 if (!strParameters.empty()) server.Send(LoopbackLoginScript::VerifyParameterFrame(strParameters));
                 fSent = GameTime();
                 return true;
             }},
            {"a second later", [&] { return GameTime() >= fSent + 1.0; }},
            // The account's minor flag comes from the local save of the
            // account, which a new role of this run does not have.
            {"a minor's account",
             [] {
                 CMainRole* role = GameMain::MainRole();
                 if (!role) return false;
                 role->SetYoung(1);
                 return true;
             }},
            {"the money bar", [this] { return driver.IsActive("CommonMoney/Button_TP"); }},
            Click("CommonMoney/Button_TP"),
            {bRefused ? "the refusal" : "the shop",
             [&, this] {
                 if (bRefused) {
                     const auto [title, text] = Box();
                     if (title.empty()) return false;
                     strings = CStringTable::Instance();
                     EXPECT_EQ(text, strings ? strings->GetString(eEnumType_Young14) : std::string());
                     EXPECT_FALSE(WindowShown("Shop"));
                     return true;
                 }
                 if (!WindowShown("Shop")) return false;
                 EXPECT_TRUE(Box().first.empty()) << "no refusal";
                 return true;
             }},
        });
    }
};

TEST_F(PlayedMinorsTest, WithTheRulesOnAMinorIsRefused) { PlayMinorsTopUp(true); }

TEST_F(PlayedMinorsTest, TheServersParameterListLetsAMinorBuy) { PlayMinorsTopUp(false, "FCM*0"); }

TEST_F(PlayedMinorsTest, InTheAlternateContentModeTheParameterListLeavesTheRulesOn) {
    script.login.nContentMode = 0;
    PlayMinorsTopUp(true, "FCM*0");
}

}  // namespace
}  // namespace tolvane::test
