#pragma once

#include <cstdint>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// One fixed hero unit offer: a hero (or -1 for the roster's own draw), its
// star level and level.
struct CSpecificHeroPair {
    int32_t m_nID = 0;
    int32_t m_nHeroID = 0;  // -1: any hero
    int32_t m_nStarLv = 0;
    int32_t m_nLevel = 0;

    void InitData() {}
};

// The hero unit offers by offer id, and the offers naming a hero by hero id.
class CSpecificHeroTable : public CsvTable<CSpecificHeroTable, CSpecificHeroPair, &CSpecificHeroPair::m_nID> {
public:
    enum eSpecificHeroCSV_Enum : int32_t {
        eSpe_ID = 0,
        eSpe_HeroID,
        eSpe_StarLv,
        eSpe_Level,
    };

    static constexpr eAllTables kTableId = eTable_SpecificHero;
    static const std::vector<CTableColumn<CSpecificHeroPair>>& Columns();

    const CSpecificHeroPair* GetSpecificHeroPair(int32_t nID) const { return GetPair(nID); }

    // Offers by hero id, for the rows whose hero id is above 0. Of two offers
    // of one hero the first in the file stands (the second is logged).
    DictionaryView<int32_t, CSpecificHeroPair*> m_dicHero;

    void ClearData() override;

protected:
    void LoadPair(CSpecificHeroPair& pair) override;
};

}  // namespace tolvane
