#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "tables/CsvTable.h"

namespace tolvane {

// Scoped by holders so that their members (eSkillType_..., eChildType_...)
// do not clash with the skill table's kinds of the same names; still ints.
struct eSkillSecret_SkillTypeScope {
    enum eSkillSecret_SkillType : int32_t {
        eSkillType_None = 0,
        eSkillType_WaiGong = 1,
        eSkillType_NeiGong = 2,
        eSkillType_QingGong = 3,
        eSkillType_Max = 4,
    };
};
using eSkillSecret_SkillType = eSkillSecret_SkillTypeScope::eSkillSecret_SkillType;

struct eSkillSecret_ChildTypeScope {
    enum eSkillSecret_ChildType : int32_t {
        eChildType_None = 0,
        eChildType_DaoFa = 1,
        eChildType_JianFa = 2,
        eChildType_GunFa = 3,
        eChildType_QuanFa = 4,
        eChildType_Max = 5,
    };
};
using eSkillSecret_ChildType = eSkillSecret_ChildTypeScope::eSkillSecret_ChildType;

// What activates a manual's effect.
enum eSkillSecret_ActiveType : int32_t {
    eActiveType_None = 0,
    eActiveType_UseSkill = 1,
    eActiveType_HeroHP = 2,
    eActiveType_KillMonseter = 3,
    eActiveType_BeCrit = 4,
    eActiveType_TargetDie = 5,
    eActiveType_TeamBeAttack = 6,
    eActiveType_StartFight = 7,
    eActiveType_BeAttack = 8,
    eActiveType_TeamDie = 9,
    eActiveType_Max = 10,
};

enum eSkillSecret_ActDoubleType : int32_t {
    eActDoubleType_None = 0,
    eActDoubleType_Crit = 1,
    eActDoubleType_State = 2,  // no cell names it
    eActDoubleType_TargetState = 3,
    eActDoubleType_SkillAct = 4,
    eActDoubleType_Max = 5,
};

enum eSkillSecret_ClearType : int32_t {
    eClearType_None = 0,
    eClearType_Attack = 1,
    eClearType_Crit = 2,
    eClearType_GeDang = 3,  // block
    eClearType_Miss = 4,
    eClearType_BeAttack = 5,
    eClearType_Max = 6,
};

// One secret manual: per-level descriptions, normal and extra level-2
// bonuses, effects, counts, power and speed values, and the rules of its
// activated effect. The per-level cells become lists as the row loads; the
// value of level n is at position n - 1, and values of 0 or below are left
// out (the later ones move up a level).
struct CSkillSecretPair {
    using ProMap = DictionaryView<enumFightingLV2, int32_t>;

    std::vector<int32_t> m_lstHP;
    std::vector<int32_t> m_lstAttack;
    std::vector<int32_t> m_lstDef;
    std::vector<int32_t> m_lstDodge;
    std::vector<int32_t> m_lstHit;
    std::vector<int32_t> m_lstCrit;
    std::vector<int32_t> m_lstCritDef;
    std::vector<int32_t> m_lstDamDeepen;
    std::vector<int32_t> m_lstDamCut;
    std::vector<int32_t> m_lstSpeed;
    std::vector<int32_t> m_lstExtraHP;
    std::vector<int32_t> m_lstExtraAttack;
    std::vector<int32_t> m_lstExtraDef;
    std::vector<int32_t> m_lstExtraDodge;
    std::vector<int32_t> m_lstExtraHit;
    std::vector<int32_t> m_lstExtraCrit;
    std::vector<int32_t> m_lstExtraCritDef;
    std::vector<int32_t> m_lstExtraDamDeepen;
    std::vector<int32_t> m_lstExtraDamCut;
    std::vector<int32_t> m_lstExtraSpeed;
    std::vector<int32_t> m_lstEffect;
    std::vector<int32_t> m_lstNeedCount;
    std::vector<int32_t> m_lstAddWeiLi;     // hundredths
    std::vector<int32_t> m_lstDecSkillExp;  // hundredths
    std::vector<int32_t> m_lstDecSpeed;     // hundredths
    std::vector<int32_t> m_lstAddFightPro;
    std::vector<int32_t> m_lstCancleProCount;
    std::vector<std::string> m_lstProDesc;
    std::vector<int32_t> m_lstClearStateID;
    int32_t m_nAddFightProIndex = 0;
    int32_t m_nMaxProValue = 0;     // the levels of the normal bonuses
    int32_t m_nMaxSpeProValue = 0;  // the levels of the extra bonuses

    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameEs;
    int32_t m_nQuality = 0;
    std::string m_strDesc;  // one description per level
    std::string m_strSkillIcon;
    std::string m_strSkillType;
    std::string m_strSkillShow;
    std::string m_strSkillShowES;
    std::string m_strChildType;
    std::string m_strHP;
    std::string m_strAttack;
    std::string m_strDef;
    std::string m_strDodge;
    std::string m_strHit;
    std::string m_strCrit;
    std::string m_strCritDef;
    std::string m_strDamDeepen;
    std::string m_strDamCut;
    std::string m_strSpeed;
    std::string m_strExtraHP;
    std::string m_strExtraAttack;
    std::string m_strExtraDef;
    std::string m_strExtraDodge;
    std::string m_strExtraHit;
    std::string m_strExtraCrit;
    std::string m_strExtraCritDef;
    std::string m_strExtraDamDeepen;
    std::string m_strExtraDamCut;
    std::string m_strExtraSpeed;
    std::string m_strEffect;
    std::string m_strNeedCount;
    int32_t m_nPrice = 0;
    std::string m_strAddWeiLi;
    std::string m_strDecSkillExp;
    std::string m_strDecSpeed;
    int32_t m_nMaxSpeed = 0;       // hundredths
    std::string m_strAddFightPro;  // index*level list
    int32_t m_nAddProGongFa = 0;
    std::string m_strActiveType;
    int32_t m_nActNeedCount = 0;
    std::string m_strActDoubleType;
    int32_t m_nActDoubleValue = 0;
    std::string m_strCancleProCount;
    int32_t m_nCancleCount = 0;
    std::string m_strClearType;
    std::string m_strClearStateID;
    bool m_bIsTargetState = false;
    bool m_bIsRepeat = false;

    const std::string& strSkillShow() const { return m_strSkillShow; }

    // Turns the per-level cells into lists and fixes the level counts: the
    // descriptions, else the first non-empty normal list, fix the normal
    // count; the first non-empty extra list fixes the extra count. A list of
    // another length is logged and kept as it is. A value that is no number
    // is an error of the row.
    void InitData();

    // Level counts from 1 unless said otherwise.
    // The description of a level (below 1: the first); empty past the end.
    std::string GetSecretDesc(int32_t nLevel) const;
    // The normal (extra) bonuses of a level in attribute order: life maximum,
    // attack, defence, dodge, hit, crit, crit defence, damage deepen, damage
    // cut, speed; empty outside the levels.
    ProMap GetSecretPro(int32_t nLevel) const;
    ProMap GetSecretExtraPro(int32_t nLevel) const;
    // The bonus text of the manual windows: "caption +value" per bonus, with
    // the next level's gain in colour markup when asked, entries joined by
    // three blanks on one line or by line breaks. At level 0 the bonuses of
    // level 1 without gains.
    std::string GetSecretProDesc(int32_t nLevel, bool bShowNext, bool bOneLine) const;
    std::string GetSecretExtraProDesc(int32_t nLevel, bool bShowNext, bool bOneLine) const;
    // The count of a level counted from 0 (level 0 reads the first value).
    int32_t GetNeedCount(int32_t nLevel) const;
    bool IsMaxLevel(int32_t nLevel) const { return nLevel >= m_nMaxProValue; }
    // Hundredths as fractions: 25 gives 0.25; 0 outside the levels.
    float GetSecretAddWeiLi(int32_t nLevel) const;
    float GetDecSkillExp(int32_t nLevel) const;
    float GetDecSpeed(int32_t nLevel) const;
    float GetMinSpeed() const;
    int32_t GetSecretAddFightPro(int32_t nLevel) const;
    int32_t GetSecretEffectID(int32_t nLevel) const;
    int32_t GetClearStateID(int32_t nLevel) const;

private:
    // The ten bonus attributes, in the order their lists, maps and texts
    // take them.
    static constexpr std::size_t kBonusKinds = 10;
    struct SProList;
    static const SProList kNormal[kBonusKinds];
    static const SProList kExtra[kBonusKinds];
    ProMap Pro(const SProList* lists, int32_t nMax, int32_t nLevel) const;
    std::string ProDesc(const SProList* lists, int32_t nMax, int32_t nLevel, bool bShowNext, bool bOneLine) const;
    // Parses a level list and logs it when it does not hold nLevels values
    // (nothing is checked while nLevels is 0).
    void ParseChecked(const std::string& cell, std::vector<int32_t>& list, int32_t nLevels,
                      std::string_view label) const;
    void Report(std::string_view label, const std::string& cell) const;
};

// The secret manuals by id, listed by skill type for the manual bag.
class CSkillSecretTable : public CsvTable<CSkillSecretTable, CSkillSecretPair, &CSkillSecretPair::m_nID> {
public:
    enum eSkillSecretCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_Name,
        eSki_NameEs,
        eSki_Quality,
        eSki_Desc,
        eSki_SkillIcon,
        eSki_SkillType,
        eSki_SkillShow,
        eSki_SkillShowES,
        eSki_ChildType,
        eSki_HP,
        eSki_Attack,
        eSki_Def,
        eSki_Dodge,
        eSki_Hit,
        eSki_Crit,
        eSki_CritDef,
        eSki_DamDeepen,
        eSki_DamCut,
        eSki_Speed,
        eSki_ExtraHP,
        eSki_ExtraAttack,
        eSki_ExtraDef,
        eSki_ExtraDodge,
        eSki_ExtraHit,
        eSki_ExtraCrit,
        eSki_ExtraCritDef,
        eSki_ExtraDamDeepen,
        eSki_ExtraDamCut,
        eSki_ExtraSpeed,
        eSki_Effect,
        eSki_NeedCount,
        eSki_Price,
        eSki_AddWeiLi,
        eSki_DecSkillExp,
        eSki_DecSpeed,
        eSki_MaxSpeed,
        eSki_AddFightPro,
        eSki_AddProGongFa,
        eSki_ActiveType,
        eSki_ActNeedCount,
        eSki_ActDoubleType,
        eSki_ActDoubleValue,
        eSki_CancleProCount,
        eSki_CancleCount,
        eSki_ClearType,
        eSki_ClearStateID,
        eSki_IsTargetState,
        eSki_IsRepeat,
    };
    static_assert(eSki_IsRepeat == 48);

    static constexpr eAllTables kTableId = eTable_SkillSecret;
    static const std::vector<CTableColumn<CSkillSecretPair>>& Columns();

    const CSkillSecretPair* GetSkillSecretPair(int32_t nID) const { return GetPair(nID); }
    // The manuals of a skill type, in file order.
    std::vector<const CSkillSecretPair*> GetSecretListByType(int32_t type) const;
    // The manual child type of a skill child type (fist, saber, staff and
    // sword arts); 0 for any other.
    static int32_t GetSecretChildType(int32_t nSkillChildType);

    static CEnumKeys& SkillTypeKeys();
    static CEnumKeys& ChildTypeKeys();
    static CEnumKeys& ActiveTypeKeys();
    static CEnumKeys& ActDoubleTypeKeys();
    static CEnumKeys& ClearTypeKeys();
    static int32_t GetSkillType(NullableText str) { return SkillTypeKeys().GetType(str); }
    static int32_t GetChildType(NullableText str) { return ChildTypeKeys().GetType(str); }
    static int32_t GetActiveType(NullableText str) { return ActiveTypeKeys().GetType(str); }
    static int32_t GetActDoubleType(NullableText str) { return ActDoubleTypeKeys().GetType(str); }
    static int32_t GetClearType(NullableText str) { return ClearTypeKeys().GetType(str); }
    static bool GetSkillTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return SkillTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetChildTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ChildTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetActiveTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ActiveTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetActDoubleTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ActDoubleTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetClearTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ClearTypeKeys().GetTypeString(nType, strName, strNameCN);
    }

protected:
    void LoadPair(CSkillSecretPair& pair) override { pair.InitData(); }
};

}  // namespace tolvane
