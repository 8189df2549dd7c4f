// Loading a configuration table the size of the larger ones the client
// ships: 5,000 rows of 30 columns, parsed from bytes and turned into records.
//
// BM_TableLoadVsBareSplit times the table load (parse and typed rows) against
// a bare split of the same bytes into lines and cells, side by side in one
// run, at 5,000 and 50,000 rows; its "ratio" counter is load time over split
// time.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/CsvExWrapper.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "support/SideBySide.h"

namespace {

using namespace tolvane;

constexpr int kRows = 5000;
constexpr int kCols = 30;

std::vector<uint8_t> MakeTable(int rows = kRows) {
    std::string text;
    for (int c = 0; c < kCols; ++c) text += (c ? ",名" : "名") + IntToString(c);
    text += "\n";
    for (int c = 0; c < kCols; ++c) text += (c ? ",f" : "f") + IntToString(c);
    text += "\n";
    for (int c = 0; c < kCols; ++c) text += c ? (c % 3 == 1 ? ",string" : ",int") : "int";
    text += "\n";
    for (int r = 0; r < rows; ++r) {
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

// The least any loader does: find every line and every cell.
std::size_t BareSplit(std::string_view text, std::vector<std::string_view>& cells) {
    cells.clear();
    std::size_t lines = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++lines;
        for (;;) {
            const std::size_t comma = line.find(',');
            cells.push_back(line.substr(0, comma));
            if (comma == std::string_view::npos) break;
            line.remove_prefix(comma + 1);
        }
    }
    return lines;
}

void BM_TableLoadVsBareSplit(benchmark::State& state) {
    const std::vector<uint8_t> bytes = MakeTable(static_cast<int>(state.range(0)));
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string_view> cells;
    DebugCustom::EnableLog = false;
    bench::SideBySide timing(2);
    for (auto _ : state) {
        timing.Round(
            [&] {
                BenchTable table;
                benchmark::DoNotOptimize(table.Load(bytes, TextEncoding::UTF8, "csv/Bench"));
                benchmark::DoNotOptimize(table.ints.size());
            },
            [&] {
                benchmark::DoNotOptimize(BareSplit(text, cells));
                benchmark::DoNotOptimize(cells.data());
            });
    }
    DebugCustom::EnableLog = true;
    timing.Report(state, {"load_ms", "split_ms"}, bench::SideBySide::kMilli);
}
BENCHMARK(BM_TableLoadVsBareSplit)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

}  // namespace
