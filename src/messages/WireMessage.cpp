#include "messages/WireMessage.h"

#include <utility>

#include "core/DebugCustom.h"
#include "core/NumberText.h"

namespace tolvane {

void JsonMsgCore::SetDecodeResult(bool ok, DecodeError error) {
    m_decodePending = false;
    if (ok) {
        m_decodeError.reset();
        return;
    }
    // The path and the reason only: a body value never reaches the log.
    DebugCustom::LogError("Msg Decode Error,Type = " + IntToString(m_sMsgHead.m_stMsgType) + ",Key = " + error.key +
                          "," + error.reason);
    if (m_decodeError) {
        *m_decodeError = std::move(error);
    } else {
        m_decodeError = std::make_unique<DecodeError>(std::move(error));
    }
}

}  // namespace tolvane
