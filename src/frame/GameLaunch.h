#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Lightmapping.h"
#include "resources/Launcher.h"
#include "resources/Resource.h"

namespace tolvane {

// The effect resources the necessary-resource stage loads once, by the id
// they got in the resource index (0 until loaded).
struct ShowId {
    static uint32_t Player_Replace_Effect;
    static uint32_t Mouse_Show_Target_Effect;
    static uint32_t Mouse_Show_Target_EffectEnemy;
    static uint32_t Mouse_Show_Target_Task;
    static uint32_t TaskComplete_Effect;
    static uint32_t TaskAccept_Effect;
    static uint32_t TaskReceive_Effect;
    static uint32_t SectsTaskComplete_Effect;
    static uint32_t SectsTaskAccept_Effect;
    static uint32_t SectsTaskReceive_Effect;
    static uint32_t SlideTaskAccept_Effect;
    static void Reset();
};

// The staged launch chain up to the login state. Without the file server
// every stage requests one configuration file from the installed package and
// goes on in that file's completion callback: the main-version file, the
// extension package, the resource index, the CSV pack, the XML pack and the
// asset dependencies, the scene data, then the necessary resources with the
// main UI last. With the file server the downloading launcher does the
// version, patch and download work and joins at LoadOthers.
//
// A stage goes on only from its callback. A file of the installed package
// that fails to load stops the chain at its stage (an error line names it);
// from the file server a failed file goes on as failed. A stage whose file
// never answers is named in an error line after kStageTimeOut seconds.
class GameLaunch : public StaticInstance<GameLaunch> {
public:
    // Real seconds a stage may wait for its file before it is reported.
    static constexpr float kStageTimeOut = 30.0f;

    // -1 at start; 0 the main UI is requested; 1 its resource has loaded;
    // 2 the main UI and its windows are active; 3 it has been counted down.
    static int32_t UILoadStep;

    // ---- The chain ---------------------------------------------------------
    void OnStartLauncher();
    void StartLoadData_MainVersion();
    void LoadedUtilitesExtend();
    void OnUtilitesExtendLoaded();
    void OnPatchFinished_Fourth();
    void OnResInfoLoaded(Resource& res);
    void OnResInfoLoaded_Fifth();
    // The CSV stage: goes on only once the CSV list is parsed; the boot
    // object's CSV routine hands a list parsed later to it again.
    void OnIniResLoaded_Sixth(Resource& res);
    void OnTableListLoaded_Seventh();
    void OnTableListLoaded_Eighth(Resource& res);
    void OnTableListLoaded_LuaScript();
    void OnTableListLoaded_End();
    // The scene data and the necessary resources; the downloading launcher
    // calls it too.
    void LoadOthers();
    void LoadNecessaryResources();
    void LoadPurchaseItems();
    void LoadNecessaryResource(const std::shared_ptr<ResInfo>& info);
    // Dispatches a loaded necessary resource to its handler by name.
    void OnFirstResLoadCallBack(Resource& res);
    // The main UI: kept for the UI steps, no count-down here.
    void OnFirstRes_UILoaded(Resource& res);
    void OnFirstRes_MaterialsLoaded(Resource& res);
    void OnFirstRes_AnimationsLoaded(Resource& res);
    void OnFirstRes_SceneAnimationsLoaded(Resource& res);
    void OnFirstRes_CutSceneLoaded(Resource& res);
    void OnFirstRes_PlayerReplaceEffectLoaded(Resource& res);
    void OnFirstRes_MouseNoCanMoveTargetEffectLoaded(Resource& res);
    void OnFirstRes_MouseShowTargetEffectLoaded(Resource& res);
    void OnFirstRes_MouseShowTargetTaskEffectLoaded(Resource& res);
    void OnFirstRes_MouseShowTargetEnemyEffectLoaded(Resource& res);
    void OnFirstRes_MouseShowTaskEffectLoaded(Resource& res);
    void OnFirstRes_TaskAcceptEffectLoaded(Resource& res);
    void OnFirstRes_TaskSlideAcceptEffectLoaded(Resource& res);
    void OnFirstRes_TaskCompleteEffectLoaded(Resource& res);
    void OnFirstRes_TaskReceiveEffectLoaded(Resource& res);
    void OnFirstRes_SectsTaskAcceptEffectLoaded(Resource& res);
    void OnFirstRes_SectsTaskCompleteEffectLoaded(Resource& res);
    void OnFirstRes_SectsTaskReceiveEffectLoaded(Resource& res);
    void OnFirstRes_AnimatorCtrCfgLoaded(Resource& res);
    void OnFirstRes_MeshCookDataLoaded(Resource& res);
    void OnFirstRes_StateMachinesLoaded(Resource& res);
    // Shown while it is counted down, hidden again afterwards.
    void OnFirstRes_UIEditorLoaded(Resource& res);
    void OnFirstRes_SelectPlayerBgLoaded(Resource& res);
    void OnFirstRes_SelectPlayerLightMapLoaded(Resource& res);
    void OnFirstRes_WineHouseLightMapLoaded(Resource& res);
    void OnFirstRes_LoginPlayerBgLoaded(Resource& res);
    void OnFirstRes_LoginPlayerLightMapLoaded(Resource& res);
    // A name no handler knows: counted down, then logged.
    void OnFirstRes_NotFind(Resource& res);
    // The count-down of one necessary resource.
    void OnFirstResLoaded(Resource& res);
    void OnFinishedLoadNecessaryRes();
    // The downloading launcher's end.
    void RunGame();
    void ContinueRunGame();

    // ---- The main UI steps (the boot object's UI routine) -------------------
    void OnFirstRes_UILoaded1();
    // The main UI's view: every sub-window is active.
    void OnUIInstantiateComplete();
    void OnFirstRes_UILoaded2();

    // ---- Loading screen --------------------------------------------------------
    // Draws the bar at p + step / steps x (n - p), p and n the percents of the
    // previous and the next stage.
    void CalcLoadPercent(eResLoadStage eNext, eResLoadStage ePrev, int32_t nStep, int32_t nSteps);
    void DrawResLoadeInfo(float fPercent);
    void DrawLauncherInfo(float fPercent) { DrawResLoadeInfo(fPercent); }
    // The launch's last stage on the loading screen: its text, the bar full.
    static void ShowLaunchFinished() { ShowStage(eResLoadStage_Succeed); }
    void SetLoadInfoVisable(bool bVisable);
    void SetLauncherInfoVisable(bool bVisable);
    // Hides the connection warning, and from 9 s after the first call shows
    // it while the login information has not arrived.
    void WarnNetConnectState(float fTime);

    // ---- Callbacks and counters --------------------------------------------------
    void SetCallBackWhenDataLoaded(std::function<void()> callback) {
        m_GameInitDataLoadedCallBackInvoker = std::move(callback);
    }
    // Adds a callback that runs after those already set.
    void AddCallBackWhenDataLoaded(std::function<void()> callback);
    void SetCallbackSkin(std::function<void()> callback) { m_CallbackSkin = std::move(callback); }
    int32_t GetCurNecessaryFileCount() const { return m_iNecessaryCount; }
    int32_t GetTotalNecessaryFileCount() const { return m_iNecessaryTotalCount; }

    // The operation waiting for its file or step ("" once the launch is
    // done), and the error line for it once it has waited too long.
    const std::string& WaitingStage() const { return m_strWaitingStage; }
    void CheckStageTimeOut(float fRealTime);
    // True (logged) when a file of the installed package failed to load:
    // the launch stops at the waiting stage.
    bool StoppedByFailure(Resource& res);
    // A file of the installed package failed to load: the launch goes no
    // further.
    bool Stopped() const { return m_bStopped; }

    std::function<void()> m_GameInitDataLoadedCallBackInvoker;
    int32_t m_iNecessaryCount = 0;
    int32_t m_iNecessaryTotalCount = 0;
    std::shared_ptr<platform::GameObject> m_GameLogoInfo;
    std::shared_ptr<platform::GameObject> m_GameLoadInfo;
    std::shared_ptr<platform::GameObject> m_GameLauncherInfo;
    std::shared_ptr<platform::GameObject> m_NetConnectState;
    std::function<void()> m_CallbackSkin;
    // The loaded main-UI resource, kept between the UI steps.
    std::shared_ptr<Resource> resource;
    bool bRunToGameRun = false;
    float fLastCheckNetStateTime = 0.0f;

    static void ResetStatics();

private:
    friend class StaticInstance<GameLaunch>;
    GameLaunch() = default;

    // The local entry of a configuration file; with bFake the substitute-
    // address rule applies.
    static std::shared_ptr<ResInfo> LocalEntry(const std::string& strName, ResType eType, bool bFake);
    // Requests the entry and goes on in the step once it has loaded.
    void Request(const char* stage, const std::shared_ptr<ResInfo>& info, void (GameLaunch::*step)(Resource&));
    void Waiting(const char* stage);
    static void ShowStage(eResLoadStage eStage);
    struct NecessaryHandler {
        std::string name;
        void (GameLaunch::*handle)(Resource&);
    };
    static std::vector<NecessaryHandler> NecessaryHandlers();
    // Records the loaded effect's resource id, then counts it down.
    void SetEffectId(uint32_t& id, Resource& res);
    // One light-map record per texture of a light-map resource, in order.
    static std::vector<platform::LightmapData> LightMapRecords(Resource& res);
    // The main UI, last of the necessary resources.
    void RequestMainUI();

    std::string m_strWaitingStage;
    float m_fWaitingSince = -1.0f;
    bool m_bTimeOutLogged = false;
    bool m_bStopped = false;
};

extern template class StaticInstance<GameLaunch>;

}  // namespace tolvane
