#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "attributes/CFightingLV1.h"
#include "attributes/CFightingLV2.h"
#include "messages/HeroRecords.h"
#include "player/CCharItem.h"

namespace tolvane {

// A hero unit of the roster. So far the part the battle flow reads: its ids,
// level and experience, line-up position and state, its fight values, the skills selected for its
// five slots with their levels, and the items it wears.
class CHero {
public:
    int64_t OnlyID() const { return m_lOnlyID; }
    int32_t ID() const { return m_nID; }
    int32_t PosIndex() const { return m_nPosIndex; }
    void PosIndex(int32_t n) { m_nPosIndex = n; }
    int32_t GetLevel() const { return m_nLevel; }
    int64_t GetExp() const { return m_lExp; }
    bool IsMainHero() const { return m_bMainHero; }
    eHeroState State() const { return m_eState; }
    void State(eHeroState e) { m_eState = e; }

    // The level-2 fight value, as an integer; 0 when not set.
    int32_t GetAttribute(enumFightingLV2 eType) const {
        const auto hit = m_dicLV2.find(eType);
        return hit == m_dicLV2.end() ? 0 : hit->second;
    }
    void SetAttribute(enumFightingLV2 eType, int32_t nValue) { m_dicLV2[eType] = nValue; }
    // The base level-1 value; the second argument selects the layer (0 base).
    int32_t GetBaseAttribute(enumFightingLV1 eType, int32_t nLayer) const {
        (void)nLayer;
        const auto hit = m_dicBaseLV1.find(eType);
        return hit == m_dicBaseLV1.end() ? 0 : hit->second;
    }
    void SetBaseAttribute(enumFightingLV1 eType, int32_t nValue) { m_dicBaseLV1[eType] = nValue; }
    // Slots 0 to 4; 0 beyond.
    int64_t GetSelSkill(int32_t nSlot) const {
        return nSlot >= 0 && nSlot < kSlots ? m_lstSelSkill[static_cast<std::size_t>(nSlot)] : 0;
    }
    // The learned level of the slot's skill; 1 when not found.
    int32_t GetSelectSkillLevel(int32_t nSlot) const {
        if (nSlot < 0 || nSlot >= kSlots) return 1;
        const int32_t lv = m_lstSelSkillLv[static_cast<std::size_t>(nSlot)];
        return lv > 0 ? lv : 1;
    }
    void SetSelSkill(int32_t nSlot, int64_t lSkillID, int32_t nLevel) {
        if (nSlot < 0 || nSlot >= kSlots) return;
        m_lstSelSkill[static_cast<std::size_t>(nSlot)] = lSkillID;
        m_lstSelSkillLv[static_cast<std::size_t>(nSlot)] = nLevel;
    }

    // The item worn on part 0 to 5; none for an empty part or any other.
    CCharItem* GetEquip(int32_t nPart) const {
        return nPart >= 0 && nPart < kEquipParts ? m_lstEquip[static_cast<std::size_t>(nPart)].get() : nullptr;
    }
    void SetEquip(int32_t nPart, std::shared_ptr<CCharItem> pItem) {
        if (nPart >= 0 && nPart < kEquipParts) m_lstEquip[static_cast<std::size_t>(nPart)] = std::move(pItem);
    }

    static constexpr int32_t kSlots = 5;
    static constexpr int32_t kEquipParts = 6;

    int64_t m_lOnlyID = 0;
    int32_t m_nID = 0;
    int32_t m_nPosIndex = 0;
    eHeroState m_eState = eHS_Normal;
    int32_t m_nLevel = 1;
    // Experience gathered towards the next level.
    int64_t m_lExp = 0;
    bool m_bMainHero = false;

private:
    std::map<enumFightingLV2, int32_t> m_dicLV2;
    std::map<enumFightingLV1, int32_t> m_dicBaseLV1;
    std::array<int64_t, kSlots> m_lstSelSkill{};
    std::array<int32_t, kSlots> m_lstSelSkillLv{};
    std::array<std::shared_ptr<CCharItem>, kEquipParts> m_lstEquip{};
};

}  // namespace tolvane
