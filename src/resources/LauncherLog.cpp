/*
 * Fills the loading screen's two lookup tables, message texts by eLauncherLogType and StageInfo
 * records by load stage, in the constructor of the shared instance. After that this code only
 * reads them.
 */
#include "resources/LauncherLog.h"

#include "resources/Launcher.h"

namespace tolvane {

LauncherLog::LauncherLog() {
    m_mapLauncherLog.Add(eLLog_LocalCfg, "正在读取本地配置");
    m_mapLauncherLog.Add(eLLog_ServerCfg, "正在读取服务器配置");
    m_mapLauncherLog.Add(eLLog_Version, "正在读取版本配置");
    m_mapLauncherLog.Add(eLLog_Download, "正在下载:");
    m_mapLauncherLog.Add(eLLog_Finished, "更新完成");
    m_mapLauncherLog.Add(eLLog_Faild, "更新失败了,请检查网络");
    // The CSV stage shows the XML text and the XML stage the table text:
    // the loading screen has always shown them so.
    m_ResLoadStage.Add(eResLoadStage_ResInfo, StageInfo("加载资源配置信息", 0.05f));
    m_ResLoadStage.Add(eResLoadStage_Csv, StageInfo("加载XML信息", 0.2f));
    m_ResLoadStage.Add(eResLoadStage_Ini, StageInfo("加载Ini信息", 0.15f));
    m_ResLoadStage.Add(eResLoadStage_XML, StageInfo("加载表格信息", 0.1f));
    m_ResLoadStage.Add(eResLoadStage_Quest, StageInfo("加载任务信息", 0.2f));
    m_ResLoadStage.Add(eResLoadStage_Cfg, StageInfo("加载脚本信息", 0.3f));
    m_ResLoadStage.Add(eResLoadStage_UI, StageInfo("加载UI信息", 0.9f));
    // The fractions do not climb with the order of the entries: UI gives 0.9 and this one 0.3.
    m_ResLoadStage.Add(eResLoadStage_Other, StageInfo("加载其他信息", 0.3f));
    m_ResLoadStage.Add(eResLoadStage_Start_Other, StageInfo("加载其他信息完成", 0.3f));
    m_ResLoadStage.Add(eResLoadStage_Other_Objects, StageInfo("加载其他信息完成", 0.7f));
    m_ResLoadStage.Add(eResLoadStage_Succeed, StageInfo("加载完成", 1.0f));
}

// Returns a copy, and an empty string for a type without entry.
std::string LauncherLog::Text(eLauncherLogType type) const {
    const std::string* text = m_mapLauncherLog.Find(type);
    return text ? *text : std::string();
}

// The header's extern declaration holds back instantiation elsewhere, so the members are
// instantiated here for the whole program.
template class StaticInstance<LauncherLog>;

}  // namespace tolvane
