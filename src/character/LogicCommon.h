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

    // Defined in the .cpp, so that every user links the reset with them.
    static bool NotExploreMap;
    static bool bAlwaysSkin;        // the alternate mode whenever the server asks for it
    static bool m_bOpenRc;          // recharge open (true at start)
    static bool m_bOpenCreateGift;  // new-role gift open
    static bool m_bOpenSideBarReward;
    static bool m_bRecvedLoginInfo;
    static bool m_bNotGame;

    // A step log line of the named step.
    void Info(const std::string& strStep);

    static void ResetStatics();
};

}  // namespace tolvane
