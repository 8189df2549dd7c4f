/*
 * Puts scene trigger components into contact with the role and with other creatures, then checks
 * what the entry and exit leave behind: queued position reports, tips, log lines, the guide, the
 * NPC dialogue and a flag on the role. Contacts come in two ways: TriggerContacts::Update gives a
 * walker's new position and lets the boxes decide, while BehaviourLoop::TriggerEnter and
 * TriggerExit name the pair outright. In both, a frame runs between adding a component and its
 * first contact, so that the component has started. Much of the state outlives one contact, so the
 * table-driven tests set it again for each row.
 */
#include <gtest/gtest.h>

#include <functional>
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
#include "features/exploration/NpcChatDialogLogic.h"
#include "frame/GameModules.h"
#include "messages/MapMessages.h"
#include "messages/MessageRegistry.h"
#include "messages/NetworkHelper.h"
#include "net/CNetworkDLL.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkUtility.h"
#include "platform/DeviceInfo.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "platform/TriggerContacts.h"
#include "tables/eString_EnumType.h"
#include "testsupport/CapturedLog.h"
#include "testsupport/FakeNetPlugin.h"
#include "testsupport/WindowTable.h"
#include "testsupport/game/GuideKit.h"
#include "ui/AllUIDefines.h"
#include "ui/GameMainLogic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UILayout.h"
#include "ui/UiDriver.h"
#include "world/Window.h"

namespace tolvane::test {
namespace {

class TriggerEntriesTest : public EnvFixture {
protected:
    // The base set-up comes first, since the last line already needs its role. The messages are
    // registered before the network starts, and the plug-in is in place before a test can cause a
    // send.
    void SetUp() override {
        EnvFixture::SetUp();
        NetworkUtility::Reset();
        RegisterAllMessages();
        NetworkHelper::InitNetWork();
        plugin = std::make_shared<FakeNetPlugin>();
        // Channel 0 is the one the fly point looks at: with it false, the entry ends in the "no
        // network" tip.
        plugin->connected[0] = true;
        CNetworkDLL::SetPlugin(plugin);
        role->SetIsOpenRolePosLog(true);
    }
    void TearDown() override {
        // The plug-in is held statically, so it is taken out here; otherwise this test's fake
        // would still be installed when the next one begins.
        CNetworkDLL::SetPlugin(nullptr);
        EnvFixture::TearDown();
    }

    // One position report, cut down to what the tests compare. The defaulted equality lets whole
    // vectors be compared, so a missing, extra or reordered report fails as well as a wrong one.
    struct Report {
        std::string tag;
        platform::Vector3 pos;
        bool operator==(const Report&) const = default;
    };
    // Picks the position reports out of the shared message list in the order they were queued and
    // skips messages of other types. Nothing is taken off the list, so a caller that wants the
    // reports of one step clears the list before it.
    static std::vector<Report> Reports() {
        std::vector<Report> found;
        for (const auto& msg : MsgMgrInstance::GetInstance().m_lstMsg)
            if (auto pos = std::dynamic_pointer_cast<Msg_C_S_ReqChangeMainRolePos>(msg))
                found.push_back({pos->strInfo, {pos->fPosX, pos->fPosY, pos->fPosZ}});
        return found;
    }

    std::shared_ptr<FakeNetPlugin> plugin;
};

// The first report goes out on each entry of the role and carries the two flags; the second, and
// the end of the guide, follow only if no hold applies. Each row sets one hold, so a failing row
// points at one condition.
TEST_F(TriggerEntriesTest, AFlyPointEntryReportsTheRoleAndDropsTheGuideOnlyWhenNothingHoldsItBack) {
    LoadStrings({{eEnumType_NoNetConnected, "no network"}});
    // A prefix only: the rows append the flag values, written "True" and "False", to build the
    // full text.
    const std::string kFirst = "FlyColliderCtrl-OnTriggerEnter-m_FlyMapID:7 m_bFlyStopMove:";
    const std::string kClear = kFirst + "False m_bIsLoadingMap:False";
    const std::string kSecond = "FlyColliderCtrl-OnTriggerEnter-EnterBuildID:7";
    // The reported place has the x and z of m_vecPos but a y of 10, not its 3. The walker stands
    // at 4.5 and 5.5, so a report of the walker's own position would fail the comparison.
    const platform::Vector3 at{4.0f, 10.0f, 5.0f};
    enum Hold { kNone, kUnreachable, kDisconnected, kMonster, kLoading, kStopped, kOtherCollider };
    struct Case {
        Hold hold;
        std::vector<std::string> tags;
        bool bGuideDropped;
        std::vector<std::string> tips;
        std::vector<std::string> logs;  // besides the entry line
    };
    // Lost reachability and a closed channel are each enough for the tip. Loading and stopped
    // moves show up only as a "True" in the first report, with no tip and no further log line.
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
        // Messages and tips are shared by the whole process, so what the row before left would be
        // counted here.
        MsgMgrInstance::GetInstance().m_lstMsg.clear();
        MessageTipsLogic::Clear();
        // All the conditions are set in each row, also to their harmless value, so that no hold
        // carries over from the row before.
        platform::SetInternetReachability(c.hold == kUnreachable
                                              ? platform::NetworkReachability::NotReachable
                                              : platform::NetworkReachability::ReachableViaLocalAreaNetwork);
        plugin->connected[0] = c.hold != kDisconnected;
        role->SetTrigMonsterID(c.hold == kMonster ? 5 : 0);
        role->SetIsLoadingMap(c.hold == kLoading);
        role->SetFlyStopMove(c.hold == kStopped);
        // The guide is started again for each row because the first row ends it; without this the
        // later rows could not show that it survives.
        GuideKit::RunGuide();
        auto point = TriggerAt("fly", {4.0f, 0.0f, 5.0f});
        auto& fly = point->AddComponent<FlyColliderCtrl>();
        fly.m_vecPos = platform::Vector3{4.0f, 3.0f, 5.0f};
        fly.m_FlyMapID = 7;
        auto wolf = platform::GameObject::Create("wolf");
        // The wolf bears the "Player" tag too, yet its row expects no report: the tag alone does
        // not make a collider the role.
        wolf->tag = "Player";
        Frame(0.1f);

        // Capturing begins after the set-up, so the exact comparison below sees the lines of the
        // entry alone.
        CapturedLog log;
        // The walker's frame takes it into the fly point's box.
        platform::GameObject& walker = c.hold == kOtherCollider ? *wolf : *model;
        platform::TriggerContacts::Update(walker, {4.5f, 0.0f, 5.5f});
        std::vector<Report> expected;
        for (const auto& tag : c.tags) expected.push_back({tag, at});
        EXPECT_EQ(Reports(), expected);
        EXPECT_EQ(GuideData::GetInstance().IsGuiding(), !c.bGuideDropped);
        EXPECT_EQ(MessageTipsLogic::Tips(), c.tips);
        std::vector<std::string> logs{(c.hold == kOtherCollider ? std::string("wolf") : model->name) +
                                      std::string("进入碰撞fly")};
        logs.insert(logs.end(), c.logs.begin(), c.logs.end());
        EXPECT_EQ(log.Texts(), logs);
        // Walking far off ends the contact before the point is removed, so the next row begins
        // with the walker outside.
        platform::TriggerContacts::Update(walker, {20.0f, 0.0f, 20.0f});
        platform::SceneObjects::Remove(point.get());
    }
}

// Every kind of scene trigger hears the role walk into its box and out of
// it as the role's frames report where its model stands, with the scene's
// box put into the physics scene when the trigger starts; another creature
// walking through is logged by those that log every collider, and only by
// them.
TEST_F(TriggerEntriesTest, EachTriggerKindHearsTheRoleWalkInAndOutOfItsBox) {
    struct Case {
        const char* what;
        std::function<void(platform::GameObject&)> add;
        const char* enter;  // the role's entry and exit lines
        const char* leave;
        bool bLogsOthers;
    };
    // The lambdas take auto&, which makes AddComponent a dependent name; the call needs the
    // template keyword to parse.
    const Case cases[] = {
        {"barrier", [](auto& o) { o.template AddComponent<TriggerController>(); }, "进入碰撞", "离开碰撞", true},
        {"building", [](auto& o) { o.template AddComponent<BuildColliderCtrl>().m_nBuildID = 3; }, "进入碰撞",
         "离开碰撞", true},
        {"fly point", [](auto& o) { o.template AddComponent<FlyColliderCtrl>().m_FlyMapID = 2; }, "进入碰撞",
         "离开碰撞", true},
        {"fish", [](auto& o) { o.template AddComponent<FishColliderCtrl>().m_nFishID = 4; }, "进入碰撞", "离开碰撞",
         true},
        {"plant", [](auto& o) { o.template AddComponent<GrowColliderCtrl>(); }, "进入碰撞", "离开碰撞", true},
        {"quest area", [](auto& o) { o.template AddComponent<AreaColliderCtrl>(); }, "进入任务碰撞", "离开任务碰撞",
         false},
        {"cave", [](auto& o) { o.template AddComponent<ManWangColliderCtrl>(); }, "进入蛮王洞碰撞", "离开蛮王洞碰撞",
         false},
    };
    RegisterGameWindows();
    UiDriver().StartUI();
    // Called to bring the quest manager into being: the quest area and the cave log nothing before
    // it exists, and their rows would see no lines.
    GameQuestMgr::GetInstance();
    auto wolf = platform::GameObject::Create("wolf");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto trigger = TriggerAt("spot", {10.0f, 0.0f, 10.0f});
        c.add(*trigger);
        Frame(0.1f);  // the trigger starts

        CapturedLog log;
        // The wolf goes in and out before the role moves, which is why its two lines, where
        // expected, come first.
        platform::TriggerContacts::Update(*wolf, {10.0f, 0.0f, 10.0f});
        platform::TriggerContacts::Update(*wolf, {20.0f, 0.0f, 10.0f});
        // The role passes the spot at x 10 from 4 over 9 and 11 to 15. One entry and one exit are
        // expected, so the step from 9 to 11, within the box, must add no line.
        for (const platform::Vector3 at : {platform::Vector3{4.0f, 0.0f, 10.0f}, platform::Vector3{9.0f, 0.0f, 10.5f},
                                           platform::Vector3{11.0f, 0.0f, 9.0f}, platform::Vector3{15.0f, 0.0f, 10.0f}})
            platform::TriggerContacts::Update(*model, at);
        std::vector<std::string> lines;
        if (c.bLogsOthers) lines = {std::string("wolf") + c.enter + "spot", std::string("wolf") + c.leave + "spot"};
        lines.push_back(model->name + c.enter + "spot");
        lines.push_back(model->name + c.leave + "spot");
        // Only lines that end in the trigger's name are compared; whatever else a kind logs on
        // contact does not matter here.
        std::vector<std::string> seen;
        for (const std::string& line : log.Texts())
            if (line.ends_with("spot")) seen.push_back(line);
        EXPECT_EQ(seen, lines);
        platform::SceneObjects::Remove(trigger.get());
    }
}

// Contacts are given by direct calls, so neither positions nor boxes play a part. The same calls
// are made before and after the quest manager exists, and the one log at the end covers both
// halves.
TEST_F(TriggerEntriesTest, QuestAreasLogOnlyOnceTheQuestCountersExistAndLeavingClosesTheOpenDialogue) {
    RegisterGameWindows();
    platform::SceneObjects::Add(UILayouts::Build("NpcChatDialog"));
    MakeWindowTable();
    NpcChatDialogLogic& dialog = TableWindow<NpcChatDialogLogic>();
    // Puts the dialogue into its open state directly, without playing a talk.
    const auto open = [&dialog] {
        dialog.bInit = true;
        dialog.SetVisible(true);
    };
    auto area = Root("area");
    area->AddComponent<AreaColliderCtrl>();
    auto cave = Root("cave");
    cave->AddComponent<ManWangColliderCtrl>();
    auto wolf = platform::GameObject::Create("wolf");
    // Tagged like the player, so the quest area has to tell the role from it by something other
    // than the tag.
    wolf->tag = "Player";
    Frame(0.1f);
    open();

    CapturedLog log;
    // Before the quest counters exist nothing counts, not even the role.
    platform::BehaviourLoop::TriggerEnter(*area, *model);
    platform::BehaviourLoop::TriggerExit(*area, *model);
    platform::BehaviourLoop::TriggerEnter(*cave, *model);
    EXPECT_TRUE(log.Texts().empty());
    EXPECT_TRUE(dialog.IsShow());

    // From here on the role's contacts count; the dialogue opened above is still showing and must
    // outlast the wolf's visit.
    GameQuestMgr::GetInstance();
    platform::BehaviourLoop::TriggerEnter(*area, *wolf);
    platform::BehaviourLoop::TriggerExit(*area, *wolf);
    EXPECT_TRUE(dialog.IsShow());
    platform::BehaviourLoop::TriggerEnter(*area, *model);
    platform::BehaviourLoop::TriggerExit(*area, *model);
    EXPECT_FALSE(dialog.IsShow());
    // A dialogue that is not open is left alone.
    platform::BehaviourLoop::TriggerExit(*area, *model);
    // This exit had no entry before it and nothing to close, yet it still logs, which accounts for
    // the second exit line of the area in the list below.
    EXPECT_FALSE(dialog.IsShow());
    platform::BehaviourLoop::TriggerEnter(*cave, *model);
    platform::BehaviourLoop::TriggerExit(*cave, *wolf);
    platform::BehaviourLoop::TriggerExit(*cave, *model);
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{model->name + "进入任务碰撞area", model->name + "离开任务碰撞area",
                                        model->name + "离开任务碰撞area", model->name + "进入蛮王洞碰撞cave",
                                        model->name + "离开蛮王洞碰撞cave"}));
}

// The role walks out of a quest area while the NPC dialogue shows a line:
// the dialogue closes, its talk ended.
TEST_F(TriggerEntriesTest, WalkingOutOfAQuestAreaClosesTheDialogueEvenMidLine) {
    RegisterGameWindows();
    platform::SceneObjects::Add(UILayouts::Build("NpcChatDialog"));
    MakeWindowTable();
    // Must come before the walk, or the exit would neither log nor close the dialogue.
    GameQuestMgr::GetInstance();
    auto area = Root("area");
    area->transform().position = {10.0f, 0.0f, 10.0f};
    auto& box = area->AddComponent<platform::BoxColliderComponent>();
    box.isTrigger = true;
    // Around the area at 10 this box reaches from 8 to 12 in x and z: the stops at x 10 and 11 are
    // inside, the one at 13 is outside.
    box.size = {4.0f, 4.0f, 4.0f};
    area->AddComponent<AreaColliderCtrl>();
    Frame(0.1f);  // the area joins the physics scene as it starts

    CapturedLog log;
    NpcChatDialogLogic& dialog = TableWindow<NpcChatDialogLogic>();
    // The role's frames report its model's position as it walks.
    platform::TriggerContacts::Update(*model, {10.0f, 0.0f, 10.0f});
    // Opened only after the role has entered, so the closing seen below can come from nothing but
    // the exit.
    dialog.bInit = true;  // a line on show
    dialog.SetVisible(true);
    // Asserted because the later check for a closed dialogue would pass for no reason if it had
    // never opened.
    ASSERT_TRUE(dialog.IsShow());
    platform::TriggerContacts::Update(*model, {11.0f, 0.0f, 10.5f});
    EXPECT_TRUE(dialog.IsShow()) << "still inside";
    platform::TriggerContacts::Update(*model, {13.0f, 0.0f, 10.0f});
    EXPECT_FALSE(dialog.IsShow());
    EXPECT_FALSE(dialog.bInit) << "the talk is over, not just hidden";
    EXPECT_EQ(log.Texts(),
              (std::vector<std::string>{model->name + "进入任务碰撞area", model->name + "离开任务碰撞area"}));
}

// Toys that keep the base trigger handling hand their object to the map-point
// collider handling: a "Player" entry only on the explore maps, a "Player"
// exit in any state. An unknown point name is reported as an error; leaving
// a navigation point lets the role be carried by the next one.
TEST_F(TriggerEntriesTest, ToysWithTheBaseTriggerHandlingPassTheirObjectToTheMapPointColliders) {
    // "Stone" is no known point name, so this error is the visible sign that the object was handed
    // on. Rows with an empty list show the state or the tag stopping it earlier.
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
    // A breakable object's entry is none of the map points': it says nothing.
    auto jar = Root("Jar");
    jar->AddComponent<TyBroken>();
    Frame(0.1f);
    EXPECT_EQ(jar->tag, "BrokenMonster");
    // An explore state and the "Player" tag are what made the stone report its error, so silence
    // here is due to the jar's own entry handling.
    GameMain::GetInstance().SwitchGameState(eGameState::eProbe);
    other->tag = "Player";
    {
        CapturedLog log;
        platform::BehaviourLoop::TriggerEnter(*jar, *other);
        EXPECT_TRUE(log.Texts(platform::LogLevel::Error).empty());
    }

    // The main city is a state in which an entry was ignored above; the exits below must work
    // there all the same.
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    other->tag = "Player";
    struct Exit {
        const char* what;
        std::function<void(platform::GameObject&)> add;
        // What IsFristMoveing must return after the exit.
        bool bCarriedNext;
    };
    const Exit exits[] = {
        {"missile", [](platform::GameObject& o) { o.AddComponent<TyBomb_Missile>(); }, true},
        {"trap, which only replaces the entry", [](platform::GameObject& o) { o.AddComponent<TyTrap>(); }, true},
        {"route", [](platform::GameObject& o) { o.AddComponent<TySlidingRoute>(); }, true},
        {"spikes, which replace the exit", [](platform::GameObject& o) { o.AddComponent<TySpiked>(); }, false},
        {"breakable, whose exit is the base's", [](platform::GameObject& o) { o.AddComponent<TyBroken>(); }, true},
    };
    for (const Exit& e : exits) {
        SCOPED_TRACE(e.what);
        // Cleared for each row, so a true value afterwards can only have been set by this exit.
        role->SetIsFristMoveing(false);
        auto nav = Root("NavPoint_3");
        e.add(*nav);
        Frame(0.1f);
        platform::BehaviourLoop::TriggerExit(*nav, *other);
        EXPECT_EQ(role->IsFristMoveing(), e.bCarriedNext);
        // Each row makes an object of the same name, so the old one goes first.
        platform::SceneObjects::Remove(nav.get());
    }
}

}  // namespace
}  // namespace tolvane::test
