// What a reader of outside input holds at its peak, on the shapes that make
// the most records of the fewest bytes: a bundle object of children that
// each hold an animation or a skinned mesh renderer, one animation whose
// clips each carry one event, a character save of the smallest fog records
// (in the current layout and in the version 1 layout, which has no map keys,
// also with one masked point a record), a cut-scene holder of empty
// objects, and a surname list of empty names.
// Each shape is read at 64 KiB and at 2 MiB (the fog records also where
// every map id is taken once, which is as many records as a save keeps),
// and each read may hold at most sixteen times its input plus 256 KiB (the
// readers' budget, which the fuzz targets hold their corpus to at up to
// 64 KiB). The shapes that make a scene object of every few bytes (the
// cut-scene holder's, the children's) are held besides to twelve times their
// input at 2 MiB and 4 MiB, where the slack no longer covers what each
// object costs. The counters give the peak over the input at each size
// ("x64k", "x2m", "x4m"); a read over its budget fails the benchmark with an
// error naming it.
//
// The heap is counted by the sanitizer allocator's hooks in the sanitizer
// builds, and by the program's own counting heap (bench/support) in the
// others, both at the sizes asked for: CI's smoke run of the default build
// judges every budget.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "character/CharInfo.h"
#include "core/DataBlockFactoryManager.h"
#include "core/DebugCustom.h"
#include "core/StreamWrapper.h"
#include "frame/GameData.h"
#include "platform/AssetBundle.h"
#include "platform/ProcessState.h"
#include "settings/BaiJiaXingXML.h"
#include "testsupport/PeakHeap.h"
#include "testsupport/game/FogRecordSaves.h"

namespace {

using namespace tolvane;

constexpr size_t k64KiB = 64 * 1024;
constexpr size_t k2MiB = 2 * 1024 * 1024;

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// The start of a bundle of one object asset, up to that object's
// component count.
std::vector<uint8_t> OneObjectBundle() {
    return {'T', 'V', 'A', 'B', 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
}

// One object of as many children as fit in `bytes`, each holding one
// component of that kind with a zero count or an empty text: an animation
// (7) of no clips, or a skinned mesh renderer (5) of no root bone.
std::vector<uint8_t> ChildrenOfOneComponent(size_t bytes, uint8_t kind) {
    std::vector<uint8_t> out = OneObjectBundle();
    constexpr size_t kChildBytes = 4 + 1 + 4 + 1 + 4 + 4;
    const size_t children = (bytes - out.size() - 8) / kChildBytes;
    PutU32(out, 0);  // no components on the root
    PutU32(out, static_cast<uint32_t>(children));
    for (size_t i = 0; i < children; ++i) {
        PutU32(out, 0);  // no name
        out.push_back(1);
        PutU32(out, 1);
        out.push_back(kind);
        PutU32(out, 0);
        PutU32(out, 0);  // no children
    }
    return out;
}

// One object with a cut-scene holder (34) of as many empty cut objects as
// fit in `bytes`.
std::vector<uint8_t> CutHolderOfEmptyObjects(size_t bytes) {
    std::vector<uint8_t> out = OneObjectBundle();
    constexpr size_t kObjectBytes = 4 + 1 + 4 + 4;
    PutU32(out, 1);  // one component
    out.push_back(34);
    const size_t objects = (bytes - out.size() - 8) / kObjectBytes;
    PutU32(out, static_cast<uint32_t>(objects));
    for (size_t i = 0; i < objects; ++i) {
        PutU32(out, 0);  // no name
        out.push_back(1);
        PutU32(out, 0);  // no components
        PutU32(out, 0);  // no children
    }
    PutU32(out, 0);  // no children
    return out;
}

// One object with one animation of as many clips as fit in `bytes`, each of
// a name of its own and with one event.
std::vector<uint8_t> ClipsOfOneEvent(size_t bytes) {
    std::vector<uint8_t> out = OneObjectBundle();
    PutU32(out, 1);  // one component
    out.push_back(7);
    const size_t countAt = out.size();
    PutU32(out, 0);
    uint32_t clips = 0;
    const auto text = [&out](const std::string& s) {
        PutU32(out, static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    };
    for (;; ++clips) {
        const std::string name = std::to_string(clips);
        if (out.size() + 4 + name.size() + 4 + 4 + 4 + 4 + 1 + 4 + 4 > bytes) break;
        text(name);
        PutU32(out, 0x3f800000);  // 1 s long
        PutU32(out, 1);           // one event
        PutU32(out, 0);           // at its start
        text("e");
        text("");
    }
    for (int i = 0; i < 4; ++i) out[countAt + static_cast<size_t>(i)] = static_cast<uint8_t>(clips >> (8 * i));
    PutU32(out, 0);  // no children
    return out;
}

// A save of fog records (map ids from 0) filling about `bytes`.
std::vector<uint8_t> FogRecords(size_t bytes) {
    constexpr size_t kRecordBytes = 2 + 1 + 4 + 4 + 8;
    const size_t fixed = test::CharSaveWithFogRecords(0, 0).size();
    return test::CharSaveWithFogRecords(static_cast<int32_t>((bytes - fixed) / kRecordBytes), 0);
}

// A surname list of as many empty names as fit in `bytes`.
std::vector<uint8_t> EmptySurnames(size_t bytes) {
    const std::string head = "<root><root_Xing>";
    const std::string tail = "</root_Xing></root>";
    std::string text = head;
    while (text.size() + 4 + tail.size() <= bytes) text += "<c/>";
    text += tail;
    return {text.begin(), text.end()};
}

// Each read gives its peak, counted from where the reader starts: after
// the input is copied where the reader takes it from, as the fuzz targets
// count it.
size_t ReadBundle(std::span<const uint8_t> bytes) {
    test::PeakHeap heap;
    benchmark::DoNotOptimize(platform::AssetBundle::LoadFromMemory(bytes));
    return heap.Peak();
}

size_t ReadCharSave(std::span<const uint8_t> bytes) {
    CharInfo::InitDataBlock(DataBlockFactoryManager::GetInstance());
    std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    CharInfo info;
    StreamWrapper in{std::span<uint8_t>(copy)};
    test::PeakHeap heap;
    benchmark::DoNotOptimize(info.Initialize(in));
    return heap.Peak();
}

size_t ReadSurnames(std::span<const uint8_t> bytes) {
    const std::string text(bytes.begin(), bytes.end());
    test::PeakHeap heap;
    BaiJiaXingXML::GetInstance().LoadXML(&text);
    return heap.Peak();
}

struct Shape {
    const char* what;
    std::vector<std::pair<const char*, std::vector<uint8_t>>> inputs;
    // When set, inputs of more than 1 MiB (the 2 MiB and 4 MiB ones, each a
    // few bytes short of its size) may also hold no more than this
    // many times their bytes.
    size_t timesInput = 0;
};

size_t BudgetOf(const Shape& shape, size_t inputBytes) {
    const size_t budget = test::PeakHeap::Budget(inputBytes);
    if (shape.timesInput == 0 || inputBytes <= k2MiB / 2) return budget;
    return std::min(budget, shape.timesInput * inputBytes);
}

// Reads each input once and holds its peak to the budget.
void CheckPeaks(benchmark::State& state, const Shape& shape, size_t (*read)(std::span<const uint8_t>)) {
    std::vector<size_t> peaks(shape.inputs.size());
    for (auto _ : state) {
        for (size_t i = 0; i < shape.inputs.size(); ++i) {
            platform::ResetProcessState();
            DebugCustom::EnableLog = false;
            peaks[i] = read(shape.inputs[i].second);
        }
    }
    platform::ResetProcessState();
    if (!test::PeakHeap::Available()) {
        state.SkipWithError("the heap is not counted in this build");
        return;
    }
    std::string over;
    for (size_t i = 0; i < shape.inputs.size(); ++i) {
        const auto& [name, bytes] = shape.inputs[i];
        state.counters[name] = static_cast<double>(peaks[i]) / static_cast<double>(bytes.size());
        if (peaks[i] > BudgetOf(shape, bytes.size()))
            over += " " + std::to_string(peaks[i]) + " bytes for " + std::to_string(bytes.size()) + ";";
    }
    if (!over.empty())
        state.SkipWithError((std::string(shape.what) + " is over its heap budget at its peak:" + over).c_str());
}

void BM_BundleAnimatedChildrenMemory(benchmark::State& state) {
    const Shape shape{"the bundle object of children of an animation each",
                      {{"x64k", ChildrenOfOneComponent(k64KiB, 7)},
                       {"x2m", ChildrenOfOneComponent(k2MiB, 7)},
                       {"x4m", ChildrenOfOneComponent(2 * k2MiB, 7)}},
                      12};
    CheckPeaks(state, shape, ReadBundle);
}
BENCHMARK(BM_BundleAnimatedChildrenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_BundleSkinnedChildrenMemory(benchmark::State& state) {
    const Shape shape{"the bundle object of children of a skinned mesh renderer each",
                      {{"x64k", ChildrenOfOneComponent(k64KiB, 5)},
                       {"x2m", ChildrenOfOneComponent(k2MiB, 5)},
                       {"x4m", ChildrenOfOneComponent(2 * k2MiB, 5)}},
                      12};
    CheckPeaks(state, shape, ReadBundle);
}
BENCHMARK(BM_BundleSkinnedChildrenMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_CutSceneHolderMemory(benchmark::State& state) {
    // The holder is a game component: its kind is registered as the client
    // registers it.
    static const bool registered = (GameData::GetInstance().RegisterAllResourceInstance(), true);
    (void)registered;
    const Shape shape{"the cut-scene holder of empty objects",
                      {{"x64k", CutHolderOfEmptyObjects(k64KiB)},
                       {"x2m", CutHolderOfEmptyObjects(k2MiB)},
                       {"x4m", CutHolderOfEmptyObjects(2 * k2MiB)}},
                      12};
    CheckPeaks(state, shape, ReadBundle);
}
BENCHMARK(BM_CutSceneHolderMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_AnimationClipsOfOneEventMemory(benchmark::State& state) {
    const Shape shape{"the animation of clips of one event each",
                      {{"x64k", ClipsOfOneEvent(k64KiB)}, {"x2m", ClipsOfOneEvent(k2MiB)}}};
    CheckPeaks(state, shape, ReadBundle);
}
BENCHMARK(BM_AnimationClipsOfOneEventMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FogRecordsMemory(benchmark::State& state) {
    const Shape shape{"the character save of fog records",
                      {{"x64k", FogRecords(k64KiB)},
                       {"x_every_map", test::CharSaveWithFogRecords(65536, 0)},
                       {"x2m", FogRecords(k2MiB)}}};
    CheckPeaks(state, shape, ReadCharSave);
}
BENCHMARK(BM_FogRecordsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FogRecordsVersionOneMemory(benchmark::State& state) {
    const Shape shape{"the version 1 character save of fog records",
                      {{"x64k", test::CharSaveWithVersionOneFogRecordsOf(k64KiB, 0, 0)},
                       {"x_every_map", test::CharSaveWithVersionOneFogRecords(65536, 0, 0)},
                       {"x2m", test::CharSaveWithVersionOneFogRecordsOf(k2MiB, 0, 0)}}};
    CheckPeaks(state, shape, ReadCharSave);
}
BENCHMARK(BM_FogRecordsVersionOneMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FogRecordsVersionOneOfOneMaskMemory(benchmark::State& state) {
    const Shape shape{"the version 1 character save of fog records of one masked point each",
                      {{"x64k", test::CharSaveWithVersionOneFogRecordsOf(k64KiB, 1, 0)},
                       {"x_every_map", test::CharSaveWithVersionOneFogRecords(65536, 1, 0)},
                       {"x2m", test::CharSaveWithVersionOneFogRecordsOf(k2MiB, 1, 0)}}};
    CheckPeaks(state, shape, ReadCharSave);
}
BENCHMARK(BM_FogRecordsVersionOneOfOneMaskMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_SurnameListMemory(benchmark::State& state) {
    const Shape shape{"the surname list of empty names",
                      {{"x64k", EmptySurnames(k64KiB)}, {"x2m", EmptySurnames(k2MiB)}}};
    CheckPeaks(state, shape, ReadSurnames);
}
BENCHMARK(BM_SurnameListMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
