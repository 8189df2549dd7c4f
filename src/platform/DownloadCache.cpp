/*
 * Keeps downloaded bytes by address and version, with an index held in memory and rewritten whole
 * after a store or a clear. The index is read from disk once, by whichever public call first needs
 * it. Reads go straight to the persistent-data folder while writes and removals go through the
 * owner's callbacks, so both must mean the same folder.
 */
#include "platform/DownloadCache.h"

#include <openssl/evp.h>

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "platform/Storage.h"

namespace tolvane::platform {

namespace {

// Tabs and line ends separate the index's fields and lines, so an address holding one would not
// read back.
bool HasControlByte(std::string_view text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) return true;
    return false;
}

// The whole text must be the number: "12" reads, while "12x", an empty text or a value too large
// for T fails.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

bool ReadWhole(const std::filesystem::path& path, std::vector<uint8_t>& bytes, uint64_t expected) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    // Comparing sizes first means the buffer is never sized from an index number the file does not
    // bear out.
    if (std::filesystem::file_size(path, ec) != expected || ec) return false;
    std::ifstream in(path, std::ios::binary);
    bytes.resize(static_cast<size_t>(expected));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return in && static_cast<uint64_t>(in.gcount()) == expected;
}

}  // namespace

DownloadCache::DownloadCache(std::string folder, Writer writer, Remover remover)
    : m_folder(std::move(folder)), m_write(std::move(writer)), m_remove(std::move(remover)) {}

// A 32-byte digest gives 64 hex digits, high half first (0xAF becomes "af"), plus ".bin".
// LoadIndex recomputes this name, so changing the scheme drops every entry stored before.
std::string DownloadCache::FileNameOf(const std::string& address) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    EVP_Digest(address.data(), address.size(), digest, &length, EVP_sha256(), nullptr);
    static constexpr char kHex[] = "0123456789abcdef";
    std::string name;
    for (unsigned int i = 0; i < length; ++i) {
        name += kHex[digest[i] >> 4];
        name += kHex[digest[i] & 15];
    }
    return name + ".bin";
}

void DownloadCache::LoadIndex() {
    if (m_loaded) return;
    // Set before reading, so a missing index counts as an empty one and is not looked for again.
    m_loaded = true;
    m_entries.clear();
    std::ifstream in(GetPersistentDataPath() / IndexPath(), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        // An index line that does not read is dropped: its file is fetched again.
        Entry entry;
        // Three tabs split the line and npos carries through when one is missing. For
        // "3<TAB>5<TAB>f.bin<TAB>u" they are at 1, 3 and 9, so the file is the 5 characters from
        // 4.
        const size_t a = line.find('\t');
        const size_t b = a == line.npos ? a : line.find('\t', a + 1);
        const size_t c = b == line.npos ? b : line.find('\t', b + 1);
        if (c == line.npos) continue;
        entry.file = line.substr(b + 1, c - b - 1);
        entry.address = line.substr(c + 1);
        if (!ParseNumber(std::string_view(line).substr(0, a), entry.version) ||
            !ParseNumber(std::string_view(line).substr(a + 1, b - a - 1), entry.size) ||
            entry.file != FileNameOf(entry.address))
            continue;
        // The last line for an address wins. Find and IsVersionCached stop at the first match, so
        // they rely on one entry per address.
        std::erase_if(m_entries, [&entry](const Entry& e) { return e.address == entry.address; });
        m_entries.push_back(std::move(entry));
    }
}

bool DownloadCache::SaveIndex() {
    std::string text;
    for (const auto& e : m_entries)
        text += std::to_string(e.version) + "\t" + std::to_string(e.size) + "\t" + e.file + "\t" + e.address + "\n";
    return m_write && m_write(IndexPath(), text);
}

std::optional<std::vector<uint8_t>> DownloadCache::Find(const std::string& address, int32_t version) {
    LoadIndex();
    for (const auto& e : m_entries) {
        if (e.address != address) continue;
        if (e.version != version) return std::nullopt;
        std::vector<uint8_t> bytes;
        if (!ReadWhole(GetPersistentDataPath() / (m_folder + "/" + e.file), bytes, e.size)) return std::nullopt;
        return bytes;
    }
    return std::nullopt;
}

// Answers from the index alone, so it can be true where Find returns none because the file is gone
// or has another size.
bool DownloadCache::IsVersionCached(const std::string& address, int32_t version) {
    LoadIndex();
    for (const auto& e : m_entries)
        if (e.address == address) return e.version == version;
    return false;
}

bool DownloadCache::Store(const std::string& address, int32_t version, std::string_view bytes) {
    if (address.empty() || HasControlByte(address) || !m_write) return false;
    LoadIndex();
    Entry entry{version, bytes.size(), FileNameOf(address), address};
    // The bytes go before the index, so a new address whose write fails gets no entry.
    if (!m_write(m_folder + "/" + entry.file, bytes)) return false;
    std::erase_if(m_entries, [&address](const Entry& e) { return e.address == address; });
    m_entries.push_back(std::move(entry));
    return SaveIndex();
}

bool DownloadCache::Clear() {
    LoadIndex();
    // Without a remover the files stay on disk and only the index is emptied.
    if (m_remove)
        for (const auto& e : m_entries) m_remove(m_folder + "/" + e.file);
    m_entries.clear();
    return SaveIndex();
}

size_t DownloadCache::Count() {
    LoadIndex();
    return m_entries.size();
}

}  // namespace tolvane::platform
