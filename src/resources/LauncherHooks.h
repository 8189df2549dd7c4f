#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/HookHolder.h"

namespace tolvane {

class Resource;

// What the launcher reaches in the game: the network test, the loading
// screen (stages, the launcher picture, the download warning panel), the XML
// store, the table pack's parse state, the fight formulas and the hand-over
// to the rest of the launch. Not installed: offline, nothing shown, no XML,
// a loaded table pack counts as parsed, nothing further runs.
struct LauncherHooks : HookHolder<LauncherHooks> {
    std::function<bool()> NetIsOk;
    std::function<bool()> IsVerPatch;
    std::function<void(int32_t stage)> SetLoadStage;
    // A launcher message (eLauncherLogType) with its slider fraction.
    std::function<void(int32_t type, float fraction)> SetLauncherMessage;
    // The launch chain for the installed package, for a launcher that only
    // fetched the server list.
    std::function<void()> StartLocalLaunch;
    std::function<void(bool visible)> SetLauncherInfoVisable;
    std::function<void(bool visible)> SetGameDownLoadWarm;
    std::function<std::string(const std::string& name)> GetXmlFile;
    std::function<bool(Resource& csvPack)> IsCsvParsed;
    std::function<void()> RegisterFormulas;
    std::function<void()> LoadOthers;
    std::function<void()> RunGame;

    static bool NetworkOk() { return Get().NetIsOk && Get().NetIsOk(); }
    static bool VerPatch() { return Get().IsVerPatch && Get().IsVerPatch(); }
    static void Stage(int32_t stage) {
        if (Get().SetLoadStage) Get().SetLoadStage(stage);
    }
    static void Message(int32_t type, float fraction) {
        if (Get().SetLauncherMessage) Get().SetLauncherMessage(type, fraction);
    }
    static void LocalLaunch() {
        if (Get().StartLocalLaunch) Get().StartLocalLaunch();
    }
    static void LauncherPicture(bool visible) {
        if (Get().SetLauncherInfoVisable) Get().SetLauncherInfoVisable(visible);
    }
    static void DownloadWarning(bool visible) {
        if (Get().SetGameDownLoadWarm) Get().SetGameDownLoadWarm(visible);
    }
    static std::string XmlFile(const std::string& name) {
        return Get().GetXmlFile ? Get().GetXmlFile(name) : std::string();
    }
    static bool CsvParsed(Resource& pack);
    static void Formulas() {
        if (Get().RegisterFormulas) Get().RegisterFormulas();
    }
    static void Others() {
        if (Get().LoadOthers) Get().LoadOthers();
    }
    static void Run() {
        if (Get().RunGame) Get().RunGame();
    }
};

}  // namespace tolvane
