#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/DictionaryView.h"
#include "core/Singleton.h"

namespace tolvane {

// One addition: factor × the level-1 attribute goes to the level-2
// attribute's aura layer.
struct AttrAdd {
    int32_t nFightingLV1Index = 0;  // enumFightingLV1, 1 to 7
    int32_t nFightingLV2Index = 0;  // enumFightingLV2
    float fAddValue = 0.0f;
};

// Base values of skills; read, used by nothing yet.
struct SkillCfg {
    int32_t nBaseWuXin = 0;
    int32_t nBaseSkillCnt = 0;
    int32_t nAddNeedWuXin = 0;
};

// How a hero's level-1 attributes feed its level-2 ones, from "hero.xml".
//
// The additions are stored by their position among the children of
// <fightlv1>, and every child counts, whatever its tag, so positions can have
// gaps. Callers walk positions 0 to GetAttrCount() - 1, which leaves the
// last additions unvisited when there is a gap: the hero record relies on
// exactly that walk, so it is kept.
class HeroXML : public StaticInstance<HeroXML> {
public:
    static HeroXML& Instance() { return GetInstance(); }

    // Reads "hero.xml" (null when the file is missing). Each <fightlv1>
    // replaces the additions read before; the first bad value ends the load,
    // keeping what was stored before it.
    void LoadXML(const std::string* strContent);

    int32_t GetAttrCount() const { return m_dicAttr.Count(); }
    // The addition at that position, or null.
    const AttrAdd* GetAttrAdd_Index(int32_t nIndex) const;
    // The first addition, in the order stored, for that level-1 kind; null
    // when none.
    const AttrAdd* GetAttrAdd(int32_t nIndex) const;
    // The first addition for that level-2 kind; null when none.
    const AttrAdd* GetAttrAddByFightLV2(int32_t nIndex) const;

    const SkillCfg& GetSkillCfg() const { return *m_pSkillCfg; }

private:
    friend class StaticInstance<HeroXML>;
    HeroXML() = default;

    DictionaryView<int32_t, AttrAdd> m_dicAttr;
    std::unique_ptr<SkillCfg> m_pSkillCfg = std::make_unique<SkillCfg>();
};

extern template class StaticInstance<HeroXML>;

}  // namespace tolvane
