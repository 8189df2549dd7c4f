/*
 * Adds timed statuses to a creature, expires them and lets them deal or heal life over time. The
 * AddStatus forms share one path: Begin checks the request, the form works out attribute deltas
 * and a tick amount, the fight status store accepts or refuses, and FinishAdd applies the
 * consequences. Later _UpdateBuff advances the timers and, at a slower pace, removes expired
 * statuses before running damage ticks. Tick amounts are positive for harm and negative for
 * healing throughout. For a monster in a running fight, status changes also reach its entry in the
 * time manager, which holds its interrupt and cool-down state.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "battle/FightVerifyMgr.h"
#include "battle/IBattleCreature.h"
#include "battle/MainBattleLogic.h"
#include "character/CCustomSkillInfo.h"
#include "character/TableCommon.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "creatures/CBiology.h"
#include "creatures/CMonster.h"
#include "creatures/GameHUDMgr.h"
#include "fight/AttackResult.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormula.h"
#include "fight/CFormularData.h"
#include "fight/CTimeManger.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "platform/Time.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CSkillTable.h"
#include "tables/CStatusTable.h"
#include "world/GameEffectMgr.h"
#include "world/GameLogicManager.h"
#include "world/SkillCastInfo.h"

namespace tolvane {
namespace {

// Working lists for one expiry check, shared by the creatures instead of being allocated per call.
// Their contents mean something only within the check that filled them, so nothing may keep them
// for later.
struct KillScratch {
    std::vector<int32_t> statuses;
    LV2Deltas lv2;
};

// A function-local static is built on first use, so the scratch exists even if another static
// initializer asks for it early.
KillScratch& Scratch() {
    static KillScratch scratch;
    return scratch;
}

// Assigning a fresh value empties both lists but keeps the same object, so references handed out
// earlier still point at valid storage.
void ResetScratch() { Scratch() = KillScratch{}; }

// Registration happens during static initialization; the constant exists to give that call a place
// to run.
const bool kScratchReset = platform::RegisterProcessReset(&ResetScratch);

float Now() { return platform::Time::GetInstance().time; }

// The last level-2 kind a share-of-own-values status scales.
constexpr int32_t kAllAttr2Last = 15;

int32_t SpecialKind(const CStatusPair& row) { return CStatusTable::GetSpecialType(row.m_strSpecialType); }

// A monster's entry in the running fight's time manager, matched by id.
CTimeManger::CMember* TimeMember(const CBiology& creature) {
    // Creatures other than monsters have no entry here, so callers can use a null result as the
    // test for "not a monster in the running fight".
    if (!dynamic_cast<const CMonster*>(&creature)) return nullptr;
    const auto& fight = GameLogicManager::GetInstance().m_Fight;
    CTimeManger* manager = fight ? fight->TimeManger() : nullptr;
    if (!manager) return nullptr;
    const auto member = manager->GetMember(creature.GetUId(), true);
    // The id is compared again, so an entry belonging to another creature counts as none. The raw
    // pointer is borrowed from the manager and should be fetched anew for each use, not stored.
    return member && member->m_nOnlyID == creature.GetUId() ? member.get() : nullptr;
}

// The ids of the stored statuses of one special kind.
std::vector<int32_t> StatusesOfKind(const CCharaFightStatus& store, int32_t nKind) {
    // Collects the ids into a separate list so that the caller can clear statuses afterwards
    // without changing the map while it is being walked. Without a table the list stays empty, and
    // statuses without a row are passed over.
    std::vector<int32_t> ids;
    const CStatusTable* table = CStatusTable::Instance();
    if (!table) return ids;
    for (const auto& [id, status] : store.GetFightStatus()) {
        const CStatusPair* row = table->GetStatusPair(status.StatusID);
        if (row && SpecialKind(*row) == nKind) ids.push_back(id);
    }
    return ids;
}

// Takes one attribute delta of a status back out of the status layer.
void TakeBack(CFightingLV2& lv2, const CStatusPair& row, enumFightingLV2 eType) {
    if (const auto* delta = row.m_dicLV2.Find(eType)) {
        // The delta is negated on its way in: a status that gave -120 is answered with 120. A row
        // without this attribute leaves the layer untouched.
        lv2.UpdateSingleData(eType, DataWeight::SingleUnion::FromInt(-delta->_iVal()), DataWeight::DataFlag_status,
                             false);
    }
}

}  // namespace

std::vector<int32_t>& CBiology::g_lstKillStatus() {
    (void)kScratchReset;
    return Scratch().statuses;
}

LV2Deltas& CBiology::g_lstKillLV2() { return Scratch().lv2; }

// ---- Life from the fight data ----------------------------------------------------------------

int32_t CBiology::GetHp() {
    // A creature without fight data or character attributes reports 0 life here, and GetMaxHp does
    // the same for the maximum.
    const auto& data = GetFormularData();
    return data && data->CharAttr() ? static_cast<int32_t>(data->GetCharAttr(eCharAttr_HP)) : 0;
}

int32_t CBiology::GetMaxHp() {
    const auto& data = GetFormularData();
    return data && data->CharAttr() ? static_cast<int32_t>(data->GetCharAttr(eCharAttr_HPMax)) : 0;
}

// ---- Adding statuses ----------------------------------------------------------------------

namespace {

// The checks every form starts with; the row and the master when they pass.
struct AddContext {
    // The fields are filled one after another by Begin and may be partly set when it fails, so
    // they can be relied on only after it returned true.
    const CStatusPair* row = nullptr;
    std::shared_ptr<CBiology> master;
    // Borrowed from the creature's fight data, not owned.
    CCharaFightStatus* store = nullptr;
};

// Runs before a form changes anything, so a refusal here leaves the creature as it was. The target
// must be alive and have fight data, the status must have a table row, and the master must still
// be found in the game. Passing false for bTargetCheck skips the consent test.
bool Begin(CBiology& self, int32_t nStatusID, uint64_t uMasterID, bool bTargetCheck, AddContext& ctx) {
    if (self.IsDied()) return false;
    const auto& data = self.GetFormularData();
    if (!data) return false;
    const CStatusTable* table = CStatusTable::Instance();
    ctx.row = table ? table->GetStatusPair(nStatusID) : nullptr;
    if (!ctx.row) return false;
    ctx.master = GameMain::FindBiology(uMasterID);
    if (!ctx.master) return false;
    // A buff needs the master's consent unless it gives it to itself; a
    // harmful status always lands.
    if (ctx.row->m_bIfStatusAdvantageous && ctx.master.get() != &self && bTargetCheck &&
        !ctx.master->IsInValidAttackTarget(self.shared_from_this()))
        return false;
    ctx.store = data->Status();
    return ctx.store != nullptr;
}

// What every form does once the store took the status: the special kind,
// the icons, the attribute layer (and the cool-down it may change), and the
// status's effect for its duration.
void FinishAdd(CBiology& self, const AddContext& ctx, int32_t nStatusID) {
    // The special kind goes first because it may write to the attribute layer itself, and the
    // ApplyStatusAttr call below has to take that into account.
    self.ApplySpecialStatusFlag(*ctx.store, *ctx.row);
    self.UpdateStatusIcon(ctx.store->GetStatusList(), nStatusID);
    const auto& data = self.GetFormularData();
    if (CFightingLV2* lv2 = data ? data->LV2() : nullptr) {
        // For the all-attributes kind the flag is false, since ApplySpecialStatusFlag has just
        // written a monster's growth straight into the status layer. The other kinds pass true.
        const bool bReset = SpecialKind(*ctx.row) != eSpecialType_AllAttr2;
        // The cool-down is looked at only when the store reports that it applied attributes.
        // Passing false means that a status without a speed change leaves the current cool-down
        // alone.
        if (ctx.store->ApplyStatusAttr(lv2, bReset)) self.CheckFightCDTimeChange(false);
    }
    if (ctx.row->m_nResID > 0 && GameEffectMgr::HasInstance()) {
        // The row's keep time is divided down to the unit the effect expects; with a rate of 1000,
        // a keep time of 5000 gives 5.0.
        const float fDuration = static_cast<float>(ctx.row->m_nKeepTimeOfStatus) / GlobleConfig::m_fRate_Per_1000;
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<uint32_t>(ctx.row->m_nResID), self.shared_from_this(),
                                                      fDuration, 1.0f, 1.0f);
    }
}

}  // namespace

namespace {

// Attributes 1 to 15 of the creature's level-2 set, each scaled by the
// status's percentage and cut toward zero.
LV2Deltas ScaledOwnAttributes(CFightingLV2& lv2, int32_t nPercent) {
    // The results are gathered apart from the level-2 set, which is only read here. With a rate of
    // 100, an attribute of 250 at 30 percent yields 75, and one of 33 at 10 percent yields 3, the
    // fraction being dropped.
    LV2Deltas out;
    for (int32_t i = eFightingLV2_HPMax; i <= kAllAttr2Last; ++i) {
        const auto eType = static_cast<enumFightingLV2>(i);
        const float fValue = lv2.GetFloatData(eType) * static_cast<float>(nPercent) / GlobleConfig::m_fRate_Per_100;
        // The saturating conversion keeps a very large product within the 32-bit range, where a
        // plain cast would be undefined.
        out.Set(eType, DataWeight::SingleUnion::FromInt(SaturatingFloatToInt32(fValue)));
    }
    return out;
}

// What a skill's status deals each tick: the battle's selected hero unit's
// value of the skill, raised by its skill bonus; a life skill heals, with
// the special weapon's addition when that feature is on.
int32_t SkillContinuesDamage(int64_t lSkillID, const CCustomSkill* custom, const CSkillPair* row) {
    GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    const auto hero = heroes.FindHero(MainBattleLogic::SelectedHeroID(), false);
    // Stays 0 when the selected hero is not found. The status is then stored with no tick amount,
    // and CheckCharaBodyStatusDamage skips it.
    int32_t nBase = 0;
    if (hero) {
        const auto tricks = hero->GetAddTrickProInfo(lSkillID, false);
        const int32_t v =
            heroes.GetHeroSkillValue(lSkillID, hero->GetSkillLevel(lSkillID), tricks ? &*tricks : nullptr, 0);
        // The bonus is a fraction added to one: a skill value of 400 with a bonus of 0.25 becomes
        // 500.
        nBase = SaturatingFloatToInt32((hero->GetSkillJiaCheng() + 1.0f) * static_cast<float>(v));
    }
    // A custom skill's own buffer type wins over the table row; with neither, the type is 0.
    const int32_t nBufferType =
        custom ? custom->nBufferType : (row ? CSkillTable::GetBufferType(NullableText(row->m_strBufferType)) : 0);
    // Only the life type turns the sign around. Other types return the base as positive harm,
    // while a life skill returns it negated, which the tick treats as healing.
    if (nBufferType != eBufferType_ShengMing) return nBase;
    // Custom skills stop here, as does the case without a hero, so the special weapon never adds
    // to them.
    if (custom || !hero) return -nBase;
    CMainRole* const role = GameMain::MainRole();
    if (!role || !role->IsOpenSpeWeapon()) return -nBase;
    bool bPercent = false;
    int32_t nAmount = 0;
    heroes.UpdateSpeWeaponAddDam(hero->OnlyID(), lSkillID, bPercent, nAmount);
    // The weapon's amount is read in one of two ways. With a base of 500 and an amount of 50, the
    // percentage form gives -750 at a rate of 100, and the flat form gives -550.
    if (bPercent) {
        const float fScale = static_cast<float>(nAmount) / GlobleConfig::m_fRate_Per_100 + 1.0f;
        return -SaturatingFloatToInt32(fScale * static_cast<float>(nBase));
    }
    return -(nAmount + nBase);
}

}  // namespace

// The form for statuses that come from a skill. The skill supplies both the tick amount and the
// attribute deltas, while the status row supplies duration, stack limit and special kind.
void CBiology::AddStatus(int32_t nSkillID, int32_t nStatusID, int32_t nStatusLevel, uint64_t uMasterID) {
    AddContext ctx;
    if (!Begin(*this, nStatusID, uMasterID, true, ctx)) return;
    const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(nSkillID);
    const CSkillTable* skills = CSkillTable::Instance();
    // The table is asked only when no custom skill has this id, so at most one of the two sources
    // is set from here on.
    const CSkillPair* row = custom || !skills ? nullptr : skills->GetSkillPair(nSkillID);
    const bool bNormal = GameLogicManager::GetInstance().IsNormalAttack(nSkillID);

    int32_t nContinuesDamage = 0;
    bool bIsWaiGong = false;
    // A normal attack leaves the tick amount at 0 and the bIsWaiGong flag false, so its status
    // works through attributes and flags alone.
    if (!bNormal) {
        nContinuesDamage = SkillContinuesDamage(nSkillID, custom, row);
        if (custom) bIsWaiGong = custom->nSkillType == static_cast<int32_t>(eSkill_Type::eType_WaiGong);
        else if (row) bIsWaiGong = row->m_eSkillType == eSkill_Type::eType_WaiGong;
    }

    LV2Deltas deltas;
    // This kind takes its deltas from the creature's present values rather than from the skill
    // table. The fight data can be used without a null test because Begin has already checked it.
    if (SpecialKind(*ctx.row) == eSpecialType_AllAttr2) {
        const auto& data = GetFormularData();
        if (CFightingLV2* lv2 = data->LV2()) deltas = ScaledOwnAttributes(*lv2, ctx.row->m_nSpecialValue);
    } else {
        std::string strBufferType;
        // The attribute name a custom skill's numeric buffer type stands for.
        if (custom) {
            strBufferType = CSkillTable::GetSkillBufferTypeString(custom->nBufferType);
        } else if (row) {
            strBufferType = row->m_strBufferType;
        }
        deltas = TableCommon::Instance().GetLV2(nSkillID, strBufferType);
    }

    const float fDuration = static_cast<float>(ctx.row->m_nKeepTimeOfStatus) / GlobleConfig::m_fRate_Per_1000;
    // The row's stack limit: a limit of 0 would refuse every status.
    if (!ctx.store->ApplyStatus(static_cast<int16_t>(nStatusID), static_cast<int16_t>(nStatusLevel), uMasterID, false,
                                static_cast<uint32_t>(uMasterID), &deltas, nContinuesDamage, fDuration, bIsWaiGong,
                                ctx.row->m_nMaxCount, 1, 0, 0, 0, true, 0))
        return;
    FinishAdd(*this, ctx, nStatusID);
}

// The form for statuses caused by a hit. It differs from the skill form in that the row's own
// deltas are stored and the tick amount is a share of what the hit did. Both the master and the
// attacker must still be found, or nothing is added.
void CBiology::AddStatus(int32_t nStatusID, uint64_t uMasterID, uint64_t uAttackID, bool bWaiGong, int32_t nAddCount,
                         int32_t nMaxClear, bool bIsTarget, bool bCanRepeatAdd) {
    AddContext ctx;
    if (!Begin(*this, nStatusID, uMasterID, bIsTarget, ctx)) return;
    const auto attacker = GameMain::FindBiology(uAttackID);
    if (!attacker) return;
    int32_t nContinuesDamage = 0;
    if (const auto* hpPer = ctx.row->m_dicLV2.Find(eFightingLV2_HPPer)) {
        // Remains 0 when the attacker has no cast record or the record has no entry for this pair
        // of ids, and the tick amount is then 0 as well.
        int32_t d = 0;
        if (attacker->m_SkillCastInfo) {
            if (const auto hit = attacker->m_SkillCastInfo->GetElement(uAttackID, uMasterID)) d = hit->stTagNum;
        }
        // The life share is in thousandths and is negative for harm, so the sign is flipped to
        // match the tick convention. A share of -250 on a hit of 400 gives 100 harm per tick; a
        // share of 250 would give -100, a heal.
        nContinuesDamage = -static_cast<int32_t>(static_cast<float>(hpPer->_iVal()) / 1000.0f * static_cast<float>(d));
    }
    const float fDuration = static_cast<float>(ctx.row->m_nKeepTimeOfStatus) / GlobleConfig::m_fRate_Per_1000;
    if (!ctx.store->ApplyStatus(static_cast<int16_t>(nStatusID), 1, uMasterID, false, static_cast<uint32_t>(uAttackID),
                                &ctx.row->m_dicLV2, nContinuesDamage, fDuration, bWaiGong, ctx.row->m_nMaxCount,
                                nAddCount, ctx.row->m_nSpecialValue, SpecialKind(*ctx.row), nMaxClear, bCanRepeatAdd,
                                ctx.row->m_nSpecialIndex))
        return;
    FinishAdd(*this, ctx, nStatusID);
}

// The form without a skill or an attacker. When the row has a life share, the master's life
// changes at once, before the store is asked, so that change stands even if the store then refuses
// the status.
void CBiology::AddStatus(int32_t nStatusID, uint64_t uMasterID) {
    AddContext ctx;
    if (!Begin(*this, nStatusID, uMasterID, true, ctx)) return;
    int32_t nDamage = 0;
    if (const auto* hpPer = ctx.row->m_dicLV2.Find(eFightingLV2_HPPer)) {
        CBiology& master = *ctx.master;
        // Here the share is taken of the master's maximum life. With 1000 maximum and a share of
        // 250 the result is -250, a heal; a share of -250 gives 250 harm.
        nDamage =
            -static_cast<int32_t>(static_cast<float>(hpPer->_iVal()) / 1000.0f * static_cast<float>(master.GetMaxHp()));
        // Zero counts as healing for the choice of number style and colour. The sign is stripped
        // for display, so the style alone tells the two apart.
        const bool bHeal = nDamage < 1;
        GameHUDMgr::ShowFightNumber(master, nullptr, bHeal ? FNT_Restore : FNT_NormalAttack, std::abs(nDamage),
                                    bHeal ? CC_PIAOZI_ADDHP : CC_PIAOZI_MONSTER, 0);
        // Subtracting a negative amount adds life: 300 minus -250 gives 550. Harm stops at 0.
        master.SetHp(std::max(0, master.GetHp() - nDamage));
        // The verified fight's record explains the item's HP change.
        FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
        if (auto* fighter = dynamic_cast<IBattleCreature*>(this); fighter && IsMonster() && verify.NeedFightVersify())
            verify.AddItemDamage(fighter, nDamage, master.GetHp());
    }
    const float fDuration = static_cast<float>(ctx.row->m_nKeepTimeOfStatus) / GlobleConfig::m_fRate_Per_1000;
    // The amount used above is also stored as the tick amount, so a row with a positive interval
    // goes on applying it to the creature that holds the status.
    if (!ctx.store->ApplyStatus(static_cast<int16_t>(nStatusID), 1, uMasterID, false, static_cast<uint32_t>(uMasterID),
                                &ctx.row->m_dicLV2, nDamage, fDuration, false, ctx.row->m_nMaxCount, 1, 0, 0, 0, true,
                                0))
        return;
    FinishAdd(*this, ctx, nStatusID);
}

// Turns a status's special kind into flags on the store and, for a fighting monster, into changes
// of its time manager entry. FinishAdd calls it once the store holds the status, which the
// cleansing kinds and the interrupt test depend on.
void CBiology::ApplySpecialStatusFlag(CCharaFightStatus& fightstatus, const CStatusPair& statuspair) {
    if (statuspair.m_nResID > 0 && GameEffectMgr::HasInstance())
        GameEffectMgr::GetInstance().CreateBindEffect(static_cast<uint32_t>(statuspair.m_nResID), shared_from_this(),
                                                      0.0f, 1.0f, 1.0f);
    // The store is asked after the flag is set, and only a monster with a time manager entry is
    // marked. CheckCharaBodyStatusClear lifts the mark again.
    const auto interrupt = [&] {
        if (!fightstatus.IsInterrupt()) return;
        if (CTimeManger::CMember* member = TimeMember(*this)) member->m_bInterrupt = true;
    };
    switch (SpecialKind(statuspair)) {
        case eSpecialType_BingDong:
            fightstatus.ApplySpecialStatusFlag(eSSF_Freeze);
            interrupt();
            break;
        case eSpecialType_YunXuan:
            fightstatus.ApplySpecialStatusFlag(eSSF_Stun);
            interrupt();
            break;
        // These three kinds share one flag, so the flag alone does not tell which of them is
        // active; StatusesOfKind looks at the rows for that.
        case eSpecialType_ZhongDu:
        case eSpecialType_HuoQiang:
        case eSpecialType_LiuXue: fightstatus.ApplySpecialStatusFlag(eSSF_ElementDamage); break;
        case eSpecialType_ZhongShang: fightstatus.ApplySpecialStatusFlag(eSSF_ZhongShang); break;
        case eSpecialType_ShiMing: fightstatus.ApplySpecialStatusFlag(eSSF_ShiMing); break;
        case eSpecialType_XuRuo: fightstatus.ApplySpecialStatusFlag(eSSF_AttackDec); break;
        case eSpecialType_ChiHuan: fightstatus.ApplySpecialStatusFlag(eSSF_AddCDTime); break;
        case eSpecialType_JieChuFuMianZhuangTai: {
            // The harmful ids are gathered first and cleared in one call, because removing them
            // inside the loop would disturb the map being walked. A status without a row cannot be
            // classed as harmful and stays.
            std::vector<int32_t> harmful;
            const CStatusTable* table = CStatusTable::Instance();
            for (const auto& [id, status] : fightstatus.GetFightStatus()) {
                const CStatusPair* row = table ? table->GetStatusPair(status.StatusID) : nullptr;
                if (row && !row->m_bIfStatusAdvantageous) harmful.push_back(id);
            }
            fightstatus.ClearDBuffer(&harmful);
            // With the harmful statuses cleared, the monster's pending interrupt is dropped here
            // rather than waiting for the next expiry check.
            if (CTimeManger::CMember* member = TimeMember(*this)) member->m_bInterrupt = false;
            break;
        }
        case eSpecialType_JieChuZhongDu: {
            const auto ids = StatusesOfKind(fightstatus, eSpecialType_ZhongDu);
            fightstatus.ClearBuffer(&ids, eSSF_ElementDamage);
            break;
        }
        case eSpecialType_JieChuLiuXue: {
            const auto ids = StatusesOfKind(fightstatus, eSpecialType_LiuXue);
            fightstatus.ClearBuffer(&ids, eSSF_ElementDamage);
            break;
        }
        case eSpecialType_AllAttr2: {
            // A fighting monster grows by a share of its own values.
            if (!TimeMember(*this)) break;
            const auto& data = GetFormularData();
            CFightingLV2* lv2 = data ? data->LV2() : nullptr;
            if (!lv2) break;
            // The whole set is worked out before the first write, so growth already written to one
            // attribute cannot feed into the share of a later one.
            const LV2Deltas grow = ScaledOwnAttributes(*lv2, statuspair.m_nSpecialValue);
            for (const auto& [eType, value] : grow)
                lv2->UpdateSingleData(eType, value, DataWeight::DataFlag_status, false);
            // The final values are recalculated once, after the last write, instead of per
            // attribute.
            lv2->Updatefinal();
            break;
        }
        default: break;
    }
}

void CBiology::UpdateSpecialStatusFlag(CCharaFightStatus& /*fightstatus*/, const CStatusPair& statuspair) {
    (void)SpecialKind(statuspair);
}

// ---- Timers, expiry and damage ticks --------------------------------------------------------

void CBiology::UpdateStatusTime(float fTime, float fDTime) {
    const auto& data = GetFormularData();
    if (data && data->Status()) data->Status()->Update(fTime, fDTime);
}

void CBiology::_UpdateBuff(float fTime, float fDelayTime) {
    // Other kinds of creature skip status timers, expiry, ticks and auras altogether.
    if (!IsPet() && !IsBaseMonster() && !IsPlayer()) return;
    bHasLockBuffTime = 0.0f;
    UpdateStatusTime(fTime, fDelayTime);
    // Timers and auras run on each call, but expiry and ticks wait until the configured delay has
    // passed. The mark is set to the current time, so a long frame leads to one check and not to
    // several catching up.
    if (fTime - m_fStatusUpdateTime >= GlobleConfig::m_fdelay_check_status_time) {
        m_fStatusUpdateTime = fTime;
        // Expiry comes before damage so that a status removed in this pass does not tick once
        // more.
        CheckCharaBodyStatusClear(fTime, fDelayTime);
        CheckCharaBodyStatusDamage(fTime, fDelayTime);
    }
    _UpdateAuras();
}

void CBiology::CheckCharaBodyStatusClear(float fTime, float /*fDTime*/) {
    const auto& data = GetFormularData();
    CCharaFightStatus* store = data ? data->Status() : nullptr;
    if (!store || store->GetEanbleStatusNum() == 0) return;
    std::vector<int32_t>& killed = g_lstKillStatus();
    // The list is shared between creatures and may still hold ids from the previous one, so it has
    // to be emptied before the store fills it.
    killed.clear();
    if (!store->CheckStatusClear(killed, fTime)) return;
    LV2Deltas& takeBack = g_lstKillLV2();
    takeBack.Clear();
    const CStatusTable* table = CStatusTable::Instance();
    CFightingLV2* lv2 = data->LV2();
    // Looked up once for the loop; the attribute take-backs below apply only to a monster with a
    // time manager entry.
    const bool bMonsterMember = TimeMember(*this) != nullptr;
    for (int32_t id : killed) {
        // The expired ids are used directly as table ids. One without a row is skipped, since
        // there is neither a delta nor a kind to undo.
        const CStatusPair* row = table ? table->GetStatusPair(id) : nullptr;
        if (!row) continue;
        for (const auto& [eType, value] : row->m_dicLV2) {
            if (takeBack.ContainsKey(eType)) {
                DebugCustom::LogError("same status:" + std::string(CFightingLV2::EnglishName(eType)));
                continue;
            }
            takeBack.Set(eType, value);
        }
        switch (SpecialKind(*row)) {
            case eSpecialType_BingDong: store->ClearSpecialStatusFLAG(eSSF_Freeze); break;
            case eSpecialType_YunXuan: store->ClearSpecialStatusFLAG(eSSF_Stun); break;
            case eSpecialType_ZhongDu:
            case eSpecialType_HuoQiang:
            case eSpecialType_LiuXue: store->ClearSpecialStatusFLAG(eSSF_ElementDamage); break;
            case eSpecialType_ZhongShang:
                store->ClearSpecialStatusFLAG(eSSF_ZhongShang);
                // Besides losing the flag, a fighting monster gets this one attribute reversed in
                // its status layer. The two similar kinds below do the same with their own
                // attribute.
                if (bMonsterMember && lv2) TakeBack(*lv2, *row, eFightingLV2_DefPer);
                break;
            case eSpecialType_ShiMing:
                store->ClearSpecialStatusFLAG(eSSF_ShiMing);
                if (bMonsterMember && lv2) TakeBack(*lv2, *row, eFightingLV2_HitPer);
                break;
            case eSpecialType_XuRuo:
                store->ClearSpecialStatusFLAG(eSSF_AttackDec);
                if (bMonsterMember && lv2) TakeBack(*lv2, *row, eFightingLV2_AttackPer);
                break;
            case eSpecialType_ChiHuan:
                store->ClearSpecialStatusFLAG(eSSF_AddCDTime);
                // A creature for which IsRed holds keeps its cool-down mark at this point.
                if (CTimeManger::CMember* member = TimeMember(*this); member && !IsRed()) member->m_bAddCDTime = false;
                break;
            default: break;
        }
    }
    // The expired deltas leave the store before ApplyStatusAttr runs below, so the attributes it
    // applies no longer contain them.
    store->DelLV2Data(&takeBack);
    UpdateStatusIcon(store->GetStatusList(), 0);
    // The mark is lifted only when no remaining status interrupts. If a freeze ends while a stun
    // is still running, the monster stays interrupted.
    if (CTimeManger::CMember* member = TimeMember(*this); member && member->m_bInterrupt && !store->IsInterrupt())
        member->m_bInterrupt = false;
    // Passing true lets a speed change of 0 through, which is what returns the cool-down to its
    // base value after the last slowing status has gone.
    if (lv2 && store->ApplyStatusAttr(lv2, true)) CheckFightCDTimeChange(true);
}

void CBiology::CheckCharaBodyStatusDamage(float /*fTime*/, float /*fDTime*/) {
    const auto& data = GetFormularData();
    CCharaFightStatus* store = data ? data->Status() : nullptr;
    const CStatusTable* table = CStatusTable::Instance();
    if (!store || !table) return;
    // The ids first: a tick may change the store (a removed status).
    std::vector<int32_t> ids;
    for (const auto& [id, status] : store->GetFightStatus()) ids.push_back(id);
    for (int32_t id : ids) {
        // Looked up again by id because an earlier tick may have removed it. Statuses with a tick
        // amount of 0 have nothing to deal and are passed over.
        CCharacterBodyStatus* status = store->GetStateDataByID(id);
        if (!status || status->IsNull() || status->nContinuesDamage == 0) continue;
        const CStatusPair* row = table->GetStatusPair(status->StatusID);
        if (!row) continue;
        const float fInterval = static_cast<float>(row->m_nEffectIntervalTime) / GlobleConfig::m_fRate_Per_1000;
        // An interval of zero or less means the status never ticks.
        if (fInterval <= 0.0f || status->fPreDamage < fInterval) continue;
        // Subtracting the interval instead of zeroing the counter keeps the remainder. With an
        // interval of 2 and 2.5 collected, one tick runs and 0.5 carries over; with 4.5 collected,
        // one tick runs now and the other waits for the next check.
        status->fPreDamage -= fInterval;
        const auto master = GameMain::FindBiology(status->stMasterID);
        // A player's id is compared in its low 32 bits with the stored master id, so a different
        // player found under that id counts as the caster being gone.
        if (!master || (master->IsPlayer() && static_cast<uint32_t>(master->GetUId()) != status->stMasterID)) {
            // The caster left the world: its status goes with it.
            store->ClearStatusFromID(id);
            // The status pointer must not be used after the removal, so the pass ends here and the
            // remaining statuses wait for the next check.
            return;
        }
        const auto& fight = GameLogicManager::GetInstance().m_Fight;
        CFormula* formula = fight ? fight->Formula() : nullptr;
        if (!formula) continue;
        // The formula object belongs to the fight and is reused for successive ticks, so target,
        // source and status have to be set before BalanceStatusDamage works out the result.
        formula->SetStatusTarget(static_cast<int64_t>(m_uId));
        formula->SetStatusSrc(static_cast<int64_t>(master->GetUId()));
        formula->SetStatusInfo(static_cast<uint16_t>(status->StatusID), 1);
        formula->BalanceStatusDamage(status->nContinuesDamage);
        CAttTargetDamResult damage;
        damage.fTime = Now();
        // The result record is filled even for a dead creature, but only a living one takes it. It
        // is queued first and then OnSeeDamage is called with the current time.
        if (ApplyStatusResult(shared_from_this(), master, &formula->GetTargetStatusResult(), &damage, 1.0f, false) &&
            !IsDied()) {
            AddDamageResult(damage);
            OnSeeDamage(Now(), false, true);
        }
    }
}

// Translates a formula result into the hit record the rest of the fight understands. It computes
// the target's life after the tick but does not set it; returning false means only that there was
// no record to fill.
bool CBiology::ApplyStatusResult(const std::shared_ptr<CBiology>& pCharTarget,
                                 const std::shared_ptr<CBiology>& pCharAttacker, SResult* pFormulaResult,
                                 CAttTargetDamResult* pAttTargetResult, float /*fPercentPlus*/,
                                 bool /*bNeedTestBackStrike*/) {
    if (!pAttTargetResult) return false;
    CAttTargetResult& r = pAttTargetResult->result;
    if (pCharAttacker) r.stAttackerWho = pCharAttacker->GetUId();
    if (pFormulaResult) {
        // A status tick cannot miss, whatever the reused result still holds from before.
        pFormulaResult->m_bMiss = false;
        r.ucStatus = 0;
        r.cBalanceType = static_cast<uint8_t>(pFormulaResult->m_stBalanceType);
        r.stTagNum = pFormulaResult->m_iPhysicalDamage + pFormulaResult->m_iMagicDamage;
    }
    if (pCharTarget) {
        r.stTargetWho = pCharTarget->GetUId();
        // The amount is signed, so healing raises life and is capped at the maximum: 900 of 1000
        // with -200 would be 1100 and becomes 1000. A hit of 300 gives 600.
        r.nTagHp = std::min(pCharTarget->GetHp() - r.stTagNum, pCharTarget->GetMaxHp());
        r.nTagMp = pCharTarget->GetMp();
        // A status tick is a step of the verified fight's record.
        FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
        auto* fighter = dynamic_cast<IBattleCreature*>(pCharTarget.get());
        // The record is passed on only after the target's life and mana have been filled in.
        if (fighter && pCharTarget->IsMonster() && verify.NeedFightVersify()) verify.AddStatusDamage(fighter, &r);
    }
    if (pCharAttacker) {
        r.nSrcHp = pCharAttacker->GetHp();
        r.nSrcMp = pCharAttacker->GetMp();
        if (pCharTarget && pCharTarget->IsDied() && r.nSrcHp == 0) DebugCustom::LogError("HP === 0");
    }
    return true;
}

// ---- Cool-down, weapon bonus, icons, auras and buffs -------------------------------------------

void CBiology::CheckFightCDTimeChange(bool bClear) {
    // Only a monster with level-2 data and a time manager entry has a cool-down to adjust; for
    // other creatures the call does nothing.
    auto* monster = dynamic_cast<CMonster*>(this);
    const auto& data = GetFormularData();
    CFightingLV2* lv2 = data ? data->LV2() : nullptr;
    CTimeManger::CMember* member = monster && lv2 ? TimeMember(*this) : nullptr;
    if (!member) return;
    const int32_t s = lv2->GetData(eFightingLV2_SpeedPer, DataWeight::DataFlag_status);
    // Without bClear, a speed change of 0 means the added status had no effect on speed. With it,
    // the code continues and rebuilds the cool-down from the base.
    if (s == 0 && !bClear) return;
    member->m_bAddCDTime = s != 0;
    // The change is in thousandths of the monster's base cool-down: a base of 4 with 250 gives 5,
    // and with -250 gives 3. Starting from the base each time keeps repeated calls from adding up.
    member->m_fCDTime = monster->m_fSkillCDTime * (1.0f + static_cast<float>(s) / 1000.0f);
    member->FinalCDTime();
}

// Adds up the weapon bonus held in the creature's statuses: the skill's child type selects a
// special kind, and the statuses of that kind are summed.
int32_t CBiology::GetStatusDam(int32_t nSkillChildType) {
    int32_t nKind = eSpecialType_None;
    switch (nSkillChildType) {
        case 2: nKind = eSpecialType_DaoQi; break;     // broadsword
        case 3: nKind = eSpecialType_GunHen; break;    // staff
        case 4: nKind = eSpecialType_JianQi; break;    // sword
        case 10: nKind = eSpecialType_QuanYin; break;  // fist
        default: break;
    }
    const auto& data = GetFormularData();
    const CCharaFightStatus* store = data ? data->Status() : nullptr;
    const CStatusTable* table = CStatusTable::Instance();
    if (!store || !table) return 0;
    int32_t nSum = 0;
    for (const auto& [id, status] : store->GetFightStatus()) {
        if (status.IsNull()) continue;
        const CStatusPair* row = table->GetStatusPair(status.StatusID);
        // Stacks beyond the limit do not count. A value of 30 with 5 stacks and a limit of 3 adds
        // 90.
        if (row && SpecialKind(*row) == nKind) nSum += row->m_nSpecialValue * std::min(status.nCount, status.nMaxCount);
    }
    return nSum;
}

void CBiology::UpdateStatusIcon(const std::vector<int32_t>& /*lstStatus*/, int32_t /*nStatusID*/) {
    DebugCustom::LogError("UpdateStatusIcon 此接口必须实现");
}

// Returns true only when an effect was really created, and then keeps its handle under the aura's
// id, which DelAurasEffect needs to delete it.
bool CBiology::AddAurasEffect(int32_t nAurasID, uint32_t uEffectID) {
    if (uEffectID == 0 || !GameEffectMgr::HasInstance()) return false;
    const uint32_t uHandle =
        GameEffectMgr::GetInstance().CreateBindEffect(uEffectID, shared_from_this(), 0.0f, 1.0f, 1.0f);
    if (uHandle == 0) return false;
    m_dicAurasEffectID.Set(static_cast<uint32_t>(nAurasID), uHandle);
    return true;
}

bool CBiology::DelAurasEffect(int32_t nAurasID) {
    const uint32_t* uHandle = m_dicAurasEffectID.Find(static_cast<uint32_t>(nAurasID));
    if (!uHandle) return false;
    // The handle is read through a pointer into the map, so the effect is deleted before the entry
    // is removed. The entry goes even when the effect manager no longer exists.
    if (GameEffectMgr::HasInstance()) GameEffectMgr::GetInstance().DeleteEffect(*uHandle);
    m_dicAurasEffectID.Remove(static_cast<uint32_t>(nAurasID));
    return true;
}

void CBiology::RemoveBuff(uint32_t uBuffID) {
    // The pointer leads into the map, so the bound effect has to be deleted before Remove makes it
    // invalid. An unknown id is ignored.
    const CCreatureBuffInfo* buff = m_dicBuff.Find(uBuffID);
    if (!buff) return;
    if (buff->uEffectID != 0 && GameEffectMgr::HasInstance())
        GameEffectMgr::GetInstance().DeleteEffect(buff->uEffectID);
    m_dicBuff.Remove(uBuffID);
}

void CBiology::SyncBuff(const std::vector<CCreatureBuffInfo>& arrBuffList) {
    for (const CCreatureBuffInfo& given : arrBuffList) {
        if (CCreatureBuffInfo* held = m_dicBuff.Find(given.uBuffID)) {
            held->uLeftTime = given.uLeftTime;
            return;
        }
    }
}

}  // namespace tolvane
