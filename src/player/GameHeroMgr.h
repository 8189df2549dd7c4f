#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/DebugCustom.h"
#include "core/DictionaryView.h"
#include "core/Singleton.h"
#include "features/skills/CCanLearnSkill.h"
#include "player/CHero.h"

namespace tolvane {

class CHero;
class CCustomSkill;

// The hero roster. Empty until the main role enters the world; the game main
// driver ticks it every frame while a main role exists.
class GameHeroMgr : public StaticInstance<GameHeroMgr> {
public:
    static GameHeroMgr& Instance() { return GetInstance(); }

    void Update(float fTime, float fDTime) {
        (void)fTime;
        (void)fDTime;
    }
    // The once-a-second online-time count and the once-a-minute hunger
    // check of the roster's heroes; nothing while the roster is empty.
    void AddOnlineToday(float fSeconds) { (void)fSeconds; }
    void CheckHungry() {}

    // ---- the roster's hero units, as far as the battle flow reads them ----
    using HeroPtr = std::shared_ptr<CHero>;

    // Appends a unit to the roster (the roster order is the order added).
    void AddHero(HeroPtr pHero) {
        if (pHero) m_lstHero.push_back(std::move(pHero));
    }
    // The unit with that only id, or none (none for ids below 1); with bLog a
    // miss is logged.
    HeroPtr FindHero(int64_t lOnlyID, bool bLog) const {
        if (lOnlyID < 1) return nullptr;
        for (const HeroPtr& hero : m_lstHero)
            if (hero->OnlyID() == lOnlyID) return hero;
        if (bLog) DebugCustom::LogError("not find hero,OnlyID=" + std::to_string(lOnlyID));
        return nullptr;
    }
    // The units in that state, in roster order; empty when none.
    std::vector<HeroPtr> GetHeroListByState(eHeroState eState) const {
        std::vector<HeroPtr> out;
        for (const HeroPtr& hero : m_lstHero)
            if (hero->State() == eState) out.push_back(hero);
        return out;
    }

    // ---- what the main role asks of the roster ----

    // The pseudo-random mode of the rolls, set by the server's switch 3.
    bool m_bUsePseudoRandPlus = false;
    // The roster's main hero; null while the roster holds none.
    std::shared_ptr<CHero> GetMainHero() const { return m_pMainHero; }
    void SetMainHero(std::shared_ptr<CHero> pHero) { m_pMainHero = std::move(pHero); }
    void ClearAll() { m_pMainHero.reset(); }
    // Recomputes the fight values of every hero unit (counted until the hero
    // units exist).
    void UpdateAllHeroValue() { ++m_nAllHeroUpdates; }
    int32_t m_nAllHeroUpdates = 0;
    // The slow-down of injured heroes on the move speed.
    float MoveSpeedInjury() const { return 0.0f; }

    // ---- what a hero unit tells the roster ----

    // A unit's state changed; the per-state lists follow once the roster
    // keeps them.
    void ChangeHeroState(CHero* pHero, eHeroState eOld, eHeroState eNew) {
        (void)pHero;
        (void)eOld;
        (void)eNew;
    }

    // ---- skill queries a hero unit asks (CHeroRosterSkills.cpp) ----
    // 1 up to level 10, then the level divided by 10 rounded up.
    static int32_t GetBigLv(int32_t nLevel);
    // The level itself up to 10, then the level modulo 10 (10 for a multiple
    // of 10).
    static int32_t GetLittleLv(int32_t nLevel);
    // The training experience a level of the skill needs; -1 without the
    // unit or the skill.
    int32_t GetLevelUpNeedExpEx(const CHero* pHero, int32_t nLevel, int64_t lSkillID, bool bShow, int32_t nSecretID,
                                int32_t nSecretLv) const;
    int32_t GetLevelUpNeedExpEx_Custom(const CHero* pHero, int32_t nLevel, const CCustomSkill* pSkill,
                                       int32_t nSecretID, int32_t nSecretLv) const;
    // Seconds of a breakthrough at the level; -1 without the unit or skill.
    int32_t GetTuPoTime(const CHero* pHero, int32_t nLevel, int64_t lSkillID) const;
    // Strengthened skill id -> factor; none without entries.
    std::optional<DictionaryView<int32_t, float>> GetStrengthenSkillList(int64_t lSkillID) const;
    // The special weapon's damage bonus of a table skill, when the unit wears
    // that skill's weapon; the outputs stay as they were otherwise.
    void UpdateSpeWeaponAddDam(int64_t lOnlyID, int64_t lSkillID, bool& bAddDamPer, int32_t& nAddDam) const;

    // The skills the unit could learn from the main bag: skill books in bag
    // order, then custom martial-art items.
    std::vector<CCanLearnSkill> GetCanLearnSkill(const CHero* pHero) const;

private:
    std::vector<HeroPtr> m_lstHero;
    std::shared_ptr<CHero> m_pMainHero;
};

}  // namespace tolvane
