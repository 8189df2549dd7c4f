// The display orders of the common logic: hero units, items, skills, tricks,
// fates and quests. Each comparison answers negative (left first), positive
// (right first) or 0, and each sort hands its result back the way its
// callers expect.

#include <algorithm>
#include <utility>

#include "character/CCharSkill.h"
#include "character/CCustomSkillInfo.h"
#include "character/CQuestInfo.h"
#include "character/HeroRecords.h"
#include "character/LogicCommon.h"
#include "features/hero/HeroData.h"
#include "features/skills/CCanLearnSkill.h"
#include "player/CCharItem.h"
#include "player/CHero.h"
#include "player/GameCustomSkillMgr.h"
#include "player/GameHeroMgr.h"
#include "settings/CommonXML.h"
#include "tables/CEquipTable.h"
#include "tables/CHeroTable.h"
#include "tables/CItemTable.h"
#include "tables/CQuestTable.h"
#include "tables/CSkillTable.h"
#include "tables/CTrickTables.h"
#include "tables/NpcRecords.h"

namespace tolvane {

namespace {

// Ranks the larger value first. Comparing instead of subtracting keeps 64-bit ids and values far
// apart from overflowing or being cut to 32 bits.
template <class T>
int32_t Desc(T a, T b) {
    return a > b ? -1 : (a < b ? 1 : 0);
}

// The mirror of Desc: the smaller value ranks first.
template <class T>
int32_t Asc(T a, T b) {
    return a < b ? -1 : (a > b ? 1 : 0);
}

// Several orders here are not consistent (ComItem among player-made arts,
// skill books and other items), which std::sort does not survive. An
// insertion sort moves an element only past neighbours that rank after it,
// so it ends after at most n(n-1)/2 steps and keeps every element whatever
// the comparison answers; where the order is consistent it is stable.
template <class T, class Compare>
void InsertionSort(std::vector<T>& lst, Compare com) {
    // Only a strictly negative answer moves an element, so equal ones keep their order. In
    // ascending order {3, 1, 2} becomes {1, 3, 2}, then {1, 2, 3}, where 2 stops because it does
    // not rank before 1.
    for (size_t i = 1; i < lst.size(); ++i)
        for (size_t j = i; j > 0 && com(lst[j], lst[j - 1]) < 0; --j) std::swap(lst[j], lst[j - 1]);
}

// For lists of shared elements: an absent element ranks equal to any other.
template <class T, class Compare>
void InsertionSortShared(std::vector<std::shared_ptr<T>>& lst, Compare com) {
    // Because an absent element compares as 0, it never moves and nothing moves past it. It splits
    // the list into stretches that are each sorted on their own.
    InsertionSort(lst,
                  [&](const std::shared_ptr<T>& l, const std::shared_ptr<T>& r) { return l && r ? com(*l, *r) : 0; });
}

// Null when the table is not loaded or has no such row; the comparisons below then answer 0 or, in
// SortFate, rank the entry last.
const CItemPair* ItemRow(int32_t nItemID) {
    const CItemTable* table = CItemTable::Instance();
    return table ? table->GetItemPair(nItemID) : nullptr;
}

const CEquipPair* EquipRow(int32_t nItemID) {
    const CEquipTable* table = CEquipTable::Instance();
    return table ? table->GetEquipPair(nItemID) : nullptr;
}

const CTrickPair* TrickRow(int32_t nTrickID) {
    const CTrickTable* table = CTrickTable::Instance();
    return table ? table->GetTrickPair(nTrickID) : nullptr;
}

// The quality of a learned skill: a player-made one's own, else its row's;
// false without either.
bool SkillQuality(const CCharSkill& skill, int32_t& nQuality) {
    if (skill.bCustomSkill) {
        // A player-made skill is looked up by its full 64-bit id, while the table lookup below
        // takes the id as 32 bits. The flag must therefore be tested first.
        const CCustomSkill* custom = GameCustomSkillMgr::GetInstance().GetCustomSkill(skill.GetSkillID());
        if (!custom) return false;
        nQuality = custom->nQuality;
        return true;
    }
    const CSkillTable* table = CSkillTable::Instance();
    const CSkillPair* row = table ? table->GetSkillPair(static_cast<int32_t>(skill.GetSkillID())) : nullptr;
    if (!row) return false;
    nQuality = row->m_nQuality;
    return true;
}

// Shared by quests and quest events, which are both ranked by quest id alone. The lower type value
// goes first, then live quests go before the others; a missing row on either side makes the pair
// equal.
int32_t QuestTypeAndLive(int32_t nLeftQuestID, int32_t nRightQuestID) {
    const CQuestTable* table = CQuestTable::Instance();
    const CQuestPair* l = table ? table->GetQuestPair(nLeftQuestID) : nullptr;
    const CQuestPair* r = table ? table->GetQuestPair(nRightQuestID) : nullptr;
    if (!l || !r) return 0;
    if (int32_t c =
            Asc<int32_t>(CQuestTable::GetQuestType(l->m_strQuestType), CQuestTable::GetQuestType(r->m_strQuestType)))
        return c;
    const bool lLive = CommonXML::Instance().IsLiveQuest(l->m_nQuestID);
    const bool rLive = CommonXML::Instance().IsLiveQuest(r->m_nQuestID);
    if (lLive != rLive) return lLive ? -1 : 1;
    return 0;
}

// Higher quality, then star, then level, then the smaller only-id.
bool HeroBefore(const CHero& a, const CHero& b) {
    if (a.GetQuality() != b.GetQuality()) return a.GetQuality() > b.GetQuality();
    if (a.GetStarLevel() != b.GetStarLevel()) return a.GetStarLevel() > b.GetStarLevel();
    if (a.GetLevel() != b.GetLevel()) return a.GetLevel() > b.GetLevel();
    // The last tie-break matters because SortHero swaps elements that are not neighbours and so
    // would not keep equal heroes in their given order.
    return a.OnlyID() < b.OnlyID();
}

}  // namespace

// Ranks equipment first, then player-made skill items, skill books, other items and exchange
// items, with a separate chain of tie-breaks inside the groups. If either item has no row the pair
// is equal.
int32_t LogicCommon::ComItem(const CCharItem& l, const CCharItem& r) {
    const CItemPair* lRow = ItemRow(l.GetItemID());
    const CItemPair* rRow = ItemRow(r.GetItemID());
    if (!lRow || !rRow) return 0;
    // Used as the last step for items that are not equipment, so of two stacks of the same item
    // and quality the larger comes first.
    const auto byCount = [&] { return Desc(l.GetItemCount(), r.GetItemCount()); };
    const bool lEquip = lRow->IsEquip();
    const bool rEquip = rRow->IsEquip();
    if (lEquip != rEquip) return lEquip ? -1 : 1;
    if (lEquip) {
        // Quality outranks the equipment type here; ComXiangQianItem puts the level before both.
        if (int32_t c = Desc(l.GetQuality(), r.GetQuality())) return c;
        if (int32_t c =
                Asc(CItemTable::GetEquipType(lRow->m_strEquipType), CItemTable::GetEquipType(rRow->m_strEquipType)))
            return c;
        // The row decides: an item made on the client carries no suit id
        // of its own.
        const bool lSuit = lRow->IsSuit();
        const bool rSuit = rRow->IsSuit();
        if (lSuit != rSuit) return lSuit ? -1 : 1;
        if (lSuit) {
            // Suit pieces are compared by the item's own level, other equipment by the level in
            // its equipment row.
            if (int32_t c = Desc(l.GetLevel(), r.GetLevel())) return c;
        } else {
            const CEquipPair* lEq = EquipRow(l.GetItemID());
            const CEquipPair* rEq = EquipRow(r.GetItemID());
            if (!lEq || !rEq) return 0;
            if (int32_t c = Desc(lEq->m_nlevel, rEq->m_nlevel)) return c;
        }
        if (int32_t c = Desc(l.GetQiangHuaLevel(), r.GetQiangHuaLevel())) return c;
        // Equipment ends with the id, the larger first; the item count plays no part for it.
        return Desc(l.GetItemID(), r.GetItemID());
    }
    const bool lBook = lRow->IsSkill();
    const bool rBook = rRow->IsSkill();
    if (lBook || rBook) {
        // Exactly one side is a book from here on. A player-made skill item goes before the book
        // and any other item after it; the next line gives the same answer with the sides
        // exchanged.
        if (!lBook) return lRow->IsCustomSkill() ? -1 : 1;
        if (!rBook) return rRow->IsCustomSkill() ? 1 : -1;
        if (int32_t c = Desc(l.GetQuality(), r.GetQuality())) return c;
        if (int32_t c = Desc(l.GetItemID(), r.GetItemID())) return c;
        return byCount();
    }
    const bool lExchange = lRow->IsExChange();
    const bool rExchange = rRow->IsExChange();
    // Exchange items go behind the other ordinary items, whatever their quality.
    if (lExchange != rExchange) return lExchange ? 1 : -1;
    if (int32_t c = Desc(l.GetQuality(), r.GetQuality())) return c;
    // Ordinary items rank the smaller id first, whereas equipment and books rank the larger one
    // first.
    if (int32_t c = Asc(l.GetItemID(), r.GetItemID())) return c;
    return byCount();
}

// Puts equipment first and, within it, suit pieces first. Level then counts before quality and
// type, unlike in ComItem, where quality leads.
int32_t LogicCommon::ComXiangQianItem(const CCharItem& l, const CCharItem& r) {
    const CItemPair* lRow = ItemRow(l.GetItemID());
    const CItemPair* rRow = ItemRow(r.GetItemID());
    if (!lRow || !rRow) return 0;
    const bool lEquip = lRow->IsEquip();
    const bool rEquip = rRow->IsEquip();
    if (lEquip != rEquip) return lEquip ? -1 : 1;
    // Two items that are not equipment are equal, so they keep the order they had in the list.
    if (!lEquip) return 0;
    const bool lSuit = lRow->IsSuit();
    const bool rSuit = rRow->IsSuit();
    if (lSuit != rSuit) return lSuit ? -1 : 1;
    // Suit pieces are ranked by id alone: level, quality and strengthening are compared only for
    // equipment outside a suit.
    if (lSuit) return Desc(l.GetItemID(), r.GetItemID());
    const CEquipPair* lEq = EquipRow(l.GetItemID());
    const CEquipPair* rEq = EquipRow(r.GetItemID());
    if (!lEq || !rEq) return 0;
    if (int32_t c = Desc(lEq->m_nlevel, rEq->m_nlevel)) return c;
    if (int32_t c = Desc(l.GetQuality(), r.GetQuality())) return c;
    if (int32_t c = Asc(CItemTable::GetEquipType(lRow->m_strEquipType), CItemTable::GetEquipType(rRow->m_strEquipType)))
        return c;
    if (int32_t c = Desc(l.GetQiangHuaLevel(), r.GetQiangHuaLevel())) return c;
    return Desc(l.GetItemID(), r.GetItemID());
}

// Ranks by quality, then type, then id, the larger first each time. An id without a trick row
// compares equal to any other.
int32_t LogicCommon::ComTrickItem(int32_t nLeftTrickID, int32_t nRightTrickID) {
    const CTrickPair* l = TrickRow(nLeftTrickID);
    const CTrickPair* r = TrickRow(nRightTrickID);
    if (!l || !r) return 0;
    if (int32_t c = Desc(l->m_nQuality, r->m_nQuality)) return c;
    if (int32_t c = Desc(l->m_nTrickType, r->m_nTrickType)) return c;
    return Desc(l->m_nID, r->m_nID);
}

// The reverse of ComCharSkill: lowest quality first, then lowest level, then smallest id.
int32_t LogicCommon::ComDelCharSkill(const CCharSkill& l, const CCharSkill& r) {
    int32_t lQuality = 0;
    int32_t rQuality = 0;
    // Both qualities must be found before they are compared, so the zeros above never count as a
    // real quality.
    if (!SkillQuality(l, lQuality) || !SkillQuality(r, rQuality)) return 0;
    if (int32_t c = Asc(lQuality, rQuality)) return c;
    if (int32_t c = Asc(l.GetSkillLv(), r.GetSkillLv())) return c;
    return Asc(l.GetSkillID(), r.GetSkillID());
}

int32_t LogicCommon::ComCharSkill(const CCharSkill& l, const CCharSkill& r) {
    int32_t lQuality = 0;
    int32_t rQuality = 0;
    if (!SkillQuality(l, lQuality) || !SkillQuality(r, rQuality)) return 0;
    if (int32_t c = Desc(lQuality, rQuality)) return c;
    if (int32_t c = Desc(l.GetSkillLv(), r.GetSkillLv())) return c;
    // The larger id goes first. For skills with different ids that both have a quality, this
    // leaves no ties.
    return Desc(l.GetSkillID(), r.GetSkillID());
}

int32_t LogicCommon::ComLearnSkill(const CCanLearnSkill* l, const CCanLearnSkill* r) {
    if (!l || !r) return 0;
    if (int32_t c = Desc(l->m_nQuality, r->m_nQuality)) return c;
    return Desc(l->nSkillID, r->nSkillID);
}

int32_t LogicCommon::ComCustomSkill(const CCustomSkill* l, const CCustomSkill* r) {
    if (!l || !r) return 0;
    if (int32_t c = Desc(l->nQuality, r->nQuality)) return c;
    const GameCustomSkillMgr& mgr = GameCustomSkillMgr::GetInstance();
    // The level is not part of the skill record; it is asked from the manager by the skill's
    // only-id on each comparison.
    if (int32_t c = Desc(mgr.GetCustomSkillLv(l->lOnlyID), mgr.GetCustomSkillLv(r->lOnlyID))) return c;
    return Desc(l->lOnlyID, r->lOnlyID);
}

// Orders hero table rows, not the player's own heroes: the higher quality first, then the smaller
// id. HeroBefore ranks owned heroes, by star and level as well.
int32_t LogicCommon::ComHero(const CHeroPair& l, const CHeroPair& r) {
    if (int32_t c = Desc(l.GetQuality(), r.GetQuality())) return c;
    return Asc(l.m_nID, r.m_nID);
}

// The counterpart of ComItem for table rows, which have no rolled quality, strengthening or count.
// Equipment goes by type, suit, level and id; the other items use the first quality of the row.
int32_t LogicCommon::ComItemPair(const CItemPair& l, const CItemPair& r) {
    const bool lEquip = l.IsEquip();
    const bool rEquip = r.IsEquip();
    if (lEquip != rEquip) return lEquip ? -1 : 1;
    if (lEquip) {
        if (int32_t c = Asc(CItemTable::GetEquipType(l.m_strEquipType), CItemTable::GetEquipType(r.m_strEquipType)))
            return c;
        if (l.IsSuit() != r.IsSuit()) return l.IsSuit() ? -1 : 1;
        // The level is compared only outside suits; two suit pieces of the same type go straight
        // to the id.
        if (!l.IsSuit()) {
            const CEquipPair* lEq = EquipRow(l.m_nID);
            const CEquipPair* rEq = EquipRow(r.m_nID);
            if (!lEq || !rEq) return 0;
            if (int32_t c = Desc(lEq->m_nlevel, rEq->m_nlevel)) return c;
        }
        return Desc(l.m_nID, r.m_nID);
    }
    const bool lBook = l.IsSkill();
    const bool rBook = r.IsSkill();
    // Two ordinary items are settled here, so past this block at least one side is a book and the
    // next test can rank the book first.
    if (!lBook && !rBook) {
        if (l.IsExChange() != r.IsExChange()) return l.IsExChange() ? 1 : -1;
        if (int32_t c = Desc(l.GetFirstQuality(), r.GetFirstQuality())) return c;
        return Asc(l.m_nID, r.m_nID);
    }
    // A book goes before any other item, player-made skill items included; ComItem puts those
    // before the books.
    if (lBook != rBook) return lBook ? -1 : 1;
    if (int32_t c = Desc(l.GetFirstQuality(), r.GetFirstQuality())) return c;
    return Desc(l.m_nID, r.m_nID);
}

int32_t LogicCommon::ComQuest(const CQuestInfo& l, const CQuestInfo& r) {
    return QuestTypeAndLive(l.nQuestID, r.nQuestID);
}

int32_t LogicCommon::ComQuestEvent(const CNpcEventInfo& l, const CNpcEventInfo& r) {
    return QuestTypeAndLive(l.m_nID, r.m_nID);
}

int32_t LogicCommon::ComFate(const CFate& l, const CFate& r) {
    // A fate's id is looked up in the item table, which also supplies its quality.
    const CItemPair* lRow = ItemRow(l.GetFateID());
    const CItemPair* rRow = ItemRow(r.GetFateID());
    if (!lRow || !rRow) return 0;
    if (int32_t c = Desc(lRow->GetFirstQuality(), rRow->GetFirstQuality())) return c;
    return Asc(lRow->m_nID, rRow->m_nID);
}

// Despite its name this compares two rows and sorts nothing: it answers like the Com methods, the
// higher RandQuality(0) first and then the smaller id.
int32_t LogicCommon::SortSkillItem(const CItemPair& l, const CItemPair& r) {
    if (int32_t c = Desc(l.RandQuality(0), r.RandQuality(0))) return c;
    return Asc(l.m_nID, r.m_nID);
}

// Ranks the heroes by HeroBefore, then lifts the main hero to the front whatever its rank. With
// qualities 5, 4 and 3, and the last one the main hero, the result is 3, 5, 4. The work is done on
// a copy that replaces the list at the end.
void LogicCommon::SortHero(std::vector<HeroPtr>& lst) {
    if (lst.size() < 2) return;
    std::vector<HeroPtr> sorted = lst;
    // Each position is compared with all later ones and swapped when a later hero ranks before it.
    // A swap needs both entries set, so an empty entry stays at its index.
    for (size_t i = 0; i + 1 < sorted.size(); ++i)
        for (size_t j = i + 1; j < sorted.size(); ++j)
            if (sorted[i] && sorted[j] && HeroBefore(*sorted[j], *sorted[i])) std::swap(sorted[i], sorted[j]);
    if (!(sorted[0] && sorted[0]->IsMainHero())) {
        // The search starts at the second entry because the first has just been ruled out.
        const auto found = std::find_if(sorted.begin() + 1, sorted.end(),
                                        [](const HeroPtr& hero) { return hero && hero->IsMainHero(); });
        if (found != sorted.end()) {
            // The roster's own main hero goes in front; should the roster have
            // none, the one found in the list stays in the list.
            HeroPtr main = GameHeroMgr::GetInstance().GetMainHero();
            if (!main) main = *found;
            // The pointer to insert is settled before this line, because erasing drops the list's
            // own entry and leaves the iterator unusable.
            sorted.erase(found);
            sorted.insert(sorted.begin(), std::move(main));
        }
    }
    lst = std::move(sorted);
}

// Puts the selected skills first, in the order of the selection and not by rank, then the others
// by ComCharSkill. With selection {7, 3} and skills 3, 5, 7 and 9 the result starts 7, 3, and 5
// and 9 follow by rank. Without a selection list the whole list is ranked.
void LogicCommon::SortSkill(std::vector<CharSkillPtr>& lst, const std::vector<int64_t>* lstSelSkillID) {
    if (lst.size() < 2) return;
    const auto isSelected = [&](const CharSkillPtr& skill) {
        return skill && lstSelSkillID &&
               std::find(lstSelSkillID->begin(), lstSelSkillID->end(), skill->GetSkillID()) != lstSelSkillID->end();
    };
    std::vector<CharSkillPtr> selected;
    std::vector<CharSkillPtr> others;
    // Absent entries count as not selected and go to the others. The search through the selected
    // ones below relies on this, as it uses each pointer unchecked.
    for (const CharSkillPtr& skill : lst) (isSelected(skill) ? selected : others).push_back(skill);
    std::vector<CharSkillPtr> result;
    if (lstSelSkillID) {
        for (const int64_t id : *lstSelSkillID) {
            if (id <= 0) continue;
            const auto hit = std::find_if(selected.begin(), selected.end(),
                                          [id](const CharSkillPtr& skill) { return skill->GetSkillID() == id; });
            if (hit != selected.end()) result.push_back(*hit);
        }
    }
    InsertionSortShared(others, ComCharSkill);
    result.insert(result.end(), others.begin(), others.end());
    lst.clear();
    lst.insert(lst.end(), result.begin(), result.end());
}

// Lists the least valuable skills first, by ComDelCharSkill.
void LogicCommon::SortDeleteSkill(std::vector<CharSkillPtr>& lst) {
    if (lst.size() < 2) return;
    std::vector<CharSkillPtr> copy = lst;
    InsertionSortShared(copy, ComDelCharSkill);
    lst.clear();
    lst.insert(lst.end(), copy.begin(), copy.end());
}

void LogicCommon::SortLearnSkill(std::vector<CCanLearnSkill>& lst) {
    // Like every sort, a list of one stays as it is, whatever kind is
    // selected.
    if (lst.size() < 2) return;
    // Being unlearnable is tested before the kind, so a skill that cannot be learned goes to the
    // last group whatever its kind. A learnable skill that is neither eChildType_ShenFa nor
    // eChildType_XinFa counts as outer.
    std::vector<CCanLearnSkill> movement, inner, outer, unlearnable;
    for (const CCanLearnSkill& skill : lst) {
        if (!skill.bCanLearnSkill) unlearnable.push_back(skill);
        else if (skill.m_nSkillChildType == eSkill_ChildType::eChildType_ShenFa) movement.push_back(skill);
        else if (skill.m_nSkillChildType == eSkill_ChildType::eChildType_XinFa) inner.push_back(skill);
        else outer.push_back(skill);
    }
    // ComLearnSkill takes pointers and the groups hold values; the addresses are never null, so
    // its null answer does not arise here.
    const auto com = [](const CCanLearnSkill& l, const CCanLearnSkill& r) { return ComLearnSkill(&l, &r); };
    for (auto* group : {&movement, &inner, &outer, &unlearnable}) InsertionSort(*group, com);
    std::vector<const std::vector<CCanLearnSkill>*> order;
    // The selected kind's group leads and the unlearnable one closes. With eType_XinFa selected
    // the order is inner, outer, movement, unlearnable. The groups are sorted before this, so only
    // whole blocks change places.
    switch (HeroData::GetInstance().m_eCurSelSkillType) {
        case eSkill_Type::eType_WaiGong: order = {&outer, &movement, &inner, &unlearnable}; break;
        case eSkill_Type::eType_ShenFa: order = {&movement, &outer, &inner, &unlearnable}; break;
        case eSkill_Type::eType_XinFa: order = {&inner, &outer, &movement, &unlearnable}; break;
        // Without a selected kind only what cannot be learned is listed.
        default: order = {&unlearnable}; break;
    }
    // The list is rebuilt from the chosen groups alone, so with no kind selected it can come back
    // shorter than it was.
    lst.clear();
    for (const auto* group : order) lst.insert(lst.end(), group->begin(), group->end());
}

void LogicCommon::SortCustonSkill(std::vector<std::shared_ptr<CCustomSkill>>& lst) {
    if (lst.size() < 2) return;
    // Sorts in place. Absent entries reach ComCustomSkill as null, which it answers with 0, so
    // they keep their positions.
    InsertionSort(lst, [](const std::shared_ptr<CCustomSkill>& l, const std::shared_ptr<CCustomSkill>& r) {
        return ComCustomSkill(l.get(), r.get());
    });
}

void LogicCommon::SortTrickItem(std::vector<int32_t>& lstTrickID) {
    if (lstTrickID.size() < 2) return;
    std::vector<int32_t> sorted = lstTrickID;
    // The list holds bare ids, and ComTrickItem looks up both rows on each comparison. An id
    // without a row stays where it is, and no other id moves past it.
    InsertionSort(sorted, ComTrickItem);
    lstTrickID = std::move(sorted);
}

void LogicCommon::SortItem(std::vector<std::shared_ptr<CCharItem>>& lst) {
    if (lst.size() < 2) return;
    std::vector<std::shared_ptr<CCharItem>> sorted = lst;
    InsertionSortShared(sorted, ComItem);
    // The sorted copy replaces the list's storage, so iterators and references into the list from
    // before the call must not be used afterwards. The other sorts that end this way behave the
    // same.
    lst = std::move(sorted);
}

void LogicCommon::SortItemPair(std::vector<const CItemPair*>& lst) {
    if (lst.size() < 2) return;
    std::vector<const CItemPair*> sorted = lst;
    // An absent row compares as 0 and keeps its place, as in InsertionSortShared, which cannot be
    // used here because it takes shared pointers.
    InsertionSort(sorted, [](const CItemPair* l, const CItemPair* r) { return l && r ? ComItemPair(*l, *r) : 0; });
    lst = std::move(sorted);
}

void LogicCommon::SortGem(std::vector<const CItemPair*>& lst) {
    // The gem order ranks every pair equal: the new list keeps the old order.
    if (lst.size() < 2) return;
    std::vector<const CItemPair*> sorted = lst;
    lst = std::move(sorted);
}

void LogicCommon::SortXiangQianItem(std::vector<std::shared_ptr<CCharItem>>& lst) {
    if (lst.size() < 2) return;
    std::vector<std::shared_ptr<CCharItem>> sorted = lst;
    // Equipment moves to the front in order; the rest follows in the order it was given, as
    // ComXiangQianItem ranks it equal.
    InsertionSortShared(sorted, ComXiangQianItem);
    lst = std::move(sorted);
}

void LogicCommon::SortQuest(std::vector<std::shared_ptr<CQuestInfo>>& lst) {
    if (lst.size() < 2) return;
    std::vector<std::shared_ptr<CQuestInfo>> sorted = lst;
    InsertionSortShared(sorted, ComQuest);
    lst = std::move(sorted);
}

void LogicCommon::SortQuestEvent(std::vector<CNpcEventInfo>& lst) {
    if (lst.size() < 2) return;
    std::vector<CNpcEventInfo> sorted = lst;
    // The events are held by value, so each swap moves whole records. Events of the same type and
    // live state keep their given order.
    InsertionSort(sorted, ComQuestEvent);
    lst = std::move(sorted);
}

void LogicCommon::SortFate(std::vector<std::shared_ptr<CFate>>& lst) {
    if (lst.size() < 2) return;
    // ComFate calls every pair with a rowless fate equal, which is no order a
    // sort may rely on: fates without an item row go last, in the order given.
    const auto before = [](const std::shared_ptr<CFate>& l, const std::shared_ptr<CFate>& r) {
        // An absent fate is treated like one without a row, so both end up at the back.
        const bool lRow = l && ItemRow(l->GetFateID());
        const bool rRow = r && ItemRow(r->GetFateID());
        // When just one side has a row, that side goes first: true if it is the left one.
        if (lRow != rRow) return lRow;
        // With no row on either side this answers false before the pointers are used, so the pair
        // counts as equal and keeps its order.
        return lRow && ComFate(*l, *r) < 0;
    };
    std::stable_sort(lst.begin(), lst.end(), before);
}

}  // namespace tolvane
