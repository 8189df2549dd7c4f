#pragma once

#include <cstdint>
#include <vector>

#include "core/DictionaryView.h"

namespace tolvane {

// The bonuses of one child type of skill secrets: damage rate, damage-taken
// rate and attribute bonuses by attribute index.
class CStatusAddData {
public:
    void Clear();
    // Copies both rates and adds the other's bonuses. The map is not emptied
    // first: an index already held ends the copy there (false, logged).
    // Null changes nothing.
    bool InitData(const CStatusAddData* other);
    void AddProValue(int32_t nIndex, int32_t nValue);
    int32_t GetAddProValue(int32_t nIndex) const;
    void AddDamPer(float fValue) { m_fDamPer = m_fDamPer + fValue; }
    void AddBeDamPer(float fValue) { m_fBeDamPer = m_fBeDamPer + fValue; }

    float m_fDamPer = 0.0f;
    DictionaryView<int32_t, int32_t> m_dicAddPro;
    float m_fBeDamPer = 0.0f;
};

// What a fighter's skill secrets grant through statuses, and the secret
// statuses that finished and may not be added again.
class CSecretStatusData {
public:
    // Empties the bonuses; the finished ids only when bClearFinishState.
    void Clear(bool bClearFinishState);
    // Copies another collection into this (fresh or cleared) one; the copy's
    // records are its own. A child type already held ends the copy there
    // (false, logged). Null changes nothing.
    bool InitFightData(const CSecretStatusData* other);

    float GetAddDamPerByType(int32_t nChildType) const;
    float GetAddBeDamPerByType(int32_t nChildType) const;
    int32_t GetAddProByType(int32_t nChildType, int32_t nIndex) const;
    void AddProByType(int32_t nChildType, int32_t nIndex, int32_t nValue);
    void AddDamPer(int32_t nChildType, float fValue);
    void AddBeDamPer(int32_t nChildType, float fValue);

    bool IsCanAddSecretStatu(int32_t nStatusID) const;
    void AddFinishSecretStatus(int32_t nStatusID);

    int32_t m_nAddSkillXiuWei = 0;
    DictionaryView<int32_t, CStatusAddData> m_dicChildAddPro;
    std::vector<int32_t> m_lstFinishStateID;

private:
    CStatusAddData& Child(int32_t nChildType);
};

}  // namespace tolvane
