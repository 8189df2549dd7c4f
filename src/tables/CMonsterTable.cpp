/*
 * Lays out the columns of the monster rows, turns their two skill texts into number lists and
 * answers questions about a single monster or the whole table. The column list names the target
 * field of each cell; the skill cells also name the row function that parses them. The parsed
 * lists are held by shared pointers, so a row and its copies read the same numbers. Skill ids and
 * levels are matched by position alone, which is why both getters go through one bounds-checked
 * helper.
 */
#include "tables/CMonsterTable.h"

#include "core/DebugCustom.h"
#include "core/GlobleConfig.h"
#include "platform/Random.h"
#include "tables/TableFactory.h"

namespace tolvane {

namespace {

// The size is cast to signed so that a negative index is compared as such. With two entries,
// indexes 0 and 1 read the list; -1 and 2 give 0.
int32_t At(const std::vector<int32_t>& list, int32_t nIndex) {
    if (nIndex < 0 || nIndex >= static_cast<int32_t>(list.size())) return 0;
    return list[static_cast<size_t>(nIndex)];
}

}  // namespace

const std::vector<CTableColumn<CMonsterPair>>& CMonsterTable::Columns() {
    using C = CTableColumn<CMonsterPair>;
    using P = CMonsterPair;
    // Built on the first call and shared by later ones, so the references handed out stay valid.
    static const std::vector<C> columns{
        C::Int(eMon_ID, &P::m_nID),
        C::Text(eMon_Name, &P::m_strName),
        C::Text(eMon_NameES, &P::m_strNameES),
        C::Text(eMon_Icon, &P::m_strIcon),
        C::Int(eMon_Quality, &P::m_nQuality),
        C::Text(eMon_Title, &P::m_strTitle),
        C::Int(eMon_ResID, &P::m_nResID),
        C::Int(eMon_EquipResID, &P::m_nEquipResID),
        C::Int(eMon_WeaponKind, &P::m_nWeaponKind),
        C::Int(eMon_Sex, &P::m_nSex),
        C::Int(eMon_Race, &P::m_nRace),
        C::Int(eMon_Camp, &P::m_nCamp),
        C::Text(eMon_SkillID, &P::m_strSkillID).Parsed(&P::ParseSkillID),
        C::Text(eMon_SkillLv, &P::m_strSkillLv).Parsed(&P::ParseSkillLv),
        C::Int(eMon_HP, &P::m_nHP),
        C::Int(eMon_Attack, &P::m_nAttack),
        C::Int(eMon_Def, &P::m_nDef),
        C::Float(eMon_Speed, &P::m_fSpeed),
        C::Int(eMon_Doge, &P::m_nDoge),
        C::Int(eMon_Hit, &P::m_nHit),
        C::Int(eMon_Crit, &P::m_nCrit),
        C::Int(eMon_CritDef, &P::m_nCritDef),
        C::Int(eMon_DamDeepen, &P::m_nDamDeepen),
        C::Int(eMon_DamCut, &P::m_nDamCut),
        C::Int(eMon_DogePer, &P::m_nDogePer),
        C::Int(eMon_HitPer, &P::m_nHitPer),
        C::Int(eMon_CritPer, &P::m_nCritPer),
        C::Int(eMon_CritDefPer, &P::m_nCritDefPer),
        C::Int(eMon_DamDeepenPer, &P::m_nDamDeepenPer),
        C::Int(eMon_DamCutPer, &P::m_nDamCutPer),
        C::Int(eMon_Exp, &P::m_nExp),
        C::Int(eMon_LiLianValue, &P::m_nLiLianValue),
        C::Int(eMon_Money, &P::m_nMoney),
        C::Float(eMon_BodyScaleRate, &P::m_fBodyScaleRate),
        C::Int(eMon_SpecialFightLV2ID, &P::m_nSpecialFightLV2ID),
        C::Int(eMon_BeAttackedSpecialPassiveID, &P::m_nBeAttackedSpecialPassiveID),
        C::Int(eMon_Sect, &P::m_nSect),
        C::Int(eMon_Needlv, &P::m_nNeedlv),
        C::Int(eMon_Level, &P::m_nLevel),
        C::Text(eMon_AA, &P::m_strAA),
    };
    return columns;
}

// ---- CMonsterPair ----------------------------------------------------------

void CMonsterPair::Init() {
    ParseSkillID();
    ParseSkillLv();
}

// Every number is kept, 0 and negative ones too: a level list lines up with
// the id list by position.
void CMonsterPair::ParseSkillID() { TableCell::IntList(m_strSkillID, *m_lstSkillID); }
// The numbers are written through the shared pointer, so parsing a row also changes what its
// copies see.
void CMonsterPair::ParseSkillLv() { TableCell::IntList(m_strSkillLv, *m_lstSkillLv); }

int32_t CMonsterPair::GetSkillID(int32_t nIndex) const { return At(*m_lstSkillID, nIndex); }
// A level list shorter than the id list yields level 0 for the skills past its end: with ids 11|12
// and the level text 3, position 1 gives skill 12 at level 0.
int32_t CMonsterPair::GetSkillLv(int32_t nIndex) const { return At(*m_lstSkillLv, nIndex); }

bool CMonsterPair::IsWeaponAction(std::string_view strAction) {
    return strAction == GlobleConfig::s_strStrike || strAction == GlobleConfig::s_strMiss ||
           strAction == GlobleConfig::s_strSpecialMiss || strAction == GlobleConfig::s_strBlock ||
           strAction == GlobleConfig::s_strSpecialBlock;
}

std::string CMonsterPair::GetWeaponTypeAction(std::string_view strAction, bool inBattle, bool bComb) const {
    const int32_t k = m_nWeaponKind;
    // Answered ahead of the battle test, so the run suffix is the same in and out of battle. It
    // knows two forms, and weapons outside the four named here get none.
    if (strAction == GlobleConfig::s_strHoldRun) {
        if (k == eWeaponType_Dao || k == eWeaponType_Qiang || k == eWeaponType_Jian) return "_weapons";
        if (k == eWeaponType_GunZhang) return "_weaponl";
        return {};
    }
    const bool attack = strAction == GlobleConfig::g_strAttack;
    const bool stand = strAction == GlobleConfig::s_strStand;
    // Outside battle, or for an action not played with the weapon, the plain animation name is
    // used.
    if (!inBattle || !(attack || stand || IsWeaponAction(strAction))) return {};
    std::string suffix;
    switch (k) {
        case eWeaponType_QuanTao:
            if (stand) suffix = "_glove";
            break;
        case eWeaponType_Dao: suffix = "_knife"; break;
        case eWeaponType_Jian: suffix = "_sword"; break;
        case eWeaponType_GunZhang: suffix = "_stick"; break;
        case eWeaponType_Bian: suffix = "_whip"; break;
        default:  // the spear fights without a suffix
            break;
    }
    // Comes after the weapon suffix, so a knife attack in a combo gives "_knife_comb". Fists have
    // a suffix for standing alone, so their combo attack gives just "_comb".
    if (bComb && attack) {
        suffix += "_comb";
        DebugCustom::Log("动作连击:" + suffix);
    }
    return suffix;
}

std::unique_ptr<CMonsterPair> CMonsterPair::ToCopy() const {
    // The member-wise copy duplicates the pointers, not the lists. Clearing the texts below
    // therefore leaves GetSkillID and GetSkillLv working on the copy.
    auto copy = std::make_unique<CMonsterPair>(*this);
    copy->m_strSkillID.clear();
    copy->m_strSkillLv.clear();
    copy->m_strAA.clear();
    return copy;
}

// ---- CMonsterTable ---------------------------------------------------------

const CMonsterPair* CMonsterTable::RandomGetMonsterPair() const {
    // The engine's own range call: an empty table draws 0 and finds nothing.
    const int32_t n = platform::GetRandomSource().Range(0, m_dic.Count());
    // Counts entries up to the drawn position, as the keys need not be consecutive: a draw of 2
    // returns the third entry. The cost grows with the table.
    int32_t position = 0;
    for (const auto& entry : m_dic)
        if (position++ == n) return entry.Value;
    return nullptr;
}

void CMonsterTable::ClearData() {
    CsvTable::ClearData();
    // The list holds bare row addresses and must be emptied together with the rows.
    m_lstMonster.clear();
}

template std::unique_ptr<CsvExWrapper> CreateTableOf<CMonsterTable>();

}  // namespace tolvane
