#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Behaviour.h"

namespace tolvane {

// The attribution reporter: login, role creation and recharge results go to
// the advert network's attribution service through the publisher bridge,
// only while the build's advertising platform is that network. A component
// of the main scene object "Tolvane". Every event that passes the platform
// check is also kept in a process-wide record (what was reported, in order).
class TouTiaoAds : public platform::Behaviour {
public:
    static constexpr const char* kMainObject = "Tolvane";
    // The platform name the registration event carries by default.
    static constexpr const char* kRegisterPlatform = "wx";

    std::string appID;
    std::string channelID = "toutiao";
    bool EnableLog = false;
    bool EnableSession = true;
    std::string RegisterPlatform = kRegisterPlatform;

    // The component of the object "Tolvane", looked up once; null (logged)
    // without the object.
    static TouTiaoAds* Instance();

    static void Init();
    static void TTADS_Init(const std::string& appid, const std::string& channel, bool bLog, bool bSession);
    static void TTADS_SetUserID(const std::string& strID);
    static void TTADS_CreateGameRole(const std::string& strName);
    static void TTADS_Register();
    static void TTADS_Purchase(const std::string& Type, const std::string& name, const std::string& ID, int32_t count,
                               const std::string& payWay, int32_t money, int32_t coin);
    static void TTADS_UpdateLevel(const std::string& level);
    static void TTADS_CustomMsg(const std::string& infos);
    static void TTADS_OnFocus(const std::string& infos);

    void OnDestroy() override { TTADS_SetUserID(""); }

    // Each reported event: its name, a space and its argument.
    static const std::vector<std::string>& Events();
    static void Reset();
};

}  // namespace tolvane
