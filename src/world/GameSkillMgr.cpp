/*
 * Keeps skill elements in two tables, one for the bar and one per hero unit, and turns a skill id
 * into a cast record for the caster to test. The tables hold shared pointers, so a level, lock or
 * cool-down changed through a lookup is seen by every holder of that element. The after-update
 * tick lowers the cool-downs and derives the bar's availability from the public one. Casting hands
 * the bar's table to the caster and returns its answer unchanged.
 */
#include "world/GameSkillMgr.h"

#include <algorithm>
#include <cmath>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "core/NumberText.h"
#include "creatures/CBiology.h"
#include "frame/GameMain.h"

namespace tolvane {

namespace {

// Stops at zero: 0.1 left with a frame of 0.25 gives 0, not -0.15. A value already at or below
// zero is left alone.
void CountDown(float& fLeft, float fDTime) {
    if (fLeft > 0.0f) fLeft = std::max(fLeft - fDTime, 0.0f);
}

}  // namespace

// Makes the zero-filled array once; later calls keep its contents. Until UpdateSkills or
// DeleteSkill has run, ActiveSkills() holds no array.
void GameSkillMgr::MakeActiveSkills() {
    if (!lstMainRoleActiveSkills) lstMainRoleActiveSkills.emplace().fill(0);
}

void GameSkillMgr::UpdateSkills(const std::vector<std::shared_ptr<SkillElement>>& lstSkill) {
    MakeActiveSkills();
    for (const auto& skill : lstSkill)
        if (skill) m_mapSkill.Set(skill->ustSkillID, skill);
}

bool GameSkillMgr::AddSkill(const std::shared_ptr<SkillElement>& pSkill) {
    if (!pSkill || m_mapSkill.ContainsKey(pSkill->ustSkillID)) return false;
    m_mapSkill.Set(pSkill->ustSkillID, pSkill);
    return true;
}

bool GameSkillMgr::AddSkillByPet(uint64_t uHeroOnlyID, const std::shared_ptr<SkillElement>& pSkill) {
    if (uHeroOnlyID == 0 || !pSkill) return false;
    SkillTable* table = m_mapPetSkill.Find(uHeroOnlyID);
    if (!table) {
        // A unit's table is made with its first skill, then looked up again so that the skill goes
        // into the stored table and not into the temporary.
        m_mapPetSkill.Set(uHeroOnlyID, SkillTable{});
        table = m_mapPetSkill.Find(uHeroOnlyID);
    }
    if (table->ContainsKey(pSkill->ustSkillID)) return false;
    table->Set(pSkill->ustSkillID, pSkill);
    return true;
}

void GameSkillMgr::DeleteSkill(uint32_t uSkillID) {
    MakeActiveSkills();
    m_mapSkill.Remove(uSkillID);
}

std::shared_ptr<SkillElement> GameSkillMgr::GetSkill(uint32_t uSkillID) const {
    const auto* found = m_mapSkill.Find(uSkillID);
    return found ? *found : nullptr;
}

int32_t GameSkillMgr::GetSkillLevel(uint32_t uSkillID) const {
    const auto skill = GetSkill(uSkillID);
    return skill ? skill->stSkillLevel : 1;
}

void GameSkillMgr::SetSkill(uint32_t uSkillID, int16_t stLevel) {
    if (auto skill = GetSkill(uSkillID)) skill->stSkillLevel = stLevel;
}

void GameSkillMgr::LockSkill(uint32_t uSkillID, bool bLock) {
    if (auto skill = GetSkill(uSkillID)) skill->bLocked = bLock;
}

std::vector<uint32_t> GameSkillMgr::getAllSkills() const {
    std::vector<uint32_t> ids;
    ids.reserve(static_cast<std::size_t>(m_mapSkill.Count()));
    for (const auto& pair : m_mapSkill) ids.push_back(pair.Key);
    return ids;
}

float GameSkillMgr::GetSkillLeftCDTime(uint32_t uSkillID) const {
    const auto skill = GetSkill(uSkillID);
    if (!skill) {
        DebugCustom::LogError("技能信息不存在!ID: " + UIntToString(uSkillID));
        return 0.0f;
    }
    return skill->fCDLeftTime;
}

float GameSkillMgr::GetSkillLeftCDTimeByPet(uint64_t uHeroOnlyID, uint32_t uSkillID) const {
    if (uHeroOnlyID == 0) return 0.0f;
    const SkillTable* table = m_mapPetSkill.Find(uHeroOnlyID);
    if (!table) {
        DebugCustom::LogError("当前英雄不存在!ID: " + UIntToString(uHeroOnlyID));
        return 0.0f;
    }
    const auto* skill = table->Find(uSkillID);
    // Covers both an id without an entry and an entry holding a null pointer, so the read below
    // has an element.
    if (!skill || !*skill) {
        DebugCustom::LogError("英雄技能信息不存在!ID: " + UIntToString(uSkillID));
        return 0.0f;
    }
    return (*skill)->fCDLeftTime;
}

void GameSkillMgr::SkillBeginCoolDown(uint32_t uSkillID, int32_t nLevel) {
    DebugCustom::LogError("当前技能不存在！|ID=" + UIntToString(uSkillID) + "Level=SkillLevel=" + IntToString(nLevel) +
                          "|");
}

void GameSkillMgr::ClearCD() {
    // The pair is const but the element it points to is not, so the reset reaches the shared
    // element itself.
    for (const auto& pair : m_mapSkill)
        if (pair.Value && pair.Value->fCDLeftTime > 0.0f) pair.Value->fCDLeftTime = 0.0f;
    if (m_fPublicCD > 0.0f) m_fPublicCD = 0.0f;
}

// Drops only the tables' shares: an element still held elsewhere lives on. The active-skill array
// is not reset here.
void GameSkillMgr::CleanUp(bool /*bNative*/) {
    m_fPublicCD = 0.0f;
    m_nPhaseSkillID = 65535;
    m_mapSkill.Clear();
    m_mapPetSkill.Clear();
}

// ---- Casting -----------------------------------------------------------------------------

bool GameSkillMgr::CastSkill(const SkillCastInfo& castInfo, CBiology& caster) const {
    if (GlobleConfig::m_bLocalVersion) return false;
    return caster._SkillCanCast(castInfo, m_mapSkill);
}

bool GameSkillMgr::CastSkill(int64_t uSkillID, CBiology& caster) const {
    return caster._SkillCanCast(MakeCastInfo(uSkillID, caster), m_mapSkill);
}

// The level stays at the record's default of 1. Without a target, uTargetID stays kNoTarget and
// the cast takes the caster's own position and rotation.
SkillCastInfo GameSkillMgr::MakeCastInfo(int64_t uSkillID, const CBiology& caster) {
    SkillCastInfo info;
    info.uSkillID = uSkillID;
    if (const auto target = caster.GetTarget()) {
        info.uTargetID = target->GetUId();
        info.vCastPos = target->GetPos();
        const platform::Vector3 from = caster.GetPos();
        // The height difference is dropped so that the cast turns level: from (2, 0, 3) to a
        // target at (5, 4, 7) the direction is (3, 0, 4). The cast position itself keeps the
        // target's height.
        const platform::Vector3 dir{info.vCastPos.x - from.x, 0.0f, info.vCastPos.z - from.z};
        info.qvCastQuater = platform::Quaternion::LookRotation(dir);
    } else {
        info.vCastPos = caster.GetPos();
        info.qvCastQuater = caster.GetRotate();
    }
    return info;
}

bool GameSkillMgr::UpdateSkillAvailable() const {
    // The main role allows skills whenever the public cool-down is over.
    return m_fPublicCD <= 0.0f;
}

void GameSkillMgr::SingletonAfterUpdate(float /*fTime*/, float fDTime) {
    if (!GameMain::MainRole()) return;
    // The public cool-down goes first so that availability follows this frame's value: with 0.02
    // left and a frame of 0.03 it reaches 0 and the bar's skills become available in the same
    // pass.
    CountDown(m_fPublicCD, fDTime);
    const bool bAvailable = UpdateSkillAvailable();
    for (const auto& pair : m_mapSkill) {
        if (!pair.Value) continue;
        CountDown(pair.Value->fCDLeftTime, fDTime);
        // Depends on the public cool-down alone; a skill still cooling down or locked gets 1 as
        // well, so those need their own check.
        pair.Value->bAvailable = bAvailable ? 1 : 0;
    }
    for (const auto& unit : m_mapPetSkill)
        for (const auto& pair : unit.Value)
            if (pair.Value) CountDown(pair.Value->fCDLeftTime, fDTime);
}

// The header declares this instantiation extern, so the definition here supplies it to the files
// that include the header.
template class StaticInstance<GameSkillMgr>;

}  // namespace tolvane
