#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// A skill the player composed: shown as a table skill (its icon skill) with
// its own interval and kinds.
class CCustomSkill {
public:
    int64_t lOnlyID = 0;
    int32_t nQuality = 0;
    std::string strSkillName;
    int32_t nSkillIcon = 0;  // the table skill it is shown as
    int32_t nSkillType = 0;  // eSkill_Type
    int32_t nChildType = 0;  // eSkill_ChildType
    int32_t nSkillObjectType = 0;
    float fSpeed = 0.0f;  // interval, seconds
    bool bIsLongRange = false;

    // ---- read by the hero unit's skill rules ----
    int32_t nNeedWeapon = 0;  // eWeaponType the skill needs
    float fWeiLiMod = 0.0f;   // power
    float fNanDuMod = 0.0f;   // difficulty
    int32_t nExtraAtt = 0;
    int32_t nExtraDamage = 0;
    int32_t nExtraHit = 0;
    int32_t nExtraDamDeepen = 0;
    int32_t nExtraCrit = 0;
    std::vector<int32_t> vecLearnNeedSkillID;
    DictionaryView<int32_t, float> mapStrengthenSkill;  // strengthened skill id -> factor
    DictionaryView<int32_t, float> mapStrengthenMe;     // skill level from which -> factor
    DictionaryView<int32_t, int32_t> mapSpeHeroPro;     // hero table id -> bonus in hundredths
    bool bCanReName = false;  // its name may still be changed: not yet learnable
};

// The player's custom skills by only id. So far the part the battle flow
// reads: whether an id is a custom skill, and its record.
class GameCustomSkillMgr : public StaticInstance<GameCustomSkillMgr> {
public:
    void AddCustomSkill(const CCustomSkill& skill) { m_dicCustomSkill.Set(skill.lOnlyID, skill); }
    bool IsCustomSkill(int64_t lSkillID) const { return m_dicCustomSkill.ContainsKey(lSkillID); }
    // None for an id that is no custom skill.
    const CCustomSkill* GetCustomSkill(int64_t lSkillID) const { return m_dicCustomSkill.Find(lSkillID); }

    // ---- what a hero unit asks when it forgets a custom skill ----
    void DeleteCustomSkill(int64_t lOnlyID) { m_dicCustomSkill.Remove(lOnlyID); }

private:
    DictionaryView<int64_t, CCustomSkill> m_dicCustomSkill;
};

}  // namespace tolvane
