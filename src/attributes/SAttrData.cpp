/*
 * Reads and writes single attribute values, either as a plain int64 or as three texts. The stored
 * helpers report data that ends too early, and the SAttrData methods then decode the first text
 * and change the value only once that has worked. Read2 takes the current texts, while Read passes
 * legacy ones to TransitionData, so the caller has to know which form was saved. SAttrData_Item
 * moves its number and two texts as they are, without decoding.
 */
#include "attributes/SAttrData.h"

#include "attributes/SFightCom.h"
#include "core/DebugCustom.h"

namespace tolvane {

namespace stored {

namespace {

// The member pointer lets one body serve the three number readers. value changes only if the
// reader reports the full size of T, such as 4 for an int32_t.
template <class T>
bool ReadWhole(StreamWrapper& sw, T& value, int32_t (StreamWrapper::*read)(T&)) {
    T v{};
    if ((sw.*read)(v) != static_cast<int32_t>(sizeof(T))) return false;
    value = v;
    return true;
}

}  // namespace

bool ReadText(StreamWrapper& sw, std::optional<std::string>& text) {
    // With fewer than s_IntSize bytes left, ReadString is not called and text keeps its old
    // content.
    if (sw.GetRest() < StreamWrapper::s_IntSize) return false;
    return sw.ReadString(text);
}

bool ReadInt(StreamWrapper& sw, int32_t& value) { return ReadWhole(sw, value, &StreamWrapper::ReadInt); }
bool ReadLong(StreamWrapper& sw, int64_t& value) { return ReadWhole(sw, value, &StreamWrapper::ReadLong); }
bool ReadFloat(StreamWrapper& sw, float& value) { return ReadWhole(sw, value, &StreamWrapper::ReadFloat); }

// All three texts are read although only the first is returned, because the stream must stand
// behind the third for whatever follows.
bool ReadValueTexts(StreamWrapper& sw, std::optional<std::string>& first, const char* who) {
    std::optional<std::string> check;
    std::optional<std::string> again;
    if (!ReadText(sw, first) || !ReadText(sw, check) || !ReadText(sw, again)) {
        DebugCustom::LogError(std::string(who) + ": the data ends inside a value text");
        return false;
    }
    return true;
}

}  // namespace stored

bool SAttrData::Read1(StreamWrapper& sw) {
    int64_t value = 0;
    if (!stored::ReadLong(sw, value)) {
        DebugCustom::LogError("SAttrData.Read1: the data ends inside a value");
        return false;
    }
    SetData(value);
    return true;
}

void SAttrData::Write2(StreamWrapper& sw) const {
    if (m_bBlank) {
        // A blank value still takes three strings, since ReadValueTexts consumes three; writing
        // fewer would shift all later reads.
        for (int i = 0; i < 3; ++i) sw.WriteString(nullptr);
        return;
    }
    const std::string text = SFightCom::Encrypt(nValue);
    sw.WriteString(text);
    sw.WriteString(SFightCom::CheckText(text));
    sw.WriteString(text);
}

bool SAttrData::Read2(StreamWrapper& sw) {
    // The check text and the copy are not used: the first text alone decides.
    std::optional<std::string> text;
    if (!stored::ReadValueTexts(sw, text, "SAttrData.Read2")) return false;
    // A null first text is a valid blank value, not an error, and the old number is cleared with
    // it.
    if (!text) {
        nValue = 0;
        m_bBlank = true;
        return true;
    }
    const auto value = SFightCom::TryDecrypt(*text);
    if (!value) {
        DebugCustom::LogError("SAttrData.Read2: unreadable value text");
        return false;
    }
    SetData(*value);
    return true;
}

bool SAttrData::Read(StreamWrapper& sw) {
    std::optional<std::string> text;
    if (!stored::ReadValueTexts(sw, text, "SAttrData.Read")) return false;
    return TransitionData(text);
}

bool SAttrData::TransitionData(const std::optional<std::string>& strOld) {
    // Unlike in Read2, a null text does not make the value blank here; it is decoded as an empty
    // string and the result is set.
    const auto value = SFightCom::TryDecrypt_old(strOld ? *strOld : std::string());
    if (!value) {
        DebugCustom::LogError("SAttrData.Read: unreadable legacy value text");
        return false;
    }
    SetData(*value);
    return true;
}

void SAttrData_Item::Write1(StreamWrapper& sw) const {
    sw.WriteLong(nValue);
    sw.WriteString(strMD5);
    sw.WriteString(strBackData);
}

bool SAttrData_Item::Read1(StreamWrapper& sw) {
    int64_t value = 0;
    std::optional<std::string> md5;
    std::optional<std::string> back;
    // The members change only after all three parts have been read, so data that is cut short
    // leaves the item value as it was.
    if (!stored::ReadLong(sw, value) || !stored::ReadText(sw, md5) || !stored::ReadText(sw, back)) {
        DebugCustom::LogError("SAttrData_Item.Read: the data ends inside the item value");
        return false;
    }
    nValue = value;
    strMD5 = std::move(md5);
    strBackData = std::move(back);
    return true;
}

}  // namespace tolvane
