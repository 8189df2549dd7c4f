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
// every load takes their print, so the bytes are mixed 32 at a time in four
// independent lanes rather than one byte after another.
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
            MixBlock(m_block.data());
            m_pending = 0;
        }
        size_t i = 0;
        for (; i + kBlock <= bytes.size(); i += kBlock) MixBlock(bytes.data() + i);
        m_pending = bytes.size() - i;
        std::memcpy(m_block.data(), bytes.data() + i, m_pending);
    }

    uint64_t Value() const {
        uint64_t print = m_length * kMixA;
        for (const uint64_t lane : m_lanes) print = (std::rotl(print, 27) ^ lane) * kMixB;
        for (size_t i = 0; i < m_pending; ++i) print = (print ^ m_block[i]) * kMixA;
        print ^= print >> 33;
        print *= kMixB;
        return print ^ (print >> 29);
    }

private:
    static constexpr size_t kBlock = 32;
    static constexpr uint64_t kMixA = 0x9E3779B97F4A7C15ULL;
    static constexpr uint64_t kMixB = 0xFF51AFD7ED558CCDULL;

    void MixBlock(const uint8_t* block) {
        for (size_t k = 0; k < m_lanes.size(); ++k) {
            uint64_t word;
            std::memcpy(&word, block + 8 * k, sizeof word);
            m_lanes[k] = std::rotl(m_lanes[k] + word * kMixB, 31) * kMixA;
        }
    }

    std::array<uint64_t, 4> m_lanes{1, 2, 3, 4};
    std::array<uint8_t, kBlock> m_block{};
    size_t m_pending = 0;
    uint64_t m_length = 0;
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
