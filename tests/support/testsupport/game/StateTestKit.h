/*
 * Runs creature states on a scripted creature against the engine clock, which moves only when a
 * test begins a frame. The creature answers the states' questions from public fields the test sets
 * beforehand, and logs their requests in lists and counters the test reads afterwards. A test
 * usually makes a creature, puts it in a state and steps it. The clock belongs to the process, so
 * all creatures of one test share it, and the process state is reset around each test.
 */
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "creatures/ObjectState.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "testsupport/game/CreatureTestKit.h"

namespace tolvane::test {

// A creature whose animations, kind and life the test scripts, recording
// what the states ask of it.
class StateCreature : public TestCreature {
public:
    using TestCreature::TestCreature;

    bool IsNative() const override { return native; }
    int32_t GetLevel() override { return level; }
    // The request is recorded even when canPlay is false, so played lists what was asked for, not
    // what was accepted.
    bool SyncAction(AnimationAction& action, bool /*bComb*/) override {
        played.push_back(action.m_strFull);
        return canPlay;
    }
    bool IsPlaying(const std::string& clip) const override { return playing.count(clip) != 0; }
    float GetAnimationClipLength(const std::string& clip) const override {
        const auto found = lengths.find(clip);
        return found == lengths.end() ? 0.0f : found->second;
    }
    void ShowFootShadow(bool bShow) override { shadows.push_back(bShow); }
    void OnDead() override { ++deaths; }
    void OnLive() override { ++lives; }
    // Unlike the other recorders this one also runs the base class's handling and returns its
    // answer.
    bool ShowDance(bool bStart) override {
        dances.push_back(bStart);
        return CBiology::ShowDance(bStart);
    }
    int Played(const std::string& clip) const {
        int n = 0;
        for (const auto& name : played) n += name == clip ? 1 : 0;
        return n;
    }
    // Null when there is no current state or it is of another type.
    template <class S>
    S* StateAs() const {
        return dynamic_cast<S*>(m_curState.get());
    }

    bool native = true;
    int32_t level = 1;
    bool canPlay = true;
    std::set<std::string> playing;
    std::map<std::string, float> lengths;
    std::vector<std::string> played;
    std::vector<bool> shadows;
    std::vector<bool> dances;
    int deaths = 0;
    int lives = 0;
};

// Drives creatures frame by frame on the engine clock.
class StateMachineTest : public ::testing::Test {
protected:
    static constexpr float kFrame = 0.1f;

    void SetUp() override { platform::ResetProcessState(); }
    void TearDown() override { platform::ResetProcessState(); }

    static std::shared_ptr<StateCreature> Make(tEntity_Class eClass = tEntity_Class_Monster, bool bNative = true) {
        auto creature = std::make_shared<StateCreature>(7, eClass, eClass);
        creature->native = bNative;
        return creature;
    }
    static void NextFrame() { platform::Time::GetInstance().BeginFrame(kFrame); }
    static float Now() { return platform::Time::GetInstance().time; }
    // One frame with one processing step.
    static void Step(StateCreature& creature) {
        NextFrame();
        creature.ProcessState(Now(), kFrame);
    }
    // A creature already in a state of that kind, in a fresh frame.
    static std::shared_ptr<StateCreature> In(StateID eState, tEntity_Class eClass = tEntity_Class_Monster,
                                             bool bNative = true) {
        auto creature = Make(eClass, bNative);
        // The state is entered before the new frame begins, so a following Step processes it two
        // frames after entry.
        creature->SetCurState(eState);
        NextFrame();
        return creature;
    }
};

}  // namespace tolvane::test
