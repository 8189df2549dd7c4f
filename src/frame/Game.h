#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "account/QuonSdk.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Routine.h"

namespace tolvane {

class stChangeLandInfo;

// The build's platform kind; the login's tip flow waits for the login from 1
// (PLT_IOS) on.
enum ePLTType : int32_t {
    PLT_Editor = 0,
    PLT_IOS = 1,
    PLT_Android = 2,
    PLT_TP = 3,
    PLT_HW = 4,
    PLT_KB = 5,
    PLT_MNWX = 6,
    PLT_MNTT = 7,
    PLT_MNQQ = 8,
    PLT_MNHW = 9,
    PLT_MNTP = 10,
    PLT_MAX = 11,
};

// The boot component that drives the whole client. The engine (the app, or
// a test frame by frame) calls it at wake-up, before the first frame, once
// per frame, on pause and focus changes and at quit. It copies its settings
// into the other subsystems' switches, has every module set up, starts the
// launch chain and three start-up routines, and then forwards every frame to
// the frame driver.
class Game : public platform::Component {
public:
    Game() = default;
    ~Game() override;

    // ---- Settings, with the defaults a scene may override ----
    std::string strProjectName = "Tolvane";
    // The UI camera whose orthographic size follows the screen size.
    std::shared_ptr<platform::Camera> m_UICamera;
    std::string FileServer = "127.0.0.1";
    std::string FilerServerIP = "127.0.0.1";
    std::string FileServerPort = "80";
    bool m_bLoadRawResource = false;  // forced off on the phone platforms
    bool m_bLoadFromLocalBundle = false;
    bool m_bLocalVersion = false;  // no game server: no network, no channel SDK object
    bool m_bDebugMoney = false;    // debug login with LoginParameter
    bool m_bResServerUseURL = false;
    bool m_bDownloadScene = false;
    bool m_bIgnoreSkin = false;
    bool m_bComCoreStep = false;
    bool m_bAlwaysSkin = false;
    bool NotExploreMap = false;
    bool bOpenDebugLog = true;
    bool bOpenDebugWarn = true;
    bool bOpenDebugError = true;
    bool UseFakeURL = true;  // cleared when raw resources are loaded
    std::string MainVersionFakeURL = "config/mainversion.kestra";
    // Five fields: bundle id, version, account id, account name, password.
    // Read only with m_bDebugMoney, handed to the login and never logged.
    std::string LoginParameter;
    PLATFORM PlatformType = ePlatform_pc;
    AdvertisePlatform AdvPlatform = eTouTiao;
    bool bOpenCh = true;
    bool bOpenCreateGift = false;
    bool bOpenSideBarReward = false;
    ePLTType PLTType = PLT_Editor;
    // The auxiliary server of channel 1 (the alternate content mode's step
    // messages): its host name, its numeric address as the back-up, and the
    // port both use. A deployment without one leaves both addresses empty,
    // and channel 1 stays off.
    std::string AutoServer;
    std::string AutoServerIP;
    int32_t AutoServerPort = 10001;

    // ---- Run-time fields ----
    int32_t m_nOldHeight = 0;
    int32_t m_nOldWidth = 0;
    platform::RoutineHandle m_CsvRoutine;
    platform::RoutineHandle m_UIRoutine;
    platform::RoutineHandle m_ProgressRoutine;

    // ---- Engine calls ----
    void Awake();
    void Start();
    // Forwards the real (unscaled) frame time to the frame driver.
    void Update();
    void OnApplicationQuit();
    void OnApplicationFocus(bool bFocus);
    void OnApplicationPause(bool bPause);

    // Runs Repeat at once and then every 15 seconds; each call adds one
    // more such schedule.
    void CallBackRepeat();
    void Repeat();
    static std::string GetAppName() { return "Tolvane"; }

    // The record that wake-up hands to the frame driver.
    stChangeLandInfo BuildChangeLandInfo() const;

private:
    void StopRoutine(platform::RoutineHandle& handle);
    void UpdateCameraOrthographicSize();

    static platform::Routine OptimizeCSVLoad();
    static platform::Routine OptimizeUILoad();
    static platform::Routine UILoadAnim();

    std::vector<platform::RoutineHandle> m_RepeatJobs;
};

}  // namespace tolvane
