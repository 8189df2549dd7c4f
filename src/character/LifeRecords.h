#pragma once

#include <cstdint>
#include <vector>

#include "attributes/SAttrData.h"
#include "core/StreamWrapper.h"
#include "messages/LifeSkillRecords.h"
#include "messages/MainRoleRecords.h"
#include "messages/NpcRecords.h"
#include "messages/SkillSecretRecords.h"
#include "messages/WorldRecords.h"
#include "platform/Vector2.h"

// The small per-feature records of the character that no block of the
// character file holds: life skills (gathering, reading, fishing,
// drinking), entered buildings, task references, treasure boxes, NPC gifts
// and visit items, and skill-secret activations.
//
// They share one shape: Init sets the defaults, Clear sets every value to 0,
// SetServerData copies the server's record and InitData another record of
// the class (a missing one changes nothing). Where a record has a binary
// form it is little-endian without header or padding: a holder takes 8
// bytes, an int32 4, a float 4, a bool 1. A read that runs past the end
// logs, returns false and leaves the values read so far.

namespace tolvane {

namespace record_io {
void WriteHolder(StreamWrapper& sw, const SAttrData& holder);
bool ReadHolder(StreamWrapper& sw, SAttrData& holder, const char* who);
bool ReadInt(StreamWrapper& sw, int32_t& value, const char* who);
bool ReadBool(StreamWrapper& sw, bool& value, const char* who);
bool ReadFloat(StreamWrapper& sw, float& value, const char* who);
}  // namespace record_io

// A reference to a task; its stored form is the type alone.
class CTaskInfo {
public:
    void Reset() {
        nTaskType = -1;
        nTaskID = 0;
    }
    void SetServerData(const S_TaskInfo* data) {
        if (!data) return;
        nTaskType = data->nTaskType;
        nTaskID = data->nTaskID;
    }
    void Write(StreamWrapper& sw) const { sw.WriteInt(nTaskType); }
    bool Read(StreamWrapper& sw) { return record_io::ReadInt(sw, nTaskType, "CTaskInfo.Read"); }

    int32_t nTaskType = 0;
    int32_t nTaskID = 0;
};

// One visit item of an NPC.
class CNpcVisitItem {
public:
    void Init() { Clear(); }
    void Clear() {
        m_nVisitItemID = 0;
        m_bItemActive = false;
    }
    void SetServerData(const S_NpcVisitItem* data);
    void InitData(const CNpcVisitItem* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    int32_t m_nVisitItemID = 0;
    bool m_bItemActive = false;
};

// One gift given to an NPC.
class CNpcGiveData {
public:
    void Init() { Clear(); }
    void Clear() { m_nNpcID = m_nItemID = m_nItemCount = 0; }
    void SetServerData(const S_NpcGiveData* data);
    void InitData(const CNpcGiveData* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    int32_t m_nNpcID = 0;
    int32_t m_nItemID = 0;
    int32_t m_nItemCount = 0;
};

// One treasure box on a map; its position is in whole map units.
class CTreasureBox {
public:
    void Init() { Clear(); }
    void Clear() { m_nItemID = m_nPosX = m_nPosY = m_nStationID = m_nTreasureID = 0; }
    void SetServerData(const S_TreasureBox* data);
    void InitData(const CTreasureBox* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    int32_t m_nItemID = 0;
    int32_t m_nPosX = 0;
    int32_t m_nPosY = 0;
    int32_t m_nStationID = 0;
    int32_t m_nTreasureID = 0;
};

// One building entered and what was done in it.
class CEnterBuildInfo {
public:
    int32_t GetEnterID(bool bShow = false) const { return static_cast<int32_t>(nEnterID.GetData(bShow)); }
    void SetEnterID(int32_t n, bool bCheck = false) { nEnterID.SetData(n, bCheck); }
    void Clear() {
        SetEnterID(0);
        lstEnterData.clear();
    }
    void SetServerData(const S_EnterBuildInfo* data);
    void InitData(const CEnterBuildInfo* other);

    SAttrData nEnterID;
    std::vector<int32_t> lstEnterData;
};

// One spot where a material was gathered.
class CCollectMat {
public:
    CCollectMat() { Init(); }
    int32_t GetCollectID(bool bShow = false) const { return static_cast<int32_t>(m_strCollectID.GetData(bShow)); }
    void SetCollectID(int32_t n, bool bCheck = false) { m_strCollectID.SetData(n, bCheck); }
    int32_t GetCollectCount(bool bShow = false) const { return static_cast<int32_t>(m_strCollectCnt.GetData(bShow)); }
    void SetCollectCount(int32_t n, bool bCheck = false) { m_strCollectCnt.SetData(n, bCheck); }
    int64_t GetCollectTime(bool bShow = false) const { return m_strTime.GetData(bShow); }
    void SetCollectTime(int64_t l, bool bCheck = false) { m_strTime.SetData(l, bCheck); }
    platform::Vector2 GetPos() const { return m_vecPos; }
    void SetPos(platform::Vector2 v) { m_vecPos = v; }

    void Init() { Clear(); }
    void Clear();
    void SetData(int32_t nCollectID, int32_t nCount, int64_t lTime, float fX, float fY);
    void SetServerData(const S_CollectMat* data);
    void InitData(const CCollectMat* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_strCollectID;
    SAttrData m_strCollectCnt;
    SAttrData m_strTime;
    platform::Vector2 m_vecPos{};
};

// Gathering skill.
class CCollectDataInfo {
public:
    CCollectDataInfo() { Init(); }
    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(m_nLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { m_nLevel.SetData(n, bCheck); }
    int32_t GetExp(bool bShow = false) const { return static_cast<int32_t>(m_nExp.GetData(bShow)); }
    void SetExp(int32_t n, bool bCheck = false) { m_nExp.SetData(n, bCheck); }

    void Init() { SetData(1, 0); }
    void Clear() { SetData(0, 0); }
    void SetData(int32_t nLevel, int32_t nExp) {
        SetLevel(nLevel);
        SetExp(nExp);
    }
    void SetServerData(const S_CollectDataInfo* data);
    void InitData(const CCollectDataInfo* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nLevel;
    SAttrData m_nExp;
};

// The book being read.
class CBookDataInfo {
public:
    CBookDataInfo() { Init(); }
    int32_t GetItemID(bool bShow = false) const { return static_cast<int32_t>(m_nItemID.GetData(bShow)); }
    void SetItemID(int32_t n, bool bCheck = false) { m_nItemID.SetData(n, bCheck); }
    int32_t GetItemExp(bool bShow = false) const { return static_cast<int32_t>(m_nItemExp.GetData(bShow)); }
    void SetItemExp(int32_t n, bool bCheck = false) { m_nItemExp.SetData(n, bCheck); }

    void Init() { SetData(1, 0); }
    void Clear() { SetData(0, 0); }
    void SetData(int32_t nItemID, int32_t nItemExp) {
        SetItemID(nItemID);
        SetItemExp(nItemExp);
    }
    void SetServerData(const S_BookDataInfo* data);
    void InitData(const CBookDataInfo* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nItemID;
    SAttrData m_nItemExp;
};

// Reading skill of one book type. Stored type first, although SetData takes
// the level first.
class CBookExpInfo {
public:
    CBookExpInfo() { Init(); }
    int32_t GetType(bool bShow = false) const { return static_cast<int32_t>(m_nType.GetData(bShow)); }
    void SetType(int32_t n, bool bCheck = false) { m_nType.SetData(n, bCheck); }
    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(m_nLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { m_nLevel.SetData(n, bCheck); }
    int32_t GetExp(bool bShow = false) const { return static_cast<int32_t>(m_nExp.GetData(bShow)); }
    void SetExp(int32_t n, bool bCheck = false) { m_nExp.SetData(n, bCheck); }

    void Init() { SetData(1, 0, 0); }
    void Clear() { SetData(0, 0, 0); }
    void SetData(int32_t nLevel, int32_t nExp, int32_t nType) {
        SetLevel(nLevel);
        SetExp(nExp);
        SetType(nType);
    }
    void SetServerData(const S_BookExpInfo* data);
    void InitData(const CBookExpInfo* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nType;
    SAttrData m_nLevel;
    SAttrData m_nExp;
};

// Fishing skill.
class CFishDataInfo {
public:
    CFishDataInfo() { Init(); }
    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(m_nLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { m_nLevel.SetData(n, bCheck); }
    int32_t GetExp(bool bShow = false) const { return static_cast<int32_t>(m_nExp.GetData(bShow)); }
    void SetExp(int32_t n, bool bCheck = false) { m_nExp.SetData(n, bCheck); }
    int32_t GetCount(bool bShow = false) const { return static_cast<int32_t>(m_nCount.GetData(bShow)); }
    void SetCount(int32_t n, bool bCheck = false) { m_nCount.SetData(n, bCheck); }

    void Init() { SetData(1, 0, 0); }
    void Clear() { SetData(0, 0, 0); }
    void SetData(int32_t nLevel, int32_t nExp, int32_t nCount) {
        SetLevel(nLevel);
        SetExp(nExp);
        SetCount(nCount);
    }
    void SetServerData(const S_FishDataInfo* data);
    void InitData(const CFishDataInfo* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nLevel;
    SAttrData m_nExp;
    SAttrData m_nCount;
};

// Drinking skill, the current drunkenness and the buff it gives.
class CZuiJiuDataInfo {
public:
    CZuiJiuDataInfo() { Init(); }
    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(m_nLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { m_nLevel.SetData(n, bCheck); }
    int32_t GetExp(bool bShow = false) const { return static_cast<int32_t>(m_nExp.GetData(bShow)); }
    void SetExp(int32_t n, bool bCheck = false) { m_nExp.SetData(n, bCheck); }
    int32_t GetValue(bool bShow = false) const { return static_cast<int32_t>(m_nValue.GetData(bShow)); }
    void SetZuiJiuValue(int32_t n, bool bCheck = false) { m_nValue.SetData(n, bCheck); }
    int32_t GetBuffID(bool bShow = false) const { return static_cast<int32_t>(m_nBuffID.GetData(bShow)); }
    void SetBuffID(int32_t n, bool bCheck = false) { m_nBuffID.SetData(n, bCheck); }

    void Init();
    void Clear();
    void SetServerData(const S_ZuiJiuDataInfo* data);
    void InitData(const CZuiJiuDataInfo* other);
    void WriteData(StreamWrapper& sw) const;
    bool ReadData(StreamWrapper& sw);

    SAttrData m_nLevel;
    SAttrData m_nExp;
    SAttrData m_nValue;
    SAttrData m_nBuffID;
};

// One activation of a skill secret on a skill. The flag is kept as 0 or 1.
class CSecretActiveInfo {
public:
    CSecretActiveInfo() { Init(); }
    int32_t GetSecretID(bool bShow = false) const { return static_cast<int32_t>(strSecretID.GetData(bShow)); }
    void SetSecretID(int32_t n, bool bCheck = false) { strSecretID.SetData(n, bCheck); }
    bool GetActive(bool bShow = false) const { return strActive.GetData(bShow) != 0; }
    void SetActive(bool b, bool bCheck = false) { strActive.SetData(b ? 1 : 0, bCheck); }
    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(strLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { strLevel.SetData(n, bCheck); }
    int64_t GetSkilOnlyID(bool bShow = false) const { return strSkillOnlyID.GetData(bShow); }
    void SetSkilOnlyID(int64_t l, bool bCheck = false) { strSkillOnlyID.SetData(l, bCheck); }

    void Init() { Clear(); }
    void Clear();
    void SetServerData(const S_SecretActiveInfo* data);
    void InitData(const CSecretActiveInfo* other);

    SAttrData strSecretID;
    SAttrData strActive;
    SAttrData strLevel;
    SAttrData strSkillOnlyID;
};

}  // namespace tolvane
