// A request and its answer over loopback through the client's own road,
// against a bare socket round trip to the same peer, side by side in one run
// (bench/support/SideBySide.h).
//
// BM_RequestAnswerVsBareSocket: the client side runs the game's frames as
// the client runs them while it talks to a server: the game's frame
// (GameFrame::Update, with the game main's and the message manager's ticks
// registered as the game registers them), paced at the client's frame rate,
// the wait for the next frame in between (GameFrame::WaitForNextFrame). A
// request is queued in the message manager before a frame; that frame's
// before-update sends it, and its time runs from the start of that frame to
// the moment the answer is dispatched to its message class's ProcessMsg
// (in a frame's after-update receive pump, or in the wait between frames).
// The bare side sends the same request bytes on a blocking socket of its
// own and reads the answer back on the same thread. The peer is one loopback
// server thread per connection that answers every whole request at once,
// the same for every side. "ratio" is the client's time over the bare one;
// "frames" is how many frames a round trip took on the client side,
// "frame_us" what one of them took. The "_p50" counters are the same from
// the median round of each side, the "_p95" and "_p99" ones from the round
// that 95 % (99 %) of the rounds did not outlast: on a shared machine a few
// rounds that waited a scheduler slice for a core move the means.
//
// A third side, "bare_spin_us", is the bare round trip of a caller that
// never blocks: it asks its socket for the answer without waiting until it
// has come. A caller that keeps its core busy delays the peer (and any
// thread) the kernel wakes onto that core; "ratio_spin" is the client's time
// over this one. A fourth, "bare_frame_us", sends on its bare socket, runs
// one game frame with nothing to send, and only then reads the answer: the
// work the client's frame does between its send and its wait, on a bare
// round trip ("ratio_frame": the client's time over this one; its "_p50",
// "_p95" and "_p99" rounds beside the others). "send_us"
// (median) is what the client's frame takes from its start until the
// request is written, just before its bytes leave.
//
// Every side runs on the same thread, off the peer's core, and starts after
// the same short idle, so that each meets the same load, pinning and peer,
// and none starts on a core it has just kept busy.
//
// The first argument is the number of background threads that keep the
// cores busy while the round trips run (0: a quiet machine; the machine's
// core count: under load). They leave one core free for the peer, which
// stands for a server on a machine of its own. The second is the time a link
// to that machine adds to a round trip, in microseconds: the peer holds each
// answer back that long after its request came, for every side alike (a
// delay on the link itself needs rights a build machine does not give).
//
// Run with --benchmark_repetitions and read the medians.

#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/SingletonManager.h"
#include "frame/GameFrame.h"
#include "frame/GameMain.h"
#include "net/IntptrToObject.h"
#include "net/MsgBase.h"
#include "net/MsgMgr.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "platform/ProcessState.h"
#include "support/SideBySide.h"
#include "testsupport/LoopbackGameServer.h"

namespace tolvane {
namespace {

constexpr int16_t kRequestCode = 1233;
constexpr int16_t kAnswerCode = 1234;
constexpr int16_t kPingCode = 4;
constexpr int32_t kHeaderLength = 17;
// The client's own frame rate.
constexpr double kFramesPerSecond = 30.0;

using Clock = std::chrono::steady_clock;

int64_t g_answered = 0;          // answers to requests the client's road has dispatched
Clock::time_point g_answeredAt;  // when the last of them was
Clock::time_point g_writtenAt;   // when the last request was written to be sent

class Request : public MsgBase {
public:
    int32_t nValue = 0;
    explicit Request(int16_t code = kRequestCode) : m_code(code) {}
    using MsgBase::Init;
    void Init(int32_t length) override { InitMsgHeader(m_code, length); }
    bool Write(NativeCursor& p) override {
        if (m_code == kRequestCode) g_writtenAt = Clock::now();
        if (!MsgBase::Write(p)) return false;
        IntptrToObject::SetInt(p, nValue);
        return p.ok;
    }

private:
    int16_t m_code;
};

class Answer : public MsgBase {
public:
    int32_t nValue = -1;
    using MsgBase::Init;
    void Init(int32_t length) override { InitMsgHeader(kAnswerCode, length); }
    bool Init(NativeCursor& p) override {
        if (!MsgBase::Init(p)) return false;
        nValue = IntptrToObject::GetInt(p);
        return p.ok;
    }
    // The peer answers with the code of what it was sent: the message
    // manager's own pings are answered as the game answers them.
    bool ProcessMsg() override {
        if (nValue == kPingCode) {
            MsgMgr::GetInstance().OnPingAnswer();
            return true;
        }
        g_answeredAt = Clock::now();
        ++g_answered;
        return true;
    }
};

void PutLE(std::vector<uint8_t>& out, uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A whole frame: the 17-byte header and a 4-byte body.
std::vector<uint8_t> Frame(int16_t code, int32_t value) {
    std::vector<uint8_t> out;
    PutLE(out, kHeaderLength + 4, 4);
    PutLE(out, 0, 1);
    PutLE(out, 0xFFFFFFFFu, 4);
    PutLE(out, static_cast<uint16_t>(code), 2);
    PutLE(out, 0, 2);
    PutLE(out, 0xFFFFFFFFu, 4);
    PutLE(out, static_cast<uint32_t>(value), 4);
    return out;
}

bool WriteAll(int fd, const uint8_t* data, size_t size) {
    while (size > 0) {
        const ssize_t n = ::send(fd, data, size, MSG_NOSIGNAL);
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

bool ReadAll(int fd, uint8_t* data, size_t size, int flags = 0) {
    while (size > 0) {
        const ssize_t n = ::recv(fd, data, size, flags);
        if (n < 0 && (flags & MSG_DONTWAIT) && (errno == EAGAIN || errno == EWOULDBLOCK)) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

// The last core this process may run on, which the load leaves free for
// the answering peer.
int PeerCore() {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) != 0) return -1;
    for (int cpu = CPU_SETSIZE - 1; cpu >= 0; --cpu)
        if (CPU_ISSET(cpu, &allowed)) return CPU_COUNT(&allowed) > 1 ? cpu : -1;
    return -1;
}

// Keeps the calling thread off `core`, on every other allowed core; nothing
// when there is no such core.
void KeepOff(int core) {
    cpu_set_t set;
    if (core < 0 || sched_getaffinity(0, sizeof set, &set) != 0) return;
    CPU_CLR(core, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

// Keeps the calling thread on `core` alone; nothing when there is no such
// core.
void KeepOn(int core) {
    if (core < 0) return;
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    pthread_setaffinity_np(pthread_self(), sizeof set, &set);
}

// Keeps the calling thread off the peer's core while it lives, so that the
// round trips run where the load runs (a thread the kernel may move onto the
// idle peer core would meet no load at all); threads started meanwhile, the
// client's receive thread among them, stay off it too.
class OffThePeerCore {
public:
    OffThePeerCore() : m_saved(pthread_getaffinity_np(pthread_self(), sizeof m_set, &m_set) == 0) {
        KeepOff(PeerCore());
    }
    ~OffThePeerCore() {
        if (m_saved) pthread_setaffinity_np(pthread_self(), sizeof m_set, &m_set);
    }
    OffThePeerCore(const OffThePeerCore&) = delete;
    OffThePeerCore& operator=(const OffThePeerCore&) = delete;

private:
    cpu_set_t m_set{};
    bool m_saved;
};

// The idle every side starts after.
constexpr auto kIdleBeforeSide = std::chrono::milliseconds(2);

// Answers every whole request, one thread per connection, until the
// connection ends: at once, or `link` after the request came.
class AnsweringPeer {
public:
    explicit AnsweringPeer(std::chrono::microseconds link) {
        uint16_t port = 0;
        m_listen = test::ListenOnLoopback(0, port);
        if (m_listen < 0) throw std::runtime_error("answering peer: cannot listen on loopback");
        m_port = port;
        m_accept = std::thread([this, link, core = PeerCore()] {
            for (;;) {
                const int fd = test::AcceptWithoutDelay(m_listen);
                if (fd < 0) return;
                m_conns.emplace_back([fd, link, core] { Serve(fd, link, core); });
            }
        });
    }
    ~AnsweringPeer() {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
        m_accept.join();
        for (auto& t : m_conns) t.join();
    }
    int32_t Port() const { return m_port; }

private:
    static void Serve(int fd, std::chrono::microseconds link, int core) {
        // The peer stands for a server on a machine of its own: the load
        // threads and the callers leave a core free for it, and it stays on
        // that core (the kernel would otherwise often wake it on its
        // caller's), where it does not queue behind anything (without the
        // right to raise its priority it keeps the default).
        KeepOn(core);
        ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), -20);
        // A held answer leaves when it is due, not up to the default timer
        // slack later.
        ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL);
        std::vector<uint8_t> request(65535);
        for (;;) {
            if (!ReadAll(fd, request.data(), 4)) break;
            const Clock::time_point due = Clock::now() + link;
            int32_t length;
            std::memcpy(&length, request.data(), 4);
            if (length < kHeaderLength || length > 65535) break;
            if (!ReadAll(fd, request.data() + 4, static_cast<size_t>(length - 4))) break;
            int16_t code;
            std::memcpy(&code, request.data() + 9, 2);
            const std::vector<uint8_t> answer = Frame(kAnswerCode, code);
            if (link.count() > 0) std::this_thread::sleep_until(due);
            if (!WriteAll(fd, answer.data(), answer.size())) break;
        }
        ::close(fd);
    }

    int m_listen = -1;
    int32_t m_port = 0;
    std::thread m_accept;
    std::vector<std::thread> m_conns;
};

// Background threads that keep cores busy with arithmetic, every core but
// the peer's.
class Load {
public:
    explicit Load(int threads) {
        for (int i = 0; i < threads; ++i)
            m_threads.emplace_back([this] {
                KeepOff(PeerCore());
                uint64_t x = 88172645463325252ull;
                while (!m_stop.load(std::memory_order_relaxed)) {
                    for (int k = 0; k < 4096; ++k) {
                        x ^= x << 13;
                        x ^= x >> 7;
                        x ^= x << 17;
                    }
                    m_sink.fetch_add(x & 1, std::memory_order_relaxed);
                }
            });
    }
    ~Load() {
        m_stop.store(true);
        for (auto& t : m_threads) t.join();
    }

private:
    std::atomic<bool> m_stop{false};
    std::atomic<uint64_t> m_sink{0};
    std::vector<std::thread> m_threads;
};

void BM_RequestAnswerVsBareSocket(benchmark::State& state) {
    platform::ResetProcessState();
    AnsweringPeer peer{std::chrono::microseconds(state.range(1))};
    const OffThePeerCore pinned;

    // The client's road: the plug-in on channel 0, the answer's class in the
    // handler registry.
    NetworkHooks::Get().GetMsgByType = [](int32_t code) -> std::unique_ptr<MsgBase> {
        if (code == kAnswerCode) return std::make_unique<Answer>();
        if (code == kPingCode) return std::make_unique<Request>(kPingCode);
        return nullptr;
    };
    NetworkHooks::Get().IsJsonMsg = [](int32_t code) {
        return code != kAnswerCode && code != kRequestCode && code != kPingCode;
    };
    NetworkUtility::InitSocket();
    NetworkUtility::AddProcessMsg(kAnswerCode, &NetworkUtility::DoProcessMsg<Answer>);
    NetworkUtility::ConnectServer("127.0.0.1", peer.Port(), "127.0.0.1", peer.Port(), 0);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!NetworkUtility::IsConnected(0)) {
        if (std::chrono::steady_clock::now() > deadline) {
            state.SkipWithError("the plug-in did not connect to the loopback peer");
            return;
        }
        std::this_thread::yield();
    }
    MsgMgrInstance::GetInstance().CanSendMsg = true;
    // The game's frame with the ticks that talk to the server, registered
    // under the game's names and in its order.
    SingletonManager::GetInstance().AddSingleton("GameMain", &GameMain::GetInstance());
    SingletonManager::GetInstance().AddSingleton("MsgMgr", &MsgMgr::GetInstance());
    GameFrame& frame = GameFrame::GetInstance();
    const auto period =
        std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / kFramesPerSecond));
    const float step = static_cast<float>(1.0 / kFramesPerSecond);
    float now = 0.0f;

    // The yardsticks: sockets of their own to the same peer.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(peer.Port()));
    int bares[3];
    for (int& fd : bares) {
        fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
            state.SkipWithError("a bare socket did not connect to the loopback peer");
            return;
        }
        test::SendWithoutDelay(fd);
    }
    const int bare = bares[0];
    const int spinning = bares[1];
    const int framed = bares[2];
    const std::vector<uint8_t> request = Frame(kRequestCode, 7);
    std::vector<uint8_t> answer(Frame(kAnswerCode, 0).size());

    // The message manager pings the server on its first frame with a
    // connection, ahead of any request; the round trips start once that
    // ping has been answered.
    MsgMgr& messages = MsgMgr::GetInstance();
    const auto pinged = Clock::now() + std::chrono::seconds(5);
    while (!messages.m_dwSendPingTime || messages.m_dwPingUnanswered) {
        if (Clock::now() > pinged || !NetworkUtility::IsConnected(0)) {
            state.SkipWithError("the message manager's ping was not answered");
            return;
        }
        now += step;
        frame.Update(step, now);
        frame.WaitForNextFrame(Clock::now() + period);
    }

    Load load(static_cast<int>(state.range(0)));
    bench::SideBySide timing(4, true);
    std::vector<Clock::duration> toSend;
    int64_t frames = 0;
    Clock::duration frameSpent{};
    int64_t rounds = 0;
    bool failed = false;
    for (auto _ : state) {
        timing.Round(
            [&]() -> Clock::duration {
                std::this_thread::sleep_for(kIdleBeforeSide);
                const int64_t before = g_answered;
                auto msg = std::make_shared<Request>();
                msg->Init(0);
                msg->nValue = 7;
                MsgMgr::InsertMsg(std::move(msg), 0, false);
                // The frame that sends it starts now; each frame is followed
                // by the wait for the next one's time.
                const Clock::time_point sent = Clock::now();
                Clock::time_point due = sent;
                while (g_answered == before && !failed) {
                    now += step;
                    const auto f0 = Clock::now();
                    frame.Update(step, now);
                    frameSpent += Clock::now() - f0;
                    ++frames;
                    due += period;
                    frame.WaitForNextFrame(due);
                    failed = !NetworkUtility::IsConnected(0);
                }
                toSend.push_back(g_writtenAt - sent);
                return g_answered == before ? Clock::now() - sent : g_answeredAt - sent;
            },
            [&]() -> Clock::duration {
                std::this_thread::sleep_for(kIdleBeforeSide);
                const auto t0 = Clock::now();
                failed = failed || !WriteAll(bare, request.data(), request.size()) ||
                         !ReadAll(bare, answer.data(), answer.size());
                return Clock::now() - t0;
            },
            [&]() -> Clock::duration {
                std::this_thread::sleep_for(kIdleBeforeSide);
                const auto t0 = Clock::now();
                failed = failed || !WriteAll(spinning, request.data(), request.size()) ||
                         !ReadAll(spinning, answer.data(), answer.size(), MSG_DONTWAIT);
                return Clock::now() - t0;
            },
            [&]() -> Clock::duration {
                std::this_thread::sleep_for(kIdleBeforeSide);
                const auto t0 = Clock::now();
                failed = failed || !WriteAll(framed, request.data(), request.size());
                now += step;
                frame.Update(step, now);
                failed = failed || !ReadAll(framed, answer.data(), answer.size());
                return Clock::now() - t0;
            });
        ++rounds;
        if (failed) break;
    }
    if (failed) state.SkipWithError("a round trip failed: the loopback connection ended");
    timing.Report(state, {"client_us", "bare_us", "bare_spin_us", "bare_frame_us"}, bench::SideBySide::kMicro);
    state.counters["frame_us"] =
        frames > 0 ? std::chrono::duration<double, std::micro>(frameSpent).count() / static_cast<double>(frames) : 0.0;
    state.counters["ratio_spin"] = timing.Ratio(0, 2);
    state.counters["ratio_frame"] = timing.Ratio(0, 3);
    if (!toSend.empty()) {
        const auto mid = toSend.begin() + static_cast<std::ptrdiff_t>(toSend.size() / 2);
        std::nth_element(toSend.begin(), mid, toSend.end());
        state.counters["send_us"] = std::chrono::duration<double, std::micro>(*mid).count();
    }
    for (const int percent : {50, 95, 99}) {
        const std::string p = "_p" + std::to_string(percent);
        const double client = timing.Percentile(0, percent, bench::SideBySide::kMicro);
        const double bareRound = timing.Percentile(1, percent, bench::SideBySide::kMicro);
        state.counters["client" + p + "_us"] = client;
        state.counters["bare" + p + "_us"] = bareRound;
        state.counters["ratio" + p] = bareRound > 0.0 ? client / bareRound : 0.0;
        state.counters["bare_frame" + p + "_us"] = timing.Percentile(3, percent, bench::SideBySide::kMicro);
    }
    state.counters["frames"] = rounds > 0 ? static_cast<double>(frames) / static_cast<double>(rounds) : 0.0;
    for (const int fd : bares) ::close(fd);
    NetworkUtility::Close(0);
    SingletonManager::GetInstance().RemoveSingleton("MsgMgr");
    SingletonManager::GetInstance().RemoveSingleton("GameMain");
    platform::ResetProcessState();
}
BENCHMARK(BM_RequestAnswerVsBareSocket)
    ->ArgNames({"load_threads", "link_us"})
    ->ArgsProduct({{0, static_cast<int64_t>(std::thread::hardware_concurrency())}, {0, 1000, 10000}})
    ->Unit(benchmark::kMicrosecond)
    ->MinTime(3.0)
    ->UseRealTime();

}  // namespace
}  // namespace tolvane
