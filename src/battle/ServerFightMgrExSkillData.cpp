// A simulation fighter's three skill slots: which skill, how often it
// attacks, and the skill data the formulas read, all from the roster and
// the tables, as the server builds them.

#include <cmath>

#include "battle/ServerFightMgrEx.h"

#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "creatures/AttackState.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillTable.h"

namespace tolvane {

namespace {

// The slot's own timer: the recorder's fighter keeps its own intervals.
SFightSkillTime& FreshTime(SVersifyFightCharData& fighter, std::size_t slot) {
    // The slot gets a new object, not new values in the old one. Another fighter may hold the same
    // shared pointer, and writing through it would change that fighter's timer too. The returned
    // reference stays valid as long as the slot keeps this object.
    auto time = std::make_shared<SFightSkillTime>();
    fighter.vSkillTime[slot] = time;
    return *time;
}

// Starts a slot with both cooldown fields equal and the fight time at 0, so nothing of an earlier
// timer carries over.
void SetSlotTime(SVersifyFightCharData& fighter, std::size_t slot, int32_t nCD) {
    SFightSkillTime& time = FreshTime(fighter, slot);
    time.nInitCDTime = time.nCDTime = nCD;
    time.nTempFightTime = 0;
}

}  // namespace

// Fills ids, levels and timers by one of two routes: the player's side reads the selected skills
// of a hero, the other side a monster row. CheckRectifyCharSkillData reads the ids set here, so
// this has to run first.
void ServerFightMgrEx::InitFighterSkills(SVersifyFightCharData& fighter, bool bMy, const IBattleCreature& creature) {
    const CSkillTable* skills = CSkillTable::Instance();
    if (bMy) {
        const auto hero = GameHeroMgr::GetInstance().FindHero(creature.GetHeroMonsterID(), false);
        float fSpeed = 0.0f;
        if (hero) fSpeed = static_cast<float>(hero->GetAttribute(eFightingLV2_Speed));
        for (int32_t slot = 0; slot < SVersifyFightCharData::kSkillCount; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            // Without a hero the slot keeps the id and level the fighter came with, and its timer
            // is still worked out below, with fSpeed at 0.
            if (hero) {
                fighter.lstSkillID[s] = hero->GetSelSkill(slot);
                // The level is narrowed to 8 bits: 300 would be stored as 44.
                fighter.lstSkillLv[s] = static_cast<uint8_t>(hero->GetSelectSkillLevel(slot));
            }
            const int64_t lSkillID = fighter.lstSkillID[s];
            if (lSkillID <= 0) {
                // An empty slot gets a timer of its own as well, so it does not go on sharing one.
                FreshTime(fighter, s);
                continue;
            }
            float fSkillSpeed = 1.0f;
            auto& custom = GameCustomSkillMgr::GetInstance();
            // The custom test decides the route alone: a custom id whose record is not found keeps
            // speed 1.0 and does not fall through to the table. The id is narrowed to 32 bits just
            // for the table lookup.
            if (custom.IsCustomSkill(lSkillID)) {
                if (const CCustomSkill* c = custom.GetCustomSkill(lSkillID)) fSkillSpeed = c->fSpeed;
            } else if (const CSkillPair* row =
                           skills ? skills->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr) {
                fSkillSpeed = row->m_fSpeed;
            }
            SetSlotTime(fighter, s, HeroSkillCDTime(fSpeed, fSkillSpeed));
        }
        return;
    }
    const CMonsterPair* row = creature.GetMonsterInfo();
    // One interval serves all slots of a monster. Ties round to the even neighbour, so a product
    // of 2.5 gives 2 and 3.5 gives 4. Without a row the speed counts as 1.0.
    const int32_t nCD =
        RoundHalfEvenToInt32((row ? row->m_fSpeed : 1.0f) * static_cast<float>(GlobleConfig::m_fRate_Per_1000));
    const std::size_t nRowSkills = row && row->m_lstSkillID ? row->m_lstSkillID->size() : 0;
    for (int32_t slot = 0; slot < SVersifyFightCharData::kSkillCount; ++slot) {
        const auto s = static_cast<std::size_t>(slot);
        // Slots past the end of the row's list get id 0: with two listed skills, slots 0 and 1 are
        // filled and slot 2 is empty.
        fighter.lstSkillID[s] = s < nRowSkills ? row->GetSkillID(slot) : 0;
        fighter.lstSkillLv[s] = 1;
        if (fighter.lstSkillID[s] > 0) SetSlotTime(fighter, s, nCD);
        else FreshTime(fighter, s);
    }
}

// Gives each slot a new CSkillData, including empty ones, so a reader finds an object there. It is
// filled in further just when the slot has a skill and the fighter has its formula data.
void ServerFightMgrEx::CheckRectifyCharSkillData(SVersifyFightCharData& fighter, bool bMy, int64_t lHeroOnlyID) {
    CCharOtherData* other = fighter.formulardata ? fighter.formulardata->CharOtherData() : nullptr;
    for (int32_t t = 0; t < SVersifyFightCharData::kSkillCount; ++t) {
        const auto s = static_cast<std::size_t>(t);
        auto data = std::make_shared<CSkillData>();
        fighter.lstSkillData[s] = data;
        if (fighter.lstSkillID[s] <= 0 || !other) continue;
        // Set before the call below, which compares this id with the attack skill's.
        data->m_nID = other->GetWaiGong(t);
        CheckRectifyCharSkillDataByType(fighter, *data, t, bMy, lHeroOnlyID);
    }
}

// Builds one slot's data in a fixed sequence: the attack skill of the slot, then the m_nDefSkillID
// and m_nDogSkillID skills, applied to the same object. The limits and the weapon bonus come after
// these three.
void ServerFightMgrEx::CheckRectifyCharSkillDataByType(SVersifyFightCharData& fighter, CSkillData& data, int32_t nSlot,
                                                       bool bMy, int64_t lHeroOnlyID) {
    CCharOtherData* other = fighter.formulardata ? fighter.formulardata->CharOtherData() : nullptr;
    if (!other) return;
    // The three lookups start from 0, and the floor after them raises a result under 1: 0.6
    // becomes 1.0, while 1.8 stays.
    data.m_fSkillDamPer = 0.0f;
    const CCharSkillOther* attack = other->GetAttackSkillByIndex(nSlot);
    if (attack && attack->m_nSkillID > 0) {
        // A mismatch is logged and nothing more; the data are still built from the attack record's
        // id. The fighter's three other ids are accepted here without a message.
        if (attack->m_nSkillID != data.m_nID && data.m_nID != other->m_nDefSkillID &&
            data.m_nID != other->m_nDogSkillID && data.m_nID != other->m_nStrikeID)
            DebugCustom::LogError("attack skill error,cur skillid=" + IntToString(data.m_nID) +
                                  ",new skillid=" + IntToString(attack->m_nSkillID));
    }
    if (attack) {
        CheckRectifyCharSkillDataByID(data, attack->m_nSkillID, attack->m_nSkillLv);
        data.m_bHaveSkillWeapon = attack->m_bHaveSkillWeapon;
    }
    CheckRectifyCharSkillDataByID(data, other->m_nDefSkillID, other->m_nDefSkillLv);
    CheckRectifyCharSkillDataByID(data, other->m_nDogSkillID, other->m_nDogSkillLv);
    if (data.m_fSkillDamPer < 1.0f) data.m_fSkillDamPer = 1.0f;
    if (bMy && LogicCommon::Instance().IsSpeedFight()) data.m_fMutDamDec = CommonXML::Instance().m_fMutDamDec;
    // Both fields are reset first, so they hold defined values when the special weapon branch is
    // skipped.
    data.m_bAddDamPer = false;
    data.m_nAddDam = 0;
    // A slot without an attack record counts as not custom and can still enter the branch below.
    const bool bCustom = attack && GameCustomSkillMgr::GetInstance().IsCustomSkill(attack->m_nSkillID);
    CMainRole* const role = GameMain::MainRole();
    if (!bCustom && bMy && role && role->IsOpenSpeWeapon()) {
        // The movement skill is the last one handled above; the server hands
        // over the same id.
        GameHeroMgr::GetInstance().UpdateSpeWeaponAddDam(lHeroOnlyID, other->m_nDogSkillID, data.m_bAddDamPer,
                                                         data.m_nAddDam);
    }
    if (attack) data.m_lv2 = attack->m_lv2;
}

// The same custom-skill and table-row additions the attack state makes.
void ServerFightMgrEx::CheckRectifyCharSkillDataByID(CSkillData& data, int64_t lSkillID, int32_t nLevel) {
    AttackState::CheckSkillDataByID(data, lSkillID, nLevel);
}

}  // namespace tolvane
