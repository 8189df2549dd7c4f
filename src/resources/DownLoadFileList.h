#pragma once

#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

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

    int32_t Count() const { return m_dicFileList.Count(); }

private:
    friend class StaticInstance<DownLoadFileList>;
    DownLoadFileList() = default;
    void WriteOne(const std::string& strName);

    DictionaryView<std::string, std::string> m_dicFileList;
    bool m_bCanWrite = true;
};

}  // namespace tolvane
