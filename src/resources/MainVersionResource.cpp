/*
 * Decodes the downloaded main version file, three integers followed by a fixed number of
 * "name:path" strings, into static members. The results outlive the resource object: GetCfgFakeURL
 * answers from the shared map after parsing. The process reset returns the statics to their
 * starting values.
 */
#include "resources/MainVersionResource.h"

#include <optional>

#include "core/DebugCustom.h"
#include "core/StreamWrapper.h"
#include "platform/ProcessState.h"
#include "resources/ResText.h"

namespace tolvane {

DictionaryView<std::string, std::string> MainVersionResource::g_CfgFakePair;
// Stays -1 until LoadResourceWhenDownloaded has read a file.
int32_t MainVersionResource::m_iPackMainVersion = -1;
int32_t MainVersionResource::m_iPackPatchVersion = 0;
int32_t MainVersionResource::m_iUtilitesPackPatchVersion = 0;

void MainVersionResource::ResetStatics() {
    g_CfgFakePair.Clear();
    m_iPackMainVersion = -1;
    m_iPackPatchVersion = 0;
    m_iUtilitesPackPatchVersion = 0;
}

namespace {
const bool kResetMainVersionResource = platform::RegisterProcessReset(&MainVersionResource::ResetStatics);
}  // namespace

MainVersionResource::MainVersionResource(std::shared_ptr<ResInfo> resInfo) : Resource(std::move(resInfo)) {
    m_ResLoadPriority = eRLP_Highest;
    // Making a new resource discards the main version read earlier; the two patch versions and the
    // path map keep their values.
    m_iPackMainVersion = -1;
}

bool MainVersionResource::LoadResourceWhenDownloaded() {
    if (m_byte.empty()) return false;
    bool ok = true;
    {
        StreamWrapper stream{std::span<uint8_t>(m_byte)};
        int32_t main = 0;
        int32_t patch = 0;
        int32_t utilites = 0;
        // Read into locals first, so a file too short for all three integers leaves the static
        // versions untouched.
        if (stream.ReadInt(main) != StreamWrapper::s_IntSize || stream.ReadInt(patch) != StreamWrapper::s_IntSize ||
            stream.ReadInt(utilites) != StreamWrapper::s_IntSize) {
            DebugCustom::LogError(m_strFullUrl + " is too short for a main version file");
            ok = false;
        } else {
            m_iPackMainVersion = main;
            m_iPackPatchVersion = patch;
            m_iUtilitesPackPatchVersion = utilites;
            for (int32_t i = 0; i < kFakePathEntries; ++i) {
                std::optional<std::string> entry;
                stream.ReadString(entry);
                // An entry that was not read is passed as empty text, which is logged as an error
                // there but does not change the result.
                ParseCfgFakeURL(entry ? *entry : std::string());
            }
        }
        stream.Close();
    }
    UnloadParesedResource();
    return ok;
}

void MainVersionResource::ParseCfgFakeURL(std::string_view strEntry) {
    const restext::FirstParts parts = restext::SplitFirstTwo(strEntry, ':');
    // Exactly one ":" is required: "a:b/c" maps "a" to "b/c", while "a:b:c" is logged and skipped.
    // The parts are not trimmed, so spaces become part of the name or path.
    if (parts.count != 2) {
        DebugCustom::LogError("ParseCfgFakeURL error " + std::string(strEntry));
        return;
    }
    g_CfgFakePair.Add(std::string(parts.first), std::string(parts.second));
}

// An empty result can mean an unknown name, which is logged, or an entry whose path is empty,
// which is not.
std::string MainVersionResource::GetCfgFakeURL(const std::string& strName) {
    if (const std::string* path = g_CfgFakePair.Find(strName)) return *path;
    DebugCustom::LogError(strName + " not find fake path");
    return std::string();
}

void MainVersionResource::ReadSetResourceLocalRaw() {
    std::string path;
    if (!ReadRawTextAsset(".bytes", path)) DebugCustom::LogError("failed to load " + path);
}

}  // namespace tolvane
