#pragma once

#include <functional>
#include <string>

#include "core/Singleton.h"

namespace tolvane {

// The common game logic shared by every window and feature. So far the
// start-up switches and callbacks that the boot object installs, and the
// step log.
class LogicCommon : public StaticInstance<LogicCommon> {
public:
    static LogicCommon& Instance() { return GetInstance(); }

    // Puts a text on the system clipboard.
    std::function<void(const std::string&)> m_CallbackClipBoard;
    // Starts one more 15-second schedule of the boot object's step log.
    std::function<void()> m_CallbackRepeat;

    static inline bool NotExploreMap = false;
    static inline bool bAlwaysSkin = false;        // the alternate mode whenever the server asks for it
    static inline bool m_bOpenRc = true;           // recharge open
    static inline bool m_bOpenCreateGift = false;  // new-role gift open
    static inline bool m_bOpenSideBarReward = false;
    static inline bool m_bRecvedLoginInfo = false;
    static inline bool m_bNotGame = false;

    // A step log line of the named step.
    void Info(const std::string& strStep);

    static void ResetStatics();
};

}  // namespace tolvane
