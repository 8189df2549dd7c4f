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
    const std::string names = restext::TextOf(text);
    for (std::string_view line : restext::Lines(names)) {
        if (line.empty()) continue;
        const std::string name(line);
        m_dicFileList.Add(name, name);
    }
    return true;
}

bool DownLoadFileList::AddFile(const std::string& strName) {
    if (m_dicFileList.ContainsKey(strName)) return false;
    m_dicFileList.Add(strName, strName);
    WriteOne(strName);
    return true;
}

void DownLoadFileList::WriteOne(const std::string& strName) {
    if (strName.empty() || !m_bCanWrite) return;
    m_bCanWrite = false;
    std::string error;
    if (!localfiles::AppendText(GlobleConfig_IP::s_strDownFileList, strName + "\n", &error))
        DebugCustom::LogError(error);
    m_bCanWrite = true;
}

bool DownLoadFileList::HasFile(const std::string& strName) const {
    if (!GlobleConfig::IsLoadResourceFromHttp()) return false;
    return m_dicFileList.ContainsKey(strName);
}

void DownLoadFileList::ClearFileList() {
    m_dicFileList.Clear();
    localfiles::Delete(GlobleConfig_IP::s_strDownFileList);
}

void DownLoadFileList::ClearPatchVersionFile() { localfiles::Delete(GlobleConfig_IP::m_strPersistVersionInfo); }

void DownLoadFileList::WriteFileList() {
    std::string text;
    for (const auto& entry : m_dicFileList) text += entry.Key + "\n";
    std::string error;
    if (!localfiles::WriteText(GlobleConfig_IP::s_strDownFileList, text, &error)) DebugCustom::LogError(error);
}

}  // namespace tolvane
