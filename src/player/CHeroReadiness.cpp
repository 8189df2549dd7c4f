// The hero unit's readiness flags, which place the badges of the hero
// windows, and its experience times and drawn timer intervals.

#include <algorithm>
#include <optional>

#include "features/skills/CCanLearnSkill.h"
#include "frame/GameMain.h"
#include "platform/Random.h"
#include "player/CHero.h"
#include "player/CMainRole.h"
#include "player/CPack.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "player/MainBag.h"
#include "settings/CommonXML.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_WuXingTable.h"
#include "tables/CHero_ZiZhiTable.h"
#include "tables/CQualityTable.h"
#include "tables/CSkillTable.h"
#include "tables/CSkillTuPoTable.h"

namespace tolvane {

namespace {

// GetLittleLv gives 10 just at levels 10, 20, 30 and so on, so comparing with this value picks out
// the levels that are passed by a breakthrough instead of a plain level-up.
constexpr int32_t kBreakthroughLittleLv = 10;

// The ID is cut to 32 bits for the table, so callers here try the custom record under the full
// 64-bit ID first. The result is null when the table is not there.
const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

// The row is chosen by the hero's current base value of this attribute, not by the hero's ID, so a
// change of the attribute changes which row IsCanOpeZiZhi and IsResetGenius read.
const CHero_ZiZhiPair* ZiZhiRow(const CHero& hero) {
    const CHero_ZiZhiTable* table = CHero_ZiZhiTable::Instance();
    return table ? table->GetHero_ZiZhiPairByValue(hero.GetBaseAttribute(eFightingLV1_ZiZhi)) : nullptr;
}

// Whether the bag holds the skill items a breakthrough of the slot skill
// needs by the row of its big level; nullopt when neither a custom record
// nor a table row describes the skill.
std::optional<bool> BreakthroughMet(int64_t lSkillID, const CSkillTuPoPair& row) {
    int32_t quality = 0;
    int32_t type = 0;
    int32_t childType = 0;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID)) {
        quality = custom->nQuality;
    } else if (const CSkillPair* skill = SkillRow(lSkillID)) {
        quality = skill->m_nQuality;
        type = static_cast<int32_t>(skill->m_eSkillType);
        childType = CSkillTable::GetChildType(skill->m_strChildType);
    } else {
        return std::nullopt;
    }
    // A quality below 1 asks for no items, so the breakthrough counts as met before the row or the
    // bag is looked at.
    if (quality < 1) return true;
    if (type < 1 || type > 4) return false;
    const std::vector<CSkillTuPoInfo> needs = row.GetNeedQuality(quality);
    DictionaryView<int32_t, int32_t> summed;
    for (const CSkillTuPoInfo& need : needs) {
        if (need.m_nQuality <= 0) continue;
        const int32_t* have = summed.Find(need.m_nQuality);
        summed.Set(need.m_nQuality, (have ? *have : 0) + need.m_nCount);
    }
    const CPack* bag = MainBag();
    int32_t met = 0;
    for (const auto& [q, count] : summed) {
        // Without a bag, or without a list for this quality, the quality stays unmet. The number
        // of entries in the list is compared with the summed count.
        const auto items = bag ? bag->GetSkillByQuality(type, childType, {q}) : std::nullopt;
        if (items && static_cast<int32_t>(items->size()) >= count) ++met;
    }
    return !needs.empty() && met >= static_cast<int32_t>(needs.size());
}

}  // namespace

// Outside eHS_Fight this returns before it writes a flag, so the flags keep the values of the last
// call made in that state. A reader of the flags should therefore look at the result or the state
// too.
bool CHero::IsCanShowTips(const std::vector<std::shared_ptr<CCharItem>>* lstEquip, bool bHeroGenius) {
    if (State() != eHS_Fight) return false;
    m_bHaveBaseProperty = IsCanShowBaseTips(lstEquip);
    m_bHaveAddPoint = IsHaveAddPoint();
    m_bHaveJingMai = IsHaveOpeJingMai();
    // Both skill checks run before they are joined. Written as one short-circuit expression, a
    // ready level-up would skip the learning check and leave m_bHaveLearnSkill out of date.
    const bool a = IsHaveLevelUpSkill();
    const bool b = IsHaveLearnSkill();
    m_bHaveLearnSkill = b;
    m_bHaveSkill = a || b;
    // The genius flag is stored for its own badge but does not count towards the result, so a hero
    // whose only open action is a genius reset still returns false here.
    m_bHaveGenius = bHeroGenius ? IsResetGenius() : false;
    return m_bHaveBaseProperty || m_bHaveAddPoint || m_bHaveJingMai || m_bHaveSkill;
}

// A null or empty item list ends the check at once, and m_bHaveWuXing and m_bHaveZiZhi then keep
// their earlier values.
bool CHero::IsCanShowBaseTips(const std::vector<std::shared_ptr<CCharItem>>* lstCharItem) {
    if (!lstCharItem || lstCharItem->empty() || State() != eHS_Fight) return false;
    // The copy holds its own shared references, so the list handed to IsHaveEquipItem stays the
    // same even if the caller's list changes meanwhile.
    const std::vector<std::shared_ptr<CCharItem>> copy = *lstCharItem;
    const bool a = IsHaveEquipItem(&copy);
    // These two flags are set even when the equipment check has already succeeded, because each
    // one places a badge of its own.
    m_bHaveWuXing = IsCanOpePeiYang();
    m_bHaveZiZhi = IsCanOpeZiZhi();
    return a || m_bHaveWuXing || m_bHaveZiZhi;
}

bool CHero::IsCanOpePeiYang() const {
    const CHero_WuXingTable* table = CHero_WuXingTable::Instance();
    const CHero_WuXingPair* row = table ? table->GetHero_WuXingPair(GetBaseAttribute(eFightingLV1_WuXin)) : nullptr;
    if (!row) return false;
    const CQualityTable* qualities = CQualityTable::Instance();
    // Without the quality table the limit falls back to 1, so only a quality below 1 can still
    // pass the next test.
    const int32_t maxQuality = qualities ? qualities->m_nMaxQuality : 1;
    const int32_t quality = GetQuality();
    // The two limits differ at the edge: the row's maximum is inclusive, the table's is not. With
    // a row maximum of 3 and a table maximum of 5, quality 3 passes and 4 fails; with both at 5,
    // quality 5 fails on the second test.
    if (quality > row->m_nQualityMax || quality >= maxQuality) return false;
    return MainBagCount(row->m_nMaterialID) >= row->m_nMaterialCnt;
}

bool CHero::IsCanOpeZiZhi() const {
    const CHero_ZiZhiPair* row = ZiZhiRow(*this);
    // Holding exactly the needed count is enough, and a missing row means that nothing can be
    // raised.
    return row && MainBagCount(row->m_nNeedID) >= row->m_nNeedCount;
}

bool CHero::IsHaveAddPoint() const {
    return State() == eHS_Fight && GetLevel() >= CommonXML::Instance().m_nAddPointOpenLevel && GetAddPoint() > 0;
}

// Refreshes the five level-up flags as a side effect and returns whether some slot is ready.
// Outside eHS_Fight it clears just m_bHaveSkill and leaves those five as they were.
bool CHero::IsHaveLevelUpSkill() {
    if (State() != eHS_Fight) {
        m_bHaveSkill = false;
        return false;
    }
    // The loop below can only set flags, so they must be cleared first or a skill that is no
    // longer ready would keep its badge.
    m_bWaiGongLvlUpSkill1 = m_bWaiGongLvlUpSkill2 = m_bWaiGongLvlUpSkill3 = false;
    m_bShenFaLvlUpSkill = m_bXinFaLvlUpSkill = false;
    bool result = false;
    for (int32_t slot = 0; slot < kSlots; ++slot) {
        const int64_t id = GetSelSkill(slot);
        const CCharSkill* skill = GetSkillByID(id);
        // An empty slot, or one whose skill the hero does not hold, has no skill object and is
        // passed over.
        if (!skill) continue;
        const bool inBreakthrough = IsTuPo(id);
        const int32_t level = skill->GetSkillLv();
        bool b = false;
        bool g = false;
        // A skill at level 19 has little level 9 and is tested as a level-up with its training
        // cost. At level 20 the little level is 10, so the materials for big level 2 are tested
        // instead. A skill already at its maximum takes neither path and stays not ready.
        if (GameHeroMgr::GetLittleLv(level) != kBreakthroughLittleLv) {
            b = IsCanLevelUpSkill(id, false, true);
        } else if (level < GetSkillMaxLevel(id)) {
            const CSkillTuPoTable* table = CSkillTuPoTable::Instance();
            const CSkillTuPoPair* row = table ? table->GetSkillTuPoPair(GetSkillBigLv(id)) : nullptr;
            if (!row) {
                g = true;  // this big level needs nothing
            } else {
                const std::optional<bool> met = BreakthroughMet(id, *row);
                if (!met) continue;  // nothing describes the skill: the slot is not ready
                g = *met;
                b = g;
            }
        }
        // A skill whose breakthrough is already running gets no badge, even if its materials are
        // in the bag.
        if (!(b || g) || inBreakthrough) continue;
        int32_t type = 0;
        if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(id)) {
            type = custom->nSkillType;
        } else if (const CSkillPair* row = SkillRow(id)) {
            type = static_cast<int32_t>(row->m_eSkillType);
        } else {
            if (b) result = true;
            continue;
        }
        // WaiGong skills have one flag for each of slots 0 to 2, while XinFa and ShenFa have one
        // flag each for the whole hero. A skill of another type sets no flag but still makes the
        // result true.
        switch (type) {
            case eSkill_Type::eType_XinFa: m_bXinFaLvlUpSkill = true; break;
            case eSkill_Type::eType_ShenFa: m_bShenFaLvlUpSkill = true; break;
            case eSkill_Type::eType_WaiGong:
                if (slot == 0) m_bWaiGongLvlUpSkill1 = true;
                if (slot == 1) m_bWaiGongLvlUpSkill2 = true;
                if (slot == 2) m_bWaiGongLvlUpSkill3 = true;
                break;
            default: break;
        }
        result = true;
    }
    return result;
}

// Works in two passes: first the free places per skill type, then the bag's learnable skills until
// one fits a free place.
bool CHero::IsHaveLearnSkill() const {
    DictionaryView<int32_t, int32_t> free;
    for (int32_t type = eSkill_Type::eType_WaiGong; type <= eSkill_Type::eType_JueJi; ++type) {
        const HeroInfo::SkillList* held = m_HeroInfo.m_dicSkillList.Find(static_cast<eSkill_Type>(type));
        if (!held) continue;
        const int32_t allowance = GetCurMaxSkillCount(type);
        const auto length = static_cast<int32_t>(held->size());
        // GetCurMaxSkillCount gives the total allowed for the type, with held skills included, so
        // the held ones are taken off: 4 allowed and 3 held leave 1. An allowance of zero or less
        // adds no entry.
        if (length < allowance) free.Set(type, allowance - length);
    }
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* heroRow = heroes ? heroes->GetHeroPair(ID()) : nullptr;
    // Returning here spares the walk through the bag when no type has room.
    if (!heroRow || free.Count() == 0) return false;
    for (const CCanLearnSkill& entry : GameHeroMgr::GetInstance().GetCanLearnSkill(this)) {
        // GetCanLearnSkill also lists skills whose conditions are not met, so the flag of each
        // entry has to be tested here.
        if (entry.nSkillID <= 0 || !entry.bCanLearnSkill) continue;
        int32_t type = 0;
        int32_t weapon = 0;
        if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(entry.nSkillID)) {
            type = custom->nSkillType;
            weapon = custom->nNeedWeapon;
        } else if (const CSkillPair* row = SkillRow(entry.nSkillID)) {
            type = static_cast<int32_t>(row->m_eSkillType);
            weapon = row->m_nNeedWeapon;
        }
        const int32_t* count = free.Find(type);
        if (!count || *count < 1) continue;
        // The weapon matters only for WaiGong skills, which must suit a weapon type this hero is
        // expert in. A free place is enough for the other types.
        if (type != eSkill_Type::eType_WaiGong || heroRow->IsExpertWeaponType(weapon)) return true;
    }
    return false;
}

bool CHero::IsHaveOpeSkill() {
    // The level-up check runs first and its result is kept, so the learning flag is refreshed in
    // both cases. Unlike IsCanShowTips, this does not store the joined result in m_bHaveSkill.
    const bool a = IsHaveLevelUpSkill();
    m_bHaveLearnSkill = IsHaveLearnSkill();
    return a || m_bHaveLearnSkill;
}

bool CHero::IsResetGenius() const {
    const CHero_ZiZhiPair* row = ZiZhiRow(*this);
    // A row that allows at most one genius makes the reset unavailable, whatever the bag holds.
    if (!row || row->m_nGeniusCount <= 1) return false;
    const auto& extras = CommonXML::Instance().m_nLockGenius;
    const int32_t locked = GetLockGeniusCount();
    int32_t extra = 0;
    if (locked > 0) {
        // The settings give a surcharge for at most as many locks as they
        // have entries; more locks than that cannot be priced, so the reset
        // counts as not affordable.
        if (static_cast<size_t>(locked) > extras.size()) return false;
        // The list holds one surcharge per number of locks, not per lock. With entries 5 and 10,
        // two locks add 10, not 15; a base count of 3 then makes 13 items.
        extra = extras[static_cast<size_t>(locked - 1)];
    }
    // The sum is formed in 64 bits so that two large settings cannot overflow a 32-bit integer.
    return MainBagCount(row->m_nResetItemID) >= static_cast<int64_t>(extra) + row->m_nResetNeedCount;
}

void CHero::SaveExperienceEndTime(int64_t lEndTime) {
    // A time below 1 is not stored; HeroInfo is asked to save the end time itself.
    if (lEndTime < 1) m_HeroInfo.SaveEndExperienceTime();
    else m_HeroInfo.m_lEndExperienceTime = lEndTime;
}

void CHero::ClearExperience(bool bClearBag) {
    ClearEndExperienceTime();
    ClearExperienceStartTime();
    // The parameter decides only whether CheckHP(true) follows; both times are cleared in either
    // case.
    if (bClearBag) CheckHP(true);
}

bool CHero::IsCanExperience() const {
    const eHeroState e = State();
    // Just these three states block a new experience. Every other state, eHS_Fight among them,
    // allows it.
    return e != eHS_Experience && e != eHS_ExperienceDead && e != eHS_WaitPickUp;
}

int32_t CHero::GetExpIntervalTime() {
    // The interval is drawn once and then kept, so repeated calls agree. A value below 1 means not
    // drawn yet; setting the field back to 0 brings a new draw on the next call.
    if (m_nExpIntervalTime < 1) {
        const CommonXML& cfg = CommonXML::Instance();
        m_nExpIntervalTime = platform::GetRandomSource().Range(cfg.m_nExpIntervalTimeMin, cfg.m_nExpIntervalTimeMax);
    }
    return m_nExpIntervalTime;
}

int32_t CHero::GetExpIntervalJuQingTime() {
    // This interval has its own field and its own range in the settings, so it is drawn and reset
    // independently of the one above.
    if (m_nExpIntervalJuQingTime < 1) {
        const CommonXML& cfg = CommonXML::Instance();
        m_nExpIntervalJuQingTime =
            platform::GetRandomSource().Range(cfg.m_nExpIntervalJuQingTimeMin, cfg.m_nExpIntervalJuQingTimeMax);
    }
    return m_nExpIntervalJuQingTime;
}

}  // namespace tolvane
