/*
 * Loads the statuses and turns the level-2 attribute cell of each into typed changes. While a row
 * is read, the column for that cell passes its text to ParseLV2, which resolves each name to an
 * attribute and its value type, has TypedValue parse the number, and stores the result in the row.
 * The attribute names must be filled before the first row is read, which LoadEnumType sees to.
 * Status kinds and special types are checked against the key sets here.
 */
#include "tables/CStatusTable.h"

#include "core/DebugCustom.h"
#include "core/NumberText.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The value of one level-2 item by the attribute's value type; false when
// the type is none that a status can carry.
bool TypedValue(CsvEx::eTypes type, std::string_view text, DataWeight::SingleUnion& value) {
    // The attribute's type, not the look of the text, picks the parser and the union member.
    // Signed and unsigned integers share one path and are both stored as a signed int.
    switch (type) {
        case CsvEx::Typefloat: value = DataWeight::SingleUnion::FromFloat(TableCell::ParseFloat(text)); return true;
        case CsvEx::TypeInt:
        case CsvEx::TypeUint: value = DataWeight::SingleUnion::FromInt(TableCell::ParseInt(text)); return true;
        case CsvEx::TypeBool: {
            // Only the low byte is kept, then read as signed: 1 stays 1, 256 becomes 0 and 255
            // becomes -1. Going through uint32_t first makes the masking well defined for negative
            // input.
            const auto low = static_cast<uint8_t>(static_cast<uint32_t>(TableCell::ParseInt(text)) & 0xFFu);
            value = DataWeight::SingleUnion::FromSByte(static_cast<int8_t>(low));
            return true;
        }
        case CsvEx::TypeInt64: value = DataWeight::SingleUnion::FromLong(TableCell::ParseInt64(text)); return true;
        // The value is left untouched here, so the caller still holds the default-constructed
        // union.
        default: return false;
    }
}

}  // namespace

// Adds to m_dicLV2 without emptying it, so the row must not already hold the attributes named in
// the text. An empty cell leaves the row without changes.
void CStatusPair::ParseLV2(std::string_view strLV2) {
    if (strLV2.empty()) return;
    for (std::string_view item : TableCell::Split(strLV2, GlobleConfig::m_cSplitSymbol_Part)) {
        const auto halves = TableCell::Split(item, GlobleConfig::m_cSplitSymbol_Var);
        // "Attack" alone gives one part and "Attack#1#2" gives three; both are passed over without
        // a log entry.
        if (halves.size() != 2) continue;
        enumFightingLV2 kind = eFightingLV2_None;
        // The starting values stand for no attribute and no type, so a name that sets neither ends
        // in the default case of TypedValue and is logged.
        CsvEx::eTypes type = CsvEx::TypeUnknown;
        CFightingLV2::GetType(halves[0], kind, type);
        DataWeight::SingleUnion value;
        // Logging does not drop the item; the storage test below decides whether it is kept. The
        // number is parsed before that test, so malformed text is an error even for an attribute
        // that would not be stored.
        if (!TypedValue(type, halves[1], value))
            DebugCustom::LogError(StringHelper::StringFormat("错误的数据类型，请检查字符串! info =", item));
        if (!CFightingLV2::HasStorage(kind)) continue;
        // The check is on the resolved attribute, not on its spelling, so the English and the
        // Chinese name of one attribute in the same cell count as a repeat.
        if (m_dicLV2.ContainsKey(kind)) throw TableCellError("attribute " + std::string(halves[0]) + " is named twice");
        m_dicLV2.Add(kind, value);
    }
}

CEnumKeys& CStatusTable::StatusTypeKeys() {
    static CEnumKeys keys("eStatusType_", {"CiShi1", "CiShi2"});
    return keys;
}

CEnumKeys& CStatusTable::SpecialTypeKeys() {
    // The order matches eStatus_SpecialType after None, from SiWangFuHuo as 1 to MyStateAttack as
    // 30. Inserting a key in the middle would shift the later ones away from their enum values, so
    // new keys go at the end, before Max in the enum.
    static CEnumKeys keys("eSpecialType_", {"SiWangFuHuo",
                                            "SuiJiLuanPao",
                                            "BingDong",
                                            "ZhongDu",
                                            "YunXuan",
                                            "HuoQiang",
                                            "JieChuFuMianZhuangTai",
                                            "LiuXue",
                                            "ZhongShang",
                                            "ShiMing",
                                            "XuRuo",
                                            "ChiHuan",
                                            "JieChuZhongDu",
                                            "JieChuLiuXue",
                                            "AllAttr2",
                                            "XiuWei",
                                            "DaoQi",
                                            "JianQi",
                                            "GunHen",
                                            "QuanYin",
                                            "DaoQiAttack",
                                            "JianQiAttack",
                                            "GunHenAttack",
                                            "QuanYinAttack",
                                            "DamagePer",
                                            "TargetStateAttack",
                                            "HeroPro",
                                            "SecretZhongDu",
                                            "BeDamagePer",
                                            "MyStateAttack"});
    return keys;
}

// The level-2 column does two jobs: it keeps the text and passes it to ParseLV2 for the same row.
// The level-1 column has no such step and stays text.
const std::vector<CTableColumn<CStatusPair>>& CStatusTable::Columns() {
    using C = CTableColumn<CStatusPair>;
    using P = CStatusPair;
    static const std::vector<C> columns{
        C::Int(eSta_ID, &P::m_nID),
        C::Text(eSta_Name, &P::m_strName),
        C::Int(eSta_Level, &P::m_nLevel),
        C::Int(eSta_ResID, &P::m_nResID),
        C::Bool(eSta_IfStatusAdvantageous, &P::m_bIfStatusAdvantageous),
        C::Int(eSta_KeepTimeOfStatus, &P::m_nKeepTimeOfStatus),
        C::Int(eSta_EffectIntervalTime, &P::m_nEffectIntervalTime),
        C::EnumKey(eSta_StatusType, &P::m_strStatusType, StatusTypeKeys()),
        C::Int(eSta_PriorLevel, &P::m_nPriorLevel),
        C::Bool(eSta_CanReplacable, &P::m_bCanReplacable),
        C::Text(eSta_StatusFormula, &P::m_strStatusFormula),
        C::Text(eSta_LV1Attr, &P::m_strLV1Attr),
        C::Text(eSta_LV2Attr, &P::m_strLV2Attr).Parsed([](P& pair, const std::string& text) { pair.ParseLV2(text); }),
        C::EnumKey(eSta_SpecialType, &P::m_strSpecialType, SpecialTypeKeys()),
        C::Int(eSta_SpecialValue, &P::m_nSpecialValue),
        C::Int(eSta_SpecialIndex, &P::m_nSpecialIndex),
        C::Int(eSta_NeedTargetStateID, &P::m_nNeedTargetStateID),
        C::Text(eSta_IconName, &P::m_strIconName),
        C::Bool(eSta_IsAttackEnd, &P::m_bIsAttackEnd),
        C::Int(eSta_MaxCount, &P::m_nMaxCount),
        C::Int(eSta_AddTargetStateCount, &P::m_nAddTargetStateCount),
        C::Int(eSta_ClearCount, &P::m_nClearCount),
        C::Text(eSta_Desc, &P::m_strDesc),
    };
    return columns;
}

// The explicit instantiation emits the factory function for this table in this translation unit,
// where the table type is complete, so code elsewhere can link to it.
template std::unique_ptr<CsvExWrapper> CreateTableOf<CStatusTable>();

}  // namespace tolvane
