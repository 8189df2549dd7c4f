#pragma once

#include "core/Singleton.h"

namespace tolvane {

// The settings window's logic. So far only the start-up read of the profile
// command.
class SystemSettingLogic : public StaticInstance<SystemSettingLogic> {
public:
    // Reads the profile configuration and the patch preferences and logs
    // them. The client has no preference store yet, so there is nothing to
    // read and nothing is logged.
    static void ReadProfileCommand() {}

    // ---- server switches ----

    static SystemSettingLogic& Instance() { return GetInstance(); }
    // The file-download button of the window.
    void ShowDownLoadButton(bool bShow) { m_bShowDownLoadButton = bShow; }
    bool IsDownLoadButtonShown() const { return m_bShowDownLoadButton; }

private:
    bool m_bShowDownLoadButton = false;
};

}  // namespace tolvane
