/*
 * Loads quest requirements and turns them into answers for quest code: whether an item is to be
 * given, and the progress text to display. The kind is kept as a text key, and each query converts
 * it through the shared TypeKeys() registry. Target ids are resolved against the monster or item
 * table only when a text is built, so those tables need to be loaded by then for a name to appear.
 */
#include "tables/CRequirementTable.h"

#include "core/CompositeFormat.h"
#include "tables/CItemTable.h"
#include "tables/CMonsterTable.h"
#include "tables/TableCell.h"
#include "tables/TableFactory.h"

namespace tolvane {

using RT = eRequirement_TypeScope;

const std::vector<CTableColumn<CRequirementPair>>& CRequirementTable::Columns() {
    using C = CTableColumn<CRequirementPair>;
    using P = CRequirementPair;
    // The area column names no parser here; its text is split by Init, which runs through
    // LoadPair.
    static const std::vector<C> columns{
        C::Int(eReq_ID, &P::m_nID),
        C::Text(eReq_Name, &P::m_strName),
        C::EnumKey(eReq_Type, &P::m_strType, TypeKeys()),
        C::Int(eReq_TargetID, &P::m_nTargetID),
        C::Int(eReq_Count, &P::m_nCount),
        C::Text(eReq_Area, &P::m_strArea),
        C::Int(eReq_TaskID, &P::m_nTaskID),
        C::Int(eReq_BuildID, &P::m_nBuildID),
    };
    return columns;
}

// Registered in this order (Find and Station before the fight levels); the
// reverse lookup walks it.
CEnumKeys& CRequirementTable::TypeKeys() {
    // Built once on first use and shared by the column description, GetType and GetTypeString. A
    // new kind needs an entry here besides its enum value, or it has no key.
    static CEnumKeys keys("eType_", RT::eType_Max,
                          {{RT::eType_Area, "Area"},           {RT::eType_Talk, "Talk"},
                           {RT::eType_Skill, "Skill"},         {RT::eType_Use, "Use"},
                           {RT::eType_Monster, "Monster"},     {RT::eType_Item, "Item"},
                           {RT::eType_Give, "Give"},           {RT::eType_Slider, "Slider"},
                           {RT::eType_Intensify, "Intensify"}, {RT::eType_Battle, "Battle"},
                           {RT::eType_Relive, "Relive"},       {RT::eType_Find, "Find"},
                           {RT::eType_Station, "Station"},     {RT::eType_FightLv1, "FightLv1"},
                           {RT::eType_FightLv2, "FightLv2"},   {RT::eType_SkillLevelUp, "SkillLevelUp"},
                           {RT::eType_Level, "Level"},         {RT::eType_AddSect, "AddSect"},
                           {RT::eType_Prestige, "Prestige"},   {RT::eType_SectOffer, "SectOffer"},
                           {RT::eType_SectSkill, "SectSkill"}, {RT::eType_OpenUI, "OpenUI"}});
    return keys;
}

void CRequirementPair::Init() {
    if (m_strArea.empty()) return;
    const auto parts = TableCell::Split(m_strArea, GlobleConfig::m_cSplitSymbol_VarLink);
    // A text of 10*20*5 gives the centre 10, 20 and the radius 5. The count is checked before
    // parts is indexed.
    if (parts.size() != 3) return;
    nAreaX = TableCell::ParseFloat(parts[0]);
    nAreaY = TableCell::ParseFloat(parts[1]);
    nRadius = TableCell::ParseFloat(parts[2]);
}

bool CRequirementTable::CheckGive(const std::vector<int32_t>* lstReq, int32_t nItemID, int32_t& nCnt) const {
    if (!lstReq) return false;
    for (const int32_t nID : *lstReq) {
        const CRequirementPair* pair = GetRequirementPair(nID);
        // Unknown ids are skipped rather than ending the search, so later requirements still get
        // their turn.
        if (!pair || GetType(pair->m_strType) != RT::eType_Give) continue;
        if (pair->m_nTargetID == nItemID) {
            // The first match decides and counts are not added up: two give requirements of 3 and
            // 5 for one item yield 3. Without a match nCnt keeps the caller's value.
            nCnt = pair->m_nCount;
            return true;
        }
    }
    return false;
}

std::string CRequirementTable::GetRequireText(int32_t nID, int32_t nCount, bool bShow) const {
    const CRequirementPair* pair = GetRequirementPair(nID);
    if (!pair) return {};
    const eRequirement_Type eType = GetType(pair->m_strType);
    std::string strName;
    if (eType == RT::eType_Monster) {
        const CMonsterTable* monsters = CMonsterTable::Instance();
        // A missing table or an unknown target leaves the name empty, and the line is still built
        // with its counts.
        const CMonsterPair* monster = monsters ? monsters->GetMonsterPair(pair->m_nTargetID) : nullptr;
        if (monster) strName = monster->strName();
    } else if (eType == RT::eType_Item || eType == RT::eType_Give) {
        const CItemTable* items = CItemTable::Instance();
        const CItemPair* item = items ? items->GetItemPair(pair->m_nTargetID) : nullptr;
        if (item) strName = item->GetItemName();
    } else {
        return {};
    }
    // bShow matters for give requirements only; monster and item texts ignore it.
    if (eType == RT::eType_Give && !bShow) return {};
    // nCount is printed as passed, without a cap at the needed count, so 7 of 5 reads 7/5.
    return FormatComposite("{0}  {1}/{2}", {strName, nCount, pair->m_nCount});
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CRequirementTable>();

}  // namespace tolvane
