#pragma once

#include <cstdint>
#include <vector>

namespace tolvane {

// The enmity a creature holds against one opponent.
class tagEnmity {
public:
    tagEnmity(uint64_t id, int32_t enmity) : nID(id), nEnmity(enmity) {}

    // Entries are the same opponent when their ids match.
    friend bool operator==(const tagEnmity& a, const tagEnmity& b) { return a.nID == b.nID; }

    uint64_t nID;  // the opponent's unique id
    int32_t nEnmity;
    uint32_t nDecEnmityRate = 0;
    bool bNeedOpenFightState = false;
};

// Orders entries by enmity, ascending.
struct CEnmityComparer {
    // The difference of the two values, as the list's comparer answers it.
    int32_t Compare(const tagEnmity& a, const tagEnmity& b) const;
    bool operator()(const tagEnmity& a, const tagEnmity& b) const { return a.nEnmity < b.nEnmity; }
};

// Per opponent, an enmity that decays one step per period; an opponent whose
// enmity has fallen to -11 leaves the list. Entries are appended, an id may
// occur more than once, and lookups take the first.
class CEnmity {
public:
    virtual ~CEnmity() = default;

    virtual void Clear();
    void AddEnmity(uint64_t nID, int32_t nEnmity) { m_lst.emplace_back(nID, nEnmity); }
    bool HasEnmity(uint64_t nID) const { return GetEnmity(nID) != nullptr; }
    tagEnmity* GetEnmity(uint64_t nID);
    const tagEnmity* GetEnmity(uint64_t nID) const;
    bool RemoveEnmity(uint64_t nID);
    bool RemoveEnmity(const tagEnmity& entry) { return RemoveEnmity(entry.nID); }
    // A new opponent enters with enmity 0, whatever the value; a known one
    // is raised to the value when it is lower.
    void FastFillEnmity(uint64_t nID, int32_t nEnmity);
    // Gathers elapsed time; once a decay period has gathered, every entry
    // decays one step and the true answer reports the step.
    bool UpdateEnmity(float fTime, float fDTime);
    // Sorts the list by enmity (stable, ascending; it stays sorted) and
    // answers the last id: of equal highest values, the one that stood later.
    // 0 for an empty list.
    uint64_t GetMaxEnmityChar();
    static int32_t CompareFunc(const tagEnmity& a, const tagEnmity& b) { return CEnmityComparer{}.Compare(a, b); }

    const std::vector<tagEnmity>& Entries() const { return m_lst; }

    float m_dwLastDecEnmityTime = 0.0f;

protected:
    std::vector<tagEnmity> m_lst;
    std::vector<uint64_t> m_lst_kill;
};

// The creature's enmity list, with its list of damage entries.
class CBiologyEnmity : public CEnmity {
public:
    void Clear() override;

    std::vector<tagEnmity> m_damagelst;
};

}  // namespace tolvane
