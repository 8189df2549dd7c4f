#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tables/CEnumKeys.h"
#include "tables/CsvTable.h"

namespace tolvane {

struct eCharModulus_TypeScope {
    enum eCharModulus_Type : int32_t {
        eType_None = 0,
        eType_PuTongGongji = 1,  // normal attack
        eType_JiNengGongJi = 2,  // skill attack
        eType_Max = 3,
    };
};
using eCharModulus_Type = eCharModulus_TypeScope::eCharModulus_Type;

// The fight coefficients of one kind of attack. The fight rules read them
// by position from m_lstMods, which holds the float columns in column order.
struct CCharModulusPair {
    int32_t m_nID = 0;
    std::string m_strType;
    float m_fDefMod = 0;
    float m_fAttMod1 = 0;
    float m_fPoJiMod1 = 0;
    float m_fCriMod1 = 0;
    float m_fGongFaYaZhiMod = 0;
    float m_fKouXueMod1 = 0;
    float m_fSpeedMod = 0;
    float m_fMoveSpeedMod = 0;
    float m_fSkillDamageMod = 0;
    float m_fMuchAttackMod = 0;
    float m_fHitMod1 = 0;
    float m_fHitMod2 = 0;
    float m_fBaoJiMod1 = 0;
    float m_fBaoJiMod2 = 0;
    float m_fGeDangMod1 = 0;
    float m_fGeDangMod2 = 0;
    float m_fCritDamMod1 = 0;
    float m_fGeDangDamMod1 = 0;
    float m_fXiuWeiMod1 = 0;
    float m_fXiuWeiMod2 = 0;
    float m_fWeaponMod = 0;
    float m_fCritMutMod1 = 0;
    float m_fCritMutMod2 = 0;
    float m_fMaxValueMod = 0;
    float m_fValueToRateMod1 = 0;
    float m_fValueToRateMod2 = 0;
    std::vector<float> m_lstMods;

    void AddMod(float fMod) { m_lstMods.push_back(fMod); }
    // A copy of the coefficients, private to the caller; empty when the row
    // has none.
    std::vector<float> GetMods() const { return m_lstMods; }
    // The row's own list: a change is seen by every later caller.
    std::vector<float>& GetModsList() { return m_lstMods; }
    const std::vector<float>& GetModsList() const { return m_lstMods; }
};

// The fight coefficients: row 1 for normal attacks, row 2 for skills.
class CCharModulusTable : public CsvTable<CCharModulusTable, CCharModulusPair, &CCharModulusPair::m_nID> {
public:
    enum eCharModulusCSV_Enum : int32_t {
        eCha_ID = 0,
        eCha_Type = 1,
        eCha_DefMod = 2,
        eCha_AttMod1 = 3,
        eCha_PoJiMod1 = 4,
        eCha_CriMod1 = 5,
        eCha_GongFaYaZhiMod = 6,
        eCha_KouXueMod1 = 7,
        eCha_SpeedMod = 8,
        eCha_MoveSpeedMod = 9,
        eCha_SkillDamageMod = 10,
        eCha_MuchAttackMod = 11,
        eCha_HitMod1 = 12,
        eCha_HitMod2 = 13,
        eCha_BaoJiMod1 = 14,
        eCha_BaoJiMod2 = 15,
        eCha_GeDangMod1 = 16,
        eCha_GeDangMod2 = 17,
        eCha_CritDamMod1 = 18,
        eCha_GeDangDamMod1 = 19,
        eCha_XiuWeiMod1 = 20,
        eCha_XiuWeiMod2 = 21,
        eCha_WeaponMod = 22,
        eCha_CritMutMod1 = 23,
        eCha_CritMutMod2 = 24,
        eCha_MaxValueMod = 25,
        eCha_ValueToRateMod1 = 26,
        eCha_ValueToRateMod2 = 27,
    };

    static constexpr eAllTables kTableId = eTable_CharModulus;
    static constexpr int32_t kNormalAttackID = 1;
    static constexpr int32_t kSkillAttackID = 2;
    static constexpr size_t kModCount = 26;
    static const std::vector<CTableColumn<CCharModulusPair>>& Columns();

    static CEnumKeys& TypeKeys();
    static eCharModulus_Type GetType(NullableText str) {
        return static_cast<eCharModulus_Type>(TypeKeys().GetType(str));
    }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }

    const CCharModulusPair* GetCharModulusPair(int32_t nID) const { return GetPair(nID); }

protected:
    void LoadPair(CCharModulusPair& pair) override;
};

}  // namespace tolvane
