#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// One game server of the list.
struct ServerInfo {
    int32_t nAreaID = 0;
    int32_t nServerID = 0;
    std::string strServerName;
    std::string strServerIP;
    int32_t nServerPort = 0;
    std::string strBackIP;  // the back-up address; empty for none
    int32_t nBackPort = 0;
    std::string strComCoreIP;  // the common core service; empty for none
    int32_t nComCorePort = 0;
    int32_t nVersion = 0;  // the lowest client version that may use the entry
    bool bNew = false;
    bool bDefaultSelect = false;
};

// The game servers the login screen offers, from "serverlist.xml" or, once
// the game server has sent one, from the network's list (which then wins for
// the rest of the run). The list is filtered by the client's version and
// remembers the server chosen.
//
// Both sources come from outside, so every address is checked before it is
// kept: an entry whose main address is not a host name or IP literal with a
// port from 1 to 65535 is left out (logged); a bad back-up or common core
// address is blanked (logged), leaving the entry without it.
class ServerListXML : public StaticInstance<ServerListXML> {
public:
    using ServerMap = DictionaryView<int32_t, std::shared_ptr<ServerInfo>>;

    static ServerListXML& Instance() { return GetInstance(); }

    // Does nothing once a list has come over the network; otherwise empties
    // the list (the test server stays) and reads the text (null: the file is
    // missing). The first bad value ends the read, keeping the entries before.
    void LoadXML(const std::string* strContent);

    // The entries this client may use, by server id in the order first met:
    // of the entries whose version the client reaches, the highest version of
    // each id, the first in the file among equal versions.
    ServerMap GetServerList() const;
    // Chooses and remembers the server: the test server in test-server mode
    // (when one was read); else, when the usable list is not empty, the entry
    // of nServerID when it is above 0 (null when absent), then, while none is
    // chosen, the one with the highest id above 0. An empty list answers the
    // earlier choice.
    std::shared_ptr<ServerInfo> GetServerInfo(int32_t nServerID);
    int32_t GetServerCount() const { return GetServerList().Count(); }

    std::vector<std::shared_ptr<ServerInfo>> m_lstServerInfo;
    std::shared_ptr<ServerInfo> m_sServerInfo;
    std::shared_ptr<ServerInfo> m_sTestServer;

private:
    friend class StaticInstance<ServerListXML>;
    ServerListXML() = default;
};

extern template class StaticInstance<ServerListXML>;

}  // namespace tolvane
