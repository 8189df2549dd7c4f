#pragma once

#include <cstdint>
#include <vector>

#include "core/DictionaryView.h"
#include "messages/WireRecord.h"
#include "messages/eMapPoint_MatchType.h"

// The world state and the player's journeys: experience events and their
// rewards, task-pool tasks, the exploration state of a map and the elements
// placed on map tiles. Element points are the one kind the client also sends.

namespace tolvane {

// In a scope holder: the string table's ids share the enumerator names
// eEnumType_None and eEnumType_Max, and both are read together.
struct eHeroEvent_EnumTypeScope {
    enum eHeroEvent_EnumType : int32_t {
        eEnumType_None = 0,
        eEnumType_OuYu = 1,
        eEnumType_ShiQu = 2,
        eEnumType_ShaGuai = 3,
        eEnumType_JuQing = 4,
        eEnumType_Start = 5,
        eEnumType_Max = 6,
    };
};
using eHeroEvent_EnumType = eHeroEvent_EnumTypeScope::eHeroEvent_EnumType;

enum eSceneItemPointState : int32_t {
    e_Avaliable = 0,  // present
    e_Removed = 1,
};

// One reward item of an experience event (also the reward of a game mail).
struct S_ExperienceReward : WireRecord<S_ExperienceReward> {
    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;
    int32_t m_nQuality = 0;

    static constexpr auto Wire() {
        using S = S_ExperienceReward;
        using namespace wire;
        return Fields(Text("1ID", &S::m_nItemID), Text("2IT", &S::m_nItemCount), Text("3QY", &S::m_nQuality));
    }
};

// One event of a hero unit's experience journey. InitData copies it with
// copies of its rewards.
struct S_HeroExperience : WireRecord<S_HeroExperience> {
    int32_t nEventID = 0;
    int64_t lStartTime = 0;
    eHeroEvent_EnumType eHeroEventType = eHeroEvent_EnumType::eEnumType_None;
    int32_t nMonsterID = 0;  // the monster met
    int32_t nDecHP = 0;      // hit points lost
    std::vector<S_ExperienceReward> lstRewardItem;
    float fNeedTime = 0;
    bool bWinBattle = false;
    int32_t nIndex = 0;  // index of the event within the journey

    static constexpr auto Wire() {
        using S = S_HeroExperience;
        using namespace wire;
        return Fields(Text("1ED", &S::nEventID), Text("2SE", &S::lStartTime), Text("3HE", &S::eHeroEventType),
                      Text("4MD", &S::nMonsterID), Text("5DP", &S::nDecHP), Records("6RM", &S::lstRewardItem),
                      Text("7NE", &S::fNeedTime), Text("8WE", &S::bWinBattle), Text("9IX", &S::nIndex));
    }
};

// The queued experience events of one hero unit, in order.
struct S_HeroFrontExpEvent : WireRecord<S_HeroFrontExpEvent> {
    int64_t lHeroOnlyID = 0;
    bool bOver = false;  // the journey is over
    std::vector<S_HeroExperience> lstFrontEvent;

    static constexpr auto Wire() {
        using S = S_HeroFrontExpEvent;
        using namespace wire;
        return Fields(Text("1HD", &S::lHeroOnlyID), Text("2OR", &S::bOver), Records("3FT", &S::lstFrontEvent));
    }
};

// One task of the task pool.
struct S_TaskInfo : WireRecord<S_TaskInfo> {
    int32_t nTaskType = 0;
    int32_t nTaskID = 0;

    static constexpr auto Wire() {
        using S = S_TaskInfo;
        using namespace wire;
        return Fields(Text("1TE", &S::nTaskType), Text("2TD", &S::nTaskID));
    }
};

// The exploration state of one map. The done flag of a map point is any
// non-zero number; should a point repeat, its later flag stands.
struct S_MapInfo : WireRecord<S_MapInfo> {
    uint16_t ustMapID = 0;
    bool bUnLock = false;
    int32_t nDoneCount = 0;  // map points done
    int32_t nMaxCount = 0;   // map points in total
    bool bDoneFirstFullExplore = false;
    bool bDoneFullExplore = false;
    DictionaryView<int32_t, bool> dicDone;  // map point key -> done
    int64_t lMapKey = 0;                    // key of the map's generated layout

    static constexpr auto Wire() {
        using S = S_MapInfo;
        using namespace wire;
        return Fields(Text("1MD", &S::ustMapID), Text("2UK", &S::bUnLock), Text("3DT", &S::nDoneCount),
                      Text("4MT", &S::nMaxCount), Text("6DE", &S::bDoneFirstFullExplore),
                      Text("7DE", &S::bDoneFullExplore),
                      NumberPairs("8DE", &S::dicDone).ValueWhen(BoolRule::NonZero).OnRepeatedKey(RepeatedKey::KeepLast),
                      Text("9MY", &S::lMapKey));
    }
};

// One element placed on a map tile; received and sent. A new record has no
// kind yet (eMatchType_Max) and a count of 1; a received one takes every
// field from the wire, so a missing kind reads as eMatchType_None.
struct S_SceneItemPoint : PlainWireRecord<S_SceneItemPoint> {
    float m_fPosX = 0;  // tile centre
    float m_fPosY = 0;
    float m_fPosZ = 0;
    int32_t m_iTileIndex = 0;
    eMapPoint_MatchType m_itype = eMatchType_Max;
    eSceneItemPointState m_iState = e_Avaliable;
    int32_t m_iID = 0;  // a monster, NPC, item ... id, by kind
    int32_t m_nCnt = 1;
    int32_t m_iRotate = 0;

    // From an element point of the current map, which names its members as
    // this record does; its own unique id is not carried. Nothing for none.
    template <class Point>
    void InitLocalData(const Point* point) {
        if (!point) return;
        m_fPosX = point->m_fPosX;
        m_fPosY = point->m_fPosY;
        m_fPosZ = point->m_fPosZ;
        m_iTileIndex = point->m_iTileIndex;
        m_itype = static_cast<eMapPoint_MatchType>(point->m_itype);
        m_iState = static_cast<eSceneItemPointState>(point->m_iState);
        m_iID = point->m_iID;
        m_nCnt = point->m_nCnt;
        m_iRotate = point->m_iRotate;
    }

    static constexpr auto Wire() {
        using S = S_SceneItemPoint;
        using namespace wire;
        return Fields(Text("1PX", &S::m_fPosX), Text("2PY", &S::m_fPosY), Text("3PZ", &S::m_fPosZ),
                      Text("4TX", &S::m_iTileIndex), Text("5TE", &S::m_itype), Text("6SE", &S::m_iState),
                      Text("7ID", &S::m_iID), Text("8CT", &S::m_nCnt), Text("9RE", &S::m_iRotate));
    }
};

extern template class WireRecord<S_ExperienceReward>;
extern template class WireRecord<S_HeroExperience>;
extern template class WireRecord<S_HeroFrontExpEvent>;
extern template class WireRecord<S_TaskInfo>;
extern template class WireRecord<S_MapInfo>;
extern template class WireRecord<S_SceneItemPoint, void, wire::BaseRead::Convert, wire::PlainRoot>;

}  // namespace tolvane
