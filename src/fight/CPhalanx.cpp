/*
 * Keeps two camps of fight members and answers who stands where, who is hit and who has won. Each
 * camp is held twice, as a list sorted by Key() and as a map from cell to member; AddMember and
 * DelMember change both together. Target choice and indexes read the lists, while the verdicts
 * read the map counts. Lookups by id scan the red list before the blue one, so ids should be
 * unique across both camps.
 */
#include "fight/CPhalanx.h"

#include <algorithm>

#include "core/CompositeFormat.h"
#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "core/Rounding.h"

namespace tolvane {

std::string ECampFlagName(int32_t flag) {
    switch (flag) {
        case eCamp_None: return "eCamp_None";
        case eCamp_Red: return "eCamp_Red";
        case eCamp_Bule: return "eCamp_Bule";
        case eCamp_Max: return "eCamp_Max";
        default: return IntToString(flag);
    }
}

// The point x = 1, y = 2 gives 1 * 3 + 2 = 5, which is lane 2 (5 % 3) and row 1 (5 / 3). The
// factor 3 is fixed and does not follow m_Title, so on a grid with more than three columns
// different cells can share a key.
int32_t CPhalanx::CMember::Key() const {
    const float key = m_vecPhalanxPoint.x * 3.0f + m_vecPhalanxPoint.y;
    return SaturatingFloatToInt32(key);
}

namespace {

int32_t Lane(int32_t key) { return key % 3; }
int32_t Row(int32_t key) { return key / 3; }

void LogBadCamp() { DebugCustom::LogError("错误的阵营数据!"); }

}  // namespace

// Cells that compare equal must hash equal; std::hash<float> ensures this even for 0.0 and -0.0.
// Mixing hx into the second step makes the result depend on the order of x and y.
size_t CPhalanx::CellHash::operator()(const Cell& c) const {
    const size_t hx = std::hash<float>{}(c.x);
    return hx ^ (std::hash<float>{}(c.y) + 0x9e3779b97f4a7c15ull + (hx << 6) + (hx >> 2));
}

// The bounds are half-open: with m_Title 3 x 3, a coordinate of 2 fits and 3 does not. A NaN
// coordinate fails the comparisons and is rejected too, which keeps it out of the map, where it
// could never be found again.
bool CPhalanx::InGrid(const CMember& m) const {
    const platform::Vector2 p = m.m_vecPhalanxPoint;
    return p.x >= 0.0f && p.x < m_Title.x && p.y >= 0.0f && p.y < m_Title.y;
}

void CPhalanx::LogBadCell(const CMember& m) const {
    DebugCustom::LogError(
        FormatComposite("错误的阵容位置 x={0},y={1}", {m.m_vecPhalanxPoint.x, m.m_vecPhalanxPoint.y}));
}

// ---- Members ---------------------------------------------------------------

void CPhalanx::AddMember(const MemberPtr& member) {
    if (!member) return;
    if (!InGrid(*member)) {
        LogBadCell(*member);
        return;
    }
    MemberList* list = nullptr;
    CellMap* map = nullptr;
    switch (member->m_eFlag) {
        case eCamp_Red:
            list = &m_lstRed;
            map = &m_dicRed;
            break;
        case eCamp_Bule:
            list = &m_lstBule;
            map = &m_dicBule;
            break;
        default: DebugCustom::LogError("错误的阵营数据 CampFlag=" + ECampFlagName(member->m_eFlag)); return;
    }
    const Cell cell = CellOf(*member);
    // This check comes before both insertions, so a refused member reaches neither container. It
    // compares exact coordinates, not keys: points (0, 1) and (0, 1.5) are separate cells although
    // both have key 1.
    if (map->ContainsKey(cell)) return;
    map->Add(cell, member);
    list->push_back(member);
    // The list was sorted before, so the new member moves in front of every
    // member with a greater key and stays behind equal ones.
    std::stable_sort(list->begin(), list->end(),
                     [](const MemberPtr& a, const MemberPtr& b) { return a->Key() < b->Key(); });
}

// The camp and cell are taken from the member as it is now, not as it was when added. Its flag and
// point must therefore stay unchanged while it is in the formation, or the lookup goes to the
// wrong place.
bool CPhalanx::DelMember(const MemberPtr& member) {
    if (!member) return false;
    if (!InGrid(*member)) {
        LogBadCell(*member);
        return false;
    }
    MemberList* list = nullptr;
    CellMap* map = nullptr;
    switch (member->m_eFlag) {
        case eCamp_Red:
            list = &m_lstRed;
            map = &m_dicRed;
            break;
        case eCamp_Bule:
            list = &m_lstBule;
            map = &m_dicBule;
            break;
        default: return false;
    }
    const Cell cell = CellOf(*member);
    if (!map->ContainsKey(cell)) return false;
    auto it = std::find(list->begin(), list->end(), member);
    if (it != list->end()) list->erase(it);
    return map->Remove(cell);
}

// Resolves the id to the stored pointer first, because the list entry is found by pointer and not
// by id.
bool CPhalanx::DelMember(uint64_t nOnlyID) {
    const MemberPtr member = GetMember(nOnlyID);
    if (!member) return false;
    return DelMember(member);
}

CPhalanx::MemberPtr CPhalanx::GetMember(uint64_t nOnlyID) const {
    for (const MemberList* list : {&m_lstRed, &m_lstBule})
        for (const MemberPtr& m : *list)
            if (m && m->m_nOnlyID == nOnlyID) return m;
    return nullptr;
}

CPhalanx::MemberPtr CPhalanx::GetMember(platform::Vector2 cell) const {
    const Cell key{cell.x, cell.y};
    if (m_dicRed.Count() > 0)
        if (const MemberPtr* m = m_dicRed.Find(key)) return *m;
    if (m_dicBule.Count() > 0)
        if (const MemberPtr* m = m_dicBule.Find(key)) return *m;
    return nullptr;
}

const CPhalanx::MemberList& CPhalanx::GetMembers(uint64_t nOnlyID) const {
    return IsRed(nOnlyID) ? m_lstRed : m_lstBule;
}

// ---- Verdicts --------------------------------------------------------------

eWinOrLosFlag CPhalanx::End() const {
    if (m_dicBule.Count() == 0) return eWinOrLos_Win;
    if (m_dicRed.Count() == 0) return eWinOrLos_Los;
    return eWinOrLos_None;
}

bool CPhalanx::IsHaveEnmity(uint64_t nOnlyID) const {
    const MemberPtr member = GetMember(nOnlyID);
    if (!member) return false;
    return (member->IsRed() ? m_dicBule : m_dicRed).Count() > 0;
}

bool CPhalanx::IsRed(uint64_t nOnlyID) const {
    const MemberPtr member = GetMember(nOnlyID);
    return member && member->IsRed();
}

uint64_t CPhalanx::FirstId(const MemberList& list) {
    if (list.empty() || !list.front()) return 0;
    return list.front()->m_nOnlyID;
}

// The negative test must precede the cast to size_t, which would turn -1 into a huge index.
CPhalanx::MemberPtr CPhalanx::ByIndex(const MemberList& list, int32_t nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(list.size())) return nullptr;
    return list[static_cast<size_t>(nIndex)];
}

int32_t CPhalanx::IndexOf(const MemberList& list, uint64_t nOnlyID) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->m_nOnlyID == nOnlyID) return static_cast<int32_t>(i);
    return -1;
}

// ---- Targets ---------------------------------------------------------------

const CPhalanx::MemberList* CPhalanx::SearchedList(const CMember* member, bool bAvail) const {
    if (member->m_eFlag != eCamp_Red && member->m_eFlag != eCamp_Bule) {
        LogBadCamp();
        return nullptr;
    }
    const bool searchRed = member->IsRed() == bAvail;
    return searchRed ? &m_lstRed : &m_lstBule;
}

// The fallback is the first member of the searched list, the one with the lowest key. Only the
// first member found in the lane is considered; the loops never go on to a second one.
uint64_t CPhalanx::Match(const CMember* member, bool bAvail) const {
    if (!member) return 0;
    const MemberList* list = SearchedList(member, bAvail);
    if (!list || list->empty()) return 0;
    const int32_t key = member->Key();
    const uint64_t fallback = FirstId(*list);
    if (bAvail) {
        // A comrade in the same lane, not the member itself.
        for (const MemberPtr& m : *list) {
            if (!m || Lane(m->Key()) != Lane(key)) continue;
            // Equal keys mean the lane's first member stands where the caller does, so the
            // fallback is taken, which can be the caller itself.
            return m->Key() == key ? fallback : m->m_nOnlyID;
        }
        return fallback;
    }
    // The first opponent in the attacker's lane, when it stands in the front
    // row of the camp (the row of its first member).
    const int32_t firstKey = list->front() ? list->front()->Key() : 0;
    // Index 0 is skipped because it is the fallback already. For an attacker with key 4 (lane 1),
    // opponents at keys 0, 1 and 4 give the one at 1, since it shares row 0 with the first;
    // opponents at 0 and 4 give the one at 0, since key 4 is in row 1.
    for (size_t i = 1; i < list->size(); ++i) {
        const MemberPtr& m = (*list)[i];
        if (!m || Lane(m->Key()) != Lane(key)) continue;
        return Row(m->Key()) == Row(firstKey) ? m->m_nOnlyID : fallback;
    }
    return fallback;
}

// Lanes play no part here; the member only decides which camp is searched. Entries with id 0 are
// passed over, because 0 is the answer for no target.
uint64_t CPhalanx::Match_New(const CMember* member, bool bAvail) const {
    if (!member) return 0;
    const MemberList* list = SearchedList(member, bAvail);
    if (!list) return 0;
    for (const MemberPtr& m : *list)
        if (m && m->m_nOnlyID != 0) return m->m_nOnlyID;
    return 0;
}

int32_t CPhalanx::GetNoneTitle(bool bIsRedCamp) const {
    int32_t cells = SaturatingFloatToInt32(m_Title.x * m_Title.y);
    if (cells == 0) cells = 1;
    const MemberList& list = bIsRedCamp ? m_lstRed : m_lstBule;
    if (list.empty()) return 1;
    for (int32_t i = 0; i < cells; ++i) {
        const bool taken = std::any_of(list.begin(), list.end(), [&](const MemberPtr& m) {
            return m && SaturatingFloatToInt32(m->m_vecPhalanxPoint.x + m->m_vecPhalanxPoint.y * m_Title.y) == i;
        });
        // The result counts from one: when numbers 0 and 1 are taken, the loop stops at i = 2 and
        // returns 3.
        if (!taken) return i + 1;
    }
    return 1;
}

// Lists and maps are emptied together so that they keep agreeing. The 1 x 1 grid left behind
// admits only coordinates from 0 up to but not including 1, so set Title before adding members
// elsewhere.
void CPhalanx::Reset() {
    m_Title = platform::Vector2{1.0f, 1.0f};
    m_eTacticsRed = eTactics_None;
    m_eTacticsBlue = eTactics_None;
    m_lstRed.clear();
    m_lstBule.clear();
    m_dicRed.Clear();
    m_dicBule.Clear();
}

}  // namespace tolvane
