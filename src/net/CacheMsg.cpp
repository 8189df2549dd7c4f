/*
 * Keeps the latest request of each listed code until the server acknowledges it, and queues it
 * again at intervals. InitServerData sets the codes, CheckPushCacheMsg stamps and stores a
 * request, and CheckPopCacheMsg drops it by its index. UpdateTime does the resending, but stays
 * idle until InitDelayTime has set an interval. One timer serves all waiting requests.
 */
#include "net/CacheMsg.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/UnManagedHelper.h"
#include "net/MsgMgr.h"
#include "net/MsgMgrInstance.h"
#include "net/NetworkHooks.h"
#include "net/NetworkUtility.h"

namespace tolvane {

void CacheMsg::InitServerData(std::string_view text) {
    // Cleared before the empty check, so an empty text leaves no code listed. Requests already
    // waiting in m_dicCacheMsg are not touched and go on being resent.
    m_lstNeedCacheMsg.Clear();
    if (text.empty()) return;
    const char separator = GlobleConfig::m_cSplitSymbol_Part;
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = text.find(separator, start);
        const std::string_view part = text.substr(start, end == std::string_view::npos ? text.npos : end - start);
        int32_t code = 0;
        if (!TryParseInt32(part, code)) {
            DebugCustom::LogError("CacheMsg InitServerData: not a code: \"" + std::string(part) + "\"");
        } else if (m_lstNeedCacheMsg.ContainsKey(code)) {
            DebugCustom::LogError("CacheMsg InitServerData: code listed twice: " + IntToString(code));
        } else {
            m_lstNeedCacheMsg.Add(code, code);
        }
        if (end == std::string_view::npos) break;
        // After a trailing separator start equals the text's length, which substr accepts; the
        // last part is then empty.
        start = end + 1;
    }
}

bool CacheMsg::IsCacheMsg(int32_t code) const {
    return m_lstNeedCacheMsg.Count() > 0 && m_lstNeedCacheMsg.ContainsKey(code);
}

void CacheMsg::CheckPushCacheMsg(const std::shared_ptr<MsgBase>& msg) {
    if (msg && IsCacheMsg(msg->m_sMsgHead.m_stMsgType)) PushCacheMsg(msg);
}

// Writes the index into the caller's own message object. A newer request takes the place of the
// older one with the same code, whose index then finds nothing to remove.
void CacheMsg::PushCacheMsg(const std::shared_ptr<MsgBase>& msg) {
    if (!msg) return;
    msg->m_sMsgHead.uMsgServerSrc = static_cast<int16_t>(m_nCacheMsgIndex);
    m_dicCacheMsg.Set(msg->m_sMsgHead.m_stMsgType, msg);
    ++m_nCacheMsgIndex;
    // Keeps the index within 100 to 30000, so it fits the 16-bit header field, and its negative is
    // always at or below the -100 that CheckPopCacheMsg tests for.
    if (m_nCacheMsgIndex > nEnd) m_nCacheMsgIndex = nBegin;
}

void CacheMsg::CheckPopCacheMsg(int32_t index) {
    if (index <= -100) PopCacheMsg(std::abs(index));
}

void CacheMsg::PopCacheMsg(int32_t index) {
    for (const auto& entry : m_dicCacheMsg) {
        if (entry.Value && entry.Value->m_sMsgHead.uMsgServerSrc == index) {
            // The code is copied first because Remove may end the life of the entry, and the loop
            // is left at once because its iterator may no longer be usable.
            const int32_t code = entry.Key;
            m_dicCacheMsg.Remove(code);
            m_fLastSendTime = 0.0f;
            return;
        }
    }
}

void CacheMsg::InitDelayTime(int64_t pingTimeMs) {
    // A round trip of 250 ms gives 3.25 s, which is kept. One of 2500 ms gives 5.5 s, which is
    // used for now but measured again at the next ping answer.
    if (m_fDelayTime <= 0.0f || m_fDelayTime > 5.0f)
        m_fDelayTime = static_cast<float>(UnManagedHelper::SteadyTimeMs() - pingTimeMs) / 1000.0f + 3.0f;
}

void CacheMsg::UpdateTime(float fDTime) {
    if (m_fDelayTime <= 0.0f || NetworkHooks::NotGame() || !NetworkHooks::MainRoleExists() ||
        !NetworkHooks::DataLoaded() || !MsgMgrInstance::GetInstance().CanSendMsg || !NetworkUtility::IsConnected(0) ||
        !HaveCacheMsg())
        return;
    // Reached only when every condition above holds, so the timer stands still, without being
    // reset, while sending is not possible.
    m_fLastSendTime += fDTime;
    if (m_fLastSendTime < m_fDelayTime) return;
    m_fLastSendTime = 0.0f;
    // Over a copy: inserting never touches the cache, but keep the walk safe.
    std::vector<std::shared_ptr<MsgBase>> waiting;
    for (const auto& entry : m_dicCacheMsg) waiting.push_back(entry.Value);
    for (const auto& msg : waiting) MsgMgr::InsertMsg(msg, 0, false);
}

std::shared_ptr<MsgBase> CacheMsg::GetCacheMsg(int32_t code) const {
    const auto* found = m_dicCacheMsg.Find(code);
    return found ? *found : nullptr;
}

void CacheMsg::ClearCacheMsg() {
    m_dicCacheMsg.Clear();
    m_fLastSendTime = 0.0f;
}

template class StaticInstance<CacheMsg>;

}  // namespace tolvane
