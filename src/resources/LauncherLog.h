#pragma once

#include <cstdint>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

enum eLauncherLogType : int32_t {
    eLLog_LocalCfg = 0,
    eLLog_ServerCfg = 1,
    eLLog_Version = 2,
    eLLog_Download = 3,
    eLLog_Finished = 4,
    eLLog_Faild = 5,
};

struct StageInfo {
    explicit StageInfo(std::string info, float percent = 0.0f) : m_Info(std::move(info)), m_fPercent(percent) {}
    std::string m_Info;
    float m_fPercent = 0.0f;
};

// The texts and slider fractions the loading screen shows for the launcher's
// messages and the load stages (eResLoadStage). The version and patch stages
// have no entry: showing them changes nothing.
class LauncherLog : public StaticInstance<LauncherLog> {
public:
    static LauncherLog& Instance() { return GetInstance(); }

    // Null for a stage without entry.
    const StageInfo* Stage(int32_t stage) const { return m_ResLoadStage.Find(stage); }
    std::string Text(eLauncherLogType type) const;

    DictionaryView<int32_t, std::string> m_mapLauncherLog;
    DictionaryView<int32_t, StageInfo> m_ResLoadStage;

private:
    friend class StaticInstance<LauncherLog>;
    LauncherLog();
};

extern template class StaticInstance<LauncherLog>;

}  // namespace tolvane
