/*
 * Collects file texts in a map until InitAllXml passes them one by one to the settings loaders.
 * Registration and lookup both run the name through StringHelper::ConvFileName, so a text is found
 * only because the two sides build the same key. The loaders receive pointers into the map, which
 * is why the map is emptied after the last of them has run. Files therefore have to be added
 * before InitAllXml is called.
 */
#include "settings/GameXMLMgr.h"

#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "core/StringHelper.h"
#include "core/XMLManager.h"
#include "resources/BackDownLoadMgr.h"
#include "settings/BaiJiaXingXML.h"
#include "settings/CColor_Configure.h"
#include "settings/CommonXML.h"
#include "settings/Config.h"
#include "settings/HeroXML.h"
#include "settings/PersonalXML.h"
#include "settings/ServerListXML.h"
#include "settings/UndueCharXML.h"
#include "settings/UndueWordXML.h"

namespace tolvane {

GameXMLMgr::~GameXMLMgr() {
    // The XML manager holds this object without owning it; a receiver that
    // is gone must not stay installed.
    if (XMLManager::HasInstance() && XMLManager::GetInstance().GetOrCreateGetXML({}) == this)
        XMLManager::GetInstance().SetXmlMgr(nullptr);
}

void GameXMLMgr::AddFile(const std::string& strName, const std::string& strInfo) {
    if (strName.empty()) return;
    m_mapAllFileMgr.try_emplace(StringHelper::ConvFileName(strName), strInfo);
}

const std::string* GameXMLMgr::GetFile(const std::string& strName) const {
    const auto it = m_mapAllFileMgr.find(StringHelper::ConvFileName(strName));
    // The pointer leads into the map node itself. Adding more files leaves it valid, since
    // std::unordered_map keeps references across a rehash; clearing the map does not.
    return it == m_mapAllFileMgr.end() ? nullptr : &it->second;
}

const std::string* GameXMLMgr::GetFileEx(const std::string& strName) const {
    const std::string strFile = StringHelper::ConvFileName(strName);
    const auto it = m_mapAllFileMgr.find(strFile);
    if (it == m_mapAllFileMgr.end()) {
        DebugCustom::LogError("not find file " + strFile);
        return nullptr;
    }
    return &it->second;
}

// Meant to run once. On a second call with no files added in between, each lookup misses and logs,
// and loaders that empty their data before reading, such as UndueWordXML, end up with nothing.
void GameXMLMgr::InitAllXml() {
    Helper::PrintMemoryInfo("Before InitAllXml ");
    // Each step hands its loader the file's text, null (logged) when missing.
    CColor_Configure::Instance().LoadXML(GetFileEx("color.xml"));
    CommonXML::Instance().LoadXML(GetFileEx("common.xml"));
    ServerListXML::Instance().LoadXML(GetFileEx("serverlist.xml"));
    const std::string* strBackDownLoad = GetFileEx("backdownloadfile.xml");
    // This loader takes a string instead of a pointer, so a missing file reaches it as an empty
    // text and looks the same as an empty file.
    BackDownLoadMgr::Instance().LoadXML(strBackDownLoad ? *strBackDownLoad : std::string());
    HeroXML::Instance().LoadXML(GetFileEx("hero.xml"));
    UndueCharXML::GetInstance().LoadXML(GetFileEx("unduechar.xml"));
    UndueWordXML::GetInstance().LoadXML(GetFileEx("undueword.xml"));
    PersonalXML::Instance().LoadXML(GetFileEx("Personal.xml"));
    BaiJiaXingXML::GetInstance().LoadXML(GetFileEx("baijiaxing.xml"));
    // Ends the life of every pointer GetFile and GetFileEx have returned, so no loader call that
    // uses the map may move below this line.
    m_mapAllFileMgr.clear();
    Config::GetInstance().Load();
    Helper::PrintMemoryInfo("End InitAllXml ");
}

template class StaticInstance<GameXMLMgr>;

}  // namespace tolvane
