#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The kinds of value a set-quest request writes. In a scope holder: the
// quest manager's counter kinds share the name eQT_time.
struct eQuestSetTypeScope {
    enum eQuestSetType : int32_t {
        eQT_Quest = 0,
        eQT_TaskCnt = 1,
        eQT_time = 2,
    };
};
using eQuestSetType = eQuestSetTypeScope::eQuestSetType;

// The common request hub. So far the game-data error (the server found the
// client's data inconsistent) and the set-quest request; the requests queue
// as client message 48 once the hub sends them, and the server's answer
// writes the value back.
class LogicCommonNet : public StaticInstance<LogicCommonNet> {
public:
    static LogicCommonNet& Instance() { return GetInstance(); }

    struct SetQuest {
        int32_t nType = 0;
        int32_t nID = 0;
        int64_t lValue = 0;
        bool operator==(const SetQuest&) const = default;
    };

    // Marks the game as stopped (LogicCommon::m_bNotGame), so that fights and
    // requests stop touching the data; bReLogin is kept for the message box
    // that offers the way out, which the window layer shows.
    static void GameError(bool bReLogin);

    // Queues the request; it does not take the request lock.
    void ReqSetQuest(int32_t nType, int32_t nID, int64_t lValue) { m_lstSetQuest.push_back({nType, nID, lValue}); }

    std::vector<SetQuest> m_lstSetQuest;

    // ---- login's needs (least head until the hub grows them) ----
    // The request lock: a locked request waits for its answer before the
    // next one may go.
    bool IsLock = false;
    // The server's compressed data as text, at most 4 MiB once decompressed;
    // false (logged) when it does not decompress.
    static bool GetServerUnCompress(std::span<const uint8_t> bytes, std::string& strText);
    // The box that tells why the account may not log in, and until when.
    static void NotLoginTips(const std::string& strErrText, int64_t nClearTime);
};

}  // namespace tolvane
