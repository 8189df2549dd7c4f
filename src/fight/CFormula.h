#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/CRandom.h"
#include "core/DictionaryView.h"
#include "fight/AttackResult.h"
#include "fight/CFormularData.h"
#include "fight/CSkillData.h"

namespace tolvane {

class CFormularTable;

// The formula object of the fight rules. It computes one attack of a locally
// computed fight on the fighter bundles of the attacker and its targets (miss,
// critical, block, counter-strike, damage, drain, reflection), holds the
// formula registry of the formula table with its placeholder terms, and
// offers the growth formulas of skills and tricks.
//
// Fight arithmetic is single precision, left to right in the order written;
// powers are taken in double precision and narrowed to float; every
// conversion to an integer truncates toward zero (saturating).
//
// The bundles and skills of an attack are shared with their owners, so the
// targets and results stay readable until the next attack.
class CFormula {
public:
    using FormularDataPtr = std::shared_ptr<CFormularData>;
    using SkillDataPtr = std::shared_ptr<CSkillData>;
    // One row of the character coefficient table: row 1 for normal attacks,
    // row 2 for skills. Empty, or shorter than a row, counts as none.
    using Coefficients = std::span<const float>;
    using FormularMap = DictionaryView<int32_t, std::string>;

    static constexpr int32_t MAX_TARGET = 32;
    static constexpr size_t kModCount = 26;

    // Formula ids of the formula table.
    static constexpr int32_t kFormularMiss = 1;
    static constexpr int32_t kFormularDamage = 2;
    static constexpr int32_t kFormularLuck = 3;
    static constexpr int32_t kFormularCritical = 4;

    // Deals the six decks, in the order of the fields, and fills the
    // placeholder terms from the level-2 display names, which must be loaded
    // first (CFightingLV2::LoadString); without them there are no terms at
    // all and every table formula fails.
    CFormula();

    static bool HasMods(Coefficients m) { return m.size() >= kModCount; }

    // ---- One attack --------------------------------------------------------
    void OnceCalcByLocalVersion(const std::vector<FormularDataPtr>* targets, const FormularDataPtr& attacker,
                                const SkillDataPtr& skill, std::vector<CAttTargetResult>* results, bool bIsNormal,
                                Coefficients m, bool bMuchAtt, const SkillDataPtr& tagSkill);
    void ApplyToAttTargetResult(std::vector<CAttTargetResult>* results, int32_t nSkillEnmity = 0,
                                bool bIsNormalSkill = false);
    void ApplySingleTargetResult(std::vector<CAttTargetResult>* results, SResult* src, SResult* tag,
                                 CFormularData* target, bool bIsNormalSkill);
    void BalanceAttack(bool bNormalAttack, Coefficients m, bool bMuchAtt);
    void BalanceMissEx(int32_t i, CFormularData* target, Coefficients m);
    bool InitBalanceDamageData(int32_t i, CFormularData* target);
    void BalanceDamageEx(int32_t i, CFormularData* target, Coefficients m, bool bMuchAtt);
    // Carries the special attribute of the attack skill into the next attack.
    void CalcSkillSpeAttr();
    void FormularBeAttackDamPerEx(CFormularData* target);

    void ResetTarget();
    void Reset() {
        m_pAttacker.reset();
        ResetTarget();
    }
    void ResetAttacker() { m_pAttacker.reset(); }
    void SetAttacker(const FormularDataPtr& data) {
        if (data) m_pAttacker = data;
    }
    void FastTarget(const std::vector<FormularDataPtr>& list);
    // A 33rd target is dropped with a warning.
    void AddTarget(const FormularDataPtr& data);
    void SetSkill(const SkillDataPtr& skill, const SkillDataPtr& tagSkill) {
        m_pSkill = skill;
        m_pTagSkill = tagSkill;
    }
    void SetSkill(int64_t nSkillID, int32_t nLevel) {
        (void)nSkillID;
        (void)nLevel;
    }
    bool IsAttackable() const { return m_pAttacker && m_iTotalTarget > 0; }
    CFormularData* GetTarget(int32_t i) const;
    SResult* GetTargetLastResult(int32_t i);
    SResult* GetSrcLastResult(int32_t i);
    int32_t GetTargetNum() const { return m_iTotalTarget; }
    std::vector<int32_t> GetTargetStatusList() const;
    void SetNeedWaitLv(int32_t nLevel) { m_nNeedFightWaitLv = nLevel; }
    int32_t GetNeedWaitLv() const { return m_nNeedFightWaitLv; }

    void SetStatusInfo(uint16_t nStatusID, uint16_t nLevel) {
        m_ustTargetStatusID = nStatusID;
        m_ustTargetStatusLevel = nLevel;
    }
    void SetStatusTarget(int64_t nID) { m_pStatusTargetOnlyId = nID; }
    void SetStatusSrc(int64_t nID) { m_pStatusSrcOnlyId = nID; }
    // Damage over time: the caller applies the target status result.
    void BalanceStatusDamage(int32_t nDamage);
    SResult& GetTargetStatusResult() { return m_TargetStatusResult; }
    SResult& GetSrcStatusResult() { return m_SrcStatusResult; }
    int32_t GetBurnMp() const { return m_nBurnMpSumDamage; }

    // ---- Rate and damage formulas -----------------------------------------
    static float FormularValueToRate(float fValue, float fPer, enumFightingLV2 eType, Coefficients m, bool bLog = false,
                                     int32_t nPos = 0);
    float FormularHitEx(CFormularData* target, Coefficients m);
    float FormularCriticalEx(CFormularData* target, Coefficients m);
    float FormularTargetGeDangEx(CFormularData* target, Coefficients m);
    float FormularDamageEx(CFormularData* target);
    float FormularStrikeEx(CFormularData* target, Coefficients m, int32_t& nFuDong);
    int32_t CalcAbsorbRestoreHP(int32_t nDamage);
    int32_t CalcDamageReflectedRatio(float fDamage, CFormularData* target);
    float FormularPoJiEx(CFormularData* target, Coefficients m);
    float FormularTargetCritDefEx(CFormularData* target, Coefficients m);
    static float GetValueRate(float fValue, float fMod);

    // ---- Formula registry and table formulas ------------------------------
    // The registry's source as the game builds it from the formula table:
    // formula id to formula text, in file order.
    static FormularMap GetFormularMap(const CFormularTable& table);
    void InitFormular(const FormularMap& dicFormular);
    // False (logged) for an id already registered; the first text stays.
    bool AddFormular(int32_t nID, const std::string& strFormular);
    const std::string& GetSingleFormular(int32_t nID) const;
    // Replaces every placeholder term, in the order the terms were added, by
    // the text of its value; also written back to the argument.
    std::string InfoChangeToData(std::string& strFormular, CFormularData* target, Coefficients m);
    std::string CreateFormaularData(const std::string& strFormular, CFormularData* target, Coefficients m);
    float GetData(std::string_view strTerm, CFormularData* target, Coefficients m);
    static std::string ParseFormaular(std::string_view strFormular) {
        (void)strFormular;
        return "1+2*3";
    }
    int32_t FormularMiss(CFormularData* target, Coefficients m, bool bIsNormalSkill);
    float FormularDamage(CFormularData* target, Coefficients m);
    float FormularLuck(CFormularData* target, Coefficients m);
    float FormularCritical(CFormularData* target, Coefficients m);
    void BalanceMiss(int32_t i, CFormularData* target, bool bNormalAttack, Coefficients m);
    void BalanceDamage(int32_t i, CFormularData* target, bool bNormalAttack);
    const DictionaryView<std::string, int32_t>& Terms() const { return m_dicMacth; }

    // ---- Skill and trick growth -------------------------------------------
    static float Formular_SkillProAdd(int32_t nBaseValue, int32_t nSkillLv, float fMod, int32_t nProIndex,
                                      int32_t nAddSkillStarValue, float fSkillStarLvUpScale);
    static float Formular_SkillLelelUpNeedExp(int32_t nSkillLv, int32_t nSkillQuality, float fMod);
    static float Formular_SkillDamage(int32_t nBaseValue, int32_t nSkillLv, float fMod, float fComMod);
    static float Formular_SkillDamageNew(int32_t nBaseValue, int32_t nSkillLv, float fWeiLiMod);
    static float Formular_SkillAttack(int32_t nBaseValue, int32_t nSkillLv, float fMod);
    static float Formular_TrickProAdd(int32_t nBaseValue, int32_t nTrickLv);

    // ---- Operations that carry no rule ------------------------------------
    bool CanCalcBySkillApply() const { return true; }
    bool Restore() const { return true; }
    bool IsDeadLinessAttack() const { return false; }
    void CallByBalanceTypePhydamage(SResult& result) const { result.m_iPhysicalDamage = 0; }
    void CallByBalanceTypeMagdamage(SResult& result) const { result.m_iMagicDamage = 0; }
    void CallByBalanceTypeRelive(SResult& result) const {
        result.m_iHPRestore = 0;
        result.m_bRelive = true;
    }
    void CallByBalanceTypeRestorehp(Coefficients m) const;
    void CallCustomBanalance(SResult& result) const;

    // Six independent decks of 0..99. Public so that the game (and tests) can
    // see which card a stream deals next.
    CRandom randMiss;
    CRandom randDamage;
    CRandom randGedang;
    CRandom randStrick;
    CRandom randDoubleHit;
    CRandom randDamAddHP;

private:
    struct Sides;
    bool Gather(CFormularData* target, Sides& sides) const;
    // The level-2 set of a unit or skill; null when either is missing.
    static CFightingLV2* LV2Of(CFormularData* data) { return data ? data->LV2() : nullptr; }
    static CFightingLV2* LV2Of(CSkillData* skill) { return skill ? skill->LV2() : nullptr; }
    float EvaluateFormular(int32_t nID, CFormularData* target, Coefficients m, bool& bEmpty);

    int64_t m_pStatusTargetOnlyId = 0;
    int64_t m_pStatusSrcOnlyId = 0;
    SkillDataPtr m_pSkill;
    SkillDataPtr m_pTagSkill;
    std::unique_ptr<CStatusData> m_pStatus;
    uint16_t m_ustTargetStatusID = 0;
    uint16_t m_ustTargetStatusLevel = 0;
    int32_t m_nBurnMpSumDamage = 0;
    SResult m_TargetStatusResult;
    SResult m_SrcStatusResult;
    FormularDataPtr m_pAttacker;
    bool m_bElementNoDm = false;
    std::vector<FormularDataPtr> m_pTarget;
    int32_t m_iTotalTarget = 0;
    std::array<SResult, MAX_TARGET> m_TargetLastResult{};
    std::array<SResult, MAX_TARGET> m_SrcLastResult{};
    // Result slots that may have changed since the last reset: the targets'
    // slots and any slot handed out. Only those need resetting, which keeps
    // an attack on one target from resetting all 64 records.
    int32_t m_nUsedResults = 0;
    FormularMap m_dicFormular;
    DictionaryView<std::string, int32_t> m_dicMacth;
    int32_t m_nNeedFightWaitLv = 0;
};

}  // namespace tolvane
