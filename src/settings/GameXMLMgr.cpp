#include "settings/GameXMLMgr.h"

#include "core/DebugCustom.h"
#include "core/Helper.h"
#include "core/StringHelper.h"
#include "core/XMLManager.h"
#include "resources/BackDownLoadMgr.h"
#include "settings/CommonXML.h"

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

void GameXMLMgr::InitAllXml() {
    Helper::PrintMemoryInfo("Before InitAllXml ");
    // Each step hands its loader the file's text; the loaders whose classes
    // are still to come only fetch it, which logs a missing file all the same.
    GetFileEx("color.xml");  // CColor_Configure::Instance().LoadXML
    CommonXML::Instance().LoadXML(GetFileEx("common.xml"));
    GetFileEx("serverlist.xml");  // ServerListXML::Instance().LoadXML
    const std::string* strBackDownLoad = GetFileEx("backdownloadfile.xml");
    BackDownLoadMgr::Instance().LoadXML(strBackDownLoad ? *strBackDownLoad : std::string());
    GetFileEx("hero.xml");        // HeroXML::Instance().LoadXML
    GetFileEx("unduechar.xml");   // UndueCharXML::Instance().LoadXML
    GetFileEx("undueword.xml");   // UndueWordXML::Instance().LoadXML
    GetFileEx("Personal.xml");    // PersonalXML::Instance().LoadXML
    GetFileEx("baijiaxing.xml");  // BaiJiaXingXML::Instance().LoadXML
    m_mapAllFileMgr.clear();
    // Config::GetInstance().Load(): the login settings file.
    Helper::PrintMemoryInfo("End InitAllXml ");
}

}  // namespace tolvane
