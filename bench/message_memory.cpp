// What one received message costs in memory, counted at the allocator: every
// operator new and delete of this program goes through the counters below,
// so the figures hold whatever the parser, the records and the strings
// allocate. A message is received as the transport hands it over (a frame in
// a receive buffer, NetworkUtility::DoProcessMsg: the body found in the
// frame, the pre-check, the parse, the typed decode, ProcessMsg to a router
// that takes it, the message dropped).
//
// Counters of each benchmark:
//   body        the body's size in bytes
//   peak        the most bytes in use at any moment of the receive, beyond
//               what was in use before it
//   ratio       peak / body
//   retained    what is still in use after the receive (the parser's buffers
//               kept for the next message)
//
// BM_Received: the shapes a server sends (down to a line-up of units that
// hold only their hero) and the hostile ones a few bytes of which ask for
// large records (empty hero units, empty opponents, a frame of them), in the
// steady state (the same message received over and over).
//
// BM_FirstAfterLarge: the same messages each received once right after a
// character snapshot of about 4 MiB has gone through the same reader, as the
// first message of the game after the login; "retained" there is what the
// snapshot left behind.
//
// The figures are deterministic: one repetition is enough.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "messages/ArenaMessages.h"
#include "messages/MessagesHooks.h"
#include "messages/SnapshotRecords.h"
#include "net/MsgHeader.h"
#include "net/NetworkBuffer.h"
#include "net/NetworkUtility.h"
#include "platform/JsonReader.h"
#include "support/ArenaTopList.h"
#include "support/SnapshotBodies.h"

namespace {

// The heap in use now and at its highest since the last Mark. The program's
// allocations all come from its main thread while a figure is taken.
std::size_t g_live = 0;
std::size_t g_peak = 0;

void* Counted(void* p) {
    if (p) {
        g_live += malloc_usable_size(p);
        if (g_live > g_peak) g_peak = g_live;
    }
    return p;
}

void Uncounted(void* p) {
    if (p) {
        g_live -= malloc_usable_size(p);
        std::free(p);
    }
}

void* Allocate(std::size_t n) {
    void* p = Counted(std::malloc(n ? n : 1));
    if (!p) throw std::bad_alloc();
    return p;
}

void* AllocateAligned(std::size_t n, std::align_val_t a) {
    void* p = nullptr;
    if (posix_memalign(&p, static_cast<std::size_t>(a), n ? n : 1) != 0) throw std::bad_alloc();
    return Counted(p);
}

}  // namespace

void* operator new(std::size_t n) { return Allocate(n); }
void* operator new[](std::size_t n) { return Allocate(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return Counted(std::malloc(n ? n : 1)); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return Counted(std::malloc(n ? n : 1)); }
void* operator new(std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return AllocateAligned(n, a); }
void operator delete(void* p) noexcept { Uncounted(p); }
void operator delete[](void* p) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::size_t) noexcept { Uncounted(p); }
void operator delete(void* p, std::align_val_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::align_val_t) noexcept { Uncounted(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { Uncounted(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { Uncounted(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { Uncounted(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { Uncounted(p); }

namespace tolvane {
namespace {

struct Figure {
    std::size_t peak = 0;
    std::size_t retained = 0;
};

template <class F>
Figure Measure(F&& run) {
    const std::size_t before = g_live;
    g_peak = g_live;
    run();
    Figure f;
    f.peak = g_peak - before;
    f.retained = g_live > before ? g_live - before : 0;
    return f;
}

// Routed messages are taken and dropped, as a handler that keeps nothing would.
struct TakingRouter {
    TakingRouter() {
        MessagesHooks::Get().RouteServerMsg = [](MsgBase&) { return true; };
        MessagesHooks::Get().SetServerCharData = [](SCharInfo&) {};
    }
    ~TakingRouter() { MessagesHooks::Reset(); }
};

// `count` empty objects, comma-separated.
std::string EmptyObjects(std::size_t count) {
    std::string out;
    for (std::size_t i = 0; i < count; ++i) out += i ? ",{}" : "{}";
    return out;
}

// The room of one frame's body.
constexpr std::size_t kRoom = static_cast<std::size_t>(NetworkBuffer::BufferLength) - MsgHeader::Size;

// One opponent whose line-up is `units` empty hero units.
std::string EmptyUnits(std::size_t units) { return R"({"1DA":[{"2HS":{"1HA":[)" + EmptyObjects(units) + "]}}]}"; }
// One opponent with a ranking and five units that hold only their hero: the
// shortest line-up of real units, each a whole record from a few bytes.
std::string SparseUnits() {
    std::string units;
    for (int i = 1; i <= 5; ++i) units += (i > 1 ? R"(,{"1HD":")" : R"({"1HD":")") + std::to_string(i) + R"("})";
    return R"({"1DA":[{"1DE":{"1RG":"1"},"2HS":{"1HA":[)" + units + "]}}]}";
}
// `entries` empty opponents.
std::string EmptyEntries(std::size_t entries) { return R"({"1DA":[)" + EmptyObjects(entries) + "]}"; }
// The most empty objects of a shape that fit one frame.
template <class F>
std::string FillFrame(F&& shape) {
    const std::size_t overhead = shape(1).size() - 2;
    return shape((kRoom - overhead) / 3);
}

struct Shape {
    const char* name;
    std::string body;
};

const std::vector<Shape>& Shapes() {
    static const std::vector<Shape> shapes = [] {
        std::vector<Shape> s;
        s.push_back({"top_list_1", bench::TopList(1)});
        s.push_back({"top_list_10", bench::TopList(10)});
        s.push_back({"top_list_frame", bench::LargestTopList()});
        s.push_back({"sparse_units_5", SparseUnits()});
        s.push_back({"empty_units_5", EmptyUnits(5)});
        s.push_back({"empty_units_100", EmptyUnits(100)});
        s.push_back({"empty_units_frame", FillFrame(EmptyUnits)});
        s.push_back({"empty_entries_10", EmptyEntries(10)});
        s.push_back({"empty_entries_100", EmptyEntries(100)});
        s.push_back({"empty_entries_frame", FillFrame(EmptyEntries)});
        return s;
    }();
    return shapes;
}

// The shape's body in a frame, ready to be handed to the transport's handler.
std::vector<uint8_t> Frame(const std::string& body) {
    std::vector<uint8_t> frame(static_cast<std::size_t>(NetworkBuffer::BufferLength), 0);
    MsgHeader header;
    header.Init(Msg_S_C_Ack_ArenaTopData::kCode, static_cast<int32_t>(MsgHeader::Size + body.size()));
    NativeCursor cursor(frame.data(), frame.size());
    header.Write(cursor);
    std::memcpy(frame.data() + MsgHeader::Size, body.data(), body.size());
    return frame;
}

void Receive(const std::vector<uint8_t>& frame) {
    NetworkUtility::DoProcessMsg<Msg_S_C_Ack_ArenaTopData>(const_cast<uint8_t*>(frame.data()),
                                                           Msg_S_C_Ack_ArenaTopData::kCode);
}

void Report(benchmark::State& state, const Shape& shape, const Figure& f) {
    state.SetLabel(shape.name);
    state.counters["body"] = static_cast<double>(shape.body.size());
    state.counters["peak"] = static_cast<double>(f.peak);
    state.counters["ratio"] = static_cast<double>(f.peak) / static_cast<double>(shape.body.size());
    state.counters["retained"] = static_cast<double>(f.retained);
}

void BM_Received(benchmark::State& state) {
    const Shape& shape = Shapes()[static_cast<std::size_t>(state.range(0))];
    const std::vector<uint8_t> frame = Frame(shape.body);
    const TakingRouter router;
    Receive(frame);  // the steady state: the reader has seen this body
    Figure f;
    for (auto _ : state) f = Measure([&] { Receive(frame); });
    Report(state, shape, f);
}

void BM_FirstAfterLarge(benchmark::State& state) {
    const Shape& shape = Shapes()[static_cast<std::size_t>(state.range(0))];
    const std::vector<uint8_t> frame = Frame(shape.body);
    const std::string& snapshot = bench::SizedSnapshotText(2);
    const TakingRouter router;
    Figure f;
    Figure left;
    for (auto _ : state) {
        left = Measure([&] { ApplyCharInfo(snapshot); });
        f = Measure([&] { Receive(frame); });
    }
    Report(state, shape, f);
    state.counters["snapshot_left"] = static_cast<double>(left.retained);
    state.counters["snapshot_ratio"] = static_cast<double>(left.peak) / static_cast<double>(snapshot.size());
}

void AllShapes(benchmark::internal::Benchmark* b) {
    for (std::size_t i = 0; i < Shapes().size(); ++i) b->Arg(static_cast<int64_t>(i));
}

BENCHMARK(BM_Received)->Apply(AllShapes)->Iterations(3);
BENCHMARK(BM_FirstAfterLarge)->Apply(AllShapes)->Iterations(1);

}  // namespace
}  // namespace tolvane
