/*
 * Loads the acupoint rows, turning their effect and item cells into maps, and answers how one
 * acupoint is shown. The bonus text is built from the effect map and the string table. The label's
 * pivot and offset both follow from the same position code, so the two switches have to agree.
 */
#include "tables/CHero_XueWeiTable.h"

#include "core/CompositeFormat.h"
#include "core/Rounding.h"
#include "tables/CStringTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

CellOptions FixedSeparators() {
    CellOptions options;
    options.cPart = '|';
    options.cField = '*';
    return options;
}

// The names of the level-2 attributes follow this string id.
constexpr int32_t kFightLv2NameBase = 14;

}  // namespace

void CHero_XueWeiPair::InitXueWeiAddPro() { m_dicXueWeiPro = TableCell::IntMap(m_strActiveEffect, FixedSeparators()); }

void CHero_XueWeiPair::InitNeedItem() { m_dicNeedItem = TableCell::IntMap(m_strNeedItem, FixedSeparators()); }

std::string CHero_XueWeiPair::GetProInfo(bool bLine) const {
    std::string text;
    // Unlike the meridian's text, this one has no leading description, so no bonuses means an
    // empty string.
    if (m_dicXueWeiPro.Count() == 0) return text;
    const CStringTable* strings = CStringTable::Instance();
    for (const auto& entry : m_dicXueWeiPro) {
        if (entry.Key < 0 || entry.Value < 1) continue;
        // Key 3 reads string id 17; without a string table the amount follows an empty name.
        const std::string name = strings ? strings->GetString(WrapAdd(kFightLv2NameBase, entry.Key)) : std::string();
        text += FormatComposite("[567474]{0}[-] [38382E]+{1}[-]", {name, entry.Value});
        text += bLine ? "\n" : "   ";
    }
    return text;
}

// Works together with the offset below: code 2 pins the label's left edge 20 units right of the
// button, so a longer name grows away from it. Codes 1 and 3 stay centred, as their offset is
// vertical.
int32_t CHero_XueWeiPair::GetXueWeiNameShowPivot() const {
    switch (m_nShowNamePos) {
        case 2: return 3;
        case 4: return 5;
        default: return 4;
    }
}

platform::Vector3 CHero_XueWeiPair::GetXueWeiNameShowPos() const {
    switch (m_nShowNamePos) {
        case 1: return {0, 35, 0};
        case 2: return {20, 0, 0};
        case 3: return {0, -35, 0};
        case 4: return {-20, 0, 0};
        // Any other code puts the label on the button itself, matching the centre pivot that
        // GetXueWeiNameShowPivot gives for it.
        default: return {};
    }
}

const std::vector<CTableColumn<CHero_XueWeiPair>>& CHero_XueWeiTable::Columns() {
    using C = CTableColumn<CHero_XueWeiPair>;
    using P = CHero_XueWeiPair;
    static const std::vector<C> columns{
        C::Int(eHer_ID, &P::m_nID),
        C::Text(eHer_Name, &P::m_strName),
        C::Text(eHer_Desc, &P::m_strDesc),
        C::Int(eHer_JIngMainID, &P::m_nJIngMainID),
        C::Vector(eHer_ShowPos, &P::m_vecShowPos_x, &P::m_vecShowPos_y, &P::m_vecShowPos_z),
        C::Int(eHer_ShowNamePos, &P::m_nShowNamePos),
        C::Int(eHer_NeedTime, &P::m_nNeedTime),
        C::Text(eHer_ActiveEffect, &P::m_strActiveEffect).Parsed(&P::InitXueWeiAddPro),
        C::Text(eHer_NeedItem, &P::m_strNeedItem).Parsed(&P::InitNeedItem),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CHero_XueWeiTable>();

}  // namespace tolvane
