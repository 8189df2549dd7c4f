#include "core/CsvEx.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <limits>
#include <system_error>
#include <unordered_map>
#include <utility>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/AtomicFile.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/FileStream.h"
#include "core/NumberText.h"
#include "platform/KeyedHash.h"

namespace tolvane {

namespace {

// Cells are slices of the table's text addressed by 32-bit offsets.
constexpr size_t kMaxText = std::numeric_limits<uint32_t>::max();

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

// The index of the first `mark` from `pos` on, or the line's size. Most
// cells are a few bytes: their end is found by looking at sixteen bytes at
// once (so the search takes the same branch whatever their length), then
// eight at a time near by, and only farther by the library's search.
[[gnu::always_inline]] inline size_t FindInLine(std::string_view line, size_t pos, char mark) {
#if defined(__SSE2__)
    if (pos + 16 <= line.size()) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(line.data() + pos));
        const auto hits = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(mark))));
        if (hits != 0) return pos + static_cast<size_t>(std::countr_zero(hits));
        pos += 16;
    }
#endif
    constexpr uint64_t kOnes = 0x0101010101010101ULL;
    constexpr uint64_t kHighs = 0x8080808080808080ULL;
    for (int words = 0; words < 4 && pos + 8 <= line.size(); ++words, pos += 8) {
        uint64_t word;
        std::memcpy(&word, line.data() + pos, sizeof word);
        const uint64_t x = word ^ (kOnes * static_cast<uint8_t>(mark));
        // The lowest set high bit marks the first hit (higher ones may be
        // false after it).
        const uint64_t hit = (x - kOnes) & ~x & kHighs;
        if (hit) return pos + static_cast<size_t>(std::countr_zero(hit) / 8);
    }
    if (pos + 8 > line.size()) {
        while (pos < line.size() && line[pos] != mark) ++pos;
        return pos;
    }
    const size_t found = line.find(mark, pos);
    return found == std::string_view::npos ? line.size() : found;
}

// How many bytes of the text are ',' and how many end a line: a bound on the
// cells a load can yield (at most one more per line than its commas) and on
// its rows. The text can be megabytes: sixteen bytes at a time.
std::pair<size_t, size_t> CountCommasAndLineEnds(std::string_view text) {
    size_t commas = 0;
    size_t ends = 0;
    size_t i = 0;
#if defined(__SSE2__)
    const auto sumBytes = [](__m128i counts) {
        const __m128i sums = _mm_sad_epu8(counts, _mm_setzero_si128());
        return static_cast<size_t>(_mm_cvtsi128_si64(sums)) + static_cast<size_t>(_mm_extract_epi16(sums, 4));
    };
    const __m128i comma = _mm_set1_epi8(',');
    const __m128i lf = _mm_set1_epi8('\n');
    const __m128i cr = _mm_set1_epi8('\r');
    while (i + 16 <= text.size()) {
        // A byte counts up to 255 blocks before it would wrap.
        __m128i commaCounts = _mm_setzero_si128();
        __m128i endCounts = _mm_setzero_si128();
        for (int k = 0; k < 255 && i + 16 <= text.size(); ++k, i += 16) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
            commaCounts = _mm_sub_epi8(commaCounts, _mm_cmpeq_epi8(v, comma));
            endCounts = _mm_sub_epi8(endCounts, _mm_or_si128(_mm_cmpeq_epi8(v, lf), _mm_cmpeq_epi8(v, cr)));
        }
        commas += sumBytes(commaCounts);
        ends += sumBytes(endCounts);
    }
#endif
    for (; i < text.size(); ++i) {
        commas += text[i] == ',';
        ends += text[i] == '\n' || text[i] == '\r';
    }
    return {commas, ends};
}

constexpr uint64_t kZeroDigits = 0x3030303030303030ULL;  // "00000000"

// The value of one to eight decimal digits at `p`, or false when one of the
// bytes is no digit. The eight bytes from `p` are read when `wholeWord`; the
// bytes past the digits are then ignored. The digits are checked and
// combined eight at a time, with no step per digit.
[[gnu::always_inline]] inline bool ReadEightDigits(const char* p, size_t count, bool wholeWord, uint32_t& value) {
    uint64_t word = 0;
    if (wholeWord) {
        std::memcpy(&word, p, sizeof word);
    } else {
        std::memcpy(&word, p, count);
    }
    // The first digit is the lowest byte: moving the digits to the top bytes
    // and filling the bottom with '0' gives eight digits of the same value.
    const auto shift = static_cast<unsigned>(8 * (sizeof word - count));
    word = (word << shift) | (kZeroDigits & ((uint64_t{1} << shift) - 1));
    constexpr uint64_t kHighNibbles = 0xF0F0F0F0F0F0F0F0ULL;
    if ((word & kHighNibbles) != kZeroDigits || ((word + 0x0606060606060606ULL) & kHighNibbles) != kZeroDigits)
        return false;
    word = ((word & 0x0F0F0F0F0F0F0F0FULL) * 2561) >> 8;
    word = ((word & 0x00FF00FF00FF00FFULL) * 6553601) >> 16;
    value = static_cast<uint32_t>(((word & 0x0000FFFF0000FFFFULL) * 42949672960001ULL) >> 32);
    return true;
}

// Whether the `count` bytes at `p` are one to nine decimal digits (which
// cannot overflow an int), and their value. `end` is the end of the
// readable bytes they lie in.
[[gnu::always_inline]] inline bool ReadPlainDecimal(const char* p, size_t count, const char* end, uint32_t& value) {
    if (count - 1 >= 9) return false;
    if (count <= 8) return ReadEightDigits(p, count, end - p >= 8, value);
    const auto first = static_cast<unsigned>(static_cast<unsigned char>(p[0]) - '0');
    if (first > 9 || !ReadEightDigits(p + 1, 8, true, value)) return false;
    value += first * 100000000U;
    return true;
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

// The cell rule of CsvEx::NextCell, inlined into the load's loop over every
// cell of every row.
[[gnu::always_inline]] inline bool CutCell(std::string_view line, size_t& position, std::string_view& cell) {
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
        pos = FindInLine(line, pos, ',');
        endedByComma = pos < length;
    } else {
        for (;;) {
            const size_t quote = FindInLine(line, pos, '"');
            if (quote == length) {
                pos = length;
                break;
            }
            pos = quote;
            if (QuoteNearLineEnd(line, quote) || line[quote + 1] == ',') break;
            ++pos;
        }
    }
    // start <= pos <= length: no bounds check (this runs for every cell).
    cell = std::string_view(line.data() + start, pos - start);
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
    return CutCell(line, position, cell);
}

bool CsvEx::ParseHeaderNames(std::string_view line, std::vector<std::string>& names, const char* repeatedError) {
    names = SplitAtComma(line);
    // The first and second index of every name, in one pass: headers come
    // from downloaded tables and may be long.
    constexpr size_t kNone = static_cast<size_t>(-1);
    std::unordered_map<std::string_view, std::pair<size_t, size_t>, platform::TextHash> seen;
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

std::string CsvEx::JoinRowWithMark(int32_t row) const {
    std::string out;
    for (int32_t c = 0; c < GetCellCount(row); ++c) {
        out += GetData(row, c);
        out += "、";
    }
    return out;
}

bool CsvEx::CheckRowLengths() const {
    // Rows are compared from both ends towards the middle: a cheap check that
    // catches a table whose column count changes part-way through.
    int32_t front = 0;
    int32_t back = GetRows() - 1;
    for (; front < back; ++front, --back) {
        const int32_t a = GetCellCount(front);
        const int32_t b = GetCellCount(back);
        if (a == b) continue;
        DebugCustom::LogWarning(FormatComposite("表格行数：{0}", {GetRows()}));
        DebugCustom::LogWarning(FormatComposite("第{0}行：列数{1}，内容:{2}", {front, a, JoinRowWithMark(front)}));
        DebugCustom::LogWarning(FormatComposite("第{0}行：列数{1}，内容:{2}", {back, b, JoinRowWithMark(back)}));
        DebugCustom::LogWarning(FormatComposite("行数据格式：{0}", {JoinWithMark(m_strArrEName)}));
        DebugCustom::LogError("Csv文件有问题");
        return false;
    }
    return true;
}

template <bool kWide>
void CsvEx::CutRow(std::string_view line, size_t at) {
    auto& cells = CellList<kWide>();
    const size_t first = cells.size();
    size_t position = 0;
    std::string_view cell;
    bool hasContent = false;
    while (CutCell(line, position, cell)) {
        hasContent = hasContent || !IsEmptyOrSpace(cell);
        const auto offset = static_cast<size_t>(cell.data() - line.data());
        if constexpr (kWide) {
            cells.push_back({static_cast<uint32_t>(at + offset), static_cast<uint32_t>(cell.size())});
        } else {
            cells.push_back({static_cast<uint16_t>(offset), static_cast<uint16_t>(cell.size())});
        }
    }
    if (!hasContent) {
        cells.resize(first);
        return;
    }
    m_rowEnds.push_back(static_cast<uint32_t>(cells.size()));
    if constexpr (!kWide) m_lineStarts.push_back(static_cast<uint32_t>(at));
}

void CsvEx::Widen() {
    if (m_wide) return;
    m_cells.reserve(m_lineCells.capacity());
    size_t index = 0;
    for (size_t row = 0; row < m_rowEnds.size(); ++row) {
        for (; index < m_rowEnds[row]; ++index) {
            const LineCell cell = m_lineCells[index];
            m_cells.push_back({m_lineStarts[row] + cell.offset, cell.size});
        }
    }
    m_lineCells = {};
    m_lineStarts = {};
    m_wide = true;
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

    const std::string& text = reader.Text();
    const size_t base = m_text.size();
    if (text.size() > kMaxText - base) {
        DebugCustom::LogError("csv: the table's text is too long! " + IntToString(static_cast<int64_t>(text.size())));
        return false;
    }
    // Room for every cell and row the text can yield, asked for once: the
    // cells are not moved again as the table grows.
    const auto [commas, lineEnds] = CountCommasAndLineEnds(text);
    if (m_wide) {
        m_cells.reserve(m_cells.size() + commas + lineEnds + 1);
    } else {
        m_lineCells.reserve(m_lineCells.size() + commas + lineEnds + 1);
        m_lineStarts.reserve(m_lineStarts.size() + lineEnds + 1);
    }
    m_rowEnds.reserve(m_rowEnds.size() + lineEnds + 1);
    while (reader.ReadLine(line)) {
        if (!m_wide && line.size() > std::numeric_limits<uint16_t>::max()) Widen();
        const size_t at = base + static_cast<size_t>(line.data() - text.data());
        if (m_wide) {
            CutRow<true>(line, at);
        } else {
            CutRow<false>(line, at);
        }
    }
    if (base == 0) {
        m_text = reader.TakeText();
    } else {
        m_text += text;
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
    const int32_t rows = GetRows();
    const int32_t width = rows > 0 ? GetCellCount(0) : 0;
    for (int32_t r = 0; r < rows; ++r) {
        if (GetCellCount(r) == 0 || IsEmptyOrSpace(GetData(r, 0))) continue;
        // A row shorter than the first is written with empty cells.
        for (int32_t c = 0; c < width; ++c) {
            if (c) m_strSaveData += ',';
            m_strSaveData += GetData(r, c);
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

std::string_view CsvEx::GetData(int32_t uRow, int32_t uCol) const {
    if (uRow < 0 || uCol < 0 || uRow >= GetRows()) return {};
    const auto row = static_cast<size_t>(uRow);
    const size_t index = RowBegin(row) + static_cast<size_t>(uCol);
    if (index >= m_rowEnds[row]) return {};
    if (m_wide) {
        const Cell cell = m_cells[index];
        return std::string_view(m_text.data() + cell.offset, cell.size);
    }
    const LineCell cell = m_lineCells[index];
    return std::string_view(m_text.data() + m_lineStarts[row] + cell.offset, cell.size);
}

int32_t CsvEx::GetCellCount(int32_t uRow) const {
    if (uRow < 0 || uRow >= GetRows()) return 0;
    return static_cast<int32_t>(m_rowEnds[static_cast<size_t>(uRow)] - RowBegin(static_cast<size_t>(uRow)));
}

void CsvEx::Clear() {
    m_rowEnds = {};
    m_lineCells = {};
    m_lineStarts = {};
    m_cells = {};
    m_wide = false;
    m_text = {};
}

int32_t CsvEx::GetIntData(int32_t uRow, int32_t uCol) const {
    const std::string_view text = GetData(uRow, uCol);
    // Table classes read most of their cells here, and most are plain
    // decimals in range: those are read without the general parse, which
    // gives the same value for them.
    const bool negative = text.size() > 1 && text[0] == '-';
    uint32_t magnitude = 0;
    if (ReadPlainDecimal(text.data() + negative, text.size() - negative, m_text.data() + m_text.size(), magnitude))
        return negative ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
    int32_t value = 0;
    const char* const end = text.data() + text.size();
    if (const auto read = std::from_chars(text.data(), end, value); read.ec == std::errc() && read.ptr == end)
        return value;
    return TryParseInt32(text, value) ? value : 0;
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
    if (m_wide) {
        m_cells.resize(m_cells.size() + m_strArrEName.size());
    } else {
        m_lineCells.resize(m_lineCells.size() + m_strArrEName.size());
        m_lineStarts.push_back(0);
    }
    m_rowEnds.push_back(static_cast<uint32_t>(CellCount()));
    return GetRows() - 1;
}

void CsvEx::SetData(int32_t uRow, int32_t uCol, std::string data) {
    if (uRow < 0 || uCol < 0 || uRow >= GetRows()) return;
    const size_t index = RowBegin(static_cast<size_t>(uRow)) + static_cast<size_t>(uCol);
    if (index >= m_rowEnds[static_cast<size_t>(uRow)]) return;
    if (data.size() > kMaxText - m_text.size()) {
        DebugCustom::LogError("csv: the table's text is too long! " + IntToString(static_cast<int64_t>(data.size())));
        return;
    }
    // The new text goes after all the others, out of reach of a line cell.
    Widen();
    m_cells[index] = {static_cast<uint32_t>(m_text.size()), static_cast<uint32_t>(data.size())};
    m_text += data;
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
