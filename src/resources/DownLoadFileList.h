#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "core/TextIndex.h"

namespace tolvane {

// The record of files fetched from the file server into the download cache
// ("downloadfilelist.txt", one name a line in the order added). A listed
// entry is loaded remotely instead of from the installed package.
class DownLoadFileList : public StaticInstance<DownLoadFileList> {
public:
    static DownLoadFileList& Instance() { return GetInstance(); }

    // Adds every non-empty line of the file not yet listed; false when the
    // file is absent or cannot be read (logged), the set unchanged.
    bool ReadFileList();
    // False when the name is listed; otherwise lists it and appends it to
    // the file.
    bool AddFile(const std::string& strName);
    // Whether the name is listed; false for every name while the client
    // loads raw files or only its installed package.
    bool HasFile(const std::string& strName) const;
    // Empties the set and deletes the file.
    void ClearFileList();
    // Deletes the local version file "MainVersion.txt".
    static void ClearPatchVersionFile();
    // Rewrites the file from the set.
    void WriteFileList();

    int32_t Count() const { return static_cast<int32_t>(m_entries.size()); }

private:
    friend class StaticInstance<DownLoadFileList>;
    DownLoadFileList() = default;
    void WriteOne(const std::string& strName);

    // The set is kept in the file's own form: every name followed by a line
    // end, in the order added, with an index of where each starts. A record
    // of many short names costs little more than its file.
    struct Entry {
        uint32_t offset;
        uint32_t length;
    };
    std::string_view NameAt(const Entry& entry) const { return {m_strNames.data() + entry.offset, entry.length}; }
    auto KeyOf() const {
        return [this](uint32_t i) { return NameAt(m_entries[i]); };
    }
    bool Contains(std::string_view name) const;
    // Lists a name that is not listed yet.
    void Insert(std::string_view name);
    // Room for `more` names without moving the ones there.
    void Reserve(size_t more);

    std::string m_strNames;
    std::vector<Entry> m_entries;
    TextIndex m_index;
    bool m_bCanWrite = true;
};

extern template class StaticInstance<DownLoadFileList>;

}  // namespace tolvane
