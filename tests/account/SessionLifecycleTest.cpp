#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "LoginRoadFixture.h"
#include "SessionState.h"
#include "account/FCMData.h"
#include "character/BaseDataInfo.h"
#include "character/RWCharData.h"
#include "core/SingletonManager.h"
#include "environment/FogOfWar3D.h"
#include "environment/GameTime.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "features/exploration/BigMapData.h"
#include "features/exploration/GuideData.h"
#include "features/exploration/GuideLogic.h"
#include "features/shops/LevelRewardData.h"
#include "messages/MailRecords.h"
#include "platform/PlayerPrefs.h"
#include "platform/RenderSettings.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "player/CPack.h"
#include "player/CServerTime.h"
#include "scene/SceneManager.h"
#include "scripted/MapPlotMgr.h"
#include "settings/Config.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/OwnedItem.h"
#include "world/GameLogicManager.h"
#include "world/GameNpcMgr.h"
#include "world/SceneItemPoint.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

struct SessionRole {
    std::string strAccount;
    std::string strPassword;
    int64_t lOnlyID;
    std::string strName;
    int32_t nHerbs;  // herbs (item 301) the server keeps in the role's main bag
};

const SessionRole kRoleA{"alpha001", "Alpha9pass", 501, "柳青", 5};
const SessionRole kRoleB{"bravo002", "Bravo7pass", 602, "白羽", 2};

// The server's snapshot of a role: its base record and the herbs in its bag.
std::string SessionSnapshot(const SessionRole& who) {
    return R"({"1BO":{"4OD":")" + std::to_string(who.lOnlyID) + R"(","6AE":")" + who.strAccount + R"(","8CE":")" +
           who.strName + R"("},"2IO":{"1PK":{"1CE":"0","2PM":[{"1ID":"301","2IT":")" + std::to_string(who.nHerbs) +
           R"(","3QY":"1","7OT":")" + std::to_string(who.lOnlyID * 10) + R"("}]}},"3HO":{},"4OO":{},"5WO":{}})";
}

// One process on one device: roles log in through the login screen against
// the loopback server, play, and log out again; what the next login finds is
// compared with what a process started afresh on the same device finds.
class SessionLifecycleTest : public LoginRoadTest {
protected:
    void SetUp() override {
        LoginRoadTest::SetUp();
        // The frame loop runs the scene manager and the game driver, as the
        // boot object registers them.
        SingletonManager& singletons = SingletonManager::GetInstance();
        singletons.AddSingleton("SceneManager", &SceneManager::GetInstance());
        singletons.AddSingleton("GameMain", &GameMain::GetInstance());
    }

    // The player empties the input and types the text.
    void Retype(const std::string& path, const std::string& text) {
        const auto widget = driver.Find(path);
        ASSERT_NE(widget, nullptr) << path;
        auto* input = widget->GetComponent<platform::UIInput>();
        ASSERT_NE(input, nullptr) << path;
        input->value.clear();
        input->caret = 0;
        ASSERT_TRUE(driver.Type(path, text));
        ASSERT_EQ(driver.InputText(path), text);
    }

    // From the login screen's form into the world as the given role.
    void LogIn(const SessionRole& who) {
        script.strSnapshot = SessionSnapshot(who);
        ASSERT_TRUE(Login().IsUseNewAccount()) << "the login form is shown";
        ASSERT_NO_FATAL_FAILURE(Retype("Login/usename", who.strAccount));
        ASSERT_NO_FATAL_FAILURE(Retype("Login/password", who.strPassword));
        ASSERT_NO_FATAL_FAILURE(PickServerAndEnter());
        ASSERT_TRUE(FramesUntil([] { return EnteringTheWorld(); })) << "boxes: " << LastBox();
        // The main city's scene has no resources here: it goes on without
        // them after its load time-out.
        ASSERT_TRUE(FramesUntil([] { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }, 1.0))
            << "boxes: " << LastBox();
        ASSERT_EQ(Role().OnlyID(), who.lOnlyID);
    }

    // The settings window's log-out, played to its end: back on the login
    // screen with the form shown.
    void LogOut() {
        Login().LogOut();
        ASSERT_TRUE(FramesUntil([] {
            return GameMain::GetInstance().GetGameState() == eGameState::eLogin && Net().m_eCurState == eCS_Normal;
        }));
        for (int i = 0; i < 10; ++i) Frame();
    }

    // A stretch of play that leaves something behind in every part of the
    // process a login reads.
    void Play() {
        CMainRole& role = Role();
        GameLogicManager& hub = GameLogicManager::GetInstance();
        // The server's clock arrives (message 1003) and the role's map is
        // fogged by its scene settings.
        CServerTime::Instance().SetServerTime("Mon Jan 04 10:00:00 2021");
        platform::RenderSettings::fog = true;
        // It walks off into an explore map.
        hub.SetCurMapID(4);
        role.SetPos(12.0f, 0.0f, 34.0f);
        Frame();
        role.SetPos(14.0f, 0.0f, 36.0f);
        role.SetIsFristMoveing(true);
        Frame();
        // An NPC stands at map point 5 of the field.
        GameNpcMgr::GetInstance().AddMapPointNpc(GameNpcMgr::GetInstance().Create(5001, false, 0), 5);
        // An encounter at map point 9 starts a fight against a team.
        hub.SetRandMonsterID(3, 1001, false, false, 0, 0, false, 9);
        hub.m_dicCurBattleRival.Set(1001, 1);
        // A plot starts at point 5 and turns into its boss fight.
        MapPlotMgr::GetInstance().ShowMapPlot(5, 77);
        MapPlotMgr::GetInstance().m_bMapPlot = true;
        MapPlotMgr::GetInstance().m_lstWinString.push_back("胜");
        // It gains items, counts a task and a quest step, and is offered
        // the level gift.
        role.AddItem(OwnedItem(304, 2, 1, 9100), 2, ePackType::eType_Pack, false);
        GameTaskCountMgr::GetInstance().SetTaskCount(1, 4, false);
        GameQuestMgr::GetInstance().SetQuestCount(2, 3, false);
        S_LevelGiftInfo gift;
        gift.nID = 8;
        gift.nNeedTime = 3600;
        LevelRewardData::GetInstance().InitGiftData(gift);
        // A guide is at its third step, its overlay waits to show the next
        // one, and the check of the guide progress has run.
        GuideData& guide = GuideData::GetInstance();
        guide.m_nCurStepIndex = 2;
        guide.m_bChecked = true;
        guide.m_bNeedCheck = true;
        GuideLogic* overlay = Window<GuideLogic>();
        ASSERT_NE(overlay, nullptr);
        overlay->SetShowTime(30);
        // The walk uncovered a corner of the explore map's fog.
        MainCameraFog().m_warFogRTT->SetPixel(2, 3, platform::Color{0.0f, 0.0f, 0.0f, 0.0f});
        // The big map has a map picked, and a beaten boss left its boxes.
        BigMapData::GetInstance().CurSelMapID(4);
        BigMapData::GetInstance().CurSelWorldMapID(4);
        hub.m_DicBossDropItemPoint.push_back(std::make_shared<SceneItemPoint>());
        hub.m_BossScenePoint = SceneItemPoint{};
        hub.m_lstBossDropTips.push_back("宝箱");
        hub.m_bNewCreateBossBox = true;
        for (int i = 0; i < 20; ++i) Frame();
    }

    // The fog of war on the main camera (the one the map's cameras set up,
    // else a new one), all black.
    static FogOfWar3D& MainCameraFog() {
        auto camera = platform::SceneObjects::Find("GameMainCamera");
        if (!camera) {
            camera = platform::GameObject::Create("GameMainCamera");
            platform::SceneObjects::Add(camera);
        }
        FogOfWar3D& fog = camera->GetOrAddComponent<FogOfWar3D>();
        if (!fog.m_warFogRTT) {
            fog.m_fogOfWarTexSize = 8;
            fog.CreateWarFogRTT(8, 8, 1);
        }
        return fog;
    }

    // The persistent-data folder, kept aside and put back, so that a fresh
    // process can start on the device exactly as the session left it.
    void KeepDevice() {
        std::filesystem::remove_all(kept.Path() / "device");
        std::filesystem::copy(folder.Path(), kept.Path() / "device", std::filesystem::copy_options::recursive);
    }
    void RestoreDevice() {
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            std::filesystem::remove_all(entry.path());
        std::filesystem::copy(kept.Path() / "device", folder.Path(), std::filesystem::copy_options::recursive);
    }

    // A new process on the kept device, logged in as the given role.
    SessionState FreshProcessAfterLogin(const SessionRole& who) {
        SetUp();
        RestoreDevice();
        ToTheForm();
        LogIn(who);
        return SessionState::Read();
    }

    TempFolder kept{"tolvane-session-device"};
};

TEST_F(SessionLifecycleTest, ASecondRoleFindsWhatAFreshProcessFinds) {
    ASSERT_NO_FATAL_FAILURE(ToTheForm());
    ASSERT_NO_FATAL_FAILURE(LogIn(kRoleA));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(LogOut());
    KeepDevice();
    ASSERT_NO_FATAL_FAILURE(LogIn(kRoleB));
    const SessionState session = SessionState::Read();
    EXPECT_EQ(Role().GetBag()->GetItemCount(301), kRoleB.nHerbs);
    EXPECT_EQ(Role().GetBag()->GetItemCount(304), 0) << "the first role's gain stays with it";
    bool bKept = false;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "save"))
        bKept = bKept || entry.path().filename().string().starts_with("charinfo_old_" + kRoleA.strAccount + "_7_");
    EXPECT_TRUE(bKept) << "the first role's save is kept as an old copy of its account and server";

    const SessionState fresh = FreshProcessAfterLogin(kRoleB);
    EXPECT_EQ(FirstDifference(session, fresh), "");
}

TEST_F(SessionLifecycleTest, TheFirstRoleComesBackWithItsOwnSaveAndNothingElse) {
    ASSERT_NO_FATAL_FAILURE(ToTheForm());
    ASSERT_NO_FATAL_FAILURE(LogIn(kRoleA));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(LogOut());
    ASSERT_NO_FATAL_FAILURE(LogIn(kRoleB));
    ASSERT_NO_FATAL_FAILURE(Play());
    ASSERT_NO_FATAL_FAILURE(LogOut());
    KeepDevice();
    ASSERT_NO_FATAL_FAILURE(LogIn(kRoleA));
    const SessionState session = SessionState::Read();
    EXPECT_EQ(Role().Name(), kRoleA.strName);
    EXPECT_EQ(Role().GetBag()->GetItemCount(301), kRoleA.nHerbs);
    {
        // The device's save is the first role's again.
        CharInfo saved;
        ASSERT_TRUE(RWCharData::GetInstance().ReadCharData(saved));
        EXPECT_EQ(saved.m_baseinfo->m_strAccountName, kRoleA.strAccount);
    }

    const SessionState fresh = FreshProcessAfterLogin(kRoleA);
    EXPECT_EQ(FirstDifference(session, fresh), "");
}

// A guest account the server named (19 digits, never bound) logs in by
// itself with the credentials kept in its save, and after a log-out it does
// so again: its save stays the device's save, never set aside as another
// account's copy.
TEST_F(SessionLifecycleTest, AnOldAccountLoggingInByItselfKeepsItsSaveAcrossALogOut) {
    const SessionRole guest{"1234567890123456789", "", 7001, "老友", 3};
    FCMData::GetInstance().OpenFCM(false);
    platform::PlayerPrefs::SetString("fcmtishi", std::to_string(today));
    Config::GetInstance().SetValue("ServerID", "7");
    {
        // The device has played this account before.
        GameMain::m_GameMainPlayer = std::make_shared<CMainRole>();
        Role().SetAccountName(guest.strAccount);
        Role().SetOnlyID(guest.lOnlyID);
        Net().m_bDataLoaded = true;
        Role().SaveData();
        Net().m_bDataLoaded = false;
        GameMain::m_GameMainPlayer.reset();
    }
    const auto oldCopies = [this] {
        int32_t copies = 0;
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path() / "save"))
            copies += entry.path().filename().string().starts_with("charinfo_old_") ? 1 : 0;
        return copies;
    };
    script.strSnapshot = SessionSnapshot(guest);
    EnterLoginState();
    EXPECT_FALSE(Login().IsUseNewAccount()) << "the old account logs in without the form";
    ASSERT_TRUE(FramesUntil([] { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }, 1.0))
        << "boxes: " << LastBox();
    EXPECT_EQ(Role().GetBag()->GetItemCount(301), guest.nHerbs);
    EXPECT_EQ(oldCopies(), 0);

    ASSERT_NO_FATAL_FAILURE(LogOut());
    EXPECT_FALSE(Login().IsUseNewAccount());
    ASSERT_TRUE(FramesUntil([] { return GameMain::GetInstance().GetGameState() == eGameState::eGame; }, 1.0))
        << "boxes: " << LastBox();
    EXPECT_EQ(Sent(2).size(), 2u) << "logged in by itself again";
    EXPECT_EQ(Role().OnlyID(), guest.lOnlyID);
    EXPECT_EQ(Role().GetBag()->GetItemCount(301), guest.nHerbs);
    EXPECT_EQ(oldCopies(), 0) << "the account's own save was not set aside";
    CharInfo saved;
    ASSERT_TRUE(RWCharData::GetInstance().ReadCharData(saved));
    EXPECT_EQ(saved.m_baseinfo->m_strAccountName, guest.strAccount);
}

}  // namespace
}  // namespace tolvane::test
