/*
 * Builds, for each binary record, a table that ties byte offsets in the packed form to the C++
 * members holding the values. Small tables are made first and placed inside larger ones, with Nest
 * for one sub-record and NestEach for a run of equal-sized ones, so the hero table ends up in the
 * arena, cart and tournament tables. The stride given to NestEach has to equal the full size of
 * the nested record, and the outer offsets after it build on that size. Resizing a small record
 * therefore moves what follows it in every container. The functions share no state and build a new
 * table on each call.
 */
#pragma once

#include "BinaryLayoutCheck.h"
#include "messages/ArenaRecords.h"
#include "messages/FightRecords.h"
#include "messages/SoloArenaCartRecords.h"
#include "messages/TournamentRecords.h"

// The offset tables of the shared binary records, written from their layout
// tables (not from the declarations), for the records and the messages that
// nest them.
namespace tolvane::test {

// One hero takes 657 bytes: the last array starts at 617 and fills the 40 bytes up to the stride
// used by HeroSlotsTable. Fields are packed without padding, so the one-byte flag at 432 is
// followed directly by an array at 433, and later integers sit on odd offsets.
inline BinSlots<SArenaHeroInfo> ArenaHeroTable() {
    using S = SArenaHeroInfo;
    using A = SArenaHeroArrays;
    BinSlots<S> t;
    t += At(0, &S::nHeroID);
    t += At(4, &S::nQuality);
    t += At(8, &S::nLevel);
    t += At(12, &S::nPosition);
    // Arrays are reached in two steps, through S::Arrays and then a member of SArenaHeroArrays,
    // while scalars come straight from the hero. Both kinds are interleaved by offset; this array
    // spans 16 to 160, which is 144 bytes.
    t += AtEach(16, &S::Arrays, &A::vAttr);
    t += AtEach(160, &S::Arrays, &A::vSkillID);
    t += At(200, &S::nJiNengJiaCheng);
    t += At(204, &S::nHP);
    t += At(208, &S::nTempFightTime);
    t += AtEach(212, &S::Arrays, &A::nExtraAtt);
    t += AtEach(224, &S::Arrays, &A::nExtraAttPer);
    t += AtEach(236, &S::Arrays, &A::nExtraDef);
    t += AtEach(248, &S::Arrays, &A::nExtraDefPer);
    t += AtEach(260, &S::Arrays, &A::nExtraDamage);
    t += AtEach(272, &S::Arrays, &A::nExtraDamPer);
    t += AtEach(284, &S::Arrays, &A::nExtraHit);
    t += AtEach(296, &S::Arrays, &A::nExtraHitPer);
    t += AtEach(308, &S::Arrays, &A::nExtraCrit);
    t += AtEach(320, &S::Arrays, &A::nExtraCritPer);
    t += AtEach(332, &S::Arrays, &A::nExtraWard);
    t += AtEach(344, &S::Arrays, &A::nExtraWardPer);
    t += AtEach(356, &S::Arrays, &A::nExtraDamDeepen);
    t += AtEach(368, &S::Arrays, &A::nExtraDeepenPer);
    t += AtEach(380, &S::Arrays, &A::nExtraMiss);
    t += AtEach(392, &S::Arrays, &A::nExtraMissPer);
    t += AtEach(404, &S::Arrays, &A::nExtraCritDef);
    t += AtEach(416, &S::Arrays, &A::nExtraCritDefPer);
    t += At(428, &S::nCDTime);
    t += At(432, &S::bStrike);
    t += AtEach(433, &S::Arrays, &A::lstSkillXiuWei);
    t += At(449, &S::nNeiGongXiuWei);
    t += At(453, &S::nShenFaXiuWei);
    t += At(457, &S::nSkillIndex);
    t += AtEach(461, &S::Arrays, &A::lstSkillGongFa);
    t += At(473, &S::nSkillIconID);
    t += AtEach(477, &S::Arrays, &A::nSkillDamRate);
    t += AtEach(489, &S::Arrays, &A::nCount);
    // Only three bytes lie between 501 and the next field at 504, where the array before it takes
    // twelve.
    t += AtEach(501, &S::Arrays, &A::bHaveSkillWeapon);
    t += At(504, &S::bDoubleHit);
    t += At(505, &S::nWeaponID);
    t += At(509, &S::nAttackSkillType);
    t += At(513, &S::nCurAttackType);
    t += At(517, &S::nPreAttackType);
    t += At(521, &S::nPreAttackAddValue);
    t += AtEach(525, &S::Arrays, &A::lstSkillLvUpStarAddDam);
    t += AtEach(537, &S::Arrays, &A::lstSkillLvUpStarDamPer);
    t += AtEach(549, &S::Arrays, &A::lstSpeAttrRate);
    t += AtEach(561, &S::Arrays, &A::lstSpeAttrValue);
    t += AtEach(573, &S::Arrays, &A::lstBeAttackedAddDamPer);
    t += AtEach(585, &S::Arrays, &A::lstCurSpeAttrType);
    // Eight bytes wide, so the next array starts at 605 and not at 601.
    t += At(597, &S::nOnlyID);
    t += AtEach(605, &S::Arrays, &A::vSkillTime);
    t += AtEach(617, &S::Arrays, &A::vEquipSpeAttr);
    return t;
}

// Five hero slots in a row, each read as a unit.
template <class R, class Slots>
BinSlots<R> HeroSlotsTable(std::size_t offset, Slots R::*member) {
    // Slot i starts at offset + 657 * i, so the block covers 5 * 657 = 3285 bytes, and callers
    // place their next field by that. The member pointer is captured by value to stay valid after
    // this function returns. The accessor goes through value(), so the record being read needs all
    // five slots filled.
    return NestEach<R>(offset, 5, 657, ArenaHeroTable(), [member](const R& r, std::size_t i) -> const SArenaHeroInfo& {
        return (r.*member).at(i).value();
    });
}

// Takes 18 bytes, the last four-byte field starting at 14. FightDetailTable uses that size as its
// stride.
inline BinSlots<SArenaFightResult> FightResultTable() {
    using S = SArenaFightResult;
    BinSlots<S> t;
    t += At(0, &S::nTargetPos);
    t += At(4, &S::nTargetValue);
    t += At(8, &S::bMiss);
    t += At(9, &S::bWard);
    t += At(10, &S::bCriticalHit);
    t += At(11, &S::ustTrickID);
    t += At(13, &S::bStrike);
    t += At(14, &S::nTargetHP);
    return t;
}

// One fight step takes 123 bytes, the stride used by FightStepsTable.
inline BinSlots<SArenaFightDetail> FightDetailTable() {
    using S = SArenaFightDetail;
    BinSlots<S> t;
    t += At(0, &S::nFightTime);
    t += At(4, &S::nAttackPos);
    // Bytes 8 to 10 belong to no member, yet they need an entry so that the gap before 11 is
    // accounted for.
    t += Reserved<S>(8, 3);
    t += At(11, &S::bNeedDoubleHit);
    t += At(12, &S::bNeedStrike);
    t += At(13, &S::nDamCount);
    t += At(15, &S::nSrcHPRestore);
    t += At(19, &S::nSrcValue);
    t += At(23, &S::nStrikeDamage);
    // Five results of 18 bytes fill 27 to 117, where nSkillIndex follows.
    t += NestEach<S>(27, 5, 18, FightResultTable(),
                     [](const S& r, std::size_t i) -> const SArenaFightResult& { return r.sResult.at(i); });
    t += At(117, &S::nSkillIndex);
    t += At(119, &S::nAttackHP);
    return t;
}

// Places n fight steps from offset on, step i at offset + 123 * i. The steps live in a vector read
// with at(i), which throws when out of range, so a record read through this table must hold at
// least n of them.
template <class R>
BinSlots<R> FightStepsTable(std::size_t offset, std::size_t n, std::vector<SArenaFightDetail> R::*member) {
    return NestEach<R>(offset, n, 123, FightDetailTable(),
                       [member](const R& r, std::size_t i) -> const SArenaFightDetail& { return (r.*member).at(i); });
}

// The offsets chain: the text fills 3 to 36, the heroes end at 36 + 3285 = 3321, and a hundred
// steps end at 3321 + 12300 = 15621.
inline BinSlots<SArenaFightData> ArenaFightDataTable() {
    using S = SArenaFightData;
    BinSlots<S> t;
    t += At(0, &S::bMonster);
    t += At(1, &S::bWin);
    t += At(2, &S::bCanFight);
    t += AtText(3, 33, &S::strCharName);
    t += HeroSlotsTable(36, &S::sDstData);
    t += FightStepsTable(3321, 100, &S::sFightDetail);
    return t;
}

inline BinSlots<SArenaFightDataEx> ArenaFightDataExTable() {
    using S = SArenaFightDataEx;
    // The extended record derives from the plain one, so the whole base table is reused at offset
    // 0 through an upcast. Its end at 15621 is where the added fields start.
    BinSlots<S> t = Nest<S>(0, ArenaFightDataTable(), [](const S& r) -> const SArenaFightData& { return r; });
    t += HeroSlotsTable(15621, &S::sSrcData);
    t += AtText(18906, 33, &S::szSrcCharName);
    t += At(18939, &S::nSrcAidCount);
    t += At(18943, &S::nDstAidCount);
    t += At(18947, &S::bDraw);
    t += At(18948, &S::nRound);
    return t;
}

// One fighter takes 64 bytes, the stride used by ServerFightHeadTable: the last array starts at 52
// and has twelve bytes.
inline BinSlots<SServerFightCharData> ServerFightCharTable() {
    using S = SServerFightCharData;
    BinSlots<S> t;
    t += At(0, &S::lOnlyID);
    t += At(8, &S::nID);
    t += At(12, &S::nPosition);
    t += At(16, &S::nHP);
    t += At(20, &S::nMaxHP);
    t += At(24, &S::nCDTime);
    t += AtEach(28, &S::lstSkillID);
    t += AtEach(52, &S::lstSkillLv);
    return t;
}

// The part before the fight steps, written as a template so that a record type derived from
// SServerFightData gets a table typed for itself.
template <class R>
BinSlots<R> ServerFightHeadTable() {
    using S = SServerFightData;
    // Builds a run of five fighters relative to offset 0; the caller moves it to its real place.
    // Heroes and monsters differ only in the member pointer.
    const auto units = [](ServerFightUnitSlots S::*member) {
        return NestEach<R>(0, 5, 64, ServerFightCharTable(),
                           [member](const R& r, std::size_t i) -> const SServerFightCharData& {
                               return (static_cast<const S&>(r).*member).at(i).value();
                           });
    };
    BinSlots<R> t;
    // A pointer to a base member has the base as its class type, so the casts turn it into a
    // pointer to a member of R, the type this table is for.
    t += At<R>(0, static_cast<int64_t R::*>(&S::lKey));
    t += At<R>(8, static_cast<bool R::*>(&S::bMonster));
    t += At<R>(9, static_cast<bool R::*>(&S::bWin));
    t += At<R>(10, static_cast<bool R::*>(&S::bCanFight));
    t += AtText<R>(11, 33, static_cast<std::string R::*>(&S::strCharName));
    // The identity accessor only shifts the run: fighter i lands at 44 + 64 * i. Five of them end
    // at 364, where the monsters begin, and those end at 684.
    t += Nest<R>(44, units(&S::vHero), [](const R& r) -> const R& { return r; });
    t += Nest<R>(364, units(&S::vMonster), [](const R& r) -> const R& { return r; });
    return t;
}

inline BinSlots<SServerFightData_NoJson> ServerFightNoJsonTable() {
    using S = SServerFightData_NoJson;
    BinSlots<S> t = ServerFightHeadTable<S>();
    t += FightStepsTable(684, 300, &S::sFightDetail);
    return t;
}

inline BinSlots<SCartDataBase> CartBaseTable() {
    using S = SCartDataBase;
    BinSlots<S> t;
    t += At(0, &S::m_nAccountID);
    t += AtText(8, 33, &S::m_szAccountName);
    t += At(41, &S::m_nDBID);
    t += AtText(49, 33, &S::m_szCharName);
    t += At(82, &S::m_nLevel);
    t += At(86, &S::m_nServerID);
    t += At(90, &S::m_nServerChildID);
    t += AtText(94, 33, &S::m_szGameName);
    t += At(127, &S::m_nCartID);
    t += At(131, &S::m_nCreateTime);
    t += At(139, &S::m_nAddSpeedCnt);
    t += At(143, &S::m_nBeFightCnt);
    t += At(147, &S::m_nRewardScale);
    t += At(151, &S::m_nCartState);
    // Two entries of eight bytes each fill 155 to 171, where the heroes start in CartTable.
    t += AtList(155, 2, &S::m_lstFightDBID);
    return t;
}

inline BinSlots<SCartHistoryInfo> CartHistoryInfoTable() {
    using S = SCartHistoryInfo;
    BinSlots<S> t;
    t += At(0, &S::lStartTime);
    t += At(8, &S::nCartID);
    t += At(10, &S::nHisType);
    t += AtText(12, 33, &S::szCharName);
    t += At(45, &S::nDecCartMoney);
    return t;
}

// Thirty entries of 49 bytes, 1470 in all, each slot needing a value when it is read.
inline BinSlots<SCartHistory> CartHistoryTable() {
    return NestEach<SCartHistory>(
        0, 30, 49, CartHistoryInfoTable(),
        [](const SCartHistory& h, std::size_t i) -> const SCartHistoryInfo& { return h.sCartHistory.at(i).value(); });
}

inline BinSlots<SCartDataServer> CartTable() {
    using S = SCartDataServer;
    BinSlots<S> t = Nest<S>(0, CartBaseTable(), [](const S& c) -> const SCartDataBase& { return c.sDataBase; });
    // The hero block is built at 0 relative to SCartHeros and moved to 171 here. It ends at 171 +
    // 3285 = 3456, the start of the history.
    t += Nest<S>(171, HeroSlotsTable(0, &SCartHeros::sHeroData),
                 [](const S& c) -> const SCartHeros& { return c.sHeros; });
    t += Nest<S>(3456, CartHistoryTable(), [](const S& c) -> const SCartHistory& { return c.sCartHistory; });
    return t;
}

inline BinSlots<STournHead> TournHeadTable() {
    using S = STournHead;
    BinSlots<S> t;
    t += At(0, &S::nAccountID);
    t += At(8, &S::nDBID);
    t += AtText(16, 33, &S::szAccountName);
    t += At(49, &S::nServerID);
    t += At(53, &S::nServerChildID);
    t += AtText(57, 33, &S::szGameName);
    t += AtText(90, 33, &S::szCharName);
    t += At(123, &S::nLevel);
    return t;
}

// The head fills 0 to 127, so the first own field starts there, and the last one at 155 ends the
// base at 157.
inline BinSlots<STournDataBase> TournBaseTable() {
    using S = STournDataBase;
    BinSlots<S> t = Nest<S>(0, TournHeadTable(), [](const S& b) -> const STournHead& { return b.sTHead; });
    t += At(127, &S::nWinStreak);
    t += At(129, &S::nCurWinning);
    t += At(131, &S::nWinCount);
    t += At(133, &S::nFailCount);
    t += At(135, &S::nSumPrestige);
    t += At(139, &S::nAidCount);
    t += At(141, &S::byCamp);
    t += At(142, &S::bJoin);
    t += At(143, &S::nWaitSynPrestige);
    t += At(147, &S::n64ClearDataTime);
    t += At(155, &S::stLastGetValue);
    return t;
}

inline BinSlots<STournHistoryInfo> TournHistoryInfoTable() {
    using S = STournHistoryInfo;
    BinSlots<S> t;
    t += At(0, &S::lStartTime);
    t += AtText(8, 33, &S::szDstCharaName);
    t += At(41, &S::stRound);
    t += At(43, &S::nHisType);
    t += At(45, &S::stGetPrestige);
    t += At(47, &S::nWinWinning);
    t += At(49, &S::nFailWinning);
    return t;
}

// Thirty entries of 51 bytes make 1530, which sets where TournTable continues after the log.
inline BinSlots<STournHistory> TournHistoryTable() {
    return NestEach<STournHistory>(
        0, 30, 51, TournHistoryInfoTable(),
        [](const STournHistory& h, std::size_t i) -> const STournHistoryInfo& { return h.sTHistory.at(i).value(); });
}

inline BinSlots<STournDataServer> TournTable() {
    using S = STournDataServer;
    BinSlots<S> t = Nest<S>(0, TournBaseTable(), [](const S& d) -> const STournDataBase& { return d.sDataBase; });
    t += Nest<S>(157, HeroSlotsTable(0, &STournHeros::sHeroData),
                 [](const S& d) -> const STournHeros& { return d.sHeros; });
    t += Nest<S>(3442, TournHistoryTable(), [](const S& d) -> const STournHistory& { return d.sLog; });
    // Follows the log directly: 3442 + 1530 = 4972.
    t += At(4972, &S::n64LastClearTime);
    return t;
}

}  // namespace tolvane::test
