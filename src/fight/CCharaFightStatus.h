#pragma once

#include <cstdint>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "attributes/DataWeight.h"
#include "core/DictionaryView.h"
#include "net/IntptrToObject.h"

namespace tolvane {

enum ESpecialStatusFlag : uint32_t {
    eSSF_None = 0,
    eSSF_KillBiology = 1,
    eSSF_BeAttackAddAttr = 2,
    eSSF_AutoRelive = 4,
    eSSF_ShareDamage = 8,
    eSSF_Stun = 16,
    eSSF_Freeze = 32,
    eSSF_SubAttrGetAttr = 64,
    eSSF_ElementDamage = 128,
    eSSF_ZhongShang = 256,
    eSSF_ShiMing = 512,
    eSSF_AttackDec = 1024,
    eSSF_AddCDTime = 2048,
    eSSF_Max = 2049,
};

enum enumStatusAnim : int32_t {
    eStatusAnim_None = 0,
    eStatusAnim_Stun = 1,
    eStatusAnim_FallOver = 2,
    eStatusAnim_Freeze = 3,
    eStatusAnim_Max = 4,
};

enum enumBodyStatus : int32_t {
    BodyStatus_Def = 0,
    BodyStatus_Magic = 1,
    BodyAurasType_Max = 16,
    // Above this many active statuses, removal by id is refused.
    BodyStatusType_Max = 32,
};

// The statuses (buffs and debuffs) lying on one fighter, the level-2 deltas
// they contribute to its status layer, and its special status flags (stun,
// freeze, ...). Callers apply a status from a status table row, set the flag
// and write the deltas; every frame they advance the timers, remove what ran
// out, and clear the flags and deltas of the removed statuses.
class CCharaFightStatus {
public:
    // One status on the fighter.
    class CCharacterBodyStatus {
    public:
        // The size of the native record Init reads.
        static constexpr int32_t kNativeSize = 68;

        // The reset values (bIsWaiGong keeps its value).
        void Clear();
        void DefInit() { Clear(); }
        bool IsNull() const { return StatusID < 1 || iLevel < 1; }
        // Statuses have no saved form: both log "未完成".
        void WriteBodyStatus() const;
        void ReadBodyStatus();
        // The 68-byte little-endian native record (bools as int32). False,
        // with nothing changed, when fewer bytes are left at the cursor.
        bool Init(NativeCursor& p);

        int16_t StatusID = 0;
        int16_t iLevel = 0;
        uint64_t stMasterID = 0;  // unique id of the creature that applied it
        int32_t nEffectID = 0;
        bool bLastEffect = false;
        float fStartTime = 0.0f;     // seconds run since last applied
        float fPreDamage = 0.0f;     // seconds since the last damage tick
        float fDurationTime = 0.0f;  // seconds it lasts
        bool bIsNeedRet = false;
        uint32_t dwPlayerDBID = 0;
        int64_t nInt64StartTime = 0;
        int32_t nContinuesDamage = 0;  // amount per damage tick
        bool bIsWaiGong = false;       // came from an outer-skill attack
        int32_t nCount = 0;            // stacks, at most 99
        int32_t nMaxCount = 0;         // stack limit of the table
        int32_t nSpeValue = 0;         // special value per stack
        int32_t nSpeType = 0;
        int32_t nBeAttackCount = 0;     // hits counted so far
        int32_t nBeAttackMaxCount = 0;  // hits after which it is reset
        bool bCanRepeatAdd = true;
        int32_t nSpeIndex = 0;
    };

    using StatusMap = DictionaryView<int32_t, CCharacterBodyStatus>;

    static constexpr int32_t kMaxStackCount = 99;

    // Adds or refreshes the status. Every other status of the same special
    // type is removed first, even when this one is then refused. A status
    // whose count has reached the stack limit is refused (false). The count
    // grows by nAddCount, to at most 99; it can pass the limit. The deltas
    // replace what earlier statuses stored for their kinds. bLastOne has no
    // effect.
    bool ApplyStatus(int16_t nStatusID, int16_t nLevel, uint64_t stMasterID, bool bLastOne, uint32_t dwMasterDBID,
                     const LV2Deltas* dicDataLV2, int32_t nContinuesDamage, float fDurationTime, bool bIsWaiGong,
                     int32_t nMaxCount, int32_t nAddCount, int32_t nSpeValue, int32_t nSpeType,
                     int32_t nBeAttackMaxCount, bool bCanRepeatAdd, int32_t nSpeIndex);
    // Refreshes a present status; false when absent. nPos has no effect.
    bool AddStatus(int32_t nPos, int16_t nStatusID, int16_t nLevel, uint64_t stMasterID, bool bLastOne,
                   float fDurationTime, uint32_t dwMasterDBID);
    // Advances every status's run time and tick timer by fDTime.
    void Update(float fTime, float fDTime);
    // Removes every status whose run time reached its duration, appending
    // their ids to lstID (not emptied first); false when none expired.
    bool CheckStatusClear(std::vector<int32_t>& lstID, float fTime);
    // Counts hits on statuses of the special type; the first that reaches its
    // hit limit is reset (removed at the next check) and the answer is true.
    bool AddStateCount(int32_t nSpeType, int32_t nCount);
    // Writes the deltas into the status layer of lv2, first clearing that
    // layer when bReset; false when lv2 is null.
    bool ApplyStatusAttr(CFightingLV2* lv2, bool bReset);
    void DelLV2Data(const LV2Deltas* dicDataLV2);
    bool DelStatus(int32_t nStatusID);
    // Refused (false) unless 1 to 32 statuses are active; the icon list is
    // not touched.
    bool ClearStatusFromID(int32_t nStatusID);
    // Removes the statuses, then clears stun, freeze and element damage.
    void ClearDBuffer(const std::vector<int32_t>* lstStatus);
    // Removes the statuses, then clears the given flags.
    void ClearBuffer(const std::vector<int32_t>* lstStatus, uint32_t eFlags);
    // False when none is active; keeps the icon list and the flags.
    bool ClearAllStatus();
    void Clear();

    void ApplySpecialStatusFlag(uint32_t eFlags);
    void ClearSpecialStatusFLAG(uint32_t eFlags);
    bool IsStun() const;
    bool IsFreeze() const;
    bool IsInterrupt() const { return IsStun() || IsFreeze(); }
    uint32_t SpecialStatusFlag() const { return m_eSpecialStatusFlag; }
    enumStatusAnim CurStatusAnim() const { return m_nCurStatusAnim; }
    enumStatusAnim GetCurStatusAnim() const { return m_nCurStatusAnim; }

    CCharacterBodyStatus* GetStateDataByID(int32_t nStatusID);
    CCharacterBodyStatus* GetStateDataByType(int32_t nSpeType);
    // Sum of nCount x nSpeValue over the stacked statuses of the type.
    int32_t GetStateAddDamByType(int32_t nSpeType) const;
    // The same over the statuses of the type and special index.
    int32_t GetStateAddProByIndex(int32_t nSpeType, int32_t nSpeIndex) const;
    std::vector<const CCharacterBodyStatus*> GetWaiGongStatusList() const;
    std::vector<int32_t> GetWaiGongStatusIDList() const;
    const std::vector<int32_t>& GetStatusList() const { return m_lstStatusID; }
    const StatusMap& GetFightStatus() const { return m_pstBodyStatus; }
    const StatusMap& GetMgr() const { return m_pstBodyStatus; }
    int32_t GetEanbleStatusNum() const { return m_pstBodyStatus.Count(); }
    const LV2Deltas& GetDataLV2() const { return m_dicDataLV2; }

    bool CheckBodyStatusVal() const { return true; }
    int32_t GetStatusClearID(int32_t nIndex) const {
        (void)nIndex;
        return 0;
    }
    void ClearStatusClearID() {}
    bool ClearStatusByValue() { return false; }

private:
    void RemoveFromStatusList(int32_t nStatusID);
    void ClearStatuses(const std::vector<int32_t>* lstStatus);
    template <class Fn>
    int32_t SumStacked(Fn matches) const;

    StatusMap m_pstBodyStatus;
    std::vector<int32_t> m_lstStatusID;  // in first-applied order: the icon order
    std::vector<int32_t> m_lstKill;
    LV2Deltas m_dicDataLV2;
    enumStatusAnim m_nCurStatusAnim = eStatusAnim_None;
    uint32_t m_eSpecialStatusFlag = eSSF_None;
};

using CCharacterBodyStatus = CCharaFightStatus::CCharacterBodyStatus;

}  // namespace tolvane
