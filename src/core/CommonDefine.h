#pragma once

#include <string>

#include "core/Singleton.h"

namespace tolvane {

// Game-wide identifiers of the device and application, and the switches of
// the server-controlled content modes. A mode is on only while the boot
// object's switch (m_bComCore1) allows it, whatever the server sends.
class CommonDefine : public StaticInstance<CommonDefine> {
public:
    static CommonDefine& Instance() { return GetInstance(); }

    static std::string m_strIDFA;  // advertising id, from the platform bridge
    static std::string m_strBundleID;
    static std::string m_strAPPID;
    static bool m_bComCore;     // set by the server's control codes
    static bool m_bComCore1;    // the boot object's permission for the mode
    static bool m_bComCoreEx;   // second server-controlled mode
    static bool m_bTestServer;  // the server says it is a test server

    static bool ComCore() { return m_bComCore && m_bComCore1; }
    static bool ComCoreEx() { return m_bComCoreEx && m_bComCore1; }
    static const std::string& GetIDFA() { return m_strIDFA; }
    static const std::string& GetAppID() { return m_strAPPID; }
    static const std::string& GetBundleID() { return m_strBundleID; }

    // Table records with two names show the older one while this is set.
    bool IsShowOldName() const { return m_bShowOldName; }
    void SetShowOldName(bool value) { m_bShowOldName = value; }

    // Static fields back to their defaults and the instance dropped
    // (registered with the process state).
    static void ResetToDefaults();

private:
    friend class StaticInstance<CommonDefine>;
    CommonDefine() = default;

    bool m_bShowOldName = false;
};

extern template class StaticInstance<CommonDefine>;

}  // namespace tolvane
