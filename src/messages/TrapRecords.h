#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// Hunting with traps: one placed trap, one hunting spot, and the hunting
// skill with its traps and spots. Like the other life skills, each record
// pairs with a local twin of the character data (see LifeSkillRecords.h).

namespace tolvane {

// One placed trap.
struct S_TrapInfo : WireRecord<S_TrapInfo> {
    int64_t lTrapOnlyID = 0;  // the trap's key in S_TrapDataInfo
    int64_t lTime = 0;        // server clock
    float fPosX = 0.0f;
    float fPosY = 0.0f;
    int32_t nStationID = 0;
    int32_t nItemID = 0;

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        lTrapOnlyID = local->GetTrapOnlyID(false);
        lTime = local->GetTime(false);
        fPosX = local->m_vecPos.x;
        fPosY = local->m_vecPos.y;
        nStationID = local->m_nStationID;
        nItemID = local->m_nItemID;
    }

    static constexpr auto Wire() {
        using S = S_TrapInfo;
        using namespace wire;
        return Fields(Text("1TD", &S::lTrapOnlyID), Text("2TE", &S::lTime), Text("3PX", &S::fPosX),
                      Text("4PY", &S::fPosY), Text("5SD", &S::nStationID), Text("6ID", &S::nItemID));
    }
};

// One hunting spot.
struct S_HuntMapInfo : WireRecord<S_HuntMapInfo> {
    int32_t nTrapID = 0;  // the spot's key in S_TrapDataInfo
    int64_t lTime = 0;    // server clock
    float fPosX = 0.0f;
    float fPosY = 0.0f;
    bool bIsBeHunt = false;

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nTrapID = local->GetTrapID(false);
        lTime = local->GetTime(false);
        fPosX = local->m_vecPos.x;
        fPosY = local->m_vecPos.y;
        bIsBeHunt = local->m_bIsBeHunt;
    }

    static constexpr auto Wire() {
        using S = S_HuntMapInfo;
        using namespace wire;
        return Fields(Text("1TD", &S::nTrapID), Text("2TE", &S::lTime), Text("3PX", &S::fPosX), Text("4PY", &S::fPosY),
                      Text("5BT", &S::bIsBeHunt));
    }
};

// The hunting skill with its traps (by only id) and spots (by trap id). A key
// that comes twice keeps the later entry.
struct S_TrapDataInfo : WireRecord<S_TrapDataInfo> {
    int32_t nLevel = 0;
    int32_t nExp = 0;
    DictionaryView<int64_t, S_TrapInfo> dicTrapInfo;
    DictionaryView<int32_t, S_HuntMapInfo> dicHuntMapInfo;

    // The dictionaries always exist; kept for the callers that ask for it.
    void Init() {}

    // Level and experience, and copies of the other record's traps and spots
    // in place of the ones held. Nothing for no record.
    void InitData(const S_TrapDataInfo* other);
    void InitData(const S_TrapDataInfo& other) { InitData(&other); }

    // The same from the local hunting skill; an absent local trap or spot
    // gives a record of zeros.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        Init();
        nLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
        dicTrapInfo.Clear();
        for (const auto& entry : local->m_dicTrapInfo) {
            S_TrapInfo record;
            record.InitLocalData(wire::LocalEntry(wire::LocalValue(entry)));
            dicTrapInfo.Set(record.lTrapOnlyID, std::move(record));
        }
        dicHuntMapInfo.Clear();
        for (const auto& entry : local->m_dicHuntMapInfo) {
            S_HuntMapInfo record;
            record.InitLocalData(wire::LocalEntry(wire::LocalValue(entry)));
            dicHuntMapInfo.Set(record.nTrapID, std::move(record));
        }
    }

    static constexpr auto Wire() {
        using S = S_TrapDataInfo;
        using namespace wire;
        return Fields(
            Text("1LL", &S::nLevel), Text("2EP", &S::nExp),
            Records("3TO", &S::dicTrapInfo).KeyedBy(&S_TrapInfo::lTrapOnlyID).OnRepeatedKey(RepeatedKey::KeepLast),
            Records("4HO", &S::dicHuntMapInfo).KeyedBy(&S_HuntMapInfo::nTrapID).OnRepeatedKey(RepeatedKey::KeepLast));
    }
};

extern template class WireRecord<S_TrapInfo>;
extern template class WireRecord<S_HuntMapInfo>;
extern template class WireRecord<S_TrapDataInfo>;

}  // namespace tolvane
