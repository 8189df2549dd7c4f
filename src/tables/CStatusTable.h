#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "attributes/DataWeight.h"
#include "core/StringHelper.h"
#include "tables/CsvTable.h"

namespace tolvane {

enum eStatus_StatusType : int32_t {
    eStatusType_None = 0,
    eStatusType_CiShi1 = 1,
    eStatusType_CiShi2 = 2,
    eStatusType_Max = 3,
};

// What a status does beyond its attribute changes; the fight rules keep the
// same members under the same numbers.
enum eStatus_SpecialType : int32_t {
    eSpecialType_None = 0,
    eSpecialType_SiWangFuHuo = 1,  // revive on death
    eSpecialType_SuiJiLuanPao = 2,
    eSpecialType_BingDong = 3,  // frozen
    eSpecialType_ZhongDu = 4,   // poisoned
    eSpecialType_YunXuan = 5,   // stunned
    eSpecialType_HuoQiang = 6,
    eSpecialType_JieChuFuMianZhuangTai = 7,  // clears harmful statuses
    eSpecialType_LiuXue = 8,                 // bleeding
    eSpecialType_ZhongShang = 9,             // heavy wound
    eSpecialType_ShiMing = 10,               // blinded
    eSpecialType_XuRuo = 11,                 // weakened
    eSpecialType_ChiHuan = 12,               // slowed
    eSpecialType_JieChuZhongDu = 13,
    eSpecialType_JieChuLiuXue = 14,
    eSpecialType_AllAttr2 = 15,
    eSpecialType_XiuWei = 16,
    eSpecialType_DaoQi = 17,
    eSpecialType_JianQi = 18,
    eSpecialType_GunHen = 19,
    eSpecialType_QuanYin = 20,
    eSpecialType_DaoQiAttack = 21,
    eSpecialType_JianQiAttack = 22,
    eSpecialType_GunHenAttack = 23,
    eSpecialType_QuanYinAttack = 24,
    eSpecialType_DamagePer = 25,
    eSpecialType_TargetStateAttack = 26,
    eSpecialType_HeroPro = 27,
    eSpecialType_SecretZhongDu = 28,
    eSpecialType_BeDamagePer = 29,
    eSpecialType_MyStateAttack = 30,
    eSpecialType_Max = 31,
};

// One status that skills, fight items and equipment properties put on a
// creature: its timing, priority, the level-2 attribute changes it applies
// and its special behaviour.
struct CStatusPair {
    LV2Deltas m_dicLV2;  // parsed from the level-2 cell

    int32_t m_nID = 0;
    std::string m_strName;
    int32_t m_nLevel = 0;
    int32_t m_nResID = 0;
    bool m_bIfStatusAdvantageous = false;
    int32_t m_nKeepTimeOfStatus = 0;
    int32_t m_nEffectIntervalTime = 0;
    std::string m_strStatusType;
    int32_t m_nPriorLevel = 0;
    bool m_bCanReplacable = false;
    std::string m_strStatusFormula;
    std::string m_strLV1Attr;  // kept as text only
    std::string m_strLV2Attr;  // name#value|...
    std::string m_strSpecialType;
    int32_t m_nSpecialValue = 0;
    int32_t m_nSpecialIndex = 0;
    int32_t m_nNeedTargetStateID = 0;
    std::string m_strIconName;
    bool m_bIsAttackEnd = false;
    int32_t m_nMaxCount = 0;
    int32_t m_nAddTargetStateCount = 0;
    int32_t m_nClearCount = 0;
    std::string m_strDesc;

    // Fills the changes from "Attack#100|防御#50": English or Chinese
    // attribute names, each value parsed as the attribute's value type. An
    // item that is not two halves is skipped; a name that is no attribute
    // (or an attribute of no number type) is logged. A value that does not
    // parse, or an attribute named twice, is an error of the cell.
    void ParseLV2(std::string_view strLV2);
    void ParseLV1(std::string_view strLV1) const { (void)strLV1; }
    const LV2Deltas& GetLV2() const { return m_dicLV2; }
};

// The statuses by id.
class CStatusTable : public CsvTable<CStatusTable, CStatusPair, &CStatusPair::m_nID> {
public:
    enum eStatusCSV_Enum : int32_t {
        eSta_ID = 0,
        eSta_Name,
        eSta_Level,
        eSta_ResID,
        eSta_IfStatusAdvantageous,
        eSta_KeepTimeOfStatus,
        eSta_EffectIntervalTime,
        eSta_StatusType,
        eSta_PriorLevel,
        eSta_CanReplacable,
        eSta_StatusFormula,
        eSta_LV1Attr,
        eSta_LV2Attr,
        eSta_SpecialType,
        eSta_SpecialValue,
        eSta_SpecialIndex,
        eSta_NeedTargetStateID,
        eSta_IconName,
        eSta_IsAttackEnd,
        eSta_MaxCount,
        eSta_AddTargetStateCount,
        eSta_ClearCount,
        eSta_Desc,
    };
    static_assert(eSta_Desc == 22);

    static constexpr eAllTables kTableId = eTable_Status;
    static const std::vector<CTableColumn<CStatusPair>>& Columns();

    const CStatusPair* GetStatusPair(int32_t nID) const { return GetPair(nID); }

    static CEnumKeys& StatusTypeKeys();
    static CEnumKeys& SpecialTypeKeys();
    static int32_t GetStatusType(NullableText str) { return StatusTypeKeys().GetType(str); }
    static int32_t GetSpecialType(NullableText str) { return SpecialTypeKeys().GetType(str); }
    static bool GetStatusTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return StatusTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetSpecialTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return SpecialTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

protected:
    // The level-2 cells name attributes by the names the attribute set fills
    // at start; a table loaded before that (tools, a pack read on its own)
    // fills them here, which adds nothing once they are there.
    void LoadEnumType() override {
        CsvTable::LoadEnumType();
        CFightingLV2::LoadString();
    }
};

}  // namespace tolvane
