// What the fight engine and the creatures ask a hero unit beyond its
// attribute sets: the special-attribute bonus of a skill, the strengthening
// and restraint of its selected skills, its special-skill bonus, the damage
// of starred skills and the extra values of an attack; and the two ways a
// unit or fighter bundle is made from other data (arena opponents, monsters).

#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "fight/CFormula.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"
#include "frame/GameMain.h"
#include "messages/ArenaRecords.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "world/GameLogicManager.h"

namespace tolvane {

namespace {

// The 64-bit id is narrowed to 32 bits for the lookup. A table without an instance gives null, so
// callers test one pointer for both a missing table and a missing row.
const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

const CCustomSkill* CustomSkill(int64_t lSkillID) { return GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID); }

// The table skill a slot's skill is drawn as: a custom skill's icon skill.
int64_t TableSkillOf(int64_t lSkillID) {
    const CCustomSkill* custom = CustomSkill(lSkillID);
    return custom ? custom->nSkillIcon : lSkillID;
}

}  // namespace

// Sums what the skill's tricks add, keyed by attribute kind. No result means there is no main role
// or the unit lacks the skill; an empty map means the skill is held but its row, the trick table
// or a matching trick is missing.
std::optional<DictionaryView<int32_t, int32_t>> CHero::GetAddTrickProInfo(int64_t nSkillID, bool bHeroAttr) const {
    CCharSkill* skill = GetSkillByID(nSkillID);
    if (!GameMain::MainRole() || !skill) return std::nullopt;
    DictionaryView<int32_t, int32_t> out;
    const CTrickTable* tricks = CTrickTable::Instance();
    if (!SkillRow(nSkillID) || !tricks) return out;
    // Two slots that raise the same kind share one entry. Each amount becomes an integer before it
    // is added, so fractions of separate slots never combine.
    auto add = [&out](int32_t nKind, int32_t nBase, int32_t nTrickLv) {
        const int32_t* held = out.Find(nKind);
        out.Set(nKind, (held ? *held : 0) + SaturatingFloatToInt32(CFormula::Formular_TrickProAdd(nBase, nTrickLv)));
    };
    for (int32_t i = 0; i < CCharSkill::kTrickSlots; ++i) {
        const int32_t id = skill->GetTrickID(i);
        const CTrickPair* row = id > 0 ? tricks->GetTrickPair(id) : nullptr;
        // One call covers one side only: tricks whose hero flag differs from bHeroAttr are passed
        // over, so a caller that wants both kinds has to call twice.
        if (!row || row->m_bIsHeroAttr != bHeroAttr) continue;
        const int32_t lv = skill->GetTrickLv(i);
        if (row->m_nProIndex > 0 && row->m_nProValue > 0) add(row->m_nProIndex, row->m_nProValue, lv);
        // The extra bonus goes in under the negated index, which keeps it apart from the main
        // bonus in the same map: main index 5 is key 5, extra index 5 is key -5. Readers must
        // expect negative keys when bHeroAttr is false.
        if (!bHeroAttr && row->m_nExtraIndex > 0 && row->m_nExtraValue > 0)
            add(-row->m_nExtraIndex, row->m_nExtraValue, lv);
    }
    return out;
}

// Always an empty map while a main role exists, whatever the skill, and no result without one, so
// callers can treat it like the other summaries.
std::optional<DictionaryView<int32_t, int32_t>> CHero::GetAddTrickProLv1(int64_t nSkillID) const {
    (void)nSkillID;
    if (!GameMain::MainRole()) return std::nullopt;
    return DictionaryView<int32_t, int32_t>{};
}

// Turns one of the unit's level-1 attributes into a bonus of the skill, giving at most one entry.
// No result means the skill can't have such a bonus (not held, no row, no special attribute); an
// empty map means it names one that yields nothing now.
std::optional<DictionaryView<int32_t, int32_t>> CHero::GetSpeAttrProInfo(int64_t nSkillID, bool bLv1,
                                                                         bool bOtherUpdate) const {
    (void)bLv1;
    (void)bOtherUpdate;
    const CCharSkill* skill = GetSkillByID(nSkillID);
    if (!GameMain::MainRole() || !skill) return std::nullopt;
    int64_t tableID = nSkillID;
    // A custom skill has no row of its own here, so the special attribute comes from its icon
    // skill's row. The level used further down is still that of the held skill.
    if (skill->bCustomSkill) {
        const CCustomSkill* custom = CustomSkill(nSkillID);
        if (!custom || custom->nSkillIcon < 1) return std::nullopt;
        tableID = custom->nSkillIcon;
    }
    const CSkillPair* row = SkillRow(tableID);
    if (!row || row->m_nSpeAttrID <= 0) return std::nullopt;
    DictionaryView<int32_t, int32_t> out;
    const CSkillSpeAttrTable* table = CSkillSpeAttrTable::Instance();
    const CSkillSpeAttrPair* spe = table ? table->GetSkillSpeAttrPair(row->m_nSpeAttrID) : nullptr;
    if (!spe || spe->m_eSpeAttrType != eSkillSpeAttr_Type::eType_AttrLv1) return out;
    const CSkillSpePro* pro = spe->GetSpePro(skill->GetSkillBigLv());
    if (!pro) return out;
    // In this attribute type m_nProRate is not a rate: it selects which level-1 attribute is read,
    // and the final value of that attribute is what gets scaled.
    const int32_t lv1 = GetAttrLv1(pro->m_nProRate).final;
    if (lv1 <= 0) return out;
    int32_t value = lv1;
    // m_nProValue counts in thousandths. With 250 and an attribute of 130 the product is 32.5,
    // which rounds half to even, giving 32. With 2 and 100 it is 0.2, which rounds to 0 and leaves
    // the map empty. A scale of zero or less passes the attribute on unscaled.
    const double scale = pro->m_nProValue / 1000.0;
    if (scale > 0) {
        value = SaturatingFloatToInt32(RoundHalfEven(scale * lv1));
        if (value < 1) return out;
    }
    out.Set(spe->m_nAttrIndex, value);
    return out;
}

// Looks up the skill selected in slot 0 in the strengthening lists of the skills in slots 3 and 4
// and adds up what they grant it. A missing list or a value that isn't positive counts as nothing,
// so the sum is never below zero.
float CHero::GetSkillJiaCheng() const {
    const auto key = static_cast<int32_t>(GetSelSkill(0));
    float sum = 0.0f;
    for (int32_t slot : {3, 4}) {
        const auto list = GameHeroMgr::GetInstance().GetStrengthenSkillList(GetSelSkill(slot));
        const float* value = list ? list->Find(key) : nullptr;
        if (value && *value > 0.0f) sum += *value;
    }
    return sum;
}

// The bonus depends on which hero uses the skill, so the hero id is the key throughout. Without a
// hero row the result is 0 before any slot is looked at, even if a custom skill names this id.
float CHero::GetSpeSkillJiaCheng() const {
    const int32_t key = ID();
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* hero = key >= 0 && heroes ? heroes->GetHeroPair(key) : nullptr;
    if (!hero) return 0.0f;
    float sum = 0.0f;
    for (int32_t slot : {0, 4, 3}) {
        const int64_t id = GetSelSkill(slot);
        if (const CCustomSkill* custom = CustomSkill(id)) {
            const int32_t* value = custom->mapSpeHeroPro.Find(key);
            // Custom skills store the bonus in hundredths: 15 becomes 0.15. Zero and negative
            // values are dropped here, while a table skill's figure is added exactly as the hero
            // row returns it.
            const auto bonus = static_cast<float>((value ? *value : 0) / 100.0);
            if (bonus > 0.0f) sum += bonus;
        } else {
            sum += hero->GetSpeSkillJiaCheng(static_cast<int32_t>(id));
        }
    }
    return sum;
}

// Gathers the restraint entries of the selected skills into one map of skill key to value. No
// result, rather than an empty map, means that nothing is restrained.
std::optional<DictionaryView<int32_t, float>> CHero::GetSkillYaZhi() const {
    std::optional<DictionaryView<int32_t, float>> result;
    // A key that a later slot repeats drops everything gathered so far and
    // ends that slot's entries: only the slots after it still add.
    auto add = [&result](const CSkillPair* row) {
        if (!row) return;
        for (const auto& [key, value] : row->m_dicKeZhiSkill) {
            if (!result) result.emplace();
            // For example, slot 0 gives keys 7 and 8 and slot 3 lists 8 and 10: at 8 the map is
            // dropped and 10 is never read. If slot 4 then lists 9, the result holds 9 alone.
            if (result->ContainsKey(key)) {
                result.reset();
                return;
            }
            result->Add(key, value);
        }
    };
    // Slot 0 counts only when it holds a custom skill, through its icon skill's row. Slots 3 and 4
    // count for table and custom skills alike.
    if (const CCustomSkill* custom = CustomSkill(GetSelSkill(0))) add(SkillRow(custom->nSkillIcon));
    for (int32_t slot : {3, 4}) add(SkillRow(TableSkillOf(GetSelSkill(slot))));
    return result;
}

// Goes through all skills the unit holds, not just the selected ones, so a starred skill adds its
// damage share without being in a slot.
float CHero::GetSkillLvUpStarAddDamPer() const {
    const CSkillLvUpTable* lvUps = CSkillLvUpTable::Instance();
    if (!lvUps) return 0.0f;
    float sum = 0.0f;
    for (const auto& skill : m_HeroInfo.m_lstSkillID) {
        if (!skill) continue;
        const auto id = static_cast<int32_t>(skill->GetSkillID());
        const CSkillPair* row = id > 0 ? SkillRow(id) : nullptr;
        // Only skills of the eType_WaiGong type with a positive quality count. Quality is also
        // part of the key for the star row below.
        if (!row || row->m_eSkillType != eSkill_Type::eType_WaiGong || row->m_nQuality <= 0) continue;
        if (skill->GetSkillStar() == 0) continue;
        if (const CSkillLvUpPair* star = lvUps->GetSkillLvUpByStar(id, row->m_nQuality, skill->GetSkillStar()))
            sum += star->m_fDamMod;
    }
    return sum;
}

// Fills the extra values of an attack from the skill that the fighter bundle names as current, at
// that skill's level. When the bundle has no other data or the skill can't be found, it returns
// early and leaves the values in data as they were.
void CHero::CheckSkillData(CSkillData& data, const CFormularData& formuData, bool bHeroAttack) const {
    const CCharOtherData* other = formuData.CharOtherData();
    if (!other) return;
    const int64_t id = other->GetCurAttackSkillID();
    const int32_t lv = other->GetCurAttackSkillLv();
    // A mismatch is only logged. The bundle's id wins for everything below, and data.m_nID keeps
    // its old value.
    if (id != data.m_nID)
        DebugCustom::LogError("attack skill error,cur skillid=" + IntToString(data.m_nID) +
                              ",new skillid=" + IntToString(id));
    LogicCommon& common = LogicCommon::Instance();
    const bool bCustom = other->IsCustomSkill();
    if (bCustom) {
        const CCustomSkill* custom = CustomSkill(id);
        if (!custom) return;
        // Both branches fill the same five fields through the same formulas and differ only in
        // where the inputs come from, so a change to one belongs in the other too.
        data.m_nExtraAtt = common.GetExtraAtt(lv, custom->nExtraAtt, custom->fWeiLiMod, 0, &custom->mapStrengthenMe);
        data.m_nExtraDam = common.GetExtraDam_New(lv, custom->nExtraDamage, custom->fWeiLiMod);
        data.m_nExtraHit = common.GetExtraValue(lv, custom->nExtraHit, 0);
        data.m_nExtraDamDeepen = common.GetExtraValue(lv, custom->nExtraDamDeepen, 0);
        data.m_nExtraCrit = common.GetExtraValue(lv, custom->nExtraCrit, 0);
    } else {
        const CSkillPair* row = SkillRow(id);
        if (!row) return;
        data.m_nExtraAtt = common.GetExtraAtt(lv, row->m_nExtraAtt, row->m_fWeiLiMod, 0, &row->m_dicStrengthenMe);
        data.m_nExtraDam = common.GetExtraDam_New(lv, row->m_nExtraDamage, row->m_fWeiLiMod);
        data.m_nExtraHit = common.GetExtraValue(lv, row->m_nExtraHit, 0);
        data.m_nExtraDamDeepen = common.GetExtraValue(lv, row->m_nExtraDamDeepen, 0);
        data.m_nExtraCrit = common.GetExtraValue(lv, row->m_nExtraCrit, 0);
    }
    // Cleared on each pass that gets here, so an added damage from an earlier attack can't linger
    // when the special weapon doesn't apply.
    data.m_bAddDamPer = false;
    data.m_nAddDam = 0;
    CMainRole* const role = GameMain::MainRole();
    if (bHeroAttack && !bCustom && role && role->IsOpenSpeWeapon())
        GameHeroMgr::GetInstance().UpdateSpeWeaponAddDam(OnlyID(), id, data.m_bAddDamPer, data.m_nAddDam);
}

// Sets up the unit from an arena record. The unique id is set even when the record is null. Skills
// are appended to the list without clearing it, so this expects a unit that holds none yet.
void CHero::InitArena(const SArenaHeroInfo* pInfo, uint64_t uOnlyID) {
    OnlyID(static_cast<int64_t>(uOnlyID));
    if (!pInfo) return;
    ID(pInfo->nHeroID);
    SetQuality(pInfo->nQuality);
    SetLevel(pInfo->nLevel);
    PosIndex(pInfo->nPosition);
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const int64_t id = pInfo->Arrays().vSkillID[static_cast<std::size_t>(slot)];
        if (id <= 0) continue;
        auto skill = std::make_shared<CCharSkill>();
        // A custom skill is identified by its unique id and a table skill by its skill id, so the
        // number goes into a different field for each. The slot takes the same number either way.
        if (GameCustomSkillMgr::GetInstance().IsCustomSkill(id)) {
            skill->bCustomSkill = true;
            skill->n64SkillOnlyID = id;
        } else {
            skill->SetSkillID(id);
        }
        m_HeroInfo.m_lstSkillID.push_back(std::move(skill));
        // Selected only after the skill has joined the list, so the unit holds it by the time a
        // slot names it.
        SetSelSkill(slot, id);
    }
}

// Builds a complete fighter bundle for a monster straight from its table row, without a unit
// behind it. The caller owns the bundle; an unknown monster gives null.
std::unique_ptr<CFormularData> CHero::GetMonsterFormularData(int32_t nMonsterID) {
    auto bundle = std::make_unique<CFormularData>();
    bundle->Status(std::make_unique<CCharaFightStatus>());
    bundle->CharOtherData(std::make_unique<CCharOtherData>());
    bundle->LV2(std::make_unique<CFightingLV2>());
    const CMonsterTable* table = CMonsterTable::Instance();
    const CMonsterPair* row = table ? table->GetMonsterPair(nMonsterID) : nullptr;
    if (!row) return nullptr;
    CFightingLV2& lv2 = *bundle->LV2();
    const std::pair<enumFightingLV2, int32_t> bases[] = {
        {eFightingLV2_HPMax, row->m_nHP},        {eFightingLV2_Attack, row->m_nAttack},
        {eFightingLV2_Def, row->m_nDef},         {eFightingLV2_Hit, row->m_nHit},
        {eFightingLV2_Dodge, row->m_nDoge},      {eFightingLV2_Crit, row->m_nCrit},
        {eFightingLV2_CritDef, row->m_nCritDef}, {eFightingLV2_DamDeepen, row->m_nDamDeepen},
        {eFightingLV2_DamCut, row->m_nDamCut}};
    for (const auto& [kind, value] : bases)
        lv2.UpdateSingleData(kind, DataWeight::SingleUnion::FromInt(value), DataWeight::DataFlag_Base, true);
    CCharOtherData& other = *bundle->CharOtherData();
    for (int32_t n = 0; n < CCharOtherData::kSlotCount; ++n) {
        CCharSkillOther& skill = other.m_lstSkill[static_cast<std::size_t>(n)];
        skill.m_nSkillID = row->GetSkillID(n);
        skill.m_nSkillLv = row->GetSkillLv(n);
        skill.m_bCustomSkill = false;
        skill.m_nSkillXiuWei = 0;
    }
    other.m_dicSkillYaZhi.reset();
    // The character attributes must exist before the unique id and hit points are written into
    // them.
    if (!bundle->CharAttr()) bundle->CharAttr(std::make_unique<CCharAttr>());
    const uint64_t onlyID = GameLogicManager::GetInstance().CreateOnlyID(tEntity_Class_Monster, false, nMonsterID);
    bundle->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(onlyID));
    // The maximum is read back from the fight attributes rather than from the row, so it must
    // follow the loop that fills them. Current hit points are set after the maximum and capped by
    // it, so the monster starts at full health.
    const int32_t hpMax = SaturatingFloatToInt32(lv2.GetFloatDataEx(eFightingLV2_HPMax));
    bundle->SetCharAttr(eCharAttr_HPMax, hpMax);
    bundle->SetCharAttr(eCharAttr_HP, std::min<int64_t>(bundle->GetCharAttr(eCharAttr_HPMax), hpMax));
    return bundle;
}

}  // namespace tolvane
