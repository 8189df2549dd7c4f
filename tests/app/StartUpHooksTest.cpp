// What the client's own start-up installs: every hook of every hook holder
// (or the few left unset on purpose, each with its reason) and a handler for
// every route of the server message router. The check runs the real client
// in this process to its login screen; a hook that only a test fixture
// assigns, or a new one that nothing installs, fails it.

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "ClientRun.h"
#include "account/AdsRecords.h"
#include "core/CoreHooks.h"
#include "frame/FrameHooks.h"
#include "frame/GameMain.h"
#include "messages/MessagesHooks.h"
#include "net/JasonMsgProcess.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"
#include "player/PlayerHooks.h"
#include "resources/LauncherHooks.h"
#include "resources/ResourceHooks.h"
#include "scene/MapMusic.h"
#include "settings/SettingsHooks.h"
#include "testsupport/RecordingLogSink.h"
#include "testsupport/TempFolder.h"

namespace tolvane::test {
namespace {

// One hook of a holder: whether it is installed now, the bytes it takes in
// its holder (so that the rows of a holder must add up to the holder), and,
// for a hook the client leaves unset on purpose, why.
struct HookRow {
    std::string name;
    std::function<bool()> installed;
    std::size_t bytes = 0;
    const char* gap = nullptr;
};

struct Holder {
    std::string name;
    std::size_t bytes = 0;
    std::vector<HookRow> hooks;
};

template <class H, class F>
HookRow Row(const char* name, F H::*member, const char* gap = nullptr) {
    return {name, [member] { return static_cast<bool>(H::Get().*member); }, sizeof(F), gap};
}

// A group of per-phase ticks counts as installed when any phase is.
template <class H>
HookRow Row(const char* name, StaticTicks H::*member, const char* gap = nullptr) {
    return {name,
            [member] {
                const StaticTicks& ticks = H::Get().*member;
                return ticks.before || ticks.update || ticks.after;
            },
            sizeof(StaticTicks), gap};
}

template <class H>
Holder Of(const char* name, std::vector<HookRow> hooks) {
    // A holder without members still takes a byte.
    return {name, std::is_empty_v<H> ? 0 : sizeof(H), std::move(hooks)};
}

constexpr const char* kAdvertDataGap =
    "the server's advert data for a phone's advert component; the desktop's advert network needs none of it";

// Every hook holder with every member. A member added to a holder and not
// named here makes the holder's bytes disagree (HoldersAreListedWhole).
std::vector<Holder> AllHolders() {
    using N = NetworkHooks;
    using M = MessagesHooks;
    using R = ResourceHooks;
    using L = LauncherHooks;
    using C = CoreHooks;
    using S = SettingsHooks;
    using A = AdsHooks;
    using Music = MapMusicHooks;
    return {
        Of<C>("CoreHooks",
              {Row("ResourceManagerTicks", &C::ResourceManagerTicks), Row("EntityManagerTicks", &C::EntityManagerTicks),
               Row("DisableMultiDownload", &C::DisableMultiDownload)}),
            Of<N>("NetworkHooks",
                  {Row("GetGameState", &N::GetGameState), Row("HasMainRole", &N::HasMainRole),
                   Row("IsNotGame", &N::IsNotGame), Row("ReqLogin", &N::ReqLogin), Row("IsReLogin", &N::IsReLogin),
                   Row("IsDataLoaded", &N::IsDataLoaded), Row("GetSelectServerInfo", &N::GetSelectServerInfo),
                   Row("CanDoProcessMsg", &N::CanDoProcessMsg), Row("IsJsonMsg", &N::IsJsonMsg),
                   Row("RegisterProcessMsg", &N::RegisterProcessMsg), Row("GetMsgByType", &N::GetMsgByType),
                   Row("CheckCacheMsg", &N::CheckCacheMsg)}),
            Of<M>(
                "MessagesHooks",
                {Row("ComCoreCallback", &M::ComCoreCallback), Row("InitVerifyParameter", &M::InitVerifyParameter),
                 Row("ParsedAdsDataCallBack", &M::ParsedAdsDataCallBack),
                 Row("UpdateReceiptInfo", &M::UpdateReceiptInfo), Row("UpdateReceiptInfoHW", &M::UpdateReceiptInfoHW),
                 Row("RecvOrder", &M::RecvOrder), Row("ShowReview", &M::ShowReview),
                 Row("ShowConfirmBox", &M::ShowConfirmBox), Row("LoadServerListXML", &M::LoadServerListXML),
                 Row("SetServerCharData", &M::SetServerCharData),
                 Row("SetServerCharDataFirst", &M::SetServerCharDataFirst),
                 Row("SetServerCharDataSecond", &M::SetServerCharDataSecond), Row("FindEquipResID", &M::FindEquipResID),
                 Row("RouteServerMsg", &M::RouteServerMsg,
                     "a test's recording router in place of the server message router, which the client calls "
                     "directly when this is unset")}),
            Of<R>("ResourceHooks",
                  {Row("ReadSetLocalResource", &R::ReadSetLocalResource,
                       "raw-resource mode's loader of project files by path: a development host's choice; the client "
                       "loads packs and installs none"),
                   Row("IsGameReady", &R::IsGameReady), Row("InWifi", &R::InWifi),
                   Row("SceneNameOfMap", &R::SceneNameOfMap), Row("ReadSceneCfg", &R::ReadSceneCfg),
                   Row("InstantiateResource", &R::InstantiateResource)}),
            Of<L>(
                "LauncherHooks",
                {Row("NetIsOk", &L::NetIsOk), Row("IsVerPatch", &L::IsVerPatch), Row("SetLoadStage", &L::SetLoadStage),
                 Row("SetLauncherMessage", &L::SetLauncherMessage), Row("StartLocalLaunch", &L::StartLocalLaunch),
                 Row("SetLauncherInfoVisable", &L::SetLauncherInfoVisable),
                 Row("SetGameDownLoadWarm", &L::SetGameDownLoadWarm), Row("GetXmlFile", &L::GetXmlFile),
                 Row("IsCsvParsed", &L::IsCsvParsed), Row("RegisterFormulas", &L::RegisterFormulas),
                 Row("LoadOthers", &L::LoadOthers), Row("RunGame", &L::RunGame)}),
            Of<S>("SettingsHooks",
                  {Row("ReadPurchaseInfo", &S::ReadPurchaseInfo), Row("GetMainHeroLevel", &S::GetMainHeroLevel),
                   Row("IsOpenAdventure", &S::IsOpenAdventure),
                   Row("RefreshSystemSettingShow", &S::RefreshSystemSettingShow)}),
            Of<Music>("MapMusicHooks",
                      {Row("PlayBackground", &Music::PlayBackground), Row("StopSound", &Music::StopSound),
                       Row("IsLoadingOrPlaying", &Music::IsLoadingOrPlaying)}),
            Of<A>("AdsHooks", {Row("ShowAds", &A::ShowAds), Row("ShowByteDanceAds", &A::ShowByteDanceAds),
                               Row("ShowTXAds", &A::ShowTXAds), Row("ParsedAdsData", &A::ParsedAdsData, kAdvertDataGap),
                               Row("AdsUserInfoCallback", &A::AdsUserInfoCallback, kAdvertDataGap)}),
#if defined(TOLVANE_DEV_TOOLS)
            Of<FrameHooks>("FrameHooks", {Row("AddEditorGlobals", &FrameHooks::AddEditorGlobals)}),
            Of<PlayerHooks>("PlayerHooks", {Row("CheckCommand", &PlayerHooks::CheckCommand)}),
#else
            Of<FrameHooks>("FrameHooks", {}), Of<PlayerHooks>("PlayerHooks", {}),
#endif
    };
}

TEST(StartUpHooksTest, HoldersAreListedWhole) {
    for (const Holder& holder : AllHolders()) {
        std::size_t bytes = 0;
        for (const HookRow& row : holder.hooks) bytes += row.bytes;
        EXPECT_EQ(bytes, holder.bytes) << holder.name
                                       << " has a hook this test does not list: name it in AllHolders, installed "
                                          "by the start-up or with the reason it is left unset";
    }
}

// What the start-up left, read once the client shows its login screen.
struct StartUpState {
    bool bReached = false;
    std::vector<std::string> missing;       // hooks neither installed nor a listed gap
    std::vector<std::string> gapsFilled;    // listed gaps that are installed after all
    std::vector<std::string> unrouted;      // routes without a handler
    std::vector<std::string> unregistered;  // routed codes the receive side has no handler for
};

StartUpState ReadStartUp() {
    StartUpState state;
    state.bReached = true;
    for (const Holder& holder : AllHolders()) {
        for (const HookRow& row : holder.hooks) {
            const bool bInstalled = row.installed();
            const std::string name = holder.name + "::" + row.name;
            if (!row.gap && !bInstalled) state.missing.push_back(name);
            if (row.gap && bInstalled) state.gapsFilled.push_back(name);
        }
    }
    const JasonMsgProcess& router = JasonMsgProcess::GetInstance();
    for (const JasonMsgProcess::Route& route : JasonMsgProcess::Routes()) {
        if (!router.HasHandler(route.handler)) state.unrouted.push_back(route.handler);
        for (const int32_t code : route.codes) {
            // The code of the server's login notice has no message class:
            // the server never sends it.
            if (code == 1132) continue;
            if (!NetworkUtility::ProcessMsgMap().ContainsKey(code))
                state.unregistered.push_back(std::to_string(code) + " (" + route.handler + ")");
        }
    }
    return state;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names) text += "\n  " + name;
    return text;
}

TEST(StartUpHooksTest, TheClientsStartUpInstallsEveryHookAndEveryRoute) {
    TempFolder data{"tolvane-start-up-hooks"};
    auto sink = std::make_shared<RecordingLogSink>();
    StartUpState state;
    app::ClientOptions opt;
    opt.content = TOLVANE_SAMPLE_PACKAGE_DIR;
    opt.data = data.Path().string();
    opt.frames = 900;
    opt.seed = 7;
    opt.quitSignals = false;
    opt.logSink = sink;
    opt.afterFrame = [&state] {
        if (GameMain::GetInstance().GetGameState() != eGameState::eLogin) return false;
        state = ReadStartUp();
        return true;
    };
    app::RunClient(opt);
    ASSERT_TRUE(state.bReached) << "the login screen was not reached\n" << sink->Text();
    EXPECT_TRUE(state.missing.empty()) << "hooks the start-up leaves unset:" << Joined(state.missing);
    EXPECT_TRUE(state.gapsFilled.empty())
        << "hooks listed as left unset that are installed:" << Joined(state.gapsFilled);
    EXPECT_TRUE(state.unrouted.empty()) << "routes without a handler:" << Joined(state.unrouted);
    EXPECT_TRUE(state.unregistered.empty()) << "routed codes nothing receives:" << Joined(state.unregistered);
}

}  // namespace
}  // namespace tolvane::test
