/*
 * Parses the version file into static values that the whole process shares. Loading replaces the
 * numbers together or not at all, and ResetStatics puts everything back between process runs.
 */
#include "resources/VersionResource.h"

#include <optional>

#include "core/DebugCustom.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"

namespace tolvane {

int32_t VersionResource::m_iCsvVersion = -1;
int32_t VersionResource::m_iResVersion = -1;
int32_t VersionResource::m_iMainVersion = 0;
int32_t VersionResource::m_iPatchVersion = 0;
int32_t VersionResource::m_iUtilitesPatchVersion = 0;
std::string VersionResource::m_strComCoreAndroid;
std::string VersionResource::m_strComCoreIOS;

// Repeats the initial values above, so a change to one set must be made in the other too.
void VersionResource::ResetStatics() {
    m_iCsvVersion = -1;
    m_iResVersion = -1;
    m_iMainVersion = 0;
    m_iPatchVersion = 0;
    m_iUtilitesPatchVersion = 0;
    m_strComCoreAndroid.clear();
    m_strComCoreIOS.clear();
}

namespace {
const bool kResetVersionResource = platform::RegisterProcessReset(&VersionResource::ResetStatics);
}  // namespace

// Creating a resource already changes the shared state: these three values return to their
// defaults until the next successful parse.
VersionResource::VersionResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
    m_ResLoadPriority = eRLP_Highest;
    m_iCsvVersion = -1;
    m_iResVersion = -1;
    m_iMainVersion = 0;
}

bool VersionResource::LoadResourceWhenDownloaded() {
    if (m_byte.empty()) return false;
    bool ok = true;
    {
        StreamWrapper stream{std::span<uint8_t>(m_byte)};
        // Read into a local array first, so a file with only four numbers leaves the static
        // versions untouched.
        int32_t values[5] = {};
        for (int32_t& value : values)
            if (stream.ReadInt(value) != StreamWrapper::s_IntSize) ok = false;
        if (!ok) {
            DebugCustom::LogError(m_strFullUrl + " is too short for a version file");
        } else {
            m_iCsvVersion = values[0];
            m_iResVersion = values[1];
            m_iMainVersion = values[2];
            m_iPatchVersion = values[3];
            m_iUtilitesPatchVersion = values[4];
            // The texts do not affect the result: one that is left unset becomes an empty string
            // and the load still succeeds.
            std::optional<std::string> android;
            std::optional<std::string> ios;
            stream.ReadString(android);
            stream.ReadString(ios);
            m_strComCoreAndroid = android.value_or(std::string());
            m_strComCoreIOS = ios.value_or(std::string());
        }
        // The stream works directly on the kept bytes, so it is closed and destroyed before they
        // are unloaded.
        stream.Close();
    }
    UnloadParesedResource();
    return ok;
}

void VersionResource::ReadSetResourceLocalRaw() {
    std::string path;
    ReadRawTextAsset(".bytes", path);
}

}  // namespace tolvane
