#include "account/TouTiaoAds.h"

#include "account/QuonSdk.h"
#include "core/DebugCustom.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {

std::vector<std::string>& Record() {
    static std::vector<std::string> events;
    return events;
}

const bool kReset = platform::RegisterProcessReset([] { Record().clear(); });

// Only the build whose attribution network this is reports.
void Report(const std::string& strLine) {
    if (QuonSdk::AdvtisePlatform != eTouTiao) return;
    Record().push_back(strLine);
    DebugCustom::Log(strLine);
}

}  // namespace

void TouTiaoAds::TTADS_SetUserID(const std::string& strID) { Report("TTADS_SetUserID " + strID); }

void TouTiaoAds::TTADS_CreateGameRole(const std::string& strName) { Report("TTADS_CreateGameRolee " + strName); }

void TouTiaoAds::TTADS_Register() { Report(std::string("TTADS_Register ") + kRegisterPlatform); }

const std::vector<std::string>& TouTiaoAds::Events() { return Record(); }

}  // namespace tolvane
