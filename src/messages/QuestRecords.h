#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "core/DictionaryView.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// Quest and task progress and the illustrated handbook: a quest with its
// requirement counters, the map-point NPCs a quest shows, the current reward
// task, the task score with its five score rewards, and one handbook kind.
// The master part of the snapshot holds the reward task, the other part the
// task score and the handbook kinds. Should a key repeat within one received
// pair array, the later pair stands.

namespace tolvane {

// One quest in progress. No message carries it.
struct S_QuestInfo : WireRecord<S_QuestInfo> {
    int32_t nQuestID = 0;
    int64_t lStartTime = 0;                        // server clock
    DictionaryView<int32_t, int32_t> dicQuestReq;  // requirement key -> count reached

    static constexpr auto Wire() {
        using S = S_QuestInfo;
        using namespace wire;
        return Fields(Text("1QD", &S::nQuestID), Text("2SE", &S::lStartTime),
                      NumberPairs("3QQ", &S::dicQuestReq).OnRepeatedKey(RepeatedKey::KeepLast));
    }

    // Takes id and start time and adds the other's requirement pairs to those
    // held (a pair replaces one of the same key); nothing for no source.
    void InitData(const S_QuestInfo* other);
    void InitData(const S_QuestInfo& other) { InitData(&other); }

    // From the local CQuestInfo, adding like InitData; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nQuestID = local->nQuestID;
        lStartTime = local->m_lStartTime;
        for (const auto& [key, count] : local->m_dicReq) dicQuestReq.Set(key, count);
    }
};

// Which map-point NPCs a quest shows: the top-level object of the compressed
// block of the server's map-point NPC answer. Its quest id travels as a JSON
// number, not as decimal text.
struct S_MapPointNpcShowInfo : WireRecord<S_MapPointNpcShowInfo> {
    int32_t nQuestID = 0;
    DictionaryView<int32_t, int32_t> dicNpcShow;  // map-point NPC id -> show value (above 0: shown)

    // A record without NPCs writes nothing: its quest id goes out as 0.
    static platform::JsonCursor ReadQuestID(S_MapPointNpcShowInfo& s, platform::JsonCursor c, DecodeError& e) {
        return wire::Number("1QD", &S_MapPointNpcShowInfo::nQuestID).Read(s, c, e);
    }
    static void WriteQuestID(const S_MapPointNpcShowInfo& s, platform::JsonWriter& w) {
        w.Int64(s.dicNpcShow.Count() > 0 ? s.nQuestID : 0);
    }
    static bool MissingQuestID(S_MapPointNpcShowInfo& s, DecodeError&) {
        s.nQuestID = 0;
        return true;
    }

    static constexpr auto Wire() {
        using S = S_MapPointNpcShowInfo;
        using namespace wire;
        return Fields(Custom("1QD", &S::ReadQuestID, &S::WriteQuestID, &S::MissingQuestID),
                      NumberPairs("2NW", &S::dicNpcShow).Append().OnRepeatedKey(RepeatedKey::KeepLast));
    }

    // From a quest: its id, and its requirement pairs added as NPC show values.
    void InitData(const S_QuestInfo* quest);
    void InitData(const S_QuestInfo& quest) { InitData(&quest); }

    // From the local CQuestInfo, adding like InitData; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nQuestID = local->nQuestID;
        for (const auto& [npc, show] : local->m_dicReq) dicNpcShow.Set(npc, show);
    }
};

// The current reward task; in the master part and the task-reward answer.
struct S_RewardTaskInfo : WireRecord<S_RewardTaskInfo> {
    int32_t m_nTaskID = 0;  // row of the task-pool table; 0 or less: none
    int32_t m_nCount = 0;   // progress toward the task's target count

    static constexpr auto Wire() {
        using S = S_RewardTaskInfo;
        using namespace wire;
        return Fields(Text("1TD", &S::m_nTaskID), Text("2CT", &S::m_nCount));
    }

    void Clear() {
        m_nTaskID = 0;
        m_nCount = 0;
    }

    // From the local CRewardTaskInfo; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        m_nTaskID = local->GetTaskID(false);
        m_nCount = local->GetCount(false);
    }
};

// The task score and its five score rewards; in the other part and the
// task-score-reward answer. A received array shorter than five leaves the
// later tiers as they were; the record always writes five.
struct S_TaskScoreInfo : WireRecord<S_TaskScoreInfo> {
    static constexpr std::size_t kRewardCount = 5;

    int32_t nTaskScore = 0;
    std::array<int32_t, kRewardCount> lstScoreReward{};  // per tier: times claimed (above 0: claimed)

    static constexpr auto Wire() {
        using S = S_TaskScoreInfo;
        using namespace wire;
        return Fields(Text("1TS", &S::nTaskScore), Numbers("2SR", &S::lstScoreReward));
    }

    // From the local CTaskScoreInfo: the score and its first five tiers; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nTaskScore = local->GetTaskScore(false);
        if (const auto* rewards = wire::LocalEntry(local->lstScoreReward)) {
            std::size_t i = 0;
            for (const auto value : *rewards) {
                if (i == kRewardCount) break;
                lstScoreReward[i++] = value;
            }
        }
    }
};

// One kind of the illustrated handbook, kept by kind in the other part.
struct S_TuJianInfo : WireRecord<S_TuJianInfo> {
    int32_t eType = 0;                           // eTuJian_Type
    int32_t nCurDoneCnt = 0;                     // entries completed
    DictionaryView<int32_t, int32_t> dicActive;  // activated entry id -> value

    static constexpr auto Wire() {
        using S = S_TuJianInfo;
        using namespace wire;
        return Fields(Text("1TE", &S::eType), Text("2CT", &S::nCurDoneCnt),
                      NumberPairs("3AE", &S::dicActive).OnRepeatedKey(RepeatedKey::KeepLast));
    }

    // Takes kind and count and adds the other's activated entries to those held.
    void InitData(const S_TuJianInfo* other);
    void InitData(const S_TuJianInfo& other) { InitData(&other); }

    // From the local CTuJianInfo, adding like InitData; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        eType = static_cast<int32_t>(local->m_eType);
        nCurDoneCnt = local->GetCurDoneCnt(false);
        for (const auto& [entry, value] : local->m_dicActive) dicActive.Set(entry, value);
    }
};

extern template class WireRecord<S_QuestInfo>;
extern template class WireRecord<S_MapPointNpcShowInfo>;
extern template class WireRecord<S_RewardTaskInfo>;
extern template class WireRecord<S_TaskScoreInfo>;
extern template class WireRecord<S_TuJianInfo>;

}  // namespace tolvane
