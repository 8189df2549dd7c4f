#include "settings/ServerListXML.h"

#include <arpa/inet.h>

#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "net/MsgMgrInstance.h"
#include "platform/Application.h"
#include "settings/XmlSettingsReader.h"

namespace tolvane {

namespace {

bool IsHostName(std::string_view host) {
    if (host.empty() || host.size() > 253) return false;
    size_t label = 0;
    for (size_t i = 0; i <= host.size(); ++i) {
        if (i == host.size() || host[i] == '.') {
            // A label neither empty nor longer than 63; a trailing dot is not
            // taken.
            if (label == 0 || label > 63) return false;
            if (host[i - 1] == '-') return false;
            label = 0;
            continue;
        }
        const char c = host[i];
        const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!alnum && !(c == '-' && label > 0)) return false;
        ++label;
    }
    return true;
}

std::string Describe(const ServerInfo& info) {
    return "server " + IntToString(info.nServerID) + " (" + info.strServerName + ")";
}

// Blanks an optional address that is given but unusable.
void CheckOptional(const ServerInfo& info, std::string_view what, std::string& host, int32_t& port) {
    if (host.empty() || ServerListXML::IsUsableAddress(host, port)) return;
    DebugCustom::LogWarning(Describe(info) + ": the " + std::string(what) + " address \"" + host + ":" +
                            IntToString(port) + "\" is not usable; left out");
    host.clear();
    port = 0;
}

bool CheckMain(const ServerInfo& info) {
    if (ServerListXML::IsUsableAddress(info.strServerIP, info.nServerPort)) return true;
    DebugCustom::LogWarning(Describe(info) + ": the address \"" + info.strServerIP + ":" +
                            IntToString(info.nServerPort) + "\" is not usable; the entry is left out");
    return false;
}

}  // namespace

bool ServerListXML::IsUsableAddress(std::string_view strHost, int32_t nPort) {
    if (nPort < 1 || nPort > 65535) return false;
    const std::string host(strHost);
    in_addr v4{};
    in6_addr v6{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1 || inet_pton(AF_INET6, host.c_str(), &v6) == 1) return true;
    // A dotted all-digit text that is no IPv4 address ("1.2.3.999") is no
    // host name either.
    if (host.find_first_not_of("0123456789.") == std::string::npos) return false;
    return IsHostName(host);
}

void ServerListXML::LoadXML(const std::string* strContent) {
    if (JasonMsgProcessHandlers::ServerList().m_bLoadNetServerList) return;
    m_lstServerInfo.clear();
    using R = XmlSettingsReader;
    R::Load("serverlist.xml", strContent, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children) {
            if (element.Tag == "server") {
                auto info = std::make_shared<ServerInfo>();
                info->nAreaID = R::Int(element, "area");
                info->nServerID = R::Int(element, "id");
                info->strServerName = R::TextOrEmpty(element, "name");
                info->strServerIP = R::TextOrEmpty(element, "ip");
                info->nServerPort = R::Int(element, "port");
                info->strBackIP = R::TextOrEmpty(element, "Backip");
                info->nBackPort = R::Int(element, "Backport");
                info->strComCoreIP = R::TextOrEmpty(element, "ip1");
                info->nComCorePort = R::Int(element, "port1");
                info->nVersion = R::Int(element, "ver");
                info->bNew = R::FlagAtLeastOne(element, "new");
                info->bDefaultSelect = R::FlagAtLeastOne(element, "defsel");
                if (!CheckMain(*info)) continue;
                CheckOptional(*info, "back-up", info->strBackIP, info->nBackPort);
                CheckOptional(*info, "common core", info->strComCoreIP, info->nComCorePort);
                m_lstServerInfo.push_back(std::move(info));
            } else if (element.Tag == "test") {
                auto info = std::make_shared<ServerInfo>();
                info->nAreaID = R::Int(element, "area");
                info->nServerID = R::Int(element, "id");
                info->strServerName = R::TextOrEmpty(element, "name");
                info->strServerIP = R::TextOrEmpty(element, "ip");
                info->nServerPort = R::Int(element, "port");
                info->strBackIP = R::TextOrEmpty(element, "Backip");
                info->nBackPort = R::Int(element, "Backport");
                info->nVersion = R::Int(element, "ver");
                info->bNew = R::FlagAtLeastOne(element, "new");
                if (!CheckMain(*info)) continue;
                CheckOptional(*info, "back-up", info->strBackIP, info->nBackPort);
                m_sTestServer = std::move(info);
            }
        }
    });
}

ServerListXML::ServerMap ServerListXML::GetServerList() const {
    const int32_t nClientVersion = MsgMgrInstance::ParseVersion(platform::Application::version);
    ServerMap map;
    for (const auto& info : m_lstServerInfo) {
        if (info->nVersion > nClientVersion) continue;
        const std::shared_ptr<ServerInfo>* held = map.Find(info->nServerID);
        if (!held) {
            map.Add(info->nServerID, info);
        } else if ((*held)->nVersion < info->nVersion) {
            map.Set(info->nServerID, info);
        }
    }
    return map;
}

std::shared_ptr<ServerInfo> ServerListXML::GetServerInfo(int32_t nServerID) {
    if (CommonDefine::m_bTestServer && m_sTestServer) {
        m_sServerInfo = m_sTestServer;
        return m_sServerInfo;
    }
    const ServerMap map = GetServerList();
    if (map.Count() == 0) return m_sServerInfo;
    if (nServerID > 0) {
        const std::shared_ptr<ServerInfo>* found = map.Find(nServerID);
        m_sServerInfo = found ? *found : nullptr;
    }
    if (m_sServerInfo) return m_sServerInfo;
    int32_t nHighest = 0;
    for (const auto& [id, info] : map) {
        if (id > nHighest) {
            nHighest = id;
            m_sServerInfo = info;
        }
    }
    return m_sServerInfo;
}

}  // namespace tolvane
