#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"

namespace tolvane {

class CMainRole;
class CMainRoleStatusInfo;
struct CAltarBuffPair;
struct CMRStatusInfo;

// The timed statuses (buffs) of the main role: at most one per status class,
// their summed bonuses, their ageing and expiry. Durations count server
// seconds from the start time; a duration of 0 or less never runs out.
class CMainRoleStatus {
public:
    using SavedStatuses = DictionaryView<int32_t, std::shared_ptr<CMainRoleStatusInfo>>;

    // The owner answers the diamond and endless-map questions; null answers
    // no to both.
    explicit CMainRoleStatus(CMainRole* pOwner = nullptr) : m_pOwner(pOwner) {}

    bool CanAddStatus(int32_t nBuffID) const;
    // False without a row for the id.
    bool ApplyStatus(int32_t nBuffID);
    // Adopts the server's record; false for none or without a row.
    bool ApplyStatus(const CMRStatusInfo* pData);
    // Adds the saved statuses to the running ones (nothing is cleared).
    void InitStatus(const SavedStatuses& dicStatus);
    void CheckStatusVal();
    void Update(float fTime, float fElsp);
    // Removes the run-out statuses (diamond buffs stay) and appends their ids
    // to lstKillStatus; true when something was removed.
    bool CheckStatusClear(std::vector<int32_t>& lstKillStatus);
    void Init();
    void ClearAllStatus();
    void InitStatusRunTime();

    int32_t GetStatusNumber() const { return m_dicBuffer.Count(); }
    const std::vector<int32_t>& GetStatusList() const { return m_lstStatusID; }
    const DictionaryView<int32_t, std::shared_ptr<CMRStatusInfo>>& GetAllBuffer() const { return m_dicBuffer; }
    // The every-class attack bonus plus, for nType above 0, that class's.
    float GetBuff_AllAttByType(int32_t nType) const;

    // Running statuses by status class.
    DictionaryView<int32_t, std::shared_ptr<CMRStatusInfo>> m_dicBuffer;
    std::vector<int32_t> m_lstStatusID;  // in the order applied; drives the icons
    std::vector<int32_t> m_lstKill;      // classes to remove in one expiry pass

    float m_fBuff_MoveSpeed = 0.0f;
    int32_t m_fBuff_FightSpeed = 0;
    float m_fBuff_ExpMut = 0.0f;
    float m_fBuff_LiLianMut = 0.0f;
    float m_fBuff_MoneyMut = 0.0f;
    DictionaryView<int32_t, float> m_dicBuff_AllAtt;  // key 0: every attack class
    float m_fBuff_AllDef = 0.0f;
    float m_fBuff_AllCDTime = 0.0f;
    float m_fBuff_View = 0.0f;
    float m_fBuff_AllHP = 0.0f;
    float m_fBuff_AllDamDeep = 0.0f;
    float m_fBuff_AllDamCut = 0.0f;
    float m_fBuff_AllHit = 0.0f;
    float m_fBuff_AllMiss = 0.0f;
    float m_fBuff_AllCrit = 0.0f;
    float m_fBuff_AllCritDef = 0.0f;
    float m_fBuff_AllToughness = 0.0f;
    float m_fBuff_AllStrickBack = 0.0f;
    float m_fBuff_AllDoubleHit = 0.0f;
    float m_fBuff_AllRestoreHPAfterBattle = 0.0f;

private:
    static const CAltarBuffPair* Row(int32_t nBuffID);
    void RemoveFromList(int32_t nStatusID);
    bool IsDiamondBuff(int32_t nBuffID) const;
    bool IsWuLiangBuff(int32_t nBuffID) const;

    CMainRole* m_pOwner;
};

}  // namespace tolvane
