/*
 * Reads the cell of each quality in two ways while a row loads, as one material and as a list of
 * requirements, then answers lookups by quality from those results. Parallel arrays of member
 * pointers let one loop and one index serve the seven numbered fields.
 */
#include "tables/CSkillTuPoTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

using P = CSkillTuPoPair;

// The three arrays must keep the same quality order, since one index picks the item, count and
// cell together. A missing entry would still compile and leave a null member pointer.
const std::array<int32_t P::*, P::kQualities> P::kItemIDs{
    &P::m_nItemID1, &P::m_nItemID2, &P::m_nItemID3, &P::m_nItemID4, &P::m_nItemID5, &P::m_nItemID6, &P::m_nItemID7};
const std::array<int32_t P::*, P::kQualities> P::kItemCounts{&P::m_nItemCount1, &P::m_nItemCount2, &P::m_nItemCount3,
                                                             &P::m_nItemCount4, &P::m_nItemCount5, &P::m_nItemCount6,
                                                             &P::m_nItemCount7};
const std::array<std::string P::*, P::kQualities> P::kCells{&P::m_strQuality1, &P::m_strQuality2, &P::m_strQuality3,
                                                            &P::m_strQuality4, &P::m_strQuality5, &P::m_strQuality6,
                                                            &P::m_strQuality7};

void CSkillTuPoPair::InitData() {
    m_dicQuality.Clear();
    for (int32_t quality = 1; quality <= kQualities; ++quality) {
        const auto index = static_cast<std::size_t>(quality - 1);
        const std::string& cell = this->*kCells[index];
        if (cell.empty()) continue;
        if (const auto material = TableCell::Pair(cell)) {
            this->*kItemIDs[index] = material->first;
            this->*kItemCounts[index] = material->second;
        }
        std::vector<CSkillTuPoInfo> needs;
        // The cell gives quality before count while the struct holds item, count, quality, so the
        // order changes here: "3*2" in the first cell stores {0, 2, 3} under quality 1, besides
        // item 3 and count 2 in the material fields.
        for (const auto& [needQuality, count] : TableCell::Tuples<2>(cell)) needs.push_back({0, count, needQuality});
        m_dicQuality.Add(quality, std::move(needs));
    }
}

std::vector<CSkillTuPoInfo> CSkillTuPoPair::GetNeedQuality(int32_t nQuality) const {
    const std::vector<CSkillTuPoInfo>* needs = m_dicQuality.Find(nQuality);
    return needs ? *needs : std::vector<CSkillTuPoInfo>{};
}

void CSkillTuPoPair::GetNeedMaterialByQuality(int32_t nQuality, int32_t& nItemID, int32_t& nCount) const {
    // Tested before the subtraction, as quality 0 would turn into a huge unsigned index.
    if (nQuality < 1 || nQuality > kQualities) return;
    const auto index = static_cast<std::size_t>(nQuality - 1);
    nItemID = this->*kItemIDs[index];
    nCount = this->*kItemCounts[index];
}

const std::vector<CTableColumn<CSkillTuPoPair>>& CSkillTuPoTable::Columns() {
    using C = CTableColumn<CSkillTuPoPair>;
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::Text(eSki_Quality1, &P::m_strQuality1),
        C::Text(eSki_Quality2, &P::m_strQuality2),
        C::Text(eSki_Quality3, &P::m_strQuality3),
        C::Text(eSki_Quality4, &P::m_strQuality4),
        C::Text(eSki_Quality5, &P::m_strQuality5),
        C::Text(eSki_Quality6, &P::m_strQuality6),
        C::Text(eSki_Quality7, &P::m_strQuality7),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillTuPoTable>();

}  // namespace tolvane
