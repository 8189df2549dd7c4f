// Loading a configuration table the size of the larger ones the client
// ships: 5,000 rows of 30 columns, parsed from bytes and turned into records.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/CsvExWrapper.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace {

using namespace tolvane;

constexpr int kRows = 5000;
constexpr int kCols = 30;

std::vector<uint8_t> MakeTable() {
    std::string text;
    for (int c = 0; c < kCols; ++c) text += (c ? ",名" : "名") + IntToString(c);
    text += "\n";
    for (int c = 0; c < kCols; ++c) text += (c ? ",f" : "f") + IntToString(c);
    text += "\n";
    for (int c = 0; c < kCols; ++c) text += c ? (c % 3 == 1 ? ",string" : ",int") : "int";
    text += "\n";
    for (int r = 0; r < kRows; ++r) {
        for (int c = 0; c < kCols; ++c) {
            if (c) text += ',';
            if (c % 3 == 1) text += "\"名字," + IntToString(r) + "\"";
            else if (c % 3 == 2) text += FloatToString(static_cast<float>(r) * 0.25f);
            else text += IntToString(r * kCols + c);
        }
        text += "\r\n";
    }
    return {text.begin(), text.end()};
}

class BenchTable : public CsvExWrapper {
public:
    std::vector<int32_t> ints;
    std::vector<std::string> texts;

protected:
    void _Load() override {
        ints.reserve(static_cast<size_t>(m_csv.GetRows()) * 10);
        for (int32_t r = 0; r < m_csv.GetRows(); ++r) {
            for (int32_t c = 0; c < kCols; c += 3) ints.push_back(m_csv.GetIntData(r, c));
            texts.push_back(m_csv.GetData(r, 1));
        }
    }
};

void BM_CsvParse(benchmark::State& state) {
    std::vector<uint8_t> bytes = MakeTable();
    for (auto _ : state) {
        CsvEx csv;
        MemoryStream stream{std::span<uint8_t>(bytes)};
        benchmark::DoNotOptimize(csv.Load(&stream, TextEncoding::UTF8));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_CsvParse)->Unit(benchmark::kMillisecond);

void BM_CsvTableLoad(benchmark::State& state) {
    const std::vector<uint8_t> bytes = MakeTable();
    DebugCustom::EnableLog = false;  // one load line per table
    for (auto _ : state) {
        BenchTable table;
        benchmark::DoNotOptimize(table.Load(bytes, TextEncoding::UTF8, "csv/Bench"));
        benchmark::DoNotOptimize(table.ints.size());
    }
    DebugCustom::EnableLog = true;
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_CsvTableLoad)->Unit(benchmark::kMillisecond);

}  // namespace
