/*
 * Keeps the set of downloaded file names in memory and mirrors it in a text file. The names sit in
 * one string in the file's own format, the entries hold offsets into it, and the index finds an
 * entry by its name. ReadFileList merges the file into the set, AddFile appends one line, and
 * WriteFileList writes the whole string back.
 */
#include "resources/DownLoadFileList.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LocalFiles.h"
#include "resources/ResText.h"

namespace tolvane {

bool DownLoadFileList::ReadFileList() {
    const std::string& file = GlobleConfig_IP::s_strDownFileList;
    if (!localfiles::Exists(file)) return false;
    std::string text;
    std::string error;
    if (!localfiles::ReadText(file, text, &error)) {
        DebugCustom::LogError(error);
        return false;
    }
    std::string names = restext::TextOf(text);
    // The raw text is freed before the tables grow, as only the copy in names is needed from here
    // on.
    std::string().swap(text);
    // Every non-empty line may be a new name: room for them all is taken
    // once (a line costs at least two bytes of the file, an entry about
    // twelve).
    size_t lines = 0;
    for (std::string_view line : restext::Lines(names)) lines += line.empty() ? 0 : 1;
    Reserve(lines);
    m_strNames.reserve(m_strNames.size() + names.size() + 1);
    // Lines already inserted are seen by Contains, so a name repeated in the file is listed once.
    for (std::string_view line : restext::Lines(names)) {
        if (!line.empty() && !Contains(line)) Insert(line);
    }
    return true;
}

bool DownLoadFileList::AddFile(const std::string& strName) {
    if (Contains(strName)) return false;
    Insert(strName);
    WriteOne(strName);
    return true;
}

bool DownLoadFileList::Contains(std::string_view name) const { return m_index.Find(name, KeyOf()) >= 0; }

void DownLoadFileList::Reserve(size_t more) {
    const size_t want = m_entries.size() + more;
    m_entries.reserve(want);
    m_index.Reserve(want, KeyOf());
}

void DownLoadFileList::Insert(std::string_view name) {
    // The offset is taken before the append: after "a.k", stored with its line end as four bytes,
    // "bc.k" gets offset 4 and length 4. Offsets stay right when the string reallocates, which
    // pointers would not. The entry must be pushed before the index is told, because KeyOf reads
    // names through m_entries.
    const Entry entry{static_cast<uint32_t>(m_strNames.size()), static_cast<uint32_t>(name.size())};
    m_strNames.append(name);
    m_strNames += '\n';
    m_entries.push_back(entry);
    m_index.Add(KeyOf());
}

void DownLoadFileList::WriteOne(const std::string& strName) {
    // The flag is down during the append, so a nested call would write nothing.
    if (strName.empty() || !m_bCanWrite) return;
    m_bCanWrite = false;
    std::string error;
    if (!localfiles::AppendText(GlobleConfig_IP::s_strDownFileList, strName + "\n", &error))
        DebugCustom::LogError(error);
    m_bCanWrite = true;
}

bool DownLoadFileList::HasFile(const std::string& strName) const {
    if (!GlobleConfig::IsLoadResourceFromHttp()) return false;
    return Contains(strName);
}

void DownLoadFileList::ClearFileList() {
    m_strNames.clear();
    m_entries.clear();
    m_index.Clear();
    localfiles::Delete(GlobleConfig_IP::s_strDownFileList);
}

void DownLoadFileList::ClearPatchVersionFile() { localfiles::Delete(GlobleConfig_IP::m_strPersistVersionInfo); }

void DownLoadFileList::WriteFileList() {
    std::string error;
    if (!localfiles::WriteText(GlobleConfig_IP::s_strDownFileList, m_strNames, &error)) DebugCustom::LogError(error);
}

// The header declares this instantiation extern, so it has to be defined here once for the program
// to link.
template class StaticInstance<DownLoadFileList>;

}  // namespace tolvane
