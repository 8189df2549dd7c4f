// The field map's scene props as the played road (login, the field map, the
// fight, back) meets them: the fog camera that draws into the fog of war's
// texture, the bomb on the road that the walking role sets off, the
// drawbridge its step sends down, and the pond's raft that runs its route with its flag above it; then the fight's
// attacker panel. The scene and the windows carry them; the start-up and the
// frame make them run.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ClientRun.h"
#include "LoginRun.h"
#include "LoopbackWorldScript.h"
#include "battle/MainBattleAnimCtrl.h"
#include "core/GameState.h"
#include "environment/FogOfWar3D.h"
#include "environment/SmallBehaviours.h"
#include "environment/Toys.h"
#include "frame/GameData.h"
#include "frame/GameMain.h"
#include "platform/Camera.h"
#include "platform/SceneComponents.h"
#include "platform/SceneObjects.h"
#include "scene/SceneManager.h"
#include "testsupport/LoopbackGameServer.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"
#include "testsupport/game/LoopbackRunOptions.h"
#include "ui/HeroAnim.h"

namespace tolvane::test {
namespace {

// The scene's object of that name, looked for again once the one found has
// gone (the field map's objects go with the map and come back with it). The
// generated maps' generator, whose fog objects bear the same names, is
// passed over.
class Found {
public:
    explicit Found(std::string name) : m_name(std::move(name)) {}
    std::shared_ptr<platform::GameObject> Get() {
        if (auto held = m_found.lock()) return held;
        std::shared_ptr<platform::GameObject> found;
        for (const auto& root : platform::SceneObjects::Roots())
            if (root->name != SceneManager::kCaveGeneratorObject)
                root->ForEachInHierarchy([&found, this](platform::GameObject& obj) {
                    if (!found && obj.name == m_name) found = obj.shared_from_this();
                });
        m_found = found;
        return found;
    }

private:
    std::string m_name;
    std::weak_ptr<platform::GameObject> m_found;
};

// What the field map showed, sampled after every frame.
struct FieldWatch {
    bool bFogCameraBound = false;  // the fog of war draws through the scene's fog camera
    bool bFogClearedOnce = false;  // ... which cleared its texture once and then kept it
    bool bBombArmed = false;       // the road's bomb stood on the road
    bool bBombGone = false;        // ... and was gone, set off by the role walking by
    std::optional<platform::Vector3> vRaftStart;
    bool bRaftAtFirstLeg = false;  // the raft reached its first leg's marker
    bool bRaftBackHome = false;    // ... and came back to where it stood
    float fFlagStray = 0.0f;       // how far the flag strayed from above the raft
    int32_t nFlagFrames = 0;
    bool bSkillEventTaker = false;  // the fight's attacker panel takes its clip's skill event
    bool bBridgeUp = false;         // the road's drawbridge stood level with its wall up
    bool bBridgeDown = false;       // ... and sank to its target, taking the wall down

    Found fogCamera{"FogOfWarCamera"}, bomb{"road_bomb"}, raft{"pond_raft"}, leg{"pond_raft_leg0"},
        flag{"pond_raft_flag"}, panel{"BattleMonsterInfo"}, bridge{"road_bridge"}, bridgeTarget{"road_bridge_target"},
        bridgeWall{"road_bridge_wall"};

    void Frame() {
        const eGameState state = GameMain::GetInstance().GetGameState();
        if (state == eGameState::eFight) Battle();
        if (state != eGameState::eProbe) return;
        Fog();
        Bomb();
        Raft();
        Bridge();
    }

    void Bridge() {
        const auto deck = bridge.Get();
        const auto target = bridgeTarget.Get();
        const auto wall = bridgeWall.Get();
        const platform::BoxColliderComponent* box =
            wall ? wall->GetComponent<platform::BoxColliderComponent>() : nullptr;
        if (!deck || !target || !box || !deck->GetComponent<TyMovePlatforms>()) return;
        const bool bAtTarget =
            platform::Vector3::Distance(deck->transform().position, target->transform().position) < 1e-3f;
        if (!bAtTarget && box->enabled) bBridgeUp = true;
        if (bBridgeUp && bAtTarget && !box->enabled) bBridgeDown = true;
    }

    void Battle() {
        const auto attacker = panel.Get();
        if (attacker && attacker->GetComponent<MainBattleAnimCtrl>() && attacker->GetComponent<HeroAnim>())
            bSkillEventTaker = true;
    }

    void Fog() {
        const FogOfWar3D* fog = GameData::GetInstance().GetFogOfWar();
        const auto camera = fogCamera.Get();
        const platform::SceneCamera* view = camera ? camera->GetComponent<platform::SceneCamera>() : nullptr;
        if (!fog || !view || fog->m_FogOfWarCamera.lock() != camera) return;
        if (view->targetTexture && view->targetTexture == fog->m_warFogRTT) bFogCameraBound = true;
        if (bFogCameraBound && camera->GetComponent<AutoClearRT>() &&
            view->clearFlags == platform::CameraClearFlags::Depth)
            bFogClearedOnce = true;
    }

    void Bomb() {
        const auto object = bomb.Get();
        const TyBomb_Bomb* toy = object ? object->GetComponent<TyBomb_Bomb>() : nullptr;
        if (!toy) return;
        if (object->activeSelf() && !toy->bIsTrigger) bBombArmed = true;
        if (bBombArmed && !object->activeSelf()) bBombGone = true;
    }

    void Raft() {
        const auto boat = raft.Get();
        const auto marker = leg.Get();
        const auto above = flag.Get();
        if (!boat || !marker || !above || !boat->GetComponent<TySlidingRoute>()) return;
        const platform::Vector3 at = boat->transform().position;
        if (!vRaftStart) vRaftStart = at;
        if (platform::Vector3::Distance(at, marker->transform().position) < 1e-3f) bRaftAtFirstLeg = true;
        if (bRaftAtFirstLeg && platform::Vector3::Distance(at, *vRaftStart) < 1e-3f) bRaftBackHome = true;
        if (above->GetComponent<FollowObject>() && ++nFlagFrames > 1)
            fFlagStray = std::max(fFlagStray, platform::Vector3::Distance(above->transform().position,
                                                                          at + platform::Vector3{0.0f, 2.0f, 0.0f}));
    }
};

TEST(PlayedFieldMapPropsTest, TheFogCameraTheRoadsBombAndThePondsRaftRunAsTheRoleWalksToTheBandit) {
    FieldWatch watch;
    LoopbackWorldScript script;
    LoopbackGameServer server;
    server.SetResponder(script.Responder());
    TempFolder data{"tolvane-field-props"};
    auto sink = std::make_shared<RecordingLogSink>();
    std::vector<std::string> stages;
    app::ClientOptions opt =
        LoopbackRunOptions(TOLVANE_SAMPLE_PACKAGE_DIR, data.Path().string(), server.Port(), 3000, sink);
    opt.betweenFrames = [&server] { server.CatchUp(); };
    opt.playFight = true;
    opt.stageOut = [&stages](const std::string& stage) { stages.push_back(stage); };
    opt.afterFrame = [&watch] {
        watch.Frame();
        return false;
    };
    EXPECT_EQ(app::RunClient(opt), app::kExitDone) << sink->Text();
    EXPECT_EQ(sink->PlayedMissingWidgets(), "") << "widgets the client's layouts lack";
    ASSERT_FALSE(stages.empty());
    EXPECT_EQ(stages.back(), "back in the world") << sink->Text();

    EXPECT_TRUE(watch.bFogCameraBound) << "the fog of war draws into its texture through the scene's fog camera";
    EXPECT_TRUE(watch.bFogClearedOnce) << "the fog camera cleared once, then keeps what it drew";

    EXPECT_TRUE(watch.bBombArmed);
    EXPECT_TRUE(watch.bBombGone) << "the bomb went off";

    EXPECT_TRUE(watch.bBridgeUp);
    EXPECT_TRUE(watch.bBridgeDown) << "the role's step sent the drawbridge down and its wall opened";

    ASSERT_TRUE(watch.vRaftStart.has_value()) << "the pond's raft stands on the field map";
    EXPECT_TRUE(watch.bRaftAtFirstLeg);
    EXPECT_TRUE(watch.bRaftBackHome) << "after its last leg the raft comes back";
    EXPECT_GT(watch.nFlagFrames, 1);
    EXPECT_LT(watch.fFlagStray, 1e-3f) << "the flag keeps above the raft";

    EXPECT_TRUE(watch.bSkillEventTaker) << "the fight's attacker panel carries its clip's event takers";
}

}  // namespace
}  // namespace tolvane::test
