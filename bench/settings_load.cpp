// Reading the common game rules at the end of start-up: the bundled
// "common.xml" (every element family once) parsed and walked into a fresh
// settings object, as InitAllXml does once per run.
#include <benchmark/benchmark.h>

#include <fstream>
#include <sstream>
#include <string>

#include "core/DebugCustom.h"
#include "settings/CommonXML.h"

namespace {

using namespace tolvane;

std::string SampleText() {
    std::ifstream in(std::string(TOLVANE_SAMPLE_CONTENT_DIR) + "/xml/common.xml", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void BM_CommonXmlLoad(benchmark::State& state) {
    const std::string text = SampleText();
    if (text.empty()) {
        state.SkipWithError("sample common.xml not found");
        return;
    }
    DebugCustom::EnableLog = false;
    for (auto _ : state) {
        CommonXML::ResetInstance();
        CommonXML::Instance().LoadXML(&text);
        benchmark::DoNotOptimize(CommonXML::Instance().m_nTreasureCount);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_CommonXmlLoad);

}  // namespace
