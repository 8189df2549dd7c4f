#pragma once

#include "BinaryLayoutCheck.h"
#include "messages/ArenaRecords.h"

// The offset tables of the shared binary records, written from their layout
// tables (not from the declarations), for the records and the messages that
// nest them.
namespace tolvane::test {

inline BinSlots<SArenaHeroInfo> ArenaHeroTable() {
    using S = SArenaHeroInfo;
    BinSlots<S> t;
    t += At(0, &S::nHeroID);
    t += At(4, &S::nQuality);
    t += At(8, &S::nLevel);
    t += At(12, &S::nPosition);
    t += AtEach(16, &S::vAttr);
    t += AtEach(160, &S::vSkillID);
    t += At(200, &S::nJiNengJiaCheng);
    t += At(204, &S::nHP);
    t += At(208, &S::nTempFightTime);
    t += AtEach(212, &S::nExtraAtt);
    t += AtEach(224, &S::nExtraAttPer);
    t += AtEach(236, &S::nExtraDef);
    t += AtEach(248, &S::nExtraDefPer);
    t += AtEach(260, &S::nExtraDamage);
    t += AtEach(272, &S::nExtraDamPer);
    t += AtEach(284, &S::nExtraHit);
    t += AtEach(296, &S::nExtraHitPer);
    t += AtEach(308, &S::nExtraCrit);
    t += AtEach(320, &S::nExtraCritPer);
    t += AtEach(332, &S::nExtraWard);
    t += AtEach(344, &S::nExtraWardPer);
    t += AtEach(356, &S::nExtraDamDeepen);
    t += AtEach(368, &S::nExtraDeepenPer);
    t += AtEach(380, &S::nExtraMiss);
    t += AtEach(392, &S::nExtraMissPer);
    t += AtEach(404, &S::nExtraCritDef);
    t += AtEach(416, &S::nExtraCritDefPer);
    t += At(428, &S::nCDTime);
    t += At(432, &S::bStrike);
    t += AtEach(433, &S::lstSkillXiuWei);
    t += At(449, &S::nNeiGongXiuWei);
    t += At(453, &S::nShenFaXiuWei);
    t += At(457, &S::nSkillIndex);
    t += AtEach(461, &S::lstSkillGongFa);
    t += At(473, &S::nSkillIconID);
    t += AtEach(477, &S::nSkillDamRate);
    t += AtEach(489, &S::nCount);
    t += AtEach(501, &S::bHaveSkillWeapon);
    t += At(504, &S::bDoubleHit);
    t += At(505, &S::nWeaponID);
    t += At(509, &S::nAttackSkillType);
    t += At(513, &S::nCurAttackType);
    t += At(517, &S::nPreAttackType);
    t += At(521, &S::nPreAttackAddValue);
    t += AtEach(525, &S::lstSkillLvUpStarAddDam);
    t += AtEach(537, &S::lstSkillLvUpStarDamPer);
    t += AtEach(549, &S::lstSpeAttrRate);
    t += AtEach(561, &S::lstSpeAttrValue);
    t += AtEach(573, &S::lstBeAttackedAddDamPer);
    t += AtEach(585, &S::lstCurSpeAttrType);
    t += At(597, &S::nOnlyID);
    t += AtEach(605, &S::vSkillTime);
    t += AtEach(617, &S::vEquipSpeAttr);
    return t;
}

// Five hero slots in a row, each read as a unit.
template <class R, class Slots>
BinSlots<R> HeroSlotsTable(std::size_t offset, Slots R::*member) {
    return NestEach<R>(offset, 5, 657, ArenaHeroTable(),
                       [member](const R& r, std::size_t i) -> const SArenaHeroInfo& { return (r.*member).at(i).value(); });
}

}  // namespace tolvane::test
