// Windows that close or go on when their clip or tween has played, played
// from the main screen: the player clicks, the frames run, and the window is
// still up while its clip plays and gone (or changed) once it has played.
// Nothing here ends a clip: the frame does. Then the world of the played
// road (login, the field map, the fight, back): the components the scenes,
// the main camera and the start scene carry, as the client's start-up
// places them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "PlayedTour.h"
#include "character/CharInfo.h"
#include "character/WarOfFogDataInfo.h"
#include "creatures/BiologyHUDLogic.h"
#include "creatures/GameHUDMgr.h"
#include "environment/CameraZoom.h"
#include "environment/FogOfWar3D.h"
#include "environment/SceneTriggers.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "frame/Skin.h"
#include "frame/SplashScreen.h"
#include "messages/ItemRequests.h"
#include "platform/Camera.h"
#include "platform/NavMeshBuilder.h"
#include "platform/PlayerPrefs.h"
#include "platform/SceneObjects.h"
#include "platform/UIWidgets.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "ui/CenterEffectUI.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

std::string Id(int64_t lID) { return std::to_string(lID); }

class PlayedClipsTest : public PlayedTourTest {
protected:
    void GrownRole(int32_t nMapID) { script.login.strSnapshot = Script::HeroSideSnapshot(nMapID); }

    // A step done on the first frame after the previous one: the window is
    // still shown while its clip plays.
    Step StillShown(const std::string& window) {
        return {window + " still shown while its clip plays", [window] {
                    EXPECT_TRUE(WindowShown(window)) << window << " closed before its clip played";
                    return true;
                }};
    }
};

TEST_F(PlayedClipsTest, TheShopsCloseButtonHidesItAfterItsClipAndShowsTheCity) {
    GrownRole(Script::kCityMap);
    Play({
        Click("GameMainHome/MainButton_Shop"),
        Shown("Shop"),
        Click("Shop/Button_Close"),
        StillShown("Shop"),
        {"the shop hidden, the city panel shown", [] { return !WindowShown("Shop") && WindowShown("GameMain"); }},
    });
}

TEST_F(PlayedClipsTest, TakingOffTheWeaponHidesTheEquipmentWindowAfterItsClip) {
    GrownRole(Script::kFieldMap);
    Play({
        Click("MainProbe/Button_Hero"),
        Shown("Hero"),
        {"the unit's cell", [this] { return driver.IsActive("Hero/" + Id(Script::kHeroOnlyID)); }},
        Click("Hero/" + Id(Script::kHeroOnlyID)),
        Shown("HeroDetail"),
        Click("HeroDetail/HeroEquip_Weapon"),
        Shown("HeroEquip"),
        {"the worn weapon's cell", [this] { return driver.IsActive("HeroEquip/EquipItem_0"); }},
        Click("HeroEquip/EquipItem_0"),
        Shown("ItemInfoTips"),
        Click("ItemInfoTips/Button_DisCharge"),
        {"the take-off on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqRemoveHeroEquip>();
             if (!req) return false;
             EXPECT_EQ(req->m_lHeroOnlyID, Script::kHeroOnlyID);
             EXPECT_EQ(req->m_ePartId, enumPartId::eWeaponItemPart);
             return true;
         }},
        {"the weapon off the unit",
         [] {
             const auto hero = GameHeroMgr::GetInstance().FindHero(Script::kHeroOnlyID, true);
             return hero && !hero->GetEquip(enumPartId::eWeaponItemPart);
         }},
        StillShown("HeroEquip"),
        {"the equipment window hidden", [] { return !WindowShown("HeroEquip"); }},
    });
}

TEST_F(PlayedClipsTest, TheIntensifyPanelsCloseButtonHidesTheTipsAfterItsClip) {
    GrownRole(Script::kFieldMap);
    const std::string boots = "Store/" + Id(Script::kBootsOnlyID);
    Play({
        Click("MainProbe/Button_Pack"),
        Shown("Store"),
        {"the boots' cell", [this, boots] { return driver.IsActive(boots); }},
        Click(boots),
        Shown("ItemInfoTips"),
        {"the use button", [this] { return driver.IsActive("ItemInfoTips/Button_Use"); }},
        Click("ItemInfoTips/Button_Use"),
        {"the intensify panel open", [this] { return driver.IsActive("ItemInfoTips/EquipIntensifyInfo"); }},
        Click("ItemInfoTips/Button_IntensifyClose"),
        StillShown("ItemInfoTips"),
        {"the tips hidden", [] { return !WindowShown("ItemInfoTips"); }},
    });
}

}  // namespace
}  // namespace tolvane::test

namespace tolvane::test {
namespace {

// What the played road (login, the field map, the fight, back) showed of the
// world, sampled after every frame.
struct WorldWatch {
    bool bCameraParts = false;       // the main camera's fog of war and zoom
    bool bHUDManager = false;        // the game scene's floating numbers
    bool bCenterEffect = false;      // the centre-screen banners
    bool bSplashPlayed = false;      // the start scene's splash ran to its end
    bool bLoadingSkin = false;       // the start scene's loading screen skin
    bool bUIRoot = false;            // the main UI's root is the toolkit's UI root
    bool bDungeonNav = false;        // the room dungeon's generator bakes its navigation
    bool bRoleKnown = false;         // the fog's viewer is the role's model
    bool bNamePlate = false;         // the role's plate shows no HP bar
    bool bGateUp = false;            // the road's gate stands in the field map
    int32_t nUncoveredAtStart = -1;  // fog texels uncovered when the field map first showed
    bool bStartSeen = false;
    // On the field map: the camera's offset from the role when first seen,
    // how far the role walked from there and how far the offset strayed.
    std::optional<platform::Vector3> vFirstRole, vFirstOffset;
    float fWalked = 0.0f;
    float fOffsetStray = 0.0f;
    bool bZoomSaved = false;                // the main camera's zoom is in the preferences
    std::optional<bool> bZoomKnownAtStart;  // ... already on the run's first frame
    size_t nFieldFogBytes = 0;              // the field map's explored fog kept in the character
    size_t nFieldFogBytesAtEntry = 0;       // ... when the field map first showed
    bool bGateEntered = false;              // the role walked into the gate's trigger
    bool bGateDownInside = false;           // the gate came down while the role stood in it
    // The fighters over whom a hit's number floated, by name and side (the
    // player's side is the red one).
    std::set<std::string> lstNumbersOverRivals, lstNumbersOverOwn;

    static platform::GameObject* Gate() {
        platform::GameObject* gate = nullptr;
        for (const auto& root : platform::SceneObjects::Roots())
            root->ForEachInHierarchy([&gate](platform::GameObject& obj) {
                if (!gate && obj.name == "road_gate_barrier") gate = &obj;
            });
        return gate;
    }

    void Follow() {
        if (GameMain::GetInstance().GetGameState() != eGameState::eProbe) return;
        const CMainRole* role = GameMain::MainRole();
        const DynamicEntity* body = role ? role->GetEntity() : nullptr;
        const platform::SceneCamera* camera = GameData::GetInstance().GetGameMainCamera();
        if (!body || !camera) return;
        const platform::Vector3 vRole = body->GetPos();
        const platform::Vector3 vOffset = camera->position - vRole;
        if (!vFirstRole) {
            vFirstRole = vRole;
            vFirstOffset = vOffset;
            return;
        }
        fWalked = std::max(fWalked, platform::Vector3::Distance(vRole, *vFirstRole));
        fOffsetStray = std::max(fOffsetStray, platform::Vector3::Distance(vOffset, *vFirstOffset));
    }

    // A floating number is the digit sprites of a fighter's layer (named by
    // the fighter's id) shown above it.
    void SeeNumbers(GameHUDMgr& hud) {
        const platform::Transform& layers = hud.gameObject().transform();
        for (int32_t i = 0; i < layers.childCount(); ++i) {
            const platform::GameObject& layer = layers.GetChild(i).gameObject();
            bool bDigits = false;
            for (const platform::UISprite* sprite : layer.GetComponentsInChildren<platform::UISprite>(false))
                bDigits |= sprite->spriteName.size() == std::string_view("player_vs_monster00").size() &&
                           sprite->spriteName.starts_with("player_vs_monster0") &&
                           std::isdigit(static_cast<unsigned char>(sprite->spriteName.back()));
            if (!bDigits) continue;
            const auto fighter = GameMain::FindBiology(std::stoull(layer.name));
            if (fighter) (fighter->IsRed() ? lstNumbersOverOwn : lstNumbersOverRivals).insert(fighter->GetName());
        }
    }

    void Frame() {
        Follow();
        if (platform::PlayerPrefs::HasKey(CameraZoom::kPrefKey)) bZoomSaved = true;
        if (!bZoomKnownAtStart) bZoomKnownAtStart = bZoomSaved;
        GameData& data = GameData::GetInstance();
        const platform::SceneCamera* camera = data.GetGameMainCamera();
        if (camera && camera->hasGameObject() && camera->gameObject().GetComponent<FogOfWar3D>() &&
            camera->gameObject().GetComponent<CameraZoom>())
            bCameraParts = true;
        if (GameHUDMgr* hud = GameHUDMgr::getSingleton()) {
            bHUDManager = true;
            if (GameMain::GetInstance().GetGameState() == eGameState::eFight) SeeNumbers(*hud);
        }
        if (CenterEffectUI::Inst()) bCenterEffect = true;
        if (const auto& ui = data.GetGameMainUI(); ui && ui->GetComponent<platform::UIRoot>()) bUIRoot = true;
        if (const auto generator = platform::SceneObjects::Find("MapGenerator2D");
            generator && generator->GetComponent<platform::LocalNavMeshBuilder>())
            bDungeonNav = true;
        if (const auto start = platform::SceneObjects::Find("StartScene")) {
            for (const SplashScreen* splash : start->GetComponentsInChildren<SplashScreen>(true))
                if (splash->Finished) bSplashPlayed = true;
            if (!start->GetComponentsInChildren<LoadingSkin>(true).empty()) bLoadingSkin = true;
        }
        CMainRole* role = GameMain::MainRole();
        if (!role) return;
        const auto model = role->GetModelObj();
        FogOfWar3D* fog = data.GetFogOfWar();
        if (model && fog && fog->m_viewer.lock() == model && role->IsMainRoleObj(model.get())) bRoleKnown = true;
        // Its display has the state panel, and keeps it hidden.
        if (const auto& plate = role->GetCreatureTitleModule();
            plate && plate->m_BiologyUI.StateCtrl() && !plate->IsShowState())
            bNamePlate = true;
        if (fog && fog->m_warFogRTT && !bStartSeen && GameMain::GetInstance().GetGameState() == eGameState::eProbe) {
            const int32_t size = fog->m_warFogRTT->width();
            nUncoveredAtStart = 0;
            for (int32_t y = 0; y < size; ++y)
                for (int32_t x = 0; x < size; ++x)
                    if (fog->IsMask(x, y)) ++nUncoveredAtStart;
        }
        if (const platform::GameObject* gate = Gate(); gate && gate->activeSelf()) bGateUp = true;
        if (const WarOfFogDataInfo* kept = role->GetCharInfo().m_waroffoginfo)
            if (const auto record = kept->GetMapInfoPair(LoopbackWorldScript::kFieldMap); record && record->m_byte) {
                nFieldFogBytes = std::max(nFieldFogBytes, record->m_byte->size());
                if (!bStartSeen && model && GameMain::GetInstance().GetGameState() == eGameState::eProbe)
                    nFieldFogBytesAtEntry = record->m_byte->size();
            }
        if (const platform::GameObject* gate = Gate(); gate && gate->transform().parent())
            if (const auto* trigger = gate->transform().parent()->gameObject().GetComponent<TriggerController>();
                trigger && trigger->IsIn) {
                bGateEntered = true;
                if (!gate->activeSelf()) bGateDownInside = true;
            }
        if (model && GameMain::GetInstance().GetGameState() == eGameState::eProbe) bStartSeen = true;
    }
};

class PlayedWorldRoadTest : public ::testing::Test {
protected:
    // One played run with its fight on this test's data folder.
    WorldWatch Run() {
        WorldWatch watch;
        LoopbackWorldScript script;
        LoopbackGameServer server;
        server.SetResponder(script.Responder());
        app::ClientOptions opt =
            LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), 3000, sink);
        opt.betweenFrames = [&server] { server.CatchUp(); };
        opt.playFight = true;
        opt.stageOut = [this](const std::string& stage) { stages.push_back(stage); };
        opt.afterFrame = [&watch] {
            watch.Frame();
            return false;
        };
        EXPECT_EQ(app::RunClient(opt), app::kExitDone) << sink->Text();
        EXPECT_EQ(sink->PlayedMissingWidgets(), "") << "widgets the client's layouts lack";
        return watch;
    }

    TempFolder data{"tolvane-world-road"};
    std::shared_ptr<RecordingLogSink> sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
};

TEST_F(PlayedWorldRoadTest, TheWorldAsPlayedCarriesItsSceneComponentsWhereTheyArePlaced) {
    const WorldWatch first = Run();
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "back in the world") << sink->Text();
    EXPECT_TRUE(first.bCameraParts) << "fog of war and zoom ride on the main camera";
    EXPECT_TRUE(first.bHUDManager);
    // The fight floats the hits' numbers over the bandit and over the hero
    // the bandit strikes.
    EXPECT_EQ(first.lstNumbersOverRivals, std::set<std::string>{"山贼"});
    EXPECT_FALSE(first.lstNumbersOverOwn.empty());
    EXPECT_TRUE(first.bCenterEffect);
    EXPECT_TRUE(first.bSplashPlayed);
    EXPECT_TRUE(first.bLoadingSkin);
    EXPECT_TRUE(first.bUIRoot);
    EXPECT_TRUE(first.bDungeonNav);
    EXPECT_TRUE(first.bRoleKnown) << "the loaded model is the role's, and the fog's viewer";
    EXPECT_TRUE(first.bNamePlate) << "a player figure's plate hides its HP bar";
    EXPECT_TRUE(first.bGateUp) << "the field map's gate stands on the road";
    EXPECT_GE(first.nUncoveredAtStart, 0) << "the field map showed its fog";
    // The role walks the field map to the bandit and the camera keeps its
    // place behind it.
    EXPECT_GT(first.fWalked, 2.0f);
    EXPECT_LT(first.fOffsetStray, 0.5f) << "walked " << first.fWalked;
    EXPECT_GT(first.nFieldFogBytes, 0u) << "the field map's explored fog is kept for the save";
    // The zoom of the main camera is kept in the preferences as it goes.
    EXPECT_EQ(first.bZoomKnownAtStart, false);
    EXPECT_TRUE(first.bZoomSaved);
    // A new login on the same data folder finds it in the save.
    const WorldWatch second = Run();
    EXPECT_GT(second.nFieldFogBytesAtEntry, 0u) << "the explored fog came back with the save";
    // And the zoom with the data folder's preferences.
    EXPECT_EQ(second.bZoomKnownAtStart, true) << "the zoom the last run saved is there from the first frame";
    // On its way the role walks through the gate, whose check lets it pass,
    // and through the bandits' quest area.
    EXPECT_TRUE(first.bGateEntered);
    EXPECT_TRUE(first.bGateDownInside);
    EXPECT_NE(sink->Text().find("role_nvxia(Clone)进入碰撞road_gate"), std::string::npos);
    EXPECT_NE(sink->Text().find("进入任务碰撞bandit_camp_area"), std::string::npos);
    EXPECT_NE(sink->Text().find("离开任务碰撞bandit_camp_area"), std::string::npos);
}

}  // namespace
}  // namespace tolvane::test
