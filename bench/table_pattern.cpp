// Loading tables through the shared table pattern: 5,000 rows of a table
// with a column of every kind and a compound cell parsed per row, and a table
// pack of 93 entries read, deciphered, inflated and loaded.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/ProcessState.h"
#include "resources/TablePack.h"
#include "tables/CsvTable.h"

namespace {

using namespace tolvane;

constexpr int kRows = 5000;

CEnumKeys& Kinds() {
    static CEnumKeys keys("eKind_", {"Sword", "Blade", "Staff", "Whip"});
    return keys;
}

struct CBenchPair {
    int32_t m_nID = 0;
    std::string m_strName;
    float m_fRate = 0;
    int32_t m_nLevel = 0;
    std::string m_strKind;
    std::string m_strCost;
    float m_vecPos_x = 0, m_vecPos_y = 0, m_vecPos_z = 0;
    bool m_bShow = false;
    int64_t m_lExp = 0;
    std::string m_strDesc;
    DictionaryView<int32_t, int32_t> m_dicCost;
};

class CBenchTable : public CsvTable<CBenchTable, CBenchPair, &CBenchPair::m_nID> {
public:
    [[maybe_unused]] static constexpr eAllTables kTableId = static_cast<eAllTables>(2001);
    static const std::vector<CTableColumn<CBenchPair>>& Columns() {
        using C = CTableColumn<CBenchPair>;
        using P = CBenchPair;
        static const std::vector<C> columns{
            C::Int(0, &P::m_nID),
            C::Text(1, &P::m_strName),
            C::Float(2, &P::m_fRate),
            C::Int(3, &P::m_nLevel),
            C::EnumKey(4, &P::m_strKind, Kinds()),
            C::Text(5, &P::m_strCost).Parsed([](P& row, const std::string& cell) {
                row.m_dicCost = TableCell::IntMap(cell);
            }),
            C::Vector(6, &P::m_vecPos_x, &P::m_vecPos_y, &P::m_vecPos_z),
            C::Bool(7, &P::m_bShow),
            C::Int64(8, &P::m_lExp),
            C::Text(9, &P::m_strDesc).LineBreaks(),
        };
        return columns;
    }
};

std::string MakeTable(int rows) {
    std::string text =
        "编号,名字,比率,等级,类型,消耗,位置,显示,经验,说明\n"
        "ID,Name,Rate,Level,Kind,Cost,Pos,Show,Exp,Desc\n"
        "int,string,float,int,string,string,Vector3,bool,int64,string\n";
    const char* kinds[] = {"Sword|剑", "Blade|刀", "Staff|棍", "Whip|鞭"};
    for (int r = 0; r < rows; ++r) {
        text += IntToString(r + 1) + ",名字" + IntToString(r) + "," + FloatToString(static_cast<float>(r) * 0.25f) +
                "," + IntToString(r % 100) + "," + kinds[r % 4] + ",1001*" + IntToString(r % 50) + "|1002*" +
                IntToString(r % 7) + "," + FloatToString(static_cast<float>(r)) + "|0|-2.5," +
                (r % 2 ? "True" : "False") + "," + IntToString(int64_t{r} * 100000) + ",第一行\\n第二行\r\n";
    }
    return text;
}

void BM_TablePatternLoad(benchmark::State& state) {
    const std::string text = MakeTable(kRows);
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    DebugCustom::EnableLog = false;
    for (auto _ : state) {
        CBenchTable table;
        table.Load(bytes, TextEncoding::UTF8, "csv/Bench");
        benchmark::DoNotOptimize(table.GetPair(kRows / 2));
    }
    DebugCustom::EnableLog = true;
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_TablePatternLoad)->Unit(benchmark::kMillisecond);

void BM_TablePackRead(benchmark::State& state) {
    DataPackWriter writer;
    const std::string text = MakeTable(200);
    for (uint32_t id = 1; id <= 93; ++id) writer.AddCsv(id, "csv/Bench", text);
    const std::vector<uint8_t> pack = writer.Build();
    DebugCustom::EnableLog = false;
    for (auto _ : state) {
        state.PauseTiming();
        platform::ResetProcessState();
        for (uint32_t id = 1; id <= 93; ++id) CsvManager::GetInstance().AddCSVCreate(id, &CBenchTable::CreateTable, "");
        CsvListPack reader(pack);
        state.ResumeTiming();
        benchmark::DoNotOptimize(reader.ParsedCSVList());
    }
    DebugCustom::EnableLog = true;
    platform::ResetProcessState();
}
BENCHMARK(BM_TablePackRead)->Unit(benchmark::kMillisecond);

}  // namespace
