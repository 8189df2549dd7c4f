// Reading an arrived bundle runs once per fetched file; a light-map bundle of
// a scene carries a holder with a few dozen textures, a model a small tree.
#include <benchmark/benchmark.h>

#include "platform/AssetBundle.h"

namespace {

using namespace tolvane::platform;

std::vector<uint8_t> ModelBundle(int children) {
    auto root = GameObject::Create("mdl_hero");
    auto& holder = root->AddComponent<Texture2DHolder>();
    for (int i = 0; i < 32; ++i) {
        auto tex = std::make_shared<Texture2D>();
        tex->name = "lightmap_" + std::to_string(i);
        holder.texs.push_back(tex);
    }
    for (int i = 0; i < children; ++i) {
        auto child = GameObject::Create("bone_" + std::to_string(i));
        child->AddComponent<IndexHolder>().boneIndics = std::vector<int32_t>(64, i);
        child->transform().SetParent(&root->transform());
    }
    return AssetBundleWriter().AddObject(*root).AddText("cfg", std::string(4096, 'x')).Finish();
}

void BM_LoadBundle(benchmark::State& state) {
    const auto bytes = ModelBundle(static_cast<int>(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(AssetBundle::LoadFromMemory(bytes));
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_LoadBundle)->Arg(8)->Arg(64);

}  // namespace
