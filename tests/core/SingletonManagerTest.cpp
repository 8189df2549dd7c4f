/*
 * Drives a process-wide registry of managers through three tick phases and compares the exact
 * order of the calls. Recorders stand in for the managers, and hooks stand in for the resource and
 * entity ticks. Both append to one shared list, so a single comparison covers registered and
 * static ticks together. The fixture resets the process state around each of its tests, because
 * the registry outlives them.
 */
#include "core/SingletonManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/CoreHooks.h"
#include "core/SingletonName.h"
#include "testsupport/ProcessReset.h"

namespace tolvane {
namespace {

std::vector<std::string> g_calls;

// A manager that records which of its ticks ran, when it does work there.
class Recorder : public Singleton {
public:
    // The name given here is the label in the call list and need not match the key used for
    // registration. The letters in work choose the phases that leave an entry; a tick without its
    // letter still runs but records nothing.
    Recorder(std::string name, bool autoUpdate, std::string work)
        : Singleton(autoUpdate), m_name(std::move(name)), m_work(std::move(work)) {}
    void SingletonBeforeUpdate(float, float) override { Record('b', "before"); }
    void SingletonUpdate(float, float) override { Record('u', "update"); }
    void SingletonAfterUpdate(float, float) override { Record('a', "after"); }
    bool throwInBefore = false;

private:
    void Record(char phase, const char* label) {
        // Thrown before m_work is looked at, so a recorder can fail even in a phase it would not
        // record.
        if (phase == 'b' && throwInBefore) throw std::runtime_error("tick failed");
        if (m_work.find(phase) != std::string::npos) g_calls.push_back(std::string(label) + ":" + m_name);
    }
    std::string m_name;
    std::string m_work;
};

class SingletonManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ResetProcessState();
        g_calls.clear();
        auto hooks = [](const char* who) {
            // The lambdas copy the pointer, not the text. That holds up after SetUp returns
            // because the callers pass string literals, which live as long as the program.
            return StaticTicks{
                [who](float, float) { g_calls.push_back(std::string("before:") + who); },
                [who](float, float) { g_calls.push_back(std::string("update:") + who); },
                [who](float, float) { g_calls.push_back(std::string("after:") + who); },
            };
        };
        CoreHooks::Get().ResourceManagerTicks = hooks("resources");
        CoreHooks::Get().EntityManagerTicks = hooks("entities");
    }
    void TearDown() override { test::ResetProcessState(); }

    // The frame's registrations, in their order, with the ticks that do work.
    void RegisterFrameManagers() {
        struct Row {
            std::string name;
            bool autoUpdate;
            const char* work;
        };
        // The order is part of the tests: the expected call lists follow it, and one test picks
        // GameMain by its index, 4.
        const std::vector<Row> rows = {
            {SingletonName::s_MouseMgr, false, "b"},
            {SingletonName::s_KeyMgr, false, "b"},
            {SingletonName::s_GamePointMgr, true, ""},
            {SingletonName::s_SceneMgr, true, "u"},
            {"GameMain", true, "bua"},
            {"DownLoadHelperManager", true, "b"},
            {SingletonName::s_CSVMgr, true, ""},
            {SingletonName::s_datablockMgr, false, ""},
            {SingletonName::s_SoundMgr, true, "a"},
            {SingletonName::s_ShaderMgr, false, ""},
            {SingletonName::s_EffectManager, true, "ua"},
            {SingletonName::s_LogicMgr, true, "u"},
            {SingletonName::s_GameRandEventMgr, true, ""},
            {SingletonName::s_SceneAnimationMgr, true, "u"},
            {SingletonName::s_MapPlotMgr, true, ""},
            {SingletonName::s_MsgMgr, true, "b"},
            {SingletonName::s_CutSceneMgr, true, ""},
        };
        for (const Row& r : rows) {
            // The vector owns the recorders while the registry is handed raw pointers. Each
            // recorder sits in its own allocation, so growth of the vector does not move it.
            managers.push_back(std::make_unique<Recorder>(r.name, r.autoUpdate, r.work));
            SingletonManager::GetInstance().AddSingleton(r.name, managers.back().get());
        }
    }

    void Frame() {
        auto& reg = SingletonManager::GetInstance();
        reg.SingletonsBeforeUpdate(1.0f, 0.1f);
        reg.SingletonsUpdate(1.0f, 0.1f);
        reg.SingletonAfterUpdate(1.0f, 0.1f);
    }

    std::vector<std::unique_ptr<Recorder>> managers;
};

TEST_F(SingletonManagerTest, OneFrameRunsTheTicksInRegistrationOrder) {
    RegisterFrameManagers();
    Frame();
    // MouseMgr and KeyMgr have work in the first phase but no auto update, so they are absent
    // here. In each phase the static ticks follow the registered managers, resources before
    // entities.
    const std::vector<std::string> expected = {
        "before:GameMain",  "before:DownLoadHelperManager",
        "before:MsgMgr",    "before:resources",
        "before:entities",  "update:SceneMgr",
        "update:GameMain",  "update:EffectMgr",
        "update:LogicMgr",  "update:SceneAnimationMgr",
        "update:resources", "update:entities",
        "after:GameMain",   "after:SoundMgr",
        "after:EffectMgr",  "after:resources",
        "after:entities",
    };
    EXPECT_EQ(g_calls, expected);
}

TEST_F(SingletonManagerTest, ATakenNameKeepsTheFirstManager) {
    Recorder first("first", true, "b");
    Recorder second("second", true, "b");
    Recorder other("other", true, "b");
    auto& reg = SingletonManager::GetInstance();
    reg.AddSingleton("A", &first);
    reg.AddSingleton("B", &other);
    // With B registered in between, the call list also shows that A keeps its first place instead
    // of moving to the end.
    reg.AddSingleton("A", &second);
    EXPECT_EQ(reg.GetSingleton("A"), &first);
    EXPECT_EQ(reg.GetSingleton("missing"), nullptr);
    reg.SingletonsBeforeUpdate(0, 0);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"before:first", "before:other", "before:resources", "before:entities"}));
}

TEST_F(SingletonManagerTest, RemovalKeepsTheOrderOfTheOthers) {
    RegisterFrameManagers();
    auto& reg = SingletonManager::GetInstance();
    const int before = reg.Count();
    reg.RemoveSingleton(SingletonName::s_PhotoManager);  // never registered
    EXPECT_EQ(reg.Count(), before);
    // Taken from the middle of the list, so GameMain before it and MsgMgr after it must stay in
    // order.
    reg.RemoveSingleton("DownLoadHelperManager");
    reg.SingletonsBeforeUpdate(0, 0);
    EXPECT_EQ(g_calls,
              (std::vector<std::string>{"before:GameMain", "before:MsgMgr", "before:resources", "before:entities"}));
}

TEST_F(SingletonManagerTest, AnEmptyRegistryStillRunsTheStaticTicks) {
    Frame();
    EXPECT_EQ(g_calls, (std::vector<std::string>{"before:resources", "before:entities", "update:resources",
                                                 "update:entities", "after:resources", "after:entities"}));
}

TEST_F(SingletonManagerTest, AnErrorInATickSkipsTheRestOfThePhase) {
    RegisterFrameManagers();
    // None of the four earlier registrations records anything in this phase, so an empty list
    // means that neither the later managers nor the static ticks ran. The failure unregisters
    // nobody: the count stays 17.
    managers[4]->throwInBefore = true;  // GameMain, the fifth registration
    EXPECT_THROW(SingletonManager::GetInstance().SingletonsBeforeUpdate(0, 0), std::runtime_error);
    EXPECT_TRUE(g_calls.empty());
    EXPECT_EQ(SingletonManager::GetInstance().Count(), 17);
}

TEST(Singleton, TheParameterlessFormRunsInitDataOnceAfterConstruction) {
    class Lazy : public Singleton, public StaticInstance<Lazy> {
    public:
        // The count survives only if this runs once the object is complete. A call from the base
        // constructor would not reach this override, and the initializer of inits would run after
        // it.
        void InitData() override { ++inits; }
        int inits = 0;
    };
    class Flagged : public Singleton, public StaticInstance<Flagged> {
    public:
        Flagged() : Singleton(true) {}
        void InitData() override { ++inits; }
        int inits = 0;
    };
    Lazy::ResetInstance();
    EXPECT_EQ(Lazy::GetInstance().inits, 1);
    EXPECT_FALSE(Lazy::GetInstance().IsAutoUpdate());
    EXPECT_EQ(Lazy::GetInstance().inits, 1);
    // Passing the flag to the base constructor, even as true, selects the form that does not call
    // InitData.
    EXPECT_EQ(Flagged::GetInstance().inits, 0);
    EXPECT_TRUE(Flagged::GetInstance().IsAutoUpdate());
    Lazy::ResetInstance();
    Flagged::ResetInstance();
}

}  // namespace
}  // namespace tolvane
