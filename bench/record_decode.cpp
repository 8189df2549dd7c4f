// Decoding nested wire records through the declarative layer: a bag of items
// with property lists and a roster of hero units, the shapes of the character
// snapshot, at 1 and 4 MiB of JSON text. The two sizes should give about the
// same MB/s (linear time).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/NumberText.h"
#include "messages/WireRecord.h"

namespace tolvane {
namespace {

using namespace wire;

// The innermost record: each item built below carries three of these in lstBasePro and two in
// lstRandPro, so they outnumber every other record in the text. Wire() ties each JSON key to a
// member through a member pointer, so renaming a member leaves the text as it is, while changing a
// key changes it.
struct BenchProperty : WireRecord<BenchProperty> {
    int32_t nProType = 0, nProValue = 0, nProValueMax = 0;
    static constexpr auto Wire() {
        using S = BenchProperty;
        return Fields(Text("1PE", &S::nProType), Text("2PE", &S::nProValue), Text("3PX", &S::nProValueMax));
    }
};

struct BenchItem : WireRecord<BenchItem> {
    int32_t nItemLevel = 0;
    std::vector<BenchProperty> lstBasePro, lstRandPro;
    bool bIsTempItem = false;
    uint16_t ustItemID = 0;
    int32_t ustItemCount = 0;
    uint16_t nQuality = 0;
    int64_t nOnlyInt = 0;
    std::vector<int32_t> lstHole;
    std::string szName;
    static constexpr auto Wire() {
        using S = BenchItem;
        return Fields(Text("10IL", &S::nItemLevel).Order(1), Records("11BO", &S::lstBasePro).Order(2),
                      Records("12RO", &S::lstRandPro).Order(3), Text("13IM", &S::bIsTempItem).Order(4),
                      Text("1ID", &S::ustItemID).Order(5), Text("2IT", &S::ustItemCount).Order(6),
                      Text("3QY", &S::nQuality).Order(7), Text("7OT", &S::nOnlyInt).Order(11),
                      Numbers("14HE", &S::lstHole), Text("15NE", &S::szName));
    }
};

struct BenchPack : WireRecord<BenchPack> {
    int32_t nType = 0;
    DictionaryView<int64_t, BenchItem> dicPackItem;
    static constexpr auto Wire() {
        using S = BenchPack;
        // The dictionary key is named as the item's own nOnlyInt, so code that fills dicPackItem
        // must add each item under that same value, as MakeSnapshotText does.
        return Fields(Text("1CE", &S::nType), Records("2PM", &S::dicPackItem).KeyedBy(&BenchItem::nOnlyInt));
    }
};

struct BenchHero : WireRecord<BenchHero> {
    int64_t dwOnlyID = 0;
    int32_t nID = 0;
    std::array<int32_t, 8> vBaseAttr{};
    std::array<float, 3> nRate{};
    std::array<int64_t, 5> vSelSkill{};
    DictionaryView<int32_t, int32_t> dicDanYao;
    std::vector<int32_t> lstFetter;
    static constexpr auto Wire() {
        using S = BenchHero;
        // The rates the builder stores are whole hundredths (1.5, 0.25 and 2.0 are 150, 25 and
        // 200) and exact in binary, so a scale of 100 loses nothing on them.
        return Fields(Text("10OD", &S::dwOnlyID), Text("11ID", &S::nID), Numbers("3BR", &S::vBaseAttr),
                      Numbers("4RT", &S::nRate).Scale(100), Texts("34SL", &S::vSelSkill),
                      NumberPairs("48DV", &S::dicDanYao), Numbers("50FR", &S::lstFetter));
    }
};

struct BenchSnapshot : WireRecord<BenchSnapshot> {
    std::optional<BenchPack> cItemBag;
    std::vector<BenchHero> lstHero;
    static constexpr auto Wire() {
        using S = BenchSnapshot;
        return Fields(Record("1PK", &S::cItemBag).CreateWhenAbsent(), Records("2HO", &S::lstHero));
    }
};

// Returns at least targetBytes of JSON, overshooting by less than one batch of 200 items and 200
// heroes. The whole snapshot is written again after each batch to measure it, so the cost of
// building grows faster than the target; callers do this before their timed loop.
std::string MakeSnapshotText(std::size_t targetBytes) {
    BenchSnapshot s;
    s.cItemBag.emplace();
    int64_t id = 1;
    std::string text;
    // Grow in steps until the text reaches the target.
    while (true) {
        // id is not reset between batches, so each nOnlyInt and dwOnlyID is new and no item
        // repeats a key already in the bag.
        for (int i = 0; i < 200; ++i, ++id) {
            BenchItem item;
            item.nItemLevel = static_cast<int32_t>(id % 90);
            item.ustItemID = static_cast<uint16_t>(1000 + id % 5000);
            item.ustItemCount = static_cast<int32_t>(id % 999);
            item.nQuality = static_cast<uint16_t>(id % 8);
            // Starts above 4294967295, so the value needs the full 64-bit path and would not
            // survive a 32-bit one.
            item.nOnlyInt = 7000000000LL + id;
            item.szName = "物品" + IntToString(id);
            for (int p = 0; p < 3; ++p) {
                BenchProperty prop;
                prop.nProType = p + 1;
                prop.nProValue = static_cast<int32_t>(id * 7 % 1000);
                prop.nProValueMax = 1000;
                item.lstBasePro.push_back(prop);
                if (p < 2) item.lstRandPro.push_back(prop);
            }
            item.lstHole = {0, 3, static_cast<int32_t>(id % 17)};
            s.cItemBag->dicPackItem.Add(item.nOnlyInt, item);

            BenchHero hero;
            hero.dwOnlyID = 9000000000LL + id;
            hero.nID = static_cast<int32_t>(id % 300);
            for (int a = 0; a < 8; ++a) hero.vBaseAttr[a] = static_cast<int32_t>(id + a);
            hero.nRate = {1.5f, 0.25f, 2.0f};
            hero.vSelSkill = {id, 0, id + 1, 0, 0};
            // The two keys cannot meet: the first lies in 0 to 49 and the second in 100 to 149.
            // For id 73 they are 23 and 123.
            hero.dicDanYao.Add(static_cast<int32_t>(id % 50), 3);
            hero.dicDanYao.Add(static_cast<int32_t>(id % 50 + 100), 1);
            hero.lstFetter = {1, 2, 3};
            s.lstHero.push_back(hero);
        }
        text = JSON::stringify(s);
        if (text.size() >= targetBytes) return text;
    }
}

void BM_DecodeSnapshot(benchmark::State& state) {
    // The argument is in MiB: 1 << 20 is 1048576 bytes and 4 << 20 is 4194304. The text is made
    // here so that building it is not timed.
    const std::string text = MakeSnapshotText(static_cast<std::size_t>(state.range(0)) << 20);
    std::size_t heroes = 0;
    for (auto _ : state) {
        // A fresh snapshot for each pass keeps records of the previous decode from being reused;
        // its construction and destruction are part of the measured time.
        BenchSnapshot s;
        DecodeError error;
        if (!s.InitJson(text, &error)) state.SkipWithError(error.Text().c_str());
        heroes = s.lstHero.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    // There is one item for each hero, and an item brings five properties, so each hero stands for
    // 1 + 1 + 5 = 7 records: 200 heroes give 1400. Changing the property counts in
    // MakeSnapshotText means changing this factor.
    state.counters["records"] = static_cast<double>(heroes * 7);
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_DecodeSnapshot)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

void BM_WriteSnapshot(benchmark::State& state) {
    BenchSnapshot s;
    // The snapshot to write is itself decoded from generated text, outside the timed loop, so this
    // benchmark depends on InitJson as well as on the writer.
    s.InitJson(MakeSnapshotText(1 << 20));
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = JSON::stringify(s);
        // The snapshot does not change between passes, so the last size stands for all of them
        // when the throughput is worked out.
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_WriteSnapshot)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tolvane
