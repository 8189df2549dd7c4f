/*
 * Keeps, per scene, a list of files still to be fetched and works through it one file at a time.
 * Reading the XML fills the lists, and InitCheck then strikes out what the downloaded-file record
 * already names. The update tick takes the next file and requests it, and the completion callback
 * records it and strikes it out again. The in-flight flag links tick and callback, so a second
 * request waits for the first to finish.
 */
#include "resources/BackDownLoadMgr.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/XML.h"
#include "resources/DownLoadFileList.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/ResInfosResource.h"
#include "resources/ResText.h"
#include "resources/Resource.h"
#include "resources/ResourceHooks.h"
#include "resources/ResourceManagerFactory.h"

namespace tolvane {

bool BackDownLoadMgr::Enabled() {
    return GlobleConfig::IsLoadResourceFromHttp() && GlobleConfig_IP::m_bUseDownloadScene;
}

// Takes the text after the last slash or backslash and cuts it at the last dot only:
// "Scene/Tree_01.prefab.bin" gives "tree_01.prefab". Record and catalogue lookups here both use
// this form, so the two must stay in step.
std::string BackDownLoadMgr::NameOf(const std::string& strPath) {
    std::string_view path = strPath;
    const size_t slash = path.find_last_of("/\\");
    if (slash != std::string_view::npos) path = path.substr(slash + 1);
    const size_t dot = path.find_last_of('.');
    if (dot != std::string_view::npos) path = path.substr(0, dot);
    return restext::ToLower(path);
}

std::vector<std::string> BackDownLoadMgr::Scenes() const {
    std::vector<std::string> scenes;
    for (const auto& entry : m_dicBackDownLoadFile) scenes.push_back(entry.Key);
    return scenes;
}

void BackDownLoadMgr::LoadXML(const std::string& strText) {
    if (!Enabled()) return;
    ReadXML(strText);
    InitCheck();
}

void BackDownLoadMgr::ReadXML(const std::string& strText) {
    // Cleared before parsing, so text that cannot be parsed leaves no entries from an earlier
    // read.
    m_dicBackDownLoadFile.Clear();
    try {
        const XmlDocument document = XML::Read(strText);
        const XmlElement root = document.Root();
        for (const XmlElement& scene : root.Children()) {
            if (scene.Tag() != "scene") continue;
            const std::optional<std::string_view> name = scene.Attribute("name");
            if (!name) continue;
            for (const XmlElement& file : scene.Children()) {
                if (file.Tag() != "file") continue;
                if (const std::optional<std::string_view> path = file.Attribute("path"))
                    InsertFile(std::string(*name), std::string(*path));
            }
        }
    } catch (const XmlParseError& e) {
        DebugCustom::LogError(e.what());
    }
}

// Repeated scene elements of one name merge into one list in reading order. A scene without files
// never gets an entry.
void BackDownLoadMgr::InsertFile(const std::string& strScene, const std::string& strPath) {
    if (auto* list = m_dicBackDownLoadFile.Find(strScene)) {
        list->push_back(strPath);
        return;
    }
    m_dicBackDownLoadFile.Add(strScene, {strPath});
}

void BackDownLoadMgr::InitCheck() {
    if (!Enabled()) return;
    const auto& record = DownLoadFileList::Instance();
    std::vector<std::string> empty;
    // Scenes() returns a copy of the keys. Emptied scenes are still gathered first and removed
    // after the loop.
    for (const auto& scene : Scenes()) {
        auto& list = *m_dicBackDownLoadFile.Find(scene);
        std::erase_if(list, [&record](const std::string& path) { return record.HasFile(NameOf(path)); });
        if (list.empty()) empty.push_back(scene);
    }
    for (const auto& scene : empty) m_dicBackDownLoadFile.Remove(scene);
}

void BackDownLoadMgr::CheckBackDownLoad(float fElapsed) {
    if (!Enabled() || !ResourceHooks::GameReady() || !ResourceHooks::OnWifi() || m_dicBackDownLoadFile.Count() == 0 ||
        m_bDownloading)
        return;
    // Time counts only while all the conditions above hold, so a running fetch pauses the timer.
    // The reset drops any excess: 9.9 plus 0.2 fires at 10.1 and restarts from 0.
    m_fCheckBackDownLoadTime += fElapsed;
    if (m_fCheckBackDownLoadTime < kInterval) return;
    m_fCheckBackDownLoadTime = 0.0f;
    const std::string path = GetNextFile();
    if (path.empty()) return;
    const auto info = ResInfosResource::GetResInfo(NameOf(path), false);
    if (!info) return;
    info->SetLoadFromLocal(false);
    info->bOnlyDownload = true;
    info->nCacheflags = 2;
    // Set before the request, so a callback that ran inside the call could clear it without being
    // overwritten afterwards.
    m_bDownloading = true;
    if (!ResourceManagerFactory::LoadResource(info, [this](Resource& res) { UpdateDownLoadSucceed(res); }))
        m_bDownloading = false;  // no manager for the type: nothing is in flight
}

// Takes the first file of the first non-empty scene off its list. With A empty and B holding x and
// y, it returns x, leaves y and removes A. A file already recorded is used up too, but yields an
// empty string, and the caller then waits another interval.
std::string BackDownLoadMgr::GetNextFile() {
    std::string taken;
    std::string latestEmpty;
    bool sawEmpty = false;
    for (const auto& scene : Scenes()) {
        auto& list = *m_dicBackDownLoadFile.Find(scene);
        if (list.empty()) {
            latestEmpty = scene;
            sawEmpty = true;
            continue;
        }
        taken = list.front();
        list.erase(list.begin());
        break;
    }
    if (sawEmpty) m_dicBackDownLoadFile.Remove(latestEmpty);
    if (taken.empty() || DownLoadFileList::Instance().HasFile(NameOf(taken))) return {};
    return taken;
}

void BackDownLoadMgr::UpdateDownLoadSucceed(Resource& resource) {
    // Cleared whatever the outcome, since a failed fetch would otherwise block all later ones.
    m_bDownloading = false;
    DebugCustom::Log("backdownload: Resource=" + resource.GetFullUrl());
    if (resource.m_bDownloadSucceed && resource.m_resInfo &&
        DownLoadFileList::Instance().AddFile(resource.m_resInfo->strName))
        InitCheck();
    ResourceManagerFactory::UnLoadResource(resource.shared_from_this());
}

bool BackDownLoadMgr::IsNeedDownLoad(int32_t mapId, int32_t& length) const {
    length = 0;
    const std::string scene = restext::ToLower(ResourceHooks::SceneOfMap(mapId));
    const auto* list = scene.empty() ? nullptr : m_dicBackDownLoadFile.Find(scene);
    if (!list) return false;
    // Files without a catalogue entry add nothing, so a scene whose listed files are all unknown
    // reports false.
    for (const auto& path : *list)
        if (const auto info = ResInfosResource::GetResInfo(NameOf(path), true)) length += info->iSize;
    return length > 0;
}

// Starts no fetch: it enters the scene's files in the record and drops the scene, so the tick no
// longer picks them.
void BackDownLoadMgr::ManualDownLoad(int32_t mapId) {
    const std::string scene = restext::ToLower(ResourceHooks::SceneOfMap(mapId));
    const auto* list = scene.empty() ? nullptr : m_dicBackDownLoadFile.Find(scene);
    if (!list) return;
    for (const auto& path : *list) DownLoadFileList::Instance().AddFile(NameOf(path));
    m_dicBackDownLoadFile.Remove(scene);
}

bool BackDownLoadMgr::CheckNeedDownLoad(int32_t mapId) {
    const std::string scene = restext::ToLower(ResourceHooks::SceneOfMap(mapId));
    if (scene.empty()) return false;
    ManualDownLoad(mapId);
    return true;
}

// The one instantiation that the header's extern template declaration relies on.
template class StaticInstance<BackDownLoadMgr>;

}  // namespace tolvane
