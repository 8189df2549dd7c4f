/*
 * Loads the special effects that skills gain per big level and finds one by row id and level.
 * Columns() binds the cells to fields, ParseData splits the effect cell into entries whose
 * position stands for the level, and LoadPair turns the type text into its enum value.
 */
#include "tables/CSkillSpeAttrTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

void CSkillSpeAttrPair::ParseData() {
    // Emptied first, so parsing a row again does not append to its old entries.
    m_lstSpePro.clear();
    if (m_strSpeAttr.empty()) return;
    for (std::string_view item : TableCell::Split(m_strSpeAttr, GlobleConfig::m_cSplitSymbol_Part)) {
        const auto fields = TableCell::Split(item, GlobleConfig::m_cSplitSymbol_VarLink);
        // The cell 500*30|45|700*60 gives {500, 30}, {1000, 45} and {700, 60} for levels 1 to 3.
        if (fields.size() == 1) m_lstSpePro.push_back({1000, TableCell::ParseInt(fields[0])});
        else if (fields.size() == 2)
            m_lstSpePro.push_back({TableCell::ParseInt(fields[0]), TableCell::ParseInt(fields[1])});
    }
}

const CSkillSpePro* CSkillSpeAttrPair::GetSpePro(int32_t nBigLv) const {
    // The test against 1 comes first, so a negative level is not cast to a huge index.
    if (nBigLv < 1 || static_cast<std::size_t>(nBigLv) > m_lstSpePro.size()) return nullptr;
    return &m_lstSpePro[static_cast<std::size_t>(nBigLv) - 1];
}

CEnumKeys& CSkillSpeAttrTable::TypeKeys() {
    // The names carry no numbers, so their order has to match the enum, from DamAddHP at 1 to
    // AttrLv1 at 8.
    static CEnumKeys keys(
        "eType_", {"DamAddHP", "Dam", "CriteRate", "BeAttackedDam", "DodgeDam", "WardDam", "DamBuff", "AttrLv1"});
    return keys;
}

const std::vector<CTableColumn<CSkillSpeAttrPair>>& CSkillSpeAttrTable::Columns() {
    using C = CTableColumn<CSkillSpeAttrPair>;
    using P = CSkillSpeAttrPair;
    static const std::vector<C> columns{
        C::Int(eSki_ID, &P::m_nID),
        C::EnumKey(eSki_Type, &P::m_strType, TypeKeys()),
        C::Text(eSki_SpeAttr, &P::m_strSpeAttr).Parsed(&P::ParseData),
        C::Int(eSki_AttrIndex, &P::m_nAttrIndex),
        C::Text(eSki_Desc, &P::m_strDesc),
    };
    return columns;
}

const CSkillSpePro* CSkillSpeAttrTable::GetSkillSpePro(int32_t nSpeID, int32_t nBigLv) const {
    if (nBigLv < 1) return nullptr;
    const CSkillSpeAttrPair* pair = GetSkillSpeAttrPair(nSpeID);
    return pair ? pair->GetSpePro(nBigLv) : nullptr;
}

void CSkillSpeAttrTable::LoadPair(CSkillSpeAttrPair& pair) {
    pair.m_eSpeAttrType = static_cast<eSkillSpeAttr_Type>(GetType(pair.m_strType));
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSkillSpeAttrTable>();

}  // namespace tolvane
