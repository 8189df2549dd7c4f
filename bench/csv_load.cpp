// Loading a configuration table the size of the larger ones the client
// ships: 30 columns, 500 to 50,000 rows, parsed from bytes and turned into
// records.
//
// BM_CsvTableLoad gives the load's time per row ("per_row") at 500, 5,000
// and 50,000 rows: flat when the load is linear in the rows.
//
// BM_TableLoadVsBareSplit times the table load (parse and typed rows) against
// a bare split of the same bytes into lines and cells, side by side in one
// run; its "ratio" counter is load time over split time.
//
// BM_CsvFirstTableLoad is the load a table meets at boot: the first one in a
// fresh process, whose heap has never held a table. It times that one load
// against the best of a few bare splits of the same bytes ("ratio") and gives
// both per row, in the thread's CPU time. Run each size alone, one process per size:
//
//     for n in 500 5000 50000; do
//         taskset -c 3 tolvane_bench_csv_load --benchmark_filter="BM_CsvFirstTableLoad/$n/"
//     done
//
// Run together with the others it reports an error instead of a figure.
#include <benchmark/benchmark.h>

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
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

// Whether a table was loaded in this process before.
bool g_tableLoaded = false;

class BenchTable : public CsvExWrapper {
public:
    std::vector<int32_t> ints;
    std::vector<std::string> texts;

protected:
    void _Load() override {
        g_tableLoaded = true;
        ints.reserve(static_cast<size_t>(m_csv.GetRows()) * 10);
        texts.reserve(static_cast<size_t>(m_csv.GetRows()));
        for (int32_t r = 0; r < m_csv.GetRows(); ++r) {
            for (int32_t c = 0; c < kCols; c += 3) ints.push_back(m_csv.GetIntData(r, c));
            texts.emplace_back(m_csv.GetData(r, 1));
        }
    }
};

void BM_CsvParse(benchmark::State& state) {
    std::vector<uint8_t> bytes = MakeTable();
    g_tableLoaded = true;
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
    const int rows = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = MakeTable(rows);
    DebugCustom::EnableLog = false;  // one load line per table
    for (auto _ : state) {
        BenchTable table;
        benchmark::DoNotOptimize(table.Load(bytes, TextEncoding::UTF8, "csv/Bench"));
        benchmark::DoNotOptimize(table.ints.size());
    }
    DebugCustom::EnableLog = true;
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["per_row"] = benchmark::Counter(static_cast<double>(state.iterations()) * rows,
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CsvTableLoad)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_TableLoadVsBareSplit)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);

// The CPU time the thread spends in `work`, the kernel's included (so page
// faults count): a single run on a shared machine is not timed by the wall
// clock, which also counts the time other processes took the core.
double SecondsOf(auto&& work) {
    const auto now = [] {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    };
    const double t0 = now();
    work();
    return now() - t0;
}

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_minflt;
}

void BM_CsvFirstTableLoad(benchmark::State& state) {
    if (g_tableLoaded) {
        state.SkipWithError("not the first table load of this process: run this size alone");
        return;
    }
    const int rows = static_cast<int>(state.range(0));
    const std::vector<uint8_t> bytes = MakeTable(rows);
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::vector<std::string_view> cells;
    double split = 1e9;
    for (int i = 0; i < 5; ++i)
        split = std::min(split, SecondsOf([&] {
                             benchmark::DoNotOptimize(BareSplit(text, cells));
                             benchmark::DoNotOptimize(cells.data());
                         }));
    DebugCustom::EnableLog = false;
    for (auto _ : state) {
        BenchTable table;
        const long faults = MinorFaults();
        const double load = SecondsOf([&] {
            benchmark::DoNotOptimize(table.Load(bytes, TextEncoding::UTF8, "csv/Bench"));
            benchmark::DoNotOptimize(table.ints.size());
        });
        state.SetIterationTime(load);
        state.counters["load_us_per_row"] = load * 1e6 / rows;
        state.counters["split_us_per_row"] = split * 1e6 / rows;
        state.counters["ratio"] = load / split;
        state.counters["faults_per_row"] = static_cast<double>(MinorFaults() - faults) / rows;
    }
    DebugCustom::EnableLog = true;
}
BENCHMARK(BM_CsvFirstTableLoad)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(50000)
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
