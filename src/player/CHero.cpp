/*
 * Computes a hero's fighting values from its record and the game tables. Each source writes into
 * its own layer of two stores, level 1 for the basic attributes and level 2 for the combat values,
 * and a final update then refreshes the totals that the getters read. ApplyBaseData fills the base
 * layers; Update clears and refills the other layers in a fixed order and ends by fitting HP to
 * the new maximum. Code that changes the record, the equipment or the chosen skills must therefore
 * run the matching step again before it reads a value. Skill slots, equip slots, add points and
 * hero state are handled here too.
 */
#include "player/CHero.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "character/CCustomSkillInfo.h"
#include "character/LogicCommon.h"
#include "core/DebugCustom.h"
#include "core/GameState.h"
#include "core/MathEx.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "fight/CFormula.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/HeroXML.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CFateTables.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHeroStateTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CHero_XueWeiTable.h"
#include "tables/CSkillLvUpTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSpecialPassiveProTables.h"

namespace tolvane {

namespace {

using DataWeight::DataFlag_auras;
using DataWeight::DataFlag_Base;
using DataWeight::DataFlag_item;
using DataWeight::DataFlag_Max;
using DataWeight::DataFlag_other;

DataWeight::SingleUnion Int(int32_t n) { return DataWeight::SingleUnion::FromInt(n); }

// Both bounds are excluded, so the None and Max markers count as invalid and callers can reject
// them before touching the level-1 data.
bool IsLv1Kind(int32_t n) { return n > eFightingLV1_None && n < eFightingLV1_Max; }

// A value of the hero row's range: the single value, or a uniform draw over
// both bounds; 0 for no range.
int32_t RandAttrValue(const SAttrProInfo* range) {
    if (!range) return 0;
    if (range->nMin == range->nMax) return range->nMin;
    // The upper bound is passed plus one so that nMax itself can be drawn: a range of 3 to 5
    // yields 3, 4 or 5. Each call draws anew, so callers must not expect two calls to agree.
    return UnManagedHelper::rand(range->nMin, range->nMax + 1);
}

// The float-to-int conversion of the effective values: beyond the int range
// (infinity included) the smallest int, as the fight checks expect.
int32_t TruncAttribute(float f) {
    // This test comes first because every comparison with not-a-number is false, so such a value
    // would slip past the range check into an undefined cast.
    if (std::isnan(f)) return 0;
    // The bounds differ in strictness because 2147483648 is already one past the largest int,
    // while -2147483648 is itself a valid int.
    if (f >= 2147483648.0f || f < -2147483648.0f) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(f);
}

// The level growth of attack and defence (per level) and HP max (12 per level).
int32_t LevelGrowth(enumFightingLV2 eType, int32_t nLevel) {
    // Level 1 adds nothing. At level 11 the result is 10 for attack or defence and 120 for HP max;
    // ApplyBaseData multiplies it by the hero's quality.
    return eType == eFightingLV2_HPMax ? (nLevel - 1) * 12 : nLevel - 1;
}

// Kinds without star growth get 0, which the callers treat as no growth at all.
float StarFactor(const CExp_HeroStarPair& row, enumFightingLV2 eType) {
    switch (eType) {
        case eFightingLV2_Attack: return row.m_fAddAttack;
        case eFightingLV2_Def: return row.m_fAddDef;
        case eFightingLV2_HPMax: return row.m_fAddHP;
        default: return 0.0f;
    }
}

constexpr std::array<enumFightingLV2, 3> kGrowthKinds = {eFightingLV2_Attack, eFightingLV2_Def, eFightingLV2_HPMax};

}  // namespace

CHero::CHero() { Init(); }

// The new state is stored before the manager is told, so a lookup during that call already sees
// it. The call is made even when old and new state are equal.
void CHero::State(eHeroState e) {
    const eHeroState old = m_HeroInfo.m_bState;
    m_HeroInfo.m_bState = e;
    GameHeroMgr::GetInstance().ChangeHeroState(this, old, e);
}

// The death flag is set before the state change, so the manager is told about a hero already
// marked dead. HP drops to 0 only after that call.
void CHero::SetDie() {
    Die(true);
    State(eHS_Dead);
    HP(0);
}

// Writes the same number to the record and to the level-2 HP entry, to keep the two in step.
// Nothing is limited to HP max here; CheckHP does that.
void CHero::SetHP(int32_t nHP) {
    HP(nHP);
    m_HeroInfo.m_cFightLV2.UpdateSingleData(eFightingLV2_HP, Int(nHP), DataFlag_Max, false);
}

// In the eGame state, or with bReset, HP goes to the maximum and MP to 0, also for a dead hero,
// whose death flag stays. Otherwise only a living hero at 0 HP is refilled. A living hero in the
// eHS_Experience state is never refilled.
void CHero::CheckHP(bool bReset) {
    const int32_t hpMax = TruncAttribute(m_HeroInfo.m_cFightLV2.GetFloatDataEx(eFightingLV2_HPMax));
    const bool refill = GameMain::GetInstance().GetGameState() == eGameState::eGame || bReset;
    if (Die()) {
        if (refill) {
            HP(hpMax);
            MP(0);
        }
    } else if (State() != eHS_Experience) {
        if (refill || HP() == 0) {
            HP(hpMax);
            MP(0);
        }
    }
    // The limit applies to every state: with 500 HP and a maximum that has dropped to 420, the
    // hero is left with 420. The store entry is written after this so that it receives the limited
    // value.
    if (HP() > hpMax) HP(hpMax);
    m_HeroInfo.m_cFightLV2.UpdateSingleData(eFightingLV2_HP, Int(HP()), DataFlag_Max, false);
}

// Type 0 sets the unspent points, type 1 grants points and type 2 spends them. With 5 unspent and
// a sum of 20, granting 3 gives 8 and 23, while spending 3 gives 2 and leaves the sum at 20.
// Spending more than is there logs an error and leaves 0 unspent.
void CHero::SetAddPoint(int32_t nValue, int32_t eType, bool bCheck) {
    if (nValue < 0) {
        DebugCustom::LogError("Error:SetAddPoint < 0");
        return;
    }
    const int32_t unspent = GetAddPoint();
    switch (eType) {
        case 0: SetAddPoint(nValue, bCheck); break;
        case 1:
            SetAddPointSum(GetAddPointSum() + nValue, bCheck);
            SetAddPoint(unspent + nValue, bCheck);
            break;
        case 2:
            if (unspent < nValue) {
                DebugCustom::LogError("Error:SetAddPoint GetAddPoint < nValue");
                SetAddPoint(0, bCheck);
            } else {
                SetAddPoint(unspent - nValue, bCheck);
            }
            break;
        // An unknown type writes the same amount back, so the setter still runs with bCheck.
        default: SetAddPoint(unspent, bCheck); break;
    }
}

// Quality and level start at 1, so level growth is 1 * (1 - 1) = 0 for a fresh hero. The state is
// written straight into the record instead of through State(), so the hero manager is not notified
// while a hero is being constructed or reset.
void CHero::Init() {
    HeroInfo& r = m_HeroInfo;
    r.m_dwOnlyID = 0;
    r.m_nID = 0;
    r.m_lstSkillID.clear();
    r.m_dicSkillList.Clear();
    r.m_cFightLV1.Clear();
    r.m_cFightLV2.Clear();
    SetQuality(1);
    SetStarLevel(0);
    SetStarExp(0);
    SetLevel(1);
    SetExp(0);
    SetAddPoint(0);
    SetAddPointSum(0);
    r.m_bState = eHS_WineHouse;
    r.ClearBaseAttr();
    r.ClearSkillXiuWei();
    r.ClearGenius();
    r.m_vSelSkill.fill(0);
    m_lstSelSkillLv.fill(0);
    r.m_lstJingMai.clear();
    r.m_bDie = false;
    r.m_nHP = 0;
    r.m_nMP = 0;
    r.m_nStateLevel.SetData(0);
    r.ClearFate();
}

// Once the record is taken over, the skill lists and value layers are rebuilt from it.
// ApplyBaseData must run before Update, because Update neither clears nor fills the base layers.
std::shared_ptr<CHero> CHero::ToCopy() const {
    auto copy = std::make_shared<CHero>();
    copy->Init();
    copy->m_HeroInfo.InitData(&m_HeroInfo);
    copy->InitManulSkill();
    copy->ApplyBaseData(0);
    copy->Update();
    return copy;
}

void CHero::SetServerData(const S_Hero* data, bool bUpdate) {
    m_HeroInfo.SetServerData(data);
    // Without bUpdate only the record changes; the skill lists and computed values stay as they
    // were until the caller runs the steps below.
    if (!bUpdate) return;
    ApplyBaseData(0);
    InitManulSkill();
    Update();
}

// Rebuilds the lists derived from the learned skills, so it has to run again whenever those
// change. A skill whose custom record or table row cannot be found is left out of them but stays
// in the learned list.
void CHero::InitManulSkill() {
    HeroInfo& r = m_HeroInfo;
    r.m_dicSkillList.Clear();
    r.m_lstManulSkillID.clear();
    r.m_lstPassiveSkillID.clear();
    const CSkillTable* table = CSkillTable::Instance();
    for (const auto& skill : r.m_lstSkillID) {
        if (!skill) continue;
        int32_t type = 0;
        // A custom skill carries its type in the player's own record, found by its only-id; other
        // skills get theirs from the text in the table row.
        if (skill->bCustomSkill) {
            const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill->n64SkillOnlyID);
            if (!custom) continue;
            type = custom->nSkillType;
        } else {
            const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(skill->GetSkillID())) : nullptr;
            if (!row) continue;
            type = CSkillTable::GetType(row->m_strType);
        }
        const auto eType = static_cast<eSkill_Type>(type);
        r.InsertTypeSkill(eType, skill);
        // Every type other than eType_WaiGong counts as passive here.
        if (eType != eSkill_Type::eType_WaiGong) r.m_lstPassiveSkillID.push_back(skill->GetSkillID());
    }
}

// Order matters: the row's values go into the base layer first, then level growth, then the star
// factor on top of both. Starting from the row again keeps growth from piling up over repeated
// calls. The totals are not refreshed here.
void CHero::ApplyBaseData(int32_t bCheckPoint) {
    (void)bCheckPoint;
    HeroInfo& r = m_HeroInfo;
    for (int32_t k = eFightingLV1_WuXin; k < eFightingLV1_Max; ++k)
        r.m_cFightLV1.UpdateSingleData(static_cast<enumFightingLV1>(k), Int(r.GetvBaseAttrValue(k)), DataFlag_Base,
                                       true);
    const CHeroTable* heroes = CHeroTable::Instance();
    if (const CHeroPair* row = heroes ? heroes->GetHeroPair(ID()) : nullptr) {
        // A row range with different bounds is drawn afresh on each run, so the base values of
        // such a hero can change from call to call.
        for (int32_t k = eFightingLV2_HPMax; k <= eFightingLV2_RestoreHPAfterBattle; ++k)
            r.m_cFightLV2.UpdateSingleData(static_cast<enumFightingLV2>(k), Int(RandAttrValue(row->GetAttribute(k))),
                                           DataFlag_Base, true);
    }
    const int32_t quality = GetQuality();
    const int32_t level = GetLevel();
    // With a row value of 100, quality 3 and level 11, attack becomes 100 + 3 * 10 = 130 and HP
    // max becomes 100 + 3 * 120 = 460.
    for (enumFightingLV2 k : kGrowthKinds) {
        const int32_t base = r.m_cFightLV2.GetData(k, DataFlag_Base);
        r.m_cFightLV2.UpdateSingleData(k, Int(base + quality * LevelGrowth(k, level)), DataFlag_Base, true);
    }
    const CExp_HeroStarTable* stars = CExp_HeroStarTable::Instance();
    const CExp_HeroStarPair* star = stars ? stars->GetExp_HeroStarPair(quality, GetStarLevel()) : nullptr;
    // A hero without a star row keeps its row values and level growth.
    if (!star) return;
    for (enumFightingLV2 k : kGrowthKinds) {
        const float factor = StarFactor(*star, k);
        // Written as a negated comparison so that not-a-number is skipped along with 0 and
        // negative factors. A factor of 0.5 turns a base of 130 into 1.5 * 130 = 195.
        if (!(factor > 0.0f)) continue;
        const int32_t base = r.m_cFightLV2.GetData(k, DataFlag_Base);
        const float grown = (factor + 1.0f) * static_cast<float>(base);
        r.m_cFightLV2.UpdateSingleData(k, Int(SaturatingFloatToInt32(grown)), DataFlag_Base, true);
    }
}

void CHero::UpdateFinalBoth() {
    m_HeroInfo.m_cFightLV1.Updatefinal();
    m_HeroInfo.m_cFightLV2.Updatefinal();
}

// The order carries dependencies. Layers are cleared before anything is added, or each call would
// stack on the last. Totals are refreshed before the level-1 conversion, which reads them. That
// conversion replaces the auras entries, so the genius and state bonuses in the same layer must
// follow it. CheckHP comes last because it needs the final HP max.
void CHero::Update() {
    CFightingLV1& lv1 = m_HeroInfo.m_cFightLV1;
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    lv2.Clear_status_extra();
    lv2.Clear_item_extra();
    lv2.Clear_auras_extra();
    lv2.Clear_other_extra();
    lv1.Clear_other_extra();
    ApplyJingMaiLv1();
    ApplyXueWeiLv2();
    ApplyEquipLv2();
    lv1.Clear_skill_extra();
    lv2.Clear_skill_extra();
    UpdateFinalBoth();
    ApplyPassiveSkill_Using();
    lv1.Clear_item_extra();
    ApplyFightingLv1Value();
    ApplyGeniusLv2();
    ApplyTrickPro();
    ApplyGeniusMoveSpeedPer();
    ApplyStateLevelLv2();
    ApplyFateLv2();
    UpdateFinalBoth();
    CheckHP(false);
}

void CHero::ApplyJingMaiLv1() {
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    if (!table) return;
    bool any = false;
    for (const auto& jm : m_HeroInfo.m_lstJingMai) {
        // Only covered meridians give their level-1 bonus; single learned acupoints are handled in
        // ApplyXueWeiLv2.
        if (!jm || !jm->m_bCover) continue;
        const CHero_JingMaiPair* row = table->GetPair(jm->m_nJingMaiID);
        if (!row) continue;
        for (const auto& [kind, value] : row->m_dicFightLv1)
            m_HeroInfo.m_cFightLV1.UpdateSingleData(static_cast<enumFightingLV1>(kind), Int(value), DataFlag_other,
                                                    false);
        any = true;
    }
    // The refresh is skipped when no meridian contributed, as the level-1 layer has then not been
    // changed here.
    if (any) UpdateFinalBoth();
}

void CHero::ApplyXueWeiLv2() {
    const CHero_JingMaiTable* meridians = CHero_JingMaiTable::Instance();
    const CHero_XueWeiTable* acupoints = CHero_XueWeiTable::Instance();
    if (!meridians || !acupoints) return;
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    for (const auto& jm : m_HeroInfo.m_lstJingMai) {
        if (!jm || jm->m_nXueWeiID < 1) continue;
        const CHero_JingMaiPair* row = meridians->GetPair(jm->m_nJingMaiID);
        if (!row) continue;
        for (int32_t xw : row->m_lstXueWei) {
            if (!jm->IsLearnXueWeiByID(xw)) continue;
            const CHero_XueWeiPair* point = acupoints->GetPair(xw);
            if (!point) continue;
            for (const auto& [kind, value] : point->m_dicXueWeiPro) {
                // Kinds for which the level-2 store has no slot are passed over before the number
                // is used as an enum.
                if (!CFightingLV2::HasStorage(kind)) continue;
                const auto eKind = static_cast<enumFightingLV2>(kind);
                // The running sum is formed here and written back as a replacement. Points of 50
                // and 30 HP max leave 80, and the HP entry receives the same sum so that both
                // carry an equal bonus.
                const int32_t now = lv2.GetData(eKind, DataFlag_other) + value;
                lv2.UpdateSingleData(eKind, Int(now), DataFlag_other, true);
                if (eKind == eFightingLV2_HPMax) lv2.UpdateSingleData(eFightingLV2_HP, Int(now), DataFlag_other, true);
            }
        }
    }
}

// Adds up the stored values of all worn pieces in the item layer. It builds on what the layer
// holds, so Update has to clear that layer first; a second run alone would count the equipment
// twice.
void CHero::ApplyEquipLv2() {
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    auto add = [&lv2](int32_t kind, int32_t value) {
        if (!CFightingLV2::HasStorage(kind)) return;
        const auto eKind = static_cast<enumFightingLV2>(kind);
        const int32_t now = lv2.GetData(eKind, DataFlag_item) + value;
        lv2.UpdateSingleData(eKind, Int(now), DataFlag_item, true);
        if (eKind == eFightingLV2_HPMax) lv2.UpdateSingleData(eFightingLV2_HP, Int(now), DataFlag_item, true);
    };
    const CSpecialProTable* special = CSpecialProTable::Instance();
    for (const auto& item : m_HeroInfo.m_vecEquip) {
        // An unused slot can hold a blank item instead of null, as SetEquip puts one there, so the
        // id and IsNull are tested too.
        if (!item || item->GetItemID() < 1 || item->IsNull()) continue;
        for (int32_t i = 0; i < item->GetBaseProCount(); ++i)
            if (const CItemProperty* pro = item->GetBaseProByIndex(i)) add(pro->GetProType(), pro->GetProValue());
        for (int32_t i = 0; i < item->GetRandProCount(); ++i)
            if (const CItemProperty* pro = item->GetRandProByIndex(i)) add(pro->GetProType(), pro->GetProValue());
        for (int32_t i = 0; i < item->GetSpeProCount(); ++i) {
            const CItemProperty* pro = item->GetSpeProByIndex(i);
            // For a special property the type is a row id, not an attribute. Kind and amount both
            // come from that row, and the value stored on the item is not used.
            if (!pro || pro->GetProType() < 1 || !special) continue;
            const CSpecialProPair* row = special->GetSpecialProPair(pro->GetProType());
            if (row && row->m_nBindFightLv2ID > 0) add(row->m_nBindFightLv2ID, row->m_nValue);
        }
    }
}

namespace {

// What a skill adds to the level-2 skill layer, from its table row or, for a
// custom skill, from the player's own record: the properties, the table id
// its star row and level go by, its growth factor and quality.
struct PassiveSource {
    // Borrowed from the table row or the custom skill record, so a source must be used up before
    // either can change. PassiveSourceOf sets it in every source it returns.
    const std::vector<CSkillProInfo>* pros = nullptr;
    int32_t tableID = 0;
    float growth = 0.0f;
    int32_t quality = 0;
};

std::optional<PassiveSource> PassiveSourceOf(int64_t lSkillID, bool bCustom) {
    if (bCustom) {
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID);
        if (!custom) return std::nullopt;
        // The icon number serves as the table id here, so a custom skill's star row and, in
        // ApplyPassiveSkill_Using, its level are looked up under that id.
        return PassiveSource{&custom->lstAddPro, custom->nSkillIcon, custom->fChengZhangMod, custom->nQuality};
    }
    const CSkillTable* skills = CSkillTable::Instance();
    const CSkillPair* row = skills ? skills->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
    if (!row) return std::nullopt;
    return PassiveSource{&row->m_lstAddPro, static_cast<int32_t>(lSkillID), row->m_fChengZhangMod, row->m_nQuality};
}

// The star row of a learned skill; none without a star or a quality.
const CSkillLvUpPair* StarRowOf(const PassiveSource& source, const CCharSkill* learned) {
    const CSkillLvUpTable* lvUps = CSkillLvUpTable::Instance();
    if (!learned || learned->GetSkillStar() == 0 || source.quality <= 0 || !lvUps) return nullptr;
    return lvUps->GetSkillLvUpByStar(source.tableID, source.quality, learned->GetSkillStar());
}

// Star data is optional: without a row the formula gets 0 for both star inputs. Values are added
// to the skill layer, so the caller clears it beforehand if the skills were counted already.
void AddPassiveValues(CFightingLV2& lv2, const PassiveSource& source, const CSkillLvUpPair* star, int32_t level) {
    for (const CSkillProInfo& pro : *source.pros) {
        const int32_t starAdd = star ? star->GetLvUpValue(pro.m_nProIndex) : 0;
        const float starScale = star ? star->m_fBaseValuePer : 0.0f;
        // Level 0 gives not-a-number, which counts as nothing.
        const float raw =
            CFormula::Formular_SkillProAdd(pro.m_nProValue, level, source.growth, pro.m_nProIndex, starAdd, starScale);
        const int32_t value = SaturatingFloatToInt32(raw);
        if (!CFightingLV2::HasStorage(pro.m_nProIndex)) continue;
        lv2.UpdateSingleData(static_cast<enumFightingLV2>(pro.m_nProIndex), Int(value), DataWeight::DataFlag_skill,
                             false);
        // An HP max bonus is entered for HP as well, as for equipment and acupoints.
        if (pro.m_nProIndex == eFightingLV2_HPMax)
            lv2.UpdateSingleData(eFightingLV2_HP, Int(value), DataWeight::DataFlag_skill, false);
    }
}

}  // namespace

// Counts only the skills placed in the slots, and passes over an id with neither a custom record
// nor a table row. This is the variant that Update and RefreshSkillAffect use.
void CHero::ApplyPassiveSkill_Using() {
    for (int64_t id : m_HeroInfo.m_vSelSkill) {
        const auto source = PassiveSourceOf(id, GameCustomSkillMgr::GetInstance().IsCustomSkill(id));
        if (!source) continue;
        // The level goes by the table id: a custom skill is learned under its
        // only-id, so unless its table skill is learned too it adds nothing.
        AddPassiveValues(m_HeroInfo.m_cFightLV2, *source, StarRowOf(*source, GetSkillByID(id)),
                         GetSkillLevel(source->tableID));
    }
    UpdateFinalBoth();
}

// Counts every learned skill, placed or not, each at its own learned level. It adds to the same
// layer as ApplyPassiveSkill_Using without clearing it, so running both would count the placed
// skills twice.
void CHero::ApplyPassiveSkill() {
    for (const auto& skill : m_HeroInfo.m_lstSkillID) {
        if (!skill) continue;
        const auto source = PassiveSourceOf(skill->GetSkillID(), skill->bCustomSkill);
        if (!source) continue;
        AddPassiveValues(m_HeroInfo.m_cFightLV2, *source, StarRowOf(*source, skill.get()), skill->GetSkillLv());
    }
    UpdateFinalBoth();
}

// Repeats only the passive step of Update after emptying the skill layers. The totals are
// refreshed once without skills and again at the end of the passive step. ApplyTrickPro, which
// writes to the same layer, runs in Update.
void CHero::RefreshSkillAffect() {
    m_HeroInfo.m_cFightLV1.Clear_skill_extra();
    m_HeroInfo.m_cFightLV2.Clear_skill_extra();
    UpdateFinalBoth();
    ApplyPassiveSkill_Using();
}

// Adds the trick properties of the placed skills to the skill layer. For the main hero it also
// collects the movement bonuses, which the role object keeps apart from the fighting values.
void CHero::ApplyTrickPro() {
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    const bool mainHero = IsMainHero();
    int32_t moveSpeed = 0;
    float moveSpeedPer = 0.0f;
    for (int64_t id : m_HeroInfo.m_vSelSkill) {
        const auto tricks = GetAddTrickProInfo(id, true);
        if (!tricks) continue;
        for (const auto& [kind, value] : *tricks) {
            if (CFightingLV2::HasStorage(kind))
                lv2.UpdateSingleData(static_cast<enumFightingLV2>(kind), Int(value), DataWeight::DataFlag_skill, false);
            if (!mainHero) continue;
            if (kind == eFightingLV2_MoveSpeedPer)
                moveSpeedPer += LogicCommon::GetTrickPerValueByType(eFightingLV2_MoveSpeedPer, &*tricks, true);
            else if (kind == eFightingLV2_MoveSpeed)
                moveSpeed += LogicCommon::GetTrickValueByType(eFightingLV2_MoveSpeed, &*tricks, true);
        }
    }
    // The sums are set even when they are 0, so a bonus from a skill no longer placed disappears.
    // This overwrites the percentage on the role, which is why ApplyGeniusMoveSpeedPer has to run
    // afterwards.
    if (mainHero && GameMain::MainRole()) {
        GameMain::MainRole()->SetAddMoveSpeed(moveSpeed);
        GameMain::MainRole()->SetAddMoveSpeedPer(moveSpeedPer);
    }
}

void CHero::ApplyGeniusMoveSpeedPer() {
    if (!IsMainHero() || !GameMain::MainRole()) return;
    const CGeniusProTable* table = CGeniusProTable::Instance();
    if (!table) return;
    float sum = 0.0f;
    for (int32_t id : m_HeroInfo.GetGeniusIDList()) {
        const CGeniusProPair* row = table->GetGeniusProPair(id);
        if (row && row->m_fMoveSpeedPer > 0.0f) sum += row->m_fMoveSpeedPer;
    }
    CMainRole& role = *GameMain::MainRole();
    // Adds to what ApplyTrickPro has just set. Run alone a second time, it would count the genius
    // bonus twice.
    role.SetAddMoveSpeedPer(role.GetAddMoveSpeedPer() + sum);
}

void CHero::ApplyFightingLv1Value() {
    const HeroXML& xml = HeroXML::Instance();
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    for (int32_t i = 0; i < xml.GetAttrCount(); ++i) {
        const AttrAdd* entry = xml.GetAttrAdd_Index(i);
        if (!entry || entry->nFightingLV2Index < 1 || entry->nFightingLV2Index > 13) continue;
        const auto eKind = static_cast<enumFightingLV2>(entry->nFightingLV2Index);
        // This reads the total with all level-1 bonuses, not the bare attribute of the record, so
        // the totals must be up to date.
        const int32_t lv1 = GetFightLv1(static_cast<enumFightingLV1>(entry->nFightingLV1Index));
        // A kind whose total without the auras part is negative gets no conversion.
        if (lv2.GetData(eKind, DataFlag_Max) - lv2.GetData(eKind, DataFlag_auras) < 0) continue;
        const float value = entry->fAddValue * static_cast<float>(lv1);
        lv2.UpdateSingleData(eKind, Int(SaturatingFloatToInt32(value)), DataFlag_auras, true);
    }
}

void CHero::ApplyFightingLv1Value(enumFightingLV1 eType) {
    const AttrAdd* entry = HeroXML::Instance().GetAttrAdd(eType);
    if (!entry || entry->nFightingLV2Index < 1 || entry->nFightingLV2Index > 13) return;
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    const auto eKind = static_cast<enumFightingLV2>(entry->nFightingLV2Index);
    const int32_t d = lv2.GetData(eKind, DataFlag_Max) - lv2.GetData(eKind, DataFlag_auras);
    if (d < 0) return;
    const float value = entry->fAddValue * static_cast<float>(GetBaseAttribute(eType)) * static_cast<float>(d);
    lv2.UpdateSingleData(eKind, Int(SaturatingFloatToInt32(value)), DataFlag_auras, true);
}

// Works out what nValue points of an attribute would yield, without changing the hero: with a
// factor of 2.5, 4 points give 10. An attribute without a usable entry yields 0.
int32_t CHero::GetAddProLV2(enumFightingLV1 eType, int32_t nValue) const {
    const AttrAdd* entry = HeroXML::Instance().GetAttrAdd(eType);
    if (!entry || entry->nFightingLV2Index < 1 || entry->nFightingLV2Index > 13) return 0;
    return SaturatingFloatToInt32(entry->fAddValue * static_cast<float>(nValue));
}

// Both value lists of a genius row are added to the auras layer, on top of what the level-1
// conversion wrote there.
void CHero::ApplyGeniusLv2() {
    const CGeniusProTable* table = CGeniusProTable::Instance();
    if (!table) return;
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    for (const auto& genius : m_HeroInfo.m_lstGeniusID) {
        const CGeniusProPair* row = genius ? table->GetGeniusProPair(genius->nGeniusID) : nullptr;
        if (!row) continue;
        for (const auto& [kind, value] : row->m_dicFightLv2)
            lv2.UpdateSingleData(static_cast<enumFightingLV2>(kind), Int(value), DataFlag_auras, false);
        for (const auto& [kind, value] : row->m_dicFightLv2Per)
            lv2.UpdateSingleData(static_cast<enumFightingLV2>(kind), Int(value), DataFlag_auras, false);
    }
}

void CHero::ApplyStateLevelLv2() {
    const int32_t level = GetStateLevel();
    const CHeroStateTable* table = CHeroStateTable::Instance();
    // Levels below 1 have no bonus, so the table is not asked for them.
    const CHeroStatePair* row = level >= 1 && table ? table->GetHeroStatePair(level) : nullptr;
    if (!row) return;
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    auto add = [&lv2](enumFightingLV2 kind, int32_t value) {
        if (value > 0) lv2.UpdateSingleData(kind, Int(value), DataFlag_auras, false);
    };
    add(eFightingLV2_Attack, row->m_nAddAttackPer);
    add(eFightingLV2_Def, row->m_nAddDefPer);
    add(eFightingLV2_HPMax, row->m_nAddHpPer);
    add(eFightingLV2_DamagePer, row->m_nAddDamPer);
}

// Gathers the bonuses of all fates by kind before writing each sum once. Empty fates, and those
// with an id or level below 1, give nothing.
void CHero::ApplyFateLv2() {
    const CFateTable* fates = CFateTable::Instance();
    const CFateLevelTable* levels = CFateLevelTable::Instance();
    if (!fates || !levels) return;
    DictionaryView<int32_t, int32_t> work;
    for (const auto& fate : m_HeroInfo.m_vecFate) {
        if (!fate || fate->IsNull() || fate->GetFateID() < 1 || fate->GetLevel() < 1) continue;
        const CFatePair* row = fates->GetFatePair(fate->GetFateID());
        if (!row || row->m_dicPro.Count() == 0) continue;
        const CFateLevelPair* lv = levels->GetFateLevelPair(fate->GetLevel());
        if (!lv || !(lv->m_fScale > 0.0f)) continue;
        for (const auto& [kind, value] : row->m_dicPro) {
            if (kind < 1 || value < 1) continue;
            const int32_t* held = work.Find(kind);
            // Each share is rounded before it is summed. Two fates that each give 12 at scale 1.2
            // contribute 14 + 14 = 28, whereas rounding the sum of 28.8 would give 29.
            work.Set(kind, (held ? *held : 0) + MathEx::RoundToInt(lv->m_fScale * static_cast<float>(value)));
        }
    }
    // The sums go into the layer that already holds the acupoint bonuses, and are added to them.
    for (const auto& [kind, value] : work)
        if (kind >= 1 && value >= 1)
            m_HeroInfo.m_cFightLV2.UpdateSingleData(static_cast<enumFightingLV2>(kind), Int(value), DataFlag_other,
                                                    false);
}

// The fraction is cut off, not rounded: 99.9 reads as 99.
int32_t CHero::GetAttribute(enumFightingLV2 eType) { return TruncAttribute(GetFloatAttr(eType)); }

float CHero::GetFloatAttr(enumFightingLV2 eType) { return m_HeroInfo.m_cFightLV2.GetFloatDataEx(eType); }

DataWeight::SStoreIntData CHero::GetAttrLv1(int32_t nAttrIndex) const {
    // An index outside the attribute range returns a default-constructed store instead of reading
    // the level-1 data.
    if (nAttrIndex < eFightingLV1_GenGu || nAttrIndex > eFightingLV1_JiMing) return {};
    return m_HeroInfo.m_cFightLV1.Store(static_cast<enumFightingLV1>(nAttrIndex));
}

int32_t CHero::GetFightLv1(enumFightingLV1 eType, bool bShow) {
    (void)bShow;
    // This is the total over the level-1 layers, while GetBaseAttribute returns the bare number
    // from the record.
    return IsLv1Kind(eType) ? m_HeroInfo.m_cFightLV1.GetData(eType, DataFlag_Max) : 0;
}

// Writes the total directly and leaves the layers behind it unchanged.
void CHero::SetAttribute(enumFightingLV2 eType, int32_t nValue) {
    m_HeroInfo.m_cFightLV2.UpdateSingleData(eType, Int(nValue), DataFlag_Max, false);
}

int32_t CHero::GetBaseAttribute(enumFightingLV1 eType, bool bShow) const {
    (void)bShow;
    return IsLv1Kind(eType) ? m_HeroInfo.GetvBaseAttrValue(eType) : 0;
}

// Refills the base layers but does not run Update, so the caller has to do that before relying on
// the totals.
void CHero::SetBaseAttribute(enumFightingLV1 eType, int32_t nValue, bool bCheck) {
    (void)bCheck;
    if (!IsLv1Kind(eType)) return;
    m_HeroInfo.SetvBaseAttr(eType, nValue);
    ApplyBaseData(0);
}

int32_t CHero::GetInitBaseAttribute(enumFightingLV1 eType, bool bShow) const {
    (void)bShow;
    if (!IsLv1Kind(eType)) return 0;
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(ID()) : nullptr;
    return row ? RandAttrValue(row->GetFightLv1(eType)) : 0;
}

// The starting attributes are taken from the hero row again. Where the row gives a range this is a
// new draw, so the hero may end up with other numbers than before.
void CHero::ClearBaseAttribute() {
    for (int32_t k = eFightingLV1_GenGu; k <= eFightingLV1_JiMing; ++k)
        m_HeroInfo.SetvBaseAttr(k, GetInitBaseAttribute(static_cast<enumFightingLV1>(k)));
    ApplyBaseData(0);
    ResetPoint();
    Update();
}

// Quality follows from the eFightingLV1_WuXin attribute and falls back to 1 without a row. It is a
// factor of the level growth, which changes only when ApplyBaseData runs again.
void CHero::CheckQuality() {
    const CHero_WuXingTable* table = CHero_WuXingTable::Instance();
    const CHero_WuXingPair* row = table ? table->GetHero_WuXingPair(GetBaseAttribute(eFightingLV1_WuXin)) : nullptr;
    SetQuality(row ? static_cast<uint16_t>(row->m_nQualityMax) : 1);
}

// Repeats the calculation of ApplyBaseData with the next star's factor and subtracts the base held
// now. With a grown value of 130, a factor rising from 0.5 to 1.0 gives 260 - 195 = 65. Without a
// next star row the answer is 0. The row value is drawn again, so the result is exact only where
// the row has a single value.
int32_t CHero::GetNextStarAddValue(enumFightingLV2 eType) {
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(ID()) : nullptr;
    if (!row) return 0;
    const int32_t a = RandAttrValue(row->GetAttribute(eType));
    const CExp_HeroStarTable* stars = CExp_HeroStarTable::Instance();
    const int32_t quality = GetQuality();
    const CExp_HeroStarPair* next = stars ? stars->GetExp_HeroStarPair(quality, GetStarLevel() + 1) : nullptr;
    if (!next) return 0;
    if (eType != eFightingLV2_Attack && eType != eFightingLV2_Def && eType != eFightingLV2_HPMax) return 0;
    const float factor = StarFactor(*next, eType);
    if (!(factor > 0.0f)) return 0;
    const float grown = (factor + 1.0f) * static_cast<float>(a + quality * LevelGrowth(eType, GetLevel()));
    return SaturatingFloatToInt32(grown) - m_HeroInfo.m_cFightLV2.GetData(eType, DataFlag_Base);
}

int64_t CHero::GetSelSkill(int32_t nSlot) const {
    return nSlot >= 0 && nSlot < kSlots ? m_HeroInfo.m_vSelSkill[static_cast<std::size_t>(nSlot)] : 0;
}

// The level of a learned skill wins over the one given when the skill was placed. For a skill not
// learned the placed level counts if it is above 0, otherwise 1, so the result for such a skill is
// at least 1.
int32_t CHero::GetSelectSkillLevel(int32_t nSlot) const {
    if (nSlot < 0 || nSlot >= kSlots) return 1;
    const int64_t id = m_HeroInfo.m_vSelSkill[static_cast<std::size_t>(nSlot)];
    for (const auto& skill : m_HeroInfo.m_lstSkillID)
        if (skill && skill->GetSkillID() == id) return skill->GetSkillLv();
    const int32_t placed = m_lstSelSkillLv[static_cast<std::size_t>(nSlot)];
    return placed > 0 ? placed : 1;
}

// Only notes the choice, without checking that the skill is learned. Its bonuses count after the
// next RefreshSkillAffect or Update.
void CHero::SetSelSkill(int32_t nSlot, int64_t lSkillID, int32_t nLevel) {
    if (nSlot < 0 || nSlot >= kSlots) return;
    m_HeroInfo.m_vSelSkill[static_cast<std::size_t>(nSlot)] = lSkillID;
    m_lstSelSkillLv[static_cast<std::size_t>(nSlot)] = nLevel;
}

// A blank item is reported as null, so callers need one test for an unused slot. The hero keeps
// its share of the ownership, so the pointer must not be deleted or held past a change of the
// slot.
CCharItem* CHero::GetEquip(int32_t nPart) const {
    if (nPart < 0 || nPart >= kEquipParts) return nullptr;
    CCharItem* item = m_HeroInfo.m_vecEquip[static_cast<std::size_t>(nPart)].get();
    return item && !item->IsNull() ? item : nullptr;
}

// Null takes the piece off by putting a blank item in its place, so the slot itself does not
// become null. The item layer follows only with the next Update.
void CHero::SetEquip(int32_t nPart, std::shared_ptr<CCharItem> pItem) {
    if (nPart < 0 || nPart >= kEquipParts) return;
    m_HeroInfo.m_vecEquip[static_cast<std::size_t>(nPart)] = pItem ? std::move(pItem) : std::make_shared<CCharItem>();
}

}  // namespace tolvane
