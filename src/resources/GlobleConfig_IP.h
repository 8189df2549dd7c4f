#pragma once

#include <cstdint>
#include <string>

namespace tolvane {

// Launch-time values every resource, version and patch reader shares: the
// fixed names of the launcher, version and pack files, the server addresses,
// project and platform the boot object hands over at start, and the base path
// of remote files. Set on the main thread before the first resource request.
class GlobleConfig_IP {
public:
    GlobleConfig_IP() = delete;

    // Platform codes of m_curPlatform; each selects the platform folder of
    // the file-server tree.
    static constexpr int32_t kPlatformWindows = 2;
    static constexpr int32_t kPlatformIOS = 8;
    static constexpr int32_t kPlatformAndroid = 11;

    // The version the launcher gives its own catalogue entries.
    static inline int32_t s_iVersion = -1;

    // File names: ".kestra" marks the files fetched as packed assets.
    static inline std::string s_LocalConfigPath = "Config/";
    static inline std::string s_ConfigPath = "config/";
    static inline std::string s_strlauncherPath = "config/launcher/";
    static inline std::string s_strLauncherInfo = "launcher.ini";
    static inline std::string s_strLocVersionInfo = "localversion.txt";
    static inline std::string s_strServerListInfo = "serverlist.ini";
    static inline std::string s_strDownFileList = "downloadfilelist.txt";
    static inline std::string s_strLauncherFile = "launcher.kestra";
    static inline std::string s_strLocVersionFile = "localversion.kestra";
    static inline std::string s_strVersionLogFile = "verlog.kestra";
    static inline std::string s_strVersionFile = "version.kestra";
    static inline std::string s_strServerListFile = "serverlist.kestra";
    static inline std::string m_strPersistVersionInfo = "MainVersion.txt";
    static inline std::string m_strMainVerInfo = "mainversion.kestra";
    static inline std::string m_strPathchFileList = "patchfilelist.kestra";
    static inline std::string m_strVersionsFile = "versions.kestra";
    static inline std::string s_ResInfoFile = "res.kestra";
    static inline std::string s_ResInfoFilePrefx = "res";
    static inline std::string s_CsvPackFile = "csv.kestra";
    static inline std::string s_CsvPackFilePrefix = "csv";
    static inline std::string s_QuestPackFile = "quest.kestra";
    static inline std::string s_QuestPackFilePrefix = "quest";
    static inline std::string s_LuaPackFile = "luainfo.kestra";
    static inline std::string s_IniPackFile = "ini.kestra";
    static inline std::string s_XMLPackFile = "xml.kestra";
    static inline std::string s_uLuaPackFile = "ulua.kestra";
    static inline std::string s_uLuaPackFilePrfix = "ulua";
    static inline std::string s_strSingleFileCfg = "filecfg.xml";
    static inline std::string s_strSingleFileCfgFile = "filecfg.kestra";
    static inline std::string s_UtilitesExtendFilePrfix = "utilitesextend";
    static inline std::string s_UtilitesExtendFile = "utilitesextend.kestra";

    // Servers, project and switches.
    static inline std::string s_LoginServer;
    static inline int32_t s_LoginServerPort = -1;
    static inline std::string s_FileServerBasePath;
    static inline std::string m_strProjectName;
    static inline std::string s_FileServer;    // name form of the file server
    static inline std::string s_FileServerIP;  // numeric form; the fallback of a failed download
    static inline std::string s_FileServerPort;
    static inline bool m_bResServerUseURL = false;
    static inline bool m_bUseDownloadScene = false;
    static inline int32_t m_curPlatform = kPlatformWindows;
    static inline bool m_bUseFakeURL = false;
    static inline std::string m_strFakeMainVerURL = "config/mainversion.kestra";

    // Every value back to its start-up default (tests and shutdown).
    static void Reset();
};

}  // namespace tolvane
