// Writes the binary seeds of fuzz/corpus/ with the project's own writers, so
// that the seeds follow the formats when they change:
//   tolvane_fuzz_make_seeds <corpus folder> <sample table folder>
// The text seeds (JSON bodies, format texts, table files, patch lists) are
// kept by hand beside them.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ByteStream.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "resources/ResInfo.h"
#include "resources/TablePack.h"
#include "scene/SceneCfg.h"
#include "tables/AllTableDefines.h"

namespace fs = std::filesystem;
using namespace tolvane;

namespace {

void Put(const fs::path& file, std::span<const uint8_t> bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void PutLE(std::vector<uint8_t>& out, uint64_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A received frame: length, flag, id, code, resend index, server id, body.
std::vector<uint8_t> Frame(int16_t code, std::string_view body) {
    std::vector<uint8_t> out;
    PutLE(out, 17 + body.size(), 4);
    PutLE(out, 0, 1);
    PutLE(out, 0xFFFFFFFFu, 4);
    PutLE(out, static_cast<uint16_t>(code), 2);
    PutLE(out, 0, 2);
    PutLE(out, 0xFFFFFFFFu, 4);
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

std::vector<uint8_t> Index() {
    MemoryStream memory;
    StreamWrapper stream(&memory);
    stream.WriteInt(2);
    for (uint32_t id : {1u, 2u}) {
        ResInfo info;
        info.nResID = id;
        info.strName = "ui_seed_" + std::to_string(id);
        info.strUrl = "ui/ui_seed_" + std::to_string(id) + ".kestra";
        info.iType = id == 1 ? eRT_UI : eRT_Model;
        info.iVersion = 3;
        info.iSize = 100;
        info.Save(stream);
    }
    return memory.ToArray();
}

std::string Text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Two small sample tables.
std::vector<uint8_t> Pack(const fs::path& tables) {
    AllTableDefines::RegisteAllTables();
    DataPackWriter writer;
    for (const eAllTables id : {eTable_Quality, eTable_LoadingTips}) {
        const std::string path = AllTableDefines::GetTablePath(id);
        writer.AddCsv(id, path, Text(tables / (fs::path(path).filename().string() + ".csv")));
    }
    return writer.Build();
}

std::vector<uint8_t> Scene() {
    SceneCfg::RegBlockFactories();
    SceneCfg cfg("seed");
    MemoryStream memory;
    StreamWrapper stream(&memory);
    cfg.WriteFile(stream);
    return memory.ToArray();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: tolvane_fuzz_make_seeds <corpus folder> <sample table folder>\n";
        return 2;
    }
    const fs::path root = argv[1];
    Put(root / "resource_index" / "two_entries", Index());
    Put(root / "data_pack" / "two_tables", Pack(argv[2]));
    platform::ResetProcessState();
    Put(root / "scene_file" / "empty_scene", Scene());
    const std::pair<int16_t, std::string_view> frames[] = {
        {1349, R"({"2LN":"1"})"},
        {1052, R"({"1DA":null,"2RT":"0"})"},
        {1022, R"({"1HD":"3","2BR":["1","2","3"],"3RT":"0"})"},
        {1014, R"({"2CL":{"1IX":"1"}})"},
        {1155, R"({"1DA":[{},{}]})"},
        {1004, R"({"1IO":"钻石x10"})"},
    };
    for (const auto& [code, body] : frames)
        Put(root / "message_receive" / ("code_" + std::to_string(code)), Frame(code, body));
    return 0;
}
