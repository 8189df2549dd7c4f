/*
 * Keeps one creature's opponents in a flat list of ids and enmity values, searched from the front.
 * UpdateEnmity gathers frame time and lowers the values one step per period, and GetMaxEnmityChar
 * sorts the list in place to find the highest. Pointers handed out by GetEnmity hold only until
 * the next add, removal or sort, since each of these can move entries.
 */
#include "fight/CEnmity.h"

#include <algorithm>

#include "core/GlobleConfig.h"
#include "core/Rounding.h"

namespace tolvane {

namespace {

// At this enmity or below an opponent is forgotten.
constexpr int32_t kForgetEnmity = -11;

}  // namespace

int32_t CEnmityComparer::Compare(const tagEnmity& a, const tagEnmity& b) const { return WrapSub(a.nEnmity, b.nEnmity); }

void CEnmity::Clear() {
    m_dwLastDecEnmityTime = 0.0f;
    m_lst.clear();
}

tagEnmity* CEnmity::GetEnmity(uint64_t nID) {
    auto it = std::find_if(m_lst.begin(), m_lst.end(), [&](const tagEnmity& e) { return e.nID == nID; });
    return it == m_lst.end() ? nullptr : &*it;
}

const tagEnmity* CEnmity::GetEnmity(uint64_t nID) const { return const_cast<CEnmity*>(this)->GetEnmity(nID); }

bool CEnmity::RemoveEnmity(uint64_t nID) {
    auto it = std::find_if(m_lst.begin(), m_lst.end(), [&](const tagEnmity& e) { return e.nID == nID; });
    if (it == m_lst.end()) return false;
    m_lst.erase(it);
    return true;
}

void CEnmity::FastFillEnmity(uint64_t nID, int32_t nEnmity) {
    tagEnmity* entry = GetEnmity(nID);
    if (!entry) {
        AddEnmity(nID, 0);
        return;
    }
    if (entry->nEnmity < nEnmity) entry->nEnmity = nEnmity;
}

bool CEnmity::UpdateEnmity(float fTime, float fDTime) {
    (void)fTime;
    m_dwLastDecEnmityTime = m_dwLastDecEnmityTime + fDTime;
    if (m_dwLastDecEnmityTime < GlobleConfig::m_fUpdateEnmityRate) return false;
    // The surplus is dropped, not carried over: with a period of 1.0, one call with 2.5 gives one
    // step.
    m_dwLastDecEnmityTime = 0.0f;
    for (tagEnmity& entry : m_lst) {
        entry.nEnmity = WrapSub(entry.nEnmity, 1);
        if (entry.nEnmity <= kForgetEnmity) m_lst_kill.push_back(entry.nID);
    }
    // Erasing inside the loop above would invalidate its iterators, so ids are gathered first.
    for (uint64_t id : m_lst_kill) RemoveEnmity(id);
    m_lst_kill.clear();
    return true;
}

uint64_t CEnmity::GetMaxEnmityChar() {
    if (m_lst.empty()) return 0;
    std::stable_sort(m_lst.begin(), m_lst.end(), CEnmityComparer{});
    return m_lst.back().nID;
}

void CBiologyEnmity::Clear() {
    m_damagelst.clear();
    CEnmity::Clear();
}

}  // namespace tolvane
