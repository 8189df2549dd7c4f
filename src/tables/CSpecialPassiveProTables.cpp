/*
 * Maps the cells of the special passive and special property tables onto their row structs and
 * builds the description of a property. Each column list ties a CSV position to a field, and two
 * of the passive columns also take a key set defined here. A property's description, rate and
 * value are kept as read, and GetDesc combines them when it is called.
 */
#include "tables/CSpecialPassiveProTables.h"

#include "core/CompositeFormat.h"
#include "tables/TableFactory.h"

namespace tolvane {

CEnumKeys& CSpecialPassiveTable::PassiveConditionTypeKeys() {
    static CEnumKeys keys("ePassiveConditionType_", {"BaiFenBiJiLv"});
    return keys;
}

CEnumKeys& CSpecialPassiveTable::PassiveEffectTypeKeys() {
    // The keys follow the enum members after None, from ShangDianLian as 1 to AddHP as 6, so a new
    // effect belongs at the same place in both lists.
    static CEnumKeys keys("ePassiveEffectType_",
                          {"ShangDianLian", "SiWangNingShi", "LianJi", "FanShang", "ZhongShang", "AddHP"});
    return keys;
}

const std::vector<CTableColumn<CSpecialPassivePair>>& CSpecialPassiveTable::Columns() {
    using C = CTableColumn<CSpecialPassivePair>;
    using P = CSpecialPassivePair;
    static const std::vector<C> columns{
        C::Int(eSpe_ID, &P::m_nID),
        C::Text(eSpe_Name, &P::m_strName),
        C::Text(eSpe_NameES, &P::m_strNameES),
        C::Text(eSpe_Desc, &P::m_strDesc),
        C::Text(eSpe_DescES, &P::m_strDescES),
        C::EnumKey(eSpe_PassiveConditionType, &P::m_strPassiveConditionType, PassiveConditionTypeKeys()),
        C::Float(eSpe_PassiveConditionValue, &P::m_fPassiveConditionValue),
        C::EnumKey(eSpe_PassiveEffectType, &P::m_strPassiveEffectType, PassiveEffectTypeKeys()),
        C::Bool(eSpe_IsMutAttack, &P::m_bIsMutAttack),
        C::Float(eSpe_PassiveEffectValue, &P::m_fPassiveEffectValue),
        C::Float(eSpe_PassiveEffectValue2, &P::m_fPassiveEffectValue2),
        C::Int(eSpe_SkillInfoID, &P::m_nSkillInfoID),
    };
    return columns;
}

// Opening braces are counted, not distinct placeholders: "{0} of {0}" gives parts 3 and takes the
// two-argument form. With no brace, or with three or more, the raw text comes back.
std::string CSpecialProPair::GetDesc() const {
    std::size_t parts = 1;
    for (char c : m_strDesc)
        if (c == '{') ++parts;
    // Dividing by 10.0f keeps the tenth: a value of 25 shows as 2.5, where integer division would
    // give 2.
    if (parts == 3) return FormatComposite(m_strDesc, {m_nRate, static_cast<float>(m_nValue) / 10.0f});
    if (parts == 2) return FormatComposite(m_strDesc, {m_nValue});
    return m_strDesc;
}

const std::vector<CTableColumn<CSpecialProPair>>& CSpecialProTable::Columns() {
    using C = CTableColumn<CSpecialProPair>;
    using P = CSpecialProPair;
    static const std::vector<C> columns{
        C::Int(eSpe_ID, &P::m_nID),
        C::Text(eSpe_Name, &P::m_strName),
        C::Text(eSpe_Desc, &P::m_strDesc).LineBreaks(),
        C::Int(eSpe_BindFightLv2ID, &P::m_nBindFightLv2ID),
        C::Int(eSpe_BindBuffID, &P::m_nBindBuffID),
        C::Bool(eSpe_IsOnlyMainRole, &P::m_bIsOnlyMainRole),
        C::Bool(eSpe_IsGood, &P::m_bIsGood),
        C::Int(eSpe_CreateRate, &P::m_nCreateRate),
        C::Text(eSpe_BindEquipPart, &P::m_strBindEquipPart),
        C::Text(eSpe_WeaponKind, &P::m_strWeaponKind),
        C::Int(eSpe_Rate, &P::m_nRate),
        C::Int(eSpe_Value, &P::m_nValue),
    };
    return columns;
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CSpecialPassiveTable>();
template std::unique_ptr<CsvExWrapper> CreateTableOf<CSpecialProTable>();

}  // namespace tolvane
