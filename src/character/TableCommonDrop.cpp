/*
 * Rolls weighted drop rows and turns the rolls into lists or per-key totals. The overload that
 * takes a drop row does the drawing; the others look rows up by id and pass them to it, then join
 * or sum what comes back. The lists hold pointers into the table rows, not copies, so they are
 * usable just as long as those rows stay in place. For lists, an empty optional means no row was
 * found, while an empty list means a row was rolled and gave nothing.
 */
#include <algorithm>
#include <cstdint>

#include "character/TableCommon.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"
#include "core/UnManagedHelper.h"
#include "frame/GameMain.h"
#include "player/CMainRole.h"
#include "tables/CSceneMapPointTable.h"
#include "tables/CWorldMapCfgTable.h"

namespace tolvane {

namespace {
// Weights are counted in hundred-thousandths.
constexpr int32_t kDropRateTotal = 100000;
// The kind of an item the player may own only once.
constexpr int32_t kDropOnceOnly = 4;
// The amount kinds of the training drops and the keys they total on.
constexpr int32_t kDropMoney = 5;
constexpr int32_t kDropLiLian = 6;
constexpr int32_t kKeyMoney = 1;
constexpr int32_t kKeyLiLian = 3;

bool MainBagHolds(int32_t nItemID) {
    CMainRole* role = GameMain::MainRole();
    CPack* bag = role ? role->GetBag() : nullptr;
    // The range test comes before the cast, which would otherwise wrap: 65537 would ask the bag
    // about item 1. An id out of range, like a missing role or bag, counts as not held, so a
    // once-only item can then still drop.
    if (!bag || nItemID < 1 || nItemID > UINT16_MAX) return false;
    return bag->GetItemCount(static_cast<uint16_t>(nItemID)) > 0;
}
}  // namespace

TableCommon::DropList TableCommon::GetRandDropItem(const CDropItemPair* pPair) const {
    DropList result;
    // A maximum of zero or less switches the row off, whatever its minimum says.
    if (!pPair || pPair->m_nMaxNum <= 0 || pPair->m_lstElement.empty()) return result;
    // Inclusive of the maximum (wrapping like every inclusive draw).
    const int32_t draws = UnManagedHelper::rand(pPair->m_nMinNum, WrapAdd(pPair->m_nMaxNum, 1));
    for (int32_t draw = 0; draw < draws; ++draw) {
        const int32_t r = UnManagedHelper::rand(0, kDropRateTotal);
        // The sum restarts for each draw and is 64-bit, so large weights cannot overflow it.
        int64_t sum = 0;
        for (const CDropItemPair::CElement& element : pPair->m_lstElement) {
            sum += element.m_nMaxRandMod;
            // With weights 30000 and 20000 the running sums are 30000 and 50000: r = 29999 hits
            // the first element, r = 30000 the second, and r = 50000 or more hits none, so that
            // draw adds nothing.
            if (r >= sum) continue;
            if (element.m_nType != kDropOnceOnly) {
                result.push_back(&element);
                break;
            }
            // The bag does not change during the roll, so an item picked by an earlier draw has to
            // be looked for in the result as well.
            const bool rolled = std::any_of(result.begin(), result.end(), [&](const CDropItemPair::CElement* e) {
                return e->m_nItemID == element.m_nItemID;
            });
            if (!rolled && !MainBagHolds(element.m_nItemID)) {
                result.push_back(&element);
                break;
            }
            // Passed on: the running sum only grows, so the next element is
            // hit in its place.
        }
    }
    return result;
}

std::optional<TableCommon::DropList> TableCommon::GetRandDropItem(int32_t nDropID) const {
    const CDropItemTable* table = CDropItemTable::Instance();
    const CDropItemPair* pair = table ? table->GetDropItemPair(nDropID) : nullptr;
    if (!pair) return std::nullopt;
    return GetRandDropItem(pair);
}

std::optional<TableCommon::DropList> TableCommon::GetDropItem(const std::vector<int32_t>& lstDropID) const {
    std::optional<DropList> result;
    for (int32_t id : lstDropID) {
        std::optional<DropList> roll = GetRandDropItem(id);
        if (!roll) continue;
        // Created at the first id that has a row, even if its roll is empty; this keeps "rolled
        // nothing" apart from "no such row". An id listed twice is rolled twice.
        if (!result) result.emplace();
        result->insert(result->end(), roll->begin(), roll->end());
    }
    return result;
}

std::optional<TableCommon::DropList> TableCommon::GetDropItem(const CSceneMapPointPair* pPair) const {
    if (!pPair || pPair->m_lstLiLianDropID.empty()) return std::nullopt;
    return GetDropItem(pPair->m_lstLiLianDropID);
}

std::optional<DictionaryView<int32_t, int32_t>> TableCommon::GetLiLianDropItem(const CSceneMapPointPair* pPair) const {
    std::optional<DictionaryView<int32_t, int32_t>> totals;
    if (!pPair) return totals;
    for (int32_t id : pPair->m_lstLiLianDropID) {
        std::optional<DropList> roll = GetRandDropItem(id);
        if (!roll) continue;
        for (const CDropItemPair::CElement* element : *roll) {
            // Created at the first element rather than the first row, so unlike the joined list
            // the totals stay absent when rows were found but nothing dropped.
            if (!totals) totals.emplace();
            int32_t key = element->m_nItemID;
            int32_t add = 1;
            // For the two amount kinds m_nItemID holds the amount, not an item. Kind 5 elements of
            // 200 and 50 plus two elements of another kind with item id 7 give 250 on key 1 and 2
            // on key 7.
            if (element->m_nType == kDropMoney) {
                key = kKeyMoney;
                add = element->m_nItemID;
            } else if (element->m_nType == kDropLiLian) {
                key = kKeyLiLian;
                add = element->m_nItemID;
            }
            int32_t total = 0;
            totals->TryGetValue(key, total);
            // Added as unsigned so that a total past the int32 range wraps instead of being
            // undefined behaviour.
            totals->Set(key, static_cast<int32_t>(static_cast<uint32_t>(total) + static_cast<uint32_t>(add)));
        }
    }
    return totals;
}

int32_t TableCommon::RandMonsterMaxLevel(const CWorldMapCfgPair* pPair) {
    return pPair ? pPair->m_nRandMonsterMaxLevel : 0;
}

std::vector<int32_t> TableCommon::GetRandMonsterLevel(int32_t nMapID, bool bUnused) const {
    (void)bUnused;
    std::vector<int32_t> levels;
    const CSceneMapPointTable* points = CSceneMapPointTable::Instance();
    // Tested before the map lookup, so without point rows an unknown map id returns empty without
    // a log line.
    if (!points || points->GetList().empty()) return levels;
    const CWorldMapCfgTable* maps = CWorldMapCfgTable::Instance();
    const CWorldMapCfgPair* map = maps ? maps->GetWorldMapCfgPair(nMapID) : nullptr;
    if (!map) {
        DebugCustom::LogError("GetRandMonsterID，nMapID=" + IntToString(nMapID));
        return levels;
    }
    // No draw is made here: the list holds a single entry, the map's configured maximum level.
    levels.push_back(map->m_nRandMonsterMaxLevel);
    return levels;
}

}  // namespace tolvane
