// The message texts the client can show: the list of string ids kept in the
// tree (tests/data/ShownStringIds.txt) covers every id the code names or
// passes as a number, and the sample package has a row for each of them, so
// no label, box or tip of the sample shows empty on any road.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace tolvane {
namespace {

namespace fs = std::filesystem;

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The member names of the string ids, without "eEnumType_".
const std::map<std::string, int32_t>& MemberIds() {
    static const std::map<std::string, int32_t> ids{
#define TOLVANE_STRING_ID(value, name) {#name, value},
#include "tables/eString_EnumTypeList.h"
#undef TOLVANE_STRING_ID
    };
    return ids;
}

// The ids of the list file: the first number of each line that is not a
// comment.
std::set<int32_t> ListedIds() {
    std::set<int32_t> ids;
    std::istringstream lines(ReadAll(fs::path(TOLVANE_TEST_DATA_DIR) / "ShownStringIds.txt"));
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && line[0] != '#') ids.insert(std::stoi(line));
    return ids;
}

bool IsNameChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// Where the code uses a string id: the member names it writes, the ids it
// keeps in named constants and the numbers it hands to the tip helpers, each
// with the file that uses it.
std::map<int32_t, std::string> CodeUses() {
    std::map<int32_t, std::string> uses;
    const fs::path src = fs::path(TOLVANE_SAMPLE_CONTENT_DIR) / ".." / ".." / "src";
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        const fs::path& path = entry.path();
        if (path.extension() != ".cpp" && path.extension() != ".h") continue;
        // The id list itself and the enumeration it makes.
        if (path.filename().string().rfind("eString_EnumType", 0) == 0) continue;
        const std::string text = ReadAll(path);
        const std::string where = fs::relative(path, src).string();
        constexpr std::string_view kMember = "eEnumType_";
        for (size_t at = text.find(kMember); at != std::string::npos; at = text.find(kMember, at + 1)) {
            if (at > 0 && IsNameChar(text[at - 1])) continue;
            size_t end = at + kMember.size();
            while (end < text.size() && IsNameChar(text[end])) ++end;
            const std::string name = text.substr(at + kMember.size(), end - at - kMember.size());
            if (const auto id = MemberIds().find(name); id != MemberIds().end()) uses.emplace(id->second, where);
        }
        // A file that keeps an id in a named constant: "kText<Name> = <id>"
        // (a measure of text, a line's height, is no id; a base is the id
        // before an offset family, whose members the list holds).
        constexpr std::string_view kConstant = "constexpr int32_t kText";
        for (size_t at = text.find(kConstant); at != std::string::npos; at = text.find(kConstant, at + 1)) {
            size_t end = at + kConstant.size();
            while (end < text.size() && IsNameChar(text[end])) ++end;
            const std::string_view name(text.data() + at + kConstant.size(), end - at - kConstant.size());
            if (name.ends_with("Height") || name.ends_with("Base") || text.compare(end, 3, " = ") != 0) continue;
            const size_t digits = end + 3;
            size_t stop = digits;
            while (stop < text.size() && std::isdigit(static_cast<unsigned char>(text[stop]))) ++stop;
            if (stop > digits && stop < text.size() && text[stop] == ';')
                uses.emplace(std::stoi(text.substr(digits, stop - digits)), where);
        }
        for (const std::string_view call : {"ItemTips::Show(", "ItemTips::Text(", "ItemTips::Format("}) {
            for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
                size_t end = at + call.size();
                while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
                const size_t digits = end - at - call.size();
                while (end < text.size() && text[end] == ' ') ++end;
                if (digits == 0 || end >= text.size() || (text[end] != ',' && text[end] != ')')) continue;
                uses.emplace(std::stoi(text.substr(at + call.size(), digits)), where);
            }
        }
    }
    return uses;
}

// The ids of the sample's message table (csv/String: three header rows,
// then one row a line, the id first).
std::set<int32_t> SampleIds() {
    std::set<int32_t> ids;
    std::istringstream lines(ReadAll(fs::path(TOLVANE_SAMPLE_CONTENT_DIR) / "csv" / "String.csv"));
    int n = 0;
    for (std::string line; std::getline(lines, line);)
        if (++n > 3 && !line.empty()) ids.insert(std::stoi(line));
    return ids;
}

TEST(ShownStringIds, TheListHoldsEveryIdTheCodeUses) {
    const std::set<int32_t> listed = ListedIds();
    const std::map<int32_t, std::string> uses = CodeUses();
    ASSERT_GT(uses.size(), 400u) << "the scan found the code";
    std::string unlisted;
    for (const auto& [nID, where] : uses)
        if (!listed.contains(nID)) unlisted += std::to_string(nID) + " (" + where + ")\n";
    EXPECT_EQ(unlisted, "") << "add these ids to tests/data/ShownStringIds.txt and their rows to the sample";
}

TEST(ShownStringIds, TheSampleHasARowForEveryListedId) {
    const std::set<int32_t> rows = SampleIds();
    std::string missing;
    for (const int32_t nID : ListedIds())
        if (!rows.contains(nID)) missing += std::to_string(nID) + "\n";
    EXPECT_EQ(missing, "") << "content/sample/csv/String.csv lacks these ids";
}

// Two rows of one id are one text too many: the table keeps one of them,
// and which one the player reads depends on the loader.
TEST(ShownStringIds, TheSampleGivesEachIdOneRow) {
    std::map<int32_t, int32_t> rows;
    std::istringstream lines(ReadAll(fs::path(TOLVANE_SAMPLE_CONTENT_DIR) / "csv" / "String.csv"));
    int n = 0;
    for (std::string line; std::getline(lines, line);)
        if (++n > 3 && !line.empty()) ++rows[std::stoi(line)];
    std::string repeated;
    for (const auto& [nID, count] : rows)
        if (count > 1) repeated += std::to_string(nID) + "\n";
    EXPECT_EQ(repeated, "") << "content/sample/csv/String.csv has more than one row for these ids";
}

}  // namespace
}  // namespace tolvane
