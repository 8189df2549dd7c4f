/*
 * Writes and reads a fight record in two byte forms and does the attribute sums of its fighters.
 * The fixed form (Write, Read) has a slot for each fighter and result, and zeros stand for a null
 * one; the counted form (WriteEx, ReadEx) puts a count before each list. SetData turns the lists
 * gathered during a fight into the slots the fixed form writes, while SetDataEx takes the lists
 * over as they are. A fighter's sums draw on its own set, the skill slot, the skill's extras and
 * the bonuses, and can be remembered from BeginRunMemo until the next call of it. Each writer, its
 * reader and the size functions must change together, since the bytes carry no field tags.
 */
#include "battle/FightVerifyRecords.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <utility>

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "fight/CCharOtherData.h"
#include "fight/CFormula.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "net/IntptrToObject.h"
#include "tables/CStatusTable.h"

namespace tolvane {

namespace {

using W = IntptrToObject;

void SetBool(NativeCursor& p, bool b) { W::SetByte(p, b ? 1 : 0); }

// Keeps later data at its place when a fixed-form object is null: the same number of bytes goes
// out, and ReadSlot turns an all-zero slot back into null.
void WriteZeros(NativeCursor& p, int32_t n) {
    for (int32_t i = 0; i < n; ++i) W::SetByte(p, 0);
}

// The first entries of a status list up to the cap, behind their count.
void WriteStatusList(NativeCursor& p, const std::vector<SStatusInfo>& list, std::size_t cap) {
    // The count goes out as one byte, so a cap must not exceed 255. Entries past the cap are
    // dropped without any sign, and the count written is the one after the cut, so the reader
    // stays in step.
    const std::size_t count = std::min(list.size(), cap);
    W::SetByte(p, static_cast<uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) list[i].Write(p);
}

bool GetBool(NativeCursor& p) { return W::GetByte(p) != 0; }

// The count of a counted list, failing the cursor beyond the cap.
std::size_t GetCount(NativeCursor& p, std::size_t count, std::size_t cap) {
    // Refusing the count here, before a list is sized by it, keeps a bad byte from causing a large
    // allocation. With a cap of 10, a count of 200 fails the cursor and gives 0, so the caller's
    // loop does not run.
    if (count > cap) {
        p.Fail();
        return 0;
    }
    return count;
}

void ReadStatusList(NativeCursor& p, std::vector<SStatusInfo>& list, std::size_t cap) {
    // The old content is replaced in full, and a refused count leaves the list empty. The byte is
    // read before the sizing, so the cursor already stands at the first entry when the loop
    // starts.
    list.assign(GetCount(p, W::GetByte(p), cap), SStatusInfo{});
    for (SStatusInfo& s : list) s.Read(p);
}

// Whether the next n bytes are there and all zero: the fixed form's empty slot.
bool EmptySlot(const NativeCursor& p, std::size_t n) {
    // With fewer than n bytes left this is false even if they are all zero, so the object's own
    // Read meets the short data instead of the slot passing as empty. A real object whose bytes
    // are all zero can't be told from a missing one.
    return p.Remaining() >= n && std::all_of(p.pos, p.pos + n, [](uint8_t b) { return b == 0; });
}

// The object of a fixed-form slot, or none for an empty one.
template <class T>
std::shared_ptr<T> ReadSlot(NativeCursor& p, std::size_t n) {
    if (EmptySlot(p, n)) {
        // The zeros still have to be stepped over, or the next slot would be read from this one's
        // bytes.
        p.Take(n);
        return nullptr;
    }
    auto slot = std::make_shared<T>();
    slot->Read(p);
    return slot;
}

}  // namespace

// ---- SStatusInfo ----

void SStatusInfo::Write(NativeCursor& p) const {
    W::SetShort(p, ustStatusID);
    W::SetByte(p, nLevel);
}

void SStatusInfo::Read(NativeCursor& p) {
    ustStatusID = W::GetShort(p);
    nLevel = W::GetByte(p);
}

// ---- SVersifyFightResult ----

void SVersifyFightResult::WriteHead(NativeCursor& p) const {
    // The order and widths here are the format: 18 bytes, made of two ints, one short and eight
    // single bytes. ReadHead has to mirror them, and WrittenSizeEx counts them as kHeadSize.
    W::SetByte(p, nTargetPos);
    W::SetInt(p, nTargetValue);
    W::SetByte(p, bMiss);
    W::SetByte(p, bWard);
    SetBool(p, bCriticalHit);
    W::SetInt(p, nTagHP);
    W::SetByte(p, nFuDongMod);
    W::SetShort(p, ustTrickID);
    SetBool(p, bStrike);
    W::SetByte(p, nGeDangRandMod);
    W::SetByte(p, nCritRandMod);
}

void SVersifyFightResult::Write(NativeCursor& p) const {
    WriteHead(p);
    // No count goes out, so the number of entries is itself part of the fixed form. The counted
    // form takes its statuses from m_lstTargetStatus instead, so a status held in one list does
    // not appear in the other form.
    for (const SStatusInfo& s : lstTargetStatusID) s.Write(p);
    W::SetByte(p, nTargetSkillIndex);
}

void SVersifyFightResult::WriteEx(NativeCursor& p) const {
    WriteHead(p);
    WriteStatusList(p, m_lstTargetStatus, kStatusCount);
    W::SetByte(p, nTargetSkillIndex);
}

void SVersifyFightResult::ReadHead(NativeCursor& p) {
    nTargetPos = W::GetByte(p);
    nTargetValue = W::GetInt(p);
    bMiss = W::GetByte(p);
    bWard = W::GetByte(p);
    bCriticalHit = GetBool(p);
    nTagHP = W::GetInt(p);
    nFuDongMod = W::GetByte(p);
    ustTrickID = W::GetShort(p);
    bStrike = GetBool(p);
    nGeDangRandMod = W::GetByte(p);
    nCritRandMod = W::GetByte(p);
}

void SVersifyFightResult::Read(NativeCursor& p) {
    ReadHead(p);
    for (SStatusInfo& s : lstTargetStatusID) s.Read(p);
    nTargetSkillIndex = W::GetByte(p);
}

void SVersifyFightResult::ReadEx(NativeCursor& p) {
    ReadHead(p);
    ReadStatusList(p, m_lstTargetStatus, kStatusCount);
    nTargetSkillIndex = W::GetByte(p);
}

// ---- SVersifyFightDetail ----

void SVersifyFightDetail::WriteHead(NativeCursor& p) const {
    // These fields take 28 bytes: five ints and eight single bytes. Both forms start a step with
    // them, so a field added here moves everything behind it in both and needs the same change in
    // ReadHead.
    W::SetInt(p, nFightTime);
    W::SetByte(p, nAttackPos);
    SetBool(p, bMyHero);
    SetBool(p, bJiaXue);
    SetBool(p, bIsMutAtt);
    W::SetInt(p, nUseItemID);
    SetBool(p, bNeedDoubleHit);
    SetBool(p, bNeedStrike);
    W::SetByte(p, nDamCount);
    W::SetInt(p, nSrcHPRestore);
    W::SetInt(p, nSrcValue);
    W::SetInt(p, nStrikeDamage);
    W::SetByte(p, nAttSkillIndex);
}

void SVersifyFightDetail::Write(NativeCursor& p) const {
    WriteHead(p);
    for (const SStatusInfo& s : lstAttackStatusID) s.Write(p);
    W::SetByte(p, nCurDanIndex);
    W::SetByte(p, nTriggerMod);
    for (const ResultPtr& r : vResults) {
        // Each slot takes kFixedSize bytes whether it is filled or not, which is what makes a
        // whole step a constant size and lets the record's Read find the number of steps from the
        // bytes left.
        if (r) r->Write(p);
        else WriteZeros(p, SVersifyFightResult::kFixedSize);
    }
}

void SVersifyFightDetail::WriteEx(NativeCursor& p) const {
    WriteHead(p);
    WriteStatusList(p, m_lstAttackStatus, kStatusCount);
    W::SetByte(p, nCurDanIndex);
    W::SetByte(p, nTriggerMod);
    // A null result would shift the server's reading of everything after it,
    // so it is written as an empty one.
    const std::size_t count = std::min(lstResult.size(), static_cast<std::size_t>(kResultCount));
    W::SetByte(p, static_cast<uint8_t>(count));
    for (std::size_t i = 0; i < count; ++i) {
        if (lstResult[i]) lstResult[i]->WriteEx(p);
        else SVersifyFightResult{}.WriteEx(p);
    }
}

void SVersifyFightDetail::ReadHead(NativeCursor& p) {
    nFightTime = W::GetInt(p);
    nAttackPos = W::GetByte(p);
    bMyHero = GetBool(p);
    bJiaXue = GetBool(p);
    bIsMutAtt = GetBool(p);
    nUseItemID = W::GetInt(p);
    bNeedDoubleHit = GetBool(p);
    bNeedStrike = GetBool(p);
    nDamCount = W::GetByte(p);
    nSrcHPRestore = W::GetInt(p);
    nSrcValue = W::GetInt(p);
    nStrikeDamage = W::GetInt(p);
    nAttSkillIndex = W::GetByte(p);
}

void SVersifyFightDetail::Read(NativeCursor& p) {
    ReadHead(p);
    for (SStatusInfo& s : lstAttackStatusID) s.Read(p);
    nCurDanIndex = W::GetByte(p);
    nTriggerMod = W::GetByte(p);
    // Slots keep their index: an empty one comes back as null in place, and later results do not
    // move up.
    for (ResultPtr& r : vResults) r = ReadSlot<SVersifyFightResult>(p, SVersifyFightResult::kFixedSize);
    // Marks the results as sitting in vResults rather than in lstResult; SetData sets the same
    // flag when it fills slots.
    m_bFixedResults = true;
}

void SVersifyFightDetail::ReadEx(NativeCursor& p) {
    ReadHead(p);
    ReadStatusList(p, m_lstAttackStatus, kStatusCount);
    nCurDanIndex = W::GetByte(p);
    nTriggerMod = W::GetByte(p);
    lstResult.clear();
    const std::size_t count = GetCount(p, W::GetByte(p), kResultCount);
    // The loop also ends as soon as the cursor fails, so cut-off data does not go on adding blank
    // results up to the announced count. The result being read at the moment of failure is still
    // in the list, so the content counts only if the cursor is still ok.
    for (std::size_t i = 0; i < count && p.ok; ++i) {
        auto result = std::make_shared<SVersifyFightResult>();
        result->ReadEx(p);
        lstResult.push_back(std::move(result));
    }
}

void SVersifyFightDetail::SetData(const SVersifyFightDetail* source) {
    // A null source leaves this step as it was, so a new step keeps its default values.
    if (!source) return;
    nFightTime = source->nFightTime;
    nAttackPos = source->nAttackPos;
    bMyHero = source->bMyHero;
    bJiaXue = source->bJiaXue;
    bIsMutAtt = source->bIsMutAtt;
    nUseItemID = source->nUseItemID;
    bNeedDoubleHit = source->bNeedDoubleHit;
    bNeedStrike = source->bNeedStrike;
    nDamCount = source->nDamCount;
    nSrcHPRestore = source->nSrcHPRestore;
    nSrcValue = source->nSrcValue;
    nStrikeDamage = source->nStrikeDamage;
    nAttSkillIndex = source->nAttSkillIndex;
    nCurDanIndex = source->nCurDanIndex;
    nTriggerMod = source->nTriggerMod;
    lstAttackStatusID = source->lstAttackStatusID;
    // Results move from the source's list into the fixed slots, and those beyond the number of
    // slots are left out. The pointers are shared, not the results copied, so a later change to a
    // result shows in both steps. Slots past the source's last result are not touched.
    const std::size_t count = std::min(source->lstResult.size(), vResults.size());
    for (std::size_t i = 0; i < count; ++i) vResults[i] = source->lstResult[i];
    if (count != 0) m_bFixedResults = true;
    sHeroZhongDuDam = source->sHeroZhongDuDam;
    sMonsterZhongDuDam = source->sMonsterZhongDuDam;
    sHeroCDTime = source->sHeroCDTime;
    sMonsterCDTime = source->sMonsterCDTime;
}

// ---- SVersifyFightCharData ----

SVersifyFightCharData::SVersifyFightCharData() {
    // Every skill slot gets its own time object at the start. CheckFightCDTimeChange and the
    // record's Clear still replace a null one, since SetData can bring in the source's pointers.
    for (auto& t : vSkillTime) t = std::make_shared<SFightSkillTime>();
}

void SVersifyFightCharData::Write(NativeCursor& p) const {
    // The order is the format, and Read mirrors it. The skill IDs and then the skill levels go out
    // as two separate runs, not as pairs, and neither they nor the attributes have a count.
    W::SetInt64(p, lOnlyID);
    W::SetShort(p, nID);
    W::SetByte(p, nPosition);
    W::SetInt(p, nHP);
    W::SetInt(p, nMaxHP);
    W::SetInt(p, nCDTime);
    for (int64_t id : lstSkillID) W::SetInt64(p, id);
    for (uint8_t lv : lstSkillLv) W::SetByte(p, lv);
    W::SetShort(p, nWuXing);
    for (int32_t v : vAttr) W::SetInt(p, v);
}

void SVersifyFightCharData::Read(NativeCursor& p) {
    lOnlyID = W::GetInt64(p);
    nID = W::GetShort(p);
    nPosition = W::GetByte(p);
    nHP = W::GetInt(p);
    nMaxHP = W::GetInt(p);
    nCDTime = W::GetInt(p);
    for (int64_t& id : lstSkillID) id = W::GetInt64(p);
    for (uint8_t& lv : lstSkillLv) lv = W::GetByte(p);
    nWuXing = W::GetShort(p);
    for (int32_t& v : vAttr) v = W::GetInt(p);
}

void SVersifyFightCharData::SetData(const SVersifyFightCharData* source) {
    // A null source leaves the fighter with the values it had. The formula data and the current
    // skill index are not taken over, so a fresh copy has what Write sends but not the sources of
    // the attribute sums.
    if (!source) return;
    lOnlyID = source->lOnlyID;
    nID = source->nID;
    nPosition = source->nPosition;
    nHP = source->nHP;
    nMaxHP = source->nMaxHP;
    nCDTime = source->nCDTime;
    lstSkillID = source->lstSkillID;
    lstSkillLv = source->lstSkillLv;
    vAttr = source->vAttr;
    nWuXing = source->nWuXing;
    nTempFightTime = source->nTempFightTime;
    nBeginHP = source->nBeginHP;
    // This copies pointers, so both fighters share the same time objects afterwards, and a
    // cooldown changed through one is changed for the other.
    vSkillTime = source->vSkillTime;
    m_lstEquipSpeAttr = source->m_lstEquipSpeAttr;
    m_fXuRuoScale = source->m_fXuRuoScale;
    nZhongDuDam = source->nZhongDuDam;
    nZhongDuStateID = source->nZhongDuStateID;
    nSpeSpeedPer = source->nSpeSpeedPer;
}

int64_t SVersifyFightCharData::GetSkillID(int32_t nSlot) const {
    const CCharOtherData* other = formulardata ? formulardata->CharOtherData() : nullptr;
    if (!other) return 0;
    // Slots 0 to 2 are asked from GetWaiGong, while 3 and 4 have fields of their own. Any other
    // slot gives 0, the same answer as a fighter without the other data, so a caller can't tell
    // the two apart.
    if (nSlot >= 0 && nSlot <= 2) return other->GetWaiGong(nSlot);
    if (nSlot == 3) return other->m_nDefSkillID;
    if (nSlot == 4) return other->m_nDogSkillID;
    return 0;
}

// Set nMaxHP first, since it is the upper bound: with 500, a value of 620 becomes 500 and -30
// becomes 0. The inner max keeps the upper bound from falling below the lower one, which
// std::clamp does not allow; a negative nMaxHP gives 0.
void SVersifyFightCharData::SetHp(int32_t v) { nHP = std::clamp(v, 0, std::max(nMaxHP, 0)); }

bool SVersifyFightCharData::AddStateCount(int32_t nSpeType, int32_t nCount) {
    // Nothing to add counts as success, and so does a fighter without a status object below. False
    // therefore comes only from the status object itself.
    if (nCount <= 0) return true;
    CCharaFightStatus* status = formulardata ? formulardata->Status() : nullptr;
    if (!status) return true;
    return status->AddStateCount(nSpeType, nCount);
}

CCharaFightStatus::CCharacterBodyStatus* SVersifyFightCharData::GetStateDataByType(int32_t nSpeType) {
    CCharaFightStatus* status = formulardata ? formulardata->Status() : nullptr;
    return status ? status->GetStateDataByType(nSpeType) : nullptr;
}

void SVersifyFightCharData::CheckFightCDTimeChange(bool bClear) {
    // A speed change of 0 leaves the times as they stand, it does not put the initial ones back.
    // Only bClear does that, so it has to get past this return.
    if (nSpeSpeedPer == 0 && !bClear) return;
    for (auto& time : vSkillTime) {
        if (!time) time = std::make_shared<SFightSkillTime>();
        if (bClear) {
            time->nCDTime = time->nInitCDTime;
            continue;
        }
        // The new time is worked out from nInitCDTime and not from the current nCDTime, so
        // repeated calls do not add up. With an initial 2000 and nSpeSpeedPer 250, t is 2.0 and
        // per is 0.25, which gives 2500. A positive value lengthens the time, a negative one
        // shortens it, and the cast drops fractions.
        const float t = static_cast<float>(time->nInitCDTime) / 1000.0f;
        const float per = static_cast<float>(nSpeSpeedPer) / 1000.0f;
        const float ms = (t + t * per) * 1000.0f;
        time->nCDTime = static_cast<int32_t>(ms);
    }
}

namespace {

// The current skill's own extra to a kind, and to a per kind.
float SkillExtra(const CSkillData* skill, enumFightingLV2 eType) {
    // Without a current skill the extra is 0, and so it is for kinds not listed. A new skill extra
    // needs a case here and an entry in PassHitSources, or a change of it would go unnoticed
    // between runs.
    if (!skill) return 0.0f;
    switch (eType) {
        case eFightingLV2_Attack: return static_cast<float>(skill->m_nExtraAtt);
        case eFightingLV2_Def: return static_cast<float>(skill->m_nExtraDef);
        case eFightingLV2_Dodge: return static_cast<float>(skill->m_nExtraDodge);
        case eFightingLV2_Hit: return static_cast<float>(skill->m_nExtraHit);
        case eFightingLV2_Crit: return static_cast<float>(skill->m_nExtraCrit);
        case eFightingLV2_CritDef: return static_cast<float>(skill->m_nExtraCritDef);
        case eFightingLV2_DamDeepen: return static_cast<float>(skill->m_nExtraDamDeepen);
        case eFightingLV2_DamCut: return static_cast<float>(skill->m_nExtraWard);
        case eFightingLV2_Damage: return static_cast<float>(skill->m_nExtraDam);
        default: return 0.0f;
    }
}

float SkillExtraPer(const CSkillData* skill, enumFightingLV2 eType) {
    if (!skill) return 0.0f;
    // The cases are the raw values of enumFightingLV2, so renumbering the enum would send a kind
    // to another field without a compile error.
    switch (static_cast<int32_t>(eType)) {
        case 17: return skill->m_nExtraDamPer;
        case 19: return skill->m_nExtraDodgePer;
        case 21: return skill->m_nExtraDefPer;
        case 22: return skill->m_nExtraAttPer;
        case 23: return skill->m_nExtraHitPer;
        case 24: return skill->m_nExtraCritPer;
        case 27: return skill->m_nExtraDeepenPer;
        case 28: return skill->m_nExtraWardPer;
        case 33: return skill->m_nExtraCritDefPer;
        default: return 0.0f;
    }
}

}  // namespace

float SVersifyFightCharData::GetSkillExAttr(enumFightingLV2 eType) const { return SkillExtra(GetCurSkill(), eType); }

float SVersifyFightCharData::GetSkillExAttrPer(enumFightingLV2 eType) const {
    return SkillExtraPer(GetCurSkill(), eType);
}

namespace {

template <class Compute>
float Remembered(bool bOn, std::array<float, eFightingLV2_Max>& sums, uint64_t& known, enumFightingLV2 eType,
                 Compute compute) {
    // Kinds without storage log on every read; they are never remembered.
    if (!bOn || !CFightingLV2::HasStorage(eType)) return compute();
    // One bit per kind says whether its sum is valid, so kinds must stay below 64. A set bit
    // returns the first sum found even if its source has changed since; the mask has to be cleared
    // for a new one.
    const uint64_t bit = uint64_t{1} << eType;
    if (!(known & bit)) {
        sums[static_cast<std::size_t>(eType)] = compute();
        known |= bit;
    }
    return sums[static_cast<std::size_t>(eType)];
}

}  // namespace

void SVersifyFightCharData::BeginRunMemo(std::span<const float> mods, int32_t nRunIndex) const {
    // Clearing the masks is enough to forget the sums, so the arrays behind them are not wiped.
    // The hit values, their sources and bEarlierHit stay on purpose: FindRunHitValues compares
    // them with the new run's sources and may use them again.
    for (SlotMemo& slot : m_memo.slots) {
        slot.attrKnown = slot.perKnown = slot.skillLv2Known = 0;
        slot.bHitValues = false;
    }
    m_memo.lv2Known = 0;
    // The span is kept, not a copy of its floats, so the array behind it has to outlive the run.
    m_memo.mods = mods;
    m_memo.index = nRunIndex;
    m_memo.bOn = true;
}

float SVersifyFightCharData::CurSkillRate(enumFightingLV2 eValue, int32_t nPer, std::span<const float> mods) const {
    // A negative nPer means that the value has no per kind and the rate is found with 0 for it.
    // Otherwise nPer is taken as an enumFightingLV2 value.
    const float fPer = nPer < 0 ? 0.0f : GetCurSkillAttrPer(static_cast<enumFightingLV2>(nPer));
    return CFormula::FormularValueToRate(GetCurSkillAttr(eValue), fPer, eValue, mods);
}

namespace {

// The sources of a fighter's sums in one slot: the slot's own set and the
// buff and bond bonuses, found once so that a hit's couple of dozen sums each
// read them directly.
struct SlotSources {
    CCharOtherData* other = nullptr;
    CFightingLV2* slotSet = nullptr;
    const CCharOtherData::KindBonuses* buff = nullptr;  // none when absent or empty: every kind reads 0
    const CCharOtherData::KindBonuses* bond = nullptr;

    SlotSources(CCharOtherData* o, int32_t nSlot) : other(o) {
        // Without the other data the three source pointers stay null and read as 0, which leaves
        // the fighter's own value and the skill's extra as the sum.
        if (!other) return;
        if (CCharSkillOther* slot = other->GetSkill(nSlot)) slotSet = &slot->m_lv2;
        const auto present = [](const std::optional<CCharOtherData::KindBonuses>& map) {
            return map && map->Count() > 0 ? &*map : nullptr;
        };
        // These point into the maps of the other data, so a SlotSources is meant for one
        // calculation and must not be kept while buffs or bonds change.
        buff = present(other->m_dicBuffAttr);
        bond = present(other->m_dicJiBanAttr);
    }
    static float Bonus(const CCharOtherData::KindBonuses* map, enumFightingLV2 eType) {
        const int32_t* bonus = map ? map->Find(eType) : nullptr;
        return static_cast<float>(bonus ? *bonus : 0);
    }
    float SlotValue(enumFightingLV2 eType) const { return slotSet ? slotSet->GetFloatDataEx(eType) : 0.0f; }
    // The kind's sum, given the fighter's own level-2 value and the skill's extra.
    float Attr(enumFightingLV2 eType, float fLv2, float fExtra) const {
        // A slot value of 100, an own value of 250, a skill extra of 30 and a buff of 20 without a
        // bond give 400. The order of the additions is part of the result, since float sums can
        // differ in their last bits when regrouped.
        float value = other ? SlotValue(eType) : 0.0f;
        value += fLv2;
        value += fExtra;
        if (other) {
            value += Bonus(buff, eType);
            value += Bonus(bond, eType);
        }
        return value;
    }
    // The per kind's sum, given the same two.
    float Per(enumFightingLV2 eType, float fLv2, float fExtraPer) const {
        const float skill = other ? SlotValue(eType) : 0.0f;
        // The buff bonus is a whole number and is divided by the rate to match the other parts: at
        // a rate of 1000, a bonus of 150 adds 0.15. The bond bonuses do not enter a per kind,
        // unlike in Attr.
        float value = fExtraPer + (skill + fLv2);
        if (other) value += Bonus(buff, eType) / GlobleConfig::m_fRate_Per_1000;
        return value;
    }
};

}  // namespace

namespace {

// One pass over a slot's hit sources that either copies each into the kept
// set or compares it with its copy there, so that the sources are listed
// once for both. A comparison stops at the first difference.
class SourcePass {
public:
    using Stores = std::array<DataWeight::SStoreIntData, CFightingLV2::kKinds>;
    using Bonuses = std::vector<std::pair<int32_t, int32_t>>;

    explicit SourcePass(bool bCompare) : m_bCompare(bCompare) {}
    bool Same() const { return m_bSame; }

    // A plain value, compared bit for bit.
    template <class T>
    void Plain(T& kept, const T& value) {
        // Comparing bytes is stricter than ==: 0.0 and -0.0 count as different, which costs no
        // more than a new calculation. The type must be plain data without padding, since padding
        // bytes could differ between equal values.
        if (!m_bCompare) kept = value;
        else if (m_bSame) m_bSame = std::memcmp(&kept, &value, sizeof kept) == 0;
    }
    // The stores of a level-2 set; none reads as all zero.
    void Set(Stores& kept, const CFightingLV2* set) {
        if (!set) return Plain(kept, Stores{});
        // Kind 1 is the first store, and the copy takes kKinds of them in one block from there.
        // CFightingLV2 therefore has to keep its stores side by side in kind order, beginning with
        // that one.
        const DataWeight::SStoreIntData* first = &set->Store(static_cast<enumFightingLV2>(1));
        if (!m_bCompare) std::memcpy(kept.data(), first, sizeof kept);
        else if (m_bSame) m_bSame = std::memcmp(kept.data(), first, sizeof kept) == 0;
    }
    // Bonuses by kind, in their order; none reads as no bonuses.
    void Kinds(Bonuses& kept, const std::optional<CCharOtherData::KindBonuses>* bonuses) {
        // Both a null pointer and an empty optional count as 0 bonuses, the same as a map without
        // entries.
        const auto count = static_cast<std::size_t>(bonuses && *bonuses ? (*bonuses)->Count() : 0);
        if (!m_bCompare) kept.clear();
        else if (m_bSame && kept.size() != count) m_bSame = false;
        // When comparing, unequal lengths return here, so the loop can index kept without leaving
        // it. The same bonuses in another order count as a difference too, which only leads to
        // finding the values again.
        if (count == 0 || !m_bSame) return;
        std::size_t i = 0;
        for (const auto& bonus : **bonuses) {
            const std::pair<int32_t, int32_t> value{static_cast<int32_t>(bonus.Key), bonus.Value};
            if (!m_bCompare) kept.push_back(value);
            else if (kept[i++] != value) m_bSame = false;
        }
    }
    void Floats(std::vector<float>& kept, std::span<const float> values) {
        // The check for an empty span keeps memcmp from being handed the null pointers that empty
        // ranges may have.
        if (!m_bCompare) kept.assign(values.begin(), values.end());
        else if (m_bSame)
            m_bSame = kept.size() == values.size() &&
                      (values.empty() || std::memcmp(kept.data(), values.data(), values.size_bytes()) == 0);
    }

private:
    bool m_bCompare;
    bool m_bSame = true;
};

}  // namespace

bool SVersifyFightCharData::PassHitSources(HitSources& s, std::span<const float> mods, bool bCompare) const {
    // Everything ComputeHitValues reads has to be passed over here. A source left out would let
    // values from an earlier run be used again after it has changed.
    SourcePass pass(bCompare);
    CFightingLV2* lv2 = formulardata ? formulardata->LV2() : nullptr;
    CCharOtherData* other = formulardata ? formulardata->CharOtherData() : nullptr;
    const CCharSkillOther* slot = other ? other->GetSkill(GetCurSkillIndex()) : nullptr;
    const CSkillData* skill = GetCurSkill();
    const CFightingLV2* skillSet = skill ? skill->LV2() : nullptr;
    // The addresses are compared but never followed, so an object that has been replaced since is
    // noticed without touching the old one. A slot's skill being swapped or gone shows here as
    // well.
    pass.Plain(s.ids, {formulardata.get(), lv2, other, skill, skillSet});
    pass.Plain(s.rate1000, GlobleConfig::m_fRate_Per_1000);
    pass.Floats(s.mods, mods);
    // Without a skill the kept extras are left as they are. That does no harm, because gaining or
    // losing a skill already makes the ids differ.
    if (skill)
        pass.Plain(
            s.skillExtras,
            {static_cast<float>(skill->m_nExtraAtt), skill->m_nExtraAttPer, static_cast<float>(skill->m_nExtraDef),
             skill->m_nExtraDefPer, static_cast<float>(skill->m_nExtraDam), skill->m_nExtraDamPer,
             static_cast<float>(skill->m_nExtraHit), skill->m_nExtraHitPer,
             static_cast<float>(skill->m_nExtraDamDeepen), skill->m_nExtraDeepenPer,
             static_cast<float>(skill->m_nExtraCrit), skill->m_nExtraCritPer, static_cast<float>(skill->m_nExtraWard),
             skill->m_nExtraWardPer, static_cast<float>(skill->m_nExtraCritDef), skill->m_nExtraCritDefPer,
             static_cast<float>(skill->m_nExtraDodge), skill->m_nExtraDodgePer});
    pass.Kinds(s.buff, other ? &other->m_dicBuffAttr : nullptr);
    pass.Kinds(s.bond, other ? &other->m_dicJiBanAttr : nullptr);
    pass.Set(s.lv2, lv2);
    pass.Set(s.slotSet, slot ? &slot->m_lv2 : nullptr);
    pass.Set(s.skillSet, skillSet);
    return pass.Same();
}

// A slot's hit values are found only from the sources passed over above,
// so values an earlier run found from the same sources, bit for bit, are
// those this run would find. Reading the sets brings their stored finals up
// to date, so the sources are kept as they are after the values are found.
void SVersifyFightCharData::FindRunHitValues(SlotMemo& slot, std::span<const float> mods) const {
    // The first run for a slot has no kept sources and goes straight to the calculation. Later
    // runs calculate only when a source differs; a failed comparison changes nothing in the kept
    // set, hence the second pass below that copies.
    if (!slot.bEarlierHit || !PassHitSources(slot.hitSources, mods, true)) {
        slot.hit = ComputeHitValues(mods);
        PassHitSources(slot.hitSources, mods, false);
        slot.bEarlierHit = true;
    }
    // This flag is for the current run and BeginRunMemo clears it, while bEarlierHit lasts across
    // runs.
    slot.bHitValues = true;
}

// Made once per fighter and slot in a run, from a couple of dozen reads that
// are each only a few operations once in line: everything it calls is put in
// line, so that each read works on its own kind's fixed offsets.
[[gnu::flatten]] SVersifyFightCharData::HitValues SVersifyFightCharData::ComputeHitValues(
    std::span<const float> mods) const {
    // Each sum is read once here, so they are summed straight from their
    // sources rather than through what the run remembers of them.
    const SlotSources src(formulardata ? formulardata->CharOtherData() : nullptr, GetCurSkillIndex());
    const CSkillData* skill = GetCurSkill();
    // The same sums as ComputeCurSkillAttr and ComputeCurSkillAttrPer, but with one lookup of the
    // sources for all kinds. A change to the formula belongs in SlotSources, where both ways pick
    // it up.
    const auto attr = [&](enumFightingLV2 eType) {
        return src.Attr(eType, GetLv2FloatData(eType), SkillExtra(skill, eType));
    };
    const auto per = [&](enumFightingLV2 eType) {
        return src.Per(eType, GetLv2FloatData(eType), SkillExtraPer(skill, eType));
    };
    const auto rate = [&](enumFightingLV2 eValue, float fPer) {
        return CFormula::FormularValueToRate(attr(eValue), fPer, eValue, mods);
    };
    HitValues v;
    v.attack = attr(eFightingLV2_Attack);
    v.def = attr(eFightingLV2_Def);
    v.crit = attr(eFightingLV2_Crit);
    v.critPer = per(eFightingLV2_CritPer);
    v.hit = rate(eFightingLV2_Hit, per(eFightingLV2_HitPer));
    v.dodge = rate(eFightingLV2_Dodge, per(eFightingLV2_DodgePer));
    v.damCut = rate(eFightingLV2_DamCut, per(eFightingLV2_DamCutPer));
    v.damDeepen = rate(eFightingLV2_DamDeepen, per(eFightingLV2_DamDeepenPer));
    // The crit sum and its per are kept as raw values as well, so the rate is made from those two
    // instead of adding them up again.
    v.critRate = CFormula::FormularValueToRate(v.crit, v.critPer, eFightingLV2_Crit, mods);
    v.critDef = rate(eFightingLV2_CritDef, per(eFightingLV2_CritDefPer));
    // These three kinds are turned into rates without a per kind, hence the 0.
    v.strickBack = rate(eFightingLV2_StrickBack, 0.0f);
    v.toughness = rate(eFightingLV2_Toughness, 0.0f);
    v.doubleHit = rate(eFightingLV2_DoubleHit, 0.0f);
    // These four come from the fighter's level-2 set alone, without slot, skill extra, buff or
    // bond. The two after them are read from the current skill's set in the same bare way.
    v.damagePer = GetLv2FloatData(eFightingLV2_DamagePer);
    v.damage = GetLv2FloatData(eFightingLV2_Damage);
    v.absorbHp = GetLv2FloatData(eFightingLV2_AbsorbHp);
    v.damReflectPer = GetLv2FloatData(eFightingLV2_DamReflectPer);
    v.skillAbsorbHp = GetCurSkillLv2FloatData(eFightingLV2_AbsorbHp);
    v.skillDamCutPer = GetCurSkillLv2FloatData(eFightingLV2_DamCutPer);
    return v;
}

float SVersifyFightCharData::RememberAttr(enumFightingLV2 eType) const {
    // Sums are kept by the current skill index, so changing the skill during a run does not return
    // the sum of another slot.
    SlotMemo& slot = m_memo.slots[static_cast<std::size_t>(GetCurSkillIndex())];
    return Remembered(m_memo.bOn, slot.attr, slot.attrKnown, eType, [&] { return ComputeCurSkillAttr(eType); });
}

float SVersifyFightCharData::RememberAttrPer(enumFightingLV2 eType) const {
    SlotMemo& slot = m_memo.slots[static_cast<std::size_t>(GetCurSkillIndex())];
    return Remembered(m_memo.bOn, slot.per, slot.perKnown, eType, [&] { return ComputeCurSkillAttrPer(eType); });
}

float SVersifyFightCharData::RememberLv2(enumFightingLV2 eType) const {
    // The fighter's own set does not depend on the skill in use, so one store serves all slots. A
    // missing set reads as 0, and that 0 is remembered like any other value.
    return Remembered(m_memo.bOn, m_memo.lv2, m_memo.lv2Known, eType, [&] {
        CFightingLV2* lv2 = formulardata ? formulardata->LV2() : nullptr;
        return lv2 ? lv2->GetFloatDataEx(eType) : 0.0f;
    });
}

float SVersifyFightCharData::RememberSkillLv2(enumFightingLV2 eType) const {
    SlotMemo& slot = m_memo.slots[static_cast<std::size_t>(GetCurSkillIndex())];
    return Remembered(m_memo.bOn, slot.skillLv2, slot.skillLv2Known, eType, [&] {
        CSkillData* skill = GetCurSkill();
        CFightingLV2* lv2 = skill ? skill->LV2() : nullptr;
        return lv2 ? lv2->GetFloatDataEx(eType) : 0.0f;
    });
}

float SVersifyFightCharData::ComputeCurSkillAttr(enumFightingLV2 eType) const {
    const SlotSources src(formulardata ? formulardata->CharOtherData() : nullptr, GetCurSkillIndex());
    return src.Attr(eType, GetLv2FloatData(eType), GetSkillExAttr(eType));
}

float SVersifyFightCharData::ComputeCurSkillAttrPer(enumFightingLV2 eType) const {
    const SlotSources src(formulardata ? formulardata->CharOtherData() : nullptr, GetCurSkillIndex());
    return src.Per(eType, GetLv2FloatData(eType), GetSkillExAttrPer(eType));
}

bool SVersifyFightCharData::AddStatus_ByServerFight(int32_t nStatusID, uint64_t uMasterID, uint64_t uAttackID,
                                                    const SVersifyFightCharData* pBiology,
                                                    const SVersifyFightCharData* pAttackBiology, bool bWaiGong,
                                                    int32_t nAddCount, int32_t nMaxClear, bool bIsTarget,
                                                    bool bCanRepeatAdd) {
    // A dead fighter takes no status. Both other fighters must be given, though pAttackBiology is
    // not used beyond this check.
    if (nHP <= 0 || !formulardata || !pBiology || !pAttackBiology) return false;
    const CStatusTable* table = CStatusTable::Instance();
    const CStatusPair* row = table ? table->GetStatusPair(nStatusID) : nullptr;
    if (!row) return false;
    // An advantageous status aimed at a target is refused when this fighter and pBiology are on
    // different sides. A harmful status, or a call without bIsTarget, passes whatever the sides
    // are.
    if (bIsTarget && row->m_bIfStatusAdvantageous && IsRed() != pBiology->IsRed()) return false;
    CCharaFightStatus* status = formulardata->Status();
    if (!status) return false;
    // The table keeps the time in thousandths and ApplyStatus gets it divided: 3000 becomes 3.0.
    const float duration = static_cast<float>(row->m_nKeepTimeOfStatus) / 1000.0f;
    // The status ID is cut to 16 bits and the attack ID to its lower 32 on the way in, so larger
    // values would lose their upper part.
    if (!status->ApplyStatus(static_cast<int16_t>(nStatusID), 1, uMasterID, false, static_cast<uint32_t>(uAttackID),
                             &row->m_dicLV2, 0, duration, bWaiGong, row->m_nMaxCount, nAddCount, row->m_nSpecialValue,
                             CStatusTable::GetSpecialType(row->m_strSpecialType), nMaxClear, bCanRepeatAdd,
                             row->m_nSpecialIndex))
        return false;
    // Runs after the status is in place, so the cooldowns follow the nSpeSpeedPer that holds by
    // then. A refused status returns before this and leaves them alone.
    CheckFightCDTimeChange(false);
    return true;
}

// ---- SVersifyFightData ----

void SVersifyFightData::Write(NativeCursor& p) const {
    W::SetInt64(p, lKey);
    SetBool(p, bWin);
    // Heroes go before monsters and there is no side marker, so the readers depend on this order.
    for (const auto* side : {&vHeros, &vMonsters}) {
        for (const CharPtr& c : *side) {
            if (c) c->Write(p);
            else WriteZeros(p, SVersifyFightCharData::kSize);
        }
    }
    // The key, the result and the fighters are already written at this point. The output then ends
    // after that head, which is the length WrittenSize gives for a record without steps.
    if (!vFightDetail) {
        DebugCustom::LogError("vFightDetail is null");
        return;
    }
    for (const DetailPtr& d : *vFightDetail) {
        if (d) d->Write(p);
        else WriteZeros(p, SVersifyFightDetail::kFixedSize);
    }
}

void SVersifyFightData::WriteEx(NativeCursor& p) const {
    W::SetInt64(p, lKey);
    SetBool(p, bWin);
    for (const auto* side : {&lstHero, &lstMonster}) {
        const std::size_t count = std::min(side->size(), static_cast<std::size_t>(kFighterSlots));
        W::SetByte(p, static_cast<uint8_t>(count));
        for (std::size_t i = 0; i < count; ++i) {
            // A null fighter goes out as zeros because it is already in the count. ReadEx does not
            // turn it back into null but into a fighter whose fields are zero.
            if ((*side)[i]) (*side)[i]->Write(p);
            else WriteZeros(p, SVersifyFightCharData::kSize);
        }
    }
    const std::size_t steps = std::min(lstFightDetail.size(), static_cast<std::size_t>(kMaxSteps));
    // Steps need two bytes for their count, unlike the other lists. ReadEx takes the same two
    // bytes as unsigned.
    W::SetShort(p, static_cast<int16_t>(steps));
    for (std::size_t i = 0; i < steps; ++i) {
        if (lstFightDetail[i]) lstFightDetail[i]->WriteEx(p);
        else SVersifyFightDetail{}.WriteEx(p);
    }
}

std::size_t SVersifyFightData::WrittenSize() const {
    return kFixedHeadSize + (vFightDetail ? vFightDetail->size() : 0) * SVersifyFightDetail::kFixedSize;
}

std::size_t SVersifyFightData::WrittenSizeEx() const {
    constexpr std::size_t kStatus = SStatusInfo::kSize;
    const auto statuses = [](const std::vector<SStatusInfo>& list) {
        return std::min(list.size(), static_cast<std::size_t>(SVersifyFightDetail::kStatusCount));
    };
    // The key, the win flag, one count for each side and the two-byte step count: 13 bytes for a
    // record without fighters or steps. Everything below has to follow WriteEx, with the same
    // caps, or a buffer of this size would not fit the data.
    std::size_t size = 8 + 1 + 1 + 1 + 2;
    for (const auto* side : {&lstHero, &lstMonster})
        size += std::min(side->size(), static_cast<std::size_t>(kFighterSlots)) * SVersifyFightCharData::kSize;
    const std::size_t steps = std::min(lstFightDetail.size(), static_cast<std::size_t>(kMaxSteps));
    for (std::size_t i = 0; i < steps; ++i) {
        const SVersifyFightDetail* d = lstFightDetail[i].get();
        // Beyond the head come the status count, nCurDanIndex with nTriggerMod, and the result
        // count. A null step is written as an empty one and so takes just these bytes; one with
        // two statuses and no results takes two SStatusInfo::kSize more.
        size += SVersifyFightDetail::kHeadSize + 1 + 2 + 1;
        if (!d) {
            continue;
        }
        size += statuses(d->m_lstAttackStatus) * kStatus;
        const std::size_t results =
            std::min(d->lstResult.size(), static_cast<std::size_t>(SVersifyFightDetail::kResultCount));
        for (std::size_t r = 0; r < results; ++r) {
            // The two single bytes are the status count and nTargetSkillIndex. They are there for
            // a null result too, since it is written as an empty one.
            size += SVersifyFightResult::kHeadSize + 1 + 1;
            if (d->lstResult[r]) size += statuses(d->lstResult[r]->m_lstTargetStatus) * kStatus;
        }
    }
    return size;
}

bool SVersifyFightData::Read(NativeCursor& p) {
    Clear(true);
    lKey = W::GetInt64(p);
    bWin = GetBool(p);
    for (auto* side : {&vHeros, &vMonsters})
        for (CharPtr& c : *side) c = ReadSlot<SVersifyFightCharData>(p, SVersifyFightCharData::kSize);
    vFightDetail.emplace();
    // The fixed form has no step count, so what is left after the fighters must be a whole number
    // of steps. One byte too many fails the cursor before the first step is read.
    if (p.Remaining() % SVersifyFightDetail::kFixedSize != 0) p.Fail();
    // Each turn takes one full slot or fails the cursor, so the loop ends. Empty steps are kept as
    // null and hold their index.
    while (p.ok && p.Remaining() > 0)
        vFightDetail->push_back(ReadSlot<SVersifyFightDetail>(p, SVersifyFightDetail::kFixedSize));
    return p.ok;
}

bool SVersifyFightData::ReadEx(NativeCursor& p) {
    Clear(true);
    lKey = W::GetInt64(p);
    bWin = GetBool(p);
    for (auto* side : {&lstHero, &lstMonster}) {
        // A count above kFighterSlots fails the cursor and gives 0, after which no further fighter
        // or step is added. On false the record may be partly filled and should not be used.
        const std::size_t count = GetCount(p, W::GetByte(p), kFighterSlots);
        for (std::size_t i = 0; i < count && p.ok; ++i) {
            auto fighter = std::make_shared<SVersifyFightCharData>();
            fighter->Read(p);
            side->push_back(std::move(fighter));
        }
    }
    const std::size_t steps = GetCount(p, W::GetUShort(p), kMaxSteps);
    for (std::size_t i = 0; i < steps && p.ok; ++i) {
        auto step = std::make_shared<SVersifyFightDetail>();
        step->ReadEx(p);
        lstFightDetail.push_back(std::move(step));
    }
    return p.ok;
}

void SVersifyFightData::SetData(const SVersifyFightData* source, int32_t n) {
    // This runs before the source is read, so the source has to be a different record. With a null
    // source or n of 0 or less, the record stays cleared.
    Clear(true);
    if (!source || n <= 0) return;
    lKey = source->lKey;
    bWin = source->bWin;
    const auto copyFighters = [](const std::vector<CharPtr>& from, std::array<CharPtr, kFighterSlots>& to) {
        const std::size_t count = std::min(from.size(), to.size());
        for (std::size_t i = 0; i < count; ++i) {
            // Fighters get new objects here, so their plain values no longer follow the source. A
            // null entry becomes a fighter with default values, not a null slot.
            auto fighter = std::make_shared<SVersifyFightCharData>();
            fighter->SetData(from[i].get());
            to[i] = std::move(fighter);
        }
    };
    copyFighters(source->lstHero, vHeros);
    copyFighters(source->lstMonster, vMonsters);
    // Exactly n steps are made, whatever the source holds. With n of 3 and two recorded steps, the
    // third stays null and is written as zeros; with five recorded, the last two are left out.
    vFightDetail.emplace(static_cast<std::size_t>(n));
    const std::size_t count = std::min(static_cast<std::size_t>(n), source->lstFightDetail.size());
    for (std::size_t i = 0; i < count; ++i) {
        auto step = std::make_shared<SVersifyFightDetail>();
        step->SetData(source->lstFightDetail[i].get());
        (*vFightDetail)[i] = std::move(step);
    }
}

void SVersifyFightData::SetDataEx(const SVersifyFightData* source) {
    // As in SetData, clearing comes first, so a record must not be given itself as source.
    Clear(true);
    if (!source) return;
    lKey = source->lKey;
    bWin = source->bWin;
    bCanFight = source->bCanFight;
    // Only pointers are taken over: both records then hold the same fighters and steps, and a
    // change made through one is seen in the other.
    lstHero.insert(lstHero.end(), source->lstHero.begin(), source->lstHero.end());
    lstMonster.insert(lstMonster.end(), source->lstMonster.begin(), source->lstMonster.end());
    lstFightDetail.insert(lstFightDetail.end(), source->lstFightDetail.begin(), source->lstFightDetail.end());
}

void SVersifyFightData::Clear(bool bClear) {
    bWin = false;
    // With bClear the record is emptied. Without it the key, the fighters and bCanFight stay, and
    // each fighter goes back to its state at the start, ready to play the same fight again.
    if (bClear) {
        lKey = 0;
        lstHero.clear();
        lstMonster.clear();
        bCanFight = false;
    } else {
        for (const auto* side : {&lstHero, &lstMonster}) {
            for (const CharPtr& c : *side) {
                if (!c) continue;
                c->nSkillIndex = 0;
                // nBeginHP must have been set when the fighter was entered, or this puts back
                // whatever value it holds.
                c->nHP = c->nBeginHP;
                if (c->formulardata) {
                    if (CCharOtherData* other = c->formulardata->CharOtherData()) other->ClearFightData();
                    if (CCharaFightStatus* status = c->formulardata->Status()) status->Clear();
                }
                for (auto& time : c->vSkillTime) {
                    if (!time) time = std::make_shared<SFightSkillTime>();
                    // Each time is set from nInitCDTime, which also undoes a change made by
                    // CheckFightCDTimeChange.
                    time->nCDTime = time->nTempFightTime = time->nInitCDTime;
                }
            }
        }
    }
    // The steps are moved to the spare list rather than released, and the list gets the spare's
    // emptied storage in return. Skipping an empty list matters: a second Clear in a row would
    // otherwise throw away the steps the first one had put aside.
    if (!lstFightDetail.empty()) {
        m_spare.steps.clear();
        m_spare.steps.swap(lstFightDetail);
    }
}

}  // namespace tolvane
