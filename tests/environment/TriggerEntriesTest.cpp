#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EnvTestSupport.h"
#include "environment/AreaColliderCtrl.h"
#include "environment/ManWangColliderCtrl.h"
#include "environment/SceneTriggers.h"
#include "environment/Toys.h"
#include "features/activities/GameQuestMgr.h"
#include "features/exploration/GuideData.h"
#include "frame/GameModules.h"
#include "messages/MapMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/CNetworkDLL.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/DeviceInfo.h"
#include "tables/eString_EnumType.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeNetPlugin.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UiDriver.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class TriggerEntriesTest : public EnvFixture {
protected:
    void SetUp() override {
        EnvFixture::SetUp();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        plugin = std::make_shared<FakeNetPlugin>();
        plugin->connected[0] = true;
        CNetworkDLL::SetPlugin(plugin);
        role->SetIsOpenRolePosLog(true);
    }
    void TearDown() override {
        CNetworkDLL::SetPlugin(nullptr);
        EnvFixture::TearDown();
    }

    struct Report {
        std::string tag;
        platform::Vector3 pos;
        bool operator==(const Report&) const = default;
    };
    static std::vector<Report> Reports() {
        std::vector<Report> found;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (auto pos = std::dynamic_pointer_cast<Msg_C_S_ReqChangeMainRolePos>(msg))
                found.push_back({pos->strInfo, {pos->fPosX, pos->fPosY, pos->fPosZ}});
        return found;
    }

    std::shared_ptr<FakeNetPlugin> plugin;
};

// A window that says it is open and records being closed.
class DialogStub : public Logic {
public:
    DialogStub() : Logic(eAllUIs::eUI_NpcChatDialog) {}
    bool IsShow() override { return shown; }
    void SetVisible(bool bShow) override {
        if (!bShow) ++closes;
        shown = bShow;
    }
    bool shown = false;
    int closes = 0;
};

TEST_F(TriggerEntriesTest, AFlyPointEntryReportsTheRoleAndDropsTheGuideOnlyWhenNothingHoldsItBack) {
    LoadStrings({{eEnumType_NoNetConnected, "no network"}});
    const std::string kFirst = "FlyColliderCtrl-OnTriggerEnter-m_FlyMapID:7 m_bFlyStopMove:";
    const std::string kClear = kFirst + "False m_bIsLoadingMap:False";
    const std::string kSecond = "FlyColliderCtrl-OnTriggerEnter-EnterBuildID:7";
    const platform::Vector3 at{4.0f, 10.0f, 5.0f};
    enum Hold { kNone, kUnreachable, kDisconnected, kMonster, kLoading, kStopped, kOtherCollider };
    struct Case {
        Hold hold;
        std::vector<std::string> tags;
        bool bGuideDropped;
        std::vector<std::string> tips;
        std::vector<std::string> logs;  // besides the entry line
    };
    const Case cases[] = {
        {kNone, {kClear, kSecond}, true, {}, {}},
        {kUnreachable, {kClear}, false, {"no network"}, {}},
        {kDisconnected, {kClear}, false, {"no network"}, {}},
        {kMonster, {kClear}, false, {}, {"FlyColliderCtrl-------TrigMonsterID > 0"}},
        {kLoading, {kFirst + "False m_bIsLoadingMap:True"}, false, {}, {}},
        {kStopped, {kFirst + "True m_bIsLoadingMap:False"}, false, {}, {}},
        {kOtherCollider, {}, false, {}, {}},
    };
    RegisterGameWindows();
    UiDriver().StartUI();
    ASSERT_NE(Window<GameMainLogic>(), nullptr) << "the main screen exists";
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.hold));
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        MessageTipsLogic::Clear();
        platform::SetInternetReachability(c.hold == kUnreachable
                                              ? platform::NetworkReachability::NotReachable
                                              : platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        plugin->connected[0] = c.hold != kDisconnected;
        role->SetTrigMonsterID(c.hold == kMonster ? 5 : 0);
        role->SetIsLoadingMap(c.hold == kLoading);
        role->SetFlyStopMove(c.hold == kStopped);
        GuideData::GetInstance().m_bGuiding = true;
        auto point = Root("fly");
        auto& fly = point->AddComponent<FlyColliderCtrl>();
        fly.m_vecPos = platform::Vector3{4.0f, 3.0f, 5.0f};
        fly.m_FlyMapID = 7;
        auto wolf = platform::GameObject::Create("wolf");
        wolf->tag = "Player";
        Frame(0.1f);

        CapturedLog log;
        platform::BehaviourLoop::TriggerEnter(*point, c.hold == kOtherCollider ? *wolf : *model);
        std::vector<Report> expected;
        for (const auto& tag : c.tags) expected.push_back({tag, at});
        EXPECT_EQ(Reports(), expected);
        EXPECT_EQ(GuideData::GetInstance().IsGuiding(), !c.bGuideDropped);
        EXPECT_EQ(MessageTipsLogic::Tips(), c.tips);
        std::vector<std::string> logs{(c.hold == kOtherCollider ? "wolf" : "MainRoleModel") +
                                      std::string("进入碰撞fly")};
        logs.insert(logs.end(), c.logs.begin(), c.logs.end());
        EXPECT_EQ(log.Texts(), logs);
        platform::SceneObjects::Remove(point.get());
    }
}

TEST_F(TriggerEntriesTest, QuestAreasLogOnlyOnceTheQuestCountersExistAndLeavingClosesTheOpenDialogue) {
    auto stub = std::make_shared<DialogStub>();
    RegisterGameWindows();
    AllUIDefines::SetLogicMaker(eAllUIs::eUI_NpcChatDialog, [stub] { return stub; });
    GameLogicManager::GetInstance().m_pAllUIDefines = std::make_shared<AllUIDefines>();
    auto area = Root("area");
    area->AddComponent<AreaColliderCtrl>();
    auto cave = Root("cave");
    cave->AddComponent<ManWangColliderCtrl>();
    auto wolf = platform::GameObject::Create("wolf");
    wolf->tag = "Player";
    Frame(0.1f);
    stub->shown = true;
    stub->closes = 0;

    CapturedLog log;
    // Before the quest counters exist nothing counts, not even the role.
    platform::BehaviourLoop::TriggerEnter(*area, *model);
    platform::BehaviourLoop::TriggerExit(*area, *model);
    platform::BehaviourLoop::TriggerEnter(*cave, *model);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_EQ(stub->closes, 0);

    GameQuestMgr::GetInstance();
    platform::BehaviourLoop::TriggerEnter(*area, *wolf);
    platform::BehaviourLoop::TriggerExit(*area, *wolf);
    EXPECT_EQ(stub->closes, 0);
    platform::BehaviourLoop::TriggerEnter(*area, *model);
    platform::BehaviourLoop::TriggerExit(*area, *model);
    EXPECT_EQ(stub->closes, 1);
    // A dialogue that is not open is left alone.
    platform::BehaviourLoop::TriggerExit(*area, *model);
    EXPECT_EQ(stub->closes, 1);
    platform::BehaviourLoop::TriggerEnter(*cave, *model);
    platform::BehaviourLoop::TriggerExit(*cave, *wolf);
    platform::BehaviourLoop::TriggerExit(*cave, *model);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"MainRoleModel进入任务碰撞area", "MainRoleModel离开任务碰撞area",
                                                     "MainRoleModel离开任务碰撞area", "MainRoleModel进入蛮王洞碰撞cave",
                                                     "MainRoleModel离开蛮王洞碰撞cave"}));
}

// Toys that keep the base trigger handling hand their object to the map-point
// collider handling: a "Player" entry only on the explore maps, a "Player"
// exit in any state. An unknown point name is reported as an error; leaving
// a navigation point lets the role be carried by the next one.
TEST_F(TriggerEntriesTest, ToysWithTheBaseTriggerHandlingPassTheirObjectToTheMapPointColliders) {
    const std::string kWrongPoint = "错误的MapPoint类型";
    struct Case {
        const char* what;
        eGameState state;
        const char* otherTag;
        std::vector<std::string> errors;
    };
    const Case entries[] = {
        {"probe", eGameState::eProbe, "Player", {kWrongPoint}},
        {"treasure house", eGameState::eTreasureHouse, "Player", {kWrongPoint}},
        {"pet probe", eGameState::ePetProbe, "Player", {kWrongPoint}},
        {"main city", eGameState::eGame, "Player", {}},
        {"fight", eGameState::eFight, "Player", {}},
        {"not the player", eGameState::eProbe, "Pet", {}},
    };
    auto stone = Root("Stone");
    stone->AddComponent<TyBomb_Missile>();
    Frame(0.1f);
    auto other = platform::GameObject::Create("other");
    for (const Case& c : entries) {
        SCOPED_TRACE(c.what);
        GameMain::GetInstance().SwitchGameState(c.state);
        other->tag = c.otherTag;
        CapturedLog log;
        platform::BehaviourLoop::TriggerEnter(*stone, *other);
        EXPECT_EQ(log.Texts(platform::LogLevel::Error), c.errors);
    }

    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    other->tag = "Player";
    struct Exit {
        const char* what;
        std::function<void(platform::GameObject&)> add;
        bool bCarriedNext;
    };
    const Exit exits[] = {
        {"missile", [](platform::GameObject& o) { o.AddComponent<TyBomb_Missile>(); }, true},
        {"trap, which only replaces the entry", [](platform::GameObject& o) { o.AddComponent<TyTrap>(); }, true},
        {"route", [](platform::GameObject& o) { o.AddComponent<TySlidingRoute>(); }, true},
        {"spikes, which replace the exit", [](platform::GameObject& o) { o.AddComponent<TySpiked>(); }, false},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.what);
        role->SetIsFristMoveing(false);
        auto nav = Root("NavPoint_3");
        e.add(*nav);
        Frame(0.1f);
        platform::BehaviourLoop::TriggerExit(*nav, *other);
        EXPECT_EQ(role->IsFristMoveing(), e.bCarriedNext);
        platform::SceneObjects::Remove(nav.get());
    }
}

}  // namespace
}  // namespace tolvane::test
