// The payment component's start-up that waits for the player's consent, and
// the device identifiers the login sends.
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "account/DataAnalyst.h"
#include "account/LoginNet.h"
#include "account/Purchase.h"
#include "account/QuonSDKBridge.h"
#include "core/AESHelper.h"
#include "core/CommonDefine.h"
#include "core/DebugCustom.h"
#include "platform/AndroidBridge.h"
#include "platform/DeviceInfo.h"

namespace tolvane {

namespace {

constexpr std::string_view kOAIDError = "Error:";
constexpr const char* kNoData = "数据为空";

}  // namespace

void Purchase::DoAllInitCallBack() {
    if (bInited) return;
    bInited = true;
    if (auto& cb = Hooks().initByteDance) cb();
    if (auto& cb = Hooks().initException) cb();
    if (!ALi_APPID.empty()) QuonSDKBridge::RegisterALiApp(ALi_APPID);
    CommonDefine::m_strIDFA = platform::DeviceUniqueIdentifier();
    GetOAID();
}

void Purchase::GetOAID() {
    if (!EnableOAID) return;
    QuonSDKBridge::InitAndroid_CN_OAID();
    Invoke([this] { GetAndroid_CN_OAID(); }, 2.0f);
}

void Purchase::GetAndroid_CN_OAID() {
    DebugCustom::Log("Req OAID");
    QuonSDKBridge::GetAndroid_CN_OAID(kObjectName, "OnGetAndroid_CN_OAID");
}

void Purchase::StoreOAID(const std::string& oaid) { OAID = oaid.empty() ? std::string(kNoData) : oaid; }

void Purchase::OnGetAndroid_CN_OAID(const std::string& oaid) {
    // The OAID identifies the device: only its tail reaches the log.
    DebugCustom::LogError("OAID:" + MaskDeviceId(oaid));
    if (oaid.find(kOAIDError) != std::string::npos) return;
    StoreOAID(oaid);
}

void Purchase::OnGetOAID(const std::string& oaid) {
    DebugCustom::LogError("OAID:" + MaskDeviceId(oaid));
    if (oaid.find(kOAIDError) != std::string::npos) {
        LoginNet::GetInstance().ReqTapCert(platform::AndroidBridge::OperatingSystem() + "&&" + oaid);
        return;
    }
    StoreOAID(oaid);
}

void Purchase::GetIDFA(const std::string& s) {
    CommonDefine::m_strIDFA = s;
    if (s.empty()) DataAnalyst::GetInstance().GAProfileSignIn(s, "apple");
}

void Purchase::GetBundleID(const std::string& s) { CommonDefine::m_strBundleID = s; }

bool Purchase::OnServerPerm(const std::string& strServerPem) {
    CertString = strServerPem;
    SavedCertString = strServerPem;
    if (!WritePemFile()) return false;
    GetOAID();
    return true;
}

bool Purchase::WritePemFile() {
    // Encrypted with the file key of the cipher settings; the key is never
    // part of the code.
    std::string sealed;
    try {
        sealed = AESHelper::AESEncrypt(SavedCertString, true);
    } catch (const std::exception& e) {
        DebugCustom::LogError(std::string("WritePemFile:") + e.what());
        return false;
    }
    if (!WriteReplacing(CertPath(), sealed)) {
        DebugCustom::LogError(std::string("WritePemFile:") + kCertFile + " could not be written");
        return false;
    }
    return true;
}

void Purchase::ReadPemFile() {
    CertStringLoaded = true;
    const std::filesystem::path path = CertPath();
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return;
    try {
        std::ifstream in(path, std::ios::binary);
        if (!in) throw std::runtime_error("cannot open " + path.filename().string());
        std::ostringstream text;
        text << in.rdbuf();
        SavedCertString = AESHelper::AESDecrypt(text.str(), true);
    } catch (const std::exception& e) {
        DebugCustom::LogError(std::string("ReadPemFile:") + e.what());
    }
}

void Purchase::ReadyToLoadByteDanceAds() {
    Invoke([this] { LoadByteDanceAds(); }, 5.0f);
}

void Purchase::LoadByteDanceAds() {
    if (auto& cb = Hooks().loadReward) cb();
}

}  // namespace tolvane
