// The hero unit's layer writers outside the recompute (fetters, genius on
// level 1, pills) and its genius, fetter and fate queries.

#include <algorithm>

#include "character/BagRecords.h"
#include "core/MathEx.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CHeroItemRows.h"
#include "player/CMainRole.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CFateTables.h"
#include "tables/CFettersProTable.h"
#include "tables/CGeniusProTable.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillSpeAttrTable.h"
#include "tables/CSkillTable.h"

namespace tolvane {

namespace {

using DataWeight::DataFlag_auras;
using DataWeight::DataFlag_item;

// Turns table rows into writes on the unit's two attribute layers, m_cFightLV1 and m_cFightLV2,
// each under a flag that names the source: auras, item or skill. Fetter and genius rows come from
// the ids held in m_HeroInfo, and some count only while the heroes they name are fighting. Some
// writers close the totals with Updatefinal themselves, while others leave that to the caller. The
// genius queries work out their sums on each call and store nothing. Fates sit in fixed slots and
// move between these and the main role's fate bag.
DataWeight::SingleUnion Int(int32_t n) { return DataWeight::SingleUnion::FromInt(n); }

// Whether every bound hero id is fighting: the ids that match a fighting
// unit are counted (a repeated id each time), and an empty list never holds.
bool AllFighting(const std::vector<int32_t>& lstHero, const std::vector<std::shared_ptr<CHero>>& lstFight) {
    int32_t matched = 0;
    for (int32_t id : lstHero)
        if (std::any_of(lstFight.begin(), lstFight.end(), [id](const auto& hero) { return hero && hero->ID() == id; }))
            ++matched;
    // With ids 5, 5 and 7, a fighting 5 and 7 give 3 matches out of 3, while 5 alone gives 2 and
    // fails.
    return matched >= 1 && matched >= static_cast<int32_t>(lstHero.size());
}

const CGeniusProPair* GeniusRow(int32_t nID) {
    const CGeniusProTable* table = CGeniusProTable::Instance();
    return table ? table->GetGeniusProPair(nID) : nullptr;
}

}  // namespace

// ---- fetters ----

void CHero::ApplyFetterLv1() {
    const auto& fetters = m_HeroInfo.m_lstFetterID;
    const auto fighting = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    const CFettersProTable* table = CFettersProTable::Instance();
    // Without fetters, fighting heroes or the table there is nothing to apply, and the layers are
    // not touched.
    if (fetters.empty() || fighting.empty() || !table) return;
    bool wrote = false;
    for (int32_t id : fetters) {
        const CFettersProPair* row = table->GetFettersProPair(id);
        if (!row) continue;
        if (!AllFighting(row->m_lstFettersHero, fighting)) return;
        for (const auto& [kind, value] : row->m_dicFightLv1) {
            m_HeroInfo.m_cFightLV1.UpdateSingleData(static_cast<enumFightingLV1>(kind), Int(value), DataFlag_auras,
                                                    false);
            wrote = true;
        }
    }
    // Totals are rebuilt only after a write, level 1 before level 2.
    if (wrote) {
        m_HeroInfo.m_cFightLV1.Updatefinal();
        m_HeroInfo.m_cFightLV2.Updatefinal();
    }
}

// Writes the plain and the Per values of the fetter rows to level 2. Unlike ApplyFetterLv1 it does
// not call Updatefinal, so the totals still have to be closed after it.
bool CHero::ApplyFetterLv2() {
    const auto& fetters = m_HeroInfo.m_lstFetterID;
    const auto fighting = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    const CFettersProTable* table = CFettersProTable::Instance();
    if (fetters.empty() || fighting.empty() || !table) return false;
    bool wrote = false;
    for (int32_t id : fetters) {
        const CFettersProPair* row = table->GetFettersProPair(id);
        if (!row) continue;
        if (!AllFighting(row->m_lstFettersHero, fighting)) return false;
        for (const auto* dic : {&row->m_dicFightLv2, &row->m_dicFightLv2Per}) {
            for (const auto& [kind, value] : *dic) {
                m_HeroInfo.m_cFightLV2.UpdateSingleData(static_cast<enumFightingLV2>(kind), Int(value), DataFlag_auras,
                                                        false);
                wrote = true;
            }
        }
    }
    return wrote;
}

void CHero::ApplyGeniusLv1() {
    // The clearing has to come before the rows are written. ApplyFetterLv1 also writes level 1
    // under DataFlag_auras, so mind the order of the two when moving either call.
    m_HeroInfo.m_cFightLV1.Clear_auras_extra();
    bool wrote = false;
    for (int32_t id : m_HeroInfo.GetGeniusIDList()) {
        const CGeniusProPair* row = GeniusRow(id);
        if (!row) continue;
        for (const auto& [kind, value] : row->m_dicFightLv1) {
            m_HeroInfo.m_cFightLV1.UpdateSingleData(static_cast<enumFightingLV1>(kind), Int(value), DataFlag_auras,
                                                    false);
            wrote = true;
        }
    }
    if (wrote) {
        m_HeroInfo.m_cFightLV1.Updatefinal();
        m_HeroInfo.m_cFightLV2.Updatefinal();
    }
}

// ---- pills ----

namespace {

// Copies the stored pill records into a plain map from item id to count, so the Apply methods work
// on a snapshot with ordinary integers.
DictionaryView<int32_t, int32_t> CountsOf(const HeroInfo::PillMap& pills) {
    DictionaryView<int32_t, int32_t> out;
    for (const auto& [id, count] : pills)
        out.Set(static_cast<int32_t>(id.GetData()), static_cast<int32_t>(count.GetData()));
    return out;
}

}  // namespace

DictionaryView<int32_t, int32_t> CHero::GetDanYaoAddProLv1() const { return CountsOf(m_HeroInfo.m_dicDanYaoProLv1); }
DictionaryView<int32_t, int32_t> CHero::GetDanYaoAddProLv2() const { return CountsOf(m_HeroInfo.m_dicDanYaoProLv2); }

void CHero::ApplyDanYaoProLv1() {
    for (const auto& [id, count] : GetDanYaoAddProLv1()) {
        const HeroItemRow row = FindItemRow(id);
        // nAttrPro picks the layer a pill works on: 1 for level 1, 2 for level 2. Rows for another
        // layer are skipped. Here 3 pills worth 5 each write 15.
        if (row.nAttrPro != 1) continue;
        m_HeroInfo.m_cFightLV1.UpdateSingleData(static_cast<enumFightingLV1>(row.nAddProType),
                                                Int(count * row.nAddProValue), DataFlag_item, true);
    }
}

// Adds the level 2 pills to the item part of the layer and reports whether one was applied. The
// totals are not closed here.
bool CHero::ApplyDanYaoProLv2() {
    bool applied = false;
    CFightingLV2& lv2 = m_HeroInfo.m_cFightLV2;
    for (const auto& [id, count] : GetDanYaoAddProLv2()) {
        const HeroItemRow row = FindItemRow(id);
        // The kind comes from a table as a bare number, so it is checked for storage before it is
        // cast and used to read and write the layer.
        if (row.nAttrPro != 2 || !CFightingLV2::HasStorage(row.nAddProType)) continue;
        const auto kind = static_cast<enumFightingLV2>(row.nAddProType);
        // The pills go on top of what the item part already holds: 100 held and 3 pills worth 20
        // give 160. A second call without a reset in between would therefore count them again.
        const int32_t now = lv2.GetData(kind, DataFlag_item) + row.nAddProValue * count;
        lv2.UpdateSingleData(kind, Int(now), DataFlag_item, true);
        // Current HP gets the same item value as the maximum, taken from the HPMax sum and not
        // from what HP held.
        if (kind == eFightingLV2_HPMax) lv2.UpdateSingleData(eFightingLV2_HP, Int(now), DataFlag_item, true);
        applied = true;
    }
    return applied;
}

// Looks the pill up in the list of its own layer. The result is 0 both for an item that is no
// level 1 or level 2 pill and for a pill not yet used.
int32_t CHero::GetDanYaoUseCount(const CItemPair* pItem) const {
    const HeroItemRow row = DescribeItemRow(pItem);
    if (row.nAttrPro != 1 && row.nAttrPro != 2) return 0;
    const auto& pills = row.nAttrPro == 1 ? m_HeroInfo.m_dicDanYaoProLv1 : m_HeroInfo.m_dicDanYaoProLv2;
    for (const auto& [id, count] : pills)
        if (id.GetData() == row.nID) return static_cast<int32_t>(count.GetData());
    return 0;
}

// Records used pills, with bSet replacing the count instead of raising it. This changes the record
// only; the attributes follow when the Apply methods next run.
void CHero::AddDanYaoCount(const CItemPair* pItem, int32_t nCount, bool bSet) {
    const HeroItemRow row = DescribeItemRow(pItem);
    if (row.nAttrPro != 1 && row.nAttrPro != 2) return;
    auto& pills = row.nAttrPro == 1 ? m_HeroInfo.m_dicDanYaoProLv1 : m_HeroInfo.m_dicDanYaoProLv2;
    const CQualityTable* qualities = CQualityTable::Instance();
    // The cap depends on the hero's quality, and without the quality table it is 0.
    const int32_t limit = qualities ? qualities->GetMaxCount(GetQuality()) : 0;
    for (auto& [id, count] : pills) {
        if (id.GetData() != row.nID) continue;
        // With a cap of 10 and 8 held, adding 5 wants 13 and stores 10, while setting 4 stores 4.
        const int64_t wanted = bSet ? nCount : count.GetData() + nCount;
        count.SetData(std::min<int64_t>(limit, wanted));
        return;
    }
    // First use of this pill: a new record is appended under the same cap, so a row id appears
    // only once in the list.
    SAttrData id;
    SAttrData count;
    id.SetData(row.nID);
    count.SetData(std::min(limit, nCount));
    pills.emplace_back(id, count);
}

// Counts pills, not the points they give: 3 of one item and 2 of another that both raise lvPro1
// make 5. Level 2 pills are not included.
int32_t CHero::GetDanYaoUseCountByType(int32_t lvPro1) const {
    int32_t sum = 0;
    for (const auto& [id, count] : m_HeroInfo.m_dicDanYaoProLv1) {
        if (id.GetData() < 1) continue;
        const HeroItemRow row = FindItemRow(static_cast<int32_t>(id.GetData()));
        if (row.nAttrPro == 1 && row.nAddProType == lvPro1) sum += static_cast<int32_t>(count.GetData());
    }
    return sum;
}

// ---- selected skills ----

CCharSkill* CHero::GetSkillByID(int64_t lSkillID) const {
    if (lSkillID <= 0) return nullptr;
    for (const auto& skill : m_HeroInfo.m_lstSkillID)
        if (skill && (skill->GetSkillID() == lSkillID || skill->n64SkillOnlyID == lSkillID)) return skill.get();
    return nullptr;
}

int32_t CHero::GetSkillLevel(int64_t lSkillID, bool bShow) const {
    (void)bShow;
    const CCharSkill* skill = GetSkillByID(lSkillID);
    // An unknown skill has level 0.
    return skill ? skill->GetSkillLv() : 0;
}

// Adds to level 2 what the selected skills derive from a level 1 attribute. It reads the level 1
// finals, so these must be up to date before the call, and it leaves the level 2 totals to be
// closed afterwards.
void CHero::ApplySkillSpeAttrPro() {
    const CSkillTable* skills = CSkillTable::Instance();
    const CSkillSpeAttrTable* speAttrs = CSkillSpeAttrTable::Instance();
    if (!skills || !speAttrs) return;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const int64_t id = m_HeroInfo.m_vSelSkill[static_cast<std::size_t>(slot)];
        const CCharSkill* skill = GetSkillByID(id);
        if (!skill) continue;
        // A custom skill has no table row under its own id; its nSkillIcon serves as the table id
        // instead. One without a positive icon id adds nothing.
        int64_t tableID = id;
        if (skill->bCustomSkill) {
            const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(id);
            if (!custom || custom->nSkillIcon < 1) continue;
            tableID = custom->nSkillIcon;
        }
        const CSkillPair* row = skills->GetSkillPair(static_cast<int32_t>(tableID));
        if (!row || row->m_nSpeAttrID < 1) continue;
        const CSkillSpeAttrPair* spe = speAttrs->GetSkillSpeAttrPair(row->m_nSpeAttrID);
        if (!spe || spe->m_eSpeAttrType != eSkillSpeAttr_Type::eType_AttrLv1) continue;
        // The entry is chosen by the skill's big level, and a level without one adds nothing.
        const CSkillSpePro* pro = spe->GetSpePro(skill->GetSkillBigLv());
        if (!pro) continue;
        const int32_t kind = spe->m_nAttrIndex;
        const bool attackLike = kind == eFightingLV2_Attack || kind == eFightingLV2_Hit || kind == eFightingLV2_Crit ||
                                kind == eFightingLV2_DamDeepen;
        // In slots 0 to 2 a skill does not add to attack, hit, crit or damage deepening here; in
        // later slots it does. Other kinds count from every slot.
        if (slot <= 2 && attackLike) continue;
        // m_nProRate is used as the index of the level 1 attribute, and m_nProValue is the share
        // of it in thousandths. A value of 200 on an attribute of 350 gives 200 * 350 / 1000 = 70.
        const double value = pro->m_nProValue * static_cast<double>(GetAttrLv1(pro->m_nProRate).final) / 1000.0;
        m_HeroInfo.m_cFightLV2.UpdateSingleData(static_cast<enumFightingLV2>(kind), Int(MathEx::RoundToInt(value)),
                                                DataWeight::DataFlag_skill, false);
    }
}

// ---- special weapon ----

bool CHero::IsEquipSpeWeapon() const {
    CMainRole* const role = GameMain::MainRole();
    if (!role || !role->IsOpenSpeWeapon()) return false;
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(ID()) : nullptr;
    if (!row || row->m_nSpeWeaponID <= 0) return false;
    const CCharItem* weapon = GetEquip(eWeaponItemPart);
    return weapon && IsSpeWeaponItem(weapon->GetItemID(), row->m_nSpeWeaponID);
}

bool CHero::ApplySpeWeaponPro() {
    if (!IsEquipSpeWeapon()) return false;
    // Table and row are used without a null test because IsEquipSpeWeapon has just found both;
    // keep that test in front.
    const CHeroPair* row = CHeroTable::Instance()->GetHeroPair(ID());
    for (const auto& [kind, value] : row->m_dicSpeWeaponPro)
        if (kind >= 1 && value >= 1)
            m_HeroInfo.m_cFightLV2.UpdateSingleData(static_cast<enumFightingLV2>(kind), Int(value), DataFlag_item,
                                                    false);
    return false;
}

// ---- genius queries ----

namespace {

// Sums one column over the unit's genius rows. Negative values are left out in both modes: 0.1,
// -0.2 and 0.05 give 0.15. Ids without a row are skipped.
template <class Value>
Value SumOver(const HeroInfo& info, Value CGeniusProPair::*column, bool bPositiveOnly) {
    Value sum{};
    for (int32_t id : info.GetGeniusIDList()) {
        const CGeniusProPair* row = GeniusRow(id);
        if (!row) continue;
        const Value v = row->*column;
        if (bPositiveOnly ? v > Value{} : v >= Value{}) sum += v;
    }
    return sum;
}

// Sums the thousandths as integers and divides once at the end: 150 and 50 give 200, returned as
// 0.2. Negative entries count here, unlike in SumOver.
float PerTypeSum(const HeroInfo& info, DictionaryView<int32_t, int32_t> CGeniusProPair::*column, int32_t nType) {
    int32_t sum = 0;
    for (int32_t id : info.GetGeniusIDList()) {
        const CGeniusProPair* row = GeniusRow(id);
        if (const int32_t* v = row ? (row->*column).Find(nType) : nullptr) sum += *v;
    }
    return static_cast<float>(sum / 1000.0);
}

}  // namespace

// This getter and the ones below differ only in the column they sum; a unit without genius rows
// gets 0.
float CHero::GetGeniusJingMaiPer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fJingMaiPer, true); }
float CHero::GetGeniusPickGrassPer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fPickGrassPer, true); }
float CHero::GetGeniusPickOrePer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fPickOrePer, true); }
float CHero::GetGeniusAddExpPer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fAddExpPer, true); }
float CHero::GetGeniusMoneyPer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fAddMoneyPer, true); }
float CHero::GetGeniusLiLianPer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fAddLiLianPer, true); }
float CHero::GetGeniusPointsPer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fSectPointPer, true); }
float CHero::GetGeniusInjuryPer() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_fRestoreSpeedPer, true); }
int32_t CHero::GetGeniusViewRange() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_nViewRange, false); }
int32_t CHero::GetGeniusBagCount() const { return SumOver(m_HeroInfo, &CGeniusProPair::m_nBagCount, false); }
float CHero::GetGeniusSkilExpPer(int32_t nType) const {
    return PerTypeSum(m_HeroInfo, &CGeniusProPair::m_dicSkillExpPer, nType);
}
float CHero::GetGeniusTuPoCDPer(int32_t nType) const {
    return PerTypeSum(m_HeroInfo, &CGeniusProPair::m_dicTuPoCDPer, nType);
}

float CHero::GetGeniusSkillDamPer(int32_t nType) const {
    const auto fighting = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    int32_t sum = 0;
    for (int32_t id : m_HeroInfo.GetGeniusIDList()) {
        const CGeniusProPair* row = GeniusRow(id);
        if (!row) continue;
        // One row whose bound heroes are not all fighting voids the whole result, including what
        // was summed before it. The test comes before the lookup, so this also holds for a row
        // with no entry for nType.
        if (!AllFighting(row->m_lstFetters, fighting)) return 0.0f;
        if (const int32_t* v = row->m_dicSkillDamPer.Find(nType)) sum += *v;
    }
    return static_cast<float>(sum / 1000.0);
}

std::vector<int32_t> CHero::GetGeniusStatus() const {
    const auto fighting = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    std::vector<int32_t> out;
    for (int32_t id : m_HeroInfo.GetGeniusIDList()) {
        const CGeniusProPair* row = GeniusRow(id);
        // Rows that give no status are passed over before the fetter test, so their bound heroes
        // play no part.
        if (!row || row->m_nAddStatus <= 0) continue;
        // The walk ends at the first row whose heroes are not all fighting, but the statuses
        // gathered up to then are kept.
        if (!AllFighting(row->m_lstFetters, fighting)) return out;
        out.push_back(row->m_nAddStatus);
    }
    return out;
}

namespace {

// Sums one per-key column of the genius rows as fractions. An empty map means there were no
// entries, while nullopt means that a row's bound heroes were not all fighting.
std::optional<DictionaryView<int32_t, float>> FetteredRates(const HeroInfo& info,
                                                            DictionaryView<int32_t, int32_t> CGeniusProPair::*column) {
    const auto fighting = GameHeroMgr::GetInstance().GetHeroListByState(eHS_Fight);
    DictionaryView<int32_t, float> out;
    for (int32_t id : info.GetGeniusIDList()) {
        const CGeniusProPair* row = GeniusRow(id);
        if (!row) continue;
        if (!AllFighting(row->m_lstFetters, fighting)) return std::nullopt;
        for (const auto& [key, value] : row->*column) {
            // Values under the same key add up: 100 and 50 become 0.1 + 0.05 = 0.15.
            const float* held = out.Find(key);
            out.Set(key, (held ? *held : 0.0f) + static_cast<float>(value / 1000.0));
        }
    }
    return out;
}

}  // namespace

std::optional<DictionaryView<int32_t, float>> CHero::GetGeniusSexDamPer() const {
    return FetteredRates(m_HeroInfo, &CGeniusProPair::m_dicSexDamPer);
}

std::optional<DictionaryView<int32_t, float>> CHero::GetGeniusRaceDamPer() const {
    return FetteredRates(m_HeroInfo, &CGeniusProPair::m_dicMonsterDamPer);
}

bool CHero::IsActivedGenius(int32_t nValue) const {
    const auto ids = m_HeroInfo.GetGeniusList();
    return std::find(ids.begin(), ids.end(), nValue) != ids.end();
}

// The first entry with this id decides. False means either unlocked or not held at all, so ask
// IsActivedGenius where the difference matters.
bool CHero::IsLockGenius(int32_t nValue) const {
    for (const auto& g : m_HeroInfo.m_lstGeniusID)
        if (g && g->nGeniusID > 0 && g->nGeniusID == nValue) return g->bLock;
    return false;
}

// ---- fates ----

CFate* CHero::GetFateByIndex(int32_t nIndex) const {
    if (nIndex < 0 || nIndex >= HeroInfo::kFateSlots) return nullptr;
    return m_HeroInfo.m_vecFate[static_cast<std::size_t>(nIndex)].get();
}

// Empty slots are left out, so a position in this list is not a slot index; GetFateIndexByOnlyID
// gives that.
std::vector<CFate*> CHero::GetActFateList() const {
    std::vector<CFate*> out;
    for (const auto& fate : m_HeroInfo.m_vecFate)
        if (fate && fate->GetFateID() > 0) out.push_back(fate.get());
    return out;
}

int32_t CHero::GetFateIndexByOnlyID(int64_t lOnlyID) const {
    if (lOnlyID <= 0) return -1;
    for (int32_t i = 0; i < HeroInfo::kFateSlots; ++i) {
        const CFate* fate = GetFateByIndex(i);
        if (fate && fate->GetFateID() > 0 && fate->m_nOnlyInt == lOnlyID) return i;
    }
    return -1;
}

// The kind comes from the fate's table row, not from the fate itself. The first slot with a
// matching fate wins.
CFate* CHero::GetFateByType(int32_t nKind) const {
    const CFateTable* table = CFateTable::Instance();
    if (nKind <= 0 || !table) return nullptr;
    for (const auto& fate : m_HeroInfo.m_vecFate) {
        if (!fate || fate->IsNull() || fate->GetFateID() <= 0) continue;
        const CFatePair* row = table->GetFatePair(fate->GetFateID());
        if (row && row->m_nKind == nKind) return fate.get();
    }
    return nullptr;
}

// Puts a fate into a slot and takes it out of the role's fate bag. A fate already there goes back
// to the bag first, without an Update of its own since one follows below if bUpdate is set.
bool CHero::AddFate(int32_t nIndex, const CFate* pFate, bool bUpdate) {
    CFate* slot = GetFateByIndex(nIndex);
    if (!slot || !pFate) return false;
    if (!slot->IsNull()) UnFate(nIndex, false);
    // The id is read and the slot filled before RemoveFate, because pFate may point to the bag's
    // own entry and is not used after that.
    const int64_t onlyID = pFate->m_nOnlyInt;
    slot->InitData(pFate);
    if (CMainRole* const role = GameMain::MainRole()) role->GetFateBag()->RemoveFate(onlyID);
    if (bUpdate) Update();
    return true;
}

bool CHero::UnFate(int32_t nIndex, bool bUpdate) {
    CFate* slot = GetFateByIndex(nIndex);
    if (!slot || slot->m_nOnlyInt <= 0 || slot->IsNull()) return false;
    // The bag gets a separate object, since the slot's own stays in place and is cleared below.
    // The copy must be made before Clear.
    auto copy = std::make_shared<CFate>();
    copy->InitData(slot);
    if (CMainRole* const role = GameMain::MainRole()) role->AddFateItem(std::move(copy), true);
    slot->Clear();
    if (bUpdate) Update();
    return true;
}

// Writes server data straight into the slot. Unlike AddFate it neither returns the old fate to the
// bag nor removes the new one from it.
bool CHero::SetFate(int32_t nIndex, const S_Fate* pFate, bool bUpdate) {
    if (nIndex < 0 || nIndex >= HeroInfo::kFateSlots || !pFate) return false;
    if (CFate* fate = GetFateByIndex(nIndex)) fate->SetServerData(pFate);
    if (bUpdate) Update();
    return true;
}

}  // namespace tolvane
