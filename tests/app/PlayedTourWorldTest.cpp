#include <gtest/gtest.h>

#include <string>

#include "PlayedTour.h"
#include "battle/DoneBattleLogic.h"
#include "character/HeroRecords.h"
#include "features/activities/GameQuestMgr.h"
#include "features/activities/GameTaskCountMgr.h"
#include "messages/HeroRequests.h"
#include "messages/PaymentRequests.h"
#include "messages/QuestRequests.h"
#include "messages/ShopRequests.h"
#include "messages/TravelRequests.h"
#include "platform/Audio.h"
#include "player/CMainRole.h"
#include "scene/AnimatorControllerHelper.h"
#include "scene/CookData.h"
#include "scene/DynamicEntity.h"
#include "scene/EntityManager.h"
#include "scene/ShaderManager.h"
#include "scene/SoundManager.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

using Script = LoopbackWorldScript;

// The world side of the tour: the role stands in the main city, with the
// server's feature switches that open the tower, the peach-blossom maps,
// gift codes and fates.
class PlayedTourWorldTest : public PlayedTourTest {
protected:
    PlayedTourWorldTest() {
        script.login.strSnapshot = Script::CitySnapshot();
        script.strHubSwitches = Script::TourSwitches();
    }

    // The switches have reached the role (they follow it into the world).
    static Step Switched() {
        return {"the server's switches", [] {
                    const CMainRole* role = GameMain::MainRole();
                    return role && role->IsOpenCDKeyReward();
                }};
    }

    // From the city's JiangHu tab to the peach-blossom map, as the player flies.
    std::vector<Step> FlyToThePeachMap() {
        const std::string cell = "WorldPeachMap/" + std::to_string(Script::kPeachMap);
        return {
            {"the peach-blossom maps open",
             [] {
                 const CMainRole* role = GameMain::MainRole();
                 return role && role->IsOpenPeachMap();
             }},
            Click("GameMainHome/MainButton_JiangHu"),
            {"the JiangHu tab", [this] { return driver.IsActive("GameMain/Button_JiangHu"); }},
            Click("GameMain/Button_JiangHu"),
            Shown("WorldPeachMap"),
            {"the map's cell",
             [this, cell] {
                 if (!driver.IsActive(cell + "/Button_City")) return false;
                 EXPECT_EQ(driver.LabelText(cell + "/Label_Name"), "桃花林");
                 return true;
             }},
            Click(cell + "/Button_City"),
            {"the flight on the wire",
             [this] {
                 const auto req = LastRequest<Msg_C_S_ReqFlyToPeachMap>();
                 if (!req) return false;
                 EXPECT_EQ(req->nMapID, Script::kPeachMap);
                 return true;
             }},
            {"on the peach-blossom map's screen",
             [] {
                 return GameLogicManager::GetInstance().CurMapID() == Script::kPeachMap &&
                        GameMain::GetInstance().GetGameState() == eGameState::eProbe && OnMainScreen();
             }},
        };
    }
};

int32_t DayCounter(int32_t nIndex) { return GameTaskCountMgr::GetInstance().GetTaskDayCount(nIndex); }

TEST_F(PlayedTourWorldTest, RedeemAGiftCodeInTheSettings) {
    const std::string code(Script::kGiftCode);
    Play({
        Switched(),
        Click("GameMain/Button_SystemSetting"),
        Shown("SystemSetting"),
        {"the code button", [this] { return driver.IsActive("SystemSetting/Button_CDKey"); }},
        Click("SystemSetting/Button_CDKey"),
        Shown("Exchange"),
        {"the code typed", [this, code] { return driver.Type("Exchange/Label_InputExchange", code); }},
        Click("Exchange/Button_OK"),
        {"the code on the wire",
         [this, code] {
             const auto req = LastRequest<Msg_C_S_ActiveRewardInfo>();
             if (!req) return false;
             EXPECT_EQ(req->m_strReqInfo, code);
             EXPECT_FALSE(WindowShown("Exchange"));
             return true;
         }},
        {"the reward named in a box",
         [this] {
             if (!WindowShown("MessageBox")) return false;
             EXPECT_EQ(driver.LabelText("MessageBox/Label_Title"), "兑换成功");
             EXPECT_EQ(driver.LabelText("MessageBox/Label_MessageInfo"),
                       "获得奖励：" + std::string(Script::kGiftReward));
             return true;
         }},
        Click("MessageBox/Button_Confirm"),
        {"the box closed", [] { return !WindowShown("MessageBox"); }},
    });
}

TEST_F(PlayedTourWorldTest, ClaimADailyTaskThenAnAchievement) {
    const std::string task = "TaskPool/" + std::to_string(Script::kDayTask);
    const std::string achievement = "Achievement/" + std::to_string(Script::kAchievement);
    Play({
        {"the task done once today", [] { return DayCounter(Script::kDayTaskProgress) == 1; }},
        Click("GameMainHome/MainButton_Task"),
        Shown("TaskPool"),
        {"the task's reward button", [this, task] { return driver.IsActive(task + "/Button_Reward"); }},
        Click(task + "/Button_Reward"),
        {"the task's claim on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqDoneTask>();
             if (!req) return false;
             EXPECT_EQ(req->m_nTaskIndex, Script::kDayTask);
             return true;
         }},
        {"the task's claim mark", [] { return DayCounter(Script::kDayTaskClaim) == 1; }},
        // The answer ends the wait on the server: the next claim may go.
        {"the task shown claimed",
         [this, task] {
             if (!driver.IsActive(task + "/Sprite_FinishBg") || LogicCommonNet::IsLock()) return false;
             EXPECT_FALSE(driver.IsActive(task + "/Button_Reward"));
             return true;
         }},
        Click("TaskPool/Toggle_Achievement"),
        Shown("Achievement"),
        {"the achievement's claim button",
         [this, achievement] {
             if (!driver.IsActive(achievement + "/Button_Reward")) return false;
             EXPECT_EQ(driver.LabelText(achievement + "/Label_Name"), "初出茅庐");
             EXPECT_EQ(driver.LabelText(achievement + "/Label_Count"), "10/10");
             return true;
         }},
        Click(achievement + "/Button_Reward"),
        {"the achievement's claim on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqDoneAchieve>();
             if (!req) return false;
             EXPECT_EQ(req->m_nAchiID, Script::kAchievement);
             return true;
         }},
        {"the achievement's claim mark",
         [] { return GameQuestMgr::GetInstance().IsDone(Script::kAchievementClaim, eQT_Achievement); }},
        // A claimed achievement leaves the list (the next one of its
        // counter, when there is one, takes its place): the cells move up.
        {"the achievement gone from the list",
         [this, achievement] {
             if (driver.LabelText(achievement + "/Label_Name") != "探索山林" || LogicCommonNet::IsLock()) return false;
             EXPECT_FALSE(driver.IsActive(achievement + "/Button_Reward"));
             EXPECT_EQ(driver.LabelText("Achievement/2/Label_Name"), "论剑新秀");
             EXPECT_FALSE(driver.IsActive("Achievement/3"));
             return true;
         }},
    });
}

TEST_F(PlayedTourWorldTest, TravelToAPeachBlossomMap) { Play(FlyToThePeachMap()); }

// The storyteller greets the role the first time it enters the map and
// offers the woodcutter's quest: the player takes it and taps the talk
// through.
TEST_F(PlayedTourWorldTest, TalkWithTheStorytellerAndTakeTheQuestHeOffers) {
    std::vector<Step> steps = FlyToThePeachMap();
    const std::vector<Step> talk = {
        {"the storyteller's talk",
         [this] {
             // The line types itself out letter by letter.
             if (!WindowShown("NpcChatDialog") || driver.LabelText("NpcChatDialog/Label_NpcDialogInfo") !=
                                                      "柳如烟来得正好！樵夫那边山贼又闹起来了，可愿去看看？")
                 return false;
             EXPECT_EQ(driver.LabelText("NpcChatDialog/Label_NpcName"), "说书人");
             return true;
         }},
        {"the quest offered",
         [this] {
             if (!driver.IsActive("NpcChatDialog/1")) return false;
             EXPECT_EQ(driver.LabelText("NpcChatDialog/1/Label_Title"), "好");
             return true;
         }},
        Click("NpcChatDialog/1"),
        {"the acceptance on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqAddQuest>();
             if (!req) return false;
             EXPECT_EQ(req->m_nID, Script::kTalkQuest);
             return true;
         }},
        {"the quest taken",
         [] { return GameQuestMgr::GetInstance().GetQuestCount(Script::kTalkQuest, eQT_quest) == 1; }},
        {"the role's answer",
         [this] {
             if (driver.LabelText("NpcChatDialog/Label_NpcDialogInfo") != "好，交给我吧。") return false;
             EXPECT_EQ(driver.LabelText("NpcChatDialog/Label_NpcName"), "[E9EDF0]柳如烟[-]");
             EXPECT_FALSE(driver.IsActive("NpcChatDialog/SelectList"));
             return true;
         }},
        // The last line offers nothing: a tap ends the talk.
        {"the talk tapped through",
         [this] {
             if (!WindowShown("NpcChatDialog")) return true;
             driver.Click("NpcChatDialog/Button_Next");
             return false;
         }},
    };
    steps.insert(steps.end(), talk.begin(), talk.end());
    Play(std::move(steps));
}

int32_t TowerLayer() {
    const CMainRole* role = GameMain::MainRole();
    return role ? role->GetCurPaTaLayer() : -1;
}

TEST_F(PlayedTourWorldTest, ChallengeTheTowersFirstLayer) {
    Play({
        {"the tower open",
         [] {
             const CMainRole* role = GameMain::MainRole();
             return role && role->IsOpenPaTa() && TowerLayer() == 0;
         }},
        Click("GameMainHome/MainButton_JiangHu"),
        {"the JiangHu tab", [this] { return driver.IsActive("GameMain/Button_TongTian"); }},
        Click("GameMain/Button_TongTian"),
        Shown("PaTa"),
        {"the first layer shown", [this] { return driver.LabelText("PaTa/Label_Name") == "山贼"; }},
        Click("PaTa/Button_Challenge"),
        {"the layer's win on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_Req_PaTaFightWin>();
             if (!req) return false;
             EXPECT_EQ(req->nLayer, 1);
             return true;
         }},
        {"the layer counted", [] { return TowerLayer() == 1; }},
        // The fight's result window, as after every fight: its confirm
        // leaves the fight map.
        {"the fight's result",
         [] {
             DoneBattleLogic* result = Window<DoneBattleLogic>();
             return result && result->IsShow() && !result->m_bWaitServerResult;
         }},
        Click("DoneBattle/Button_DoneBattle"),
        {"back in the tower, the second layer shown",
         [this] { return WindowShown("PaTa") && driver.LabelText("PaTa/Label_Name") == "野狼"; }},
    });
}

TEST_F(PlayedTourWorldTest, DrawTheDaysFreeFateInTheFateHouse) {
    // The fate house is a building of the city: its button stands on the
    // main screen.
    const std::string building = "GameMain/build4";
    Play({
        {"fates open",
         [] {
             const CMainRole* role = GameMain::MainRole();
             return role && role->IsOpenFate();
         }},
        {"the fate house's button", [this, building] { return driver.IsActive(building); }},
        Click(building),
        Shown("FateHouse"),
        {"a free draw left",
         [this] {
             if (!driver.IsActive("FateHouse/Button_Free")) return false;
             EXPECT_FALSE(driver.IsActive("FateHouse/Button_One"));
             return true;
         }},
        Click("FateHouse/Button_Free"),
        {"the draw on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReqTenConFate>();
             if (!req) return false;
             EXPECT_EQ(req->nType, 0);
             return true;
         }},
        {"the fate in the bag",
         [] {
             CMainRole* role = GameMain::MainRole();
             const auto fate = role ? role->GetFataByOnlyID(Script::kFirstFateOnlyID) : nullptr;
             if (!fate) return false;
             EXPECT_EQ(fate->GetFateID(false), Script::kFate);
             return true;
         }},
        // The reveal ends with the fate in the single cell; the free draw
        // is used up for the day.
        {"the fate revealed",
         [this] {
             if (driver.LabelText("FateHouse/Icon_OneFate/Item_name") != "青锋命格") return false;
             EXPECT_TRUE(driver.IsActive("FateHouse/Icon_OneFate"));
             return true;
         }},
        Click("FateHouse/Button_CloseEff"),
        {"the free draw gone",
         [this] {
             if (driver.IsActive("FateHouse/Button_Free")) return false;
             EXPECT_TRUE(driver.IsActive("FateHouse/Button_One"));
             return true;
         }},
    });
}

// On the field map the exploration screen's return button takes the role
// back to the city: without the return charm in the bag, the box asks for
// the charm's price in silver; the yes sends the return paid with silver,
// and the server's answer stands the role in the city on its main screen.
TEST_F(PlayedTourWorldTest, ReturnFromTheFieldMapToTheCityPayingSilver) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kFieldMap);
    Play({
        {"on the field map", [] { return GameLogicManager::GetInstance().CurMapID() == Script::kFieldMap; }},
        Click("MainProbe/Button_Return"),
        {"the return panel", [this] { return driver.IsActive("MainProbe/Panel_ReturnCityInfo"); }},
        Click("MainProbe/Button_RerurnOK"),
        {"the price asked",
         [this] {
             if (!WindowShown("MessageBox")) return false;
             EXPECT_NE(driver.LabelText("MessageBox/Label_MessageInfo").find("回城符"), std::string::npos)
                 << driver.LabelText("MessageBox/Label_MessageInfo");
             return true;
         }},
        Click("MessageBox/Button_Yes"),
        {"the return on the wire",
         [this] {
             const auto req = LastRequest<Msg_C_S_ReturnMainCity>();
             if (!req) return false;
             EXPECT_TRUE(req->bUseSilver);
             EXPECT_FALSE(req->bDie);
             return true;
         }},
        {"in the city, on its main screen",
         [] {
             return GameLogicManager::GetInstance().CurMapID() == Script::kCityMap &&
                    GameMain::GetInstance().GetGameState() == eGameState::eGame && OnMainScreen();
         }},
    });
}

// From the city the role flies to the field map: the server grants the
// flight (43 -> 1076) and the client changes land to the map, reports it
// loaded and stands on its exploration screen. The sample's city has no map
// that may be entered from it, so the flight is asked for through the
// client's request hub, as the line-up window's start asks for one.
TEST_F(PlayedTourWorldTest, FlyFromTheCityToTheFieldMap) {
    script.login.strSnapshot = Script::HeroSideSnapshot(Script::kCityMap);
    Play({
        {"in the city", [] { return GameLogicManager::GetInstance().CurMapID() == Script::kCityMap; }},
        {"the flight asked",
         [] {
             LogicCommonNet::Instance().ReqFlyToMap(Script::kFieldMap, true);
             return true;
         }},
        {"on the field map's exploration screen",
         [] {
             return GameLogicManager::GetInstance().CurMapID() == Script::kFieldMap &&
                    GameMain::GetInstance().GetGameState() == eGameState::eProbe && OnMainScreen();
         }},
        {"the map reported loaded",
         [this] {
             const auto loaded = LastRequest<Msg_C_S_MapLoaded>();
             if (!loaded || loaded->nMapID != Script::kFieldMap) return false;
             const auto flight = LastRequest<Msg_C_S_ReqFlyToMap>();
             EXPECT_TRUE(flight && flight->nMapID == Script::kFieldMap && flight->bNewExploreMap);
             return true;
         }},
    });
}

// The city's background track: its source while it plays, else null.
const platform::AudioSource* CityMusic() {
    const auto* group = SoundManager::GetInstance().m_GroupSound.Find(eSG_BG);
    if (!group) return nullptr;
    for (const auto& entry : *group) {
        const Entity* sound = EntityManager::GetEntity(entry.Key, false);
        const auto* source =
            sound && sound->GetObject() ? sound->GetObject()->GetComponent<platform::AudioSource>() : nullptr;
        if (source && source->isPlaying()) return source;
    }
    return nullptr;
}

// The role's model as the world shows it.
const DynamicEntity* RoleBody() {
    const CMainRole* role = GameMain::MainRole();
    const DynamicEntity* body = role ? role->GetEntity() : nullptr;
    return body && body->GetObject() ? body : nullptr;
}

// What the launch packs hand over reaches the registries the models ask,
// and the role's model stands on the ground of the map it entered, its
// bones with it: nothing in the test ticks, places or hands over.
TEST_F(PlayedTourWorldTest, TheLaunchPacksAndTheRolesModelAsTheWorldShowsThem) {
    Play({
        {"the launch packs in their registries",
         [] {
             auto& descriptions = AnimatorControllerHelperManager::GetInstance();
             EXPECT_TRUE(descriptions.m_bLoaded);
             const auto role = descriptions.GetAnimatorCtrlCfgByName("ctr_role", nullptr);
             if (!role) {
                 ADD_FAILURE() << "no description of ctr_role";
                 return true;
             }
             EXPECT_FLOAT_EQ(role->GetStateActionLength("attack01|ComboAttack1"), 1.0f);
             EXPECT_NE(MeshCookHelperManager::GetInstance().GetMeshCookByName("role_nvxia"), nullptr);
             const auto diffuse = ShaderManager::GetInstance().GetMaterial(ST_DIFFUSE);
             EXPECT_TRUE(diffuse && diffuse->name == "ZelmDiffuse");
             return true;
         }},
        // Placed while the map loaded, the model took its place, turn and
        // scale at its first update once the map was there.
        {"the role's model placed",
         [] {
             const DynamicEntity* body = RoleBody();
             return body && !body->m_bNeedUpdatePosLoaded && !body->m_bNeedUpdateRotLoaded &&
                    !body->m_bNeedUpdateScaleLoaded;
         }},
        {"the model's bones where the model is",
         [] {
             const DynamicEntity* body = RoleBody();
             const platform::Transform* bone = body ? body->GetObject()->transform().Find("Root_node") : nullptr;
             if (!bone) return false;
             EXPECT_EQ(bone->position, body->GetObject()->transform().position);
             return true;
         }},
    });
}

// Each building of the city stands on the main screen as its button, and
// the button opens the building's window.
struct Building {
    int32_t nID;
    const char* window;
};

class PlayedTourBuildingTest : public PlayedTourWorldTest, public ::testing::WithParamInterface<Building> {};

TEST_P(PlayedTourBuildingTest, OpenTheBuildingFromItsButton) {
    const std::string button = "GameMain/build" + std::to_string(GetParam().nID);
    Play({
        Switched(),
        {"the building's button", [this, button] { return driver.IsActive(button); }},
        Click(button),
        Shown(GetParam().window),
    });
}

INSTANTIATE_TEST_SUITE_P(City, PlayedTourBuildingTest,
                         ::testing::Values(Building{1, "Gym"}, Building{2, "WineHouseScene"}, Building{3, "QiFu"},
                                           Building{5, "CangKu"}, Building{6, "Achievement"}, Building{7, "TaskReward"},
                                           Building{8, "Equip"}, Building{9, "Market"}),
                         [](const auto& info) { return std::string(info.param.window); });

// The practice room opens at the level the common settings give it (10):
// below it, its button tells the player so and opens nothing.
TEST_F(PlayedTourWorldTest, ThePracticeRoomTellsTheLevelItOpensAt) {
    Play({
        Switched(),
        {"the practice room's button", [this] { return driver.IsActive("GameMain/build10"); }},
        Click("GameMain/build10"),
        {"the level told, the room shut",
         [] {
             const auto tips = MessageTipsLogic::Tips();
             if (tips.empty()) return false;
             EXPECT_EQ(tips.back(), "练功房10级开放");
             EXPECT_FALSE(WindowShown("LevelUpSkillQuality"));
             return true;
         }},
    });
}

// Switching the music off in the settings silences the track that plays:
// the mixer moves to its only-sound state, the track plays on unheard.
TEST_F(PlayedTourWorldTest, MusicSwitchedOffInTheSettingsSilencesTheCitysTrack) {
    Play({
        {"the city's track heard",
         [] {
             const platform::AudioSource* music = CityMusic();
             return music && music->outputVolume() > 0.0f;
         }},
        Click("GameMain/Button_SystemSetting"),
        Shown("SystemSetting"),
        {"the music toggle", [this] { return driver.IsActive("SystemSetting/Button_Music"); }},
        {"the music unchecked", [this] { return driver.SetToggle("SystemSetting/Button_Music", false); }},
        {"the track silenced",
         [] {
             const platform::AudioSource* music = CityMusic();
             EXPECT_TRUE(SoundManager::GetInstance().IsCloseBgMusic());
             return music && music->outputVolume() == 0.0f;
         }},
    });
}

}  // namespace
}  // namespace tolvane::test
