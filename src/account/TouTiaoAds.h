#pragma once

#include <string>
#include <vector>

namespace tolvane {

// The attribution wrapper of the advert network, as far as the login road
// reports to it. Events count only while the build's advertising platform is
// this network. Its SDK is not on a desktop build: every event is kept in a
// process-wide record (what was reported, in order) and goes no further. The
// platform services grow the SDK side.
class TouTiaoAds {
public:
    // The platform name the registration event carries.
    static constexpr const char* kRegisterPlatform = "wx";

    static void TTADS_SetUserID(const std::string& strID);
    static void TTADS_CreateGameRole(const std::string& strName);
    static void TTADS_Register();

    // Each reported event: its name, a space and its argument.
    static const std::vector<std::string>& Events();
};

}  // namespace tolvane
