#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

#include "testsupport/TempFolder.h"

namespace tolvane::test {

// A copy of the sample package whose tables were changed by `edit` (handed
// the folder of the csv sources) and packed again by the packing tool.
class ChangedPackage {
public:
    explicit ChangedPackage(const std::function<void(const std::filesystem::path& csv)>& edit) {
        std::filesystem::copy(TOLVANE_SAMPLE_PACKAGE_DIR, Path(), std::filesystem::copy_options::recursive);
        const std::filesystem::path csv = m_dir.Path() / "csv";
        std::filesystem::copy(std::filesystem::path(TOLVANE_SAMPLE_CONTENT_DIR) / "csv", csv,
                              std::filesystem::copy_options::recursive);
        edit(csv);
        const std::string pack = std::string(TOLVANE_PACK_TABLES_PATH) + " --bundle csv --out '" +
                                 (Path() / "config" / "csv.kestra").string() + "' '" + csv.string() + "' >/dev/null";
        EXPECT_EQ(std::system(pack.c_str()), 0) << pack;
    }
    std::filesystem::path Path() const { return m_dir.Path() / "package"; }

    // Replaces the row of the table file, which must be there.
    static void ReplaceRow(const std::filesystem::path& file, const std::string& row, const std::string& by) {
        std::string text = Read(file);
        const auto at = text.find(row);
        EXPECT_NE(at, std::string::npos) << file << ": " << row;
        if (at != std::string::npos) text.replace(at, row.size(), by);
        std::ofstream(file, std::ios::binary) << text;
    }
    static void AddRows(const std::filesystem::path& file, const std::string& rows) {
        std::string text = Read(file);
        if (!text.empty() && text.back() != '\n') text += '\n';
        std::ofstream(file, std::ios::binary) << text << rows;
    }

private:
    static std::string Read(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

    TempFolder m_dir{"tolvane-changed-package"};
};

}  // namespace tolvane::test
