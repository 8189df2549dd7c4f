#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/DictionaryView.h"
#include "tables/CsvTable.h"

namespace tolvane {

// A value range, inclusive at both ends as the hero roster draws from it.
struct SAttrProInfo {
    int32_t nMin = 0;
    int32_t nMax = 0;
    friend bool operator==(const SAttrProInfo&, const SAttrProInfo&) = default;
};

// One kind of hero unit: texts, model, draw weights, starting level, skills,
// meridians and weapon, the ranges its comprehension and attributes are
// drawn from, its special weapon, expert weapons and skills, and fetters.
struct CHeroPair {
    std::string m_strBigIconName;  // from the icon pair; empty without one
    std::string m_strSmallIconName;
    std::vector<int32_t> m_lstDefineSkill;
    SAttrProInfo m_sWuXin;                                // comprehension in hundredths
    DictionaryView<int32_t, SAttrProInfo> m_dicAttrPro;   // level-2 kind -> range
    DictionaryView<int32_t, int32_t> m_dicSpeWeaponPro;   // attribute -> bonus
    DictionaryView<int32_t, SAttrProInfo> m_dicFightLv1;  // level-1 kind (from 3) -> range
    DictionaryView<int32_t, SAttrProInfo> m_dicWuXue;     // filled by no column
    DictionaryView<int32_t, SAttrProInfo> m_dicGrowUp;    // filled by no column
    std::vector<int32_t> m_lstJingMai;
    DictionaryView<int32_t, int32_t> m_dicSpeSkillPro;  // filled by no column
    std::vector<SAttrProInfo> m_lstFetters;
    std::vector<int32_t> m_lstLikeItem;  // filled by no column
    std::vector<int32_t> m_lstExpertWeapon;
    std::vector<int32_t> m_lstExpertSkill;

    int32_t m_nID = 0;
    std::string m_strName;
    std::string m_strNameES;
    std::string m_strDesc;
    std::string m_strDescES;
    std::string m_strIconFile;  // small*big
    std::string m_strTitle;
    std::string m_strTitleES;
    int32_t m_nResID = 0;
    float m_fBodyScaleRate = 0;
    int32_t m_nMoneyRate = 0;
    int32_t m_nSilverRate = 0;
    std::string m_strDefineSkill;
    int32_t m_nDefineWaiGong = 0;
    int32_t m_nDefineXinFa = 0;
    int32_t m_nDefineShenFa = 0;
    int32_t m_nStrikeID = 0;
    int32_t m_nLevel = 0;
    int32_t m_nSex = 0;
    int32_t m_nAge = 0;
    int32_t m_nSects = 0;
    int32_t m_nInitGenius = 0;
    std::string m_strWuXinRate;
    std::string m_strInitFightLv1;
    std::string m_strHPMax;
    std::string m_strAttack;
    std::string m_strDef;
    std::string m_strDodge;
    std::string m_strHit;
    std::string m_strCrit;
    std::string m_strCritDef;
    std::string m_strDamDeepen;
    std::string m_strDamCut;
    int32_t m_nSoundID = 0;
    int32_t m_nSpeWeaponID = 0;
    std::string m_strSpeWeaponAddPro;
    std::string m_strJingMai;
    int32_t m_nInitWeaponID = 0;
    std::string m_strExpertWeapon;
    std::string m_strExpertSkill;
    float m_fExpertSkillRate = 0;
    std::string m_strFetters;
    float m_fSpeed = 0;
    std::string m_strInitItem;
    bool m_bIsBattle = false;
    int32_t m_nGoodHeroIndex = 0;
    int32_t m_nQualityRate = 0;
    int32_t m_nZiZhi = 0;

    const std::string& strName() const { return m_strName; }
    const std::string& strDesc() const { return m_strDesc; }
    const std::string& strTitle() const { return m_strTitle; }
    // The second name while the old names are shown, else the name.
    const std::string& GetHeroName() const;

    // Cell parsers, run in this order as the row loads. Numbers parse
    // strictly: one that does not ends the table's load.
    void SetIconData(const std::string& strData);
    void ParseDefineSkill();
    void Init();
    void InitSpeWeaponProInfo();
    void InitFightLv1Info();
    void ParseJingMai();
    void ParseFetters();
    void ParseExpertWeapon();
    void ParseExpertSkill();
    // One number n gives n to n, two joined by '*' give the range; an empty
    // text or another count leaves the range as it is.
    static void ParseAttrInfo(SAttrProInfo& info, const std::string& strText);

    const SAttrProInfo* GetAttribute(int32_t nIndex) const { return m_dicAttrPro.Find(nIndex); }
    // The value when the range is one value, else "???".
    std::string GetAttrString(int32_t nIndex) const;
    bool IsSameAttr(int32_t nIndex) const;
    std::string GetXiuWeiString(int32_t) const { return "0"; }
    const SAttrProInfo* GetFightLv1(int32_t nIndex) const { return m_dicFightLv1.Find(nIndex); }
    const SAttrProInfo* GetGrowUp(int32_t nIndex) const { return m_dicGrowUp.Find(nIndex); }
    const SAttrProInfo* GetWuXue(int32_t nIndex) const { return m_dicWuXue.Find(nIndex); }
    // The quality cap of the comprehension row of the highest (lowest)
    // starting comprehension; 1 without a row.
    int32_t GetQuality() const;
    int32_t GetMinQuality() const;
    // The comprehension as a number of hundredths: "1.5" for 150, "???"
    // while the range is not one value.
    std::string GetWuXing() const;
    float RandWuXing() const;
    std::string GetMinWuXing() const;
    int32_t GetDefineSkillByIndex(int32_t nIndex) const;
    int32_t GetExpertSkillByIndex(int32_t nIndex) const;
    bool IsExpertWeaponType(int32_t nWeaponKid) const;
    float GetSpeSkillJiaCheng(int32_t nSkillID) const;
};

// The hero units, the weighted recruitment draw and the special-skill texts.
class CHeroTable : public CsvTable<CHeroTable, CHeroPair, &CHeroPair::m_nID> {
public:
    enum eHeroCSV_Enum : int32_t {
        eHer_ID = 0,
        eHer_Name = 1,
        eHer_NameES = 2,
        eHer_Desc = 3,
        eHer_DescES = 4,
        eHer_IconFile = 5,
        eHer_Title = 6,
        eHer_TitleES = 7,
        eHer_ResID = 8,
        eHer_BodyScaleRate = 9,
        eHer_MoneyRate = 10,
        eHer_SilverRate = 11,
        eHer_DefineSkill = 12,
        eHer_DefineWaiGong = 13,
        eHer_DefineXinFa = 14,
        eHer_DefineShenFa = 15,
        eHer_StrikeID = 16,
        eHer_Level = 17,
        eHer_Sex = 18,
        eHer_Age = 19,
        eHer_Sects = 20,
        eHer_InitGenius = 21,
        eHer_WuXinRate = 22,
        eHer_InitFightLv1 = 23,
        eHer_HPMax = 24,
        eHer_Attack = 25,
        eHer_Def = 26,
        eHer_Dodge = 27,
        eHer_Hit = 28,
        eHer_Crit = 29,
        eHer_CritDef = 30,
        eHer_DamDeepen = 31,
        eHer_DamCut = 32,
        eHer_SoundID = 33,
        eHer_SpeWeaponID = 34,
        eHer_SpeWeaponAddPro = 35,
        eHer_JingMai = 36,
        eHer_InitWeaponID = 37,
        eHer_ExpertWeapon = 38,
        eHer_ExpertSkill = 39,
        eHer_ExpertSkillRate = 40,
        eHer_Fetters = 41,
        eHer_Speed = 42,
        eHer_InitItem = 43,
        eHer_IsBattle = 44,
        eHer_GoodHeroIndex = 45,
        eHer_QualityRate = 46,
        eHer_ZiZhi = 47,
    };

    static constexpr eAllTables kTableId = eTable_Hero;
    static const std::vector<CTableColumn<CHeroPair>>& Columns();

    const CHeroPair* GetHeroPair(int32_t nID) const { return GetPair(nID); }
    // Every row, in file order.
    const std::vector<CHeroPair*>& GetHeroList() const { return m_lstHero; }
    // A row drawn by the silver weights (bSliver) or else the money weights;
    // null while the total is 0. bMoney is not read.
    const CHeroPair* RandHero(bool bMoney, bool bSliver) const;
    bool IsStateHero(int32_t nHeroID) const { return m_nStateLvUpHeroID > 0 && m_nStateLvUpHeroID == nHeroID; }
    // The lines naming each hero with its bonus on the special skill.
    std::string GetHeroSpeSkillInfo(int32_t nSpeSkillID, bool bFirstShow, bool bComTips) const;
    std::string GetHeroSpeSkillInfo_Custom(const DictionaryView<int32_t, int32_t>* dicHero, bool bFirstShow) const;

    int32_t m_nMoneySumRate = 0;
    int32_t m_nSliverSumRate = 0;
    std::vector<CHeroPair*> m_lstHero;
    DictionaryView<int32_t, DictionaryView<int32_t, int32_t>> m_dicSpeSkillHero;  // skill -> hero -> bonus
    int32_t m_nStateLvUpHeroID = 0;  // the first hero of id 6 or more not only for battle

    void ClearData() override;

protected:
    void LoadPair(CHeroPair& pair) override;

private:
    std::string SpeSkillLines(const DictionaryView<int32_t, int32_t>& dicHero, bool bFirstShow, bool bBlanks) const;
};

}  // namespace tolvane
