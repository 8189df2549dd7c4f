#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "creatures/CBiology.h"
#include "platform/SceneComponents.h"
#include "platform/Time.h"
#include "scene/AStar.h"
#include "scene/TerrainBlocks.h"
#include "testsupport/game/CreatureTestKit.h"
#include "testsupport/game/StateTestKit.h"

namespace tolvane::test {

// A state creature that also records what walking, dodging, picking and
// being struck ask of it, with a navigation agent of its own when asked.
class ActingCreature : public StateCreature {
public:
    using StateCreature::StateCreature;

    bool SyncAction(AnimationAction& action, bool bComb) override {
        actions.push_back(action);
        return StateCreature::SyncAction(action, bComb);
    }
    float CalcTimePerTile() override { return timePerTile; }
    platform::NavMeshAgent* GetNav() override { return withAgent ? &agent : nullptr; }
    void SendMove() override { ++sendMoves; }
    void MoveUpRide() override { ++rides; }
    void SendStop(const PathNode* endGrid) override { stops.push_back(endGrid ? *endGrid : PathNode{-1, -1, {}}); }
    int32_t GetDanceId() override { return danceId; }
    int32_t GetHp() override { return hp; }
    void SyncHoldFlag(bool bHoldWeapon) override { m_bHoldWeapon = bHoldWeapon; }
    bool SyncRideAction(AnimationAction& /*ani*/) override { return rideSynced; }
    bool HasAnimation(const std::string& strName) const override { return clips.count(strName) != 0; }
    bool AttachAnimation(const std::string& strName) override {
        attached.push_back(strName);
        return true;
    }
    void SendDialog() override { ++dialogs; }
    int32_t GetCurStatusAnim() override { return statusAnim; }
    void SetActive(bool bActive) override {
        m_bActive = bActive;
        shown.push_back(bActive);
    }
    bool CheckMove(StateID /*eFromId*/, float /*fDTime*/) override { return stopWalk; }
    void MoveToPos(float fx, float fz, eControlMode mode, int32_t dir, std::function<void()> fun,
                   bool bCheckValidRadius) override {
        walks.push_back({fx, fz});
        walkModes.push_back(mode);
        CBiology::MoveToPos(fx, fz, mode, dir, std::move(fun), bCheckValidRadius);
    }
    platform::Vector2 Ground() const {
        const platform::Vector3 v = GetPos();
        return {v.x, v.z};
    }
    // The last action played with that whole-body clip; null when none.
    const AnimationAction* Action(const std::string& clip) const {
        for (auto it = actions.rbegin(); it != actions.rend(); ++it)
            if (it->m_strFull == clip) return &*it;
        return nullptr;
    }

    float timePerTile = 0.2f;
    bool withAgent = false;
    platform::NavMeshAgent agent;
    int sendMoves = 0;
    int rides = 0;
    std::vector<PathNode> stops;
    int32_t danceId = -1;
    int32_t hp = 100;
    bool rideSynced = true;
    std::set<std::string> clips;
    std::vector<std::string> attached;
    int dialogs = 0;
    int32_t statusAnim = 0;
    std::vector<bool> shown;
    bool stopWalk = false;
    std::vector<platform::Vector2> walks;
    std::vector<eControlMode> walkModes;
    std::vector<AnimationAction> actions;
};

// Acting creatures over a loaded flat scene of 20 × 20 units; the test walls
// off the cells it wants.
class ActingStatesTest : public CreatureTest {
protected:
    void SetUp() override {
        CreatureTest::SetUp();
        Walls({});
    }

    // Rebuilds the grid with exactly these cells walled.
    static void Walls(std::initializer_list<std::pair<int, int>> cells) {
        TerrainBlockData block(nullptr, 20, 20);
        for (const auto& [x, y] : cells) block.SetTerrainBlock(x, y, 1);
        AStar::Init(block);
    }
    static std::shared_ptr<ActingCreature> Actor(tEntity_Class eClass = tEntity_Class_Monster, bool bNative = true,
                                                 uint64_t uId = 7) {
        auto creature = std::make_shared<ActingCreature>(uId, eClass, eClass);
        creature->native = bNative;
        return creature;
    }
    static void NextFrame(float fDelta = 0.1f) { platform::Time::GetInstance().BeginFrame(fDelta); }
    static float Now() { return platform::Time::GetInstance().time; }
    static float Delta() { return platform::Time::GetInstance().deltaTime; }
    // One frame with one processing step.
    static void Step(CBiology& creature, float fDelta = 0.1f) {
        NextFrame(fDelta);
        creature.ProcessState(Now(), std::min(fDelta, 0.1f));
    }
    // Pushes a command and processes it in a fresh frame.
    static void Command(CBiology& creature, StateID eState) {
        NextFrame();
        creature.PushCommand(eState);
        creature.ProcessState(Now(), 0.1f);
    }
    // A creature already in a state of that kind.
    static std::shared_ptr<ActingCreature> In(StateID eState, tEntity_Class eClass = tEntity_Class_Monster,
                                              bool bNative = true) {
        auto creature = Actor(eClass, bNative);
        creature->SetCurState(eState);
        return creature;
    }
};

}  // namespace tolvane::test
