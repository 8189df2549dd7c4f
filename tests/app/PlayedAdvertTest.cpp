// A rewarded advert as the player watches one: the settings window's advert
// button asks the server for a play (148), the server orders it (2714), the
// desktop's advert network plays it for its length of game time, and its end
// reaches the server: a watched advert is logged (145) and its reward asked
// for (62) and granted; a failed one is logged as an error (146) and earns
// nothing.

#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "messages/AdvertRequests.h"
#include "platform/LocalAdvertNetwork.h"
#include "platform/Time.h"
#include "player/CMainRole.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;
using platform::LocalAdvertNetwork;

class PlayedAdvertTest : public PlayedTourTest, public ::testing::WithParamInterface<bool> {
protected:
    PlayedAdvertTest() {
        script.login.strSnapshot = Script::CitySnapshot();
        // Switch 7 offers the adverts.
        script.strHubSwitches = "7*1";
    }
};

int32_t Silver() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetSliver() : -1;
}

float Now() { return platform::Time::GetInstance().time; }

TEST_P(PlayedAdvertTest, TheAdvertButtonPlaysAnAdvertAndItsEndReachesTheServer) {
    const bool bFail = GetParam();
    int32_t nSilverBefore = -1;
    float fPlayStarted = -1.0f;
    Play({
        {"the adverts offered",
         [] {
             const CMainRole* role = GameMain::MainRole();
             return role && role->IsOpenAds();
         }},
        Click("GameMain/Button_SystemSetting"),
        Shown("SystemSetting"),
        // The button takes a click once its cool-down has passed.
        {"the advert button ready",
         [this] {
             return driver.IsActive("SystemSetting/Button_Advertise") &&
                    driver.IsEnabled("SystemSetting/Button_Advertise");
         }},
        {"the network's switch",
         [&] {
             LocalAdvertNetwork::GetInstance().bFail = bFail;
             nSilverBefore = Silver();
             return true;
         }},
        Click("SystemSetting/Button_Advertise"),
        {"the play asked for",
         [this] {
             const auto req = LastRequest<Msg_C_S_Ads_ReqPlay1>();
             if (!req) return false;
             EXPECT_EQ(req->szType, "Main");
             EXPECT_FALSE(req->szAccountName.empty());
             return true;
         }},
        {"the advert playing",
         [&] {
             const LocalAdvertNetwork& network = LocalAdvertNetwork::GetInstance();
             if (!network.IsPlaying()) return false;
             EXPECT_EQ(network.PlayingCode(), "Main");
             fPlayStarted = Now();
             return true;
         }},
        {"the advert's end reported",
         [&, this] {
             if (Received(bFail ? 146 : 145).empty()) return false;
             EXPECT_GE(Now() - fPlayStarted, LocalAdvertNetwork::GetInstance().fPlaySeconds - 0.1f);
             if (bFail) {
                 const auto err = LastRequest<Msg_C_S_Adv_ErrLog>();
                 EXPECT_TRUE(err && err->nErrorCode == LocalAdvertNetwork::kFailCode);
                 EXPECT_TRUE(err && err->szError == LocalAdvertNetwork::kFailText);
             } else {
                 const auto log = LastRequest<Msg_C_S_Adv_Log>();
                 EXPECT_TRUE(log && log->nAdvType == 0);
             }
             return true;
         }},
        {"the reward, or none",
         [&, this] {
             if (bFail) {
                 EXPECT_TRUE(Received(145).empty());
                 EXPECT_TRUE(Received(62).empty());
                 EXPECT_EQ(Silver(), nSilverBefore);
                 return true;
             }
             if (Silver() != nSilverBefore + Script::kAdvertReward) return false;
             const auto reward = LastRequest<Msg_C_S_AdvertiseMoney>();
             EXPECT_TRUE(reward && reward->nAdvType == 0);
             EXPECT_TRUE(Received(146).empty());
             // A watched advert starts the button's next cool-down.
             EXPECT_FALSE(driver.IsEnabled("SystemSetting/Button_Advertise"));
             return true;
         }},
    });
}

INSTANTIATE_TEST_SUITE_P(Endings, PlayedAdvertTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Failed" : "Watched");
                         });

}  // namespace
}  // namespace tolvane::test
