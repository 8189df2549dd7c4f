#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "attributes/CFightingLV2.h"
#include "attributes/DataWeight.h"
#include "core/DictionaryView.h"
#include "core/StringHelper.h"
#include "messages/CSkillProInfo.h"
#include "tables/CsvTable.h"
#include "tables/eWeaponType.h"

namespace tolvane {

// Scoped by a holder so that its members (eType_..., eChildType_...) do not
// clash with the item kinds of the same names; still an int, as the tables use it.
struct eSkill_TypeScope {
    enum eSkill_Type : int32_t {
        eType_None = 0,
        eType_WaiGong = 1,  // external, deals damage
        eType_ShenFa = 2,   // movement art
        eType_XinFa = 3,    // inner art
        eType_JueJi = 4,    // ultimate
        eType_Max = 5,
    };
};
using eSkill_Type = eSkill_TypeScope::eSkill_Type;

// Scoped by a holder so that its members (eType_..., eChildType_...) do not
// clash with the item kinds of the same names; still an int, as the tables use it.
struct eSkill_ChildTypeScope {
    enum eSkill_ChildType : int32_t {
        eChildType_None = 0,
        eChildType_BoJi = 1,
        eChildType_DaoFa = 2,
        eChildType_GunBang = 3,
        eChildType_JianFa = 4,
        eChildType_ShenFa = 5,
        eChildType_XinFa = 6,
        eChildType_BianFa = 7,
        eChildType_YiLiao = 8,
        eChildType_QiangFa = 9,
        eChildType_QuanZhang = 10,
        eChildType_ZhiFa = 11,
        eChildType_Max = 12,
    };
};
using eSkill_ChildType = eSkill_ChildTypeScope::eSkill_ChildType;

// Whom a skill is aimed at.
enum eSkill_SkilObjectType : int32_t {
    eSkilObjectType_None = 0,
    eSkilObjectType_DiFangDanTi = 1,   // one enemy
    eSkilObjectType_DiFangQuanTi = 2,  // all enemies
    eSkilObjectType_WoFangDanTi = 3,   // one ally
    eSkilObjectType_WoFangQuanTi = 4,  // all allies
    eSkilObjectType_Max = 5,
};

enum eSkill_BufferType : int32_t {
    eBufferType_None = 0,
    eBufferType_ShangHai = 1,   // damage
    eBufferType_ShengMing = 2,  // life
    eBufferType_Max = 3,
};

// One martial skill: texts, kinds, learning conditions, bonuses, statuses,
// countered skills, its combo of actions and its draw weights. The compound
// cells are parsed once as the row loads; the animator hashes of the last
// combo state are computed then too, so the per-frame combo check compares
// integers only.
struct CSkillPair {
    // One fight attribute that the skill's effect changes.
    struct CSingleElement {
        std::string m_strEffectType;
        std::string m_strBufferType;  // the attribute's name
        float m_fValue = 0;
    };

    DictionaryView<int32_t, CSingleElement> m_dicElement;  // 1 and 2, from the two buffer columns
    DictionaryView<int32_t, float> m_dicKeZhiSkill;        // countered skill -> factor
    std::vector<int32_t> m_lstLearnNeedSkill;
    std::vector<CSkillProInfo> m_lstAddPro;
    DictionaryView<int32_t, DictionaryView<int32_t, float>> m_dicStrengthenSkill;
    DictionaryView<int32_t, int32_t> m_dicStudyNeedPro1;
    DictionaryView<int32_t, int32_t> m_dicStudyNeedPro2;
    DictionaryView<int32_t, float> m_dicStrengthenMe;
    std::vector<int32_t> m_lstTrickIDs;
    std::vector<int32_t> m_lstAction;  // the combo's actions in play order
    int32_t m_nAddStatuID_Me = 0;
    int32_t m_nAddStatuRate_Me = 0;
    int32_t m_nAddStatuID_Target = 0;
    int32_t m_nAddStatuRate_Target = 0;
    int32_t m_nEquipID = 0;  // the special weapon
    int32_t m_nAddDam = 0;
    bool m_bAddDamPer = false;
    eSkill_Type m_eSkillType = eSkill_Type::eType_None;
    std::vector<int32_t> m_lstHeros;
    std::array<int32_t, eWeaponType_Max> StateHash{};  // by weapon type

    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strSkillIcon;
    std::string m_strType;
    std::string m_strSkillShow;
    std::string m_strSkillShowES;
    std::string m_strChildType;
    std::string m_strChildShow;
    std::string m_strChildShowES;
    int32_t m_nNeedWeapon = 0;
    int32_t m_nQuality = 0;
    std::string m_strFrom;
    std::string m_strDesc;
    std::string m_strDescES;
    float m_fSpeed = 0;
    bool m_bIsLongRange = false;
    std::string m_strSkilObjectType;
    std::string m_strBufferType;
    std::string m_strBufferType2;
    std::string m_strAddStatuMe;      // status*rate
    std::string m_strAddStatuTarget;  // status*rate
    int32_t m_nSpecialPassiveID = 0;
    int32_t m_nNeedExp = 0;
    std::string m_strLearnNeedSkillID;
    bool m_bCanLearn = false;
    bool m_bOnlyMainLearn = false;
    std::string m_strLearnNeedPro1;
    int32_t m_nNeedXiuWei = 0;
    std::string m_strLearnNeedPro2;
    bool m_bLimitLvMax = false;
    std::string m_strKeZhiSkill;
    int32_t m_nExtraAtt = 0;
    int32_t m_nExtraDamage = 0;
    int32_t m_nExtraHit = 0;
    int32_t m_nExtraDamDeepen = 0;
    int32_t m_nExtraCrit = 0;
    int32_t m_nExtraMiss = 0;
    int32_t m_nExtraWard = 0;
    float m_fWeiLiMod = 0;
    float m_fChengZhangMod = 0;
    float m_fNanDuMod = 0;
    std::string m_strAddPro;
    std::string m_strAddStatus;        // kept as text
    std::string m_strStrengthenSkill;  // key#sub~factor*sub~factor|...
    std::string m_strStrengthenMe;
    int32_t m_nMoneyRate = 0;
    int32_t m_nSilverRate = 0;
    std::string m_strTrick;
    std::string m_strSpeWeaponAddDam;  // equipment*percentage flag*value
    int32_t m_nNeedSex = 0;
    int32_t m_nNeedPrestige = 0;
    int32_t m_nSkillTypeID = 0;
    float m_fSkillTypeDamPer = 0;
    int32_t m_nRace = 0;
    float m_fMonsterPer = 0;
    bool m_bIsMySelf = false;
    int32_t m_nSex = 0;
    float m_fSexPer = 0;
    std::string m_strCanLearnHeros;
    std::string m_strAction;
    int32_t m_nNextActID = 0;
    int32_t m_nSpeAttrID = 0;
    float m_fSkillPowerStartNum = 0;
    float m_fSkillPowerUpNum = 0;
    int32_t m_nOtherPowerAttr = 0;
    int32_t m_nOtherPower = 0;
    float m_fOtherPowerScale = 0;
    int32_t m_nAddPointAttr = 0;
    int32_t m_nAddPointValue = 0;
    float m_fAddPointScale = 0;
    int32_t m_nAddPointLv2Attr = 0;
    int32_t m_nTrickCount = 0;
    int32_t m_nActionIndex = 0;

    const std::string& strName() const { return m_strName; }
    const std::string& strSkillShow() const { return m_strSkillShow; }
    const std::string& strChildShow() const { return m_strChildShow; }
    const std::string& strDesc() const { return m_strDesc; }
    // The second name while the old names are shown, else the name.
    const std::string& GetSkillName() const;

    bool IsDamageSkill() const;
    // True with the count when the skill changes two attributes.
    bool IsMutBufferType(int32_t& nCount) const;
    bool CanLearnHeros(int32_t nHeroID) const;
    // Whether the given list (not the row's own) holds the trick.
    static bool IsHaveTrick(int32_t nTrickID, const std::vector<int32_t>* lstTrickID);
    float GetSkillTypeDamPer(int32_t nSkillTypeID) const;
    float GetMySelfSexDamPer(int32_t nSex) const;
    // Add the race (target sex) bonus to the caller's sums.
    void GetRaceDamPer(DictionaryView<int32_t, float>& dic) const;
    void GetTargetSexDamPer(DictionaryView<int32_t, float>& dic) const;

    int32_t GetFirstActID() const { return m_lstAction.empty() ? 0 : m_lstAction.front(); }
    int32_t GetLastActID() const { return m_lstAction.empty() ? 0 : m_lstAction.back(); }
    int32_t GetActCount() const { return m_lstAction.empty() ? 1 : static_cast<int32_t>(m_lstAction.size()); }
    bool IsSameAct() const { return GetFirstActID() == m_nNextActID; }
    bool IsNextActID(int32_t nConActID) const { return GetFirstActID() >= 1 && GetFirstActID() == nConActID; }
    // The action ids joined ("123"); empty (logged) without actions.
    std::string GetActionsString() const;
    // "123_1": the actions, then the first one; empty without actions.
    std::string GetCombActionSuffix() const;
    static std::string_view GetWeaponTypeSuffix(int32_t type);
    // "attack_sword_comb_123_3"; empty without actions.
    std::string GetLastActStateName(int32_t weaponType) const;
    void CalcLastActStateHash();
    // Whether the hash is the last combo state for the sword, saber, gloves
    // or staff.
    bool isLastStateHash(int32_t hash) const;
    // The actions and "1" as a number plus the weapon's scale; 0 when that
    // is no int32 (too many actions).
    int32_t CalcTransitionValue(int32_t weaponType) const;
    static int32_t CalcTransitionValue(const CSkillPair* fromSkill, const CSkillPair* toSkill, int32_t weaponType);

    // The skill's effect on the user's set (own-side skills) or else the
    // target's: the skill layer set (bResetData, after zeroing it) or added.
    void ApplyToLV2(int32_t nGetValue, CFightingLV2* sLv2, CFightingLV2* tLv2, bool bResetData, int32_t nIndex) const;

    void ParseBufferTypeEx();
    // Parses the compound cells; numbers parse strictly and a repeated key
    // inside one cell is an error, either ending the table's load.
    void Init();
};

// The martial skills by id, their draw weights and child-type captions, the
// enumeration keys of their cells, and the conversion of a skill effect into
// a level-2 fight attribute value.
class CSkillTable : public CsvTable<CSkillTable, CSkillPair, &CSkillPair::m_nID> {
public:
    enum eSkillCSV_Enum : int32_t {
        eSki_ID = 0,
        eSki_Name,
        eSki_NameES,
        eSki_SkillIcon,
        eSki_Type,
        eSki_SkillShow,
        eSki_SkillShowES,
        eSki_ChildType,
        eSki_ChildShow,
        eSki_ChildShowES,
        eSki_NeedWeapon,
        eSki_Quality,
        eSki_From,
        eSki_Desc,
        eSki_DescES,
        eSki_Speed,
        eSki_IsLongRange,
        eSki_SkilObjectType,
        eSki_BufferType,
        eSki_BufferType2,
        eSki_AddStatuMe,
        eSki_AddStatuTarget,
        eSki_SpecialPassiveID,
        eSki_NeedExp,
        eSki_LearnNeedSkillID,
        eSki_CanLearn,
        eSki_OnlyMainLearn,
        eSki_LearnNeedPro1,
        eSki_NeedXiuWei,
        eSki_LearnNeedPro2,
        eSki_LimitLvMax,
        eSki_KeZhiSkill,
        eSki_ExtraAtt,
        eSki_ExtraDamage,
        eSki_ExtraHit,
        eSki_ExtraDamDeepen,
        eSki_ExtraCrit,
        eSki_ExtraMiss,
        eSki_ExtraWard,
        eSki_WeiLiMod,
        eSki_ChengZhangMod,
        eSki_NanDuMod,
        eSki_AddPro,
        eSki_AddStatus,
        eSki_StrengthenSkill,
        eSki_StrengthenMe,
        eSki_MoneyRate,
        eSki_SilverRate,
        eSki_Trick,
        eSki_SpeWeaponAddDam,
        eSki_NeedSex,
        eSki_NeedPrestige,
        eSki_SkillTypeID,
        eSki_SkillTypeDamPer,
        eSki_Race,
        eSki_MonsterPer,
        eSki_IsMySelf,
        eSki_Sex,
        eSki_SexPer,
        eSki_CanLearnHeros,
        eSki_Action,
        eSki_NextActID,
        eSki_SpeAttrID,
        eSki_SkillPowerStartNum,
        eSki_SkillPowerUpNum,
        eSki_OtherPowerAttr,
        eSki_OtherPower,
        eSki_OtherPowerScale,
        eSki_AddPointAttr,
        eSki_AddPointValue,
        eSki_AddPointScale,
        eSki_AddPointLv2Attr,
        eSki_TrickCount,
        eSki_ActionIndex,
        eSki_Count,
    };
    static_assert(eSki_ActionIndex == 73);

    static constexpr eAllTables kTableId = eTable_Skill;
    static const std::vector<CTableColumn<CSkillPair>>& Columns();

    const CSkillPair* GetSkillPair(int32_t nID) const { return GetPair(nID); }
    // The first row in file order of exactly that name.
    const CSkillPair* GetSkillPairByName(std::string_view strName) const;
    // Whether some row shows that name (refuses a custom skill's name).
    bool CheckSameSkillName(std::string_view strName) const;
    // Whether the skill (its id cut to 32 bits) is aimed at the own side.
    bool IsAvail(int64_t nSkillID) const;
    static bool IsAvail(int32_t type) { return type == 3 || type == 4; }
    // Whether a target kind hits a whole side.
    static bool IsMuchAtt(int32_t type) { return type == 2 || type == 4; }

    // The key dictionaries of the four enumeration cells.
    static CEnumKeys& TypeKeys();
    static CEnumKeys& ChildTypeKeys();
    static CEnumKeys& SkilObjectTypeKeys();
    static CEnumKeys& BufferTypeKeys();
    static int32_t GetType(NullableText str) { return TypeKeys().GetType(str); }
    static int32_t GetChildType(NullableText str) { return ChildTypeKeys().GetType(str); }
    static int32_t GetSkilObjectType(NullableText str) { return SkilObjectTypeKeys().GetType(str); }
    static int32_t GetBufferType(NullableText str) { return BufferTypeKeys().GetType(str); }
    static bool GetTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return TypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetChildTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return ChildTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetSkilObjectTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return SkilObjectTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    static bool GetBufferTypeString(int32_t nType, std::string& strName, std::string& strNameCN) {
        return BufferTypeKeys().GetTypeString(nType, strName, strNameCN);
    }
    // The key of a buffer type ("Damage" for 1); empty without one.
    static std::string GetSkillBufferTypeString(int32_t nType);

    // The caption of the first row of the child type; empty without one.
    std::string GetChildTypeShow(int32_t nChildType) const;
    static std::string_view GetChildTypeBgString(int32_t nType);
    // The big and small level of a skill level: 25 is (3, 5), 20 is (2, 10).
    static void GetSkillLevel(int32_t nValue, int32_t& nBig, int32_t& nSmall);
    static std::string GetSkillLevelString(int32_t nValue, bool bIsJueJi);
    // A learnable skill drawn by the money (or silver) weights; 0 when none.
    int32_t RandSkillItem(bool bMoney) const;

    // The attribute an effect names (Chinese name first, then English) and
    // its value typed as the attribute keeps it; an unknown name changes
    // neither output.
    static void ParseBuffer(int32_t nGetValue, enumFightingLV2& lv2type, DataWeight::SingleUnion& data,
                            std::string_view strType);
    static void ApplyToLV2(std::string_view strBufferType, int32_t nGetValue, CFightingLV2* lv2, bool bResetData,
                           int32_t dataFlag);

    int32_t m_nMoneySumRate = 0;  // over the learnable rows
    int32_t m_nSliverSumRate = 0;
    DictionaryView<int32_t, std::string> m_dicChildTypeName;

    void ClearData() override;

protected:
    void LoadPair(CSkillPair& pair) override;
};

}  // namespace tolvane
