/*
 * Changes one piece of each kind of global state, calls test::ResetProcessState once and checks
 * that the defaults are back. State of a new kind needs a line in both halves.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/CGlobalVariables.h"
#include "core/CommonDefine.h"
#include "core/CoreHooks.h"
#include "core/GameSet.h"
#include "core/GlobleConfig.h"
#include "core/ListPool.h"
#include "core/SingletonManager.h"
#include "core/UnManagedHelper.h"
#include "platform/Random.h"
#include "testsupport/FakeClock.h"
#include "testsupport/ProcessReset.h"
#include "testsupport/ScriptedRandom.h"

namespace tolvane {
namespace {

// One call puts back every kind of process-wide state the engine core owns:
// singletons, hooks, static settings, pools, installed clocks and random
// sources.
TEST(ProcessReset, PutsEveryKindOfCoreStateBack) {
    SingletonManager::GetInstance();
    // Even an empty lambda counts as an installed hook.
    CoreHooks::Get().DisableMultiDownload = [] {};
    GlobleConfig::m_bLogResource = true;
    CommonDefine::m_bComCore = true;
    CGlobalVariables::g_bClickLogin = false;
    GameSet::Reseed();
    // Claiming and releasing a list leaves it in the pool, so the later size of 0 shows that the
    // pool was emptied.
    ListPool<int>::Release(ListPool<int>::Claim());
    auto clock = std::make_shared<test::FakeClock>();
    // Five seconds, which would read as 5000 ms if the fake clock were still installed.
    clock->Set(5.0);
    UnManagedHelper::SetSteadyClock(clock);
    auto script = std::make_shared<test::ScriptedRandom>();
    platform::SetRandomSource(script);

    test::ResetProcessState();

    EXPECT_FALSE(SingletonManager::HasInstance());
    EXPECT_FALSE(CoreHooks::Get().DisableMultiDownload);
    EXPECT_FALSE(GlobleConfig::m_bLogResource);
    EXPECT_FALSE(CommonDefine::m_bComCore);
    EXPECT_TRUE(CGlobalVariables::g_bClickLogin);
    EXPECT_EQ(GameSet::seed, 6);
    EXPECT_EQ(ListPool<int>::GetSize(), 0);
    EXPECT_NE(UnManagedHelper::SteadyTimeMs(), 5000) << "the device's steady clock again";
    // The test still owns the script, so its address can't be reused by the new source.
    EXPECT_NE(&platform::GetRandomSource(), script.get());
}

}  // namespace
}  // namespace tolvane
