#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "net/MsgBase.h"

namespace tolvane {

// The resend cache. For the request codes the server lists (control entry
// 1105), the last request of each code is stamped with a resend index in its
// header and kept until a server message acknowledges that index (a header
// resend index of -index); until then it is queued again every resend
// interval. The interval is the first measured ping round trip plus 3 s.
//
// The cached objects are the very objects that were queued.
class CacheMsg : public StaticInstance<CacheMsg> {
public:
    DictionaryView<int32_t, int32_t> m_lstNeedCacheMsg;
    DictionaryView<int32_t, std::shared_ptr<MsgBase>> m_dicCacheMsg;
    int32_t nBegin = 100;
    int32_t nEnd = 30000;
    int32_t m_nCacheMsgIndex = 100;
    float m_fDelayTime = 0.0f;     // seconds; 0 until the first ping answer
    float m_fLastSendTime = 0.0f;  // seconds since the last resend or acknowledgement

    // Replaces the set of codes with the server's "|"-separated list; a
    // missing or empty text turns caching off. A part that is not a decimal
    // number, or a code listed twice, is skipped with an error line and the
    // rest of the list is still read.
    void InitServerData(std::string_view text);
    bool IsCacheMsg(int32_t code) const;

    // Stamps and keeps the message when its code is cached.
    void CheckPushCacheMsg(const std::shared_ptr<MsgBase>& msg);
    void PushCacheMsg(const std::shared_ptr<MsgBase>& msg);
    // An index of -100 or less acknowledges the cached message of its
    // absolute value.
    void CheckPopCacheMsg(int32_t index);
    void PopCacheMsg(int32_t index);

    // From a ping answer: the time the ping was queued, on the steady clock.
    void InitDelayTime(int64_t pingTimeMs);

    // The resend pump, once per frame with the frame time in seconds: while
    // the game runs, the character data has arrived, sending is allowed and
    // channel 0 is connected, every waiting request is queued again each
    // resend interval (a code already queued is not queued twice).
    void UpdateTime(float fDTime);

    bool HaveCacheMsg() const { return m_dicCacheMsg.Count() > 0; }
    std::shared_ptr<MsgBase> GetCacheMsg(int32_t code) const;
    // Forgets every waiting request (log-out, change of server): they belong
    // to the session that sent them.
    void ClearCacheMsg();

private:
    friend class StaticInstance<CacheMsg>;
    CacheMsg() = default;
};

extern template class StaticInstance<CacheMsg>;

}  // namespace tolvane
