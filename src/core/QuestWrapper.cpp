/*
 * Routes quest data to two virtual hooks: raw bytes reach SetQuestRawByte undecoded, while a file,
 * or the bytes given to ParseQuestFromBytes, becomes a TextReader for ParseQuest.
 */
#include "core/QuestWrapper.h"

#include <exception>
#include <filesystem>

#include "core/DebugCustom.h"

namespace tolvane {

void QuestWrapper::Load(std::span<const uint8_t> uData, int32_t nQuestID, TextEncoding encoding) {
    (void)encoding;
    SetQuestRawByte(nQuestID, uData);
}

void QuestWrapper::Load(const std::string& strPath, int32_t nQuestID, TextEncoding encoding) {
    try {
        std::error_code ec;
        // With an error_code, a lookup that fails yields false instead of throwing, so it ends
        // here like a missing file.
        if (!std::filesystem::exists(strPath, ec)) return;
        TextReader reader = TextReader::FromFile(strPath, encoding);
        ParseQuest(reader, nQuestID, encoding);
    } catch (const std::exception& e) {
        DebugCustom::LogError(e.what());
    }
}

void QuestWrapper::ParseQuestFromBytes(std::span<const uint8_t> uData, int32_t nQuestID, TextEncoding encoding) {
    TextReader reader = TextReader::FromBytes(uData, encoding);
    ParseQuest(reader, nQuestID, encoding);
}

}  // namespace tolvane
