#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/Singleton.h"

namespace tolvane::platform {
class UISprite;
}

namespace tolvane {

// The common game logic shared by every window and feature. So far the
// start-up switches and callbacks that the boot object and the skin install,
// the step log, the per-frame common logic with its request lock, and the
// download-failed notice.
class LogicCommon : public StaticInstance<LogicCommon> {
public:
    static LogicCommon& Instance() { return GetInstance(); }

    // Puts a text on the system clipboard.
    std::function<void(const std::string&)> m_CallbackClipBoard;
    // Starts one more 15-second schedule of the boot object's step log.
    std::function<void()> m_CallbackRepeat;
    // Changes the skin with the alternate mode's value.
    std::function<void(bool)> m_CallbackComCore;
    // A newly created sprite follows the current skin.
    std::function<void(platform::UISprite&)> m_CallbackUpdateSpriteAtlas;

    // Seconds after which a common request that got no answer frees the lock.
    static constexpr float kReqLockTimeOut = 2.0f;
    // The common request lock: one common request at a time.
    bool m_bLockReq = false;
    float m_fLockReqTime = 0.0f;
    void LockReq(float fTime) {
        m_bLockReq = true;
        m_fLockReqTime = fTime;
    }
    // The download-failed box was shown for the current failure.
    bool m_bShowDownloadFailed = false;

    // Defined in the .cpp, so that every user links the reset with them.
    static bool NotExploreMap;
    static bool bAlwaysSkin;        // the alternate mode whenever the server asks for it
    static bool m_bOpenRc;          // recharge open (true at start)
    static bool m_bOpenCreateGift;  // new-role gift open
    static bool m_bOpenSideBarReward;
    static bool m_bRecvedLoginInfo;
    static bool m_bNotGame;
    static bool m_bAlwaysSkinAtlas;  // the skin's atlases and background even in the normal mode
    static int32_t m_skinBgMusic;    // the skin's background music (sound description id)

    // The resource server is on (set by the server's content-mode messages).
    static bool VerifyResource();
    static void SetVerifyResource(bool bOn);
    // Whether the network can be used. A desktop is taken to be online: a
    // download that fails is retried and then reported.
    static bool NetIsOk() { return true; }

    // The per-frame common logic: among others the time-out of the request
    // lock.
    void Update(float fTime, float fElapseTime);
    // Shows the download-failed box once a download has failed.
    void CheckShowDownloadFailed();
    void InitAllHeroDefend() {}

    // A step log line of the named step.
    void Info(const std::string& strStep);

    static void ResetStatics();
};

}  // namespace tolvane
