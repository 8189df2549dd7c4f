#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tolvane::platform {

// The device's unique identifier: on this desktop build the system's machine
// id ("/etc/machine-id"), empty when the system has none. Tests set their own.
const std::string& DeviceUniqueIdentifier();
void SetDeviceUniqueIdentifier(std::string id);

// How the device reaches the network.
enum class NetworkReachability {
    NotReachable = 0,
    ReachableViaCarrierDataNetwork = 1,
    ReachableViaLocalAreaNetwork = 2,
};
// A desktop is on a local-area network unless a test says otherwise.
NetworkReachability InternetReachability();
void SetInternetReachability(NetworkReachability eReach);

// The addresses the device's host name resolves to, in the resolver's
// order; a test may set its own list.
std::vector<std::string> HostAddresses();
void SetHostAddresses(std::optional<std::vector<std::string>> addresses);

// Opens a web page in the system's browser. Only "http://" and "https://"
// addresses are taken; the address never reaches a shell. The desktop
// stand-in records what it was asked to open.
bool IsWebAddress(const std::string& strURL);
bool OpenURL(const std::string& strURL);
const std::vector<std::string>& OpenedURLs();

}  // namespace tolvane::platform
