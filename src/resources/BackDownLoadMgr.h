#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

class Resource;

// Fetches the files of world scenes in the background, one every 10 s while
// the player is in the game on a local-area network, so that entering those
// scenes later needs no wait. Only in remote mode with scene downloads on.
// A fetched file is one named in the downloaded-file record.
class BackDownLoadMgr : public StaticInstance<BackDownLoadMgr> {
public:
    static BackDownLoadMgr& Instance() { return GetInstance(); }
    static constexpr float kInterval = 10.0f;

    // "backdownloadfile.xml": root children "scene" (attribute "name", lower
    // case) with children "file" (attribute "path"); other elements ignored.
    void LoadXML(const std::string& strText);
    void ReadXML(const std::string& strText);
    void InsertFile(const std::string& strScene, const std::string& strPath);
    void InitCheck();
    // The per-frame step of the update tick.
    void CheckBackDownLoad(float fElapsed);
    std::string GetNextFile();
    void UpdateDownLoadSucceed(Resource& resource);
    // Whether the map's scene still has files to fetch, with their total
    // catalogue size.
    bool IsNeedDownLoad(int32_t mapId, int32_t& length) const;
    void ManualDownLoad(int32_t mapId);
    bool CheckNeedDownLoad(int32_t mapId);
    const DictionaryView<std::string, std::vector<std::string>>& GetBackDownloadFileList() const {
        return m_dicBackDownLoadFile;
    }

    float m_fCheckBackDownLoadTime = 0.0f;
    bool m_bDownloading = false;
    DictionaryView<std::string, std::vector<std::string>> m_dicBackDownLoadFile;

private:
    static bool Enabled();
    // The catalogue name of a path: its file name without extension, lower case.
    static std::string NameOf(const std::string& strPath);
    // The scene names in map order.
    std::vector<std::string> Scenes() const;
};

extern template class StaticInstance<BackDownLoadMgr>;

}  // namespace tolvane
