#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "fight/CFormula.h"
#include "platform/Random.h"

namespace tolvane::test {

// Deals every deck in order 0, 1, 2, ...: each shuffle swaps every card with
// itself, so a stream's draws are its card count so far.
class OrderedDecks final : public platform::IRandomSource {
public:
    int32_t Range(int32_t minInclusive, int32_t maxExclusive) override {
        const int32_t n = maxExclusive - minInclusive;
        if (n != m_size || m_next >= m_size) {
            m_size = n;
            m_next = 0;
        }
        return minInclusive + m_next++;
    }
    float Range(float minInclusive, float maxInclusive) override { return minInclusive + 0.0f * maxInclusive; }
    float Value() override { return 0.0f; }

private:
    int32_t m_size = 0;
    int32_t m_next = 0;
};

inline void UseOrderedDecks() { platform::SetRandomSource(std::make_shared<OrderedDecks>()); }

// Deals n cards from a stream, so that its next card is n more.
inline void Skip(CRandom& deck, int32_t n) {
    for (int32_t i = 0; i < n; ++i) deck.GetRandom();
}

using Attr = std::pair<enumFightingLV2, int32_t>;

inline void SetBase(CFightingLV2& set, std::initializer_list<Attr> attrs) {
    for (const auto& [kind, value] : attrs)
        set.UpdateSingleData(kind, DataWeight::SingleUnion::FromInt(value), DataWeight::DataFlag_Base, true);
}

// A fighter with an id, HP and base level-2 values.
inline std::shared_ptr<CFormularData> Fighter(uint64_t id, int64_t hp, std::initializer_list<Attr> attrs = {}) {
    auto unit = std::make_shared<CFormularData>();
    unit->CharAttr(std::make_unique<CCharAttr>());
    unit->CharAttr()->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(id));
    unit->CharAttr()->SetCharAttr(eCharAttr_HP, hp);
    unit->LV2(std::make_unique<CFightingLV2>());
    SetBase(*unit->LV2(), attrs);
    unit->CharOtherData(std::make_unique<CCharOtherData>());
    unit->Status(std::make_unique<CCharaFightStatus>());
    return unit;
}

// A skill with a level-2 set.
inline std::shared_ptr<CSkillData> Skill(std::initializer_list<Attr> attrs = {}) {
    auto skill = std::make_shared<CSkillData>();
    skill->LV2(CFightingLV2());
    SetBase(*skill->LV2(), attrs);
    return skill;
}

}  // namespace tolvane::test
