/*
 * Hooks the advert side's start-up into Purchase and keeps the crash reporter's started flag,
 * which a process reset clears.
 */
#include "account/ByteDanceAds.h"

#include "account/Purchase.h"
#include "account/TapTapData.h"
#include "platform/ProcessState.h"

namespace tolvane {

namespace {
bool& Started() {
    static bool started = false;
    return started;
}
const bool kResetByteDanceAds = platform::RegisterProcessReset(&CrashReporter::Reset);
}  // namespace

void CrashReporter::Init() { Started() = true; }
bool CrashReporter::IsStarted() { return Started(); }
void CrashReporter::Reset() { Started() = false; }

void ByteDanceAds::Awake() {
    Purchase::SetInitByteDanceAdsCallBack([this] { DoAllInit(); });
}

// The stored callback captures this, so it has to leave the slot before the object is gone.
void ByteDanceAds::OnDestroy() { Purchase::SetInitByteDanceAdsCallBack(nullptr); }

void ByteDanceAds::DoAllInit() {
    CrashReporter::Init();
    if (TapTapData* tap = TapTapData::Instance()) tap->InitTapSdk();
    bCanInit = true;
}

}  // namespace tolvane
