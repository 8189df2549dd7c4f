/*
 * Answers questions about the device from one shared state, which the setters override and a
 * process reset returns to its defaults. The machine id is read on first request and then kept,
 * while host addresses are resolved anew on each call unless a list was set. Opening a web address
 * checks it and then only records it.
 */
#include "platform/DeviceInfo.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <fstream>

#include "platform/ProcessState.h"

namespace tolvane::platform {

namespace {

struct DeviceState {
    std::optional<std::string> id;
    NetworkReachability eReach = NetworkReachability::ReachableViaLocalAreaNetwork;
    std::optional<std::vector<std::string>> addresses;
    std::vector<std::string> opened;
};

DeviceState& State() {
    static DeviceState state;
    return state;
}

void ResetDeviceInfo() { State() = DeviceState{}; }
const bool kResetDeviceInfo = RegisterProcessReset(&ResetDeviceInfo);

// A missing file gives an empty id, which DeviceUniqueIdentifier keeps like any other, so the file
// is not tried again before a reset.
std::string ReadMachineID() {
    std::ifstream file("/etc/machine-id");
    std::string id;
    if (file) std::getline(file, id);
    while (!id.empty() && (id.back() == '\r' || id.back() == ' ')) id.pop_back();
    return id;
}

std::vector<std::string> ResolveHostName() {
    std::vector<std::string> out;
    std::array<char, 256> name{};
    // The zero-filled buffer keeps its last byte back, so the name stays terminated even if it was
    // cut short.
    if (gethostname(name.data(), name.size() - 1) != 0) return out;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    // Naming one socket type keeps the resolver from listing the same address once per type.
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* list = nullptr;
    if (getaddrinfo(name.data(), nullptr, &hints, &list) != 0) return out;
    for (const addrinfo* at = list; at; at = at->ai_next) {
        std::array<char, INET6_ADDRSTRLEN> text{};
        const void* addr = nullptr;
        if (at->ai_family == AF_INET) addr = &reinterpret_cast<const sockaddr_in*>(at->ai_addr)->sin_addr;
        if (at->ai_family == AF_INET6) addr = &reinterpret_cast<const sockaddr_in6*>(at->ai_addr)->sin6_addr;
        // Entries of other families leave addr null and are skipped.
        if (addr && inet_ntop(at->ai_family, addr, text.data(), text.size())) out.emplace_back(text.data());
    }
    freeaddrinfo(list);
    return out;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
    for (std::size_t i = 0; prefix[i] != '\0'; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

}  // namespace

// The reference points into the shared state: a reset destroys the string, so copy it to keep it.
const std::string& DeviceUniqueIdentifier() {
    (void)kResetDeviceInfo;
    auto& id = State().id;
    if (!id) id = ReadMachineID();
    return *id;
}

void SetDeviceUniqueIdentifier(std::string id) { State().id = std::move(id); }

NetworkReachability InternetReachability() { return State().eReach; }
void SetInternetReachability(NetworkReachability eReach) { State().eReach = eReach; }

std::vector<std::string> HostAddresses() {
    const auto& set = State().addresses;
    // A list that was set but is empty is returned as it is; only nullopt goes back to the
    // resolver.
    return set ? *set : ResolveHostName();
}

void SetHostAddresses(std::optional<std::vector<std::string>> addresses) { State().addresses = std::move(addresses); }

bool IsWebAddress(const std::string& strURL) {
    // A control character could end the address early in whatever opens it.
    for (const char c : strURL)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
    const bool bHttp = StartsWithNoCase(strURL, "http://") && strURL.size() > 7;
    const bool bHttps = StartsWithNoCase(strURL, "https://") && strURL.size() > 8;
    return bHttp || bHttps;
}

bool OpenURL(const std::string& strURL) {
    if (!IsWebAddress(strURL)) return false;
    State().opened.push_back(strURL);
    return true;
}

const std::vector<std::string>& OpenedURLs() { return State().opened; }

}  // namespace tolvane::platform
