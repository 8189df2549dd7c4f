// Packs the sample table files into the table pack the client reads:
//
//   tolvane_pack_tables --out csv.kestra [--file-key K --vector V] DIR
//
// Every DIR/<Name>.csv becomes the entry "csv/<Name>" under its registered
// table id, in id order. Without --file-key and --vector the client's default
// file key is used, so the pack loads with the default settings; the options
// build a pack for a deployment (or a test) with its own key.

#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/AESHelper.h"
#include "resources/TablePack.h"
#include "tables/AllTableDefines.h"

namespace fs = std::filesystem;
using namespace tolvane;

int main(int argc, char** argv) {
    CLI::App app{"Packs the sample table files into the table pack"};
    std::string out;
    std::string dir;
    std::string fileKey;
    std::string vector;
    app.add_option("--out", out, "the pack file to write")->required();
    app.add_option("--file-key", fileKey, "the file key (32 characters) instead of the default");
    app.add_option("--vector", vector, "the cipher vector (16 characters) instead of the default");
    app.add_option("dir", dir, "the folder of the table files")->required()->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);

    if (!fileKey.empty() || !vector.empty()) {
        CipherSettings settings = AESHelper::Settings();
        if (!fileKey.empty()) settings.fileKey = fileKey;
        if (!vector.empty()) settings.vector = vector;
        try {
            AESHelper::SetSettings(settings);
        } catch (const std::exception& e) {
            std::cerr << "bad key setting: " << e.what() << "\n";
            return 1;
        }
    }

    std::vector<std::pair<uint32_t, fs::path>> files;
    for (const auto& entry : fs::directory_iterator(dir)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".csv") continue;
        const std::string name = "csv/" + entry.path().stem().string();
        const eAllTables id = AllTableDefines::GetTableTypeByPath(name);
        if (id == eTable_None) {
            std::cerr << entry.path() << ": no table is registered as " << name << "\n";
            return 1;
        }
        files.emplace_back(id, entry.path());
    }
    std::sort(files.begin(), files.end());

    DataPackWriter writer;
    for (const auto& [id, path] : files) {
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        writer.AddCsv(id, AllTableDefines::GetTablePath(id), text);
    }
    const auto pack = writer.Build();
    if (fs::path(out).has_parent_path()) fs::create_directories(fs::path(out).parent_path());
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(pack.data()), static_cast<std::streamsize>(pack.size()));
    if (!file) {
        std::cerr << out << ": cannot write\n";
        return 1;
    }
    std::cout << "packed " << files.size() << " tables into " << out << "\n";
    return 0;
}
