/*
 * Copies custom skills from server records or from one another, and looks up values among their
 * tricks. Both copies share CopyScalars for everything except the tricks, which need a different
 * conversion for each source.
 */
#include "character/CCustomSkillInfo.h"

namespace tolvane {

// Works for both source types because they use the same member names; a new field must exist in
// both. Lists and maps are copied here too.
template <class Source>
void CCustomSkill::CopyScalars(const Source& src) {
    lOnlyID = src.lOnlyID;
    nQuality = src.nQuality;
    strSkillName = src.strSkillName;
    bCanReName = src.bCanReName;
    nSkillIcon = src.nSkillIcon;
    nSkillType = src.nSkillType;
    nChildType = src.nChildType;
    nNeedWeapon = src.nNeedWeapon;
    fSpeed = src.fSpeed;
    bIsLongRange = src.bIsLongRange;
    nSkillObjectType = src.nSkillObjectType;
    nBufferType = src.nBufferType;
    bOnlyMainLearn = src.bOnlyMainLearn;
    fWeiLiMod = src.fWeiLiMod;
    fChengZhangMod = src.fChengZhangMod;
    fNanDuMod = src.fNanDuMod;
    nExtraAtt = src.nExtraAtt;
    nExtraDamage = src.nExtraDamage;
    nExtraHit = src.nExtraHit;
    nExtraDamDeepen = src.nExtraDamDeepen;
    nExtraCrit = src.nExtraCrit;
    nExtraMiss = src.nExtraMiss;
    nExtraWard = src.nExtraWard;
    fSkillPowerStartMod = src.fSkillPowerStartMod;
    fSkillPowerUpMod = src.fSkillPowerUpMod;

    vecLearnNeedSkillID.assign(src.vecLearnNeedSkillID.begin(), src.vecLearnNeedSkillID.end());
    lstAddPro.assign(src.lstAddPro.begin(), src.lstAddPro.end());
    // Cleared first, because Set alone would leave behind keys that the source does not have.
    mapStrengthenSkill.Clear();
    for (const auto& [id, factor] : src.mapStrengthenSkill) mapStrengthenSkill.Set(id, factor);
    mapStrengthenMe.Clear();
    for (const auto& [level, factor] : src.mapStrengthenMe) mapStrengthenMe.Set(level, factor);
    mapSpeHeroPro.Clear();
    for (const auto& [key, value] : src.mapSpeHeroPro) mapSpeHeroPro.Set(key, value);
}

void CCustomSkill::SetServerData(const S_CustomSkill* data) {
    if (!data) return;
    CopyScalars(*data);
    vecTrick.clear();
    for (const S_CustomTrick& trick : data->vecTrick) vecTrick.emplace_back().SetServerData(&trick);
}

void CCustomSkill::InitData(const CCustomSkill* other) {
    // Copying from itself has to stop here, since clearing the maps and tricks would also empty
    // the source.
    if (!other || other == this) return;
    CopyScalars(*other);
    vecTrick.clear();
    for (const CCustomTrick& trick : other->vecTrick) vecTrick.emplace_back().InitData(&trick);
}

// The pointer leads into vecTrick, so it must not be kept across a call that adds, removes or
// reloads tricks.
CCustomTrick* CCustomSkill::GetCustomTrick(int32_t nTrickID) {
    for (CCustomTrick& trick : vecTrick)
        if (trick.nTrickID == nTrickID) return &trick;
    return nullptr;
}

// Tricks sharing an attribute add up: values 5 and 7 give 12. Tricks not yet active count as well,
// as bActive is not consulted.
int32_t CCustomSkill::GetCustomTrickValueByType(int32_t nType) const {
    int32_t sum = 0;
    for (const CCustomTrick& trick : vecTrick)
        if (trick.nAttrID == nType) sum += trick.nAttrValue;
    return sum;
}

}  // namespace tolvane
