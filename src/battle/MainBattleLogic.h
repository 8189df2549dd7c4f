#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/Singleton.h"

namespace tolvane {

// The battle screen. So far a head: the last attack notice asked for.
class MainBattleLogic : public StaticInstance<MainBattleLogic> {
public:
    static MainBattleLogic& Instance() { return GetInstance(); }

    void ShowBattleAnim(uint64_t uAttackerID, int32_t nSkillIndex) {
        m_uLastAnimAttacker = uAttackerID;
        m_nLastAnimSkillIndex = nSkillIndex;
        ++m_nBattleAnims;
    }

    uint64_t m_uLastAnimAttacker = 0;
    int32_t m_nLastAnimSkillIndex = 0;
    int32_t m_nBattleAnims = 0;

    // ---- What the fighters tell the battle screen (recorded) ----
    struct HeroSkillNotice {
        int64_t lHeroOnlyID = 0;
        int32_t nTrick = 0;
        std::string strName;
    };
    void HeroUseSkill(int64_t lHeroOnlyID, int32_t nTrick, const std::string& strName) {
        m_lstHeroSkill.push_back({lHeroOnlyID, nTrick, strName});
    }
    bool IsFightOver() const { return m_bFightOver; }
    void ShowDieAnim(uint64_t uId) { m_lstDieAnim.push_back(uId); }
    std::vector<HeroSkillNotice> m_lstHeroSkill;
    std::vector<uint64_t> m_lstDieAnim;
    bool m_bFightOver = false;

    // The unique id of the hero the battle view has selected.
    int64_t m_nOnlyID = 0;
};

}  // namespace tolvane
