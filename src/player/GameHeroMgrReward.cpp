// What a won fight gives: experience for the fighting units, practice points
// and money for the main role, all from the rivals' monster rows.
#include <algorithm>

#include "core/Rounding.h"
#include "creatures/CMonster.h"
#include "frame/GameMain.h"
#include "messages/MainRoleMessages.h"
#include "player/CMainRole.h"
#include "player/GameHeroMgr.h"
#include "tables/CMonsterTable.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

namespace {

// Sum of a monster row's value times the count over the current rivals;
// rivals without a row count 0. Wraps as the stored 32-bit totals do.
int32_t RivalSum(int32_t CMonsterPair::*field) {
    if (!GameLogicManager::HasInstance()) return 0;
    const CMonsterTable* table = CMonsterTable::Instance();
    uint32_t sum = 0;
    for (const auto& [monsterID, count] : GameLogicManager::GetInstance().m_dicFightMonsterCount) {
        const CMonsterPair* row = table ? table->GetMonsterPair(monsterID) : nullptr;
        if (row) sum += static_cast<uint32_t>(row->*field) * static_cast<uint32_t>(count);
    }
    return static_cast<int32_t>(sum);
}

float Multiplier(bool bPractice) {
    if (!GameLogicManager::HasInstance()) return 1.0f;
    bool shown = false;
    const GameLogicManager& hub = GameLogicManager::GetInstance();
    return bPractice ? hub.GetMutLiLianExp(shown) : hub.GetMutExp(shown, true);
}

}  // namespace

int32_t GameHeroMgr::CalculateExp(DictionaryView<int64_t, CDoneBattleHeroLevelUp>& results) {
    const HeroList* list = FindHeroList(eHS_Fight);
    if (!list) return 0;
    const int32_t total = RivalSum(&CMonsterPair::m_nExp);
    const int32_t base = total < 2 ? 1 : total;
    // Levels-up refile units; walk the line-up as it fought.
    const HeroList fighting = *list;
    int32_t levels = 0;
    for (const HeroPtr& hero : fighting)
        if (hero) levels += hero->GetLevel();
    if (levels < 2) levels = 1;
    m_lstLvUpWaitTips.clear();
    const float mult = Multiplier(false);
    CMainRole* role = GameMain::MainRole();
    for (const HeroPtr& hero : fighting) {
        if (!hero) continue;
        int32_t share = static_cast<int32_t>(static_cast<int64_t>(hero->GetLevel()) * base / levels);
        if (share < 2) share = 1;
        const int32_t amount = SaturatingFloatToInt32(static_cast<float>(hero->GetAttribute(eFightingLV2_AddExpEx)) +
                                                      static_cast<float>(share) * mult);
        const bool levelled = AddExp(hero->OnlyID(), amount, false);
        CDoneBattleHeroLevelUp record;
        record.m_lOnlyID = hero->OnlyID();
        record.m_bLevelUpSucc = levelled;
        record.m_nAddExpValue = amount;
        results.Set(hero->OnlyID(), record);
        const int32_t money = hero->GetAttribute(eFightingLV2_AddMoneyEx);
        if (money > 0 && role) role->SetMoney(money, EScriptKeyWord::SKW_SETADD, true);
        // A unit that did not level up keeps the HP its fighter ended with,
        // raised by its after-battle restore.
        if (!levelled) {
            if (const auto fighter = GameMonsterMgr::GetInstance().Get(static_cast<uint64_t>(hero->OnlyID())))
                hero->SetHP(RestoredHP(*hero, fighter->GetHp()));
        }
    }
    return base;
}

int32_t GameHeroMgr::CalculatePlayerExp() {
    const int32_t total = RivalSum(&CMonsterPair::m_nLiLianValue);
    const float mult = Multiplier(true);
    int32_t amount = SaturatingFloatToInt32(static_cast<float>(total < 0 ? 0 : total) * (mult < 1.0f ? 1.0f : mult));
    if (amount < 2) amount = 1;
    if (CMainRole* role = GameMain::MainRole()) role->AddLiLianExp(amount);
    return amount;
}

int32_t GameHeroMgr::CalculatePlayerMoney() {
    const HeroList* list = FindHeroList(eHS_Fight);
    if (!list) return 0;
    const int32_t total = RivalSum(&CMonsterPair::m_nMoney);
    float factor = 1.0f;
    for (const HeroPtr& hero : *list)
        if (hero) factor += hero->GetGeniusMoneyPer();
    const int32_t money = SaturatingFloatToInt32(factor * static_cast<float>(total < 0 ? 0 : total));
    if (money > 0)
        if (CMainRole* role = GameMain::MainRole()) role->SetMoney(money, EScriptKeyWord::SKW_SETADD, true);
    return money;
}

}  // namespace tolvane
