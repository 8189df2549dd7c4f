// Level and star progress of hero units, and the level-up announcements.
#include "battle/ServerFightMgrEx.h"
#include "character/LogicCommon.h"
#include "core/CompositeFormat.h"
#include "features/activities/GameAchieveMgr.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "settings/CColor_Configure.h"
#include "tables/CExp_HeroStarTable.h"
#include "tables/CExp_HeroTable.h"
#include "tables/CHeroTable.h"
#include "tables/CQualityTable.h"
#include "tables/CStringTable.h"
#include "ui/CenterEffectUI.h"
#include "ui/Logic.h"
#include "ui/MessageTipsLogic.h"
#include "ui/UIDefines.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"
#include "world/Window.h"

namespace tolvane {

namespace {

// Both texts are composite formats filled with a quality colour first and a name second, so an
// edited string must keep that order of arguments.
constexpr int32_t kTextHeroLevelUp = 93;
constexpr int32_t kTextMaxHeroLevelOfQuality = 178;
constexpr int32_t kStarSound = 16;
constexpr int32_t kLevelUpSound = 21;
constexpr int32_t kExpItemID = 4;  // experience, as the got-item tips name it

const std::string& Text(int32_t nID) {
    // The result is a reference, so the fallback has to outlive the call; a plain local would
    // leave it dangling.
    static const std::string empty;
    const CStringTable* strings = CStringTable::Instance();
    return strings ? strings->GetString(nID) : empty;
}

std::string QualityColour(int32_t nQuality) {
    // The quality colours lie in one run of the enum: quality 3 reads entry 21.
    return CColor_Configure::Instance().getColorString(static_cast<ColorConfigure>(nQuality + 18));
}

// The first star row of that quality and star, in file order.
const CExp_HeroStarPair* StarRow(int32_t nQuality, int32_t nStar) {
    const CExp_HeroStarTable* table = CExp_HeroStarTable::Instance();
    if (!table) return nullptr;
    for (const auto& row : table->GetList())
        if (row->m_nQuality == nQuality && row->m_nStar == nStar) return row.get();
    return nullptr;
}

// The star table's own rule: the quality's last row in file order.
int32_t StarMax(int32_t nQuality) {
    const CExp_HeroStarTable* table = CExp_HeroStarTable::Instance();
    return table ? table->GetStarMax(nQuality) : 0;
}

const CExp_HeroPair* LevelRow(int32_t nLevel) {
    const CExp_HeroTable* table = CExp_HeroTable::Instance();
    return table ? table->GetExp_HeroPair(nLevel) : nullptr;
}

}  // namespace

// Returns true only if the unit gained a level; experience that merely moves the bar gives false.
// Say level 6 needs 100, level 7 needs 150 and level 8 needs 200: a level 5 unit holding 40 that
// gets 230 has 270, pays 100 and then 150, and ends at level 7 with 20, provided the main hero's
// level and the quality allow it.
bool GameHeroMgr::AddExp(int64_t lOnlyID, int64_t lAmount, bool bShowMaxTip) {
    const HeroPtr hero = FindHero(lOnlyID, true);
    if (lAmount == 0 || !hero) return false;
    const CQualityTable* qualities = CQualityTable::Instance();
    const int32_t quality = hero->GetQuality();
    const CQualityPair* qualityRow = qualities ? qualities->GetQualityPair(quality) : nullptr;
    if (!qualityRow) return false;
    int32_t level = hero->GetLevel();
    if (level >= qualityRow->m_nHeroMaxLv) {
        if (bShowMaxTip)
            MessageTipsLogic::ShowTips(
                FormatComposite(Text(kTextMaxHeroLevelOfQuality), {QualityColour(quality), Text(quality + 1)}));
        return false;
    }
    const CExp_HeroPair* row = LevelRow(level + 1);
    if (!row) return false;
    const HeroPtr mainHero = GetMainHero();
    // With no main hero the limit is 0, which stops the other units from levelling at all.
    const int32_t mainLevel = mainHero ? mainHero->GetLevel() : 0;
    int64_t exp = hero->GetExp() + lAmount;
    if (exp < row->m_lNeedExp) {
        hero->SetExp(exp);
        return false;
    }
    bool levelled = false;
    // At the top of each pass level equals the unit's stored level, row is the row for level + 1,
    // and exp covers that row's need.
    for (;;) {
        const int64_t need = row->m_lNeedExp;
        // Nobody outgrows the main hero: the bar stays full.
        if (level >= mainLevel && !hero->IsMainHero()) {
            // The excess is dropped, not saved. Levels gained in earlier passes still need the
            // refresh below, since this path returns without reaching the end of the method.
            hero->SetExp(need);
            if (!levelled) return false;
            UpdateLevelUpHeroData(hero.get());
            return true;
        }
        if (level + 1 > qualityRow->m_nHeroMaxLv) {
            exp = 0;
            break;
        }
        hero->SetLevel(level + 1);
        // The local level has not advanced yet, so the row after the new level is level + 2.
        // Without such a row the new level stands and the leftover experience is cleared.
        row = LevelRow(level + 2);
        if (!row) {
            exp = 0;
            break;
        }
        exp -= need;
        levelled = true;
        if (exp < row->m_lNeedExp) break;
        ++level;
    }
    hero->SetExp(exp);
    UpdateLevelUpHeroData(hero.get());
    return true;
}

// True means the points were taken, even if no star was gained. With 100 needed for star 2 and 80
// for star 3, a star 1 unit holding 30 that gets 120 has 150, pays 100 and stays at star 2 with
// 50.
bool GameHeroMgr::AddStarExp(int64_t lOnlyID, int32_t nAmount) {
    const HeroPtr hero = FindHero(lOnlyID, true);
    if (nAmount == 0 || !hero) return false;
    const int32_t quality = hero->GetQuality();
    const int32_t star = hero->GetStarLevel();
    const int32_t starMax = StarMax(quality);
    if (star >= starMax) return false;
    const CExp_HeroStarPair* row = StarRow(quality, star + 1);
    if (!row) return false;
    int32_t need = row->m_nNeedExp;
    int32_t total = nAmount + hero->GetStarExp();
    int32_t next = star + 1;
    if (total < need) {
        hero->SetStarExp(total);
        return true;
    }
    while (total >= need) {
        if (starMax >= next) {
            hero->SetStarLevel(next);
            // After the step to next, this looks up the cost of the star beyond it. No row means
            // the last star was reached, and the remainder is cleared below instead of being
            // carried on.
            row = StarRow(quality, next + 1);
            ++next;
            if (row) {
                total -= need;
                need = row->m_nNeedExp;
                continue;
            }
        }
        total = 0;
        break;
    }
    // Only a star gain gets this far, so the base data, the unit's refresh and the sound are not
    // spent on a mere change of points.
    hero->SetStarExp(total);
    hero->ApplyBaseData(0);
    UpdateSinght(hero->OnlyID());
    if (GameLogicManager::HasInstance()) GameLogicManager::GetInstance().PlaySound(kStarSound, {}, false, 1.0f);
    return true;
}

// AddExp calls this once after all levels of one gain, so several levels at once queue a single
// tip. The new level and experience must already be set, because the base data is applied from
// here.
void GameHeroMgr::UpdateLevelUpHeroData(CHero* pHero) {
    if (!pHero) return;
    pHero->ApplyBaseData(1);
    pHero->Update();
    // The level-up refills the HP; a value waiting from the fight would undo
    // it. Newer fight servers send the HP themselves.
    const int32_t version = ServerFightMgrEx::HasInstance() ? ServerFightMgrEx::Instance().GetFightServerVer() : 0;
    if (version <= 2) CheckDelHeroLvUpHP(pHero->OnlyID());
    const CHeroTable* table = CHeroTable::Instance();
    if (const CHeroPair* row = table ? table->GetHeroPair(pHero->ID()) : nullptr) {
        std::string name = row->GetHeroName();
        const CMainRole* role = GameMain::MainRole();
        // The main hero is announced under the player's own name; an empty role name falls back to
        // the table's.
        if (pHero->IsMainHero() && role && !role->Name().empty()) name = role->Name();
        m_lstLvUpWaitTips.push_back(
            FormatComposite(Text(kTextHeroLevelUp), {QualityColour(pHero->GetQuality()), name}));
    }
    // If neither window is up the tip stays queued until a later call shows it, or until
    // CalculateExp empties the queue for the next fight's results.
    if (IsWindowShown(eAllUIs::eUI_MainProbe) || IsWindowShown(eAllUIs::eUI_GameMain)) ShowHeroLevelUpTips();
    pHero->CheckHP(true);
    if (pHero->IsMainHero()) {
        GameAchieveMgr::GetInstance().CheckAchieve(eAchievement_TypeScope::eType_level, pHero->GetLevel(), 0, true);
        // Monster names are coloured by the level gap to the main hero.
        GameMonsterMgr::GetInstance().UpdateMonsterName();
    }
}

// Plays one effect and one sound for the whole queue, however many units levelled, then empties it
// so that no tip appears twice.
void GameHeroMgr::ShowHeroLevelUpTips() {
    if (m_lstLvUpWaitTips.empty()) return;
    CenterEffectUI::ShowEffect(e_effect_PlayerLevelUp);
    if (GameLogicManager::HasInstance()) GameLogicManager::GetInstance().PlaySound(kLevelUpSound, {}, false, 1.0f);
    for (const std::string& tip : m_lstLvUpWaitTips) MessageTipsLogic::ShowTips(tip);
    m_lstLvUpWaitTips.clear();
}

void GameHeroMgr::AddExp_Quest(int32_t nAmount) {
    const HeroList* list = FindHeroList(eHS_Fight);
    if (!list) return;
    // A level-up may refile units; walk what fought when the reward came.
    const HeroList fighting = *list;
    for (const HeroPtr& hero : fighting) {
        if (!hero) continue;
        AddExp(hero->OnlyID(), nAmount, false);
        // The tip names the amount handed out whatever AddExp returned, so it also appears for a
        // unit whose level is capped.
        LogicCommon::Instance().ShowGetItem(kExpItemID, nAmount, true, hero->OnlyID(), 0);
    }
}

}  // namespace tolvane
