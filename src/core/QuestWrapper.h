#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/TextReader.h"

namespace tolvane {

// Base of an object that takes quest script files: as raw bytes
// (SetQuestRawByte) or parsed from text (ParseQuest).
class QuestWrapper {
public:
    QuestWrapper() = default;
    virtual ~QuestWrapper() = default;
    QuestWrapper(const QuestWrapper&) = delete;
    QuestWrapper& operator=(const QuestWrapper&) = delete;

    virtual void Save() {}
    virtual void Clear() {}
    // Hands the bytes to SetQuestRawByte.
    virtual void Load(std::span<const uint8_t> uData, int32_t nQuestID, TextEncoding encoding);
    // A missing file is skipped silently; any error of reading or parsing it
    // is logged and goes no further.
    virtual void Load(const std::string& strPath, int32_t nQuestID, TextEncoding encoding);
    virtual void ParseQuest(TextReader& reader, int32_t nQuestID, TextEncoding encoding) {
        (void)reader;
        (void)nQuestID;
        (void)encoding;
    }
    virtual void SetQuestRawByte(int32_t iQuestID, std::span<const uint8_t> uData) {
        (void)iQuestID;
        (void)uData;
    }

    // Decodes the bytes and parses them with ParseQuest; errors reach the
    // caller.
    void ParseQuestFromBytes(std::span<const uint8_t> uData, int32_t nQuestID, TextEncoding encoding);
};

}  // namespace tolvane
