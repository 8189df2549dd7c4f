#include "core/CsvExWrapper.h"

#include <cxxabi.h>

#include <array>
#include <cstdlib>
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

// FNV-1a over the bytes from the stream's position to its end; the position
// is put back.
uint64_t StreamPrint(IByteStream& stream) {
    const int64_t start = stream.Position();
    uint64_t print = 14695981039346656037ull;
    std::array<uint8_t, 4096> chunk{};
    for (size_t got; (got = stream.Read(chunk)) > 0;)
        for (size_t i = 0; i < got; ++i) print = (print ^ chunk[i]) * 1099511628211ull;
    stream.SetPosition(start);
    return print;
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
    DebugCustom::Log("csv: load succeed,type = " + GetTypeName());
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
