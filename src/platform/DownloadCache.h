#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tolvane::platform {

// The version-keyed download cache: files fetched once per (address,
// version) and kept in a folder below the persistent-data folder, with an
// index "index.txt" of lines "version<TAB>size<TAB>file<TAB>address".
//
// A stored file is named by the SHA-256 of its address, so no address,
// name or path from outside ever becomes a file-system path. Storing a new
// version of an address replaces the old one. Every write goes through the
// writer the owner hands in (a path relative to the persistent-data folder
// and the bytes), so the owner decides how files are written.
class DownloadCache {
public:
    using Writer = std::function<bool(const std::string& relativePath, std::string_view bytes)>;
    using Remover = std::function<void(const std::string& relativePath)>;

    DownloadCache(std::string folder, Writer writer, Remover remover = {});

    // The stored bytes of that address at that version; none when not
    // stored, stored at another version, or the file is missing or of
    // another size than the index says.
    std::optional<std::vector<uint8_t>> Find(const std::string& address, int32_t version);
    bool IsVersionCached(const std::string& address, int32_t version);
    // False (nothing stored) when the address holds a control byte or the
    // writes fail.
    bool Store(const std::string& address, int32_t version, std::string_view bytes);
    // Forgets every stored file; false when the emptied index could not be
    // written (the files may still be there).
    bool Clear();
    size_t Count();

    static std::string FileNameOf(const std::string& address);

private:
    struct Entry {
        int32_t version = 0;
        uint64_t size = 0;
        std::string file;
        std::string address;
    };
    void LoadIndex();
    bool SaveIndex();
    std::string IndexPath() const { return m_folder + "/index.txt"; }

    std::string m_folder;
    Writer m_write;
    Remover m_remove;
    bool m_loaded = false;
    std::vector<Entry> m_entries;
};

}  // namespace tolvane::platform
