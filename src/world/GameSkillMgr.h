#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "world/SkillCastInfo.h"
#include "world/SkillElement.h"

namespace tolvane {

class CBiology;

// The main role's skill bar: skills by id with level, lock and cool-down,
// the hero units' skills by unit only id, a public cool-down, and the cast
// entry points that build a cast record and ask the caster whether it may
// cast. The single-player set-up and the skill editor fill it; the fight
// code does not use it. The frame does not tick it (it is not registered), so
// in play its cool-downs stand still; its after-update tick is what counts
// them down.
class GameSkillMgr : public Singleton, public StaticInstance<GameSkillMgr> {
public:
    static constexpr int32_t iSkillBarCount = 16;
    using SkillTable = DictionaryView<uint32_t, std::shared_ptr<SkillElement>>;

    GameSkillMgr() : Singleton(true) {}

    // Sets each element under its skill id (replacing one of the same id).
    void UpdateSkills(const std::vector<std::shared_ptr<SkillElement>>& lstSkill);
    // False for no element or an id already on the bar.
    bool AddSkill(const std::shared_ptr<SkillElement>& pSkill);
    // False for unit id 0, no element, or a skill id the unit has already.
    bool AddSkillByPet(uint64_t uHeroOnlyID, const std::shared_ptr<SkillElement>& pSkill);
    void DeleteSkill(uint32_t uSkillID);
    std::shared_ptr<SkillElement> GetSkill(uint32_t uSkillID) const;
    // 1 for a skill not on the bar.
    int32_t GetSkillLevel(uint32_t uSkillID) const;
    void SetSkill(uint32_t uSkillID, int16_t stLevel);
    void LockSkill(uint32_t uSkillID, bool bLock);
    const SkillTable& GetAllSkill() const { return m_mapSkill; }
    std::vector<uint32_t> getAllSkills() const;
    // Seconds left; 0 with an error log for a skill not on the bar.
    float GetSkillLeftCDTime(uint32_t uSkillID) const;
    float GetSkillLeftCDTimeByPet(uint64_t uHeroOnlyID, uint32_t uSkillID) const;
    // Starts no cool-down: the bar's cool-downs come from elsewhere. Logs.
    void SkillBeginCoolDown(uint32_t uSkillID, int32_t nLevel);
    void SkillBeginCoolDownByPet(uint64_t /*uHeroOnlyID*/, uint32_t /*uSkillID*/) {}
    void UpgradeSkill(uint32_t /*uSkillID*/) {}
    void OnUpgreadeSkill(uint32_t /*uSkillID*/, int32_t /*nLevel*/) {}
    void ApplyMutiPosBySperialSkill(SkillCastInfo& /*castInfo*/) {}
    // Every cool-down of the bar and the public one to 0 (the units' stay).
    void ClearCD();
    void CleanUp(bool bNative);

    // The caster's cast test; refused in the local version.
    bool CastSkill(const SkillCastInfo& castInfo, CBiology& caster) const;
    // Builds the cast record at the caster's target (or where the caster
    // stands) and asks the caster's cast test.
    bool CastSkill(int64_t uSkillID, CBiology& caster) const;
    static SkillCastInfo MakeCastInfo(int64_t uSkillID, const CBiology& caster);
    // False while the public cool-down runs.
    bool UpdateSkillAvailable() const;

    float PublicCD() const { return m_fPublicCD; }
    void PublicCD(float fSeconds) { m_fPublicCD = fSeconds; }
    int32_t PhaseSkillID() const { return m_nPhaseSkillID; }
    void PhaseSkillID(int32_t nID) { m_nPhaseSkillID = nID; }
    const std::optional<std::array<uint32_t, iSkillBarCount>>& ActiveSkills() const { return lstMainRoleActiveSkills; }

    // Counts the cool-downs down by the frame time, only while the main role
    // exists.
    void SingletonAfterUpdate(float fTime, float fDTime) override;

private:
    void MakeActiveSkills();

    std::optional<std::array<uint32_t, iSkillBarCount>> lstMainRoleActiveSkills;
    SkillTable m_mapSkill;
    DictionaryView<uint64_t, SkillTable> m_mapPetSkill;
    float m_fPublicCD = 0.0f;
    int32_t m_nPhaseSkillID = 65535;
};

extern template class StaticInstance<GameSkillMgr>;

}  // namespace tolvane
