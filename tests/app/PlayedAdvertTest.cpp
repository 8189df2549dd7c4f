// A rewarded advert as the player watches one: the settings window's advert
// button asks the server for a play (148), the server orders it (2714), the
// desktop's advert network plays it for its length of game time, and its end
// reaches the server: a watched advert is logged (145) and its reward asked
// for (62) and granted; a failed one is logged as an error (146) and earns
// nothing. After a lost fight the result window's advert button pays the
// relive and the way home with a watched advert: the return request goes
// out as died, paid and advert-paid (50), and the server's answer brings the
// role back to the city.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayedTaps.h"
#include "battle/DoneBattleLogic.h"
#include "creatures/CMonster.h"
#include "messages/AdvertRequests.h"
#include "messages/TravelRequests.h"
#include "platform/LocalAdvertNetwork.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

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

// The role on the field map, against a server that decides its fights and
// says the next one is lost.
class PlayedReliveAdvertTest : public PlayedTapsTest {
protected:
    PlayedReliveAdvertTest() : PlayedTapsTest(ServerDecidesFights{}) {
        script.login.strSnapshot = Script::Snapshot();
        script.strHubSwitches = "7*1";
        if (auto verdict = script.Verdict()) {
            verdict->bWin = false;
            verdict->nRounds -= 1;
            script.SetVerdict(*verdict);
        }
    }
    // Where the map point's monster (the bandits' chief) stands: the role
    // goes up to it.
    static platform::Vector3 PointMonster() {
        const auto monster = GameMonsterMgr::GetInstance().Get(static_cast<uint64_t>(Script::kMapPoint));
        return monster ? monster->GetPos() : GameMain::MainRole()->GetPos();
    }
};

TEST_F(PlayedReliveAdvertTest, ALostFightsAdvertButtonRevivesTheRoleInTheCity) {
    ASSERT_TRUE(script.Verdict()) << "the server decides the role's fight";
    float fPlayStarted = -1.0f;
    auto ground = std::make_shared<platform::Vector3>();
    std::vector<Step> steps{
        {"on the field map, the adverts offered",
         [] {
             const CMainRole* role = GameMain::MainRole();
             return GameLogicManager::GetInstance().CurMapID() == Script::kFieldMap && role && role->IsOpenAds() &&
                    GameMonsterMgr::GetInstance().Get(static_cast<uint64_t>(Script::kMapPoint));
         }},
    };
    for (Step& step : TapGround(ground, &PointMonster)) steps.push_back(std::move(step));
    steps.push_back({"the fight lost", [this] {
                         // The line-up window asks before the fight: its start goes as it is.
                         if (WindowShown("HeroBattle")) driver.Click("HeroBattle/Button_Battle");
                         DoneBattleLogic* result = Window<DoneBattleLogic>();
                         if (!result || !result->IsShow() || result->m_bWaitServerResult) return false;
                         EXPECT_TRUE(driver.IsActive("DoneBattle/DoneBattleFailure"));
                         EXPECT_TRUE(driver.IsActive("DoneBattle/Button_Advertise"));
                         return true;
                     }});
    steps.push_back(Click("DoneBattle/Button_Advertise"));
    steps.push_back({"the relive advert asked for", [this] {
                         const auto req = LastRequest<Msg_C_S_Ads_ReqPlay1>();
                         if (!req) return false;
                         EXPECT_EQ(req->szType, "FuHuo");
                         return true;
                     }});
    steps.push_back({"the advert playing", [&] {
                         if (!LocalAdvertNetwork::GetInstance().IsPlaying()) return false;
                         fPlayStarted = Now();
                         return true;
                     }});
    steps.push_back({"the relive and the way home asked for, the advert watched", [&, this] {
                         const auto req = LastRequest<Msg_C_S_ReturnMainCity>();
                         if (!req) return false;
                         EXPECT_GE(Now() - fPlayStarted, LocalAdvertNetwork::GetInstance().fPlaySeconds - 0.1f);
                         EXPECT_EQ(Received(Msg_C_S_ReturnMainCity::kCode).size(), 1u) << "one return, the advert's";
                         EXPECT_TRUE(req->bDie);
                         EXPECT_TRUE(req->bUseSilver);
                         EXPECT_TRUE(req->bAds);
                         EXPECT_FALSE(req->bStuck);
                         EXPECT_FALSE(Received(145).empty()) << "the watched advert logged";
                         EXPECT_TRUE(Received(62).empty()) << "a relive advert earns no silver";
                         return true;
                     }});
    steps.push_back({"in the city, on its main screen", [] {
                         if (GameLogicManager::GetInstance().CurMapID() != Script::kCityMap || !OnMainScreen())
                             return false;
                         EXPECT_FALSE(WindowShown("DoneBattle"));
                         return true;
                     }});
    Play(std::move(steps));
}

INSTANTIATE_TEST_SUITE_P(Endings, PlayedAdvertTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return std::string(info.param ? "Failed" : "Watched");
                         });

}  // namespace
}  // namespace tolvane::test
