#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "character/CCustomSkillInfo.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// Who holds a custom skill and at which level.
struct SSkillLevel {
    int64_t lHeroOnlyID = 0;  // the hero unit that learned it; 0 while it lies in the bag
    int32_t nSkillLv = 1;
};

// The player's custom skills: what each one is, which hero unit learned it
// and at which level. Custom skills share the id space of table skills, so
// every path that handles a skill id asks IsCustomSkill first.
class GameCustomSkillMgr : public StaticInstance<GameCustomSkillMgr> {
public:
    using SkillPtr = std::shared_ptr<CCustomSkill>;
    using LevelMap = DictionaryView<int64_t, SSkillLevel>;

    // Empties both maps; once attached, that empties the item block's map.
    void ClearAll();
    // Shares the main role's item-block map; nothing without a main role.
    void InitCustomSkill();
    // The levels of the skills the roster's hero units learned, then every
    // custom-skill item of the bag as unlearned at level 1.
    void InitCustomSkillLv();
    // The item block adds the skill (keeping one it holds already) and it is
    // listed as unlearned at level 1.
    void AddCustomSkill(const S_CustomSkill* data);
    // Adds a copy of a record built locally (a replayed fight's skills).
    void AddCustomSkill(const CCustomSkill& skill);
    void DeleteCustomSkill(int64_t lOnlyID);

    bool IsCustomSkill(int64_t lSkillID) const { return m_mapCustomSkill->ContainsKey(lSkillID); }
    // None for an id that is no custom skill.
    CCustomSkill* GetCustomSkill(int64_t lSkillID) const;
    const CustomSkillMap& GetAllCustomSkillList() const { return *m_mapCustomSkill; }
    // None while the level map is empty. With bAll every skill in map order;
    // else the learned (bLearned) or unlearned ones in level-map order.
    std::optional<std::vector<SkillPtr>> GetCustomSkillList(bool bAll, bool bLearned) const;
    // 0 for an id without a level entry (a table skill among them).
    int32_t GetCustomSkillLv(int64_t lSkillID) const;
    int64_t GetCustomSkillHeroOnlyID(int64_t lSkillID) const;
    // The server's answers to learning and levelling; nothing without an entry.
    void ChangeCustomSkill_LevelUp(int64_t lSkillID, int32_t nLevel);
    void ChangeCustomSkill_Learn(int64_t lSkillID, int64_t lHeroOnlyID);

    bool CheckSameSkillName(const std::string& strName) const;
    // The first skill whose name may still change; 0 when none.
    int64_t CheckCustomSkillReName() const;
    // The first skill whose last trick waits to be activated; 0 when none.
    int64_t CheckCustomSkillTrickNeedActive() const;
    // The item's description and the kind of the skill; empty without the
    // skill or the custom-skill item's row.
    std::string GetCustomSkillDesc(int64_t lOnlyID, const std::string& strColour, bool bWithColour) const;

    const LevelMap& GetLevelMap() const { return m_mapCustomSkillLv; }

private:
    std::shared_ptr<CustomSkillMap> m_mapCustomSkill = std::make_shared<CustomSkillMap>();
    LevelMap m_mapCustomSkillLv;
};

extern template class StaticInstance<GameCustomSkillMgr>;

}  // namespace tolvane
