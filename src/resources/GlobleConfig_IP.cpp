/*
 * Puts the shared launch-time settings back to their start-up defaults and hands that routine to
 * the platform's process-reset registry while static objects are being initialised.
 */
#include "resources/GlobleConfig_IP.h"

#include "platform/ProcessState.h"

namespace tolvane {

// The values repeat the in-class initialisers of the header. A default changed in one place has to
// be changed in the other, or the process starts with one value and goes on with another after a
// reset.
void GlobleConfig_IP::Reset() {
    s_iVersion = -1;
    s_LocalConfigPath = "Config/";
    s_ConfigPath = "config/";
    s_strlauncherPath = "config/launcher/";
    s_strLauncherInfo = "launcher.ini";
    s_strLocVersionInfo = "localversion.txt";
    s_strServerListInfo = "serverlist.ini";
    s_strDownFileList = "downloadfilelist.txt";
    s_strLauncherFile = "launcher.kestra";
    s_strLocVersionFile = "localversion.kestra";
    s_strVersionLogFile = "verlog.kestra";
    s_strVersionFile = "version.kestra";
    s_strServerListFile = "serverlist.kestra";
    m_strPersistVersionInfo = "MainVersion.txt";
    m_strMainVerInfo = "mainversion.kestra";
    m_strPathchFileList = "patchfilelist.kestra";
    m_strVersionsFile = "versions.kestra";
    s_ResInfoFile = "res.kestra";
    s_ResInfoFilePrefx = "res";
    s_CsvPackFile = "csv.kestra";
    s_CsvPackFilePrefix = "csv";
    s_QuestPackFile = "quest.kestra";
    s_QuestPackFilePrefix = "quest";
    s_LuaPackFile = "luainfo.kestra";
    s_IniPackFile = "ini.kestra";
    s_XMLPackFile = "xml.kestra";
    s_uLuaPackFile = "ulua.kestra";
    s_uLuaPackFilePrfix = "ulua";
    s_strSingleFileCfg = "filecfg.xml";
    s_strSingleFileCfgFile = "filecfg.kestra";
    s_UtilitesExtendFilePrfix = "utilitesextend";
    s_UtilitesExtendFile = "utilitesextend.kestra";

    // The base path is emptied, not recomputed: InitGameCfg fills it again from the server,
    // project and platform values, so those have to be set first.
    s_LoginServer.clear();
    s_LoginServerPort = -1;
    s_FileServerBasePath.clear();
    m_strProjectName.clear();
    s_FileServer.clear();
    s_FileServerIP.clear();
    s_FileServerPort.clear();
    m_bResServerUseURL = false;
    m_bUseDownloadScene = false;
    m_curPlatform = kPlatformWindows;
    m_bUseFakeURL = false;
    m_strFakeMainVerURL = "config/mainversion.kestra";
}

namespace {
// Nothing reads the constant; its initialiser is what performs the registration.
const bool kResetGlobleConfig_IP = platform::RegisterProcessReset(&GlobleConfig_IP::Reset);
}  // namespace

}  // namespace tolvane
