#include "core/CsvExWrapper.h"

#include <cxxabi.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/DebugCustom.h"

namespace tolvane {

namespace {

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    for (size_t hit; (hit = text.find(from, start)) != std::string_view::npos; start = hit + from.size()) {
        out.append(text.substr(start, hit - start));
        out.append(to);
    }
    out.append(text.substr(start));
    return out;
}

// A 64-bit print of a byte sequence fed in pieces. Tables are megabytes and
// every load takes their print, so the bytes are folded 32 at a time into
// four independent lanes, each eight bytes with one 32-by-32-bit multiply
// (two lanes to an SSE2 instruction), and the lanes are mixed together only
// at the end.
class BytePrint {
public:
    void Add(std::span<const uint8_t> bytes) {
        m_length += bytes.size();
        if (m_pending > 0) {
            const size_t take = std::min(bytes.size(), kBlock - m_pending);
            std::memcpy(m_block.data() + m_pending, bytes.data(), take);
            m_pending += take;
            bytes = bytes.subspan(take);
            if (m_pending < kBlock) return;
            MixBlocks(m_block.data(), 1);
            m_pending = 0;
        }
        const size_t blocks = bytes.size() / kBlock;
        MixBlocks(bytes.data(), blocks);
        m_pending = bytes.size() - blocks * kBlock;
        std::memcpy(m_block.data(), bytes.data() + blocks * kBlock, m_pending);
    }

    uint64_t Value() const {
        uint64_t print = m_length * kMixA;
        for (const uint64_t lane : m_lanes) print = (std::rotl(print, 27) ^ (lane * kMixB)) * kMixA;
        for (size_t i = 0; i < m_pending; ++i) print = (print ^ m_block[i]) * kMixA;
        print ^= print >> 33;
        print *= kMixB;
        return print ^ (print >> 29);
    }

private:
    static constexpr size_t kBlock = 32;
    static constexpr uint64_t kMixA = 0x9E3779B97F4A7C15ULL;
    static constexpr uint64_t kMixB = 0xFF51AFD7ED558CCDULL;
    // Each lane's word is keyed, with the block's index too, before its
    // halves are multiplied: zero words still change the lanes, and blocks
    // that trade places change the print.
    static constexpr std::array<uint64_t, 4> kKeys = {0xBE4BA423396CFEB8ULL, 0x1CAD21F72C81017CULL,
                                                      0xDB979083E96DD4DEULL, 0x1F67B3B7A4A44072ULL};

    // Lane k gains the product of its keyed word's halves and the word of
    // its neighbour lane (k ^ 1), so every byte reaches a lane unmultiplied
    // as well.
    void MixBlocks(const uint8_t* data, size_t blocks) {
#if defined(__SSE2__)
        __m128i lanes[2] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(m_lanes.data())),
                            _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_lanes.data() + 2))};
        const __m128i keys[2] = {_mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeys.data())),
                                 _mm_loadu_si128(reinterpret_cast<const __m128i*>(kKeys.data() + 2))};
        __m128i index = _mm_set1_epi64x(static_cast<int64_t>(m_blocks));
        const __m128i one = _mm_set1_epi64x(1);
        for (size_t b = 0; b < blocks; ++b, data += kBlock, index = _mm_add_epi64(index, one)) {
            for (int half = 0; half < 2; ++half) {
                const __m128i words = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * half));
                const __m128i keyed = _mm_xor_si128(_mm_xor_si128(words, keys[half]), index);
                const __m128i product = _mm_mul_epu32(keyed, _mm_shuffle_epi32(keyed, _MM_SHUFFLE(2, 3, 0, 1)));
                const __m128i neighbours = _mm_shuffle_epi32(words, _MM_SHUFFLE(1, 0, 3, 2));
                lanes[half] = _mm_add_epi64(lanes[half], _mm_add_epi64(product, neighbours));
            }
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m_lanes.data()), lanes[0]);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(m_lanes.data() + 2), lanes[1]);
#else
        for (size_t b = 0; b < blocks; ++b, data += kBlock) {
            std::array<uint64_t, 4> words;
            std::memcpy(words.data(), data, kBlock);
            for (size_t k = 0; k < m_lanes.size(); ++k) {
                const uint64_t keyed = words[k] ^ kKeys[k] ^ (m_blocks + b);
                m_lanes[k] += (keyed & 0xFFFFFFFFULL) * (keyed >> 32) + words[k ^ 1];
            }
        }
#endif
        m_blocks += blocks;
    }

    std::array<uint64_t, 4> m_lanes{1, 2, 3, 4};
    std::array<uint8_t, kBlock> m_block{};
    size_t m_pending = 0;
    uint64_t m_length = 0;
    uint64_t m_blocks = 0;
};

// The print of the bytes from the stream's position to its end; the position
// is put back. Bytes already in memory are read where they are.
uint64_t StreamPrint(IByteStream& stream) {
    BytePrint print;
    const int64_t start = stream.Position();
    if (const auto* memory = dynamic_cast<const MemoryStream*>(&stream)) {
        const std::span<const uint8_t> data = memory->Data();
        if (start >= 0 && static_cast<uint64_t>(start) < data.size())
            print.Add(data.subspan(static_cast<size_t>(start)));
        return print.Value();
    }
    std::array<uint8_t, 4096> chunk{};
    for (size_t got; (got = stream.Read(chunk)) > 0;) print.Add(std::span<const uint8_t>(chunk).first(got));
    stream.SetPosition(start);
    return print.Value();
}

// The fingerprint of the bytes each table object was last loaded from.
uint64_t& LoadedPrint(const CsvExWrapper* table) {
    static std::mutex lock;
    static std::unordered_map<const CsvExWrapper*, uint64_t> prints;
    const std::lock_guard<std::mutex> hold(lock);
    return prints[table];
}

}  // namespace

std::string CsvExWrapper::GetTypeName() const {
    const char* mangled = typeid(*this).name();
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                          &std::free);
    return ReplaceAll(status == 0 && demangled ? demangled.get() : mangled, "::", ".");
}

bool CsvExWrapper::Load(IByteStream* stream, TextEncoding encoding) {
    if (!stream) return m_bLoaded;
    const uint64_t print = StreamPrint(*stream);
    const bool bReload = m_bLoaded;
    if (bReload && print == LoadedPrint(this)) return true;
    Clear();
    if (!m_csv.Load(stream, encoding)) {
        // New bytes that do not parse leave a loaded table's records as
        // they were.
        DebugCustom::LogError("csv: load error!,type = " + GetTypeName());
        return false;
    }
    if (bReload) {
        DebugCustom::LogWarning("csv: reload,type = " + GetTypeName());
        ClearData();
    }
    m_bLoaded = true;
    LoadedPrint(this) = print;
    if (!RunLoad()) {
        m_csv.Clear();
        return false;
    }
    m_csv.Clear();
    // The class name is demangled only for a line that is written.
    if (DebugCustom::EnableLog) DebugCustom::Log("csv: load succeed,type = " + GetTypeName());
    return true;
}

bool CsvExWrapper::RunLoad() {
    // Bad content of one table must not end the process: the table keeps the
    // records made before the fault and stays marked loaded, and the caller
    // goes on with the next table.
    try {
        _Load();
        return true;
    } catch (const std::exception& e) {
        DebugCustom::LogError("csv: load error!,type = " + GetTypeName() + ", " + e.what());
        return false;
    }
}

bool CsvExWrapper::Load(std::span<const uint8_t> uData, TextEncoding encoding, const std::string& strName) {
    m_strName = ToLowerAscii(strName);
    // Read in place: the stream never writes, so the bytes are not changed.
    MemoryStream stream(std::span<uint8_t>(const_cast<uint8_t*>(uData.data()), uData.size()));
    const bool ok = Load(&stream, encoding);
    stream.Close();
    return ok;
}

bool CsvExWrapper::Load_Server(std::span<const uint8_t> uData, TextEncoding encoding, const std::string& strName) {
    if (!strName.empty()) m_strName = ToLowerAscii(strName);
    MemoryStream stream(std::span<uint8_t>(const_cast<uint8_t*>(uData.data()), uData.size()));
    const bool ok = Load(&stream, encoding);
    stream.Close();
    return ok;
}

bool CsvExWrapper::Load(const std::string& strPath, TextEncoding encoding) {
    m_strOpenPath = strPath;
    Clear();
    bool ok = m_csv.Load(strPath, encoding);
    if (!ok) {
        m_csv.Clear();
        ok = m_csv.Load(strPath, TextEncoding::UTF8);
    }
    return RunLoad() && ok;
}

bool CsvExWrapper::Save(const std::string& strPath, TextEncoding encoding, bool bNewCreate, bool bOnlyClient) {
    _Save();
    return m_csv.Save(strPath.empty() ? m_strOpenPath : strPath, encoding, bNewCreate, bOnlyClient);
}

bool CsvExWrapper::Save(IByteStream* stream, TextEncoding encoding) {
    _Save();
    return m_csv.Save(stream, encoding, false);
}

void CsvExWrapper::SetTitle(std::vector<std::string> cNames, std::vector<std::string> eNames,
                            std::vector<CsvEx::eTypes> types) {
    m_csv.SetCNameENameType(std::move(cNames), std::move(eNames), std::move(types));
}

std::string CsvExWrapper::LoadStringWithComma(std::string_view text) {
    return ReplaceAll(ReplaceAll(text, ";", ","), "\xEF\xBC\x9B", ",");
}

std::string CsvExWrapper::SaveStringWithComma(std::string_view text) { return ReplaceAll(text, ",", ";"); }

}  // namespace tolvane
