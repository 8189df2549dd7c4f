#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/StreamWrapper.h"

namespace tolvane {

// One signed 64-bit number of the character data (attributes, money, levels,
// ids, counts, timers). The holder does not interpret its value: callers that
// keep an int32 use its low 32 bits, and callers that keep a float its low 4
// bytes (the SingleUnion view).
//
// A holder is blank until it is first given a value; a blank holder reads 0
// and writes its text form as three empty strings, while a held 0 writes the
// value text of "0". Its stored forms:
//   form 1        int64 value, little-endian;
//   form 2        value text, check text of it, value text again;
//   legacy form   three strings as form 2, the first a legacy value text
//                 (written as form 2).
// A read that fails (the stream ends inside it, or a value text does not
// decipher to a number) logs, returns false and leaves the holder as it was.
class SAttrData {
public:
    int64_t GetData(bool bFlag = false) const {
        (void)bFlag;
        return nValue;
    }
    void SetData(int64_t lValue, std::string& strError, bool bFlag = false) {
        SetData(lValue, bFlag);
        strError.clear();
    }
    void SetData(int64_t lValue, bool bFlag = false) {
        (void)bFlag;
        nValue = lValue;
        m_bBlank = false;
    }
    // Copies the other holder's value and blank state.
    void SetData(const SAttrData& other) { *this = other; }
    bool IsBlank() const { return m_bBlank; }

    void Write1(StreamWrapper& sw) const { sw.WriteLong(nValue); }
    bool Read1(StreamWrapper& sw);
    void Write2(StreamWrapper& sw) const;
    bool Read2(StreamWrapper& sw);
    void Write(StreamWrapper& sw) const { Write2(sw); }
    bool Read(StreamWrapper& sw);

    int64_t nValue = 0;

private:
    // The last step of the legacy read: the first text read, taken as a
    // legacy value text, gives the value.
    bool TransitionData(const std::optional<std::string>& strOld);

    bool m_bBlank = true;
};

// The holder of older item property records: the value and two texts that
// are carried as they stand. Stored form (all its readers and writers): int64
// value, string strMD5, string strBackData.
class SAttrData_Item {
public:
    int64_t GetData() const { return nValue; }
    void SetData(int64_t lValue, std::string& strError, bool bFlag = false) {
        (void)bFlag;
        nValue = lValue;
        strError.clear();
    }

    void Write1(StreamWrapper& sw) const;
    bool Read1(StreamWrapper& sw);
    void Write(StreamWrapper& sw) const { Write1(sw); }
    // Also runs TransitionData, which keeps the value it already holds.
    bool Read(StreamWrapper& sw) { return Read1(sw); }

    int64_t nValue = 0;
    std::optional<std::string> strMD5;
    std::optional<std::string> strBackData;
};

// Checked reads of the saved forms: false when the data ends inside the value
// (StreamWrapper itself reads zeros there, which would pass for a blank).
namespace stored {
bool ReadText(StreamWrapper& sw, std::optional<std::string>& text);
bool ReadInt(StreamWrapper& sw, int32_t& value);
bool ReadLong(StreamWrapper& sw, int64_t& value);
bool ReadFloat(StreamWrapper& sw, float& value);
// The three strings of a holder's text form, the first returned; false
// (logged with `who`) when the data ends inside them.
bool ReadValueTexts(StreamWrapper& sw, std::optional<std::string>& first, const char* who);
}  // namespace stored

}  // namespace tolvane
