/*
 * Configures a monster, arena fighter or own hero unit for a fight and answers questions about its
 * hero, actions and skills. InitConfigureAndChangeModel copies a monster row, then fills the fight
 * data once from one of three sources: the arena record, the roster hero or the row itself.
 * Maximum HP is stored next, then current HP, and LoadBody requests the model last because the
 * earlier steps may replace its resource id. IsRed decides the side and with it the HP rule and
 * the body type. The weapon and action getters go through GetHero.
 */
#include "creatures/CMonster.h"

#include <algorithm>
#include <optional>
#include <string>

#include "attributes/CCharAttr.h"
#include "battle/ArenaFightMgr.h"
#include "battle/FightMonsterRecords.h"
#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/CommonDefine.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/GlobleConfig.h"
#include "core/Rounding.h"
#include "creatures/CPlayer.h"
#include "creatures/CreatureModel.h"
#include "features/activities/CartData.h"
#include "features/activities/TournData.h"
#include "fight/CCharOtherData.h"
#include "fight/CCharaFightStatus.h"
#include "fight/CFormula.h"
#include "fight/CFormularData.h"
#include "frame/GameMain.h"
#include "messages/ArenaRecords.h"
#include "platform/ProcessState.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CHeroTable.h"
#include "tables/CMonsterTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "tables/eWeaponType.h"

namespace tolvane {

// Caps the value at GetMaxHp() but sets no lower limit, so a new maximum has to be stored first.
// With a maximum of 100, 150 becomes 100 and -5 stays -5. Does nothing before the fight data
// exists.
void CMonster::SetHp(int32_t nHp) {
    if (!m_formulardata) return;
    m_nHP = std::min(GetMaxHp(), nHp);
    m_formulardata->SetCharAttr(eCharAttr_HP, m_nHP);
    UpdateHp();
}

// Leaves the current HP alone, even when it is above the new maximum; a later SetHp applies the
// cap.
void CMonster::SetMaxHp(int32_t nMaxHp) {
    if (!m_formulardata) return;
    m_nMaxHP = nMaxHp;
    m_formulardata->SetCharAttr(eCharAttr_HPMax, m_nMaxHP);
}

// Tells whether the unit is on the player's side. The meaning of m_lHeroMonsterID flips with the
// mode: in an arena fight 0 is red, elsewhere a positive id is. A unit with id 7 is therefore red
// in a normal fight and not red in an arena fight.
bool CMonster::IsRed() {
    if (ArenaFightMgr::GetInstance().m_bBeFight) return m_lHeroMonsterID == 0;
    return m_lHeroMonsterID > 0;
}

// Set once the alternate content has drawn a model for an own unit; while it is true,
// CheckMonsterInfo leaves the hero row's model as it is. ResetClassValues clears it on a process
// reset.
bool CMonster::bChangedResIDForCOMCORE = false;

namespace {

void ResetClassValues() { CMonster::bChangedResIDForCOMCORE = false; }

// Cultivation kinds of the inner and body arts.
constexpr int32_t kNeiGongXiuWei = 6;
constexpr int32_t kShenFaXiuWei = 5;

const bool kClassValuesReset = platform::RegisterProcessReset(&ResetClassValues);

void SetBase(CFightingLV2& lv2, enumFightingLV2 eType, int32_t nValue) {
    lv2.UpdateSingleData(eType, DataWeight::SingleUnion::FromInt(nValue), DataWeight::DataFlag_Base, true);
}

// A level-2 final value cut to an integer.
int32_t FinalInt(CFightingLV2& lv2, enumFightingLV2 eType) { return SaturatingFloatToInt32(lv2.GetFloatData(eType)); }

// Server arrays are read only within their bounds; a slot past the end is
// missing.
template <class Array>
auto Entry(const Array& values, size_t nIndex) -> std::optional<typename Array::value_type> {
    if (nIndex >= values.size()) return std::nullopt;
    return values[nIndex];
}

void AddTo(CFightingLV2& lv2, int32_t nType, int32_t nValue, int32_t nLayer) {
    // Attribute numbers may come straight from table rows, so a type without storage is dropped
    // here. The update passes false, and the skill fillers call Updatefinal after their last
    // addition.
    if (!CFightingLV2::HasStorage(nType)) return;
    lv2.UpdateSingleData(static_cast<enumFightingLV2>(nType), DataWeight::SingleUnion::FromInt(nValue), nLayer, false);
}

const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* skills = CSkillTable::Instance();
    return skills && lSkillID > 0 ? skills->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

int32_t ChildTypeOf(const CSkillPair& row) { return CSkillTable::GetChildType(NullableText(row.m_strChildType)); }

// A monster row's skill: level 1, its school, and its growth entries
// counted at level 1 in the skill layer.
void FillRowSkill(CCharSkillOther& skill, int64_t lSkillID) {
    // Id and level are stored before the lookup, so a slot whose row is missing still carries
    // them, while its other fields keep their earlier values.
    skill.m_nSkillID = lSkillID;
    skill.m_nSkillLv = 1;
    const CSkillPair* row = SkillRow(lSkillID);
    if (!row) return;
    skill.m_nGongFaType = ChildTypeOf(*row);
    skill.m_nSkillXiuWei = 0;
    skill.m_bHaveSkillWeapon = true;
    skill.m_lv2.Clear();
    for (const CSkillProInfo& growth : row->m_lstAddPro) {
        const float fAdd =
            CFormula::Formular_SkillProAdd(growth.m_nProValue, 1, row->m_fChengZhangMod, growth.m_nProIndex, 0, 0.0f);
        AddTo(skill.m_lv2, growth.m_nProIndex, SaturatingFloatToInt32(static_cast<double>(fAdd)),
              DataWeight::DataFlag_skill);
    }
    skill.m_lv2.Updatefinal();
}

// The roster skill of one slot: level, school, quality, act count, star
// bonus, the template's extra powers and the tricks set into it.
void FillHeroSkill(CCharSkillOther& skill, CHero& hero, int32_t nSlot) {
    const int64_t lSkillID = hero.GetSelSkill(nSlot);
    GameCustomSkillMgr& customs = GameCustomSkillMgr::GetInstance();
    const bool bCustom = customs.IsCustomSkill(lSkillID);
    const int32_t nLevel = hero.GetSkillLevel(lSkillID);
    skill.m_nSkillLv = nLevel;
    skill.m_nSkillID = lSkillID;
    skill.m_bCustomSkill = bCustom;
    skill.m_bHaveSkillWeapon = hero.HaveSkillWeapon(lSkillID);
    skill.m_lv2.Clear();

    const CSkillPair* tmpl = nullptr;
    int32_t nQuality = 1;
    if (bCustom) {
        if (const CCustomSkill* custom = customs.GetCustomSkill(lSkillID)) {
            skill.m_nGongFaType = custom->nChildType;
            nQuality = custom->nQuality;
            // The row named by the custom skill's icon id serves as its template, so act count,
            // extra powers and tricks below work for custom skills as well.
            tmpl = SkillRow(custom->nSkillIcon);
        }
    } else if ((tmpl = SkillRow(lSkillID))) {
        skill.m_nGongFaType = ChildTypeOf(*tmpl);
        nQuality = tmpl->m_nQuality;
    }
    skill.m_nCurActIndex = 0;
    skill.m_nMaxActIndex = tmpl ? tmpl->GetActCount() : 0;

    CCharSkill* learnt = hero.GetSkillByID(lSkillID);
    if (learnt && nQuality >= 1 && learnt->GetSkillStar() != 0) {
        const CSkillLvUpTable* lvUps = CSkillLvUpTable::Instance();
        if (const CSkillLvUpPair* lvUp =
                lvUps ? lvUps->GetSkillLvUpByStar(static_cast<int32_t>(lSkillID), nQuality, learnt->GetSkillStar())
                      : nullptr) {
            skill.m_fSkillLvUpStarDamPer = lvUp->m_fDamMod;
            skill.m_nSkillLvUpStarAddDam = lvUp->m_nADDDam;
        }
    }

    if (tmpl) {
        if (tmpl->m_nOtherPowerAttr >= 1 && tmpl->m_nOtherPower >= 1) {
            const int32_t nValue =
                LogicCommon::GetSkillOtherPower(nLevel, tmpl->m_nOtherPower, tmpl->m_fOtherPowerScale);
            AddTo(skill.m_lv2, tmpl->m_nOtherPowerAttr, nValue, DataWeight::DataFlag_skill);
            DebugCustom::Log(
                FormatComposite("OtherPower.m_nAttrIndex = {0}, value = {1}", {tmpl->m_nOtherPowerAttr, nValue}));
        }
        // Scales a level-dependent power by one of the hero's level-1 attributes: a power of 1.5
        // with an attribute of 30 gives 45, which is added to the level-2 attribute. Target
        // numbers outside 1 to 35 are skipped, and so is a product of 0 or less.
        if (tmpl->m_nAddPointAttr >= 1 && tmpl->m_nAddPointValue >= 1 && tmpl->m_nAddPointLv2Attr >= 1 &&
            tmpl->m_nAddPointLv2Attr <= 35) {
            const float fValue =
                LogicCommon::GetSkillAddPointPower(nLevel, tmpl->m_nAddPointValue, tmpl->m_fAddPointScale) *
                static_cast<float>(hero.GetFightLv1(static_cast<enumFightingLV1>(tmpl->m_nAddPointAttr)));
            if (fValue > 0.0f) {
                const int32_t nValue = SaturatingFloatToInt32(static_cast<double>(fValue));
                AddTo(skill.m_lv2, tmpl->m_nAddPointLv2Attr, nValue, DataWeight::DataFlag_skill);
                DebugCustom::Log(
                    FormatComposite("AddPoint.m_nAttrIndex = {0}, value = {1}", {tmpl->m_nAddPointLv2Attr, nValue}));
            }
        }
        const CTrickTable* tricks = CTrickTable::Instance();
        // Looks at ten trick slots. Empty ones are skipped, not treated as the end, and no slot is
        // read when the skill is not learnt.
        for (int32_t i = 0; learnt && tricks && i < 10; ++i) {
            const CSkillTrick* trick = learnt->GetTrickData(i);
            if (!trick || trick->GetTrickID() < 1 || trick->GetTrickLv() < 1) continue;
            const CTrickPair* row = tricks->GetTrickPair(trick->GetTrickID());
            if (!row || row->m_bIsHeroAttr) continue;
            // The two bonuses of a trick go to different layers: the main one to the skill layer,
            // the extra one to the aura layer.
            if (row->m_nProIndex >= 1 && row->m_nProValue >= 1)
                AddTo(skill.m_lv2, row->m_nProIndex, row->m_nProValue, DataWeight::DataFlag_skill);
            if (row->m_nExtraIndex >= 1 && row->m_nExtraValue >= 1)
                AddTo(skill.m_lv2, row->m_nExtraIndex, row->m_nExtraValue, DataWeight::DataFlag_auras);
        }
    }
    skill.m_lv2.Updatefinal();
    // Looked up by the school set above, so this has to follow the template step; when no template
    // or custom record was found, the school is the one the slot already had.
    skill.m_nSkillXiuWei = hero.GetHeroInfo().GetXiuWeiValue(skill.m_nGongFaType);
}

// The main role's buffers on every own unit, in the aura layer.
void AddRoleBuffers(CFightingLV2& lv2, const CHeroPair& heroRow) {
    CMainRole* const role = GameMain::MainRole();
    if (!role) return;
    const LogicCommon& logic = LogicCommon::Instance();
    // The flag tells GetAttrValue whether the buffer is a rate: the attributes ending in Per pass
    // true, the other four false.
    const auto add = [&](enumFightingLV2 eType, float fValue, bool bRatePer) {
        AddTo(lv2, eType, logic.GetAttrValue(fValue, bRatePer), DataWeight::DataFlag_auras);
    };
    add(eFightingLV2_AttackPer, role->GetBufferAttackChange(heroRow.GetExpertSkillByIndex(0)), true);
    add(eFightingLV2_DefPer, role->GetBufferDefendChange(), true);
    add(eFightingLV2_HPMaxPer, role->GetBufferHPChange(), true);
    add(eFightingLV2_DamDeepenPer, role->GetBufferDamDeepChange(), true);
    add(eFightingLV2_DamCutPer, role->GetBuffeDamCutChange(), true);
    add(eFightingLV2_HitPer, role->GetBuffeHitChange(), true);
    add(eFightingLV2_DodgePer, role->GetBuffeMissChange(), true);
    add(eFightingLV2_CritPer, role->GetBufferCritChange(), true);
    add(eFightingLV2_CritDefPer, role->GetBufferCritDefChange(), true);
    add(eFightingLV2_Toughness, role->GetBufferToughnessChange(), false);
    add(eFightingLV2_StrickBack, role->GetBufferStrickBackChange(), false);
    add(eFightingLV2_DoubleHit, role->GetBufferDoubleHitChange(), false);
    add(eFightingLV2_RestoreHPAfterBattle, role->GetBufferHPAfterBattleChange(), false);
}

}  // namespace

// Builds the fight data on the first call only; later calls refresh the row copy and the body but
// keep HP and attributes. Returns false without a table, a row or a copy, or when LoadBody fails.
bool CMonster::InitConfigureAndChangeModel() {
    (void)kClassValuesReset;
    const CMonsterTable* table = CMonsterTable::Instance();
    if (!table) return false;
    // In a fight 20015 becomes 15, while 10000 and below are used as they are.
    int32_t nID = m_nMonsterID;
    // In a fight the battle ids carry the row id in their last four digits.
    if (GameMain::GetInstance().GetGameState() == eGameState::eFight && nID >= 10001) nID %= 10000;
    const CMonsterPair* row = table->GetMonsterPair(nID);
    // An arena fighter may carry a hero id that has no monster row. Row 1 then supplies a record
    // to write into; SetArenaHeroData replaces its name, model and scale when it finds the hero.
    if (!row && m_pArenaHero) row = table->GetMonsterPair(1);
    if (!row) {
        DebugCustom::LogError("error monsterid---" + std::to_string(m_uId) + ",id--" + std::to_string(nID));
        return false;
    }
    // A copy is needed because the steps below write name, model and scale into it for arena and
    // own units.
    m_MonsterInfo = row->ToCopy();
    if (!m_MonsterInfo) {
        DebugCustom::LogError("error monsterid---" + std::to_string(m_uId));
        return false;
    }
    if (!m_formulardata) {
        m_formulardata = std::make_shared<CFormularData>();
        // The three parts have to be attached before a data source runs, since CheckMonsterInfo
        // dereferences LV2() without a test.
        m_formulardata->Status(std::make_unique<CCharaFightStatus>());
        m_formulardata->CharOtherData(std::make_unique<CCharOtherData>());
        m_formulardata->LV2(std::make_unique<CFightingLV2>());
        // An arena record wins over the other sources. CheckMonsterInfo returns false for units of
        // the other side and for own units whose hero cannot be found, and both then fight with
        // the plain row values.
        if (m_pArenaHero) {
            SetArenaHeroData();
        } else if (!CheckMonsterInfo()) {
            CFightingLV2& lv2 = *m_formulardata->LV2();
            const CMonsterPair& r = *m_MonsterInfo;
            SetBase(lv2, eFightingLV2_HPMax, r.m_nHP);
            SetBase(lv2, eFightingLV2_Attack, r.m_nAttack);
            SetBase(lv2, eFightingLV2_Def, r.m_nDef);
            SetBase(lv2, eFightingLV2_Hit, r.m_nHit);
            SetBase(lv2, eFightingLV2_Dodge, r.m_nDoge);
            SetBase(lv2, eFightingLV2_Crit, r.m_nCrit);
            SetBase(lv2, eFightingLV2_CritDef, r.m_nCritDef);
            SetBase(lv2, eFightingLV2_DamDeepen, r.m_nDamDeepen);
            SetBase(lv2, eFightingLV2_DamCut, r.m_nDamCut);
            SetBase(lv2, eFightingLV2_HitPer, r.m_nHitPer);
            SetBase(lv2, eFightingLV2_DodgePer, r.m_nDogePer);
            SetBase(lv2, eFightingLV2_CritPer, r.m_nCritPer);
            SetBase(lv2, eFightingLV2_CritDefPer, r.m_nCritDefPer);
            SetBase(lv2, eFightingLV2_DamDeepenPer, r.m_nDamDeepenPer);
            SetBase(lv2, eFightingLV2_DamCutPer, r.m_nDamCutPer);
            CCharOtherData& other = *m_formulardata->CharOtherData();
            for (int32_t slot = 0; slot < CCharOtherData::kSlotCount; ++slot) {
                const int64_t id = r.GetSkillID(slot);
                CCharSkillOther* skill = other.GetSkill(slot);
                if (id >= 1 && skill) FillRowSkill(*skill, id);
            }
            other.m_dicSkillYaZhi.reset();
            other.m_nStrikeID = static_cast<int32_t>(r.GetSkillID(0));
            m_dicEquip.Clear();
            if (r.m_nEquipResID >= 1) m_dicEquip.Set(enumPartId::eWeaponItemPart, r.m_nEquipResID);
        }
        m_formulardata->CharAttr(std::make_unique<CCharAttr>());
        m_formulardata->SetCharAttr(eCharAttr_OnlyID, static_cast<int64_t>(m_uId));
        // The maximum goes first because SetHp, called by CheckSetHP, caps against it.
        SetMaxHp(FinalInt(*m_formulardata->LV2(), eFightingLV2_HPMax));
        CheckSetHP();
    }
    if (!LoadBody()) return false;
    MarkCreatureModel(*this);
    return CBiology::InitConfigureAndChangeModel();
}

// Reactivates an existing body without looking at the resource id. Otherwise it needs
// m_MonsterInfo, which the caller has set by then.
bool CMonster::LoadBody() {
    if (DynamicEntity* body = m_ent.get()) {
        body->SetActive(true);
        return true;
    }
    int32_t nResID = m_MonsterInfo->m_nResID;
    // Only units that are not red draw a random model here; roster units get theirs in
    // CheckMonsterInfo. The drawn id stays local, so m_MonsterInfo keeps its own.
    if (CommonDefine::ComCore() && !IsRed())
        if (const CMonsterTable* table = CMonsterTable::Instance())
            if (const CMonsterPair* other = table->RandomGetMonsterPair()) nResID = other->m_nResID;
    s_fAutoIdleIntervalMin = GlobleConfig::m_fMonsterThinkIntervalMin;
    s_fAutoIdleIntervalMax = GlobleConfig::m_fMonsterThinkIntervalMax;
    // Fighters of the player's side, arena records and battle creatures
    // wear equipment parts; the others are plain bone models.
    const eEntityType eType = IsRed() || m_bArenaHero || InBattle ? eComponentEntity : eBoneEntity;
    m_ent = CreateCreatureBody(shared_from_this(), eType, eRT_Bone, static_cast<uint32_t>(nResID), 0, m_MonsterInfo);
    return true;
}

// Has to run before the first InitConfigureAndChangeModel to shape the fight data, which is built
// once. bMonster is the opposite of m_bArenaHero: with false, m_nMonsterID is looked up as a hero
// id, with true as a monster id.
void CMonster::SetArenaHero(bool bMonster, std::shared_ptr<const SArenaHeroInfo> pData) {
    m_bArenaHero = !bMonster;
    m_pArenaHero = std::move(pData);
    if (!m_pArenaHeroInfo) m_pArenaHeroInfo = std::make_shared<CHero>();
    m_pArenaHeroInfo->InitArena(m_pArenaHero.get(), m_uId);
}

// Fills the fight data and the row copy from the arena record. An unknown hero or monster id ends
// it before anything is written.
void CMonster::SetArenaHeroData() {
    if (!m_pArenaHero || !m_MonsterInfo) return;
    const SArenaHeroInfo& record = *m_pArenaHero;
    CFightingLV2* lv2 = m_formulardata ? m_formulardata->LV2() : nullptr;
    CCharOtherData* other = m_formulardata ? m_formulardata->CharOtherData() : nullptr;
    if (m_bArenaHero) {
        CHeroTable* heroTable = CHeroTable::Instance();
        const CHeroPair* heroRow = heroTable ? heroTable->GetPair(m_nMonsterID) : nullptr;
        if (!heroRow) {
            DebugCustom::LogError("SetArenaHeroData not find hero ,id = " + std::to_string(m_nMonsterID));
            return;
        }
        std::string strRival;
        // Ids up to 5 show the rival's name for their side; an empty name falls back to the hero
        // row's, which ids from 6 on use directly.
        if (m_nMonsterID <= 5) strRival = ArenaFightMgr::GetInstance().GetRivalName(IsRed());
        m_MonsterInfo->m_strName = strRival.empty() ? heroRow->GetHeroName() : strRival;
        m_MonsterInfo->m_strNameES = m_MonsterInfo->m_strName;
        m_MonsterInfo->m_nResID = heroRow->m_nResID;
        m_MonsterInfo->m_fBodyScaleRate = heroRow->m_fBodyScaleRate;
        if (other) other->m_nStrikeID = heroRow->m_nStrikeID;
        m_dicEquip = record.GetHeroEquipResInfo();
    } else {
        const CMonsterTable* monsters = CMonsterTable::Instance();
        const CMonsterPair* row = monsters ? monsters->GetMonsterPair(m_nMonsterID) : nullptr;
        if (!row) {
            DebugCustom::LogError("SetArenaHeroData not find monster ,id = " + std::to_string(m_nMonsterID));
            return;
        }
        m_MonsterInfo->m_nResID = row->m_nResID;
        m_MonsterInfo->m_fBodyScaleRate = row->m_fBodyScaleRate;
        m_MonsterInfo->m_strName = row->m_strName;
        m_MonsterInfo->m_strNameES = row->m_strNameES;
        if (lv2) SetBase(*lv2, eFightingLV2_HPMax, record.nHP);
        if (other) other->m_nStrikeID = static_cast<int32_t>(row->GetSkillID(0));
        m_dicEquip.Clear();
        if (row->m_nEquipResID > 0) m_dicEquip.Set(enumPartId::eWeaponItemPart, row->m_nEquipResID);
    }
    if (!lv2) return;
    // In a tournament fight nHP is the current HP and attribute 1 the maximum: 300 and 1000 give a
    // unit that starts with 300 of 1000. In other fights nHP is the maximum.
    if (TournData::IsTournFight()) {
        SetBase(*lv2, eFightingLV2_HP, record.nHP);
        SetBase(*lv2, eFightingLV2_HPMax, record.GetvAttr(1));
    } else {
        SetBase(*lv2, eFightingLV2_HPMax, record.nHP);
    }
    SetBase(*lv2, eFightingLV2_Attack, record.GetvAttr(3));
    SetBase(*lv2, eFightingLV2_Def, record.GetvAttr(4));
    // The record keeps dodge at 5 and hit at 6, the reverse of the order written here.
    SetBase(*lv2, eFightingLV2_Hit, record.GetvAttr(6));
    SetBase(*lv2, eFightingLV2_Dodge, record.GetvAttr(5));
    SetBase(*lv2, eFightingLV2_Crit, record.GetvAttr(7));
    SetBase(*lv2, eFightingLV2_CritDef, record.GetvAttr(8));
    SetBase(*lv2, eFightingLV2_DamDeepen, record.GetvAttr(9));
    SetBase(*lv2, eFightingLV2_DamCut, record.GetvAttr(10));
    if (!other) return;
    for (size_t slot = 0; slot < CCharOtherData::kSlotCount; ++slot) {
        CCharSkillOther* skill = other->GetSkill(static_cast<int32_t>(slot));
        // A slot past the end of the list is left as it is. An id without a row still gets its id
        // and level 1, but no school or cultivation.
        const auto id = Entry(record.Arrays().vSkillID, slot);
        if (!skill || !id) continue;
        skill->m_nSkillLv = 1;
        skill->m_nSkillID = *id;
        const CSkillPair* row = *id > 0 ? SkillRow(*id) : nullptr;
        if (!row) continue;
        skill->m_nGongFaType = ChildTypeOf(*row);
        // The cultivation list is indexed by school; a school past its end
        // has none.
        if (skill->m_nGongFaType >= 0) {
            if (const auto xiuWei = Entry(record.Arrays().lstSkillXiuWei, static_cast<size_t>(skill->m_nGongFaType)))
                skill->m_nSkillXiuWei = *xiuWei;
        }
    }
    other->m_dicSkillYaZhi.reset();
    other->m_nNeiGongXiuWei = record.nNeiGongXiuWei;
    other->m_nShenFaXiuWei = record.nShenFaXiuWei;
}

// Turns the row copy into the roster hero behind an own unit. Every false return comes before the
// first write, so the caller can fill the same objects from the row.
bool CMonster::CheckMonsterInfo() {
    if (!IsRed()) return false;
    const auto hero = GameHeroMgr::GetInstance().FindHero(m_lHeroMonsterID, false);
    if (!hero) {
        DebugCustom::LogError("CheckMonsterInfonot find hero ,id = " + std::to_string(m_lHeroMonsterID));
        return false;
    }
    CHeroTable* heroTable = CHeroTable::Instance();
    CHeroPair* heroRow = heroTable ? heroTable->GetPair(hero->ID()) : nullptr;
    if (!heroRow) {
        DebugCustom::LogError("CheckMonsterInfo not find heroPair ,id = " + std::to_string(hero->ID()));
        return false;
    }
    if (!m_MonsterInfo) {
        DebugCustom::LogError("CheckMonsterInfo m_MonsterInfo is null");
        return false;
    }
    m_MonsterInfo->m_nResID = heroRow->m_nResID;
    // The alternate content draws one monster model for the first own unit
    // of the run and leaves it on that unit's hero row.
    // Without the explore setting every own unit wears the role model drawn
    // for that mode, at every configuration.
    if (CommonDefine::ComCore() && !bChangedResIDForCOMCORE) {
        if (LogicCommon::NotExploreMap) {
            const CMonsterTable* monsters = CMonsterTable::Instance();
            if (const CMonsterPair* drawn = monsters ? monsters->RandomGetMonsterPair() : nullptr) {
                m_MonsterInfo->m_nResID = drawn->m_nResID;
                heroRow->m_nResID = drawn->m_nResID;
            }
            bChangedResIDForCOMCORE = true;
        } else {
            m_MonsterInfo->m_nResID = CPlayer::iRoleResIDForComCore;
            heroRow->m_nResID = CPlayer::iRoleResIDForComCore;
        }
    }
    m_MonsterInfo->m_fBodyScaleRate = heroRow->m_fBodyScaleRate;
    CMainRole* const role = GameMain::MainRole();
    if (hero->IsMainHero() && role && !role->Name().empty()) {
        m_MonsterInfo->m_strName = role->Name();
    } else {
        m_MonsterInfo->m_strName = heroRow->GetHeroName();
    }
    m_MonsterInfo->m_strNameES = m_MonsterInfo->m_strName;
    CFightingLV2& lv2 = *m_formulardata->LV2();
    // Assigns the hero's values first and adds the role buffers after; the other order would lose
    // the buffers. They change this unit's values, not the roster hero's.
    lv2 = hero->GetHeroInfo().m_cFightLV2 * 1.0f;
    AddRoleBuffers(lv2, *heroRow);

    CCharOtherData* other = m_formulardata->CharOtherData();
    if (other) {
        for (int32_t slot = 0; slot < CCharOtherData::kSlotCount; ++slot)
            if (CCharSkillOther* skill = other->GetSkill(slot)) FillHeroSkill(*skill, *hero, slot);
        other->m_dicSkillYaZhi = hero->GetSkillYaZhi();
        other->m_nDefSkillID = hero->GetSelSkill(eSel_XinFa);
        other->m_nDefSkillLv = hero->GetSkillLevel(other->m_nDefSkillID);
        other->m_nDogSkillID = hero->GetSelSkill(eSel_ShenFa);
        other->m_nDogSkillLv = hero->GetSkillLevel(other->m_nDogSkillID);
        other->m_nNeiGongXiuWei = hero->GetHeroInfo().GetXiuWeiValue(kNeiGongXiuWei);
        other->m_nShenFaXiuWei = hero->GetHeroInfo().GetXiuWeiValue(kShenFaXiuWei);
        other->m_nStrikeID = heroRow->m_nStrikeID;
    }
    m_dicEquip.Clear();
    for (const auto& [part, resId] : hero->GetHeroEquipResInfo()) m_dicEquip.Set(static_cast<enumPartId>(part), resId);
    return true;
}

// Sets current HP and the starting HP. Ordinary monsters start full. Tournament fighters and own
// units start with their carried HP, capped by SetHp: a maximum of 1000 and 400 carried give 400
// for both fields.
void CMonster::CheckSetHP() {
    if (!m_formulardata || !m_formulardata->LV2()) return;
    CFightingLV2& lv2 = *m_formulardata->LV2();
    m_nInitHP = FinalInt(lv2, eFightingLV2_HPMax);
    if (!TournData::IsTournFight() && !IsRed()) {
        SetHp(m_nInitHP);
        return;
    }
    // The hero unit's current HP is carried into the fight.
    SetHp(FinalInt(lv2, eFightingLV2_HP));
    m_nInitHP = GetHp();
}

// Chooses between two hero sources: the CHero filled by SetArenaHero in a tournament fight and for
// the other side of a cart fight, and the roster otherwise. Null is a normal answer, for instance
// for a plain monster, so callers must test it.
std::shared_ptr<CHero> CMonster::GetHero() const {
    const bool bArenaSide =
        TournData::IsTournFight() || (CartData::IsCartFight() && !const_cast<CMonster*>(this)->IsRed());
    if (bArenaSide) return m_pArenaHeroInfo;
    if (m_lHeroMonsterID <= 0) return nullptr;
    return GameHeroMgr::GetInstance().FindHero(m_lHeroMonsterID);
}

int32_t CMonster::GetWeaponType() const {
    const auto hero = GetHero();
    return hero ? hero->GetWeaponType() : eWeaponType_Max;
}

std::string CMonster::GetWeaponTypeAction(std::string_view strAction, bool inBattle, bool bComb) const {
    const auto hero = GetHero();
    return hero ? hero->GetWeaponTypeAction(strAction, inBattle, bComb) : std::string();
}

std::string CMonster::GetArenaSkillTypeAction(std::string_view strAction, bool inBattle, bool bComb) const {
    const auto hero = GetHero();
    return hero ? hero->GetSkillTypeAction(strAction, inBattle, bComb) : std::string();
}

// Tries the hero first, then the row's weapon action, so plain monsters also get an action; the
// text is empty when neither exists.
std::string CMonster::GetSkillTypeAction(std::string_view strAction, bool inBattle, bool bComb) const {
    if (const auto hero = GetHero()) return hero->GetSkillTypeAction(strAction, inBattle, bComb);
    if (m_MonsterInfo) return m_MonsterInfo->GetWeaponTypeAction(strAction, inBattle, bComb);
    return {};
}

// Fills a cleared record from the roster hero, the arena record or the monster row, tried in that
// order.
void CMonster::GetFightMonsterInfo(CFightMonsterInfo* info) const {
    if (!info) return;
    info->Clear();
    info->m_lOnlyID = m_uId;
    auto* self = const_cast<CMonster*>(this);
    // IsRed() with a positive id holds only outside an arena fight, so arena fighters of both
    // sides go on to the branches below.
    if (self->IsRed() && m_lHeroMonsterID > 0) {
        info->m_bIsMy = true;
        const auto hero = GameHeroMgr::GetInstance().FindHero(m_lHeroMonsterID, false);
        if (!hero) return;
        info->m_nHeroID = hero->ID();
        info->m_nQuality = hero->GetQuality();
        for (int32_t kind = 0; kind < 3; ++kind) {
            const int64_t id = hero->GetSelSkill(kind);
            if (id > 0) info->AddSkillID(id);
        }
        return;
    }
    // Takes the first three positive ids and skips the others without counting them: 0, 12, 0, 7,
    // 9, 4 gives 12, 7, 9.
    const auto firstThree = [info](const auto& ids) {
        int32_t n = 0;
        for (const auto id : ids) {
            if (n == 3) break;
            if (id > 0) {
                info->AddSkillID(id);
                ++n;
            }
        }
    };
    if (m_bArenaHero && m_pArenaHero) {
        info->m_nHeroID = m_pArenaHero->nHeroID;
        info->m_nQuality = m_pArenaHero->nQuality;
        firstThree(m_pArenaHero->Arrays().vSkillID);
        return;
    }
    if (m_MonsterInfo) {
        info->m_nMonsterID = m_MonsterInfo->m_nID;
        info->m_nQuality = m_MonsterInfo->m_nQuality;
        if (m_MonsterInfo->m_lstSkillID) firstThree(*m_MonsterInfo->m_lstSkillID);
    }
}

}  // namespace tolvane
