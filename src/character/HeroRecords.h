#pragma once

#include <cstdint>
#include <memory>

#include "attributes/SAttrData.h"
#include "core/DictionaryView.h"
#include "messages/CustomSkillRecords.h"
#include "messages/GeniusFateRecords.h"

// The small records a hero unit's record and a player-made skill hold: a
// genius slot, a fate and a custom trick.

namespace tolvane {

// One genius slot of a hero unit; an id below 1 is an empty slot.
class CGeniusInfo {
public:
    CGeniusInfo() = default;
    CGeniusInfo(int32_t nID, bool bLockFlag) : nGeniusID(nID), bLock(bLockFlag) {}

    void Clear() {
        nGeniusID = 0;
        bLock = false;
        bCanUse = false;
    }
    void SetServerData(const S_GeniusInfo* data) {
        if (!data) return;
        nGeniusID = data->nGeniusID;
        bLock = data->bLock;
        bCanUse = data->bCanUse;
    }
    void InitData(const CGeniusInfo* other) {
        if (!other) return;
        nGeniusID = other->nGeniusID;
        bLock = other->bLock;
        bCanUse = other->bCanUse;
    }

    int32_t nGeniusID = 0;
    bool bLock = false;
    bool bCanUse = false;
};

// One fate, worn by a hero unit or kept in the fate bag. Empty when its fate
// id or its only-id is below 1.
class CFate {
public:
    int64_t GetOnlyID() const { return m_nOnlyInt; }
    void SetOnlyID(int64_t l) { m_nOnlyInt = l; }
    int32_t GetFateID(bool bShow = false) const { return static_cast<int32_t>(strFateID.GetData(bShow)); }
    void SetFateID(int32_t n, bool bCheck = false) { strFateID.SetData(n, bCheck); }
    int32_t GetLevel(bool bShow = false) const { return static_cast<int32_t>(strLevel.GetData(bShow)); }
    void SetLevel(int32_t n, bool bCheck = false) { strLevel.SetData(n, bCheck); }
    int32_t GetExp(bool bShow = false) const { return static_cast<int32_t>(strExp.GetData(bShow)); }
    void SetExp(int32_t n, bool bCheck = false) { strExp.SetData(n, bCheck); }
    bool IsNull() const { return GetFateID() < 1 || m_nOnlyInt < 1; }

    void Clear() {
        m_nOnlyInt = 0;
        SetFateID(0);
        SetLevel(0);
        SetExp(0);
    }
    void SetServerData(const S_Fate* data) {
        if (!data) return;
        m_nOnlyInt = data->nOnlyID;
        SetFateID(data->nFateID);
        SetLevel(data->nLevel);
        SetExp(data->nExp);
    }
    void InitData(const CFate* other) {
        if (!other) return;
        m_nOnlyInt = other->m_nOnlyInt;
        SetFateID(other->GetFateID());
        SetLevel(other->GetLevel());
        SetExp(other->GetExp());
    }

    int64_t m_nOnlyInt = 0;
    SAttrData strFateID;
    SAttrData strLevel;
    SAttrData strExp;
};

// One trick of a player-made skill.
class CCustomTrick {
public:
    void SetServerData(const S_CustomTrick* data) {
        if (!data) return;
        nTrickID = data->nTrickID;
        nAttrID = data->nAttrID;
        nAttrValue = data->nAttrValue;
        bActive = data->bActive;
        nTrickActLv = data->nTrickActlv;
        nTrickAttrType = data->nTrickAttrType;
    }
    void InitData(const CCustomTrick* other) {
        if (other) *this = *other;
    }

    int32_t nTrickID = 0;
    int32_t nAttrID = 0;
    int32_t nAttrValue = 0;
    bool bActive = false;
    int32_t nTrickActLv = 0;
    int32_t nTrickAttrType = 0;
};

}  // namespace tolvane
