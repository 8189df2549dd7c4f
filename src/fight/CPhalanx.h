#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "fight/eWinOrLosFlag.h"
#include "platform/Vector2.h"

namespace tolvane {

enum eCampFlag : int32_t {
    eCamp_None = 0,
    eCamp_Red = 1,
    eCamp_Bule = 2,
    eCamp_Max = 3,
};

enum eTacticsFlag : int32_t {
    eTactics_None = 0,
    eTactics_Max = 1,
};

// The member name of a camp ("eCamp_Red"), or its decimal number.
std::string ECampFlagName(int32_t flag);

// The two camps of a fight, red (the player's side) and blue, each a set of
// members on the cells of a grid. A member is known by its unit's unique id;
// the formation keeps no reference to the unit.
//
// Each camp's list is kept in ascending ordering key, k = (int)(x * 3 + y) in
// single precision: with three lanes, k is the position number, k % 3 the
// lane and k / 3 the row. The list's first member is the one the fight picks
// by default. A camp is judged empty by its map of cells.
class CPhalanx {
public:
    class CMember {
    public:
        uint64_t OnlyID() const { return m_nOnlyID; }
        void OnlyID(uint64_t v) { m_nOnlyID = v; }
        int32_t Count() const { return m_nCount; }
        void Count(int32_t v) { m_nCount = v; }
        eCampFlag Flag() const { return m_eFlag; }
        void Flag(eCampFlag v) { m_eFlag = v; }
        platform::Vector2 PhalanxPoint() const { return m_vecPhalanxPoint; }
        void PhalanxPoint(platform::Vector2 v) { m_vecPhalanxPoint = v; }
        bool IsRed() const { return m_eFlag == eCamp_Red; }
        // The ordering key of the member's cell.
        int32_t Key() const;

        uint64_t m_nOnlyID = 0;
        int32_t m_nCount = 1;
        eCampFlag m_eFlag = eCamp_None;
        platform::Vector2 m_vecPhalanxPoint{};
    };

    using MemberPtr = std::shared_ptr<CMember>;
    using MemberList = std::vector<MemberPtr>;

    // A 64 x 64 grid.
    CPhalanx() : CPhalanx(64, 64) {}
    CPhalanx(int32_t x, int32_t y) : m_Title{static_cast<float>(x), static_cast<float>(y)} {}

    // A cell outside the grid or an unknown camp is logged and dropped; a
    // second member on a camp's occupied cell is dropped silently.
    void AddMember(const MemberPtr& member);
    bool DelMember(const MemberPtr& member);
    bool DelMember(uint64_t nOnlyID);
    // Red list first, then blue; the first member with the id.
    MemberPtr GetMember(uint64_t nOnlyID) const;
    // The red camp's member at the cell, else the blue camp's.
    MemberPtr GetMember(platform::Vector2 cell) const;
    // The member's own camp; the blue list for an id not in the formation.
    const MemberList& GetMembers(uint64_t nOnlyID) const;

    // Win when the blue camp is empty (even when red is too), else a loss
    // when the red camp is empty, else none.
    eWinOrLosFlag End() const;
    bool IsOver() const { return m_dicRed.Count() == 0 && m_dicBule.Count() == 0; }
    bool IsOnlyOneMember(bool bRed) const { return (bRed ? m_dicRed : m_dicBule).Count() == 1; }
    // The member exists and the opposing camp is not empty.
    bool IsHaveEnmity(uint64_t nOnlyID) const;
    bool IsRed(uint64_t nOnlyID) const;

    uint64_t GetOnlyID_Red() const { return FirstId(m_lstRed); }
    uint64_t GetOnlyID_Bule() const { return FirstId(m_lstBule); }
    int32_t GetRedCount() const { return static_cast<int32_t>(m_lstRed.size()); }
    int32_t GetRedMemberCount() const { return GetRedCount(); }
    int32_t GetBuleCount() const { return static_cast<int32_t>(m_lstBule.size()); }
    int32_t GetBuleMemberCount() const { return GetBuleCount(); }
    MemberPtr GetRedMemberByIndex(int32_t nIndex) const { return ByIndex(m_lstRed, nIndex); }
    MemberPtr GetBuleMemberByIndex(int32_t nIndex) const { return ByIndex(m_lstBule, nIndex); }
    int32_t GetRedIndex(uint64_t nOnlyID) const { return IndexOf(m_lstRed, nOnlyID); }
    int32_t GetBuleIndex(uint64_t nOnlyID) const { return IndexOf(m_lstBule, nOnlyID); }

    // The target of a skill of the member: bAvail aims at its own camp, else
    // at the opposing camp. 0 when there is none.
    uint64_t Match(const CMember* member, bool bAvail) const;
    // The first member of the searched camp.
    uint64_t Match_New(const CMember* member, bool bAvail) const;
    // The first free cell number plus one, or 1.
    int32_t GetNoneTitle(bool bIsRedCamp) const;

    // Grid 1 x 1, no tactics, no members.
    void Reset();

    platform::Vector2 Title() const { return m_Title; }
    void Title(platform::Vector2 v) { m_Title = v; }
    eTacticsFlag TacticsRed() const { return m_eTacticsRed; }
    void TacticsRed(eTacticsFlag v) { m_eTacticsRed = v; }
    eTacticsFlag TacticsBlue() const { return m_eTacticsBlue; }
    void TacticsBlue(eTacticsFlag v) { m_eTacticsBlue = v; }

private:
    // A grid cell as an exact key.
    struct Cell {
        float x;
        float y;
        friend bool operator==(const Cell&, const Cell&) = default;
    };
    struct CellHash {
        size_t operator()(const Cell& c) const;
    };
    using CellMap = DictionaryView<Cell, MemberPtr, CellHash>;

    static Cell CellOf(const CMember& m) { return Cell{m.m_vecPhalanxPoint.x, m.m_vecPhalanxPoint.y}; }
    bool InGrid(const CMember& m) const;
    void LogBadCell(const CMember& m) const;
    static uint64_t FirstId(const MemberList& list);
    static MemberPtr ByIndex(const MemberList& list, int32_t nIndex);
    static int32_t IndexOf(const MemberList& list, uint64_t nOnlyID);
    const MemberList* SearchedList(const CMember* member, bool bAvail) const;

    platform::Vector2 m_Title;  // x rows, y columns
    eTacticsFlag m_eTacticsRed = eTactics_None;
    eTacticsFlag m_eTacticsBlue = eTactics_None;
    MemberList m_lstRed;
    MemberList m_lstBule;
    CellMap m_dicRed;
    CellMap m_dicBule;
};

}  // namespace tolvane
