/*
 * Moves the four local version fields between a LocalVersionFile object and its text file. Read
 * matches each line against a table of key names and member pointers, and Write produces the same
 * names, so a key must be changed in both. Read assigns fields one at a time as lines parse, so
 * the object can end up partly updated.
 */
#include "resources/LocalVersionFile.h"

#include <string>
#include <string_view>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "resources/GlobleConfig_IP.h"
#include "resources/LocalFiles.h"
#include "resources/ResText.h"

namespace tolvane {

void LocalVersionFile::Read() {
    const std::string& file = GlobleConfig_IP::m_strPersistVersionInfo;
    const std::string path = localfiles::PathOf(file).string();
    // The result is not needed: if the file could not be made, ReadText fails next and logs why. A
    // newly made file has no values, so the fields stay as they were.
    localfiles::CreateIfMissing(file);
    std::string raw;
    std::string error;
    if (!localfiles::ReadText(file, raw, &error)) {
        DebugCustom::LogError(error);
        return;
    }
    const std::string text = restext::TextOf(raw);
    // Pairs a key with the field it sets. All four fields are int32_t, m_bPatchFinished included,
    // so one pointer type serves them.
    struct Key {
        std::string_view name;
        int32_t LocalVersionFile::*field;
    };
    static constexpr Key kKeys[] = {
        {"MainVersion", &LocalVersionFile::m_nLocalMainVersion},
        {"PatchVersion", &LocalVersionFile::m_nLocalPatchVersion},
        {"UtilitesPatchVersion", &LocalVersionFile::m_nLocalUtilitesPatchVersion},
        {"PatchFinished", &LocalVersionFile::m_bPatchFinished},
    };
    for (std::string_view line : restext::Lines(text)) {
        if (line.empty()) continue;
        const restext::FirstParts parts = restext::SplitFirstTwo(line, '=');
        // "MainVersion=5=6" is refused as well as "MainVersion", and reading goes on with the next
        // line.
        if (parts.count != 2) {
            DebugCustom::LogError(path + " read error");
            continue;
        }
        const std::string_view key = restext::Trim(parts.first);
        const std::string_view value = restext::Trim(parts.second);
        for (const auto& [name, field] : kKeys) {
            if (!restext::EqualsIgnoreCase(key, name)) continue;
            int32_t number = 0;
            if (!TryParseInt32(value, number)) {
                DebugCustom::LogError(path + ": " + std::string(key) + " is not an integer: " + std::string(value));
                // With "MainVersion=5" followed by "PatchVersion=x", the main version becomes 5
                // and the lines after the bad one are not read.
                return;
            }
            this->*field = number;
            break;
        }
    }
}

// On false the reason has been logged, and the object is unchanged either way.
bool LocalVersionFile::Write() const {
    const std::string text = "MainVersion=" + IntToString(m_nLocalMainVersion) + "\n" +
                             "PatchVersion=" + IntToString(m_nLocalPatchVersion) + "\n" +
                             "UtilitesPatchVersion=" + IntToString(m_nLocalUtilitesPatchVersion) + "\n" +
                             "PatchFinished=" + IntToString(m_bPatchFinished) + "\n";
    std::string error;
    if (!localfiles::WriteText(GlobleConfig_IP::m_strPersistVersionInfo, text, &error)) {
        DebugCustom::LogError(error);
        return false;
    }
    return true;
}

}  // namespace tolvane
