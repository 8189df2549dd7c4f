#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "tables/eString_EnumType.h"
#include "ui/Logic.h"

namespace tolvane {

// The real-name registration window (15): the legal name and the identity
// card number, checked on the client (format, region, date, age of 18),
// the service terms with their agree tick, and a ten-second waiting panel
// until the server's verdict. An accepted check closes it and the login
// goes on. Both inputs are marked sensitive: they never reach a log line or
// the UI dump.
class RegisterLogic : public Logic {
public:
    static constexpr int32_t kMaxNameBytes = 31;  // UTF-8 bytes
    static constexpr int32_t kWaitSeconds = 10;

    // A calendar date of the device's local time zone.
    struct SDate {
        int32_t nYear = 0;
        int32_t nMonth = 0;
        int32_t nDay = 0;
    };

    static constexpr eAllUIs kWindowID = eAllUIs::eUI_Register;

    RegisterLogic() : Logic(kWindowID) {}

    // Today's local date, which the age rule compares (injectable).
    static std::function<SDate()>& Today();

    void InitLogic(const std::string& rootName) override;
    void UpdateUI(float fTime, float fDTime) override;

    void HideCheckIDWaiting();
    void IDCardCheckResult_Success();
    void SetCheckIDWaiting(bool bReset, int32_t nSeconds);

    // The card's format: 15 characters go to CheckIDCard15, anything else
    // must be an 18-character number of a listed region born 1949-2021.
    static bool IsIDCard(const std::string& strText);
    static bool CheckIDCard15(const std::string& strText);
    static std::string Convert15to18(const std::string& strText);
    // True when the card's holder is under 18 today.
    static bool CheckYoung(const std::string& strCard);
    // Removes every backslash-n pair and every line break.
    static std::string CheckDelOtherChar(const std::string& strText);

    void Button_SelectOnButtonClick();
    void Button_ServicsOnButtonClick();
    void Button_AgreeOnButtonClick();
    void Button_CloseServiceOnButtonClick();
    void Button_OKOnButtonClick();
    void Button_NameOnButtonClick();
    void Button_IDCardOnButtonClick();

    float m_fCheckWaitingTimeLeft = 0.0f;
    bool m_bAgree = false;

private:
    void InitShow();
    void SetAgree(bool bAgree);
    // The card check: the string it refuses with, or eEnumType_None.
    static eString_EnumType CheckIDCard(const std::string& strCard);
    std::string FieldText(const char* name) const;
    void SetFieldText(const char* name, const std::string& text);
    std::shared_ptr<platform::GameObject> Widget(const char* name) const;
};

}  // namespace tolvane
