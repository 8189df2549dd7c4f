#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "fight/CCharaFightStatus.h"
#include "messages/BinaryMessages.h"

// One fight as the client played it, in the shape the server checks: the
// fight key, the win flag, every fighter of both sides and every step with
// its per-target outcome. The recorder fills one while a map fight runs; the
// local simulation of a server-seeded fight moves its fighters and writes its
// steps. Two binary forms go to the server: the fixed form (every slot, zeros
// for empty ones) and the counted form (lists with their counts, capped).

namespace tolvane {

class CFormularData;
class CSkillData;

// One status on a fighter at a step.
struct SStatusInfo {
    int16_t ustStatusID = 0;
    uint8_t nLevel = 0;

    static constexpr int32_t kSize = 3;
    void Write(NativeCursor& p) const;
    void Read(NativeCursor& p);
};

// The plain values of a result, everything but its lists: a result used
// again starts from a fresh set of them in one copy. They lie so that they
// fill the block to its end (the forms are written value by value, not in
// this order).
struct SVersifyFightResultValues {
    static constexpr int32_t kStatusCount = 10;

    uint8_t nTargetPos = 0;
    int32_t nTargetValue = 0;  // a heal is negative
    uint8_t bMiss = 0;         // 0 hit, 1 miss, 2 miss by a trick
    uint8_t bWard = 0;         // 0 none, 1 blocked, 2 blocked by a trick
    bool bCriticalHit = false;
    int32_t nTagHP = 0;
    uint8_t nFuDongMod = 0;
    int16_t ustTrickID = 0;
    bool bStrike = false;
    uint8_t nGeDangRandMod = 0;
    uint8_t nCritRandMod = 0;
    uint8_t nTargetSkillIndex = 0;
    std::array<SStatusInfo, kStatusCount> lstTargetStatusID{};
};

static_assert(std::is_trivially_copyable_v<SVersifyFightResultValues> &&
              sizeof(SVersifyFightResultValues) == offsetof(SVersifyFightResultValues, lstTargetStatusID) +
                                                       sizeof(SVersifyFightResultValues::lstTargetStatusID));

// The outcome of one step on one target.
struct SVersifyFightResult : SVersifyFightResultValues {
    static constexpr int32_t kHeadSize = 18;
    static constexpr int32_t kFixedSize = kHeadSize + kStatusCount * SStatusInfo::kSize + 1;

    std::vector<SStatusInfo> m_lstTargetStatus;
    std::vector<int32_t> m_lstSecretStateID;  // shown only, never sent

    // A fresh result in this one's place; its lists keep their room.
    void Renew() {
        // Copied from a constant of fresh values, as a step is: wherever the
        // compiler places the renewal, the copy stays a few plain wide stores
        // rather than a string store. The values end where the block ends
        // (checked where they are declared).
        static constexpr SVersifyFightResultValues kFresh{};
        std::memcpy(static_cast<SVersifyFightResultValues*>(this), &kFresh, sizeof kFresh);
        m_lstTargetStatus.clear();
        m_lstSecretStateID.clear();
    }

    // Fixed form, 49 bytes.
    void Write(NativeCursor& p) const;
    // Counted form, 20 + 3 per status (at most 10).
    void WriteEx(NativeCursor& p) const;
    // The readers of both forms; a count beyond its cap fails the cursor.
    void Read(NativeCursor& p);
    void ReadEx(NativeCursor& p);

private:
    void WriteHead(NativeCursor& p) const;
    void ReadHead(NativeCursor& p);
};

// The plain values of a step, everything but its results and lists: a step
// used again starts from a fresh set of them in one assignment.
struct SVersifyFightDetailValues {
    static constexpr int32_t kStatusCount = 10;

    int32_t nFightTime = 0;  // above 0 for every real step; a list ends at the first below 1
    uint8_t nAttackPos = 0;
    bool bMyHero = false;
    bool bJiaXue = false;
    bool bIsMutAtt = false;
    int32_t nUseItemID = 0;
    bool bNeedDoubleHit = false;
    bool bNeedStrike = false;
    uint8_t nDamCount = 0;
    int32_t nSrcHPRestore = 0;
    int32_t nSrcValue = 0;
    int32_t nStrikeDamage = 0;
    uint8_t nAttSkillIndex = 0;
    std::array<SStatusInfo, kStatusCount> lstAttackStatusID{};
    uint8_t nCurDanIndex = 0;
    uint8_t nTriggerMod = 0;
    int16_t nSkillIndex = 0;
    bool bConnect = false;
    int32_t nMoveTargetPos = 0;
    std::array<int32_t, 5> sHeroZhongDuDam{};
    std::array<int32_t, 5> sMonsterZhongDuDam{};
    std::array<int32_t, 5> sHeroCDTime{};
    std::array<int32_t, 5> sMonsterCDTime{};
};

static_assert(std::is_trivially_copyable_v<SVersifyFightDetailValues> &&
              sizeof(SVersifyFightDetailValues) ==
                  offsetof(SVersifyFightDetailValues, sMonsterCDTime) + sizeof(std::array<int32_t, 5>));

// One fight step.
struct SVersifyFightDetail : SVersifyFightDetailValues {
    static constexpr int32_t kResultCount = 5;
    static constexpr int32_t kHeadSize = 28;
    static constexpr int32_t kFixedSize =
        kHeadSize + kStatusCount * SStatusInfo::kSize + 2 + kResultCount * SVersifyFightResult::kFixedSize;

    using ResultPtr = std::shared_ptr<SVersifyFightResult>;

    std::array<ResultPtr, kResultCount> vResults{};  // fixed form; an empty slot is written as zeros
    std::vector<ResultPtr> lstResult;
    std::vector<SStatusInfo> m_lstAttackStatus;
    std::vector<int32_t> m_lstShowEffSecretStateID;
    std::map<uint64_t, std::vector<int32_t>> m_dicHitPointEffSecretStateID;

    // A fresh step in this one's place, without results; its lists keep
    // their room.
    void Renew() {
        // Copied from a constant of fresh values rather than assigned: for a
        // block of this size the compiler makes an assignment a string
        // store, whose start-up costs more than the clearing itself, and a
        // run renews a step for every attack; the copy becomes a few plain
        // wide stores. The values end where the block ends (checked where they are declared),
        // so the copy writes nothing of this step's own members.
        static constexpr SVersifyFightDetailValues kFresh{};
        std::memcpy(static_cast<SVersifyFightDetailValues*>(this), &kFresh, sizeof kFresh);
        if (m_bFixedResults) {
            for (ResultPtr& r : vResults) r.reset();
            m_bFixedResults = false;
        }
        lstResult.clear();
        m_lstAttackStatus.clear();
        m_lstShowEffSecretStateID.clear();
        if (!m_dicHitPointEffSecretStateID.empty()) m_dicHitPointEffSecretStateID.clear();
    }

    // Fixed form, 305 bytes.
    void Write(NativeCursor& p) const;
    // Counted form: statuses capped at 10, results at 5.
    void WriteEx(NativeCursor& p) const;
    // The readers of both forms; an all-zero result slot of the fixed form is
    // an empty one, a count beyond its cap fails the cursor.
    void Read(NativeCursor& p);
    void ReadEx(NativeCursor& p);
    // Copies another step; the results are the source's objects. Null
    // changes nothing.
    void SetData(const SVersifyFightDetail* source);
    // The n-th result (0 to 4); none past the list or above 4.
    SVersifyFightResult* GetTargetLastResult(int32_t n) const {
        if (n < 0 || n > 4 || static_cast<std::size_t>(n) >= lstResult.size()) return nullptr;
        return lstResult[static_cast<std::size_t>(n)].get();
    }

private:
    void WriteHead(NativeCursor& p) const;
    void ReadHead(NativeCursor& p);

    // Whether a read or a copy may have filled vResults. A run renews a step
    // for every attack and never fills the fixed form, so renewing looks at
    // this one flag instead of the five slots.
    bool m_bFixedResults = false;
};

// The timing of one skill slot of a fighter, in milliseconds.
struct SFightSkillTime {
    int32_t nInitCDTime = 0;
    int32_t nCDTime = 0;
    int32_t nTempFightTime = 0;

    void Clear() { nInitCDTime = nCDTime = nTempFightTime = 0; }
};

// One fighter.
struct SVersifyFightCharData {
    static constexpr int32_t kSize = 96;
    static constexpr int32_t kSkillCount = 3;
    static constexpr int32_t kAttrCount = 11;

    int64_t lOnlyID = 0;  // the hero unit's only id; 0 for a monster
    int16_t nID = 0;      // hero id or monster id
    uint8_t nPosition = 0;
    int32_t nHP = 0;
    int32_t nMaxHP = 0;
    int32_t nCDTime = 0;  // attack interval, ms
    std::array<int64_t, kSkillCount> lstSkillID{};
    std::array<uint8_t, kSkillCount> lstSkillLv{};
    int16_t nWuXing = 0;
    std::array<int32_t, kAttrCount> vAttr{};  // level-2 values 1 to 10; 0 unused
    int32_t nTempFightTime = 0;
    std::shared_ptr<CFormularData> formulardata;
    std::array<std::shared_ptr<CSkillData>, kSkillCount> lstSkillData{};
    int32_t nSkillIndex = 0;
    int32_t nInitCDTime = 0;
    int32_t nBeginHP = 0;
    std::array<std::shared_ptr<SFightSkillTime>, kSkillCount> vSkillTime{};
    std::vector<int32_t> m_lstEquipSpeAttr;
    float m_fXuRuoScale = 0.0f;
    int32_t nZhongDuDam = 0;
    int32_t nZhongDuStateID = 0;
    int32_t nSpeSpeedPer = 0;  // per mille

    SVersifyFightCharData();

    // 96 bytes, the same in both forms.
    void Write(NativeCursor& p) const;
    void Read(NativeCursor& p);
    // Copies another fighter; the skill times are the source's objects, the
    // fight data, skill data, slot and start interval are not copied. Null
    // changes nothing.
    void SetData(const SVersifyFightCharData* source);

    bool IsRed() const { return nPosition < 10; }
    bool IsDied() const { return nHP < 1; }
    void SetSkillIndex(int32_t n) { nSkillIndex = n; }
    int32_t GetSkillIndex() const { return nSkillIndex; }
    // The slot when it is an outer-skill slot (0 to 2), else 0.
    int32_t GetCurSkillIndex() const { return nSkillIndex >= 0 && nSkillIndex <= 2 ? nSkillIndex : 0; }
    // Slots 0-2 the outer skills, 3 the inner method, 4 the movement skill.
    int64_t GetSkillID(int32_t nSlot) const;
    int64_t GetCurSkillID() const { return GetSkillID(GetCurSkillIndex()); }
    // In the header: the fight simulation asks for the current skill and the
    // side test at every step.
    CSkillData* GetSkill(int32_t n) const {
        return n >= 0 && n < kSkillCount ? lstSkillData[static_cast<std::size_t>(n)].get() : nullptr;
    }
    CSkillData* GetCurSkill() const { return GetSkill(GetCurSkillIndex()); }
    CFormularData* GetFormularData() const { return formulardata.get(); }
    // The simulation names fighters by position.
    uint64_t GetUid() const { return nPosition; }
    int32_t GetHp() const { return nHP; }
    int32_t GetMaxHp() const { return nMaxHP; }
    // Kept within 0 and the maximum.
    void SetHp(int32_t v);
    // True for a fighter of the same side.
    bool IsInValidAttackTarget(const SVersifyFightCharData* t) const { return t && t->IsRed() == IsRed(); }
    // A count of 0 or less changes nothing; true without a status set.
    bool AddStateCount(int32_t nSpeType, int32_t nCount);
    CCharaFightStatus::CCharacterBodyStatus* GetStateDataByType(int32_t nSpeType);
    // Scales the skill cool-downs by the special speed change, or puts them
    // back (bClear).
    void CheckFightCDTimeChange(bool bClear);

    // The effective level-2 value; 0 without fight data. A hit reads a few
    // of them directly, so within a run they are remembered like the sums.
    float GetLv2FloatData(enumFightingLV2 eType) const {
        return Recall(m_memo.lv2Known, m_memo.lv2, eType, [&] { return RememberLv2(eType); });
    }
    // The current skill's own level-2 value; 0 without a skill or its set.
    float GetCurSkillLv2FloatData(enumFightingLV2 eType) const {
        const SlotMemo& slot = m_memo.slots[static_cast<std::size_t>(GetCurSkillIndex())];
        return Recall(slot.skillLv2Known, slot.skillLv2, eType, [&] { return RememberSkillLv2(eType); });
    }
    // The current skill's extra flat value and extra rate for a level-2 kind.
    float GetSkillExAttr(enumFightingLV2 eType) const;
    float GetSkillExAttrPer(enumFightingLV2 eType) const;
    // The kind's value for the current skill: skill, attributes, extras,
    // buffs and fate bonds, added in that order.
    float GetCurSkillAttr(enumFightingLV2 eType) const {
        const SlotMemo& slot = m_memo.slots[static_cast<std::size_t>(GetCurSkillIndex())];
        return Recall(slot.attrKnown, slot.attr, eType, [&] { return RememberAttr(eType); });
    }
    float GetCurSkillAttrPer(enumFightingLV2 eType) const {
        const SlotMemo& slot = m_memo.slots[static_cast<std::size_t>(GetCurSkillIndex())];
        return Recall(slot.perKnown, slot.per, eType, [&] { return RememberAttrPer(eType); });
    }
    // The kind's rate for the current skill: FormularValueToRate over the
    // kind's sum, plus the per kind's sum (or 0 without one), under mods.
    float GetCurSkillRate(enumFightingLV2 eValue, enumFightingLV2 ePer, std::span<const float> mods) const {
        return CurSkillRate(eValue, ePer, mods);
    }
    float GetCurSkillRate(enumFightingLV2 eValue, std::span<const float> mods) const {
        return CurSkillRate(eValue, -1, mods);
    }
    // What a hit reads of a fighter in its current slot, on either side of
    // it: the sums and rates (under one row of mods) of the kinds the hit
    // formulas use, and the level-2 values of its damage, absorb and reflect
    // shares.
    struct HitValues {
        float attack = 0.0f;  // sums
        float def = 0.0f;
        float crit = 0.0f;  // the critical sum and share, for a rate taken with a bonus
        float critPer = 0.0f;
        float hit = 0.0f;  // rates, each over its kind's share where it has one
        float dodge = 0.0f;
        float damCut = 0.0f;
        float damDeepen = 0.0f;
        float critRate = 0.0f;
        float critDef = 0.0f;
        float strickBack = 0.0f;  // without a share
        float toughness = 0.0f;
        float doubleHit = 0.0f;
        float damagePer = 0.0f;  // the fighter's own level-2 values
        float damage = 0.0f;
        float absorbHp = 0.0f;
        float damReflectPer = 0.0f;
        float skillAbsorbHp = 0.0f;  // the current skill's own
        float skillDamCutPer = 0.0f;
    };
    class CurSlot;
    // A simulated run reads the same sums thousands of times, and nothing it
    // does changes what they are summed from (the level-2 sets, the skill
    // data, the buff and bond bonuses). Between these two calls the sums are
    // remembered per slot and kind, and so are a slot's hit values under the
    // run's mods (values asked under other mods are computed). Begin forgets the sums an earlier run knew;
    // its hit values stay where their sources are still the same. End goes back to computing every read.
    // A run may number its fighters from 0 (nRunIndex) to keep tables of
    // pairs of them; RunIndex is -1 outside a run or for a fighter left out.
    void BeginRunMemo(std::span<const float> mods, int32_t nRunIndex = -1) const;
    void EndRunMemo() const { m_memo.bOn = false; }
    int32_t RunIndex() const { return m_memo.bOn ? m_memo.index : -1; }
    // Applies a status from the status table in a simulated fight; true when
    // it took.
    bool AddStatus_ByServerFight(int32_t nStatusID, uint64_t uMasterID, uint64_t uAttackID,
                                 const SVersifyFightCharData* pBiology, const SVersifyFightCharData* pAttackBiology,
                                 bool bWaiGong, int32_t nAddCount, int32_t nMaxClear, bool bIsTarget,
                                 bool bCanRepeatAdd);

private:
    // Everything a slot's hit values are found from, copied: which fight
    // data, sets and skill data they were read from, the level-2 stores of
    // the fighter, the slot and the skill, the skill's extras, the buff and
    // bond bonuses, the mods and the per-mille rate.
    struct HitSources {
        std::array<const void*, 5> ids{};
        std::array<DataWeight::SStoreIntData, CFightingLV2::kKinds> lv2{};
        std::array<DataWeight::SStoreIntData, CFightingLV2::kKinds> slotSet{};
        std::array<DataWeight::SStoreIntData, CFightingLV2::kKinds> skillSet{};
        std::array<float, 18> skillExtras{};
        std::vector<std::pair<int32_t, int32_t>> buff;
        std::vector<std::pair<int32_t, int32_t>> bond;
        std::vector<float> mods;
        float rate1000 = 0.0f;
    };
    // What one slot remembers, side by side: a read of a kind touches one
    // place of it.
    struct SlotMemo {
        uint64_t attrKnown = 0;  // bit k: kind k is remembered
        uint64_t perKnown = 0;
        uint64_t skillLv2Known = 0;
        bool bHitValues = false;  // hit holds the slot's values under the run's mods
        // hit holds values found in an earlier run from the sources kept
        // here: the run's first read finds them again only when the
        // sources differ.
        bool bEarlierHit = false;
        HitValues hit;
        HitSources hitSources;
        std::array<float, eFightingLV2_Max> attr{};
        std::array<float, eFightingLV2_Max> per{};
        std::array<float, eFightingLV2_Max> skillLv2{};
    };
    struct RunMemo {
        std::array<SlotMemo, kSkillCount> slots{};
        uint64_t lv2Known = 0;
        std::array<float, eFightingLV2_Max> lv2{};
        std::span<const float> mods;
        int32_t index = -1;
        bool bOn = false;
    };
    static bool Known(uint64_t known, enumFightingLV2 eType) {
        return static_cast<uint32_t>(eType) < eFightingLV2_Max && (known >> eType & 1) != 0;
    }
    // The remembered value of a kind while the run knows it, else what the
    // fallback finds (and may remember).
    template <class Fallback>
    float Recall(uint64_t known, const std::array<float, eFightingLV2_Max>& values, enumFightingLV2 eType,
                 Fallback fallback) const {
        if (m_memo.bOn && Known(known, eType)) return values[static_cast<std::size_t>(eType)];
        return fallback();
    }
    float CurSkillRate(enumFightingLV2 eValue, int32_t nPer, std::span<const float> mods) const;
    // Whether mods are the ones the run began with (the same list, not an
    // equal one).
    bool IsRunMods(std::span<const float> mods) const {
        return mods.data() == m_memo.mods.data() && mods.size() == m_memo.mods.size();
    }
    // The current slot's hit values the run remembers under mods, found on
    // the first read; none outside a run or under other mods.
    const HitValues* RunHitValues(std::span<const float> mods) const {
        if (!m_memo.bOn || !IsRunMods(mods)) return nullptr;
        SlotMemo& slot = m_memo.slots[static_cast<std::size_t>(GetCurSkillIndex())];
        if (!slot.bHitValues) FindRunHitValues(slot, mods);
        return &slot.hit;
    }
    void FindRunHitValues(SlotMemo& slot, std::span<const float> mods) const;
    // Copies the current slot's hit sources into the kept set, or (bCompare)
    // tells whether they are the same as those kept.
    bool PassHitSources(HitSources& sources, std::span<const float> mods, bool bCompare) const;
    HitValues ComputeHitValues(std::span<const float> mods) const;
    float RememberAttr(enumFightingLV2 eType) const;
    float RememberAttrPer(enumFightingLV2 eType) const;
    float RememberLv2(enumFightingLV2 eType) const;
    float RememberSkillLv2(enumFightingLV2 eType) const;
    float ComputeCurSkillAttr(enumFightingLV2 eType) const;
    float ComputeCurSkillAttrPer(enumFightingLV2 eType) const;
    mutable RunMemo m_memo;
};

// What one hit reads of a fighter: its current slot's hit values. The slot
// and whether the run remembers them under these mods are found once, when
// the hit begins (the slot does not change within a hit); a remembered set
// is read where it lies, any other is computed for the hit.
class SVersifyFightCharData::CurSlot {
public:
    CurSlot(const SVersifyFightCharData& c, std::span<const float> mods) : m_c(c), m_values(c.RunHitValues(mods)) {
        if (!m_values) m_values = &m_own.emplace(c.ComputeHitValues(mods));
    }
    CurSlot(const CurSlot&) = delete;
    CurSlot& operator=(const CurSlot&) = delete;

    const SVersifyFightCharData& Fighter() const { return m_c; }
    const HitValues& Values() const { return *m_values; }
    const HitValues* operator->() const { return m_values; }

private:
    const SVersifyFightCharData& m_c;
    const HitValues* m_values;
    std::optional<HitValues> m_own;
};

// One fight. The fighters and steps are shared pointers because SetDataEx
// copies share them with their source.
class SVersifyFightData : public IVersifyFightData {
public:
    static constexpr int32_t kFighterSlots = 5;
    static constexpr int32_t kMaxSteps = 120;
    static constexpr int32_t kFixedHeadSize = 9 + 2 * kFighterSlots * SVersifyFightCharData::kSize;

    using CharPtr = std::shared_ptr<SVersifyFightCharData>;
    using DetailPtr = std::shared_ptr<SVersifyFightDetail>;

    int64_t lKey = 0;
    bool bWin = false;
    std::array<CharPtr, kFighterSlots> vHeros{};
    std::array<CharPtr, kFighterSlots> vMonsters{};
    std::optional<std::vector<DetailPtr>> vFightDetail;  // absent until SetData sizes it
    std::vector<CharPtr> lstHero;
    std::vector<CharPtr> lstMonster;
    std::vector<DetailPtr> lstFightDetail;
    bool bCanFight = false;

    // Fixed form: 969 + 305 per step; without the step array the body ends
    // after the fighters (logged).
    void Write(NativeCursor& p) const override;
    // Counted form: at most 5 fighters a side and 120 steps.
    void WriteEx(NativeCursor& p) const override;
    // The bytes each form takes.
    std::size_t WrittenSize() const;
    std::size_t WrittenSizeEx() const;

    // The readers, for a record as the server receives it: the fixed form's
    // steps run to the end of the bytes (a part step fails), an all-zero
    // fighter or step slot is an empty one; the counted form refuses a count
    // beyond its cap. The record is replaced; false (and the cursor failed)
    // when the bytes are not a whole record of the form.
    bool Read(NativeCursor& p);
    bool ReadEx(NativeCursor& p);

    // Fills the fixed form from a source's lists, with n step slots.
    void SetData(const SVersifyFightData* source, int32_t n);
    // Takes a source's lists; fighters and steps are then shared.
    void SetDataEx(const SVersifyFightData* source);
    // bClear: a new fight (key, fighters, flags gone). Else the fighters go
    // back to their start for a replay; the steps go in both cases.
    void Clear(bool bClear);

    // The steps the last clear took out of a filled list. A run that fills
    // the record again renews those nobody else holds instead of making new
    // ones; a copy of the record starts without them.
    std::vector<DetailPtr>& SpareSteps() { return m_spare.steps; }

private:
    struct Spare {
        std::vector<DetailPtr> steps;
        Spare() = default;
        Spare(const Spare&) {}
        Spare& operator=(const Spare&) { return *this; }
    };
    Spare m_spare;
};

}  // namespace tolvane
