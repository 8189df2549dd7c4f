/*
 * Picks whom a creature fights, works out where it has to stand for that, and manages the records
 * of its casts. FillTargets rebuilds the target list together with a parallel list of formula
 * data, taking a single creature or a whole camp of the formation. The searches then read that
 * list through weak references, so a creature that has vanished is simply passed over. Strikes and
 * attacks are not carried out here directly but pushed as state commands. Cast records circulate
 * between the creatures and a bounded shared pool, and one is reused only while nobody else holds
 * it.
 */
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <memory>
#include <vector>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "creatures/CBiology.h"
#include "fight/CPhalanx.h"
#include "fight/Fight.h"
#include "frame/GameMain.h"
#include "platform/ProcessState.h"
#include "scene/DynamicEntity.h"
#include "scene/SceneManager.h"
#include "world/GameLogicManager.h"
#include "world/SkillCastInfo.h"

namespace tolvane {
namespace {

// Height is left out, so a creature on a ledge above counts as near. The square is enough for
// comparing distances and saves the root.
float GroundDistanceSq(const platform::Vector3& a, const platform::Vector3& b) {
    const float dx = a.x - b.x;
    const float dz = a.z - b.z;
    return dx * dx + dz * dz;
}

// The fighters of one camp of the formation, in formation order; members
// without a creature are left out, dead ones are kept.
void AppendCamp(CBiology& self, const CPhalanx& phalanx, bool bRed) {
    // Count and member lookup must use the same camp, otherwise the index could run past the end
    // of the smaller one.
    const int32_t n = bRed ? phalanx.GetRedCount() : phalanx.GetBuleCount();
    for (int32_t i = 0; i < n; ++i) {
        const auto member = bRed ? phalanx.GetRedMemberByIndex(i) : phalanx.GetBuleMemberByIndex(i);
        if (!member) continue;
        const auto creature = GameMain::FindBiology(member->OnlyID());
        if (!creature) continue;
        // Both lists grow together, so that index i means the same creature in each.
        self.m_Targets.push_back(creature);
        self.m_Targets_FormularData.push_back(creature->GetFormularData());
    }
}

}  // namespace

bool CBiology::CanBeSelected() const {
    // One failing condition rules the creature out; ids from kFirstUnselectableID upwards can
    // never be selected.
    return m_bActive && !m_bNeedHide && !IsDied() && !beKilled && !m_bDie && m_uId < kFirstUnselectableID;
}

bool CBiology::AddElementToTarget(const std::shared_ptr<CBiology>& pTarget) {
    // The null test has to come first: a vanished target locks to null, so a null argument would
    // be reported as already contained.
    if (!pTarget || TargetsContainsBiology(pTarget)) return false;
    m_Targets.push_back(pTarget);
    return true;
}

bool CBiology::TargetsContainsBiology(const std::shared_ptr<CBiology>& pTarget) const {
    for (const auto& target : m_Targets) {
        if (target.lock() == pTarget) return true;
    }
    return false;
}

bool CBiology::IsTargetDie() const {
    // An empty list means there is no target, not a dead one. A vanished creature does count as
    // dead: one expired entry beside one dead creature gives true, and one living creature makes
    // it false.
    if (m_Targets.empty()) return false;
    for (const auto& target : m_Targets) {
        const auto creature = target.lock();
        if (creature && !creature->IsDied()) return false;
    }
    return true;
}

void CBiology::FillTargets(int32_t type, const CSkillInfoPair* skillinfo, int32_t /*iCastType*/,
                           int32_t /*iHitPointIndex*/, float /*fDefaultPosX*/, float /*fDefaultPosY*/,
                           const std::shared_ptr<CBiology>& pTarget) {
    // Without skill information the previous targets stay. An unknown type, in contrast, leaves
    // both lists empty, because they are cleared before the type is checked.
    if (!skillinfo) return;
    // Only a plain monster asks which camp it stands in; every other caster
    // counts as blue.
    const bool bRed = IsMonster() && IsRed();
    m_Targets.clear();
    m_Targets_FormularData.clear();
    if (type < 1 || type > 4) return;

    const auto addOne = [this](const std::shared_ptr<CBiology>& creature) {
        m_Targets.push_back(creature);
        m_Targets_FormularData.push_back(creature->GetFormularData());
    };
    // Types 2 and 4 mean a whole camp, but a creature passed in takes precedence and becomes the
    // only target.
    if (type == 2 || type == 4) {
        if (pTarget) {
            addOne(pTarget);
            return;
        }
        const auto& fight = GameLogicManager::GetInstance().m_Fight;
        if (!fight || !fight->Phalanx()) return;
        // All enemies take the other camp, all allies the own one.
        const bool bTakeRed = type == 2 ? !bRed : bRed;
        AppendCamp(*this, *fight->Phalanx(), bTakeRed);
        return;
    }
    // Types 1 and 3 hit a single creature: the caster's current target if it has one, else the one
    // passed in, else nobody.
    if (const auto target = GetTarget()) {
        addOne(target);
        return;
    }
    if (pTarget) addOne(pTarget);
}

std::shared_ptr<CBiology> CBiology::FindNearestTargetInTargets() const {
    std::shared_ptr<CBiology> nearest;
    float fBest = 0.0f;
    const platform::Vector3 vPos = GetPos();
    for (const auto& target : m_Targets) {
        const auto creature = target.lock();
        if (!creature || !creature->CanBeSelected()) continue;
        const float d = GroundDistanceSq(vPos, creature->GetPos());
        // The first candidate is accepted whatever its distance, which is why fBest may start at
        // zero. At equal distance the earlier one in the list stays.
        if (!nearest || d < fBest) {
            nearest = creature;
            fBest = d;
        }
    }
    return nearest;
}

std::shared_ptr<CBiology> CBiology::GetNearesetBiologyInAttacker(
    const std::shared_ptr<CBiology>& attackedBiology, const std::vector<std::shared_ptr<CBiology>>& attackers) {
    if (!attackedBiology) return nullptr;
    std::shared_ptr<CBiology> nearest;
    float fBest = 0.0f;
    const platform::Vector3 vPos = attackedBiology->GetPos();
    for (const auto& attacker : attackers) {
        // Only attackers that are aimed at this very creature count; a closer one fighting
        // somebody else is ignored.
        if (!attacker || !attacker->CanBeSelected() || attacker->GetTarget() != attackedBiology) continue;
        const float d = GroundDistanceSq(vPos, attacker->GetPos());
        if (!nearest || d < fBest) {
            nearest = attacker;
            fBest = d;
        }
    }
    return nearest;
}

bool CBiology::TryBattle(const std::shared_ptr<CBiology>& striker, float fAttackDis, platform::Vector3& pos) const {
    if (!striker) return false;
    const platform::Vector3 vSelf = GetPos();
    const platform::Vector3 vStriker = striker->GetPos();
    const float dx = vStriker.x - vSelf.x;
    const float dz = vStriker.z - vSelf.z;
    const float dist = std::sqrt(dx * dx + dz * dz);
    // A negative range is treated as zero, and d never exceeds the real distance. If d equals the
    // distance, the striker is already within reach: the answer is false and pos stays untouched.
    const float d = std::min(dist, std::max(fAttackDis, 0.0f));
    if (d == dist) return false;
    float dirX = 0.0f;
    float dirZ = 0.0f;
    if (dist >= kLeastDirLength) {
        dirX = dx / dist;
        dirZ = dz / dist;
    }
    // With self at x 0, the striker at x 10 and a range of 3, the wanted spot is x 7, three units
    // short of the striker. The block lookup works in half units, so it asks for cell 14. If that
    // is blocked, pos becomes x 3, counted from the creature itself.
    const float p1x = vStriker.x - d * dirX;
    const float p1z = vStriker.z - d * dirZ;
    const bool bBlocked = SceneManager::GetInstance().IsBlockInBlockSpace(static_cast<int32_t>(p1x * 2.0f),
                                                                          static_cast<int32_t>(p1z * 2.0f));
    if (bBlocked) {
        pos = {vSelf.x + d * dirX, vSelf.y, vSelf.z + d * dirZ};
    } else {
        pos = {p1x, vSelf.y, p1z};
    }
    return true;
}

void CBiology::AimBone(eComponent component, eBone bone) {
    // An existing entry is overwritten even with EB_none, while a component not yet listed gets no
    // entry for it.
    const auto hit = m_AimBones.find(component);
    if (hit != m_AimBones.end()) {
        hit->second = bone;
    } else if (bone != EB_none) {
        m_AimBones.emplace(component, bone);
    }
}

void CBiology::DoStrike(const std::shared_ptr<CBiology>& /*striker*/, StrikeType strikeType) {
    // The kind of strike is stored before the command is pushed, so the strike state can read it
    // as soon as it is entered.
    StrikeTypes = strikeType;
    PushCommand(StateID_Strike);
}

void CBiology::Strike(AnimationAction& animation) {
    DynamicEntity* body = m_ent.get();
    if (!body || !body->IsInited()) return;
    // Components are moved to their bones before the animation is started, so they are in place
    // from its first frame.
    for (const auto& [component, bone] : m_AimBones) body->AttachComponentToBone(component, bone);
    body->SyncCallbackAction(animation);
}

void CBiology::RestoreComboeBattle(float /*fTime*/, float /*fDelayTime*/, int32_t /*nComboeIndex*/) {
    SetTarget(nullptr);
    DropSkillCastInfo();
    PushCommand(StateID_BattleIng);
}

// ---- Cast records ----------------------------------------------------------------------------

namespace {

// Records whose creatures were done with them. A crowd casts every few
// seconds: each new record asked the heap for itself and for its result list.
constexpr std::size_t kKeptCasts = 256;

std::vector<std::shared_ptr<SkillCastInfo>>& KeptCasts() {
    // Created on first use, so it does not depend on the order in which static objects are set up.
    // The space is reserved once, and DropSkillCastInfo stays within it.
    static std::vector<std::shared_ptr<SkillCastInfo>> kept = [] {
        std::vector<std::shared_ptr<SkillCastInfo>> room;
        room.reserve(kKeptCasts);
        return room;
    }();
    return kept;
}

void ForgetKeptCasts() { KeptCasts().clear(); }

const bool kKeptCastsReset = platform::RegisterProcessReset(&ForgetKeptCasts);

// Every field as a new record has it; the result list keeps its room.
void Renew(SkillCastInfo& cast) {
    // The list is taken out first because assigning a fresh record would throw its memory away.
    // Clearing it releases the old results but keeps the capacity.
    std::vector<std::shared_ptr<CAttTargetResult>> room = std::move(cast.m_listResult);
    room.clear();
    cast = SkillCastInfo();
    cast.m_listResult = std::move(room);
}

}  // namespace

std::shared_ptr<SkillCastInfo> CBiology::FreshSkillCastInfo() {
    std::shared_ptr<SkillCastInfo> cast;
    // Nothing holds a record weakly: a single share is the creature's own.
    if (m_SkillCastInfo && m_SkillCastInfo.use_count() == 1) {
        cast = m_SkillCastInfo;
    } else if (std::vector<std::shared_ptr<SkillCastInfo>>& kept = KeptCasts(); !kept.empty()) {
        cast = std::move(kept.back());
        kept.pop_back();
    } else {
        return std::make_shared<SkillCastInfo>();
    }
    Renew(*cast);
    return cast;
}

void CBiology::DropSkillCastInfo() {
    std::vector<std::shared_ptr<SkillCastInfo>>& kept = KeptCasts();
    // The record is cleaned before it is parked, so the pool does not keep old results alive. A
    // shared record, or one that finds the pool full, is merely released by the reset below.
    if (m_SkillCastInfo && m_SkillCastInfo.use_count() == 1 && kept.size() < kKeptCasts) {
        Renew(*m_SkillCastInfo);
        kept.push_back(std::move(m_SkillCastInfo));
    }
    m_SkillCastInfo.reset();
}

bool CBiology::RestoreAttack(int64_t lSkillID, bool /*bLevel*/) {
    // The dodge skill is reported as handled without an attack command. The comparison uses only
    // the low 32 bits of the id.
    if (static_cast<uint32_t>(lSkillID) == GetDodgeSkillId()) return true;
    if (GlobleConfig::m_bLogAllState && IsBaseMonster()) DebugCustom::LogWarning("士兵Step6");
    PushCommand(StateID_Attack);
    return true;
}

}  // namespace tolvane
