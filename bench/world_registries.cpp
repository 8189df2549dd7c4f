#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "platform/ProcessState.h"
#include "world/GameEffectMgr.h"
#include "world/GameMonsterMgr.h"

namespace {

using namespace tolvane;

// The monster registry's update pass over a map's worth of monsters, one
// in ten marked and replaced each frame (as monsters die and respawn): the
// snapshot and the killed list are reused, so a pass allocates no lists.
void BM_MonsterPass(benchmark::State& state) {
    platform::ResetProcessState();
    GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    const auto count = static_cast<uint64_t>(state.range(0));
    for (uint64_t uId = 1; uId <= count; ++uId)
        monsters.Create(tEntity_Class_Monster, tEntity_Class_Monster, uId, false);
    uint64_t next = 1;
    float now = 0.0f;
    for (auto _ : state) {
        for (uint64_t i = 0; i < count / 10; ++i) {
            monsters.RemoveMonster(next);
            next = next % count + 1;
        }
        monsters.Update(now, 0.033f);
        for (uint64_t uId = 1; uId <= count; ++uId)
            monsters.Create(tEntity_Class_Monster, tEntity_Class_Monster, uId, false);
        now += 0.033f;
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    platform::ResetProcessState();
}
BENCHMARK(BM_MonsterPass)->Arg(50)->Arg(300);

// The effect manager's frame (update and after-update ticks) with nothing
// made or retired: the cost every frame pays for the bookkeeping.
void BM_EffectFrameIdle(benchmark::State& state) {
    platform::ResetProcessState();
    GameEffectMgr& effects = GameEffectMgr::GetInstance();
    for (auto _ : state) {
        effects.SingletonUpdate(0.0f, 0.033f);
        effects.SingletonAfterUpdate(0.0f, 0.033f);
    }
    platform::ResetProcessState();
}
BENCHMARK(BM_EffectFrameIdle);

}  // namespace
