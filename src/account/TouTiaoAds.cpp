/*
 * Reports advertising events to the TouTiao bridge and keeps a text record of them. Each reporting
 * call does its work only while QuonSdk::AdvtisePlatform is eTouTiao; it then notes a line, and
 * some calls also forward the data to QuonSDKBridge. The settings come from a scene component that
 * Instance finds and remembers.
 */
#include "account/TouTiaoAds.h"

#include <memory>

#include "account/QuonSDKBridge.h"
#include "account/QuonSdk.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "platform/ProcessState.h"
#include "platform/SceneObjects.h"

namespace tolvane {

namespace {

struct TouTiaoState {
    std::vector<std::string> events;
    // Held weakly so that this cache does not keep the scene object alive; once it is destroyed,
    // lock fails and Instance searches again.
    std::weak_ptr<platform::GameObject> gatherObject;  // TDGatherObject
    bool bLookedUp = false;
};

TouTiaoState& State() {
    static TouTiaoState state;
    return state;
}

const bool kResetTouTiaoAds = platform::RegisterProcessReset(&TouTiaoAds::Reset);

bool Reports() { return QuonSdk::AdvtisePlatform == eTouTiao; }

void Note(const std::string& strLine) {
    // The event list grows until Reset replaces the whole state, which also forgets the found
    // object.
    State().events.push_back(strLine);
    DebugCustom::Log(strLine);
}

}  // namespace

void TouTiaoAds::Reset() { State() = TouTiaoState{}; }

TouTiaoAds* TouTiaoAds::Instance() {
    TouTiaoState& state = State();
    if (auto obj = state.gatherObject.lock()) return obj->GetComponent<TouTiaoAds>();
    std::shared_ptr<platform::GameObject> obj = platform::SceneObjects::Find(kMainObject);
    if (!obj) {
        DebugCustom::LogError("Find Talking data null ");
        return nullptr;
    }
    state.gatherObject = obj;
    return obj->GetComponent<TouTiaoAds>();
}

void TouTiaoAds::Init() {
    if (!Reports()) return;
    const TouTiaoAds* ads = Instance();
    if (!ads) return;
    // TTADS_Init checks the platform again because it can also be called directly with other
    // values.
    TTADS_Init(ads->appID, ads->channelID, ads->EnableLog, ads->EnableSession);
}

void TouTiaoAds::TTADS_Init(const std::string& appid, const std::string& channel, bool bLog, bool bSession) {
    if (!Reports()) return;
    Note("TTADS_Init " + appid);
    // The bridge takes switches as text, so true becomes "1" and false "0".
    QuonSDKBridge::TTADS_Init(appid, channel, bLog ? "1" : "0", bSession ? "1" : "0");
}

void TouTiaoAds::TTADS_SetUserID(const std::string& strID) {
    if (!Reports()) return;
    // The id is only noted here; nothing goes to the bridge. The role name, level and focus calls
    // work the same way.
    Note("TTADS_SetUserID " + strID);
}

void TouTiaoAds::TTADS_CreateGameRole(const std::string& strName) {
    if (!Reports()) return;
    Note("TTADS_CreateGameRolee " + strName);
}

void TouTiaoAds::TTADS_Register() {
    if (!Reports()) return;
    const TouTiaoAds* ads = Instance();
    // Registration still goes out without the component, using the constant kRegisterPlatform as
    // the name.
    const std::string platformName = ads ? ads->RegisterPlatform : std::string(kRegisterPlatform);
    Note("TTADS_Register " + platformName);
    QuonSDKBridge::TTADS_Register(platformName);
}

void TouTiaoAds::TTADS_Purchase(const std::string& Type, const std::string& name, const std::string& ID, int32_t count,
                                const std::string& payWay, int32_t money, int32_t coin) {
    (void)coin;
    // These two lines are logged on every platform because they precede the check, but they do not
    // enter the event list.
    DebugCustom::Log("pre OrderID  ");
    DebugCustom::Log("FinishPurchase  ");
    if (!Reports()) return;
    // The note holds only name and money, so "gem" bought for 6 reads "TTADS_Purchase gem 6"; the
    // bridge also gets type, id, count and pay way, with numbers as text.
    Note("TTADS_Purchase " + name + " " + IntToString(money));
    QuonSDKBridge::TTADS_Purchase(Type, name, ID, IntToString(count), payWay, IntToString(money));
}

void TouTiaoAds::TTADS_UpdateLevel(const std::string& level) {
    if (!Reports()) return;
    Note(" TTADS_UpdateLevel " + level);
}

void TouTiaoAds::TTADS_CustomMsg(const std::string& infos) {
    if (!Reports()) return;
    Note("TTADS_CustomMsg " + infos);
    QuonSDKBridge::TTADS_CustomMsg(infos);
}

void TouTiaoAds::TTADS_OnFocus(const std::string& infos) {
    if (!Reports()) return;
    Note("TTADS_OnFocus " + infos);
}

// The reference points at the live list, so later notes show up in it and Reset empties it.
const std::vector<std::string>& TouTiaoAds::Events() { return State().events; }

}  // namespace tolvane
