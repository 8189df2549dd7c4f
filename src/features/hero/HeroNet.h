#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "core/Singleton.h"
#include "messages/HeroRecords.h"

namespace tolvane {

class MsgBase;
class MSG_S_C_AckDeleteHero;
class MSG_S_C_AckHeroUpgrade;
class MSG_S_C_AckAddHeroPoint;
class MSG_S_C_AckResetHeroPoint;
class MSG_S_C_AckTrySetCurXueWei;
class MSG_S_C_AckTryAddXueWei;
class MSG_S_C_AckLevelUpSkill;
class MSG_S_C_AckSetHeroCurSkill;
class MSG_S_C_AckChangeHeroState;
class MSG_S_C_AckAddHero;
class Msg_S_C_Ack_ActiveJingMai;
class Msg_S_C_Ack_TuPoSkillStart;
class Msg_S_C_Ack_TuPoSkillOver;
class Msg_S_C_AckAddGrowPoint;
class Msg_S_C_AckActiveGenius;
class Msg_S_C_AckResetGenius;
class Msg_S_C_SendPoint;
class Msg_S_C_AckCover;
class Msg_S_C_AckCoverEnd;
class Msg_S_C_AckLearnJingMai;
class MSG_S_C_AckHeroTuPoSpeed;
class Msg_S_C_Ack_SkillLvUpStar;
class Msg_S_C_Ack_HeroLock;
class Msg_S_C_AckActiveFetter;
class Msg_S_C_AckResetFetter;
class Msg_S_C_Ack_LvUpState;
class Msg_S_C_AckUpdateSkillTrick;
class Msg_S_C_AddTrickItem;
class Msg_S_C_DeleteTrickItem;
class Msg_S_C_Ack_TenConHero;
class Msg_S_C_Ack_ReqLockGenius;
class Msg_S_C_Ack_AddFateItem;
class Msg_S_C_Ack_EquipFate;
class Msg_S_C_Ack_RemoveFate;
class Msg_S_C_Ack_HeroFateLevelUp;
class Msg_S_C_Ack_TenConFate;
class Msg_S_C_Ack_SkillQualityLvUp;
class Msg_S_C_Ack_EventSpeItemMake;

// The hero operation a typed request started, kept until the next one.
enum eOpeHeroType : int32_t {
    eOpe_DeleteHero = 0,
    eOpe_UpgradeHero = 1,
    eOpe_AddHeroPoint = 2,
    eOpe_ResetHeroPoint = 3,
    eOpe_SetCurXueWei = 4,
    eOpe_TryAddXueWei = 5,
    eOpe_LevelUpSkill = 6,
    eOpe_SetHeroCurSkill = 7,
    eOpe_TuPo = 8,
    eOpe_AddGrowPoint = 9,
    eOpe_ResetFetter = 10,
    eOpe_Cover = 11,
    eOpe_CancelHeroCurSkill = 12,
    eOpe_LvUpSkillStar = 13,
    eOpe_ResetGenius = 14,
    eOpe_Max = 15,
};

// The kinds of the hero and fate draws.
enum eTenConHeroOpeType : int32_t {
    eTenConHeroType_Free = 0,
    eTenConHeroType_One = 1,
    eTenConHeroType_Ten = 2,
};

// The material pages of the cauldron.
enum eEventItemMake_PageType : int32_t {
    ePageType_Skill = 1,
    ePageType_Trick = 3,
};

// The hero request hub: every change of a hero unit, its skills, tricks,
// meridians, geniuses, fetters and fates leaves as one request; nothing
// changes here until the server answers. Most requests take part in the
// common request lock so that a second tap waits for the first answer; each
// request answers whether it was queued, so a caller that waits for the
// answer (a meridian opening that timed out) can ask again later when the
// lock refused it. The answers are handled in HeroNetRecv.cpp.
class HeroNet : public StaticInstance<HeroNet> {
public:
    static HeroNet& Instance() { return GetInstance(); }

    // The router hands the hero answers to ProcessMsg.
    static void InstallMsgHandlers();

    eOpeHeroType CurOpeType() const { return m_eCurOpeType; }
    void CurOpeType(eOpeHeroType e) { m_eCurOpeType = e; }
    // Sets or releases the common request lock.
    void SetOpeTypeLock(bool bLock);

    // ---- requests ----
    bool ReqDeleteHero(int64_t lOnlyID);
    bool ReqHeroUpgrade(int64_t lOnlyID, std::span<const int64_t> lstDelHero);
    bool ReqAddHeroPoint(int64_t lOnlyID, const std::array<int32_t, 8>& vBaseAttr);
    bool ReqResetHeroPoint(int64_t lOnlyID);
    bool ReqTrySetCurXueWei(int64_t lOnlyID, int32_t nXueWeiID, int32_t nJingMaiID);
    // With bTimeOut the request still waits for a free lock but does not
    // take it.
    bool ReqTryAddCurXueWei(int64_t lOnlyID, bool bTimeOut);
    bool ReqLevelUpSkill(int64_t lOnlyID, int64_t nSkillID);
    bool ReqSetHeroCurSkill(int64_t lOnlyID, int64_t nSkillID, bool bCancel);
    bool ReqChangeHeroState(int64_t lOnlyID, eHeroState eState);
    bool ReqTuPoSkill(int64_t lOnlyID, int64_t nSkill);
    bool ReqTuPoSkillOver(int64_t lOnlyID, int64_t nSkill);
    bool ReqAddGrowUp(int64_t lHeroOnlyID, int32_t nType, int32_t nItemID, bool bGrow);
    bool ReqResetGenius(int64_t lHeroOnlyID, std::vector<int32_t> lstLockID);
    bool ReqCover(int64_t lHeroOnlyID, int32_t nJingMaiID);
    // As ReqTryAddCurXueWei for bTimeOut.
    bool ReqCoverEnd(int64_t lOnlyID, int32_t nJingMaiID, bool bTimeOut);
    bool ReqLearnJingMai(int64_t lHeroOnlyID, int32_t nItemID);
    bool ReqHeroTuPoSpeed(int64_t lHeroOnlyID, int64_t nSkillID, int32_t nItemID);
    // The custom-skill materials the hero windows hold, for the selected
    // unit; refused while a material slot is empty.
    bool ReqStartCustomSkill();
    bool ReqSkillLvUpStar(int64_t lHeroOnlyID, int64_t lSkillID, std::span<const int64_t> lstSkillMat);
    bool ReqSkillQualityLvUp(std::span<const int64_t> lstSkillMat, eEventItemMake_PageType eType);
    bool ReqEventSpeItemMake(int32_t nMakeItemID, std::span<const int64_t> lstItemOnlyID);
    bool ReqHeroLock(int64_t lOnlyID);
    bool ReqResetFetter(int64_t lOnlyID);
    bool ReqLvUpState(int64_t lOnlyID, std::span<const int64_t> lstMaterialOnlyID);
    bool ReqEquipTrick(int64_t lOnlyID, int64_t nSkillID, int32_t nIndex, int32_t nTrickID);
    bool ReqDelTrick(int64_t lOnlyID, int64_t nSkillID, int32_t nIndex, int32_t nTrickID, int32_t nNewTrickID);
    bool ReqLevelUpTrick(int64_t lOnlyID, int64_t nSkillID, int32_t nIndex, int32_t nTrickID,
                         std::span<const int32_t> lstMaterialID);
    bool ReqTenConHero(eTenConHeroOpeType nType);
    bool ReqLockGenius(int64_t lHeroOnlyID, int32_t nGeniusID);
    bool ReqEquipFate(int64_t lHeroOnlyID, int32_t nIndex, int64_t lFateOnlyID);
    bool ReqRemoveFate(int64_t lHeroOnlyID, int32_t nIndex);
    bool ReqHeroFateLevelUp(int64_t lOnlyID, int32_t nIndex, std::vector<int64_t> lstDelFate);
    bool ReqTenConFate(eTenConHeroOpeType nType);

    // ---- answers ----
    // False only without a message; a code without a handler is accepted.
    bool ProcessMsg(MsgBase* msg);
    void AckDeleteHero(const MSG_S_C_AckDeleteHero& msg);
    void AckUpgradeHero(const MSG_S_C_AckHeroUpgrade& msg);
    void AckAddHeroPoint(const MSG_S_C_AckAddHeroPoint& msg);
    void AckResetHeroPoint(const MSG_S_C_AckResetHeroPoint& msg);
    void AckTrySetCurXueWei(const MSG_S_C_AckTrySetCurXueWei& msg);
    void AckTryAddCurXueWei(const MSG_S_C_AckTryAddXueWei& msg);
    void AckLevelUpSkill(const MSG_S_C_AckLevelUpSkill& msg);
    void AckSetHeroCurSkill(const MSG_S_C_AckSetHeroCurSkill& msg);
    void AckChangeHeroState(const MSG_S_C_AckChangeHeroState& msg);
    void AckAddHero(const MSG_S_C_AckAddHero& msg);
    void AckActiveJingMai(const Msg_S_C_Ack_ActiveJingMai& msg);
    void AckTuPoStart(const Msg_S_C_Ack_TuPoSkillStart& msg);
    void AckTuPoOver(const Msg_S_C_Ack_TuPoSkillOver& msg);
    void AckAddGrowPoint(const Msg_S_C_AckAddGrowPoint& msg);
    void AckActiveGenius(const Msg_S_C_AckActiveGenius& msg);
    void AckResetGenius(const Msg_S_C_AckResetGenius& msg);
    void AckHeroPoint(const Msg_S_C_SendPoint& msg);
    void AckCover(const Msg_S_C_AckCover& msg);
    void AckCoverEnd(const Msg_S_C_AckCoverEnd& msg);
    void AckLearnJingMai(const Msg_S_C_AckLearnJingMai& msg);
    void AckHeroTuPoSpeed(const MSG_S_C_AckHeroTuPoSpeed& msg);
    void AckSkillLvUpStar(const Msg_S_C_Ack_SkillLvUpStar& msg);
    void AckHeroLock(const Msg_S_C_Ack_HeroLock& msg);
    void AckActiveFetter(const Msg_S_C_AckActiveFetter& msg);
    void AckResetFetter(const Msg_S_C_AckResetFetter& msg);
    void AckLvUpState(const Msg_S_C_Ack_LvUpState& msg);
    void AckUpdateSkillTrick(const Msg_S_C_AckUpdateSkillTrick& msg);
    void AckAddTrickItem(const Msg_S_C_AddTrickItem& msg);
    void AckDeleteTrickItem(const Msg_S_C_DeleteTrickItem& msg);
    void AckTenConHero(const Msg_S_C_Ack_TenConHero& msg);
    void AckReqLockGenius(const Msg_S_C_Ack_ReqLockGenius& msg);
    void AckAddFateItem(const Msg_S_C_Ack_AddFateItem& msg);
    void AckEquipFate(const Msg_S_C_Ack_EquipFate& msg);
    void AckRemoveFate(const Msg_S_C_Ack_RemoveFate& msg);
    void AckHeroFateLevelUp(const Msg_S_C_Ack_HeroFateLevelUp& msg);
    void AckTenConFate(const Msg_S_C_Ack_TenConFate& msg);
    void AckSkillQualityLvUp(const Msg_S_C_Ack_SkillQualityLvUp& msg);
    void AckEventSpeItemMake(const Msg_S_C_Ack_EventSpeItemMake& msg);

private:
    eOpeHeroType m_eCurOpeType = eOpe_Max;
};

extern template class StaticInstance<HeroNet>;

}  // namespace tolvane
