/*
 * Builds a step-by-step record of a fight while it is played, and keeps the server's table of
 * fight monsters per map point. ClearData starts a blank record, AddMonster puts in each side's
 * starting values, and SetStartFightTime can then sort the sides by position. AddFightData,
 * AddStatusDamage and AddUseFightItem each append one step and move m_nFightIndex along with the
 * list, so AddItemDamage can find the step it belongs to. On the table side, CanLoadMonster notes
 * the point and whether an answer is awaited; the AckServerFightMonster methods fill the table and
 * enter the fight map once that point's entry is there.
 */
#include "battle/FightVerifyMgr.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommonNet.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "creatures/CMonster.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormularData.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/Time.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"
#include "tables/CStatusTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

namespace {

// The statuses of an outer-skill list that count: id and stack count both
// at least 1, from the first ten entries.
std::vector<SStatusInfo> WaiGongStatuses(IBattleCreature& creature) {
    std::vector<SStatusInfo> out;
    CFormularData* data = creature.GetFormularData();
    CCharaFightStatus* status = data ? data->Status() : nullptr;
    if (!status) return out;
    const auto list = status->GetWaiGongStatusList();
    // The limit applies to the raw list, before the filter: an entry skipped below still uses up
    // one of the places.
    const std::size_t count = std::min<std::size_t>(list.size(), SVersifyFightDetail::kStatusCount);
    for (std::size_t i = 0; i < count; ++i) {
        const auto* s = list[i];
        if (!s || s->StatusID < 1 || s->nCount < 1) continue;
        out.push_back({s->StatusID, static_cast<uint8_t>(s->nCount)});
    }
    return out;
}

// Null when the creature has no formular data or that data holds no such part; callers test the
// result before reading it.
CCharOtherData* OtherData(IBattleCreature& creature) {
    CFormularData* data = creature.GetFormularData();
    return data ? data->CharOtherData() : nullptr;
}

// A skill without a table row counts as 1.0, which AddMonster turns into a cooldown of 1000.
float SkillSpeed(int64_t lSkillID) {
    const CSkillTable* skills = CSkillTable::Instance();
    const CSkillPair* row = skills ? skills->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
    return row ? row->m_fSpeed : 1.0f;
}

}  // namespace

// False in cart, tournament and arena fights, true everywhere else.
bool FightVerifyMgr::NeedFightVersify() const {
    return !CartData::IsCartFight() && !TournData::IsTournFight() && !ArenaLogic::IsArenaFight();
}

// Splits the text at the separator and reads field 0 as the on/off switch and field 4 as the fight
// version. Fields 1, a, b, c, 7 switch it on with version 7; fields 1, a switch it on and keep the
// present version. A text with a single field, or with no number in field 0, changes nothing.
void FightVerifyMgr::InitServerData(std::string_view strText) {
    if (strText.empty()) return;
    std::vector<std::string_view> fields;
    std::size_t start = 0;
    while (true) {
        // A missing separator ends the loop after the rest of the text has been taken as the last
        // field, so a text with no separator gives one field.
        const std::size_t at = strText.find(GlobleConfig::m_cSplitSymbol_VarLink, start);
        fields.push_back(strText.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    if (fields.size() < 2) return;
    int32_t value = 0;
    if (!TryParseInt32(fields[0], value)) return;
    m_bOpenVersify = value != 0;
    if (fields.size() < 5) return;
    if (!TryParseInt32(fields[4], value)) return;
    m_nFightVersion = value;
}

void FightVerifyMgr::ClearData(bool bReq) {
    // The key stays unless a new fight is requested: entering the fight map
    // can come after the start answer set it (when the monster list arrives
    // later), and a record sent with key 0 fails the server's check.
    const int64_t lKey = m_pFightData->lKey;
    // Clear runs between reading the key and putting it back, so the saved value has to be taken
    // first. Index -1 means no step yet: the adding methods increment before they append, which
    // gives the first step index 0. The zero start time makes GetFightRealTime return 0 until
    // SetStartFightTime runs.
    m_pFightData->Clear(true);
    if (!bReq) m_pFightData->lKey = lKey;
    ClearWaitConnectSkill();
    m_nFightIndex = -1;
    m_fStartFightTime = 0.0f;
    if (bReq) ServerFightMgrEx::Instance().ClearData();
}

// Takes both clocks at the same moment, so GetFightRealTime and GetFightTimeEx count from one
// common start. Sorting is optional because it reorders the fighters already recorded.
void FightVerifyMgr::SetStartFightTime(bool bResetSort) {
    const platform::Time& time = platform::Time::GetInstance();
    m_fStartFightTime = time.realtimeSinceStartup;
    m_fStartFightNorTime = time.time;
    if (bResetSort) SortList();
}

void FightVerifyMgr::SortList() {
    // An empty pointer counts as position 0, which keeps the comparison valid and moves such
    // entries to the front.
    const auto byPosition = [](const SVersifyFightData::CharPtr& a, const SVersifyFightData::CharPtr& b) {
        return (a ? a->nPosition : 0) < (b ? b->nPosition : 0);
    };
    // Positions are unique per side, so a stable sort gives the one order.
    std::stable_sort(m_pFightData->lstHero.begin(), m_pFightData->lstHero.end(), byPosition);
    std::stable_sort(m_pFightData->lstMonster.begin(), m_pFightData->lstMonster.end(), byPosition);
}

int32_t FightVerifyMgr::GetFightRealTime() const {
    // Zero stands for a fight that has not started. The clamp below keeps the result from going
    // negative; 2.5 seconds spent gives 2500.
    if (m_fStartFightTime <= 0.0f) return 0;
    const float spent = std::max(platform::Time::GetInstance().realtimeSinceStartup - m_fStartFightTime, 0.0f);
    return SaturatingFloatToInt32(static_cast<double>(spent * 1000.0f));
}

int32_t FightVerifyMgr::GetFightTimeEx() const {
    const float spent = std::max(platform::Time::GetInstance().time - m_fStartFightNorTime, 0.0f);
    return SaturatingFloatToInt32(static_cast<double>(spent * 1000.0f));
}

// Derives the time spent from a 300 second countdown: 290.5 left gives 9.5 seconds, so 9500. More
// than 300 left gives 0, and with no fight object the result is the full 300000.
int32_t FightVerifyMgr::GetFightTime() const {
    const auto& fight = GameLogicManager::GetInstance().m_Fight;
    const float left = fight ? fight->FightTime() : 0.0f;
    return SaturatingFloatToInt32(static_cast<double>(std::max(300.0f - left, 0.0f) * 1000.0f));
}

// Records one fighter's starting values on its side and registers it with ServerFightMgrEx. It
// reads the creature's state at the time of the call, so HP, attributes and cooldown must already
// be set up.
void FightVerifyMgr::AddMonster(const CreaturePtr& pCreature, bool bMy) {
    if (!pCreature) return;
    IBattleCreature& creature = *pCreature;
    auto& side = bMy ? m_pFightData->lstHero : m_pFightData->lstMonster;
    const int32_t position = creature.GetPosition();
    // A position may occur once per side. The first fighter keeps it; a second one is logged and
    // dropped before anything is stored.
    for (const auto& c : side) {
        if (c && c->nPosition == static_cast<uint8_t>(position)) {
            DebugCustom::LogError("AddMonster, same key:" + IntToString(position));
            return;
        }
    }

    auto fighter = std::make_shared<SVersifyFightCharData>();
    fighter->lOnlyID = creature.GetHeroMonsterID();
    fighter->nPosition = static_cast<uint8_t>(position);
    fighter->nHP = creature.GetHp();
    fighter->nMaxHP = creature.GetMaxHp();

    float a = 0.0f;
    std::shared_ptr<CHero> hero;
    const CMonsterPair* row = creature.GetMonsterInfo();
    // For the player's side, speed shortens the skill cooldowns: a is the share cut off, 0.8 times
    // the speed in millionths raised to 0.6. Speed 1000000 gives a ratio of 1 and a cut of 0.8, so
    // a skill of 5.0 is recorded as about 1000 instead of 5000. Speed 0 or a missing hero leaves a
    // at 0, meaning no cut.
    if (bMy) {
        hero = GameHeroMgr::GetInstance().FindHero(creature.GetHeroMonsterID(), false);
        const int32_t speed = hero ? hero->GetAttribute(eFightingLV2_Speed) : 0;
        if (speed >= 1) {
            const float ratio = static_cast<float>(speed) / 1000000.0f;
            a = static_cast<float>(std::pow(static_cast<double>(ratio), static_cast<double>(0.6f)) *
                                   static_cast<double>(0.8f));
        }
    } else if (row && creature.GetSkillCDTime() != row->m_fSpeed) {
        const float old = creature.GetSkillCDTime();
        // Changes the live creature, not just the record, so that both go by the table's interval.
        // It has to happen before the interval is read below.
        creature.SetSkillCDTime(row->m_fSpeed);
        DebugCustom::LogError("AddMonster syn cdtime, src:" + FloatToString(old) +
                              ", new:" + FloatToString(row->m_fSpeed));
    }

    // The fighter's own timer starts with a full interval in all three fields, unlike the skill
    // timers further down, whose nTempFightTime starts at 0.
    const int32_t interval = RoundHalfEvenToInt32(creature.GetSkillCDTime() * GlobleConfig::m_fRate_Per_1000);
    fighter->nCDTime = fighter->nInitCDTime = fighter->nTempFightTime = interval;

    if (CFormularData* data = creature.GetFormularData(); data && data->LV2()) {
        // The enum values 1 to 10 serve directly as indexes into vAttr; entry 0 is not written
        // here.
        for (int32_t i = 1; i <= 10; ++i) {
            const float v = data->LV2()->GetFloatDataEx(static_cast<enumFightingLV2>(i));
            fighter->vAttr[static_cast<std::size_t>(i)] = SaturatingFloatToInt32(static_cast<double>(v));
        }
    }

    if (bMy) {
        // An own-side creature with no matching hero ends here, so it reaches neither the record
        // nor ServerFightMgrEx.
        if (!hero) return;
        fighter->nID = static_cast<int16_t>(hero->ID());
        fighter->nWuXing = static_cast<int16_t>(hero->GetBaseAttribute(eFightingLV1_WuXin, 0));
        for (int32_t slot = 0; slot < SVersifyFightCharData::kSkillCount; ++slot) {
            const auto s = static_cast<std::size_t>(slot);
            const int64_t skill = hero->GetSelSkill(slot);
            fighter->lstSkillID[s] = skill;
            fighter->lstSkillLv[s] = static_cast<uint8_t>(hero->GetSelectSkillLevel(slot));
            // An empty slot still has its id and level stored, but its timer keeps its initial
            // values.
            if (skill < 1) continue;
            float speed = 1.0f;
            const CSkillTable* skills = CSkillTable::Instance();
            // A custom skill's speed takes precedence over the skill table; a skill found in
            // neither keeps 1.0.
            if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill))
                speed = custom->fSpeed;
            else if (const CSkillPair* skillRow = skills ? skills->GetSkillPair(static_cast<int32_t>(skill)) : nullptr)
                speed = skillRow->m_fSpeed;
            if (a > 0.0f) speed = (1.0f - a) * speed;
            SFightSkillTime& time = *fighter->vSkillTime[s];
            time.nInitCDTime = time.nCDTime = SaturatingFloatToInt32(static_cast<double>(speed * 1000.0f));
            time.nTempFightTime = 0;
        }
        fighter->m_lstEquipSpeAttr = GetEquipSpeAttrStatusList(hero.get());
    } else {
        fighter->nID = static_cast<int16_t>(creature.GetMonsterID());
        fighter->nWuXing = 0;
        // Monsters take their skills from their table row, each at level 1 and without the speed
        // cut heroes get. With no row or an empty skill list the slots keep their defaults, and
        // the monster is still recorded.
        if (row && row->m_lstSkillID && !row->m_lstSkillID->empty()) {
            for (int32_t slot = 0; slot < SVersifyFightCharData::kSkillCount; ++slot) {
                const auto s = static_cast<std::size_t>(slot);
                const int64_t skill = row->GetSkillID(slot);
                fighter->lstSkillID[s] = skill;
                fighter->lstSkillLv[s] = 1;
                if (skill < 1) continue;
                SFightSkillTime& time = *fighter->vSkillTime[s];
                time.nInitCDTime = time.nCDTime =
                    SaturatingFloatToInt32(static_cast<double>(SkillSpeed(skill) * 1000.0f));
                time.nTempFightTime = 0;
            }
        }
    }
    side.push_back(fighter);
    // ServerFightMgrEx receives the pointer to the same record that was just put in the list,
    // together with the live creature.
    ServerFightMgrEx::Instance().AddMonster(fighter, bMy, pCreature);
}

// Walks two special properties on each equipped item and collects the ids of those that bind a
// status. Take id 11 with value 5, then id 12 with value 8, of one special type: 11 is listed and
// held, then 12 is listed, 11 is removed and 12 becomes the held one.
std::vector<int32_t> FightVerifyMgr::GetEquipSpeAttrStatusList(const CHero* pHero) const {
    std::vector<int32_t> list;
    if (!pHero) return list;
    const CSpecialProTable* specials = CSpecialProTable::Instance();
    const CStatusTable* statuses = CStatusTable::Instance();
    if (!specials) return list;
    // Per special type of the bound status, the strongest property seen so
    // far; a weaker one held earlier leaves the list.
    std::map<int32_t, int32_t> heldByType;
    for (int32_t part = 0; part < CHero::kEquipParts; ++part) {
        const CCharItem* item = pHero->GetEquip(part);
        if (!item || item->IsNull()) continue;
        for (int32_t k = 0; k < 2; ++k) {
            const CItemProperty* pro = item->GetSpePro(k);
            if (!pro) continue;
            const int32_t id = pro->GetProType();
            if (id <= 0) continue;
            const CSpecialProPair* row = specials->GetSpecialProPair(id);
            if (!row || row->m_nBindBuffID <= 0) continue;
            list.push_back(id);
            const CStatusPair* status = statuses ? statuses->GetStatusPair(row->m_nBindBuffID) : nullptr;
            // Without a status row there is no type to compare by, so the id stays listed and
            // takes no part in the comparison.
            if (!status) continue;
            const int32_t type = CStatusTable::GetSpecialType(status->m_strSpecialType);
            const auto held = heldByType.find(type);
            if (held == heldByType.end()) {
                heldByType.emplace(type, id);
                continue;
            }
            const CSpecialProPair* heldRow = specials->GetSpecialProPair(held->second);
            if (heldRow && heldRow->m_nValue < row->m_nValue) {
                // Removes one occurrence, since the same id can be listed more than once when
                // several items carry it.
                if (const auto first = std::find(list.begin(), list.end(), held->second); first != list.end())
                    list.erase(first);
                held->second = id;
            }
        }
    }
    return list;
}

// Fills a step from the attacker's state and its latest cast results, one result per target found.
// AddFightData calls it first and then may replace nFightTime, which starts out here as the
// attacker's interval in thousandths.
void FightVerifyMgr::CheckFightData(SVersifyFightDetail& step, IBattleCreature& attacker, bool bMuchAtt) {
    step.nFightTime = SaturatingFloatToInt32(static_cast<double>(attacker.GetSkillCDTime() * 1000.0f));
    step.nAttackPos = static_cast<uint8_t>(attacker.GetPosition());
    step.bMyHero = attacker.IsRed();
    step.bIsMutAtt = bMuchAtt;
    CCharOtherData* other = OtherData(attacker);
    step.nAttSkillIndex = other ? static_cast<uint8_t>(other->m_eAttackSkillType) : 0;
    step.m_lstAttackStatus = WaiGongStatuses(attacker);

    const std::vector<CAttTargetResult>* cast = attacker.GetCastResults();
    // An attacker without cast results still yields a step, just with no targets.
    if (!cast) return;
    for (const CAttTargetResult& r : *cast) {
        const auto target = GameMonsterMgr::GetInstance().GetFighter(r.stTargetWho);
        // A target that is no longer among the fighters is left out altogether, including its
        // share of the sums below.
        if (!target) continue;
        auto result = std::make_shared<SVersifyFightResult>();
        // One healed target is enough to mark the whole step.
        if (GetResultData(*result, target.get(), &r)) step.bJiaXue = true;
        // Adds up positive amounts alone: source values of 30, 0 and -5 give 30.
        if (r.stSrcNum > 0) step.nSrcValue += r.stSrcNum;
        if (r.stSrcHPRestore > 0) step.nSrcHPRestore += r.stSrcHPRestore;
        // A strike flag on the attacker marks every result of the step; a flag on a single result
        // marks that result and the step.
        if ((other && other->m_bStrike) || result->bStrike) {
            result->bStrike = true;
            step.bNeedStrike = true;
        }
        step.lstResult.push_back(std::move(result));
    }
}

// Copies one target's outcome into the result and returns true when it counts as a heal. The
// caller passes that on to the step's bJiaXue.
bool FightVerifyMgr::GetResultData(SVersifyFightResult& result, IBattleCreature* pTarget, const CAttTargetResult* r) {
    if (!pTarget || !r) return false;
    result.nTargetPos = static_cast<uint8_t>(pTarget->GetPosition());
    result.nTargetValue = r->stTagNum;
    result.nTagHP = r->nTagHp;
    result.nFuDongMod = static_cast<uint8_t>(r->m_nFuDongMod);
    result.bStrike = r->bIsStrike;
    result.nGeDangRandMod = static_cast<uint8_t>(r->m_nGeDangRandMod);
    result.nCritRandMod = static_cast<uint8_t>(r->m_nCritRandMod);
    result.nTargetSkillIndex = static_cast<uint8_t>(r->m_nTargetSkillIndex);
    // In bWard, 1 is a plain ward and 2 a trick ward. It is set from the flags here so that it is
    // kept even when the chain below ends at a critical hit or a miss.
    if (r->bWard) result.bWard = 1;
    else if (r->bTrickWard) result.bWard = 2;
    result.m_lstTargetStatus = WaiGongStatuses(*pTarget);

    // The order decides which outcome is reported: critical, miss, ward, then heal. A target value
    // of -50 with none of the first three returns true; the same value on a critical hit returns
    // false.
    if (r->ucStatus & eFIGHT_CRITICALHIT) {
        result.bCriticalHit = true;
    } else if (r->ucStatus & eFIGHT_MISS) {
        result.bMiss = r->bTrickMiss ? 2 : 1;
    } else if ((r->ucStatus & eFIGHT_WARD) || r->bTrickWard) {
        result.bWard = r->bTrickWard ? 2 : 1;
    } else if (r->stTagNum < 0 || r->stSrcNum < 0) {
        return true;
    }
    return false;
}

void FightVerifyMgr::AddFightData(IBattleCreature* pAttacker, bool bMuchAtt, bool IsDoubleHit,
                                  int32_t nDoubleHitIndex) {
    if (!pAttacker) return;
    // Index and list must grow together: each method that increments the index also appends
    // exactly one step.
    ++m_nFightIndex;
    auto step = std::make_shared<SVersifyFightDetail>();
    CCharOtherData* other = OtherData(*pAttacker);
    const auto waiting = m_pWaitConnectAttack.lock();
    // A step continues a prepared skill when the same creature attacks with the very skill
    // SetConnectSkill named, and it is neither a double hit nor a later part of one. If the
    // waiting creature is gone, lock gives null and the step counts as an ordinary one.
    const bool connected = waiting && nDoubleHitIndex == 0 && waiting.get() == pAttacker && !IsDoubleHit && other &&
                           other->GetCurAttackSkillID() == m_lWaitConnectSkillID;

    CheckFightData(*step, *pAttacker, bMuchAtt);
    step->bNeedDoubleHit = IsDoubleHit;
    step->nCurDanIndex = static_cast<uint8_t>(nDoubleHitIndex);
    // Small values of nFightTime mark the kind of step in place of an interval: 4 for a unique
    // skill, 3 for a connected one, 2 for a double hit or strike. The first match wins, so a
    // unique skill that also strikes is 4. This has to follow CheckFightData, which writes the
    // interval and sets bNeedStrike.
    if (other && other->m_bUniqueSkill) {
        step->nFightTime = 4;
        step->nTriggerMod = static_cast<uint8_t>(m_nWaitConnectSkillMod);
    } else if (connected) {
        step->nFightTime = 3;
        step->nTriggerMod = static_cast<uint8_t>(m_nWaitConnectSkillMod);
    } else if (step->bNeedDoubleHit || step->bNeedStrike) {
        step->nFightTime = 2;
    }
    m_pFightData->lstFightDetail.push_back(std::move(step));
    // The prepared skill applies to the next attack step and no further, whether or not it
    // matched. Status ticks and item steps do not clear it, so it outlasts those in between.
    ClearWaitConnectSkill();
}

// Records a status tick as a step of its own, with one result, no attacker position and nFightTime
// 1.
void FightVerifyMgr::AddStatusDamage(IBattleCreature* pTarget, const CAttTargetResult* r) {
    if (!pTarget || !r) return;
    ++m_nFightIndex;
    auto step = std::make_shared<SVersifyFightDetail>();
    step->nFightTime = 1;
    step->bMyHero = !pTarget->IsRed();  // the tick counts for the other side
    step->nAttackPos = 0;
    auto result = std::make_shared<SVersifyFightResult>();
    if (GetResultData(*result, pTarget, r)) step->bJiaXue = true;
    step->lstResult.push_back(std::move(result));
    m_pFightData->lstFightDetail.push_back(std::move(step));
}

// Opens an item step without results; AddItemDamage then adds one per affected target, so it has
// to be called before the next step is added.
void FightVerifyMgr::AddUseFightItem(int32_t nItemID) {
    ++m_nFightIndex;
    auto step = std::make_shared<SVersifyFightDetail>();
    step->nFightTime = 1;
    step->bMyHero = true;
    step->nUseItemID = nItemID;
    m_pFightData->lstFightDetail.push_back(std::move(step));
}

void FightVerifyMgr::AddItemDamage(IBattleCreature* pTarget, int32_t nDamage, int32_t nNewHP) {
    // Works on the step at the current index and does nothing when there is none, such as before
    // the first step or after ClearData.
    if (!pTarget || m_nFightIndex < 0) return;
    auto& steps = m_pFightData->lstFightDetail;
    if (static_cast<std::size_t>(m_nFightIndex) >= steps.size() || !steps[static_cast<std::size_t>(m_nFightIndex)])
        return;
    SVersifyFightDetail& step = *steps[static_cast<std::size_t>(m_nFightIndex)];
    auto result = std::make_shared<SVersifyFightResult>();
    result->nTargetPos = static_cast<uint8_t>(pTarget->GetPosition());
    result->nTargetValue = nDamage;
    result->nTagHP = nNewHP;
    step.lstResult.push_back(std::move(result));
    // Negative damage is a heal, as in GetResultData.
    if (nDamage < 0) step.bJiaXue = true;
}

// Prepares the link that the next AddFightData checks. A second call replaces the first.
void FightVerifyMgr::SetConnectSkill(const CreaturePtr& pAttacker, int64_t lSkillID, int32_t nMod) {
    m_pWaitConnectAttack = pAttacker;
    m_lWaitConnectSkillID = lSkillID;
    m_nWaitConnectSkillMod = nMod;
}

void FightVerifyMgr::ClearWaitConnectSkill() {
    m_pWaitConnectAttack.reset();
    m_lWaitConnectSkillID = 0;
    m_nWaitConnectSkillMod = 0;
}

// ---- server monsters ----

const SFightMonsterID* FightVerifyMgr::GetServerFMonster(int32_t nPointID) const {
    // The result points into the table, which AckServerFightMonster clears and refills, so don't
    // hold it across a server answer.
    return m_dicFMonsterID.Find(nPointID);
}

// True when the table already has this point with this NPC. Otherwise it leaves m_bNeedLoadTeam
// set, so the server's answer enters the fight map later. The point is remembered either way,
// because AckServerVersify needs it after the fight.
bool FightVerifyMgr::CanLoadMonster(int32_t nPointID, int32_t nNpcID) {
    m_bNeedLoadTeam = false;
    m_nFightPointID = nPointID;
    const SFightMonsterID* entry = m_dicFMonsterID.Find(nPointID);
    if (entry && entry->nNpcID == nNpcID) return true;
    m_bNeedLoadTeam = true;
    return false;
}

void FightVerifyMgr::EnterFightMapForPoint() {
    // Dropped before entering, so that a further server answer does not enter the map a second
    // time.
    m_bNeedLoadTeam = false;
    GameMain::GetInstance().EnterFightMap(2, 0);
}

// Replaces the whole table; a null answer leaves it empty and enters nothing. Unlike the
// single-entry answer, it does not check how far away the player stands.
void FightVerifyMgr::AckServerFightMonster(const DictionaryView<int32_t, SFightMonsterID>* pTable) {
    m_dicFMonsterID.Clear();
    if (!pTable) return;
    m_dicFMonsterID = *pTable;
    if (m_bNeedLoadTeam && m_dicFMonsterID.ContainsKey(m_nFightPointID)) EnterFightMapForPoint();
}

void FightVerifyMgr::AckServerFightMonster_Single(const SFightMonsterID& entry) {
    if (SFightMonsterID* present = m_dicFMonsterID.Find(entry.nElementID)) present->SetServerData(entry);
    else m_dicFMonsterID.Add(entry.nElementID, entry);
    // The table is updated for whichever point arrives, but only the awaited one can start the
    // fight.
    if (!m_bNeedLoadTeam || entry.nElementID != m_nFightPointID) return;
    // Fight types 0 and 2 wait until the player is near the point's creature; other types enter at
    // once, as does a case where the creature or the main role is not found.
    if (entry.nFightType == 0 || entry.nFightType == 2) {
        // The point's creature stands in the world, not among the fighters.
        const auto creature = GameMonsterMgr::GetInstance().Get(static_cast<uint64_t>(entry.nElementID));
        CMainRole* const role = GameMain::MainRole();
        if (creature && role) {
            int32_t radius = CommonXML::Instance().m_nMonsterDistance;
            // A configured distance below 1 falls back to 10.
            if (radius < 1) radius = 10;
            const platform::Vector3 at = creature->GetPos();
            // Still walking up to the point's creature: the fight waits.
            if (!role->IsInValidRadius(at.x, at.z, static_cast<float>(radius))) return;
        }
    }
    EnterFightMapForPoint();
}

// Acts on the point last given to CanLoadMonster. A passed check deletes that point's entry; a
// failed one raises the game error when bKill is set and otherwise does nothing.
void FightVerifyMgr::AckServerVersify(bool bSucc, bool bShowTip, bool bKill) {
    (void)bShowTip;
    if (bSucc) DeleteServerFMonster(m_nFightPointID);
    else if (bKill) LogicCommonNet::GameError(false);
}

// Explicit instantiation: the singleton's template members for this class are generated in this
// translation unit.
template class StaticInstance<FightVerifyMgr>;

}  // namespace tolvane
