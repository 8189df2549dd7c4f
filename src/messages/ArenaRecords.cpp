/*
 * Looks up single values of a hero unit, with 0 or an empty map when there is none, and
 * instantiates the WireRecord code of the arena and cart records.
 */
#include "messages/ArenaRecords.h"

#include "messages/MessagesHooks.h"

namespace tolvane {

int32_t SArenaHeroInfo::GetvAttr(int32_t n) const {
    const auto& attr = Arrays().vAttr;
    // Index 35 is the last one read from the array; 0 and 36 both give 0.
    if (n < 1 || n >= static_cast<int32_t>(attr.size())) return 0;
    return attr[static_cast<std::size_t>(n)];
}

int64_t SArenaHeroInfo::GetSkillID(int32_t n) const {
    const auto& skills = Arrays().vSkillID;
    if (n < 0 || n >= static_cast<int32_t>(skills.size())) return 0;
    return skills[static_cast<std::size_t>(n)];
}

DictionaryView<enumPartId, int32_t> SArenaHeroInfo::GetHeroEquipResInfo() const {
    DictionaryView<enumPartId, int32_t> parts;
    if (nWeaponID <= 0) return parts;
    const std::optional<int32_t> resID = MessagesHooks::EquipResID(nWeaponID);
    // A missing id and an id of 0 both leave the map empty.
    if (resID && *resID > 0) parts.Add(eWeaponItemPart, *resID);
    return parts;
}

template class WireRecord<SArenaHeroInfo>;
template class WireRecord<SArenaHeros>;
template class WireRecord<SCartHeros>;
template class WireRecord<SArenaDataBase>;
template class WireRecord<SArenaDataServer>;

}  // namespace tolvane
