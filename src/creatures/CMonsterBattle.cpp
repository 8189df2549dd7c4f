/*
 * Carries a monster through a fight: it enters the fighter registry, casts skills, queues incoming
 * hits, returns to its home spot and finally dies. A cast runs from PushSkill, which records it,
 * through UseSkill into the guide or attack state. Hits wait in m_lstSeeDam until OnSeeDamage
 * shows them and sets the HP. RestoreBattling closes a move and may itself start a second cast.
 * Turn state lives in the running fight's CTimeManger and is reached by creature id, while poison
 * steps are read from ArenaFightMgr or ServerFightMgrEx.
 */
#include <algorithm>
#include <array>
#include <optional>

#include "battle/ArenaFightMgr.h"
#include "battle/FightVerifyMgr.h"
#include "battle/MainBattleLogic.h"
#include "battle/ServerFightMgrEx.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommonNetSend.h"
#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "creatures/CMonster.h"
#include "creatures/GameHUDMgr.h"
#include "features/activities/ArenaLogic.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormularData.h"
#include "fight/CPhalanx.h"
#include "fight/CTimeManger.h"
#include "fight/CTurnBased.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "messages/BattleRequests.h"
#include "platform/Prefetch.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillInfoTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/SkillCastInfo.h"
#include "world/Window.h"

namespace tolvane {
namespace {

// Cart, tournament and arena fights are replayed from the arena record.
bool IsArenaKindFight() { return CartData::IsCartFight() || TournData::IsTournFight() || ArenaLogic::IsArenaFight(); }

// Null while no fight runs, so callers test it. The plain pointer takes no share in the fight and
// must not be kept beyond the call.
Fight* RunningFight() { return GameLogicManager::GetInstance().m_Fight.get(); }

// This creature's member of the running fight's time manager, matched by id.
CTimeManger::CMember* FightMember(uint64_t uId, CTimeManger** pManager = nullptr) {
    Fight* fight = RunningFight();
    CTimeManger* manager = fight ? fight->TimeManger() : nullptr;
    if (!manager) return nullptr;
    const auto member = manager->GetMember(uId, true);
    // The id is compared once more, so a member with another id counts as none. pManager is
    // written only on success; a caller may read it only after a non-null return.
    if (!member || member->m_nOnlyID != uId) return nullptr;
    if (pManager) *pManager = manager;
    return member.get();
}

}  // namespace

// ---- Registration with the battle managers ------------------------------------------------

const std::vector<CAttTargetResult>* CMonster::GetCastResults() const {
    // Null means that no cast is recorded. Otherwise the copy is rebuilt on each call, so a
    // pointer returned earlier sees the new contents. Empty entries are left out, and an index
    // here need not match one in m_listResult.
    if (!m_SkillCastInfo) return nullptr;
    m_lstCastCopy.clear();
    for (const auto& result : m_SkillCastInfo->m_listResult)
        if (result) m_lstCastCopy.push_back(*result);
    return &m_lstCastCopy;
}

// OnEntityLoaded calls this near the end of loading. A position of 0 or less means the creature
// has no place in a fight, and it then joins no manager.
void CMonster::RegisterFighter() {
    if (m_nPosition <= 0) return;
    // The managers take a CMonster, while weak_from_this gives the CBiology base. A creature that
    // no shared_ptr owns yields null here and is left out.
    const std::weak_ptr<CBiology> weak = weak_from_this();
    const auto self = std::dynamic_pointer_cast<CMonster>(weak.lock());
    if (!self) return;
    // The attack state and the replays find fighters by id through the
    // monster registry.
    GameMonsterMgr::GetInstance().AddFighter(self);
    FightVerifyMgr& verify = FightVerifyMgr::GetInstance();
    if (verify.NeedFightVersify()) verify.AddMonster(self, IsRed());
    else ServerFightMgrEx::Instance().AddFightMonsterInfo(self.get());
    GameMain::GetInstance().CheckStartFightTime(m_uId);
}

// ---- Damage results ---------------------------------------------------------------------

bool CMonster::AddDamageResult(const CAttTargetDamResult& element) {
    // Only queued here: neither the HP nor a number changes until OnSeeDamage takes the entry. The
    // key carries the time that OnSeeDamage compares.
    m_lstSeeDam.push_back({{element.fTime, element.result.stAttackerWho}, element});
    return true;
}

// Gives the hit added last, which need not be the one with the greatest time. The pointer leads
// into m_lstSeeDam, so it is good only until the list changes.
const CAttTargetDamResult* CMonster::GetFinalResult() const {
    return m_lstSeeDam.empty() ? nullptr : &m_lstSeeDam.back().sValue;
}

// Works in two passes: due hits move from m_lstSeeDam to m_lstKill, then they are shown and their
// HP is applied. bDirectFast takes every waiting hit whatever its time; with both flags false
// nothing moves.
void CMonster::OnSeeDamage(float fTime, bool bCheckTime, bool bDirectFast) {
    if (m_lstSeeDam.empty()) return;
    // After an erase the next entry slides into slot i, so i grows only past an entry that stays.
    // With times 1.0, 2.5 and 1.8 and fTime 2.0, the first and third move in that order and 2.5
    // remains.
    for (size_t i = 0; i < m_lstSeeDam.size();) {
        if (bDirectFast || (bCheckTime && m_lstSeeDam[i].sKey.m_fTime <= fTime)) {
            m_lstKill.push_back(m_lstSeeDam[i].sValue);
            m_lstSeeDam.erase(m_lstSeeDam.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    if (m_lstKill.empty()) return;
    // Showing may reach back into this creature (HP display): the walk goes
    // over the list taken out, whose room comes back for the next hits when
    // none came in meanwhile.
    std::vector<CAttTargetDamResult> shown;
    shown.swap(m_lstKill);
    for (const CAttTargetDamResult& entry : shown) {
        const CAttTargetResult& r = entry.result;
        FightNumberType t = GameHUDMgr::GetFightNumberType(r);
        // A broken object shows no number, yet its HP is still set below.
        if (!IsBrokenObject()) {
            const int32_t nColor = CC_PIAOZI_MONSTER;
            const auto attacker = GameMain::FindBiology(r.stAttackerWho);
            bool bRestore = t == FNT_Restore;
            bool bShow = !bRestore;
            // Apart from healing, a pet's hits get number types of their own. The status test is
            // the else branch, so FNT_Status hides the number only when the attacker is no pet or
            // is not found.
            if (attacker && attacker->IsPet()) {
                if (!bRestore) t = t == FNT_Crit ? FNT_CritPetAttackMonster : FNT_PetAttackMonsterNormal;
            } else if (t == FNT_Status) {
                bShow = false;
            }
            if (bShow) GameHUDMgr::ShowFightNumber(*this, attacker.get(), t, r.stTagNum, nColor, m_nPosition);
            if (bRestore) {
                // Healing is passed with its sign turned: a stTagNum of -50 is shown as 50.
                GameHUDMgr::ShowFightNumberEx(*this, attacker.get(), {}, FNT_Restore, -r.stTagNum, fInteractiveHeight);
                t = FNT_Restore;
            }
        }
        // nTagHp is assigned outright, not subtracted, so of several hits shown together the last
        // one applied decides the HP.
        if (t != FNT_Miss && !m_bArenaStatus) SetHp(r.nTagHp);
    }
    shown.clear();
    if (m_lstKill.empty()) m_lstKill.swap(shown);
}

// ---- Battle moves -----------------------------------------------------------------------

void CMonster::Update(float fTime, float fDTime) {
    CheckMainRoleDistance();
    // The wait begun by MoveToBornPos is counted in unscaled time. The flag falls before
    // RestoreBattling runs, so a new return begun inside that call would not be wiped out.
    if (m_bStartEndAttack) {
        m_fMoveBornPos += fDTime;
        if (m_fMoveBornPos >= m_fMoveBornPosWaitTime) {
            m_bStartEndAttack = false;
            RestoreBattling(m_fTime, m_fDelayTime);
        }
    }
    // A fast second attack plays the whole creature faster.
    const float fScaled = FastSecondAttack() ? fDTime * m_fFastPlaySpeed : fDTime;
    // Only the step is scaled, fTime passes unchanged. A step of 0.02 at a play speed of 2 reaches
    // the base as 0.04.
    CBiology::Update(fTime, fScaled);
}

// The two fields mark a span of the class layout: m_bCheckMessage has to stay declared after
// m_formulardata, or the negative difference would become a huge size. A field outside the span is
// not fetched by this call.
void CMonster::PrefetchOwnLines() const {
    CBiology::PrefetchOwnLines();
    platform::PrefetchBytes(&m_formulardata,
                            static_cast<std::size_t>(reinterpret_cast<const char*>(&m_bCheckMessage + 1) -
                                                     reinterpret_cast<const char*>(&m_formulardata)));
}

// Finding the held data means reading this creature's own bytes, and PrefetchHeldBelow in turn
// reads the held data. The three calls therefore pay off in the order own, held, below.
void CMonster::PrefetchHeldLines() const {
    CBiology::PrefetchHeldLines();
    platform::PrefetchBytes(m_formulardata.get(), sizeof(CFormularData));
}

void CMonster::PrefetchHeldBelow() const {
    CBiology::PrefetchHeldBelow();
    if (const CFormularData* data = m_formulardata.get()) platform::PrefetchBytes(data->Status(), 64);
}

// m_VecBornPos is two-dimensional, and its y holds the world's z. The creature is put on the spot
// at once; the flag and the counter then make Update wait m_fMoveBornPosWaitTime before battling
// resumes.
void CMonster::MoveToBornPos(float fTime, float fDelayTime) {
    const platform::Vector3 vPos = GetPos();
    if (vPos.x == m_VecBornPos.x && vPos.z == m_VecBornPos.y) {
        // Already there: battling comes back with the times of the last call.
        m_bStartEndAttack = false;
        MoveToBornPosCallBack(shared_from_this(), false);
        return;
    }
    SetPos(m_VecBornPos.x, m_VecBornPos.y, 0.0f);
    m_fTime = fTime;
    m_fDelayTime = fDelayTime;
    m_fMoveBornPos = 0.0f;
    m_bStartEndAttack = true;
}

// The times are this creature's, the call goes to the creature handed in. MoveToBornPos passes
// itself, so there the two are the same.
void CMonster::MoveToBornPosCallBack(const std::shared_ptr<CBiology>& pBiology, bool /*bCallBack*/) {
    if (auto monster = std::dynamic_pointer_cast<CMonster>(pBiology)) monster->RestoreBattling(m_fTime, m_fDelayTime);
}

void CMonster::RestoreBattling(float fTime, float fDelayTime) {
    // A target that is no fighter counts as none.
    const auto target = std::dynamic_pointer_cast<CMonster>(GetTarget());
    // A second attack already played is settled first: the speed drops to 0 and the mark is
    // cleared. FastSecondAttack is asked afresh before another cast can start below.
    if (FastSecondAttack() && HasDoneSecondAttack()) {
        SetFastPlaySpeed(0.0f);
        SetHasDoneSecondAttack(false);
    }
    const bool bTargetAlive = target && !target->IsDied();
    bool bStay = false;
    if (IsArenaKindFight()) {
        // The test for a living target stands first because target may be null, and its position
        // is read only after that.
        bStay = bTargetAlive && ArenaFightMgr::GetInstance().CheckNextAttack(m_nPosition, target->m_nPosition);
    } else {
        ServerFightMgrEx& server = ServerFightMgrEx::Instance();
        bStay = server.IsCanServerFight() && bTargetAlive && server.CheckNextAttack(m_nPosition, target->m_nPosition);
    }
    // A dead creature stays where it fell. A living one goes home unless CheckNextAttack accepted
    // the pair of positions.
    if (!bStay && !IsDied()) {
        const platform::Vector3 vPos = GetPos();
        if (vPos.x != m_VecBornPos.x || vPos.z != m_VecBornPos.y) SetPos(m_VecBornPos.x, m_VecBornPos.y, 0.0f);
    }
    GameLogicManager::GetInstance().ResetTimeManger(false);
    CBiology::RestoreBattling(fTime, fDelayTime);
    if (FastSecondAttack() && !HasDoneSecondAttack()) {
        // The target was taken before the base call and is set again here, so the cast recorded by
        // UseSkill aims at the same fighter whatever that call did to it.
        SetTarget(target);
        if (m_MonsterInfo) UseSkill(m_MonsterInfo->GetSkillID(0), m_MonsterInfo->GetSkillLv(0), 0, false);
        // Marked after the cast, so the next RestoreBattling treats the second attack as played.
        SetHasDoneSecondAttack(true);
    }
}

// ---- Skill use ----------------------------------------------------------------------------

void CMonster::PushSkill(int64_t lSkillID, int32_t nSkillLevel) {
    std::shared_ptr<SkillCastInfo> cast = FreshSkillCastInfo();
    cast->uSkillID = lSkillID;
    cast->uSkillLevel = static_cast<uint32_t>(nSkillLevel);
    // Without a target, uTargetID keeps what FreshSkillCastInfo left in it.
    if (const auto target = GetTarget()) cast->uTargetID = target->GetUId();
    cast->vCastPos = GetPos();
    cast->qvCastQuater = GetRotate();
    m_SkillCastInfo = std::move(cast);
}

// Records the cast before looking up the skill's table row, so the early returns below still leave
// the new cast in m_SkillCastInfo.
void CMonster::UseSkill(int64_t lSkillID, int32_t nSkillLevel, int32_t uTrick, bool bStrike) {
    PushSkill(lSkillID, nSkillLevel);
    // A player-made skill plays the skill-info row of the table skill it is
    // shown as; without its record there is nothing to play.
    int64_t lInfoID = lSkillID;
    const GameCustomSkillMgr& custom = GameCustomSkillMgr::GetInstance();
    if (custom.IsCustomSkill(lSkillID)) {
        const CCustomSkill* record = custom.GetCustomSkill(lSkillID);
        if (!record) return;
        lInfoID = record->nSkillIcon;
    }
    const CSkillInfoTable* table = CSkillInfoTable::Instance();
    if (!table) return;
    const CSkillInfoPair* info = table->GetSkillInfoPair(static_cast<int32_t>(lInfoID));
    // A skill with a guide time skips everything further down, the notice to the battle window
    // included. A missing row does not stop the cast; it only goes on without a name.
    if (info && info->m_fguideTime > 0.0f) {
        PushCommand(StateID_Guide);
        return;
    }
    // The battle window hears of red creatures that stand for a hero, and of any creature while
    // m_bBeFight is set. In the other cases the member's wait in the time manager is lifted
    // instead.
    if ((IsRed() && m_lHeroMonsterID > 0) || ArenaFightMgr::GetInstance().m_bBeFight) {
        if (MainBattleLogic* battle = Window<MainBattleLogic>())
            battle->HeroUseSkill(m_lHeroMonsterID, uTrick, bStrike && info ? info->m_strname : std::string());
    } else if (CTimeManger::CMember* member = FightMember(m_uId)) {
        member->m_bWaitUseSkill = false;
    }
    if (m_formulardata && m_formulardata->CharOtherData()) {
        // Without this the act index would carry over from the skill's earlier use and the attack
        // would not begin at its first act.
        if (CCharSkillOther* skill = m_formulardata->CharOtherData()->GetCurAttackSkill()) {
            skill->m_bIsFirstAttack = true;
            skill->m_nCurActIndex = 0;
        }
    }
    RestoreAttack(lSkillID, nSkillLevel != 0);
    CheckShowHitFlag();
    CheckZhongDuFlag();
}

void CMonster::CheckShowHitFlag() {
    // At most one label appears: with both marks set, the double hit wins. No amount belongs to
    // it, hence the number 0.
    const CCharOtherData* other = m_formulardata ? m_formulardata->CharOtherData() : nullptr;
    if (!other) return;
    if (other->m_bDoubleHit) {
        GameHUDMgr::ShowFightNumber(*this, this, FNT_DoubleHit, 0, CC_PIAOZI_MONSTER, m_nPosition);
    } else if (other->m_bStrike) {
        GameHUDMgr::ShowFightNumber(*this, this, FNT_FanJi, 0, CC_PIAOZI_MONSTER, m_nPosition);
    }
}

void CMonster::ShowSpecialTrick(int32_t uTrick) {
    if ((IsRed() && m_lHeroMonsterID > 0) || ArenaFightMgr::GetInstance().m_bBeFight)
        if (MainBattleLogic* battle = Window<MainBattleLogic>()) battle->HeroUseSkill(m_lHeroMonsterID, uTrick, {});
}

void CMonster::DoStrike(const std::shared_ptr<CBiology>& striker, StrikeType strikeType) {
    // A creature in the middle of its attack does not react, so the strike cannot break the attack
    // off. DoDodge keeps the same rule.
    if (!IsInState(StateID_Attack)) CBiology::DoStrike(striker, strikeType);
}

void CMonster::DoDodge() {
    if (!IsInState(StateID_Attack)) PushCommand(StateID_Dodge);
}

bool CMonster::IsInValidAttackTarget(const std::shared_ptr<CBiology>& pTarget) {
    Fight* fight = RunningFight();
    if (!fight) return CBiology::IsInValidAttackTarget(pTarget);
    // True means both stand on the same side: two red or two non-red creatures give true, a red
    // and a non-red one give false. A null target gives false.
    return pTarget && fight->IsRed(m_uId) == fight->IsRed(pTarget->GetUId());
}

// ---- Turn order -----------------------------------------------------------------------------

int64_t CMonster::GetNextSkillID(bool bSetIndex) {
    CTimeManger::CMember* member = FightMember(m_uId);
    if (!member) return 0;
    // Looks ahead without moving the index: at index 1 it asks for slot 2.
    if (!bSetIndex) return member->GetSkillID(member->m_nAttSkillIndex + 1);
    // FightMember found a member, so a fight is running and needs no test. MatchNext has to
    // succeed before the member's index is read; otherwise 0 stands for no skill.
    Fight* fight = RunningFight();
    CTurnBased* turn = fight->TurnBased();
    if (!turn || !turn->MatchNext(member, fight->Phalanx(), member->m_bAutoReset)) return 0;
    return member->GetSkillID(member->m_nAttSkillIndex);
}

void CMonster::ClearAttIndex() {
    if (CTimeManger::CMember* member = FightMember(m_uId)) member->m_nAttSkillIndex = 0;
}

void CMonster::SetWaitUseSkill(bool /*bWaitUseSkill*/) {
    CTimeManger* manager = nullptr;
    CTimeManger::CMember* member = FightMember(m_uId, &manager);
    if (!member) return;
    // The argument plays no part: the wait is lifted either way and the manager gets a fixed time.
    member->m_bWaitUseSkill = false;
    manager->SetWaitTime(kWaitUseSkillTime);
}

// ---- Poison numbers -------------------------------------------------------------------------

void CMonster::ShowZhongDuFlag(int32_t nZhongDuDam) {
    if (nZhongDuDam <= 0) return;
    GameHUDMgr::ShowFightNumber(*this, this, FNT_ZhongDu, nZhongDuDam, CC_PIAOZI_MONSTER, m_nPosition);
    // HP stops at 0: with 30 HP left, 45 poison gives 0 and not -15.
    SetHp(std::max(0, GetHp() - nZhongDuDam));
}

namespace {

// Shows one step's poison values: own positions 1 to 5, rival positions 11
// to 15, each resolved to its fighter by the manager that gave the step.
template <class Resolve>
void ShowStepPoison(const std::array<int32_t, 5>* hero, const std::array<int32_t, 5>* monster, Resolve memberOf) {
    // Slot i belongs to positions i + 1 and i + 11, so i = 2 means 3 and 13. A null array leaves
    // its side out, and so does a value of 0 or less for its position.
    for (size_t i = 0; i < 5; ++i) {
        const auto show = [&](int32_t nPosition, int32_t nDam) {
            if (nDam <= 0) return;
            if (const auto fighter = GameMonsterMgr::GetInstance().Get(memberOf(nPosition)))
                fighter->ShowZhongDuFlag(nDam);
        };
        if (hero) show(static_cast<int32_t>(i) + 1, (*hero)[i]);
        if (monster) show(static_cast<int32_t>(i) + 11, (*monster)[i]);
    }
}

// The pointer leads into the optional itself, so it lives no longer than the step that holds it.
template <class T>
const T* Present(const std::optional<T>& value) {
    return value ? &*value : nullptr;
}

}  // namespace

void CMonster::CheckZhongDuFlag() {
    // This branch returns even when there is no step, so these fights never fall through to the
    // server's data.
    if (IsArenaKindFight()) {
        ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
        if (const SArenaFightDetail* step = arena.GetFightDetail(true, false))
            ShowStepPoison(Present(step->sHeroZhongDuDam), Present(step->sMonsterZhongDuDam),
                           [&arena](int32_t nPosition) { return arena.GetMemberID(nPosition); });
        return;
    }
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    if (const SVersifyFightDetail* step = server.GetFightDetail(false, true))
        ShowStepPoison(&step->sHeroZhongDuDam, &step->sMonsterZhongDuDam,
                       [&server](int32_t nPosition) { return server.GetMemberID(nPosition); });
}

void CMonster::UpdateAttackHP() {
    // A value of 0 or less counts as not set. The HP is assigned first, so poison shown next is
    // taken off the new value.
    if (m_nSetAttackHP > 0) SetHp(m_nSetAttackHP);
    CheckLastZhongDuDam();
}

void CMonster::CheckLastZhongDuDam() {
    ArenaFightMgr& arena = ArenaFightMgr::GetInstance();
    const SArenaFightDetail* step = arena.GetFightDetail(false, false);
    if (!step || arena.GetFightDetail(true, false)) return;
    ServerFightMgrEx& server = ServerFightMgrEx::Instance();
    ShowStepPoison(Present(step->sHeroZhongDuDam), Present(step->sMonsterZhongDuDam),
                   [&server](int32_t nPosition) { return server.GetMemberID(nPosition); });
}

// ---- Death ------------------------------------------------------------------------------------

void CMonster::OnDead() {
    GameHeroMgr& heroes = GameHeroMgr::GetInstance();
    // Three cases follow. A server-run fight marks the hero dead without a message, a tournament
    // does neither, and any other fight reports the death and may be ended below.
    const bool bServerRun =
        CartData::IsCartFight() || ServerFightMgrEx::Instance().IsCanServerFight() || ArenaLogic::IsArenaFight();
    bool bMayEnd = false;
    if (bServerRun) {
        if (IsRed() && m_lHeroMonsterID > 0) {
            if (const auto hero = heroes.FindHero(m_lHeroMonsterID, false)) {
                ServerFightMgrEx::Instance().AddDieHero(m_lHeroMonsterID);
                hero->SetDie();
            }
        }
    } else if (!TournData::IsTournFight()) {
        bMayEnd = true;
        if (IsRed() && m_lHeroMonsterID > 0 && !MainBattleLogic::IsFightOver()) {
            if (const auto hero = heroes.FindHero(m_lHeroMonsterID, false)) {
                // The server hears of each death once.
                if (!m_bSentDie) {
                    // Set before the message is built, so a repeated call cannot send a second
                    // one.
                    m_bSentDie = true;
                    if (auto msg = common_net::Create<Msg_C_S_ReqHeroDie>()) {
                        msg->lOnlyID = m_lHeroMonsterID;
                        common_net::Send(msg);
                    }
                }
                hero->SetDie();
            }
        }
    }
    TotalCount(0);
    // The copied shared_ptr keeps the fight alive through the calls below, even if one of them
    // clears m_Fight.
    const auto fight = GameLogicManager::GetInstance().m_Fight;
    if (!fight) return;
    const bool bRemoved = fight->DelMember(m_uId);
    ServerFightMgrEx::Instance().SetFightTimeDie(m_uId);
    if (MainBattleLogic* battle = Window<MainBattleLogic>()) battle->ShowDieAnim(m_uId);
    const auto& role = GameMain::m_GameMainPlayer;
    const bool bRoleServerFight =
        role && role->IsOpenServerFight() && !FightVerifyMgr::GetInstance().NeedFightVersify();
    // The removal has to come before this test, which needs DelMember's result.
    if (bMayEnd && !bRoleServerFight && bRemoved) {
        fight->End();
        GameLogicManager::GetInstance().CallBackByCountDown();
    }
}

}  // namespace tolvane
