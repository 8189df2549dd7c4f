/*
 * Loads the fight coefficients of each attack kind and flattens the float columns into m_lstMods,
 * where they are read by position. The type names live in one shared key set, used both by the
 * type column and by the GetType and GetTypeString lookups, so the names accepted in the file and
 * in code stay the same.
 */
#include "tables/CCharModulusTable.h"
#include "tables/TableFactory.h"

namespace tolvane {

CEnumKeys& CCharModulusTable::TypeKeys() {
    // One set for the whole program, built on first use. eType_None has no name in the list, so a
    // new attack kind needs an enum value below eType_Max and a name here.
    static CEnumKeys keys("eType_", eCharModulus_TypeScope::eType_Max,
                          {{eCharModulus_TypeScope::eType_PuTongGongji, "PuTongGongji"},
                           {eCharModulus_TypeScope::eType_JiNengGongJi, "JiNengGongJi"}});
    return keys;
}

const std::vector<CTableColumn<CCharModulusPair>>& CCharModulusTable::Columns() {
    using C = CTableColumn<CCharModulusPair>;
    using P = CCharModulusPair;
    // TypeKeys() is called while this list is being built, so the key set exists before a row can
    // be read.
    static const std::vector<C> columns{
        C::Int(eCha_ID, &P::m_nID),
        C::EnumKey(eCha_Type, &P::m_strType, TypeKeys()),
        C::Float(eCha_DefMod, &P::m_fDefMod),
        C::Float(eCha_AttMod1, &P::m_fAttMod1),
        C::Float(eCha_PoJiMod1, &P::m_fPoJiMod1),
        C::Float(eCha_CriMod1, &P::m_fCriMod1),
        C::Float(eCha_GongFaYaZhiMod, &P::m_fGongFaYaZhiMod),
        C::Float(eCha_KouXueMod1, &P::m_fKouXueMod1),
        C::Float(eCha_SpeedMod, &P::m_fSpeedMod),
        C::Float(eCha_MoveSpeedMod, &P::m_fMoveSpeedMod),
        C::Float(eCha_SkillDamageMod, &P::m_fSkillDamageMod),
        C::Float(eCha_MuchAttackMod, &P::m_fMuchAttackMod),
        C::Float(eCha_HitMod1, &P::m_fHitMod1),
        C::Float(eCha_HitMod2, &P::m_fHitMod2),
        C::Float(eCha_BaoJiMod1, &P::m_fBaoJiMod1),
        C::Float(eCha_BaoJiMod2, &P::m_fBaoJiMod2),
        C::Float(eCha_GeDangMod1, &P::m_fGeDangMod1),
        C::Float(eCha_GeDangMod2, &P::m_fGeDangMod2),
        C::Float(eCha_CritDamMod1, &P::m_fCritDamMod1),
        C::Float(eCha_GeDangDamMod1, &P::m_fGeDangDamMod1),
        C::Float(eCha_XiuWeiMod1, &P::m_fXiuWeiMod1),
        C::Float(eCha_XiuWeiMod2, &P::m_fXiuWeiMod2),
        C::Float(eCha_WeaponMod, &P::m_fWeaponMod),
        C::Float(eCha_CritMutMod1, &P::m_fCritMutMod1),
        C::Float(eCha_CritMutMod2, &P::m_fCritMutMod2),
        C::Float(eCha_MaxValueMod, &P::m_fMaxValueMod),
        C::Float(eCha_ValueToRateMod1, &P::m_fValueToRateMod1),
        C::Float(eCha_ValueToRateMod2, &P::m_fValueToRateMod2),
    };
    return columns;
}

// The coefficients in column order: the fight rules read them by position.
void CCharModulusTable::LoadPair(CCharModulusPair& pair) {
    // The position in m_lstMods is the column number minus 2, because the ID and type columns are
    // not coefficients: m_fDefMod, column 2, lands at 0 and m_fHitMod1, column 12, at 10. Swapping
    // or leaving out a call shifts the later positions without any error. The list is appended to
    // and not cleared, so a row must pass through here once.
    pair.AddMod(pair.m_fDefMod);
    pair.AddMod(pair.m_fAttMod1);
    pair.AddMod(pair.m_fPoJiMod1);
    pair.AddMod(pair.m_fCriMod1);
    pair.AddMod(pair.m_fGongFaYaZhiMod);
    pair.AddMod(pair.m_fKouXueMod1);
    pair.AddMod(pair.m_fSpeedMod);
    pair.AddMod(pair.m_fMoveSpeedMod);
    pair.AddMod(pair.m_fSkillDamageMod);
    pair.AddMod(pair.m_fMuchAttackMod);
    pair.AddMod(pair.m_fHitMod1);
    pair.AddMod(pair.m_fHitMod2);
    pair.AddMod(pair.m_fBaoJiMod1);
    pair.AddMod(pair.m_fBaoJiMod2);
    pair.AddMod(pair.m_fGeDangMod1);
    pair.AddMod(pair.m_fGeDangMod2);
    pair.AddMod(pair.m_fCritDamMod1);
    pair.AddMod(pair.m_fGeDangDamMod1);
    pair.AddMod(pair.m_fXiuWeiMod1);
    pair.AddMod(pair.m_fXiuWeiMod2);
    pair.AddMod(pair.m_fWeaponMod);
    pair.AddMod(pair.m_fCritMutMod1);
    pair.AddMod(pair.m_fCritMutMod2);
    pair.AddMod(pair.m_fMaxValueMod);
    pair.AddMod(pair.m_fValueToRateMod1);
    // This last coefficient, column 27, lands at position 25, which makes the 26 entries that
    // kModCount states. A new float column has to be added in step here, in the enum, in Columns()
    // and in that constant.
    pair.AddMod(pair.m_fValueToRateMod2);
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CCharModulusTable>();

}  // namespace tolvane
