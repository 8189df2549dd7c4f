#pragma once

#include <cstdint>

#include "core/DictionaryView.h"
#include "messages/LocalData.h"
#include "messages/WireRecord.h"

// The life skills of the main role: gathering points, the gathering, fishing
// and planting skills with their planted fields, the book being read and the
// reading level per book type. Each record pairs with a local record of the
// character data: InitLocalData fills it from that twin (its getters are
// asked for the stored value, show flag false); a missing twin changes nothing.

namespace tolvane {

// One gathering point on the current map.
struct S_CollectMat : WireRecord<S_CollectMat> {
    int32_t nCollectID = 0;
    int32_t nCollectCnt = 0;
    int64_t lCollectTime = 0;  // server clock
    float fPosX = 0.0f;
    float fPosY = 0.0f;

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nCollectID = local->GetCollectID(false);
        nCollectCnt = local->GetCollectCount(false);
        lCollectTime = local->GetCollectTime(false);
        fPosX = local->m_vecPos.x;
        fPosY = local->m_vecPos.y;
    }

    static constexpr auto Wire() {
        using S = S_CollectMat;
        using namespace wire;
        return Fields(Text("1CD", &S::nCollectID), Text("2CT", &S::nCollectCnt), Text("3CE", &S::lCollectTime),
                      Text("4PX", &S::fPosX), Text("5PY", &S::fPosY));
    }
};

// Level and experience of the gathering skill.
struct S_CollectDataInfo : WireRecord<S_CollectDataInfo> {
    int32_t nLevel = 0;
    int32_t nExp = 0;

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
    }

    static constexpr auto Wire() {
        using S = S_CollectDataInfo;
        using namespace wire;
        return Fields(Text("1LL", &S::nLevel), Text("2EP", &S::nExp));
    }
};

// Level, experience and count of the fishing skill.
struct S_FishDataInfo : WireRecord<S_FishDataInfo> {
    int32_t nLevel = 0;
    int32_t nExp = 0;
    int32_t nCount = 0;

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
        nCount = local->GetCount(false);
    }

    static constexpr auto Wire() {
        using S = S_FishDataInfo;
        using namespace wire;
        return Fields(Text("1LL", &S::nLevel), Text("2EP", &S::nExp), Text("3CT", &S::nCount));
    }
};

// One planted field.
struct S_GrowMapInfo : WireRecord<S_GrowMapInfo> {
    int32_t nGrowMapID = 0;  // the field's key in S_GrowDataInfo
    int32_t nGrowID = 0;     // what is planted
    int32_t nState = 0;      // 1 sown ... 6 ripe, 7 withered
    int64_t lTime = 0;       // when the state began, server clock in seconds
    int32_t nEventID = 0;    // weeds, fertiliser, insects, drought, animals
    int32_t nHealth = 0;
    float fPosX = 0.0f;
    float fPosY = 0.0f;
    int32_t nStationID = 0;

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nGrowMapID = local->m_nGrowMapID;
        nGrowID = local->GetGrowID(false);
        nState = local->GetState(false);
        lTime = local->GetTime(false);
        nEventID = local->GetEventID(false);
        nHealth = local->GetHealth(false);
        fPosX = local->m_vecPos.x;
        fPosY = local->m_vecPos.y;
        nStationID = local->m_nStationID;
    }

    static constexpr auto Wire() {
        using S = S_GrowMapInfo;
        using namespace wire;
        return Fields(Text("1GD", &S::nGrowMapID), Text("2GD", &S::nGrowID), Text("3SE", &S::nState),
                      Text("4TE", &S::lTime), Text("5ED", &S::nEventID), Text("6HH", &S::nHealth),
                      Text("7PX", &S::fPosX), Text("8PY", &S::fPosY), Text("9SD", &S::nStationID));
    }
};

// The planting skill with its fields, keyed by field id. A field id that
// comes twice keeps the later field.
struct S_GrowDataInfo : WireRecord<S_GrowDataInfo> {
    int32_t nLevel = 0;
    int32_t nExp = 0;
    DictionaryView<int32_t, S_GrowMapInfo> dicGrowMapInfo;

    // The dictionary always exists; kept for the callers that ask for it.
    void Init() {}

    // Level and experience, and a copy of every field of the other record,
    // added to (not replacing) the fields held. Nothing for no record.
    void InitData(const S_GrowDataInfo* other);
    void InitData(const S_GrowDataInfo& other) { InitData(&other); }

    // The same from the local planting skill.
    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        Init();
        nLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
        for (const auto& entry : local->m_dicGrowMapInfo) {
            S_GrowMapInfo record;
            record.InitLocalData(wire::LocalEntry(wire::LocalValue(entry)));
            dicGrowMapInfo.Set(record.nGrowMapID, std::move(record));
        }
    }

    static constexpr auto Wire() {
        using S = S_GrowDataInfo;
        using namespace wire;
        return Fields(Text("1LL", &S::nLevel), Text("2EP", &S::nExp),
                      Records("3GO", &S::dicGrowMapInfo)
                          .KeyedBy(&S_GrowMapInfo::nGrowMapID)
                          .OnRepeatedKey(RepeatedKey::KeepLast));
    }
};

// The book being read.
struct S_BookDataInfo : WireRecord<S_BookDataInfo> {
    int32_t nItemID = 0;
    int32_t nItemExp = 0;  // reading experience gathered on it

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nItemID = local->GetItemID(false);
        nItemExp = local->GetItemExp(false);
    }

    static constexpr auto Wire() {
        using S = S_BookDataInfo;
        using namespace wire;
        return Fields(Text("1ID", &S::nItemID), Text("2IP", &S::nItemExp));
    }
};

// The reading level of one kind of book.
struct S_BookExpInfo : WireRecord<S_BookExpInfo> {
    int32_t nType = 0;
    int32_t nLevel = 0;
    int32_t nExp = 0;

    template <class Local>
    void InitLocalData(const Local* local) {
        if (!local) return;
        nType = local->GetType(false);
        nLevel = local->GetLevel(false);
        nExp = local->GetExp(false);
    }

    static constexpr auto Wire() {
        using S = S_BookExpInfo;
        using namespace wire;
        return Fields(Text("1TE", &S::nType), Text("2LL", &S::nLevel), Text("3EP", &S::nExp));
    }
};

extern template class WireRecord<S_CollectMat>;
extern template class WireRecord<S_CollectDataInfo>;
extern template class WireRecord<S_FishDataInfo>;
extern template class WireRecord<S_GrowMapInfo>;
extern template class WireRecord<S_GrowDataInfo>;
extern template class WireRecord<S_BookDataInfo>;
extern template class WireRecord<S_BookExpInfo>;

}  // namespace tolvane
