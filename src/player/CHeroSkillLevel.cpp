// The hero unit's skill level-up (paid with the main role's training
// experience), the breakthrough at every tenth level on the server clock,
// the cultivation a breakthrough adds and the meridians skill levels open.

#include <algorithm>

#include "core/CompositeFormat.h"
#include "features/hero/HeroDetailLogic.h"
#include "frame/GameMain.h"
#include "player/CHero.h"
#include "player/CHeroTips.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CHero_JingMaiTable.h"
#include "tables/CSkillTable.h"
#include "ui/UIUpdate.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Both setters below cut to this ceiling, so further gains are lost once a value has reached it.
constexpr int32_t kXiuWeiMax = 99999;
constexpr int32_t kBreakthroughLittleLv = 10;

const CSkillPair* SkillRow(int64_t lSkillID) {
    const CSkillTable* table = CSkillTable::Instance();
    return table ? table->GetSkillPair(static_cast<int32_t>(lSkillID)) : nullptr;
}

}  // namespace

// The hero table is asked first, so even the main hero has an empty name without a row. With a
// row, the main hero takes the role's name unless that is empty.
std::string CHero::UnitName() const {
    const CHeroTable* heroes = CHeroTable::Instance();
    const CHeroPair* row = heroes ? heroes->GetHeroPair(ID()) : nullptr;
    if (!row) return {};
    CMainRole* const role = GameMain::MainRole();
    if (IsMainHero() && role && !role->Name().empty()) return role->Name();
    return row->GetHeroName();
}

// Reaching the limit already counts: with a limit of 30 for the hero's level, skill level 30 is
// limited and 29 is not. A hero level below 1 or a missing row sets no limit.
bool CHero::IsSkillLimiteMaxLevel(int32_t nSkillLv) const {
    if (GetLevel() < 1) return false;
    const CExp_HeroTable* table = CExp_HeroTable::Instance();
    const CExp_HeroPair* row = table ? table->GetExp_HeroPair(GetLevel()) : nullptr;
    return row && nSkillLv >= row->m_nMaxSkillLv;
}

// Tests the hero-level limit, the skill's own maximum and then the cost, and changes nothing. It
// does not look at tenth levels, so SkillLevelUp and IsHaveLevelUpSkill sort those out themselves.
bool CHero::IsCanLevelUpSkill(int64_t lSkillID, bool bShowTips, bool bConMaxLv) const {
    const int32_t lv = GetSkillLevel(lSkillID, true);
    if (bConMaxLv && IsSkillLimiteMaxLevel(lv)) {
        if (bShowTips) ShowHeroTip(eEnumType_HeroLimiteMaxSkillLv);
        return false;
    }
    // GetSkillMaxLevel is 0 for a skill the hero does not hold, so a level of 0 or more ends the
    // check here.
    if (lv >= GetSkillMaxLevel(lSkillID, true)) return false;
    int32_t need = 0;
    if (const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(lSkillID)) {
        need = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx_Custom(this, lv, custom, 0, 0);
    } else {
        // Without this test a missing row would make the cost -1, and the check for a cost below 1
        // would take that as free.
        if (!SkillRow(lSkillID)) return false;
        need = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx(this, lv, lSkillID, false, 0, 0);
    }
    if (need < 1) return true;
    CMainRole* const role = GameMain::MainRole();
    return role && role->GetLiLianExp() >= need;
}

// Every test stands before the payment, so once the experience is taken the level is certain to
// rise.
void CHero::SkillLevelUp(int64_t lSkillID) {
    if (!IsCanLevelUpSkill(lSkillID, false, true)) return;
    CCharSkill* skill = GetSkillByID(lSkillID);
    if (!skill) return;
    const int32_t level = skill->GetSkillLv();
    // A tenth level is passed by a breakthrough, not a level-up.
    if (GameHeroMgr::GetLittleLv(level) == kBreakthroughLittleLv) return;
    if (!SkillRow(lSkillID)) return;
    // The cost is worked out from the level before the rise, the same level that IsCanLevelUpSkill
    // has just tested.
    const int32_t need = GameHeroMgr::GetInstance().GetLevelUpNeedExpEx(this, level, lSkillID, false, 0, 0);
    CMainRole* const role = GameMain::MainRole();
    if (need <= 0 || !role) return;
    role->DecLiLianExp(need);
    skill->SetSkillLv(static_cast<uint16_t>(level + 1));
    // The new level is passed on because a meridian opens at one exact level: going from 8 to 9
    // opens the rows that ask for 9.
    ActiveJingMai_Skill(static_cast<int32_t>(lSkillID), level + 1);
    Update();
    // The effect is played only if the detail window is found; the level-up itself is complete by
    // now.
    if (HeroDetailLogic* detail = Window<HeroDetailLogic>()) detail->PlaySkillLvUpEffect(lSkillID);
}

void CHero::ActiveJingMai_Skill(int32_t nID, int32_t nValue) {
    const CHero_JingMaiTable* table = CHero_JingMaiTable::Instance();
    if (!table) return;
    for (const auto& row : table->GetList()) {
        // Meridians the hero already has are skipped, so they are not added or announced again.
        if (!row || m_HeroInfo.GetJingMaiByID(row->m_nID)) continue;
        // The level must be equal, not just reached. A caller that raised a skill by several
        // levels at once would have to call this for each level in between.
        if (row->m_nActiveSkillID != nID || row->m_nActiveSkillLv != nValue) continue;
        if (m_HeroInfo.AddJingMaiByID(row->m_nID)) ShowHeroTip(eEnumType_CoverSucc, {UnitName(), row->m_strName});
    }
}

int32_t CHero::GetTuPoTime() const {
    const int64_t id = m_HeroInfo.m_nTuPoSkillID;
    const CCharSkill* skill = GetSkillByID(id);
    // A skill that is not held gives a duration of 0, which CheckTime_TuPo treats as finished at
    // the start time.
    if (!skill) return 0;
    return GameHeroMgr::GetInstance().GetTuPoTime(this, skill->GetSkillLv(), id);
}

// The result tells whether the time is up, and strTime has three forms: dashes when no
// breakthrough has been started, the remaining time while it runs, and an empty string once the
// end has passed.
bool CHero::CheckTime_TuPo(std::string& strTime) {
    strTime = "--:--:--";
    if (m_HeroInfo.m_lTuPoTime == 0) return false;
    const CServerTime& clock = CServerTime::Instance();
    const GameDateTime now = clock.GetServerTime();
    GameDateTime start = clock.secondToDataTime(m_HeroInfo.m_lTuPoTime, true);
    // A start ahead of the clock (the device clock was moved) restarts now.
    if (start > now) {
        start = now;
        m_HeroInfo.SaveTuPoTime();
    }
    const GameDateTime end = start.AddSeconds(GetTuPoTime());
    const bool bDone = now >= end;
    // At the exact end the result is already true but this test is not, so the text is 00:00:00
    // for that moment and empty afterwards.
    if (end < now) {
        strTime.clear();
        return bDone;
    }
    const int64_t left = (end.ticks - now.ticks) / GameDateTime::kTicksPerSecond;
    // With 3725 seconds left, the parts are 1 hour, 125 / 60 = 2 minutes and 5 seconds, shown as
    // 01:02:05. Fractions of a second were dropped by the division above.
    strTime = FormatComposite("{0:d2}:{1:d2}:{2:d2}", {left / 3600, left % 3600 / 60, left % 60});
    return bDone;
}

// Completes a breakthrough without looking at the clock or the materials, so those have to be
// settled before the call.
void CHero::ReqTuPoSkill() {
    const auto id = static_cast<uint16_t>(m_HeroInfo.m_nTuPoSkillID);
    if (CCharSkill* skill = GetSkillByID(id)) {
        const int32_t level = skill->GetSkillLv() + 1;
        skill->SetSkillLv(static_cast<uint16_t>(level));
        // The new level is passed, so the gain is that of the big level just entered: from 10 to
        // 11 it is worked out for big level 2.
        SetXiuWei(id, level);
        TryLearnTrick();
        Update();
    }
    // The refresh is requested even when the skill was not found.
    UIUpdate::Instance().m_bNeedUpdateUI = true;
}

// Adds to the stored value, whereas SetSkillXiuWei replaces it. A skill without a table row adds
// nothing.
void CHero::SetXiuWei(int64_t nSkillID, int32_t nSKillLv) {
    const CSkillPair* row = SkillRow(nSkillID);
    if (!row) return;
    // The gain is the quality times the big level. Quality 3 at level 11 gives 3 * 2 = 6.
    const int32_t gain = row->m_nQuality * (nSKillLv > 10 ? (nSKillLv + 9) / 10 : 1);
    const int32_t childType = CSkillTable::GetChildType(row->m_strChildType);
    // The sum is cut, not the gain: 99998 plus 6 is stored as 99999.
    m_HeroInfo.SetXiuWei(childType, std::min(m_HeroInfo.GetXiuWeiValue(childType) + gain, kXiuWeiMax));
}

void CHero::SetSkillXiuWei(int32_t nIndex, int32_t nValue) {
    m_HeroInfo.SetXiuWei(nIndex, std::min(nValue, kXiuWeiMax));
}

}  // namespace tolvane
