#include "core/CsvEx.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "core/AtomicFile.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

namespace {

const std::string kEmpty;

constexpr std::string_view kTypeWords[] = {"", "double", "float", "int", "uint", "bool", "string", "int64", "Vector3"};

std::vector<std::string> SplitAtComma(std::string_view line) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t comma = line.find(',', start);
        if (comma == std::string_view::npos) {
            parts.emplace_back(line.substr(start));
            return parts;
        }
        parts.emplace_back(line.substr(start, comma - start));
        start = comma + 1;
    }
}

// The length of the UTF-8 sequence a lead byte starts (the text is valid).
size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    return 2;
}

// Whether the quote at byte `i` is one of the last two characters of the
// line, characters counted in UTF-16 units as the table tools count them.
bool QuoteNearLineEnd(std::string_view line, size_t i) {
    const size_t rest = line.size() - i - 1;
    return rest == 0 || (rest < 4 && SequenceLength(static_cast<unsigned char>(line[i + 1])) == rest);
}

// The index of the first comma from `pos` on, or the line's size.
size_t FindComma(std::string_view line, size_t pos) {
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    if (pos + 8 <= line.size()) {
        uint64_t word;
        std::memcpy(&word, line.data() + pos, sizeof word);
        const uint64_t x = word ^ (kOnes * ',');
        // The lowest set high bit marks the first comma (higher ones may be
        // false after it).
        const uint64_t hit = (x - kOnes) & ~x & kHighs;
        if (hit) return pos + static_cast<size_t>(std::countr_zero(hit) / 8);
        pos += 8;
    } else {
        while (pos < line.size() && line[pos] != ',') ++pos;
        return pos;
    }
    const size_t comma = line.find(',', pos);
    return comma == std::string_view::npos ? line.size() : comma;
}

std::string JoinWithMark(const std::vector<std::string>& items) {
    std::string out;
    for (const auto& item : items) {
        out += item;
        out += "、";
    }
    return out;
}

void AppendJoined(std::string& out, const std::vector<std::string>& items) {
    for (size_t i = 0; i < items.size(); ++i) {
        if (i) out += ',';
        out += items[i];
    }
}

}  // namespace

bool CsvEx::IsEmptyOrSpace(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

CsvEx::eTypes CsvEx::String2Type(std::string_view word) {
    for (int32_t i = 1; i < static_cast<int32_t>(std::size(kTypeWords)); ++i)
        if (kTypeWords[i] == word) return static_cast<eTypes>(i);
    return TypeUnknown;
}

std::string_view CsvEx::Type2String(eTypes type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 1 || index >= static_cast<int32_t>(std::size(kTypeWords))) return {};
    return kTypeWords[index];
}

bool CsvEx::NextCell(std::string_view line, size_t& position, std::string_view& cell) {
    const size_t length = line.size();
    cell = {};
    if (position > length) return false;
    size_t pos = position;
    while (pos < length && line[pos] == ' ') ++pos;
    bool quoted = false;
    if (pos < length && line[pos] == '"') {
        ++pos;
        quoted = true;
    }
    const size_t start = pos;
    bool endedByComma = false;
    // Tables are loaded at start-up, every cell of every row: an unquoted
    // cell (short, the common case) ends at its comma, a quoted one only at
    // a quote, so the quoted walk jumps from quote to quote.
    if (!quoted) {
        // Most cells are a few bytes: their comma is found in the next eight
        // bytes at once, without a call to the library's search.
        pos = FindComma(line, pos);
        endedByComma = pos < length;
    } else {
        for (;;) {
            const size_t quote = line.find('"', pos);
            if (quote == std::string_view::npos) {
                pos = length;
                break;
            }
            pos = quote;
            if (QuoteNearLineEnd(line, quote) || line[quote + 1] == ',') break;
            ++pos;
        }
    }
    cell = line.substr(start, pos - start);
    if (quoted && pos < length && line[pos] == '"') ++pos;
    if (pos < length && line[pos] == ',') ++pos;
    position = pos;
    if (!cell.empty() || endedByComma) return true;
    if (pos == length && length > 0 && line[length - 1] == ',') {
        position = length + 1;
        return true;
    }
    return false;
}

bool CsvEx::ParseHeaderNames(std::string_view line, std::vector<std::string>& names, const char* repeatedError) {
    names = SplitAtComma(line);
    // The first and second index of every name, in one pass: headers come
    // from downloaded tables and may be long.
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::unordered_map<std::string_view, std::pair<size_t, size_t>> seen;
    seen.reserve(names.size());
    bool repeated = false;
    for (size_t i = 0; i < names.size(); ++i) {
        auto [it, added] = seen.try_emplace(names[i], i, kNone);
        if (!added && it->second.second == kNone) {
            it->second.second = i;
            repeated = true;
        }
    }
    if (!repeated) return true;
    // The log names the first column that is repeated later and its next
    // occurrence.
    for (size_t i = 0; i < names.size(); ++i) {
        const auto& [first, second] = seen.find(names[i])->second;
        if (first != i || second == kNone) continue;
        DebugCustom::LogError("第" + IntToString(static_cast<int64_t>(i)) + "列" + names[i] + "和第" +
                              IntToString(static_cast<int64_t>(second)) + "列" + names[second] + "重复");
        break;
    }
    DebugCustom::LogError(repeatedError);
    return false;
}

bool CsvEx::CheckRowLengths() const {
    // Rows are compared from both ends towards the middle: a cheap check that
    // catches a table whose column count changes part-way through.
    int32_t front = 0;
    int32_t back = GetRows() - 1;
    for (; front < back; ++front, --back) {
        const Row& a = m_dt[static_cast<size_t>(front)];
        const Row& b = m_dt[static_cast<size_t>(back)];
        if (a.size() == b.size()) continue;
        const auto count = [](const Row& row) { return static_cast<int32_t>(row.size()); };
        DebugCustom::LogWarning(FormatComposite("表格行数：{0}", {GetRows()}));
        DebugCustom::LogWarning(FormatComposite("第{0}行：列数{1}，内容:{2}", {front, count(a), JoinWithMark(a)}));
        DebugCustom::LogWarning(FormatComposite("第{0}行：列数{1}，内容:{2}", {back, count(b), JoinWithMark(b)}));
        DebugCustom::LogWarning(FormatComposite("行数据格式：{0}", {JoinWithMark(m_strArrEName)}));
        DebugCustom::LogError("Csv文件有问题");
        return false;
    }
    return true;
}

bool CsvEx::Load(IByteStream* stream, TextEncoding encoding) {
    if (!stream || stream->Length() == 0) return false;
    TextReader reader = TextReader::FromStream(*stream, encoding);
    std::string_view line;

    if (!reader.ReadLine(line) || line.empty()) return false;
    if (!ParseHeaderNames(line, m_strArrCName, "表头第一行重复！读取失败!")) return false;
    if (!reader.ReadLine(line) || line.empty()) return false;
    if (!ParseHeaderNames(line, m_strArrEName, "表头第二行重复！读取失败!")) return false;
    if (!reader.ReadLine(line) || line.empty()) return false;
    m_IndexType.clear();
    for (const auto& word : SplitAtComma(line)) m_IndexType.push_back(String2Type(word));
    if (m_strArrCName.size() != m_strArrEName.size() || m_strArrEName.size() != m_IndexType.size()) {
        DebugCustom::LogError("表头字段长度不符！读取失败!");
        return false;
    }

    const size_t width = m_strArrEName.size();
    // About one row per line: the rows are not moved again as the table grows.
    const std::string& text = reader.Text();
    m_dt.reserve(m_dt.size() + static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    Row row;
    while (reader.ReadLine(line)) {
        size_t position = 0;
        std::string_view cell;
        bool hasContent = false;
        // A line holds at most one cell more than it has commas; a short
        // line in a wide table must not keep room for the header's width.
        row.reserve(std::min(width, static_cast<size_t>(std::count(line.begin(), line.end(), ',')) + 1));
        while (NextCell(line, position, cell)) {
            hasContent = hasContent || !IsEmptyOrSpace(cell);
            row.emplace_back(cell);
        }
        if (hasContent) {
            m_dt.push_back(std::move(row));
            row = Row();
        } else {
            row.clear();
        }
    }
    return CheckRowLengths();
}

bool CsvEx::Load(const std::string& strPath, TextEncoding encoding) {
    if (strPath.empty()) return false;
    auto file = FileStream::OpenRead(strPath);
    const bool ok = file && Load(file.get(), encoding);
    if (file) file->Close();
    if (!ok) DebugCustom::LogError(strPath + "Load Failed!");
    return ok;
}

void CsvEx::BuildSaveData() {
    m_strSaveData.clear();
    AppendJoined(m_strSaveData, m_strArrCName);
    m_strSaveData += '\n';
    AppendJoined(m_strSaveData, m_strArrEName);
    m_strSaveData += '\n';
    for (size_t i = 0; i < m_IndexType.size(); ++i) {
        if (i) m_strSaveData += ',';
        m_strSaveData += Type2String(m_IndexType[i]);
    }
    m_strSaveData += '\n';
    const size_t rows = m_dt.size();
    const size_t width = rows > 0 ? m_dt[0].size() : 0;
    for (size_t r = 0; r < rows; ++r) {
        const Row& row = m_dt[r];
        if (row.empty() || IsEmptyOrSpace(row[0])) continue;
        for (size_t c = 0; c < width; ++c) {
            if (c) m_strSaveData += ',';
            // A row shorter than the first is written with empty cells.
            if (c < row.size()) m_strSaveData += row[c];
        }
        if (r != rows - 1) m_strSaveData += '\n';
    }
}

bool CsvEx::Save(IByteStream* stream, TextEncoding encoding, bool bOnlyClient) {
    (void)encoding;
    (void)bOnlyClient;
    if (!stream) return false;
    BuildSaveData();
    bool ok = true;
    try {
        stream->Write(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(m_strSaveData.data()), m_strSaveData.size()));
    } catch (const StreamError& e) {
        DebugCustom::LogError(std::string("csv: write error! ") + e.what());
        ok = false;
    }
    m_strSaveData.clear();
    if (!stream->Close() && ok) {
        DebugCustom::LogError("csv: write error! the stream could not keep the table");
        ok = false;
    }
    return ok;
}

bool CsvEx::Save(const std::string& strPath, TextEncoding encoding, bool bNewCreate, bool bOnlyClient) {
    (void)encoding;
    (void)bOnlyClient;
    if (strPath.empty()) return false;
    namespace fs = std::filesystem;
    const fs::path path(strPath);
    std::error_code ec;
    if (bNewCreate) {
        // The old file is replaced only once the new one is complete, so it is
        // not deleted up front.
        if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    } else if (!fs::is_regular_file(path, ec)) {
        DebugCustom::LogError("Cann't Open csv  errinfo=" + std::generic_category().message(ENOENT) + ": " + strPath);
        return false;
    }
    auto file = AtomicFile::Begin(path);
    if (!file) {
        DebugCustom::LogError("Cann't Open csv  errinfo=" + std::generic_category().message(errno) + ": " + strPath);
        return false;
    }
    BuildSaveData();
    bool ok = true;
    try {
        file->Stream().Write(
            std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(m_strSaveData.data()), m_strSaveData.size()));
    } catch (const StreamError& e) {
        DebugCustom::LogError(std::string("csv: write error! ") + e.what());
        ok = false;
    }
    m_strSaveData.clear();
    return ok && file->Commit();
}

const std::string& CsvEx::GetData(int32_t uRow, int32_t uCol) const {
    if (uRow < 0 || uCol < 0 || uRow >= GetRows()) return kEmpty;
    const Row& row = m_dt[static_cast<size_t>(uRow)];
    if (static_cast<size_t>(uCol) >= row.size()) return kEmpty;
    return row[static_cast<size_t>(uCol)];
}

int32_t CsvEx::GetIntData(int32_t uRow, int32_t uCol) const {
    int32_t value = 0;
    return TryParseInt32(GetData(uRow, uCol), value) ? value : 0;
}

int64_t CsvEx::GetInt64Data(int32_t uRow, int32_t uCol) const {
    int64_t value = 0;
    return TryParseInt64(GetData(uRow, uCol), value) ? value : 0;
}

float CsvEx::GetFloatData(int32_t uRow, int32_t uCol) const {
    float value = 0;
    return TryParseFloat(GetData(uRow, uCol), value) ? value : 0.0f;
}

bool CsvEx::GetBoolData(int32_t uRow, int32_t uCol) const {
    bool value = false;
    return TryParseBool(GetData(uRow, uCol), value) && value;
}

int32_t CsvEx::AddRow() {
    m_dt.emplace_back(m_strArrEName.size());
    return GetRows() - 1;
}

void CsvEx::SetData(int32_t uRow, int32_t uCol, std::string data) {
    if (uRow < 0 || uCol < 0 || uRow >= GetRows()) return;
    Row& row = m_dt[static_cast<size_t>(uRow)];
    if (static_cast<size_t>(uCol) >= row.size()) return;
    row[static_cast<size_t>(uCol)] = std::move(data);
}

void CsvEx::GetColInfo(uint32_t col, std::string& strCName, std::string& strEName, eTypes& type) const {
    if (col >= m_strArrCName.size() || col >= m_strArrEName.size() || col >= m_IndexType.size()) return;
    strCName = m_strArrCName[col];
    strEName = m_strArrEName[col];
    type = m_IndexType[col];
}

void CsvEx::SetCNameENameType(std::vector<std::string> cNames, std::vector<std::string> eNames,
                              std::vector<eTypes> types) {
    m_strArrCName = std::move(cNames);
    m_strArrEName = std::move(eNames);
    m_IndexType = std::move(types);
}

}  // namespace tolvane
