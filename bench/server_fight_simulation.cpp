#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "../tests/battle/SimFighters.h"
#include "../tests/support/testsupport/TableText.h"
#include "battle/FightVerifyDigest.h"
#include "battle/ServerFightMgrEx.h"
#include "core/CsvManager.h"
#include "platform/ProcessState.h"
#include "tables/AllTableDefines.h"
#include "tables/CSkillTable.h"

// Whole local runs of server-seeded fights, as the client computes one when
// the server's random values arrive: the small fixed fight of two against
// two, and five against five over a full list of 100 values. Items are
// fights; the goal is at least 20,000 fights per second on one core. Each
// benchmark also shows the heap allocations one fight makes ("allocs") and
// the digest of the fight it ran, which must not change when the code gets
// faster.

namespace {

// Every allocation through the plain operator new in this program is
// counted; the plain forms of new and delete are all replaced together, so
// that each block goes back the way it came (the aligned forms are left as
// they are, and pair among themselves).
std::atomic<uint64_t> g_nAllocs{0};

void* CountedNew(std::size_t n) noexcept {
    g_nAllocs.fetch_add(1, std::memory_order_relaxed);
    return std::malloc(n == 0 ? 1 : n);
}

void* CountedNewOrThrow(std::size_t n) {
    if (void* p = CountedNew(n)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return CountedNewOrThrow(n); }
void* operator new[](std::size_t n) { return CountedNewOrThrow(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return CountedNew(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return CountedNew(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace tolvane;

constexpr int64_t kSkill = 101;

void Prepare() {
    platform::ResetProcessState();
    AllTableDefines::RegisteAllTables();
    test::TableText text(CSkillTable::eSki_Count);
    text.Row({{CSkillTable::eSki_ID, std::to_string(kSkill)}, {CSkillTable::eSki_Speed, "1"}});
    auto* table = dynamic_cast<CSkillTable*>(CsvManager::GetInstance().GetOrCreateGetCsv(CSkillTable::kTableId));
    if (table) text.LoadInto(*table);
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    mgr.m_nFightServerVer = 2;
    mgr.m_lstModsOverride = test::PlainMods();
    test::InstallFightHost();
}

void Add(const ServerFightMgrEx::CharPtr& c) { ServerFightMgrEx::Instance().AddSimFighter(c, c->nPosition < 10); }

void RunFights(benchmark::State& state, const std::vector<int32_t>& values) {
    ServerFightMgrEx& mgr = ServerFightMgrEx::Instance();
    mgr.SortList();
    const uint64_t allocs = g_nAllocs.load(std::memory_order_relaxed);
    for (auto _ : state) {
        mgr.InitFightRandMod(&values);
        benchmark::DoNotOptimize(mgr.m_nSumFightRound);
    }
    const uint64_t spent = g_nAllocs.load(std::memory_order_relaxed) - allocs;
    state.SetItemsProcessed(state.iterations());
    state.counters["rounds"] = mgr.m_nSumFightRound;
    state.counters["allocs"] = static_cast<double>(spent) / static_cast<double>(state.iterations());
    char digest[32];
    std::snprintf(digest, sizeof digest, "digest %016llx",
                  static_cast<unsigned long long>(FightDigest::Of(*mgr.m_pFightData, mgr.m_nSumFightRound).Hash()));
    state.SetLabel(digest);
    platform::ResetProcessState();
}

void BM_GoldenFight(benchmark::State& state) {
    Prepare();
    Add(test::SimFighter(1, 150, {{eFightingLV2_Attack, 100}}, 1000));
    Add(test::SimFighter(2, 150, {{eFightingLV2_Attack, 60}}, 1500));
    Add(test::SimFighter(11, 100, {{eFightingLV2_Attack, 50}, {eFightingLV2_Def, 100}}, 1200));
    Add(test::SimFighter(12, 80, {{eFightingLV2_Attack, 50}, {eFightingLV2_Def, 100}}, 2000));
    RunFights(state,
              {5, 5, 50, 50, 5, 0, 50, 50, 96, 5, 10, 50, 50, 5, 5, 50, 50, 5, 5, 50, 50, 5, 5, 50, 50, 5, 5, 50, 50});
}
BENCHMARK(BM_GoldenFight);

void BM_FiveAgainstFive(benchmark::State& state) {
    Prepare();
    for (int32_t i = 0; i < 5; ++i) {
        Add(test::SimFighter(i + 1, 2000,
                             {{eFightingLV2_Attack, 120 + 10 * i},
                              {eFightingLV2_Def, 60},
                              {eFightingLV2_Hit, 10},
                              {eFightingLV2_Crit, 15},
                              {eFightingLV2_StrickBack, 10},
                              {eFightingLV2_DoubleHit, 10}},
                             900 + 100 * i));
        Add(test::SimFighter(i + 11, 2200,
                             {{eFightingLV2_Attack, 110 + 10 * i},
                              {eFightingLV2_Def, 70},
                              {eFightingLV2_Dodge, 10},
                              {eFightingLV2_DamCut, 20},
                              {eFightingLV2_StrickBack, 10}},
                             1000 + 100 * i));
    }
    std::vector<int32_t> values;
    uint32_t x = 12345;
    for (int32_t i = 0; i < 100; ++i) {
        x = x * 1103515245u + 12345u;
        values.push_back(static_cast<int32_t>((x >> 8) % 10000));
    }
    RunFights(state, values);
}
BENCHMARK(BM_FiveAgainstFive);

}  // namespace
