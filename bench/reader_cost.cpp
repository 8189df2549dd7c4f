// Readers of downloaded text against a linear reference on the same bytes:
// the patch list of many versions (its records grouped by version) beside
// the bare XML parse of the same text, at 10,000 and 20,000 versions. A
// reader that is linear keeps its "ratio" counter the same at both sizes; a
// quadratic one doubles it.
//
// Then the growth checks (support/GrowthCheck.h) of the readers that index
// or attach what their input names, on input crafted against the index: a
// patch list whose version triples collide in a hash of their numbers, a
// bundle object of many children that each hold a component, and an
// animation of many clips, each with its events. Each fails when its time from 10,000
// to 40,000 entries grows faster than n log n.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/XML.h"
#include "platform/AssetBundle.h"
#include "resources/PathchFileList.h"
#include "support/GrowthCheck.h"
#include "support/SideBySide.h"

namespace {

using namespace tolvane;

std::string PatchList(int64_t versions) {
    std::string text = "<Patches>";
    for (int64_t v = 0; v < versions; ++v) {
        text += "<Patch MainVersion=\"1\" PatchVersion=\"" + std::to_string(v) +
                "\" UtilitesPatchVersion=\"0\"><File Path=\"ui/ui_" + std::to_string(v) +
                ".kestra\" Size=\"4096\"/></Patch>\n";
    }
    return text + "</Patches>";
}

void BM_PatchListOverBareParse(benchmark::State& state) {
    const std::string text = PatchList(state.range(0));
    DebugCustom::EnableLog = false;
    bench::SideBySide timing(2);
    for (auto _ : state) {
        timing.Round(
            [&] {
                PathchFileList::ClearFileDictionary();
                benchmark::DoNotOptimize(PathchFileList::ParseFileList(text));
            },
            [&] { benchmark::DoNotOptimize(XML::Read(text).Root().Children().size()); });
    }
    PathchFileList::ClearFileDictionary();
    timing.Report(state, {"list_ms", "parse_ms"}, bench::SideBySide::kMilli);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_PatchListOverBareParse)->Arg(10000)->Arg(20000)->Unit(benchmark::kMillisecond);

// Triples that all hash alike when the three numbers are mixed into one
// word: the third number counts up and the first two undo what it adds.
std::string CollidingPatchList(int64_t versions) {
    std::string text = "<Patches>";
    for (int64_t c = 0; c < versions; ++c) {
        const uint64_t ab = 0x0123456789ABCDEFull ^ (static_cast<uint64_t>(c) * 0x9E3779B97F4A7C15ull);
        text += "<Patch MainVersion=\"" + std::to_string(static_cast<int32_t>(static_cast<uint32_t>(ab >> 32))) +
                "\" PatchVersion=\"" + std::to_string(static_cast<int32_t>(static_cast<uint32_t>(ab))) +
                "\" UtilitesPatchVersion=\"" + std::to_string(c) + "\"><File/></Patch>";
    }
    return text + "</Patches>";
}

void BM_PatchListCollidingVersionsGrowth(benchmark::State& state) {
    const auto inputs = bench::GrowthCheck::Inputs(CollidingPatchList);
    DebugCustom::EnableLog = false;
    bench::GrowthCheck growth;
    for (auto _ : state) {
        growth.Round(inputs, [](const std::string& text) {
            PathchFileList::ClearFileDictionary();
            benchmark::DoNotOptimize(PathchFileList::ParseFileList(text));
        });
    }
    PathchFileList::ClearFileDictionary();
    growth.Report(state, "the patch list of colliding versions");
}
BENCHMARK(BM_PatchListCollidingVersionsGrowth)->Unit(benchmark::kMillisecond);

// The start of a bundle of one object asset, up to that object's records.
std::vector<uint8_t> OneObjectBundle() {
    return {'T', 'V', 'A', 'B', 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1};
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// Times the bundle load of what `make` writes at the growth check's sizes.
void BundleLoadGrowth(benchmark::State& state, std::vector<uint8_t> (*make)(int64_t), const char* what) {
    const auto inputs = bench::GrowthCheck::Inputs(make);
    bench::GrowthCheck growth;
    for (auto _ : state) {
        growth.Round(inputs, [](const std::vector<uint8_t>& bytes) {
            benchmark::DoNotOptimize(platform::AssetBundle::LoadFromMemory(std::span<const uint8_t>(bytes)));
        });
    }
    growth.Report(state, what);
}

// One object of that many children, each holding an animation component
// (kind 7 with no clips) that counts itself up the tree, as a bundle holds
// them.
std::vector<uint8_t> ChildrenWithComponents(int64_t children) {
    std::vector<uint8_t> out = OneObjectBundle();
    const auto put = [&out](uint32_t v) { PutU32(out, v); };
    put(0);  // no components on the root
    put(static_cast<uint32_t>(children));
    for (int64_t i = 0; i < children; ++i) {
        put(0);  // no name
        out.push_back(1);
        put(1);
        out.push_back(7);
        put(0);
        put(0);  // no children
    }
    return out;
}

void BM_BundleChildrenWithComponentsGrowth(benchmark::State& state) {
    BundleLoadGrowth(state, ChildrenWithComponents, "the bundle object of many children with components");
}
BENCHMARK(BM_BundleChildrenWithComponentsGrowth)->Unit(benchmark::kMillisecond);

// One object with one animation component of that many clips, each of a
// name of its own and with one event, as a bundle holds them.
std::vector<uint8_t> AnimationOfManyClips(int64_t clips) {
    std::vector<uint8_t> out = OneObjectBundle();
    const auto put = [&out](uint32_t v) { PutU32(out, v); };
    const auto text = [&](const std::string& s) {
        put(static_cast<uint32_t>(s.size()));
        out.insert(out.end(), s.begin(), s.end());
    };
    put(1);  // one component
    out.push_back(7);
    put(static_cast<uint32_t>(clips));
    for (int64_t i = 0; i < clips; ++i) {
        text("clip" + std::to_string(i));
        put(0x3f800000);  // 1 s long
        put(1);           // one event
        put(0);           // at its start
        text("OnHit");
        text("");
    }
    put(0);  // no children
    return out;
}

void BM_AnimationClipsOfOneComponentGrowth(benchmark::State& state) {
    BundleLoadGrowth(state, AnimationOfManyClips, "the animation of many clips");
}
BENCHMARK(BM_AnimationClipsOfOneComponentGrowth)->Unit(benchmark::kMillisecond);

}  // namespace
