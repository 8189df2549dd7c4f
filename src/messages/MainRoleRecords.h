#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// State that belongs to the main role rather than to a hero unit: its timed
// statuses, its drinking state, the task monsters placed for it per map and
// its progress in the WuLiang trial maps. The master part of the character
// snapshot carries the statuses, the monsters and the WuLiang data; the
// server's task-monster notice carries one monster. Should a key repeat
// within one received array, the later entry stands.

namespace tolvane {

// One timed status (buff) of the main role, kept by status id in the master part.
struct S_StatusInfo : PlainWireRecord<S_StatusInfo> {
    int32_t nStatusID = 0;       // row of the buff table
    int32_t nActualTime = 0;     // duration, in seconds
    int64_t lRealStartTime = 0;  // start on the server clock, in seconds

    static constexpr auto Wire() {
        using S = S_StatusInfo;
        using namespace wire;
        return Fields(Text("1SD", &S::nStatusID), Text("2AE", &S::nActualTime), Text("3RE", &S::lRealStartTime));
    }

    // From the local CMainRoleStatusInfo; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nStatusID = local->GetStatusID(false);
        nActualTime = local->GetActualTime(false);
        lRealStartTime = local->GetTime(false);
    }
};

// The drinking state of the main role. No message carries it.
struct S_ZuiJiuDataInfo : WireRecord<S_ZuiJiuDataInfo> {
    int32_t nLevel = 0;
    int32_t nExp = 0;
    int32_t nValue = 0;   // current drunkenness
    int32_t nBuffID = 0;  // buff granted by drinking

    static constexpr auto Wire() {
        using S = S_ZuiJiuDataInfo;
        using namespace wire;
        return Fields(Text("1LL", &S::nLevel), Text("2EP", &S::nExp), Text("3VE", &S::nValue),
                      Text("4BD", &S::nBuffID));
    }

    // From the local CZuiJiuDataInfo; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
        nValue = local->GetValue(false);
        nBuffID = local->GetBuffID(false);
    }
};

// One task monster on a map.
struct S_TaskMonster : WireRecord<S_TaskMonster> {
    int64_t lOnlyID = 0;  // key in S_MapMonsterInfo
    float fPosX = 0;
    float fPosY = 0;
    int32_t nMonsterDiff = 0;  // difficulty
    int32_t nStationID = 0;    // map area

    static constexpr auto Wire() {
        using S = S_TaskMonster;
        using namespace wire;
        return Fields(Text("1OD", &S::lOnlyID), Text("2PX", &S::fPosX), Text("3PY", &S::fPosY),
                      Text("4MF", &S::nMonsterDiff), Text("5SD", &S::nStationID));
    }

    // From the local CTaskMonster; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        lOnlyID = local->m_lOnlyID;
        fPosX = local->m_fPosX;
        fPosY = local->m_fPosY;
        nMonsterDiff = local->GetMonsterDiff(false);
        nStationID = local->m_nStationID;
    }
};

// The task monsters of one map, kept by map id in the master part.
struct S_MapMonsterInfo : WireRecord<S_MapMonsterInfo> {
    int32_t nMapID = 0;
    DictionaryView<int64_t, S_TaskMonster> dicMonster;  // by lOnlyID, the received records themselves

    static constexpr auto Wire() {
        using S = S_MapMonsterInfo;
        using namespace wire;
        return Fields(
            Text("1MD", &S::nMapID),
            Records("2MR", &S::dicMonster).KeyedBy(&S_TaskMonster::lOnlyID).OnRepeatedKey(RepeatedKey::KeepLast));
    }

    // Takes the other's map id and adds a copy of each of its monsters; the
    // monsters held already stay (a copy replaces one of the same id).
    void InitData(const S_MapMonsterInfo* other);
    void InitData(const S_MapMonsterInfo& other) { InitData(&other); }

    // From the local CMapMonsterInfo, adding like InitData; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nMapID = local->nMapID;
        for (const auto& [id, monster] : local->dicMonster) {
            S_TaskMonster copy;
            copy.InitLocalData(wire::LocalEntry(monster));
            dicMonster.Set(copy.lOnlyID, copy);
        }
    }
};

// Progress in the WuLiang trial maps.
struct S_WuLiangDataInfo : WireRecord<S_WuLiangDataInfo> {
    int32_t m_nMaxMapID = 0;                     // highest trial map reached
    DictionaryView<int32_t, int32_t> m_mapBuff;  // buff chosen per trial map: map id -> buff id

    static constexpr auto Wire() {
        using S = S_WuLiangDataInfo;
        using namespace wire;
        return Fields(Text("1MD", &S::m_nMaxMapID),
                      NumberPairs("2BF", &S::m_mapBuff).OnRepeatedKey(RepeatedKey::KeepLast));
    }

    void Clear();

    // From the local CWuLiangDataInfo, whose buff dictionary may be absent; nothing without one.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        m_nMaxMapID = local->GetMaxMapID(false);
        m_mapBuff.Clear();
        if (const auto* buff = wire::LocalEntry(local->m_mapBuff)) {
            for (const auto& [map, id] : *buff) m_mapBuff.Set(map, id);
        }
    }
};

extern template class WireRecord<S_StatusInfo, void, wire::BaseRead::Convert, wire::PlainRoot>;
extern template class WireRecord<S_ZuiJiuDataInfo>;
extern template class WireRecord<S_TaskMonster>;
extern template class WireRecord<S_MapMonsterInfo>;
extern template class WireRecord<S_WuLiangDataInfo>;

}  // namespace tolvane
