// Whole frames of the world with many creatures in it: the client is played
// into the world against the loopback game server, the field map gets
// 50 / 500 / 5,000 / 20,000 of the sample's bandits around the role, each
// with its model from the sample package, and every frame of the client then
// runs with all of them alive. A creature's day is a cycle of three seconds,
// offset by its index so that the work spreads over the frames as it does in
// a crowd: it walks to a point near its post, casts its skill at its
// neighbour (the attack clip plays on and its timed events start the effect
// and the hit), takes a hit whose number the head-up layer shows, and every
// other cycle carries a status.
//
// The figure judged is the time of a whole frame (the game's update, the
// scene's behaviours, the clips, the routines) and "us_per_creature", which
// stays flat while the frame grows linearly with the crowd. The yardstick is
// the same world without the crowd: before the crowd is spawned the run
// times frames of the empty world ("empty_us"), and "us_over_empty" is what
// each creature adds to a frame over that. "vs_500" is that figure over the
// one of the last 500-creature run in this process (none before one ran):
// the flatness itself, 1 for a cost per creature that does not grow. The counters
// "models", "walking", "attacking" and "statuses" are taken on the last
// frame and show that the crowd really had bodies and was doing its work.
// Somewhere between 500 and 5,000 the crowd outgrows the last-level cache;
// 20,000 shows whether the cost per creature stays flat past that step.
// The timed frames follow a warm-up: once the models are loaded the crowd
// acts for two whole cycles of game time untimed, so that every creature has
// been through its whole day (the status comes every other cycle) and the
// pools, tables and components a crowd builds up the first time round are
// there at every size. Without it a large crowd's few timed frames would be
// its first cycle, and time that build-up rather than its frames.
// "allocations" is how often the client's thread asks the heap for a block
// in a timed frame (with what the crowd is told that frame), on average: a
// crowd in its steady state should need none.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "creatures/CMonster.h"
#include "fight/AttackResult.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "player/CMainRole.h"
#include "scene/SceneManager.h"
#include "support/LoopbackRoad.h"
#include "world/GameMonsterMgr.h"

namespace {

// Every allocation of the program goes through the counter of its thread;
// the client's frames all run on the thread that runs the benchmark.
thread_local uint64_t t_uAllocations = 0;

void* Allocate(std::size_t n) {
    ++t_uAllocations;
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t n, std::align_val_t a) {
    ++t_uAllocations;
    const auto align = static_cast<std::size_t>(a);
    if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept {
    ++t_uAllocations;
    return std::malloc(n ? n : 1);
}
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept {
    ++t_uAllocations;
    return std::malloc(n ? n : 1);
}
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace {

using namespace tolvane;

// The sample's monster row (山贼) and its first skill (劈山刀), whose reaction
// step plays "attack_1" with its "FXStart" and "HitPoint" events.
constexpr int32_t kBandit = 5001;
constexpr int64_t kBanditSkill = 1001;
// A status of the sample's status table (中毒).
constexpr int32_t kPoison = 101;
constexpr float kCycle = 3.0f;
constexpr float kAttackAt = 1.2f;
constexpr float kHitAt = 2.2f;
// Frames the models get to load before the timed frames; a crowd whose
// bodies are still missing after them is reported, not timed.
constexpr int kLoadFrames = 600;
// Game seconds the loaded crowd acts untimed before the timed frames: two
// cycles, so that each creature has had its status cycle and the other.
constexpr float kWarmUpSeconds = 2.0f * kCycle;
// The crowd's nearest row stands this far from the role (its encounter
// radius is a few metres) and each walk stays within 3 metres of a post.
constexpr float kClearOfTheRole = 16.0f;
// Frames of the empty world let pass after entering it, then timed.
constexpr int kEmptySettleFrames = 60;
constexpr int kEmptyFrames = 120;
// The cost per creature over the empty world of the last 500-creature run.
double g_fUsOverEmptyAt500 = 0.0;

// A small fixed-sequence generator: the same crowd walks the same paths in
// every run.
class Steps {
public:
    explicit Steps(uint32_t seed) : m_state(seed * 2654435761u + 1u) {}
    float Next(float fSpan) {
        m_state = m_state * 1664525u + 1013904223u;
        return (static_cast<float>(m_state >> 8) / static_cast<float>(1u << 24) - 0.5f) * fSpan;
    }

private:
    uint32_t m_state;
};

struct Member {
    std::shared_ptr<CMonster> monster;
    platform::Vector3 vPost;
    Steps steps{0};
    int32_t nCycle = -1;
    bool bAttacked = false;
    bool bHit = false;
};

class Crowd {
public:
    explicit Crowd(int32_t nCount) : m_nCount(nCount) {}

    // Places the crowd on a square grid of 2-metre cells beside the role, far
    // enough that none of them walks into an encounter with it.
    void Spawn() {
        const auto role = GameMain::MainRole();
        const platform::Vector3 at = role->GetPos();
        const auto side = static_cast<int32_t>(std::ceil(std::sqrt(static_cast<double>(m_nCount))));
        for (int32_t i = 0; i < m_nCount; ++i) {
            const float fx = at.x + static_cast<float>(i % side - side / 2) * 2.0f;
            const float fz = at.z + static_cast<float>(i / side) * 2.0f + kClearOfTheRole;
            const uint64_t uId =
                GameMain::GetInstance().CreateMonster(kBandit, fx, fz, 0.0f, tEntity_Class_Monster, true, -1);
            Member member;
            member.monster = GameMonsterMgr::GetInstance().Get(uId);
            // After an attack a fighter goes back to where it was born.
            member.monster->SetBornPos(fx, fz);
            member.vPost = {fx, at.y, fz};
            member.steps = Steps(static_cast<uint32_t>(i));
            m_members.push_back(std::move(member));
        }
    }

    bool Loaded() const {
        for (const Member& member : m_members) {
            const DynamicEntity* body = member.monster ? member.monster->GetEntity() : nullptr;
            if (!body || !body->IsInited()) return false;
        }
        return true;
    }

    // What every creature is told this frame.
    void Act(float fNow) {
        const auto n = static_cast<int32_t>(m_members.size());
        for (int32_t i = 0; i < n; ++i) {
            Member& member = m_members[static_cast<std::size_t>(i)];
            CMonster& monster = *member.monster;
            const float fOffset = kCycle * static_cast<float>(i) / static_cast<float>(n);
            const float fInCycle = std::fmod(fNow + fOffset, kCycle);
            const auto nCycle = static_cast<int32_t>((fNow + fOffset) / kCycle);
            if (nCycle != member.nCycle) {
                member.nCycle = nCycle;
                member.bAttacked = member.bHit = false;
                monster.MoveToPos(member.vPost.x + member.steps.Next(6.0f), member.vPost.z + member.steps.Next(6.0f),
                                  eCM_mouse, 0, nullptr, false);
                if (nCycle % 2 == 0) monster.AddStatus(kPoison, monster.GetUId());
            }
            Member& neighbour = m_members[static_cast<std::size_t>((i + 1) % n)];
            if (!member.bAttacked && fInCycle >= kAttackAt) {
                member.bAttacked = true;
                monster.SetTarget(neighbour.monster);
                monster.UseSkill(kBanditSkill, 1, 0, false);
            }
            if (!member.bHit && fInCycle >= kHitAt) {
                member.bHit = true;
                CAttTargetDamResult hit;
                hit.fTime = fNow;
                hit.result.stTargetWho = monster.GetUId();
                hit.result.stAttackerWho = neighbour.monster->GetUId();
                hit.result.stTagNum = 12 + i % 7;
                hit.result.nTagHp = monster.GetMaxHp();
                monster.AddDamageResult(hit);
            }
        }
    }

    void Report(benchmark::State& state) const {
        int32_t nModels = 0, nWalking = 0, nAttacking = 0, nStatuses = 0;
        for (const Member& member : m_members) {
            CMonster& monster = *member.monster;
            const DynamicEntity* body = monster.GetEntity();
            nModels += body && body->IsInited() ? 1 : 0;
            nWalking += monster.IsInState(StateID_Move) ? 1 : 0;
            nAttacking += monster.IsInState(StateID_Attack) ? 1 : 0;
            const auto data = monster.GetFormularData();
            const CCharaFightStatus* statuses = data ? data->Status() : nullptr;
            nStatuses += statuses && statuses->GetFightStatus().Count() > 0 ? 1 : 0;
        }
        state.counters["models"] = nModels;
        state.counters["walking"] = nWalking;
        state.counters["attacking"] = nAttacking;
        state.counters["statuses"] = nStatuses;
    }

private:
    int32_t m_nCount;
    std::vector<Member> m_members;
};

void BM_WorldFrame(benchmark::State& state) {
    const auto nCount = static_cast<int32_t>(state.range(0));
    bench::LoopbackRoad road;
    bool bInWorld = false;
    app::ClientOptions opt = road.Options(1 << 20, [&](const std::string& stage) {
        if (stage == "in the world") bInWorld = true;
    });
    Crowd crowd(nCount);
    bool bSpawned = false;
    int nEmptyFrames = 0;
    int nWaited = 0;
    bool bLoaded = false;
    float fWarmUpEnds = 0.0f;
    bool bTiming = false;
    std::string strFailure;
    using Clock = std::chrono::steady_clock;
    Clock::time_point started;
    Clock::time_point emptyStarted;
    double fEmptySeconds = 0.0;
    double fSeconds = 0.0;
    bool bClockRuns = false;
    uint64_t uAllocationsAtStart = 0;
    uint64_t uAllocations = 0;
    opt.afterFrame = [&]() -> bool {
        if (!bInWorld || !SceneManager::GetInstance().IsLoaded() || !GameMain::MainRole()) {
            // The road's frames are not paced, and the login's timers run on
            // game time: the loopback server catches up between two frames
            // (LoopbackRoad), so a loaded machine does not time the login out.
            return false;
        }
        if (nEmptyFrames < kEmptySettleFrames + kEmptyFrames) {
            if (nEmptyFrames == kEmptySettleFrames) emptyStarted = Clock::now();
            ++nEmptyFrames;
            return false;
        }
        if (!bSpawned) {
            fEmptySeconds = std::chrono::duration<double>(Clock::now() - emptyStarted).count();
            crowd.Spawn();
            bSpawned = true;
            return false;
        }
        const float fNow = platform::Time::GetInstance().time;
        if (!bLoaded) {
            if (!crowd.Loaded()) {
                if (++nWaited < kLoadFrames) return false;
                strFailure = "the crowd's models did not load";
                return true;
            }
            bLoaded = true;
            fWarmUpEnds = fNow + kWarmUpSeconds;
        }
        crowd.Act(fNow);
        if (!bTiming) {
            if (fNow < fWarmUpEnds) return false;
            bTiming = true;
        }
        if (state.KeepRunning()) {
            if (!bClockRuns) {
                started = Clock::now();
                uAllocationsAtStart = t_uAllocations;
            }
            bClockRuns = true;
            return false;
        }
        fSeconds = std::chrono::duration<double>(Clock::now() - started).count();
        uAllocations = t_uAllocations - uAllocationsAtStart;
        crowd.Report(state);
        return true;
    };
    app::RunClient(opt);
    if (!strFailure.empty() || !bTiming) {
        state.SkipWithError(strFailure.empty() ? "the client did not reach the world" : strFailure.c_str());
        return;
    }
    const double fFrameUs = fSeconds * 1e6 / static_cast<double>(state.iterations());
    const double fEmptyUs = fEmptySeconds * 1e6 / kEmptyFrames;
    const double fOverEmpty = (fFrameUs - fEmptyUs) / nCount;
    state.counters["us_per_creature"] = fFrameUs / nCount;
    state.counters["empty_us"] = fEmptyUs;
    state.counters["us_over_empty"] = fOverEmpty;
    state.counters["allocations"] = static_cast<double>(uAllocations) / static_cast<double>(state.iterations());
    if (nCount == 500) g_fUsOverEmptyAt500 = fOverEmpty;
    if (g_fUsOverEmptyAt500 > 0.0) state.counters["vs_500"] = fOverEmpty / g_fUsOverEmptyAt500;
}
BENCHMARK(BM_WorldFrame)->Arg(50)->Arg(500)->Iterations(300)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame)->Arg(5000)->Iterations(90)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_WorldFrame)->Arg(20000)->Iterations(90)->Unit(benchmark::kMicrosecond);

}  // namespace
