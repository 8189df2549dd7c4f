#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/AndroidBridge.h"

namespace tolvane {

// The listener the publisher's library calls back by method name. Only the
// entry points of its table are taken; any other name is logged and dropped.
// A call from a library thread runs on the main thread (queued there).
class QuonCallBackListener : public platform::AndroidJavaProxy {
public:
    static constexpr const char* kInterface = "com.quon.quonsdk.QuonCallBackListener";
    using CallBack = std::function<void(int32_t)>;

    QuonCallBackListener() : AndroidJavaProxy(kInterface) {}

    static CallBack m_LoginCallback;
    static CallBack m_RegisterCallback;
    static void SetLoginCallBack(CallBack callback) { m_LoginCallback = std::move(callback); }
    static void SetRegisterCallBack(CallBack callback) { m_RegisterCallback = std::move(callback); }
    static void Reset();

    bool Invoke(std::string_view method, const std::vector<Arg>& args) override;

    void onLogin(int32_t iReturnCode);
    void onRegister(int32_t iReturnCode);
    void onReceiveAd();
    void onFailedToReceiveAd(int32_t errorcode);
    void OnSyncCharge(const std::string& strChargeInfo, int32_t iPayType, bool bSuccees);
    void onReceiveMessage(const std::string& strMessage);
    void OnConsume(int32_t iChargeNum, int32_t iReturnCode);
};

}  // namespace tolvane
