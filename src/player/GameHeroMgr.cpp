/*
 * Keeps the player's hero units and answers questions about them. m_mapHero finds a unit by
 * only-id, and m_mapHeroList files the same shared objects by state together with the wine-house
 * units, so it has to be brought up to date after a change of roster or state: ResetHeroList
 * rebuilds it, ChangeHeroState moves one unit. The main role's block has a list of its own, which
 * adding and deleting keep in step. InitHeroMgr has to run before UpdateAll has any effect. HP
 * from a fight comes back in two steps, SynHeroHP and then SynHeroHPEx.
 */
#include "player/GameHeroMgr.h"

#include <algorithm>
#include <cmath>

#include "account/FCMData.h"
#include "character/CWSInfo.h"
#include "character/CharInfo.h"
#include "character/ItemDataInfo.h"
#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/Rounding.h"
#include "features/activities/GameTaskCountMgr.h"
#include "frame/GameMain.h"
#include "platform/WallClock.h"
#include "player/CMainRole.h"
#include "player/CServerTime.h"
#include "settings/CColor_Configure.h"
#include "tables/CHeroTable.h"
#include "tables/CStringTable.h"
#include "ui/MessageBoxLogic.h"
#include "ui/MessageTipsLogic.h"
#include "world/GameLogicManager.h"
#include "world/GameMonsterMgr.h"

namespace tolvane {

namespace {

constexpr int32_t kTextGetHero = 102;     // "{0}...{1}": a hero unit joined
constexpr int32_t kTextWarmAlarm = 74;    // the title of the play-time warning
constexpr int32_t kTextYoungTime = 947;   // a minor's time for today is used up
constexpr int32_t kTextYoungHours = 623;  // a minor plays outside the allowed hours
constexpr int32_t kDefaultGetHeroSound = 14;
// Minors may play 90 minutes a day, from 8:00 to 21:59 device time.
constexpr int64_t kYoungSecondsPerDay = 5400;
constexpr int32_t kYoungFirstHour = 8;
constexpr int32_t kYoungLastHour = 21;

const std::string& Text(int32_t nID) {
    static const std::string empty;
    const CStringTable* strings = CStringTable::Instance();
    return strings ? strings->GetString(nID) : empty;
}

// Null without a role and also when the role has no block, so callers need just one test.
HeroDataInfo* HeroBlock(CMainRole* role) { return role ? role->GetCharInfo().m_heroinfo : nullptr; }

int32_t LocalHour() {
    const int64_t ticks = platform::GetWallClock().LocalTicks();
    constexpr int64_t kTicksPerHour = platform::kTicksPerSecond * 3600;
    // Whole hours modulo 24 give the hour of the day: 50 hours of ticks leave 2.
    return static_cast<int32_t>((ticks / kTicksPerHour) % 24);
}

}  // namespace

GameHeroMgr::GameHeroMgr() : m_pNullDefendHero(std::make_shared<CHero>()) {}

// ---- lifecycle ----------------------------------------------------------------

void GameHeroMgr::ClearAll() {
    m_mapHero.Clear();
    m_mapHeroList.clear();
    m_lstLvUpWaitTips.clear();
    // This must come before the reset of m_pMaster, the way to the block's list. That list shares
    // the units and would keep them alive. When the player is already gone there is nothing to
    // empty.
    if (const auto master = m_pMaster.lock()) {
        if (HeroDataInfo* block = HeroBlock(master.get())) block->m_lstHero.clear();
    }
    m_pMaster.reset();
    m_pPresetMainHero.reset();
    m_lstMonsterHero.clear();
    m_lstMonsterHeroOnlyID.clear();
    m_lstMonsterHeroInfo.clear();
    m_fPseudoRandValue = 0.0f;
    m_bAllDeath = false;
    m_bInited = false;
    m_dicWaitSynHeroHP.Clear();
}

void GameHeroMgr::InitHeroMgr() {
    m_pMaster = GameMain::m_GameMainPlayer;
    const auto master = m_pMaster.lock();
    // Without a main player the roster and m_bInited stay as they were.
    if (!master) return;
    m_mapHero.Clear();
    if (HeroDataInfo* block = HeroBlock(master.get())) {
        for (const HeroPtr& hero : block->m_lstHero) {
            if (!hero) continue;
            hero->InitManulSkill();
            // The map and the block share the unit, so a change made through one is seen through
            // the other.
            m_mapHero.Set(hero->OnlyID(), hero);
        }
    }
    // The order matters from here: the state lists are built from the map just filled, and
    // m_bInited must be set before UpdateAll, which otherwise returns at once.
    ResetHeroList();
    m_bInited = true;
    InitAllBaseData();
    UpdateAll();
}

// Rebuilds every state list from the roster and the wine-house units. Pointers and iterators
// obtained from FindHeroList are invalid afterwards, so this must not run inside a walk over one
// of those lists.
void GameHeroMgr::ResetHeroList() {
    m_mapHeroList.clear();
    for (const auto& [id, hero] : m_mapHero) InsertHeroToList(hero);
    for (const HeroPtr& hero : m_lstShopHero) InsertHeroToList(hero);
}

void GameHeroMgr::InsertHeroToList(const HeroPtr& pHero) {
    // The unit's present State() picks the list, so the state has to be set before the unit is
    // filed. A later change does not move it by itself.
    if (pHero) m_mapHeroList[pHero->State()].push_back(pHero);
}

void GameHeroMgr::InitAllBaseData() {
    for (const auto& [id, hero] : m_mapHero)
        if (hero) hero->ApplyBaseData(1);
    for (const HeroPtr& hero : m_lstShopHero)
        if (hero) hero->ApplyBaseData(0);
}

void GameHeroMgr::UpdateAll() {
    if (!m_bInited) return;
    for (const auto& [id, hero] : m_mapHero)
        if (hero) hero->Update();
    for (const HeroPtr& hero : m_lstShopHero)
        if (hero) hero->Update();
}

// ---- finding hero units -------------------------------------------------------

GameHeroMgr::HeroPtr GameHeroMgr::FindHero(int64_t lOnlyID, bool bLog) const {
    // Ids below 1 mean no unit and are answered without a log line, even with bLog set.
    if (lOnlyID < 1) return nullptr;
    if (const HeroPtr* hit = m_mapHero.Find(lOnlyID)) return *hit;
    if (bLog) DebugCustom::LogError(FormatComposite("not find hero,OnlyID={0}", {lOnlyID}));
    return nullptr;
}

GameHeroMgr::HeroPtr GameHeroMgr::GetMainHero() const {
    for (const auto& [id, hero] : m_mapHero)
        if (hero && hero->IsMainHero()) return hero;
    // The preset unit stands in while the roster has no main hero; it may be null as well.
    return m_pPresetMainHero;
}

GameHeroMgr::HeroPtr GameHeroMgr::GetHeroByHeroID(int32_t nHeroID) const {
    for (const auto& [id, hero] : m_mapHero)
        if (hero && hero->ID() == nHeroID) return hero;
    return nullptr;
}

GameHeroMgr::HeroPtr GameHeroMgr::FindHeroByItemOnlyID(int64_t lItemOnlyID) const {
    HeroPtr hero;
    return GetEquipByOnlyID(lItemOnlyID, hero) ? hero : nullptr;
}

// Looks through the worn parts of each unit in the roster. pHero is written only on a hit, and the
// item is still owned by its unit.
CCharItem* GameHeroMgr::GetEquipByOnlyID(int64_t lItemOnlyID, HeroPtr& pHero) const {
    for (const auto& [id, hero] : m_mapHero) {
        if (!hero) continue;
        for (int32_t part = 0; part < CHero::kEquipParts; ++part) {
            CCharItem* item = hero->GetEquip(part);
            if (item && item->nOnlyInt() == lItemOnlyID) {
                pHero = hero;
                return item;
            }
        }
    }
    return nullptr;
}

std::optional<GameHeroMgr::HeroList> GameHeroMgr::GetAllHeroList() const {
    if (m_mapHero.Count() == 0) return std::nullopt;
    HeroList out;
    for (const auto& [id, hero] : m_mapHero) out.push_back(hero);
    return out;
}

GameHeroMgr::HeroPtr GameHeroMgr::GetMonsterHero(int64_t lOnlyID) const {
    for (const HeroPtr& hero : m_lstMonsterHeroInfo)
        if (hero && hero->OnlyID() == lOnlyID) return hero;
    return nullptr;
}

// ---- by state -----------------------------------------------------------------

const GameHeroMgr::HeroList* GameHeroMgr::FindHeroList(eHeroState eState) const {
    const auto it = m_mapHeroList.find(eState);
    // Null means that no unit was filed under the state since the last rebuild. A list emptied by
    // ChangeHeroState stays in the map, so a non-null result can still have no units.
    return it == m_mapHeroList.end() ? nullptr : &it->second;
}

GameHeroMgr::HeroList GameHeroMgr::GetHeroListByState(eHeroState eState) const {
    const HeroList* list = FindHeroList(eState);
    return list ? *list : HeroList();
}

int32_t GameHeroMgr::GetHeroListCount(int32_t nState) const {
    // -1 asks for the normal and fighting units together: 5 normal and 3 fighting ones give 8.
    // Another value without a list gives 0.
    if (nState == -1) return GetHeroListCount(eHS_Normal) + GetHeroListCount(eHS_Fight);
    const HeroList* list = FindHeroList(static_cast<eHeroState>(nState));
    return list ? static_cast<int32_t>(list->size()) : 0;
}

int32_t GameHeroMgr::GetCurHeroExperienceCount() const {
    return GetHeroListCount(eHS_Experience) + GetHeroListCount(eHS_ExperienceDead) + GetHeroListCount(eHS_WaitPickUp);
}

bool GameHeroMgr::IsFightState(const CHero* pHero) const {
    const HeroList* list = FindHeroList(eHS_Fight);
    if (!pHero || !list) return false;
    // Compares only-ids and not addresses, so a separate object for the same unit counts too.
    return std::any_of(list->begin(), list->end(),
                       [&](const HeroPtr& hero) { return hero && hero->OnlyID() == pHero->OnlyID(); });
}

std::optional<GameHeroMgr::HeroList> GameHeroMgr::GetHeroListByStateAndID(eHeroState eState, int32_t nHeroID,
                                                                          int32_t nNeedStateLevel,
                                                                          int64_t lExcludeOnlyID,
                                                                          float fNeedWuXing) const {
    const HeroList* list = FindHeroList(eState);
    if (!list) return std::nullopt;
    HeroList out;
    for (const HeroPtr& hero : *list) {
        // The state level must match exactly, while fNeedWuXing is a lower limit that itself
        // passes. lExcludeOnlyID keeps one unit out of the result.
        if (hero && hero->ID() == nHeroID && hero->GetStateLevel() == nNeedStateLevel &&
            hero->OnlyID() != lExcludeOnlyID && hero->GetWuXing() >= fNeedWuXing)
            out.push_back(hero);
    }
    // No match is reported like a missing list, so a result that has a value holds at least one
    // unit.
    if (out.empty()) return std::nullopt;
    return out;
}

// Finds the shared pointer that owns a raw one. The address must match as well as the id, since
// another object with the same only-id is not the one filed here. Wrapping the raw pointer in a
// new shared_ptr instead would give it a second owner and delete it twice.
GameHeroMgr::HeroPtr GameHeroMgr::Holding(const CHero* pHero) const {
    if (!pHero) return nullptr;
    if (const HeroPtr* hit = m_mapHero.Find(pHero->OnlyID()); hit && hit->get() == pHero) return *hit;
    for (const HeroPtr& hero : m_lstShopHero)
        if (hero.get() == pHero) return hero;
    return nullptr;
}

// Moves one unit between the state lists. The caller must already have set the new state on the
// unit, because InsertHeroToList files it by State(). To go from normal to fight, set eHS_Fight on
// the unit first and then pass eHS_Normal as eOld, which tells where to take it out.
bool GameHeroMgr::ChangeHeroState(CHero* pHero, eHeroState eOld, eHeroState eNew) {
    (void)eNew;
    if (!pHero) return false;
    const HeroPtr held = Holding(pHero);
    // A unit that is not held here is in no list to be moved, which counts as success; false is
    // kept for a null pointer.
    if (!held) return true;
    // Wine-house units were never filed under their old state.
    if (eOld != eHS_WineHouse) {
        const auto it = m_mapHeroList.find(eOld);
        if (it != m_mapHeroList.end()) {
            HeroList& list = it->second;
            const auto hit = std::find_if(list.begin(), list.end(), [&](const HeroPtr& hero) {
                return hero && hero->OnlyID() == pHero->OnlyID();
            });
            if (hit != list.end()) list.erase(hit);
        }
    }
    InsertHeroToList(held);
    return true;
}

// ---- counts and roster-wide questions -----------------------------------------

int32_t GameHeroMgr::GetHeroNullBagCount() const {
    const int32_t count = GetHeroCount();
    // An empty roster reports no room instead of kHeroMax places.
    if (count == 0) return 0;
    // A roster above kHeroMax gives 0, not a negative count.
    return std::max(kHeroMax - count, 0);
}

int32_t GameHeroMgr::GetHeroCountByID(int32_t nHeroID) const {
    int32_t n = 0;
    for (const auto& [id, hero] : m_mapHero)
        if (hero && hero->ID() == nHeroID) ++n;
    return n;
}

const CWSInfo* GameHeroMgr::GetWSData(int32_t nIndex) const {
    const HeroDataInfo* block = HeroBlock(GameMain::MainRole());
    // The index is checked before the array is read. A valid slot can still be null, so callers
    // test the result in either case.
    if (!block || nIndex < 0 || nIndex >= kWoodenStakeSlots) return nullptr;
    return block->m_vWsInfo[static_cast<size_t>(nIndex)].get();
}

const CWSInfo* GameHeroMgr::GetWSDataByHeroOnlyID(int64_t lHeroOnlyID) const {
    if (lHeroOnlyID <= 0) return nullptr;
    for (int32_t i = 0; i < kWoodenStakeSlots; ++i)
        if (const CWSInfo* slot = GetWSData(i); slot && slot->n64HeroOnlyID == lHeroOnlyID) return slot;
    return nullptr;
}

std::vector<int64_t> GameHeroMgr::GetWoondonStakeHeroList() const {
    std::vector<int64_t> lst;
    for (int32_t i = 0; i < kWoodenStakeSlots; ++i)
        if (const CWSInfo* slot = GetWSData(i); slot && slot->n64HeroOnlyID > 0) lst.push_back(slot->n64HeroOnlyID);
    return lst;
}

int32_t GameHeroMgr::GetWSSumIdleExp() const {
    // Summed unsigned because signed overflow is undefined in C++. The result wraps: 2147483647 +
    // 1 comes back as -2147483648.
    uint32_t nSum = 0;
    for (int32_t i = 0; i < kWoodenStakeSlots; ++i)
        if (const CWSInfo* slot = GetWSData(i); slot && slot->n64HeroOnlyID > 0)
            nSum += static_cast<uint32_t>(slot->nGetExp);
    return static_cast<int32_t>(nSum);
}

DictionaryView<int32_t, int32_t> GameHeroMgr::GetWSSumIdleTrickLst() const {
    DictionaryView<int32_t, int32_t> sums;
    for (int32_t i = 0; i < kWoodenStakeSlots; ++i) {
        const CWSInfo* slot = GetWSData(i);
        if (!slot || slot->n64HeroOnlyID <= 0) continue;
        for (const auto& reward : slot->vWsBag) {
            if (!reward || reward->GetItemID() <= 0 || reward->GetItemCnt() <= 0) continue;
            const int32_t* held = sums.Find(reward->GetItemID());
            // Adds to what earlier slots gave for the same item: 3 in one slot and 4 in another
            // make 7. The unsigned sum wraps as in GetWSSumIdleExp.
            const uint32_t nSum = static_cast<uint32_t>(held ? *held : 0) + static_cast<uint32_t>(reward->GetItemCnt());
            sums.Set(reward->GetItemID(), static_cast<int32_t>(nSum));
        }
    }
    return sums;
}

// Takes only units for which IsCanExperience holds, so the list can be shorter than
// GetHeroCountByID says for the same id.
std::optional<GameHeroMgr::HeroList> GameHeroMgr::GetHeroByID(int32_t nHeroID) const {
    HeroList list;
    for (const auto& [id, hero] : m_mapHero)
        if (hero && hero->ID() == nHeroID && hero->IsCanExperience()) list.push_back(hero);
    if (list.empty()) return std::nullopt;
    return list;
}

int32_t GameHeroMgr::GetHeroCntByWuXin(float fValue) const {
    int32_t n = 0;
    for (const auto& [id, hero] : m_mapHero)
        if (hero && hero->GetWuXing() >= fValue) ++n;
    return n;
}

int32_t GameHeroMgr::GetHeroCntByStar(int32_t nStar) const {
    int32_t n = 0;
    for (const auto& [id, hero] : m_mapHero)
        if (hero && hero->GetStarLevel() >= nStar) ++n;
    return n;
}

int32_t GameHeroMgr::GetItemCount(int32_t nItemID) const {
    int32_t n = 0;
    for (const auto& [id, hero] : m_mapHero) {
        if (!hero) continue;
        // Looks at worn pieces only, one per part; the bag is not counted.
        for (int32_t part = 0; part < CHero::kEquipParts; ++part)
            if (const CCharItem* item = hero->GetEquip(part); item && item->GetItemID() == nItemID) ++n;
    }
    return n;
}

int32_t GameHeroMgr::GetEquipIntensifyCntByLv(int32_t nLevel) const {
    int32_t n = 0;
    for (const auto& [id, hero] : m_mapHero) {
        if (!hero) continue;
        for (int32_t part = 0; part < CHero::kEquipParts; ++part)
            if (const CCharItem* item = hero->GetEquip(part); item && item->GetQiangHuaLevel() >= nLevel) ++n;
    }
    return n;
}

bool GameHeroMgr::IsActiveHeroSuit(int32_t nSuitID, int32_t nQualityLimit) const {
    if (nSuitID < 1) return false;
    for (const auto& [id, hero] : m_mapHero) {
        if (!hero) continue;
        bool all = true;
        // A single unit must wear the suit on all its parts, each at nQualityLimit or better.
        // Pieces spread over two units do not add up, and an empty part fails the unit. The loop
        // ends at the first part that fails.
        for (int32_t part = 0; part < CHero::kEquipParts && all; ++part) {
            const CCharItem* item = hero->GetEquip(part);
            all = item && item->GetSuitID() == nSuitID && item->GetQuality() >= nQualityLimit;
        }
        if (all) return true;
    }
    return false;
}

// The items still belong to the units that wear them, so the list is for use at once and not for
// keeping.
std::vector<CCharItem*> GameHeroMgr::GetHeroSuitList() const {
    std::vector<CCharItem*> out;
    for (const auto& [id, hero] : m_mapHero) {
        if (!hero) continue;
        for (int32_t part = 0; part < CHero::kEquipParts; ++part)
            if (CCharItem* item = hero->GetEquip(part); item && item->GetSuitID() > 0) out.push_back(item);
    }
    return out;
}

int32_t GameHeroMgr::GetGeniusBagCount() const {
    const HeroPtr hero = GetMainHero();
    return hero ? hero->GetGeniusBagCount() : 0;
}

// ---- adding, updating and removing --------------------------------------------

GameHeroMgr::HeroPtr GameHeroMgr::AddHero(const S_Hero* pData, eHeroState eState) {
    if (!pData) {
        DebugCustom::LogError("hero: is null ");
        return nullptr;
    }
    auto hero = std::make_shared<CHero>();
    hero->SetServerData(pData, false);
    hero->InitManulSkill();
    hero->ApplyBaseData(0);
    hero->Update();

    if (const auto master = m_pMaster.lock()) {
        if (HeroDataInfo* block = HeroBlock(master.get())) block->m_lstHero.push_back(hero);
    }
    // The map entry must be there before ResetHeroList, which builds the lists from the map and
    // does not read the block.
    m_mapHero.Set(hero->OnlyID(), hero);
    ResetHeroList();

    if (eState == eHS_Normal) {
        const CHeroTable* table = CHeroTable::Instance();
        if (const CHeroPair* row = table ? table->GetHeroPair(hero->ID()) : nullptr) {
            // The colours for qualities start after an offset of 18: quality 2 uses entry 20.
            const auto colour = static_cast<ColorConfigure>(hero->GetQuality() + 18);
            MessageTipsLogic::ShowTips(FormatComposite(
                Text(kTextGetHero), {CColor_Configure::Instance().getColorString(colour), row->GetHeroName()}));
            // A row without a sound of its own, that is with an id below 1, plays
            // kDefaultGetHeroSound.
            GameLogicManager::GetInstance().PlaySound(row->m_nSoundID < 1 ? kDefaultGetHeroSound : row->m_nSoundID, {},
                                                      false, 1.0f);
        }
    }
    return hero;
}

GameHeroMgr::HeroPtr GameHeroMgr::UpdateHero(const S_Hero* pData, eHeroState eState) {
    if (!pData) {
        DebugCustom::LogError("hero: is null ");
        return nullptr;
    }
    // A known unit is changed in place, so pointers held elsewhere stay good. The lookup logs an
    // error for an unknown id, so a line in the log also precedes each addition made through here.
    if (HeroPtr hero = FindHero(pData->dwOnlyID, true)) {
        hero->SetServerData(pData, true);
        // The new data may have changed the state, and with it the list the unit belongs in.
        ResetHeroList();
        return hero;
    }
    return AddHero(pData, eState);
}

void GameHeroMgr::AddHero(HeroPtr pHero) { (void)pHero; }

void GameHeroMgr::DeleteHero(int64_t lOnlyID, bool bByUpgrade) {
    // The block's list still shares the unit, so it is alive for UnAllEquip below although the map
    // has let it go.
    m_mapHero.Remove(lOnlyID);
    if (const auto master = m_pMaster.lock()) {
        if (HeroDataInfo* block = HeroBlock(master.get())) {
            auto& list = block->m_lstHero;
            const auto hit = std::find_if(list.begin(), list.end(),
                                          [&](const HeroPtr& hero) { return hero && hero->OnlyID() == lOnlyID; });
            if (hit != list.end()) {
                // Whatever the unit wore goes back to the bag before it leaves.
                (*hit)->UnAllEquip(bByUpgrade);
                list.erase(hit);
            }
        }
    }
    // The state lists hold shared pointers too and would go on listing the deleted unit until this
    // rebuild.
    ResetHeroList();
}

// Removes one unit of the given kind, the first in the block's list; others with the same id stay.
// Without a player or a block nothing is removed.
void GameHeroMgr::DeleteHeroByID(int32_t nHeroID) {
    if (const auto master = m_pMaster.lock()) {
        if (HeroDataInfo* block = HeroBlock(master.get())) {
            auto& list = block->m_lstHero;
            const auto hit = std::find_if(list.begin(), list.end(),
                                          [&](const HeroPtr& hero) { return hero && hero->ID() == nHeroID; });
            if (hit != list.end()) {
                // The only-id is read before the erase, which makes hit invalid.
                m_mapHero.Remove((*hit)->OnlyID());
                list.erase(hit);
            }
        }
    }
    ResetHeroList();
}

// ---- ticks and updates --------------------------------------------------------

void GameHeroMgr::Update(float fTime, float fDTime) {
    // Nothing ticks until the server clock has been set. After that only the units in
    // eHS_Experience do.
    if (!CServerTime::HasInstance() || !CServerTime::Instance().IsInitedTime()) return;
    const HeroList* list = FindHeroList(eHS_Experience);
    if (!list) return;
    // A unit coming back from its trip leaves this list while it ticks.
    const HeroList walk = *list;
    for (const HeroPtr& hero : walk)
        if (hero) hero->Update(fTime, fDTime);
}

// Updates one unit, looked up in the roster first and then among the wine-house units. An unknown
// id is ignored.
void GameHeroMgr::UpdateSinght(int64_t lOnlyID) {
    if (const HeroPtr* hit = m_mapHero.Find(lOnlyID)) {
        (*hit)->Update();
        return;
    }
    for (const HeroPtr& hero : m_lstShopHero) {
        if (hero && hero->OnlyID() == lOnlyID) {
            hero->Update();
            return;
        }
    }
}

void GameHeroMgr::UpdateFightHero() {
    const HeroList* list = FindHeroList(eHS_Fight);
    if (!list) return;
    // The list is walked in place and not copied as in the timed Update, so nothing called here
    // may move a unit to another state.
    for (const HeroPtr& hero : *list)
        if (hero) hero->Update();
}

void GameHeroMgr::SetFullHP() {
    bool revived = false;
    for (const auto& [id, hero] : m_mapHero) {
        if (!hero) continue;
        if (hero->Die()) {
            hero->Die(false);
            // A revived unit returns as a fighter. The state is written directly, past
            // ChangeHeroState, so the lists are out of date until the rebuild after the loop. It
            // is set before the test below, so the unit gets its Update in the same pass.
            hero->m_eState = eHS_Fight;
            revived = true;
        }
        if (hero->State() == eHS_Fight) hero->Update();
        hero->CheckHP(true);
    }
    // One rebuild serves however many units were revived, and none is needed when nobody was.
    if (revived) ResetHeroList();
    m_bAllDeath = false;
}

void GameHeroMgr::SynHeroHP() {
    // Values left from an earlier fight must not reach the units, so the map is emptied even when
    // no fighters are listed.
    m_dicWaitSynHeroHP.Clear();
    const HeroList* list = FindHeroList(eHS_Fight);
    if (!list) return;
    const GameMonsterMgr& monsters = GameMonsterMgr::GetInstance();
    for (const HeroPtr& hero : *list) {
        if (!hero) continue;
        // The fight creature of a hero unit carries its only id.
        const auto creature = monsters.Get(static_cast<uint64_t>(hero->OnlyID()));
        // A unit without a creature in the fight gets no entry and so keeps the HP it has.
        if (!creature) continue;
        // Only notes the value; SynHeroHPEx writes it to the unit. The creature is thus read here
        // and need not exist any more by then.
        m_dicWaitSynHeroHP.Set(hero->OnlyID(), RestoredHP(*hero, creature->GetHp()));
    }
}

// The HP a unit has after a fight: what its creature had left plus the unit's restore value, at
// most its maximum. With a maximum of 1000 and a restore value of 200, 300 becomes 500 and 900
// becomes 1000.
int32_t GameHeroMgr::RestoredHP(CHero& hero, int32_t nFighterHP) {
    const int32_t nMaxHP = SaturatingFloatToInt32(hero.GetHeroInfo().m_cFightLV2.GetFloatData(eFightingLV2_HPMax));
    // The sum wraps as the 32-bit values of the fight do.
    const auto nHP = static_cast<int32_t>(static_cast<uint32_t>(nFighterHP) +
                                          static_cast<uint32_t>(hero.GetAttribute(eFightingLV2_RestoreHPAfterBattle)));
    return std::min(nMaxHP, nHP);
}

void GameHeroMgr::SynHeroHPEx() {
    if (m_dicWaitSynHeroHP.Count() == 0) return;
    // Units are looked up again by id because the roster may have changed since SynHeroHP. One
    // that has left is logged and skipped.
    for (const auto& [id, hp] : m_dicWaitSynHeroHP)
        if (const HeroPtr hero = FindHero(id, true)) hero->SetHP(hp);
    // Each noted value is applied once; a second call finds the map empty and returns.
    m_dicWaitSynHeroHP.Clear();
}

// ---- online time of minors ----------------------------------------------------

void GameHeroMgr::AddOnlineToday(float fSeconds) {
    CMainRole* role = GameMain::MainRole();
    if (!role || !GameTaskCountMgr::HasInstance()) return;
    const int64_t today = role->GetTime(eRT_OnlineToday);
    // The cast drops the fraction: 1.6 seconds count as 1 and 0.9 as none.
    const auto elapsed = static_cast<int64_t>(fSeconds);
    if (role->Young() == 1 && FCMData::GetInstance().OpenFCM()) {
        const int32_t hour = LocalHour();
        // The time before this step is tested, and the limit itself passes: at 5400 one more
        // second is stored as 5401, and the next call ends in the warning. Both hour limits are
        // included.
        if (today <= kYoungSecondsPerDay && hour >= kYoungFirstHour && hour <= kYoungLastHour) {
            role->SetTime(eRT_OnlineToday, today + elapsed, false);
            return;
        }
        // Set before the message is shown. The used-up text wins when the time is spent and the
        // hour is outside the limits too, and the online time is not advanced on this path.
        CServerTime::Instance().m_bIsProtect = true;
        MessageBoxLogic::Show(Text(kTextWarmAlarm),
                              Text(today > kYoungSecondsPerDay ? kTextYoungTime : kTextYoungHours));
        return;
    }
    // Everyone else is counted without a limit.
    role->SetTime(eRT_OnlineToday, today + elapsed, false);
}

// ---- custom skills ------------------------------------------------------------

GameCustomSkillMgr::LevelMap GameHeroMgr::GetAllCustomSkillLevel() const {
    GameCustomSkillMgr::LevelMap out;
    for (const auto& [id, hero] : m_mapHero) {
        if (!hero) continue;
        for (const auto& skill : hero->GetHeroInfo().m_lstSkillID)
            if (skill && skill->bCustomSkill)
                out.Set(skill->GetSkillID(), SSkillLevel{hero->OnlyID(), skill->GetSkillLv()});
    }
    return out;
}

template class StaticInstance<GameHeroMgr>;

}  // namespace tolvane
