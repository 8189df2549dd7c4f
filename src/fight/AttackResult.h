#pragma once

#include <cstdint>

#include "net/IntptrToObject.h"

namespace tolvane {

// Status bits of a target result.
enum EFIGHTFLAGBIT : int16_t {
    eFIGHT_NOFLAG = 0,
    eFIGHT_RELIVE = 1,
    eFIGHT_MISS = 2,
    eFIGHT_BEKILLED = 4,
    eFIGHT_BACKSTRIKE = 8,
    eFIGHT_CRITICALHIT = 16,
    eFIGHT_DEADLYHIT = 32,
    eFIGHT_CANCEL = 64,
    eFIGHT_ERROR = 128,
    eFIGHT_WARD = 256,
    eFIGHT_RESIST = 512,
    eFIGHT_IMMUMITY_PHYSIC = 1024,
    eFIGHT_IMMUMITY_MAGIC = 2048,
    eFIGHT_STATUS = 4096,
};

// The working result of one target of an attack, or the attacker's own part
// of it (then HP restored is HP drained and damage is damage reflected).
struct SResult {
    // Everything 0 or false, immunity 6 (none); the back-strike statuses
    // stay.
    void Reset();

    int16_t m_stBalanceType = 0;
    int16_t m_ustMeAddStatusID = 0;
    int16_t m_ustMeAddStatusLevel = 0;
    int16_t m_ustDstAddStatusID = 0;
    int16_t m_ustDstAddStatusLevel = 0;
    uint32_t m_dwSubComboStatus = 0;
    bool m_bMiss = false;
    bool m_bTrickMiss = false;
    int32_t m_iHPRestore = 0;
    int32_t m_iMPRestore = 0;
    int32_t m_iPhysicalDamage = 0;
    int32_t m_iMagicDamage = 0;
    bool m_bRelive = false;
    bool m_bCriticalHit = false;
    bool m_bFailed = false;
    int32_t m_nAddextrahp = 0;
    int32_t m_nDamageMp = 0;
    int16_t m_stBackStrikeAddMeStatus = 0;
    int16_t m_stBackStrikeAddMeStatusLevel = 0;
    int16_t m_stBackStrikeAddDstStatus = 0;
    int16_t m_stBackStrikeAddDstStatusLevel = 0;
    bool m_bWard = false;
    bool m_bTrickWard = false;
    int16_t m_ustTrickID = 0;
    bool m_bResist = false;
    uint16_t m_shImmunity = 6;  // 0 physical, 1 magic, 6 none
    bool m_bStrike = false;
    int32_t m_nStrikeDamage = 0;
    int32_t m_nFuDongMod = 0;  // damage fluctuation 95..105
    int32_t m_nCritRandMod = 0;
    int32_t m_nGeDangRandMod = 0;
    int32_t m_nTargetSkillIndex = 0;
};

// The outcome of an attack for one target, as the game shows it and as a
// server-decided fight delivers it.
struct CAttTargetResult {
    // The size of the packed record Init reads.
    static constexpr int32_t kPackedSize = 43;

    // The packed little-endian record of 43 bytes (no padding, so ucStatus
    // sits unaligned at offset 25). False, with nothing changed, when fewer
    // bytes are left at the cursor.
    bool Init(NativeCursor& p);

    uint64_t stTargetWho = 0;
    uint64_t stAttackerWho = 0;
    int32_t stTagNum = 0;  // damage to the target
    int32_t stSrcNum = 0;  // damage reflected to the attacker
    int32_t stSrcHPRestore = 0;
    uint8_t cBalanceType = 0;
    int16_t ucStatus = 0;  // EFIGHTFLAGBIT
    int32_t nTagHp = 0;
    int32_t nSrcHp = 0;
    int32_t nTagMp = 0;
    int32_t nSrcMp = 0;
    bool bIsStrike = false;
    bool bTrickMiss = false;
    bool bTrickWard = false;
    int16_t m_ustTrickID = 0;
    int32_t m_nFuDongMod = 0;
    int32_t m_nCritRandMod = 100;
    int32_t m_nGeDangRandMod = 100;
    int32_t m_nTargetStatusID = 0;
    int32_t m_nTargetSkillIndex = 0;
    bool bWard = false;
};

// A target result shown after a delay.
struct CAttTargetDamResult {
    float fTime = 0.0f;
    CAttTargetResult result;
};

}  // namespace tolvane
