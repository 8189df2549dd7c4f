#pragma once

#include <cstdint>
#include <memory>

#include "attributes/SAttrData.h"
#include "core/DictionaryView.h"
#include "core/StreamWrapper.h"
#include "messages/LifeSkillRecords.h"
#include "messages/TrapRecords.h"
#include "platform/Vector2.h"

// The two skill records of things the player places on the map: farming
// (the fields with their crops and timed events) and trapping (the placed
// traps and the hunting spots found). No block of the character file holds
// them; they share the shape and the binary rules of the other life-skill
// records (LifeRecords.h).

namespace tolvane {

// One farming field.
class CGrowMapInfo {
public:
    CGrowMapInfo() { Init(); }

    int32_t GetGrowID(bool bShow = false) const { return static_cast<int32_t>(m_nGrowID.GetData(bShow)); }
    void SetGrowID(int32_t n, bool bCheck = false) { m_nGrowID.SetData(n, bCheck); }
    int32_t GetState(bool bShow = false) const { return static_cast<int32_t>(m_nState.GetData(bShow)); }
    void SetState(int32_t n, bool bCheck = false) { m_nState.SetData(n, bCheck); }
    int64_t GetTime(bool bShow = false) const { return m_nTime.GetData(bShow); }
    // Packs the event again so that its remaining time follows the new time.
    void SetTime(int64_t l, bool bCheck = false);
    int32_t GetHealth(bool bShow = false) const { return static_cast<int32_t>(m_nHealth.GetData(bShow)); }
    void SetHeath(int32_t n, bool bCheck = false) { m_nHealth.SetData(n, bCheck); }
    platform::Vector2 GetPos() const { return m_vecPos; }

    // The event id plus 10 x the seconds the field's time lies ahead of the
    // server clock; the bare id when the clock has no time yet or the field's
    // time has passed.
    void SetEventID(int32_t nEventID, bool bCheck = false);
    // Stores an already packed value as it is.
    void SetEventIDEx(int32_t nValue, bool bCheck = false) { m_nEventID.SetData(nValue, bCheck); }
    int32_t GetEventID(bool bShow = false) const { return Packed(bShow) % 10; }
    // Fixed when the event was packed; it does not count down by itself.
    int32_t GetLeftTime(bool bShow = false) const { return Packed(bShow) / 10; }

    void Init() { Clear(); }
    void Clear();
    void SetData(int32_t nGrowMapID, int32_t nGrowID, int64_t nTime, int32_t nState, int32_t nEventID, int32_t nHealth,
                 float fX, float fY, int32_t nStationID);
    void SetServerData(const S_GrowMapInfo* data);
    void InitData(const CGrowMapInfo* other);
    // The field id is not part of the stored form; the farming record writes
    // it in front.
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    int32_t m_nGrowMapID = 0;
    SAttrData m_nGrowID;
    SAttrData m_nState;
    SAttrData m_nTime;
    SAttrData m_nEventID;
    SAttrData m_nHealth;
    platform::Vector2 m_vecPos{};
    int32_t m_nStationID = 0;
    bool m_bRandGrowEvent = false;

private:
    int32_t Packed(bool bShow) const { return static_cast<int32_t>(m_nEventID.GetData(bShow)); }
};

// The farming skill and its fields by field id.
class CGrowDataInfo {
public:
    CGrowDataInfo() { Init(); }

    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(m_nLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { m_nLevel.SetData(n, bCheck); }
    int32_t GetExp(bool bShow = false) const { return static_cast<int32_t>(m_nExp.GetData(bShow)); }
    void SetExp(int32_t n, bool bCheck = false) { m_nExp.SetData(n, bCheck); }

    // Level 1, no fields.
    void Init();
    // Level 0, no fields.
    void Clear();
    void SetData(int32_t nLevel, int32_t nExp) {
        SetLevel(nLevel);
        SetExp(nExp);
    }
    std::shared_ptr<CGrowMapInfo> GetGrowMapInfo(int32_t nGrowMapID) const;
    // A held field takes the values; otherwise a new field is stored.
    std::shared_ptr<CGrowMapInfo> AddGrowMapInfo(int32_t nGrowMapID, int32_t nGrowID, int32_t nState, int64_t lTime,
                                                 int32_t nEventID, int32_t nHealth, float fX, float fY,
                                                 int32_t nStationID);
    // 0 whether or not the field was held.
    int32_t RemoveGrowMapInfo(int32_t nGrowMapID);
    void SetServerData(const S_GrowDataInfo* data);
    void InitData(const CGrowDataInfo* other);
    void WriteData(StreamWrapper& sw) const;
    // Adds the fields read to those held.
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nLevel;
    SAttrData m_nExp;
    DictionaryView<int32_t, std::shared_ptr<CGrowMapInfo>> m_dicGrowMapInfo;
};

// One placed trap.
class CTrapInfo {
public:
    CTrapInfo() { Init(); }

    int64_t GetTrapOnlyID(bool bShow = false) const { return m_m_lTrapOnlyID.GetData(bShow); }
    void SetTrapOnlyID(int64_t l, bool bCheck = false) { m_m_lTrapOnlyID.SetData(l, bCheck); }
    int64_t GetTime(bool bShow = false) const { return m_lTime.GetData(bShow); }
    void SetTime(int64_t l, bool bCheck = false) { m_lTime.SetData(l, bCheck); }
    platform::Vector2 GetVecPos() const { return m_vecPos; }
    void SetVecPos(platform::Vector2 v) { m_vecPos = v; }

    void Init() { Clear(); }
    void Clear();
    void SetData(int64_t nTrapOnlyID, int32_t nTrapID, int64_t nTime, float fX, float fY, int32_t nStationID);
    void SetServerData(const S_TrapInfo* data);
    void InitData(const CTrapInfo* other);
    // Neither the unique id nor the trap id is part of the stored form.
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_m_lTrapOnlyID;
    SAttrData m_lTime;
    platform::Vector2 m_vecPos{};
    int32_t m_nStationID = 0;
    int32_t m_nItemID = 0;
};

// One hunting spot, by trap id.
class CHuntMapInfo {
public:
    CHuntMapInfo() { Init(); }

    int32_t GetTrapID(bool bShow = false) const { return static_cast<int32_t>(m_nTrapID.GetData(bShow)); }
    void SetTrapID(int32_t n, bool bCheck = false) { m_nTrapID.SetData(n, bCheck); }
    // Only the low 32 bits of the stored time, sign-extended.
    int64_t GetTime(bool bShow = false) const { return static_cast<int32_t>(m_lTime.GetData(bShow)); }
    void SetTime(int64_t l, bool bCheck = false) { m_lTime.SetData(l, bCheck); }
    platform::Vector2 GetVecPos() const { return m_vecPos; }
    void SetVecPos(platform::Vector2 v) { m_vecPos = v; }
    bool IsBeHunt() const { return m_bIsBeHunt; }

    // Leaves the hunted flag as it is.
    void Init();
    void Clear();
    void SetData(int32_t nTrapID, int64_t nTime, float fX, float fY, bool bIsHunt);
    void SetServerData(const S_HuntMapInfo* data);
    void InitData(const CHuntMapInfo* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nTrapID;
    SAttrData m_lTime;
    platform::Vector2 m_vecPos{};
    bool m_bIsBeHunt = false;
};

// The trapping skill: traps by unique id, hunting spots by trap id.
class CTrapDataInfo {
public:
    CTrapDataInfo() { Init(); }

    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(m_nLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { m_nLevel.SetData(n, bCheck); }
    int32_t GetExp(bool bShow = false) const { return static_cast<int32_t>(m_nExp.GetData(bShow)); }
    void SetExp(int32_t n, bool bCheck = false) { m_nExp.SetData(n, bCheck); }

    void Init();
    void Clear();
    void SetData(int32_t nLevel, int32_t nExp) {
        SetLevel(nLevel);
        SetExp(nExp);
    }

    std::shared_ptr<CTrapInfo> GetTrapInfo(int64_t lTrapOnlyID) const;
    std::shared_ptr<CTrapInfo> AddTrapInfo(int64_t nTrapOnlyID, int32_t nTrapID, int64_t lTime, float fX, float fY,
                                           int32_t nStationID);
    // 0 whether or not the trap was held.
    int32_t RemoveTrapInfo(int64_t lTrapOnlyID);

    std::shared_ptr<CHuntMapInfo> GetHuntMapInfo(int32_t nTrapID) const;
    // Stores the spot under its trap id; a spot without one (0 or less) is
    // not stored.
    void SetHuntMapInfo(std::shared_ptr<CHuntMapInfo> pInfo);
    void RemoveHuntMapInfo(int32_t nTrapID) { m_dicHuntMapInfo.Remove(nTrapID); }
    // A held spot is overwritten only with bNeedSet.
    std::shared_ptr<CHuntMapInfo> AddHuntInfo(int32_t nTrapID, int64_t lTime, float fX, float fY, bool bBeHunt,
                                              bool bNeedSet);

    void SetServerData(const S_TrapDataInfo* data);
    void InitData(const CTrapDataInfo* other);
    void WriteData(StreamWrapper& sw) const;
    // Adds to what is held. The stored form has no trap keys: each trap read
    // is registered under a fresh local trap id, which is also its unique id.
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nLevel;
    SAttrData m_nExp;
    DictionaryView<int64_t, std::shared_ptr<CTrapInfo>> m_dicTrapInfo;
    DictionaryView<int32_t, std::shared_ptr<CHuntMapInfo>> m_dicHuntMapInfo;
};

}  // namespace tolvane
