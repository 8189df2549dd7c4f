/*
 * Loads what can appear on field map points at each random monster level and rolls the monster
 * teams for fights there. During the load every id column is parsed into a list of positive ids,
 * and the rolling methods draw from these lists without changing the row. Teams are built through
 * InsertConfigTeam, which keeps ids in the order they were first added. The random draws come from
 * a shared generator, so their number and order are part of the result and should stay as they
 * are.
 */
#include "tables/CSceneMapPointTable.h"

#include <algorithm>
#include <cmath>

#include "core/CRandom.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// '|' lists of ids: every piece must be a number, the positive ones are kept.
void ParseIds(const std::string& text, std::vector<int32_t>& list) {
    CellOptions ids;
    // Zero and negative ids drop out: 3|0|-2|8 keeps 3 and 8.
    ids.nKeepFrom = 1;
    TableCell::IntList(text, list, ids);
}

// max + 1 in 32 bits, wrapping as the engine's callers always have (the
// draw of an empty range then gives its lower end).
int32_t UpperEnd(int32_t nMax) { return WrapAdd(nMax, 1); }

}  // namespace

const std::vector<CTableColumn<CSceneMapPointPair>>& CSceneMapPointTable::Columns() {
    using C = CTableColumn<CSceneMapPointPair>;
    using P = CSceneMapPointPair;
    // The number passed to Parsed follows the order of Init, not that of the columns: materials
    // have 1 and NPCs 2, although the NPC column comes first. A new list needs its place in both.
    static const std::vector<C> columns{
        C::Int(eSce_ID, &P::m_nID),
        C::Int(eSce_HardLevel, &P::m_nHardLevel),
        C::Text(eSce_MonsterIDs, &P::m_strMonsterIDs).Parsed(&P::ParseMonsterID, 0),
        C::Int(eSce_MonsterTypeCount, &P::m_nMonsterTypeCount),
        C::Int(eSce_MonsterCountMin, &P::m_nMonsterCountMin),
        C::Int(eSce_MonsterCountMax, &P::m_nMonsterCountMax),
        C::Text(eSce_NPCIDs, &P::m_strNPCIDs).Parsed(&P::ParseNPCID, 2),
        C::Int(eSce_NPCTypeCount, &P::m_nNPCTypeCount),
        C::Int(eSce_NPCRate, &P::m_nNPCRate),
        C::Text(eSce_MaterialIDs, &P::m_strMaterialIDs).Parsed(&P::ParseMaterialD, 1),
        C::Int(eSce_MaterialTypeCount, &P::m_nMaterialTypeCount),
        C::Int(eSce_MaterialCountMin, &P::m_nMaterialCountMin),
        C::Int(eSce_MaterialCountMax, &P::m_nMaterialCountMax),
        C::Text(eSce_TreasureBoxIDs, &P::m_strTreasureBoxIDs).Parsed(&P::ParseTreausreBoxID, 3),
        C::Int(eSce_TreasureBoxCountMin, &P::m_nTreasureBoxCountMin),
        C::Int(eSce_TreasureBoxCountMax, &P::m_nTreasureBoxCountMax),
        C::Text(eSce_BackMusic, &P::m_strBackMusic),
        C::Text(eSce_desc, &P::m_strdesc),
        C::Text(eSce_MonsterHero, &P::m_strMonsterHero).Parsed(&P::ParseMonsterHeroID, 4),
        C::Int(eSce_BOSSTypeCount, &P::m_nBOSSTypeCount),
        C::Text(eSce_BossIDs, &P::m_strBossIDs).Parsed(&P::ParseBossID, 5),
        C::Int(eSce_BossRate, &P::m_nBossRate),
        C::Text(eSce_BossDrop, &P::m_strBossDrop).Parsed(&P::ParseBossDrop, 6),
        C::Int(eSce_SpecialNPCTypeCount, &P::m_nSpecialNPCTypeCount),
        C::Text(eSce_SpecialNPCIDs, &P::m_strSpecialNPCIDs).Parsed(&P::ParseSpecialNPCID, 7),
        C::Int(eSce_SpecialNPCRate, &P::m_nSpecialNPCRate),
        C::Int(eSce_AltarNum, &P::m_nAltarNum),
        C::Text(eSce_AltarIDs, &P::m_strAltarIDs).Parsed(&P::ParseAltarID, 8),
        C::Int(eSce_AltarRate, &P::m_nAltarRate),
        C::Text(eSce_LiLianDropID, &P::m_strLiLianDropID).Parsed(&P::ParseLiLianDropID, 9),
        C::Int(eSce_AdventureNum, &P::m_nAdventureNum),
        C::Text(eSce_AdventureIDs, &P::m_strAdventureIDs).Parsed(&P::ParseAdventureID, 10),
        C::Int(eSce_AdventureRate, &P::m_nAdventureRate),
        C::Text(eSce_CutBeforeFight, &P::m_strCutBeforeFight),
        C::Text(eSce_CutAfterFight, &P::m_strCutAfterFight),
        C::Bool(eSce_IsRefMarket, &P::m_bIsRefMarket),
        C::Text(eSce_ExpScale, &P::m_strExpScale),
        C::Text(eSce_LiLianScale, &P::m_strLiLianScale),
        C::Text(eSce_MoneyScale, &P::m_strMoneyScale),
        C::Text(eSce_DropRate, &P::m_strDropRate),
        C::Int(eSce_QuestNPCID, &P::m_nQuestNPCID),
        C::Int(eSce_QuestMonstrID, &P::m_nQuestMonstrID),
        C::Int(eSce_QuestID, &P::m_nQuestID),
        C::Int(eSce_QuestState, &P::m_nQuestState),
        C::Int(eSce_SubTP, &P::m_nSubTP),
        C::Int(eSce_HideMapCount, &P::m_nHideMapCount),
        C::Text(eSce_HideMapIDs, &P::m_strHideMapIDs).Parsed(&P::ParseHideMapID, 11),
        C::Int(eSce_HideMapRate, &P::m_nHideMapRate),
    };
    return columns;
}

// Each parser reads one text and fills one list of its own, so none relies on the result of
// another.
void CSceneMapPointPair::Init() {
    ParseMonsterID();
    ParseMaterialD();
    ParseNPCID();
    ParseTreausreBoxID();
    ParseMonsterHeroID();
    ParseBossID();
    ParseBossDrop();
    ParseSpecialNPCID();
    ParseAltarID();
    ParseLiLianDropID();
    ParseAdventureID();
    ParseHideMapID();
}

void CSceneMapPointPair::ParseMonsterID() { ParseIds(m_strMonsterIDs, m_lstMonsterID); }
void CSceneMapPointPair::ParseMaterialD() { ParseIds(m_strMaterialIDs, m_lstMaterialID); }
void CSceneMapPointPair::ParseNPCID() { ParseIds(m_strNPCIDs, m_lstNpcID); }
void CSceneMapPointPair::ParseTreausreBoxID() { ParseIds(m_strTreasureBoxIDs, m_lstTreasureBoxID); }
void CSceneMapPointPair::ParseMonsterHeroID() { ParseIds(m_strMonsterHero, m_lstMonsterHeroID); }
void CSceneMapPointPair::ParseBossID() { ParseIds(m_strBossIDs, m_lstBossID); }
void CSceneMapPointPair::ParseBossDrop() { ParseIds(m_strBossDrop, m_lstBossDrop); }
void CSceneMapPointPair::ParseSpecialNPCID() { ParseIds(m_strSpecialNPCIDs, m_lstSpecialNPCID); }
void CSceneMapPointPair::ParseAltarID() { ParseIds(m_strAltarIDs, m_lstAltarID); }
void CSceneMapPointPair::ParseLiLianDropID() { ParseIds(m_strLiLianDropID, m_lstLiLianDropID); }
void CSceneMapPointPair::ParseAdventureID() { ParseIds(m_strAdventureIDs, m_lstAdventureID); }
void CSceneMapPointPair::ParseHideMapID() { ParseIds(m_strHideMapIDs, m_lstHideMapIDs); }

// The boss list holds positive ids only, so 0 or a negative id is never a boss.
bool CSceneMapPointPair::IsBoss(int32_t nMonsterID) const {
    return std::find(m_lstBossID.begin(), m_lstBossID.end(), nMonsterID) != m_lstBossID.end();
}

bool CSceneMapPointPair::IsHaveHideMapID(int32_t nMapID) const {
    return std::find(m_lstHideMapIDs.begin(), m_lstHideMapIDs.end(), nMapID) != m_lstHideMapIDs.end();
}

MonsterTeam CSceneMapPointPair::GetCurMonsterTeam(int32_t nMonsterID, bool bBoss, bool bPaTaBoss) const {
    // Engaged from the start, so the dereference at the end has a value even when nothing was
    // added; the caller then gets an empty team.
    std::optional<MonsterTeam> team(std::in_place);
    const bool leader = nMonsterID >= 1;
    // The two boss flags count only together with a leader: without one they add nothing.
    const bool boss = leader && (bBoss || bPaTaBoss || IsBoss(nMonsterID));
    // A row that fails this test makes no draw at all. An ordinary leader is then left out too and
    // the team stays empty, while a boss is still added below.
    if (m_nMonsterCountMax >= 1 && m_nMonsterCountMin >= 1 && m_nMonsterCountMax >= m_nMonsterCountMin &&
        !m_lstMonsterID.empty()) {
        const std::vector<int32_t> monsters = m_lstMonsterID;
        // The upper end is exclusive, so counts of 3 to 5 ask for rand(3, 6). The size is drawn
        // before any list position.
        int32_t n = UnManagedHelper::rand(m_nMonsterCountMin, UpperEnd(m_nMonsterCountMax));
        if (leader) {
            if (boss) {
                // Reserves one place of the rolled size for the boss: a size of 4 means three
                // drawn members and the boss, a size of 1 the boss alone.
                --n;
            } else {
                // Single precision throughout: a team of 25 gets 16 leaders
                // (15.000001 rounded up), as the server counts them.
                const int32_t a = SaturatingFloatToInt32(std::ceil(static_cast<float>(n) * 0.6f));
                InsertConfigTeam(team, nMonsterID, a);
                // What the leaders leave is filled from the list: of a size of 4, 2.4 rounds up to
                // 3 leaders and one member is drawn; a size of 1 is the leader alone.
                n = std::max(n - a, 0);
            }
        }
        for (int32_t i = 0; i < n; ++i) {
            // Drawn from the whole list each time, so an id can come up repeatedly and can also be
            // the leader's or the boss's, whose count then grows.
            const int32_t index = UnManagedHelper::rand(static_cast<int32_t>(monsters.size()));
            InsertConfigTeam(team, monsters[static_cast<size_t>(index)], 1);
        }
    }
    // Added after the drawn members, so the boss stands last in the team's order unless its id was
    // already drawn; in that case it keeps the earlier place with one more.
    if (boss) InsertConfigTeam(team, nMonsterID, 1);
    return std::move(*team);
}

void CSceneMapPointPair::InsertConfigTeam(std::optional<MonsterTeam>& dicTeam, int32_t nKey, int32_t nValue) {
    if (!dicTeam) dicTeam.emplace();
    // An id already in the team keeps its position and only its count changes: adding 7, 3, 7 with
    // 1 each gives 7 twice, then 3 once.
    if (int32_t* count = dicTeam->Find(nKey)) {
        *count = WrapAdd(*count, nValue);
        return;
    }
    dicTeam->Add(nKey, nValue);
}

void CSceneMapPointPair::GetConfigTeam(std::optional<MonsterTeam>& dicTeam, const std::vector<int32_t>* lstID,
                                       int32_t iTypeCount, bool bOnly) {
    if (!dicTeam || iTypeCount <= 0 || !lstID) return;
    // Works on a copy, because erasing drawn positions must not touch the caller's list.
    std::vector<int32_t> ids = *lstID;
    // An empty list ends the loop before rand is asked for a position. With bOnly, three ids and a
    // count of 5 give three draws; without it the same list gives five.
    while (!ids.empty()) {
        const int32_t index = UnManagedHelper::rand(static_cast<int32_t>(ids.size()));
        InsertConfigTeam(dicTeam, ids[static_cast<size_t>(index)], 1);
        // Removes the position, not the value: an id listed twice can still be drawn twice.
        if (bOnly) ids.erase(ids.begin() + index);
        // The guard at the top ensures a count of at least 1, so the decrement meets 0 exactly
        // after the requested draws.
        if (--iTypeCount == 0) break;
    }
}

bool CSceneMapPointPair::CreateMonsterIDAndNum(int32_t& nMonsterID, int32_t& nMonsterNumber) const {
    // Leaves before the deck is built, since an empty list has no position to index.
    if (m_lstMonsterID.empty()) return false;
    // The deck lives for this call only, so earlier calls do not limit which monster can come up.
    // Its draw is used directly as a list index and comes before the draw of the number.
    CRandom deck(static_cast<int32_t>(m_lstMonsterID.size()));
    nMonsterID = m_lstMonsterID[static_cast<size_t>(deck.GetRandom())];
    nMonsterNumber = UnManagedHelper::rand(m_nMonsterCountMin, UpperEnd(m_nMonsterCountMax));
    return true;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSceneMapPointTable>();

}  // namespace tolvane
