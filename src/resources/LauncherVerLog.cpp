/*
 * Turns the version log's lines into LauncherCfg::m_VersionLog, carrying state from line to line:
 * an "index" line opens a list and the "filename" lines after it fill that list. The log is added
 * to and not cleared here, so an index it already holds from an earlier read also counts as a
 * duplicate.
 */
#include "resources/LauncherVerLog.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "resources/LauncherCfg.h"
#include "resources/ResText.h"

namespace tolvane {

bool LauncherVerLog::ReadVerLog(std::string_view strText) {
    SVersionLog& log = LauncherCfg::Instance().m_VersionLog;
    std::vector<std::string>* current = nullptr;
    for (std::string_view line : restext::Lines(strText)) {
        // The key is the part before the first "=", the value the part up to
        // the next one.
        const size_t first = line.find('=');
        if (first == std::string_view::npos) continue;
        const std::string_view rest = line.substr(first + 1);
        const std::string_view key = restext::Trim(line.substr(0, first));
        const std::string value(restext::Trim(rest.substr(0, rest.find('='))));
        if (restext::EqualsIgnoreCase(key, "filename")) {
            // File names before the first index line have no list to join and are dropped.
            if (current) current->push_back(value);
            continue;
        }
        const bool isMax = restext::EqualsIgnoreCase(key, "maxindex");
        if (!isMax && !restext::EqualsIgnoreCase(key, "index")) continue;
        int32_t number = 0;
        if (!TryParseInt32(value, number)) {
            DebugCustom::LogError("verlog: " + std::string(key) + " is not an integer: " + value);
            return false;
        }
        if (isMax) {
            // Leaves current alone, so file names after a "maxindex" line still join the last
            // index.
            log.nMaxIndex = number;
            continue;
        }
        if (log.mapVerLog.ContainsKey(number)) {
            DebugCustom::LogError("verlog: index " + value + " is listed twice");
            return false;
        }
        log.mapVerLog.Add(number, {});
        // Looked up after the Add because the list to fill is the one inside the map.
        current = log.mapVerLog.Find(number);
    }
    return true;
}

void LauncherVerLog::ReadSetFetchedBytes(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return;
    ReadVerLog(restext::TextOf(bytes));
    SetByte(std::move(bytes));
}

}  // namespace tolvane
