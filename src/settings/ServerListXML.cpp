/*
 * Reads server entries from XML, narrows them to those the client version may use, and picks one
 * to connect to. The entries are shared pointers, so the filtered maps and the remembered choice
 * refer to the same objects as the list, and a chosen server outlives the clearing of that list.
 * GetServerInfo builds the filtered map afresh on each call that gets past the test server, so a
 * changed list takes effect at once.
 */
#include "settings/ServerListXML.h"

#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/JasonMsgProcessHandlers.h"
#include "net/MsgMgrInstance.h"
#include "platform/Application.h"
#include "settings/XmlSettingsReader.h"

namespace tolvane {

void ServerListXML::LoadXML(const std::string* strContent) {
    // Has to come before the clear, or a late file load would wipe the list received from the
    // network.
    if (JasonMsgProcessHandlers::ServerList().m_bLoadNetServerList) return;
    m_lstServerInfo.clear();
    // Every entry is kept as written: an address that cannot be reached
    // fails when it is connected to, with its own log line.
    using R = XmlSettingsReader;
    R::Load("serverlist.xml", strContent, [this](const XmlElement& root) {
        for (const XmlElement& element : root.Children()) {
            if (element.Tag() == "server") {
                auto info = std::make_shared<ServerInfo>();
                // Int throws when the attribute is absent, so the numeric attributes, Backport and
                // port1 included, must be written even for a server without those extra addresses.
                // The texts read with TextOrEmpty may be left out.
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
                // The entry joins the list only once all its attributes are read; one that fails
                // partway is discarded whole.
                m_lstServerInfo.push_back(std::move(info));
            } else if (element.Tag() == "test") {
                // A <test> entry reads no ip1, port1 or defsel, so these fields keep their
                // defaults: empty, 0 and false. If there are several such elements, the last one
                // stays.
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
                m_sTestServer = std::move(info);
            }
        }
    });
}

ServerListXML::ServerMap ServerListXML::GetServerList() const {
    const int32_t nClientVersion = MsgMgrInstance::ParseVersion(platform::Application::version);
    ServerMap map;
    for (const auto& info : m_lstServerInfo) {
        // Example with a client version of 120 and one id listed with versions 100, 130 and 110:
        // 100 is added, 130 is skipped as too new, and 110 then replaces 100.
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
    // In test mode the requested id is not looked at, and the test server also becomes the
    // remembered choice.
    if (CommonDefine::m_bTestServer && m_sTestServer) {
        m_sServerInfo = m_sTestServer;
        return m_sServerInfo;
    }
    const ServerMap map = GetServerList();
    // Returns before the lookup below, which would otherwise overwrite the remembered server with
    // null.
    if (map.Count() == 0) return m_sServerInfo;
    // An id above 0 replaces the earlier choice even when it is not found. An id of 0 or less
    // keeps the earlier choice, which is returned as it stands without being looked up in the map.
    if (nServerID > 0) {
        const std::shared_ptr<ServerInfo>* found = map.Find(nServerID);
        m_sServerInfo = found ? *found : nullptr;
    }
    if (m_sServerInfo) return m_sServerInfo;
    // Starting from 0 means entries with an id of 0 or less are never picked here. With ids 3, 12
    // and 7 and a request for 9, the result is 12; if no id is above 0, the result is null.
    int32_t nHighest = 0;
    for (const auto& [id, info] : map) {
        if (id > nHighest) {
            nHighest = id;
            m_sServerInfo = info;
        }
    }
    return m_sServerInfo;
}

template class StaticInstance<ServerListXML>;

}  // namespace tolvane
