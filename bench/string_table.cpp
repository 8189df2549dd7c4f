// The message table: loading a file with a row for every message id (the key
// dictionary filled first), and the text lookup that windows run on every
// refresh, which must neither allocate nor scan.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/ProcessState.h"
#include "tables/CStringTable.h"

namespace {

using namespace tolvane;

std::vector<uint8_t> MessageFile() {
    std::string text = "编号,枚举类型,内容,内容ES\nID,EnumType,Info,InfoES\nint,string,string,string\n";
    for (int32_t id = 1; id < eEnumType_Max; ++id) {
        text += IntToString(id) + ",,第" + IntToString(id) + "条提示\\n第二行,Message " + IntToString(id) + "\n";
    }
    return {text.begin(), text.end()};
}

void BM_LoadMessageTable(benchmark::State& state) {
    const auto file = MessageFile();
    for (auto _ : state) {
        CStringTable table;
        benchmark::DoNotOptimize(table.Load(file, TextEncoding::UTF8, "csv/String"));
    }
    state.SetItemsProcessed(state.iterations() * (eEnumType_Max - 1));
}
BENCHMARK(BM_LoadMessageTable)->Unit(benchmark::kMillisecond);

void BM_GetString(benchmark::State& state) {
    CStringTable table;
    table.Load(MessageFile(), TextEncoding::UTF8, "csv/String");
    int32_t id = 0;
    for (auto _ : state) {
        id = id % (eEnumType_Max + 9) + 1;  // a few ids without a row
        benchmark::DoNotOptimize(table.GetString(id).size());
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_GetString);

}  // namespace
