/*
 * Turns snapshot text into a temporary envelope and passes it to the character data through a
 * hook. The message code, and for a split snapshot nDataType, picks the envelope type and its
 * hook. Convert does the parsing and logs a failure; Apply calls the hook only after a full
 * conversion.
 */
#include "messages/SnapshotRecords.h"

#include <memory>
#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "messages/MessagesHooks.h"

namespace tolvane {

namespace {

// Converts the text into a fresh envelope; null (logged) when it does not convert.
template <class Envelope>
std::unique_ptr<Envelope> Convert(int32_t code, const std::string& text) {
    // Kept on the heap because the envelopes can be large: the counter arrays of SOtherDataInfo
    // alone exceed 10,000 bytes.
    auto envelope = std::make_unique<Envelope>();
    DecodeError error;
    if (!envelope->InitJson(text, &error)) {
        DebugCustom::LogError("Msg Decode Error,Type = " + IntToString(code) + ",Key = " + error.key + "," +
                              error.reason);
        return nullptr;
    }
    return envelope;
}

template <class Envelope>
bool Apply(int32_t code, const std::string& text, const std::function<void(Envelope&)>& copy) {
    const std::unique_ptr<Envelope> envelope = Convert<Envelope>(code, text);
    if (!envelope) return false;
    // The envelope dies when Apply returns, so the hook must not keep references into it. With no
    // hook set, a converted text still answers true.
    if (copy) copy(*envelope);
    return true;
}

}  // namespace

bool ApplyCharInfo(const std::string& text) {
    return Apply<SCharInfo>(kCharInfoMsgCode, text, MessagesHooks::Get().SetServerCharData);
}

bool ApplyCharInfoPz(int32_t nDataType, const std::string& text) {
    switch (nDataType) {
        case 0: return Apply<SCharInfo_First>(kCharInfoPzMsgCode, text, MessagesHooks::Get().SetServerCharDataFirst);
        case 1: return Apply<SCharInfo_Second>(kCharInfoPzMsgCode, text, MessagesHooks::Get().SetServerCharDataSecond);
        default:
            // Key stays empty because the text is never parsed here.
            DebugCustom::LogError("Msg Decode Error,Type = " + IntToString(kCharInfoPzMsgCode) +
                                  ",Key = ,unknown nDataType " + IntToString(nDataType));
            return false;
    }
}

template class WireRecord<SItemDataInfo>;
template class WireRecord<SHeroDataInfo>;
template class WireRecord<SWarOfFogDataInfo>;
template class WireRecord<SAutoSceneDataInfo>;
template class WireRecord<SCharInfo>;
template class WireRecord<SCharInfo_First>;
template class WireRecord<SCharInfo_Second>;

}  // namespace tolvane
