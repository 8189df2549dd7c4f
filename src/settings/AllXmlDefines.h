#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tolvane {

// Registration of the XML settings files at start-up.
class AllXmlDefines {
public:
    AllXmlDefines() = delete;

    // Makes GameXMLMgr the receiver of every loaded XML file. With loose
    // local files it also registers every ".xml" file under the application
    // data folder's "Config/config/" with the XML manager, which the XML
    // resource loader then reads. Runs once, before the XML pack is loaded.
    static void RegisteAllTables();
    // The scan behind RegisteAllTables: subfolders first (those whose name
    // holds ".svn" are skipped), then the files of folder whose name ends in
    // the first occurrence of strSuffix. A file is registered under its path
    // below strRootPath, normalised. Links are not followed and nothing
    // outside the root is registered.
    static void ProcessFile(const std::filesystem::path& folder, const std::filesystem::path& strRootPath,
                            std::string_view strSuffix);
    // Kept for callers of the type lookup: every name is type 0.
    static int32_t GetXMLType(std::string_view strTypeName) {
        (void)strTypeName;
        return 0;
    }
};

// Marks the data-file definitions; it holds nothing.
class DBFileDefines {};

}  // namespace tolvane
