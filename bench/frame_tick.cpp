#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "core/SingletonManager.h"
#include "frame/GameFrame.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "resources/ResourceManagerFactory.h"

namespace {

using namespace tolvane;

// A manager with a little work per tick, as the registered managers have.
class TickingManager : public Singleton {
public:
    TickingManager() : Singleton(true) {}
    void SingletonBeforeUpdate(float fTime, float fDTime) override { m_sum += fTime - fDTime; }
    void SingletonUpdate(float fTime, float fDTime) override { m_sum += fTime + fDTime; }
    void SingletonAfterUpdate(float fTime, float fDTime) override { m_sum += fTime * fDTime; }
    float m_sum = 0.0f;
};

// One frame of the frame driver over the registry the client fills at start
// (17 update singletons) and the resource managers' tick.
void BM_FrameTick(benchmark::State& state) {
    platform::ResetProcessState();
    std::vector<std::unique_ptr<TickingManager>> managers;
    for (int64_t i = 0; i < state.range(0); ++i) {
        managers.push_back(std::make_unique<TickingManager>());
        SingletonManager::GetInstance().AddSingleton("manager" + std::to_string(i), managers.back().get());
    }
    ResourceManagerFactory::InstallFrameTicks();
    GameMain::GetInstance().SwitchGameState(eGameState::eGame);
    GameFrame& frame = GameFrame::GetInstance();
    float now = 0.0f;
    for (auto _ : state) {
        now += 1.0f / 30.0f;
        frame.Update(1.0f / 30.0f, now);
    }
    benchmark::DoNotOptimize(managers.front()->m_sum);
    state.SetItemsProcessed(state.iterations());
    platform::ResetProcessState();
}
BENCHMARK(BM_FrameTick)->Arg(17)->Arg(64);

}  // namespace
